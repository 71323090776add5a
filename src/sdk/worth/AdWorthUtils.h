#pragma once
// The ad-worth tables: the user's country, the eCPM per ad key for that country and the
// default (floor) price per bidder, and the booking of every displayed ad.
//
// The country comes from the install source, from the stored sources or from the ad-account
// host's country page; the eCPM table from the saved copy of the last server table, else the
// built-in "ad_worth.json", then from the user-tracking host's eCPM page.

#include <map>
#include <string>

#include <json11.hpp>

#include "engine/Ref.h"

class KorvathRelaunch;

namespace ad {

class AdWorthUtils : public engine::Ref {
public:
    using JsonMap = std::map<std::string, json11::Json>;

    // Settings keys: the saved eCPM table (one JSON object, ad key to number), the country
    // sources in the order they are tried, and the app version seen at the last table load.
    static constexpr const char* kEcpmTableKey = "awu_2oi2_sc2";
    static constexpr const char* kCountryKeys[] = {"awu_2oi2_ci1", "awu_2oi2_ci2", "awu_2oi2_ci3"};
    static constexpr const char* kLastVersionKey = "AdWorthUtils_last_version";
    static constexpr const char* kBuiltInFile = "ad_worth.json";
    // Paths on the gateway services (KorvathGateways): the country page on "adsaccount", the
    // eCPM page on "telvinor", the encrypted-CPM collector on "favrlog" (its port is part of
    // the service's address).
    static constexpr const char* kCountryPagePath = "/adsaccount/www/getCountry.php";
    static constexpr const char* kEcpmPagePath = "/telvinor/getecpm.php?";
    static constexpr const char* kLogCollectorPath = "/favr.log";
    static constexpr const char* kCountryService = "adsaccount";
    static constexpr const char* kEcpmService = "telvinor";
    static constexpr const char* kLogService = "favrlog";

    // Created on the first call (which loads the tables), never freed.
    static AdWorthUtils* getInstance();
    ~AdWorthUtils() override = default;

    // The user's country code; empty until known; compared byte for byte. Read directly by the
    // ad layer and the worth events.
    std::string country;

    // Requests the eCPM page for the current country; nothing while the country is empty.
    void readEcpmFromServer();
    // A new install source was accepted: the whole load runs again (the text is not used).
    void refreshOnCountryChanged(const std::string& unused);

    // A registered bidder's statistics price; else the table's value of the key; else, for a
    // key with a "_", the table's value of the text after its first "_"; else 0.
    float getEcpmForAdKey(const std::string& adKey) const;
    // A registered bidder's default price for the country (0 when none).
    float getBidderDefaultEcpm(const std::string& adKey) const;
    // Sets one value and saves the whole table.
    void setEcpmForAdKey(const std::string& adKey, float value);

    // Books one displayed ad of the key: its worth, the totals, the analytics record, a
    // Facebook bidder's encrypted CPM to the collector and the Firebase test event.
    void hasDisplayPlacement(const std::string& key, int adType, const std::string& adTypeName);
    // The pool key priced closest below the key's bidder's price; the key itself when none.
    std::string getAdKeyPriceLessThanBidder(const std::string& key) const;
    // The page the ad of the key was shown on: "banner", the showing interstitial or video
    // page, or "Unknown".
    std::string getAdShowTimingString(const std::string& key) const;

    const std::map<std::string, float>& getEcpmTable() const { return _ecpm; }

private:
    friend class ::KorvathRelaunch;
    AdWorthUtils();
    // No instance, as in a new process (tests).
    static void forget();
    static AdWorthUtils* _instance;

    void _init();
    void _readCountry();
    void _getCountryFromIp1();
    void _onCountryReallyChanged(const std::string& code);
    JsonMap _readFromServerSaved() const;
    JsonMap _readWholeConfigFromApp() const;
    JsonMap _readFromApp(const JsonMap& whole) const;
    void _parseJsonObject(const JsonMap& table);
    void _compareWithBuiltInData(const JsonMap& builtIn);
    void _parseBidderDefaultEcpm(const JsonMap& whole);
    bool _isAppVersonUpdate() const;
    void _onEcpmPageReply(const std::string& body);
    void _saveEcpmTable() const;
    void _sendFacebookEncrptedCPMToQorServer(const std::string& encryptedCpm) const;
    void _sendFirebaseGoogleAROTestEvent(const std::string& key, int adType, float ecpm,
                                         const std::string& page) const;

    std::map<std::string, float> _ecpm;
    std::map<std::string, float> _bidderDefaults;
};

} // namespace ad
