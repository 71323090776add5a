#pragma once
// What the Google app-conversion API said about one request: attributed (with the campaign's
// channel, sub-channel, material, country and price), not attributed, or failed with a message.

#include <string>

enum S2SRESULT_TYPE {
    S2SRESULT_TYPE_ATTRIBUTED = 0,
    S2SRESULT_TYPE_NOT_ATTRIBUTED = 1,
    S2SRESULT_TYPE_FAILED = 2,
};

class AdMobResponseEvent {
public:
    // A null text leaves that field empty.
    AdMobResponseEvent(const char* channel, const char* subchannel, const char* material, const char* country,
                       float price, S2SRESULT_TYPE result);

    std::string GetChannel() const { return _channel; }
    std::string GetSubchannel() const { return _subchannel; }
    std::string GetMaterial() const { return _material; }
    std::string GetCountry() const { return _country; }
    std::string GetErrorMsg() const { return _errorMsg; }
    float GetPrice() const { return _price; }
    S2SRESULT_TYPE GetResultType() const { return _result; }
    void SetErrorMsg(const std::string& message) { _errorMsg = message; }

private:
    std::string _channel;
    std::string _subchannel;
    std::string _material;
    std::string _country;
    float _price = 0;
    S2SRESULT_TYPE _result = S2SRESULT_TYPE_FAILED;
    std::string _errorMsg;
};

// Receives the outcome by address for the length of the call.
using AdMobResponseCallback = void (*)(AdMobResponseEvent*);
