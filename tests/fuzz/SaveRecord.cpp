// The player's save as the game reads it at start: the record's text, then the repair that fits it to the
// database the game ships with.

#include <memory>

#include "app/copy/CopyManager.h"
#include "app/db/DBManager.h"
#include "app/save/UserData.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/RecordJson.h"

namespace {

const gb::DBManager& ShippedDatabase() {
    static const gb::CopyManager copy;
    static const auto database = [] {
        gb::Log::SetPrintLevel(gb::LogLevel::Exception);
        auto db = std::make_unique<gb::DBManager>(copy);
        db->Init(gb::ReadFile(GEARBOUT_SOURCE_FOLDER "/content/Bundle/db/db.json"));
        return db;
    }();
    return *database;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const gb::DBManager& db = ShippedDatabase();
    gb::UserData save;
    try {
        save = gb::FromJson<gb::UserData>({reinterpret_cast<const char*>(data), size});
    } catch (const std::runtime_error&) {
        return 0;
    }
    save.Init(false, GEARBOUT_VERSION);
    save.FitTo(db);
    // What the garage relies on after the repair.
    if (!save.ownedBots.empty() && (save.currentUsedBot < 0 || save.currentUsedBot >= std::ssize(save.ownedBots)))
        __builtin_trap();
    gb::FromJson<gb::UserData>(gb::ToJson(save));
    return 0;
}
