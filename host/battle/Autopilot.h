#pragma once
// The autopilot: plays a battle the way a patient player would, through the real input path
// only (BattleInput: touches and presses on the controls the scene files bind), reading the
// battle through the director's public getters. Shared by the desktop host (--autopilot), the
// battle's test runner and the level benchmark; the game never calls it.
//
// Each frame, while the battle scene is the running scene:
// - on an overlay it presses what moves the battle on: the start view's button, the first
//   of the three skill cards and its confirmation, the refusal of a doubled skill, the give-up
//   of a revive offer, and "onContinue" on the stage card and the result once it is usable;
// - while fighting it keeps a finger down and slides the plane under the lowest enemy that
//   can be hit, or towards the nearest pickup when no enemy is there.
//
// Engine thread only.

#include <cstdint>
#include <string>

namespace engine {
class Node;
}

namespace battleharness {

class Autopilot {
public:
    // The widest slide of one frame, in design points.
    static constexpr float kMaxSlide = 24.0f;
    // Frames before the same control is pressed again (its timeline may still be playing).
    static constexpr int64_t kPressAgainAfter = 30;

    void setEnabled(bool on);
    bool isEnabled() const { return _enabled; }

    // After each frame: at most one press, or one slide.
    void act(int64_t frame);

    // What the last press was ("" before any), for the host's account.
    const std::string& lastPressed() const { return _lastHandler; }

private:
    // True when a control to press is up (pressed now, or pressed a moment ago).
    bool pressNext(int64_t frame);
    void slide();

    bool _enabled = false;
    const engine::Node* _lastControl = nullptr; // compared only, never read
    int64_t _lastPressFrame = 0;
    std::string _lastHandler;
};

} // namespace battleharness
