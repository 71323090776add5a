/*
 * Unpacks and packs whole memory blocks with zlib. Both calls clear the output first and fill it
 * only on success, so after a false result it is empty. Unpacking works chunk by chunk under a
 * size limit, while packing reserves the worst case and runs in one step.
 */
#include "engine/ZipUtils.h"

#include <cstring>

#include <zlib.h>

namespace engine {

bool ZipUtils::inflateMemory(const uint8_t* data, size_t size, std::vector<uint8_t>& out, size_t maxOutput) {
    out.clear();
    if (!data || size == 0) return false;
    z_stream stream;
    std::memset(&stream, 0, sizeof stream);
    // 15 window bits, +32: accept both the zlib and the gzip header.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) return false;
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = static_cast<uInt>(size);
    uint8_t chunk[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        rc = inflate(&stream, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        const size_t produced = sizeof chunk - stream.avail_out;
        // Checked before appending, so the output never passes the limit. With a limit of 20000, a
        // first full chunk of 16384 fits, and a second would make 32768 and fails the call.
        if (out.size() + produced > maxOutput) {
            rc = Z_MEM_ERROR;
            break;
        }
        out.insert(out.end(), chunk, chunk + produced);
        if (rc == Z_OK && produced == 0 && stream.avail_in == 0) {
            rc = Z_BUF_ERROR; // input ended before the stream did
            break;
        }
    }
    inflateEnd(&stream);
    if (rc != Z_STREAM_END) {
        out.clear();
        return false;
    }
    return true;
}

bool ZipUtils::deflateMemory(const uint8_t* data, size_t size, std::vector<uint8_t>& out, bool gzip,
                             int level) {
    out.clear();
    z_stream stream;
    std::memset(&stream, 0, sizeof stream);
    // Adding 16 to the window bits writes a gzip wrapper; plain 15 writes a zlib one.
    // inflateMemory reads both.
    if (deflateInit2(&stream, level, Z_DEFLATED, gzip ? 15 + 16 : 15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = static_cast<uInt>(size);
    // deflateBound gives the largest possible result, so a single deflate call with Z_FINISH can
    // end the stream.
    out.resize(deflateBound(&stream, static_cast<uLong>(size)) + 32);
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&stream, Z_FINISH);
    // The real length has to be read before the stream is closed, and it cuts off the unused
    // reserve.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (rc != Z_STREAM_END) {
        out.clear();
        return false;
    }
    return true;
}

} // namespace engine
