/*
 * Plays clips as numbered voices on the page. A source made by createSource inherits its channel
 * behaviour from VoiceSource and supplies the hooks that start, query and stop a voice. Time comes
 * from the WebAudio clock, which moves only when update adds dt, so every source shares one game
 * time.
 */
#include "backends/web/WebAudio.h"

#include <emscripten.h>

#include <algorithm>

#include "platform/VoiceSource.h"

namespace mz {

namespace {

// Voices are the page's: a number per sounding clip, -1 when it could not start.
EM_JS(int, mzVoiceStart, (const char* clip, float volume, float pitch), {
    return globalThis.MZ.audio.start(UTF8ToString(clip), volume, pitch);
});
EM_JS(int, mzVoicePlaying, (int voice), { return globalThis.MZ.audio.playing(voice) ? 1 : 0; });
EM_JS(void, mzVoiceStop, (int voice, double fade), { globalThis.MZ.audio.stop(voice, fade); });
EM_JS(void, mzAudioPause, (int paused), { globalThis.MZ.audio.pause(!!paused); });

class WebSource : public VoiceSource {
public:
    WebSource(WebAudio& audio, std::string clip) : VoiceSource(audio, std::move(clip)), audio_(audio) {}
    // Cut here and not in the base destructor, because the overrides below can no longer be
    // reached once this part is gone.
    ~WebSource() override { cutAll(0.12); }  // a scene change cuts what is left quickly, without a click

private:
    Voice startVoice(const std::string& clip) override {
        if (clip.find("..") != std::string::npos) return {};
        return {mzVoiceStart(clip.c_str(), volume(), std::clamp(pitch(), 0.1f, 4.0f))};
    }
    bool voicePlaying(Voice v) const override { return mzVoicePlaying(v.id) != 0; }
    void stopVoice(Voice v, double fadeSeconds) override { mzVoiceStop(v.id, fadeSeconds); }
    double now() const override { return audio_.now(); }
    double clipLength(const std::string& clip) const override { return audio_.clipLength(clip); }

    // Held by reference, so the WebAudio must outlive its sources.
    WebAudio& audio_;
};

}  // namespace

std::unique_ptr<AudioSource> WebAudio::createSource(const std::string& clip) {
    return std::make_unique<WebSource>(*this, clip);
}

void WebAudio::pauseAll(bool paused) { mzAudioPause(paused ? 1 : 0); }

}  // namespace mz
