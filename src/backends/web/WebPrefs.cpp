#include "backends/web/WebPrefs.h"

#include <emscripten.h>

#include <charconv>
#include <cstdlib>

namespace mz {

namespace {

// Every stored key of ours and its value, as "key\0value\0..." (malloc'd), or null when the
// storage cannot be read at all.
EM_JS(char*, mzStorageLoad, (const char* prefix), {
    return globalThis.MZ.storage.load(UTF8ToString(prefix));
});
EM_JS(int, mzStorageSet, (const char* key, const char* value), {
    return globalThis.MZ.storage.set(UTF8ToString(key), UTF8ToString(value)) ? 1 : 0;
});
EM_JS(int, mzStorageRemove, (const char* key), {
    return globalThis.MZ.storage.remove(UTF8ToString(key)) ? 1 : 0;
});
EM_JS(int, mzStorageClear, (const char* prefix), {
    return globalThis.MZ.storage.clear(UTF8ToString(prefix)) ? 1 : 0;
});
EM_JS(void, mzStorageFailed, (), { globalThis.MZ.storage.failed(); });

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

WebPrefs::WebPrefs() {
    char* all = mzStorageLoad(kPrefix);
    if (!all) {
        storing_ = false;
        mzStorageFailed();
        return;
    }
    // Pairs of zero-ended strings, ended by an empty key.
    const char* p = all;
    while (*p) {
        std::string key(p);
        p += key.size() + 1;
        std::string value(p);
        p += value.size() + 1;
        if (auto v = decodePref(value)) values_[key] = *v;  // a damaged value reads as absent
    }
    std::free(all);
}

std::optional<PrefValue> WebPrefs::get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void WebPrefs::failed() {
    if (!storing_) return;
    storing_ = false;
    mzStorageFailed();
}

void WebPrefs::store(const std::string& key, const PrefValue& v) {
    values_[key] = v;
    if (storing_ && !mzStorageSet((kPrefix + key).c_str(), encodePref(v).c_str())) failed();
}

void WebPrefs::setInt(const std::string& key, int value) { store(key, value); }
void WebPrefs::setString(const std::string& key, const std::string& value) { store(key, value); }

void WebPrefs::deleteKey(const std::string& key) {
    values_.erase(key);
    if (storing_ && !mzStorageRemove((kPrefix + key).c_str())) failed();
}

void WebPrefs::deleteAll() {
    values_.clear();
    if (storing_ && !mzStorageClear(kPrefix)) failed();
}

}  // namespace mz
