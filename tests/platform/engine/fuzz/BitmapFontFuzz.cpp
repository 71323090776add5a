// Feeds arbitrary bytes to the bitmap-font readers, text and binary: the drawing back end's
// sheet reader and the label's reading of the font's size (from a file, as a label reads it).
// Seeds: the fonts kept beside this harness (the sample content holds none).
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "draw/BitmapFonts.h"
#include "engine/Label.h"
#include "support/FuzzStage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzzsupport::Stage stage;
    static const std::string path = fuzzsupport::scratchDirectory() + "fuzz.fnt";

    engine::draw::BitmapFontSheet sheet;
    engine::draw::BitmapFonts::parse(std::vector<uint8_t>(data, data + size), "fonts/", sheet);

    // A plain write: the file layer's own writes wait for the disk, which a fuzzer need not.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::Label* label = engine::Label::create();
    label->setBMFontFilePath(path);
    label->setString("AB");
    stage.director->step(0); // drains the autorelease pool
    return 0;
}
