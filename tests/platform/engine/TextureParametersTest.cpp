// Texture parameters: how a texture is sampled, kept on the texture and recorded with every
// command and draw that uses it.
#include "support/RenderFixture.h"

using namespace engine;
using enginetest::makeTexture;
using enginetest::RenderTest;

namespace {

// The two filters differ from each other and so do the two wrap modes, so a mix-up within either
// pair shows. Three of the four values also differ from those of a new texture, so parameters that
// were never recorded cannot pass for these.
Texture2D::TexParams repeatingAlongU() {
    Texture2D::TexParams params;
    params.minFilter = gl::NEAREST;
    params.magFilter = gl::LINEAR;
    params.wrapS = gl::REPEAT;
    params.wrapT = gl::MIRRORED_REPEAT;
    return params;
}

// A node that reports one triangle strip of the given texture from a custom command.
class TexturedStrip : public Node {
public:
    static TexturedStrip* create(Texture2D* texture) {
        auto* node = createWithInit<TexturedStrip>();
        // Only the pointer is kept, with no retain, so the texture has to outlive the node's
        // draws.
        node->_texture = texture;
        return node;
    }
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override {
        _command.init(_globalZOrder, transform, flags);
        // The renderer calls this function after it has received the command, so the transform is
        // captured by value; a reference could be gone by then. The command is a member for the
        // same reason, since the renderer is given its address.
        _command.func = [this, renderer, transform] {
            V3F_C4B_T2F strip[4];
            renderer->recordDraw(PrimitiveType::TRIANGLE_STRIP, strip, 4, transform, _texture, nullptr,
                                 BlendFunc::ALPHA_PREMULTIPLIED);
        };
        renderer->addCommand(&_command);
    }

private:
    Texture2D* _texture = nullptr;
    CustomCommand _command;
};

TEST(TextureParameters, ANewTextureIsLinearAndClampedToItsEdges) {
    Texture2D* texture = makeTexture(4, 4);
    const Texture2D::TexParams& params = texture->getTexParameters();
    EXPECT_EQ(params.minFilter, gl::LINEAR);
    EXPECT_EQ(params.magFilter, gl::LINEAR);
    EXPECT_EQ(params.wrapS, gl::CLAMP_TO_EDGE);
    EXPECT_EQ(params.wrapT, gl::CLAMP_TO_EDGE);
    EXPECT_TRUE(texture->isAntiAlias());
}

TEST(TextureParameters, AliasingSwitchesBothFiltersAndKeepsTheWrapModes) {
    Texture2D* texture = makeTexture(4, 4);
    texture->setTexParameters(repeatingAlongU());
    EXPECT_EQ(texture->getTexParameters(), repeatingAlongU());
    // Starting from one NEAREST and one LINEAR filter shows that the switch sets both of them,
    // here and on the way back.
    texture->setAliasTexParameters();
    EXPECT_FALSE(texture->isAntiAlias());
    EXPECT_EQ(texture->getTexParameters().minFilter, gl::NEAREST);
    EXPECT_EQ(texture->getTexParameters().magFilter, gl::NEAREST);
    EXPECT_EQ(texture->getTexParameters().wrapS, gl::REPEAT);
    EXPECT_EQ(texture->getTexParameters().wrapT, gl::MIRRORED_REPEAT);
    texture->setAntiAliasTexParameters();
    EXPECT_TRUE(texture->isAntiAlias());
    EXPECT_EQ(texture->getTexParameters().minFilter, gl::LINEAR);
    EXPECT_EQ(texture->getTexParameters().wrapS, gl::REPEAT);
}

TEST_F(RenderTest, CommandsAndDrawsRecordHowTheirTextureIsSampled) {
    Texture2D* texture = makeTexture(8, 8);
    texture->setTexParameters(repeatingAlongU());
    scene->addChild(Sprite::createWithTexture(texture));
    scene->addChild(TexturedStrip::create(texture));
    const auto& commands = frame();
    // The sprite and the strip share a texture but must stay two commands. The sprite's parameters
    // are recorded on the command itself, the strip's on the single draw inside its custom
    // command.
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].type, RecordedCommand::Type::QUADS);
    EXPECT_EQ(commands[0].texParams, repeatingAlongU());
    ASSERT_EQ(commands[1].draws.size(), 1u);
    EXPECT_EQ(commands[1].draws[0].texParams, repeatingAlongU());
    // Each frame records the parameters the texture has then.
    texture->setTexParameters(Texture2D::TexParams());
    // Renders a second frame; index 1 is the strip again.
    EXPECT_EQ(frame()[1].draws[0].texParams, Texture2D::TexParams());
}

} // namespace
