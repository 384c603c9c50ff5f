// The script driver on the sample scene: words, lines, comparisons, taps and exit codes.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "app/HeadlessApp.h"
#include "app/Options.h"
#include "app/SampleMgr.h"
#include "app/ScriptDriver.h"

using namespace mz;

namespace {

// Runs short scripts through ScriptDriver against a headless app on the sample scene and checks
// the exit code, the printed text and SampleMgr's count. In these tests 0 means the script ran
// through, 1 that an expect failed and 2 that a command was wrong or could not be done. A kit
// keeps one app for its whole life, so count, time and prefs carry over from one run to the next,
// while each run has a new driver and empty output; tests that need a fresh state make a new kit.
// Word splitting and option parsing are tested directly, without an app.
class DriverKit {
public:
    explicit DriverKit(int screenW = 640, int screenH = 1136) {
        Options opt;
        opt.headless = true;
        opt.dataDir = dir_.path();
        opt.scene = "SampleScene";
        opt.screenW = screenW;
        opt.screenH = screenH;
        app_ = std::make_unique<HeadlessApp>(opt, std::string(MZ_TEST_FIXTURES) + "/sample");
        std::string why;
        if (!app_->start(why)) throw std::runtime_error(why);
    }
    // The app must be gone before its data folder is removed. dir_ is declared before app_ for the
    // same reason, and because the constructor needs its path.
    ~DriverKit() { app_.reset(); }
    // Runs a script from its first line; out and err keep what it printed.
    int run(const std::string& script) {
        // Emptied first, so that a check after a run sees only what that run printed.
        out.str("");
        err.str("");
        std::istringstream in(script);
        // A new driver each time, so line numbers start again at 1.
        ScriptDriver d(*app_, out, err);
        return d.run(in);
    }
    SampleMgr& sample() {
        // The result is dereferenced unchecked: the current scene must have a SampleMgr.
        return *dynamic_cast<SampleMgr*>(app_->engine().scene()->findController("SampleMgr"));
    }
    std::ostringstream out, err;

private:
    mz::test::TempFolder dir_{"mz_driver"};
    std::unique_ptr<HeadlessApp> app_;
};

TEST(ScriptWords, SpacesSeparateQuotesGroupAndEscapesAreRead) {
    struct Case { const char* line; std::vector<std::string> words; };
    // Runs of blanks count as one gap and make no empty words, but a quoted "" is a word of its
    // own. Inside quotes a backslash and n become a real line break; outside them both characters
    // stay.
    const Case cases[] = {
        {"tap A_1 pushEvent DOOR", {"tap", "A_1", "pushEvent", "DOOR"}},
        {"  wide \t  apart  ", {"wide", "apart"}},
        {"", {}},
        {R"(expect text.x == "カウント 2")", {"expect", "text.x", "==", "カウント 2"}},
        {R"("two\nlines")", {"two\nlines"}},
        {R"("say \"hi\"")", {"say \"hi\""}},
        {R"("back\\slash")", {"back\\slash"}},
        {R"(a "" b)", {"a", "", "b"}},
        {R"(plain\n)", {"plain\\n"}},  // escapes belong to quoted strings only
    };
    for (const Case& tc : cases) {
        std::vector<std::string> got;
        std::string why;
        EXPECT_TRUE(splitWords(tc.line, got, why)) << tc.line << ": " << why;
        EXPECT_EQ(got, tc.words) << tc.line;
    }
    std::vector<std::string> got;
    std::string why;
    // An open quote is an error with a reason; the rest of the line is not taken as the word.
    EXPECT_FALSE(splitWords(R"(expect x == "open)", got, why));
    EXPECT_NE(why.find("not closed"), std::string::npos);
}

TEST(ScriptLines, SemicolonsSeparateCommandsAndHashesStartComments) {
    DriverKit k;
    EXPECT_EQ(k.run("# a whole line of comment ; tap SampleMgr PushCount 1\n"
                    "\n"
                    "tap SampleMgr PushCount 1 ; tap SampleMgr PushCount 1 # ; tap SampleMgr PushCount 1\n"),
              0) << k.err.str();
    EXPECT_EQ(k.sample().count, 2);
    // Inside quotes neither separates nor comments: the whole string is the value.
    EXPECT_EQ(k.run(R"(expect text.SampleMgr.countText == "カウント 2 ; # no")"), 1);
    // The message gives the command as its words were read, without the quotes, and then the value
    // found.
    EXPECT_NE(k.err.str().find("line 1: expect text.SampleMgr.countText == カウント 2 ; # no: got カウント 2"),
              std::string::npos) << k.err.str();
    EXPECT_EQ(k.run(R"(expect text.SampleMgr.countText == "カウント 2" ; expect sample.count == 2)"), 0) << k.err.str();
    // A semicolon needs a space on each side.
    EXPECT_EQ(k.run("frames 1;frames 1\n"), 2);
    // repeat takes the rest of the line, all its commands.
    EXPECT_EQ(k.run("repeat 3 tap SampleMgr PushCount 1 ; frames 2\nexpect sample.count == 5"), 0) << k.err.str();
    EXPECT_EQ(k.run("dump sample.count\ndump time"), 0);
    // The repeat played 3 x 2 = 6 frames on top of one before it: 7 / 60 = 0.11667. Only the first
    // eight characters are compared, which leaves the last digits of the time open.
    EXPECT_EQ(k.out.str().substr(0, 8), "5\n0.1166") << k.out.str();  // one line each, as JSON
}

TEST(ScriptLines, AFailurePrintsItsLineNumberAndStopsTheScript) {
    DriverKit k;
    EXPECT_EQ(k.run("frames 1\n\n# the next line is wrong\nexpect sample.count == 9\ntap SampleMgr PushCount 1\n"), 1);
    EXPECT_NE(k.err.str().find("line 4: expect sample.count == 9: got 0"), std::string::npos) << k.err.str();
    EXPECT_EQ(k.sample().count, 0);
    EXPECT_EQ(k.run("frames 1\njump 3\n"), 2);
    EXPECT_NE(k.err.str().find("line 2: unknown command 'jump'"), std::string::npos) << k.err.str();
}

TEST(ScriptExpect, ComparesNumbersWithinATenThousandthAndSearchesStringsAndLists) {
    DriverKit k;
    ASSERT_EQ(k.run("tap SampleMgr PushCount 1 ; tap SampleMgr PushCount 1"), 0) << k.err.str();
    // time = 1/60 = 0.0166667; count = 2; lamps: on, off, off; glowImg white.
    struct Case { const char* line; int rc; };
    // Numbers within 0.0001 are equal: 0.01667 is 0.000003 from 1/60 and passes, 0.0168 is 0.00013
    // away and does not. The same margin lets 2 >= 2.00005 hold, and makes a list with 1 in it
    // contain 0.99995. A path that leads nowhere, an index past the list's end or an ordering on
    // text is a failed expect (1); an unknown operator or a missing value is a wrong command (2).
    const Case cases[] = {
        {"expect time == 0.01667", 0},
        {"expect time == 0.0168", 1},
        {"expect time != 0.0168", 0},
        {"expect sample.count == 2.00005", 0},
        {"expect sample.count == 2.0002", 1},
        {"expect sample.count < 2", 1},
        {"expect sample.count <= 2", 0},
        {"expect sample.count > 1.999", 0},
        {"expect sample.count > 2", 1},
        {"expect sample.count >= 2.00005", 0},
        {"expect text.SampleMgr.countText == \"カウント 2\"", 0},
        {"expect text.SampleMgr.countText contains ント", 0},
        {"expect text.SampleMgr.countText contains \"ト 2\"", 0},
        {"expect text.SampleMgr.countText contains 3", 1},
        {"expect text.SampleMgr.countText !contains 3", 0},
        {"expect text.SampleMgr.countText < 3", 1},  // not a number
        {"expect sprite.SampleMgr.lamps contains sample/lamp_on", 0},
        {"expect sprite.SampleMgr.lamps contains lamp_on", 0},  // part of one of the strings
        {"expect sprite.SampleMgr.lamps contains lamp_blue", 1},
        {"expect sprite.SampleMgr.lamps !contains lamp_blue", 0},
        {"expect sprite.SampleMgr.lamps.0 == sample/lamp_on", 0},
        {"expect sprite.SampleMgr.lamps.1 == sample/lamp_on", 1},
        {"expect sprite.SampleMgr.lamps.3 == sample/lamp_on", 1},
        {"expect color.SampleMgr.glowImg contains 1", 0},
        {"expect color.SampleMgr.glowImg contains 0.99995", 0},
        {"expect color.SampleMgr.glowImg contains 0.5", 1},
        {"expect visible.SampleMgr.lamps contains true", 0},
        {"expect visible.SampleMgr.lamps contains false", 1},
        {"expect sample.timerDone == false", 0},
        {"expect sample.timerDone == true", 1},
        {"expect scene == SampleScene", 0},
        {"expect scene == samplescene", 1},
        {"expect no.such.path == 1", 1},
        {"expect sample.count ~= 2", 2},
        {"expect sample.count ==", 2},
    };
    for (const Case& tc : cases) EXPECT_EQ(k.run(tc.line), tc.rc) << tc.line << "\n" << k.err.str();
    // Run once more because err holds only the last run, and the loop ended on another case.
    EXPECT_EQ(k.run("expect no.such.path == 1"), 1);
    EXPECT_NE(k.err.str().find("got nothing"), std::string::npos);
}

TEST(ScriptTaps, TapAtIsInCanvasUnitsFromTheUpperLeftOnAnyScreen) {
    // The second screen is taller in shape than the first and the third is squatter, so canvas
    // units and pixels do not simply match.
    for (auto [w, h] : {std::pair{640, 1136}, std::pair{720, 1440}, std::pair{320, 480}}) {
        DriverKit k(w, h);
        // countBtn is [40, 180, 260, 100]; just above it lies only the background.
        EXPECT_EQ(k.run("frames 1\ntap-at 170 230\ntap-at 45 185\ntap-at 295 275\ntap-at 170 175\ntap-at 170 285"), 0)
            << k.err.str();
        EXPECT_EQ(k.sample().count, 3) << w << "x" << h;
    }
}

TEST(ScriptTaps, TapsThatCannotBeDoneExitTwoAndSayWhy) {
    DriverKit k;
    struct Case { const char* line; const char* says; };
    const Case cases[] = {
        {"tap SampleMgr PushCount 100", "/SampleScene/main/lockedBtn is covered by /SampleScene/main/veil"},
        {"tap SampleMgr PushCount 5", "no such button is shown"},   // its panel is hidden
        {"tap SampleMgr PushCount 7", "no such button is shown"},   // no button passes 7
        {"tap GameMgr PushCount 1", "no such button is shown"},
        {"tap SampleMgr", "usage: tap TARGET HANDLER [ARG]"},
        {"wait -1", "0 to 100000 seconds"},
        {"wait soon", "must be a number"},
        {"frames 1.5", "whole number"},
        {"tap-at 10", "usage: tap-at X Y"},
    };
    for (const Case& tc : cases) {
        EXPECT_EQ(k.run(tc.line), 2) << tc.line;
        EXPECT_NE(k.err.str().find(tc.says), std::string::npos) << tc.line << "\n" << k.err.str();
    }
    // None of the refused taps may have reached a handler.
    EXPECT_EQ(k.sample().count, 0);
    // "*" takes any argument: the first button the hit-test reaches.
    EXPECT_EQ(k.run("tap SampleMgr PushCount *"), 0) << k.err.str();
    EXPECT_EQ(k.sample().count, 1);
}

}  // namespace

namespace {

// Scripts that must stop with a clear word, never run on for ever, grow without end or abort.
TEST(ScriptHardening, BadScriptsStopWithTheirExitCodeAndWhy) {
    struct Case { const char* what; std::string script; int code; std::string says; };
    const Case cases[] = {
        {"a byte-order mark before the first command", "\xEF\xBB\xBF" "frames 1\nexpect sample.count == 0\n", 0, ""},
        {"a line past the limit", std::string(70000, 'a') + "\n", 2, "line 1: longer than 65536 bytes"},
        {"zero bytes without an end, as /dev/zero gives", std::string(100000, '\0'), 2, "longer than 65536 bytes"},
        {"a repeat of long waits", "repeat 100000 frames 10000000\n", 2, "more than 100000 s of simulated time"},
        {"waits that add up past the limit", "wait 60000\nwait 60000\n", 2, "line 2: the script would play more"},
        {"waits in the background count too", "pause\nrepeat 3 wait 40000\n", 2, "more than 100000 s"},
        {"pause with a word more", "pause now\n", 2, "usage: pause"},
        {"resume with a word more", "resume now\n", 2, "usage: resume"},
        {"clear-sounds with a word more", "clear-sounds all\n", 2, "usage: clear-sounds"},
        {"dump with two paths", "dump prefs time\n", 2, "usage: dump [PATH]"},
        {"an unknown command of 60000 bytes is not echoed whole", std::string(60000, 'z') + "\n", 2,
         "... (60000 bytes)"},
        {"text that is not UTF-8 in a dump", "set pref K \"a\xff\"\ndump prefs.K\n", 0, ""},
        {"text that is not UTF-8 in a failing expect", "set pref K \"a\xff\"\nexpect prefs.K == b\n", 1,
         "got a\\xff"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new kit for each case, since simulated time adds up and a pause or a stored pref would
        // reach the next one.
        DriverKit kit;
        EXPECT_EQ(kit.run(c.script), c.code) << kit.err.str().substr(0, 300);
        if (!c.says.empty()) {
            EXPECT_NE(kit.err.str().find(c.says), std::string::npos) << kit.err.str().substr(0, 300);
        }
        // Long input must not come back whole in the message: the 60000-byte command has to be
        // shortened.
        EXPECT_LT(kit.err.str().size(), 400u);
    }
    DriverKit kit;
    EXPECT_EQ(kit.run("set pref K \"a\xff\"\ndump prefs.K\n"), 0);
    // The bad byte is shown as the four characters \xff, and JSON then doubles the backslash.
    EXPECT_EQ(kit.out.str(), "\"a\\\\xff\"\n");
}

TEST(ScriptHardening, BadOptionsAreRefused) {
    struct Case { std::vector<std::string> args; bool ok; const char* says; };
    // The size must be two plain numbers and nothing more: trailing letters, a sign, a missing
    // height and a number too big for an int are refused. 8x8 is well formed but still refused.
    const Case cases[] = {
        {{"--screen", "640x1136"}, true, ""},
        {{"--screen", "640x1136junk"}, false, "--screen needs WIDTHxHEIGHT"},
        {{"--screen", "+640x1136"}, false, "--screen needs WIDTHxHEIGHT"},
        {{"--screen", "640x"}, false, "--screen needs WIDTHxHEIGHT"},
        {{"--screen", "99999999999x1136"}, false, "--screen needs WIDTHxHEIGHT"},
        {{"--screen", "8x8"}, false, "--screen needs WIDTHxHEIGHT"},
        {{"--data-dir", ""}, false, "--data-dir needs a value, not an empty one"},
        {{"--headless", "--script", ""}, false, "--script needs a value"},
        {{"--assets", ""}, false, "--assets needs a value"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> store = c.args;
        // The program name goes in as argv[0], before any pointers are taken: inserting moves the
        // strings and would leave earlier pointers stale.
        store.insert(store.begin(), "mizunagi");
        std::vector<char*> argv;
        for (auto& s : store) argv.push_back(s.data());
        Options o;
        std::string error;
        EXPECT_EQ(parseOptions(int(argv.size()), argv.data(), o, error), c.ok) << c.args[1];
        // An empty `says` is found in any text, so the accepted case passes here whatever error
        // holds.
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

}  // namespace
