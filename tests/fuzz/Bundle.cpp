// A bundle as it arrives from the asset server: opened, checked, and each file in it read.

#include "engine/assets/ZipSource.h"
#include "engine/core/Files.h"
#include "fuzz/Refusal.h"
#include "support/TemporaryFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const gb::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "bundle.zip";
    gb::WriteFile(file, {reinterpret_cast<const char*>(data), size});
    try {
        const gb::ZipSource bundle(file);
        for (const std::string& name : bundle.Names()) {
            if (!bundle.Contains(name)) __builtin_trap();
            bundle.Read(name);
        }
    } catch (const std::runtime_error& refusal) {
        gb::RequireReason(refusal);
    }
    return 0;
}
