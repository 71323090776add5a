/*
 * Keeps the list of in-house ads for one placement: it loads the saved list, asks the server for a
 * new one, downloads and unpacks the creatives, serves their files and icons, and reports
 * impressions and clicks. An entry is three texts: product id, ads id and location. The location
 * starts as a download address and becomes a bare folder name once the creative is on disk;
 * setLocation makes that change and saves the list. Network callbacks reach the object through a
 * weak pointer, so they do nothing after its destruction.
 */
#include "sdk/ads/KorvathAd.h"

#include <filesystem>
#include <system_error>

#include "engine/FileUtils.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/Tool/KorvathWritableFolder.h"
#include "sdk/ads/KorvathAdController.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/core/KorvathNet.h"
#include "sdk/core/KorvathPlatform.h"
#include "sdk/stats/QorGoogleAnalytics.h"

namespace {

// Folder and file names are appended to this directly, so it has to end with a separator.
std::string writablePath() {
    return engine::FileUtils::getInstance()->getWritablePath();
}

// Counts from 1 in steps of 1440 minutes: minute 1439 is still day 1, minute 1440 is day 2.
int launchDay() {
    return KorvathTool::getIntervalMinForFirstLaunch() / 1440 + 1;
}

std::string scramble(const std::string& text) {
    return KorvathTool::getInstance()->encrypt(text);
}

// Position 0 is the product id, 1 the ads id, 2 the location. A position past the end would read
// as an empty text.
const std::string& entryText(const json11::Json& entry, size_t position) {
    return entry[position].string_value();
}

// A saved entry is three texts; anything else in the store is not one of ours.
bool isEntry(const json11::Json& entry) {
    // Code further down reads the three positions without checking them, so every entry taken from
    // the store has to pass this test.
    if (!entry.is_array() || entry.array_items().size() != 3) return false;
    for (const json11::Json& item : entry.array_items())
        if (!item.is_string()) return false;
    return true;
}

// The file lists of a creative folder, by extension.
struct CreativeFiles {
    json11::Json::array sheets, jpgs, sounds, pngs;
    bool complete = false;

    // Sorts one file name into the lists. Icon files are left out because getIconCcbiPath finds
    // them by name, and other extensions fall through unlisted. The creative counts as complete
    // only when its main scene is there under exactly this name.
    void add(const std::string& name) {
        if (name.find("_adIcon") != std::string::npos) return;
        if (name == "QorInterstitialAd.ccbi") complete = true;
        const std::string suffix = KorvathTool::getSuffix(name);
        if (suffix == "plist")
            sheets.push_back(name);
        else if (suffix == "jpg")
            jpgs.push_back(name);
        else if (suffix == "mp3")
            sounds.push_back(name);
        else if (suffix == "png" && name.find("qorAdPng") == std::string::npos)
            pngs.push_back(name);
    }
};

} // namespace

// _alive holds a pointer to this object, and callbacks keep weak references to it. Saved text that
// is empty or not a JSON array leaves the list empty, and single bad entries are dropped without
// losing the rest.
KorvathAd::KorvathAd(const std::string& placementId)
    : _placementId(placementId), _alive(std::make_shared<KorvathAd*>(this)) {
    std::string error;
    const json11::Json saved =
        json11::Json::parse(KorvathFile::getInstance()->getAdDataArrayString(placementId), error);
    if (!error.empty() || !saved.is_array()) return;
    for (const json11::Json& entry : saved.array_items()) {
        if (isEntry(entry))
            _adDataArray.push_back(entry);
        else
            KorvathTool::AdLog("KorvathAd_%s: a saved entry that is not one is left out: %s",
                               placementId.c_str(), entry.dump().c_str());
    }
}

// Releasing _alive here makes lock() fail in callbacks still pending.
KorvathAd::~KorvathAd() = default;

// --- names ----------------------------------------------------------------------------------------

bool KorvathAd::isAddress(const std::string& location) {
    // A slash or backslash is what tells a download address from a settled folder name, so a
    // folder name must never contain one.
    return location.find_first_of("/\\") != std::string::npos;
}

std::string KorvathAd::getFileName(const std::string& address) {
    return KorvathTool::getFileNameForPath(address);
}

// Download, unpacking and disk lookup all get the folder from the address this way, so they agree
// on one folder per creative.
std::string KorvathAd::getFolderName(const std::string& address) {
    return KorvathTool::getFileNameNoSuffix(getFileName(address));
}

// Guards the paths that get unpacked into or deleted. An empty name or "." would stand for the
// writable folder itself, and ".." for its parent.
bool KorvathAd::isAcceptedFolderName(const std::string& folderName) {
    if (folderName.empty() || folderName == "." || folderName == "..") return false;
    // The length 3 is given because the set contains a NUL, at which a plain C string would end.
    if (folderName.find_first_of(std::string("/\\\0", 3)) != std::string::npos) return false;
    if (KorvathWritableFolder::isOwnName(folderName)) return false;
    return KorvathWritableFolder::isInside(writablePath() + folderName);
}

bool KorvathAd::creativeFolderExists(const std::string& folderName) {
    return engine::FileUtils::getInstance()->isDirectoryExist(writablePath() + folderName);
}

// Deletes recursively, hence the name check here as well, whatever the caller has tested. The
// error_code overload reports a failure in the log instead of throwing, and a folder that does not
// exist is no error.
void KorvathAd::removeCreativeFolder(const std::string& folderName) {
    if (!isAcceptedFolderName(folderName)) return;
    std::error_code error;
    std::filesystem::remove_all(writablePath() + folderName, error);
    KorvathTool::AdLog("KorvathAd_removeFolder:%s%s", folderName.c_str(), error ? " (failed)" : "");
}

// Gives the entry's folder for either form of location, or an empty text when the name is refused.
// The index is not checked, so callers must pass one that is in the list.
std::string KorvathAd::folderOf(int index) const {
    const std::string& location = entryText(_adDataArray[index], 2);
    const std::string name = isAddress(location) ? getFolderName(location) : location;
    if (isAcceptedFolderName(name)) return name;
    KorvathTool::AdLog("KorvathAd_%d: no creative, \"%s\" names no folder of its own", index,
                       location.c_str());
    return std::string();
}

void KorvathAd::setLocation(int index, const std::string& folderName) {
    const json11::Json& entry = _adDataArray[index];
    // The new array copies both ids before the assignment replaces the entry they are read from. A
    // Json value cannot be changed in place, so the entry is replaced whole.
    _adDataArray[index] = json11::Json::array{entry[0], entry[1], folderName};
    saveAdDataArray();
}

// True when the entry may be looked up by folder. An address whose folder is already on disk is
// turned into the folder name here; one without a folder gives false. A bare name passes without a
// look at the disk, so callers still check for the files they need.
bool KorvathAd::settleLocation(int index) {
    const std::string folder = folderOf(index);
    if (folder.empty()) return false;
    if (!isAddress(entryText(_adDataArray[index], 2))) return true;
    if (!creativeFolderExists(folder)) return false;
    setLocation(index, folder);
    return true;
}

// Stores the list before telling the listener, so a listener that reads the store finds the new
// state.
void KorvathAd::saveAdDataArray() {
    KorvathFile::getInstance()->setAdDataArrayString(_placementId, json11::Json(_adDataArray).dump());
    if (_onChange) _onChange();
}

// --- the ad list ----------------------------------------------------------------------------------

void KorvathAd::requestAdArray(const std::string& deviceId) {
    // Kept for showAd and clickAd, whose reports carry an empty device id until this has run.
    _deviceId = deviceId;
    const std::string text = getRequestAdUrl(_placementId, KorvathPlatform::getScreenOrientation(), deviceId);
    // The reply may come after this object is gone; the weak pointer lets the callback find that
    // out.
    std::weak_ptr<KorvathAd*> alive = _alive;
    KorvathNet::getInstance()->sendHttp(
        NET_ACT_AD_LIST, text,
        [alive](const std::string& reply) {
            if (auto self = alive.lock()) (*self)->onAdListResponse(reply);
        },
        1, 5);
}

// The result is the scrambled JSON request handed to sendHttp, not an address.
std::string KorvathAd::getRequestAdUrl(const std::string& placementId, const std::string& screen,
                                       const std::string& deviceId) {
    const int day = launchDay();
    const json11::Json request = json11::Json::object{
        {"placementId", placementId},
        {"screen", screen},
        {"adPList", KorvathAdController::getInstance()->getInstalledAdArray()},
        {"country", KorvathPlatform::getCountryCode()},
        {"lan", KorvathTool::getCurrentLanguageCode()},
        {"DeviceID", deviceId},
        {"sdkVersion", 2},
        {"launchDay", day},
        {"maxLevel", KorvathFile::getInstance()->getMaxLevel()},
    };
    KorvathTool::AdLog("KorvathAd_launchDay:%d", day);
    const std::string text = request.dump();
    KorvathTool::AdLog("KorvathAd_requestAdData:%s", text.c_str());
    const std::string scrambled = scramble(text);
    KorvathTool::AdLog("KorvathAd_requestAdUrl:%s", scrambled.c_str());
    return scrambled;
}

void KorvathAd::onAdListResponse(const std::string& reply) {
    KorvathTool::AdLog("KorvathAd_requestAdUrlCallback:%s", reply.c_str());
    // Every way out saves the list and downloads what it lacks.
    struct Finish {
        KorvathAd* ad;
        // As a destructor this runs on each return below. It saves before it starts downloads,
        // because startDownloadTask can itself rewrite entries and save again.
        ~Finish() {
            ad->saveAdDataArray();
            KorvathTool::AdLog("KorvathAd_mAdDataArray:%s", json11::Json(ad->_adDataArray).dump().c_str());
            ad->startDownloadTask();
        }
    } finish{this};

    std::string error;
    const json11::Json answer = json11::Json::parse(reply, error);
    // An unreadable reply, or one whose status is not 1, returns before the list is cleared, so
    // the earlier ads stay in use.
    if (!error.empty()) {
        KorvathTool::AdLog("KorvathAd_发送失败1");
        return;
    }
    if (!answer["status"].is_number() || answer["status"].number_value() != 1) {
        KorvathTool::AdLog("KorvathAd_发送失败2");
        return;
    }
    // From here on the server's answer counts: a status of 1 without usable data leaves the list
    // empty, and Finish saves it that way.
    _adDataArray.clear();
    if (!answer["data"].is_string()) {
        KorvathTool::AdLog("KorvathAd_没有广告");
        return;
    }
    const std::string plain = KorvathTool::getInstance()->decrypt(answer["data"].string_value());
    KorvathTool::AdLog("KorvathAd_requestAdUrlCallback:%s", plain.c_str());
    const json11::Json offers = json11::Json::parse(plain, error);
    if (!error.empty()) {
        KorvathTool::AdLog("KorvathAd_没有广告2");
        return;
    }

    std::vector<json11::Json> list;
    std::string adsIds;
    for (const json11::Json& offer : offers.array_items()) {
        const std::string& productId = offer["productId"].string_value();
        // Recorded before the installed check, so products left out of the list are registered
        // too.
        KorvathFile::getInstance()->addAdPackage(productId);
        if (KorvathPlatform::isInstalledApp(productId)) {
            KorvathTool::AdLog("KorvathAd_已安装productId:%s", productId.c_str());
            continue;
        }
        const std::string& address = offer["Path"].string_value();
        const std::string& adsId = offer["adsId"].string_value();
        const std::string folder = getFolderName(address);
        // The name is tested before the disk is touched. A creative already unpacked enters the
        // list as its folder name, which spares a download.
        const bool onDisk = isAcceptedFolderName(folder) && creativeFolderExists(folder);
        const json11::Json entry = json11::Json::array{productId, adsId, onDisk ? folder : address};
        list.push_back(entry);
        // The same entry goes in twice, so offers A and B give A, A, B, B. An index therefore
        // names a copy, and both copies are settled separately.
        list.push_back(entry);
        // One id per offer with a leading comma: ids 7 and 9 give ",7,9".
        adsIds += "," + adsId;
    }
    // Replaces the list only once all offers have been read.
    _adDataArray = std::move(list);
    qorAnalytics::QorGoogleAnalytics::getInstance()->onGetInternalAdConfig(_placementId, adsIds);
}

// --- creatives ------------------------------------------------------------------------------------

void KorvathAd::startDownloadTask() {
    KorvathTool::AdLog("KorvathAd_startDownloadTask");
    for (int i = 0; i < getAdMaxNum(); ++i) {
        // A copy, not a reference, because setLocation below replaces the entry it comes from.
        const std::string location = entryText(_adDataArray[i], 2);
        if (!isAddress(location)) continue;
        KorvathTool::AdLog("KorvathAd_startDownloadTask_url:%s", location.c_str());
        const std::string fileName = getFileName(location);
        const std::string folder = folderOf(i);
        KorvathTool::AdLog("KorvathAd_writablePath:%s", writablePath().c_str());
        if (folder.empty()) continue;
        // Covers a creative that reached the disk after the list was made, for instance through
        // the entry's other copy.
        if (creativeFolderExists(folder)) {
            setLocation(i, folder);
            continue;
        }
        std::weak_ptr<KorvathAd*> alive = _alive;
        KorvathNet::getInstance()->downloadFile(location, writablePath() + fileName,
                                                [alive, i](const std::string& result) {
                                                    if (auto self = alive.lock())
                                                        (*self)->onCreativeDownloaded(i, result);
                                                });
    }
}

void KorvathAd::onCreativeDownloaded(int index, const std::string& result) {
    KorvathTool::AdLog("KorvathAd_startDownloadTask_responseStr:%s", result.c_str());
    // The result text is compared letter for letter, so its spelling must match what downloadFile
    // reports. The index is checked because a newer list can be shorter.
    if (result != "DOWNLOAD_SCUESS" || !isInList(index)) return;
    const std::string location = entryText(_adDataArray[index], 2);
    // The entry may have been settled while the download ran, and then nothing is left to do.
    if (!isAddress(location)) return;
    const std::string folder = folderOf(index);
    if (folder.empty()) return;
    // Both copies of an offer can download the same archive. The second to arrive finds the folder
    // and only settles its entry, so it is neither unpacked nor reported again.
    if (creativeFolderExists(folder)) {
        setLocation(index, folder);
        return;
    }
    // Whatever the archive holds must come out under the creative's own folder.
    if (KorvathTool::getInstance()->loadZIP(getFileName(location), "", folder)) {
        setLocation(index, folder);
        qorAnalytics::QorGoogleAnalytics::getInstance()->onDownloadInternalAd(
            _placementId, entryText(_adDataArray[index], 1));
    } else {
        // A half-unpacked folder would pass for a finished creative at the next existence check.
        // With it gone and the location still an address, the next startDownloadTask fetches it
        // again.
        removeCreativeFolder(folder);
    }
}

// Gives the folder path followed by the sheets, jpgs, sounds and pngs in that fixed order, or a
// JSON null when the creative cannot be shown.
json11::Json KorvathAd::getAdResData(int index) {
    if (!isInList(index) || !settleLocation(index)) return json11::Json();
    const std::string folder = folderOf(index);
    const std::string path = writablePath() + folder;
    CreativeFiles files;
    for (const std::string& name : KorvathTool::getFilePathVector(path))
        files.add(name);
    // Without the main scene the folder is useless and is removed. The entry keeps its folder
    // name; a later list that still offers the ad puts the address back, since the folder is no
    // longer found on disk.
    if (!files.complete) {
        removeCreativeFolder(folder);
        return json11::Json();
    }
    const json11::Json data = json11::Json::array{path, files.sheets, files.jpgs, files.sounds, files.pngs};
    KorvathTool::AdLog("KorvathAd_jsonArray:%s", data.dump().c_str());
    return data;
}

IconCcbiPathData KorvathAd::getIconCcbiPath(int index) {
    if (!isInList(index) || !settleLocation(index)) return IconCcbiPathData();
    const std::string folder = folderOf(index);
    const std::string base = writablePath() + folder + "/";
    // For a folder "promo7" the icon files are promo7/promo7_adIcon.plist and
    // promo7/promo7_adIcon.ccbi.
    IconCcbiPathData icon{base + folder + "_adIcon.plist", base + folder + "_adIcon.ccbi", index};
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (files->isFileExist(icon.iconCcbiPath) && files->isFileExist(icon.iconPlistPath) &&
        files->isFileExist(base + "QorInterstitialAd.ccbi"))
        return icon;
    // One missing file of the three removes the whole creative, not just its icon.
    removeCreativeFolder(folder);
    return IconCcbiPathData();
}

// Rebuilds the icon list with each scene once. As offers are stored twice, a list A, A, B, B gives
// icons with indexes 0 and 2: the first copy wins. Checking an icon can settle entries or delete
// incomplete folders on the way.
void KorvathAd::updateIconCcbiPathArray() {
    _iconCcbiPathArray.clear();
    for (int i = 0; i < getAdMaxNum(); ++i) {
        IconCcbiPathData icon = getIconCcbiPath(i);
        if (icon.adIndex == -1) continue;
        bool known = false;
        for (const IconCcbiPathData& other : _iconCcbiPathArray)
            known = known || other.iconCcbiPath == icon.iconCcbiPath;
        if (!known) _iconCcbiPathArray.push_back(std::move(icon));
    }
}

// --- reports --------------------------------------------------------------------------------------

json11::Json::object KorvathAd::reportObject(const std::string& placementId, const std::string& deviceId,
                                             const std::string& adsId, const char* command) const {
    return json11::Json::object{
        {"placementId", placementId},
        {"country", KorvathPlatform::getCountryCode()},
        {"lan", KorvathTool::getCurrentLanguageCode()},
        {"DeviceID", deviceId},
        {"cmd", command},
        {"adsId", adsId},
        {"launchDay", launchDay()},
        {"maxLevel", KorvathFile::getInstance()->getMaxLevel()},
    };
}

// Builds one report, logs it before and after scrambling, and returns the scrambled text.
// Impressions and clicks differ only in the command and the log prefixes.
std::string KorvathAd::reportText(const std::string& placementId, const std::string& deviceId,
                                  const std::string& adsId, const char* command, const char* plainLog,
                                  const char* scrambledLog) const {
    const std::string text = json11::Json(reportObject(placementId, deviceId, adsId, command)).dump();
    KorvathTool::AdLog("%s%s", plainLog, text.c_str());
    const std::string scrambled = scramble(text);
    KorvathTool::AdLog("%s%s", scrambledLog, scrambled.c_str());
    return scrambled;
}

std::string KorvathAd::getShowAdUrl(const std::string& placementId, const std::string& deviceId,
                                    const std::string& adsId) {
    return reportText(placementId, deviceId, adsId, "Impressions",
                      "KorvathAdUrl_ShowAdUrl:", "KorvathAd_showAdUrl:");
}

std::string KorvathAd::getClickAdUrl(const std::string& placementId, const std::string& deviceId,
                                     const std::string& adsId) {
    return reportText(placementId, deviceId, adsId, "Click",
                      "KorvathAdUrl_ClickAdUrl:", "KorvathAd_clickAdUrl:");
}

// Unlike the other reports this is a query text, in which the device id alone is scrambled.
std::string KorvathAd::getClickAdUrl_s2s(const std::string& productId, const std::string& placementId,
                                         const std::string& deviceId, const std::string& adsId) {
    const std::string text = "dd=" + scramble(deviceId) + "&placementId=" + placementId + "&adsId=" + adsId +
                             "&pn=" + productId + "&lan=" + KorvathTool::getCurrentLanguageCode() +
                             "&country=" + KorvathPlatform::getCountryCode() +
                             "&launchDay=" + std::to_string(launchDay()) +
                             "&maxLevel=" + std::to_string(KorvathFile::getInstance()->getMaxLevel());
    KorvathTool::AdLog("KorvathAdUrl_ClickAdUrl_s2s:%s", text.c_str());
    return text;
}

void KorvathAd::showAd(int index) {
    if (!isInList(index)) return;
    const std::string url = getShowAdUrl(_placementId, _deviceId, entryText(_adDataArray[index], 1));
    // No callback is passed, so the outcome of the report is not seen here.
    KorvathNet::getInstance()->sendHttp(NET_ACT_AD_IMPRESSION, url, nullptr, 3, 5);
}

// Sends two reports, the scrambled one and the query text, before opening the store page, and
// waits for neither.
void KorvathAd::clickAd(int index) {
    if (!isInList(index)) return;
    const std::string productId = entryText(_adDataArray[index], 0);
    const std::string adsId = entryText(_adDataArray[index], 1);
    KorvathNet::getInstance()->sendHttp(NET_ACT_AD_CLICK, getClickAdUrl(_placementId, _deviceId, adsId),
                                        nullptr, 3, 5);
    KorvathNet::getInstance()->sendHttp(NET_ACT_AD_CLICK_TRACKING,
                                        getClickAdUrl_s2s(productId, _placementId, _deviceId, adsId), nullptr,
                                        3, 5);
    KorvathPlatform::showMarketForKorvath(productId);
}

// Returns the ads id of the entry, or "0" for an index outside the list.
std::string KorvathAd::getAdPlacementIdByMapIndex(int index) const {
    return isInList(index) ? entryText(_adDataArray[index], 1) : "0";
}

// Lists the ads id of each entry, copies included: offers 7 and 9 give ",7,7,9,9". An empty list
// gives "0", not an empty text.
std::string KorvathAd::getAdPlacementIdSavedAll() const {
    if (_adDataArray.empty()) return "0";
    std::string all;
    for (const json11::Json& entry : _adDataArray)
        all += "," + entryText(entry, 1);
    return all;
}
