/*
 * Writes small sprite sheets as plist text beside a 16 x 16 picture, loads them through the frame
 * cache and compares the frames it hands out with the data the text was made from. One table feeds
 * both the sheet writer and the expectations, so the two cannot drift apart. Other tests reuse the
 * writer to pin down which picture a sheet gets, which frame keeps a name, what a removal takes
 * away and what is logged for bad input. The cache is one shared instance, so loading the same
 * sheet name afresh needs a clearing call first. String parsing, the packing tool and sprite names
 * follow.
 */
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "support/ResourceFixture.h"

using namespace engine;

namespace {

// One frame as a sheet packer describes it.
struct PackedFrame {
    // Serves as the key of the frame's entry in the sheet and again as the name to look the frame
    // up by.
    const char* name;
    Rect rect; // unrotated size
    // When true the sheet holds the picture turned a quarter, so it takes height by width in
    // texels while rect keeps the upright size: turned.png has a 5x3 rect but covers x 0 to 3 and
    // y 4 to 9.
    bool rotated;
    // Centre of the trimmed picture minus centre of the original, with y pointing up. For
    // trimmed.png the centres, measured from the top left, are (4.5, 5) and (3, 3), which gives
    // (1.5, -2).
    Vec2 offset;
    Size sourceSize;
    // Place of the trimmed picture in the original, measured from the top left. Only format 2
    // writes it, and no expectation reads it back.
    Rect colorRect;
};

// The rotated frame has to stay last, because the format test drops it with pop_back for the
// formats that have no key for rotation. The three areas do not overlap and fit the 16 x 16
// picture.
const PackedFrame kFrames[] = {
    {"plain.png", Rect(0, 0, 4, 4), false, Vec2(0, 0), Size(4, 4), Rect(0, 0, 4, 4)},
    // Trimmed: a 3x2 picture at (3,4) of a 6x6 original.
    {"trimmed.png", Rect(4, 0, 3, 2), false, Vec2(1.5f, -2), Size(6, 6), Rect(3, 4, 3, 2)},
    // Rotated and trimmed: a 5x3 picture at (0,1) of a 7x6 original, stored turned (3x5 texels).
    {"turned.png", Rect(0, 4, 5, 3), true, Vec2(-1, 0.5f), Size(7, 6), Rect(0, 1, 5, 3)},
};

// %g drops trailing zeros and keeps six significant digits: 4 is written as 4 and -1.5 as -1.5.
// The halves and whole numbers in the table survive this exactly, which the equality checks after
// reading back depend on.
std::string num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}
// Nests origin and size in braces, so trimmed.png gives {{4,0},{3,2}}. No spaces are written; the
// parser test covers the spaced form.
std::string rectText(const Rect& r) {
    return "{{" + num(r.origin.x) + "," + num(r.origin.y) + "},{" + num(r.size.width) + "," +
           num(r.size.height) + "}}";
}
std::string pointText(const Vec2& p) {
    return "{" + num(p.x) + "," + num(p.y) + "}";
}
std::string sizeText(const Size& s) {
    return "{" + num(s.width) + "," + num(s.height) + "}";
}
std::string key(const std::string& k) {
    return "<key>" + k + "</key>";
}
std::string str(const std::string& s) {
    return "<string>" + s + "</string>";
}
std::string real(float v) {
    return "<real>" + num(v) + "</real>";
}

// Describes one frame with the keys of the given format. A format without a case yields an empty
// dictionary, so the sheet stays well-formed XML and the test for format 4 can blame the format
// number alone.
std::string frameXml(const PackedFrame& f, int format) {
    std::string x = "<dict>";
    switch (format) {
    case 0:
        // Format 0 spreads the values over separate numbers. The original height is written
        // negated, -6 for trimmed.png, while the test expects 6 back, so the reader has to drop
        // the sign.
        x += key("x") + real(f.rect.origin.x) + key("y") + real(f.rect.origin.y) + key("width") +
             real(f.rect.size.width) + key("height") + real(f.rect.size.height) + key("offsetX") +
             real(f.offset.x) + key("offsetY") + real(f.offset.y) + key("originalWidth") +
             real(f.sourceSize.width) + key("originalHeight") + real(-f.sourceSize.height);
        break;
    case 1:
    case 2:
        x += key("frame") + str(rectText(f.rect)) + key("offset") + str(pointText(f.offset)) +
             key("sourceSize") + str(sizeText(f.sourceSize));
        // Format 1 has no key for rotation: a rotated frame written with it would read as an
        // upright one.
        if (format == 2)
            x += key("rotated") + (f.rotated ? "<true/>" : "<false/>") + key("sourceColorRect") +
                 str(rectText(f.colorRect));
        break;
    case 3:
        // Format 3 has its own key names and carries the unrotated size twice, in spriteSize and
        // in textureRect. The alias list is left empty here; the alias test writes its entry by
        // hand.
        x += key("aliases") + "<array/>" + key("spriteOffset") + str(pointText(f.offset)) +
             key("spriteSize") + str(sizeText(f.rect.size)) + key("spriteSourceSize") +
             str(sizeText(f.sourceSize)) + key("textureRect") + str(rectText(f.rect)) +
             key("textureRotated") + (f.rotated ? "<true/>" : "<false/>");
        break;
    }
    return x + "</dict>";
}

// Wraps the frames and the metadata into a whole plist. extraFrames is pasted in as it stands
// after the generated frames, so it must consist of complete key and dictionary pairs; that is how
// tests add aliases or a broken frame.
std::string sheetXml(int format, const std::vector<PackedFrame>& frames, const std::string& textureFileName,
                     const std::string& extraFrames = "") {
    std::string x = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict><key>frames</key><dict>)";
    for (const auto& f : frames)
        x += key(f.name) + frameXml(f, format);
    x += extraFrames + "</dict>" + key("metadata") + "<dict>" + key("format") + "<integer>" +
         std::to_string(format) + "</integer>";
    // An empty name leaves the key out altogether instead of writing an empty string, which makes
    // the cache fall back on the sheet's own name.
    if (!textureFileName.empty()) x += key("textureFileName") + str(textureFileName);
    return x + key("size") + str("{16,16}") + "</dict></dict></plist>";
}

class SpriteFrameCacheTest : public enginetest::ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        frames = SpriteFrameCache::getInstance();
        // Red and green are ten times the column and row, so every texel differs and the largest
        // value, 150, fits a byte. The picture lies in the same folder as the sheet most tests
        // write.
        putPng("ui/sheet.png", 16, 16, [](int x, int y) { return solid(x * 10, y * 10, 0); });
    }
    SpriteFrameCache* frames = nullptr;
};

} // namespace

TEST_F(SpriteFrameCacheTest, SheetWithRotatedAndTrimmedFramesYieldsExactFacts) {
    struct Case {
        const char* name;
        int format;
    };
    const Case cases[] = {{"format 0", 0}, {"format 1", 1}, {"format 2", 2}, {"format 3", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the later rounds would prove nothing: the sheet name would still count as
        // loaded, and frames already held under these names would stay in place.
        frames->removeSpriteFrames();
        std::vector<PackedFrame> packed(std::begin(kFrames), std::end(kFrames));
        if (c.format < 2) packed.pop_back(); // no rotation before format 2
        put("ui/sheet.plist", sheetXml(c.format, packed, "sheet.png"));
        frames->addSpriteFramesWithFile("ui/sheet.plist");
        ASSERT_TRUE(frames->isSpriteFramesWithFileLoaded("ui/sheet.plist"));
        // The sheet says just sheet.png, yet the key has the folder in it: the picture's name is
        // taken relative to the folder of the sheet.
        Texture2D* texture = TextureCache::getInstance()->getTextureForKey("ui/sheet.png");
        ASSERT_NE(texture, nullptr);
        for (const auto& p : packed) {
            SCOPED_TRACE(p.name);
            SpriteFrame* frame = frames->getSpriteFrameByName(p.name);
            ASSERT_NE(frame, nullptr);
            EXPECT_EQ(frame->getTexture(), texture);
            EXPECT_EQ(frame->getRect(), p.rect);
            // Points and pixels are expected to be equal here, so the checks presume a content
            // scale of 1.
            EXPECT_EQ(frame->getRectInPixels(), p.rect);
            EXPECT_EQ(frame->isRotated(), p.rotated);
            EXPECT_EQ(frame->getOffset(), p.offset);
            EXPECT_EQ(frame->getOffsetInPixels(), p.offset);
            EXPECT_EQ(frame->getOriginalSize(), p.sourceSize);
            EXPECT_EQ(frame->getOriginalSizeInPixels(), p.sourceSize);
        }
        // Catches surplus entries, which the lookups by name would miss: 2 frames for formats 0
        // and 1, 3 for formats 2 and 3.
        EXPECT_EQ(frames->getSpriteFrameCount(), packed.size());
    }
}

TEST_F(SpriteFrameCacheTest, GivenTextureIsUsedAndNoPictureIsRead) {
    // The sheet names a picture that this test does not create, so any attempt to load it would
    // fail and leave its name in the log.
    put("ui/sheet.plist", sheetXml(2, {kFrames[0]}, "never_read.png"));
    putWebp("ui/sheet.webp", 16, 16, [](int, int) { return solid(1, 1, 1); });
    Texture2D* webp = TextureCache::getInstance()->addImage("ui/sheet.webp");
    ASSERT_NE(webp, nullptr);
    // Capturing starts after the WebP is loaded, so the log covers the sheet's loading alone.
    LogCapture log;
    frames->addSpriteFramesWithFile("ui/sheet.plist", webp);
    EXPECT_EQ(frames->getSpriteFrameByName("plain.png")->getTexture(), webp);
    EXPECT_FALSE(log.contains("never_read.png"));
}

TEST_F(SpriteFrameCacheTest, PictureDefaultsToTheSheetNameWithPng) {
    // With no texture name in the metadata, ui/sheet.plist has to lead to ui/sheet.png: same
    // folder, same stem, other extension.
    put("ui/sheet.plist", sheetXml(1, {kFrames[0]}, ""));
    frames->addSpriteFramesWithFile("ui/sheet.plist");
    ASSERT_NE(frames->getSpriteFrameByName("plain.png"), nullptr);
    EXPECT_EQ(frames->getSpriteFrameByName("plain.png")->getTexture()->getPath(), root + "ui/sheet.png");
}

TEST_F(SpriteFrameCacheTest, FormatThreeAliasesNameTheSameFacts) {
    // One entry that is to be reachable under two names. It is written out because frameXml gives
    // format 3 frames an empty alias list.
    const std::string extra =
        key("ship.png") + "<dict><key>aliases</key><array><string>ship_copy.png</string></array>" +
        key("spriteOffset") + str("{0,0}") + key("spriteSize") + str("{2,2}") + key("spriteSourceSize") +
        str("{2,2}") + key("textureRect") + str("{{8,8},{2,2}}") + key("textureRotated") + "<false/></dict>";
    put("ui/sheet.plist", sheetXml(3, {}, "sheet.png", extra));
    frames->addSpriteFramesWithFile("ui/sheet.plist");
    SpriteFrame* ship = frames->getSpriteFrameByName("ship.png");
    SpriteFrame* copy = frames->getSpriteFrameByName("ship_copy.png");
    ASSERT_NE(ship, nullptr);
    ASSERT_NE(copy, nullptr);
    // The rect occurs once in the sheet, under ship.png, so the copy can only have it through the
    // alias.
    EXPECT_EQ(copy->getRect(), Rect(8, 8, 2, 2));
    EXPECT_EQ(copy->getTexture(), ship->getTexture());
}

TEST_F(SpriteFrameCacheTest, SheetIsReadOnceAndFramesLoadedFirstStay) {
    put("ui/sheet.plist", sheetXml(2, {kFrames[0], kFrames[1]}, "sheet.png"));
    // The rect (9,9,1,1) differs from the sheet's plain.png, and the later checks compare
    // pointers, so a replaced frame cannot pass for this one.
    auto* own = SpriteFrame::createWithTexture(TextureCache::getInstance()->addImage("ui/sheet.png"),
                                               Rect(9, 9, 1, 1));
    frames->addSpriteFrame(own, "plain.png");
    frames->addSpriteFramesWithFile("ui/sheet.plist");
    EXPECT_EQ(frames->getSpriteFrameByName("plain.png"), own);
    SpriteFrame* trimmed = frames->getSpriteFrameByName("trimmed.png");
    // The new text is no sheet at all. If the second call read it, the load would go wrong;
    // getting the same pointer back shows that the first load still stands.
    put("ui/sheet.plist", "changed, never read again");
    frames->addSpriteFramesWithFile("ui/sheet.plist");
    EXPECT_EQ(frames->getSpriteFrameByName("trimmed.png"), trimmed);

    // Removing the sheet removes what it added, not the frame added by hand.
    frames->removeSpriteFramesFromFile("ui/sheet.plist");
    // The file no longer lists any frame at this point, so the removal has to work from what the
    // cache remembered at loading time, not from the file's present text.
    EXPECT_FALSE(frames->isSpriteFramesWithFileLoaded("ui/sheet.plist"));
    EXPECT_EQ(frames->getSpriteFrameByName("trimmed.png"), nullptr);
    EXPECT_EQ(frames->getSpriteFrameByName("plain.png"), own);
    frames->removeSpriteFrameByName("plain.png");
    EXPECT_EQ(frames->getSpriteFrameByName("plain.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, FramesOfATextureAndUnusedFramesCanBeRemoved) {
    put("ui/sheet.plist", sheetXml(2, {kFrames[0], kFrames[1]}, "sheet.png"));
    frames->addSpriteFramesWithFile("ui/sheet.plist");
    SpriteFrame* held = frames->getSpriteFrameByName("trimmed.png");
    // This reference stands for a user of the frame. It also keeps the frame alive for the
    // getTexture call below, and the release at the end balances it.
    held->retain();
    steps(1); // drains the autorelease pool
    // The pool has to be drained first: a reference still waiting there would count as a use, and
    // plain.png would survive the sweep.
    frames->removeUnusedSpriteFrames();
    EXPECT_EQ(frames->getSpriteFrameByName("plain.png"), nullptr);
    EXPECT_EQ(frames->getSpriteFrameByName("trimmed.png"), held);
    putPng("other.png", 2, 2, [](int, int) { return solid(0, 0, 0); });
    Texture2D* other = TextureCache::getInstance()->addImage("other.png");
    // A frame on another texture acts as the control, showing that removal by texture leaves the
    // rest alone.
    frames->addSpriteFrame(SpriteFrame::createWithTexture(other, Rect(0, 0, 2, 2)), "other");
    frames->removeSpriteFramesFromTexture(held->getTexture());
    EXPECT_EQ(frames->getSpriteFrameByName("trimmed.png"), nullptr);
    EXPECT_NE(frames->getSpriteFrameByName("other"), nullptr);
    held->release();
}

TEST_F(SpriteFrameCacheTest, BadSheetsAreLoggedAndTheirGoodFramesKept) {
    // One capture spans all the cases below, so each check looks for words that only its own case
    // can produce.
    LogCapture log;
    frames->addSpriteFramesWithFile("missing.plist");
    EXPECT_TRUE(log.contains("sheet not found: missing.plist"));

    // The size {3} lacks its height. Only that entry is dropped: the message names the frame, the
    // full path and, in brackets, the key that could not be read.
    put("ui/sheet.plist",
        sheetXml(2, {kFrames[0]}, "sheet.png",
                 key("bad.png") + "<dict>" + key("frame") + str("{{1,2},{3}}") + "</dict>"));
    frames->addSpriteFramesWithFile("ui/sheet.plist");
    EXPECT_NE(frames->getSpriteFrameByName("plain.png"), nullptr);
    EXPECT_EQ(frames->getSpriteFrameByName("bad.png"), nullptr);
    EXPECT_TRUE(log.contains("frame bad.png of " + root + "ui/sheet.plist is unreadable (frame)"));

    // This sheet lies at the root instead of in ui, so the texture name has to carry the folder to
    // reach the same picture.
    put("four.plist", sheetXml(4, {kFrames[0]}, "ui/sheet.png"));
    frames->addSpriteFramesWithFile("four.plist");
    EXPECT_TRUE(log.contains("unknown format 4"));
    put("nopic.plist", sheetXml(2, {kFrames[0]}, "gone.png"));
    frames->addSpriteFramesWithFile("nopic.plist");
    EXPECT_TRUE(log.contains("cannot load the picture gone.png"));
    // Looking up plain.png would tell nothing here, since ui/sheet.plist has already supplied it.
    // The loaded flag is what shows that a sheet without its picture is turned down.
    EXPECT_FALSE(frames->isSpriteFramesWithFileLoaded("nopic.plist"));
    put("text.plist", "not a list");
    frames->addSpriteFramesWithFile("text.plist");
    EXPECT_TRUE(log.contains("is not a sprite sheet"));
}

TEST(SpriteFrameCacheStrings, ReadTheSheetStringForms) {
    struct Case {
        const char* text;
        bool ok;
        // Compared only when ok is true; what a failed parse leaves in the output is not checked.
        Rect rect;
    };
    const Case cases[] = {
        {"{{1,2},{3,4}}", true, Rect(1, 2, 3, 4)},
        {"{{ -1.5, 2 }, { 30, 0.25 }}", true, Rect(-1.5f, 2, 30, 0.25f)},
        {"{{1,2},{3}}", false, Rect()},
        {"{{1,2},{3,4,5}}", false, Rect()},
        {"{{1,x},{3,4}}", false, Rect()},
        {"", false, Rect()},
        {"{{1,2},{3,4},}", false, Rect()},
    };
    // The rows accept spaces and signs but want exactly two numbers in each of two groups: a
    // missing number, an extra one, a letter, an empty text and a trailing comma are all refused.
    for (const auto& c : cases) {
        Rect r;
        EXPECT_EQ(SpriteFrameCache::rectFromString(c.text, r), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(r, c.rect) << c.text;
        }
    }
    Vec2 p;
    EXPECT_TRUE(SpriteFrameCache::pointFromString("{-3,4.5}", p));
    EXPECT_EQ(p, Vec2(-3, 4.5f));
    Size s;
    // A rect's inner text without the outer braces is not a size, so a parser may not stop after
    // the first group.
    EXPECT_FALSE(SpriteFrameCache::sizeFromString("{1,2},{3,4}", s));
}

// The sheet-packing tool writes a picture and a sheet that the cache reads back exactly.
TEST_F(SpriteFrameCacheTest, PackedSheetFromTheToolReadsBack) {
    const std::string tool = std::string(MERIVAND_BINARY_DIR) + "/tools/sheetpack/sheetpack";
    struct stat st;
    // The skip returns from the test, so a build without the tool reports it as skipped instead of
    // failed.
    if (::stat(tool.c_str(), &st) != 0) GTEST_SKIP() << "sheetpack is not built";
    // A 6x4 picture whose only opaque pixels form a 2x3 block at (3,1): trimmed to it.
    const std::string loose = base + "/loose/";
    files->createDirectory(loose);
    std::vector<uint8_t> png;
    const auto block = enginetest::makePixels(6, 4, [](int x, int y) {
        return x >= 3 && x < 5 && y >= 1 && y < 4 ? solid(255, 0, 0) : solid(0, 0, 0, 0);
    });
    ASSERT_TRUE(Image::encodePNG(block.data(), 6, 4, png));
    files->writeDataToFile(png, loose + "block.png");
    // The temporary pixel buffer lives until the end of this full expression, so its data pointer
    // stays valid throughout the encoding.
    ASSERT_TRUE(Image::encodePNG(
        enginetest::makePixels(3, 3, [](int, int) { return solid(0, 0, 255); }).data(), 3, 3, png));
    files->writeDataToFile(png, loose + "full.png");
    const std::string cmd = tool + " --trim --out " + root + "packed.png --plist " + root +
                            "packed.plist --webp " + root + "packed.webp " + loose + "block.png " + loose +
                            "full.png > /dev/null";
    // A status of 0 means that the shell ran and the tool reported success. Only standard output
    // is discarded, so error messages still show in the test log.
    ASSERT_EQ(std::system(cmd.c_str()), 0);

    frames->addSpriteFramesWithFile("packed.plist");
    SpriteFrame* b = frames->getSpriteFrameByName("block.png");
    SpriteFrame* f = frames->getSpriteFrameByName("full.png");
    ASSERT_NE(b, nullptr);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(b->getRect().size, Size(2, 3));
    EXPECT_EQ(b->getOriginalSize(), Size(6, 4));
    EXPECT_EQ(b->getOffset(), Vec2(1, -0.5f)); // block centre (4, 2.5) vs picture centre (3, 2), y up
    EXPECT_FALSE(b->isRotated());
    EXPECT_EQ(f->getRect().size, Size(3, 3));
    EXPECT_EQ(f->getOffset(), Vec2(0, 0));
    Texture2D* sheet = b->getTexture();
    const Rect r = b->getRect();
    // The first texel of the block's rect must be red; a rect that was off by one towards the
    // transparent margin would show here.
    EXPECT_EQ(sheet->getPixel(static_cast<int>(r.origin.x), static_cast<int>(r.origin.y)), solid(255, 0, 0));
    const Rect fr = f->getRect();
    // getMaxX and getMaxY lie one past the last texel, hence the -1: this reads the bottom right
    // texel of the 3x3 picture.
    EXPECT_EQ(sheet->getPixel(static_cast<int>(fr.getMaxX()) - 1, static_cast<int>(fr.getMaxY()) - 1),
              solid(0, 0, 255));
    Texture2D* webp = TextureCache::getInstance()->addImage("packed.webp");
    ASSERT_NE(webp, nullptr);
    // Equal pixel for pixel, so the WebP has to be written without loss.
    EXPECT_EQ(webp->getPixels(), sheet->getPixels());
}

TEST_F(SpriteFrameCacheTest, ASpriteKeepsTheNameOfTheFrameLastAskedFor) {
    put("ui/sheet.plist", sheetXml(2, {kFrames[0], kFrames[1]}, "sheet.png"));
    frames->addSpriteFramesWithFile("ui/sheet.plist");
    Sprite* sprite = Sprite::createWithSpriteFrameName("plain.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getSpriteFrameName(), "plain.png");
    // A name the cache lacks changes the picture not, but is what was asked for.
    sprite->setSpriteFrame("gone.png");
    EXPECT_EQ(sprite->getSpriteFrameName(), "gone.png");
    EXPECT_EQ(sprite->getSpriteFrame(), frames->getSpriteFrameByName("plain.png"));
    // A frame given as itself is named by the cache, when it holds it.
    sprite->setSpriteFrame(frames->getSpriteFrameByName("trimmed.png"));
    EXPECT_EQ(sprite->getSpriteFrameName(), "trimmed.png");
    Texture2D* texture = TextureCache::getInstance()->getTextureForKey("ui/sheet.png");
    // This frame was never added to the cache, so there is no name to find and the sprite reports
    // an empty one, not the previous trimmed.png.
    sprite->setSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(0, 0, 2, 2)));
    EXPECT_EQ(sprite->getSpriteFrameName(), "");
}
