// The stored-list reader on any text: four lists, one a line (a missing line is an absent
// list). Whatever it is given, it returns lists of the right lengths and a bar that agrees
// with the items.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/Const.h"
#include "data/StoredLists.h"

using namespace mz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::optional<std::string>> lists(4);
    std::size_t at = 0;
    for (auto& l : lists) {
        if (at > text.size()) break;
        std::size_t end = text.find('\n', at);
        l = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? text.size() + 1 : end + 1;
    }
    if (joinList(splitList(text)) != text) __builtin_trap();

    StoredProgress p = readStoredProgress(lists[0], lists[1], lists[2], lists[3]);
    if (p.items.size() != Const::itemList.size() || p.flags.size() != Const::flagList.size() ||
        p.hints.size() != Const::hintList.size())
        __builtin_trap();
    int filled = 0;
    for (auto& slot : p.having) {
        if (slot.empty()) continue;
        ++filled;
        bool held = false;
        for (std::size_t i = 0; i < Const::itemList.size(); ++i)
            if (slot == Const::itemList[i]) held = p.items[i] == 1;
        if (!held) __builtin_trap();  // a slot naming an item that is not held
    }
    for (std::size_t i = 0; i < Const::itemList.size(); ++i) {
        if (p.items[i] != 1 || filled == 6) continue;
        bool inBar = false;
        for (auto& slot : p.having) inBar |= slot == Const::itemList[i];
        if (!inBar) __builtin_trap();  // a held item left out while a slot is free
    }
    return 0;
}
