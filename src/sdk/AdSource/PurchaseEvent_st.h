#pragma once
// One ad-revenue event for the ad network's conversion endpoint: a session event's fields with
// the revenue and its currency after the store id.

#include <string>

struct PurchaseEvent_st {
    std::string ifa;          // the advertising id
    int tracking_enabled = 0; // 1: tracking allowed
    std::string platform;     // "android"
    std::string store_id;     // the package name
    float value = 0;          // revenue, USD
    std::string currency;     // "USD"
    long ts = 0;              // the event's time stamp, seconds
    long install_ts = 0;      // the install time, seconds
    int was_conversion_attributed = 0;
};
