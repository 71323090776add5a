#pragma once
// The first screen: a progress bar and its percentage while the game database is opened (and
// migrated when the installation calls for it), the shop is started and the sheets of the
// whole game are preloaded; 0.1 s after the last picture the finish callback runs.
//
// Its members are found by name in the screen's node tree: the label "lbText" shows the
// percentage as "%.0f/100"; the bar is added under "node_progress".

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ResPreloader.h"
#include "engine/Scene.h"

namespace engine {
class Label;
class ProgressTimer;
} // namespace engine

class GameLoadingView : public engine::Layer {
public:
    static GameLoadingView* create();
    ~GameLoadingView() override;

    void onEnter() override;
    void onExit() override;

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
    GameLoadingView();
    engine::Node* findMember(const std::string& name) const;

    std::unique_ptr<ResPreloader> _preloader;
    engine::Label* progressLabel = nullptr;       // not owned
    engine::ProgressTimer* progressBar = nullptr; // a child of "node_progress"
};
