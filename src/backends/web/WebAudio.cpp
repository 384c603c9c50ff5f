/*
 * Creates sources that play their clips through the page's voice calls, taking the page, the game
 * clock and clip lengths from the WebAudio that made them.
 */
#include "backends/web/WebAudio.h"

#include <algorithm>

#include "platform/VoiceSource.h"

namespace mz {

namespace {

class WebSource : public VoiceSource {
public:
    WebSource(WebAudio& audio, std::string clip) : VoiceSource(audio, std::move(clip)), audio_(audio) {}
    // Called here because the overrides below are out of reach once the base destructor runs.
    ~WebSource() override { cutAll(0.12); }  // a scene change cuts what is left quickly, without a click

private:
    Voice startVoice(const std::string& clip) override {
        // A name holding ".." gets an empty Voice and never reaches the page.
        if (clip.find("..") != std::string::npos) return {};
        return {audio_.page().voiceStart(clip, volume(), std::clamp(pitch(), 0.1f, 4.0f))};
    }
    bool voicePlaying(Voice v) const override { return audio_.page().voicePlaying(v.id); }
    void stopVoice(Voice v, double fadeSeconds) override { audio_.page().voiceStop(v.id, fadeSeconds); }
    double now() const override { return audio_.now(); }
    double clipLength(const std::string& clip) const override { return audio_.clipLength(clip); }

    // Not owned; it has to outlive the source.
    WebAudio& audio_;
};

}  // namespace

std::unique_ptr<AudioSource> WebAudio::createSource(const std::string& clip) {
    return std::make_unique<WebSource>(*this, clip);
}

void WebAudio::pauseAll(bool paused) { page_.audioPause(paused); }

}  // namespace mz
