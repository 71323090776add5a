/*
 * Gives CountedNode's static live-instance counter its one definition, starting at zero.
 */
#include "support/EngineFixture.h"

namespace enginetest {
int CountedNode::alive = 0;
}
