/*
 * Keeps a pointer to the current Application object and finds out the device language, both as a
 * code asked from Java and as a LanguageType. The object registers itself when it is built and is
 * null to callers before that.
 */
#include "engine/Application.h"

#include <utility>

#include "engine/AndroidBridge.h"
#include "engine/JniHelper.h"
#include "engine/Log.h"

namespace engine {
namespace {
Application* gApplication = nullptr;
}

Application::Application() {
    gApplication = this;
}
Application::~Application() {
    // If a newer object has taken over, destroying the older one must not clear its pointer.
    if (gApplication == this) gApplication = nullptr;
}
Application* Application::getInstance() {
    return gApplication;
}

// Just logs the address and reports failure.
bool Application::openURL(const std::string& url) {
    log("Application: no browser to open %s", url.c_str());
    return false;
}

LanguageType Application::getCurrentLanguage() {
    return languageForCode(getCurrentLanguageCode());
}

std::string Application::getCurrentLanguageCode() {
    return deviceLanguageCode();
}

std::string Application::deviceLanguageCode() {
    // Without a Java VM there is no helper to ask, so English is assumed; a missing or empty
    // answer ends the same way.
    if (!JniHelper::getJavaVM()) return "en";
    const std::string code = JniHelper::callStaticStringMethod(AndroidBridge::kHelperClass,
                                                               "getCurrentLanguage", "()Ljava/lang/String;")
                                 .value_or("");
    return code.empty() ? "en" : code;
}

// Compares the whole code, including case, and falls back to English: "pt" gives Portuguese, but a
// code with a region such as "pt-BR" matches no row.
LanguageType Application::languageForCode(const std::string& code) {
    static const std::pair<const char*, LanguageType> kCodes[] = {
        {"en", LanguageType::ENGLISH},   {"zh", LanguageType::CHINESE},    {"fr", LanguageType::FRENCH},
        {"it", LanguageType::ITALIAN},   {"de", LanguageType::GERMAN},     {"es", LanguageType::SPANISH},
        {"nl", LanguageType::DUTCH},     {"ru", LanguageType::RUSSIAN},    {"ko", LanguageType::KOREAN},
        {"ja", LanguageType::JAPANESE},  {"hu", LanguageType::HUNGARIAN},  {"pt", LanguageType::PORTUGUESE},
        {"ar", LanguageType::ARABIC},    {"nb", LanguageType::NORWEGIAN},  {"pl", LanguageType::POLISH},
        {"tr", LanguageType::TURKISH},   {"uk", LanguageType::UKRAINIAN},  {"ro", LanguageType::ROMANIAN},
        {"bg", LanguageType::BULGARIAN}, {"th", LanguageType::THAI},       {"hi", LanguageType::HINDI},
        {"ms", LanguageType::MALAY},     {"in", LanguageType::INDONESIAN}, {"vi", LanguageType::VIETNAMESE},
        {"tl", LanguageType::TAGALOG},
    };
    for (const auto& entry : kCodes)
        if (code == entry.first) return entry.second;
    return LanguageType::ENGLISH;
}

} // namespace engine
