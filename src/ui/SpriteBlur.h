#pragma once
// A sprite drawn with a blur-and-mask fragment shader ("shader_light.fsh") over the built-in
// position-texture-colour vertex shader without the model-view-projection matrix. The program
// is built again when the GL context is re-created.

#include "engine/Sprite.h"
#include "engine/Texture2D.h"

class SpriteBlur : public engine::Sprite {
public:
    static SpriteBlur* create(engine::Texture2D* texture);

    bool initWithTexture(engine::Texture2D* texture) override;
    using engine::Sprite::initWithTexture;
    std::string getDescription() const override { return "SpriteBlur"; }

    void initGLProgram();
    void setBlurRadius(float radius);
    void setBlurSampleNum(float num);
    float getBlurRadius() const { return _blurRadius; }
    float getBlurSampleNum() const { return _blurSampleNum; }

private:
    SpriteBlur() = default;

    float _blurRadius = 0;
    float _blurSampleNum = 0;
};
