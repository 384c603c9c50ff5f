#pragma once
// The desktop front end as the command line sees it; a build without the desktop has neither.
#include <functional>
#include <string>

namespace mz {
class Engine;
struct Options;

using ScreenshotWriter = std::function<bool(Engine&, const std::string& path, std::string& error)>;

// Plays in a window until it is closed; returns the exit code.
int runDesktop(const Options& options, const std::string& assets);
// The script driver's screenshot writer; empty when the build has no renderer.
ScreenshotWriter screenshotWriter(const Options& options);
}  // namespace mz
