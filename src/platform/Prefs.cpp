#include "platform/Prefs.h"

namespace mz {

int Prefs::getInt(const std::string& key, int def) const {
    auto v = get(key);
    if (v && std::holds_alternative<int>(*v)) return std::get<int>(*v);
    return def;
}

std::string Prefs::getString(const std::string& key, const std::string& def) const {
    auto v = get(key);
    if (v && std::holds_alternative<std::string>(*v)) return std::get<std::string>(*v);
    return def;
}

bool Prefs::hasKey(const std::string& key) const { return get(key).has_value(); }

std::optional<PrefValue> MemoryPrefs::get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

}  // namespace mz
