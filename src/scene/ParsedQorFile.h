#pragma once
// One scene file parsed onto an arena of its own: the messages and strings of a read come out of
// a few large blocks instead of one allocation each, and all go at once when the parsed file
// does. The first block is sized from the file and lent by the reading thread, which keeps a
// few such blocks for the next reads, so that a screen's read mostly allocates nothing for its
// messages.

#include <cstddef>
#include <memory>
#include <optional>

#include <google/protobuf/arena.h>

#include "scene/LumivexInfo.pb.h"

namespace lumivex {

class ParsedQorFile {
public:
    ParsedQorFile() = default;
    ~ParsedQorFile();
    ParsedQorFile(const ParsedQorFile&) = delete;
    ParsedQorFile& operator=(const ParsedQorFile&) = delete;

    // Parses the whole buffer as parseQorFile does, dropping what an earlier parse held. On
    // failure there is no file.
    bool parse(const void* data, size_t size);

    // The parsed file, null before a parse succeeded and after clear().
    const LumivexInfo::QorFile* file() const { return _file; }

    void clear();

private:
    std::optional<google::protobuf::Arena> _arena;
    LumivexInfo::QorFile* _file = nullptr;
    std::unique_ptr<char[]> _block;
    size_t _blockSize = 0;
};

} // namespace lumivex
