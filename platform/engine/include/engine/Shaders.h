#pragma once
// Sources of the built-in programs, for callers that pair a built-in vertex shader with a
// fragment shader of their own.

namespace engine {
namespace shaders {

extern const char* const POSITION_TEXTURE_COLOR_VERT;
extern const char* const POSITION_TEXTURE_COLOR_NO_MVP_VERT;
extern const char* const POSITION_TEXTURE_COLOR_FRAG;
extern const char* const POSITION_TEXTURE_COLOR_ALPHA_TEST_FRAG;
extern const char* const POSITION_COLOR_VERT;
extern const char* const POSITION_COLOR_NO_MVP_VERT;
extern const char* const POSITION_COLOR_FRAG;
extern const char* const POSITION_LENGTH_TEXTURE_COLOR_VERT;
extern const char* const POSITION_LENGTH_TEXTURE_COLOR_FRAG;
extern const char* const LABEL_NORMAL_FRAG;
extern const char* const LABEL_OUTLINE_FRAG;

} // namespace shaders
} // namespace engine
