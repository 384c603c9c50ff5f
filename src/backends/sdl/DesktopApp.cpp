/*
 * Prints a notice that no window is available and returns exit code 3, ignoring both arguments.
 */
#include "backends/sdl/DesktopApp.h"

#include <cstdio>

#include "app/Options.h"

namespace mz {

int runDesktop(const Options& options, const std::string& assets) {
    (void)options;
    (void)assets;
    std::fprintf(stderr, "mizunagi: the window is not available in this build; use --headless\n");
    return 3;
}

}  // namespace mz
