// Feeds arbitrary bytes to the SDK's URL decoder, then checks that every text encodes to
// characters a query carries and decodes back to itself. Seeds: none but the inputs kept
// beside it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "sdk/Tool/UrlEncodeHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)UrlEncodeHelper::url_decode(text);
    const std::string encoded = UrlEncodeHelper::url_encode(text);
    for (const char c : encoded) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_' || c == '.' || c == '~' || c == '+' || c == '%';
        if (!plain) {
            std::fprintf(stderr, "fuzz: url_encode left the byte %d\n", static_cast<unsigned char>(c));
            std::abort();
        }
    }
    if (UrlEncodeHelper::url_decode(encoded) != text) {
        std::fprintf(stderr, "fuzz: url_decode(url_encode(x)) is not x\n");
        std::abort();
    }
    return 0;
}
