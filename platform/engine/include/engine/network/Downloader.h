#pragma once
// The engine's file downloader: file tasks (source URL, storage path, identifier) run with
// libcurl on the downloader's own worker thread, into a temporary file next to the storage
// path that is renamed when the file is complete. Only a 2xx reply is a file: a redirect (not
// followed) or any other code is an error and leaves nothing at the storage path. Progress,
// success and error reach the handlers on the engine thread; the handlers are read when a
// report is delivered, so a new handler set in between takes the later reports.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

struct DownloadTask {
    std::string identifier;
    std::string requestURL;
    std::string storagePath;
};

class Downloader {
public:
    // Error codes of onTaskError.
    static constexpr int kErrorNetwork = 1;  // internal code: curl's
    static constexpr int kErrorFile = 2;     // internal code: errno
    static constexpr int kErrorTooLarge = 3; // internal code: 0

    Downloader();
    ~Downloader(); // stops the running transfer; undelivered reports are dropped
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;

    std::function<void(const DownloadTask&, int64_t bytesReceived, int64_t totalBytesReceived,
                       int64_t totalBytesExpected)>
        onTaskProgress;
    std::function<void(const DownloadTask&)> onFileTaskSuccess;
    std::function<void(const DownloadTask&, int errorCode, int errorCodeInternal,
                       const std::string& errorText)>
        onTaskError;

    void createDownloadFileTask(const std::string& url, const std::string& storagePath,
                                const std::string& identifier);
    // Tasks created whose final report has not been delivered yet.
    size_t pendingCount() const;

private:
    struct State;
    void work();

    std::shared_ptr<State> _state; // shared with the reports queued for the engine thread
    std::thread _worker;
};

} // namespace engine
