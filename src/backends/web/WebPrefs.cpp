/*
 * Keeps settings in the browser's local storage behind an in-memory copy. The constructor fills
 * the copy, get reads only from it, and apply writes to the storage first and replaces the copy
 * once the whole batch has succeeded. Values pass through encodePref and decodePref, whose
 * one-letter tag preserves whether a setting was a number or a text.
 */
#include "backends/web/WebPrefs.h"

#include <emscripten.h>

#include <charconv>
#include <cstdlib>

namespace mz {

namespace {

// Every stored key of ours and its value, as "key\0value\0...\0" (malloc'd), or null when the
// storage cannot be used at all.
EM_JS(char*, mzStorageLoad, (const char* prefix), {
    return globalThis.MZ.storage.load(UTF8ToString(prefix));
});
// 0 done, 1 the storage is full, 2 it cannot be used.
EM_JS(int, mzStorageSet, (const char* key, const char* value), {
    return globalThis.MZ.storage.set(UTF8ToString(key), UTF8ToString(value));
});
EM_JS(int, mzStorageRemove, (const char* key), { return globalThis.MZ.storage.remove(UTF8ToString(key)); });

std::string storedKey(const std::string& key) { return LocalStorageStore::kPrefix + key; }

}  // namespace

std::string encodePref(const PrefValue& v) {
    if (const int* i = std::get_if<int>(&v)) return "i:" + std::to_string(*i);
    return "s:" + std::get<std::string>(v);
}

// The whole remainder must be a number that fits an int: "i:42" gives 42, while "i:", "i:42x" and
// an overflowing number give nothing. "s:" is valid and gives an empty text.
std::optional<PrefValue> decodePref(const std::string& s) {
    if (s.size() < 2 || s[1] != ':') return std::nullopt;
    if (s[0] == 's') return PrefValue(s.substr(2));
    if (s[0] != 'i') return std::nullopt;
    int v = 0;
    const char* b = s.data() + 2;
    const char* e = s.data() + s.size();
    auto [p, ec] = std::from_chars(b, e, v);
    if (ec != std::errc() || p != e || b == e) return std::nullopt;
    return PrefValue(v);
}

LocalStorageStore::LocalStorageStore() {
    char* all = mzStorageLoad(kPrefix);
    if (!all) {
        available_ = false;
        return;
    }
    const char* p = all;
    // An empty key marks the end of the list; each step skips the string and its terminator.
    while (*p) {
        std::string key(p);
        p += key.size() + 1;
        std::string value(p);
        p += value.size() + 1;
        if (auto v = decodePref(value)) values_[key] = *v;  // a damaged value reads as absent
    }
    std::free(all);
}

std::optional<PrefValue> LocalStorageStore::get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

// Applies the changes in order and stops at the first failure. If setting a works and setting b
// fails, a gets its old value back, or is removed if it had none, and values_ stays untouched
// because only the local copy was edited.
SaveResult LocalStorageStore::apply(const std::vector<PrefChange>& changes) {
    if (!available_) return {SaveProblem::Unavailable, "the browser's local storage cannot be used"};
    // Local storage has no transactions: what was written is put back when a later write fails.
    std::map<std::string, PrefValue> after = values_;
    std::map<std::string, std::optional<PrefValue>> before;  // first value of every key touched
    auto touch = [&](const std::string& key) {
        if (before.count(key)) return;
        // Looks in values_, not in after, so a key changed twice in one batch is still restored to
        // its value from before the batch.
        auto it = values_.find(key);
        before[key] = it == values_.end() ? std::nullopt : std::optional<PrefValue>(it->second);
    };
    int failure = 0;
    for (const PrefChange& c : changes) {
        if (c.kind == PrefChange::Kind::Set) {
            touch(c.key);
            failure = mzStorageSet(storedKey(c.key).c_str(), encodePref(c.value).c_str());
            if (failure) break;
            after[c.key] = c.value;
        } else if (c.kind == PrefChange::Kind::Delete) {
            touch(c.key);
            failure = mzStorageRemove(storedKey(c.key).c_str());
            if (failure) break;
            after.erase(c.key);
        } else {
            // Loops over a temporary copy because the body erases from after. It includes keys set
            // earlier in the same batch, so those are removed too.
            for (auto& [key, v] : std::map<std::string, PrefValue>(after)) {
                touch(key);
                failure = mzStorageRemove(storedKey(key).c_str());
                if (failure) break;
                after.erase(key);
            }
            // The break above leaves only the inner loop; this one ends the batch.
            if (failure) break;
        }
    }
    if (!failure) {
        values_ = std::move(after);
        return {};
    }
    for (auto& [key, v] : before) {
        if (v) mzStorageSet(storedKey(key).c_str(), encodePref(*v).c_str());
        else mzStorageRemove(storedKey(key).c_str());
    }
    if (failure == 1) return {SaveProblem::Full, "the browser's storage for this site is full"};
    return {SaveProblem::Unavailable, "the browser's local storage cannot be used"};
}

}  // namespace mz
