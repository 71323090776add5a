#pragma once
// Cutting a text into the pieces between its separators. Every piece is handed over, empty
// ones included: n separators make n + 1 pieces, an empty text one empty piece. Callers that
// drop empty or trailing pieces do so themselves.

#include <string>
#include <utility>

namespace textpieces {

// next(text, from) gives the position and length of the first separator at or after from, or
// npos for none.
template <class Next, class Piece> void cut(const std::string& text, Next next, Piece piece) {
    std::string::size_type start = 0;
    for (;;) {
        const std::pair<std::string::size_type, std::string::size_type> found = next(text, start);
        if (found.first == std::string::npos) break;
        piece(text.substr(start, found.first - start));
        start = found.first + found.second;
    }
    piece(text.substr(start));
}

// At every character of separators.
template <class Piece> void cutAtAny(const std::string& text, const std::string& separators, Piece piece) {
    cut(
        text,
        [&separators](const std::string& t, std::string::size_type from) {
            return std::make_pair(t.find_first_of(separators, from), std::string::size_type{1});
        },
        piece);
}

// At every occurrence of separator, left to right; an empty separator cuts nothing.
template <class Piece> void cutAt(const std::string& text, const std::string& separator, Piece piece) {
    cut(
        text,
        [&separator](const std::string& t, std::string::size_type from) {
            return std::make_pair(separator.empty() ? std::string::npos : t.find(separator, from),
                                  separator.size());
        },
        piece);
}

} // namespace textpieces
