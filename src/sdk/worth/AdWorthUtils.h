#pragma once
// The ad-worth tables: the user's country, the eCPM per ad key and the default (floor) price per
// bidder, and the booking of every displayed ad. Until the country lookup and the eCPM downloads
// are built, the country and the defaults are only what is set here, and the eCPM table holds
// what setEcpmForAdKey stored.

#include <map>
#include <string>

class KorvathRelaunch;

namespace ad {

class AdWorthUtils {
public:
    // The settings key of the saved eCPM table (one JSON object, ad key to number).
    static constexpr const char* kEcpmTableKey = "awu_2oi2_sc2";

    // Created on the first call, never freed.
    static AdWorthUtils* getInstance();

    // The user's country code; empty until known. Read directly by the ad layer.
    std::string country;

    // Requests the eCPM table for the package and country.
    void readEcpmFromServer();
    // A new install source was accepted: the eCPM table is read again (the text is not used).
    void refreshOnCountryChanged(const std::string& unused);

    // A registered bidder's statistics price; else the stored value of the key; else, for a key
    // with a "_", the stored value of the text after its first "_"; else 0.
    float getEcpmForAdKey(const std::string& adKey) const;
    // The bidder's default price (0 when none is set).
    float getBidderDefaultEcpm(const std::string& adKey) const;
    void setBidderDefaultEcpm(const std::string& adKey, float value);
    // Stores the value (any value) and saves the whole table.
    void setEcpmForAdKey(const std::string& adKey, float value);
    void setCountry(const std::string& code) { country = code; }

    // Books one displayed ad of the adapter key and reports it to the SDK's event log.
    void hasDisplayPlacement(const std::string& key, int adType, const std::string& adTypeName);
    // The page the ad of the key was shown on: "banner", the showing interstitial or video page,
    // or "Unknown".
    std::string getAdShowTimingString(const std::string& key) const;

private:
    friend class ::KorvathRelaunch;
    AdWorthUtils();
    // No instance, as in a new process (tests).
    static void forget();
    static AdWorthUtils* _instance;

    std::map<std::string, float> _ecpm;
    std::map<std::string, float> _bidderDefaults;
};

} // namespace ad
