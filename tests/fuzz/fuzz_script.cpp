// The script reader and driver on any bytes, over the sample scene: a script runs, or stops
// with its exit code and a line that says why; never a crash, never without end.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>

#include "app/HeadlessApp.h"
#include "app/ScriptDriver.h"

using namespace mz;

namespace {
std::string g_data;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char tmpl[] = "/tmp/mz_fuzz_script_XXXXXX";
    g_data = mkdtemp(tmpl);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Restarting a scene a hundred thousand times is allowed, only slow: not what is looked for.
    if (text.find("repeat") != std::string::npos && text.find("restart") != std::string::npos) return -1;
    Options opt;
    opt.headless = true;
    opt.dataDir = g_data;
    opt.scene = "SampleScene";
    HeadlessApp app(opt, std::string(MZ_TEST_FIXTURES) + "/sample");
    app.setStoreOpener([](std::string&) { return std::make_unique<MemoryStore>(); });
    std::string err;
    if (!app.start(err)) __builtin_trap();
    std::ostream discard(nullptr);
    ScriptDriver driver(app, discard, discard);
    driver.maxSimulatedSeconds = 30;  // each input a moment, the limit itself is tested elsewhere
    std::istringstream in(text);
    const int rc = driver.run(in);
    if (rc < 0 || rc > 3) __builtin_trap();
    return 0;
}
