/*
 * Holds settings writes in a pending layer over a store and hands them on as one transaction. The
 * setters go through write(), which commits at once unless a batch is open, and reads look in the
 * pending layer before the store. A failed commit leaves that layer as it was, so the next one
 * sends it again with the newer writes. Outcomes, at once or late through settle(), end in note(),
 * which works out what the player is told.
 */
#include "platform/Prefs.h"

#include <vector>

namespace mz {

std::optional<PrefValue> MemoryStore::get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void applyChanges(std::map<std::string, PrefValue>& values, const std::vector<PrefChange>& changes) {
    // Order matters: Set a, then Clear leaves nothing, while Clear, then Set a leaves a.
    for (const PrefChange& c : changes) {
        switch (c.kind) {
            case PrefChange::Kind::Set: values[c.key] = c.value; break;
            case PrefChange::Kind::Delete: values.erase(c.key); break;
            case PrefChange::Kind::Clear: values.clear(); break;
        }
    }
}

SaveResult MemoryStore::apply(const std::vector<PrefChange>& changes) {
    applyChanges(values_, changes);
    // A default result counts as ok, so Prefs drops its pending writes straight away.
    return {};
}

Prefs::Prefs(std::unique_ptr<PrefsStore> store) : store_(std::move(store)) {}

Prefs::~Prefs() = default;

std::optional<PrefValue> Prefs::get(const std::string& key) const {
    auto it = pending_.find(key);
    // An entry may hold nullopt, a delete still waiting; returning it hides the value the store
    // still has.
    if (it != pending_.end()) return it->second;
    if (pendingClear_) return std::nullopt;
    return store_->get(key);
}

std::map<std::string, PrefValue> Prefs::all() const {
    std::map<std::string, PrefValue> out;
    if (!pendingClear_) out = store_->all();
    for (auto& [k, v] : pending_) {
        if (v) out[k] = *v;
        else out.erase(k);
    }
    return out;
}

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

void Prefs::setInt(const std::string& key, int value) { write(PrefChange::set(key, value)); }

void Prefs::setString(const std::string& key, const std::string& value) {
    write(PrefChange::set(key, value));
}

void Prefs::deleteKey(const std::string& key) { write(PrefChange::erase(key)); }

void Prefs::deleteAll() { write(PrefChange::clear()); }

void Prefs::write(PrefChange change) {
    switch (change.kind) {
        case PrefChange::Kind::Set: pending_[change.key] = std::move(change.value); break;
        case PrefChange::Kind::Delete: pending_[change.key] = std::nullopt; break;
        case PrefChange::Kind::Clear:
            // A clear overrides the writes waiting before it, so pending_ afterwards holds only
            // writes made since.
            pending_.clear();
            pendingClear_ = true;
            break;
    }
    if (batchDepth_ == 0) commit();
}

void Prefs::endBatch() {
    if (--batchDepth_ == 0) commit();
}

void Prefs::flush() {
    if (batchDepth_ == 0 && hasUnsaved()) commit();
    // Asked again because the commit above may have failed or may still be unsettled in the store.
    if (!hasUnsaved()) store_->checkpoint();
}

void Prefs::commit() {
    // An unsettled store counts as unsaved too, so apply() can be called with an empty list.
    if (!hasUnsaved()) return;
    std::vector<PrefChange> changes;
    // The clear has to go first: deleteAll() and then setInt("a", 1) sends Clear, Set a, and a
    // survives. The other way round it would be lost.
    if (pendingClear_) changes.push_back(PrefChange::clear());
    for (auto& [k, v] : pending_)
        changes.push_back(v ? PrefChange::set(k, *v) : PrefChange::erase(k));
    SaveResult r = store_->apply(changes);
    if (r.ok()) {
        pending_.clear();
        pendingClear_ = false;
    }
    note(std::move(r));
}

void Prefs::note(SaveResult r) {
    // Read before last_ is replaced, since only a change between ok and failed touches the notice.
    // Three failures in a row add 3 to the count but raise one notice.
    const bool wasOk = last_.ok();
    if (!r.ok()) ++failedWrites_;
    // A failure and its recovery before the player was told cancel out.
    if (wasOk && !r.ok()) notice_ = notice_ == Notice::Recovered ? Notice::None : Notice::Failed;
    if (!wasOk && r.ok()) notice_ = notice_ == Notice::Failed ? Notice::None : Notice::Recovered;
    last_ = std::move(r);
}

void Prefs::settle() {
    std::optional<SaveResult> r = store_->settled();
    // No write has finished since the last call, so the last outcome and the notice stay as they
    // are.
    if (!r) return;
    // The store holds everything handed to it: with no batch open, what is still waiting
    // here was handed over by the last attempt and is the store's to keep now.
    if (r->ok() && batchDepth_ == 0) {
        pending_.clear();
        pendingClear_ = false;
    }
    note(std::move(*r));
}

Prefs::Notice Prefs::takeNotice() {
    // Settling first lets a write that failed late be reported by this very call.
    settle();
    Notice n = notice_;
    notice_ = Notice::None;
    return n;
}

std::string saveNoticeText(Prefs::Notice notice, SaveProblem problem) {
    if (notice == Prefs::Notice::Recovered) return "進行をまた保存できるようになりました";
    if (notice != Prefs::Notice::Failed) return "";
    switch (problem) {
        case SaveProblem::Full: return "進行を保存できませんでした\n空き容量がありません";
        case SaveProblem::NoPermission: return "進行を保存できませんでした\n書き込みが許可されていません";
        case SaveProblem::Unavailable:
        // Both fall through to the general message after the switch.
        case SaveProblem::None: break;
    }
    return "進行を保存できませんでした\n保存先が使えません";
}

const char* saveProblemName(SaveProblem problem) {
    switch (problem) {
        case SaveProblem::None: return "";
        case SaveProblem::Full: return "full";
        case SaveProblem::NoPermission: return "no-permission";
        case SaveProblem::Unavailable: return "unavailable";
    }
    return "unavailable";
}

}  // namespace mz
