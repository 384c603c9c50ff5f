// The desktop's sound on a machine that may have no sound card: at most one line about it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "backends/sdl/SdlAudio.h"

using namespace mz;

namespace {

// Everything written to the process's stderr (fd 2, C and C++ alike) while it lives.
class StderrCapture {
public:
    StderrCapture() : path_(::testing::TempDir() + "/mz_stderr.txt") {
        std::fflush(stderr);
        saved_ = dup(2);
        std::FILE* f = std::fopen(path_.c_str(), "w");
        dup2(fileno(f), 2);
        std::fclose(f);
    }
    ~StderrCapture() { restore(); }
    std::string text() {
        restore();
        std::ifstream in(path_);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    void restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
        saved_ = -1;
    }
    std::string path_;
    int saved_ = -1;
};

TEST(DesktopSound, AMissingSoundCardTakesAtMostOneLine) {
    // ALSA is the driver that finds no card on a machine without one; with a card it is quiet.
    const char* old = std::getenv("SDL_AUDIODRIVER");
    std::optional<std::string> saved;
    if (old) saved = old;
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    std::string said;
    bool silent = false;
    {
        AssetCatalog assets(MZ_TEST_ASSETS);
        StderrCapture capture;
        {
            SdlAudio audio(assets);
            silent = audio.silent();
        }
        said = capture.text();
    }
    if (saved) setenv("SDL_AUDIODRIVER", saved->c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
    EXPECT_LE(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(said.find("ALSA lib"), std::string::npos) << said;
    if (silent) {
        EXPECT_NE(said.find("without sound"), std::string::npos) << said;
    }
}

}  // namespace
