/*
 * Holds the game's fixed tables of item, flag and hint keys, with the lookups that turn a key into
 * its text or its partner. The lookups are linear scans that keep no state and answer an unknown
 * key with an empty string.
 */
#include "core/Const.h"

#include "platform/SceneJson.h"

namespace mz {

// The order matters: GameMgr binds one sprite for each entry in itemImageList, and PushItemDetail
// takes sprite 2 for ITEM_OCHA_CAN, the third key here.
const std::array<const char*, 14> Const::itemList = {
    ITEM_YUNOMI, ITEM_OCHA_SET, ITEM_OCHA_CAN, ITEM_100YEN, ITEM_FUTON, ITEM_HANDLE, ITEM_GETA,
    ITEM_KEY, ITEM_LUMP, ITEM_BOU, ITEM_WATER, ITEM_SAW, ITEM_REMOTE, ITEM_100YEN_NEW};

const std::array<const char*, 13> Const::flagList = {
    DATA_INPUT_TANA, DATA_INPUT_REIZOUKO, DATA_PHONE, DATA_HOLE, DATA_INPUT_DOOR_BED,
    DATA_INPUT_DOOR_ENTRANCE, DATA_INPUT_TANSU, DATA_INPUT_KINKO, DATA_INPUT_GETABAKO,
    DATA_INPUT_BOU, DATA_INPUT_GENKAN, DATA_SHOUJI, DATA_TONARI};

const std::array<const char*, 34> Const::hintList = {
    HINT_A_1_1_1, HINT_A_1_2_A, HINT_A_1_2_B, HINT_A_2_A, HINT_A_2_B, HINT_A_3, HINT_A_4_1,
    HINT_A_5_A, HINT_A_5_B, HINT_B_1_1, HINT_B_1_2, HINT_B_1_2_1, HINT_B_1_3, HINT_C_1_A,
    HINT_C_1_B, HINT_D_1, HINT_D_2_A, HINT_D_2_B, HINT_E_1_1_A, HINT_E_1_1_B, HINT_E_2,
    HINT_E_2_1, HINT_F_1, HINT_F_2_1_A, HINT_F_2_1_B, HINT_G_2, HINT_H_1, HINT_H_2_1,
    HINT_I_1_A, HINT_I_1_B, HINT_J, HINT_J_1, HINT_J_2_A, HINT_J_2_B};

const std::array<std::array<const char*, 2>, 9> Const::hintPairs = {{
    {HINT_A_1_2_A, HINT_A_1_2_B}, {HINT_A_2_A, HINT_A_2_B}, {HINT_A_5_A, HINT_A_5_B},
    {HINT_C_1_A, HINT_C_1_B}, {HINT_D_2_A, HINT_D_2_B}, {HINT_E_1_1_A, HINT_E_1_1_B},
    {HINT_F_2_1_A, HINT_F_2_1_B}, {HINT_I_1_A, HINT_I_1_B}, {HINT_J_2_A, HINT_J_2_B}}};

namespace {
// `find` is what findMessage returns and `label` what inspectLabel returns. They differ for some
// items: ITEM_OCHA_CAN has a puzzled remark as the first and its name as the second.
struct ItemText { const char* key; const char* find; const char* label; };
const ItemText kItemTexts[] = {
    {Const::ITEM_YUNOMI, "【 湯のみ 】", "【 湯のみ 】"},
    {Const::ITEM_OCHA_SET, "【 急須と湯のみ皿 】", "【 急須と湯のみ皿 】"},
    {Const::ITEM_OCHA_CAN, "なにかの筒かな？", "【 お茶葉 】"},
    {Const::ITEM_100YEN, "【 100円玉 】", "【 100円玉 】"},
    {Const::ITEM_FUTON, "【 布団 】", "【 布団 】"},
    {Const::ITEM_HANDLE, "冷蔵庫が開けれないじゃん！", "【 冷蔵庫の取っ手 】"},
    {Const::ITEM_GETA, "【 下駄 】", "【 下駄 】"},
    {Const::ITEM_KEY, "【 鍵 】", "【 鍵 】"},
    {Const::ITEM_LUMP, "【 間接照明 】", "【 間接照明 】"},
    {Const::ITEM_BOU, "【 柱の棒 】", "【 柱の棒 】"},
    {Const::ITEM_WATER, "特に理由もなく取っちゃったけど、、、しかも飲みかけじゃん", "【 飲みかけの水 】"},
    {Const::ITEM_SAW, "どうしてここにのこぎりが", "【 のこぎり 】"},
    {Const::ITEM_REMOTE, "【 リモコン 】", "【 リモコン 】"},
    {Const::ITEM_100YEN_NEW, "【 100円玉 】", "【 100円玉 】"},
};
}  // namespace

std::string Const::findMessage(const std::string& key) {
    for (auto& t : kItemTexts)
        if (key == t.key) return t.find;
    return "";
}

std::string Const::inspectLabel(const std::string& key) {
    for (auto& t : kItemTexts)
        if (key == t.key) return t.label;
    return "";
}

// Works in both directions: HINT_C_1_A gives HINT_C_1_B and the reverse. A hint outside hintPairs,
// such as HINT_J, gives an empty string.
std::string Const::hintPartner(const std::string& key) {
    for (auto& p : hintPairs) {
        if (key == p[0]) return p[1];
        if (key == p[1]) return p[0];
    }
    return "";
}

Color Const::ColorConverter(const std::string& colorCode, float alpha) {
    Color c{0, 0, 0, 1};
    // Only a seven-character code such as "#FF8000" is accepted, even if the parser takes other
    // forms. Anything else becomes black, and the alpha argument applies in either case.
    if (!parseHtmlColor(colorCode, c) || colorCode.size() != 7) c = {0, 0, 0, 1};
    c.a = alpha;
    return c;
}

}  // namespace mz
