/*
 * Answers with id 0 and an empty name, and only nulls the pointer.
 */
#include "engine/GLProgramState.h"
#include "engine/Renderer.h"
namespace engine {
void Renderer::describeTexture(const Texture2D*, uint32_t* id, std::string* name) { *id = 0; name->clear(); }
void GLProgramState::releaseTexture(Texture2D*& t) { t = nullptr; }
}
