#include "engine/Application.h"

#include "engine/Log.h"

namespace engine {
namespace {
Application* gApplication = nullptr;
}

Application::Application() {
    gApplication = this;
}
Application::~Application() {
    if (gApplication == this) gApplication = nullptr;
}
Application* Application::getInstance() {
    return gApplication;
}

bool Application::openURL(const std::string& url) {
    log("Application: no browser to open %s", url.c_str());
    return false;
}

} // namespace engine
