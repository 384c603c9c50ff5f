/*
 * Turns the stored progress lists into checked values and repairs what does not fit. Text is cut
 * at its commas, each number entry has to parse in full, and one bad entry makes its whole list
 * fall back. readStoredProgress drives this: the number lists come first, then the bar, and a last
 * pass makes bar and item states agree. Const's lists fix the expected lengths and the order of
 * entries.
 */
#include "data/StoredLists.h"

#include "data/Const.h"

#include <charconv>

namespace mz {

// Empty entries are kept, so the result has one more entry than the text has commas: "a,,b" gives
// three, and empty text gives one empty entry, not none.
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

bool parseDecimal(const std::string& s, int& out) {
    if (s.empty()) return false;
    const char* b = s.data();
    const char* e = b + s.size();
    if (*b == '+') return false;
    auto r = std::from_chars(b, e, out);
    // out may already be written when this returns false: "12x" stores 12 and then fails the end
    // check. A number too large for int fails through r.ec.
    return r.ec == std::errc() && r.ptr == e;
}

bool readNumberList(const std::string& text, std::size_t count, std::size_t altCount, std::vector<int>& out) {
    auto parts = splitList(text);
    if (parts.size() != count && parts.size() != altCount) return false;
    std::vector<int> v;
    for (auto& p : parts) {
        int n = 0;
        if (!parseDecimal(p, n)) return false;
        v.push_back(n);
    }
    // Assigned only once every entry has parsed, so a failed read leaves the caller's list as it
    // was.
    out = v;
    return true;
}

}  // namespace mz

namespace mz {

namespace {
int itemIndex(const std::string& key) {
    for (std::size_t i = 0; i < Const::itemList.size(); ++i)
        if (key == Const::itemList[i]) return int(i);
    return -1;
}
}  // namespace

bool reconcileBar(const std::vector<int>& items, std::array<std::string, 6>& having) {
    bool changed = false;
    // Clearing comes first, so that slots freed here can take held items in the second pass.
    for (auto& slot : having) {
        if (slot.empty()) continue;
        int i = itemIndex(slot);
        if (i < 0 || std::size_t(i) >= items.size() || items[std::size_t(i)] != 1) {
            slot.clear();
            changed = true;
        }
    }
    for (std::size_t i = 0; i < items.size() && i < Const::itemList.size(); ++i) {
        if (items[i] != 1) continue;
        bool inBar = false;
        for (auto& slot : having) inBar |= slot == Const::itemList[i];
        if (inBar) continue;
        // With no free slot the item stays out of the bar, and changed is not set for it.
        for (auto& slot : having)
            if (slot.empty()) {
                slot = Const::itemList[i];
                changed = true;
                break;
            }
    }
    return changed;
}

StoredProgress readStoredProgress(const std::optional<std::string>& item, const std::optional<std::string>& having,
                                  const std::optional<std::string>& flg, const std::optional<std::string>& hint) {
    const std::size_t nItems = Const::itemList.size(), nFlags = Const::flagList.size(), nHints = Const::hintList.size();
    StoredProgress p;
    // "FLG" is read with its 13 entries or with the 14 of its default.
    auto numbers = [](const std::optional<std::string>& text, std::size_t count, std::size_t alt,
                      std::vector<int>& out, bool& fellBack) {
        if (text && readNumberList(*text, count, alt, out)) return;
        // An absent list gets its zeros without being reported as damaged.
        fellBack = text.has_value();
        out.assign(count, 0);
    };
    numbers(item, nItems, nItems, p.items, p.itemsFellBack);
    numbers(flg, nFlags, nFlags + 1, p.flags, p.flagsFellBack);
    // Cuts off the extra entry when the longer form was read.
    p.flags.resize(nFlags);
    numbers(hint, nHints, nHints, p.hints, p.hintsFellBack);

    std::vector<std::string> slots = having ? splitList(*having) : std::vector<std::string>(6);
    bool ok = slots.size() == 6;
    for (auto& s : slots)
        if (!s.empty() && itemIndex(s) < 0) ok = false;  // not an item key
    if (ok) std::copy(slots.begin(), slots.end(), p.having.begin());
    p.havingFellBack = having && !ok;

    // A damaged item list loses less if the bar's word is kept: what it holds is held.
    if (p.itemsFellBack)
        for (auto& s : p.having)
            if (!s.empty()) p.items[std::size_t(itemIndex(s))] = 1;
    // Has to run after the items are restored from the bar; with the fallback zeros still in place
    // it would clear every slot.
    p.barRepaired = reconcileBar(p.items, p.having);
    return p;
}

}  // namespace mz
