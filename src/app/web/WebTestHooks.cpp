// What the test site's page adds for the browser tests: a driver script on settings of its own,
// and the running game's buttons, state and stored settings. The player's game is linked
// without this file, so it carries neither the script driver nor the headless app.
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>

#include "app/HeadlessApp.h"
#include "app/Options.h"
#include "app/ScriptDriver.h"
#include "backends/web/Page.h"

// Named in cmake/web.cmake's test exports, which keep them in the wasm.
#define MZ_TEST_EXPORT extern "C" __attribute__((used))

namespace mz {

std::string runPageScript(const std::string& text) {
    Options opt;
    opt.headless = true;
    opt.fresh = true;
    opt.dataDir = "/script-data";
    std::ostringstream out;
    int code;
    {
        HeadlessApp app(opt, "/assets");  // the game's file tree, as WebApp.cpp gives it
        std::string error;
        if (!app.start(error)) {
            out << "mizunagi: " << error << "\n";
            code = 3;
        } else {
            ScriptDriver driver(app, out, out);
            std::istringstream script(text);
            code = driver.run(script);
        }
    }
    nlohmann::json j = {{"exitCode", code}, {"output", out.str()}};
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

namespace {
std::string reply;  // the last text handed to the page
}  // namespace

}  // namespace mz

MZ_TEST_EXPORT const char* mz_find_button(const char* target, const char* handler, const char* arg) {
    mz::PageGame* game = mz::runningPageGame();
    mz::reply = game ? game->findButton(target, handler, arg) : "";
    return mz::reply.c_str();
}

MZ_TEST_EXPORT const char* mz_state() {
    mz::PageGame* game = mz::runningPageGame();
    mz::reply = game ? game->state() : "{}";
    return mz::reply.c_str();
}

MZ_TEST_EXPORT const char* mz_set_prefs(const char* json) {
    mz::PageGame* game = mz::runningPageGame();
    mz::reply = game ? game->setPrefs(json ? json : "") : "the game has not started";
    return mz::reply.c_str();
}

// Every byte of the text, NULs too: the driver reads it as the desktop reads a script file.
MZ_TEST_EXPORT const char* mz_run_script(const char* text, int length) {
    mz::reply = mz::runPageScript(text ? std::string(text, std::size_t(length)) : std::string());
    return mz::reply.c_str();
}
