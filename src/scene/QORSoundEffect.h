#pragma once
// Posts a sound event at once (a sound keyframe). The keyframe names a sound file ("hit.ogg");
// the event is that name without its extension ("hit"), posted forced through the sound layer.

#include <string>

#include "engine/ActionInstant.h"

class QORSoundEffect : public engine::ActionInstant {
public:
    static QORSoundEffect* actionWithSoundFile(const std::string& soundFile, float effectParam1,
                                               float effectParam2, float effectParam3);
    bool initWithSoundFile(const std::string& soundFile, float effectParam1, float effectParam2,
                           float effectParam3);

    const std::string& getSoundFile() const { return _soundFile; }
    float getEffectParam1() const { return _effectParam1; }
    float getEffectParam2() const { return _effectParam2; }
    float getEffectParam3() const { return _effectParam3; }

    std::string getDescription() const override { return "QORSoundEffect"; }
    void update(float t) override;
    QORSoundEffect* clone() const override;
    QORSoundEffect* reverse() const override; // a clone

protected:
    std::string _soundFile;
    // Carried along for the sound files' authors; the sound layer takes none of them.
    float _effectParam1 = 0;
    float _effectParam2 = 0;
    float _effectParam3 = 0;
};
