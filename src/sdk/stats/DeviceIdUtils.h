#pragma once
// The device id the statistics put into their data. Once an id is fixed in the settings store
// it is the answer for good; until then the Java side's id is taken and fixed, except a
// 50-character one, which stands for the Java side's shared device id and is asked for again
// every time. Empty while the Java side has given no id.

#include <string>

#include "engine/Ref.h"

class DeviceIdUtils : public engine::Ref {
public:
    ~DeviceIdUtils() override = default;

    static std::string getDeviceId();
};
