#include "sdk/core/KorvathLanguage.h"

#include <gtest/gtest.h>

#include <string>

#include "host_support/JavaSide.h"
#include "support/SdkTest.h"

namespace {

const std::string kEnglishButton = "Accept";
const std::string kEnglishLink = "Privacy Policy";

class KorvathLanguageTest : public sdktest::SdkTest {
protected:
    static void speak(const std::string& code) { hostsupport::JavaSide::get().setDeviceLanguage(code); }
};

TEST_F(KorvathLanguageTest, TheTextsAreEnglishUntilTheFirstInstance) {
    speak("de");
    EXPECT_EQ(KorvathLanguage::_privacyButton, kEnglishButton);
    EXPECT_EQ(KorvathLanguage::_privacyDes,
              "To continue, you need to confirm that you have read and agree to our Privacy Policy");
    KorvathLanguage::getInstance();
    EXPECT_EQ(KorvathLanguage::_privacyButton, "Akzeptieren");
    EXPECT_EQ(KorvathLanguage::_privacyLink, "Datenschutz-Bestimmungen");
}

TEST_F(KorvathLanguageTest, TheDeviceLanguageChoosesTheTexts) {
    struct Row {
        const char* code;
        std::string link, button;
    };
    const Row rows[] = {
        {"zh", "隐私政策", "接受"},
        {"ja", "プライバシーポリシー", "同意する"},
        {"ro", "Politica de confidentialitate", "Accept"}, // the English-spelled caption
        {"ms", "Dasar Privasi", "Terima"},
        {"in", "Kebijakan Privasi", "Terima"},
        {"tl", "Patakaran sa Pagkapribado", "Tanggapin"},
        {"nl", kEnglishLink, kEnglishButton},
        {"nb", kEnglishLink, kEnglishButton},
        {"id", kEnglishLink, kEnglishButton}, // not "in"
        {"xx", kEnglishLink, kEnglishButton},
    };
    for (const Row& row : rows) {
        relaunch();
        speak(row.code);
        KorvathLanguage::getInstance();
        EXPECT_EQ(KorvathLanguage::_privacyLink, row.link) << row.code;
        EXPECT_EQ(KorvathLanguage::_privacyButton, row.button) << row.code;
    }
}

TEST_F(KorvathLanguageTest, ALanguageChangeShowsAtTheNextLaunch) {
    speak("fr");
    KorvathLanguage* first = KorvathLanguage::getInstance();
    speak("es");
    EXPECT_EQ(KorvathLanguage::getInstance(), first);
    EXPECT_EQ(KorvathLanguage::_privacyButton, "Acceptez");
    relaunch();
    speak("es");
    KorvathLanguage::getInstance();
    EXPECT_EQ(KorvathLanguage::_privacyButton, "Aceptar");
}

} // namespace
