#pragma once
#include <iosfwd>
#include <string>

namespace mz {
// Loads every scene with the real controllers and reports each problem; 0 or 3.
int checkScenes(const std::string& assets, std::ostream& out, std::ostream& err);
}  // namespace mz
