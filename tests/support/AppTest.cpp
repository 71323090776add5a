/*
 * Puts each application test on a fresh install with a fixed clock, and records once per process
 * what the first DataManager::getInstance does on one. That record is made by a global
 * environment, which GoogleTest sets up before the first test, and is read through firstLaunch().
 * The engine objects are singletons shared by the tests of a process, so AppTest::SetUp brings
 * them back to a known state under a directory named after the test.
 */
#include "support/AppTest.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "analytics/AnalyticsKit.h"
#include "app/AppDelegate.h"
#include "base/DataManager.h"
#include "base/GameClock.h"
#include "base/QXSQLiteManager.h"
#include "engine/engine.h"

namespace apptest {

namespace fs = std::filesystem;

std::string freshDirectory(const std::string& name) {
    // The process id keeps test programs that run at the same time out of each other's
    // directories.
    const fs::path dir =
        fs::path(MERIVAND_BINARY_DIR) / "test-tmp" / "app" / (name + "-" + std::to_string(getpid()));
    std::error_code ec;
    // An earlier process may have had the same id, so anything it left is removed first. A missing
    // directory is no error here.
    fs::remove_all(dir, ec);
    fs::create_directories(dir, ec);
    return dir.string();
}

void freshInstall(const std::string& name) {
    // The path changes first, so that the reload meets the new, empty directory and not the
    // previous test's store.
    engine::FileUtils::getInstance()->configureWritablePath(freshDirectory(name));
    engine::UserDefault::getInstance()->reload();
    analytics::AnalyticsKit::getInstance()->reset();
}

void AppTest::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    // Names of parameterised tests contain '/', which would turn the one directory into nested
    // ones.
    for (char& c : name)
        if (c == '/') c = '_';
    freshInstall(name);
    directory = engine::FileUtils::getInstance()->getWritablePath();
    engine::Director::getInstance()->reset();
    setNow(kStartTime);
}

void AppTest::TearDown() {
    GameClock::setSource(nullptr);
    engine::Director::getInstance()->reset();
    std::error_code ec;
    fs::remove_all(directory, ec);
}

void AppTest::setNow(time_t now) {
    _now = now;
    // The lambda holds a copy of the time, so the clock stands still until the next setNow and
    // does not depend on the fixture's lifetime.
    GameClock::setSource([now] { return now; });
}

void AppTest::restart() {
    engine::UserDefault::getInstance()->reload();
}

namespace {

// Filled by FirstLaunchEnvironment; ran stays false until its SetUp has got past creating the
// DataManager.
FirstLaunch gFirstLaunch;

size_t countLines(const std::string& path) {
    std::ifstream in(path);
    size_t n = 0;
    for (std::string line; std::getline(in, line);)
        ++n;
    return n;
}

// Runs before every test of the program, so that the first getInstance of the process meets
// a fresh install whatever tests are selected.
class FirstLaunchEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        freshInstall("first-launch");
        auto* kit = analytics::AnalyticsKit::getInstance();
        AppDelegate::connectSavedProgress();
        DataManager* data = DataManager::getInstance();
        FirstLaunch& r = gFirstLaunch;
        r.ran = true;
        r.coins = data->getCoinNum();
        r.energy = data->getEnergyNum();
        r.levelPass = data->getLevelPass();
        r.oldPhone = data->getIsOldPhone();
        for (int p = 0; p < 5; ++p) {
            r.planesUnlocked[p] = data->getIsUnlockPlane(p);
            r.planeLevels[p] = data->getPlaneLevel(p);
            // Planes count from 0 and the weapon types used here from 1, so plane 0 asks for type
            // 1 and plane 4 for type 5.
            r.designs[p] = data->getDesignNum(static_cast<WeaponType>(p + 1));
        }
        // The fallback text tells an absent key from one that holds an empty string.
        r.datText = engine::UserDefault::getInstance()->getStringForKey("dat", "<missing>");
        const auto reports = kit->getEvents("TA_RES_GET_COIN");
        r.coinReports = reports.size();
        if (!reports.empty()) {
            r.reportSource = reports[0].properties["ta_res_source"].string_value();
            r.reportNum = reports[0].properties["ta_res_num"].int_value();
        }
        r.eventFileLines = countLines(kit->getEventLogPath());
        // Called again for its effect alone: if coinReportsLater is above coinReports, the second
        // call has reported coins once more.
        DataManager::getInstance();
        r.coinReportsLater = kit->getEvents("TA_RES_GET_COIN").size();
        _directory = engine::FileUtils::getInstance()->getWritablePath();
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(_directory, ec);
    }

private:
    std::string _directory;
};

// Registered while the program's globals are initialised, so it is in place before the tests run.
// GoogleTest takes ownership and deletes the object.
[[maybe_unused]] const auto* gEnvironment = ::testing::AddGlobalTestEnvironment(new FirstLaunchEnvironment);

} // namespace

const FirstLaunch& firstLaunch() {
    return gFirstLaunch;
}

::testing::AssertionResult openSampleDatabase(const std::string& path) {
    std::error_code ec;
    // The tests open a copy, so what they write does not reach the built database. An older copy
    // at the path is overwritten.
    std::filesystem::copy_file(std::string(MERIVAND_BINARY_DIR) + "/assets/PlaneDB.db", path,
                               std::filesystem::copy_options::overwrite_existing, ec);
    if (ec)
        return ::testing::AssertionFailure()
               << "the sample game database is built into build/assets: " << ec.message();
    if (QXSQLiteManager::getInstance()->initDB(path) != 0)
        return ::testing::AssertionFailure() << "cannot open " << path;
    return ::testing::AssertionSuccess();
}

} // namespace apptest
