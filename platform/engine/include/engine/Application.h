#pragma once
// The application base class: the engine calls the three life-cycle hooks.

#include <string>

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

    // Opens a web address in the platform's browser. The desktop has none: it logs the address
    // and answers false.
    virtual bool openURL(const std::string& url);
};

} // namespace engine
