#pragma once
// Reading one scene file (".lumivex"): the whole buffer is one QorFile message, with no header
// around it.

#include <cstddef>

#include "scene/LumivexInfo.pb.h"

namespace lumivex {

// The only file version the reader builds trees from.
constexpr int kQorFileVersion = 2;

// Parses the whole buffer into file (cleared first). True only when every byte was consumed as
// well-formed fields; false for a truncated or malformed buffer, a string-table entry that is not
// UTF-8, or messages nested more than 100 levels below the QorFile. After a failure the message
// may be partly filled and should be dropped. An empty buffer parses as an all-default file.
bool parseQorFile(const void* data, size_t size, LumivexInfo::QorFile* file);

// True when the file carries the version the reader builds; otherwise logs the reader's warning
// "WARNING! Incompatible ccbi file version (file: %d reader: %d)" and returns false.
bool checkQorFileVersion(const LumivexInfo::QorFile& file);

} // namespace lumivex
