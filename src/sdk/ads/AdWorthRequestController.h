#pragma once
// Floor prices from the operator's Smaato eCPM page. At a level start, once more than 180 s have
// passed since the last request and the level is at least 5 above the last requested one, it
// asks the page for this install's country and package; the reply (Base64 of a JSON object)
// prices the first Smaato item of each show controller and, in "floor_prices", single ad keys,
// through the revenue service. The Smaato and Pangle items of every controller are reset to no
// price (-999) before per-key prices are applied and when a reply decodes to nothing, which keeps
// their adapters that need a positive eCPM from loading. The last prices received are kept in a
// map saved in the settings store. Prices are 32-bit floats; a member that is not a number, or
// not finite as a 32-bit float, counts as no price. Engine thread only.

#include <cstdint>
#include <map>
#include <string>

#include <json11.hpp>

#include "engine/Vector.h"

class KorvathRelaunch;

namespace ad {

class AdPoolItem;

class AdWorthRequestController {
public:
    static constexpr const char* kSaveKey = "AdWorthRequestController_SaveKey_AdEcpmMap";
    // The page lives on the gateway service "telvinor" (KorvathGateways).
    static constexpr const char* kService = "telvinor";
    static constexpr const char* kPagePath = "/telvinor/getsmaatoecpm.php";
    static constexpr const char* kPlatform = "smaato";
    static constexpr int32_t kRequestGapSeconds = 180;
    // A level more than this above the last requested one may ask again.
    static constexpr int kLevelStep = 4;
    static constexpr float kNoPrice = -999.0f;

    using PoolItems = engine::Vector<AdPoolItem*>;

    // Created on the first call (which loads the saved map), never freed.
    static AdWorthRequestController* getInstance();
    // Deletes the one controller; the next getInstance creates a new one.
    static void destroyInstance();

    void onLevelStart(int level);
    bool isCanRequest(int level) const;
    void sendRequestForEcpm(const std::string& platform);
    // The request's completion (ok: a response that succeeded): the Base64 body's prices.
    void onEcpmReply(const std::string& platform, const std::string& url, bool ok, long status,
                     const std::string& body);

    void setDataFromServer(const std::string& platform, float bannerPrice, float interstitialPrice,
                           float videoPrice);
    // The price goes to the first (highest-valued) item of the pool named poolName.
    static void setEcpmDataByID(const PoolItems& items, const std::string& poolName, float price);
    static void _setEcpmDataByID(const std::string& adKey, float price);
    void _setAdEcpmMapValue(const std::string& key, float price);
    void _parseAdFloor(const json11::Json& floor);
    void _checkPlatformAdIsExist();
    void saveAdEcpmMap() const;
    void readAdEcpmMap();

    // The bytes of the Base64 text (up to its first NUL); empty for a text that does not decode.
    static std::string base64DecodeOnly(const std::string& text);
    static std::string base64EncodeOnly(const std::string& text);
    // One zlib inflate call over a gzip stream with the finish flag; zlib's result code.
    static int gzDecompressAdWorth(const unsigned char* source, unsigned long sourceLength,
                                   unsigned char* destination, unsigned long* destinationLength);

    // A JSON member's price: its number when that is finite as a 32-bit float, else kNoPrice.
    static float priceOf(const json11::Json& value);

    const std::map<std::string, float>& getFloorMap() const { return floorMap; }
    int32_t getLastRequestTime() const { return lastRequestTime; }
    int getLastRequestLevel() const { return lastRequestLevel; }

private:
    friend class ::KorvathRelaunch;
    AdWorthRequestController();
    // No instance, as in a new process (tests).
    static void forget();
    static AdWorthRequestController* _instance;

    int32_t lastRequestTime = -kRequestGapSeconds;
    int lastRequestLevel = 0;
    std::map<std::string, float> floorMap;
};

} // namespace ad
