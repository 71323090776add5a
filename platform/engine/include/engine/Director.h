#pragma once
// The director: the running scene, scene replacement, the GL view and design size, the frame
// interval, and a manual clock. Nothing runs by itself: the host (or a test) calls step(dt)
// once per frame.
//
// One step: (1) a scene handed to runWithScene/replaceScene becomes the running scene (the old
// one gets onExit and cleanup and is freed with the frame's autorelease pool; the new one gets
// onEnter and onEnterTransitionDidFinish; a scene replaced before it ran gets cleanup at once);
// (2) the scheduler advances by dt (scaled by the time scale), which also runs the actions;
// (3) the running scene is visited for rendering; (4) the autorelease pool is drained. While
// animation is stopped, step does nothing.

#include <functional>
#include <string>

#include "engine/GLView.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class Scene;
class Scheduler;
class ActionManager;
class EventDispatcher;
class Renderer;

class Director {
public:
    static Director* getInstance();

    // GL view and sizes.
    GLView* getOpenGLView() const { return _glView; }
    void setOpenGLView(GLView* view);
    Size getWinSize() const;     // the design size (after the resolution policy)
    Size getVisibleSize() const; // the part of the design space the window shows
    Vec2 getVisibleOrigin() const;
    Size getWinSizeInPixels() const;

    // Points per pixel. The game's screens render at 1 (textures and sprite frames assume it);
    // bitmap-font labels read it for the size stored in their font file.
    void setContentScaleFactor(float factor) { _contentScaleFactor = factor > 0 ? factor : 1.0f; }
    float getContentScaleFactor() const { return _contentScaleFactor; }

    void setDisplayStats(bool on) { _displayStats = on; }
    bool isDisplayStats() const { return _displayStats; }
    void setAnimationInterval(double seconds) { _animationInterval = seconds; }
    double getAnimationInterval() const { return _animationInterval; }

    // Where the default 3-D camera sits: above the middle of the design size, at the distance
    // that shows its whole height under a 60 degree field of view.
    Vec3 getDefaultCameraPosition() const;

    // Scenes.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return _runningScene; }
    Scene* getNextScene() const { return _nextScene; }

    // The frame.
    void step(float dt);
    void stopAnimation() { _animating = false; }
    void startAnimation() { _animating = true; }
    bool isAnimating() const { return _animating; }
    float getDeltaTime() const { return _deltaTime; }
    double getTotalTime() const { return _totalTime; } // seconds of steps taken (unscaled)
    uint64_t getTotalFrames() const { return _totalFrames; }

    Scheduler* getScheduler() const { return _scheduler; }
    ActionManager* getActionManager() const { return _actionManager; }
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher; }
    Renderer* getRenderer() const { return _renderer; }
    // Lets the engine's parts plug in their shared services (set once at start). The director
    // creates its own action manager; a replacement is retained and takes its place in the
    // scheduler.
    void setActionManager(ActionManager* manager);
    void setEventDispatcher(EventDispatcher* dispatcher);
    void setRenderer(Renderer* renderer);

    // Hooks run at the end of every step (the render recorder, statistics).
    using FrameHook = std::function<void()>;
    void addAfterFrameHook(const FrameHook& hook) { _afterFrameHooks.push_back(hook); }

    // Back to the state of a new process (tests): scenes freed, scheduler emptied, clock 0.
    void reset();

private:
    Director();
    void switchToNextScene();
    void scheduleActionManager();

    GLView* _glView = nullptr;
    Scene* _runningScene = nullptr;
    Scene* _nextScene = nullptr;
    Scheduler* _scheduler = nullptr;
    ActionManager* _actionManager = nullptr;
    EventDispatcher* _eventDispatcher = nullptr;
    Renderer* _renderer = nullptr;
    std::vector<FrameHook> _afterFrameHooks;
    float _contentScaleFactor = 1.0f;
    bool _displayStats = false;
    bool _animating = true;
    double _animationInterval = 1.0 / 60.0;
    float _deltaTime = 0;
    double _totalTime = 0;
    uint64_t _totalFrames = 0;
};

} // namespace engine
