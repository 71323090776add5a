/*
 * Answers setting queries from an INI asset held in memory. getInstance loads it once through
 * init, and the getters then look up a section and key, each with its own default, so an empty
 * reader needs no special handling. The start version is the exception: it is also written to the
 * engine's settings store, and the stored value wins over the asset from then on.
 */
#include "sdk/core/KorvathAppConfig.h"

// Narrow text only, no wide-character conversion; the reader is compiled in this file.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <cstdlib>

#include "numbertext/NumberText.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/core/KorvathPlatform.h"

// Defined here so that the header needs only the name and does not pull in the INI library.
struct KorvathAppConfig::Ini : CSimpleIniA {
    // Single values, no multi-line values, not UTF-8 aware.
    Ini() : CSimpleIniA(false, false, false) {}
};

namespace {

constexpr float kDefaultBannerRefreshSeconds = 50.0f;

} // namespace

KorvathAppConfig::KorvathAppConfig() : _ini(std::make_unique<Ini>()) {}

// Has to stand in this file: unique_ptr can delete an Ini only where the type is complete.
KorvathAppConfig::~KorvathAppConfig() = default;

KorvathAppConfig* KorvathAppConfig::getInstance() {
    static KorvathAppConfig* instance = [] {
        auto* config = new KorvathAppConfig(); // lives as long as the process
        config->init();
        return config;
    }();
    return instance;
}

void KorvathAppConfig::init() {
    // Clears earlier entries, so a repeated call does not mix old and new settings.
    _ini->Reset();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(kFileName);
    if (path.empty()) {
        KorvathTool::Log("KorvathAppConfig: no %s, every setting takes its default", kFileName);
        return;
    }
    const std::string text = files->getStringFromFile(path);
    if (_ini->LoadData(text.data(), text.size()) < 0) {
        // Drops whatever was loaded before the error, so the defaults apply to all settings rather
        // than to some.
        _ini->Reset();
        KorvathTool::Log("KorvathAppConfig: %s cannot be read, every setting takes its default", kFileName);
    }
}

// The fallback serves for a missing key and also for a value the library does not recognise as a
// yes or no.
bool KorvathAppConfig::boolValue(const char* section, const std::string& key, bool fallback) const {
    return _ini->GetBoolValue(section, key.c_str(), fallback);
}

bool KorvathAppConfig::isUseAdSdk() {
    return boolValue("ad", "isUseAdSdk", true);
}

bool KorvathAppConfig::isTestOpen(const std::string& name) {
    return boolValue("is_test_open", name, false);
}

int KorvathAppConfig::getTestInt(const std::string& name) {
    return static_cast<int>(_ini->GetLongValue("is_test_open", name.c_str(), 0));
}

std::string KorvathAppConfig::getTestString(const std::string& name) {
    // The explicit "" matters: the library's own default is a null pointer, from which no
    // std::string may be built.
    return _ini->GetValue("is_test_open", name.c_str(), "");
}

int KorvathAppConfig::getEventConfig_InGameTimeIntervalForEvent3_Minute() {
    return static_cast<int>(_ini->GetLongValue("event_config", "kInGameTimeIntervalForEvent3", 20));
}

bool KorvathAppConfig::isSet0_TotalAdWorth3() {
    return boolValue("event_config", "is_set0_TotalAdWorth3", true);
}

bool KorvathAppConfig::isEventOpen(const std::string& name) {
    return boolValue("event_config", name, false);
}

bool KorvathAppConfig::isRequestGoogleS2S() {
    return boolValue("gs2s", "isRequestGoogleS2S", false);
}

std::string KorvathAppConfig::getGoogleS2SDeviceToken() {
    // Only a non-empty token is kept; while it is empty, each call looks it up again. The link id
    // below works the same way.
    if (_googleS2SToken.empty()) _googleS2SToken = _ini->GetValue("gs2s", "googleS2SToken", "");
    return _googleS2SToken;
}

std::string KorvathAppConfig::getGoogleS2SLinkId() {
    if (_googleS2SLinkId.empty()) _googleS2SLinkId = _ini->GetValue("gs2s", "googleS2SLinkId", "");
    return _googleS2SLinkId;
}

std::string KorvathAppConfig::getSectionString(const std::string& section, const std::string& key) {
    return _ini->GetValue(section.c_str(), key.c_str(), "");
}

std::string KorvathAppConfig::getADIDx8x16() {
    return _ini->GetValue("adidx8x16", "adIDStr", "");
}

// The whole value must be a number: "45" gives 45, while "30s" is read as 30 with 2 of its 3
// characters used and therefore gives 50. The range is not checked, so a caller can receive zero
// or a negative number.
float KorvathAppConfig::getBannerRefreshTime(const std::string& name) {
    const std::string value = _ini->GetValue("banner_refresh_time", name.c_str(), "");
    if (value.empty() || value.size() >= 64) return kDefaultBannerRefreshSeconds;
    // Leading blanks and a "+" as the C library takes them; anything after the number is not one.
    float seconds = 0;
    size_t used = 0;
    if (numbertext::leading(value, seconds, &used) != numbertext::Read::ok || used != value.size())
        return kDefaultBannerRefreshSeconds;
    return seconds;
}

bool KorvathAppConfig::isSectionOpenBool(const std::string& section, const std::string& key) {
    return boolValue(section.c_str(), key, false);
}

// Asks memory, then the settings store, then the asset, then the running version, with -1 meaning
// "not known" at each step. If version 12 is the first to ask and the asset has no entry, 12 is
// stored, and a later version 15 still gets 12.
int KorvathAppConfig::getAdSourceStartAppVersion() {
    if (_adSourceStartAppVersion != -1) return _adSourceStartAppVersion;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    _adSourceStartAppVersion = store->getIntegerForKey(kStartVersionKey, -1);
    if (_adSourceStartAppVersion != -1) return _adSourceStartAppVersion;
    // The empty section name addresses keys that stand before the first section header.
    int version = static_cast<int>(_ini->GetLongValue("", "adSourceStartAppVersion", -1));
    if (version == -1) version = KorvathPlatform::getAppVersion();
    store->setIntegerForKey(kStartVersionKey, version);
    // Written out at once, so the decision is not left waiting for a later save.
    store->flush();
    _adSourceStartAppVersion = version;
    return version;
}
