#pragma once
// One kept call of the engine's call log. Its text is written into room of its own, so that
// logging a call (a post on every hit of a battle) allocates nothing; only a text longer than
// that room (no call of the game's makes one) is kept on the side.

#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "soundengine/Types.h"

namespace soundengine {

class CallRecord {
public:
    static constexpr size_t kRoom = 112;

    // Starts the record again for another call; `op` is a literal ("event.post").
    void reset(const char* op, Result result) {
        _op = op;
        _result = result;
        _length = 0;
        _long.clear();
    }
    void setResult(Result result) { _result = result; }

    void append(std::string_view text) {
        if (_long.empty() && _length + text.size() <= kRoom) {
            std::memcpy(_text + _length, text.data(), text.size());
            _length += text.size();
            return;
        }
        if (_long.empty()) _long.assign(_text, _length);
        _long.append(text.data(), text.size());
    }
    void appendNumber(uint64_t value) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        append(std::string_view(digits, static_cast<size_t>(end - digits)));
    }

    const char* op() const { return _op; }
    Result result() const { return _result; }
    std::string text() const { return _long.empty() ? std::string(_text, _length) : _long; }

private:
    const char* _op = "";
    Result _result = Result::Success;
    size_t _length = 0;
    char _text[kRoom];
    std::string _long;
};

} // namespace soundengine
