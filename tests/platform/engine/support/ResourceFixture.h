/*
 * Builds a throwaway directory tree for each test and points the engine's shared singletons at it.
 * SetUp creates the tree, redirects the file layer, then drops settings and cached pictures, so
 * nothing loaded under an earlier root survives into the test. TearDown drops the same state
 * before it deletes the tree. The put functions all end in one writer, and the picture variants
 * first encode what makePixels collects from a per-pixel function.
 */
#pragma once
// Engine tests that touch files: each test gets its own resource root (<temp>/assets/) and
// writable directory (<temp>/writable/), fresh file layer, settings store, texture cache and
// sprite-frame cache, and small picture files made on the spot.

#include <ftw.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace enginetest {

using PixelFn = std::function<engine::Color4B(int x, int y)>;

// Straight RGBA pixels of a w x h picture.
inline std::vector<uint8_t> makePixels(int w, int h, const PixelFn& pixel) {
    // Rows run top to bottom with four bytes per pixel, so pixel (x, y) starts at byte (y * w + x)
    // * 4: in a picture 3 wide, (1, 2) starts at 28.
    std::vector<uint8_t> rgba;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            engine::Color4B c = pixel(x, y);
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    return rgba;
}

// A derived fixture that overrides SetUp must call this one before using root, writable or files,
// which are set only there.
class ResourceTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/merivand-res-XXXXXX";
        // mkdtemp writes the chosen name over the trailing X's, so it needs a mutable,
        // NUL-terminated buffer.
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        ASSERT_NE(mkdtemp(buf.data()), nullptr);
        base = buf.data();
        root = base + "/assets/";
        writable = base + "/writable/";
        files = engine::FileUtils::getInstance();
        files->reset();
        files->createDirectory(root);
        files->setDefaultResourceRootPath(root);
        files->configureWritablePath(writable);
        engine::UserDefault::getInstance()->reload();
        engine::TextureCache::getInstance()->reset();
        engine::SpriteFrameCache::getInstance()->reset();
    }

    void TearDown() override {
        engine::SpriteFrameCache::getInstance()->reset();
        engine::TextureCache::getInstance()->reset();
        engine::UserDefault::getInstance()->reload();
        files->reset();
        // FTW_DEPTH visits contents before their directory, so each directory is empty when
        // removed; FTW_PHYS keeps the walk from following symbolic links out of the tree.
        if (!base.empty())
            nftw(
                base.c_str(),
                [](const char* path, const struct stat*, int, struct FTW*) { return ::remove(path); }, 16,
                FTW_DEPTH | FTW_PHYS);
        EngineTest::TearDown();
    }

    // Writes a file under the resource root (directories made as needed); returns its full path.
    std::string put(const std::string& relative, const std::string& bytes) {
        const std::string full = root + relative;
        // root ends in a slash, so the search finds one even for a bare file name.
        files->createDirectory(full.substr(0, full.find_last_of('/')));
        EXPECT_TRUE(files->writeStringToFile(bytes, full)) << full;
        return full;
    }
    std::string put(const std::string& relative, const std::vector<uint8_t>& bytes) {
        return put(relative, std::string(bytes.begin(), bytes.end()));
    }
    std::string putPng(const std::string& relative, int w, int h, const PixelFn& pixel) {
        std::vector<uint8_t> png;
        EXPECT_TRUE(engine::Image::encodePNG(makePixels(w, h, pixel).data(), w, h, png));
        return put(relative, png);
    }
    std::string putWebp(const std::string& relative, int w, int h, const PixelFn& pixel) {
        std::vector<uint8_t> webp;
        EXPECT_TRUE(engine::Image::encodeWebP(makePixels(w, h, pixel).data(), w, h, webp));
        return put(relative, webp);
    }
    static engine::Color4B solid(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return engine::Color4B(r, g, b, a);
    }

    std::string base, root, writable;
    engine::FileUtils* files = nullptr;
};

} // namespace enginetest
