/*
 * Holds what the game passes at start and carries the ad configuration exchange with the gateway.
 * The request goes out as URL-encoded JSON; the reply comes back through a callback into
 * onConfigDataReply, which unwraps it layer by layer: outer JSON, "data", the encrypted "adJson"
 * text, then the JSON inside it. A layer that is missing or unreadable ends the handling before
 * anything is stored.
 */
#include "sdk/core/KorvathSdk.h"

#include <json11.hpp>

#include <cstdlib>

#include "engine/Log.h"
#include "sdk/Tool/KorvathStringHelper.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/Tool/UrlEncodeHelper.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/core/KorvathNet.h"
#include "sdk/core/KorvathPlatform.h"
#include "sdk/core/KorvathServerConfig.h"

namespace {

constexpr int kSdkVersion = 3;

// Tests the type first, so a reply that is null, text or an array counts as lacking the member.
bool hasMember(const json11::Json& value, const std::string& key) {
    return value.is_object() && value.object_items().count(key) > 0;
}

} // namespace

KorvathSdk* KorvathSdk::getInstance() {
    static KorvathSdk* instance = new KorvathSdk(); // lives as long as the process
    return instance;
}

void KorvathSdk::setLogMode(bool on) {
    _logMode = on;
    engine::log("KorvathSdk::setLogMode %d", on ? 1 : 0);
}

// A repeated call replaces the earlier values; only the counter remembers how often it ran.
void KorvathSdk::init(KorvathDelegate* delegate, int levelType, int usrGroup) {
    _delegate = delegate;
    _levelType = levelType;
    _usrGroup = usrGroup;
    ++_initCount;
    engine::log("KorvathSdk::init level type %d, group %d", levelType, usrGroup);
}

void KorvathSdk::requestDeviceId() {
    engine::log("KorvathSdk::requestDeviceId");
}

void KorvathSdk::applicationDidEnterBackground() {
    engine::log("KorvathSdk::applicationDidEnterBackground");
}

void KorvathSdk::applicationWillEnterForeground() {
    engine::log("KorvathSdk::applicationWillEnterForeground");
}

void KorvathSdk::requestConfigDataFromServer() {
    KorvathFile* file = KorvathFile::getInstance();
    const std::string request =
        format("{\"sdkVersion\":\"%d\",\"appVersion\":\"%d\",\"adVersion\":\"%d\",\"packname\":\"%s\","
               "\"uid\":\"%s\"}",
               kSdkVersion, KorvathPlatform::getAppVersion(), file->getServerConfigAdVersion(),
               KorvathPlatform::getPackageName().c_str(), file->getRandomUUID().c_str());
    KorvathTool::AdLog("发送广告配置请求:%s", request.c_str());
    // The callback may hold the bare this pointer because the singleton is never freed, however
    // late the reply arrives.
    KorvathNet::getInstance()->sendHttp(
        NET_ACT_SERVER_AD_CONFIG, UrlEncodeHelper::url_encode(request),
        [this](const std::string& text) { onConfigDataReply(text); }, 1, 5);
}

void KorvathSdk::onConfigDataReply(const std::string& text) {
    KorvathTool::AdLog("发送广告配置请求回调：%s", text.c_str());
    std::string error;
    const json11::Json reply = json11::Json::parse(text, error);
    // "NETWORK_FAIL" is not JSON, so a failed transfer ends here too.
    if (!error.empty()) {
        KorvathTool::AdLog("KorvathAd_发送失败1");
        return;
    }
    if (!hasMember(reply, "data")) {
        KorvathTool::AdLog("广告请求返回数据：没有data字段");
        return;
    }
    const json11::Json& data = reply["data"];
    if (!hasMember(data, "adJson")) {
        KorvathTool::AdLog("广告请求返回数据：没有data.data字段");
        return;
    }
    const std::string adJson = KorvathTool::getInstance()->decrypt(data["adJson"].string_value());
    KorvathTool::AdLog("data.adJson = %s", adJson.c_str());
    // error can be used again: it is known to be empty here, and json11 writes to it only on
    // failure.
    const json11::Json document = json11::Json::parse(adJson, error);
    if (!error.empty()) {
        KorvathTool::AdLog("data.adJson不能被解析为json！！！");
        return;
    }
    if (hasMember(document, "ad")) {
        // What is stored is json11's own output of the parsed document, not the received bytes, so
        // spacing and key order can differ.
        const std::string stored = document.dump();
        KorvathServerConfig* config = KorvathServerConfig::getInstance();
        config->setServerConfig(stored);
        config->updateJsonParameters(stored);
    }
    // The version is read as a JSON string: "12" becomes 12. The next request sends the kept
    // number.
    if (hasMember(data, "adVersion"))
        KorvathFile::getInstance()->setServerConfigAdVersion(
            std::atoi(data["adVersion"].string_value().c_str()));
}
