// The two kinds of configuration that come from outside: the settings file that `--config` names (the server's
// own file has the same reader), and the game configuration that a server serves as JSON. Each input goes to both.

#include "engine/core/Files.h"
#include "fuzz/Refusal.h"
#include "programs/host/HostSettings.h"
#include "services/config/ConfigCheck.h"
#include "support/TemporaryFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const gb::TemporaryFolder folder;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path file = folder.Path() / "game.conf";
    gb::WriteFile(file, bytes);
    try {
        gb::HostSettings::Read(file);
    } catch (const std::runtime_error& refusal) {
        gb::RequireReason(refusal);
    }
    try {
        gb::ParseGameConfig(bytes);
    } catch (const std::runtime_error& refusal) {
        gb::RequireReason(refusal);
    }
    return 0;
}
