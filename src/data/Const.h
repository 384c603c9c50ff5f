/*
 * Holds the key texts that the progress tables, the stored settings and the rooms share, and the
 * ordered lists that give those keys their place in the store. At start-up GameMgr walks each list
 * to pair stored numbers with keys, and each save walks the same list to write the numbers back.
 * The stored text carries no item, flag or hint names beside those numbers, so the order of a list
 * is part of the save format. The lookup functions add the texts and pairings that belong to a
 * key.
 */
#pragma once
// Keys of items, flags, hints and stored settings, and the tables that go with them.
#include <array>
#include <string>

#include "platform/Geometry.h"

namespace mz {

// Everything is static, so the struct serves as a named scope and needs no object. The item, flag
// and hint keys are used as map keys at run time, where their text counts and not their address.
struct Const {
    // Items, in the order of the stored "ITEM" list.
    static constexpr const char* ITEM_YUNOMI = "ITEM_YUNOMI";
    // The item keys are also written as text into the stored bar, so changing one affects saved
    // bars as well as the tables.
    static constexpr const char* ITEM_OCHA_SET = "ITEM_OCHA_SET";
    static constexpr const char* ITEM_OCHA_CAN = "ITEM_OCHA_CAN";
    static constexpr const char* ITEM_100YEN = "ITEM_100YEN";
    static constexpr const char* ITEM_FUTON = "ITEM_FUTON";
    static constexpr const char* ITEM_HANDLE = "ITEM_HANDLE";
    static constexpr const char* ITEM_GETA = "ITEM_GETA";
    static constexpr const char* ITEM_KEY = "ITEM_KEY";
    static constexpr const char* ITEM_LUMP = "ITEM_LUMP";
    static constexpr const char* ITEM_BOU = "ITEM_BOU";
    static constexpr const char* ITEM_WATER = "ITEM_WATER";
    static constexpr const char* ITEM_SAW = "ITEM_SAW";
    static constexpr const char* ITEM_REMOTE = "ITEM_REMOTE";
    // Shows the same label as ITEM_100YEN but is a separate item, with its own state, picture
    // index and slot.
    static constexpr const char* ITEM_100YEN_NEW = "ITEM_100YEN_NEW";

    // Flags, in the order of the stored "FLG" list.
    static constexpr const char* DATA_INPUT_TANA = "DATA_INPUT_TANA";
    static constexpr const char* DATA_INPUT_REIZOUKO = "DATA_INPUT_REIZOUKO";
    // At 1 the telephone is ringing, and its caption badge can show unless the active room reports
    // the call as answered.
    static constexpr const char* DATA_PHONE = "DATA_PHONE";
    static constexpr const char* DATA_HOLE = "DATA_HOLE";
    static constexpr const char* DATA_INPUT_DOOR_BED = "DATA_INPUT_DOOR_BED";
    static constexpr const char* DATA_INPUT_DOOR_ENTRANCE = "DATA_INPUT_DOOR_ENTRANCE";
    static constexpr const char* DATA_INPUT_TANSU = "DATA_INPUT_TANSU";
    static constexpr const char* DATA_INPUT_KINKO = "DATA_INPUT_KINKO";
    static constexpr const char* DATA_INPUT_GETABAKO = "DATA_INPUT_GETABAKO";
    static constexpr const char* DATA_INPUT_BOU = "DATA_INPUT_BOU";
    static constexpr const char* DATA_INPUT_GENKAN = "DATA_INPUT_GENKAN";
    static constexpr const char* DATA_SHOUJI = "DATA_SHOUJI";
    // At 1 the neighbours are noisy, which is the cue for their caption badge.
    static constexpr const char* DATA_TONARI = "DATA_TONARI";

    // Hints, in the order of the stored "HINT" list.
    static constexpr const char* HINT_A_1_1_1 = "HINT_A_1_1_1";
    // This key and the next form a pair in hintPairs, so updateHint sets both to 1 when either is
    // updated. The suffix alone does nothing; the pairing comes from that table.
    static constexpr const char* HINT_A_1_2_A = "HINT_A_1_2_A";
    static constexpr const char* HINT_A_1_2_B = "HINT_A_1_2_B";
    static constexpr const char* HINT_A_2_A = "HINT_A_2_A";
    static constexpr const char* HINT_A_2_B = "HINT_A_2_B";
    static constexpr const char* HINT_A_3 = "HINT_A_3";
    static constexpr const char* HINT_A_4_1 = "HINT_A_4_1";
    static constexpr const char* HINT_A_5_A = "HINT_A_5_A";
    static constexpr const char* HINT_A_5_B = "HINT_A_5_B";
    static constexpr const char* HINT_B_1_1 = "HINT_B_1_1";
    static constexpr const char* HINT_B_1_2 = "HINT_B_1_2";
    static constexpr const char* HINT_B_1_2_1 = "HINT_B_1_2_1";
    static constexpr const char* HINT_B_1_3 = "HINT_B_1_3";
    static constexpr const char* HINT_C_1_A = "HINT_C_1_A";
    static constexpr const char* HINT_C_1_B = "HINT_C_1_B";
    static constexpr const char* HINT_D_1 = "HINT_D_1";
    static constexpr const char* HINT_D_2_A = "HINT_D_2_A";
    static constexpr const char* HINT_D_2_B = "HINT_D_2_B";
    static constexpr const char* HINT_E_1_1_A = "HINT_E_1_1_A";
    static constexpr const char* HINT_E_1_1_B = "HINT_E_1_1_B";
    static constexpr const char* HINT_E_2 = "HINT_E_2";
    static constexpr const char* HINT_E_2_1 = "HINT_E_2_1";
    static constexpr const char* HINT_F_1 = "HINT_F_1";
    static constexpr const char* HINT_F_2_1_A = "HINT_F_2_1_A";
    static constexpr const char* HINT_F_2_1_B = "HINT_F_2_1_B";
    static constexpr const char* HINT_G_2 = "HINT_G_2";
    static constexpr const char* HINT_H_1 = "HINT_H_1";
    static constexpr const char* HINT_H_2_1 = "HINT_H_2_1";
    static constexpr const char* HINT_I_1_A = "HINT_I_1_A";
    static constexpr const char* HINT_I_1_B = "HINT_I_1_B";
    static constexpr const char* HINT_J = "HINT_J";
    static constexpr const char* HINT_J_1 = "HINT_J_1";
    static constexpr const char* HINT_J_2_A = "HINT_J_2_A";
    static constexpr const char* HINT_J_2_B = "HINT_J_2_B";

    // Stored-settings keys.
    static constexpr const char* INIT = "INIT";
    // 0 is sound on and 1 is sound off, the reverse of what the name suggests.
    static constexpr const char* SOUND = "SOUND";
    // Set to 1 when the player leaves for the title from the settings window.
    static constexpr const char* GETAD = "GETAD";
    // 1 is hints on and 0 is off; an absent value reads as 1 at start-up.
    static constexpr const char* HINT_MODE = "HINT_MODE";
    static constexpr const char* SCENE_STATUS = "SCENE_STATUS";
    static constexpr const char* GAME_TIME = "GAME_TIME";
    static constexpr const char* MOVE = "MOVE";
    // The stored names of the four progress lists are shorter than their identifiers. ITEM, FLG
    // and HINT hold numbers; HAVING holds item keys.
    static constexpr const char* KEY_ITEM = "ITEM";
    // Six entries, one per slot, with an empty entry for a free slot: a bar holding only the key
    // in its first slot is "ITEM_KEY,,,,,".
    static constexpr const char* KEY_HAVING = "HAVING";
    static constexpr const char* KEY_FLG = "FLG";
    static constexpr const char* KEY_HINT = "HINT";
    // Has the same text as the flag DATA_SHOUJI, but names a stored setting of its own, while the
    // flag is an entry inside the FLG list.
    static constexpr const char* KEY_SHOUJI = "DATA_SHOUJI";
    // The reading aids: 0 standard / 1 large text; 1 keeps messages; 1 shows sound captions.
    static constexpr const char* TEXT_SIZE = "TEXT_SIZE";
    // For this and the other reading aids, a stored number other than 0 or 1 reads as 0.
    static constexpr const char* KEEP_MESSAGE = "KEEP_MESSAGE";
    static constexpr const char* SOUND_CAPTION = "SOUND_CAPTION";

    // The lists in their stored order; every count is the length of its list.
    static constexpr std::array itemList{
        ITEM_YUNOMI, ITEM_OCHA_SET, ITEM_OCHA_CAN, ITEM_100YEN, ITEM_FUTON, ITEM_HANDLE, ITEM_GETA,
        ITEM_KEY, ITEM_LUMP, ITEM_BOU, ITEM_WATER, ITEM_SAW, ITEM_REMOTE, ITEM_100YEN_NEW};
    // The position is the only link between a stored number and its flag: DATA_PHONE is entry 2,
    // so it is the third number of the text. readNumberList checks the count and not the meaning,
    // so swapping two entries here would silently swap their saved values.
    static constexpr std::array flagList{
        DATA_INPUT_TANA, DATA_INPUT_REIZOUKO, DATA_PHONE, DATA_HOLE, DATA_INPUT_DOOR_BED,
        DATA_INPUT_DOOR_ENTRANCE, DATA_INPUT_TANSU, DATA_INPUT_KINKO, DATA_INPUT_GETABAKO,
        DATA_INPUT_BOU, DATA_INPUT_GENKAN, DATA_SHOUJI, DATA_TONARI};
    // Both halves of a pair have their own entry, so each is stored separately: HINT_A_1_2_A is
    // entry 1 and HINT_A_1_2_B entry 2.
    static constexpr std::array hintList{
        HINT_A_1_1_1, HINT_A_1_2_A, HINT_A_1_2_B, HINT_A_2_A, HINT_A_2_B, HINT_A_3, HINT_A_4_1,
        HINT_A_5_A, HINT_A_5_B, HINT_B_1_1, HINT_B_1_2, HINT_B_1_2_1, HINT_B_1_3, HINT_C_1_A,
        HINT_C_1_B, HINT_D_1, HINT_D_2_A, HINT_D_2_B, HINT_E_1_1_A, HINT_E_1_1_B, HINT_E_2,
        HINT_E_2_1, HINT_F_1, HINT_F_2_1_A, HINT_F_2_1_B, HINT_G_2, HINT_H_1, HINT_H_2_1,
        HINT_I_1_A, HINT_I_1_B, HINT_J, HINT_J_1, HINT_J_2_A, HINT_J_2_B};
    // A key should appear in one pair only, because hintPartner stops at the first match. Hints
    // without a partner, such as HINT_A_3, are left out and keep the value given to updateHint.
    static constexpr std::array hintPairs{
        std::array{HINT_A_1_2_A, HINT_A_1_2_B}, std::array{HINT_A_2_A, HINT_A_2_B}, std::array{HINT_A_5_A, HINT_A_5_B},
        std::array{HINT_C_1_A, HINT_C_1_B}, std::array{HINT_D_2_A, HINT_D_2_B}, std::array{HINT_E_1_1_A, HINT_E_1_1_B},
        std::array{HINT_F_2_1_A, HINT_F_2_1_B}, std::array{HINT_I_1_A, HINT_I_1_B}, std::array{HINT_J_2_A, HINT_J_2_B}};

    // What the message line shows when an item is found / inspected; "" for unknown keys.
    static std::string findMessage(const std::string& key);
    static std::string inspectLabel(const std::string& key);
    // The partner of a paired hint key, or "" when the key has none.
    static std::string hintPartner(const std::string& key);

    // "#CCCCCC" to a colour with the given alpha; black when the text does not parse.
    static Color ColorConverter(const std::string& colorCode, float alpha);
};

}  // namespace mz
