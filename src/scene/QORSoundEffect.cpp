#include "scene/QORSoundEffect.h"

#include "scene/QORTimelineTargets.h"
#include "sound/QorWise.h"

namespace {
// The dot and a three-letter extension.
constexpr size_t kExtensionLength = 4;
} // namespace

QORSoundEffect* QORSoundEffect::actionWithSoundFile(const std::string& soundFile, float effectParam1,
                                                    float effectParam2, float effectParam3) {
    auto* action = new (std::nothrow) QORSoundEffect();
    return engine::autoreleaseIfInit(
        action, action && action->initWithSoundFile(soundFile, effectParam1, effectParam2, effectParam3));
}

bool QORSoundEffect::initWithSoundFile(const std::string& soundFile, float effectParam1, float effectParam2,
                                       float effectParam3) {
    _soundFile = soundFile;
    _effectParam1 = effectParam1;
    _effectParam2 = effectParam2;
    _effectParam3 = effectParam3;
    return true;
}

void QORSoundEffect::update(float t) {
    ActionInstant::update(t);
    if (!QORTimelineTargets::isSceneAudioEnabled()) return;
    // The stored name stays whole, so a second update posts the same event again. A name too
    // short to carry an extension is posted as it is.
    std::string eventName = _soundFile;
    if (eventName.size() >= kExtensionLength) eventName.erase(eventName.size() - kExtensionLength);
    // No instance: the sound layer failed to start, and sounds are off for this run.
    QorWise* sound = QorWise::getInstance();
    if (!sound) return;
    sound->postEvent(eventName, true, nullptr);
}

QORSoundEffect* QORSoundEffect::clone() const {
    return actionWithSoundFile(_soundFile, _effectParam1, _effectParam2, _effectParam3);
}

QORSoundEffect* QORSoundEffect::reverse() const {
    return clone();
}
