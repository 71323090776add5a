#pragma once
// A textured strip of a given width along a polyline, drawn with one custom render command as a
// triangle strip: two vertices per point, texture coordinates (0, i/n) and (1, i/n) along it.
// The points belong to the caller, who keeps them alive while the node draws them.

#include <string>
#include <vector>

#include "engine/CustomCommand.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Texture2D.h"

class QXDrawNode : public engine::Node {
public:
    static constexpr int kCapacity = 62;

    static QXDrawNode* create(float width, const engine::Color3B& color, const std::string& textureFile);
    ~QXDrawNode() override;

    bool initWithFade(float width, const engine::Color3B& color, const std::string& textureFile);
    bool initWithFade(float width, const engine::Color3B& color, engine::Texture2D* texture);
    std::string getDescription() const override { return "QXDrawNode"; }

    // At most kCapacity points are taken; more are cut off with a log line.
    void setInfo(int count, const engine::Vec2* points, float width);

    engine::Texture2D* getTexture() const { return _texture; }
    void setTexture(engine::Texture2D* texture);
    const engine::BlendFunc& getBlendFunc() const { return _blendFunc; }
    void setBlendFunc(const engine::BlendFunc& blendFunc) { _blendFunc = blendFunc; }

    int getPointCount() const { return _pointCount; }
    int getCapacity() const { return _capacity; }
    float getWidth() const { return _width; }

    // Rebuilds the strip from the points.
    void update(float dt) override;
    void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) override;

private:
    QXDrawNode() = default;
    void onDraw(engine::Renderer* renderer, const engine::Mat4& transform);

    int _pointCount = 0;
    int _capacity = kCapacity;
    engine::Texture2D* _texture = nullptr;
    engine::BlendFunc _blendFunc = engine::BlendFunc::ALPHA_NON_PREMULTIPLIED;
    const engine::Vec2* _points = nullptr;
    float _width = 0;
    std::vector<engine::Vec2> _vertices;
    std::vector<engine::Color4B> _colors;
    std::vector<engine::Vec2> _texCoords;
    int _builtCount = 0; // points the arrays were last built for
    engine::CustomCommand _customCommand;
};
