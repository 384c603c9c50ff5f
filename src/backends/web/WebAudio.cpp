#include "backends/web/WebAudio.h"

#include <emscripten.h>

#include <algorithm>
#include <vector>

namespace mz {

namespace {

// Voices are the page's: a number per sounding clip, -1 when it could not start.
EM_JS(int, mzVoiceStart, (const char* clip, float volume, float pitch), {
    return globalThis.MZ.audio.start(UTF8ToString(clip), volume, pitch);
});
EM_JS(int, mzVoicePlaying, (int voice), { return globalThis.MZ.audio.playing(voice) ? 1 : 0; });
EM_JS(void, mzVoiceStop, (int voice, double fade), { globalThis.MZ.audio.stop(voice, fade); });
EM_JS(void, mzAudioPause, (int paused), { globalThis.MZ.audio.pause(!!paused); });

class WebSource : public AudioSource {
public:
    WebSource(WebAudio& audio, std::string clip) : audio_(audio), clip_(std::move(clip)) {}
    ~WebSource() override {
        // A scene change cuts what is left quickly, without a click.
        for (auto& s : sounding_)
            if (s.voice >= 0) mzVoiceStop(s.voice, 0.12);
    }
    void playOneShot(const std::string& clip) override { begin(clip, true); }
    void play() override { begin(clip_, false); }
    void stop() override {
        prune();
        if (sounding_.empty()) return;
        for (auto& s : sounding_) {
            if (s.voice >= 0) mzVoiceStop(s.voice, 0);
            audio_.record("stop " + s.clip);
        }
        sounding_.clear();
    }
    bool isPlaying() const override {
        return std::any_of(sounding_.begin(), sounding_.end(), [this](const Sounding& s) { return alive(s); });
    }
    void setVolume(float v) override { volume_ = std::clamp(v, 0.0f, 1.0f); }
    float volume() const override { return volume_; }
    void setPitch(float p) override { pitch_ = std::clamp(p, 0.1f, 4.0f); }
    const std::string& clip() const override { return clip_; }

private:
    struct Sounding {
        std::string clip;
        double until;  // game time; what counts while the voice is silent
        int voice;
    };
    bool alive(const Sounding& s) const {
        if (s.voice >= 0) return mzVoicePlaying(s.voice) != 0;
        return s.until > audio_.now();
    }
    void prune() {
        std::erase_if(sounding_, [this](const Sounding& s) { return !alive(s); });
    }
    void begin(const std::string& clip, bool overlap) {
        if (clip.empty()) return;
        prune();
        if (!overlap) {
            for (auto& s : sounding_)
                if (s.voice >= 0) mzVoiceStop(s.voice, 0);
            sounding_.clear();
        }
        int voice = clip.find("..") == std::string::npos ? mzVoiceStart(clip.c_str(), volume_, pitch_) : -1;
        sounding_.push_back({clip, audio_.now() + audio_.clipLength(clip), voice});
        audio_.record("play " + clip);
    }

    WebAudio& audio_;
    std::string clip_;
    std::vector<Sounding> sounding_;
    float volume_ = 1, pitch_ = 1;
};

}  // namespace

std::unique_ptr<AudioSource> WebAudio::createSource(const std::string& clip) {
    return std::make_unique<WebSource>(*this, clip);
}

void WebAudio::pauseAll(bool paused) { mzAudioPause(paused ? 1 : 0); }

}  // namespace mz
