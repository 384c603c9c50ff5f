#include "app/SettingsStore.h"

namespace mz {

std::unique_ptr<Prefs> openSettings(const std::string&, std::string&) { return std::make_unique<MemoryPrefs>(); }

bool settingsOnDisk() { return false; }

}  // namespace mz
