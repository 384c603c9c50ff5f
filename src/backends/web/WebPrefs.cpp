/*
 * Keeps the game's settings in memory and mirrors them to the page's storage. The constructor
 * loads and filters the stored entries, and get() reads only the copy in memory. apply() changes
 * that copy as soon as the page accepts a batch, and finished() later reports how the transaction
 * ended. Keys of a failed transaction wait in dirty_ and join the next batch, while settled()
 * hands the latest outcome over once.
 */
#include "backends/web/WebPrefs.h"

#include <charconv>

namespace mz {

std::string encodePref(const PrefValue& v) {
    if (const int* i = std::get_if<int>(&v)) return "i:" + std::to_string(*i);
    return "s:" + std::get<std::string>(v);
}

std::optional<PrefValue> decodePref(const std::string& s) {
    // The prefix alone passes this test: "s:" decodes to an empty string, while "i:" is refused
    // below for having no digits.
    if (s.size() < 2 || s[1] != ':') return std::nullopt;
    if (s[0] == 's') return PrefValue(s.substr(2));
    if (s[0] != 'i') return std::nullopt;
    int v = 0;
    const char* b = s.data() + 2;
    const char* e = s.data() + s.size();
    auto [p, ec] = std::from_chars(b, e, v);
    // The whole rest must be one number that fits an int: "i:42" gives 42, but "i:42x" stops
    // before the end and is refused.
    if (ec != std::errc() || p != e || b == e) return std::nullopt;
    return PrefValue(v);
}

bool isGameKey(const std::string& key) {
    if (key.empty() || key.size() > 64) return false;
    for (char c : key) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                  c == '.' || c == '-';
        if (!ok) return false;
    }
    return true;
}

BrowserStore::BrowserStore(Page& page) : page_(page) {
    std::vector<std::pair<std::string, std::string>> entries;
    available_ = page_.storageLoad(entries);
    for (const auto& [key, value] : entries) {
        if (!isGameKey(key) || value.find('\0') != std::string::npos) continue;  // not ours: left alone
        if (auto v = decodePref(value)) values_[key] = *v;  // a damaged value reads as absent
    }
}

std::optional<PrefValue> BrowserStore::get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

SaveResult BrowserStore::apply(const std::vector<PrefChange>& changes) {
    if (!available_) return {SaveProblem::Unavailable, "the browser's storage cannot be used"};
    // The batch is worked out on copies, so a write the page refuses leaves values_ and dirty_ as
    // they were.
    std::map<std::string, PrefValue> after = values_;
    std::set<std::string> keys = dirty_;  // what failed before goes again, with this batch
    for (const PrefChange& c : changes) {
        // A clear touches each key held before the batch, so all of them are collected before
        // applyChanges removes them.
        if (c.kind == PrefChange::Kind::Clear) {
            for (auto& [k, v] : after) keys.insert(k);
        } else {
            keys.insert(c.key);
        }
    }
    applyChanges(after, changes);
    if (keys.empty()) return state();
    Page::StorageChanges writes;
    for (const std::string& k : keys) {
        auto it = after.find(k);
        // A key missing after the changes is sent without a value, which marks it for removal.
        if (it == after.end()) writes.emplace_back(k, std::nullopt);
        else writes.emplace_back(k, encodePref(it->second));
    }
    const int id = page_.storageWrite(writes);
    if (id <= 0) return {SaveProblem::Unavailable, "the browser's storage cannot be used"};
    values_ = std::move(after);
    dirty_.clear();
    writing_[id] = std::move(keys);
    return state();
}

void BrowserStore::finished(int id, PageStorage result) {
    auto it = writing_.find(id);
    if (it == writing_.end()) return;
    std::set<std::string> keys = std::move(it->second);
    writing_.erase(it);
    if (result == PageStorage::Done) {
        for (const std::string& k : keys) dirty_.erase(k);
        // One good transaction does not end the failure while keys from another still wait.
        if (failing_ && dirty_.empty()) failing_ = false;
    } else {
        dirty_.insert(keys.begin(), keys.end());
        failing_ = true;
        failure_ = result == PageStorage::Full ? SaveResult{SaveProblem::Full, "the browser's storage for this site is full"}
                             : SaveResult{SaveProblem::Unavailable, "the browser's storage did not keep a write"};
    }
    settled_ = state();
}

std::optional<SaveResult> BrowserStore::settled() {
    std::optional<SaveResult> r = std::move(settled_);
    // Moving from an optional leaves it engaged, so without the reset the same result would be
    // reported again.
    settled_.reset();
    return r;
}

}  // namespace mz
