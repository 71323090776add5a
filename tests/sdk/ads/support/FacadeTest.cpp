/*
 * Packages a test's own ad.json and app.txt into a resources folder under the test directory, then
 * brings the ad facade up on them. SetUp must have made that folder before start writes there.
 * From start until TearDown the SDK's delegate query leads to this fixture's recording delegate.
 */
#include "support/FacadeTest.h"

#include <filesystem>
#include <fstream>

#include "engine/FileUtils.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/ads/AdUtils.h"
#include "sdk/core/KorvathAppConfig.h"
#include "sdk/core/KorvathSdkHooks.h"
#include "sdk/core/KorvathServerConfig.h"
#include "sdk/worth/AdWorthUtils.h"

namespace adtest {

void FacadeTest::SetUp() {
    AdTest::SetUp();
    resources = directory + "/resources";
    std::filesystem::create_directories(resources);
}

void FacadeTest::TearDown() {
    // The query captures the fixture, so it is cleared before the fixture goes away.
    KorvathSdkHooks::setDelegateQuery(nullptr);
    AdTest::TearDown();
}

void FacadeTest::start(const std::string& adObject, const std::string& appTxt) {
    std::ofstream(resources + "/" + KorvathServerConfig::kAssetName) << "{\"ad\": " << adObject << "}";
    std::ofstream(resources + "/" + KorvathAppConfig::kFileName) << appTxt;
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(resources);
    // Both files and the resource root are in place by now, so the new process finds them.
    relaunch();
    KorvathTool::SetLogMode(true);
    adnet("network on");
    ad::AdWorthUtils::getInstance()->country = "US";
    KorvathSdkHooks::setDelegateQuery([this] { return &delegate; });
    ad::AdUtils::shared()->init();
}

std::vector<std::string> FacadeTest::callsOf(const std::string& method) {
    std::vector<std::string> out;
    // The bracket ends the name: "show" matches "AdUtils.show(" but not a longer method name that
    // begins with it.
    const std::string prefix = "AdUtils." + method + "(";
    for (const std::string& call : calls())
        if (call.compare(0, prefix.size(), prefix) == 0) out.push_back(call);
    return out;
}

void FacadeTest::ecpm(const std::string& adKey, float value) {
    ad::AdWorthUtils::getInstance()->setEcpmForAdKey(adKey, value);
}

} // namespace adtest
