#pragma once
// QorFile message -> source form (JSON): the same fields as the compiler reads, with the names
// of the string table in place of their indexes. Compiling the dump of a compiled source gives
// the same bytes again.

#include <string>

#include "Diagnostics.h"
#include "scene/LumivexInfo.pb.h"

namespace scenec {

class SceneDumper {
public:
    // False, with errors in diag, when the file names a string-table entry it does not have
    // (the source form has no way to write such a name). Fields the schema does not know are
    // not part of the source form and are left out.
    static bool dump(const LumivexInfo::QorFile& file, std::string* json, Diagnostics& diag);
};

} // namespace scenec
