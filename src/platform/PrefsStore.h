#pragma once
// What a settings backend provides: reads, and writes applied as one transaction.
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace mz {

using PrefValue = std::variant<int, std::string>;

// One change of the stored settings: set a key, delete a key, or delete every key.
struct PrefChange {
    enum class Kind { Set, Delete, Clear };
    Kind kind = Kind::Set;
    std::string key;
    PrefValue value;

    static PrefChange set(std::string k, PrefValue v) { return {Kind::Set, std::move(k), std::move(v)}; }
    static PrefChange erase(std::string k) { return {Kind::Delete, std::move(k), 0}; }
    static PrefChange clear() { return {Kind::Clear, {}, 0}; }
};

// Why a write did not reach the store, in the terms the player is told.
enum class SaveProblem {
    None,
    Full,           // no space left (a full disk, the browser's storage quota)
    NoPermission,   // the file or folder may not be written
    Unavailable,    // the store is gone or cannot be reached
};

struct SaveResult {
    SaveProblem problem = SaveProblem::None;
    std::string detail;  // one line for logs and the state document, e.g. the file and the error
    bool ok() const { return problem == SaveProblem::None; }
};

class PrefsStore {
public:
    virtual ~PrefsStore() = default;
    virtual std::optional<PrefValue> get(const std::string& key) const = 0;
    // Every stored key and value, sorted by key.
    virtual std::map<std::string, PrefValue> all() const = 0;
    // Applies the changes in order as one transaction: afterwards either all of them are
    // stored (and read back) or none is, and the result says why.
    virtual SaveResult apply(const std::vector<PrefChange>& changes) = 0;
    // Moves what a journal holds into the main file, where the backend keeps a journal; a
    // store whose writes finish later sends again what a failed write left.
    virtual void checkpoint() {}

    // For a store whose writes finish after apply() returned (a browser's database): apply()
    // then keeps the changes and reports whether earlier writes are known to have failed;
    // this tells what became of the writes that finished since the last call (nothing when
    // none did), and unsettled() whether some are not known to be stored yet.
    virtual std::optional<SaveResult> settled() { return std::nullopt; }
    virtual bool unsettled() const { return false; }
};

// The changes, in order, on a copy of the stored keys held in memory.
void applyChanges(std::map<std::string, PrefValue>& values, const std::vector<PrefChange>& changes);

// Settings kept in memory only: tests, checks, runs without a data folder.
class MemoryStore : public PrefsStore {
public:
    std::optional<PrefValue> get(const std::string& key) const override;
    std::map<std::string, PrefValue> all() const override { return values_; }
    SaveResult apply(const std::vector<PrefChange>& changes) override;

private:
    std::map<std::string, PrefValue> values_;
};

}  // namespace mz
