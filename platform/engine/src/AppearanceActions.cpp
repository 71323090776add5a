/*
 * Actions that change a node's opacity, colour or visibility over time. They record the node's
 * value in startWithTarget, and update works out the new value from that start and the share t of
 * the time gone, so rounding does not add up from step to step. A clone is built from the same
 * settings, without the recorded start.
 */
#include "engine/AppearanceActions.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"

namespace engine {

namespace {
// A step of a fade or tint. A NaN (a tween of infinite length gives 0 x inf) keeps the byte
// where it is: casting it would be undefined.
uint8_t byteTowards(uint8_t from, float to, float t) {
    // At t 1 the end value is taken directly, so it is hit exactly. Earlier, from 200 towards 100
    // at t 0.25 gives 175.
    const float value = t == 1 ? to : static_cast<float>(from) + (to - static_cast<float>(from)) * t;
    if (std::isnan(value)) return from;
    // Clamped before the cast because a tint may aim outside a byte: from 200 with a delta of 100
    // the goal is 300, and the result stays at 255 from about t 0.55 on.
    return static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f));
}
} // namespace

// --- FadeTo, FadeIn, FadeOut -----------------------------------------------------------------

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* action = new (std::nothrow) FadeTo();
    return autoreleaseIfInit(action, action && action->initWithDuration(duration, opacity));
}

bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
    _toOpacity = opacity;
    return ActionInterval::initWithDuration(duration);
}

// The opacity is read at the start, not at creation, so the fade carries on from what the node has
// by then.
void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) _fromOpacity = target->getOpacity();
}

void FadeTo::update(float t) {
    if (_target) _target->setOpacity(byteTowards(_fromOpacity, _toOpacity, t));
}

FadeTo* FadeTo::clone() const {
    return FadeTo::create(_duration, _toOpacity);
}
// Only the end opacity is a setting, so there is nothing to reverse to; callers must be ready for
// null.
FadeTo* FadeTo::reverse() const {
    return nullptr;
}

// Fades up from the opacity the node has at the start; it does not set it to 0 first.
FadeIn* FadeIn::create(float duration) {
    auto* action = new (std::nothrow) FadeIn();
    return autoreleaseIfInit(action, action && action->initWithDuration(duration, 255));
}
FadeIn* FadeIn::clone() const {
    return FadeIn::create(_duration);
}
// Both directions have fixed ends, 255 and 0, so unlike FadeTo this one can offer a reverse.
FadeTo* FadeIn::reverse() const {
    return FadeOut::create(_duration);
}

FadeOut* FadeOut::create(float duration) {
    auto* action = new (std::nothrow) FadeOut();
    return autoreleaseIfInit(action, action && action->initWithDuration(duration, 0));
}
FadeOut* FadeOut::clone() const {
    return FadeOut::create(_duration);
}
FadeTo* FadeOut::reverse() const {
    return FadeIn::create(_duration);
}

// --- TintTo, TintBy --------------------------------------------------------------------------

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return create(duration, Color3B(red, green, blue));
}

TintTo* TintTo::create(float duration, const Color3B& color) {
    auto* action = new (std::nothrow) TintTo();
    return autoreleaseIfInit(action, action && action->initWithDuration(duration, color));
}

bool TintTo::initWithDuration(float duration, const Color3B& color) {
    _to = color;
    return ActionInterval::initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) _from = target->getColor();
}

void TintTo::update(float t) {
    if (!_target) return;
    _target->setColor(Color3B(byteTowards(_from.r, _to.r, t), byteTowards(_from.g, _to.g, t),
                              byteTowards(_from.b, _to.b, t)));
}

TintTo* TintTo::clone() const {
    return TintTo::create(_duration, _to);
}
// Null for the same reason as in FadeTo: the start colour is not a setting.
TintTo* TintTo::reverse() const {
    return nullptr;
}

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    auto* action = new (std::nothrow) TintBy();
    return autoreleaseIfInit(action,
                             action && action->initWithDuration(duration, deltaRed, deltaGreen, deltaBlue));
}

bool TintBy::initWithDuration(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    _deltaR = deltaRed;
    _deltaG = deltaGreen;
    _deltaB = deltaBlue;
    return ActionInterval::initWithDuration(duration);
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) _from = target->getColor();
}

void TintBy::update(float t) {
    if (!_target) return;
    // The sum is made in int, so it cannot wrap round like a byte; byteTowards does the clamping.
    _target->setColor(Color3B(byteTowards(_from.r, static_cast<float>(_from.r + _deltaR), t),
                              byteTowards(_from.g, static_cast<float>(_from.g + _deltaG), t),
                              byteTowards(_from.b, static_cast<float>(_from.b + _deltaB), t)));
}

TintBy* TintBy::clone() const {
    return TintBy::create(_duration, _deltaR, _deltaG, _deltaB);
}
// Undoes the tint unless a channel was clamped on the way: 200 plus 100 ends at 255, and minus 100
// then gives 155, not 200.
TintBy* TintBy::reverse() const {
    return TintBy::create(_duration, static_cast<int16_t>(-_deltaR), static_cast<int16_t>(-_deltaG),
                          static_cast<int16_t>(-_deltaB));
}

// --- Blink -----------------------------------------------------------------------------------

Blink* Blink::create(float duration, int blinks) {
    auto* action = new (std::nothrow) Blink();
    return autoreleaseIfInit(action, action && action->initWithDuration(duration, blinks));
}

bool Blink::initWithDuration(float duration, int blinks) {
    // At least one blink is needed, because update divides by the count.
    if (blinks < 1) return false;
    _blinks = blinks;
    return ActionInterval::initWithDuration(duration);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) _originalVisible = target->isVisible();
}

// Stopped in the hidden half of a blink, the node would otherwise stay invisible.
void Blink::stop() {
    if (_target) _target->setVisible(_originalVisible);
    ActionInterval::stop();
}

void Blink::update(float t) {
    if (!_target) return;
    if (t >= 1) {
        _target->setVisible(_originalVisible);
        return;
    }
    // Each blink is one slice: hidden in its first half, shown in its second.
    const float slice = 1.0f / static_cast<float>(_blinks);
    // With 2 blinks a slice is 0.5. At t 0.6 we are 0.1 into the second slice, so hidden; at t 0.8
    // we are 0.3 into it, so shown.
    const float within = std::fmod(t, slice);
    _target->setVisible(within > slice / 2);
}

Blink* Blink::clone() const {
    return Blink::create(_duration, _blinks);
}
Blink* Blink::reverse() const {
    return Blink::create(_duration, _blinks);
}

} // namespace engine
