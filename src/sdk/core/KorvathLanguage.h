#pragma once
// The three texts of the SDK layer's privacy-consent prompt: English from program start, then,
// from the first getInstance on, those of the device language for the rest of the process.

#include <string>

class KorvathRelaunch;

class KorvathLanguage {
public:
    // The first call seeds the C library's 48-bit generator and chooses the texts.
    static KorvathLanguage* getInstance();
    // Sets the texts for the engine's current language value.
    void init();

    static std::string _privacyDes;
    static std::string _privacyLink;
    static std::string _privacyButton;

private:
    friend class KorvathRelaunch;
    KorvathLanguage() = default;
    // Back to the English texts and no instance (tests of a new process).
    static void forget();

    static KorvathLanguage* _instance;
};
