#pragma once
// The key-value settings store: typed get with a default for a missing key, set, flush.
// A value set is visible to getters at once; only flush persists it (a value set and not
// flushed is gone after a restart). Engine thread only.
//
// Storage: the file "UserDefault.txt" in the writable directory, UTF-8 text, one record a line,
// every line ending in "\n":
//
//     MerivandSettings 1
//     <type> TAB <key> TAB <value>          (one line per key, keys in byte order)
//     end <number of records> <CRC-32 of every byte before this line, 8 lower-case hex digits>
//
// type is one letter: b bool ("true"/"false"), i int (decimal), f float and d double (decimal,
// enough digits to read back the same number), s text. In keys and values a backslash, tab,
// line feed and carriage return are written as \\, \t, \n and \r.
//
// flush writes "UserDefault.txt.tmp", syncs it to the disk, keeps the file it replaces as
// "UserDefault.txt.bak" (a hard link), renames the temporary file over the store and syncs the
// directory; a process killed at any moment leaves the old or the new store whole. Loading
// discards a leftover temporary file (an interrupted flush) and checks the header, every
// record, the end line and the checksum; a store that fails (truncated, damaged, another
// format) is logged and the previous copy is read instead when it passes, else the store starts
// empty. Nothing here throws or crashes on a bad file.
//
// Getters convert the stored text whatever its type: bool is true only for "true"; int and
// double read the leading number as the C library does (an int is clamped to its range).

#include <map>
#include <string>

namespace engine {

class UserDefault {
public:
    // One stored value: its type letter (see above) and its text.
    struct Entry {
        char type = 's';
        std::string text;
        bool operator==(const Entry& o) const { return type == o.type && text == o.text; }
    };
    using Entries = std::map<std::string, Entry>;

    static UserDefault* getInstance();

    bool getBoolForKey(const char* key, bool defaultValue = false);
    int getIntegerForKey(const char* key, int defaultValue = 0);
    float getFloatForKey(const char* key, float defaultValue = 0.0f);
    double getDoubleForKey(const char* key, double defaultValue = 0.0);
    std::string getStringForKey(const char* key, const std::string& defaultValue = "");

    void setBoolForKey(const char* key, bool value);
    void setIntegerForKey(const char* key, int value);
    void setFloatForKey(const char* key, float value);
    void setDoubleForKey(const char* key, double value);
    void setStringForKey(const char* key, const std::string& value);
    void deleteValueForKey(const char* key);
    bool hasKey(const char* key) const;

    // Persists the store (see above); false when the file could not be written (logged).
    bool flush();

    std::string getFilePath() const;
    // Everything stored, as text (for dumps).
    const std::map<std::string, std::string>& values() const;
    // Everything stored, with types.
    const Entries& entries() const;
    // Forgets the loaded state; the next access reads the file again (tests, restarts).
    void reload();

    // The store's text form, and its reading. parseText answers false with a reason for a text
    // that is not a whole store; out is then left empty.
    static std::string formatText(const Entries& entries);
    static bool parseText(const std::string& text, Entries& out, std::string* error = nullptr);
    // What a load of the store at path answers: the file when it passes, else its previous copy
    // (path + ".bak") when that passes, else empty. notes receives the log lines of the load;
    // the answer is false when the store was damaged. Reads only; never changes a file.
    static bool loadFromFile(const std::string& path, Entries& out, std::string* notes = nullptr);

private:
    UserDefault() = default;
    void ensureLoaded() const;
    void setEntry(const char* key, char type, const std::string& text);
    const Entry* find(const char* key) const;

    mutable Entries _entries;
    mutable std::map<std::string, std::string> _values; // text view of _entries
    mutable bool _loaded = false;
    mutable bool _fileTrusted = false; // the store file on disk is a good one worth keeping as .bak
    bool _dirty = false;
};

} // namespace engine
