// The native methods of the host's "org/merivand/host/BattleProbe", found by name.
#include <jni.h>

#include <string>
#include <vector>

#include "HostBattle.h"
#include "engine/JniHelper.h"

using battleharness::HostBattle;
using engine::JniHelper;

extern "C" {

// To be called once a frame is done: the frame's changes are logged first, and the autopilot then
// makes its move. The work stays inside the guardEntry body, since a C++ exception must not unwind
// into the Java VM.
JNIEXPORT void JNICALL Java_org_merivand_host_BattleProbe_nativeAfterFrame(JNIEnv*, jclass, jlong frame) {
    JniHelper::guardEntry("BattleProbe.nativeAfterFrame", [&] { HostBattle::get().afterFrame(frame); });
}

JNIEXPORT void JNICALL Java_org_merivand_host_BattleProbe_nativeFinish(JNIEnv*, jclass, jlong frame) {
    JniHelper::guardEntry("BattleProbe.nativeFinish", [&] { HostBattle::get().finish(frame); });
}

// False means the wait was not accepted: an unknown kind, a state that is not a whole number, or
// an empty text for "log". It does not say whether the wait is met.
JNIEXPORT jboolean JNICALL Java_org_merivand_host_BattleProbe_nativeWatch(JNIEnv* env, jclass, jstring kind,
                                                                          jstring argument) {
    return JniHelper::guardEntry("BattleProbe.nativeWatch", static_cast<jboolean>(JNI_FALSE), [&] {
        return static_cast<jboolean>(
            HostBattle::get().watch(JniHelper::toString(env, kind), JniHelper::toString(env, argument)));
    });
}

// Tests the wait and returns at once, so the caller has to ask again until it is true.
JNIEXPORT jboolean JNICALL Java_org_merivand_host_BattleProbe_nativeWatchMet(JNIEnv*, jclass) {
    return JniHelper::guardEntry("BattleProbe.nativeWatchMet", static_cast<jboolean>(JNI_FALSE),
                                 [&] { return static_cast<jboolean>(HostBattle::get().watchMet()); });
}

JNIEXPORT jobjectArray JNICALL Java_org_merivand_host_BattleProbe_nativeCommand(JNIEnv* env, jclass,
                                                                                jobjectArray words) {
    return JniHelper::guardEntry(
        "BattleProbe.nativeCommand", static_cast<jobjectArray>(nullptr), [&]() -> jobjectArray {
            // Two strings go back, the outcome and then the text: "where" gives "ok" and a
            // sentence, an unknown verb gives "failed" and the list of commands.
            std::string out;
            const bool ok = HostBattle::get().command(JniHelper::toStrings(env, words), out);
            return JniHelper::toJStringArray(env, {ok ? "ok" : "failed", out});
        });
}

} // extern "C"

// Binds each Java method to its function by name and signature, where J is long, Z boolean and V
// void. Both must match the Java declaration, so a change here needs the same change in that
// class.
bool battleharness::HostBattle::registerNatives() {
    return JniHelper::registerNatives(
        "org/merivand/host/BattleProbe",
        {{"nativeAfterFrame", "(J)V",
          reinterpret_cast<void*>(Java_org_merivand_host_BattleProbe_nativeAfterFrame)},
         {"nativeFinish", "(J)V", reinterpret_cast<void*>(Java_org_merivand_host_BattleProbe_nativeFinish)},
         {"nativeWatch", "(Ljava/lang/String;Ljava/lang/String;)Z",
          reinterpret_cast<void*>(Java_org_merivand_host_BattleProbe_nativeWatch)},
         {"nativeWatchMet", "()Z",
          reinterpret_cast<void*>(Java_org_merivand_host_BattleProbe_nativeWatchMet)},
         {"nativeCommand", "([Ljava/lang/String;)[Ljava/lang/String;",
          reinterpret_cast<void*>(Java_org_merivand_host_BattleProbe_nativeCommand)}});
}
