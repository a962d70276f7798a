/*
 * Peels an account's metadata in two steps, since the notes are JSON text held inside another JSON
 * object.
 */
#include "online/accounts/AccountRecords.h"

#include "engine/core/RecordJson.h"

namespace gb {

std::optional<UserMetadata> ReadUserMetadata(const std::string& metadata) {
    if (metadata.empty()) return std::nullopt;
    const std::string inner = FromJson<MetadataWrapper>(metadata).metadata;
    if (inner.empty()) return std::nullopt;
    return FromJson<UserMetadata>(inner);
}

}  // namespace gb
