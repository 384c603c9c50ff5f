/*
 * Backs the settings with a new in-memory store on each open, ignoring both arguments.
 */
#include "app/SettingsStore.h"

namespace mz {

std::unique_ptr<PrefsStore> openSettingsStore(const std::string&, std::string&) {
    return std::make_unique<MemoryStore>();
}

bool settingsOnDisk() { return false; }

}  // namespace mz
