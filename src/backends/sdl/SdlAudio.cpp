#include "backends/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "backends/sdl/QuietAlsa.h"

namespace mz {

class SdlSource : public AudioSource {
public:
    SdlSource(SdlAudio& audio, std::string clip) : audio_(audio), clip_(std::move(clip)) {}
    ~SdlSource() override {
        // A scene change cuts what is left quickly, without a click.
        for (auto& s : sounding_)
            if (s.channel >= 0 && audio_.owns(s.channel, this, s.serial)) {
                Mix_FadeOutChannel(s.channel, 120);
                audio_.owners_[std::size_t(s.channel)] = {};
            }
    }

    void playOneShot(const std::string& clip) override { begin(clip, true); }
    void play() override { begin(clip_, false); }
    void stop() override {
        prune();
        if (sounding_.empty()) return;
        for (auto& s : sounding_) {
            halt(s);
            audio_.record("stop " + s.clip);
        }
        sounding_.clear();
    }
    bool isPlaying() const override {
        return std::any_of(sounding_.begin(), sounding_.end(), [this](const Sounding& s) { return alive(s); });
    }
    void setVolume(float v) override { volume_ = std::clamp(v, 0.0f, 1.0f); }
    float volume() const override { return volume_; }
    void setPitch(float p) override { pitch_ = p; }  // kept for the interface; SDL_mixer plays at 1.0
    const std::string& clip() const override { return clip_; }

private:
    struct Sounding {
        std::string clip;
        double until;  // game time, used when there is no channel
        int channel;
        unsigned serial;
    };
    bool alive(const Sounding& s) const {
        if (s.channel >= 0) return audio_.owns(s.channel, this, s.serial) && Mix_Playing(s.channel) != 0;
        return s.until > audio_.now_;
    }
    void halt(const Sounding& s) {
        if (s.channel >= 0 && audio_.owns(s.channel, this, s.serial)) {
            Mix_HaltChannel(s.channel);
            audio_.owners_[std::size_t(s.channel)] = {};
        }
    }
    void prune() {
        std::erase_if(sounding_, [this](const Sounding& s) { return !alive(s); });
    }
    void begin(const std::string& clip, bool overlap) {
        if (clip.empty()) return;
        prune();
        if (!overlap) {
            for (auto& s : sounding_) halt(s);
            sounding_.clear();
        }
        Sounding s{clip, audio_.now_ + audio_.assets_.clipLength(clip), -1, 0};
        if (!audio_.silent())
            if (Mix_Chunk* c = audio_.chunk(clip)) {
                s.channel = audio_.start(c, volume_, this);
                if (s.channel >= 0) s.serial = audio_.serialOf(s.channel);
            }
        sounding_.push_back(std::move(s));
        audio_.record("play " + clip);
    }

    SdlAudio& audio_;
    std::string clip_;
    std::vector<Sounding> sounding_;
    float volume_ = 1, pitch_ = 1;
};

SdlAudio::SdlAudio(const AssetCatalog& assets) : assets_(assets) {
    QuietAlsa quiet;  // no sound card is no error: one line of ours instead of alsa-lib's
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            std::fprintf(stderr, "mizunagi: no sound (%s)\n", SDL_GetError());
            return;
        }
        initedAudio_ = true;
    }
    // The dummy driver swallows sound in real time; game time is the better clock there.
    const char* driver = SDL_GetCurrentAudioDriver();
    if (!driver || std::strcmp(driver, "dummy") == 0) return;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::fprintf(stderr, "mizunagi: no sound device could be opened; playing without sound\n");
        return;
    }
    owners_.resize(std::size_t(Mix_AllocateChannels(32)));
    open_ = true;
}

SdlAudio::~SdlAudio() {
    if (open_) {
        Mix_HaltChannel(-1);
        for (auto& [name, c] : chunks_)
            if (c) Mix_FreeChunk(c);
        Mix_CloseAudio();
    }
    if (initedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<AudioSource> SdlAudio::createSource(const std::string& clip) {
    return std::make_unique<SdlSource>(*this, clip);
}

void SdlAudio::pauseAll(bool paused) {
    if (!open_) return;
    if (paused) Mix_Pause(-1);
    else Mix_Resume(-1);
}

Mix_Chunk* SdlAudio::chunk(const std::string& clip) {
    auto it = chunks_.find(clip);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* c = nullptr;
    if (clip.find("..") == std::string::npos) c = Mix_LoadWAV(assets_.clipPath(clip).c_str());
    chunks_[clip] = c;
    return c;
}

int SdlAudio::start(Mix_Chunk* c, float volume, const void* owner) {
    int n = int(owners_.size());
    int ch = -1;
    for (int i = 0; i < n && ch < 0; ++i)
        if (Mix_Playing(i) == 0) ch = i;
    if (ch < 0 && n < 256) {
        owners_.resize(std::size_t(Mix_AllocateChannels(n + 16)));
        if (int(owners_.size()) > n) ch = n;
    }
    if (ch < 0) return -1;
    // The volume goes on before the sound starts, so no sample plays at the old one.
    Mix_Volume(ch, int(volume * MIX_MAX_VOLUME + 0.5f));
    if (Mix_PlayChannel(ch, c, 0) < 0) return -1;
    owners_[std::size_t(ch)] = {owner, nextSerial_++};
    return ch;
}

bool SdlAudio::owns(int channel, const void* owner, unsigned serial) const {
    if (channel < 0 || std::size_t(channel) >= owners_.size()) return false;
    return owners_[std::size_t(channel)].who == owner && owners_[std::size_t(channel)].serial == serial;
}

unsigned SdlAudio::serialOf(int channel) const {
    return channel >= 0 && std::size_t(channel) < owners_.size() ? owners_[std::size_t(channel)].serial : 0;
}

}  // namespace mz
