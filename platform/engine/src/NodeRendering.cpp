// Node's program, program state and additional transform.
#include "engine/GLProgramState.h"
#include "engine/Node.h"

namespace engine {

GLProgram* Node::getGLProgram() const {
    return _glProgramState ? _glProgramState->getGLProgram() : nullptr;
}

// Null clears the state. Setting the current program again returns early and keeps the present
// state object.
void Node::setGLProgram(GLProgram* program) {
    if (_glProgramState && _glProgramState->getGLProgram() == program) return;
    setGLProgramState(program ? GLProgramState::getOrCreateWithGLProgram(program) : nullptr);
}

void Node::setGLProgramState(GLProgramState* state) {
    assignRetained(_glProgramState, state);
}

void Node::setAdditionalTransform(const Mat4* additional) {
    _useAdditionalTransform = additional != nullptr;
    // The matrix is copied, so the caller's need not outlive the call; null switches the transform
    // off and resets it.
    _additionalTransform = additional ? *additional : Mat4();
}

} // namespace engine
