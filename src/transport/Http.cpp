/*
 * Runs HTTP requests through libcurl on one background thread. SendHttp turns a request into a
 * Transfer, queues it under a lock and wakes the thread, which moves it into a map of its own,
 * drives it with the others through one multi handle and lets Finish complete the task. While the
 * thread runs, others share just the queue and the stop flag with it, and call nothing on the
 * multi handle but the wakeup.
 */
#include "transport/Http.h"

#include <atomic>
#include <cctype>
#include <map>
#include <mutex>
#include <thread>

#include <curl/curl.h>
#include <fmt/format.h>

#include "transport/NetworkError.h"

namespace gb {
namespace {

// 64 << 20 is 67,108,864 bytes, or 64 MiB. A body of exactly that size still passes.
constexpr size_t MAX_RESPONSE_BYTES = 64 << 20;
constexpr int IDLE_WAIT_MILLISECONDS = 60'000;

class Transfer {
public:
    Transfer(const HttpRequest& request, TaskSource<HttpResponse> source) : source(std::move(source)) {
        for (const auto& [name, value] : request.headers) AddHeader(fmt::format("{}: {}", name, value));
        // A header without a value makes curl leave out its own "Expect: 100-continue", which
        // could hold a larger POST back while it waits for the server's go-ahead.
        AddHeader("Expect:");
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        // The socket knows no proxy, and the two must reach the same server.
        curl_easy_setopt(handle, CURLOPT_PROXY, "");
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
        // Curl keeps this address, so a Transfer must stay where it was built. That is why it
        // cannot be copied and travels in a unique_ptr.
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);
        if (!request.trustedCertificates.empty()) {
            curl_easy_setopt(handle, CURLOPT_CAINFO, request.trustedCertificates.c_str());
            // Without this, curl's default certificate directory could still count beside the
            // named file.
            curl_easy_setopt(handle, CURLOPT_CAPATH, nullptr);
        }
        if (request.method == "POST") {
            // The size goes first, since the next option copies that many bytes at once. Otherwise
            // curl would measure up to the first zero byte.
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        }
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The handle goes before the header list, which curl uses without copying.
        curl_easy_cleanup(handle);
        curl_slist_free_all(headers);
    }

    void Finish(CURLcode result) {
        // A status such as 404 is still CURLE_OK here, so it takes the path below and arrives as a
        // response.
        if (result != CURLE_OK) {
            // The library's fixed texts, since its detailed ones may quote the URL.
            std::exception_ptr error = std::make_exception_ptr(NetworkError(curl_easy_strerror(result)));
            return source.SetException(std::move(error));
        }
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        source.SetResult({static_cast<int>(status), std::move(body)});
    }

    CURL* const handle = curl_easy_init();

private:
    void AddHeader(const std::string& line) { headers = curl_slist_append(headers, line.c_str()); }

    static size_t Receive(char* data, size_t, size_t bytes, void* target) {
        auto& body = *static_cast<std::string*>(target);
        // Taking fewer bytes than offered makes curl abort the transfer with a write error, which
        // Finish turns into a NetworkError.
        if (body.size() + bytes > MAX_RESPONSE_BYTES) return 0;
        body.append(data, bytes);
        return bytes;
    }

    TaskSource<HttpResponse> source;
    curl_slist* headers = nullptr;
    std::string body;
};

/// Runs all of the process's requests side by side.
class HttpThread {
public:
    HttpThread() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        thread = std::thread([this] { Run(); });
    }
    ~HttpThread() {
        // The flag is set before the wakeup, or the thread could check it too early and sleep on
        // for up to a minute. The join comes before the cleanup because Run uses the multi handle
        // to its end.
        stopping = true;
        curl_multi_wakeup(multi);
        thread.join();
        curl_multi_cleanup(multi);
    }

    void Add(std::unique_ptr<Transfer> transfer) {
        const std::scoped_lock lock(mutex);
        added.push_back(std::move(transfer));
        // A wakeup sent while the thread is not polling ends its next poll at once, so a transfer
        // queued just after TakeAdded does not wait.
        curl_multi_wakeup(multi);
    }

private:
    void Run() {
        std::map<CURL*, std::unique_ptr<Transfer>> running;
        while (!stopping) {
            for (auto& transfer : TakeAdded()) {
                CURL* handle = transfer->handle;
                running[handle] = std::move(transfer);
                curl_multi_add_handle(multi, handle);
            }
            int count = 0;
            curl_multi_perform(multi, &count);
            while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
                // Copied first, because the message is no longer valid once its handle is removed.
                const CURLcode result = message->data.result;
                // Takes ownership out of the map, so the Transfer is destroyed at the end of this
                // round, after Finish.
                const auto finished = running.extract(message->easy_handle);
                curl_multi_remove_handle(multi, finished.key());
                finished.mapped()->Finish(result);
            }
            curl_multi_poll(multi, nullptr, 0, IDLE_WAIT_MILLISECONDS, nullptr);
        }
        // Unfinished handles must leave the multi handle before the map destroys them.
        for (const auto& [handle, transfer] : running) curl_multi_remove_handle(multi, handle);
    }

    std::vector<std::unique_ptr<Transfer>> TakeAdded() {
        const std::scoped_lock lock(mutex);
        return std::exchange(added, {});
    }

    CURLM* multi = nullptr;
    std::mutex mutex;
    std::vector<std::unique_ptr<Transfer>> added;
    std::atomic<bool> stopping = false;
    std::thread thread;
};

}  // namespace

Task<HttpResponse> SendHttp(const HttpRequest& request) {
    static HttpThread thread;
    TaskSource<HttpResponse> source;
    // Fetched before the source is moved into the Transfer.
    Task<HttpResponse> task = source.GetTask();
    thread.Add(std::make_unique<Transfer>(request, std::move(source)));
    return task;
}

std::string EscapeUrlPart(std::string_view text) {
    std::string escaped;
    for (const unsigned char letter : text) {
        // The letter is unsigned because isalnum is undefined for negative values. A space becomes
        // "%20" and "/" becomes "%2F".
        const bool plain = std::isalnum(letter) || letter == '_' || letter == '-' || letter == '.';
        escaped += plain ? std::string(1, letter) : fmt::format("%{:02X}", letter);
    }
    return escaped;
}

}  // namespace gb
