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

#include <array>
#include <optional>

namespace mz {

// The progress as the four stored lists give it, each damaged list replaced by its default and
// the inventory bar made to agree with the item states.
struct StoredProgress {
    std::vector<int> items;              // one state per item, in item-list order
    std::vector<int> flags;              // one value per flag, in flag-list order
    std::vector<int> hints;              // one value per hint, in hint-list order
    std::array<std::string, 6> having;   // the bar, slot 0 first
    bool itemsFellBack = false, havingFellBack = false, flagsFellBack = false, hintsFellBack = false;
    bool barRepaired = false;            // the bar had to be changed to agree with the items
};

// Absent lists read as their defaults.
StoredProgress readStoredProgress(const std::optional<std::string>& item, const std::optional<std::string>& having,
                                  const std::optional<std::string>& flg, const std::optional<std::string>& hint);

// A held item missing from the bar goes into the first free slot; a slot naming an item that
// is not held is emptied. (Two slots may hold the same held item.)
bool reconcileBar(const std::vector<int>& items, std::array<std::string, 6>& having);

}  // namespace mz
