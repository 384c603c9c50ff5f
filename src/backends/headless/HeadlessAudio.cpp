/*
 * Models each sound as an end time on a clock that only update moves. Sources read that clock
 * through their HeadlessAudio, which must outlive them, and record starts and stops in its log.
 * Finished sounds are removed when a source next starts or stops something.
 */
#include "backends/headless/HeadlessAudio.h"

#include <algorithm>

namespace mz {

class HeadlessSource : public AudioSource {
public:
    HeadlessSource(HeadlessAudio& audio, std::string clip) : audio_(audio), clip_(std::move(clip)) {}

    void playOneShot(const std::string& clip) override { begin(clip, true); }
    void play() override { begin(clip_, false); }
    // Pruning first keeps sounds that already ended on their own out of the log.
    void stop() override {
        prune();
        if (sounding_.empty()) return;
        for (auto& s : sounding_) audio_.record("stop " + s.clip);
        sounding_.clear();
    }
    // Being const, this skips finished sounds rather than removing them; one ending exactly now
    // counts as finished, as in prune.
    bool isPlaying() const override {
        for (auto& s : sounding_)
            if (s.until > audio_.now()) return true;
        return false;
    }
    void setVolume(float v) override { volume_ = v; }
    float volume() const override { return volume_; }
    void setPitch(float p) override { pitch_ = p; }
    const std::string& clip() const override { return clip_; }

private:
    struct Sounding { std::string clip; double until; };
    // A one-shot overlaps what is sounding; play replaces it without logging a stop.
    void begin(const std::string& clip, bool overlap) {
        if (clip.empty()) return;
        prune();
        if (!overlap) sounding_.clear();
        // The end is fixed at the start: a 2 s clip at pitch 2 ends after 1 s, and a later
        // setPitch does not move it. A pitch of zero or less counts as 1, which avoids dividing by
        // zero.
        double len = audio_.assets().clipLength(clip) / (pitch_ > 0 ? pitch_ : 1.0f);
        sounding_.push_back({clip, audio_.now() + len});
        audio_.record("play " + clip);
    }
    void prune() {
        std::erase_if(sounding_, [this](const Sounding& s) { return s.until <= audio_.now(); });
    }
    HeadlessAudio& audio_;
    std::string clip_;
    std::vector<Sounding> sounding_;
    float volume_ = 1, pitch_ = 1;
};

std::unique_ptr<AudioSource> HeadlessAudio::createSource(const std::string& clip) {
    return std::make_unique<HeadlessSource>(*this, clip);
}

void HeadlessAudio::update(double dt) { now_ += dt; }

}  // namespace mz
