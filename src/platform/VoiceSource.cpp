/*
 * Tracks a channel's sounding clips in one list, which begin extends and stop or cutAll empties.
 * Both begin and stop prune ended entries first, while isPlaying only tests them.
 */
#include "platform/VoiceSource.h"

#include <algorithm>

namespace mz {

void VoiceSource::stop() {
    // Clips that have already ended are dropped first, so the log gets a stop only for those still
    // sounding.
    prune();
    if (sounding_.empty()) return;
    for (auto& s : sounding_) {
        if (s.voice.id >= 0) stopVoice(s.voice, 0);
        audio_.record("stop " + s.clip);
    }
    sounding_.clear();
}

bool VoiceSource::isPlaying() const {
    return std::any_of(sounding_.begin(), sounding_.end(), [this](const Sounding& s) { return alive(s); });
}

void VoiceSource::setVolume(float v) { volume_ = std::clamp(v, 0.0f, 1.0f); }

void VoiceSource::cutAll(double fadeSeconds) {
    for (auto& s : sounding_)
        if (s.voice.id >= 0) stopVoice(s.voice, fadeSeconds);
    sounding_.clear();
}

// The mixer decides for a clip with a voice. Without one the clock does: a 2 s clip begun at 10 is
// alive until now() reaches 12.
bool VoiceSource::alive(const Sounding& s) const {
    if (s.voice.id >= 0) return voicePlaying(s.voice);
    return s.until > now();
}

void VoiceSource::prune() {
    std::erase_if(sounding_, [this](const Sounding& s) { return !alive(s); });
}

void VoiceSource::begin(const std::string& clip, bool overlap) {
    if (clip.empty()) return;
    prune();
    if (!overlap) {
        for (auto& s : sounding_)
            if (s.voice.id >= 0) stopVoice(s.voice, 0);
        sounding_.clear();
    }
    Voice voice = startVoice(clip);
    sounding_.push_back({clip, now() + clipLength(clip), voice});
    audio_.record("play " + clip);
}

}  // namespace mz
