/*
 * Runs downloads as coroutines, into a string or into a file, and tracks the file downloads in two
 * lists. DownloadFile enters its handle in `activeHandles` at the start and in `completeHandles`
 * at the end, whether it succeeded or failed. The next Update takes it out of both, so a finished
 * handle stays visible until then.
 */
#include "app/bundles/DownloadManager.h"

#include "app/bundles/AssetUtil.h"
#include "engine/core/Log.h"
#include "engine/net/Download.h"

namespace gb {

constexpr std::chrono::seconds TIMEOUT(30);

void DownloadManager::Init() {
    completeHandles.clear();
    activeHandles.clear();
}

void DownloadManager::Update(float) {
    for (const DownloadRef& handle : completeHandles) std::erase(activeHandles, handle);
    completeHandles.clear();
}

Task<DownloadStringResult> DownloadManager::DownloadString(DownloadRef handle) {
    try {
        const Download download({.url = handle->url, .timeout = TIMEOUT});
        co_return {co_await download.Result(), true};
    } catch (const std::exception& error) {
        Log::Warning("{}: {}", handle->url, error.what());
        co_return {};
    }
}

Task<> DownloadManager::DownloadFile(DownloadRef handle, Progress onProgress, Completion onComplete) {
    // The bytes go to a draft beside the target, so a download that breaks off leaves the old file
    // untouched.
    const std::string draft = handle->savePath + ".tmp";
    // Captures by reference: the handle and the callback live in this coroutine's frame, which
    // outlives `download`.
    const auto report = [&](int64_t received, int64_t expected) {
        handle->status = DownloadStatus::DOWNLOADING;
        if (onProgress) onProgress(handle, received, expected);
    };
    activeHandles.push_back(handle);
    // It stays IDLE until the first progress report turns it to DOWNLOADING.
    handle->status = DownloadStatus::IDLE;

    std::exception_ptr failure;
    try {
        Download download({handle->url, draft, TIMEOUT, report});
        handle->_webClient = &download;
        co_await download.Result();
        // Inside the try, so that an exception from the move also ends as ERROR.
        AssetUtil::FileMove(draft, handle->savePath);
    } catch (const std::exception&) {
        // Kept rather than thrown on at once, so that the status, the list and the callback are
        // dealt with first.
        failure = std::current_exception();
    }
    handle->status = failure ? DownloadStatus::ERROR : DownloadStatus::FINISHED;
    completeHandles.push_back(handle);
    if (onComplete) onComplete(handle);
    if (failure) std::rethrow_exception(failure);
}

Task<> DownloadManager::WhenAll(std::vector<Task<>> downloads) {
    for (const Task<>& download : downloads) {
        // One try for each task, so that a failure does not end the wait for the rest.
        try {
            co_await download;
        } catch (const std::exception& error) {
            Log::Warning("{}", error.what());
        }
    }
}

}  // namespace gb
