// The web backend's own logic on a fake page: the packed frame, the stored settings' batches,
// the page's keys and pointer, one-colour pictures, and the game as the page drives it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>

#include "FakePage.h"
#include "SceneTestKit.h"
#include "TempFolder.h"
#include "app/StateDoc.h"
#include "backends/web/PageDrawList.h"
#include "backends/web/WebCanvas.h"
#include "backends/web/WebGame.h"
#include "backends/web/WebInput.h"
#include "backends/web/WebPrefs.h"
#include "game/ControllerList.h"

using namespace mz;
using mz::test::FakePage;

namespace {

using Op = PageDrawOp;
using K = PageDrawOp::Kind;

// The clip starts at a negative y and is taller than the output: for 640 x 1136 it is 5, -3, 630,
// 1142. Signs and sizes beyond the output therefore have to survive the packing.
Op beginOp(int w, int h, bool clear) {
    Op op;
    op.kind = K::Begin;
    op.outW = w;
    op.outH = h;
    op.clipX = 5;
    op.clipY = -3;
    op.clipW = w - 10;
    op.clipH = h + 6;
    op.clear = clear;
    return op;
}

// The position and size have fractions that a float holds exactly, a negative y among them. Kind,
// id, angle, flags and colour are left to the caller, as these are what the cases vary.
Op quadOp(K kind, int id, float angle, std::uint8_t flags, PageRgba c) {
    Op op;
    op.kind = kind;
    op.id = id;
    op.x = 320.5f;
    op.y = -12.25f;
    op.w = 1170;
    op.h = 0.5f;
    op.angle = angle;
    op.flags = flags;
    op.color = c;
    return op;
}

// The ascent of 42.24 has no exact binary form, so it compares equal afterwards only if the float
// comes back unchanged.
Op blockOp(int id, std::vector<PageTextLine> lines, int outline) {
    Op op;
    op.kind = K::DefineBlock;
    op.id = id;
    op.w = 2048;
    op.h = 96;
    op.px = 48;
    op.outline = outline;
    op.ascent = 42.24f;
    op.lines = std::move(lines);
    return op;
}

// Packs all operations into one buffer and reads that buffer back whole, so an operation that
// takes a byte too many or too few also spoils those behind it.
std::vector<Op> roundTrip(const std::vector<Op>& ops) {
    PageDrawWriter w;
    for (const Op& op : ops) w.add(op);
    std::vector<Op> back;
    EXPECT_TRUE(readPageDraw(w.bytes().data(), w.bytes().size(), back));
    return back;
}

}  // namespace

TEST(PageDrawList, EveryKindOfOperationComesBackAsWritten) {
    Op fill;
    fill.kind = K::Fill;
    fill.x = -1.5f;
    fill.y = 2;
    fill.w = 640;
    fill.h = 1136;
    fill.color = {1, 2, 3, 4};
    Op poly;
    poly.kind = K::Poly;
    // Gives -7.5, -6.5, -3.5, 1.5, 8.5, 17.5, 28.5 and 41.5: eight different values, so swapped
    // corners can't go unnoticed.
    for (int i = 0; i < 8; ++i) poly.corners[i] = float(i * i) - 7.5f;
    poly.color = {250, 0, 128, 255};
    Op gone;
    gone.kind = K::FreeBlock;
    // Too large for 16 bits, so a narrower id would come back changed.
    gone.id = 123456;
    const std::vector<std::vector<Op>> frames = {
        {beginOp(1170, 2532, true)},
        {beginOp(640, 1136, false), fill, poly},
        {beginOp(8, 8, true), quadOp(K::Picture, 0, 0, Op::kAxis, {255, 255, 255, 255}),
         quadOp(K::Picture, 41, -90.5f, Op::kFlipped, {10, 200, 30, 7}), quadOp(K::Block, 7, 33, 0, {255, 255, 255, 1})},
        // Text blocks: Japanese and empty texts, several runs, an outlined line, none at all.
        {beginOp(390, 844, true),
         blockOp(7, {{0, 0, "", {{0, {255, 255, 255, 255}, "【 湯のみ 】"}}},
                     {4.5f, 60, "赤い花と青い花", {{0, {200, 0, 0, 255}, "赤い花"}, {144, {30, 30, 30, 255}, "と"},
                                                  {192, {0, 0, 200, 128}, "青い花"}}},
                     {0, 120, "", {}}},
                 3),
         blockOp(8, {}, 0), gone},
    };
    for (const auto& ops : frames) EXPECT_EQ(roundTrip(ops), ops);
}

TEST(PageDrawList, AFrameCutShortOrWithAnUnknownKindIsRefused) {
    PageDrawWriter w;
    w.add(beginOp(640, 1136, true));
    w.add(quadOp(K::Picture, 3, 0, Op::kAxis, {1, 2, 3, 4}));
    w.add(blockOp(9, {{0, 0, "whole", {{0, {1, 1, 1, 1}, "ランプ"}}}}, 2));
    std::vector<std::uint8_t> bytes = w.bytes();
    std::vector<Op> ops;
    ASSERT_TRUE(readPageDraw(bytes.data(), bytes.size(), ops));
    // The last cut takes a single byte off the text block, so even the very end of a frame has to
    // be checked against the size.
    for (std::size_t cut : {std::size_t(1), std::size_t(10), bytes.size() - 1}) {
        ops.clear();
        EXPECT_FALSE(readPageDraw(bytes.data(), cut, ops)) << "cut at " << cut;
    }
    // A byte that is no operation's kind, behind a frame that is otherwise whole.
    bytes.push_back(99);
    ops.clear();
    EXPECT_FALSE(readPageDraw(bytes.data(), bytes.size(), ops));
    // The three good operations before the bad byte stay in the list although the read failed.
    // Callers have to go by the result, not by whether the list holds something.
    EXPECT_EQ(ops.size(), 3u);
}

namespace {

// A stored setting as the page keeps it.
std::string stored(const FakePage& page, const std::string& key) {
    // "(none)" can't be mistaken for a value the game stored, since those begin with "i:" or "s:".
    auto it = page.storage.find(key);
    return it == page.storage.end() ? "(none)" : it->second;
}

// Ends the page's open transactions and hands each result to the store under its id. Until this
// runs, the store can't know how a write went.
void finish(FakePage& page, BrowserStore& store) {
    page.finish([&](int id, PageStorage r) { store.finished(id, r); });
}

}  // namespace

TEST(WebPrefs, AFailedTransactionLeavesTheStorageAsItWasAndGoesAgainWhole) {
    // Values carry their type in front: "i:" for a number, "s:" for a text.
    const std::map<std::string, std::string> before = {{"A", "i:1"}, {"B", "s:bee"}, {"C", "i:3"}};
    struct Case {
        const char* name;
        std::vector<PrefChange> batch;
        std::map<std::string, std::string> after;  // once it went through
    };
    // The expected storage includes E, which comes from the second write. The batches touch some
    // keys twice or change a key's type, so both the order within a batch and the last value given
    // for a key count.
    const std::vector<Case> cases = {
        {"sets",
         {PrefChange::set("A", 10), PrefChange::set("D", std::string("new")), PrefChange::set("B", 20)},
         {{"A", "i:10"}, {"B", "i:20"}, {"C", "i:3"}, {"D", "s:new"}, {"E", "i:9"}}},
        {"sets and deletes",
         {PrefChange::erase("A"), PrefChange::set("C", 30), PrefChange::erase("B"), PrefChange::set("A", 11)},
         {{"A", "i:11"}, {"C", "i:30"}, {"E", "i:9"}}},
        {"a clear, then sets",
         {PrefChange::clear(), PrefChange::set("F", 5), PrefChange::set("A", 12)},
         {{"A", "i:12"}, {"F", "i:5"}, {"E", "i:9"}}},
    };
    for (const Case& c : cases) {
        FakePage page;
        page.storage = before;
        BrowserStore store(page);
        // Makes the first batch fail; the write that follows goes through.
        page.failAt = 1;
        EXPECT_TRUE(store.apply(c.batch).ok()) << c.name << ": not known to fail before the page says so";
        EXPECT_TRUE(store.unsettled()) << c.name;
        finish(page, store);
        // The batch changes several keys, so a single one of them reaching the storage would show
        // here.
        EXPECT_EQ(page.storage, before) << c.name << ": a refused transaction changed the storage";
        auto told = store.settled();
        ASSERT_TRUE(told) << c.name;
        EXPECT_EQ(told->problem, SaveProblem::Full) << c.name;
        EXPECT_TRUE(store.unsettled()) << c.name << ": the refused keys wait for the next write";

        // The next write takes the whole refused batch along, in one transaction.
        EXPECT_FALSE(store.apply({PrefChange::set("E", 9)}).ok()) << c.name << ": still failing until told otherwise";
        finish(page, store);
        // In the second case A is deleted and then set to 11, C becomes 30 and B goes, all from
        // the refused batch, and E arrives with the new write. Sending the new write alone would
        // leave A at 1 and B in place.
        EXPECT_EQ(page.storage, c.after) << c.name;
        told = store.settled();
        ASSERT_TRUE(told) << c.name;
        EXPECT_TRUE(told->ok()) << c.name;
        EXPECT_FALSE(store.unsettled()) << c.name;
    }
}

TEST(WebPrefs, ABatchThatGoesThroughIsStoredAndReadBackByTheNextVisit) {
    FakePage page;
    // Besides two good entries there is one with an unknown type in front and one whose key is not
    // of the game's form.
    page.storage = {{"A", "i:1"}, {"B", "s:bee"}, {"BAD", "x:damaged"}, {"not ours!", "s:kept"}};
    {
        // The inner block ends this store before the next visit opens its own, so what is read
        // later can only come from the page.
        BrowserStore store(page);
        EXPECT_FALSE(store.get("BAD")) << "a damaged value reads as absent";
        EXPECT_FALSE(store.get("not ours!"));
        // The text has a colon of its own, so just the one behind the type may be taken as the
        // separator.
        ASSERT_TRUE(store.apply({PrefChange::set("A", -7), PrefChange::erase("B"), PrefChange::set("C", std::string("湯:のみ"))})
                        .ok());
        finish(page, store);
        EXPECT_FALSE(store.unsettled());
    }
    EXPECT_EQ(stored(page, "A"), "i:-7");
    EXPECT_EQ(stored(page, "B"), "(none)");
    EXPECT_EQ(stored(page, "C"), "s:湯:のみ");
    EXPECT_EQ(stored(page, "not ours!"), "s:kept");
    // A second store on the same page stands for the next visit and reads the storage afresh.
    BrowserStore again(page);
    EXPECT_EQ(again.get("A"), PrefValue(-7));
    EXPECT_EQ(again.get("C"), PrefValue(std::string("湯:のみ")));
    EXPECT_FALSE(again.get("B"));
}

TEST(WebPrefs, EntriesNotTheGamesAreReadPastAndLeftAsTheyAre) {
    FakePage page;
    // Three keys the game would not use: an empty one, a single NUL and one with a space. The
    // fourth has a usable key but a NUL in its value; its length of 5 is given because the text
    // would otherwise end at "s:a".
    const std::map<std::string, std::string> foreign = {
        {"", "x"}, {std::string(1, '\0'), "y"}, {"other app", "s:z"}, {"NUL", std::string("s:a\0b", 5)}};
    page.storage = foreign;
    page.storage["A"] = "i:1";
    {
        BrowserStore store(page);
        EXPECT_FALSE(store.get("NUL")) << "a value with a NUL reads as absent";
        // Just A is left once the four foreign entries are passed over.
        EXPECT_EQ(store.all().size(), 1u) << "entries not the game's were read";
        // A clear may delete the game's own entries and no others: the page's storage can be
        // shared with other programs.
        ASSERT_TRUE(store.apply({PrefChange::clear()}).ok());
        ASSERT_TRUE(store.apply({PrefChange::set("A", 2)}).ok());
        finish(page, store);
    }
    EXPECT_EQ(stored(page, "A"), "i:2");
    // This covers the entry named NUL too: a value that reads as absent must still survive the
    // clear.
    for (const auto& [k, v] : foreign) EXPECT_EQ(stored(page, k), v) << "a foreign entry was changed";
}

TEST(WebPrefs, AWriteCountsAsStoredOnlyOnceItsTransactionHasCompleted) {
    FakePage page;
    WebPrefs prefs(page);
    // Does what finish() above does, for the store inside WebPrefs.
    auto end = [&] { page.finish([&](int id, PageStorage r) { prefs.browserStore().finished(id, r); }); };
    prefs.setInt("INIT", 1);
    EXPECT_TRUE(prefs.hasUnsaved()) << "stored before the transaction ended";
    end();
    // A write that succeeds with no failure before it is not worth telling the player.
    EXPECT_EQ(prefs.takeNotice(), Prefs::Notice::None);
    EXPECT_FALSE(prefs.hasUnsaved());
    // A transaction that fails is told as on the desktop; the next pause sends it again.
    page.failAt = 2;
    prefs.setInt("X", 4);
    end();
    EXPECT_EQ(prefs.takeNotice(), Prefs::Notice::Failed);
    EXPECT_EQ(prefs.problem(), SaveProblem::Full);
    // The value is served from memory, so play goes on as if it had been stored.
    EXPECT_EQ(prefs.getInt("X", 0), 4) << "the game lost the value for the visit";
    EXPECT_TRUE(prefs.hasUnsaved());
    EXPECT_EQ(stored(page, "X"), "(none)");
    // No value changes here; the flush alone has to send the refused write again, which the one
    // open transaction below proves.
    prefs.flush();
    EXPECT_EQ(page.open.size(), 1u) << "the pause sent nothing again";
    end();
    // Recovered is told because a failure was told before; the first write, which never failed,
    // gave None.
    EXPECT_EQ(prefs.takeNotice(), Prefs::Notice::Recovered);
    EXPECT_FALSE(prefs.hasUnsaved());
    EXPECT_EQ(stored(page, "X"), "i:4");
}

TEST(WebPrefs, StorageThatCannotBeUsedIsReportedAndTheGameKeepsItsValuesForTheVisit) {
    FakePage page;
    // Has to be set before WebPrefs is built. The problem is then known right after the first
    // write, without any transaction being ended.
    page.storageUsable = false;
    WebPrefs prefs(page);
    prefs.setInt("INIT", 1);
    EXPECT_EQ(prefs.problem(), SaveProblem::Unavailable);
    EXPECT_EQ(prefs.getInt("INIT", 0), 1);
    EXPECT_TRUE(prefs.hasUnsaved());
}

TEST(WebInput, EachPageKeyAsksForItsCommand) {
    using CK = CommandKind;
    struct Case {
        int code;
        std::optional<Command> want;
    };
    // The item keys run from kPageKeyItem1 to kPageKeyItem1 + 5 and give slots 0 to 5. The codes
    // just below and just above that range are listed to pin both ends, along with zero, a
    // negative and another unused code.
    const std::vector<Case> cases = {
        {kPageKeyLeft, Command{CK::Left}},         {kPageKeyRight, Command{CK::Right}},
        {kPageKeyBack, Command{CK::Back}},         {kPageKeyEscape, Command{CK::Escape}},
        {kPageKeyNext, Command{CK::FocusNext}},    {kPageKeyPrevious, Command{CK::FocusPrevious}},
        {kPageKeyPress, Command{CK::Press}},       {kPageKeyItem1, Command{CK::Item, 0}},
        {kPageKeyItem1 + 1, Command{CK::Item, 1}}, {kPageKeyItem1 + 2, Command{CK::Item, 2}},
        {kPageKeyItem1 + 3, Command{CK::Item, 3}}, {kPageKeyItem1 + 4, Command{CK::Item, 4}},
        {kPageKeyItem1 + 5, Command{CK::Item, 5}}, {0, std::nullopt},
        {8, std::nullopt},                         {kPageKeyItem1 - 1, std::nullopt},
        {kPageKeyItem1 + 6, std::nullopt},         {-1, std::nullopt},
    };
    for (const Case& c : cases) {
        std::optional<Command> got = pageKeyCommand(c.code);
        // Stops the test if one side has a command and the other has not, so the comparisons below
        // never read an empty optional.
        ASSERT_EQ(got.has_value(), c.want.has_value()) << "code " << c.code;
        if (got) {
            EXPECT_EQ(got->kind, c.want->kind) << "code " << c.code;
            EXPECT_EQ(got->item, c.want->item) << "code " << c.code;
        }
    }
}

TEST(WebInput, APointerReachesTheCanvasThroughTheLetterboxAndAPressOnTheBarsIsNone) {
    // 640 x 1136 units at half size in a 1000 x 568 output: bars of 180 pixels left and right.
    Viewport vp;
    // At this scale the canvas is 640 * 0.5 = 320 pixels wide, which leaves (1000 - 320) / 2 = 180
    // on either side, and 1136 * 0.5 = 568 high, which fills the output.
    vp.k = 0.5f;
    vp.offX = 180;
    vp.offY = 0;
    vp.canvas = {640, 1136};
    vp.outW = 1000;
    vp.outH = 568;
    struct Case {
        Vec2 px;
        bool down;
        std::optional<Vec2> want;
    };
    // Pixels run down and units run up: 340, 284 gives (340 - 180) / 0.5 = 320 and 1136 - 284 /
    // 0.5 = 568. Pixel 500 is still on the canvas and 501 is not. The release at 900 gives (900 -
    // 180) / 0.5 = 1440, far outside the 640 units, and is passed on all the same, or a press
    // begun on the canvas would never end.
    const std::vector<Case> cases = {
        {{180, 0}, true, Vec2{0, 1136}},       // the canvas's upper-left corner (y up in units)
        {{500, 568}, true, Vec2{640, 0}},      // its lower-right corner
        {{340, 284}, true, Vec2{320, 568}},    // the middle
        {{179, 284}, true, std::nullopt},      // the left bar
        {{501, 100}, true, std::nullopt},      // the right bar
        {{900, 284}, false, Vec2{1440, 568}},  // a release on the bar still ends the tap
    };
    for (const Case& c : cases) {
        std::optional<Vec2> got = pagePointer(vp, c.down, c.px);
        ASSERT_EQ(got.has_value(), c.want.has_value()) << c.px.x << "," << c.px.y;
        if (got) {
            EXPECT_FLOAT_EQ(got->x, c.want->x);
            EXPECT_FLOAT_EQ(got->y, c.want->y);
        }
    }
}

namespace {

// What a frame of one picture, tinted, draws: one fill or one picture, and its colour.
struct Drawn {
    // No case expects Begin, so a frame that drew nothing can't match by accident.
    K kind = K::Begin;
    PageRgba color;
};
// Builds a scene with a single tinted image, tells the page what it should know of that picture,
// draws once and returns the one fill or picture in the last frame. The tint is put into the
// scene's JSON as text, so it has to be a valid array there.
Drawn drawnPicture(PagePicture facts, const std::string& tint) {
    mz::test::EngineKit k;
    k.assets().sprite("pic");
    k.writeScene("S", R"([ { "name": "p", "rect": [100, 100, 200, 50], "image": { "sprite": "pic", "color": )" + tint +
                          " } } ]");
    EXPECT_TRUE(k.engine().loadScene("S")) << k.issues();
    FakePage page;
    // Must be in place before the canvas draws, since the choice between fill and picture rests on
    // these facts.
    page.pictures["pic"] = facts;
    WebCanvas canvas(page, {});
    canvas.draw(k.engine(), fitViewport(k.engine(), 640, 1136), nullptr);
    std::vector<Drawn> drawn;
    if (!page.frames.empty())
        for (const Op& op : page.frames.back())
            if (op.kind == K::Fill || op.kind == K::Picture) drawn.push_back({op.kind, op.color});
    // More than one operation is wrong too: the picture must not be drawn on top of its own fill.
    EXPECT_EQ(drawn.size(), 1u);
    return drawn.empty() ? Drawn{} : drawn[0];
}

}  // namespace

TEST(WebCanvas, AOneColourPictureIsAFillOfItsOwnColourTimesTheTintAnyOtherCarriesTheTint) {
    struct Case {
        std::uint32_t rgba;  // 0: not one colour
        const char* tint;
        K kind;
        PageRgba want;
    };
    // Red is the highest byte and alpha the lowest. For 0x2060C0FF with the tint 1, 0.5, 0.25,
    // 0.5: red stays 0x20, green is 96 * 0.5 = 48, blue is 192 * 0.25 = 48, and alpha is 255 * 0.5
    // = 127.5, rounded up to 128. A picture that is not one colour carries the tint alone: 0.2 *
    // 255 = 51.
    const std::vector<Case> cases = {
        {0x2060C0FF, "[1, 1, 1, 1]", K::Fill, {0x20, 0x60, 0xC0, 0xFF}},
        {0x00FF00FF, "[1, 1, 1, 1]", K::Fill, {0, 255, 0, 255}},
        {0x0000FFFF, "[1, 1, 1, 1]", K::Fill, {0, 0, 255, 255}},
        {0xFF000080, "[1, 1, 1, 1]", K::Fill, {255, 0, 0, 128}},
        {0x2060C0FF, "[1, 0.5, 0.25, 0.5]", K::Fill, {0x20, 0x30, 0x30, 128}},
        {0xFFFFFFFF, "[0.2, 0.4, 0.8, 1]", K::Fill, {51, 102, 204, 255}},
        {0, "[0.2, 0.4, 0.8, 0.5]", K::Picture, {51, 102, 204, 128}},
        {0, "[1, 1, 1, 1]", K::Picture, {255, 255, 255, 255}},
    };
    for (const Case& c : cases) {
        // An rgba of 0 also switches both flags off, which makes the case an ordinary picture.
        PagePicture facts{-1, 4, 4, c.rgba != 0, c.rgba != 0, c.rgba};
        Drawn d = drawnPicture(facts, c.tint);
        EXPECT_EQ(d.kind, c.kind) << std::hex << c.rgba;
        EXPECT_EQ(d.color, c.want) << std::hex << c.rgba << " tinted " << c.tint << ": got " << std::dec << int(d.color.r)
                                   << "," << int(d.color.g) << "," << int(d.color.b) << "," << int(d.color.a);
    }
}

namespace {

// The whole game on the fake page, as the browser runs it.
struct WebGameKit {
    // `stored`: the page's storage as the game finds it.
    explicit WebGameKit(int w = 1170, int h = 2532, std::map<std::string, std::string> stored = {}) {
        // The storage has to be filled before the game is built on the page, or the game would not
        // find these values at its start.
        page.storage = std::move(stored);
        WebGameSetup setup;
        setup.assets = MZ_TEST_ASSETS;
        setup.data = data.path();
        setup.storeWebPrefix = "https://store.example/app?id=";
        setup.addControllers = registerControllers;
        setup.firstScene = firstSceneName;
        setup.stateDoc = [](Engine& engine, const Prefs& prefs) { return jsonLine(buildStateDoc(engine, prefs)); };
        game = std::make_unique<WebGame>(page, WebFontMetrics{}, std::move(setup));
        EXPECT_EQ(game->start(w, h), 0);
        // A frame of no length, so that the title is drawn before a test looks at it or asks for a
        // button.
        game->frame(0);
    }
    // The page ends each frame's storage transactions before the next, as a quick browser does.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            game->frame(1.0 / 30);
            page.finish([&](int id, PageStorage r) { game->storageDone(id, r); });
        }
    }
    // A tap where the page would send it, at "x,y" pixels (findButton's answer).
    void tap(const std::string& at) {
        // Leaves this function but not the test that called it; the failure is recorded and the
        // test runs on.
        ASSERT_FALSE(at.empty()) << "no button to tap";
        // std::stof stops at the comma, so "585,1200" gives 585 for x and the part behind the
        // comma gives 1200 for y.
        float x = std::stof(at), y = std::stof(at.substr(at.find(',') + 1));
        tapAt(x, y);
    }
    void tapAt(float x, float y) {
        // Press and release both arrive before the next frame, as a very quick tap would; the
        // frames after them let the game react.
        game->pointer(true, x, y);
        game->pointer(false, x, y);
        frames(3);
    }
    test::TempFolder data{"mz_web"};
    FakePage page;
    // Declared last and so destroyed first, before the page and the data folder it was built on.
    std::unique_ptr<WebGame> game;
};

// Throws if the game's state is not valid JSON, which fails the test that asked.
nlohmann::json stateOf(WebGame& game) { return nlohmann::json::parse(game.state()); }

}  // namespace

TEST(WebGame, TheTitleIsOneReadableFramePerDrawWithItsPicturesAndTexts) {
    WebGameKit k;
    // The kit has run a single frame so far, and that must have drawn exactly once.
    ASSERT_EQ(k.page.frames.size(), 1u);
    int pictures = 0, texts = 0;
    for (const Op& op : k.page.frames[0]) {
        pictures += op.kind == K::Picture;
        texts += op.kind == K::Block;
    }
    EXPECT_GT(pictures, 3);
    EXPECT_GT(texts, 0);
    EXPECT_TRUE(k.page.failures.empty());
    // Nothing moved: no frame is drawn again.
    k.frames(1);
    // Draws whatever the timed frame before it may have left to draw, so the count is taken from a
    // picture at rest.
    k.game->frame(0);
    std::size_t drawn = k.page.frames.size();
    k.game->frame(0);
    EXPECT_EQ(k.page.frames.size(), drawn);
}

TEST(WebGame, ATapThroughTheLetterboxPressesTheButtonAndOneOnTheBarsDoesNothing) {
    // A wide output: the title's canvas sits between bars left and right.
    WebGameKit k(2400, 1136);
    std::string at = k.game->findButton("TitleMgr", "PushBtn", "NEWGAME");
    ASSERT_FALSE(at.empty());
    // S_START can't be reached while the story is closed, so its appearing later proves that the
    // tap on NEWGAME worked.
    ASSERT_TRUE(k.game->findButton("TitleMgr", "PushBtn", "S_START").empty());
    // The same height on the left bar.
    k.tapAt(10, std::stof(at.substr(at.find(',') + 1)));
    EXPECT_TRUE(k.game->findButton("TitleMgr", "PushBtn", "S_START").empty());
    k.tap(at);
    // Thirty frames of 1/30 s: one second for the story to open.
    k.frames(30);
    EXPECT_FALSE(k.game->findButton("TitleMgr", "PushBtn", "S_START").empty()) << "the story did not open";
}

TEST(WebGame, PageKeysPlayTheGameTurnsStepsBackAndEachDigitItsOwnSlot) {
    // A game with a full bar, stored as the page keeps it.
    WebGameKit k(1170, 2532,
                 {{"INIT", "i:1"},
                  {"FLG", "s:1,0,0,0,0,0,0,0,0,0,0,0,0"},
                  {"ITEM", "s:1,0,0,0,1,0,1,1,1,0,0,1,0,0"},
                  {"HAVING", "s:ITEM_YUNOMI,ITEM_FUTON,ITEM_GETA,ITEM_KEY,ITEM_LUMP,ITEM_SAW"}});
    k.tap(k.game->findButton("TitleMgr", "PushBtn", "LOADGAME"));
    k.frames(120);  // the fade to the game and its fade-in
    // The steps below start from this room, so the test stops here if the saved game did not open.
    ASSERT_EQ(stateOf(*k.game)["room"], "A");
    struct Step {
        int code;
        const char* field;
        nlohmann::json want;
    };
    // The steps build on one another. Right from A leads to B and left leads back; left again from
    // A goes round to D, and right returns. Slots count from 0, so the first item key selects 0.
    // The unknown code 99 must leave slot 1 selected.
    const std::vector<Step> steps = {
        {kPageKeyRight, "room", "B"},       {kPageKeyLeft, "room", "A"},        {kPageKeyLeft, "room", "D"},
        {kPageKeyRight, "room", "A"},       {kPageKeyItem1, "selected", 0},     {kPageKeyItem1 + 3, "selected", 3},
        {kPageKeyItem1 + 5, "selected", 5}, {kPageKeyItem1 + 1, "selected", 1}, {99, "selected", 1},
    };
    for (const Step& s : steps) {
        k.game->key(s.code);
        // A third of a second for a turn or a selection to finish before the state is read and the
        // next key is sent.
        k.frames(10);
        EXPECT_EQ(stateOf(*k.game)[s.field], s.want) << "after key " << s.code;
    }
    k.game->key(kPageKeyEscape);
    k.frames(10);
    EXPECT_EQ(stateOf(*k.game)["windows"]["setting"], true);
    // A paused page takes no keys.
    k.game->key(kPageKeyEscape);
    k.frames(10);
    k.game->pause(true);
    // The key has to be dropped, not kept for later: the pause ends right after it, ten more
    // frames run, and the room is still A.
    k.game->key(kPageKeyRight);
    k.game->pause(false);
    k.frames(10);
    EXPECT_EQ(stateOf(*k.game)["room"], "A");
}
