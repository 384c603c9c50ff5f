#pragma once
// The comma-joined lists the progress is stored as.
#include <string>
#include <vector>

namespace mz {

std::vector<std::string> splitList(const std::string& text);
std::string joinList(const std::vector<std::string>& entries);
std::string joinList(const std::vector<int>& values);
// Decimal integers only ("-3", "12"); false for "", "1.5", " 2", "x".
bool parseDecimal(const std::string& s, int& out);
// A stored number list with `count` entries (or `altCount`), else nothing: a damaged
// list falls back to its default as a whole, so no entry is taken out of place.
bool readNumberList(const std::string& text, std::size_t count, std::size_t altCount, std::vector<int>& out);

}  // namespace mz
