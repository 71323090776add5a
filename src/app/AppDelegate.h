#pragma once
// The application object: created once when the library is loaded and kept for the life of
// the process. The engine calls it for the GL context attributes, when launching has finished
// and on the way to the background and back; it is also the SDK layer's delegate.
//
// Every step of the launch and of the two transitions is written to the log as it starts
// ("launch: ...", "background: ...", "foreground: ..."), so a run can be followed step by step.

#include "engine/Application.h"
#include "sdk/core/KorvathDelegate.h"

// The design size in points: the width always maps to the screen width.
extern float XX;
extern float YY;

class AppDelegate : public engine::Application, public KorvathDelegate {
public:
    AppDelegate();
    ~AppDelegate() override;

    // Hands the saved progress the services above it that it reports to (the analytics);
    // done before anything reads the progress.
    static void connectSavedProgress();

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    void korvathInterstitialAdOpen() override {}
    void korvathInterstitialAdClose() override {}

    // The user group of this installation: the saved 1 or 2, otherwise drawn once from the
    // engine's random engine and saved.
    static int fixUsrGroup();
};
