// Store addresses on the desktop: the store's web page instead, and a short notice on the
// screen when no address can be opened.
#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "backends/headless/HeadlessAds.h"
#include "backends/headless/HeadlessAudio.h"
#include "backends/headless/HeadlessServices.h"
#include "backends/sdl/DesktopServices.h"
#include "backends/sdl/Fonts.h"
#include "backends/sdl/Screenshot.h"
#include "platform/DiskFiles.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"

namespace {

using namespace mz;
namespace fs = std::filesystem;

// Checks the way of a store address on the desktop: desktopAddress puts the id behind a web base,
// and DesktopUrlOpener hands the result to an outside program and shows a notice if that fails.
// The program runs on its own, so its end is heard only in later update calls, which settle makes;
// update also carries the clock that ends the notice. The last test draws the scene before, during
// and after the notice and compares the pixels.
const std::string kWeb = "https://store.example/apps/details?id=";

TEST(DesktopLinks, StoreAddressesBecomeTheStoresWebPage) {
    struct Case { const char* url; std::string base; std::string want; };
    // Only the details form with an id is rewritten; other addresses, and any address when the
    // base is empty, come back unchanged.
    const Case cases[] = {
        {"market://details?id=jp.mizunagi.onsen", kWeb, kWeb + "jp.mizunagi.onsen"},
        {"https://mizunagi.example/privacy", kWeb, "https://mizunagi.example/privacy"},
        {"market://search?q=pub:mizunagi", kWeb, "market://search?q=pub:mizunagi"},  // no web form known
        {"market://details?id=jp.mizunagi.onsen", "", "market://details?id=jp.mizunagi.onsen"},
        {"", kWeb, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(desktopAddress(c.url, c.base), c.want) << c.url;
}

// Calls update until the openers started have been heard, or two seconds have gone by.
void settle(DesktopUrlOpener& o, double now) {
    // 200 rounds of 10 ms make the two seconds. The same time is passed in each round, so the
    // opener's clock stands still and a notice cannot run out while waiting.
    for (int i = 0; i < 200; ++i) {
        o.update(now);
        if (!o.watching()) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

TEST(DesktopLinks, TheOpenerGetsTheWebPageAndTheGameRecordsTheStoreAddress) {
    fs::path dir = fs::path(::testing::TempDir()) / "mz_links";
    fs::create_directories(dir);
    fs::path script = dir / "opener.sh", got = dir / "got.txt";
    // The folder has a fixed name, so a file left by an earlier run could otherwise pass for this
    // one's result.
    fs::remove(got);
    {
        std::ofstream s(script);
        // The script stores its first argument exactly, without a newline. The block around it
        // closes the file before it is run.
        s << "#!/bin/sh\nprintf '%s' \"$1\" > '" << got.string() << "'\n";
    }
    fs::permissions(script, fs::perms::owner_all);
    DesktopUrlOpener o(kWeb, script.string());
    o.open("market://details?id=jp.mizunagi.onsen");
    EXPECT_EQ(o.opened(), std::vector<std::string>{"market://details?id=jp.mizunagi.onsen"});
    // The script writes got.txt in a process of its own, so the file may be read only after its
    // end has been heard.
    settle(o, 0.5);
    EXPECT_EQ(o.notice(), "");
    std::ifstream in(got);
    std::string arg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(arg, kWeb + "jp.mizunagi.onsen");
}

TEST(DesktopLinks, AnAddressThatCannotBeOpenedLeavesABriefNotice) {
    struct Case { const char* program; const char* why; };
    // The first program cannot be started at all; the second starts and exits with a failure.
    const Case cases[] = {
        {"mz-no-such-opener", "no opener on the machine"},
        {"false", "the opener found nothing to open it with"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        DesktopUrlOpener o(kWeb, c.program);
        // Sets the clock to 10 before opening. The failure is noticed at 10 or 10.1, so the notice
        // ends between 10 and 10.1 plus kNoticeSeconds; the checks at -0.2 and +0.2 lie on either
        // side of both.
        o.update(10);
        unsigned before = o.noticeRevision();
        o.open("market://details?id=jp.mizunagi.onsen");
        settle(o, 10.1);
        EXPECT_EQ(o.notice(), "ページを開けませんでした");
        EXPECT_NE(o.noticeRevision(), before);
        o.update(10 + DesktopUrlOpener::kNoticeSeconds - 0.2);
        EXPECT_FALSE(o.notice().empty());
        unsigned shown = o.noticeRevision();
        o.update(10.2 + DesktopUrlOpener::kNoticeSeconds);
        EXPECT_EQ(o.notice(), "");
        EXPECT_NE(o.noticeRevision(), shown) << "the window must draw again when it goes";
    }
    // An opener that ends well says nothing.
    DesktopUrlOpener ok(kWeb, "true");
    ok.open("https://mizunagi.example/privacy");
    settle(ok, 1);
    EXPECT_EQ(ok.notice(), "");
}

// The notice is drawn over the scene, as the house ads are.
TEST(DesktopLinks, TheNoticeIsDrawnOverTheScene) {
    ASSERT_TRUE(TTF_WasInit() || TTF_Init() == 0);
    IMG_Init(IMG_INIT_PNG);
    FontFile font;
    std::string error;
    ASSERT_TRUE(findJapaneseFont("", font, error)) << error;
    const std::string fixture = std::string(MZ_TEST_FIXTURES) + "/render";
    AssetCatalog assets(fixture);
    ControllerRegistry registry;
    MemoryPrefs prefs;
    HeadlessAudio audio(assets);
    HeadlessAds ads;
    Share share;
    DesktopUrlOpener url(kWeb, "mz-no-such-opener");
    HeadlessNetwork network;
    DiskFiles files(fixture, "/nonexistent");
    // The platform holds plain pointers, so the services are declared before the engine and
    // outlive it.
    Engine engine(Platform{&prefs, &audio, &ads, &share, &url, &network, &files}, registry, assets);
    engine.setScreen(640, 1136);
    ASSERT_TRUE(engine.loadScene("RenderScene"));
    OffscreenRenderer shot(font);
    auto render = [&] {
        EXPECT_TRUE(shot.render(engine, 640, 1136, error)) << error;
        SDL_Surface* s = shot.surface();
        std::vector<Uint32> px;
        for (int y = 0; y < s->h; ++y) {
            // The pitch is in bytes and may exceed the width, so rows are copied one by one into a
            // packed list, where index / 640 gives the row.
            auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
            px.insert(px.end(), row, row + s->w);
        }
        return px;
    };
    // Pixels that differ from `base`, inside the band [y0, y1) (y down) and outside it.
    auto changed = [](const std::vector<Uint32>& a, const std::vector<Uint32>& b, int y0, int y1, int& outside) {
        int inside = 0;
        outside = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i]) ++(int(i / 640) >= y0 && int(i / 640) < y1 ? inside : outside);
        return inside;
    };
    auto base = render();
    // No update comes between this and the next picture: a program that cannot be started must
    // bring up the notice at once.
    url.open("market://details?id=jp.mizunagi.onsen");
    auto with = render();
    if (const char* keep = std::getenv("MZ_KEEP_NOTICE_SHOT")) IMG_SavePNG(shot.surface(), keep);
    int outside = 0;
    // The band is rows 836 to 915, 80 x 640 = 51200 pixels, of which more than 30000 must change.
    EXPECT_GT(changed(base, with, 1136 - 300, 1136 - 220, outside), 30000) << "a band across the screen";
    EXPECT_EQ(outside, 0) << "the notice is one band, the rest of the screen as it was";
    url.update(DesktopUrlOpener::kNoticeSeconds + 1);
    EXPECT_EQ(changed(base, render(), 0, 1136, outside), 0) << "gone after its time";
}

}  // namespace
