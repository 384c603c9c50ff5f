#pragma once
// Sound through SDL_mixer. Without an audio device (or on the dummy driver) the game runs
// silent with the same behaviour: a clip "plays" for its length in game time.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Assets.h"
#include "platform/Audio.h"

struct Mix_Chunk;

namespace mz {

class SdlAudio : public Audio {
public:
    explicit SdlAudio(const AssetCatalog& assets);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    std::unique_ptr<AudioSource> createSource(const std::string& clip) override;
    void update(double dt) override { now_ += dt; }

    bool silent() const { return !open_; }
    // Pauses and resumes every channel (the window was minimised or restored).
    void pauseAll(bool paused);

private:
    friend class SdlSource;
    Mix_Chunk* chunk(const std::string& clip);
    // Starts a clip on a free channel for `owner`; -1 when it cannot.
    int start(Mix_Chunk* c, float volume, const void* owner);
    bool owns(int channel, const void* owner, unsigned serial) const;
    unsigned serialOf(int channel) const;

    const AssetCatalog& assets_;
    bool open_ = false;
    bool initedAudio_ = false;
    double now_ = 0;
    std::map<std::string, Mix_Chunk*> chunks_;
    struct Owner {
        const void* who = nullptr;
        unsigned serial = 0;
    };
    std::vector<Owner> owners_;  // per mixer channel: whose sound it is
    unsigned nextSerial_ = 1;
};

}  // namespace mz
