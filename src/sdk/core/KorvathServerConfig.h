#pragma once
// The SDK layer's ad configuration: one JSON document whose "ad" object drives the ad facade
// and whose "parameters" member (a JSON object inside a JSON string) carries the SDK's own
// switches: the per-mille shares of installs that become level-statistics ("LSR") and per-user
// statistics ("GTSR") users, the forced update ("IFU", "FUTPN") and the update prompt ("GV",
// "GVPN"). Loaded at start-up from the copy stored for this app version, else from the built-in
// "ad.json" (which then becomes the stored copy). A newer document from the gateway is stored
// at once; in memory only its parameters change, its "ad" takes effect at the next launch.
// Package names from a reply are forwarded to the Java side only when well-formed.

#include <json11.hpp>

#include <string>

class KorvathRelaunch;

class KorvathServerConfig {
public:
    static constexpr const char* kAssetName = "ad.json";

    // Created and loaded on the first call, never freed.
    static KorvathServerConfig* getInstance();

    // The stored document text; empty when none.
    std::string getServerConfig();
    // The document in memory (the JSON string "" when none could be read).
    json11::Json getJsonServerConfig() const { return _document; }
    // Stores the text for this app version; the document in memory stays as it is.
    void setServerConfig(const std::string& text);
    // The parameter's text; empty when absent or not a JSON string.
    std::string getParametersForKey(const std::string& key) const;
    // Takes the parameters of a new document text and checks the forced update again.
    void updateJsonParameters(const std::string& text);

    // Whether a newer game version ("GV") is out and the network is there.
    bool isGameUpdatePrompt();
    // The update dialog for "GVPN", or the game's own package when it is empty.
    void gameUpdateToStore();

    // Dot-separated segments of letters, digits and "_", each starting with a letter.
    static bool isPackageName(const std::string& text);

private:
    friend class KorvathRelaunch;
    KorvathServerConfig() = default;
    void init();
    bool takeParameters(const json11::Json& document);
    void checkForcedUpdate();
    // Draws the install's sample once: in when the per-mille rate reaches a draw of 1 to 1000.
    void drawSample(int state, const char* rateKey, const char* stateLog, const char* drawLog,
                    void (*store)(bool)) const;
    // No instance, as in a new process (tests).
    static void forget();
    static KorvathServerConfig* _instance;

    json11::Json _document = json11::Json("");
    json11::Json _parameters;
};
