#include "scene/ParsedQorFile.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "scene/QorFileParse.h"

namespace lumivex {

namespace {

// A parsed scene takes about seven times its file's bytes in messages; the first block holds
// that with room to spare, so that most reads never ask for a second. A huge (or forged) size
// does not reserve more than kMaxFirstBlock up front.
constexpr size_t kBlockBytesPerFileByte = 8;
constexpr size_t kBlockBytesMore = 1024;
constexpr size_t kMaxFirstBlock = 4 << 20;
// Later blocks grow up to this size, or the first block's if larger.
constexpr size_t kMaxLaterBlock = 64 << 10;

// Blocks a thread keeps for its next reads: enough for a screen and its sub-scenes, none so
// large that keeping it would matter.
constexpr size_t kKeptBlocks = 4;
constexpr size_t kMaxKeptBlock = 256 << 10;

size_t firstBlockSize(size_t fileBytes) {
    if (fileBytes >= (kMaxFirstBlock - kBlockBytesMore) / kBlockBytesPerFileByte) return kMaxFirstBlock;
    return fileBytes * kBlockBytesPerFileByte + kBlockBytesMore;
}

struct Block {
    std::unique_ptr<char[]> bytes;
    size_t size = 0;
};

std::vector<Block>& keptBlocks() {
    thread_local std::vector<Block> kept;
    return kept;
}

// A kept block at least size bytes large, or a new one.
Block takeBlock(size_t size) {
    std::vector<Block>& kept = keptBlocks();
    const auto fits =
        std::find_if(kept.begin(), kept.end(), [size](const Block& b) { return b.size >= size; });
    if (fits != kept.end()) {
        Block block = std::move(*fits);
        kept.erase(fits);
        return block;
    }
    // Round up, so that a slightly larger file next time still fits.
    const size_t rounded = (size + 4095) & ~static_cast<size_t>(4095);
    return Block{std::unique_ptr<char[]>(new char[rounded]), rounded};
}

void giveBack(Block block) {
    if (!block.bytes || block.size > kMaxKeptBlock) return;
    std::vector<Block>& kept = keptBlocks();
    if (kept.size() < kKeptBlocks) kept.push_back(std::move(block));
}

} // namespace

ParsedQorFile::~ParsedQorFile() {
    clear();
}

bool ParsedQorFile::parse(const void* data, size_t size) {
    clear();
    Block block = takeBlock(firstBlockSize(size));
    _block = std::move(block.bytes);
    _blockSize = block.size;
    google::protobuf::ArenaOptions options;
    options.initial_block = _block.get();
    options.initial_block_size = _blockSize;
    options.start_block_size = std::min(_blockSize, kMaxLaterBlock);
    options.max_block_size = std::max(_blockSize, kMaxLaterBlock);
    _arena.emplace(options);
    auto* file = google::protobuf::Arena::CreateMessage<LumivexInfo::QorFile>(&*_arena);
    if (!parseQorFile(data, size, file)) {
        clear();
        return false;
    }
    _file = file;
    return true;
}

void ParsedQorFile::clear() {
    _file = nullptr;
    // The arena's messages live in the block: the arena goes first.
    _arena.reset();
    giveBack(Block{std::move(_block), _blockSize});
    _blockSize = 0;
}

} // namespace lumivex
