/*
 * Holds a timeline's two channels by reference count: each setter swaps the retained channel, and
 * the destructor releases whatever is still held.
 */
#include "scene/QORSequence.h"

QORSequence* QORSequence::create() {
    auto* sequence = new (std::nothrow) QORSequence();
    // Autoreleased, so a caller that keeps it must retain it.
    if (sequence) sequence->autorelease();
    return sequence;
}

QORSequence::~QORSequence() {
    engine::safeRelease(_callbackChannel);
    engine::safeRelease(_soundChannel);
}

void QORSequence::setCallbackChannel(QORSequenceProperty* channel) {
    engine::assignRetained(_callbackChannel, channel);
}

void QORSequence::setSoundChannel(QORSequenceProperty* channel) {
    engine::assignRetained(_soundChannel, channel);
}
