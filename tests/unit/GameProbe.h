/*
 * Gives tests direct access to a controller's state without copying it. inside() builds a probe
 * whose members are references bound to the fields of one GameMgr, so reading a member shows the
 * live value and assigning to it changes the running game. The probe owns nothing and must not be
 * used after its controller is gone, for example after a restart.
 */
#pragma once
// Every field of a running game's controller, for the tests that set up a game scene's state
// or look inside it; the game itself keeps them private.
#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/GameMgr.h"

namespace mz {

// GameMgr has to name this struct as a friend, since the constructor reads private fields. A
// reference cannot be left unbound, so a field added here also needs its entry in the constructor,
// with exactly the type it has in GameMgr.
struct GameProbe {
    explicit GameProbe(GameMgr& g)
        : partsCount(g.partsCount), activeRoomMgr(g.activeRoomMgr), roomRootObj(g.roomRootObj),
          timeMgr(g.timeMgr), soundMgr(g.soundMgr), itemDic(g.itemDic), flgDic(g.flgDic), hintDic(g.hintDic),
          havingArray(g.havingArray), itemNumDic(g.itemNumDic), hintMode(g.hintMode),
          havingImageList(g.havingImageList), itemImageList(g.itemImageList), roomIndex(g.roomIndex),
          selItemIndex(g.selItemIndex), detailItem(g.detailItem), detailIndex(g.detailIndex),
          messageFlg(g.messageFlg), rootFlg(g.rootFlg), messageText(g.messageText),
          selectedImg(g.selectedImg), itemDetailWindow(g.itemDetailWindow), itemDetailImg(g.itemDetailImg),
          settingWindow(g.settingWindow), fadeImg(g.fadeImg), arrowObj(g.arrowObj), buttonL(g.buttonL),
          buttonR(g.buttonR), buttonB(g.buttonB), sSoundOnBtn(g.sSoundOnBtn), sSoundOffBtn(g.sSoundOffBtn),
          sModeNBtn(g.sModeNBtn), sModeHBtn(g.sModeHBtn), movieWindow(g.movieWindow),
          movieBtnObj(g.movieBtnObj), movieWaitObj(g.movieWaitObj), hintWindow(g.hintWindow),
          futonFadeImg(g.futonFadeImg), hintText(g.hintText), endFlg(g.endFlg), sceneStatus(g.sceneStatus),
          mainObj(g.mainObj), rtFadeImg(g.rtFadeImg), canSp(g.canSp), itemDetailKbn(g.itemDetailKbn),
          hintIndex(g.hintIndex), textSize(g.textSize), keepMessage(g.keepMessage),
          soundCaption(g.soundCaption), messageLog(g.messageLog), sTextStdOnBtn(g.sTextStdOnBtn),
          sTextStdBtn(g.sTextStdBtn), sTextLargeOnBtn(g.sTextLargeOnBtn), sTextLargeBtn(g.sTextLargeBtn),
          sKeepOnBtn(g.sKeepOnBtn), sKeepOffBtn(g.sKeepOffBtn), sCaptionOnBtn(g.sCaptionOnBtn),
          sCaptionOffBtn(g.sCaptionOffBtn), logWindow(g.logWindow), logTexts(g.logTexts),
          logEmptyText(g.logEmptyText), captionPhone(g.captionPhone), captionTonari(g.captionTonari),
          settingBtn(g.settingBtn) {}
    int& partsCount;
    RoomRootMgr*& activeRoomMgr;
    // A reference to the pointer, not to the view: a test can point the controller at another view
    // or at null, as well as change the view itself.
    View*& roomRootObj;
    TimeMgr*& timeMgr;
    SoundMgr*& soundMgr;
    // Indexing with a missing key adds it to the game's own map with 0; find() looks without
    // changing anything.
    std::map<std::string, int>& itemDic;
    std::map<std::string, int>& flgDic;
    std::map<std::string, int>& hintDic;
    // Six slots, where an empty string is a free one. Writing here does not touch itemDic, so a
    // test that places an item by hand has to set both to keep them in agreement.
    std::array<std::string, 6>& havingArray;
    std::map<std::string, int>& itemNumDic;
    int& hintMode;
    std::vector<View*>& havingImageList;
    std::vector<std::string>& itemImageList;
    std::string& roomIndex;
    int& selItemIndex;
    std::string& detailItem;
    int& detailIndex;
    bool& messageFlg;
    bool& rootFlg;
    View*& messageText;
    View*& selectedImg;
    View*& itemDetailWindow;
    View*& itemDetailImg;
    View*& settingWindow;
    View*& fadeImg;
    View*& arrowObj;
    View*& buttonL;
    View*& buttonR;
    View*& buttonB;
    View*& sSoundOnBtn;
    View*& sSoundOffBtn;
    View*& sModeNBtn;
    View*& sModeHBtn;
    View*& movieWindow;
    View*& movieBtnObj;
    View*& movieWaitObj;
    View*& hintWindow;
    View*& futonFadeImg;
    View*& hintText;
    bool& endFlg;
    int& sceneStatus;
    View*& mainObj;
    View*& rtFadeImg;
    std::string& canSp;
    int& itemDetailKbn;
    std::string& hintIndex;
    int& textSize;
    bool& keepMessage;
    bool& soundCaption;
    std::deque<std::string>& messageLog;
    View*& sTextStdOnBtn;
    View*& sTextStdBtn;
    View*& sTextLargeOnBtn;
    View*& sTextLargeBtn;
    View*& sKeepOnBtn;
    View*& sKeepOffBtn;
    View*& sCaptionOnBtn;
    View*& sCaptionOffBtn;
    View*& logWindow;
    std::vector<View*>& logTexts;
    View*& logEmptyText;
    View*& captionPhone;
    View*& captionTonari;
    View*& settingBtn;
};

// Cheap enough to call for each access, as it only binds references. Probes of the same controller
// all see the same fields, so a change through one shows in the others.
inline GameProbe inside(GameMgr& g) { return GameProbe(g); }

}  // namespace mz
