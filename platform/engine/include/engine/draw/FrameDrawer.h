#pragma once
// The drawing back end (library engine_draw): replays each frame the render recorder finished
// with OpenGL ES 2 into an off-screen framebuffer the size of the GL view's frame, so that a
// person can look at what the system shows. The recorder stays what tests of drawing read;
// this only makes pictures of it. It is off until started: a run that does not look at its
// frames pays nothing for it.
//
// The replay: the design space is mapped onto the frame by the resolution policy, as touches
// are (TouchInput); each command is drawn with the program its frame names (compiled from the
// engine's sources for it, the built-in ones and the game's own), its uniforms, its texture
// (the picture the texture holds) and its blend function; clipping nodes draw their stencil
// into the stencil buffer (with their alpha threshold, and inverted where asked) and their
// content only where it lets through. Labels draw FreeType glyphs, each fitted into the cell
// its fixed metrics give it (so the layout tests rely on is unchanged); bitmap-font labels draw
// from their sheets.
//
// Bad input draws something and says so once: a program that does not compile logs its name
// and the compiler's message and its geometry is drawn in plain vertex colour; a texture
// without pixels is a flat magenta quad.
//
// Not matched: a GPU's exact rounding and filtering (this is Mesa's software renderer), the
// device's own fonts and their metrics, label shadows, outlines and glows.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/RecordedCommand.h"

namespace engine {

class FrameDrawer {
public:
    static FrameDrawer* getInstance();

    // Draws every frame the director finishes from now on (and turns on the labels' text for
    // the recorder). False, with a log line, when no GL context can be had; whyNot (when given)
    // then says why.
    bool start(std::string* whyNot = nullptr);
    void stop();
    bool isDrawing() const { return _drawing; }

    // Replays the commands now, into a framebuffer of the GL view's frame size (640 x 1280
    // without a view). False when nothing could be drawn (no context).
    bool drawFrame(const std::vector<RecordedCommand>& commands);
    // Waits until the GL has finished the frame (benchmarks time the whole of it).
    void finish();
    uint64_t getFramesDrawn() const { return _framesDrawn; }

    // The last frame drawn: RGBA rows from the top, read back from the GL once per frame.
    // Empty before the first frame.
    const Image::Pixels& getPixels();
    // One pixel of it, in window pixels from the top-left; transparent black outside.
    Color4B getPixel(int x, int y);
    // The last frame as a PNG file (opaque, as the screen shows it); false (logged) when
    // there is none or it cannot be written.
    bool writePNG(const std::string& path);

    // Forgets the GL objects made for frames (programs, textures, glyphs) and what was reported
    // once, and stops drawing (tests).
    void reset();

    ~FrameDrawer();

private:
    FrameDrawer();
    struct State;
    std::unique_ptr<State> _state;
    bool _drawing = false;
    bool _hooked = false;
    uint64_t _framesDrawn = 0;
    Image::Pixels _pixels;
    bool _pixelsRead = false;
};

} // namespace engine
