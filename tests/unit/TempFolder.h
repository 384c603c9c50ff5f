#pragma once
// A folder of the test's own under /tmp, removed with all it holds when the object goes.
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace mz::test {

class TempFolder {
public:
    // `prefix` names the folder, e.g. "mz_game" gives /tmp/mz_game_XXXXXX.
    explicit TempFolder(const std::string& prefix) {
        std::string tmpl = "/tmp/" + prefix + "_XXXXXX";
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make " + tmpl);
        path_ = tmpl;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace mz::test
