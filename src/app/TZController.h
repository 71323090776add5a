#pragma once
// The screen switcher: builds a new engine scene around a screen and replaces the running
// scene with it, or adds a popup on top of the running scene. It has no state of its own; the
// one instance lives in gCtrl.

#include "engine/Ref.h"

class TZController : public engine::Ref {
public:
    TZController() = default;

    // The level map of the main menu.
    void runMapView();
};
