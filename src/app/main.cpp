// mizunagi: play in a window, run a script headless, or check the scene data.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/DesktopApp.h"
#include "app/HeadlessApp.h"
#include "app/Options.h"
#include "app/SceneChecker.h"
#include "app/ScriptDriver.h"

// Reads the options and takes one way out: usage error, help, version, scene check, window, or a
// script run headless. Help and version are answered before the assets are resolved, so they need
// none. The script is opened before the app starts, so an unreadable one ends the run with 2
// without starting it; a failed start gives 3, and otherwise the chosen runner's result is the
// exit code.
int main(int argc, char** argv) {
    mz::Options opt;
    std::string error;
    if (!mz::parseOptions(argc, argv, opt, error)) {
        std::fprintf(stderr, "mizunagi: %s\n%s", error.c_str(), mz::usageText());
        return 2;
    }
    if (opt.help) {
        std::fputs(mz::usageText(), stdout);
        return 0;
    }
    if (opt.version) {
        std::printf("mizunagi %s\n", MZ_VERSION);
        return 0;
    }
    std::string assets = mz::resolveAssets(opt, argv[0]);
    if (opt.checkScenes) return mz::checkScenes(assets, std::cout, std::cerr);
    if (!opt.headless) return mz::runDesktop(opt, assets);

    std::ifstream file;
    std::istream* script = &std::cin;
    if (opt.script != "-") {
        std::error_code ec;
        // Opening a folder as a stream can succeed on some systems, so the test after open would
        // not catch it. With ec a missing path does not throw here and is reported by that test.
        if (std::filesystem::is_directory(opt.script, ec)) {
            std::fprintf(stderr, "mizunagi: the script %s is a folder, not a file\n", opt.script.c_str());
            return 2;
        }
        file.open(opt.script);
        if (!file) {
            std::fprintf(stderr, "mizunagi: cannot read the script %s\n", opt.script.c_str());
            return 2;
        }
        script = &file;
    }
    mz::HeadlessApp app(opt, assets);
    if (!app.start(error)) {
        std::fprintf(stderr, "mizunagi: %s\n", error.c_str());
        return 3;
    }
    mz::ScriptDriver driver(app, std::cout, std::cerr);
    driver.screenshot = mz::screenshotWriter(opt);
    return driver.run(*script);
}
