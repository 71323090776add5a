#include "sdk/stats/DeviceIdUtils.h"

#include "engine/UserDefault.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/core/KorvathPlatform.h"

namespace {

const char* const kStoredIdKey = "diu_did_21038";
// The length of the ids the Java side hands out in place of its shared device id.
const size_t kStandInIdLength = 50;

} // namespace

std::string DeviceIdUtils::getDeviceId() {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    const std::string stored = settings->getStringForKey(kStoredIdKey, "");
    if (!stored.empty()) return stored;
    const std::string javaId = KorvathFile::getInstance()->getDeviceId();
    if (javaId.empty()) return "";
    if (javaId.size() == kStandInIdLength) return KorvathPlatform::getLocalSharedDeviceId();
    settings->setStringForKey(kStoredIdKey, javaId);
    return javaId;
}
