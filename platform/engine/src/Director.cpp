#include "engine/Director.h"

#include "engine/EventDispatcher.h"
#include "engine/ActionManager.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

namespace engine {

Director* Director::getInstance() {
    static Director* director = new Director(); // lives as long as the process
    return director;
}

Director::Director()
    : _scheduler(new Scheduler()), _eventDispatcher(new EventDispatcher()), _renderer(new Renderer()) {
    ActionManager* actions = new ActionManager();
    setActionManager(actions);
    actions->release();                   // the director's reference is the one setActionManager took
    EventDispatcher::connectTouchInput(); // the host's touches go to the director's dispatcher
    EventDispatcher::connectKeyInput();   // and the phone's keys
}

void Director::scheduleActionManager() {
    // Actions run first in every step, before any other per-frame work.
    if (ActionManager* actions = _actionManager)
        _scheduler->scheduleUpdate([actions](float dt) { actions->update(dt); }, actions,
                                   Scheduler::PRIORITY_SYSTEM, false);
}

void Director::setOpenGLView(GLView* view) {
    assignRetained(_glView, view);
}

Size Director::getWinSize() const {
    return _glView ? _glView->getWinSize() : Size(640, 1280);
}
Size Director::getVisibleSize() const {
    return _glView ? _glView->getVisibleSize() : getWinSize();
}
Vec2 Director::getVisibleOrigin() const {
    return _glView ? _glView->getVisibleOrigin() : Vec2::ZERO;
}
Size Director::getWinSizeInPixels() const {
    return _glView ? _glView->getFrameSize() : getWinSize();
}

void Director::setActionManager(ActionManager* manager) {
    if (manager == _actionManager) return;
    if (_actionManager) _scheduler->unscheduleUpdate(_actionManager);
    assignRetained(_actionManager, manager);
    scheduleActionManager();
}
void Director::setEventDispatcher(EventDispatcher* dispatcher) {
    assignRetained(_eventDispatcher, dispatcher);
}
void Director::setRenderer(Renderer* renderer) {
    if (renderer == _renderer) return;
    delete _renderer;
    _renderer = renderer;
}

void Director::runWithScene(Scene* scene) {
    if (!scene || _runningScene || _nextScene) {
        replaceScene(scene);
        return;
    }
    assignRetained(_nextScene, scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (_nextScene && _nextScene != scene) {
        // A scene replaced before it ever ran is cleaned up as a running one would be: the
        // actions its nodes got while waiting (paused) would otherwise keep them alive.
        Scene* dropped = _nextScene;
        dropped->retain();
        assignRetained(_nextScene, scene);
        dropped->cleanup();
        dropped->release();
        return;
    }
    assignRetained(_nextScene, scene);
}

void Director::switchToNextScene() {
    Scene* old = _runningScene;
    _runningScene = _nextScene; // takes over the retain of _nextScene
    _nextScene = nullptr;
    if (old) {
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
        old->autorelease(); // freed with this frame's pool, after the frame
    }
    _runningScene->onEnter();
    _runningScene->onEnterTransitionDidFinish();
}

void Director::step(float dt) {
    if (!_animating) return;
    _deltaTime = dt;
    if (_nextScene) switchToNextScene();
    _scheduler->update(dt);
    if (_nextScene && !_runningScene) switchToNextScene();
    _renderer->beginFrame();
    if (_runningScene) _runningScene->visit(_renderer, Mat4::IDENTITY, 0);
    _renderer->endFrame();
    for (const auto& hook : _afterFrameHooks)
        hook();
    AutoreleasePool::getInstance()->clear();
    _totalTime += dt;
    ++_totalFrames;
}

Vec3 Director::getDefaultCameraPosition() const {
    const Size size = getWinSize();
    return Vec3(size.width / 2, size.height / 2, size.height / 1.1566f);
}

void Director::reset() {
    _contentScaleFactor = 1.0f;
    if (_runningScene) {
        _runningScene->onExitTransitionDidStart();
        _runningScene->onExit();
        _runningScene->cleanup();
    }
    safeRelease(_runningScene);
    safeRelease(_nextScene);
    if (_actionManager) _actionManager->removeAllActions(); // also those of nodes off the stage
    _scheduler->unscheduleAll();
    scheduleActionManager();
    AutoreleasePool::getInstance()->clear();
    if (_eventDispatcher) {
        _eventDispatcher->removeAllEventListeners();
        _eventDispatcher->forgetTouches();
        _eventDispatcher->setEnabled(true);
    }
    if (_renderer) _renderer->reset();
    EventDispatcher::connectTouchInput(); // a test may have put its own hook in
    EventDispatcher::connectKeyInput();
    _scheduler->setTimeScale(1.0f);
    _animating = true;
    _totalTime = 0;
    _totalFrames = 0;
    _deltaTime = 0;
}

} // namespace engine
