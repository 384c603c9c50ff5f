#pragma once
// Runs a script of player actions and expectations against the headless game.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/HeadlessApp.h"

namespace mz {

class ScriptDriver {
public:
    enum Exit { Ok = 0, ExpectFailed = 1, BadStep = 2, BadScene = 3 };

    ScriptDriver(HeadlessApp& app, std::ostream& out, std::ostream& err);
    // Runs the whole script; returns the exit code.
    int run(std::istream& script);
    // Screenshot writer, provided by a renderer backend.
    std::function<bool(Engine&, const std::string& path, std::string& error)> screenshot;
    // Checked after every command; once true the run ends there, as if the app was killed.
    std::function<bool()> stopWhen;

    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr std::size_t kMaxLineBytes = 65536;
    // All waits of a script together (by default the longest single wait).
    double maxSimulatedSeconds = 100000;

private:
    struct Failure { int code; std::string message; };
    using Words = std::vector<std::string>;

    enum class LineRead { Ok, End, TooLong };
    static LineRead readLine(std::istream& in, std::string& line);
    int runLine(const std::string& line);
    void runCommand(const Words& w);  // throws Failure
    void firstFrame();
    void runChecked(const Words& w);  // runCommand, then the checks after every command
    void advanceFrames(long n, bool counted = true);  // counted: against the script's time
    void tap(const Words& w);
    void tapAt(float x, float y);
    void key(const std::string& name);
    void expect(const Words& w);
    void gotoRoom(const std::string& room);
    void select(const std::string& item);
    void set(const Words& w);
    void checkAlive();
    void noteSaveFailures();
    bool reportUnexpectedSaveFailure();
    [[noreturn]] void fail(int code, const std::string& message);

    HeadlessApp& app_;
    std::ostream& out_;
    std::ostream& err_;
    int lineNo_ = 0;
    double simulated_ = 0;  // seconds the waits of the script have let pass
    bool paused_ = false;  // between pause and resume: the app is in the background
    // Failed writes the script has not declared with `expect save.failed == true`.
    std::uint64_t failuresSeen_ = 0;
    bool failureExpected_ = false;  // declared for the failures until saving works again
    int unexpectedFailureLine_ = -1;  // -1: none
    std::string unexpectedFailure_;
};

// Splits a line into words: spaces separate, "double quotes" group, \n and \" escape.
bool splitWords(const std::string& line, std::vector<std::string>& out, std::string& error);

}  // namespace mz
