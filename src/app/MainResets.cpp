// What is reset when play, a map or a battle begins; the battle's banners; entering windows.
#include "actor/CBChrManage.h"
#include "app/Main.h"
#include "base/GAME.h"
#include "battle/CBattleAcq.h"
#include "battle/CBtlCurAnim.h"
#include "battle/CEnemyAlgo.h"
#include "battle/DefEnemy.h"
#include "data/EventFlag.h"
#include "data/FieldChrTableH.h"
#include "display/CChrManage.h"
#include "field/CFieldRoute.h"
#include "field/CMapArrowManage.h"
#include "field/CMovePos.h"
#include "field/CRoute.h"
#include "player/CUserData.h"
#include "player/PlayerLib.h"
#include "window/CWinManage.h"

namespace {

// A null banner is skipped. Only the algorithm changes here, and the caller's pointer keeps its
// value.
void FadeAway(CChrWork* banner) {
    if (banner) banner->m_nAlgo = CChrWork::ALGO_FADE_AWAY;
}

}  // namespace

void Main::InitMain() {
    m_nSetMap = -1;
    m_nBtlAlgo = GAME::BTLALGO_NONE;
    m_nBtlRes = GAME::BTLRES_NONE;
    // Goes through the range of ClearChrWork, so the sprites in the system slots, such as the
    // fade, survive a new start.
    ClearChrWork();
    m_BChr->Clear();
    m_MovePos->Reset();
}

void Main::InitTitle() {
    m_nMapNo = 0;
}

void Main::InitGame() {
    GetSaveData().InitGame();
    PlayerLib::ResetMapFlag();
}

void Main::InitMap(int map, int point, int updateMode, bool rebuild) {
    m_bDeadField = false;
    PlayerLib::ResetFlag(EventFlag::NOENCOUNT);
    // A mere update keeps the encounter that was set up before. Any other mode sets one up for
    // this map and point.
    if (updateMode != FieldChrTableH::UPMODE_UPDATE) DefEnemy::StartEncount(map, point);
    m_MovePos->Reset();
    InitWalk();
    m_FieldRoute->Init();
    // The route and its arrows are made anew only on request; otherwise those of the last call
    // stay.
    if (rebuild) {
        m_Route->Init();
        m_Arrow->Create();
    }
}

void Main::InitWalk() {
    m_nWalkMode = GAME::WALKMODE_NONE;
    m_nWalkCode = CFieldRoute::CODE_NONE;
    m_nWalkCount = 0;
}

void Main::InitBattle() {
    // Takes the map and position from the player's data, where InitMap is handed them by its
    // caller.
    DefEnemy::StartEncount(PlayerLib::GetMap(), PlayerLib::GetPos());
    ClearKeyBuffer();
    m_BtlAcq->Init();
    m_BtlCurAnim->Init();
    m_Enemy->Start();
    m_nBtlSelCur = GAME::BTLCUR_NONE;
    m_nBtlAttackCur = GAME::BTLCUR_DEFAULT_ATTACK;
    m_BChr->StartBattle();
    m_nBtlMouseCount = 0;
    m_nBtlMouseCheckX = m_nBtlMouseCheckY = 0;
}

// Clears slots 0 to 43, both ends included. Slots 44 to 49 hold the interface's own sprites and
// are not touched.
void Main::ClearChrWork() {
    m_Char->ClearScope(Def::CHRCLEAR_START, Def::CHRCLEAR_END);
}

// The pointer is kept because ResetBattleStart needs it later to fade this same sprite.
void Main::SetBattleStart() {
    m_pBtlStart = m_Char->CreateWork(Def::SEARCH_EFC, CChrPrm::PRM_BTL_START, 0, 0);
}

void Main::ResetBattleStart() {
    FadeAway(m_pBtlStart);
}

void Main::SetBattlePause() {
    m_pBtlPause = m_Char->CreateWork(Def::SEARCH_EFC, CChrPrm::PRM_BTL_PAUSE, 0, 0);
}

void Main::ResetBattlePause() {
    FadeAway(m_pBtlPause);
}

// The window is entered first and focused second, so the manager already holds it when it takes
// the focus.
void Main::EntryWindow(CWin_Base& window) {
    m_Window->Entry(window);
    window.SetFocus();
}

void Main::ReleaseWindow(CWin_Base& window) {
    m_Window->Release(window);
}
