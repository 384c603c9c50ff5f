#pragma once
// A sound channel whose clips play as voices of a backend's mixer, with the rules every
// backend keeps: one-shots overlap, play replaces, stop halts only this channel's own voices,
// and a clip that got no voice (no device, sound still locked or loading) counts as playing
// for its length in game time, silently.
#include <string>
#include <vector>

#include "platform/Audio.h"

namespace mz {

class VoiceSource : public AudioSource {
public:
    void playOneShot(const std::string& clip) override { begin(clip, true); }
    void play() override { begin(clip_, false); }
    void stop() override;
    bool isPlaying() const override;
    void setVolume(float v) override;
    float volume() const override { return volume_; }
    void setPitch(float p) override { pitch_ = p; }
    const std::string& clip() const override { return clip_; }

protected:
    // What the mixer started: `id` < 0 for nothing; `tag` tells it from a later voice on the same id.
    struct Voice {
        int id = -1;
        unsigned tag = 0;
    };

    VoiceSource(Audio& audio, std::string clip) : audio_(audio), clip_(std::move(clip)) {}
    float pitch() const { return pitch_; }
    // Ends every voice without logging it; for the destructors (a scene change).
    void cutAll(double fadeSeconds);

    virtual Voice startVoice(const std::string& clip) = 0;
    virtual bool voicePlaying(Voice v) const = 0;
    virtual void stopVoice(Voice v, double fadeSeconds) = 0;
    virtual double now() const = 0;
    virtual double clipLength(const std::string& clip) const = 0;

private:
    struct Sounding {
        std::string clip;
        double until;  // game time; what counts while there is no voice
        Voice voice;
    };
    bool alive(const Sounding& s) const;
    void prune();
    void begin(const std::string& clip, bool overlap);

    Audio& audio_;
    std::string clip_;
    std::vector<Sounding> sounding_;
    float volume_ = 1, pitch_ = 1;
};

}  // namespace mz
