#pragma once
// A settings store in front of another one, for runs that test what the game does when saving
// goes wrong: it can refuse every write (as a full disk would), or drop every write after a
// given number of them without a word (as a killed app stores nothing more).
#include <memory>

#include "platform/PrefsStore.h"

namespace mz {

class FaultyStore : public PrefsStore {
public:
    explicit FaultyStore(std::unique_ptr<PrefsStore> inner) : inner_(std::move(inner)) {}

    // Every write fails with this problem and changes nothing (None: writes go through).
    SaveProblem failWith = SaveProblem::None;
    // Writes after this many stored ones are dropped and reported as done (-1: never).
    long stopAfter = -1;

    long storedWrites() const { return stored_; }
    bool stopped() const { return stopAfter >= 0 && stored_ >= stopAfter; }

    std::optional<PrefValue> get(const std::string& key) const override { return inner_->get(key); }
    std::map<std::string, PrefValue> all() const override { return inner_->all(); }
    SaveResult apply(const std::vector<PrefChange>& changes) override;
    void checkpoint() override { inner_->checkpoint(); }

private:
    std::unique_ptr<PrefsStore> inner_;
    long stored_ = 0;
};

// Lends a store that outlives the settings using it, as a disk outlives the app.
class SharedStore : public PrefsStore {
public:
    explicit SharedStore(PrefsStore& store) : store_(store) {}
    std::optional<PrefValue> get(const std::string& key) const override { return store_.get(key); }
    std::map<std::string, PrefValue> all() const override { return store_.all(); }
    SaveResult apply(const std::vector<PrefChange>& changes) override { return store_.apply(changes); }
    void checkpoint() override { store_.checkpoint(); }

private:
    PrefsStore& store_;
};

}  // namespace mz
