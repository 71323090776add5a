#pragma once
// One in-house (cross-promotion) placement: asks the ad gateway which of the operator's apps to
// promote, keeps that ad list across launches, brings each ad's creative (a zip of scene files,
// sheets, pictures and sounds) into the writable folder, tells the views which files an ad has
// and reports impressions and clicks.
//
// An ad entry is [product id, ads id, location]: the location is the archive's address until
// the creative is unpacked, then the creative's folder name. Every offered app appears twice in
// a row, so ad indexes count both copies. Every change of the list is saved at once.
//
// Folder names come from the server's address, so they are taken only when they name one
// folder strictly below the writable folder that is none of the system's own files; otherwise
// the ad has no creative. Nothing outside a creative folder is ever removed, and an archive
// whose entries do not all lie under its one top folder (named like the creative) is refused
// whole.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <json11.hpp>

#include "sdk/ads/IconCcbiPathData.h"

class KorvathAd {
public:
    explicit KorvathAd(const std::string& placementId);
    virtual ~KorvathAd();
    KorvathAd(const KorvathAd&) = delete;
    KorvathAd& operator=(const KorvathAd&) = delete;

    // The shown ad is over (an interstitial placement moves on; nothing here).
    virtual void closeAd() {}

    // Keeps the device id and asks the gateway for the ad list.
    void requestAdArray(const std::string& deviceId);
    std::string getRequestAdUrl(const std::string& placementId, const std::string& screen,
                                const std::string& deviceId);
    // The gateway's answer to the list request ("NETWORK_FAIL" included).
    void onAdListResponse(const std::string& reply);

    // Brings every creative of the list onto the disk.
    void startDownloadTask();
    void onCreativeDownloaded(int index, const std::string& result);

    // [folder path, sheets, jpgs, sounds, pngs] of a complete creative, else null (an
    // incomplete creative folder is removed).
    json11::Json getAdResData(int index);
    IconCcbiPathData getIconCcbiPath(int index);
    void updateIconCcbiPathArray();
    std::vector<IconCcbiPathData> getIconCcbiPathArray() const { return _iconCcbiPathArray; }

    void showAd(int index);
    void clickAd(int index);
    std::string getShowAdUrl(const std::string& placementId, const std::string& deviceId,
                             const std::string& adsId);
    std::string getClickAdUrl(const std::string& placementId, const std::string& deviceId,
                              const std::string& adsId);
    std::string getClickAdUrl_s2s(const std::string& productId, const std::string& placementId,
                                  const std::string& deviceId, const std::string& adsId);

    int getAdMaxNum() const { return static_cast<int>(_adDataArray.size()); }
    const std::string& getAdPlacementId() const { return _placementId; }
    const std::string& getDeviceId() const { return _deviceId; }
    // The ads id of the entry; "0" outside the list.
    std::string getAdPlacementIdByMapIndex(int index) const;
    // "," + ads id for every entry, in list order; "0" for an empty list.
    std::string getAdPlacementIdSavedAll() const;
    const std::vector<json11::Json>& getAdDataArray() const { return _adDataArray; }
    // Told after every saved change of the list (the controller republishes what it offers).
    void setChangeListener(std::function<void()> listener) { _onChange = std::move(listener); }

    // --- names derived from a location --------------------------------------------------------
    // An address holds "/" or "\\"; anything else is a folder name.
    static bool isAddress(const std::string& location);
    // The part after the last separator.
    static std::string getFileName(const std::string& address);
    // The file name without its last extension.
    static std::string getFolderName(const std::string& address);
    // Whether a folder name may stand for a creative folder in the writable folder.
    static bool isAcceptedFolderName(const std::string& folderName);

private:
    bool isInList(int index) const { return index >= 0 && index < getAdMaxNum(); }
    json11::Json::object reportObject(const std::string& placementId, const std::string& deviceId,
                                      const std::string& adsId, const char* command) const;
    // The report object scrambled, both forms logged.
    std::string reportText(const std::string& placementId, const std::string& deviceId,
                           const std::string& adsId, const char* command, const char* plainLog,
                           const char* scrambledLog) const;
    // The folder name of the entry's location (an accepted one), empty when it has none.
    std::string folderOf(int index) const;
    // Turns the entry's address into its folder name when that folder is there; false when the
    // creative is not on the disk (or its name is not accepted).
    bool settleLocation(int index);
    void setLocation(int index, const std::string& folderName);
    void saveAdDataArray();
    // Removes a creative folder, only when it lies strictly below the writable folder.
    static void removeCreativeFolder(const std::string& folderName);
    static bool creativeFolderExists(const std::string& folderName);

    std::string _placementId;
    std::string _deviceId;
    std::vector<json11::Json> _adDataArray;
    std::vector<IconCcbiPathData> _iconCcbiPathArray;
    std::function<void()> _onChange;
    // Replies and downloads still under way hold this weakly: they reach no freed placement.
    std::shared_ptr<KorvathAd*> _alive;
};
