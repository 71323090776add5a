/*
 * Sets up a sprite with its own shader program and keeps the blur settings that feed it.
 * initWithTexture prepares the base sprite, registers for renderer re-creation and builds the
 * program; initGLProgram loads the fragment source, installs a new state and uploads its uniforms.
 * The setters store a value and pass it to the current state.
 */
#include "ui/SpriteBlur.h"

#include <new>
#include <string>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/FileUtils.h"
#include "engine/GLProgram.h"
#include "engine/GLProgramState.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Shaders.h"
#include "engine/TextureCache.h"

namespace {

const char* const kFragmentFile = "shader_light.fsh";
const char* const kMaskPicture = "mask.png";
const char* const kTintPicture = "red.png";
constexpr float kSampleNum = 7;

} // namespace

SpriteBlur* SpriteBlur::create(engine::Texture2D* texture) {
    // Reports whether the engine sprite accepts an empty file name.
    engine::log("%s", engine::Sprite::create("") ? "true" : "false");
    SpriteBlur* sprite = new (std::nothrow) SpriteBlur();
    if (sprite && sprite->initWithTexture(texture)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

bool SpriteBlur::initWithTexture(engine::Texture2D* texture) {
    // The listener is added only once the base sprite is ready, so a failed initialisation leaves
    // none behind.
    if (!engine::Sprite::initWithTexture(texture)) return false;
    // A new GL context has lost the program: build it again.
    auto* listener = engine::EventListenerCustom::create(engine::Renderer::EVENT_RENDERER_RECREATED,
                                                         [this](engine::EventCustom*) { initGLProgram(); });
    // Scene-graph priority ties the listener to this node, which matters because its callback
    // captures this.
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  this);
    // Must come before initGLProgram, which uploads this field as a uniform.
    _blurRadius = 0;
    initGLProgram();
    return true;
}

// Can run repeatedly, each time creating a fresh program and state. If the source cannot be read
// or either object cannot be created, it returns before setGLProgramState and the sprite keeps the
// state it had.
void SpriteBlur::initGLProgram() {
    const std::string fragment = engine::FileUtils::getInstance()->getStringFromFile(kFragmentFile);
    if (fragment.empty()) {
        engine::log("SpriteBlur: cannot read %s", kFragmentFile);
        return;
    }
    engine::GLProgram* program = engine::GLProgram::createWithByteArrays(
        engine::shaders::POSITION_TEXTURE_COLOR_NO_MVP_VERT, fragment);
    if (!program) return;
    engine::GLProgramState* state = engine::GLProgramState::create(program);
    if (!state) return;
    setGLProgramState(state);
    auto* cache = engine::TextureCache::getInstance();
    // The size is given in pixels and not in points, so a content scale factor does not change it.
    // Without a texture it is zero.
    state->setUniformVec2("resolution", _texture ? engine::Vec2(_texture->getContentSizeInPixels().width,
                                                                _texture->getContentSizeInPixels().height)
                                                 : engine::Vec2::ZERO);
    state->setUniformTexture("u_texture1", cache->addImage(kMaskPicture));
    state->setUniformTexture("u_texture2", cache->addImage(kTintPicture));
    // Taken from the field, so a radius set earlier carries over into a rebuilt program.
    state->setUniformFloat("blurRadius", _blurRadius);
    // Each build starts with kSampleNum samples; setBlurSampleNum can change the number
    // afterwards.
    _blurSampleNum = kSampleNum;
    state->setUniformFloat("sampleNum", _blurSampleNum);
}

void SpriteBlur::setBlurRadius(float radius) {
    // Stored even when there is no state yet, so the next initGLProgram can upload it.
    _blurRadius = radius;
    if (engine::GLProgramState* state = getGLProgramState()) state->setUniformFloat("blurRadius", radius);
}

void SpriteBlur::setBlurSampleNum(float num) {
    _blurSampleNum = num;
    if (engine::GLProgramState* state = getGLProgramState()) state->setUniformFloat("sampleNum", num);
}
