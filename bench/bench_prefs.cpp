// Stored settings on the desktop: what one durable write costs (a commit that is synced to disk
// before the call returns), next to a read, which never leaves memory.
//
// The store lives in a fresh folder under MZ_BENCH_DIR (default: the system temp folder); put it
// on the disk that holds the real data folder, since the sync dominates.
#include "backends/sqlite/SqlitePrefs.h"

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class BenchDir {
public:
    BenchDir() {
        const char* base = getenv("MZ_BENCH_DIR");
        std::string tmpl =
            ((base && *base) ? fs::path(base) : fs::temp_directory_path()) / "mz-bench-prefs-XXXXXX";
        if (mkdtemp(tmpl.data())) path_ = tmpl;
    }
    ~BenchDir() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Two 30-character lists; the store skips a write that changes nothing, so they alternate.
const std::string kLists[2] = {"10,0,1,0,0,0,0,0,0,0,0,0,0,1,0", "11,0,1,0,0,0,0,0,0,0,0,0,0,1,0"};

void BM_PrefsDurableSetString(benchmark::State& state) {
    BenchDir dir;
    std::string error;
    auto prefs = dir.path().empty() ? nullptr : mz::SqlitePrefs::open(dir.path(), error);
    if (!prefs) {
        state.SkipWithError(("cannot open the store: " + error).c_str());
        return;
    }
    std::vector<double> micros;
    size_t n = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        prefs->setString("ITEM", kLists[n++ & 1]);
        const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - t0;
        micros.push_back(took.count());
    }
    if (prefs->problem() != mz::SaveProblem::None) {
        state.SkipWithError(prefs->problemDetail().c_str());
        return;
    }
    // The median of single writes, less swayed than the mean by an occasional slow sync.
    std::sort(micros.begin(), micros.end());
    if (!micros.empty()) {
        state.counters["median_us"] = micros[micros.size() / 2];
        state.counters["p95_us"] = micros[micros.size() * 95 / 100];
    }
}
BENCHMARK(BM_PrefsDurableSetString)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_PrefsGetString(benchmark::State& state) {
    BenchDir dir;
    std::string error;
    auto prefs = dir.path().empty() ? nullptr : mz::SqlitePrefs::open(dir.path(), error);
    if (!prefs) {
        state.SkipWithError(("cannot open the store: " + error).c_str());
        return;
    }
    prefs->setString("ITEM", kLists[0]);
    for (auto _ : state) benchmark::DoNotOptimize(prefs->getString("ITEM", ""));
}
BENCHMARK(BM_PrefsGetString);

}  // namespace
