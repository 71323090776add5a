/*
 * Brings up one JVM inside the process and steers the host's Java classes through static calls and
 * static fields. The first get() builds the object, and start() creates the VM, hands it to
 * JniHelper, registers the native methods and resets the Java side, in that order. After that the
 * methods are thin: they name a class, a method and a JNI signature, and JniHelper makes the call.
 * What they change lives in Java static state, so it is shared by the whole process. A set-up
 * error such as a wrong class or field name ends the program through fail().
 */
#include "host_support/JavaSide.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "HostBattle.h"
#include "engine/AndroidBridge.h"
#include "engine/HostProbe.h"
#include "engine/JniHelper.h"
#include "sdk/AdSource/AdSourcePlatformUtils.h"
#include "sdk/ads/AdJniHelper.h"
#include "sdk/core/KorvathNatives.h"

namespace hostsupport {

using engine::JniHelper;
using engine::JniLocalRef;

namespace {
// Class names are in JNI form, with slashes instead of dots, as class lookup through JNI needs.
constexpr const char* kPlatform = "common/platform";
constexpr const char* kEngineHelper = "org/merivand/engine/EngineHelper";
constexpr const char* kActivity = "org/merivand/game/AppActivity";
constexpr const char* kJavaCalls = "org/merivand/host/JavaCalls";
constexpr const char* kAdNetwork = "org/merivand/host/AdNetwork";

// Splits at line feeds: "a\n\nb\n" gives "a", "" and "b", so a final line feed adds no empty
// entry, and an empty text gives an empty list.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        out.push_back(text.substr(start, end - start));
        // Without a further line feed end is text.size(), so start lands one past it and the loop
        // ends.
        start = end + 1;
    }
    return out;
}

// Allocated on first use and never freed, so it can be used from static initializers and
// destructors in other files.
std::string& classPathFirst() {
    static std::string* directory = new std::string(); // read once, when the JVM starts
    return *directory;
}
bool gStarted = false;

// Aborts rather than throws, so no destructors run. Since it never returns, callers can go on as
// if their check had held.
[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "host_support: %s\n", message.c_str());
    std::abort();
}
} // namespace

// The static's initializer runs once, and other threads calling get() meanwhile wait for it.
// Nothing that start() runs may call get(), as re-entering the initializer is undefined behaviour.
JavaSide& JavaSide::get() {
    static JavaSide* side = [] {
        gStarted = true;
        auto* s = new JavaSide(); // lives with the process, as the JVM does
        if (!s->start()) fail("could not start the Java VM over " MERIVAND_HOST_CLASSPATH);
        return s;
    }();
    return *side;
}

// After the start, the directory already in use is accepted again, so repeated set-up does no
// harm. The texts are compared as they stand: "/t/a" and "/t/a/" count as different, and the
// second aborts.
void JavaSide::putFirstOnClassPath(const std::string& directory) {
    if (gStarted) {
        if (classPathFirst() == directory) return;
        fail("the Java VM has started already; " + directory + " cannot go first on its class path");
    }
    classPathFirst() = directory;
}

bool JavaSide::start() {
    // The colon is added only with a directory, since an empty class path entry would mean the
    // current directory. "/t/a" gives "/t/a:" before the host's own path.
    const std::string first = classPathFirst().empty() ? std::string() : classPathFirst() + ":";
    std::vector<std::string> texts = {
        "-Djava.class.path=" + first + MERIVAND_HOST_CLASSPATH,
        "-Xrs", // leaves the program's signals alone (Ctrl-C, the sanitizers' reports)
        "-Xcheck:jni",
        "-XX:+UseSerialGC",
        "-XX:TieredStopAtLevel=1",
    };
    // The options point into the strings of texts, so texts must not change or go away before
    // JNI_CreateJavaVM returns.
    std::vector<JavaVMOption> options(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        options[i].optionString = &texts[i][0];
        options[i].extraInfo = nullptr;
    }
    JavaVMInitArgs args;
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(options.size());
    args.options = options.data();
    // With JNI_FALSE an option this JVM does not know makes the creation fail, instead of being
    // dropped silently.
    args.ignoreUnrecognized = JNI_FALSE;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&_vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) return false;

    // Must come before the registrations and calls below, which reach the VM through the helper.
    JniHelper::initialize(_vm);
    if (!engine::AndroidBridge::registerNatives() || !engine::HostProbe::registerNatives() ||
        !battleharness::HostBattle::registerNatives())
        fail("could not register the engine's native methods");
    // A Java side that stands in without them (lacking methods) keeps them unbound.
    KorvathNatives::registerNatives();
    AdJniHelper::registerNatives();
    adsource::AdSourcePlatformUtils::registerNatives();
    if (!JniHelper::callStaticVoidMethod("org/merivand/host/NativeLibrary", "markRegisteredByProcess", "()V"))
        fail("no loader class in " MERIVAND_HOST_CLASSPATH);
    // Runs on this object directly, because get() is still inside its initializer here.
    reset();
    return true;
}

// Asked for anew each time, because a JNIEnv is valid only on its own thread; don't keep one in a
// member.
JNIEnv* JavaSide::env() const {
    return JniHelper::getEnv();
}

// The VM, its class path and the registered natives stay as they are. A test's own settings, such
// as a package name, belong after this call, which would undo them.
void JavaSide::reset() {
    JniHelper::callStaticVoidMethod(kJavaCalls, "reset", "()V");
    JniHelper::callStaticVoidMethod(kPlatform, "reset", "()V");
    JniHelper::callStaticVoidMethod(kEngineHelper, "reset", "()V");
    JniHelper::callStaticVoidMethod(kActivity, "reset", "()V");
    JniHelper::callStaticVoidMethod(kAdNetwork, "reset", "()V");
}

void JavaSide::setPackageName(const std::string& name) {
    JniHelper::callStaticVoidMethod(kEngineHelper, "setPackageName", "(Ljava/lang/String;)V", name);
}

void JavaSide::openPlatformStore(const std::string& writableDirectory) {
    JniHelper::callStaticVoidMethod(kPlatform, "openStore", "(Ljava/lang/String;)V", writableDirectory);
}

// True goes through the activity's whole reset, so whatever else that restores goes back to its
// default too; false only sets the instance to null.
void JavaSide::setActivityPresent(bool present) {
    if (present)
        JniHelper::callStaticVoidMethod(kActivity, "reset", "()V");
    else
        JniHelper::callStaticVoidMethod(kActivity, "setInstance", "(Ljava/lang/Object;)V", nullptr);
}

void JavaSide::setDeviceLanguage(const std::string& code) {
    JniHelper::callStaticVoidMethod(kEngineHelper, "setCurrentLanguage", "(Ljava/lang/String;)V", code);
}

void JavaSide::addInstalledApp(const std::string& packageName) {
    JniHelper::callStaticVoidMethod(kPlatform, "addInstalledApp", "(Ljava/lang/String;)V", packageName);
}

// A call that gives no value reads as an empty list, the same as when nothing was recorded.
std::vector<std::string> JavaSide::takeJavaCalls() {
    return lines(JniHelper::callStaticStringMethod(kJavaCalls, "take", "()Ljava/lang/String;").value_or(""));
}

std::vector<std::string> JavaSide::takeTimedJavaCalls() {
    return lines(
        JniHelper::callStaticStringMethod(kJavaCalls, "takeTimed", "()Ljava/lang/String;").value_or(""));
}

void JavaSide::beginAdNetworkFrame(double dt) {
    JniHelper::callStaticVoidMethod(kAdNetwork, "beginFrame", "(D)V", dt);
}

void JavaSide::endAdNetworkFrame() {
    JniHelper::callStaticVoidMethod(kAdNetwork, "endFrame", "()V");
}

// An empty answer means success, so a call that gives no value is turned into a text, which the
// caller reads as a failure. The array's local reference is held until the call has returned.
std::string JavaSide::adNetworkCommand(const std::vector<std::string>& words) {
    JNIEnv* e = env();
    JniLocalRef<jobjectArray> array(e, JniHelper::toJStringArray(e, words));
    return JniHelper::callStaticStringMethod("org/merivand/host/Host", "java",
                                             "([Ljava/lang/String;)Ljava/lang/String;", array.get())
        .value_or("the host did not answer");
}

std::string JavaSide::dumpAdNetwork() {
    return JniHelper::callStaticStringMethod(kAdNetwork, "dump", "()Ljava/lang/String;").value_or("");
}

void JavaSide::throwFrom(const std::string& ownerAndMethod) {
    JniHelper::callStaticVoidMethod(kJavaCalls, "throwFrom", "(Ljava/lang/String;)V", ownerAndMethod);
}

// GetStaticFieldID leaves a Java exception pending when the field is missing, and few JNI calls
// are allowed in that state, so the exception is caught before anything else happens. The
// signature must match the declared type exactly: "I" finds an int, but not a long or an Integer.
jfieldID JavaSide::staticField(JNIEnv* env, jclass cls, const char* field, const char* signature) {
    jfieldID id = env->GetStaticFieldID(cls, field, signature);
    if (JniHelper::catchException(env, std::string("host_support: field ") + field) || !id)
        fail(std::string("no static field ") + field + " " + signature);
    return id;
}

void JavaSide::setStaticString(const char* className, const char* field, const std::string& value) {
    JNIEnv* e = env();
    JniLocalRef<jclass> cls = JniHelper::findClass(className);
    if (!cls) fail(std::string("no class ") + className);
    JniLocalRef<jstring> text(e, JniHelper::toJString(e, value));
    e->SetStaticObjectField(cls.get(), staticField(e, cls.get(), field, "Ljava/lang/String;"), text.get());
}

void JavaSide::setStaticInt(const char* className, const char* field, int value) {
    JNIEnv* e = env();
    JniLocalRef<jclass> cls = JniHelper::findClass(className);
    if (!cls) fail(std::string("no class ") + className);
    e->SetStaticIntField(cls.get(), staticField(e, cls.get(), field, "I"), value);
}

void JavaSide::setStaticBool(const char* className, const char* field, bool value) {
    JNIEnv* e = env();
    JniLocalRef<jclass> cls = JniHelper::findClass(className);
    if (!cls) fail(std::string("no class ") + className);
    e->SetStaticBooleanField(cls.get(), staticField(e, cls.get(), field, "Z"), value ? JNI_TRUE : JNI_FALSE);
}

// The cast to jstring holds because staticField() has only accepted a field declared as String.
std::string JavaSide::getStaticString(const char* className, const char* field) {
    JNIEnv* e = env();
    JniLocalRef<jclass> cls = JniHelper::findClass(className);
    if (!cls) fail(std::string("no class ") + className);
    JniLocalRef<jstring> text(e, static_cast<jstring>(e->GetStaticObjectField(
                                     cls.get(), staticField(e, cls.get(), field, "Ljava/lang/String;"))));
    return JniHelper::toString(e, text.get());
}

int JavaSide::getStaticInt(const char* className, const char* field) {
    JNIEnv* e = env();
    JniLocalRef<jclass> cls = JniHelper::findClass(className);
    if (!cls) fail(std::string("no class ") + className);
    return e->GetStaticIntField(cls.get(), staticField(e, cls.get(), field, "I"));
}

// Gives -1 when the Java call yields no value, so that a run that broke off is not taken for exit
// code 0.
int JavaSide::runScript(const std::string& text, float dt) {
    return JniHelper::callStaticIntMethod("org/merivand/host/Host", "runScriptText", "(Ljava/lang/String;F)I",
                                          text, dt)
        .value_or(-1);
}

// The path is fixed when this code is compiled, so a launcher that moves needs a rebuild.
std::string JavaSide::launcherPath() {
    return MERIVAND_HOST_LAUNCHER;
}

} // namespace hostsupport

// LeakSanitizer reads this when the JVM runs inside a test program: what the JVM's own
// libraries keep until exit is theirs, not ours.
extern "C" const char* __lsan_default_suppressions() {
    // One pattern a line; each is matched against the frames of a leak's allocation stack, so a
    // leak is left out of the report as soon as one frame lies in these libraries.
    return "leak:libjvm.so\nleak:libjli.so\nleak:libjava.so\n";
}
