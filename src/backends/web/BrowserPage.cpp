// The page interface in the browser: the one place where the wasm calls web/mizunagi.js
// (globalThis.MZ) and where the page's calls come in.
#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "backends/web/Page.h"

namespace mz {

namespace {

// The page gets a view into the wasm heap, not a copy: `bytes` is an offset into HEAPU8 and the
// end is exclusive. The view is good only while the buffer lives and the heap does not grow, so
// anything kept beyond the call has to be copied.
EM_JS(void, mzDraw, (const std::uint8_t* bytes, int size), {
    globalThis.MZ.drawFrame(HEAPU8.subarray(bytes, bytes + size));
});
// [id, w, h, opaque, uniform, pixel] into out[0..5].
EM_JS(void, mzPicture, (const char* name, std::int32_t* out), {
    const p = globalThis.MZ.picture(UTF8ToString(name));
    for (let i = 0; i < 6; i++) HEAP32[(out >> 2) + i] = p[i];
});
EM_JS(float, mzAdvance, (int px, int cp), { return globalThis.MZ.text.advance(px, cp); });
EM_JS(float, mzRunWidth, (int px, const char* s), { return globalThis.MZ.text.runWidth(px, UTF8ToString(s)); });
EM_JS(int, mzScenePrepare, (const char* name), { return globalThis.MZ.prepareScene(UTF8ToString(name)) ? 1 : 0; });

EM_JS(int, mzVoiceStart, (const char* clip, float volume, float pitch), {
    return globalThis.MZ.audio.start(UTF8ToString(clip), volume, pitch);
});
EM_JS(int, mzVoicePlaying, (int voice), { return globalThis.MZ.audio.playing(voice) ? 1 : 0; });
EM_JS(void, mzVoiceStop, (int voice, double fade), { globalThis.MZ.audio.stop(voice, fade); });
EM_JS(void, mzAudioPause, (int paused), { globalThis.MZ.audio.pause(!!paused); });

// The entries the page read before the start: how many, and the key or value of one
// (malloc'd, its length in *length, so that any byte arrives).
EM_JS(int, mzStorageAvailable, (), { return globalThis.MZ.storage.available(); });
EM_JS(int, mzStorageCount, (), { return globalThis.MZ.storage.count(); });
// lengthBytesUTF8 leaves out the terminating zero that stringToUTF8 writes, hence the extra byte:
// "é" gives n = 2 in a 3-byte block. The caller owns the block and must free it. `length` is a
// byte address, so it is divided by 4 to index HEAP32.
EM_JS(char*, mzStorageEntry, (int i, int value, int* length), {
    const s = globalThis.MZ.storage.entry(i, value);
    const n = lengthBytesUTF8(s);
    const ptr = _malloc(n + 1);
    stringToUTF8(s, ptr, n + 1);
    HEAP32[length >> 2] = n;
    return ptr;
});
// One transaction: begun, filled, committed; commit gives its number, or 0.
EM_JS(void, mzStorageBegin, (), { globalThis.MZ.storage.begin(); });
EM_JS(void, mzStoragePut, (const char* key, const char* value), {
    globalThis.MZ.storage.put(UTF8ToString(key), UTF8ToString(value));
});
EM_JS(void, mzStorageDelete, (const char* key), { globalThis.MZ.storage.remove(UTF8ToString(key)); });
EM_JS(int, mzStorageCommit, (), { return globalThis.MZ.storage.commit(); });

EM_JS(void, mzShare, (const char* text, const char* url), {
    globalThis.MZ.share(UTF8ToString(text), UTF8ToString(url));
});
EM_JS(void, mzOpen, (const char* url), { globalThis.MZ.openUrl(UTF8ToString(url)); });
// Asks the browser directly, not globalThis.MZ. True means only that the browser sees a network,
// not that a server can be reached.
EM_JS(int, mzOnline, (), { return navigator.onLine ? 1 : 0; });
EM_JS(void, mzFail, (const char* message), { globalThis.MZ.fail(UTF8ToString(message)); });

// Any code but 0 and 1 becomes Unusable, so an unknown one, say 7, can't pass for a finished
// write.
PageStorage storage(int code) { return code == 0 ? PageStorage::Done : code == 1 ? PageStorage::Full : PageStorage::Unusable; }

// Keeps no state of its own: each method turns C++ arguments into the C strings and numbers the
// functions above take, and turns the results back.
class BrowserPage : public Page {
public:
    void draw(const std::uint8_t* bytes, std::size_t size) override { mzDraw(bytes, int(size)); }
    PagePicture picture(const std::string& name) override {
        std::int32_t f[6] = {-1, 0, 0, 0, 0, 0};
        mzPicture(name.c_str(), f);
        // The colour travels through a signed slot: 0xFF0000FF arrives as -16776961, and the cast
        // to unsigned restores the same bits.
        return {f[0], f[1], f[2], f[3] != 0, f[4] != 0, std::uint32_t(f[5])};
    }
    float advance(int px, char32_t cp) override { return mzAdvance(px, int(cp)); }
    float runWidth(int px, const std::string& utf8) override { return mzRunWidth(px, utf8.c_str()); }
    bool prepareScene(const std::string& scene) override { return mzScenePrepare(scene.c_str()) != 0; }

    int voiceStart(const std::string& clip, float volume, float pitch) override {
        return mzVoiceStart(clip.c_str(), volume, pitch);
    }
    bool voicePlaying(int voice) override { return mzVoicePlaying(voice) != 0; }
    void voiceStop(int voice, double fadeSeconds) override { mzVoiceStop(voice, fadeSeconds); }
    void audioPause(bool paused) override { mzAudioPause(paused ? 1 : 0); }

    bool storageLoad(std::vector<std::pair<std::string, std::string>>& out) override {
        if (!mzStorageAvailable()) return false;
        const int n = mzStorageCount();
        // `value` picks the half of entry i: 0 the key, 1 the value. The string is built from the
        // explicit length, so a zero byte inside doesn't end it, and before the block is freed.
        auto entry = [](int i, int value) {
            int length = 0;
            char* p = mzStorageEntry(i, value, &length);
            std::string s(p, std::size_t(length));
            std::free(p);
            return s;
        };
        for (int i = 0; i < n; ++i) out.emplace_back(entry(i, 0), entry(i, 1));
        return true;
    }
    // Changes are handed over in list order between begin and commit. The number returned says
    // only that the transaction started; its outcome comes later through mz_storage_done.
    int storageWrite(const StorageChanges& changes) override {
        mzStorageBegin();
        for (const auto& [key, value] : changes) {
            // Tests whether a value is present, not whether it is empty: an empty string is
            // stored, and only nullopt deletes the key.
            if (value) mzStoragePut(key.c_str(), value->c_str());
            else mzStorageDelete(key.c_str());
        }
        return mzStorageCommit();
    }

    void share(const std::string& text, const std::string& url) override { mzShare(text.c_str(), url.c_str()); }
    void openUrl(const std::string& url) override { mzOpen(url.c_str()); }
    bool online() override { return mzOnline() != 0; }
    void fail(const std::string& message) override { mzFail(message.c_str()); }
};

// Declared before `game`, which is built with a reference to it: statics are destroyed in reverse
// order, so the page outlives the game.
BrowserPage page;
std::unique_ptr<PageGame> game;  // the page's one game

}  // namespace

// The pointer is borrowed; `game` keeps ownership, and another mz_start would leave an earlier
// pointer dangling.
PageGame* runningPageGame() { return game.get(); }

}  // namespace mz

extern "C" {

EMSCRIPTEN_KEEPALIVE int mz_start(int w, int h, float ascent, float descent, float lineGap) {
    // Assigned before start() runs, so runningPageGame() already finds the game during the start.
    // It stays in place even when start() reports a failure.
    mz::game = mz::makePageGame(mz::page, mz::WebFontMetrics{ascent, descent, lineGap});
    return mz::game->start(w, h);
}

// Without a game the answer is 0: nothing drew and nothing moves.
EMSCRIPTEN_KEEPALIVE int mz_frame(double dt) { return mz::game ? mz::game->frame(dt) : 0; }
EMSCRIPTEN_KEEPALIVE void mz_pointer(int down, float x, float y) {
    if (mz::game) mz::game->pointer(down != 0, x, y);
}
// Takes PageKey numbers, passed on unchecked; items 1 to 6 are 10 to 15, so item 3 comes as 12.
EMSCRIPTEN_KEEPALIVE void mz_key(int code) {
    if (mz::game) mz::game->key(code);
}
EMSCRIPTEN_KEEPALIVE void mz_pause(int paused) {
    if (mz::game) mz::game->pause(paused != 0);
}
EMSCRIPTEN_KEEPALIVE void mz_resize(int w, int h) {
    if (mz::game) mz::game->resize(w, h);
}
EMSCRIPTEN_KEEPALIVE void mz_redraw() {
    if (mz::game) mz::game->redraw();
}

// `id` is the number storageWrite returned, which lets the game match the outcome to its write.
EMSCRIPTEN_KEEPALIVE void mz_storage_done(int id, int code) {
    if (mz::game) mz::game->storageDone(id, mz::storage(code));
}

}  // extern "C"
