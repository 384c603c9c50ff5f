#pragma once
// Stored settings in the browser's local storage, one entry per key under "mizunagi:". Every
// write goes to the storage at once; reads come from a copy loaded at start and kept equal to
// it (a write-through cache). When the storage cannot be used (private mode, blocked, full),
// a write reports it: the settings keep the values in memory for the visit and the game shows
// its one notice.
#include <map>
#include <memory>
#include <string>

#include "backends/web/Page.h"
#include "platform/Prefs.h"

namespace mz {

class LocalStorageStore : public PrefsStore {
public:
    static constexpr const char* kPrefix = "mizunagi:";
    explicit LocalStorageStore(Page& page);

    std::optional<PrefValue> get(const std::string& key) const override;
    std::map<std::string, PrefValue> all() const override { return values_; }
    SaveResult apply(const std::vector<PrefChange>& changes) override;

private:
    Page& page_;
    std::map<std::string, PrefValue> values_;  // what the storage holds
    bool available_ = true;
};

class WebPrefs : public Prefs {
public:
    explicit WebPrefs(Page& page) : Prefs(std::make_unique<LocalStorageStore>(page)) {}
};

// Stored form: "i:42" or "s:text". Anything else reads as absent.
std::string encodePref(const PrefValue& v);
std::optional<PrefValue> decodePref(const std::string& s);

}  // namespace mz
