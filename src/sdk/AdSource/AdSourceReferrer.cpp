#include "sdk/AdSource/AdSourceReferrer.h"

#include "numbertext/NumberText.h"

#include "sdk/AdSource/AdSource.h"
#include "sdk/core/KorvathAppConfig.h"

namespace adsource {

namespace {

constexpr const char* kDeeplinkScheme = "qorgame://";
constexpr const char* kDefaultShortLinkHost = "fb.me";

bool beginsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

bool contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

} // namespace

std::string getFacebookDeeplinkPrefix() {
    std::string host = KorvathAppConfig::getInstance()->getSectionString("adsource", "fbShortLinkHost");
    if (host.empty()) host = kDefaultShortLinkHost;
    return kDeeplinkScheme + host;
}

std::string readUrlParam(const std::string& text, const std::string& name) {
    const std::string key = name + "=";
    const size_t at = text.find(key);
    if (at == std::string::npos) return "";
    const std::string rest = text.substr(at + key.size());
    return rest.substr(0, rest.find('&'));
}

std::string parseGoogleReferrerBoradcast(const std::string& referrer) {
    if (referrer.empty()) return "";
    const std::string source = readUrlParam(referrer, "utm_source");
    if (!source.empty()) return source;
    if (beginsWith(referrer, getFacebookDeeplinkPrefix())) return "facebook";
    // Parts of the referrer text, anywhere in it, and the channel each names.
    static const struct {
        const char* part;
        const char* channel;
    } marks[] = {
        {"mat_click_id", "mat_click_id"},
        {"adsplayload=CAE", "adsplayload"},
        {"campaigntype=a&network=", "campaigntype=a"},
        {"pcampaignid=inline|youtubeads", "youtubeads"},
    };
    for (const auto& mark : marks) {
        if (contains(referrer, mark.part)) return mark.channel;
    }
    if (beginsWith(referrer, "gclid")) return "gclid";
    return "";
}

std::string parseGoogleReferrerApi(const std::string& referrer) {
    return parseGoogleReferrerBoradcast(referrer);
}

void parseFacebookApiReferrer(const std::string& data, std::string& subChannelFrom,
                              std::string& subChannelCreative, std::string& country, float& price,
                              std::string& campaignId, std::string& fbDeeplink) {
    if (!beginsWith(data, getFacebookDeeplinkPrefix())) return;
    const bool creativeForm = contains(data, "creative_name");
    subChannelFrom = readUrlParam(data, "pid");
    subChannelCreative = readUrlParam(data, creativeForm ? "creative_name" : "video");
    country = readUrlParam(data, "country");
    const std::string priceText = readUrlParam(data, creativeForm ? "ecpm" : "price");
    price = priceText.empty() ? 0.0f : AdSource::narrowPrice(numbertext::leadingDouble(priceText));
    campaignId = readUrlParam(data, "campaign_id");
    if (creativeForm) fbDeeplink = data;
}

} // namespace adsource
