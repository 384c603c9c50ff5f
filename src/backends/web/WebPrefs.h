#pragma once
// Stored settings in the browser's local storage. Every write goes to the storage at once;
// reads come from a copy loaded at start (a write-through cache). When the storage cannot be
// used (private mode, quota, blocked) the values stay in memory for the visit and the page
// tells the player once; the game plays on.
#include <map>
#include <string>

#include "platform/Prefs.h"

namespace mz {

class WebPrefs : public Prefs {
public:
    // Keys are stored under this prefix, so other pages of the same site are left alone.
    static constexpr const char* kPrefix = "mizunagi:";
    WebPrefs();

    void setInt(const std::string& key, int value) override;
    void setString(const std::string& key, const std::string& value) override;
    void deleteKey(const std::string& key) override;
    void deleteAll() override;
    std::optional<PrefValue> get(const std::string& key) const override;
    std::map<std::string, PrefValue> all() const override { return values_; }

    bool storing() const { return storing_; }

private:
    void store(const std::string& key, const PrefValue& v);
    void failed();
    std::map<std::string, PrefValue> values_;
    bool storing_ = true;
};

// Stored form: "i:42" or "s:text". Anything else reads as absent.
std::string encodePref(const PrefValue& v);
std::optional<PrefValue> decodePref(const std::string& s);

}  // namespace mz
