/*
 * Backs the settings with SQLite in dataDir, handing the result and error text of the open
 * straight to the caller.
 */
#include "app/SettingsStore.h"
#include "backends/sqlite/SqlitePrefs.h"

namespace mz {

std::unique_ptr<PrefsStore> openSettingsStore(const std::string& dataDir, std::string& error) {
    return SqliteStore::open(dataDir, error);
}

bool settingsOnDisk() { return true; }

}  // namespace mz
