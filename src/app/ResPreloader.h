#pragma once
// The loading screen's preload: sprite sheets and pictures loaded asynchronously through the
// engine's texture cache, one completion counted per entry of the list (a name listed twice
// is loaded and counted twice), the progress reported after each, and the finish run once,
// 0.1 s after the last completion, on the owner node's scheduler (at once for an empty list).
//
// A sheet entry ("x.plist") loads its picture ("x.webp" with the WebP flag, else "x.png") and
// adds the sheet's frames with that texture when it loaded; a picture entry (".png", ".jpg")
// loads the picture itself; any other entry completes at once. Failed pictures still count.
// Engine thread only; loads still under way when the preloader goes are dropped.

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Node;
}

class ResPreloader {
public:
    using ProgressCallback = std::function<void(double percent)>;
    using FinishCallback = std::function<void()>;

    // The owner schedules the finish (under "_loadingFinished") and outlives the preloader.
    explicit ResPreloader(engine::Node* owner);
    ~ResPreloader();
    ResPreloader(const ResPreloader&) = delete;
    ResPreloader& operator=(const ResPreloader&) = delete;

    void setProLoadRes(const std::vector<std::string>& list, bool useWebp);
    void start(const ProgressCallback& onProgress, const FinishCallback& onFinished);

    int getTotalCount() const { return _totalCount; }
    int getLoadedCount() const { return _loadedCount; }
    bool isUseWebp() const { return _useWebp; }
    const std::vector<std::string>& getPreloadList() const { return _preloadList; }

    // The picture of a sheet entry: the entry without its last five characters, then "webp"
    // or "png".
    static std::string sheetPicture(const std::string& entry, bool useWebp);
    // The progress as the loading screen shows it ("%.0f/100").
    static std::string progressText(double percent);

private:
    void loadResCallback(const std::string& entry, const std::string& callbackKey);

    engine::Node* _owner;
    int _totalCount = 0;
    int _loadedCount = 0;
    bool _useWebp = false;
    std::vector<std::string> _preloadList;
    ProgressCallback _onProgress;
    FinishCallback _onFinished;
    std::set<std::string> _pendingKeys;
};
