/*
 * Creates autoreleased hosts that release their held node when destroyed.
 */
#include "engine/ccb/SubFileNode.h"

namespace engine {
namespace ccb {

SubFileNode* SubFileNode::create() {
    return createWithInit<SubFileNode>();
}

SubFileNode::~SubFileNode() {
    safeRelease(_subFileNode);
}

} // namespace ccb
} // namespace engine
