#pragma once
// The two small enumerations every ad is described by: the show type (which section, controller
// and auction it belongs to) and the ad type (one ad kind of one network), with the helpers that
// classify an ad type. Each helper answers from its own column of one table: the kind helpers
// are not a partition of the show types (the Unity interstitial, the interstitial and video
// bidders of some networks, the Criteo banner bidder and the app-open ad are of no kind).

#include <string>

namespace ad {

enum AdShowType {
    AdShowType_Banner = 0,
    AdShowType_Interstitial = 1,
    AdShowType_Video = 2,
    AdShowType_Unknown = 999,
};

enum AdType {
    AdType_Interstitial_Admob = 100,
    AdType_Interstitial_Facebook = 101,
    AdType_Interstitial_Chartboost = 102,
    AdType_Interstitial_Applovin = 103,
    AdType_Interstitial_Vungle = 104,
    AdType_Interstitial_Unity = 105,
    AdType_Interstitial_IronSource = 107,
    AdType_Interstitial_Facebook_Bid = 109,
    AdType_Interstitial_Criteo_Bid = 110,
    AdType_Interstitial_Pangel = 111,
    AdType_Interstitial_Pangel_Bid = 112,
    AdType_Native_Korvath = 206,
    AdType_Video_Admob = 300,
    AdType_Video_Facebook = 301,
    AdType_Video_Vungle = 304,
    AdType_Video_Unity = 305,
    AdType_Video_Applovin = 306,
    AdType_Video_IronSource = 307,
    AdType_Video_Tapjoy = 308,
    AdType_Video_Facebook_Bid = 309,
    AdType_Video_Pangle = 310,
    AdType_Video_Pangle_Bid = 311,
    AdType_Banner_Admob = 400,
    AdType_Banner_Facebook = 401,
    AdType_Banner_Criteo_Bid = 402,
    AdType_Banner_Facebook_Bid = 403,
    AdType_Banner_Smaato = 405,
    AdType_Banner_Applovin = 406,
    AdType_Banner_Pangle = 407,
    AdType_Banner_Pangle_Bid = 408,
    AdType_AppOpen_Admob = 500,
    AdType_Unknown = 999,
};

// The platform numbers of getAdPlatform.
enum AdPlatform {
    AdPlatform_Admob = 0,
    AdPlatform_Facebook = 1,
    AdPlatform_Unity = 5,
    AdPlatform_Smaato = 11,
    AdPlatform_Pangle = 12,
    AdPlatform_Other = 999,
};

// 0, 1 or 2 for the types of the table, 999 for any other value.
AdShowType getAdShowTypeByAdType(AdType type);
// "banner", "interstitial", "Video", else "unknown".
std::string getAdshowTypeString(AdShowType type);
std::string getAdshowTypeString(AdType type);

bool isAdTypeIntersitialAd(AdType type);
bool isAdTypeVideoAd(AdType type);
bool isAdTypeBannerAd(AdType type);
bool isAdTypeFacebookAd(AdType type);
bool isAdTypeAdmobAd(AdType type);
bool isAdTypePangleAd(AdType type);
bool isAdBidder(AdType type);
int getAdPlatform(AdType type);

} // namespace ad
