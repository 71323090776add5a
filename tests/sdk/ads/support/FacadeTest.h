#pragma once
// Tests of the ad facade and its controllers started from an "ad" configuration of the test's
// own, packaged as the built-in "ad.json" of a fresh install, over the stand-in networks with
// the device online. A recording delegate stands in for the game's.

#include <string>
#include <vector>

#include "engine/Log.h"
#include "sdk/core/KorvathDelegate.h"
#include "support/AdTest.h"

namespace adtest {

class RecordingDelegate : public KorvathDelegate {
public:
    std::vector<std::string> heard;
    void korvathInterstitialAdOpen() override { heard.push_back("open"); }
    void korvathInterstitialAdClose() override { heard.push_back("close"); }
};

class FacadeTest : public AdTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new process of the install with this "ad" object (a JSON object's text) packaged and
    // app.txt holding these lines, the ad log on and the device online; then the facade's init.
    void start(const std::string& adObject, const std::string& appTxt = "");
    // The calls of one AdUtils method in the journal since the last look ("show", "preload").
    static std::vector<std::string> callsOf(const std::string& method);
    // The eCPM of an ad key, as the revenue tables give it.
    static void ecpm(const std::string& adKey, float value);

    std::string resources;
    RecordingDelegate delegate;
    engine::LogCapture log;
};

} // namespace adtest
