#pragma once
// The Java side inside a test program: one JVM per process over the host's classes and the
// Java test fixtures, started on first use. The engine lives in the test program itself, so
// its native methods are registered from here (the host's loader class binds them by loading
// the library instead), and the engine's JNI helper is set up as the library's load entry
// would do it. Every stand-in starts from its defaults.

#include <jni.h>

#include <string>
#include <vector>

namespace hostsupport {

class JavaSide {
public:
    // Starts the JVM on the first call (aborts the program with a message when it cannot).
    static JavaSide& get();
    // Classes in this directory come before the host's own (a test program that stands in a
    // Java side lacking some methods). Only before the first get(); aborts after it.
    static void putFirstOnClassPath(const std::string& directory);

    JavaVM* vm() const { return _vm; }
    JNIEnv* env() const; // the calling thread's

    // Every stand-in back to its defaults: device facts, the platform store (in memory), the
    // package name, the activity, the engine helper's counters.
    void reset();

    void setPackageName(const std::string& name);
    // Keeps the platform store in that directory (read now, written on every change).
    void openPlatformStore(const std::string& writableDirectory);
    // With false the activity's getHmqWwiseInstance answers null.
    void setActivityPresent(bool present);
    // The device language the engine reports (a two-letter code).
    void setDeviceLanguage(const std::string& code);
    // A package name that counts as installed.
    void addInstalledApp(const std::string& packageName);

    // The calls the stand-ins recorded since the last take, one a line
    // ("platform.getIntForKey(\"k\", 5)"), forgotten by the take and by reset.
    std::vector<std::string> takeJavaCalls();
    // The same, each after the time of the host's frame clock it was made at ("[1.500] ...").
    std::vector<std::string> takeTimedJavaCalls();
    // From now on that stand-in method ("platform.getCountryCode") throws (until reset).
    void throwFrom(const std::string& ownerAndMethod);

    // Plain static fields of the stand-ins (class names in JNI form: "common/platform").
    void setStaticString(const char* className, const char* field, const std::string& value);
    void setStaticInt(const char* className, const char* field, int value);
    void setStaticBool(const char* className, const char* field, bool value);
    std::string getStaticString(const char* className, const char* field);
    int getStaticInt(const char* className, const char* field);

    // The stand-in ad networks' frame clock: a frame of dt begins (the clock moves on), and a
    // frame ends (the reports due are delivered on this thread).
    void beginAdNetworkFrame(double dt);
    void endAdNetworkFrame();
    // An adnet (or network) command of the host's scripts; empty when done, else why not.
    std::string adNetworkCommand(const std::vector<std::string>& words);
    std::string dumpAdNetwork();

    // Runs a host script against the engine of this program; the host's exit code.
    int runScript(const std::string& text, float dt = 1.0f / 60.0f);

    // The built host's launcher, for tests that run it as a program.
    static std::string launcherPath();

private:
    JavaSide() = default;
    bool start();
    jfieldID staticField(JNIEnv* env, jclass cls, const char* field, const char* signature);

    JavaVM* _vm = nullptr;
};

} // namespace hostsupport
