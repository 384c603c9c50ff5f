#pragma once
#include <string>

namespace mz {
// The user's data folder for this game ("" when the system gives none).
std::string userDataDir();
}  // namespace mz
