// Layout rules over every view, from the real scene data at every screen shape: what the
// player taps (and the picture of what it belongs to) stays clear of the arrows and the
// corner buttons, and every text lies inside its box and its window.
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>

#include "GameTestKit.h"
#include "SceneTestKit.h"
#include "backends/sdl/Fonts.h"
#include "backends/sdl/Renderer.h"
#include "backends/sdl/Screenshot.h"
#include "data/Const.h"
#include "core/RoomRootMgr.h"
#include "rooms/Room.h"
#include "rooms/a/RoomMgr_A_1_2.h"
#include "title/TitleMgr.h"
#include "ending/EndingMgr.h"
#include "platform/KeyFocus.h"

using namespace mz;
using mz::test::GameKit;

namespace {

// A box in the room view's own measure: upper-left origin, y down, as the pictures are drawn.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    float area(const Rect& o) const {
        float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        float x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
        return x1 > x0 && y1 > y0 ? (x1 - x0) * (y1 - y0) : 0;
    }
    bool inside(const Rect& o, float slack) const {
        return x >= o.x - slack && y >= o.y - slack && x + w <= o.x + o.w + slack && y + h <= o.y + o.h + slack;
    }
};
std::ostream& operator<<(std::ostream& os, const Rect& r) {
    return os << "[" << r.x << ", " << r.y << ", " << r.w << ", " << r.h << "]";
}

// A canvas box (lower-left origin, y up) measured from the upper-left corner of `frame`.
Rect inFrame(Box b, const View& frame) {
    Affine m = frame.localToWorld();
    Box f = frame.localBox();
    Vec2 a = m.apply({f.x, f.y}), c = m.apply({f.x + f.w, f.y + f.h});
    float left = std::min(a.x, c.x), top = std::max(a.y, c.y);
    return {b.x - left, top - (b.y + b.h), b.w, b.h};
}
Rect rectOf(const View& v, const View& frame) {
    Affine m = v.localToWorld();
    Box l = v.localBox();
    Vec2 a = m.apply({l.x, l.y}), c = m.apply({l.x + l.w, l.y + l.h});
    return inFrame({std::min(a.x, c.x), std::min(a.y, c.y), std::fabs(c.x - a.x), std::fabs(c.y - a.y)}, frame);
}

bool isHintButton(const View& v) { return v.button() && v.button()->handler == "pushHintBtn"; }

// The opaque part of a picture, for asking where its ink lies.
class Coverage {
public:
    explicit Coverage(const std::string& sprite) {
        std::string path = std::string(MZ_TEST_ASSETS) + "/images/" + sprite + ".png";
        SDL_Surface* raw = IMG_Load(path.c_str());
        if (raw) s_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
    }
    ~Coverage() { SDL_FreeSurface(s_); }
    bool loaded() const { return s_ != nullptr; }
    // Area (in view units) of the picture, drawn into `box`, that is mostly opaque and lies in `band`.
    float inkIn(const Rect& box, const Rect& band) const {
        if (!s_ || box.area(band) <= 0) return 0;
        float sx = box.w / float(s_->w), sy = box.h / float(s_->h);
        int x0 = std::max(0, int((band.x - box.x) / sx)), x1 = std::min(s_->w, int((band.x + band.w - box.x) / sx) + 1);
        int y0 = std::max(0, int((band.y - box.y) / sy)), y1 = std::min(s_->h, int((band.y + band.h - box.y) / sy) + 1);
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            auto* row = static_cast<const Uint8*>(s_->pixels) + y * s_->pitch;
            for (int x = x0; x < x1; ++x) {
                float px = box.x + (x + 0.5f) * sx, py = box.y + (y + 0.5f) * sy;
                bool in = px >= band.x && px <= band.x + band.w && py >= band.y && py <= band.y + band.h;
                n += in && row[x * 4 + 3] >= 160;
            }
        }
        return n * sx * sy;
    }

private:
    SDL_Surface* s_ = nullptr;
};

const Coverage& coverage(const std::string& sprite) {
    static std::map<std::string, std::unique_ptr<Coverage>> cache;
    auto& c = cache[sprite];
    if (!c) c = std::make_unique<Coverage>(sprite);
    return *c;
}

struct Band {
    std::string name;
    Rect r;
};

// The buttons the game draws over a room: the arrows it shows, settings, the room's bulbs.
std::vector<Band> bandsOver(GameMgr& m, View& room, const View& frame) {
    std::vector<Band> out;
    for (auto* b : {inside(m).buttonL, inside(m).buttonR, inside(m).buttonB})
        if (b->shown()) out.push_back({b->name(), rectOf(*b, frame)});
    if (View* s = inside(m).roomRootObj->parent()->find("settingBtn")) out.push_back({s->name(), rectOf(*s, frame)});
    std::function<void(View&)> walk = [&](View& v) {
        if (isHintButton(v)) out.push_back({v.name(), rectOf(v, frame)});
        for (auto& c : v.children()) walk(*c);
    };
    walk(room);
    return out;
}

// A thing in a view: a hotspot, a picture layer, or something the room's rows mark as drawn
// into its pictures (a lock plate, a drawer). Full-view covers (a close-up, the call window)
// hide the arrows' purpose anyway and are not things under them.
void checkThings(GameMgr& m, View& room, const View& frame, const std::string& shape, const Room* rows) {
    auto bands = bandsOver(m, room, frame);
    if (rows) {
        Rect view = rectOf(room, frame);
        for (const DrawnThing& d : rows->table().drawn) {
            Rect r{view.x + d.x, view.y + d.y, d.w, d.h};
            for (auto& band : bands)
                if (r.area(band.r) > 0)
                    ADD_FAILURE() << shape << " " << room.name() << ": " << d.thing << " " << r
                                  << " (drawn in its picture) lies under " << band.name;
        }
    }
    std::function<void(View&, const std::string&)> walk = [&](View& v, const std::string& path) {
        for (auto& cp : v.children()) {
            View& c = *cp;
            std::string p = path + "/" + c.name();
            Rect r = rectOf(c, frame);
            bool cover = r.w >= 600 && r.h >= 600;
            bool scenery = r.w >= 600;  // a layer across the whole view: wall, door pair, veil
            if (!isHintButton(c) && !cover) {
                for (auto& band : bands) {
                    if (c.button() && r.area(band.r) > 0)
                        ADD_FAILURE() << shape << " " << p << " " << r << " (a hotspot) lies under " << band.name;
                    const auto& img = c.image();
                    if (img && !img->sprite.empty() && c.name() != "bg" && !scenery) {
                        const Coverage& ink = coverage(img->sprite);
                        EXPECT_TRUE(ink.loaded()) << img->sprite;
                        // A frame's corner may touch a button; a thing may not lie under it.
                        float a = ink.inkIn(r, band.r);
                        if (a > 0.1f * band.r.w * band.r.h)
                            ADD_FAILURE() << shape << " " << p << " (" << img->sprite << ") shows " << a
                                          << " units² under " << band.name;
                    }
                }
            }
            walk(c, p);
        }
    };
    walk(room, room.name());
}

// Progress late in the game: most things found and used, so the views show their later layers.
void lateProgress(GameKit& k) {
    k.prefs().setString(Const::KEY_ITEM, "2,2,2,2,2,2,1,2,1,2,2,2,2,1");
    k.prefs().setString(Const::KEY_FLG, "1,1,1,1,1,1,1,1,1,1,0,1,1");
}

struct Shape {
    int w, h;
};
const Shape kShapes[] = {{640, 1136}, {1080, 2160}, {375, 812}, {1170, 2532}, {1080, 1920}, {768, 1024}};

TEST(LayoutRules, ThingsToTapStayClearOfTheArrowsAndCornerButtons) {
    for (auto shape : kShapes) {
        for (bool late : {false, true}) {
            GameKit k;
            k.setScreen(shape.w, shape.h);
            k.start();
            if (late) {
                lateProgress(k);
                k.restart();
            }
            k.settle();
            auto& m = k.mgr();
            std::string name = std::to_string(shape.w) + "x" + std::to_string(shape.h) + (late ? " late" : "");
            auto rooms = k.rooms();
            ASSERT_GT(rooms.size(), 40u);
            for (auto* r : rooms) {
                m.PushRoomBtn(r->roomStr);
                k.frames(2);
                ASSERT_EQ(m.currentRoomKey(), r->roomStr);
                checkThings(m, *r->view(), *inside(m).roomRootObj, name, dynamic_cast<const Room*>(r));
            }
        }
    }
}

// --- The band over a tall screen ---------------------------------------------------------

// CSS px of `units` on a phone `cssWidth` px wide, where the 640 units fill the width.
float css(float units, float cssWidth) { return units * cssWidth / 640; }

// The settings button and the shown bulbs of the room on screen, left to right.
std::vector<const View*> frameRow(GameMgr& m, View& room) {
    std::vector<const View*> out;
    std::function<void(View&)> walk = [&](View& v) {
        if (isHintButton(v) && v.activeInHierarchy()) out.push_back(&v);
        for (auto& c : v.children()) walk(*c);
    };
    walk(room);
    out.push_back(inside(m).settingBtn);
    return out;
}

struct BandCase {
    int w, h;
    bool rowInBand;  // the settings button and the bulbs move up into the band
};
const BandCase kBandCases[] = {{1170, 2532, true}, {1080, 2160, true}, {1125, 2436, true}, {750, 1334, false}, {640, 1136, false}};

// What lies above the game area: the screen's top down to the area's top edge, in the
// area's measure (so its y is negative).
Rect bandOf(GameKit& k) {
    Rect screen = rectOf(k.engine().scene()->root(), *inside(k.mgr()).mainObj);
    return {0, screen.y, 640, -screen.y};
}

TEST(LayoutRules, TheFrameButtonsMoveIntoTheBandOverATallScreen) {
    for (const BandCase& c : kBandCases) {
        GameKit k;
        k.setScreen(c.w, c.h);
        k.start();
        k.settle();
        auto& m = k.mgr();
        const std::string shape = std::to_string(c.w) + "x" + std::to_string(c.h);
        const View& area = *inside(m).mainObj;
        const Rect band = bandOf(k);
        int rowsSeen = 0;
        for (auto* r : k.rooms()) {
            m.PushRoomBtn(r->roomStr);
            k.frames(2);
            View& room = *r->view();
            // The room's picture is never cut by the screen's edge.
            EXPECT_GE(rectOf(room, area).y, band.y - 0.01f) << shape << " " << r->roomStr;
            auto row = frameRow(m, room);
            if (row.size() > 1) ++rowsSeen;
            for (std::size_t i = 0; i < row.size(); ++i) {
                const View& b = *row[i];
                Rect box = rectOf(b, area);
                const std::string what = shape + " " + r->roomStr + " " + b.name() + " ";
                // The targets keep their size: 44 CSS px on a 360-px phone and on a 390-px one.
                for (float phone : {360.0f, 390.0f})
                    EXPECT_GE(css(std::min(box.w, box.h), phone), 44) << what << box;
                if (c.rowInBand) {
                    // In the band, centred in it, with 16 units to the screen's top and to the room.
                    EXPECT_TRUE(box.inside(Rect{0, band.y + 16, 640, band.h - 32}, 0)) << what << box << " band " << band;
                    EXPECT_NEAR(box.y + box.h / 2, band.y + band.h / 2, 0.01f) << what;
                } else {
                    // Where the scene data and the rooms place them: 8 units under the room view's top.
                    EXPECT_NEAR(box.y, 8, 0.01f) << what << box;
                }
                // Side by side with 8 CSS px between neighbours even on a 360-px phone.
                if (i > 0) {
                    Rect prev = rectOf(*row[i - 1], area);
                    EXPECT_GE(css(box.x - (prev.x + prev.w), 360), 8) << what << "after " << row[i - 1]->name();
                }
            }
            // Tab reads the row first, from the left; nothing else that takes a tap lies in the band.
            auto reach = reachableButtons(k.engine());
            if (c.rowInBand && m.arrowsShown()) {
                ASSERT_GE(reach.size(), row.size()) << shape << " " << r->roomStr;
                for (std::size_t i = 0; i < row.size(); ++i)
                    EXPECT_EQ(reach[i].button, row[i]) << shape << " " << r->roomStr << " focus " << i << " is "
                                                       << reach[i].button->path();
            }
            for (const Reachable& hit : reach) {
                if (std::find(row.begin(), row.end(), hit.button) != row.end()) continue;
                Rect box = rectOf(*hit.button, area);
                EXPECT_LE(box.area(band), 0) << shape << " " << r->roomStr << " " << hit.button->path() << " " << box;
            }
        }
        EXPECT_GT(rowsSeen, 20) << shape;

        // The save notice, drawn over every scene, hangs under the row wherever it is.
        m.PushRoomBtn("C_1");
        k.app().setStorageFault(SaveProblem::Full);
        m.updateValue(Const::ITEM_YUNOMI, GameMgr::UPDATE_GET);
        k.frames(1);
        View* notice = k.engine().scene()->root().find("saveNotice");
        ASSERT_TRUE(notice && notice->activeInHierarchy()) << shape;
        Rect noticeBox = rectOf(*notice, area);
        EXPECT_GE(noticeBox.y, band.y) << shape << " the notice is off the screen";
        for (const View* b : frameRow(m, *m.room("C_1")->view()))
            EXPECT_LE(noticeBox.area(rectOf(*b, area)), 0) << shape << " the notice " << noticeBox << " covers " << b->name();
    }
}

// While a window or a fade is up, its cover darkens the band too and nothing there reacts.
TEST(LayoutRules, CoversReachOverTheBand) {
    struct Cover {
        const char* name;
        void (*open)(GameKit&);
        View* (*cover)(GameMgr&);
    };
    const Cover covers[] = {
        {"fade-in", [](GameKit& k) { k.frames(1); }, [](GameMgr& m) { return inside(m).fadeImg; }},
        {"item", [](GameKit& k) { k.settle(); k.mgr().updateValue(Const::ITEM_YUNOMI, GameMgr::UPDATE_GET); },
         [](GameMgr& m) { return inside(m).itemDetailWindow->find("dim"); }},
        {"hint", [](GameKit& k) { k.settle(); k.mgr().showHint("ヒントの文"); },
         [](GameMgr& m) { return inside(m).hintWindow->find("dim"); }},
        {"video offer", [](GameKit& k) { k.settle(); k.mgr().showHintSp("秘密", Const::HINT_C_1_A); },
         [](GameMgr& m) { return inside(m).movieWindow->find("dim"); }},
        {"settings", [](GameKit& k) { k.settle(); k.mgr().PushRootBtn(4); },
         [](GameMgr& m) { return inside(m).settingWindow->find("dim"); }},
        {"log", [](GameKit& k) { k.settle(); k.mgr().PushRootBtn(4); k.mgr().PushLogBtn(1); },
         [](GameMgr& m) { return inside(m).logWindow->find("dim"); }},
        {"futon", [](GameKit& k) { k.settle(); k.mgr().futonFade(); k.seconds(0.3); },
         [](GameMgr& m) { return inside(m).futonFadeImg; }},
        {"escape", [](GameKit& k) { k.settle(); k.mgr().endAnimation(); k.seconds(1); },
         [](GameMgr& m) { return inside(m).fadeImg; }},
    };
    for (const BandCase& c : kBandCases) {
        if (!c.rowInBand) continue;
        for (const Cover& cover : covers) {
            GameKit k;
            k.setScreen(c.w, c.h);
            k.start();
            auto& m = k.mgr();
            m.PushRoomBtn("C_1");  // a view with three bulbs
            cover.open(k);
            k.frames(1);
            const std::string what = std::to_string(c.w) + "x" + std::to_string(c.h) + " " + cover.name;
            View* cv = cover.cover(m);
            ASSERT_NE(cv, nullptr) << what;
            ASSERT_TRUE(cv->activeInHierarchy()) << what;
            const View& area = *inside(m).mainObj;
            const Rect band = bandOf(k);
            EXPECT_TRUE(band.inside(rectOf(*cv, area), 0.01f)) << what << ": " << rectOf(*cv, area) << " band " << band;
            auto row = frameRow(m, *m.room("C_1")->view());
            for (const Reachable& hit : reachableButtons(k.engine()))
                EXPECT_TRUE(std::find(row.begin(), row.end(), hit.button) == row.end())
                    << what << ": " << hit.button->path() << " can be pressed under the cover";
            // A tap anywhere in the band lands on the cover or on the window's own buttons.
            View* window = cv->parent() == &area || cv->parent() == area.parent() ? cv : cv->parent();
            const Affine toCanvas = area.localToWorld();
            const Box areaBox = area.localBox();
            int misses = 0;
            std::string first;
            for (float y = band.y + 4; y < 0; y += 24)
                for (float x = 4; x < 640; x += 24) {
                    View* h = hitTest(k.engine().scene()->root(), toCanvas.apply({areaBox.x + x, areaBox.y + areaBox.h - y}));
                    bool onCover = false;
                    for (View* v = h; v; v = v->parent()) onCover = onCover || v == window;
                    if (!onCover && misses++ == 0)
                        first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") hits " + (h ? h->path() : "nothing");
                }
            EXPECT_EQ(misses, 0) << what << ": taps in the band miss the cover, first " << first;
        }
    }
}

// --- Texts -------------------------------------------------------------------------------

class TextMeter {
public:
    explicit TextMeter(Engine& e) : engine_(e) {
        if (!TTF_WasInit()) TTF_Init();
        IMG_Init(IMG_INIT_PNG);
        FontFile ff;
        std::string why;
        if (!findJapaneseFont("", ff, why)) throw std::runtime_error(why);
        off_ = std::make_unique<OffscreenRenderer>(ff);
        Vec2 s = e.screen();
        if (!off_->render(e, int(s.x), int(s.y), why)) throw std::runtime_error(why);
    }
    // The lines of a text as drawn, in the frame's measure.
    std::optional<Rect> lines(const View& v, const View& frame) {
        Vec2 s = engine_.screen();
        auto b = off_->renderer()->textBounds(v, fitViewport(engine_, int(s.x), int(s.y)));
        if (!b) return std::nullopt;
        return inFrame(*b, frame);
    }

private:
    Engine& engine_;
    std::unique_ptr<OffscreenRenderer> off_;
};

// The paper field of a window picture, where its texts belong.
std::optional<Rect> paperOf(const View& windowRoot, const View& frame) {
    for (auto& c : windowRoot.children()) {
        if (c->name() != "panel") continue;
        Rect r = rectOf(*c, frame);
        const float rim = 25;
        return Rect{r.x + rim, r.y + rim, r.w - 2 * rim, r.h - 2 * rim};
    }
    return std::nullopt;
}

// The text lies in its own box and, inside a window, in the window's paper.
void expectFits(TextMeter& meter, const View& text, const View& frame, const std::string& what,
                std::optional<Rect> paper = std::nullopt) {
    auto lines = meter.lines(text, frame);
    if (!lines) return;
    Rect box = rectOf(text, frame);
    EXPECT_TRUE(lines->inside(box, 2)) << what << ": lines " << *lines << " outside the box " << box << " of "
                                       << text.path() << ": " << text.textString();
    if (paper) {
        EXPECT_TRUE(lines->inside(*paper, 0))
            << what << ": lines " << *lines << " outside the window " << *paper << ": " << text.textString();
    }
}

// Every showMessage text written in the game's sources.
std::vector<std::string> messagesInSources() {
    std::vector<std::string> out;
    std::regex call(R"re(showMessage\("((?:[^"\\]|\\.)*)"\))re");
    for (auto& f : std::filesystem::recursive_directory_iterator(MZ_SOURCE_DIR "/src")) {
        if (f.path().extension() != ".cpp") continue;
        std::string s = mz::test::readText(f.path().string());
        for (std::sregex_iterator it(s.begin(), s.end(), call), end; it != end; ++it) out.push_back((*it)[1]);
    }
    return out;
}

// Both text sizes: the larger one re-breaks every line and must still fit.
class TextSizes : public ::testing::TestWithParam<int> {};

TEST_P(TextSizes, EveryTextFitsItsBoxAndWindow) {
    GameKit k;
    k.start();
    k.settle();
    auto& m = k.mgr();
    if (GetParam() == GameMgr::TEXT_LARGE) {
        m.PushRootBtn(4);
        m.PushSettingBtn(6);
        m.PushRootBtn(6);
    }
    ASSERT_EQ(inside(m).textSize, GetParam());
    TextMeter meter(k.engine());
    View& screen = *inside(m).roomRootObj->parent();
    // The fixed texts: window titles, labels, the video offer.
    std::function<void(View&, std::optional<Rect>)> walk = [&](View& v, std::optional<Rect> paper) {
        if (auto p = paperOf(v, screen)) paper = p;
        if (v.text() && !v.textString().empty()) expectFits(meter, v, screen, "label", paper);
        for (auto& c : v.children()) walk(*c, paper);
    };
    walk(screen, std::nullopt);

    // The message line, with every message the game writes.
    auto messages = messagesInSources();
    // and every message of the rooms' rows
    for (auto* r : k.rooms())
        if (auto* room = dynamic_cast<const Room*>(r)) {
            for (const Remark& row : room->table().remarks) messages.push_back(row.message);
            for (const UseRow& row : room->table().uses)
                if (!row.message.empty()) messages.push_back(row.message);
        }
    ASSERT_GT(messages.size(), 20u);
    for (auto* key : Const::itemList) {
        messages.push_back(Const::findMessage(key));
        messages.push_back(Const::inspectLabel(key));
    }
    messages.push_back("これ以上持てないや。。。");
    for (auto& s : messages) {
        m.showMessage(s);
        expectFits(meter, *inside(m).messageText, screen, "message");
    }
    // Found items: the caption sits in the item window.
    auto itemPaper = paperOf(*inside(m).itemDetailWindow, screen);
    ASSERT_TRUE(itemPaper);
    for (auto* key : Const::itemList) {
        m.showMessage(Const::findMessage(key));
        expectFits(meter, *inside(m).messageText, screen, "caption", itemPaper);
        m.showMessage(Const::inspectLabel(key));
        expectFits(meter, *inside(m).messageText, screen, "label", itemPaper);
    }

    // Every hint of every view, unlocked.
    for (auto& [key, v] : inside(m).hintDic) v = 1;
    auto hintPaper = paperOf(*inside(m).hintWindow, screen);
    ASSERT_TRUE(hintPaper);
    int hints = 0;
    for (auto* r : k.rooms()) {
        std::function<void(View&)> press = [&](View& v) {
            if (isHintButton(v)) {
                inside(m).hintText->setText("");
                r->call("pushHintBtn", v.button()->arg);
                if (inside(m).hintWindow->shown() && !inside(m).hintText->textString().empty()) {
                    ++hints;
                    expectFits(meter, *inside(m).hintText, screen, r->roomStr + " hint", hintPaper);
                }
                inside(m).hintWindow->setShown(false);
                inside(m).movieWindow->setShown(false);
            }
            for (auto& c : v.children()) press(*c);
        };
        press(*r->view());
    }
    EXPECT_GT(hints, 60);

    // The telephone's lines in the call window.
    auto* phone = dynamic_cast<RoomMgr_A_1_2*>(m.room("A_1_2"));
    ASSERT_NE(phone, nullptr);
    View* phoneView = phone->view();
    View* line = phoneView->find("pMessageText");
    View* name = phoneView->find("pNameText");
    ASSERT_TRUE(line && name);
    std::string oldLine = line->textString(), oldName = name->textString();
    for (int i = 0; i < RoomMgr_A_1_2::LINE_COUNT; ++i) {
        line->setText(phone->line(i));
        name->setText(phone->speaker(i));
        expectFits(meter, *line, screen, "call line");
        expectFits(meter, *name, screen, "caller");
    }
    line->setText(oldLine);
    name->setText(oldName);

    // The log window, full of the longest messages, and the sound captions.
    auto logPaper = paperOf(*inside(m).logWindow, screen);
    ASSERT_TRUE(logPaper);
    std::sort(messages.begin(), messages.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    for (std::size_t i = 0; i < messages.size(); i += GameMgr::LOG_SIZE) {
        inside(m).messageLog.assign(messages.begin() + std::ptrdiff_t(i),
                            messages.begin() + std::ptrdiff_t(std::min(messages.size(), i + GameMgr::LOG_SIZE)));
        m.PushLogBtn(1);
        for (auto* t : inside(m).logTexts) expectFits(meter, *t, screen, "log", logPaper);
        if (i > 3 * GameMgr::LOG_SIZE) break;  // the longest ones are what can overflow
    }
    m.PushLogBtn(0);
    for (View* badge : {inside(m).captionPhone, inside(m).captionTonari}) {
        badge->setShown(true);
        for (auto& c : badge->children()) {
            Rect plate = rectOf(*badge, screen);
            expectFits(meter, *c, screen, "caption", Rect{plate.x + 8, plate.y, plate.w - 16, plate.h});
        }
    }
}

INSTANTIATE_TEST_SUITE_P(LayoutRules, TextSizes, ::testing::Values(GameMgr::TEXT_STANDARD, GameMgr::TEXT_LARGE),
                         [](const auto& p) { return p.param == GameMgr::TEXT_LARGE ? "large" : "standard"; });

// The title and the ending: every fixed text in its box.
TEST(LayoutRules, TitleAndEndingTextsFitTheirBoxes) {
    for (const char* scene : {"TitleScene", "EndingScene"}) {
        GameKit k(scene);
        k.start();
        k.frames(1);
        TextMeter meter(k.engine());
        View& root = k.engine().scene()->root();
        int texts = 0;
        std::function<void(View&)> walk = [&](View& v) {
            if (v.text() && !v.textString().empty()) {
                ++texts;
                // Measured against the 640-wide game area, whatever the element's parent.
                expectFits(meter, v, root, scene);
            }
            for (auto& c : v.children()) walk(*c);
        };
        walk(root);
        EXPECT_GT(texts, 5) << scene;
        // The lines the controllers write at run time, in the elements that show them.
        auto lineIn = [&](View* v, const char* line) {
            ASSERT_NE(v, nullptr);
            std::string keep = v->textString();
            v->setText(line);
            expectFits(meter, *v, root, scene);
            v->setText(keep);
        };
        for (auto& c : k.engine().scene()->controllers()) {
            if (auto* t = dynamic_cast<TitleMgr*>(c.get())) {
                for (auto* l : TitleMgr::sPhoneMessArray) lineIn(t->sPhoneMessText, l);
                for (auto* l : TitleMgr::sPhoneNameArray) lineIn(t->sPhoneNameText, l);
            }
            if (auto* e = dynamic_cast<EndingMgr*>(c.get())) {
                for (auto* l : EndingMgr::endingMess) lineIn(e->sCenterText, l);
                lineIn(e->sMyText, EndingMgr::endingMess[2]);  // the traveller's own line
            }
        }
    }
}

}  // namespace
