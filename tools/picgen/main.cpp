// picgen: writes one placeholder picture, a rectangle of one colour with a darker border, as
// PNG. The sample content's sprite sheets are packed from these.
//
//   picgen OUT.png WIDTH HEIGHT RRGGBB[AA]

#include <cstdio>
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Image.h"

namespace {

int usage(const char* why) {
    std::fprintf(stderr, "picgen: %s\nusage: picgen OUT.png WIDTH HEIGHT RRGGBB[AA]\n", why);
    return 2;
}

bool parseSize(const char* text, int& out) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (!end || *end || v < 1 || v > 4096) return false;
    out = static_cast<int>(v);
    return true;
}

bool parseColour(const std::string& text, uint8_t rgba[4]) {
    if (text.size() != 6 && text.size() != 8) return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    for (size_t i = 0; i < 4; ++i)
        rgba[i] =
            i * 2 < text.size() ? static_cast<uint8_t>(std::stoi(text.substr(i * 2, 2), nullptr, 16)) : 255;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) return usage("four arguments are needed");
    int w = 0, h = 0;
    uint8_t colour[4];
    if (!parseSize(argv[2], w) || !parseSize(argv[3], h)) return usage("sizes are 1 to 4096 pixels");
    if (!parseColour(argv[4], colour)) return usage("the colour is RRGGBB or RRGGBBAA in hexadecimal");
    const int border = (w >= 8 && h >= 8) ? 2 : 0;
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool edge = x < border || y < border || x >= w - border || y >= h - border;
            uint8_t* p =
                &rgba[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
            for (int c = 0; c < 3; ++c)
                p[c] = edge ? static_cast<uint8_t>(colour[c] / 2) : colour[c];
            p[3] = colour[3];
        }
    std::vector<uint8_t> png;
    if (!engine::Image::encodePNG(rgba.data(), w, h, png) ||
        !engine::FileUtils::getInstance()->writeDataToFile(png, argv[1])) {
        std::fprintf(stderr, "picgen: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
