#include "scene/QorFileParse.h"

#include <climits>

#include "engine/Log.h"

namespace lumivex {

bool parseQorFile(const void* data, size_t size, LumivexInfo::QorFile* file) {
    if (file == nullptr) return false;
    // The runtime takes an int length; a buffer it cannot address whole is not a scene file.
    if (size > static_cast<size_t>(INT_MAX) || (data == nullptr && size != 0)) {
        file->Clear();
        return false;
    }
    // ParseFromArray applies the runtime's default recursion limit (100 nested messages) and
    // checks every proto3 string for UTF-8.
    return file->ParseFromArray(data, static_cast<int>(size));
}

bool checkQorFileVersion(const LumivexInfo::QorFile& file) {
    if (file.version() == kQorFileVersion) return true;
    engine::log("WARNING! Incompatible ccbi file version (file: %d reader: %d)", file.version(),
                kQorFileVersion);
    return false;
}

} // namespace lumivex
