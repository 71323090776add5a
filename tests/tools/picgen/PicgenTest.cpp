// The sample pictures' generator: what no shape paints stays clear, so a sprite shows what lies
// behind it round its shape, and a see-through colour stays see-through.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "engine/FileUtils.h"
#include "engine/Image.h"

namespace {

struct Row {
    const char* name;
    const char* colour;
    const char* shape;
    int cornerAlpha; // the top-left pixel's
    int centreAlpha;
};

} // namespace

TEST(Picgen, AShapeLeavesWhatItDoesNotPaintClearAndASeeThroughColourSeeThrough) {
    const Row rows[] = {
        {"a plane's silhouette", "60a0e0", "plane", 0, 255},
        {"a coin", "f0d040", "coin", 0, 255},
        {"a mask box, see-through everywhere", "00000040", "box", 0x40, 0x40},
        {"a ground, opaque everywhere", "1a2a3a", "ground", 255, 255},
    };
    const std::string out = testing::TempDir() + "picgen-" + std::to_string(getpid()) + ".png";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string command = std::string(MERIVAND_BINARY_DIR) + "/tools/picgen/picgen " + out +
                                    " 64 64 " + row.colour + " " + row.shape;
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        const engine::Data bytes = engine::FileUtils::getInstance()->getDataFromFile(out);
        engine::Image::Pixels pixels;
        ASSERT_TRUE(engine::Image::decode(bytes.data(), bytes.size(), pixels, false));
        ASSERT_EQ(pixels.width, 64);
        const size_t centre = (32 * 64 + 32) * 4;
        EXPECT_EQ(pixels.rgba[3], row.cornerAlpha);
        EXPECT_EQ(pixels.rgba[centre + 3], row.centreAlpha);
    }
    std::remove(out.c_str());
}
