/*
 * Runs the credits as a machine of three stages, advanced by one frame for each call of Frame().
 * Start() must come first: it saves the place and the music and begins the white fade. Behind the
 * white the map is swapped, then the view scrolls for a fixed time, and it scrolls on through the
 * black fade until the last stage leaves. The stages share m_nCount, which goes back to 0 at each
 * change of stage.
 */
#include "event/CStaffRoll.h"

#include <array>

#include "actor/CBChrManage.h"
#include "app/DefLib.h"
#include "app/GameLib.h"
#include "app/Main.h"
#include "base/GAME.h"
#include "battle/BattleLib.h"
#include "data/EventDef.h"
#include "display/CChrPrm.h"
#include "input/MouseLib.h"
#include "player/PlayerLib.h"

namespace {

constexpr int PICTURE_START_Y = 1200;
// The main stage scrolls 4 * 2400 = 9600 pixels, which is START_XPOS, so this speed, MAIN_FRAME
// and START_XPOS have to change together.
constexpr int SCROLL_SPEED = 4;

// Pixels a frame, for each row of the credits map. All are slower than the scroll, so the view overtakes them in turn.
constexpr std::array CHAR_SPEED = {3, 3, 1, 2, 1, 2, 2, 2, 2, 1, 2, 2, 1, 2, 1, 2, 2, 1, 2, 2, 2, 1, 2, 2};

void SetChar() {
    PlayerLib::SetMap(GAME::MAPNO_STAFFROLL, 0, 0, GAME::FIELDMOVE_UP);
    GameLib::SetScrollPos(CStaffRoll::START_XPOS, 0);
    GameLib::SetBG(EventDef::BG_FIELD);
}

void MoveChara() {
    int slot = GAME::FIELD_CHR_START;
    // Speeds are matched to consecutive slots, so the credits map must place its characters in the
    // order of CHAR_SPEED, one for each entry.
    for (const int speed : CHAR_SPEED) Sys().m_BChr->Get(slot++).MoveField(GAME::FIELDMOVE_LEFT, speed);
}

void Scroll() {
    GameLib::AddWallScroll(-SCROLL_SPEED, 0);
    MoveChara();
}

// The slot is left ready for a new morning in the first village.
void CloseGame() {
    GameLib::SetSysFlag(Def::SYS_REQ_TITLE);
    PlayerLib::SetMap(GAME::MAPNO_WORLDMAP, 0);
    PlayerLib::SetPrmBGM(Def::SE_BGM_FIELD);
    // Saving comes last so that the slot holds the map and music set just above.
    GameLib::Save();
}

}  // namespace

void CStaffRoll::Start() {
    m_nAlgo = ALGO_START;
    m_nCount = 0;
    // The place is read from the player's current state, so this has to happen before SetChar()
    // moves the player to the credits map.
    PushPos();
    GameLib::CreateEfcCChrWork(CChrPrm::PRM_STAFFROLL, 0, PICTURE_START_Y);
    GameLib::CreateEfcCChrWork(CChrPrm::PRM_FRAME_UD, 0, 0);
    BattleLib::StartSE();
    MouseLib::EndClick();
    MouseLib::EndPush();
    GameLib::WhiteFadeIn(FADE_TIME);
}

bool CStaffRoll::Frame() {
    ++m_nCount;
    switch (m_nAlgo) {
        case ALGO_START: return Frame_Start();
        case ALGO_MAIN: return Frame_Main();
        case ALGO_END: return Frame_End();
    }
    return false;
}

bool CStaffRoll::Frame_Start() {
    // The map changes only after the white has had its whole fade time and SYSTEM_FRAME more, so
    // the swap is not seen.
    if (m_nCount < FADE_TIME + Def::SYSTEM_FRAME) return false;
    m_nAlgo = ALGO_MAIN;
    m_nCount = 0;
    SetChar();
    GameLib::WhiteFadeOut(FADE_TIME);
    DefLib::PlaySound(Def::SE_BGM_STAFF);  // as a sound: once, and not recorded in the slot
    return false;
}

bool CStaffRoll::Frame_Main() {
    Scroll();
    if (m_nCount == MAPFADE_FRAME) GameLib::CreateEfcCChrWork(CChrPrm::PRM_STAFF_FADE, 0, 0);
    if (m_nCount == MAIN_FRAME) {
        m_nAlgo = ALGO_END;
        m_nCount = 0;
        GameLib::FadeIn(FADE_TIME);
    }
    return false;
}

bool CStaffRoll::Frame_End() {
    Scroll();
    if (m_nCount < FADE_TIME) return false;
    GameLib::ClearEfcCChrWork();
    if (PlayerLib::GetFlag(GAME::FLAG_STAFF_END)) {
        CloseGame();
    } else {
        PopPos();
        GameLib::SetBG(EventDef::BG_FIELD);
        GameLib::FadeOut(Def::FADE_FRAME);
    }
    return true;
}

void CStaffRoll::PushPos() {
    const bool onPoint = PlayerLib::IsWorldMap();
    m_nPushMapNo = PlayerLib::GetMap();
    // On the world map the place is a single point number. It goes into the X field with 0 in the
    // others, so PopPos() can pass the same four fields to SetMap() in both cases.
    m_nPushXSqu = onPoint ? PlayerLib::GetPos() : PlayerLib::GetPrm(GAME::SAVEPRM_FXPOS);
    m_nPushYSqu = onPoint ? 0 : PlayerLib::GetPrm(GAME::SAVEPRM_FYPOS);
    m_nPushVect = onPoint ? 0 : PlayerLib::GetPrm(GAME::SAVEPRM_FVECT);
    m_nPushBGM = DefLib::GetBGM();
}

void CStaffRoll::PopPos() const {
    PlayerLib::SetMap(m_nPushMapNo, m_nPushXSqu, m_nPushYSqu, m_nPushVect);
    // With -1, which is also the initial value, no music is started.
    if (m_nPushBGM != -1) DefLib::PlayBGM(m_nPushBGM);
}
