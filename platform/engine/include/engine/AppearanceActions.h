#pragma once
// Actions on a node's opacity, colour and visibility.
//
// Byte values are interpolated, clamped to 0..255 (eased times may overshoot) and truncated
// toward zero; at t = 1 they are exactly the end value. "To" actions have no reverse (none is
// returned), except FadeIn and FadeOut, which reverse into each other.

#include <cstdint>

#include "engine/ActionInterval.h"
#include "engine/Math.h"

namespace engine {

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool initWithDuration(float duration, uint8_t opacity);
    std::string getDescription() const override { return "FadeTo"; }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;
    FadeTo* reverse() const override;

protected:
    uint8_t _toOpacity = 255;
    uint8_t _fromOpacity = 255;
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    std::string getDescription() const override { return "FadeIn"; }
    FadeIn* clone() const override;
    FadeTo* reverse() const override; // a FadeOut
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    std::string getDescription() const override { return "FadeOut"; }
    FadeOut* clone() const override;
    FadeTo* reverse() const override; // a FadeIn
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    static TintTo* create(float duration, const Color3B& color);
    bool initWithDuration(float duration, const Color3B& color);
    std::string getDescription() const override { return "TintTo"; }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* clone() const override;
    TintTo* reverse() const override;

protected:
    Color3B _to;
    Color3B _from;
};

// Adds signed amounts to each channel of the colour read at start.
class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    bool initWithDuration(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    std::string getDescription() const override { return "TintBy"; }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintBy* clone() const override;
    TintBy* reverse() const override;

protected:
    int16_t _deltaR = 0, _deltaG = 0, _deltaB = 0;
    Color3B _from;
};

// Hides and shows the node `blinks` times; stopping it restores the visibility it had at start.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int blinks);
    bool initWithDuration(float duration, int blinks);
    std::string getDescription() const override { return "Blink"; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Blink* clone() const override;
    Blink* reverse() const override;

protected:
    int _blinks = 1;
    bool _originalVisible = true;
};

} // namespace engine
