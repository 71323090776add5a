#pragma once
// A text label with a system font, a TrueType font (TTFConfig) or a bitmap font (".fnt" file).
// No glyphs are rasterised; the layout follows fixed metrics so sizes are testable:
//
//   advance of a character = font size × 0.5 (per UTF-8 code point, whatever the character)
//   line height            = font size × 1.2 (or the height set with setLineHeight)
//
// Lines break at "\n". With a wrap width (the dimensions' width, else the maximum line width,
// when above 0) a line breaks before the word that would pass it, words being separated by
// spaces; a word wider than the width, or any text when breaking without spaces is on, breaks
// between characters. The text block is (longest line × advance) by (lines × line height),
// plus twice the outline size each way with an outline. The content size is the dimensions
// where given (width and height separately), else the text block; RESIZE_HEIGHT takes the block's
// height; SHRINK lowers the rendering font size until the wrapped text fits the dimensions;
// CLAMP keeps only the lines that fit the dimensions' height. Lines are placed by the
// alignments inside the content rectangle.
//
// Recorded: nothing for an empty text, else one untextured quad over the text block, coloured
// with the text colour times the displayed colour and opacity, premultiplied (blend one, one minus
// source alpha).
//
// Bitmap fonts: the file is read for its size (text "info ... size=N" or the binary info block);
// a font size of 0 takes that size divided by the content scale factor (undivided with
// BuildSwitches::setBitmapFontSizeUnscaled).

#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/QuadCommand.h"

namespace engine {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

enum class GlyphCollection { DYNAMIC, NEHE, ASCII, CUSTOM };

struct TTFConfig {
    std::string fontFilePath;
    float fontSize;
    GlyphCollection glyphs;
    std::string customGlyphs;
    bool distanceFieldEnabled;
    int outlineSize;
    bool italics, bold, underline, strikethrough;

    TTFConfig(const std::string& filePath = "", float size = 12,
              GlyphCollection glyphCollection = GlyphCollection::DYNAMIC, const char* custom = nullptr,
              bool useDistanceField = false, int outline = 0, bool useItalics = false, bool useBold = false,
              bool useUnderline = false, bool useStrikethrough = false)
        : fontFilePath(filePath), fontSize(size), glyphs(glyphCollection), customGlyphs(custom ? custom : ""),
          distanceFieldEnabled(useDistanceField), outlineSize(outline), italics(useItalics), bold(useBold),
          underline(useUnderline), strikethrough(useStrikethrough) {}
};

class Label : public Node {
public:
    enum class LabelType { TTF, BMFONT, CHARMAP, STRING_TEXTURE };
    enum class Overflow { NONE, CLAMP, SHRINK, RESIZE_HEIGHT };
    enum class LabelEffect { NORMAL, OUTLINE, SHADOW, GLOW, ALL };

    static constexpr float kAdvancePerFontSize = 0.5f;
    static constexpr float kLineHeightPerFontSize = 1.2f;

    static Label* create(); // system font "Helvetica", size 12, empty text
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithTTF(const std::string& text, const std::string& fontFilePath, float fontSize,
                                const Size& dimensions = Size::ZERO,
                                TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithTTF(const TTFConfig& config, const std::string& text,
                                TextHAlignment hAlignment = TextHAlignment::LEFT, float maxLineWidth = 0);
    // None when the font file cannot be read.
    static Label* createWithBMFont(const std::string& bmfontPath, const std::string& text,
                                   TextHAlignment hAlignment = TextHAlignment::LEFT, float maxLineWidth = 0,
                                   const Vec2& imageOffset = Vec2::ZERO);

    bool init() override;
    std::string getDescription() const override { return "Label"; }

    // --- fonts --------------------------------------------------------------------------------
    // A TrueType font: the label becomes a TTF label. The file is taken as given.
    bool setTTFConfig(const TTFConfig& config);
    const TTFConfig& getTTFConfig() const { return _ttfConfig; }
    // A bitmap font: false (label unchanged, a log line) when the file cannot be read.
    bool setBMFontFilePath(const std::string& bmfontFilePath, const Vec2& imageOffset = Vec2::ZERO,
                           float fontSize = 0);
    const std::string& getBMFontFilePath() const { return _bmFontPath; }
    float getBMFontSize() const { return _bmFontSize; }
    // A system font: the label becomes a system-font label.
    void setSystemFontName(const std::string& font);
    const std::string& getSystemFontName() const { return _systemFont; }
    void setSystemFontSize(float fontSize);
    float getSystemFontSize() const { return _systemFontSize; }
    LabelType getLabelType() const { return _labelType; }
    // The font size of the current kind, before shrinking.
    float getFontSize() const;
    // The size the text is laid out with (smaller than getFontSize after shrinking).
    float getRenderingFontSize() const { return _renderingFontSize; }

    // --- text and layout ----------------------------------------------------------------------
    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    int getStringLength() const; // UTF-8 code points
    int getStringNumLines() const { return static_cast<int>(_lines.size()); }
    const std::vector<std::string>& getLines() const { return _lines; }
    // The rectangle of line i in node space (empty when out of range).
    Rect getLineRect(int index) const;
    // The rectangle of the whole text block in node space.
    const Rect& getTextRect() const { return _textRect; }

    void setDimensions(float width, float height);
    const Size& getDimensions() const { return _dimensions; }
    void setWidth(float width) { setDimensions(width, _dimensions.height); }
    float getWidth() const { return _dimensions.width; }
    void setHeight(float height) { setDimensions(_dimensions.width, height); }
    float getHeight() const { return _dimensions.height; }
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return _maxLineWidth; }
    void setLineBreakWithoutSpace(bool breakWithoutSpace);
    void setLineHeight(float height); // 0 returns to the font's line height
    float getLineHeight() const;      // as laid out (scaled down with a shrunk font)

    void setAlignment(TextHAlignment hAlignment) { setAlignment(hAlignment, _vAlignment); }
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    void setHorizontalAlignment(TextHAlignment hAlignment) { setAlignment(hAlignment, _vAlignment); }
    void setVerticalAlignment(TextVAlignment vAlignment) { setAlignment(_hAlignment, vAlignment); }
    TextHAlignment getHorizontalAlignment() const { return _hAlignment; }
    TextVAlignment getVerticalAlignment() const { return _vAlignment; }

    void setOverflow(Overflow overflow);
    Overflow getOverflow() const { return _overflow; }

    // --- colour and effects -------------------------------------------------------------------
    void setTextColor(const Color4B& color) { _textColor = color; }
    const Color4B& getTextColor() const { return _textColor; }
    void enableOutline(const Color4B& outlineColor, int outlineSize = -1);
    void enableShadow(const Color4B& shadowColor = Color4B::BLACK, const Size& offset = Size(2, -2),
                      int blurRadius = 0);
    void enableGlow(const Color4B& glowColor);
    void disableEffect() { disableEffect(LabelEffect::ALL); }
    void disableEffect(LabelEffect effect);
    bool isOutlineEnabled() const { return _outlineSize > 0; }
    int getOutlineSize() const { return _outlineSize; }
    const Color4B& getEffectColor() const { return _effectColor; }
    bool isShadowEnabled() const { return _shadowEnabled; }
    const Size& getShadowOffset() const { return _shadowOffset; }
    const Color4B& getShadowColor() const { return _shadowColor; }
    int getShadowBlurRadius() const { return _shadowBlurRadius; }
    bool isGlowEnabled() const { return _glowEnabled; }

    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

private:
    bool readBMFontSize(const std::string& fullPath, float* size) const;
    // Breaks the text into lines for a font size and a wrap width (0: no wrapping).
    std::vector<std::string> breakLines(float fontSize, float wrapWidth) const;
    float wrapWidth() const;
    float lineHeightFor(float fontSize) const;
    void updateContent();
    // The characters in their cells, for a drawing back end (built when first asked for).
    std::shared_ptr<const RecordedText> recordedText();

    LabelType _labelType = LabelType::STRING_TEXTURE;
    std::string _systemFont = "Helvetica";
    float _systemFontSize = 12;
    TTFConfig _ttfConfig;
    std::string _bmFontPath;
    float _bmFontSize = 0;
    Vec2 _bmImageOffset;

    std::string _text;
    std::vector<std::string> _lines;
    Size _dimensions;
    float _maxLineWidth = 0;
    bool _lineBreakWithoutSpaces = false;
    float _lineHeightOverride = 0;
    TextHAlignment _hAlignment = TextHAlignment::LEFT;
    TextVAlignment _vAlignment = TextVAlignment::TOP;
    Overflow _overflow = Overflow::NONE;
    float _renderingFontSize = 12;
    Rect _textRect;

    Color4B _textColor = Color4B::WHITE;
    int _outlineSize = 0;
    Color4B _effectColor = Color4B::BLACK;
    bool _shadowEnabled = false;
    Size _shadowOffset;
    Color4B _shadowColor = Color4B::BLACK;
    int _shadowBlurRadius = 0;
    bool _glowEnabled = false;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;

    V3F_C4B_T2F_Quad _quad;
    QuadCommand _command;
    std::shared_ptr<const RecordedText> _recordedText;
    float _recordedTextWidth = 0; // the content width it was laid out in
};

} // namespace engine
