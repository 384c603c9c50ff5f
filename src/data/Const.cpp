/*
 * Linear lookups over small tables, comparing the text of the keys and answering "" when nothing
 * matches, plus a strict colour conversion.
 */
#include "data/Const.h"

#include "platform/SceneJson.h"

namespace mz {

namespace {
// One row per item. The two texts differ where finding the item prompts a remark, as with
// ITEM_SAW; inspecting it then gives the plain name.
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

// Works in both directions: HINT_A_2_A gives HINT_A_2_B and the reverse.
std::string Const::hintPartner(const std::string& key) {
    for (auto& p : hintPairs) {
        if (key == p[0]) return p[1];
        if (key == p[1]) return p[0];
    }
    return "";
}

Color Const::ColorConverter(const std::string& colorCode, float alpha) {
    Color c{0, 0, 0, 1};
    // Only the seven-character form "#RRGGBB" is accepted. Black is set again here because a text
    // that parsed with another length has already changed c.
    if (!parseHtmlColor(colorCode, c) || colorCode.size() != 7) c = {0, 0, 0, 1};
    c.a = alpha;
    return c;
}

}  // namespace mz
