#pragma once
// Source form (JSON) -> QorFile message. The string table is built here: every name, in the
// order it is first met (timelines first, then the node tree, each message in field order),
// gets the next index from 0, and repeated names share one entry. Ids that mean none and are
// left out of the source are written as -1.
//
// This step only checks the shape of the source (known keys, JSON kinds, number ranges); what
// the values mean is checked by SceneChecker on the built message.

#include <string>

#include "Diagnostics.h"
#include "scene/LumivexInfo.pb.h"

namespace scenec {

class SceneCompiler {
public:
    // False, with errors in diag, when the text is not a well-formed source; out is then
    // partly filled.
    static bool compile(const std::string& json, LumivexInfo::QorFile* out, Diagnostics& diag);
};

} // namespace scenec
