#pragma once
// Stored settings in the browser: the page keeps them in the browser's database (IndexedDB),
// one strict-durability transaction per batch of changes; without one, in local storage.
// Reads come from a copy the page loaded before the game started. A write counts as stored
// only once its transaction has completed; one that fails is reported as on the desktop and
// its keys go again with the next write, whole, so no batch is ever kept in part.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "backends/web/Page.h"
#include "platform/Prefs.h"

namespace mz {

class BrowserStore : public PrefsStore {
public:
    explicit BrowserStore(Page& page);

    std::optional<PrefValue> get(const std::string& key) const override;
    std::map<std::string, PrefValue> all() const override { return values_; }
    SaveResult apply(const std::vector<PrefChange>& changes) override;
    std::optional<SaveResult> settled() override;
    bool unsettled() const override { return !writing_.empty() || !dirty_.empty(); }

    // The page's word on how transaction `id` ended.
    void finished(int id, PageStorage result);

private:
    SaveResult state() const { return failing_ ? failure_ : SaveResult{}; }

    Page& page_;
    std::map<std::string, PrefValue> values_;  // what the game has written
    std::set<std::string> dirty_;              // keys whose last transaction failed
    std::map<int, std::set<std::string>> writing_;  // transactions not finished, by id
    bool available_ = true;
    bool failing_ = false;
    SaveResult failure_;
    std::optional<SaveResult> settled_;
};

class WebPrefs : public Prefs {
public:
    explicit WebPrefs(Page& page) : Prefs(std::make_unique<BrowserStore>(page)) {}
    BrowserStore& browserStore() { return static_cast<BrowserStore&>(store()); }
};

// Stored form: "i:42" or "s:text". Anything else reads as absent.
std::string encodePref(const PrefValue& v);
std::optional<PrefValue> decodePref(const std::string& s);
// A name the game can have stored: letters, digits, '_', '.', '-'; never empty.
bool isGameKey(const std::string& key);

}  // namespace mz
