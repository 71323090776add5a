/*
 * Creates autoreleased sequences, which give up their references to both channels when they are
 * destroyed.
 */
#include "engine/ccb/Sequence.h"

namespace engine {
namespace ccb {

Sequence* Sequence::create() {
    auto* sequence = new (std::nothrow) Sequence();
    if (sequence) sequence->autorelease();
    return sequence;
}

Sequence::~Sequence() {
    safeRelease(_callbackChannel);
    safeRelease(_soundChannel);
}

} // namespace ccb
} // namespace engine
