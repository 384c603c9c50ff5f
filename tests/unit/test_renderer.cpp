// The desktop front end: drawn pixels, text layout, silent sound, house ads.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/headless/HeadlessAds.h"
#include "backends/headless/HeadlessAudio.h"
#include "backends/headless/HeadlessServices.h"
#include "backends/ads/HouseAds.h"
#include "backends/sdl/DesktopServices.h"
#include "backends/sdl/Fonts.h"
#include "backends/sdl/Renderer.h"
#include "backends/sdl/Screenshot.h"
#include "backends/sdl/SdlAudio.h"
#include "platform/Binder.h"
#include "platform/DiskFiles.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"
#include "platform/TextLayout.h"

namespace {

using namespace mz;

// The fixture folder comes in as a macro from the build. Stage uses it both as the asset root and
// as the first folder of its DiskFiles.
const std::string kFixture = std::string(MZ_TEST_FIXTURES) + "/render";

// An engine on the render fixture, with services that need no device.
struct Stage {
    // Passing adsOverride puts another Ads in the platform in place of the stage's own
    // HeadlessAds. The caller keeps ownership, so that object has to outlive the stage.
    explicit Stage(const std::string& scene, int w = 640, int h = 1136, Ads* adsOverride = nullptr)
        : assets(kFixture), audio(assets), files(kFixture, "/nonexistent") {
        engine = std::make_unique<Engine>(
            Platform{&prefs, &audio, adsOverride ? adsOverride : &ads, &share, &url, &network, &files}, registry,
            assets);
        // The screen size is set before the scene loads, so the scene is laid out for w x h from
        // the start.
        engine->setScreen(w, h);
        // A failed load is recorded as a test failure and does not throw, so the constructor still
        // finishes and the test body still runs.
        if (!engine->loadScene(scene))
            ADD_FAILURE() << (engine->issues().empty() ? "cannot load" : engine->issues().front().str());
    }
    // A misspelt name throws at once with the name in the message, instead of handing the test a
    // null view.
    View& view(const std::string& name) {
        View* v = engine->scene()->root().find(name);
        if (!v) throw std::runtime_error("no element " + name);
        return *v;
    }

    // The order of these members matters. The audio is built from the assets, and the engine gets
    // pointers to the services. Since members die in reverse order, the engine, declared last,
    // goes first while all that it points to is still alive.
    AssetCatalog assets;
    ControllerRegistry registry;
    MemoryPrefs prefs;
    HeadlessAudio audio;
    HeadlessAds ads;
    Share share;
    UrlOpener url;
    HeadlessNetwork network;
    DiskFiles files;
    std::unique_ptr<Engine> engine;
};

struct Px {
    int r, g, b;
};

// x and y must lie inside the surface, as nothing checks them, and the surface must have four
// bytes per pixel. The row is found in bytes through pitch, which may be larger than width times
// four. SDL_GetRGB reads the channels through the surface's format, so their order in memory does
// not matter.
Px pixel(SDL_Surface* s, int x, int y) {
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    Uint8 r, g, b;
    SDL_GetRGB(row[x], s->format, &r, &g, &b);
    return {r, g, b};
}

// Each channel is compared on its own and the limit is included: with a tolerance of 6, a wanted
// 128 accepts 122 to 134. This absorbs rounding in blending and scaling.
bool near(Px p, Px want, int tol = 6) {
    return std::abs(p.r - want.r) <= tol && std::abs(p.g - want.g) <= tol && std::abs(p.b - want.b) <= tol;
}

// Pixels of the picture box [x0, x1) x [y0, y1) (y down) that satisfy `test`.
int count(SDL_Surface* s, int x0, int y0, int x1, int y1, const std::function<bool(Px)>& test) {
    int n = 0;
    // The upper bounds are left out, so boxes that share an edge count no pixel twice, and an
    // empty box gives 0.
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (test(pixel(s, x, y))) ++n;
    return n;
}

// Black sums to 0 and white to 765. Pure red sums to 255 and so is not dark, which keeps red text
// out of the ink counts. On the soft edge of a black glyph, a grey of 66 per channel (198) still
// counts and 67 (201) does not.
bool dark(Px p) { return p.r + p.g + p.b < 200; }

class RendererTest : public ::testing::Test {
protected:
    // This runs once before the first test of the suite. TTF_Init is skipped if the library is
    // already up, and the font search fills the shared FontFile that the renderers are later built
    // from.
    static void SetUpTestSuite() {
        ASSERT_EQ(TTF_WasInit() || TTF_Init() == 0, true);
        IMG_Init(IMG_INIT_PNG);
        std::string error;
        ASSERT_TRUE(findJapaneseFont("", font(), error)) << error;
    }
    static FontFile& font() {
        // A function-local static, made on first use, so that the suite's setup and each test's
        // renderer see the same font.
        static FontFile f;
        return f;
    }
    // The renderer is made on the first call and kept for the rest of the test, so a second draw
    // goes through the same one. Callers only read the returned surface and do not free it. The
    // check is an EXPECT because the ASSERT macros cannot be used in a function that returns a
    // value.
    SDL_Surface* draw(Stage& st, int w, int h) {
        if (!shot_) shot_ = std::make_unique<OffscreenRenderer>(font());
        std::string error;
        EXPECT_TRUE(shot_->render(*st.engine, w, h, error)) << error;
        return shot_->surface();
    }
    std::unique_ptr<OffscreenRenderer> shot_;
};

// One frame is drawn and then sampled at single points, with y counted downward from the top. For
// the half-transparent red, half of 255 is 127.5, which gives about 128 red and 127 blue. The last
// case looks near the lower left corner, where a black bar would show if the canvas did not fill
// the picture.
TEST_F(RendererTest, ImagesTintHideAndKeepTheirShape) {
    Stage st("RenderScene");
    SDL_Surface* s = draw(st, 640, 1136);
    const Px white{255, 255, 255}, red{255, 0, 0}, blue{0, 0, 255};
    struct Case {
        const char* what;
        int x, y;
        Px want;
    } cases[] = {
        {"a white picture tinted red", 70, 70, red},
        {"half-transparent red over blue", 190, 70, {128, 0, 127}},
        {"the child of a hidden parent", 310, 70, white},
        {"a rectangle of alpha 0", 430, 70, white},
        {"an aspect-kept picture leaves the rest of its box", 550, 30, white},
        {"the left half of the aspect-kept picture", 520, 70, red},
        {"the right half of the aspect-kept picture", 580, 70, blue},
        {"the rotated bar across its old width", 400, 830, {0, 0, 0}},
        {"where the bar lay before it turned", 320, 920, white},
        {"the bars of nothing: same size as the screen", 2, 1133, white},
    };
    // The tolerance is 8 here, a little wider than the default.
    for (const Case& c : cases) {
        Px p = pixel(s, c.x, c.y);
        EXPECT_TRUE(near(p, c.want, 8)) << c.what << ": (" << p.r << "," << p.g << "," << p.b << ")";
    }
    // The picture is 2:1: inside a square box it is 50 high, centred.
    EXPECT_TRUE(near(pixel(s, 520, 47), red)) << "top of the aspect-kept picture";
    // At 50 high and centred on y = 70, the picture runs from 45 to 95. The samples at 47 and 93
    // lie two pixels inside it, and 110 is well below.
    EXPECT_TRUE(near(pixel(s, 520, 93), red)) << "bottom of the aspect-kept picture";
    EXPECT_TRUE(near(pixel(s, 520, 110), white)) << "below the aspect-kept picture";
}

// The first frame is drawn only so that the changes come after a frame already exists. The second
// must show them, so nothing kept from the first draw may hold an old colour or an old hidden
// state.
TEST_F(RendererTest, ColourChangesReachTheNextFrame) {
    Stage st("RenderScene");
    draw(st, 640, 1136);
    st.view("tinted").setColor({0, 1, 0, 1});
    // Only the parent is shown here. The child at (310, 70) was white in the first test because of
    // its parent, and now appears in its own black.
    st.view("hiddenParent").setShown(true);
    SDL_Surface* s = draw(st, 640, 1136);
    EXPECT_TRUE(near(pixel(s, 70, 70), {0, 255, 0}));
    EXPECT_TRUE(near(pixel(s, 310, 70), {0, 0, 0}));
}

TEST_F(RendererTest, JapaneseTextInksItsRect) {
    Stage st("RenderScene");
    SDL_Surface* s = draw(st, 640, 1136);
    // title: [20, 200, 600, 120], one centred line of 48-unit characters.
    int inside = count(s, 20, 200, 620, 320, dark);
    // Seven characters of 48 are 336 wide. Centred in 600 they leave 132 on each side, so the line
    // begins near x = 152 and the strip from 20 to 130 must stay empty.
    EXPECT_GT(inside, 1500) << "seven characters of 48 px leave a lot of ink";
    EXPECT_EQ(count(s, 0, 160, 640, 199, dark), 0) << "ink above the rect";
    EXPECT_EQ(count(s, 0, 321, 640, 399, dark), 0) << "ink below the rect";
    EXPECT_EQ(count(s, 20, 200, 130, 320, dark), 0) << "a centred line leaves its left end empty";
}

// A width of 200 holds six characters of 32 units (192), and a seventh would need 224. So 23
// characters need four lines.
TEST_F(RendererTest, LongLinesWrapInsideTheirWidth) {
    Stage st("RenderScene");
    SDL_Surface* s = draw(st, 640, 1136);
    // wrapped: [20, 400, 200, 300], 23 characters of 32 units: 6 to a line, 4 lines.
    EXPECT_EQ(count(s, 222, 400, 640, 700, dark), 0) << "ink past the right edge";
    int rows = 0;
    // Lines are counted by scanning pixel rows from the top: a line begins where an inked row
    // follows a blank one. This relies on at least one blank row between lines, and on no line
    // having a blank row running through all of its glyphs.
    bool inLine = false;
    for (int y = 400; y < 700; ++y) {
        bool ink = count(s, 20, y, 220, y + 1, dark) > 0;
        if (ink && !inLine) ++rows;
        inLine = ink;
    }
    EXPECT_EQ(rows, 4);
    EXPECT_GT(count(s, 20, 400, 60, 440, dark), 0) << "upper-left text starts at the upper-left corner";
}

TEST_F(RendererTest, MarkupColoursAndOutlines) {
    Stage st("RenderScene");
    SDL_Surface* s = draw(st, 640, 1136);
    // Only nearly full red passes. An edge pixel blended halfway with white, about (255, 128,
    // 128), is refused, so the count covers the solid part of the strokes.
    auto reddish = [](Px p) { return p.r > 180 && p.g < 90 && p.b < 90; };
    // markup: [20, 720, 600, 80], 赤赤 in red then 黒黒 in the text colour, centred on x = 320.
    EXPECT_GT(count(s, 20, 720, 320, 800, reddish), 200);
    // The right half starts at 322, two pixels past the centre, so the edge of the last red glyph
    // cannot be counted in it.
    EXPECT_EQ(count(s, 322, 720, 620, 800, reddish), 0);
    EXPECT_GT(count(s, 322, 720, 620, 800, dark), 200);
    // White on white: only the outline makes it visible.
    EXPECT_GT(count(s, 20, 1040, 320, 1120, dark), 100);
    // The right half of the strip must show no dark pixel, so the ink counted on the left cannot
    // come from something drawn across both halves.
    EXPECT_EQ(count(s, 320, 1040, 620, 1120, dark), 0);
}

// Half the width and half the height give a scale of 0.5, so the box from 20 to 120 becomes 10 to
// 60. The samples at 12 and 58 lie just inside, and 63 lies just outside.
TEST_F(RendererTest, SmallerScreensScaleTheCanvas) {
    Stage st("RenderScene", 320, 568);
    SDL_Surface* s = draw(st, 320, 568);
    EXPECT_TRUE(near(pixel(s, 12, 12), {255, 0, 0})) << "the tinted box now starts at 10";
    EXPECT_TRUE(near(pixel(s, 58, 58), {255, 0, 0})) << "and ends at 60";
    EXPECT_TRUE(near(pixel(s, 63, 30), {255, 255, 255}));
}

TEST_F(RendererTest, AWiderWindowLetterboxesAndMapsTapsBack) {
    Stage st("RenderScene");  // laid out for 640 x 1136
    SDL_Surface* s = draw(st, 1000, 1136);
    // The canvas keeps its height of 1136, so the scale stays 1. The window is 360 wider than the
    // canvas, which leaves a bar of 180 on each side and moves the box's centre from x = 70 to
    // 250.
    Viewport vp = fitViewport(*st.engine, 1000, 1136);
    EXPECT_FLOAT_EQ(vp.k, 1.0f);
    EXPECT_FLOAT_EQ(vp.offX, 180.0f);
    EXPECT_TRUE(near(pixel(s, 90, 500), {0, 0, 0})) << "left bar";
    EXPECT_TRUE(near(pixel(s, 910, 500), {0, 0, 0})) << "right bar";
    EXPECT_TRUE(near(pixel(s, 181, 500), {255, 255, 255})) << "the canvas starts after the bar";
    EXPECT_TRUE(near(pixel(s, 250, 70), {255, 0, 0})) << "the tinted box moved with the canvas";
    // A click on the drawn box lands on the box.
    Vec2 c = vp.toCanvas({250, 70});
    // Canvas y runs upward while pixel y runs downward. The click at (250, 70) therefore becomes x
    // = 250 - 180 = 70 and y = 1136 - 70 = 1066, which hitTest must find inside the tinted box.
    EXPECT_EQ(hitTest(st.engine->scene()->root(), c), &st.view("tinted"));
    EXPECT_FALSE(vp.insideCanvas({90, 500}));

    // Taller: bars above and below, canvas scaled down to fit the height.
    Viewport tall = fitViewport(*st.engine, 320, 1000);
    // The width sets the scale, since 320 / 640 = 0.5 is smaller than 1000 / 1136. The canvas is
    // then 568 high, which leaves 432 pixels, or 216 above and 216 below.
    EXPECT_FLOAT_EQ(tall.k, 0.5f);
    EXPECT_FLOAT_EQ(tall.offY, std::round((1000 - 568) / 2.0f));
    // This point is 20 units under the top of the canvas, so at a scale of 0.5 it must land 10
    // pixels below the upper bar.
    Vec2 p = tall.toPixels({20, 1136 - 20});  // the tinted box's upper-left corner
    EXPECT_NEAR(p.x, 10, 0.01);
    EXPECT_NEAR(p.y, tall.offY + 10, 0.01);
}

TEST_F(RendererTest, ScreenshotWritesAPngOfTheScreenSize) {
    Stage st("RenderScene", 360, 640);
    std::string path = ::testing::TempDir() + "/mz_render_shot.png";
    std::string error;
    ASSERT_TRUE(saveScreenshot(*st.engine, path, "", error)) << error;
    // The file is read back from disk, so the test covers the written PNG and not just the return
    // value. The loaded surface belongs to the test and is freed below.
    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 360);
    EXPECT_EQ(png->h, 640);
    SDL_FreeSurface(png);
    // A folder that does not exist must give false and a filled error text, not a crash or a
    // silent success.
    EXPECT_FALSE(saveScreenshot(*st.engine, "/nonexistent/dir/x.png", "", error));
    EXPECT_FALSE(error.empty());
}

// ---- text layout ----

using textlayout::breakLines;
using textlayout::parseMarkup;

// Each glyph is given a width of 10 and the line perLine times 10, so the cases can be read as
// characters per line without a font. Latin letters count the same as kana here. A perLine of 0
// gives a width of 0.
std::vector<std::string> lines(const std::string& text, int perLine) {
    auto glyphs = parseMarkup(text, {0, 0, 0, 1});
    std::vector<std::string> out;
    for (auto& l : breakLines(glyphs, [](char32_t) { return 10; }, perLine * 10))
        out.push_back(textlayout::toUtf8(glyphs, l.begin, l.end));
    return out;
}

TEST(TextLayout, BreaksJapaneseLinesLikeATypesetter) {
    using V = std::vector<std::string>;
    // In the third row an even split would be two and two, but that would put ー at the start of
    // the second line, so the break moves one character back. The closers in the fifth row pull え
    // along for the same reason. In the Latin case the space at the break belongs to neither line.
    struct Case {
        const char* text;
        int perLine;
        V want;
    } cases[] = {
        {"あいうえおか", 5, V{"あいう", "えおか"}},          // two even lines, not five and one
        {"あいーう", 3, V{"あ", "いーう"}},                  // ー never starts a line, even lines or not
        {"あいうえ「お", 5, V{"あいうえ", "「お"}},          // 「 never ends one
        {"あいうえ」」", 5, V{"あいう", "え」」"}},          // a run of closers moves as one
        {"あいっう", 3, V{"あ", "いっう"}},                  // nor does a small kana start one
        {"」」」」」」", 5, V{"」」」」」」"}},               // nothing else to do: let them hang
        {"あい\nう", 5, V{"あい", "う"}},
        {"あい\\nう", 5, V{"あい", "う"}},                  // a typed \n as well
        {"ab cdefg", 5, V{"ab", "cdefg"}},                  // Latin words stay whole
        {"あいう", 0, V{"あいう"}},                          // no width: no wrapping
        {"", 5, V{""}},
    };
    for (const Case& c : cases) EXPECT_EQ(lines(c.text, c.perLine), c.want) << c.text;
}

TEST(TextLayout, MarkupColoursRunsAndLeavesOtherTagsAlone) {
    auto g = parseMarkup("<color=#FF0000>赤</color>黒", {0, 0, 0, 1});
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(g[1].color, (Color{0, 0, 0, 1}));
    // A tag that is not understood stays in the text character by character. The end of 99 lies
    // far past the last glyph, and toUtf8 is expected to stop at the end of the list.
    EXPECT_EQ(textlayout::toUtf8(parseMarkup("<b>x</b>", {}), 0, 99), "<b>x</b>");
    EXPECT_EQ(textlayout::toUtf8(parseMarkup("<color=red>x", {}), 0, 99), "<color=red>x");
    // Colours nest: a closing tag returns to the colour around it, not straight to the base
    // colour. So a is green, b blue, c green again, and d has the base black.
    auto nested = parseMarkup("<color=#00FF00>a<color=#0000FF>b</color>c</color>d", {0, 0, 0, 1});
    ASSERT_EQ(nested.size(), 4u);
    EXPECT_EQ(nested[1].color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(nested[2].color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(nested[3].color, (Color{0, 0, 0, 1}));
    // The literal is split in two because a hex escape takes in every hex digit that follows, and
    // a is one. The stray byte must come out as the replacement character U+FFFD.
    EXPECT_EQ(parseMarkup("\xff" "a", {}).front().cp, U'\uFFFD') << "a bad byte is no crash";
}

// ---- sound without a device ----

// Sets an environment variable for one scope.
class EnvVar {
public:
    // The old value is copied before setenv, since the pointer from getenv may not survive the
    // change. Only the pointer to the name is kept, so the name must outlive this object, as a
    // literal does.
    EnvVar(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) saved_ = old;
        setenv(name, value.c_str(), 1);
    }
    // A variable that was not set before is removed again, not left behind as an empty one. The
    // optional keeps those two cases apart.
    ~EnvVar() {
        if (saved_) setenv(name_, saved_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> saved_;
};

class SilentAudio : public ::testing::TestWithParam<const char*> {};

TEST_P(SilentAudio, ClipsSoundForTheirLengthInGameTime) {
    // The driver has to be chosen before SdlAudio is built. The inner block ends the audio's life
    // while the variable is still set.
    EnvVar driver("SDL_AUDIODRIVER", GetParam());
    {
        AssetCatalog assets(MZ_TEST_ASSETS);
        SdlAudio audio(assets);
        EXPECT_TRUE(audio.silent());
        double len = assets.clipLength("GAME_CLICK");
        ASSERT_GT(len, 0);
        auto ch = audio.createSource("GAME_CLICK");
        ch->playOneShot("GAME_CLICK");
        ch->playOneShot("GAME_CLICK");  // overlaps the first
        EXPECT_TRUE(ch->isPlaying());
        // Time moves only through update here. Both one-shots began at the same moment, so a
        // single step just past the clip's length ends them both.
        audio.update(len + 0.01);
        EXPECT_FALSE(ch->isPlaying());
        ch->stop();  // nothing left to stop: not logged
        ch->play();
        ch->stop();
        // Three plays but one stop: the first stop came when the source was already quiet, the
        // second while the clip was sounding.
        std::vector<std::string> want{"play GAME_CLICK", "play GAME_CLICK", "play GAME_CLICK", "stop GAME_CLICK"};
        EXPECT_EQ(audio.log(), want);
        ch->playOneShot("NO_SUCH_CLIP");  // a missing file is silence, not a failure
        ch.reset();
    }
}

// One name is SDL's own driver that makes no sound, the other matches no driver. Both must lead to
// the same silent behaviour.
INSTANTIATE_TEST_SUITE_P(Drivers, SilentAudio, ::testing::Values("dummy", "no_such_driver"));

// SDL's disk driver is a real device that writes to a file: the mixer's channels at work.
TEST(MixerAudio, SourcesOwnTheirChannels) {
    std::string raw = ::testing::TempDir() + "/mz_audio.raw";
    // SDL reads both variables when it opens the device, so they are set before SdlAudio is built.
    EnvVar driver("SDL_AUDIODRIVER", "disk"), file("SDL_DISKAUDIOFILE", raw);
    {
        AssetCatalog assets(MZ_TEST_ASSETS);
        SdlAudio audio(assets);
        if (audio.silent()) GTEST_SKIP() << "no disk audio driver in this SDL";
        auto a = audio.createSource("GAME_PHONE_BELL");
        auto b = audio.createSource("GAME_PHONE_BELL");
        a->play();
        // The one-shot sounds on top of the source's own clip, so this source now has two sounds.
        // Its single stop below therefore logs two entries, the bell and then the click.
        a->playOneShot("GAME_CLICK");
        b->play();
        EXPECT_TRUE(a->isPlaying());
        EXPECT_TRUE(b->isPlaying());
        a->stop();
        EXPECT_FALSE(a->isPlaying());
        EXPECT_TRUE(b->isPlaying()) << "stopping one source leaves the other sounding";
        b->play();  // replaces, without a stop in the log
        b.reset();  // a scene's end: no crash, nothing logged
        std::vector<std::string> want{"play GAME_PHONE_BELL", "play GAME_CLICK", "play GAME_PHONE_BELL",
                                      "stop GAME_PHONE_BELL", "stop GAME_CLICK", "play GAME_PHONE_BELL"};
        EXPECT_EQ(audio.log(), want);
    }
    // The block above has closed the audio by now, so the file is no longer being written when it
    // is removed.
    std::remove(raw.c_str());
}

TEST(MixerAudio, AFinishedSoundsChannelBelongsToItsNextUser) {
    std::string raw = ::testing::TempDir() + "/mz_audio2.raw";
    EnvVar driver("SDL_AUDIODRIVER", "disk"), file("SDL_DISKAUDIOFILE", raw);
    {
        AssetCatalog assets(MZ_TEST_ASSETS);
        SdlAudio audio(assets);
        if (audio.silent()) GTEST_SKIP() << "no disk audio driver in this SDL";
        auto click = audio.createSource("GAME_CLICK");
        click->playOneShot("GAME_CLICK");
        // The disk driver runs in real time, so the test sleeps and asks again: at most 300 waits
        // of 10 ms, about three seconds. The assertion after it catches a click that never ends.
        for (int i = 0; i < 300 && click->isPlaying(); ++i) SDL_Delay(10);
        ASSERT_FALSE(click->isPlaying());
        auto bell = audio.createSource("GAME_PHONE_BELL");
        bell->play();  // on the channel the click left
        EXPECT_FALSE(click->isPlaying());
        // The click's source may still remember the channel it used. Its stop must notice that the
        // sound there now belongs to the bell.
        click->stop();
        EXPECT_TRUE(bell->isPlaying()) << "a stop reaches only the source's own sounds";
    }
    std::remove(raw.c_str());
}

// ---- network state ----

TEST(DesktopNetwork, OnlyAnInterfaceOtherThanLoopbackCounts) {
    namespace fs = std::filesystem;
    using States = std::vector<std::pair<const char*, const char*>>;
    struct Case {
        const char* what;
        States ifaces;
        bool reachable;
    } cases[] = {
        {"loopback alone", {{"lo", "unknown"}}, false},
        {"loopback up", {{"lo", "up"}}, false},
        {"cable unplugged", {{"lo", "unknown"}, {"eth0", "down"}}, false},
        {"wifi up", {{"lo", "unknown"}, {"eth0", "down"}, {"wlan0", "up"}}, true},
        {"no interfaces at all", {}, false},
    };
    for (const Case& c : cases) {
        // A small copy of the folder Linux keeps for network interfaces: one directory per
        // interface, with its state in a file named operstate. It is cleared first, so interfaces
        // of an earlier case cannot leak into this one.
        fs::path root = fs::path(::testing::TempDir()) / "mz_net";
        fs::remove_all(root);
        fs::create_directories(root);
        for (auto& [name, state] : c.ifaces) {
            fs::create_directories(root / name);
            // The stream is a temporary and closes at the end of this statement, so the state is
            // on disk before the network check reads it.
            std::ofstream(root / name / "operstate") << state << "\n";
        }
        EXPECT_EQ(DesktopNetwork(root.string()).reachable(), c.reachable) << c.what;
        fs::remove_all(root);
    }
    EXPECT_FALSE(DesktopNetwork("/nonexistent/sys/class/net").reachable());
}

// ---- house ads ----

struct AdLog {
    std::vector<std::string> events;
    // The returned callback holds a pointer to this log and to the text, so the log must stay in
    // place for as long as the ad may call it, and what should be a literal.
    std::function<void()> note(const char* what) {
        return [this, what] { events.push_back(what); };
    }
};

TEST(HouseAds, AVideoCountsDownRewardsAndClosesOnATap) {
    HouseAds ads;
    AdLog log;
    auto video = ads.createRewarded("unit");
    video->onLoaded = log.note("loaded");
    video->onEarnedReward = log.note("reward");
    video->onClosed = log.note("closed");
    video->load();
    // Loading takes game time: after 1.0 second the video is not ready yet, after 1.6 it is.
    ads.update(1.0);
    EXPECT_FALSE(video->isLoaded());
    ads.update(0.6);
    ASSERT_TRUE(video->isLoaded());
    video->show();
    EXPECT_TRUE(ads.covering());
    EXPECT_EQ(ads.look().title, "動画広告");
    ads.update(0.1);
    EXPECT_EQ(ads.look().big, "5");
    ads.tap();  // too early: the countdown runs on
    // The number shown is the time left, rounded up: 0.1 seconds in, 4.9 reads as 5, and 2.1
    // seconds in, 2.9 reads as 3.
    ads.update(2.0);
    EXPECT_EQ(ads.look().big, "3");
    EXPECT_EQ(log.events, (std::vector<std::string>{"loaded"}));
    // At 5.1 seconds the countdown is over. The reward comes by itself, but the panel stays until
    // a tap, and the close is looked for after one more update.
    ads.update(3.0);
    EXPECT_EQ(log.events, (std::vector<std::string>{"loaded", "reward"}));
    EXPECT_EQ(ads.look().footer, "タップで閉じる");
    EXPECT_TRUE(ads.covering());
    ads.tap();
    ads.update(0.016);
    EXPECT_EQ(log.events, (std::vector<std::string>{"loaded", "reward", "closed"}));
    EXPECT_FALSE(ads.covering());
    EXPECT_EQ(ads.videosShown, 1);
}

TEST(HouseAds, ADestroyedAdHearsNothingAndUncovers) {
    HouseAds ads;
    AdLog log;
    auto inter = ads.createInterstitial("unit");
    inter->onClosed = log.note("closed");
    inter->load();
    ads.update(2.0);
    inter->show();
    ASSERT_TRUE(ads.covering());
    ads.update(1.0);
    ads.tap();  // locked for two seconds
    ads.update(0.016);
    EXPECT_TRUE(ads.covering());
    // The ad has now been up for 2.516 seconds, past its lock, so this tap is accepted. The close
    // would be delivered by the next update, but the ad is destroyed before that, so its callback
    // must not run and the cover must still go away.
    ads.update(1.5);
    ads.tap();
    inter.reset();  // gone before the close was delivered
    ads.update(0.016);
    EXPECT_FALSE(ads.covering());
    EXPECT_TRUE(log.events.empty());
}

TEST_F(RendererTest, TheBannerAndTheAdPanelDrawOverTheScene) {
    // The ads are declared before the stage because the engine holds a pointer to them and must be
    // destroyed first.
    HouseAds ads;
    Stage st("RenderScene", 640, 1136, &ads);
    ads.attach(st.engine.get());
    ads.showBanner("unit");
    ASSERT_TRUE(ads.look().banner);
    // The fixture's banner is a green 64 x 10 strip: across the canvas it is 100 high.
    SDL_Surface* b = draw(st, 640, 1136);
    // Stretched from 64 to 640 the strip grows tenfold, from 10 high to 100, and covers y = 1036
    // to 1136. The samples at 1040 and 1130 are inside it, and 1030 is just above.
    EXPECT_TRUE(near(pixel(b, 320, 1130), {0, 255, 0}));
    EXPECT_TRUE(near(pixel(b, 5, 1040), {0, 255, 0}));
    EXPECT_TRUE(near(pixel(b, 320, 1030), {255, 255, 255})) << "above the banner";
    auto video = ads.createRewarded("unit");
    video->load();
    ads.update(2.0);
    video->show();
    ads.update(0.1);
    SDL_Surface* s = draw(st, 640, 1136);
    // Plain red sums to 255 and would fail the dark test, so this passes only if the dim really
    // lies over the box.
    EXPECT_TRUE(dark(pixel(s, 70, 70))) << "the dim covers the red box";
    EXPECT_GT(count(s, 60, 300, 580, 840, [](Px p) { return p.r > 200 && p.g > 200 && p.b > 190; }), 10000)
        << "a light panel in the middle";
    EXPECT_GT(count(s, 200, 600, 440, 780, [](Px p) { return p.r > 150 && p.g < 100; }), 300)
        << "the red countdown digit";
    // A new scene takes the banner away.
    st.engine->loadScene("RenderScene");
    // Only the engine is called here, so the ads must learn of the scene change through the engine
    // they were attached to.
    EXPECT_FALSE(ads.look().banner);
}

}  // namespace
