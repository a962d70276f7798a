/*
 * Downloads a chosen set of bundles and tries to load each one, showing a coloured row per file.
 * The form supplies the manifest's address; DownloadAndCheck fetches the manifest, CheckBundles
 * empties the bundle folder and creates the rows, and CheckFile handles one file. The
 * `downloading` flag spans the whole run and keeps out a second one. downloadHandles remembers the
 * files of the last run, so that UnloadChecked can release their bundles before the next run or on
 * Exit.
 */
#include "app/screens/ValidateBundleView.h"

#include "app/GameSupport.h"
#include "app/Main.h"
#include "app/bundles/AssetBundleManager.h"
#include "app/bundles/AssetUtil.h"
#include "app/bundles/DownloadManager.h"
#include "app/config/AppConfig.h"
#include "app/framework/Orvel.h"
#include "app/native/NativeWrapper.h"
#include "app/ui/UIManager.h"
#include "app/util/NumberText.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace gb {

GB_COMPONENT(ValidateBundleView);

// ManifestAddress reads the first three parts by index, so this check must pass before it is
// called.
constexpr size_t VERSION_PARTS = 5;

void ValidateBundleView::Init() {
    projectInput->text = "gearbout";
    versionInput->text = "1.10.5.0.1";
    groupInput->text = Parameter::DEFAULT_BUNDLE;
    checkButton->onClick.Listen(this, [this] { DownloadAndCheck(); });
    closeResultButton->onClick.Listen(this, [this] {
        // The results stay on screen during a run, so the form cannot be reached until it ends.
        if (!downloading) ShowSetting(true);
    });
}

Routine ValidateBundleView::Enter(StateChangePayload) {
    ShowSetting(true);
    co_await NextFrame();
}

Routine ValidateBundleView::Exit() {
    UnloadChecked();
    progressText->Object()->SetActive(false);
    Object()->SetActive(false);
    co_await NextFrame();
}

void ValidateBundleView::ShowSetting(bool show) {
    settingRoot->SetActive(show);
    resultRoot->SetActive(!show);
}

void ValidateBundleView::Alert(const std::string& message) const {
    handle.main->gameSupport->nativeWrapper->ShowAlert("Error!", message);
}

bool ValidateBundleView::IsFormComplete() const {
    // The first mistake found is the only one reported: "1.10.5" has three parts and gives the
    // version message even if the project is empty too.
    const char* mistake = Split(versionInput->text, '.').size() != VERSION_PARTS ? "Version must be 5 digit"
                          : projectInput->text.empty()                           ? "Project must not be empty"
                          : groupInput->text.empty()                             ? "Group must not be empty"
                                                                                 : nullptr;
    if (mistake) Alert(mistake);
    return !mistake;
}

std::string ValidateBundleView::ManifestAddress() const {
    const std::vector<std::string_view> version = Split(versionInput->text, '.');
    // The version appears twice: 1.10.5.0.1 gives a folder 1.10.5 and, further down, one with all
    // five parts. The first entry of the dropdown selects "dev", any other "live".
    return fmt::format("{}{}/android/{}/{}.{}.{}/bundle/{}/{}/{}", AppConfig::Instance().appConfigData.assetServerUrl,
                       projectInput->text, environmentDropdown->value == 0 ? "dev" : "live", version[0], version[1],
                       version[2], versionInput->text, groupInput->text, Parameter::S3_FILENAME);
}

Task<> ValidateBundleView::DownloadAndCheck() {
    // The flag is tested first, so a press during a run does not raise an alert about the form.
    if (downloading || !IsFormComplete()) co_return;
    ShowSetting(false);
    downloading = true;
    // Removes the rows of the previous run. The exchange empties the map first, so it keeps no
    // entries for destroyed labels.
    for (const auto& [download, label] : std::exchange(progressMap, {})) label->Object()->Destroy();
    progressText->text = "";

    const auto manifest =
        co_await Orvel::Download().DownloadString(std::make_shared<DownloadHandles>("", ManifestAddress()));
    try {
        // Joins the path of a manifest that does not parse: the handler returns to the form and
        // shows the message.
        if (!manifest.status) throw std::runtime_error("File target not found! Check on S3 for correct version");
        co_await CheckBundles(HeaderData::Parse(manifest.data));
    } catch (const std::exception& error) {
        ShowSetting(true);
        Alert(error.what());
    }
    // Reached after success and after a caught error alike; otherwise the flag would block further
    // runs.
    downloading = false;
}

Task<> ValidateBundleView::CheckBundles(HeaderData header) {
    invalidAssets.clear();
    AssetUtil::DirectoryDelete(AssetUtil::GetBundlePath(), true);
    AssetUtil::CreateDirectory(AssetUtil::GetBundlePath());
    totalSizeToDownload = downloaded = 0;
    UnloadChecked();

    std::vector<Task<>> checks;
    for (const OnlineAsset& asset : header.assets) {
        // Each size is limited to 0 through INT32_MAX before it is added, so a negative size
        // counts as 0 and cannot lower the total.
        totalSizeToDownload +=
            std::clamp<int64_t>(asset.assetSize, 0, INT32_MAX) + std::clamp<int64_t>(asset.manifestSize, 0, INT32_MAX);
        for (const DownloadRef& download : DownloadHandles::Of(asset, header.url)) {
            downloadHandles.push_back(download);
            // The row must be in the map before CheckFile is called, because CheckFile and
            // OnProgress look it up and write to it.
            Text* label = progressMap[download] = row->Instantiate<Text>(scrollViewContent);
            label->text = label->Object()->name = download->name;
            checks.push_back(CheckFile(download));
        }
    }
    scrollRect->SetNormalizedPosition(0);
    co_await DownloadManager::WhenAll(std::move(checks));

    // Only failed downloads bring up the popup. A bundle that arrived but did not load shows up in
    // invalidAssets alone.
    const auto failed = [](const DownloadRef& download) { return download->status == DownloadStatus::ERROR; };
    if (std::ranges::any_of(downloadHandles, failed)) handle.ui->QueuePopup(PopupState::NoInternet);
    progressText->text = invalidAssets.empty() ? "All Bundle Valid!" : "Invalid assets! see it on log";
    if (!invalidAssets.empty()) Log::Warning("Invalid assets:\n{}", invalidAssets);
}

Task<> ValidateBundleView::CheckFile(DownloadRef download) {
    // A download outlives the screen that asked for it.
    const auto onProgress = [self = Handle<ValidateBundleView>(this)](const DownloadRef& one, int64_t got,
                                                                      int64_t all) {
        if (self) self->OnProgress(one, got, all);
    };
    co_await DownloadManager::WhenAll({Orvel::Download().DownloadFile(download, onProgress, nullptr)});
    bool isValid = download->status == DownloadStatus::FINISHED;
    // For a manifest this is the final colour, as there is nothing to load; a bundle goes on to be
    // marked valid or invalid.
    if (isValid) progressMap[download]->color = downloadedColor;
    if (isValid && !download->IsManifest()) {
        // The game may hold an older bundle of this name, which must not vouch for the new file.
        Orvel::Asset().UnloadBundle(download->name, false);
        co_await Orvel::Asset().LoadBundleAsync(download->name, download->savePath);
        // Validity is judged by whether the bundle is loaded afterwards, not by its checksum.
        isValid = Orvel::Asset().IsAssetLoaded(download->name);
        progressMap[download]->color = isValid ? validColor : invalidColor;
        progressMap[download]->text = Format("{0}: {1}", download->name, isValid ? "valid" : "invalid");
    }
    if (!isValid) invalidAssets += download->name + "\n";
}

void ValidateBundleView::OnProgress(const DownloadRef& download, int64_t received, int64_t expected) {
    progressMap[download]->text =
        Format("{0}: {1} / {2}", download->name, Util::FileSize(received), Util::FileSize(expected));
    // Adds only what is new since this download's last report: 300 after 200 adds 100.
    downloaded += received - std::exchange(speedMap[download], received);
    progressText->text = Util::Percent(static_cast<double>(downloaded) / std::max<int64_t>(totalSizeToDownload, 1));
}

void ValidateBundleView::UnloadChecked() {
    // Taking the list out first leaves it empty, so a second call, such as Exit after a run has
    // already cleaned up, unloads nothing twice.
    for (const DownloadRef& download : std::exchange(downloadHandles, {})) {
        // CheckFile asks to load finished bundles only, so manifests and failed downloads have
        // nothing to release.
        const bool wasLoaded = download->status == DownloadStatus::FINISHED && !download->IsManifest();
        if (wasLoaded) Orvel::Asset().UnloadBundle(download->name, false);
    }
    speedMap.clear();
}

}  // namespace gb
