/*
 * Plays clips on SDL_mixer channels, with a tag per sound so that a voice can tell whether its
 * channel is still its own. A source's startVoice takes a cached chunk, start finds a channel and
 * records owner and serial in owners_, and later queries and stops go through owns first. Sources
 * hold a reference to the SdlAudio that made them, so it must outlive them. Without an open device
 * startVoice touches no channel, and now_, advanced by update, serves as the clock.
 */
#include "backends/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "backends/sdl/QuietAlsa.h"
#include "platform/VoiceSource.h"

namespace mz {

class SdlSource : public VoiceSource {
public:
    SdlSource(SdlAudio& audio, std::string clip) : VoiceSource(audio, std::move(clip)), audio_(audio) {}
    ~SdlSource() override { cutAll(0.12); }  // a scene change cuts what is left quickly, without a click

private:
    // SDL_mixer plays at 1.0 whatever the pitch.
    Voice startVoice(const std::string& clip) override {
        Voice v;
        if (!audio_.silent())
            if (Mix_Chunk* c = audio_.chunk(clip)) {
                v.id = audio_.start(c, volume(), this);
                if (v.id >= 0) v.tag = audio_.serialOf(v.id);
            }
        return v;
    }
    // Channels are reused, so the id alone proves nothing: the serial also tells apart two sounds
    // of the same source. A paused channel still counts as playing.
    bool voicePlaying(Voice v) const override { return audio_.owns(v.id, this, v.tag) && Mix_Playing(v.id) != 0; }
    void stopVoice(Voice v, double fadeSeconds) override {
        if (!audio_.owns(v.id, this, v.tag)) return;
        // Seconds become rounded milliseconds: 0.12 gives 120.
        if (fadeSeconds > 0) Mix_FadeOutChannel(v.id, int(fadeSeconds * 1000 + 0.5));
        else Mix_HaltChannel(v.id);
        // The voice counts as stopped at once, even while it fades; the channel stays busy in the
        // mixer until the fade ends, so start does not take it early.
        audio_.owners_[std::size_t(v.id)] = {};
    }
    double now() const override { return audio_.now_; }
    double clipLength(const std::string& clip) const override { return audio_.assets_.clipLength(clip); }

    SdlAudio& audio_;
};

SdlAudio::SdlAudio(const AssetCatalog& assets) : assets_(assets) {
    QuietAlsa quiet;  // no sound card is no error: one line of ours instead of alsa-lib's
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            std::fprintf(stderr, "mizunagi: no sound (%s)\n", SDL_GetError());
            return;
        }
        // Remembered so that the destructor shuts down the audio subsystem only if it was started
        // here.
        initedAudio_ = true;
    }
    // The dummy driver swallows sound in real time; game time is the better clock there.
    const char* driver = SDL_GetCurrentAudioDriver();
    if (!driver || std::strcmp(driver, "dummy") == 0) return;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::fprintf(stderr, "mizunagi: no sound device could be opened; playing without sound\n");
        return;
    }
    // owners_ has one entry per mixer channel; start takes its size as the channel count.
    owners_.resize(std::size_t(Mix_AllocateChannels(32)));
    open_ = true;
}

SdlAudio::~SdlAudio() {
    if (open_) {
        // Playback stops before the chunks are freed, since channels read from them.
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
    // Names containing ".." are not loaded. They and failed loads are cached as null, so a missing
    // clip is tried only once.
    if (clip.find("..") == std::string::npos) c = Mix_LoadWAV(assets_.clipPath(clip).c_str());
    chunks_[clip] = c;
    return c;
}

int SdlAudio::start(Mix_Chunk* c, float volume, const void* owner) {
    int n = int(owners_.size());
    int ch = -1;
    for (int i = 0; i < n && ch < 0; ++i)
        if (Mix_Playing(i) == 0) ch = i;
    // With every channel busy the pool grows by 16, from 32 to 48 and so on up to 256, and the
    // first new channel has index n.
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
    // Also turns away the -1 of a start that failed.
    if (channel < 0 || std::size_t(channel) >= owners_.size()) return false;
    return owners_[std::size_t(channel)].who == owner && owners_[std::size_t(channel)].serial == serial;
}

unsigned SdlAudio::serialOf(int channel) const {
    return channel >= 0 && std::size_t(channel) < owners_.size() ? owners_[std::size_t(channel)].serial : 0;
}

}  // namespace mz
