#pragma once
// The texts the Java side delivers (Play install referrer, Facebook install data) taken apart
// into the fields of an install source. Byte strings, compared case-sensitively, never URL
// decoded. No state.

#include <string>

namespace adsource {

// "qorgame://" and the Facebook short-link host of "app.txt" ([adsource] fbShortLinkHost).
std::string getFacebookDeeplinkPrefix();

// The value after the first "name=" anywhere in the text, up to the next "&"; "" when absent.
std::string readUrlParam(const std::string& text, const std::string& name);

// The install channel a Play referrer names ("" when none).
std::string parseGoogleReferrerBoradcast(const std::string& referrer);
std::string parseGoogleReferrerApi(const std::string& referrer);

// Fills the fields of a Facebook source from its deep link; a text that does not begin with the
// Facebook prefix leaves every output as it was. The deep link is set in the creative form only.
void parseFacebookApiReferrer(const std::string& data, std::string& subChannelFrom,
                              std::string& subChannelCreative, std::string& country, float& price,
                              std::string& campaignId, std::string& fbDeeplink);

} // namespace adsource
