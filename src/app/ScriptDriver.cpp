/*
 * Plays a text script against the headless game and turns the outcome into an exit code. run()
 * reads lines of limited length, runLine() splits them into commands and words, and runChecked()
 * carries out one command through runCommand(). A step that goes wrong throws a Failure, which
 * runLine() reports with the line number, so nothing after the first bad step is run. Between
 * commands noteSaveFailures() looks for failed writes, which spoil the result unless the script
 * expects them. Waits go through advanceFrames(), which holds the whole script to one time limit.
 */
#include "app/ScriptDriver.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <istream>
#include <map>
#include <ostream>
#include <set>
#include <sstream>

#include "app/StateDoc.h"
#include "platform/Prefs.h"
#include "platform/ButtonPress.h"
#include "platform/Command.h"
#include "core/GameMgr.h"
#include "core/RoomRootMgr.h"

namespace mz {

using nlohmann::json;

// Splits one command into words at spaces, tabs and carriage returns, so CRLF files work too. A
// quote opens a quoted word only at the word's start, and "" gives an empty word, which is how a
// script writes an empty value. Inside quotes \n and \t are a newline and a tab, and a backslash
// before another character gives that character itself.
bool splitWords(const std::string& line, std::vector<std::string>& out, std::string& error) {
    out.clear();
    std::size_t i = 0, n = line.size();
    while (i < n) {
        while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i >= n) break;
        std::string w;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < n) {
                char c = line[i++];
                if (c == '"') { closed = true; break; }
                if (c == '\\' && i < n) {
                    char e = line[i++];
                    w += e == 'n' ? '\n' : e == 't' ? '\t' : e;
                } else {
                    w += c;
                }
            }
            if (!closed) { error = "a quoted string is not closed"; return false; }
        } else {
            while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') w += line[i++];
        }
        out.push_back(w);
    }
    return true;
}

ScriptDriver::ScriptDriver(HeadlessApp& app, std::ostream& out, std::ostream& err)
    : app_(app), out_(out), err_(err) {}

void ScriptDriver::fail(int code, const std::string& message) { throw Failure{code, message}; }

namespace {
// Thrown when stopWhen asks for the end. An exception leaves the repeat loops in one go, and
// runLine() turns it into kStopped, which run() treats as success.
struct Stopped {};
constexpr int kStopped = -1;

// At most as much as fits a message: a long word is cut, at a character's start.
std::string shortened(const std::string& s) {
    constexpr std::size_t kMax = 60;
    if (s.size() <= kMax) return escapeNonUtf8(s);
    // Bytes of the form 10xxxxxx continue a UTF-8 character. If a two-byte character starts at
    // byte 59, byte 60 is such a continuation, so the cut moves back to 59 and the character is
    // left out whole.
    std::size_t cut = kMax;
    while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xc0) == 0x80) --cut;
    return escapeNonUtf8(s.substr(0, cut)) + "... (" + std::to_string(s.size()) + " bytes)";
}
}  // namespace

// One line without its end; a line longer than the limit is not read whole.
ScriptDriver::LineRead ScriptDriver::readLine(std::istream& in, std::string& line) {
    line.clear();
    // Reads from the buffer directly, byte by byte, so the length limit applies while reading and
    // a huge line never fills the memory.
    std::streambuf* buf = in.rdbuf();
    if (!buf) return LineRead::End;
    bool any = false;
    while (true) {
        const int c = buf->sbumpc();
        // A last line without a newline still counts as a line; End is given only when no byte was
        // left to read.
        if (c == std::char_traits<char>::eof()) return any ? LineRead::Ok : LineRead::End;
        any = true;
        if (c == '\n') return LineRead::Ok;
        // The rest of the line stays unread, so the caller can't go on to the next one; run() ends
        // the script here.
        if (line.size() >= kMaxLineBytes) return LineRead::TooLong;
        line.push_back(char(c));
    }
}

int ScriptDriver::run(std::istream& script) {
    try {
        // This runs outside runLine(), so its failure is caught here and printed without a line
        // number.
        firstFrame();
    } catch (const Failure& f) {
        err_ << f.message << "\n";
        return f.code;
    }
    std::string line;
    // Picks up writes that failed during start-up, before a line is read.
    noteSaveFailures();
    while (true) {
        const LineRead got = readLine(script, line);
        if (got == LineRead::End) break;
        ++lineNo_;
        if (got == LineRead::TooLong) {
            err_ << "line " << lineNo_ << ": longer than " << kMaxLineBytes << " bytes\n";
            reportUnexpectedSaveFailure();
            return BadStep;
        }
        // An editor's byte-order mark before the first command is not part of it.
        if (lineNo_ == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        // A stop returns Ok at once, without the save report. A failed step keeps its own exit
        // code even when a save failure is printed after it.
        int rc = runLine(line);
        if (rc == kStopped) return Ok;
        if (rc != Ok) {
            reportUnexpectedSaveFailure();
            return rc;
        }
    }
    // A script whose steps all passed still ends with BadStep if a write failed unexpectedly.
    return reportUnexpectedSaveFailure() ? BadStep : Ok;
}

// A write that failed ends the script with exit 2, unless the script says it expects it.
void ScriptDriver::noteSaveFailures() {
    Prefs& prefs = app_.prefs();
    // This comes before the early return below because saving that works again does not raise the
    // count of failed writes.
    if (prefs.problem() == SaveProblem::None) failureExpected_ = false;  // the next failure is news
    if (prefs.failedWrites() == failuresSeen_) return;
    failuresSeen_ = prefs.failedWrites();
    // Only the first unexpected failure is kept, with its line and detail; a negative line number
    // means none is recorded.
    if (prefs.problem() != SaveProblem::None && !failureExpected_ && unexpectedFailureLine_ < 0) {
        unexpectedFailureLine_ = lineNo_;
        unexpectedFailure_ = prefs.problemDetail();
    }
}

bool ScriptDriver::reportUnexpectedSaveFailure() {
    if (unexpectedFailureLine_ < 0) return false;
    err_ << "line " << unexpectedFailureLine_ << ": progress could not be saved: " << unexpectedFailure_
         << " (a script that means this says: expect save.failed == true)\n";
    return true;
}

// Comments start at a '#' outside quotes; commands are separated by " ; ".
static std::vector<std::string> splitCommands(const std::string& line) {
    std::vector<std::string> cmds;
    std::string cur;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        // Copies an escaped character together with its backslash, so that \" does not end the
        // quoted part.
        if (c == '\\' && quoted && i + 1 < line.size()) { cur += c; cur += line[++i]; continue; }
        if (c == '"') quoted = !quoted;
        if (!quoted && c == '#') break;
        if (!quoted && c == ';' && i > 0 && line[i - 1] == ' ' && i + 1 < line.size() && line[i + 1] == ' ') {
            cmds.push_back(cur);
            cur.clear();
            continue;
        }
        cur += c;
    }
    cmds.push_back(cur);
    return cmds;
}

int ScriptDriver::runLine(const std::string& line) {
    try {
        // All commands of the line are split before the first one runs, so an unclosed quote
        // anywhere stops the line with nothing done.
        std::vector<Words> commands;
        for (auto& c : splitCommands(line)) {
            Words w;
            std::string why;
            if (!splitWords(c, w, why)) fail(BadStep, why);
            if (!w.empty()) commands.push_back(w);
        }
        // "repeat N ..." takes the rest of the line, all its commands.
        for (std::size_t i = 0; i < commands.size(); ++i) {
            if (commands[i][0] == "repeat") {
                Words head = commands[i];
                if (head.size() < 3) fail(BadStep, "repeat needs a count and a command");
                char* end = nullptr;
                long n = std::strtol(head[1].c_str(), &end, 10);
                if (*end || n < 0 || n > 100000) fail(BadStep, "repeat needs a count from 0 to 100000");
                // "wait 1 ; repeat 3 tap A B ; frames 2" waits once, then plays the tap and the
                // two frames in turn three times. The body goes straight to runChecked(), which
                // does not know "repeat", so a repeat inside a repeat fails as an unknown command.
                std::vector<Words> body{Words(head.begin() + 2, head.end())};
                body.insert(body.end(), commands.begin() + long(i) + 1, commands.end());
                for (long k = 0; k < n; ++k)
                    for (auto& b : body) runChecked(b);
                return Ok;
            }
            runChecked(commands[i]);
        }
        return Ok;
    } catch (const Failure& f) {
        // The throw skipped the check in runChecked(), so a write that failed during this very
        // command is noted here.
        noteSaveFailures();
        err_ << "line " << lineNo_ << ": " << f.message << "\n";
        return f.code;
    } catch (const Stopped&) {
        return kStopped;
    }
}

// Accepts a finite number that fills the whole word: "2.5" passes, "2.5s", "" and "inf" do not.
// The exception carries the name of the value, and runCommand() makes the message from it, such as
// "wait: seconds must be a number".
static double number(const std::string& s, const char* what) {
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    if (s.empty() || *end || !std::isfinite(v)) throw std::invalid_argument(what);
    return v;
}

// The order matters: a failed write is noted before stopWhen is asked, and both happen between the
// rounds of a repeat as well.
void ScriptDriver::runChecked(const Words& w) {
    runCommand(w);
    noteSaveFailures();
    if (stopWhen && stopWhen()) throw Stopped{};
}

// Turns a scene that failed to load into the exit code for bad scene data, with the engine's first
// issue as the message.
void ScriptDriver::checkAlive() {
    if (app_.engine().failed()) {
        auto& is = app_.engine().issues();
        fail(BadScene, is.empty() ? "the scene could not be loaded" : is.front().str());
    }
}

// A player first sees the scene after its first frame, when its start-up has run.
void ScriptDriver::firstFrame() {
    // Not counted against the time limit, because the script did not ask for this frame. It is
    // skipped when the engine has already played one.
    if (app_.engine().frameCount() == 0) advanceFrames(1, false);
}

// Counted frames are checked against the limit before the first one runs, so a wait that is too
// long plays nothing at all. The small margin lets a script use up the limit exactly despite
// rounding. Time in the background counts too, otherwise a paused script could repeat its waits
// without end.
void ScriptDriver::advanceFrames(long n, bool counted) {
    // Each wait has its limit, and so has their sum: a script always comes to an end.
    if (counted && simulated_ + double(n) * kFrame > maxSimulatedSeconds + 1e-6)
        fail(BadStep, "the script would play more than " + std::to_string(long(maxSimulatedSeconds)) +
                          " s of simulated time in all");
    if (counted) simulated_ += double(n) * kFrame;
    if (paused_) return;  // in the background the time passes, but no frame runs
    for (long i = 0; i < n; ++i) {
        app_.engine().frame(kFrame);
        // Checked after every frame, since a frame may change the scene; a failed load then ends
        // the wait at once.
        checkAlive();
    }
}

void ScriptDriver::runCommand(const Words& w) {
    const std::string& cmd = w[0];
    auto need = [&](std::size_t n, const char* usage) {
        if (w.size() != n) fail(BadStep, std::string("usage: ") + usage);
    };
    try {
        if (cmd == "tap") {
            if (w.size() < 3 || w.size() > 4) fail(BadStep, "usage: tap TARGET HANDLER [ARG]");
            tap(w);
        } else if (cmd == "key") {
            need(2, "key NAME");
            key(w[1]);
        } else if (cmd == "tap-at") {
            need(3, "tap-at X Y");
            tapAt(float(number(w[1], "X")), float(number(w[2], "Y")));
        } else if (cmd == "wait") {
            need(2, "wait SECONDS");
            double s = number(w[1], "seconds");
            if (s < 0 || s > 100000) fail(BadStep, "wait needs 0 to 100000 seconds");
            // Rounded to the nearest whole frame, so a wait shorter than half a frame plays none.
            advanceFrames(std::lround(s / kFrame));
        } else if (cmd == "frames") {
            need(2, "frames N");
            double n = number(w[1], "frames");
            if (n < 0 || n > 1e7 || n != std::floor(n)) fail(BadStep, "frames needs a whole number");
            advanceFrames(long(n));
        } else if (cmd == "expect") {
            if (w.size() != 4) fail(BadStep, "usage: expect PATH OP VALUE");
            expect(w);
        } else if (cmd == "dump") {
            if (w.size() > 2) fail(BadStep, "usage: dump [PATH]");
            json doc = buildStateDoc(app_);
            if (w.size() > 1) {
                // A path that leads nowhere prints null and is not an error; a script that needs
                // the value to be there uses expect.
                const json* j = lookupPath(doc, w[1]);
                out_ << (j ? jsonLine(*j) : "null") << "\n";
            } else {
                out_ << jsonLine(doc) << "\n";
            }
        } else if (cmd == "goto") {
            need(2, "goto ROOM");
            gotoRoom(w[1]);
        } else if (cmd == "select") {
            need(2, "select ITEM_KEY");
            select(w[1]);
        } else if (cmd == "screenshot") {
            need(2, "screenshot FILE");
            std::string why;
            if (!screenshot)
                fail(BadStep, "this build has no renderer, so it cannot take screenshots (built without the desktop)");
            if (!screenshot(app_.engine(), w[1], why)) fail(BadStep, "screenshot failed: " + why);
        } else if (cmd == "restart") {
            need(1, "restart");
            std::string why;
            if (!app_.restart(why)) fail(BadScene, why);
            // The new engine has not been told of a pause, so the driver's flag must agree, or a
            // later "resume" would be sent for a pause it never had. The simulated time used so
            // far is kept, so restarts do not extend the limit.
            paused_ = false;
            firstFrame();
        } else if (cmd == "pause" || cmd == "resume") {
            need(1, cmd == "pause" ? "pause" : "resume");
            bool pause = cmd == "pause";
            if (pause != paused_) {  // the platform tells a change, never the same state twice
                paused_ = pause;
                app_.engine().pause(pause);
            }
        } else if (cmd == "clear-sounds") {
            need(1, "clear-sounds");
            app_.audio().clearLog();
        } else if (cmd == "set") {
            set(w);
        } else {
            fail(BadStep, "unknown command '" + shortened(cmd) + "'");
        }
    } catch (const std::invalid_argument& e) {
        fail(BadStep, cmd + ": " + e.what() + " must be a number");
    }
}

void ScriptDriver::set(const Words& w) {
    if (w.size() < 3) fail(BadStep, "usage: set network|ads|reward|screen|pref ...");
    const std::string& what = w[1];
    if (what == "network" && w.size() == 3 && (w[2] == "on" || w[2] == "off")) {
        app_.network().online = w[2] == "on";
    } else if (what == "ads" && w.size() == 3 && (w[2] == "ok" || w[2] == "fail" || w[2] == "never")) {
        app_.ads().fill = w[2] == "ok" ? HeadlessAds::Fill::Ok
                        : w[2] == "fail" ? HeadlessAds::Fill::Fail : HeadlessAds::Fill::Never;
    } else if (what == "reward" && w.size() == 3 && (w[2] == "yes" || w[2] == "no")) {
        app_.ads().grantReward = w[2] == "yes";
    } else if (what == "screen" && w.size() == 4) {
        double sw = number(w[2], "width"), sh = number(w[3], "height");
        if (sw < 16 || sh < 16 || sw > 16384 || sh > 16384) fail(BadStep, "screen size out of range");
        // Fractions are dropped, so 720.9 becomes 720. The running scene keeps its size; the new
        // one applies from the next scene or restart.
        app_.setScreen(int(sw), int(sh));
    } else if (what == "storage" && w.size() == 3 &&
               (w[2] == "ok" || w[2] == "full" || w[2] == "denied" || w[2] == "unavailable")) {
        app_.setStorageFault(w[2] == "ok" ? SaveProblem::None
                             : w[2] == "full" ? SaveProblem::Full
                             : w[2] == "denied" ? SaveProblem::NoPermission : SaveProblem::Unavailable);
    } else if (what == "pref" && w.size() == 4) {
        const std::string& v = w[3];
        char* end = nullptr;
        long n = std::strtol(v.c_str(), &end, 10);
        // A value is stored as an integer only if the whole word is one and fits 32 bits: "12" is
        // an integer, while "1.5", "12a" and "3000000000" are stored as strings.
        bool isInt = !v.empty() && !*end && n >= INT32_MIN && n <= INT32_MAX;
        if (isInt) app_.prefs().setInt(w[2], int(n));
        else app_.prefs().setString(w[2], v);
    } else {
        fail(BadStep, "usage: set network on|off, set ads ok|fail|never, set reward yes|no, "
                      "set screen W H, set pref KEY VALUE, set storage ok|full|denied|unavailable");
    }
}

// Top-left origin, y down, in canvas units: the way the pictures and screenshots read.
void ScriptDriver::tapAt(float x, float y) {
    Vec2 c = app_.engine().canvasSize();
    // The engine's y runs upwards, so on a canvas 1000 units high a script's y of 100 becomes 900.
    pressAt(app_.engine(), {x, c.y - y});
}

// Finds a button by its target's owner name, handler and argument, then presses at the point the
// search gave. Leaving ARG out matches only a button whose argument text is empty, while "*"
// accepts any argument. The error tells a button that is shown but can't be pressed from one that
// is not shown.
void ScriptDriver::tap(const Words& w) {
    const std::string& target = w[1];
    const std::string& handler = w[2];
    std::string arg = w.size() > 3 ? w[3] : "";
    ButtonSearch found = findPressable(app_.engine(), [&](const View& b) {
        auto& bc = *b.button();
        return bc.target && bc.target->ownerName() == target && bc.handler == handler &&
               (arg == "*" || bc.arg.text() == arg);
    });
    std::string what = "tap " + target + " " + handler + (arg.empty() ? "" : " " + arg);
    if (!found.button) fail(BadStep, what + ": " + (found.anyShown ? found.why : "no such button is shown"));
    pressAt(app_.engine(), found.at);
    checkAlive();
}

namespace {

// A script's key names and the commands they give.
struct KeyName {
    const char* name;
    Command command;
};
// Items count from 0 in the command but from 1 on the keyboard, so key "6" picks item 5.
constexpr KeyName kKeyNames[] = {
    {"Tab", {CommandKind::FocusNext}},  {"Shift+Tab", {CommandKind::FocusPrevious}},
    {"Enter", {CommandKind::Press}},    {"Space", {CommandKind::Press}},
    {"Left", {CommandKind::Left}},      {"Right", {CommandKind::Right}},
    {"Down", {CommandKind::Back}},      {"Escape", {CommandKind::Escape}},
    {"1", {CommandKind::Item, 0}},      {"2", {CommandKind::Item, 1}},
    {"3", {CommandKind::Item, 2}},      {"4", {CommandKind::Item, 3}},
    {"5", {CommandKind::Item, 4}},      {"6", {CommandKind::Item, 5}},
};

}  // namespace

void ScriptDriver::key(const std::string& name) {
    for (const KeyName& k : kKeyNames) {
        if (name != k.name) continue;
        // A key that has no effect fails the step, so a script can't go on believing that it did
        // something.
        if (!app_.engine().command(k.command)) fail(BadStep, "key " + name + ": nothing on the screen takes it");
        checkAlive();
        return;
    }
    fail(BadStep, "key: unknown key '" + shortened(name) +
                      "' (Tab, Shift+Tab, Enter, Space, Left, Right, Down, Escape, 1 to 6)");
}

static std::string valueText(const json& j) {
    return j.is_string() ? escapeNonUtf8(j.get<std::string>()) : jsonLine(j);
}

// Compares one value of a freshly built state with the word in the script. A path that leads
// nowhere has no value: "==", "contains" and the four order comparisons fail on it, while "!=" and
// "!contains" succeed.
void ScriptDriver::expect(const Words& w) {
    json doc = buildStateDoc(app_);
    const std::string& path = w[1];
    const std::string& op = w[2];
    const std::string& want = w[3];
    const json* got = lookupPath(doc, path);
    static const std::set<std::string> ops = {"==", "!=", "<", "<=", ">", ">=", "contains", "!contains"};
    if (!ops.count(op)) fail(BadStep, "unknown comparison '" + op + "'");
    // The expected value: a number, true/false, or a string.
    json expected;
    char* end = nullptr;
    double num = std::strtod(want.c_str(), &end);
    // Quotes are already gone here, so "5" and 5 both become a number; equal() makes up for this
    // when the state holds a string.
    if (!want.empty() && !*end && std::isfinite(num)) expected = num;
    else if (want == "true" || want == "false") expected = want == "true";
    else if (!want.empty() && (want[0] == '[' || want[0] == '{'))
        expected = json::parse(want, nullptr, false);  // a list or object, compared whole
    else expected = want;
    // Text that starts like a list or object but is not valid JSON is compared as a plain string.
    if (expected.is_discarded()) expected = want;

    auto equal = [&](const json& a, const json& b) {
        // Game values are often floats, so numbers up to 0.0001 apart are equal: 0.30005 matches
        // 0.3.
        if (a.is_number() && b.is_number()) return std::fabs(a.get<double>() - b.get<double>()) <= 1e-4;
        // A string in the state is compared with the word as written, so "007" equals 007 but not
        // 7.
        if (a.is_string() && b.is_number()) return a.get<std::string>() == want;
        return a == b;
    };
    bool ok = false;
    if (op == "contains" || op == "!contains") {
        bool has = false;
        // A string is searched for the text. In a list one element is enough, either equal as a
        // whole or a string with the text inside it; other kinds of value contain nothing.
        if (got && got->is_string()) has = got->get<std::string>().find(want) != std::string::npos;
        else if (got && got->is_array())
            for (auto& e : *got)
                if (equal(e, expected) || (e.is_string() && e.get<std::string>().find(want) != std::string::npos))
                    has = true;
        ok = op == "contains" ? has : !has;
    } else if (op == "==" || op == "!=") {
        bool eq = got && equal(*got, expected);
        ok = op == "==" ? eq : !eq;
    } else {
        if (!got || !got->is_number() || !expected.is_number()) {
            ok = false;
        } else {
            double a = got->get<double>(), b = expected.get<double>();
            // "<=" and ">=" allow the same 0.0001 as equality, but "<" and ">" ask for a real
            // difference beyond 1e-9. So 1.00005 passes both "<= 1" and "> 1".
            ok = op == "<" ? a < b - 1e-9 : op == "<=" ? a <= b + 1e-4 : op == ">" ? a > b + 1e-9 : a >= b - 1e-4;
        }
    }
    if (ok && path == "save.failed" && op == "==" && expected == json(true)) {
        // The script means the failure: it and those until saving works again are expected.
        failureExpected_ = true;
        // Also withdraws a failure noted on an earlier line, so run() can still end with Ok.
        unexpectedFailureLine_ = -1;
    }
    if (!ok)
        fail(ExpectFailed, "expect " + path + " " + op + " " + want + ": got " + (got ? valueText(*got) : "nothing"));
}

// Selects an item by tapping its slot through tap(), so it fails where a scripted tap on that slot
// would. The first slot that holds the item is used.
void ScriptDriver::select(const std::string& item) {
    Scene* s = app_.engine().scene();
    GameMgr* mgr = nullptr;
    if (s)
        for (auto& c : s->controllers())
            if ((mgr = dynamic_cast<GameMgr*>(c.get()))) break;
    if (!mgr) fail(BadStep, "select works in the game scene only");
    for (int i = 0; i < 6; ++i) {
        if (mgr->having()[std::size_t(i)] != item) continue;
        // Already selected, so there is nothing to do and no tap is sent.
        if (mgr->selectedSlot() == i) return;
        tap({"tap", "GameMgr", "PushItemBtn", std::to_string(i)});
        if (mgr->selectedSlot() != i) fail(BadStep, "select " + item + ": the slot did not take the tap");
        return;
    }
    fail(BadStep, "select " + item + ": not in the inventory bar");
}

// Walks to a room by real presses, one room at a time: look at the ways here, plan a shortest
// route, press its first button, then start over from the new room. The limit of 400 steps ends a
// walk that keeps finding new plans without arriving. No frames are advanced here, so the walk
// uses none of the script's time.
void ScriptDriver::gotoRoom(const std::string& room) {
    // Ways a room offers: (button to tap, room it leads to). Rooms not yet seen during this
    // walk are assumed to offer every way their view holds; what a visited room did not show
    // is remembered, and the plan is made again after each step.
    struct Way { View* button; std::string to; bool shown; };
    std::map<std::string, std::set<std::string>> blocked;
    for (int step = 0; step < 400; ++step) {
        // Looked up again at each step rather than kept from the last one, because a press may
        // have changed the scene.
        Scene* s = app_.engine().scene();
        GameMgr* mgr = nullptr;
        if (s)
            for (auto& c : s->controllers())
                if ((mgr = dynamic_cast<GameMgr*>(c.get()))) break;
        if (!mgr) fail(BadStep, "goto works in the game scene only");
        std::string here = mgr->currentRoomKey();
        if (here == room) return;
        if (!mgr->hasRoom(room)) fail(BadStep, "goto " + room + ": no such room");
        // Lists the buttons of a room that lead elsewhere: the three arrows, room buttons, back
        // buttons, and events for which the room names a destination. The arrows are shared by all
        // rooms, so for a room other than the current one their shown flag says nothing about that
        // room.
        auto waysOf = [&](RoomRootMgr* r) {
            std::vector<Way> ways;
            // An empty destination or a missing arrow gives no way.
            auto arrow = [&](View* b, const std::string& to) {
                if (!to.empty() && b) ways.push_back({b, to, b->activeInHierarchy()});
            };
            arrow(mgr->arrows().left, r->leftRoomStr);
            arrow(mgr->arrows().right, r->rightRoomStr);
            arrow(mgr->arrows().back, r->backRoomStr);
            std::vector<View*> bs;
            collectButtons(*r->view(), bs);
            for (View* b : bs) {
                auto& bc = *b->button();
                bool shown = b->activeInHierarchy() && bc.interactable;
                if (bc.target == mgr && bc.handler == "PushRoomBtn") {
                    ways.push_back({b, bc.arg.s, shown});
                } else if (bc.target == mgr && bc.handler == "showBackRoom") {
                    ways.push_back({b, r->backRoomStr, shown});
                } else if (bc.target == r && bc.handler == "pushEvent") {
                    std::string to = r->eventWay(bc.arg.text());  // a way the room's code opens
                    if (!to.empty()) ways.push_back({b, to, shown});
                }
            }
            return ways;
        };
        RoomRootMgr* current = mgr->room(here);
        // Brings the memory of this room up to date: a way hidden on an earlier visit may be open
        // now, and the other way round.
        for (auto& w : waysOf(current)) {
            if (w.shown) blocked[here].erase(w.to);
            else blocked[here].insert(w.to);
        }
        // Breadth-first: the first step of a shortest way.
        std::map<std::string, View*> firstButton;
        std::deque<std::string> queue{here};
        firstButton[here] = nullptr;
        while (!queue.empty() && !firstButton.count(room)) {
            std::string at = queue.front();
            queue.pop_front();
            RoomRootMgr* r = mgr->room(at);
            if (!r) continue;
            for (auto& way : waysOf(r)) {
                if (firstButton.count(way.to) || !mgr->hasRoom(way.to)) continue;
                // The current room is judged by what it shows now, another room by what was hidden
                // at the last visit; a room not yet visited has nothing blocked.
                if (at == here ? !way.shown : blocked[at].count(way.to) > 0) continue;
                firstButton[way.to] = at == here ? way.button : firstButton[at];
                queue.push_back(way.to);
            }
        }
        if (!firstButton.count(room)) fail(BadStep, "goto " + room + ": no shown way from " + here);
        View* b = firstButton[room];
        Vec2 p;
        // The press lands on whatever is on top at that point, so the button must be visible and
        // must be the one hit there. Otherwise the press could set off something else.
        if (!visibleCentre(*b, app_.engine().canvasSize(), p) || buttonFor(hitTest(s->root(), p)) != b) {
            View* hit = hitTest(s->root(), p);
            fail(BadStep, "goto " + room + ": the way from " + here + " is covered by " +
                              (hit ? hit->path() : std::string("nothing")));
        }
        pressAt(app_.engine(), p);
        checkAlive();
        // The room must have changed as soon as the press is done. Without this check a button
        // that does nothing would be pressed again until the step limit.
        if (mgr->currentRoomKey() == here) fail(BadStep, "goto " + room + ": the tap in " + here + " did not move");
    }
    fail(BadStep, "goto " + room + ": too many steps");
}

}  // namespace mz
