#pragma once
// The base address (scheme, host and port) of each gateway service: settings, read on first
// use from "KorvathGateways.json" (an object of service name to address): the file a host or
// a test names (setOverrideFile) before the packaged one, so a host can point the SDK
// elsewhere. The SDK never looks for an override on its own: a file that a download or an
// archive might have put somewhere would otherwise redirect every gateway. Tests also set
// addresses directly. An address must start with http:// or https://; a service without a
// valid address has the empty base, and its requests fail.

#include <map>
#include <string>

class KorvathGateways {
public:
    static constexpr const char* kSettingsFile = "KorvathGateways.json";

    static KorvathGateways* getInstance();

    // The service's base address, without a trailing "/".
    std::string baseAddress(const std::string& service);
    // Replaces the service's address (after the file has been read); false, with a log line,
    // for an address that is neither http nor https.
    bool setBaseAddress(const std::string& service, const std::string& address);
    // Reads the addresses of a settings text (JSON); false, with a log line, when it is not an
    // object of texts. Entries that are not valid addresses are logged and left out.
    bool loadText(const std::string& text);
    // The settings file read before the packaged one (empty: none), from the next reading on.
    void setOverrideFile(const std::string& path);
    // Forgets every address and the override; the file is read again on the next use.
    void reset();

private:
    KorvathGateways() = default;
    void loadOnce();

    bool _loaded = false;
    std::string _overrideFile;
    std::map<std::string, std::string> _addresses;
};
