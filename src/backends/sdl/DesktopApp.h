#pragma once
#include <string>

namespace mz {
struct Options;
// Plays in a window until it is closed; returns the exit code.
int runDesktop(const Options& options, const std::string& assets);
}  // namespace mz
