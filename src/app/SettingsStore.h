#pragma once
// Where the stored settings live: SQLite in the data folder where the build has it, else memory
// that lasts as long as the program (a build without SQLite).
#include <memory>
#include <string>

#include "platform/Prefs.h"

namespace mz {
// Opens the store of the settings kept in `dataDir`; nullptr with a one-line message in `error`.
std::unique_ptr<PrefsStore> openSettingsStore(const std::string& dataDir, std::string& error);
// False when the settings are only in memory: a restart must then keep the open store (and
// only the store: what it refused is lost, as with a file).
bool settingsOnDisk();
}  // namespace mz
