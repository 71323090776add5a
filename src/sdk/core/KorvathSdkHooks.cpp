/*
 * Stores four callbacks in function-local statics and forwards calls to them. Because each static
 * is built on first use, a setter may run during static initialisation in another source file and
 * still find a constructed object. Setting again replaces the earlier callback, and setting an
 * empty one disconnects it.
 */
#include "sdk/core/KorvathSdkHooks.h"

#include <utility>

KorvathSdkHooks::LevelStart& KorvathSdkHooks::startHook() {
    static LevelStart hook;
    return hook;
}

KorvathSdkHooks::LevelEnd& KorvathSdkHooks::endHook() {
    static LevelEnd hook;
    return hook;
}

KorvathSdkHooks::SwitchQuery& KorvathSdkHooks::behaviorQuery() {
    static SwitchQuery query;
    return query;
}

KorvathSdkHooks::DelegateQuery& KorvathSdkHooks::delegateQuery() {
    static DelegateQuery query;
    return query;
}

void KorvathSdkHooks::setLevelStart(LevelStart hook) {
    startHook() = std::move(hook);
}

void KorvathSdkHooks::setLevelEnd(LevelEnd hook) {
    endHook() = std::move(hook);
}

void KorvathSdkHooks::setUserBehaviorQuery(SwitchQuery query) {
    behaviorQuery() = std::move(query);
}

// The emptiness test comes first because calling an empty std::function throws
// std::bad_function_call.
void KorvathSdkHooks::levelStart(int level) {
    if (startHook()) startHook()(level);
}

void KorvathSdkHooks::levelEnd(int level, int result) {
    if (endHook()) endHook()(level, result);
}

// The && stops at an empty query, which gives false without a call.
bool KorvathSdkHooks::isUserBehaviorData() {
    return behaviorQuery() && behaviorQuery()();
}

void KorvathSdkHooks::setDelegateQuery(DelegateQuery query) {
    delegateQuery() = std::move(query);
}

KorvathDelegate* KorvathSdkHooks::delegate() {
    return delegateQuery() ? delegateQuery()() : nullptr;
}
