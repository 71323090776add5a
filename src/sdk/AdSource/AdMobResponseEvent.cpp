/*
 * Builds one outcome record; null texts become empty ones because constructing a std::string from
 * a null pointer is undefined.
 */
#include "sdk/AdSource/AdMobResponseEvent.h"

AdMobResponseEvent::AdMobResponseEvent(const char* channel, const char* subchannel, const char* material,
                                       const char* country, float price, S2SRESULT_TYPE result)
    : _channel(channel ? channel : ""), _subchannel(subchannel ? subchannel : ""),
      _material(material ? material : ""), _country(country ? country : ""), _price(price), _result(result) {}
