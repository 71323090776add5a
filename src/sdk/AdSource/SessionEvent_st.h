#pragma once
// One session event for the ad network's conversion endpoint, built on the stack by its caller.

#include <string>

struct SessionEvent_st {
    std::string ifa;          // the advertising id
    int tracking_enabled = 0; // 1: tracking allowed
    std::string platform;     // "android"
    std::string store_id;     // the package name
    long ts = 0;              // the event's time stamp, seconds
    long install_ts = 0;      // the install time, seconds
    int was_conversion_attributed = 0;
};
