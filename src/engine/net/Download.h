#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "engine/flow/Task.h"

namespace gb {

struct DownloadRequest {
    /// http or https, with the certificate verified. Redirects are followed.
    std::string url;
    /// When given, the body goes here instead of into the result.
    std::filesystem::path file;
    /// How long connecting, or a silence, may last.
    std::chrono::seconds timeout{30};
    /// Bytes received and expected (0 when unknown), told on the main thread.
    std::function<void(int64_t, int64_t)> onProgress;
};

/// One transfer, on a thread of its own from construction on. Destroying it gives up.
class Download : public Tracked {
public:
    explicit Download(DownloadRequest wanted);

    /// The body. Fails with std::runtime_error on any error, an HTTP error status included.
    Task<std::string> Result() const { return result.GetTask(); }

private:
    DownloadRequest request;
    TaskSource<std::string> result;
    std::jthread worker;
};

}  // namespace gb
