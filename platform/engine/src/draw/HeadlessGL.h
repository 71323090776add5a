#pragma once
// An OpenGL ES 2 context without a display: EGL on Mesa's surfaceless platform (the software
// renderer where there is no GPU), and an off-screen framebuffer with a stencil to draw into.
// One context a process, current on the engine thread.

#include <GLES2/gl2.h>

#include <string>

namespace engine {
namespace draw {

class HeadlessGL {
public:
    // The process's context, made on first use; none (logged once) when EGL cannot give one,
    // and then whyNot (when given) says why.
    static HeadlessGL* get(std::string* whyNot = nullptr);

    bool makeCurrent();
    bool hasExtension(const std::string& name) const;
    const std::string& getRendererName() const { return _rendererName; }

private:
    HeadlessGL() = default;
    bool create(std::string& error);

    void* _display = nullptr; // EGLDisplay
    void* _context = nullptr; // EGLContext
    std::string _extensions;
    std::string _rendererName;
};

// A colour texture and a stencil the size of the window, drawn into instead of a screen.
class Framebuffer {
public:
    Framebuffer() = default;
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    // Makes it the given size (keeping it when it already is) and binds it; false when the GL
    // cannot complete it.
    bool bind(HeadlessGL& gl, int width, int height);
    int getWidth() const { return _width; }
    int getHeight() const { return _height; }

private:
    void destroy();

    GLuint _framebuffer = 0;
    GLuint _colour = 0;
    GLuint _stencil = 0;
    int _width = 0, _height = 0;
};

} // namespace draw
} // namespace engine
