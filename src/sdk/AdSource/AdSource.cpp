/*
 * Turns one reported install source into a ranked, storable record. The create functions fill the
 * fields, toJson and initWithJsonObject carry them to and from a JSON object, and getPriority
 * ranks the record by kind, with the channel able to override the kind. getProcessedFbDeeplink
 * shortens a copy, so the record keeps its full deep link.
 */
#include "sdk/AdSource/AdSource.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <new>

#include "base/SaturatingInt.h"
#include "engine/Log.h"
#include "sdk/AdSource/AdSourceReferrer.h"

namespace adsource {

namespace {

// Removes every occurrence of the part, searching again from the start after each removal.
std::string removeAll(std::string text, const std::string& part) {
    // An empty part would be found at position 0 forever. Restarting from the front also catches a
    // match that a removal has just formed: taking "ab" out of "aabb" leaves "ab", then nothing.
    if (part.empty()) return text;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part))
        text.erase(at, part.size());
    return text;
}

// The keys every stored record carries; a stored object without one is not ours.
const char* const kRequiredKeys[] = {"ft", "ch", "scf", "scc", "c", "p"};

} // namespace

AdSource* AdSource::create() {
    return engine::createWithInit<AdSource>();
}

AdSource* AdSource::create(int fromType, const std::string& channel, const std::string& subChannelFrom,
                           const std::string& subChannelCreative, const std::string& country, float price,
                           const std::string& campaignId, const std::string& fbDeeplink) {
    AdSource* source = new (std::nothrow) AdSource();
    if (!source) return nullptr;
    source->init(fromType, channel, subChannelFrom, subChannelCreative, country, price, campaignId,
                 fbDeeplink);
    // The autorelease pool takes over the new object's reference, so a caller that keeps the
    // record must retain it.
    source->autorelease();
    return source;
}

bool AdSource::init() {
    fromType = AdSourceFromType_Unset;
    return true;
}

bool AdSource::init(int fromType_, const std::string& channel_, const std::string& subChannelFrom_,
                    const std::string& subChannelCreative_, const std::string& country_, float price_,
                    const std::string& campaignId_, const std::string& fbDeeplink_) {
    fromType = fromType_;
    channel = channel_;
    subChannelFrom = subChannelFrom_;
    subChannelCreative = subChannelCreative_;
    country = country_;
    price = price_;
    campaignId = campaignId_;
    fbDeeplink = fbDeeplink_;
    return true;
}

int AdSource::getPriorityByFromType(int kind) {
    static const int priorities[] = {3, 2, 1, 1, 4}; // by kind 0 to 4
    // Kinds outside the table, such as the unset 99, rank 0, below every kind listed.
    if (kind < 0 || kind > 4) return 0;
    return priorities[kind];
}

int AdSource::getPriority() const {
    const bool referrer =
        fromType == AdSourceFromType_Reserved || fromType == AdSourceFromType_GoogleReferrer;
    // A kind 3 record normally ranks 1; with the channel "facebook" it ranks 3, ahead of S2S at 2.
    // The match is exact, including case.
    if (referrer && channel == "facebook") return getPriorityByFromType(AdSourceFromType_FacebookApi);
    return getPriorityByFromType(fromType);
}

json11::Json::object AdSource::toJson() const {
    return json11::Json::object{
        {"ft", fromType},
        {"ch", channel},
        {"scf", subChannelFrom},
        {"scc", subChannelCreative},
        {"c", country},
        {"cmpid", campaignId},
        {"p", static_cast<double>(price)},
        {"fbdl", fbDeeplink},
    };
}

void AdSource::initWithJsonObject(const json11::Json::object& object) {
    if (object.empty()) return;
    for (const char* key : kRequiredKeys) {
        if (!object.count(key))
            engine::log("adsource::AdSource: stored record lacks \"%s\", read as empty", key);
    }
    // A missing key gives a null Json, which reads as 0 or as empty text instead of failing.
    auto member = [&object](const char* key) {
        auto found = object.find(key);
        return found == object.end() ? json11::Json() : found->second;
    };
    fromType = saturating::toInt(member("ft").number_value());
    channel = member("ch").string_value();
    subChannelFrom = member("scf").string_value();
    subChannelCreative = member("scc").string_value();
    country = member("c").string_value();
    price = narrowPrice(member("p").number_value());
    // These two are not required keys: without them the record keeps its present values and
    // nothing is logged.
    if (object.count("cmpid")) campaignId = member("cmpid").string_value();
    if (object.count("fbdl")) fbDeeplink = member("fbdl").string_value();
}

std::string AdSource::getProcessedFbDeeplink() const {
    std::string link = fbDeeplink;
    // Read from the full link, before the removals below can alter it.
    const bool creativeForm = link.find("creative_name") != std::string::npos;
    // The length is tested again after each removal, so no more is cut than needed. A link of
    // exactly 100 characters is returned whole, while the final cut leaves 99.
    if (link.size() <= kMaxReportedDeeplink) return link;
    link = removeAll(link, getFacebookDeeplinkPrefix());
    if (link.size() <= kMaxReportedDeeplink) return link;
    link = removeAll(link, (creativeForm ? "&creative_name=" : "&video=") + subChannelCreative);
    if (link.size() <= kMaxReportedDeeplink) return link;
    link = removeAll(link, "pid=" + subChannelFrom);
    if (link.size() <= kMaxReportedDeeplink) return link;
    return link.substr(0, kMaxReportedDeeplink - 1);
}

float AdSource::narrowPrice(double value) {
    if (value > FLT_MAX) return std::numeric_limits<float>::infinity();
    if (value < -FLT_MAX) return -std::numeric_limits<float>::infinity();
    // NaN fails both comparisons above and stays NaN through this cast.
    return static_cast<float>(value);
}

} // namespace adsource
