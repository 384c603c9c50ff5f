/*
 * Drops, refuses or forwards each write, counting only those the inner store accepted.
 */
#include "backends/headless/FaultyStore.h"

#include "platform/Prefs.h"

namespace mz {

// The stop is tested first, so once it is reached failWith no longer shows. With stopAfter 0 even
// the first write is dropped.
SaveResult FaultyStore::apply(const std::vector<PrefChange>& changes) {
    if (stopped()) return {};
    if (failWith != SaveProblem::None)
        return {failWith, std::string("the settings store refuses writes (") + saveProblemName(failWith) + ")"};
    SaveResult r = inner_->apply(changes);
    if (r.ok()) ++stored_;
    return r;
}

}  // namespace mz
