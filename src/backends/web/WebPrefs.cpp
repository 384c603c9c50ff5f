#include "backends/web/WebPrefs.h"

#include <charconv>

namespace mz {

namespace {

std::string storedKey(const std::string& key) { return LocalStorageStore::kPrefix + key; }

}  // namespace

std::string encodePref(const PrefValue& v) {
    if (const int* i = std::get_if<int>(&v)) return "i:" + std::to_string(*i);
    return "s:" + std::get<std::string>(v);
}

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

LocalStorageStore::LocalStorageStore(Page& page) : page_(page) {
    std::map<std::string, std::string> all;
    if (!page_.storageLoad(kPrefix, all)) {
        available_ = false;
        return;
    }
    for (const auto& [key, value] : all)
        if (auto v = decodePref(value)) values_[key] = *v;  // a damaged value reads as absent
}

std::optional<PrefValue> LocalStorageStore::get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

SaveResult LocalStorageStore::apply(const std::vector<PrefChange>& changes) {
    if (!available_) return {SaveProblem::Unavailable, "the browser's local storage cannot be used"};
    // Local storage has no transactions: what was written is put back when a later write fails.
    std::map<std::string, PrefValue> after = values_;
    std::map<std::string, std::optional<PrefValue>> before;  // first value of every key touched
    auto touch = [&](const std::string& key) {
        if (before.count(key)) return;
        auto it = values_.find(key);
        before[key] = it == values_.end() ? std::nullopt : std::optional<PrefValue>(it->second);
    };
    PageStorage failure = PageStorage::Done;
    for (const PrefChange& c : changes) {
        if (c.kind == PrefChange::Kind::Set) {
            touch(c.key);
            failure = page_.storageSet(storedKey(c.key), encodePref(c.value));
            if (failure != PageStorage::Done) break;
            after[c.key] = c.value;
        } else if (c.kind == PrefChange::Kind::Delete) {
            touch(c.key);
            failure = page_.storageRemove(storedKey(c.key));
            if (failure != PageStorage::Done) break;
            after.erase(c.key);
        } else {
            for (auto& [key, v] : std::map<std::string, PrefValue>(after)) {
                touch(key);
                failure = page_.storageRemove(storedKey(key));
                if (failure != PageStorage::Done) break;
                after.erase(key);
            }
            if (failure != PageStorage::Done) break;
        }
    }
    if (failure == PageStorage::Done) {
        values_ = std::move(after);
        return {};
    }
    for (auto& [key, v] : before) {
        if (v) page_.storageSet(storedKey(key), encodePref(*v));
        else page_.storageRemove(storedKey(key));
    }
    if (failure == PageStorage::Full) return {SaveProblem::Full, "the browser's storage for this site is full"};
    return {SaveProblem::Unavailable, "the browser's local storage cannot be used"};
}

}  // namespace mz
