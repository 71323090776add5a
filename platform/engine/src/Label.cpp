/*
 * Lays out text as if its characters were equally wide, then draws it as one quad and, on request,
 * records a cell per visible character. Changes to the font, text or box lead to updateContent,
 * which settles the font size, breaks the lines, sets the content size and text rectangle and
 * picks the shader program. getLineRect, draw and recordedText work from those stored results, so
 * code that changes a field used in layout must run updateContent before they are called. Lengths
 * count code points, not bytes, and widths derive from the font size, not from the font file.
 */
#include "engine/Label.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "engine/BuildSwitches.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLProgram.h"
#include "engine/GLProgramState.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "numbertext/NumberText.h"

namespace engine {

namespace {

// Tolerance when comparing laid-out sizes with the space given, so 10 characters of 6 points
// fit a width of 60 despite rounding.
constexpr float kFitSlack = 1e-3f;

// Splits UTF-8 by letting each piece take the continuation bytes (10xxxxxx) that follow its first
// byte. No byte is dropped, so joining the pieces gives the text back.
std::vector<std::string> codePoints(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        size_t n = 1;
        while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80)
            ++n;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

// Malformed bytes count as one character each, as codePointCount counts them.
uint32_t decodeCodePoint(const std::string& character) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(character.data());
    const size_t n = character.size();
    if (n == 0) return 0;
    if (bytes[0] < 0x80 || n == 1) return bytes[0];
    // The lead byte tells how many continuation bytes to expect, and the mask keeps its payload
    // bits. For E2 82 AC, extra is 2 and the mask 0x0F, so value goes 0x2, 0x82, 0x20AC.
    const int extra = bytes[0] >= 0xF0 ? 3 : bytes[0] >= 0xE0 ? 2 : 1;
    uint32_t value = bytes[0] & (0x3F >> extra);
    for (size_t i = 1; i < n && i <= static_cast<size_t>(extra); ++i)
        value = (value << 6) | (bytes[i] & 0x3F);
    return value;
}

size_t codePointCount(const std::string& text) {
    size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Returns at least one part, and empty parts are kept: "a,,b" split at a comma gives "a", "" and
// "b". breakLines relies on this to keep blank lines and repeated spaces.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return parts;
}

// Pushes the word's leading pieces of maxChars characters as full lines; returns the rest.
std::string breakLongWord(const std::string& word, size_t maxChars, std::vector<std::string>& lines) {
    std::vector<std::string> chars = codePoints(word);
    size_t i = 0;
    // With maxChars 4, ten characters push two lines and return the last two; exactly eight push
    // one line and return four, so a non-empty word leaves a non-empty rest. maxChars must be at
    // least 1, or i would not advance and the loop would not end.
    while (chars.size() - i > maxChars) {
        std::string piece;
        for (size_t k = 0; k < maxChars; ++k)
            piece += chars[i + k];
        lines.push_back(piece);
        i += maxChars;
    }
    std::string rest;
    for (; i < chars.size(); ++i)
        rest += chars[i];
    return rest;
}

} // namespace

Label* Label::create() {
    return createWithInit<Label>();
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment,
                                   TextVAlignment vAlignment) {
    Label* label = create();
    if (!label) return nullptr;
    // The fields are written directly rather than through setters, which would each lay the label
    // out again; setString then lays out the new text with all of them in place.
    label->_systemFont = font;
    label->_systemFontSize = fontSize;
    label->_dimensions = dimensions;
    label->_hAlignment = hAlignment;
    label->_vAlignment = vAlignment;
    label->setString(text);
    return label;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFilePath, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    Label* label = create();
    if (!label) return nullptr;
    label->_dimensions = dimensions;
    label->_hAlignment = hAlignment;
    label->_vAlignment = vAlignment;
    label->setTTFConfig(TTFConfig(fontFilePath, fontSize));
    label->setString(text);
    return label;
}

Label* Label::createWithTTF(const TTFConfig& config, const std::string& text, TextHAlignment hAlignment,
                            float maxLineWidth) {
    Label* label = create();
    if (!label) return nullptr;
    label->_hAlignment = hAlignment;
    label->_maxLineWidth = maxLineWidth;
    label->setTTFConfig(config);
    label->setString(text);
    return label;
}

Label* Label::createWithBMFont(const std::string& bmfontPath, const std::string& text,
                               TextHAlignment hAlignment, float maxLineWidth, const Vec2& imageOffset) {
    Label* label = create();
    // The font is loaded first, so an unreadable file yields nullptr instead of a label without
    // its font.
    if (!label || !label->setBMFontFilePath(bmfontPath, imageOffset)) return nullptr;
    label->_hAlignment = hAlignment;
    label->_maxLineWidth = maxLineWidth;
    label->setString(text);
    return label;
}

bool Label::init() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setGLProgramState(
        GLProgramState::getOrCreateWithGLProgramName(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP));
    updateContent();
    return true;
}

// --- fonts -----------------------------------------------------------------------------------

bool Label::setTTFConfig(const TTFConfig& config) {
    _ttfConfig = config;
    _labelType = LabelType::TTF;
    // Only a positive outline is taken over, so a config with 0 keeps an outline set earlier;
    // disableEffect is what removes it.
    if (config.outlineSize > 0) _outlineSize = config.outlineSize;
    updateContent();
    return true;
}

// Finds the size in either form of bitmap font description, the binary one marked by "BMF" or the
// text one. Returns false when no size entry is found. A negative size is stored by its magnitude,
// so -32 reads as 32.
bool Label::readBMFontSize(const std::string& fullPath, float* size) const {
    const Data data = FileUtils::getInstance()->getDataFromFile(fullPath);
    if (data.size() >= 4 && data[0] == 'B' && data[1] == 'M' && data[2] == 'F') {
        // Binary: blocks of (type byte, little-endian 32-bit size, data); block 1 starts with
        // the 16-bit font size.
        size_t pos = 4;
        while (pos + 5 <= data.size()) {
            const uint8_t type = data[pos];
            // The top byte is made unsigned before its shift, since a byte of 0x80 or more moved
            // up 24 bits would not fit a signed int.
            const uint32_t length = data[pos + 1] | (data[pos + 2] << 8) | (data[pos + 3] << 16) |
                                    (static_cast<uint32_t>(data[pos + 4]) << 24);
            pos += 5;
            if (type == 1 && length >= 2 && pos + 2 <= data.size()) {
                const int16_t stored = static_cast<int16_t>(data[pos] | (data[pos + 1] << 8));
                *size = static_cast<float>(std::abs(stored));
                return true;
            }
            // pos is at most data.size() here, so the subtraction cannot wrap. Comparing this way
            // also avoids adding a huge length to pos, and a block that claims more than the file
            // holds ends the search.
            if (length > data.size() - pos) break;
            pos += length;
        }
        return false;
    }
    const std::string text(data.begin(), data.end());
    for (const std::string& line : split(text, '\n')) {
        if (line.compare(0, 5, "info ") != 0) continue;
        // The leading space keeps a longer key that merely ends in "size=" from matching.
        const size_t at = line.find(" size=");
        if (at == std::string::npos) return false;
        // The binary format's 16-bit size bounds the text's too; beyond it the size is bad input
        // and reads as 0, as an unsized font does, so a size the caller gives still applies.
        const size_t start = at + 6;
        // In "info size=32 bold=0" this cuts out "32". Stopping at '\r' handles files with Windows
        // line ends, and when neither character follows, the oversized count makes substr run to
        // the end of the line.
        const std::string digits = line.substr(start, line.find_first_of(" \r", start) - start);
        int stored = 0;
        if (numbertext::whole(digits, stored) != numbertext::Read::ok || stored < -32768 || stored > 32767) {
            log("Label: bitmap font '%s' has size=\"%s\", not a 16-bit number; its size reads 0",
                fullPath.c_str(), digits.c_str());
            stored = 0;
        }
        *size = static_cast<float>(std::abs(stored));
        return true;
    }
    return false;
}

// Switches the label to a bitmap font. For example, with fontSize 0, a stored size of 32 and a
// content scale factor of 2, the label uses 16 points, or 32 in a build that leaves the size
// unscaled.
bool Label::setBMFontFilePath(const std::string& bmfontFilePath, const Vec2& imageOffset, float fontSize) {
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(bmfontFilePath);
    float storedSize = 0;
    // This check comes before the fields are written, so on failure the label keeps its previous
    // font and layout.
    if (fullPath.empty() || !readBMFontSize(fullPath, &storedSize)) {
        log("Label: cannot read bitmap font '%s'", bmfontFilePath.c_str());
        return false;
    }
    _bmFontPath = bmfontFilePath;
    _bmImageOffset = imageOffset;
    // A size of zero means the size the font was made at, in points unless this build keeps
    // the stored number as it is.
    if (std::fabs(fontSize) < FLT_EPSILON)
        _bmFontSize = BuildSwitches::isBitmapFontSizeUnscaled()
                          ? storedSize
                          : storedSize / Director::getInstance()->getContentScaleFactor();
    else
        _bmFontSize = fontSize;
    _labelType = LabelType::BMFONT;
    updateContent();
    return true;
}

// Also switches the label to the system font. A TTF config or bitmap font path set earlier stays
// stored but no longer decides the size or the recorded font.
void Label::setSystemFontName(const std::string& font) {
    _systemFont = font;
    _labelType = LabelType::STRING_TEXTURE;
    updateContent();
}

void Label::setSystemFontSize(float fontSize) {
    _systemFontSize = fontSize;
    _labelType = LabelType::STRING_TEXTURE;
    updateContent();
}

// This is the size asked for. Under SHRINK the text may be laid out smaller, and that size is in
// _renderingFontSize.
float Label::getFontSize() const {
    switch (_labelType) {
    case LabelType::TTF:
        return _ttfConfig.fontSize;
    case LabelType::BMFONT:
        return _bmFontSize;
    default:
        return _systemFontSize;
    }
}

// --- text and layout -------------------------------------------------------------------------

void Label::setString(const std::string& text) {
    // Equal text needs no new layout, because the setters for the other layout inputs run
    // updateContent themselves.
    if (text == _text) return;
    _text = text;
    updateContent();
}

int Label::getStringLength() const {
    return static_cast<int>(codePointCount(_text));
}

// A width or height of 0 or less leaves that axis unlimited.
void Label::setDimensions(float width, float height) {
    _dimensions = Size(width, height);
    updateContent();
}

void Label::setMaxLineWidth(float width) {
    _maxLineWidth = width;
    updateContent();
}

void Label::setLineBreakWithoutSpace(bool breakWithoutSpace) {
    _lineBreakWithoutSpaces = breakWithoutSpace;
    updateContent();
}

void Label::setLineHeight(float height) {
    _lineHeightOverride = height;
    updateContent();
}

// For example, a set line height of 30 at font size 20 becomes 15 when the text shrinks to 10. A
// font size of 0 returns the set height as it is, to avoid dividing by zero.
float Label::lineHeightFor(float size) const {
    const float fontSize = getFontSize();
    // A set line height scales with the font when shrinking.
    if (_lineHeightOverride > 0)
        return fontSize > 0 ? _lineHeightOverride * size / fontSize : _lineHeightOverride;
    return size * kLineHeightPerFontSize;
}

float Label::getLineHeight() const {
    return lineHeightFor(_renderingFontSize);
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    _hAlignment = hAlignment;
    _vAlignment = vAlignment;
    updateContent();
}

void Label::setOverflow(Overflow overflow) {
    _overflow = overflow;
    updateContent();
}

namespace {
// How many steps fit in the room, at most limit. Worked in double and clamped before the cast:
// dimensions from a scene file can be as large as a float goes (or not a number at all).
size_t fitCount(double room, double step, size_t limit) {
    // The slack lets a quotient such as 9.9995 count as 10 steps.
    const double count = std::floor(room / step + kFitSlack);
    // Written as a negation so that a NaN count also gives 0; "count <= 0" would let it through to
    // the cast. An infinite count, from a step of 0, ends at limit below.
    if (!(count > 0)) return 0;
    return count >= static_cast<double>(limit) ? limit : static_cast<size_t>(count);
}
} // namespace

// A set box width wins over the maximum line width; 0 means lines break only at '\n'.
float Label::wrapWidth() const {
    if (_dimensions.width > 0) return _dimensions.width;
    return _maxLineWidth > 0 ? _maxLineWidth : 0;
}

// Breaks each paragraph greedily at spaces. With maxChars 10, "the quick brown" gives "the quick"
// (9 characters) and "brown", since 9 + 1 + 5 is over 10. It takes size and width as arguments and
// changes no fields, so updateContent can try many sizes with it.
std::vector<std::string> Label::breakLines(float fontSize, float width) const {
    std::vector<std::string> lines;
    if (_text.empty()) return lines;
    const float advance = fontSize * kAdvancePerFontSize;
    // The outline takes its width from both sides of the line.
    const float room = width - 2.0f * static_cast<float>(_outlineSize);
    const bool wrap = width > 0 && advance > 0;
    // At least one character per line, even in a box narrower than that, because breakLongWord
    // needs a positive count. The text's byte length is a sufficient upper limit, as no line holds
    // more characters than that.
    const size_t maxChars = wrap ? std::max<size_t>(1, fitCount(room, advance, _text.size())) : 0;
    for (const std::string& paragraph : split(_text, '\n')) {
        if (!wrap) {
            lines.push_back(paragraph);
            continue;
        }
        if (_lineBreakWithoutSpaces) {
            // The argument is evaluated first, so the full pieces are already in lines when the
            // remainder is added after them.
            lines.push_back(breakLongWord(paragraph, maxChars, lines));
            continue;
        }
        std::string current;
        size_t currentLength = 0;
        // Tells "no word yet" apart from a line that is still empty. A leading space makes the
        // first word empty, and with this flag the next word still gets its space in front, so the
        // indent survives.
        bool open = false;
        for (const std::string& word : split(paragraph, ' ')) {
            const size_t length = codePointCount(word);
            if (open && currentLength + 1 + length <= maxChars) {
                current += " " + word;
                currentLength += 1 + length;
                continue;
            }
            if (open) lines.push_back(current);
            // The tail of an overlong word stays open for the words after it. With maxChars 5,
            // "abcdefg hi" gives "abcde" and then "fg hi".
            current = breakLongWord(word, maxChars, lines);
            currentLength = codePointCount(current);
            open = true;
        }
        // Runs for blank paragraphs too, so "a\n\nb" takes three lines.
        lines.push_back(current);
    }
    return lines;
}

// Recomputes everything derived from the text, font, box and alignment. The order matters: the
// size decides the line breaks, the lines decide the block size, and the block and content sizes
// together place the text rectangle.
void Label::updateContent() {
    const float fontSize = getFontSize();
    const float outline = static_cast<float>(_outlineSize);
    const float width = wrapWidth();
    auto blockSize = [&](float size, const std::vector<std::string>& lines) {
        if (lines.empty()) return Size::ZERO;
        size_t longest = 0;
        for (const std::string& line : lines)
            longest = std::max(longest, codePointCount(line));
        return Size(static_cast<float>(longest) * size * kAdvancePerFontSize + 2 * outline,
                    static_cast<float>(lines.size()) * lineHeightFor(size) + 2 * outline);
    };
    // Breaks the text again for each size tried, because smaller characters change how many fit on
    // a line.
    auto fits = [&](float size) {
        const Size block = blockSize(size, breakLines(size, width));
        return (_dimensions.width <= 0 || block.width <= _dimensions.width + kFitSlack) &&
               (_dimensions.height <= 0 || block.height <= _dimensions.height + kFitSlack);
    };

    float size = fontSize;
    if (_overflow == Overflow::SHRINK && (_dimensions.width > 0 || _dimensions.height > 0) && !fits(size)) {
        // Bisection in which hi has failed the test and lo has passed it or is still 0. At font
        // size 20 the first try is 10, then 15 if that fits or 5 if not. If no tried size fits,
        // for instance because the outline alone fills the box, the size ends at 0.
        float lo = 0, hi = fontSize; // the largest size that fits, to float precision
        for (int i = 0; i < 32; ++i) {
            const float mid = (lo + hi) / 2;
            if (fits(mid))
                lo = mid;
            else
                hi = mid;
        }
        size = lo;
    }
    _renderingFontSize = size;
    // Recorded glyphs hold positions from the old layout, so they are dropped here; recordedText
    // builds them again when next asked.
    _recordedText.reset();
    _lines = breakLines(size, width);
    const float lineHeight = lineHeightFor(size);
    // CLAMP drops whole lines from the end. A height of 50 with lines of 20 and no outline keeps
    // two lines. With room for none, _lines becomes empty and draw does nothing.
    if (_overflow == Overflow::CLAMP && _dimensions.height > 0) {
        const size_t room = fitCount(_dimensions.height - 2 * outline, lineHeight, _lines.size());
        if (_lines.size() > room) _lines.resize(room);
    }
    // Measured after clamping, so the dropped lines do not count in the alignment below.
    const Size block = blockSize(size, _lines);
    Size content(_dimensions.width > 0 ? _dimensions.width : block.width,
                 _dimensions.height > 0 && _overflow != Overflow::RESIZE_HEIGHT ? _dimensions.height
                                                                                : block.height);
    setContentSize(content);

    // The factors give the share of free space placed left of and below the text. A block 60 wide
    // centred in 100 starts at (100 - 60) * 0.5 = 20; a block wider than its box gets a negative
    // start and sticks out on both sides.
    const float hFactor =
        _hAlignment == TextHAlignment::LEFT ? 0 : (_hAlignment == TextHAlignment::CENTER ? 0.5f : 1);
    const float vFactor =
        _vAlignment == TextVAlignment::BOTTOM ? 0 : (_vAlignment == TextVAlignment::CENTER ? 0.5f : 1);
    _textRect = Rect((content.width - block.width) * hFactor, (content.height - block.height) * vFactor,
                     block.width, block.height);

    const char* program = GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP;
    if (_labelType == LabelType::TTF)
        program =
            _outlineSize > 0 ? GLProgram::SHADER_NAME_LABEL_OUTLINE : GLProgram::SHADER_NAME_LABEL_NORMAL;
    GLProgramState* state = getGLProgramState();
    // The state is replaced only when the program name differs. This also means that a differently
    // named program set from outside lasts only until the next layout.
    if (!state || !state->getGLProgram() || state->getGLProgram()->getName() != program)
        setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(program));
}

Rect Label::getLineRect(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _lines.size()) return Rect::ZERO;
    const float outline = static_cast<float>(_outlineSize);
    const float lineHeight = getLineHeight();
    const float width =
        static_cast<float>(codePointCount(_lines[index])) * _renderingFontSize * kAdvancePerFontSize;
    const float hFactor =
        _hAlignment == TextHAlignment::LEFT ? 0 : (_hAlignment == TextHAlignment::CENTER ? 0.5f : 1);
    // Each line is aligned by its own width. For a content width of 100, a line of 40 and an
    // outline of 2, right alignment gives (100 - 40 - 4) * 1 + 2 = 58, so the line ends at 98 and
    // leaves room for the outline.
    const float x = (_contentSize.width - width - 2 * outline) * hFactor + outline;
    const float top = _textRect.getMaxY() - outline - lineHeight * static_cast<float>(index);
    return Rect(x, top - lineHeight, width, lineHeight);
}

// --- effects ---------------------------------------------------------------------------------

void Label::enableOutline(const Color4B& outlineColor, int outlineSize) {
    _effectColor = outlineColor;
    if (outlineSize > 0) {
        _outlineSize = outlineSize;
        if (_labelType == LabelType::TTF) _ttfConfig.outlineSize = outlineSize;
    }
    updateContent();
}

// The shadow takes no part in the layout, so no updateContent is needed.
void Label::enableShadow(const Color4B& shadowColor, const Size& offset, int blurRadius) {
    _shadowEnabled = true;
    _shadowColor = shadowColor;
    _shadowOffset = offset;
    _shadowBlurRadius = blurRadius;
}

void Label::enableGlow(const Color4B& glowColor) {
    _glowEnabled = true;
    // Outline and glow share this colour, so whichever is enabled last sets it for both.
    _effectColor = glowColor;
}

void Label::disableEffect(LabelEffect effect) {
    if (effect == LabelEffect::OUTLINE || effect == LabelEffect::ALL) {
        _outlineSize = 0;
        _ttfConfig.outlineSize = 0;
    }
    if (effect == LabelEffect::SHADOW || effect == LabelEffect::ALL) _shadowEnabled = false;
    if (effect == LabelEffect::GLOW || effect == LabelEffect::ALL) _glowEnabled = false;
    updateContent();
}

// --- drawing ---------------------------------------------------------------------------------

void Label::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
    if (_lines.empty()) return;
    // Integer arithmetic: a displayed opacity of 128 with a text alpha of 128 gives 16384 / 255 =
    // 64. The colour channels below are scaled by this alpha as well, so the quad carries
    // premultiplied colour.
    const int alpha = _displayedOpacity * _textColor.a / 255;
    const Color4B color(static_cast<uint8_t>(_displayedColor.r * _textColor.r / 255 * alpha / 255),
                        static_cast<uint8_t>(_displayedColor.g * _textColor.g / 255 * alpha / 255),
                        static_cast<uint8_t>(_displayedColor.b * _textColor.b / 255 * alpha / 255),
                        static_cast<uint8_t>(alpha));
    const float x1 = _textRect.getMinX(), y1 = _textRect.getMinY(), x2 = _textRect.getMaxX(),
                y2 = _textRect.getMaxY();
    // One quad covers the whole text block. The second texture coordinate is 1 at the bottom and 0
    // at the top, the reverse of the y axis.
    _quad.bl = {Vec3(x1, y1, 0), color, Tex2F(0, 1)};
    _quad.br = {Vec3(x2, y1, 0), color, Tex2F(1, 1)};
    _quad.tl = {Vec3(x1, y2, 0), color, Tex2F(0, 0)};
    _quad.tr = {Vec3(x2, y2, 0), color, Tex2F(1, 0)};
    _command.init(_globalZOrder, nullptr, getGLProgramState(), _blendFunc, &_quad, 1, transform, flags);
    // Set on each draw, with nullptr when not recording, because the command is reused and would
    // otherwise keep text from an earlier draw.
    _command.setText(renderer->isRecordingText() ? recordedText() : nullptr);
    renderer->addCommand(&_command);
}

// Builds the glyph list from the current lines, or reuses the last one. The content width is
// checked as well because getLineRect aligns by it, and it can change without updateContent. A
// rebuild makes a new object, so holders of an earlier list keep it unchanged.
std::shared_ptr<const RecordedText> Label::recordedText() {
    if (_recordedText && _recordedTextWidth == _contentSize.width) return _recordedText;
    auto text = std::make_shared<RecordedText>();
    switch (_labelType) {
    case LabelType::TTF:
        text->font = RecordedText::Font::TTF;
        text->fontFile = _ttfConfig.fontFilePath;
        break;
    case LabelType::BMFONT:
        text->font = RecordedText::Font::BITMAP;
        text->fontFile = _bmFontPath;
        break;
    default:
        text->font = RecordedText::Font::SYSTEM;
        text->fontFile = _systemFont;
        break;
    }
    text->fontSize = _renderingFontSize;
    const float advance = _renderingFontSize * kAdvancePerFontSize;
    for (size_t i = 0; i < _lines.size(); ++i) {
        const Rect line = getLineRect(static_cast<int>(i));
        float x = line.getMinX();
        for (const std::string& character : codePoints(_lines[i])) {
            RecordedGlyph glyph;
            glyph.codePoint = decodeCodePoint(character);
            glyph.cell = Rect(x, line.getMinY(), advance, line.size.height);
            x += advance;
            // A space moves x on but records no glyph, so the gap shows only in the positions of
            // its neighbours.
            if (glyph.codePoint != ' ') text->glyphs.push_back(glyph);
        }
    }
    _recordedText = text;
    _recordedTextWidth = _contentSize.width;
    return _recordedText;
}

} // namespace engine
