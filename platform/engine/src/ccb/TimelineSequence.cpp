/*
 * Creates autoreleased timeline sequences, which release their callback and sound channels, the
 * references they hold, when they are destroyed.
 */
#include "engine/ccb/TimelineSequence.h"

namespace engine {
namespace ccb {

TimelineSequence* TimelineSequence::create() {
    auto* sequence = new (std::nothrow) TimelineSequence();
    if (sequence) sequence->autorelease();
    return sequence;
}

TimelineSequence::~TimelineSequence() {
    safeRelease(_callbackChannel);
    safeRelease(_soundChannel);
}

} // namespace ccb
} // namespace engine
