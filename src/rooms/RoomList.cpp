#include "rooms/RoomList.h"

#include "data/Const.h"
#include "platform/Scene.h"
#include "rooms/RoomMgr_.h"
#include "rooms/a/RoomMgr_A.h"
#include "rooms/a/RoomMgr_A_1.h"
#include "rooms/a/RoomMgr_A_1_1.h"
#include "rooms/a/RoomMgr_A_1_1_1.h"
#include "rooms/a/RoomMgr_A_1_2.h"
#include "rooms/a/RoomMgr_A_2.h"
#include "rooms/a/RoomMgr_A_4.h"
#include "rooms/a/RoomMgr_A_5.h"
#include "rooms/b/RoomMgr_B.h"
#include "rooms/b/RoomMgr_B_1.h"
#include "rooms/b/RoomMgr_B_1_1.h"
#include "rooms/b/RoomMgr_B_1_2.h"
#include "rooms/b/RoomMgr_B_1_2_1.h"
#include "rooms/b/RoomMgr_B_1_3.h"
#include "rooms/b/RoomMgr_B_2.h"
#include "rooms/c/RoomMgr_C.h"
#include "rooms/common/CodeLockRoom.h"
#include "rooms/d/RoomMgr_D.h"
#include "rooms/d/RoomMgr_D_1.h"
#include "rooms/d/RoomMgr_D_2.h"
#include "rooms/e/RoomMgr_E.h"
#include "rooms/e/RoomMgr_E_1.h"
#include "rooms/e/RoomMgr_E_1_1.h"
#include "rooms/e/RoomMgr_E_2.h"
#include "rooms/f/RoomMgr_F.h"
#include "rooms/f/RoomMgr_F_1.h"
#include "rooms/f/RoomMgr_F_2.h"
#include "rooms/g/RoomMgr_G.h"
#include "rooms/g/RoomMgr_G_1.h"
#include "rooms/g/RoomMgr_G_2.h"
#include "rooms/h/RoomMgr_H_2.h"
#include "rooms/i/RoomMgr_I.h"
#include "rooms/j/RoomMgr_J.h"
#include "rooms/j/RoomMgr_J_1.h"
#include "rooms/j/RoomMgr_J_3.h"
#include "services/SoundMgr.h"

namespace mz {

namespace {

constexpr int EVERY = HintRow::EVERY_INDEX;

// A view that is nothing but its table.
void plain(ControllerRegistry& r, const char* cls, RoomTable table) {
    r.add(cls, [table] { return std::make_unique<RoomMgr_>(table); });
}

void codeLock(ControllerRegistry& r, const char* cls, CodeLockRoom::Opening opening, std::vector<HintRow> hints) {
    r.add(cls, [opening, hints] { return std::make_unique<CodeLockRoom>(opening, hints); });
}

}  // namespace

void registerRooms(ControllerRegistry& r) {
    r.add<RoomMgr_>("RoomMgr_");

    // ---- wall A: TV, telephone, rose, scroll, refrigerator
    r.add<RoomMgr_A>("RoomMgr_A");              // the whole TV wall
    r.add<RoomMgr_A_1>("RoomMgr_A_1");          // TV stand: the small door with the teacup
    r.add<RoomMgr_A_1_1>("RoomMgr_A_1_1");      // TV close-up, where the remote is used
    r.add<RoomMgr_A_1_1_1>("RoomMgr_A_1_1_1");  // the TV's coin box
    r.add<RoomMgr_A_1_2>("RoomMgr_A_1_2");      // the telephone and the landlady's call
    r.add<RoomMgr_A_2>("RoomMgr_A_2");          // the rose, wilted by the water from next door
    plain(r, "RoomMgr_A_3",                     // hanging scroll and wall lamp: comments only
          {.hints = {{EVERY, "この画面はまったく脱出に必要ありません", Const::HINT_A_3}},
           .remarks = {{"KAKEJIKU", "掛け軸だ"}, {"LUMP", "照明だ"}}});
    r.add<RoomMgr_A_4>("RoomMgr_A_4");          // refrigerator; its handle once unlocked
    codeLock(r, "RoomMgr_A_4_1",                // refrigerator lock: the ceiling's battens
             {{4, 2, 3, 2}, {1, 1, 1, 1}, {Const::DATA_INPUT_REIZOUKO, SoundMgr::GAME_HANDLE_FALL, "A_4"}},
             {{0, "何かの本数です"}, {1, "疲れたら一度寝てみましょう", Const::HINT_A_4_1}});
    r.add<RoomMgr_A_5>("RoomMgr_A_5");          // the TV's caption box, all in hiragana

    // ---- wall B: cabinet, pot, teapot set, wall panel, futon
    r.add<RoomMgr_B>("RoomMgr_B");              // the whole cabinet wall
    r.add<RoomMgr_B_1>("RoomMgr_B_1");          // four sliding doors, the canister behind the fourth
    r.add<RoomMgr_B_1_1>("RoomMgr_B_1_1");      // the pot, sawn open for the remote
    r.add<RoomMgr_B_1_2>("RoomMgr_B_1_2");      // teapot set and the wall panel with two holes
    r.add<RoomMgr_B_1_2_1>("RoomMgr_B_1_2_1");  // peephole into the next room, the water bottle
    r.add<RoomMgr_B_1_3>("RoomMgr_B_1_3");      // the cabinet's colour lock: the TV's bars
    r.add<RoomMgr_B_2>("RoomMgr_B_2");          // the futon, the first coin under its edge

    // ---- walls C and D: bedroom door, framed picture, key door, tea table
    r.add<RoomMgr_C>("RoomMgr_C");              // the bedroom door
    codeLock(r, "RoomMgr_C_1",                  // bedroom door lock: the tea stalks, red blue green
             {{3, 7, 4}, {0, 0, 0}, {Const::DATA_INPUT_DOOR_BED, SoundMgr::GAME_DOOR, "C"}},
             {{0, "ある本数を入力しましょう"},
              {1, "縁起のいいもの", Const::HINT_C_1_A},
              {2, "お茶でも飲んで落ち着きましょう", Const::HINT_C_1_B}});
    plain(r, "RoomMgr_C_2",                     // framed picture: ○ E and 弱肉強食
          {.hints = {{EVERY, "図形とアルファベットを覚えておきましょう"}},
           .remarks = {{nullptr, "焼肉定食は美味しいけど。。。"}}});
    r.add<RoomMgr_D>("RoomMgr_D");              // the key door and the tea table from afar
    r.add<RoomMgr_D_1>("RoomMgr_D_1");          // the key door's keyhole
    r.add<RoomMgr_D_2>("RoomMgr_D_2");          // the tea table, where the tea is brewed

    // ---- bedroom walls E and F: safe and floor, socket and cabinet
    r.add<RoomMgr_E>("RoomMgr_E");              // the safe wall
    r.add<RoomMgr_E_1>("RoomMgr_E_1");          // the safe, the key inside once open
    r.add<RoomMgr_E_1_1>("RoomMgr_E_1_1");      // the safe's ten switches
    r.add<RoomMgr_E_2>("RoomMgr_E_2");          // the floor where the futon is laid
    plain(r, "RoomMgr_E_2_1",                   // the ceiling, lying on the futon: 4 2 3 2 battens
          {.hints = {{0, "不規則な天井ですね"}, {1, "あの四角は照明だったんですね", Const::HINT_E_2_1}}});
    r.add<RoomMgr_F>("RoomMgr_F");              // the socket and cabinet wall
    r.add<RoomMgr_F_1>("RoomMgr_F_1");          // the wall socket for the lamp
    plain(r, "RoomMgr_F_1_1",                   // the writing in the lamp light: △ I
          {.hints = {{EVERY, "図形とアルファベットを覚えておきましょう"}}});
    r.add<RoomMgr_F_2>("RoomMgr_F_2");          // the cabinet's two doors
    codeLock(r, "RoomMgr_F_2_1",                // cabinet lock: the rose's petals
             {{7, 8, 4, 5}, {0, 0, 0, 0}, {Const::DATA_INPUT_TANSU, -1, "F_2"}},
             {{0, "4つの数字はどこかに書かれています"},
              {1, "あるものが残念な結果になると", Const::HINT_F_2_1_A},
              {2, "綺麗な薔薇を。。。", Const::HINT_F_2_1_B}});
    plain(r, "RoomMgr_F_2_2",                   // inside the cabinet's right side: F H, the saw
          {.hints = {{EVERY, "アルファベットを覚えておきましょう"}}, .pickups = {{"sawImg", Const::ITEM_SAW}}});
    plain(r, "RoomMgr_F_2_3",                   // inside the cabinet's left side: ☆ ◇
          {.hints = {{EVERY, "図形を覚えておきましょう"}}});

    // ---- bedroom walls G and H: paper screen and closet, alcove and shoe cabinet
    r.add<RoomMgr_G>("RoomMgr_G");              // the paper screen and closet wall
    r.add<RoomMgr_G_1>("RoomMgr_G_1");          // the closet's two doors, the futon behind one
    r.add<RoomMgr_G_2>("RoomMgr_G_2");          // the paper screen's twenty panes
    plain(r, "RoomMgr_H",                       // the alcove wall, the lamp on its shelf
          {.pickups = {{"lightImg", Const::ITEM_LUMP, false}}});
    plain(r, "RoomMgr_H_1",                     // the alcove with the hanging scroll
          {.hints = {{0, "掛け軸が大事です"}, {1, "掛け軸の上を見てみましょう", Const::HINT_H_1}},
           .pickups = {{"lightImg", Const::ITEM_LUMP, false}}});
    plain(r, "RoomMgr_H_1_1",                   // the shelf above the scroll, where the lamp is taken
          {.pickups = {{"lightImg", Const::ITEM_LUMP}}});
    plain(r, "RoomMgr_H_1_2",                   // the flower card: □ D
          {.hints = {{EVERY, "図形とアルファベットを覚えておきましょう"}}});
    r.add<RoomMgr_H_2>("RoomMgr_H_2");          // the shoe cabinet, the geta inside
    codeLock(r, "RoomMgr_H_2_1",                // shoe cabinet lock: the inn's logo
             {{1, 5, 6, 7}, {0, 0, 0, 0}, {Const::DATA_INPUT_GETABAKO, -1, "H_2"}},
             {{0, "「香」の文字を探しましょう"},
              {1, "テレビを見ましょう"},
              {2, "旅館のロゴと照らし合わせましょう", Const::HINT_H_2_1}});

    // ---- I and J: the corridor and the entrance
    r.add<RoomMgr_I>("RoomMgr_I");              // the great pillar and its rod
    codeLock(r, "RoomMgr_I_1",                  // pillar lock, kana wheels: う お だ び
             {{2, 3, 11, 15}, {0, 0, 0, 0}, {Const::DATA_INPUT_BOU, SoundMgr::GAME_HANDLE_FALL, "I"}},
             {{0, "このたびはおこしいただきありがとうござい"},
              {1, "各列から1文字ずつ", Const::HINT_I_1_A},
              {2, "障子はやぶるものです", Const::HINT_I_1_B}});
    r.add<RoomMgr_J>("RoomMgr_J");              // the entrance hall, the way out
    r.add<RoomMgr_J_1>("RoomMgr_J_1");          // the doorstep, where the geta go
    codeLock(r, "RoomMgr_J_2",                  // entrance lock, letter wheels: E I D F H
             {{4, 8, 3, 5, 7}, {0, 0, 0, 0, 0}, {Const::DATA_INPUT_GENKAN, SoundMgr::GAME_DOOR, "J"}},
             {{0, "何かに映ります"},
              {1, "テレビ", Const::HINT_J_2_A},
              {2, "リモコンでチャンネルを変えましょう", Const::HINT_J_2_B}});
    r.add<RoomMgr_J_3>("RoomMgr_J_3");          // the new coin stuck in the step
}

}  // namespace mz
