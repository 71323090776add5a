#pragma once
// The eCPM tables as a start loads them: an "ad_worth.json" packaged in a resource folder of the
// test, the country stored as the country page's last answer, and the load run again.

#include <filesystem>
#include <fstream>
#include <string>

#include <json11.hpp>

#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "sdk/worth/AdWorthUtils.h"

namespace worthtest {

inline void packageTables(const std::string& folder, const std::string& text) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/" + ad::AdWorthUtils::kBuiltInFile, std::ios::binary) << text;
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(folder);
}

inline void loadTables(const std::string& country) {
    engine::UserDefault::getInstance()->setStringForKey(ad::AdWorthUtils::kCountryKeys[0], country);
    ad::AdWorthUtils::getInstance()->refreshOnCountryChanged(country);
}

// One bidder default of the country, as the packaged file gives it.
inline void useBidderDefault(const std::string& folder, const std::string& key, float value,
                             const std::string& country = "US") {
    const json11::Json file = json11::Json::object{
        {"bidder_default", json11::Json::object{{country, json11::Json::object{{key, value}}}}}};
    packageTables(folder, file.dump());
    loadTables(country);
}

} // namespace worthtest
