/*
 * A facade that gathers player progress and device facts behind one object. The methods here keep
 * no copy: progress values are read from KorvathFile and device facts from KorvathPlatform at the
 * time of the call, so a caller sees the current value and pays for the lookup again each time.
 * The level entry time is the exception in its source: it comes from a query that other code hands
 * in.
 */
#include "sdk/core/KorvathUserData.h"

#include <utility>

#include "sdk/Tool/KorvathTool.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/core/KorvathPlatform.h"

KorvathUserData* KorvathUserData::getInstance() {
    static KorvathUserData* instance = new KorvathUserData(); // lives as long as the process
    return instance;
}

int KorvathUserData::getPlayNumForLevel(int level) const {
    return KorvathFile::getInstance()->getPlayNumForLevel(level);
}

int KorvathUserData::getCurLevel() const {
    return KorvathFile::getInstance()->getCurLevel();
}

// The write goes straight to KorvathFile, where getCurLevel reads, so there is no second value
// here to keep in step.
void KorvathUserData::setCurLevel(int level) {
    KorvathFile::getInstance()->setCurLevel(level);
}

int KorvathUserData::getLoginGameNum() const {
    return KorvathFile::getInstance()->getLoginGameNum();
}

int KorvathUserData::getFirstLaunchSec() const {
    return KorvathFile::getInstance()->getFirstLaunchSec();
}

int KorvathUserData::getGameTotalTimeSec() const {
    return KorvathFile::getInstance()->getGameTotalTimeSec();
}

int KorvathUserData::getLevelTotalTimeSec() const {
    return KorvathFile::getInstance()->getLevelTotalTimeSec();
}

int KorvathUserData::getMaxLevel() const {
    return KorvathFile::getInstance()->getMaxLevel();
}

std::string KorvathUserData::getRandomUUID() const {
    return KorvathFile::getInstance()->getRandomUUID();
}

int KorvathUserData::getAdShowForDay(int day) const {
    return KorvathFile::getInstance()->getAdShowForDay(day);
}

int KorvathUserData::getFirstAppVersion() const {
    return KorvathFile::getInstance()->getFirstVersionCode();
}

// Built on first use and shared by the whole class, so the query can be set before the singleton
// exists and does not depend on the instance.
KorvathUserData::LevelEntryQuery& KorvathUserData::levelEntryQuery() {
    static LevelEntryQuery query;
    return query;
}

void KorvathUserData::setLevelEntryQuery(LevelEntryQuery query) {
    levelEntryQuery() = std::move(query);
}

int KorvathUserData::getCurEnterLevelTimeSec() const {
    // -1 means that no query is connected; callers must tell it apart from a real number of
    // seconds.
    const LevelEntryQuery& query = levelEntryQuery();
    return query ? query() : -1;
}

std::string KorvathUserData::getDeviceName() const {
    return KorvathPlatform::getDeviceName();
}

std::string KorvathUserData::getDeviceResolution() const {
    return KorvathPlatform::getDeviceResolution();
}

// Each call crosses into Java, so a caller in a loop should keep the result. An answer of 0 can
// mean that the Java method was not found.
int KorvathUserData::getAndroidAPIVersion() const {
    return KorvathPlatform::getAndroidAPIVersion();
}

std::string KorvathUserData::getAndroidVersion() const {
    return KorvathPlatform::getAndroidVersion();
}

std::string KorvathUserData::getCountryCode() const {
    return KorvathPlatform::getCountryCode();
}

int KorvathUserData::getAppVersion() const {
    return KorvathPlatform::getAppVersion();
}

// Unlike the device facts above, the language comes from KorvathTool.
std::string KorvathUserData::getCurrentLanguageCode() const {
    return KorvathTool::getCurrentLanguageCode();
}
