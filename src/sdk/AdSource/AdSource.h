#pragma once
// One install source: where the install came from, as one reporter (Facebook install data, the
// Play install referrer, the operator's server-to-server reply, the Google conversion API) told
// it. Its kind decides its priority; the store keeps it as a JSON object of eight keys.

#include <string>

#include <json11.hpp>

#include "engine/Ref.h"

namespace adsource {

enum AdSourceFromType {
    AdSourceFromType_FacebookApi = 0,
    AdSourceFromType_S2S = 1,
    AdSourceFromType_Reserved = 2, // never made
    AdSourceFromType_GoogleReferrer = 3,
    AdSourceFromType_GoogleS2S = 4,
    AdSourceFromType_Unset = 99,
};

class AdSource : public engine::Ref {
public:
    // The at most this long deep link reported to the analytics log.
    static constexpr size_t kMaxReportedDeeplink = 100;

    // Unset: kind 99, empty texts, price 0.
    static AdSource* create();
    static AdSource* create(int fromType, const std::string& channel, const std::string& subChannelFrom,
                            const std::string& subChannelCreative, const std::string& country, float price,
                            const std::string& campaignId, const std::string& fbDeeplink);

    bool init();
    bool init(int fromType, const std::string& channel, const std::string& subChannelFrom,
              const std::string& subChannelCreative, const std::string& country, float price,
              const std::string& campaignId, const std::string& fbDeeplink);

    static int getPriorityByFromType(int fromType);
    // A "facebook" channel from a referrer counts as Facebook data.
    int getPriority() const;

    json11::Json::object toJson() const;
    // An empty object changes nothing; "cmpid" and "fbdl" are read only when present.
    void initWithJsonObject(const json11::Json::object& object);

    // The deep link cut down to kMaxReportedDeeplink characters: the Facebook prefix first,
    // then the creative and pid parameters, then the tail.
    std::string getProcessedFbDeeplink() const;

    // A reported price as float: beyond the float range it is an infinity of its sign, not
    // an undefined conversion.
    static float narrowPrice(double value);

    int fromType = AdSourceFromType_Unset;
    std::string channel;
    std::string subChannelFrom;
    std::string subChannelCreative;
    std::string country;
    std::string campaignId;
    float price = 0;
    std::string fbDeeplink;
};

} // namespace adsource
