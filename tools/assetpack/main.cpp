// assetpack: builds an asset pack for a package name from a folder of resources.
//
//   assetpack pack --package NAME --src DIR --out ROOT [--pack-dir D] [--plain SUFFIX]... [FILE...]
//   assetpack dump --package NAME ROOT
//
// pack: every FILE (relative to DIR; all regular files under DIR when none is named) is stored
// under its relative path as resource path, scrambled unless its name ends in one of the --plain
// suffixes; ROOT receives "bin/Data/mainData" and the packed files (D/x1, D/x2, ...; D is "d").
// dump: prints the unscrambled manifest of the pack under ROOT.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "AssetPackBuilder.h"

namespace fs = std::filesystem;

namespace {

int usage(const char* why) {
    std::fprintf(
        stderr,
        "assetpack: %s\n"
        "usage: assetpack pack --package NAME --src DIR --out ROOT [--pack-dir D] [--plain SUFFIX]... "
        "[FILE...]\n"
        "       assetpack dump --package NAME ROOT\n",
        why);
    return 2;
}

bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool readFile(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

struct Options {
    std::string packageName, src, out, packDir = "d";
    bool packageGiven = false;
    std::vector<std::string> plainSuffixes, files;
};

int pack(const Options& o) {
    if (!o.packageGiven || o.src.empty() || o.out.empty())
        return usage("pack needs --package, --src and --out");
    std::vector<std::string> files = o.files;
    if (files.empty()) {
        std::error_code ec;
        for (fs::recursive_directory_iterator it(o.src, ec), end; !ec && it != end; it.increment(ec))
            if (it->is_regular_file()) files.push_back(fs::relative(it->path(), o.src).generic_string());
        if (ec) {
            std::fprintf(stderr, "assetpack: cannot list %s: %s\n", o.src.c_str(), ec.message().c_str());
            return 1;
        }
        std::sort(files.begin(), files.end());
    }
    assetpack::AssetPackBuilder builder(o.packageName, o.packDir);
    for (const auto& file : files) {
        std::string bytes, error;
        if (!assetpack::AssetPackBuilder::isSafeRelativePath(file)) {
            std::fprintf(stderr, "assetpack: not a path under %s: '%s'\n", o.src.c_str(), file.c_str());
            return 1;
        }
        if (!readFile(fs::path(o.src) / file, bytes)) {
            std::fprintf(stderr, "assetpack: cannot read %s/%s\n", o.src.c_str(), file.c_str());
            return 1;
        }
        const bool plain = std::any_of(o.plainSuffixes.begin(), o.plainSuffixes.end(),
                                       [&](const std::string& suffix) { return endsWith(file, suffix); });
        if (!builder.add(file, bytes, !plain, &error)) {
            std::fprintf(stderr, "assetpack: %s\n", error.c_str());
            return 1;
        }
    }
    std::string error;
    if (!builder.write(o.out, &error)) {
        std::fprintf(stderr, "assetpack: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

int dump(const Options& o) {
    if (!o.packageGiven || o.files.size() != 1) return usage("dump needs --package and one ROOT");
    std::string error;
    json11::Json manifest = assetpack::AssetPackBuilder::readManifest(o.files[0], o.packageName, &error);
    if (manifest.is_null()) {
        std::fprintf(stderr, "assetpack: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s\n", manifest.dump().c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage("no command");
    const std::string command = argv[1];
    Options o;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        std::string suffix;
        if (arg == "--package") {
            if (!value(o.packageName)) return usage("--package needs a value");
            o.packageGiven = true;
        } else if (arg == "--src") {
            if (!value(o.src)) return usage("--src needs a value");
        } else if (arg == "--out") {
            if (!value(o.out)) return usage("--out needs a value");
        } else if (arg == "--pack-dir") {
            if (!value(o.packDir)) return usage("--pack-dir needs a value");
        } else if (arg == "--plain") {
            if (!value(suffix)) return usage("--plain needs a value");
            o.plainSuffixes.push_back(suffix);
        } else if (arg.compare(0, 2, "--") == 0) {
            return usage(("unknown option " + arg).c_str());
        } else {
            o.files.push_back(arg);
        }
    }
    if (command == "pack") return pack(o);
    if (command == "dump") return dump(o);
    return usage(("unknown command " + command).c_str());
}
