#pragma once
// The first screen (scene file "outGame_begin"): a progress bar and its percentage while the
// game database is opened (and migrated when the installation calls for it), the shop is
// started and the sheets of the whole game are preloaded; 0.1 s after the last picture the
// finish callback runs.
//
// Members of its scene file: the label "lbText" shows the percentage as "%.0f/100"; the bar is
// added under the node "node_progress". It binds no control handler.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ResPreloader.h"
#include "ui/WqCoreLayer.h"

namespace engine {
class ProgressTimer;
} // namespace engine

class GameLoadingView : public WqCoreLayer {
public:
    static GameLoadingView* create();
    GameLoadingView();
    ~GameLoadingView() override;
    std::string getDescription() const override { return "GameLoadingView"; }

    void onEnter() override;
    void onExit() override;
    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;

    // The sheets and pictures to preload, in order, and whether sheet pictures are WebP.
    void setProLoadRes(const std::vector<std::string>& list, bool useWebp);
    void loadingRes();
    void _loadingFinished();

    int getTotalCount() const { return _preloader->getTotalCount(); }
    int getLoadedCount() const { return _preloader->getLoadedCount(); }
    engine::Label* getProgressLabel() const { return progressLabel; }
    engine::ProgressTimer* getProgressBar() const { return progressBar; }

    // Set by the launch; run once when loading is complete.
    std::function<void()> finishCallback;

private:
    std::unique_ptr<ResPreloader> _preloader;
    engine::Label* progressLabel = nullptr;       // the scene file's, not owned
    engine::ProgressTimer* progressBar = nullptr; // a child of "node_progress"
};
