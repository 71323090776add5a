#pragma once
// Unpacks one zip archive (an in-house ad's creatives) into a folder, whole or not at all:
// every entry is checked first (its name read with its length, at most kMaxNameBytes, no NUL
// byte, not absolute, no ".." part, no link leading out of the folder, never one of the
// system's own files in the writable folder, and, when a top folder is named, under that one
// folder), then the entries are written into a scratch
// folder beside them and moved into place only once all of them came out. A refusal or a
// failure leaves the folder as it was. Every refusal logs its reason through KorvathTool::AdLog.

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/Tool/KorvathTool.h"

class KorvathUnzip {
public:
    static constexpr size_t kMaxNameBytes = KorvathTool::kMaxEntryNameBytes;
    // The entries written may hold at most this many bytes in total.
    static constexpr uint64_t kMaxExtractedBytes = KorvathTool::kMaxExtractedBytes;

    // archive: the zip file to read; folder: where its entries go; password: empty for none;
    // topFolder: when not empty, the one folder every entry must lie in ("top/...").
    KorvathUnzip(std::string archive, std::string folder, std::string password,
                 std::string topFolder = std::string());

    bool extract();

    // An absolute name, or one with a ".." part (either separator counts).
    static bool leavesByName(const std::string& name);

private:
    struct Entry {
        std::string name;
        bool directory = false;
    };

    bool check(const std::string& name, bool directory) const;
    bool writeEntries(void* zip, const std::string& scratch);
    bool moveIntoPlace(const std::string& scratch);

    std::string _archive;
    std::string _folder;
    std::string _password;
    std::string _topFolder;
    std::vector<Entry> _entries;
};
