#pragma once
// Rewarded videos over the stand-in ad networks of the Java side, for tests of the screens and
// the battle: the networks at their defaults with the device online and the ad facade started
// from a configuration whose five video pages draw from one AdMob pool of one ad key, its first
// preload run, so every page has a video ready. The host's ad commands script it as a run's
// script does ("ad buyEnergy none", "ad next defer", "ad deliver reward"); time runs as frames
// of the director and the networks together.

#include <string>

namespace apptest {

class VideoNetwork {
public:
    static constexpr const char* kAdKey = "video_admob";

    // A new process of the SDK with the configuration stored, the facade started and the video
    // loaded. stop() forgets it all again (before the director is reset).
    static void start();
    static void stop();
    // One host command ("ad ...", "adnet ...", "network ..."); "" when done, else why not.
    static std::string command(const std::string& line);
    // That much time as frames of the director and the networks.
    static void advance(double seconds);
};

} // namespace apptest
