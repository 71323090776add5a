#pragma once
// Shows its children only where its stencil node draws (or, inverted, only where it does not).
// The stencil is retained, not a child; it enters and exits the scene with the clipping node and
// is drawn with the clipping node's transform.
//
// Recorded: a clip-begin command (alpha threshold, inverted), the stencil's commands (marked as
// stencil), a stencil-end command, the children's commands, a clip-end command; the block sorts
// as one entry at the node's global z. With an alpha threshold below 1 the stencil's subtree draws
// with the alpha-test program and "CC_alpha_value" = the threshold, as the engine does.
// Without a stencil (or with a hidden one) nothing passes the test: the content is not drawn,
// unless inverted, when it is drawn unclipped.

#include "engine/GLProgramState.h"
#include "engine/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    bool init() override;
    virtual bool init(Node* stencil);
    ~ClippingNode() override;
    std::string getDescription() const override { return "ClippingNode"; }

    Node* getStencil() const { return _stencil; }
    void setStencil(Node* stencil);
    // Stencil pixels with alpha above the threshold clip; 1 means every drawn pixel does.
    float getAlphaThreshold() const { return _alphaThreshold; }
    void setAlphaThreshold(float threshold) { _alphaThreshold = threshold; }
    bool isInverted() const { return _inverted; }
    void setInverted(bool inverted) { _inverted = inverted; }
    bool hasContent() const { return !_children.empty(); }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;

    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

private:
    void visitContent(Renderer* renderer, const Mat4& transform, uint32_t flags);

    Node* _stencil = nullptr;
    float _alphaThreshold = 1.0f;
    bool _inverted = false;
    GLProgramState* _alphaTestState = nullptr;
};

} // namespace engine
