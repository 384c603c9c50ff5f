#pragma once
// Sound channels ("audio sources") that play clips by name.
#include <memory>
#include <string>
#include <vector>

namespace mz {

class AudioSource {
public:
    virtual ~AudioSource() = default;
    // Overlaps whatever already sounds on this channel.
    virtual void playOneShot(const std::string& clip) = 0;
    // Starts the channel's own clip, replacing what plays on it.
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
    virtual void setVolume(float v) = 0;
    virtual float volume() const = 0;
    virtual void setPitch(float p) = 0;
    virtual const std::string& clip() const = 0;
};

class Audio {
public:
    virtual ~Audio() = default;
    virtual std::unique_ptr<AudioSource> createSource(const std::string& clip) = 0;
    virtual void update(double dt) { (void)dt; }

    // Every start and every stop that actually stopped something: "play GAME_FIND".
    const std::vector<std::string>& log() const { return log_; }
    void clearLog() { log_.clear(); }
    void record(std::string entry) { log_.push_back(std::move(entry)); }

private:
    std::vector<std::string> log_;
};

}  // namespace mz
