#pragma once
// The battle as one JSON object, for the host's "dump battle" and the runner's failure
// messages: the director's counters, the plane, the enemies that can be hit, and how many
// bullets and pickups are out.

#include <json11.hpp>

namespace battleharness {

json11::Json battleJson();

} // namespace battleharness
