#pragma once
// The Java side's install-attribution class: five static calls without arguments. A method the
// Java side lacks is reported by the JNI helper and the caller goes on (no answer will come).

namespace adsource {

class AdSourcePlatformUtils {
public:
    static constexpr const char* kClassName = "com/facebook/appevents/b/AdSourceUtils";

    static void requestGoogleReferrerBroadcast();
    static void callFacebookApi();
    static void callGoogleReferrerApi();
    static void sendUserRetain();
    static void requestServerDate();

    // Registers the class's native entry points with the JVM (a program that links the library
    // statically, where the JVM cannot look them up by name).
    static bool registerNatives();
};

} // namespace adsource
