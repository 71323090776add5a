/*
 * Supplies GLSL source text for drawing textured quads, plain coloured shapes, soft-edged dots and
 * segments, and label glyphs. Each vertex shader hands its colour, and where needed its texture
 * coordinates, to a fragment shader through varyings. These link by name and type, so renaming one
 * means changing both halves of a pair. Attributes and uniforms are also found by name, so code
 * that binds them must use the same spelling.
 */
#include "engine/Shaders.h"

namespace engine {
namespace shaders {

const char* const POSITION_TEXTURE_COLOR_VERT = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 CC_MVPMatrix;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
    gl_Position = CC_MVPMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

// Multiplies by the projection alone, so positions must arrive already in view space, with the
// node's transform applied.
const char* const POSITION_TEXTURE_COLOR_NO_MVP_VERT = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 CC_PMatrix;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
    gl_Position = CC_PMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

const char* const POSITION_TEXTURE_COLOR_FRAG = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
void main() {
    gl_FragColor = v_fragmentColor * texture2D(CC_Texture0, v_texCoord);
}
)";

// Equality is discarded too: with CC_alpha_value 0.5 a texel of alpha 0.5 is dropped, and with 0
// only fully transparent ones are. The test comes before the vertex colour is applied, so fading a
// node doesn't change which pixels survive.
const char* const POSITION_TEXTURE_COLOR_ALPHA_TEST_FRAG = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
uniform float CC_alpha_value;
void main() {
    vec4 texColor = texture2D(CC_Texture0, v_texCoord);
    if (texColor.a <= CC_alpha_value) discard;
    gl_FragColor = texColor * v_fragmentColor;
}
)";

const char* const POSITION_COLOR_VERT = R"(
attribute vec4 a_position;
attribute vec4 a_color;
uniform mat4 CC_MVPMatrix;
varying vec4 v_fragmentColor;
void main() {
    gl_Position = CC_MVPMatrix * a_position;
    v_fragmentColor = a_color;
}
)";

const char* const POSITION_COLOR_NO_MVP_VERT = R"(
attribute vec4 a_position;
attribute vec4 a_color;
uniform mat4 CC_PMatrix;
varying vec4 v_fragmentColor;
void main() {
    gl_Position = CC_PMatrix * a_position;
    v_fragmentColor = a_color;
}
)";

const char* const POSITION_COLOR_FRAG = R"(
varying vec4 v_fragmentColor;
void main() {
    gl_FragColor = v_fragmentColor;
}
)";

// Its varyings are v_color and v_texcoord, so it links with the fragment shader below and not with
// the sprite ones above.
const char* const POSITION_LENGTH_TEXTURE_COLOR_VERT = R"(
attribute vec4 a_position;
attribute vec2 a_texcoord;
attribute vec4 a_color;
uniform mat4 CC_MVPMatrix;
varying vec4 v_color;
varying vec2 v_texcoord;
void main() {
    v_color = a_color;
    v_texcoord = a_texcoord;
    gl_Position = CC_MVPMatrix * a_position;
}
)";

const char* const POSITION_LENGTH_TEXTURE_COLOR_FRAG = R"(
varying vec4 v_color;
varying vec2 v_texcoord;
uniform float u_alpha;
void main() {
    // Smooth edge over the last pixel of a dot or segment (texcoord length 1 is the rim).
    float edge = 1.0 - smoothstep(1.0 - fwidth(length(v_texcoord)), 1.0, length(v_texcoord));
    gl_FragColor = v_color * u_alpha * edge;
}
)";

const char* const LABEL_NORMAL_FRAG = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
uniform vec4 u_textColor;
void main() {
    gl_FragColor = v_fragmentColor * vec4(u_textColor.rgb, u_textColor.a * texture2D(CC_Texture0, v_texCoord).a);
}
)";

// Alpha holds glyph coverage and red holds outline coverage. Alpha 1 gives the text colour, alpha
// 0 with red 1 gives the effect colour, and both 0 gives a transparent pixel.
const char* const LABEL_OUTLINE_FRAG = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
uniform vec4 u_effectColor;
uniform vec4 u_textColor;
void main() {
    vec4 sample = texture2D(CC_Texture0, v_texCoord);
    float fontAlpha = sample.a;
    float outlineAlpha = sample.r;
    vec4 color = u_textColor * fontAlpha + u_effectColor * (1.0 - fontAlpha);
    gl_FragColor = v_fragmentColor * vec4(color.rgb, max(fontAlpha, outlineAlpha) * color.a);
}
)";

} // namespace shaders
} // namespace engine
