// A build without the desktop (MZ_DESKTOP=OFF): no window, no renderer, no screenshots.
#include <cstdio>

#include "app/DesktopApp.h"

namespace mz {

int runDesktop(const Options&, const std::string&) {
    std::fprintf(stderr,
                 "mizunagi: this build has no window (it was built without the desktop); to run without one, "
                 "use mizunagi --headless --script FILE\n");
    return 3;
}

ScreenshotWriter screenshotWriter(const Options&) { return {}; }

}  // namespace mz
