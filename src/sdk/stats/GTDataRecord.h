#pragma once
// What a prop record and a purchase record of the per-user statistics share: the caller's free
// values, when and at which level and play time the record was made, and its auto index, which
// counts on per kind across restarts.

#include <string>
#include <vector>

#include <json11.hpp>

#include "engine/Ref.h"

namespace gtuser2 {

class GTDataRecord : public engine::Ref {
public:
    ~GTDataRecord() override = default;

    int ci1 = 0;
    int ci2 = 0;
    int flt = 0;
    int lsl = 0;
    int cml = 0;
    int cdi = 0;
    int ptm = 0;
    int lth = 0;
    int pt = 0;
    int ai = 0;
    std::vector<int> gais;

protected:
    // Fills the shared fields of a new record and takes the next index kept under the key.
    void fill(const std::vector<int>& gais, int ci1, int ci2, int lsl, int dayIndex, int totalSeconds,
              int firstLoginTime, const char* autoIndexKey);
    // The shared fields into a record's JSON, with the device id and random id of now.
    void writeShared(json11::Json::object& json) const;
    void readShared(const json11::Json& json);
    // The number after the last one kept under the key, kept there in turn.
    static int newAutoIndex(const char* key);
};

} // namespace gtuser2
