/*
 * Runs the loading screen from its entry to the finish callback. Entering looks up the percentage
 * label, adds the progress bar and calls loadingRes, which opens the game database, starts the
 * shop and then starts the ResPreloader. The preloader calls back into the view with each new
 * percentage and once at the end. The list must be set before the view enters its scene, since
 * loading begins there.
 */
#include "app/GameLoadingView.h"

#include "app/GameDBMigration.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "screens/ShopManager.h"

namespace {

// Depth first: a child's whole subtree is searched before its next sibling, and the starting node
// itself is not compared.
engine::Node* findByName(engine::Node* node, const std::string& name) {
    for (engine::Node* child : node->getChildren()) {
        if (child->getName() == name) return child;
        if (engine::Node* found = findByName(child, name)) return found;
    }
    return nullptr;
}

} // namespace

GameLoadingView::GameLoadingView() : _preloader(new ResPreloader(this)) {}

GameLoadingView::~GameLoadingView() = default;

GameLoadingView* GameLoadingView::create() {
    auto* view = new GameLoadingView();
    if (!view->init()) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

engine::Node* GameLoadingView::findMember(const std::string& name) const {
    return findByName(const_cast<GameLoadingView*>(this), name);
}

void GameLoadingView::setProLoadRes(const std::vector<std::string>& list, bool useWebp) {
    _preloader->setProLoadRes(list, useWebp);
}

void GameLoadingView::onEnter() {
    engine::Layer::onEnter();
    progressLabel = dynamic_cast<engine::Label*>(findMember("lbText"));
    // The bar is built once; entering again reuses it, sets it back to 0 and starts loading anew.
    if (!progressBar) {
        engine::Sprite* fill = engine::Sprite::createWithSpriteFrameName("outGame_begin_2.png");
        progressBar = engine::ProgressTimer::create(fill);
        progressBar->setType(engine::ProgressTimer::Type::BAR);
        progressBar->setMidpoint(engine::Vec2(0, 0.5f));
        progressBar->setBarChangeRate(engine::Vec2(1, 0));
        engine::Node* place = findMember("node_progress");
        (place ? place : this)->addChild(progressBar);
    }
    progressBar->setPercentage(0);
    loadingRes();
}

void GameLoadingView::onExit() {
    engine::Layer::onExit();
}

void GameLoadingView::loadingRes() {
    GameDBMigration::openGameDB();
    ShopManager::getInstance()->init();
    _preloader->start(
        [this](double percent) {
            if (progressBar) progressBar->setPercentage(static_cast<float>(percent));
            if (progressLabel) progressLabel->setString(ResPreloader::progressText(percent));
        },
        [this] { _loadingFinished(); });
}

void GameLoadingView::_loadingFinished() {
    if (finishCallback) finishCallback();
}
