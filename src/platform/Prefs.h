#pragma once
// Stored settings as the game sees them: typed values by key, writes that are kept whole, and
// a failed write that is kept in memory, tried again with the next one and reported.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/PrefsStore.h"

namespace mz {

class Prefs {
public:
    explicit Prefs(std::unique_ptr<PrefsStore> store);
    virtual ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    // A key stored with the other type reads as absent. Reads see every write made, also
    // those still waiting to be stored.
    int getInt(const std::string& key, int def) const;
    std::string getString(const std::string& key, const std::string& def) const;
    bool hasKey(const std::string& key) const;
    std::optional<PrefValue> get(const std::string& key) const;
    // Every key and value, sorted by key (for the state dump and tools).
    std::map<std::string, PrefValue> all() const;

    void setInt(const std::string& key, int value);
    void setString(const std::string& key, const std::string& value);
    void deleteKey(const std::string& key);
    void deleteAll();

    // While a batch is open, writes are collected; when the outermost one closes they are
    // stored as one transaction, so a change spanning several keys is kept whole or not at all.
    class Batch {
    public:
        explicit Batch(Prefs& prefs) : prefs_(prefs) { ++prefs_.batchDepth_; }
        ~Batch() { prefs_.endBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Prefs& prefs_;
    };

    // The outcome of the last attempt to store: None once a write has reached the store.
    SaveProblem problem() const { return last_.problem; }
    const std::string& problemDetail() const { return last_.detail; }
    // Writes that did not reach the store yet (they go with the next write), or that the
    // store has not finished.
    bool hasUnsaved() const { return pendingClear_ || !pending_.empty() || store_->unsettled(); }
    // How many attempts to store have failed since the settings were opened.
    std::uint64_t failedWrites() const { return failedWrites_; }
    // Tries what is waiting once more and lets the store tidy its journal (pause, scene
    // changes, quit).
    void flush();

    // A change the player is told of: saving stopped working, or works again. Taking it
    // also learns what became of writes that the store finishes later.
    enum class Notice { None, Failed, Recovered };
    Notice takeNotice();
    // Learns what became of writes that the store finishes later.
    void settle();

    PrefsStore& store() { return *store_; }

private:
    void write(PrefChange change);
    void endBatch();
    void commit();
    void note(SaveResult r);

    std::unique_ptr<PrefsStore> store_;
    // Not yet stored: the writes of an open batch and those a failed attempt left.
    bool pendingClear_ = false;
    std::map<std::string, std::optional<PrefValue>> pending_;
    int batchDepth_ = 0;
    SaveResult last_;
    std::uint64_t failedWrites_ = 0;
    Notice notice_ = Notice::None;
};

// Used by tests and checks that keep nothing.
class MemoryPrefs : public Prefs {
public:
    MemoryPrefs() : Prefs(std::make_unique<MemoryStore>()) {}
};

// The words the player reads for a save problem (one short line), and a name for tools.
std::string saveNoticeText(Prefs::Notice notice, SaveProblem problem);
const char* saveProblemName(SaveProblem problem);

}  // namespace mz
