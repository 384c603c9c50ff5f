// Every room view drawn headless shows a picture, and the game screen its bar and message.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <set>

#include "GameTestKit.h"
#include "backends/sdl/Screenshot.h"
#include "core/RoomRootMgr.h"

using namespace mz;
using mz::test::GameKit;

namespace {

struct Picture {
    SDL_Surface* s = nullptr;
    explicit Picture(const std::string& path) {
        SDL_Surface* raw = IMG_Load(path.c_str());
        if (raw) s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
    }
    ~Picture() { SDL_FreeSurface(s); }
    Uint32 at(int x, int y) const { return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x]; }
    // Distinct colours in a band of rows, sampled every 4 pixels.
    std::size_t colours(int y0, int y1) const {
        std::set<Uint32> seen;
        for (int y = y0; y < y1; y += 4)
            for (int x = 0; x < s->w; x += 4) seen.insert(at(x, y));
        return seen.size();
    }
    int differing(const Picture& o, int y0, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < s->w; ++x) n += at(x, y) != o.at(x, y);
        return n;
    }
};

std::string shot(GameKit& k, const std::string& name) {
    std::string path = "/tmp/mz_shot_" + std::to_string(::getpid()) + "_" + name + ".png";
    std::string why;
    EXPECT_TRUE(saveScreenshot(k.engine(), path, "", why)) << why;
    return path;
}

TEST(GameScreenshots, EveryRoomViewShowsItsPicture) {
    GameKit k;
    k.start();
    k.settle();
    auto& m = k.mgr();
    std::vector<std::string> rooms;
    for (auto* r : k.rooms()) rooms.push_back(r->roomStr);
    ASSERT_GT(rooms.size(), 40u);
    for (auto& key : rooms) {
        m.PushRoomBtn(key);
        k.frames(2);
        std::string path = shot(k, key);
        Picture p(path);
        ASSERT_NE(p.s, nullptr) << key;
        EXPECT_EQ(p.s->w, 640);
        EXPECT_EQ(p.s->h, 1136);
        // A drawn view has many colours; a blank or missing picture has one or two.
        EXPECT_GT(p.colours(0, 800), 12u) << key << " looks blank";
        std::remove(path.c_str());
    }
}

TEST(GameScreenshots, BarAndJapaneseMessageAreDrawn) {
    GameKit k;
    k.start();
    k.settle();
    auto& m = k.mgr();
    m.updateValue("ITEM_KEY", GameMgr::UPDATE_GET_SILENT);
    Picture before(shot(k, "before"));
    m.showMessage("これ以上持てないや。。。");
    k.frames(1);
    Picture after(shot(k, "after"));
    ASSERT_NE(before.s, nullptr);
    ASSERT_NE(after.s, nullptr);
    // The bar with its slots and the key.
    EXPECT_GT(before.colours(800, 1136), 12u);
    // The message inks its line over the room's lower edge, and nothing else changes.
    EXPECT_GT(after.differing(before, 640, 700), 2000);
    EXPECT_EQ(after.differing(before, 0, 600), 0);
}

}  // namespace
