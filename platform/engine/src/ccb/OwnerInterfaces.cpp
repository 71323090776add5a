// Defaults of the owner interfaces that owners need not override.
#include "engine/ccb/MemberVariableAssigner.h"
#include "engine/ccb/SelectorResolver.h"

namespace engine {
namespace ccb {

CallFuncHandler SelectorResolver::onResolveCallFuncSelector(Ref*, const std::string&) {
    return nullptr;
}

bool MemberVariableAssigner::onAssignCustomProperty(Ref*, const std::string&, const Value&) {
    return false;
}

} // namespace ccb
} // namespace engine
