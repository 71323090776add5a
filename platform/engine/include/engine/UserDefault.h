#pragma once
// The key-value settings store: typed get with a default for a missing key, set, flush.
// Engine thread only (its disk syncs run on a worker thread of its own).
//
// Write-through: every setter and deleteValueForKey that changes a value writes the whole store
// at once, so a value set is saved when the setter returns, flush or not, and survives the
// process being killed. flush stays a durability point: it writes the store again only when an
// earlier write failed (false when it still cannot), and the store as it then stands becomes
// the previous copy that the next change keeps (below).
//
// Syncs: no setter and no flush waits for the disk. The store file, its previous copy and the
// folder are synced (fsync) by the store's worker thread at most once a second after a change,
// at once when the app goes to the background (syncToDisk), and at exit (the exit waits for it).
// A power loss may cost the changes of the last second; a killed process costs nothing.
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
// Every write puts the whole text in "UserDefault.txt.tmp" and swaps it in for the store (an
// atomic exchange of the two names where the file system has one, else a rename over it), so a
// process killed at any moment leaves the old or the new store whole under the store's name.
// The replaced file is removed, except that the first write after a flush (or after a good store
// was loaded) keeps it as "UserDefault.txt.bak": the store as it stood at the last flush.
// Loading discards a leftover temporary file (an interrupted write, or a replaced store not yet
// removed) and checks the header, every record, the end line and the checksum; a store that
// fails (truncated, damaged, another format) is logged, kept aside as "UserDefault.txt.damaged"
// (replacing an older one) so that no later write covers its bytes, and the previous copy is
// read instead when it passes, else the store starts empty. Nothing here throws or crashes on a
// bad file.
//
// Batches: while a Batch lives, setters change the values at once but write nothing; the end of
// the outermost batch writes every change of it in one write of the store, so a process killed
// at any moment leaves all of them or none. Batches nest; getters see the changes at once. A
// flush inside a batch is done at the end of the outermost one, after its write.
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

    // One write for every change made while it lives (see above).
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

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

    // A durability point (see above); false when the file could not be written (logged).
    bool flush();
    // Asks the worker thread to sync the store to the disk now, not a second after the change
    // (the app goes to the background); returns at once.
    void syncToDisk();
    // Syncs what is still unsynced and waits until it is on the disk (exit, tests).
    void waitForSync();
    // How many syncs the worker thread has finished (tests).
    static unsigned long syncCount();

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
    // Writes the whole store (tmp and rename, no sync) and asks for a sync; false when it failed.
    bool persist();

    mutable Entries _entries;
    mutable std::map<std::string, std::string> _values; // text view of _entries
    mutable bool _loaded = false;
    mutable bool _fileTrusted = false;  // the store file on disk is a good one worth keeping as .bak
    mutable bool _keepPrevious = false; // the next write keeps the file it replaces as .bak
    bool _dirty = false;                // a change is not on disk (its write failed)
    bool _writeFailing = false;         // the last write failed (logged once until one succeeds)
    int _batchDepth = 0;                // open batches: changes wait for the outermost one's end
    bool _flushInBatch = false;         // a flush asked for inside a batch, done at its end
};

} // namespace engine
