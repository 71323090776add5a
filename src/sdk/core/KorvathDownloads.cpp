/*
 * Runs file downloads for a transport and reports each result to the callback that asked for it.
 * downloadFile checks the request, registers the URL and an identifier, and starts the task; the
 * downloader's handlers then find the callback by that identifier. Success and error both end in
 * finish, which removes the two registrations. A refused path never gets registered and is
 * answered through the scheduler instead.
 */
#include "sdk/core/KorvathDownloads.h"

#include <utility>

#include "numbertext/NumberText.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "sdk/Tool/KorvathStringHelper.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/Tool/KorvathWritableFolder.h"

KorvathDownloads::KorvathDownloads(bool forwardProgress, std::function<std::string()> newIdentifier)
    : _forwardProgress(forwardProgress), _newIdentifier(std::move(newIdentifier)) {}

bool KorvathDownloads::isInsideWritableFolder(const std::string& path) {
    return KorvathWritableFolder::isInside(path);
}

void KorvathDownloads::downloadFile(const std::string& url, const std::string& storagePath,
                                    const Callback& callback) {
    // The callback of such a second request is neither stored nor called; only the first requester
    // hears the result.
    if (_active.count(url)) {
        KorvathTool::AdLog("korvathAd_已经存在此下载:%s", url.c_str());
        return;
    }
    if (!isInsideWritableFolder(storagePath)) {
        KorvathTool::AdLog("Download refused : %s, its storage path %s is outside the writable folder",
                           url.c_str(), storagePath.c_str());
        refuse(callback);
        return;
    }
    if (KorvathWritableFolder::isOwnFile(storagePath)) {
        KorvathTool::AdLog("Download refused : %s, %s is a file the system keeps for itself", url.c_str(),
                           storagePath.c_str());
        refuse(callback);
        return;
    }
    // From here on the URL counts as running, until finish removes it.
    _active[url] = 1;
    std::string identifier = _newIdentifier();
    // Draws until the identifier is unused, so the generator must be able to give differing texts;
    // a constant one would loop forever at the second pending download.
    while (_callbacks.count(identifier))
        identifier = _newIdentifier();
    _callbacks.emplace(identifier, callback);
    _downloader.createDownloadFileTask(url, storagePath, identifier);
    setHandlers();
}

// The lambda holds its own copy of the callback, as the caller's may be gone by the time it runs.
// An empty callback queues nothing.
void KorvathDownloads::refuse(const Callback& callback) {
    if (!callback) return;
    // Answered like a downloader's error: on the engine thread, after the call.
    engine::Director::getInstance()->getScheduler()->performFunctionInEngineThread(
        [callback] { callback("DOWNLOAD_FAIL"); });
}

// Runs at each download and installs equal handlers. They keep nothing of a single download and go
// by the task's identifier, so replacing them does not disturb tasks in progress.
void KorvathDownloads::setHandlers() {
    _downloader.onTaskProgress = [this](const engine::DownloadTask& task, int64_t, int64_t totalReceived,
                                        int64_t totalExpected) {
        // An unknown total reads as 0 %.
        const float percent =
            totalExpected > 0 ? static_cast<float>(totalReceived * 100) / static_cast<float>(totalExpected)
                              : 0.0f;
        // With 512000 of 2048000 bytes received this logs "25.0%[total 2000 KB]", and the
        // forwarded text is "DOWNLOAD_PROGRESS25.00".
        const std::string message = format("%s%%[total %d KB]", numbertext::fixed(percent, 1).c_str(),
                                           static_cast<int>(totalExpected / 1024));
        KorvathTool::AdLog("identifier is %s,mes is %s", task.identifier.c_str(), message.c_str());
        if (!_forwardProgress) return;
        // Uses find because operator[] would add an empty entry for an unknown identifier.
        const auto found = _callbacks.find(task.identifier);
        if (found != _callbacks.end() && found->second)
            found->second("DOWNLOAD_PROGRESS" + numbertext::fixed(percent, 2));
    };
    _downloader.onFileTaskSuccess = [this](const engine::DownloadTask& task) {
        KorvathTool::AdLog("Download success [%s].", task.identifier.c_str());
        finish(task, "DOWNLOAD_SCUESS");
    };
    _downloader.onTaskError = [this](const engine::DownloadTask& task, int errorCode, int internalCode,
                                     const std::string& text) {
        KorvathTool::AdLog(
            "Download failed : %s, identifier(%s) error code(%d), internal error code(%d) desc(%s)",
            task.requestURL.c_str(), task.identifier.c_str(), errorCode, internalCode, text.c_str());
        finish(task, "DOWNLOAD_FAIL");
    };
}

void KorvathDownloads::finish(const engine::DownloadTask& task, const char* text) {
    const auto found = _callbacks.find(task.identifier);
    if (found != _callbacks.end()) {
        // Copied first, because erasing the entry destroys the stored function. Erasing before the
        // call means the callback can start another download without meeting its own old entry.
        const Callback callback = found->second;
        _callbacks.erase(found);
        if (callback) callback(text);
    }
    // Runs even if no callback was found. The task's URL must equal the text downloadFile
    // registered, or the entry would stay and block that URL.
    _active.erase(task.requestURL);
}
