#include "services/SoundMgr.h"

#include "data/Const.h"
#include "platform/Assets.h"
#include "platform/Binder.h"
#include "platform/Prefs.h"

namespace mz {

void SoundMgr::bind(Binder& b) {
    // One clip per channel; the last channel is the shared effect channel ("" = none).
    b.field("channels", channelClips_);
    for (std::size_t i = 0; i < channelClips_.size(); ++i)
        if (!channelClips_[i].empty() && !assets().clipExists(channelClips_[i]))
            b.error("channels." + std::to_string(i), "no sound clip '" + channelClips_[i] + "'");
    if (channelClips_.empty()) b.error("channels", "needs at least the effect channel");
    b.clips("acList", acList);
    b.field("sceneName", sceneName, Binder::Opt::Optional);
}

void SoundMgr::awake() {
    soundKbn = prefs().getInt(Const::SOUND, 0);
    audioSources.clear();
    for (auto& clip : channelClips_) audioSources.push_back(audio().createSource(clip));
}

void SoundMgr::playSE(int index) {
    if (soundKbn != 0 || index < 0 || audioSources.empty()) return;
    if (index < 10) {
        // The effect channel is not one of the numbered ones.
        if (std::size_t(index) + 1 >= audioSources.size()) return;
        AudioSource& ch = *audioSources[index];
        ch.setPitch(1.0f);
        ch.playOneShot(ch.clip());
        return;
    }
    std::size_t clip = std::size_t(index - 10);
    if (clip >= acList.size()) return;
    AudioSource& fx = *effectChannel();
    fx.setVolume(SE_VOLUME_BASE);
    if (sceneName == "GAME") {
        if (index == GAME_PHONE_CUT) fx.setVolume(0.6f);
        else if (index == GAME_SAW) fx.setVolume(0.4f);
        else if (index == GAME_TONARI) fx.setVolume(0.6f);
    }
    if (fx.isPlaying()) fx.stop();
    fx.playOneShot(acList[clip]);
}

void SoundMgr::stopSE(int index) {
    if (soundKbn != 0 || index < 0 || audioSources.empty()) return;
    AudioSource* ch = nullptr;
    if (index < 10) {
        if (std::size_t(index) + 1 >= audioSources.size()) return;
        ch = audioSources[index].get();
    } else {
        ch = effectChannel();
    }
    if (ch->isPlaying()) ch->stop();
}

void SoundMgr::playBGM() {
    if (AudioSource* fx = effectChannel()) fx->play();
}

}  // namespace mz
