/*
 * Sound ids fall into two ranges: below 10 the id is a channel number with its own clip, and from
 * 10 up it is an offset into a clip list played on the last channel. Binding must come before
 * awake, which creates the channels; until then playSE and stopSE return without effect.
 */
#pragma once
// Plays and stops the scene's sound effects by sound id, honouring the sound setting.
#include <memory>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/Controller.h"

namespace mz {

class SoundMgr : public Controller {
public:
    // Title, game and ending ids overlap, so 0 is a click in each: the number means whatever the
    // scene's own channel list holds there.
    static constexpr int TITLE_CLICK = 0;
    static constexpr int TITLE_PHONE_BELL = 1;
    static constexpr int GAME_CLICK = 0;
    static constexpr int GAME_FIND = 1;
    static constexpr int GAME_CHANGE = 2;
    static constexpr int GAME_HINT = 3;
    static constexpr int GAME_CORRECT = 4;
    static constexpr int GAME_INCORRECT = 5;
    // From here the id minus 10 is the position in acList, so 10 is entry 0 and 33 is entry 23.
    // The list's order must follow these numbers.
    static constexpr int GAME_100YEN_GET = 10;
    static constexpr int GAME_OYU = 11;
    static constexpr int GAME_TV_ON = 12;
    static constexpr int GAME_100YEN_IN = 13;
    static constexpr int GAME_SAW = 14;
    static constexpr int GAME_HANDLE_SET = 15;
    static constexpr int GAME_HANDLE_FALL = 16;
    static constexpr int GAME_REMOTE_SET = 17;
    static constexpr int GAME_GETA_PUT = 18;
    static constexpr int GAME_FLOWER = 19;
    static constexpr int GAME_KINKO_OPEN = 20;
    static constexpr int GAME_HOLE = 21;
    static constexpr int GAME_KEY = 22;
    static constexpr int GAME_LUMP = 23;
    static constexpr int GAME_SYOUJI1 = 24;
    static constexpr int GAME_SYOUJI2 = 25;
    static constexpr int GAME_SYOUJI3 = 26;
    static constexpr int GAME_TEA_PUT = 27;
    static constexpr int GAME_LEAVE = 28;
    static constexpr int GAME_PHONE_CUT = 29;
    static constexpr int GAME_PHONE_BELL = 30;
    static constexpr int GAME_DOOR = 31;
    static constexpr int GAME_FUTON_NERU = 32;
    static constexpr int GAME_TONARI = 33;
    static constexpr int END1_CLICK = 0;
    static constexpr int END1_TORI = 1;
    static constexpr int END1_LAST = 2;

    std::vector<std::unique_ptr<AudioSource>> audioSources;
    std::vector<std::string> acList;
    int soundKbn = 0;
    // The value "GAME" turns on the lower volumes of a few effects.
    std::string sceneName;

    // The id of a game scene's sound by its constant's name ("GAME_DOOR"), -1 for none.
    static int gameSoundId(const std::string& name);

    void bind(Binder& b) override;
    void awake() override;
    void playSE(int index);
    void stopSE(int index);
    void playBGM();
    // Null until awake has filled audioSources; the pointer is owned by that list.
    AudioSource* effectChannel() const { return audioSources.empty() ? nullptr : audioSources.back().get(); }

private:
    const float SE_VOLUME_BASE = 1.0f;
    std::vector<std::string> channelClips_;
};

}  // namespace mz
