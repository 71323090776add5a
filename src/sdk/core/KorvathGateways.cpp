/*
 * Keeps a map from service name to base address and fills it lazily from a JSON settings file.
 * baseAddress() and setBaseAddress() both pass through loadOnce(), which picks the file and hands
 * its text to loadText(). Addresses enter the map only after the scheme test and with their
 * trailing slashes cut, whether they come from a text or a direct call.
 */
#include "sdk/core/KorvathGateways.h"

#include <json11.hpp>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {

bool isWebAddress(const std::string& address) {
    return address.rfind("https://", 0) == 0 || address.rfind("http://", 0) == 0;
}

std::string withoutTrailingSlash(std::string address) {
    while (!address.empty() && address.back() == '/')
        address.pop_back();
    return address;
}

} // namespace

KorvathGateways* KorvathGateways::getInstance() {
    static KorvathGateways* instance = new KorvathGateways(); // lives as long as the process
    return instance;
}

std::string KorvathGateways::baseAddress(const std::string& service) {
    loadOnce();
    const auto found = _addresses.find(service);
    return found == _addresses.end() ? std::string() : found->second;
}

bool KorvathGateways::setBaseAddress(const std::string& service, const std::string& address) {
    // The file must be read first, since a later first read would overwrite the address set here.
    loadOnce();
    if (!isWebAddress(address)) {
        engine::log("KorvathGateways: %s is no http or https address for %s", address.c_str(),
                    service.c_str());
        return false;
    }
    _addresses[service] = withoutTrailingSlash(address);
    return true;
}

bool KorvathGateways::loadText(const std::string& text) {
    std::string error;
    const json11::Json settings = json11::Json::parse(text, error);
    if (!settings.is_object()) {
        engine::log("KorvathGateways: the settings are no JSON object (%s)", error.c_str());
        return false;
    }
    for (const auto& entry : settings.object_items()) {
        if (!entry.second.is_string() || !isWebAddress(entry.second.string_value())) {
            engine::log("KorvathGateways: %s has no http or https address", entry.first.c_str());
            continue;
        }
        // Merges into the map: a service the text does not name keeps its address.
        _addresses[entry.first] = withoutTrailingSlash(entry.second.string_value());
    }
    return true;
}

void KorvathGateways::setOverrideFile(const std::string& path) {
    _overrideFile = path;
    // Addresses set through setBaseAddress() go too, not just those read from a file.
    _addresses.clear();
    _loaded = false;
}

void KorvathGateways::reset() {
    _addresses.clear();
    _overrideFile.clear();
    _loaded = false;
}

void KorvathGateways::loadOnce() {
    if (_loaded) return;
    // Set before the file is looked for, so a missing or malformed file is not tried again until
    // reset() or setOverrideFile().
    _loaded = true;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::string path = _overrideFile;
    if (path.empty() || !files->isFileExist(path)) {
        if (!path.empty()) engine::log("KorvathGateways: no %s, the packaged addresses count", path.c_str());
        path = files->fullPathForFilename(kSettingsFile);
    }
    if (path.empty() || !files->isFileExist(path)) {
        engine::log("KorvathGateways: no %s, the gateways have no addresses", kSettingsFile);
        return;
    }
    loadText(files->getStringFromFile(path));
}
