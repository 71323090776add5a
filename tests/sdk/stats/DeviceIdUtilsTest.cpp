/*
 * Checks which device id is handed out. An id in the engine's settings store wins; without one the
 * Java side's id is returned and stored, unless it has 50 characters, when the shared id is
 * returned and nothing is stored. The helpers read the store and set the Java side's id directly,
 * so a test sees what a call left behind.
 */
#include <string>

#include "engine/UserDefault.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/stats/DeviceIdUtils.h"
#include "support/EventLogTest.h"

namespace {

class DeviceIdUtilsTest : public eventlogtest::EventLogTest {
protected:
    static std::string stored() {
        return engine::UserDefault::getInstance()->getStringForKey("diu_did_21038");
    }
    static void javaId(const std::string& id) { KorvathFile::getInstance()->setDeviceId(id); }
};

TEST_F(DeviceIdUtilsTest, AStoredIdIsKeptWhateverTheJavaSideSaysLater) {
    javaId("first-id");
    EXPECT_EQ(DeviceIdUtils::getDeviceId(), "first-id");
    EXPECT_EQ(stored(), "first-id");
    javaId("second-id");
    EXPECT_EQ(DeviceIdUtils::getDeviceId(), "first-id");
}

TEST_F(DeviceIdUtilsTest, AFiftyCharacterIdStandsForTheSharedIdAndIsNeverStored) {
    setJava("localSharedDeviceId", "shared-id");
    struct Case {
        size_t length;
        bool stored;
    };
    for (const Case& c : {Case{49, true}, Case{50, false}, Case{51, true}}) {
        // A stored id would win over the new one, so the id left by the case before must go first.
        engine::UserDefault::getInstance()->deleteValueForKey("diu_did_21038");
        const std::string id(c.length, 'd');
        javaId(id);
        EXPECT_EQ(DeviceIdUtils::getDeviceId(), c.stored ? id : "shared-id") << c.length;
        EXPECT_EQ(stored(), c.stored ? id : "") << c.length;
    }
    // Asked again every time while the Java side's id has 50 characters.
    engine::UserDefault::getInstance()->deleteValueForKey("diu_did_21038");
    javaId(std::string(50, 'd'));
    EXPECT_EQ(DeviceIdUtils::getDeviceId(), "shared-id");
    setJava("localSharedDeviceId", "shared-id-2");
    EXPECT_EQ(DeviceIdUtils::getDeviceId(), "shared-id-2");
}

TEST_F(DeviceIdUtilsTest, NoIdYetGivesEmptyAndStoresNothing) {
    EXPECT_EQ(DeviceIdUtils::getDeviceId(), "");
    // An absent key and a stored empty text both read as "", hence the separate check of the key.
    EXPECT_FALSE(engine::UserDefault::getInstance()->hasKey("diu_did_21038"));
    javaId("late-id");
    EXPECT_EQ(DeviceIdUtils::getDeviceId(), "late-id");
}

} // namespace
