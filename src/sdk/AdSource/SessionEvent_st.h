#pragma once
// One session event for the ad network's conversion endpoint.

#include <string>

struct SessionEvent_st {
    std::string idfa;        // the advertising id
    int trackingEnabled = 0; // 1: tracking allowed
    std::string platform;    // "android"
    std::string storeId;     // the package name
    int sessionTime = 0;     // seconds
    int installTime = 0;     // seconds
    int wasConversionAttributed = 0;
};
