#pragma once
// The page interface: every call between the game's wasm and its page (web/mizunagi.js), and
// nothing else crosses. `Page` is what the game asks of the page; BrowserPage.cpp is its one
// implementation in the browser (and holds the functions the page calls, listed at the end),
// and a fake page stands in for it in the desktop's tests.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mz {

// A picture as the page has it. `id` names it in the draw list (-1: a name the page refuses);
// the rest is known once it arrived (w > 0).
struct PagePicture {
    int id = -1;
    int w = 0, h = 0;
    bool opaque = false;   // no transparent pixel, or one opaque colour throughout
    bool uniform = false;  // one colour throughout
    std::uint32_t rgba = 0;  // that colour, 0xRRGGBBAA
};

// What a storage write came to.
enum class PageStorage { Done = 0, Full = 1, Unusable = 2 };

// What the game asks of the page.
class Page {
public:
    virtual ~Page() = default;

    // Drawing: the frame as one packed draw list (PageDrawList.h has its layout).
    virtual void draw(const std::uint8_t* bytes, std::size_t size) = 0;
    // The picture's facts; the first ask for one the page lacks fetches it (drawn again then).
    virtual PagePicture picture(const std::string& name) = 0;
    // Text widths in the game's font at `px` pixels.
    virtual float advance(int px, char32_t cp) = 0;
    virtual float runWidth(int px, const std::string& utf8) = 0;

    // Scene pictures: true when all of the scene's pictures are there; else the page fetches
    // them (with its progress bar) and wakes the frame loop when done.
    virtual bool prepareScene(const std::string& scene) = 0;

    // Audio: a voice number per sounding clip, -1 when it could not start.
    virtual int voiceStart(const std::string& clip, float volume, float pitch) = 0;
    virtual bool voicePlaying(int voice) = 0;
    virtual void voiceStop(int voice, double fadeSeconds) = 0;
    virtual void audioPause(bool paused) = 0;

    // Storage: the stored entries as the page read them before the start, each by its own
    // key (so no byte of a value can run into the next); false when there is no storage.
    virtual bool storageLoad(std::vector<std::pair<std::string, std::string>>& out) = 0;
    // The changes (a value, or none: deleted) as one transaction, kept whole or not at all;
    // its number, or 0 when none can start. The page tells how it ended (mz_storage_done).
    using StorageChanges = std::vector<std::pair<std::string, std::optional<std::string>>>;
    virtual int storageWrite(const StorageChanges& changes) = 0;

    // Share sheet (or the clipboard), a new tab, the network state.
    virtual void share(const std::string& text, const std::string& url) = 0;
    virtual void openUrl(const std::string& url) = 0;
    virtual bool online() = 0;

    // The game cannot go on: the page shows why.
    virtual void fail(const std::string& message) = 0;
};

// Keys as the page sends them (web/mizunagi.js maps the browser's key names onto these).
enum PageKey : int {
    kPageKeyLeft = 1,
    kPageKeyRight = 2,
    kPageKeyBack = 3,
    kPageKeyEscape = 4,
    kPageKeyNext = 5,      // Tab
    kPageKeyPrevious = 6,  // Shift+Tab
    kPageKeyPress = 7,     // Enter, Space
    kPageKeyItem1 = 10,    // 1 to 6: kPageKeyItem1 + 0 .. 5
    kPageKeyItems = 6,
};

// The web font's vertical metrics, per pixel of font size.
struct WebFontMetrics {
    float ascent = 0.88f, descent = 0.12f, lineGap = 0;
};

// What the page asks of the game. The page calls these exported functions (BrowserPage.cpp):
//   mz_start(w, h, ascent, descent, lineGap) -> 0, or 3 when the first scene cannot load
//   mz_frame(dt) -> bit 1 drew, bit 2 something moves     mz_pointer(down, x, y)   (pixels)
//   mz_key(PageKey)   mz_pause(paused)   mz_resize(w, h)   mz_redraw()
//   mz_storage_done(id, PageStorage)
// and, on the test site only (src/app/web/WebTestHooks.cpp; the player's game has none of them):
//   mz_find_button(target, handler, arg) -> "x,y" or ""   mz_state() -> JSON
//   mz_set_prefs(JSON) -> "" or why not   mz_run_script(text, length) -> {"exitCode", "output"} JSON
class PageGame {
public:
    virtual ~PageGame() = default;
    virtual int start(int w, int h) = 0;
    virtual int frame(double dt) = 0;
    virtual void pointer(bool down, float x, float y) = 0;
    virtual void key(int code) = 0;
    virtual void pause(bool paused) = 0;
    virtual void resize(int w, int h) = 0;
    virtual void redraw() = 0;
    // Where a player would tap the shown button wired to `handler` of `target` with `arg`
    // ("*": any), as "x,y" in canvas pixels, or "" when no tap can reach one.
    virtual std::string findButton(const std::string& target, const std::string& handler,
                                   const std::string& arg) = 0;
    // The running game's state document, as the driver's `dump` prints it.
    virtual std::string state() = 0;
    // How the storage transaction `id` ended.
    virtual void storageDone(int id, PageStorage result) = 0;
    // Stored settings from a JSON object (numbers, texts; null deletes) written as one batch,
    // as the driver's `set pref` does: "" or why they were not taken.
    virtual std::string setPrefs(const std::string& json) = 0;
};

// Made by the program (src/app/web) when the page starts the game.
std::unique_ptr<PageGame> makePageGame(Page& page, WebFontMetrics metrics);
// The game the page started, or null before mz_start.
PageGame* runningPageGame();
// Test site only: a driver script on simulated time and settings of its own, as `mizunagi --headless
// --fresh --script`: {"exitCode": N, "output": "..."}.
std::string runPageScript(const std::string& text);

}  // namespace mz
