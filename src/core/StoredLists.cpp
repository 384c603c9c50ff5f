/*
 * Turns lists into comma-joined text and back. Entries are not escaped, so an entry must not
 * contain a comma itself. Reading numbers splits first, then checks the count, then parses each
 * part strictly.
 */
#include "core/StoredLists.h"

#include <charconv>

namespace mz {

// Empty entries are kept: "a,,b" gives three parts and "" gives one empty part, so positions
// survive a round trip.
std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (true) {
        std::size_t comma = text.find(',', at);
        out.push_back(text.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
        if (comma == std::string::npos) break;
        at = comma + 1;
    }
    return out;
}

std::string joinList(const std::vector<std::string>& entries) {
    std::string s;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i) s += ',';
        s += entries[i];
    }
    return s;
}

std::string joinList(const std::vector<int>& values) {
    std::vector<std::string> e;
    for (int v : values) e.push_back(std::to_string(v));
    return joinList(e);
}

// The whole text must be consumed, so "12x" fails, as does a number too large for int.
bool parseDecimal(const std::string& s, int& out) {
    if (s.empty()) return false;
    const char* b = s.data();
    const char* e = b + s.size();
    if (*b == '+') return false;
    auto r = std::from_chars(b, e, out);
    return r.ec == std::errc() && r.ptr == e;
}

// Parses into a local list, so out is untouched on failure.
bool readNumberList(const std::string& text, std::size_t count, std::size_t altCount, std::vector<int>& out) {
    auto parts = splitList(text);
    if (parts.size() != count && parts.size() != altCount) return false;
    std::vector<int> v;
    for (auto& p : parts) {
        int n = 0;
        if (!parseDecimal(p, n)) return false;
        v.push_back(n);
    }
    out = v;
    return true;
}

}  // namespace mz
