#pragma once
// Scratch asset folders, a probe controller and an engine without services, for the
// engine's own tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "app/SampleMgr.h"
#include "platform/Binder.h"
#include "platform/Engine.h"

namespace mz::test {

inline std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// An asset folder of the test's own, removed afterwards.
class TempAssets {
public:
    TempAssets() = default;
    // A copy of one of the fixture folders.
    explicit TempAssets(const std::string& fixture) : TempAssets() {
        std::filesystem::copy(std::string(MZ_TEST_FIXTURES) + "/" + fixture, root(),
                              std::filesystem::copy_options::recursive);
    }
    const std::string& root() const { return dir_.path(); }
    std::string path(const std::string& rel) const { return root() + "/" + rel; }
    void write(const std::string& rel, const std::string& text) const {
        std::filesystem::create_directories(std::filesystem::path(path(rel)).parent_path());
        std::ofstream(path(rel)) << text;
    }
    std::string read(const std::string& rel) const { return readText(path(rel)); }
    // Replaces the one occurrence of `from` in a file; a test whose edit finds nothing fails.
    void edit(const std::string& rel, const std::string& from, const std::string& to) const {
        std::string s = read(rel);
        auto at = s.find(from);
        ASSERT_NE(at, std::string::npos) << rel << " has no '" << from << "'";
        ASSERT_EQ(s.find(from, at + 1), std::string::npos) << rel << " has '" << from << "' twice";
        write(rel, s.replace(at, from.size(), to));
    }
    // A sprite as the build leaves it: a PNG (here one clear pixel).
    void sprite(const std::string& name) const {
        static const char kPng[] = "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01\x08\x06\x00\x00\x00\x1f\x15\xc4\x89\x00\x00\x00\x0b\x49\x44\x41\x54\x78\x9c\x63\x60\x00\x02\x00\x00\x05\x00\x01\x7a\x5e\xab\x3f\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
        write("images/" + name + ".png", std::string(kPng, sizeof kPng - 1));
    }

private:
    TempFolder dir_{"mz_assets"};
};

// A controller that records the taps it gets; tests hook into its start and tick.
class Probe : public Controller {
public:
    std::vector<std::string> taps;
    std::function<void(Probe&)> onStart;
    std::function<void(Probe&, float)> onTick;
    std::function<bool(Probe&, const Command&)> onCommand;

    void bind(Binder& b) override {
        b.handler("Hit", &Probe::Hit);
        b.handler("Take", &Probe::Take);
        b.handler("Ping", &Probe::Ping);
    }
    void start() override { if (onStart) onStart(*this); }
    void tick(float dt) override { if (onTick) onTick(*this, dt); }
    bool command(const Command& c) override { return onCommand && onCommand(*this, c); }
    void Hit(const std::string& what) { taps.push_back(what); }
    void Take(int n) { taps.push_back(std::to_string(n)); }
    void Ping() { taps.push_back("ping"); }
};

inline const ControllerRegistry& testRegistry() {
    static ControllerRegistry r = [] {
        ControllerRegistry reg;
        reg.add<Probe>("Probe");
        reg.add<SampleMgr>("SampleMgr");
        return reg;
    }();
    return r;
}

// One scene with a Probe on "main", written from its element list, in an engine that has
// no platform services.
class EngineKit {
public:
    explicit EngineKit(const std::string& children = "[]", int screenW = 640, int screenH = 1136)
        : engine_(Platform{}, testRegistry(), AssetCatalog(assets_.root())) {
        writeScene("S", children);
        engine_.setScreen(screenW, screenH);
        if (!engine_.loadScene("S")) throw std::runtime_error(issues());
    }
    void writeScene(const std::string& name, const std::string& children) {
        assets_.write("scenes/" + name + ".json",
                      R"({ "scene": ")" + name + R"(", "elements": [ { "name": "main",
                           "controller": { "class": "Probe" }, "children": )" +
                          children + " } ] }");
    }
    std::string issues() const {
        std::string s;
        for (auto& i : engine_.issues()) s += i.str() + "\n";
        return s;
    }
    Engine& engine() { return engine_; }
    Scene& scene() { return *engine_.scene(); }
    Probe& probe() { return *static_cast<Probe*>(engine_.scene()->controllers().at(0).get()); }
    View& view(const std::string& name) {
        View* v = engine_.scene()->root().find(name);
        if (!v) throw std::runtime_error("no element " + name);
        return *v;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine_.frame(1.0 / 60.0);
    }
    // A tap at canvas units from the upper-left, y down, as scripts give them.
    void tapAt(float x, float y) {
        Vec2 p{x, engine_.canvasSize().y - y};
        engine_.pointerDown(p);
        engine_.pointerUp(p);
    }
    const TempAssets& assets() const { return assets_; }

private:
    TempAssets assets_;
    Engine engine_;
};

}  // namespace mz::test
