// A cloud save as the server hands it back: a record holding base64 of a length and a gzip stream of the save's
// JSON. Most inputs are taken as the packed bytes and wrapped, so that the fuzzer reaches the stream; an input
// that starts with '{' is taken as the whole record.

#include "engine/core/RecordJson.h"
#include "fuzz/Refusal.h"
#include "online/cloudsave/CloudSaveRecords.h"
#include "protocol/Base64.h"
#include "protocol/CompressedText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const bool isRecord = bytes.starts_with('{');
    const std::string record = isRecord ? std::string(bytes) : gb::DumpJson({{"data", gb::EncodeBase64(bytes)}});
    try {
        const gb::CloudSaveData save = gb::Util::DecompressUserData(record);
        // What was read must survive a round trip.
        if (gb::ToJson(gb::Util::DecompressUserData(gb::Util::CompressSaveData(save)).userData) !=
            gb::ToJson(save.userData))
            __builtin_trap();
    } catch (const std::runtime_error& refusal) {
        gb::RequireReason(refusal);
    }
    try {
        const std::string unpacked = gb::DecompressData(gb::EncodeBase64(bytes));
        if (gb::DecompressData(gb::CompressData(unpacked)) != unpacked) __builtin_trap();
    } catch (const std::runtime_error& refusal) {
        gb::RequireReason(refusal);
    }
    return 0;
}
