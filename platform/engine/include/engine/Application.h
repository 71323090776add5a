#pragma once
// The application base class: the engine calls the three life-cycle hooks.

#include "engine/GLView.h"

namespace engine {

class Application {
public:
    Application();
    virtual ~Application();
    static Application* getInstance(); // the last application created

    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
};

} // namespace engine
