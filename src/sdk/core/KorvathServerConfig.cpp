/*
 * Loads the configuration document once, keeps its parameters parsed in memory and acts on them:
 * two sampling draws, the forced update and the update prompt. Loading takes the stored text or
 * the built-in asset, extracts the parameters, then draws and checks, since those last steps read
 * the parameters. A later document goes through the same extraction, but the draws are not
 * repeated.
 */
#include "sdk/core/KorvathServerConfig.h"

#include <cstdlib>
#include <new>

#include "engine/FileUtils.h"
#include "sdk/Tool/KorvathStringHelper.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/core/KorvathPlatform.h"

KorvathServerConfig* KorvathServerConfig::_instance = nullptr;

KorvathServerConfig* KorvathServerConfig::getInstance() {
    if (!_instance) {
        _instance = new (std::nothrow) KorvathServerConfig(); // lives as long as the process
        // _instance is set before init runs, so a getInstance call made during loading gets this
        // object instead of starting a second load.
        if (_instance) _instance->init();
    }
    return _instance;
}

void KorvathServerConfig::forget() {
    delete _instance;
    _instance = nullptr;
}

std::string KorvathServerConfig::getServerConfig() {
    return KorvathFile::getInstance()->getServerConfig();
}

void KorvathServerConfig::setServerConfig(const std::string& text) {
    KorvathFile::getInstance()->setServerConfig(text);
}

std::string KorvathServerConfig::getParametersForKey(const std::string& key) const {
    if (_parameters.is_null()) return std::string();
    // json11 answers a missing key with a null value, and a value that is not a string with empty
    // text, so no separate checks are needed.
    return _parameters[key].string_value();
}

// "com.a1.b_c" and the single segment "game" pass; "com..a", "com.1a" and "com-a" do not.
bool KorvathServerConfig::isPackageName(const std::string& text) {
    bool segmentStart = true;
    for (const char c : text) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (segmentStart) {
            if (!letter) return false;
            segmentStart = false;
        } else if (c == '.') {
            segmentStart = true;
        } else if (!letter && !digit && c != '_') {
            return false;
        }
    }
    // Still waiting for a segment here means the text was empty or ended in a dot, as in "com.".
    return !segmentStart;
}

void KorvathServerConfig::init() {
    std::string text = getServerConfig();
    bool fromAsset = false;
    if (!text.empty()) {
        KorvathTool::AdLog("读取本地存储配置文件");
    } else {
        KorvathTool::AdLog("本地无数据，读取程序内置数据ad.json");
        engine::FileUtils* files = engine::FileUtils::getInstance();
        const std::string path = files->fullPathForFilename(kAssetName);
        if (!path.empty()) text = files->getStringFromFile(path);
        fromAsset = true;
    }
    KorvathTool::AdLog("读取到配置文件:\n %s", text.c_str());
    std::string error;
    const json11::Json document = json11::Json::parse(text, error);
    // Empty text is a parse error as well; _document then keeps its initial "" value, which
    // takeParameters turns down because it is no object.
    if (!error.empty() && document.is_null()) {
        KorvathTool::AdLog("no default cfg data or parse error!");
    } else {
        _document = document;
        // The asset is stored only after it parsed, so unreadable text does not become the stored
        // copy.
        if (fromAsset) setServerConfig(text);
    }
    takeParameters(_document);

    KorvathFile* file = KorvathFile::getInstance();
    // The lambda captures nothing, which lets it convert to the plain function pointer that
    // drawSample takes.
    drawSample(file->getLevelStatisticsUserState(), "LSR", "关卡统计用户状态",
               [](bool in) { KorvathFile::getInstance()->setLevelStatisticsUser(in); });
    drawSample(file->getGTStatisticsUserState(), "GTSR", "GT统计用户状态",
               [](bool in) { KorvathFile::getInstance()->setGTStatisticsUser(in); });
    checkForcedUpdate();
}

void KorvathServerConfig::drawSample(int state, const char* rateKey, const char* logName,
                                     void (*store)(bool)) const {
    KorvathTool::AdLog("%s:%d", logName, state);
    // Only -1 means not drawn yet; any other state is an earlier decision and stays, even if the
    // rate has changed since.
    if (state != -1) return;
    const int rate = serverInt(getParametersForKey(rateKey), rateKey);
    const int drawn = KorvathTool::randomInt(1, 1000);
    KorvathTool::AdLog("随机%s:%d,%d", logName, rate, drawn);
    // A rate of 250 takes draws 1 to 250 and leaves out 251 to 1000, a quarter of installs; 0
    // takes none and 1000 takes all.
    store(rate >= drawn);
}

bool KorvathServerConfig::takeParameters(const json11::Json& document) {
    if (document.is_null() || !document.is_object() || !document.object_items().count("parameters"))
        return false;
    std::string error;
    // "parameters" is text that itself holds JSON, hence the second parse. On failure _parameters
    // keeps its earlier value.
    const json11::Json parameters = json11::Json::parse(document["parameters"].string_value(), error);
    if (!error.empty() && parameters.is_null()) return false;
    _parameters = parameters;
    return true;
}

void KorvathServerConfig::updateJsonParameters(const std::string& text) {
    std::string error;
    const json11::Json document = json11::Json::parse(text, error);
    if (!error.empty() && document.is_null()) {
        KorvathTool::Log("更新失败，数据为nil");
        return;
    }
    takeParameters(document);
    checkForcedUpdate();
}

void KorvathServerConfig::checkForcedUpdate() {
    // The switch must be the JSON string "1"; a bare number 1 reads as empty text and leaves it
    // off.
    if (getParametersForKey("IFU") != "1") return;
    const std::string target = getParametersForKey("FUTPN");
    if (target.empty()) return;
    if (!isPackageName(target)) {
        KorvathTool::AdLog("KorvathServerConfig: FUTPN is no package name, no forced update");
        return;
    }
    KorvathPlatform::forceUpdateGame(target);
}

bool KorvathServerConfig::isGameUpdatePrompt() {
    // With equal versions the answer is already false, and the network is not asked.
    return serverInt(getParametersForKey("GV"), "GV") > KorvathPlatform::getAppVersion() &&
           KorvathPlatform::isNetworkAvailable();
}

void KorvathServerConfig::gameUpdateToStore() {
    std::string target = getParametersForKey("GVPN");
    if (target.empty()) target = KorvathPlatform::getPackageName();
    if (!isPackageName(target)) {
        KorvathTool::AdLog("KorvathServerConfig: GVPN is no package name, no update dialog");
        return;
    }
    KorvathPlatform::showUpdateGameDialog(target);
}
