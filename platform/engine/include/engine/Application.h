#pragma once
// The application base class: the engine calls the three life-cycle hooks.
//
// The device language comes from the Java side (EngineHelper.getCurrentLanguage: the host and
// tests set it; "en" without a Java side). Its two-letter code maps to a language value by the
// table of LanguageType; any code not in it is English.

#include <string>

#include "engine/GLView.h"

namespace engine {

enum class LanguageType {
    ENGLISH = 0,
    CHINESE,    // "zh"
    FRENCH,     // "fr"
    ITALIAN,    // "it"
    GERMAN,     // "de"
    SPANISH,    // "es"
    DUTCH,      // "nl"
    RUSSIAN,    // "ru"
    KOREAN,     // "ko"
    JAPANESE,   // "ja"
    HUNGARIAN,  // "hu"
    PORTUGUESE, // "pt"
    ARABIC,     // "ar"
    NORWEGIAN,  // "nb"
    POLISH,     // "pl"
    TURKISH,    // "tr"
    UKRAINIAN,  // "uk"
    ROMANIAN,   // "ro"
    BULGARIAN,  // "bg"
    THAI,       // "th"
    HINDI,      // "hi"
    MALAY,      // "ms"
    INDONESIAN, // "in"
    VIETNAMESE, // "vi"
    TAGALOG,    // "tl"
};

class Application {
public:
    Application();
    virtual ~Application();
    static Application* getInstance(); // the last application created

    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}

    // Opens a web address in the platform's browser. The desktop has none: it logs the address
    // and answers false.
    virtual bool openURL(const std::string& url);

    // The device's language: its value and its code ("en", "zh", ...).
    virtual LanguageType getCurrentLanguage();
    virtual std::string getCurrentLanguageCode();

    // What the Java side reports as the device language code; "en" when it cannot answer.
    static std::string deviceLanguageCode();
    // The value of a language code by the table above; ENGLISH for any other code.
    static LanguageType languageForCode(const std::string& code);
};

} // namespace engine
