/*
 * Answers questions about an ad type by finding its row in one constant table and returning a
 * column of it. The helpers hold no state and can be called in any order. A type without a row
 * gets the fallback row, so lookups cannot fail: the flags come back false, and the show type and
 * platform come back as 999.
 */
#include "sdk/ads/AdType.h"

namespace ad {

namespace {

// One row per ad type; every helper reads its own column.
struct AdTypeRow {
    AdType type;
    AdShowType show;
    bool kind; // the kind helper of the type's block (interstitial, video or banner)
    bool facebook;
    bool admob;
    bool pangle;
    bool bidder;
    int platform;
};

constexpr AdShowType B = AdShowType_Banner;
constexpr AdShowType I = AdShowType_Interstitial;
constexpr AdShowType V = AdShowType_Video;
constexpr int kOther = AdPlatform_Other;

// A type should have one row, since rowOf takes the first match, and a new AdType without a row
// answers as unknown in every helper. The show and kind columns are set separately: type 206 is an
// interstitial in both, while type 500 has the interstitial show type but kind false.
constexpr AdTypeRow kRows[] = {
    // type                           show kind   fb     admob  pangle bidder platform
    {AdType_Interstitial_Admob, I, true, false, true, false, false, AdPlatform_Admob},
    {AdType_Interstitial_Facebook, I, true, true, false, false, false, AdPlatform_Facebook},
    {AdType_Interstitial_Chartboost, I, true, false, false, false, false, kOther},
    {AdType_Interstitial_Applovin, I, true, false, false, false, false, kOther},
    {AdType_Interstitial_Vungle, I, true, false, false, false, false, kOther},
    {AdType_Interstitial_Unity, I, false, false, false, false, false, AdPlatform_Unity},
    {AdType_Interstitial_IronSource, I, true, false, false, false, false, kOther},
    {AdType_Interstitial_Facebook_Bid, I, false, true, false, false, true, AdPlatform_Facebook},
    {AdType_Interstitial_Criteo_Bid, I, false, false, false, false, true, kOther},
    {AdType_Interstitial_Pangel, I, true, false, false, true, false, AdPlatform_Pangle},
    {AdType_Interstitial_Pangel_Bid, I, true, false, false, true, true, AdPlatform_Pangle},
    {AdType_Native_Korvath, I, true, false, false, false, false, kOther},
    {AdType_Video_Admob, V, true, false, true, false, false, AdPlatform_Admob},
    {AdType_Video_Facebook, V, true, true, false, false, false, AdPlatform_Facebook},
    {AdType_Video_Vungle, V, true, false, false, false, false, kOther},
    {AdType_Video_Unity, V, true, false, false, false, false, AdPlatform_Unity},
    {AdType_Video_Applovin, V, true, false, false, false, false, kOther},
    {AdType_Video_IronSource, V, true, false, false, false, false, kOther},
    {AdType_Video_Tapjoy, V, true, false, false, false, false, kOther},
    {AdType_Video_Facebook_Bid, V, false, true, false, false, true, AdPlatform_Facebook},
    {AdType_Video_Pangle, V, true, false, false, true, false, AdPlatform_Pangle},
    {AdType_Video_Pangle_Bid, V, true, false, false, true, true, AdPlatform_Pangle},
    {AdType_Banner_Admob, B, true, false, true, false, false, AdPlatform_Admob},
    {AdType_Banner_Facebook, B, true, true, false, false, false, AdPlatform_Facebook},
    {AdType_Banner_Criteo_Bid, B, false, false, false, false, true, kOther},
    {AdType_Banner_Facebook_Bid, B, true, true, false, false, true, AdPlatform_Facebook},
    {AdType_Banner_Smaato, B, true, false, false, false, false, AdPlatform_Smaato},
    {AdType_Banner_Applovin, B, true, false, false, false, false, kOther},
    {AdType_Banner_Pangle, B, true, false, false, true, false, AdPlatform_Pangle},
    {AdType_Banner_Pangle_Bid, B, true, false, false, true, true, AdPlatform_Pangle},
    {AdType_AppOpen_Admob, I, false, false, true, false, false, kOther},
};

// Ad types outside the table (999 included) answer as this row.
constexpr AdTypeRow kUnknownRow = {AdType_Unknown, AdShowType_Unknown, false, false, false, false, false,
                                   kOther};

// The returned reference stays valid for the whole run, because the table and the fallback row are
// constants with static storage.
const AdTypeRow& rowOf(AdType type) {
    for (const AdTypeRow& row : kRows)
        if (row.type == type) return row;
    return kUnknownRow;
}

} // namespace

AdShowType getAdShowTypeByAdType(AdType type) {
    return rowOf(type).show;
}

std::string getAdshowTypeString(AdShowType type) {
    switch (type) {
    case AdShowType_Banner:
        return "banner";
    case AdShowType_Interstitial:
        return "interstitial";
    case AdShowType_Video:
        return "Video";
    // Takes AdShowType_Unknown as well as any number cast to the enumeration that has no name in
    // it.
    default:
        return "unknown";
    }
}

std::string getAdshowTypeString(AdType type) {
    // The parameter type picks the overload: AdType 300 first becomes show type 2, which then
    // reads "Video" with its capital letter.
    return getAdshowTypeString(getAdShowTypeByAdType(type));
}

bool isAdTypeIntersitialAd(AdType type) {
    const AdTypeRow& row = rowOf(type);
    // Both tests are needed: type 109 has the interstitial show type but kind false and gives
    // false, while type 112, also a bidder, gives true.
    return row.kind && row.show == AdShowType_Interstitial;
}

bool isAdTypeVideoAd(AdType type) {
    const AdTypeRow& row = rowOf(type);
    // Type 309 gives false and type 311 gives true, though both are video bidders.
    return row.kind && row.show == AdShowType_Video;
}

bool isAdTypeBannerAd(AdType type) {
    const AdTypeRow& row = rowOf(type);
    // Type 402 fails on kind; type 403 passes although it is a bidder too.
    return row.kind && row.show == AdShowType_Banner;
}

bool isAdTypeFacebookAd(AdType type) {
    // Holds for plain and bid types alike, so a Facebook bidder that wins a banner show gets the
    // Facebook refresh interval as well.
    return rowOf(type).facebook;
}

bool isAdTypeAdmobAd(AdType type) {
    return rowOf(type).admob;
}

bool isAdTypePangleAd(AdType type) {
    return rowOf(type).pangle;
}

bool isAdBidder(AdType type) {
    return rowOf(type).bidder;
}

int getAdPlatform(AdType type) {
    // Not derived from the network flags: type 500 is true for isAdTypeAdmobAd, yet its platform
    // is 999.
    return rowOf(type).platform;
}

} // namespace ad
