/*
 * Downloads files one after another on a worker thread and reports to callbacks on the engine
 * thread. createDownloadFileTask queues a task and wakes work, which streams the reply into a
 * temporary file beside the target and renames it once the reply is complete. Progress, failure
 * and success go through the scheduler as functions that hold the shared State, so a report still
 * waiting when the Downloader is destroyed finds alive false and leaves the owner alone. The
 * destructor has to run on the engine thread, because alive is not atomic.
 */
#include "engine/network/Downloader.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "network/Curl.h"

namespace engine {

// The mutex guards queue; stopping and pending are atomic because they are also read without it.
struct Downloader::State {
    Downloader* owner; // read on the engine thread only, while alive
    bool alive = true; // engine thread only
    std::atomic<bool> stopping{false};
    std::atomic<size_t> pending{0};
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<DownloadTask> queue;
};

namespace {

constexpr int64_t kProgressStep = 16 * 1024; // bytes between two progress reports

// The result of fclose is dropped, so work flushes and checks the file before it lets this run.
struct FileCloser {
    void operator()(FILE* file) const {
        if (file) std::fclose(file);
    }
};

struct Transfer {
    FILE* file;
    uint64_t cap;
    bool overCap = false;
    int writeErrno = 0;
    const std::atomic<bool>* stopping;
    std::function<void(int64_t, int64_t)> progress; // (total received, total expected)
    // With -1 the first report comes at 16383 bytes or more; after one at 20000 the next comes at
    // 36384 or more, or as soon as received equals expected.
    int64_t reported = -1;
};

size_t writeFile(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    const long at = std::ftell(transfer->file);
    // With a cap of 100 and 90 bytes written, a piece of 10 still fits and one of 11 is refused
    // whole; returning 0 makes curl end the transfer with a write error.
    if (at >= 0 && static_cast<uint64_t>(at) + bytes > transfer->cap) {
        transfer->overCap = true;
        return 0;
    }
    const size_t written = std::fwrite(data, 1, bytes, transfer->file);
    if (written != bytes) transfer->writeErrno = errno;
    return written;
}

int onProgress(void* user, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<Transfer*>(user);
    // A non-zero return aborts the transfer, so the destructor's join need not wait for a long
    // download to end.
    if (transfer->stopping->load()) return 1;
    if (received > 0 && received != transfer->reported &&
        (received - transfer->reported >= kProgressStep || received == expected)) {
        transfer->reported = received;
        transfer->progress(received, expected);
    }
    return 0;
}

} // namespace

Downloader::Downloader() : _state(std::make_shared<State>()) {
    _state->owner = this;
    _worker = std::thread([this] { work(); });
}

Downloader::~Downloader() {
    _state->alive = false;
    {
        // Set under the mutex so the worker can't miss the wake-up between testing its condition
        // and going to sleep.
        std::lock_guard<std::mutex> lock(_state->mutex);
        _state->stopping = true;
    }
    _state->wake.notify_all();
    if (_worker.joinable()) _worker.join();
}

size_t Downloader::pendingCount() const {
    return _state->pending.load();
}

void Downloader::createDownloadFileTask(const std::string& url, const std::string& storagePath,
                                        const std::string& identifier) {
    // Counted before it is queued, since the worker could otherwise finish the task and have it
    // subtracted first.
    ++_state->pending;
    {
        std::lock_guard<std::mutex> lock(_state->mutex);
        _state->queue.push_back(DownloadTask{identifier, url, storagePath});
    }
    _state->wake.notify_one();
}

void Downloader::work() {
    const std::shared_ptr<State> state = _state;
    auto deliver = [state](std::function<void(Downloader&)> report, bool final) {
        Director::getInstance()->getScheduler()->performFunctionInEngineThread([state, report, final] {
            // Subtracted before the report, so a callback that asks pendingCount no longer finds
            // its own task in it.
            if (final) --state->pending;
            if (state->alive) report(*state->owner);
        });
    };
    for (;;) {
        DownloadTask task;
        {
            std::unique_lock<std::mutex> lock(state->mutex);
            state->wake.wait(lock, [&state] { return state->stopping.load() || !state->queue.empty(); });
            // Tasks still queued at shutdown are dropped without a report.
            if (state->stopping) return;
            task = state->queue.front();
            state->queue.pop_front();
        }
        auto fail = [&deliver, &task](int code, int internal, const std::string& text) {
            deliver(
                [task, code, internal, text](Downloader& owner) {
                    if (owner.onTaskError) owner.onTaskError(task, code, internal, text);
                },
                true);
        };
        const std::string temporary = task.storagePath + ".download";
        std::unique_ptr<FILE, FileCloser> file(std::fopen(temporary.c_str(), "wb"));
        if (!file) {
            // Saved at once, as building the message may change errno.
            const int error = errno;
            fail(kErrorFile, error, "can not open " + temporary + ": " + std::strerror(error));
            continue;
        }
        curl::Easy easy = curl::makeEasy();
        if (!easy) {
            file.reset();
            std::remove(temporary.c_str());
            fail(kErrorNetwork, 0, "no curl handle");
            continue;
        }
        const NetworkSettings settings = NetworkSettings::get();
        char error[CURL_ERROR_SIZE] = {0};
        CURL* handle = easy.get();
        curl::configure(handle, task.requestURL, settings, settings.downloadTimeoutSeconds, error);
        int64_t lastReceived = 0;
        Transfer transfer{file.get(),
                          settings.maxDownloadBytes,
                          false,
                          0,
                          &state->stopping,
                          [&deliver, &task, &lastReceived](int64_t received, int64_t expected) {
                              const int64_t step = received - lastReceived;
                              lastReceived = received;
                              deliver(
                                  [task, step, received, expected](Downloader& owner) {
                                      if (owner.onTaskProgress)
                                          owner.onTaskProgress(task, step, received, expected);
                                  },
                                  false);
                          }};
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, writeFile);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, onProgress);
        curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);
        curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L); // an error page is no file
        CURLcode code = curl_easy_perform(handle);
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        // Only a 2xx reply is the file: a redirect (never followed) or any other answer is not.
        const bool fileReply = status >= 200 && status <= 299;
        // A 302 ends with CURLE_OK, since redirects are not followed and FAILONERROR acts only
        // from 400 up; here it becomes a failure, so its body is not kept as the file.
        if (code == CURLE_OK && !fileReply) code = CURLE_HTTP_RETURNED_ERROR;
        // fwrite may only have filled the buffer, so a full disk can show up first at this flush.
        const bool flushed = std::fflush(file.get()) == 0 && transfer.writeErrno == 0;
        file.reset();
        if (state->stopping) {
            std::remove(temporary.c_str());
            return;
        }
        if (code != CURLE_OK || !flushed) {
            std::remove(temporary.c_str());
            // A refused piece also reaches curl as a write error, so the cap is tested first to
            // name the real cause.
            if (transfer.overCap)
                fail(kErrorTooLarge, 0, "file above " + std::to_string(settings.maxDownloadBytes) + " bytes");
            else if (transfer.writeErrno != 0 || !flushed)
                fail(kErrorFile, transfer.writeErrno, "can not write " + temporary);
            else if (!error[0] && !fileReply)
                fail(kErrorNetwork, static_cast<int>(code), "the server answered " + std::to_string(status));
            else
                fail(kErrorNetwork, static_cast<int>(code), error[0] ? error : curl_easy_strerror(code));
            continue;
        }
        // On POSIX systems this replaces an existing file in one step, so readers of storagePath
        // never see half a download.
        if (std::rename(temporary.c_str(), task.storagePath.c_str()) != 0) {
            const int renameError = errno;
            std::remove(temporary.c_str());
            fail(kErrorFile, renameError, "can not move the file to " + task.storagePath);
            continue;
        }
        deliver(
            [task](Downloader& owner) {
                if (owner.onFileTaskSuccess) owner.onFileTaskSuccess(task);
            },
            true);
    }
}

} // namespace engine
