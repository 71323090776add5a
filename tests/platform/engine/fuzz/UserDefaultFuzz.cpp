// Feeds arbitrary bytes to the settings store's reader. Every input is read twice: as it is
// (the header, end line and checksum checks), and sealed with a correct end line, so that
// the records behind the checksum are reached too. A sealed store that reads is then loaded as
// the store file of the writable folder and every key read back through each typed getter,
// and its text form must read back the same. Seeds: the stores under this folder's
// user_default/.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/UserDefault.h"
#include "support/FuzzStage.h"

namespace {

using engine::UserDefault;

std::string crcHex(const std::string& text) {
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size()));
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08lx", static_cast<unsigned long>(crc & 0xffffffffUL));
    return buf;
}

// The text with its last line (when it is an end line) replaced by one that fits the rest.
std::string sealed(std::string text) {
    if (!text.empty() && text.back() != '\n') text += '\n';
    const size_t lastStart = text.size() < 2 ? 0 : text.rfind('\n', text.size() - 2) + 1;
    if (text.compare(lastStart, 4, "end ") == 0) text.erase(lastStart);
    size_t lines = 0;
    for (char c : text)
        lines += c == '\n';
    const size_t records = lines > 0 ? lines - 1 : 0;
    return text + "end " + std::to_string(records) + " " + crcHex(text) + "\n";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzzsupport::Stage stage;
    const std::string raw(reinterpret_cast<const char*>(data), size);
    UserDefault::Entries entries;
    UserDefault::parseText(raw, entries);

    const std::string text = sealed(raw);
    if (!UserDefault::parseText(text, entries)) return 0;
    UserDefault::Entries again;
    if (!UserDefault::parseText(UserDefault::formatText(entries), again) || again != entries) {
        std::fprintf(stderr, "fuzz: a store that reads does not read back the same after writing\n");
        std::abort();
    }

    UserDefault* store = UserDefault::getInstance();
    fuzzsupport::writeFile(store->getFilePath(), reinterpret_cast<const uint8_t*>(text.data()), text.size());
    store->reload();
    for (const auto& [key, entry] : store->entries()) {
        (void)store->getBoolForKey(key.c_str());
        (void)store->getIntegerForKey(key.c_str());
        (void)store->getFloatForKey(key.c_str());
        (void)store->getDoubleForKey(key.c_str());
        (void)store->getStringForKey(key.c_str());
    }
    return 0;
}
