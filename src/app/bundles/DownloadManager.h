#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/bundles/DownloadHandles.h"
#include "engine/flow/Task.h"

namespace gb {

struct DownloadStringResult {
    std::string data;
    bool status = false;
};

/// Downloads over HTTPS, any number at once and without retries. Callbacks come on the main thread.
class DownloadManager : public Tracked {
public:
    /// Told the bytes received so far and those expected.
    using Progress = std::function<void(const DownloadRef&, int64_t, int64_t)>;
    using Completion = std::function<void(const DownloadRef&)>;

    void Init();
    void Update(float dtSec);

    /// Never throws: any failure gives `status` false.
    Task<DownloadStringResult> DownloadString(DownloadRef handle);
    /// The file at `savePath` is replaced only by a whole one. A failure is thrown after `onComplete` has run.
    Task<> DownloadFile(DownloadRef handle, Progress onProgress, Completion onComplete);

    /// Waits for every one of them, whether it fails or not.
    static Task<> WhenAll(std::vector<Task<>> downloads);

    std::vector<DownloadRef> completeHandles;
    std::vector<DownloadRef> activeHandles;
};

}  // namespace gb
