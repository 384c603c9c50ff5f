/*
 * Turns a sound id into playback on one of the scene's channels. Binding collects and checks the
 * clip names, awake makes one source per name in the same order, and the play and stop calls then
 * index those sources. Effects with ids from 10 up share the last source, so a new one cuts off
 * the one before.
 */
#include "services/SoundMgr.h"

#include <utility>

#include "data/Const.h"
#include "platform/Assets.h"
#include "platform/Binder.h"
#include "platform/Prefs.h"

namespace mz {

int SoundMgr::gameSoundId(const std::string& name) {
    static const std::pair<const char*, int> kNames[] = {
        {"GAME_CLICK", GAME_CLICK},
        {"GAME_FIND", GAME_FIND},
        {"GAME_CHANGE", GAME_CHANGE},
        {"GAME_HINT", GAME_HINT},
        {"GAME_CORRECT", GAME_CORRECT},
        {"GAME_INCORRECT", GAME_INCORRECT},
        {"GAME_100YEN_GET", GAME_100YEN_GET},
        {"GAME_OYU", GAME_OYU},
        {"GAME_TV_ON", GAME_TV_ON},
        {"GAME_100YEN_IN", GAME_100YEN_IN},
        {"GAME_SAW", GAME_SAW},
        {"GAME_HANDLE_SET", GAME_HANDLE_SET},
        {"GAME_HANDLE_FALL", GAME_HANDLE_FALL},
        {"GAME_REMOTE_SET", GAME_REMOTE_SET},
        {"GAME_GETA_PUT", GAME_GETA_PUT},
        {"GAME_FLOWER", GAME_FLOWER},
        {"GAME_KINKO_OPEN", GAME_KINKO_OPEN},
        {"GAME_HOLE", GAME_HOLE},
        {"GAME_KEY", GAME_KEY},
        {"GAME_LUMP", GAME_LUMP},
        {"GAME_SYOUJI1", GAME_SYOUJI1},
        {"GAME_SYOUJI2", GAME_SYOUJI2},
        {"GAME_SYOUJI3", GAME_SYOUJI3},
        {"GAME_TEA_PUT", GAME_TEA_PUT},
        {"GAME_LEAVE", GAME_LEAVE},
        {"GAME_PHONE_CUT", GAME_PHONE_CUT},
        {"GAME_PHONE_BELL", GAME_PHONE_BELL},
        {"GAME_DOOR", GAME_DOOR},
        {"GAME_FUTON_NERU", GAME_FUTON_NERU},
        {"GAME_TONARI", GAME_TONARI},
    };
    for (const auto& [n, id] : kNames)
        if (name == n) return id;
    // A new game sound needs a row in the table as well as its constant, or its name ends up here.
    return -1;
}

void SoundMgr::bind(Binder& b) {
    // One clip per channel; the last channel is the shared effect channel ("" = none).
    b.field("channels", channelClips_);
    // An empty name is accepted as a channel without a clip; a name that matches no clip is
    // reported under its index.
    for (std::size_t i = 0; i < channelClips_.size(); ++i)
        if (!channelClips_[i].empty() && !assets().clipExists(channelClips_[i]))
            b.error("channels." + std::to_string(i), "no sound clip '" + channelClips_[i] + "'");
    if (channelClips_.empty()) b.error("channels", "needs at least the effect channel");
    b.clips("acList", acList);
    b.field("sceneName", sceneName, Binder::Opt::Optional);
}

void SoundMgr::awake() {
    // Zero means sound on. The setting is read once here, so playSE and stopSE go by this copy and
    // not by the stored value.
    soundKbn = prefs().getInt(Const::SOUND, 0);
    audioSources.clear();
    for (auto& clip : channelClips_) audioSources.push_back(audio().createSource(clip));
}

void SoundMgr::playSE(int index) {
    if (soundKbn != 0 || index < 0 || audioSources.empty()) return;
    // With seven channels, ids 0 to 5 pass: 5 + 1 is below 7, while 6 + 1 is not, as channel 6 is
    // the effect channel.
    if (index < 10) {
        // The effect channel is not one of the numbered ones.
        if (std::size_t(index) + 1 >= audioSources.size()) return;
        AudioSource& ch = *audioSources[index];
        ch.setPitch(1.0f);
        ch.playOneShot(ch.clip());
        return;
    }
    // GAME_DOOR, 31, gives entry 21 of acList.
    std::size_t clip = std::size_t(index - 10);
    if (clip >= acList.size()) return;
    AudioSource& fx = *effectChannel();
    // Reset on each effect, or the quieter level set for one sound would carry over to the next.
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
        // Any id from 10 up stops whatever the effect channel is playing, even if another id
        // started it.
        ch = effectChannel();
    }
    if (ch->isPlaying()) ch->stop();
}

void SoundMgr::playBGM() {
    if (AudioSource* fx = effectChannel()) fx->play();
}

}  // namespace mz
