// The scene loader on any bytes, as the sample scene's file: it loads or reports problems,
// never crashes, and a scene that loads runs a few frames.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/SampleMgr.h"
#include "backends/headless/HeadlessWorld.h"
#include "game/ControllerList.h"
#include "platform/Engine.h"

using namespace mz;

namespace {
std::string g_assets;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    namespace fs = std::filesystem;
    char tmpl[] = "/tmp/mz_fuzz_scene_XXXXXX";
    g_assets = mkdtemp(tmpl);
    fs::copy(std::string(MZ_TEST_FIXTURES) + "/sample", g_assets, fs::copy_options::recursive);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream out(g_assets + "/scenes/SampleScene.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    static ControllerRegistry registry = [] {
        ControllerRegistry r;
        registerControllers(r);
        r.add<SampleMgr>("SampleMgr");
        return r;
    }();
    HeadlessWorld world(g_assets, g_assets);
    Engine engine(world.platform(), registry, AssetCatalog(g_assets));
    if (engine.loadScene("SampleScene"))
        for (int i = 0; i < 3; ++i) engine.frame(1.0 / 60.0);
    return 0;
}
