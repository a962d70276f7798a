/*
 * Fetches a URL with libcurl on a worker thread, into a string or a file. Download starts the
 * thread, which runs a Transfer and puts its text or its error into the task source. While curl
 * works, it calls OnBytes with data and OnProgress with counts; the latter also carries the stop
 * request to curl, and progress travels to the main thread through a mailbox.
 */
#include "engine/net/Download.h"

#include <fstream>
#include <memory>

#include <curl/curl.h>

namespace gb {
namespace {

// 16 MiB. It limits only bodies kept in memory, not those written to a file.
constexpr size_t LARGEST_TEXT = 16 << 20;
constexpr long MOST_REDIRECTS = 5;

class Transfer {
public:
    Transfer(const DownloadRequest& request, std::stop_token stop, std::function<void(int64_t, int64_t)> report)
        : request(request), stop(std::move(stop)), report(std::move(report)) {}

    std::string Run() {
        if (!request.file.empty()) file.open(request.file, std::ios::binary);
        const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
        Configure(curl.get());
        const CURLcode code = curl_easy_perform(curl.get());
        if (file.is_open()) file.close();
        // Tested before curl's code, since a failed write also makes curl fail, with a less
        // telling message. Closing first brings out errors from the last buffered bytes.
        if (file.fail()) throw std::runtime_error("cannot write " + request.file.string());
        if (code != CURLE_OK) throw std::runtime_error(std::string("the download failed: ") + curl_easy_strerror(code));
        return std::move(text);
    }

private:
    void Configure(CURL* curl) {
        curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        // A request that began with https may not be redirected to plain http.
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("http:") ? "http,https" : "https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, MOST_REDIRECTS);
        curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
        // Keeps curl from using signals, which affect the whole process, on this worker thread.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.timeout.count()));
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.timeout.count()));
        // Together with the time above, gives up after that long below one byte per second. A slow
        // but steady transfer has no overall limit.
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Transfer::OnBytes);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    }

    // curl takes a return value other than count as a failed write and aborts the transfer.
    static size_t OnBytes(char* bytes, size_t, size_t count, Transfer* self) {
        if (!self->request.file.empty())
            return self->file.write(bytes, static_cast<std::streamsize>(count)) ? count : 0;
        return self->text.append(bytes, count).size() <= LARGEST_TEXT ? count : 0;
    }

    static int OnProgress(Transfer* self, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t) {
        // curl also calls this when nothing has arrived, so unchanged counts are not reported
        // again.
        if (std::exchange(self->reported, received) != received) self->report(received, expected);
        return self->stop.stop_requested();
    }

    const DownloadRequest& request;
    std::stop_token stop;
    std::function<void(int64_t, int64_t)> report;
    std::ofstream file;
    std::string text;
    int64_t reported = 0;
};

}  // namespace

Download::Download(DownloadRequest wanted) : request(std::move(wanted)) {
    const auto report = [mailbox = MainThread::OpenMailbox(), self = Handle<Download>(this)](int64_t got, int64_t all) {
        mailbox.Post([=] {
            // Tested when the posted call runs, as the Download may have been destroyed since it
            // was posted.
            if (self && self->request.onProgress) self->request.onProgress(got, all);
        });
    };
    // The worker uses request and result through this. As the last member it is destroyed first,
    // and jthread's destructor requests a stop and joins, so both outlive the thread.
    worker = std::jthread([this, report](std::stop_token stop) {
        try {
            result.SetResult(Transfer(request, std::move(stop), report).Run());
        } catch (const std::exception& error) {
            // Whatever the exception was, the awaiting side gets a std::runtime_error with the
            // same text.
            result.SetException(std::make_exception_ptr(std::runtime_error(error.what())));
        }
    });
}

}  // namespace gb
