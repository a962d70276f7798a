#pragma once

#include <string>

#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "platform/desktop/tracking/BoundedFile.h"

namespace gb {

/// What a phone would send to the outside services: one JSON object a line (docs/services.md).
class Journal {
public:
    static constexpr size_t MAX_BYTES = 1 << 20;

    explicit Journal(std::filesystem::path path) : file(std::move(path), MAX_BYTES) {}

    void Record(const char* outlet, const std::string& event, Json data) {
        const Json line{
            {"outlet", outlet}, {"event", event}, {"time", Time::UtcMilliseconds()}, {"data", std::move(data)}};
        file.Append(DumpJson(line) + '\n');
    }

    const std::filesystem::path& Path() const { return file.Path(); }

private:
    BoundedFile file;
};

}  // namespace gb
