#include "online/social/SocialHandler.h"

#include "app/GameManager.h"
#include "app/GameSupport.h"
#include "app/Main.h"
#include "app/framework/Orvel.h"
#include "online/social/SocialManager.h"
#include "protocol/serverapi.pb.h"

namespace gb {

using gearbout_server::StorageData;

void SocialHandler::Init(Main& main) {
    gameSupport = main.gameSupport.get();
    gameManager = main.gameManager;
}

Task<SocialStatusCode> SocialHandler::CheckAndInitializeSession(bool forceCheck) {
    if (!IsInitialized() && !forceCheck) co_return SocialStatusCode::Error;
    const SocialStatusCode result = co_await Orvel::Social().CheckAndInitializeSession(true);
    if (result == SocialStatusCode::Success && !retrievingSocialData) co_await PullSocialData();
    co_return result;
}

Task<> SocialHandler::PullSocialData() {
    co_return;
}

std::string SocialHandler::GetNakamaId() const {
    return Orvel::Social().GetNakamaId();
}

const std::string& SocialHandler::GetTrackingId() const {
    return Orvel::Social().GetTrackingId();
}

bool SocialHandler::IsInitialized() const {
    return Orvel::Social().IsInitialized();
}

bool SocialHandler::IsSocketValid() const {
    return Orvel::Social().IsSocketValid();
}

Task<std::optional<std::vector<StorageData>>> SocialHandler::StorageListObjects(std::string collection,
                                                                                std::string owner, int limit) {
    isLoading = true;
    auto listing = co_await Orvel::Social().StorageListObjects(collection, owner, limit);
    isLoading = false;
    if (!listing.Ok()) co_return std::nullopt;
    co_return std::move(listing.data);
}

}  // namespace gb
