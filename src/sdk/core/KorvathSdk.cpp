#include "sdk/core/KorvathSdk.h"

#include "engine/Log.h"

KorvathSdk* KorvathSdk::getInstance() {
    static KorvathSdk* instance = new KorvathSdk(); // lives as long as the process
    return instance;
}

void KorvathSdk::setLogMode(bool on) {
    _logMode = on;
    engine::log("KorvathSdk::setLogMode %d", on ? 1 : 0);
}

void KorvathSdk::init(KorvathDelegate* delegate, int levelType, int usrGroup) {
    _delegate = delegate;
    _levelType = levelType;
    _usrGroup = usrGroup;
    ++_initCount;
    engine::log("KorvathSdk::init level type %d, group %d", levelType, usrGroup);
}

void KorvathSdk::requestDeviceId() {
    engine::log("KorvathSdk::requestDeviceId");
}

void KorvathSdk::applicationDidEnterBackground() {
    engine::log("KorvathSdk::applicationDidEnterBackground");
}

void KorvathSdk::applicationWillEnterForeground() {
    engine::log("KorvathSdk::applicationWillEnterForeground");
}
