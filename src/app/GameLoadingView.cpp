#include "app/GameLoadingView.h"

#include "app/GameDBMigration.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "screens/ShopManager.h"

GameLoadingView::GameLoadingView() : _preloader(new ResPreloader(this)) {}

GameLoadingView::~GameLoadingView() = default;

GameLoadingView* GameLoadingView::create() {
    return engine::createWithInit<GameLoadingView>();
}

QORControlHandler GameLoadingView::onResolveQORCCControlSelector(engine::Ref*, const char*) {
    // Not even the base's two handlers: nothing on this screen is a button.
    return nullptr;
}

void GameLoadingView::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
}

void GameLoadingView::setProLoadRes(const std::vector<std::string>& list, bool useWebp) {
    _preloader->setProLoadRes(list, useWebp);
}

void GameLoadingView::onEnter() {
    WqCoreLayer::onEnter();
    progressLabel = getLabel("lbText");
    if (!progressBar) {
        engine::Sprite* fill = engine::Sprite::createWithSpriteFrameName("outGame_begin_2.png");
        progressBar = engine::ProgressTimer::create(fill);
        progressBar->setType(engine::ProgressTimer::Type::BAR);
        progressBar->setMidpoint(engine::Vec2(0, 0.5f));
        progressBar->setBarChangeRate(engine::Vec2(1, 0));
        engine::Node* place = getNode("node_progress");
        (place ? place : this)->addChild(progressBar);
    }
    progressBar->setPercentage(0);
    loadingRes();
}

void GameLoadingView::onExit() {
    WqCoreLayer::onExit();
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
