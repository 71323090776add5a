#include "sdk/core/KorvathUserData.h"

#include "engine/JniHelper.h"

namespace {

constexpr const char* kPlatformClass = "common/platform";
constexpr const char* kFirstVersionKey = "StatisticsFirstVersionCode";

} // namespace

KorvathUserData* KorvathUserData::getInstance() {
    static KorvathUserData* instance = new KorvathUserData(); // lives as long as the process
    return instance;
}

int KorvathUserData::getAppVersion() const {
    return engine::JniHelper::callStaticIntMethod(kPlatformClass, "getAppVersion", "()I").value_or(0);
}

int KorvathUserData::getFirstAppVersion() const {
    using engine::JniHelper;
    const int stored = JniHelper::callStaticIntMethod(kPlatformClass, "getIntForKey",
                                                      "(Ljava/lang/String;I)I", kFirstVersionKey, 0)
                           .value_or(0);
    if (stored != 0) return stored;
    // The first read of the installation records the version it was installed with.
    const int current = getAppVersion();
    JniHelper::callStaticVoidMethod(kPlatformClass, "setIntForKey", "(Ljava/lang/String;I)V",
                                    kFirstVersionKey, current);
    return current;
}
