#include "engine/UserDefault.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <zlib.h>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "numbertext/NumberText.h"

namespace engine {

namespace {
const char kHeader[] = "MerivandSettings 1";
const char kFileName[] = "UserDefault.txt";
const char kDamagedSuffix[] = ".damaged";

// Appends s to out with backslash, tab, line feed and carriage return escaped.
void appendEscaped(std::string& out, const std::string& s) {
    size_t from = 0;
    for (;;) {
        const size_t at = s.find_first_of("\\\t\n\r", from);
        out.append(s, from, at == std::string::npos ? std::string::npos : at - from);
        if (at == std::string::npos) return;
        out += '\\';
        const char c = s[at];
        out += c == '\\' ? '\\' : c == '\t' ? 't' : c == '\n' ? 'n' : 'r';
        from = at + 1;
    }
}

bool unescape(const std::string& s, std::string& out) {
    out.clear();
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        if (++i == s.size()) return false;
        switch (s[i]) {
        case '\\':
            out += '\\';
            break;
        case 't':
            out += '\t';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        default:
            return false;
        }
    }
    return true;
}

std::string formatNumber(double v) {
    return numbertext::general(v, 17);
}

std::string formatFloat(float v) {
    // The shortest text that reads back as the same float.
    return numbertext::shortest(v);
}

// A stored fraction. Earlier builds wrote fractions with the C library under the user's locale,
// so a store from a comma-decimal locale holds "0,5": a fraction entry never holds a comma
// otherwise, so its one comma is the decimal point.
template <class T> T readFraction(char type, std::string text) {
    const bool fraction = type == 'f' || type == 'd';
    if (fraction && std::count(text.begin(), text.end(), ',') == 1 && text.find('.') == std::string::npos)
        text[text.find(',')] = '.';
    return numbertext::leadingFloating<T>(text);
}

// "end <count> <crc32 as 8 lower-case hex digits>", nothing more.
bool readEndLine(const std::string& line, unsigned long& count, std::string& crc) {
    const char prefix[] = "end ";
    if (line.compare(0, sizeof prefix - 1, prefix) != 0) return false;
    const size_t space = line.find(' ', sizeof prefix - 1);
    if (space == std::string::npos || line.size() - space - 1 != 8) return false;
    crc = line.substr(space + 1);
    if (crc.find_first_not_of("0123456789abcdef") != std::string::npos) return false;
    return numbertext::whole(std::string_view(line).substr(sizeof prefix - 1, space - (sizeof prefix - 1)),
                             count) == numbertext::Read::ok;
}

std::string crcHex(const std::string& text) {
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size()));
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08lx", static_cast<unsigned long>(crc & 0xffffffffUL));
    return buf;
}

bool isTypeLetter(char c) {
    return c == 'b' || c == 'i' || c == 'f' || c == 'd' || c == 's';
}

bool readFile(const std::string& path, std::string& out, bool& exists) {
    out.clear();
    exists = false;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    exists = true;
    char buf[8192];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        out.append(buf, n);
    bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

bool writeWhole(const std::string& path, const std::string& text) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    const int err = errno;
    bool ok = ::close(fd) == 0 && done == text.size();
    if (!ok && done != text.size()) errno = err;
    return ok;
}

// Puts temp in path's place. On ext4 and file systems like it a rename over an existing name
// first starts writing the renamed file's data to the disk, which on a busy disk takes
// milliseconds; exchanging the two names does not, and keeps a whole store under path at every
// moment. oldAtTemp: temp now names the replaced store. False with errno when neither works.
bool replaceFile(const std::string& temp, const std::string& path, bool& oldAtTemp) {
    oldAtTemp = false;
#ifdef RENAME_EXCHANGE
    if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) == 0) {
        oldAtTemp = true;
        return true;
    }
    // No store yet (a rename to a free name does not wait), or no exchange on this file system.
    if (errno != ENOENT && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return false;
#endif
    return std::rename(temp.c_str(), path.c_str()) == 0;
}

// A file or folder to the disk; a name that is gone (a folder removed) is not an error here.
void syncPath(const std::string& path, int flags) {
    int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

void syncStore(const std::string& path) {
    syncPath(path, O_RDONLY);
    syncPath(path + ".bak", O_RDONLY);
    const size_t slash = path.find_last_of('/');
    syncPath(slash == std::string::npos ? "." : path.substr(0, slash + 1), O_RDONLY | O_DIRECTORY);
}

// Syncs stores on a thread of its own, so that no setter waits for the disk: at most once a
// second after a change, at once when asked. One per process (a forked child starts its own).
class Syncer {
public:
    static Syncer& get() {
        static std::mutex guard;
        static Syncer* current = nullptr;
        std::lock_guard<std::mutex> lock(guard);
        if (!current || current->_owner != ::getpid()) {
            // Never freed, so that a store written from a static's destructor still finds it. A
            // child's copy of its parent's syncer has no thread behind it and is left alone.
            current = new Syncer();
            std::atexit([] { Syncer::get().stop(); });
        }
        return *current;
    }

    // The store at path changed, or is to be synced now (urgent).
    void request(const std::string& path, bool urgent) {
        std::unique_lock<std::mutex> lock(_mutex);
        if (_stopping || !startThread()) {
            // At exit, or without a thread to be had: the caller syncs.
            lock.unlock();
            syncStore(path);
            return;
        }
        // The thread waits for a first change, then for its second to pass or an urgent request.
        const bool wake = _pending.empty() || (urgent && !_urgent);
        if (std::find(_pending.begin(), _pending.end(), path) == _pending.end()) _pending.push_back(path);
        _urgent = _urgent || urgent;
        ++_requested;
        if (wake) _wake.notify_all();
    }

    // Returns once everything asked for so far is synced.
    void drain() {
        std::unique_lock<std::mutex> lock(_mutex);
        const unsigned long target = _requested;
        _urgent = true;
        _wake.notify_all();
        _wake.wait(lock, [&] { return _synced >= target; });
    }

    // Exit: what is pending is synced first.
    void stop() {
        if (_owner != ::getpid()) return;
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _stopping = true;
            _wake.notify_all();
        }
        if (_thread.joinable()) _thread.join();
    }

    unsigned long syncs() {
        std::lock_guard<std::mutex> lock(_mutex);
        return _syncs;
    }

private:
    using Clock = std::chrono::steady_clock;

    bool startThread() {
        if (_thread.joinable()) return true;
        try {
            _thread = std::thread([this] { run(); });
        } catch (const std::exception&) {
            return false;
        }
        return true;
    }

    void run() {
        std::unique_lock<std::mutex> lock(_mutex);
        for (;;) {
            _wake.wait(lock, [&] { return _stopping || !_pending.empty(); });
            if (_pending.empty()) return; // stopping, nothing left
            const auto due = _lastSync + std::chrono::seconds(1);
            while (!_urgent && !_stopping && Clock::now() < due)
                _wake.wait_until(lock, due);
            std::vector<std::string> paths;
            paths.swap(_pending);
            _urgent = false;
            const unsigned long covered = _requested;
            lock.unlock();
            for (const std::string& path : paths)
                syncStore(path);
            lock.lock();
            _lastSync = Clock::now();
            ++_syncs;
            _synced = covered;
            _wake.notify_all();
        }
    }

    const pid_t _owner = ::getpid();
    std::mutex _mutex;
    std::condition_variable _wake;
    std::thread _thread;
    std::vector<std::string> _pending; // stores changed since the last sync
    bool _urgent = false;
    bool _stopping = false;
    unsigned long _requested = 0; // requests made
    unsigned long _synced = 0;    // requests covered by a finished sync
    unsigned long _syncs = 0;
    Clock::time_point _lastSync{};
};

bool fileExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

void note(std::string* notes, const std::string& line) {
    if (!notes) return;
    if (!notes->empty()) *notes += '\n';
    *notes += line;
}

} // namespace

UserDefault* UserDefault::getInstance() {
    static UserDefault* instance = new UserDefault();
    return instance;
}

std::string UserDefault::getFilePath() const {
    return FileUtils::getInstance()->getWritablePath() + kFileName;
}

std::string UserDefault::formatText(const Entries& entries) {
    size_t size = sizeof kHeader + 32;
    for (const auto& kv : entries)
        size += kv.first.size() + kv.second.text.size() + 8;
    std::string text;
    text.reserve(size);
    text += kHeader;
    text += '\n';
    for (const auto& kv : entries) {
        text += kv.second.type;
        text += '\t';
        appendEscaped(text, kv.first);
        text += '\t';
        appendEscaped(text, kv.second.text);
        text += '\n';
    }
    const std::string crc = crcHex(text);
    text += "end " + std::to_string(entries.size()) + " " + crc + "\n";
    return text;
}

bool UserDefault::parseText(const std::string& text, Entries& out, std::string* error) {
    out.clear();
    auto fail = [&](const std::string& reason) {
        out.clear();
        if (error) *error = reason;
        return false;
    };
    if (text.empty()) return fail("empty file");
    const size_t headerEnd = text.find('\n');
    if (text.compare(0, headerEnd, kHeader) != 0) return fail("not a settings store (bad header)");
    if (text.back() != '\n') return fail("truncated (no final line end)");
    // The end line is the last line.
    const size_t lastStart = text.rfind('\n', text.size() - 2) + 1;
    if (lastStart <= headerEnd) return fail("truncated (no end line)");
    const std::string endLine = text.substr(lastStart, text.size() - 1 - lastStart);
    unsigned long count = 0;
    std::string crc;
    if (!readEndLine(endLine, count, crc)) return fail("truncated (no end line)");
    if (crcHex(text.substr(0, lastStart)) != crc) return fail("checksum mismatch");
    size_t pos = headerEnd + 1;
    while (pos < lastStart) {
        const size_t eol = text.find('\n', pos);
        const std::string line = text.substr(pos, eol - pos);
        pos = eol + 1;
        const size_t tab1 = line.find('\t');
        const size_t tab2 = tab1 == std::string::npos ? tab1 : line.find('\t', tab1 + 1);
        if (tab1 != 1 || tab2 == std::string::npos || !isTypeLetter(line[0])) return fail("malformed record");
        Entry entry;
        entry.type = line[0];
        std::string key;
        if (!unescape(line.substr(2, tab2 - 2), key) || !unescape(line.substr(tab2 + 1), entry.text))
            return fail("malformed record");
        out[key] = std::move(entry);
    }
    if (out.size() != count) return fail("record count mismatch");
    if (error) error->clear();
    return true;
}

bool UserDefault::loadFromFile(const std::string& path, Entries& out, std::string* notes) {
    out.clear();
    std::string text, reason;
    bool exists = false;
    bool readOk = readFile(path, text, exists);
    if (!exists) {
        // No store yet; a previous copy alone means the store itself was lost.
        const std::string backup = path + ".bak";
        if (readFile(backup, text, exists) && exists && parseText(text, out, &reason)) {
            note(notes, "UserDefault: " + path + " is missing; read the previous copy " + backup);
            return false;
        }
        out.clear();
        return true;
    }
    if (readOk && parseText(text, out, &reason)) return true;
    if (!readOk) reason = "unreadable";
    note(notes, "UserDefault: " + path + " is damaged (" + reason + ")");
    const std::string backup = path + ".bak";
    std::string backupReason;
    bool backupExists = false;
    if (readFile(backup, text, backupExists) && backupExists && parseText(text, out, &backupReason)) {
        note(notes, "UserDefault: read the previous copy " + backup);
    } else {
        out.clear();
        note(notes, "UserDefault: no good copy left; the settings start empty");
    }
    return false;
}

void UserDefault::ensureLoaded() const {
    if (_loaded) return;
    _loaded = true;
    const std::string path = getFilePath();
    const std::string temp = path + ".tmp";
    if (fileExists(temp)) {
        // A flush that was cut off before its rename: the store file still holds the old state.
        engine::log("UserDefault: discarding the unfinished write %s", temp.c_str());
        ::unlink(temp.c_str());
    }
    std::string notes;
    const bool loaded = loadFromFile(path, _entries, &notes);
    _fileTrusted = loaded && fileExists(path);
    _keepPrevious = _fileTrusted;
    if (!loaded && fileExists(path)) {
        // The damaged bytes are kept aside, never written over by the next change.
        const std::string aside = path + kDamagedSuffix;
        if (std::rename(path.c_str(), aside.c_str()) == 0)
            note(&notes, "UserDefault: the damaged store is kept as " + aside);
        else
            note(&notes, "UserDefault: the damaged store cannot be kept aside as " + aside + " (" +
                             std::strerror(errno) + ")");
    }
    size_t start = 0;
    while (start < notes.size()) {
        size_t end = notes.find('\n', start);
        if (end == std::string::npos) end = notes.size();
        engine::logLine(notes.substr(start, end - start));
        start = end + 1;
    }
    _values.clear();
    for (const auto& kv : _entries)
        _values[kv.first] = kv.second.text;
}

void UserDefault::reload() {
    _entries.clear();
    _values.clear();
    _loaded = false;
    _fileTrusted = false;
    _keepPrevious = false;
    _dirty = false;
    _writeFailing = false;
}

const UserDefault::Entry* UserDefault::find(const char* key) const {
    ensureLoaded();
    if (!key) return nullptr;
    auto it = _entries.find(key);
    return it == _entries.end() ? nullptr : &it->second;
}

bool UserDefault::hasKey(const char* key) const {
    return find(key) != nullptr;
}

const std::map<std::string, std::string>& UserDefault::values() const {
    ensureLoaded();
    return _values;
}

const UserDefault::Entries& UserDefault::entries() const {
    ensureLoaded();
    return _entries;
}

bool UserDefault::getBoolForKey(const char* key, bool defaultValue) {
    const Entry* e = find(key);
    return e ? e->text == "true" : defaultValue;
}

int UserDefault::getIntegerForKey(const char* key, int defaultValue) {
    const Entry* e = find(key);
    if (!e) return defaultValue;
    return numbertext::leadingInt(e->text);
}

float UserDefault::getFloatForKey(const char* key, float defaultValue) {
    const Entry* e = find(key);
    return e ? readFraction<float>(e->type, e->text) : defaultValue;
}

double UserDefault::getDoubleForKey(const char* key, double defaultValue) {
    const Entry* e = find(key);
    return e ? readFraction<double>(e->type, e->text) : defaultValue;
}

std::string UserDefault::getStringForKey(const char* key, const std::string& defaultValue) {
    const Entry* e = find(key);
    return e ? e->text : defaultValue;
}

void UserDefault::setEntry(const char* key, char type, const std::string& text) {
    ensureLoaded();
    if (!key) return;
    Entry entry{type, text};
    auto it = _entries.find(key);
    if (it != _entries.end() && it->second == entry) return;
    _entries[key] = entry;
    _values[key] = text;
    _dirty = true;
    if (_batchDepth == 0) persist();
}

void UserDefault::setBoolForKey(const char* key, bool value) {
    setEntry(key, 'b', value ? "true" : "false");
}
void UserDefault::setIntegerForKey(const char* key, int value) {
    setEntry(key, 'i', std::to_string(value));
}
void UserDefault::setFloatForKey(const char* key, float value) {
    setEntry(key, 'f', formatFloat(value));
}
void UserDefault::setDoubleForKey(const char* key, double value) {
    setEntry(key, 'd', formatNumber(value));
}
void UserDefault::setStringForKey(const char* key, const std::string& value) {
    setEntry(key, 's', value);
}

void UserDefault::deleteValueForKey(const char* key) {
    ensureLoaded();
    if (!key) return;
    if (_entries.erase(key)) {
        _values.erase(key);
        _dirty = true;
        if (_batchDepth == 0) persist();
    }
}

UserDefault::Batch::Batch() {
    ++getInstance()->_batchDepth;
}

UserDefault::Batch::~Batch() {
    UserDefault* store = getInstance();
    if (--store->_batchDepth != 0) return;
    if (store->_dirty) store->persist();
    if (store->_flushInBatch) {
        store->_flushInBatch = false;
        store->flush();
    }
}

bool UserDefault::persist() {
    const std::string path = getFilePath();
    const std::string temp = path + ".tmp";
    const std::string backup = path + ".bak";
    auto failed = [&](const char* what, const std::string& name) {
        const int err = errno;
        if (!_writeFailing)
            engine::log("UserDefault: could not %s %s (%s)", what, name.c_str(), std::strerror(err));
        _writeFailing = true;
        ::unlink(temp.c_str());
        return false;
    };
    if (!writeWhole(temp, formatText(_entries))) return failed("write", temp);
    bool oldAtTemp = false;
    if (!replaceFile(temp, path, oldAtTemp)) return failed("replace", path);
    if (oldAtTemp) {
        // The store as it stood at the last flush becomes the previous copy, unless it was damaged;
        // the name is freed first, so this rename does not wait for the disk either.
        const bool keep = _keepPrevious && _fileTrusted;
        if (keep) ::unlink(backup.c_str());
        if (!keep || ::rename(temp.c_str(), backup.c_str()) != 0) {
            if (keep) engine::log("UserDefault: no previous copy kept (%s)", std::strerror(errno));
            ::unlink(temp.c_str());
        }
    }
    _keepPrevious = false;
    _fileTrusted = true;
    _dirty = false;
    if (_writeFailing) engine::log("UserDefault: %s written again", path.c_str());
    _writeFailing = false;
    Syncer::get().request(path, false);
    return true;
}

bool UserDefault::flush() {
    ensureLoaded();
    // Inside a batch a write now would put half of it on the disk: the flush waits for its end.
    if (_batchDepth > 0) {
        _flushInBatch = true;
        return true;
    }
    if ((_dirty || !_fileTrusted) && !persist()) return false;
    _keepPrevious = true;
    return true;
}

void UserDefault::syncToDisk() {
    Syncer::get().request(getFilePath(), true);
}

void UserDefault::waitForSync() {
    Syncer::get().drain();
}

unsigned long UserDefault::syncCount() {
    return Syncer::get().syncs();
}

} // namespace engine
