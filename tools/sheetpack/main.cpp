// sheetpack: packs loose PNG pictures into one sprite sheet: the sheet picture (PNG, and WebP on
// request) and its property list in the sheet packers' format 2, which the engine's sprite-frame
// cache reads. Frames are named after their files ("ship.png"), placed in shelves by height,
// never rotated; with --trim each picture is cut to its non-transparent pixels and the sheet
// records the offset and the untrimmed size.
//
//   sheetpack --out sheet.png --plist sheet.plist [--webp sheet.webp] [--trim] [--padding N]
//             [--max-width N] [--texture-name NAME] picture.png...

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Image.h"

namespace {

// Turns a list of picture files into one composed sheet and the text that describes it. main reads
// the options, then decodes and optionally trims each input into a Picture, and the later steps
// share that record: place sets its position in the sheet, a copy loop moves its kept pixels
// there, and sheetText prints its numbers. Trimming has to come before placing, and placing before
// copying, since each step works from the sizes or positions the one before has left. Bad options
// end the run with 2, a repeated frame name or a failed read or write with 1.
struct Picture {
    std::string name;
    int width = 0, height = 0;                      // untrimmed
    std::vector<uint8_t> rgba;                      // straight alpha
    // main first sets the size to the whole picture; trimPicture then narrows the rectangle if it
    // finds visible pixels.
    int trimX = 0, trimY = 0, trimW = 0, trimH = 0; // kept part
    int x = 0, y = 0;                               // place in the sheet
};

struct Options {
    // An empty webp means no WebP is written; an empty textureName is replaced in main by the file
    // name of out.
    std::string out, plist, webp, textureName;
    bool trim = false;
    int padding = 2;
    // A wish rather than a hard cap: place goes beyond it when a single picture is wider.
    int maxWidth = 2048;
    std::vector<std::string> inputs;
};

// Returns the exit code, so main can print the reason and leave in one statement.
int usage(const char* why) {
    std::fprintf(
        stderr,
        "sheetpack: %s\nusage: sheetpack --out sheet.png --plist sheet.plist [--webp sheet.webp] [--trim]\n"
        "                 [--padding N] [--max-width N] [--texture-name NAME] picture.png...\n",
        why);
    return 2;
}

// Loose pictures are plain files named on the command line, not resources.
engine::Data readFile(const std::string& path) {
    // A file that cannot be opened yields no characters, so the result is empty; main takes empty
    // data as a read failure.
    std::ifstream in(path, std::ios::binary);
    return engine::Data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string baseName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// %g drops trailing zeros, so whole numbers print without a decimal point and halves keep theirs:
// 64 gives "64", -1.5 gives "-1.5". It keeps six significant digits.
std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// Escapes what would break element text. Quotes pass unchanged, which suits text placed between
// tags but not attribute values.
std::string xmlText(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Finds the bounding box of the pixels whose alpha is not 0. With visible pixels in columns 2 to
// 5, trimX is 2 and trimW is 5 - 2 + 1 = 4. The caller must have set trimW and trimH to the full
// size, because a wholly transparent picture returns with the fields untouched.
void trimPicture(Picture& p) {
    // The minimums start past the far edge and the maximums before the near one, so the first
    // visible pixel replaces all four, and maxX stays -1 if there is none.
    int minX = p.width, minY = p.height, maxX = -1, maxY = -1;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (p.rgba[(static_cast<size_t>(y) * p.width + x) * 4 + 3] != 0) {
                minX = std::min(minX, x);
                minY = std::min(minY, y);
                maxX = std::max(maxX, x);
                maxY = std::max(maxY, y);
            }
    if (maxX < 0) return; // wholly transparent: kept whole
    p.trimX = minX;
    p.trimY = minY;
    p.trimW = maxX - minX + 1;
    p.trimH = maxY - minY + 1;
}

// Shelves: tallest pictures first, left to right until the width runs out.
void place(std::vector<Picture*>& order, int padding, int maxWidth, int& sheetW, int& sheetH) {
    // Equal heights fall back to the name, so the layout does not depend on the order of the
    // command line.
    std::stable_sort(order.begin(), order.end(), [](const Picture* a, const Picture* b) {
        return a->trimH != b->trimH ? a->trimH > b->trimH : a->name < b->name;
    });
    int widest = 0;
    for (const Picture* p : order)
        widest = std::max(widest, p->trimW);
    // Raising the limit to the widest picture guarantees that each one fits on an empty shelf.
    const int limit = std::max(maxWidth, widest);
    int x = 0, y = 0, shelf = 0;
    sheetW = 0;
    for (Picture* p : order) {
        // Padding after the last picture is not counted, so a picture may end exactly at the
        // limit. With limit 100, padding 2 and widths 60, 30 and 20, the first two go to x 0 and
        // 62; the third would reach 94 + 20 = 114 and starts a new shelf.
        if (x > 0 && x + p->trimW > limit) {
            y += shelf + padding;
            x = 0;
            shelf = 0;
        }
        p->x = x;
        p->y = y;
        x += p->trimW + padding;
        // The first picture of a shelf is its tallest because of the sort, so it sets the shelf
        // height.
        shelf = std::max(shelf, p->trimH);
        // Measured to the picture's own right edge, which keeps trailing padding out of the sheet
        // size.
        sheetW = std::max(sheetW, p->x + p->trimW);
    }
    sheetH = y + shelf;
}

// Frames come out in the order of the vector, which main has sorted by name. The positions must
// already have been set by place.
std::string sheetText(const std::vector<Picture>& pictures, const std::string& textureName, int w, int h) {
    std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                    "<plist version=\"1.0\">\n<dict>\n    <key>frames</key>\n    <dict>\n";
    for (const auto& p : pictures) {
        // Offset: centre of the kept part minus centre of the picture, y upwards.
        const double offX = p.trimX + p.trimW / 2.0 - p.width / 2.0;
        // Rows count downwards, hence the swapped subtraction. For height 10, trimY 1 and trimH 4
        // the kept centre is at row 3, giving 5 - 3 = 2, that is, 2 above the middle.
        const double offY = p.height / 2.0 - (p.trimY + p.trimH / 2.0);
        x += "        <key>" + xmlText(p.name) + "</key>\n        <dict>\n";
        x += "            <key>frame</key>\n            <string>{{" + num(p.x) + "," + num(p.y) + "},{" +
             num(p.trimW) + "," + num(p.trimH) + "}}</string>\n";
        x += "            <key>offset</key>\n            <string>{" + num(offX) + "," + num(offY) +
             "}</string>\n";
        x += "            <key>rotated</key>\n            <false/>\n";
        x += "            <key>sourceColorRect</key>\n            <string>{{" + num(p.trimX) + "," +
             num(p.trimY) + "},{" + num(p.trimW) + "," + num(p.trimH) + "}}</string>\n";
        x += "            <key>sourceSize</key>\n            <string>{" + num(p.width) + "," + num(p.height) +
             "}</string>\n        </dict>\n";
    }
    x += "    </dict>\n    <key>metadata</key>\n    <dict>\n";
    x += "        <key>format</key>\n        <integer>2</integer>\n";
    x += "        <key>realTextureFileName</key>\n        <string>" + xmlText(textureName) + "</string>\n";
    x += "        <key>size</key>\n        <string>{" + num(w) + "," + num(h) + "}</string>\n";
    x += "        <key>textureFileName</key>\n        <string>" + xmlText(textureName) + "</string>\n";
    x += "    </dict>\n</dict>\n</plist>\n";
    return x;
}

} // namespace

int main(int argc, char** argv) {
    Options opt;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the next argument as the value and advances i, so the loop does not read it again
        // as an option or a picture. It returns false when the arguments have run out.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--out") {
            if (!value(opt.out)) return usage("--out needs a file");
        } else if (a == "--plist") {
            if (!value(opt.plist)) return usage("--plist needs a file");
        } else if (a == "--webp") {
            if (!value(opt.webp)) return usage("--webp needs a file");
        } else if (a == "--texture-name") {
            if (!value(opt.textureName)) return usage("--texture-name needs a name");
        } else if (a == "--trim") {
            opt.trim = true;
        } else if (a == "--padding") {
            if (!value(v) || (opt.padding = std::atoi(v.c_str())) < 0)
                return usage("--padding needs a number >= 0");
        } else if (a == "--max-width") {
            // Text without a leading number makes atoi return 0, so it is refused together with 0
            // itself.
            if (!value(v) || (opt.maxWidth = std::atoi(v.c_str())) <= 0)
                return usage("--max-width needs a number > 0");
        } else if (!a.empty() && a[0] == '-') {
            return usage(("unknown option " + a).c_str());
        } else {
            opt.inputs.push_back(a);
        }
    }
    if (opt.out.empty() || opt.plist.empty()) return usage("--out and --plist are needed");
    if (opt.inputs.empty()) return usage("no pictures given");
    // With --out art/ship.png the property list names "ship.png". It names the PNG even when a
    // WebP is written too, unless --texture-name says otherwise.
    if (opt.textureName.empty()) opt.textureName = baseName(opt.out);

    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::vector<Picture> pictures;
    std::map<std::string, std::string> seen;
    for (const auto& input : opt.inputs) {
        Picture p;
        p.name = baseName(input);
        // Frame names are keys in the property list, so a/ship.png and b/ship.png cannot both go
        // in. The map keeps the earlier path for the message.
        if (seen.count(p.name)) {
            std::fprintf(stderr, "sheetpack: %s and %s have the same frame name\n", seen[p.name].c_str(),
                         input.c_str());
            return 1;
        }
        seen[p.name] = input;
        engine::Data bytes = readFile(input);
        engine::Image::Pixels px;
        std::string error;
        // Empty bytes skip the decoder, in which case error stays empty and the message gives just
        // the path.
        if (bytes.empty() || !engine::Image::decode(bytes.data(), bytes.size(), px, false, &error)) {
            std::fprintf(stderr, "sheetpack: cannot read %s %s\n", input.c_str(), error.c_str());
            return 1;
        }
        p.width = px.width;
        p.height = px.height;
        p.rgba = std::move(px.rgba);
        p.trimW = p.width;
        p.trimH = p.height;
        if (opt.trim) trimPicture(p);
        pictures.push_back(std::move(p));
    }
    // Fixes the order of the frames in the property list; place sorts its own list of pointers and
    // leaves this one alone.
    std::sort(pictures.begin(), pictures.end(),
              [](const Picture& a, const Picture& b) { return a.name < b.name; });

    // These pointers go into the vector's storage, so pictures must not grow or be sorted again
    // from here until place has run.
    std::vector<Picture*> order;
    for (auto& p : pictures)
        order.push_back(&p);
    int sheetW = 0, sheetH = 0;
    place(order, opt.padding, opt.maxWidth, sheetW, sheetH);

    // Zero filling leaves padding and unused shelf ends fully transparent.
    std::vector<uint8_t> sheet(static_cast<size_t>(sheetW) * sheetH * 4, 0);
    for (const auto& p : pictures)
        for (int row = 0; row < p.trimH; ++row) {
            // The source row steps by the untrimmed width and the target row by the sheet width,
            // so the kept part is copied one row at a time.
            const uint8_t* src = &p.rgba[(static_cast<size_t>(p.trimY + row) * p.width + p.trimX) * 4];
            uint8_t* dst = &sheet[(static_cast<size_t>(p.y + row) * sheetW + p.x) * 4];
            std::copy(src, src + static_cast<size_t>(p.trimW) * 4, dst);
        }

    std::vector<uint8_t> png;
    if (!engine::Image::encodePNG(sheet.data(), sheetW, sheetH, png) ||
        !files->writeDataToFile(png, opt.out)) {
        std::fprintf(stderr, "sheetpack: cannot write %s\n", opt.out.c_str());
        return 1;
    }
    if (!opt.webp.empty()) {
        std::vector<uint8_t> webp;
        if (!engine::Image::encodeWebP(sheet.data(), sheetW, sheetH, webp) ||
            !files->writeDataToFile(webp, opt.webp)) {
            std::fprintf(stderr, "sheetpack: cannot write %s\n", opt.webp.c_str());
            return 1;
        }
    }
    // Written last, so a failed picture write returns before the property list is touched.
    if (!files->writeStringToFile(sheetText(pictures, opt.textureName, sheetW, sheetH), opt.plist)) {
        std::fprintf(stderr, "sheetpack: cannot write %s\n", opt.plist.c_str());
        return 1;
    }
    std::printf("sheetpack: %zu frames into %dx%d %s\n", pictures.size(), sheetW, sheetH, opt.out.c_str());
    return 0;
}
