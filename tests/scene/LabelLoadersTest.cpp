// Loaders of the bitmap-font and TTF labels, and the TTF loader's remembered font choice.

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "scene/LabelTTFLoader.h"
#include "support/LoaderFixture.h"

namespace {

using engine::Label;
using engine::Node;
using namespace scenetest;

Label* labelOf(Node* node) {
    auto* label = dynamic_cast<Label*>(node);
    EXPECT_NE(label, nullptr);
    return label;
}

class LabelLoaderTest : public LoaderTable {
protected:
    void SetUp() override {
        LoaderTable::SetUp();
        putBytes("fonts/digits.fnt", "info face=\"digits\" size=32\ncommon lineHeight=40\n");
        putBytes("fonts/round.ttf", "not really a font, the engine reads no glyphs");
    }
};

TEST_P(LabelLoaderTest, TurnsTheFilePropertiesIntoTheLabel) {
    const LoaderRow& row = GetParam();
    Node* node = readRoot(row.className, row.properties);
    ASSERT_NE(node, nullptr);
    row.check(node);
    if (row.expectedLog.empty())
        EXPECT_FALSE(logs.contains("Unexpected property")) << logText();
    else
        EXPECT_TRUE(logs.contains(row.expectedLog)) << logText();
}

INSTANTIATE_TEST_SUITE_P(
    LabelBMFont, LabelLoaderTest,
    ::testing::Values(LoaderRow{"FontFileWithItsOwnSize", "CCLabelBMFont",
                                prop("fntFile", "FntFile", vText("fonts/digits.fnt")) + ", " +
                                    prop("string", "Text", vText("1234")),
                                [](Node* n) {
                                    Label* label = labelOf(n);
                                    EXPECT_EQ(label->getLabelType(), Label::LabelType::BMFONT);
                                    EXPECT_EQ(label->getBMFontFilePath(), "fonts/digits.fnt");
                                    EXPECT_FLOAT_EQ(label->getBMFontSize(), 32);
                                    EXPECT_EQ(label->getString(), "1234");
                                }},
                      LoaderRow{"AFontThatCannotBeReadLeavesTheLabel", "CCLabelBMFont",
                                prop("fntFile", "FntFile", vText("fonts/missing.fnt")) + ", " +
                                    prop("string", "Text", vText("x")),
                                [](Node* n) {
                                    Label* label = labelOf(n);
                                    EXPECT_NE(label->getLabelType(), Label::LabelType::BMFONT);
                                    EXPECT_EQ(label->getString(), "x");
                                }},
                      LoaderRow{"BlendFunc", "CCLabelBMFont", prop("blendFunc", "BlendFunc", vBlend(770, 1)),
                                [](Node* n) {
                                    EXPECT_EQ(labelOf(n)->getBlendFunc(), (engine::BlendFunc{770, 1}));
                                }}),
    loaderRowName);

INSTANTIATE_TEST_SUITE_P(
    LabelTTF, LabelLoaderTest,
    ::testing::Values(
        LoaderRow{"AnExistingFontFileMakesATTFConfiguration", "CCLabelTTF",
                  prop("fontName", "FontTTF", vText("fonts/round.ttf")) + ", " +
                      prop("fontSize", "FloatScale", vFloat(24)),
                  [](Node* n) {
                      Label* label = labelOf(n);
                      EXPECT_EQ(label->getLabelType(), Label::LabelType::TTF);
                      EXPECT_EQ(label->getTTFConfig().fontFilePath, "fonts/round.ttf");
                      EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, 24);
                  }},
        LoaderRow{"AMissingFontFallsBackToASystemFont", "CCLabelTTF",
                  prop("fontName", "FontTTF", vText("fonts/missing.ttf")) + ", " +
                      prop("fontSize", "FloatScale", vFloat(24)) + ", " + prop("string", "Text", vText("Hi")),
                  [](Node* n) {
                      Label* label = labelOf(n);
                      EXPECT_EQ(label->getLabelType(), Label::LabelType::STRING_TEXTURE);
                      EXPECT_EQ(label->getSystemFontName(), "fonts/missing.ttf");
                      EXPECT_FLOAT_EQ(label->getSystemFontSize(), 24);
                      EXPECT_EQ(label->getTTFConfig().fontFilePath, "");
                      EXPECT_EQ(label->getString(), "Hi");
                  }},
        LoaderRow{"EachAlignmentKeepsTheOther", "CCLabelTTF",
                  prop("verticalAlignment", "IntegerLabeled", vInt(2)) + ", " +
                      prop("horizontalAlignment", "IntegerLabeled", vInt(1)),
                  [](Node* n) {
                      Label* label = labelOf(n);
                      EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
                      EXPECT_EQ(label->getVerticalAlignment(), engine::TextVAlignment::BOTTOM);
                  }},
        LoaderRow{"Dimensions", "CCLabelTTF", prop("dimensions", "Size", vSize(120, 40)),
                  [](Node* n) {
                      EXPECT_EQ(labelOf(n)->getDimensions(), engine::Size(120, 40));
                      EXPECT_EQ(n->getContentSize(), engine::Size(120, 40));
                  }},
        LoaderRow{"ASizeOfAnotherNameGoesToTheBase", "CCLabelTTF", prop("contentSize", "Size", vSize(50, 20)),
                  [](Node* n) { EXPECT_EQ(labelOf(n)->getDimensions(), engine::Size::ZERO); }}),
    loaderRowName);

class LabelTTFFontChoiceTest : public LoaderTest {
protected:
    void SetUp() override {
        LoaderTest::SetUp();
        putBytes("fonts/round.ttf", "font");
    }
    Label* readLabel(const std::string& properties) { return labelOf(readRoot("CCLabelTTF", properties)); }
    LabelTTFLoader* loader() { return dynamic_cast<LabelTTFLoader*>(library->getNodeLoader("CCLabelTTF")); }
};

TEST_F(LabelTTFFontChoiceTest, ASizeWithoutAFontNameUsesASystemFontBeforeAnyChoice) {
    ASSERT_NE(loader(), nullptr);
    EXPECT_FALSE(loader()->isFontFile());

    Label* label = readLabel(prop("fontSize", "FloatScale", vFloat(18)));

    EXPECT_FLOAT_EQ(label->getSystemFontSize(), 18);
    EXPECT_EQ(label->getLabelType(), Label::LabelType::STRING_TEXTURE);
}

TEST_F(LabelTTFFontChoiceTest, ALaterLabelsSizeFollowsTheChoiceOfTheLastFontName) {
    readLabel(prop("fontName", "FontTTF", vText("fonts/round.ttf")));
    ASSERT_TRUE(loader()->isFontFile());

    Label* next = readLabel(prop("fontSize", "FloatScale", vFloat(30)));

    EXPECT_EQ(next->getLabelType(), Label::LabelType::TTF);
    EXPECT_FLOAT_EQ(next->getTTFConfig().fontSize, 30);
    EXPECT_FLOAT_EQ(next->getSystemFontSize(), 12); // untouched

    readLabel(prop("fontName", "FontTTF", vText("Marker Felt")));
    EXPECT_FALSE(loader()->isFontFile());
    Label* third = readLabel(prop("fontSize", "FloatScale", vFloat(14)));
    EXPECT_FLOAT_EQ(third->getSystemFontSize(), 14);
    EXPECT_EQ(third->getLabelType(), Label::LabelType::STRING_TEXTURE);
}

} // namespace
