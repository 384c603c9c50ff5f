#pragma once
#include <string>

namespace mz {
// The user's data folder for this game, created if missing ("" when the system gives none):
// $XDG_DATA_HOME/mizunagi/mizunagi, else ~/.local/share/mizunagi/mizunagi.
std::string userDataDir();
}  // namespace mz
