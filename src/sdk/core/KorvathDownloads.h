#pragma once
// The file downloads of the SDK's two transports: one engine downloader, the callback of each
// download by identifier and the source URLs in progress. A URL downloads once at a time; a
// second request for it while it runs is only logged. Identifiers are drawn again while the
// drawn one is still pending, so a result never reaches another caller. A storage path outside
// the writable folder, or one of the files the system keeps there for itself
// (KorvathWritableFolder), fails the download ("DOWNLOAD_FAIL") without fetching anything.

#include <functional>
#include <map>
#include <string>

#include "engine/network/Downloader.h"

class KorvathDownloads {
public:
    using Callback = std::function<void(const std::string&)>;

    // forwardProgress: progress texts reach the callbacks ("DOWNLOAD_PROGRESS%.2f"), or are
    // only logged. newIdentifier draws one identifier.
    KorvathDownloads(bool forwardProgress, std::function<std::string()> newIdentifier);

    void downloadFile(const std::string& url, const std::string& storagePath, const Callback& callback);

    // Whether the path, made plain and with the links on disk followed, lies inside the
    // engine's writable folder.
    static bool isInsideWritableFolder(const std::string& path);

private:
    void refuse(const Callback& callback);
    void setHandlers();
    void finish(const engine::DownloadTask& task, const char* text);

    bool _forwardProgress;
    std::function<std::string()> _newIdentifier;
    engine::Downloader _downloader;
    std::map<std::string, Callback> _callbacks; // identifier -> callback
    std::map<std::string, int> _active;         // source URL -> 1
};
