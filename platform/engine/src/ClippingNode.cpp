#include "engine/ClippingNode.h"

#include "engine/GLProgram.h"
#include "engine/GLProgramCache.h"
#include "engine/Renderer.h"

namespace engine {

namespace {
void setProgramStateRecursively(Node* node, GLProgramState* state) {
    node->setGLProgramState(state);
    for (Node* child : node->getChildren())
        setProgramStateRecursively(child, state);
}
} // namespace

ClippingNode* ClippingNode::create() {
    return createWithInit<ClippingNode>();
}

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* node = new (std::nothrow) ClippingNode();
    if (node && node->init(stencil)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool ClippingNode::init() {
    return init(nullptr);
}

bool ClippingNode::init(Node* stencil) {
    setStencil(stencil);
    _alphaThreshold = 1.0f;
    _inverted = false;
    return true;
}

ClippingNode::~ClippingNode() {
    if (_stencil) _stencil->stopAllActions();
    safeRelease(_stencil);
    safeRelease(_alphaTestState);
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == _stencil) return;
    if (_stencil && _running) {
        _stencil->onExitTransitionDidStart();
        _stencil->onExit();
    }
    assignRetained(_stencil, stencil);
    if (_stencil && _running) {
        _stencil->onEnter();
        _stencil->onEnterTransitionDidFinish();
    }
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (_stencil) _stencil->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (_stencil) _stencil->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart() {
    if (_stencil) _stencil->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    if (_stencil) _stencil->onExit();
    Node::onExit();
}

void ClippingNode::visitContent(Renderer* renderer, const Mat4& transform, uint32_t flags) {
    sortAllChildren();
    const auto& children = _children.data();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        children[i]->visit(renderer, transform, flags);
    draw(renderer, transform, flags);
    for (; i < children.size(); ++i)
        children[i]->visit(renderer, transform, flags);
}

void ClippingNode::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    if (!_visible || !hasContent()) return;
    const Mat4 transform = parentTransform * getNodeToParentTransform();
    if (!_stencil || !_stencil->isVisible()) {
        if (_inverted) visitContent(renderer, transform, parentFlags);
        return;
    }
    if (_alphaThreshold < 1) {
        if (!_alphaTestState) {
            _alphaTestState = GLProgramState::create(GLProgramCache::getInstance()->getGLProgram(
                GLProgram::SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST_NO_MV));
            _alphaTestState->retain();
        }
        _alphaTestState->setUniformFloat(GLProgram::UNIFORM_NAME_ALPHA_TEST_VALUE, _alphaThreshold);
        setProgramStateRecursively(_stencil, _alphaTestState);
    }
    renderer->beginClip(_globalZOrder, _alphaThreshold, _inverted);
    _stencil->visit(renderer, transform, parentFlags);
    renderer->endClipStencil();
    visitContent(renderer, transform, parentFlags);
    renderer->endClip();
}

} // namespace engine
