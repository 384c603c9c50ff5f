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
const Shape kShapes[] = {{640, 1136}, {1080, 2160}, {375, 812}, {1080, 1920}, {768, 1024}};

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
