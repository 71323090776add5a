#pragma once
// The inward half of the bridge to the ad networks: the thirteen native methods of the Java class
// "com/facebook/appevents/a/AdJniHelper". Each finds the adapter (or bidder) registered under the
// reported key and makes the one matching call on it, at once, on the calling thread (the Java
// side calls them on the engine thread). A key that names no adapter or bidder is logged and
// ignored. In the library the JVM binds them by name; a program that hosts its own JVM binds
// them with registerNatives.

class AdJniHelper {
public:
    static constexpr const char* kClassName = "com/facebook/appevents/a/AdJniHelper";
    // False, logged, when the Java class lacks them.
    static bool registerNatives();
};
