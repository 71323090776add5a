/*
 * Creates one OpenGL ES 2 context through EGL without a window or screen, and manages an
 * off-screen framebuffer to draw into. HeadlessGL::get() runs create() once and keeps its outcome,
 * good or bad, for the rest of the process. The context is made current with no surface, so it has
 * no usable default framebuffer, and drawing needs a successful Framebuffer::bind() first. That
 * call, like everything that touches GL objects, relies on the context being current on the
 * calling thread.
 */
#include "draw/HeadlessGL.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2ext.h>

#include <cstdio>
#include <cstring>

#include "engine/Log.h"

namespace engine {
namespace draw {

namespace {

// Matches whole words in a space-separated list. A plain substring search would find
// "EGL_EXT_platform_device" inside a longer name that begins with it; here the character after the
// match must be a space or the end. A null list has nothing.
bool listHas(const char* list, const char* name) {
    if (!list) return false;
    const size_t n = std::strlen(name);
    for (const char* at = std::strstr(list, name); at; at = std::strstr(at + 1, name))
        if ((at == list || at[-1] == ' ') && (at[n] == ' ' || at[n] == '\0')) return true;
    return false;
}

// EGL's error, by its name where it has one.
std::string eglErrorText() {
    static const struct {
        EGLint code;
        const char* name;
    } kNames[] = {{EGL_NOT_INITIALIZED, "EGL_NOT_INITIALIZED"},
                  {EGL_BAD_ACCESS, "EGL_BAD_ACCESS"},
                  {EGL_BAD_ALLOC, "EGL_BAD_ALLOC"},
                  {EGL_BAD_ATTRIBUTE, "EGL_BAD_ATTRIBUTE"},
                  {EGL_BAD_CONFIG, "EGL_BAD_CONFIG"},
                  {EGL_BAD_CONTEXT, "EGL_BAD_CONTEXT"},
                  {EGL_BAD_DISPLAY, "EGL_BAD_DISPLAY"},
                  {EGL_BAD_MATCH, "EGL_BAD_MATCH"},
                  {EGL_BAD_PARAMETER, "EGL_BAD_PARAMETER"}};
    // Reading the error also resets it, so it is fetched once, before any other EGL call can
    // replace it.
    const EGLint code = eglGetError();
    for (const auto& n : kNames)
        if (n.code == code) return n.name;
    char buf[32];
    std::snprintf(buf, sizeof buf, "EGL error 0x%04x", static_cast<unsigned>(code));
    return buf;
}

// Surfaceless first (Mesa's headless platform); a device display where that is missing.
EGLDisplay openDisplay() {
    // Without a display this asks for the client extensions. It gives null where EGL does not
    // support the query, which listHas() accepts.
    const char* client = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    // The extension is checked as well as the pointer, since eglGetProcAddress may return a
    // non-null address for a function that is not supported.
    if (getPlatformDisplay && listHas(client, "EGL_MESA_platform_surfaceless")) {
        EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display != EGL_NO_DISPLAY) return display;
    }
    auto queryDevices = reinterpret_cast<PFNEGLQUERYDEVICESEXTPROC>(eglGetProcAddress("eglQueryDevicesEXT"));
    if (getPlatformDisplay && queryDevices && listHas(client, "EGL_EXT_platform_device")) {
        EGLDeviceEXT device;
        EGLint count = 0;
        // Asks for one device at most, so the first one listed is used.
        if (queryDevices(1, &device, &count) && count > 0)
            return getPlatformDisplay(EGL_PLATFORM_DEVICE_EXT, device, nullptr);
    }
    return EGL_NO_DISPLAY;
}

} // namespace

HeadlessGL* HeadlessGL::get(std::string* whyNot) {
    // Kept beside the context so that later callers also learn why the single attempt failed. On
    // success whyNot is left untouched.
    static std::string error;
    static HeadlessGL* gl = [] {
        auto* made = new HeadlessGL(); // lives with the process, as the driver does
        if (!made->create(error)) {
            log("draw: no OpenGL ES 2 context: %s", error.c_str());
            delete made;
            return static_cast<HeadlessGL*>(nullptr);
        }
        return made;
    }();
    if (!gl && whyNot) *whyNot = error;
    return gl;
}

// Fills the fields only once the context is current; on failure error holds the reason and the
// object is discarded by get().
bool HeadlessGL::create(std::string& error) {
    EGLDisplay display = openDisplay();
    if (display == EGL_NO_DISPLAY) {
        error = "EGL offers no display without a screen (neither Mesa's surfaceless platform nor a "
                "device); Mesa's EGL (libegl-mesa0) and its software renderer (libgl1-mesa-dri) are "
                "needed";
        return false;
    }
    EGLint major = 0, minor = 0;
    if (!eglInitialize(display, &major, &minor)) {
        error = "eglInitialize: " + eglErrorText();
        return false;
    }
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        error = "eglBindAPI: " + eglErrorText();
        return false;
    }
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configs = 0;
    // Unless told otherwise, eglChooseConfig looks for configs that support windows, and a display
    // without a screen may have none. configs then stays 0 and the context is requested without a
    // config.
    eglChooseConfig(display, configAttributes, &config, 1, &configs);
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext context = eglCreateContext(display, configs > 0 ? config : EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT,
                                          contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        error = "eglCreateContext: " + eglErrorText();
        return false;
    }
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        // The error text is taken before eglDestroyContext, which would overwrite EGL's error.
        error = "eglMakeCurrent: " + eglErrorText();
        eglDestroyContext(display, context);
        return false;
    }
    _display = display;
    _context = context;
    // glGetString answers only with a current context, so this has to follow eglMakeCurrent. A
    // null answer becomes an empty string.
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    _extensions = extensions ? extensions : "";
    _rendererName = renderer ? renderer : "";
    return true;
}

bool HeadlessGL::makeCurrent() {
    // Skips a needless eglMakeCurrent, which would flush the GL each time.
    if (eglGetCurrentContext() == _context) return true;
    return eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context) == EGL_TRUE;
}

bool HeadlessGL::hasExtension(const std::string& name) const {
    return listHas(_extensions.c_str(), name.c_str());
}

Framebuffer::~Framebuffer() {
    // The context lives with the process; the names are freed only when it is still current.
    if (eglGetCurrentContext() != EGL_NO_CONTEXT) destroy();
}

// Zeroing the names and the size makes a repeated call harmless and forces the next bind() to
// build everything anew.
void Framebuffer::destroy() {
    if (_framebuffer) glDeleteFramebuffers(1, &_framebuffer);
    if (_colour) glDeleteTextures(1, &_colour);
    if (_stencil) glDeleteRenderbuffers(1, &_stencil);
    _framebuffer = _colour = _stencil = 0;
    _width = _height = 0;
}

// The same size keeps the earlier contents; a new size discards them and leaves the new storage
// undefined until it is cleared or drawn.
bool Framebuffer::bind(HeadlessGL& gl, int width, int height) {
    if (_framebuffer && width == _width && height == _height) {
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        return true;
    }
    destroy();
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glGenTextures(1, &_colour);
    glBindTexture(GL_TEXTURE_2D, _colour);
    // The default minifying filter expects mipmaps, which this texture does not have.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _colour, 0);
    glGenRenderbuffers(1, &_stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, _stencil);
    // A packed depth and stencil where the GL has one (the common case), else stencil alone.
    if (gl.hasExtension("GL_OES_packed_depth_stencil")) {
        // OpenGL ES 2 has no combined attachment point, so the one renderbuffer is attached twice,
        // as depth and as stencil.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _stencil);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _stencil);
    } else {
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _stencil);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        log("draw: the GL cannot complete a %d x %d framebuffer", width, height);
        destroy();
        return false;
    }
    // Recorded only after the completeness check, so a failed size is never taken for a ready
    // framebuffer.
    _width = width;
    _height = height;
    return true;
}

} // namespace draw
} // namespace engine
