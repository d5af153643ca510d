// The heroine's steps in towns and dungeons, and what they meet: people, ground events, lava, monsters and rocks.
#include <array>

#include "actor/CBChrManage.h"
#include "app/GameLib.h"
#include "app/Main.h"
#include "base/GAME.h"
#include "battle/DefEnemy.h"
#include "data/Kind.h"
#include "data/Pictures.h"
#include "field/CFieldRoute.h"
#include "field/CScena_MainMenu.h"
#include "field/MapTable.h"
#include "field/Steps.h"
#include "input/MouseLib.h"
#include "player/PlayerLib.h"
#include "screen/WinLib.h"

namespace {

constexpr int CELL = 2;  // squares

// Her fall spins through the picture's frames, starting with the one that faces as she did.
constexpr std::array<int, 4> PLAYER_DEAD_PATTERN = {9, 4, 0, 15};
constexpr int DEAD_FRAMES = 18;
constexpr int DEAD_FADE_AT = 48;
// Counted in calls of Frame_FieldDead. The picture moves on at every second call, so the 72 calls
// turn it 36 frames, twice round the 18, and it ends on the frame it started with.
constexpr int DEAD_END_AT = 72;

// Needs a field player to exist, since the pointer is used unchecked; the death scene tests it
// first because it can also run on the world map.
CBChrWork& Heroine() {
    return *Sys().m_pBFieldPlayer;
}

int ChipUnderfoot() {
    return MapTable::Get(Heroine().GetFieldXSqu(), Heroine().GetFieldYSqu());
}

int XAhead(int code) {
    return Heroine().GetFieldXSqu() + StepOf(code).dx * CELL;
}

int YAhead(int code) {
    return Heroine().GetFieldYSqu() + StepOf(code).dy * CELL;
}

// A solid work stops the step in CheckWalkEvent; one flagged BCHR_NOATARI is stepped onto, and
// CheckGroundEvent deals with it.
bool IsSolid(const CBChrWork& work) {
    return !work.GetFlag(Def::BCHR_NOATARI);
}

void CheckLava() {
    if (!MapTable::IsLava(ChipUnderfoot())) return;
    GameLib::SetSysFlag(Def::SYS_REDFLASH);
    PlayerLib::LavaDamage();
}

}  // namespace

// The flag and the selector share one work, so showing one replaces the other.
void CScena_MainMenu::SetFieldCursor(FieldCursor cursor, int xSqu, int ySqu) {
    CBChrWork& work = Sys().m_BChr->Get(Def::BCHRNO_FLAG);
    if (cursor == FCM_NONE) {
        work.ResetFlag(Def::BCHR_WORKUSE);
    } else {
        GameLib::NewBChrWork(Def::BCHRNO_FLAG, cursor == FCM_FLAG ? Kind::GoalFlag : Kind::GoalSelector);
    }
    work.m_nFieldXSqu = xSqu;
    work.m_nFieldYSqu = ySqu;
}

void CScena_MainMenu::StartStep(int code) {
    Main& sys = Sys();
    sys.m_nWalkMode = GAME::WALKMODE_WALK;
    sys.m_nWalkCode = code;
    sys.m_nWalkCount = GameLib::IsDebugSpeed() ? GAME::FIELD_DEBUG_COUNT : GAME::FIELD_MOVE_COUNT;
}

void CScena_MainMenu::WalkRoute() {
    switch (Sys().m_nWalkMode) {
        case GAME::WALKMODE_CHECK: return WalkRoute_Check();
        case GAME::WALKMODE_WALK: return WalkPlayer();
        // A frame without a step clears m_bWalk, which makes the next step the first one again. It
        // stays set between the steps of a route because EndStep goes straight on to the check
        // mode.
        default: m_bWalk = false;
    }
}

// Looks up the route's next step and begins it in the same frame.
void CScena_MainMenu::WalkRoute_Check() {
    Main& sys = Sys();
    const int code = sys.m_FieldRoute->GetCode(Heroine().GetFieldXSqu(), Heroine().GetFieldYSqu());
    if (code == CFieldRoute::CODE_END || code == CFieldRoute::CODE_BLOCK) {
        SetFieldCursor(FCM_NONE);
        sys.m_nWalkMode = GAME::WALKMODE_NONE;
        // A blocked route ends without an encounter check.
        if (code == CFieldRoute::CODE_END) CheckWalkEncount();
        return;
    }
    if (!IsStepCode(code)) return;

    // The step is set up before the test because CheckWalkEvent undoes it, by clearing mode and
    // count, when someone stands in the way. The other order would send her walking into them.
    StartStep(code);
    if (CheckWalkEvent(code)) {
        SetFieldCursor(FCM_NONE);
        return;
    }
    // The first step from standing is safe.
    if (m_bWalk && CheckWalkEncount()) return;
    WalkPlayer();
}

void CScena_MainMenu::WalkPlayer() {
    Main& sys = Sys();
    Heroine().MoveField(StepOf(sys.m_nWalkCode).facing,
                        GameLib::IsDebugSpeed() ? GAME::FIELD_DEBUG_SPEED : GAME::FIELD_MOVE_SPEED);
    m_bWalk = true;
    if (--sys.m_nWalkCount == 0) EndStep();
}

void CScena_MainMenu::EndStep() {
    Main& sys = Sys();
    GameLib::SetSysFlag(Def::SYS_SAVE_MODIFIED);
    sys.m_nSavePlayerXSqu = Heroine().GetFieldXSqu();
    sys.m_nSavePlayerYSqu = Heroine().GetFieldYSqu();
    PlayerLib::WalkHeal();
    CheckLava();
    PlayerLib::CountShinobi();

    // This also refreshes the two flags that CheckWalkEncount reads below, so it has to run first.
    const bool eventTookOver = CheckGroundEvent();
    sys.m_nWalkMode = GAME::WALKMODE_NONE;
    if (eventTookOver) return;
    // A click or a stop request is heeded here, once the step is complete, so it doesn't leave her
    // between cells.
    if (MouseLib::IsClick() || m_bReqStop) {
        MouseLib::EndClick();
    } else if (IsOnRoute()) {
        sys.m_nWalkMode = GAME::WALKMODE_CHECK;
    } else {
        CheckWalkEncount();
    }
}

bool CScena_MainMenu::IsOnRoute() const {
    return !m_bKeyboardMove && Sys().m_FieldRoute->IsExist();
}

// Turns her to the direction. True when a solid work stands there; that ends the walk and starts the work's event.
bool CScena_MainMenu::CheckWalkEvent(int code) {
    Main& sys = Sys();
    Heroine().m_nVect = StepOf(code).facing;
    CBChrWork* ahead = sys.m_BChr->SearchFieldWork(XAhead(code), YAhead(code));
    if (!ahead || !IsSolid(*ahead)) return false;

    sys.m_nWalkMode = GAME::WALKMODE_NONE;
    sys.m_nWalkCount = 0;
    sys.m_FieldRoute->Release();
    if (ahead->m_nEventNo != GAME::EVENT_NONE) {
        GameLib::SaveModified();
        m_Event.SetEventChr(ahead);
        GameLib::SetEventMode(GAME::EVMODE_CHARA);
        StartEvent(ahead->m_nEventNo);
    }
    // A work without an event is marked too, and it blocks the step all the same.
    ahead->SetVisit();
    return true;
}

// Tests all four squares of the cell ahead: a step right from (10, 6) looks at (12, 6), (13, 6),
// (12, 7) and (13, 7), and one hit is enough.
bool CScena_MainMenu::CheckWall(int code) {
    for (int dy = 0; dy < CELL; ++dy) {
        for (int dx = 0; dx < CELL; ++dx) {
            const int chip = MapTable::Get(XAhead(code) + dx, YAhead(code) + dy);
            if (MapTable::GetHitCode(chip) != MapTable::NONE) return true;
        }
    }
    return false;
}

// True when an event underfoot has taken over. One that is done within its first frame lets the walk go on.
bool CScena_MainMenu::CheckGroundEvent() {
    const CBChrWork& heroine = Heroine();
    CBChrWork* under = Sys().m_BChr->SearchFieldWork(heroine.GetFieldXSqu(), heroine.GetFieldYSqu(), heroine.m_nWorkNo);
    m_bProhiBattle = ChipUnderfoot() == GAME::MAPCHIP_PROHI;
    m_bPlayerChrOn = under != nullptr;
    // A solid work here runs no event, yet m_bPlayerChrOn still holds back battles.
    if (!under || IsSolid(*under)) return false;

    under->SetVisit();
    if (under->m_nEventNo == GAME::EVENT_NONE) return false;
    SetFieldCursor(FCM_NONE);
    m_Event.SetEventChr(under);
    GameLib::SetEventMode(GAME::EVMODE_GROUND);
    m_Event.Start(under->m_nEventNo);
    // Frame is false once the script is done. Even then the event counts as having taken over if
    // it has left normal play.
    if (!m_Event.Frame()) return !GameLib::IsPlayGame();
    // The script is still running, so event mode carries it on; EVENT_NONE starts no new one.
    StartEvent(GAME::EVENT_NONE);
    return true;
}

// True when a battle has begun. A route goes on after it.
bool CScena_MainMenu::CheckWalkEncount() {
    if (m_bProhiBattle) return false;
    if (m_bPlayerChrOn) {
        DefEnemy::OnChrEncountCount();
        return false;
    }
    if (!m_Event.Start(GAME::EVENT_NONE)) return false;
    m_nMode = MODE_FIELD_EVENT;
    GameLib::SetEventMode(GAME::EVMODE_ENCOUNT);
    // When the battle interrupts a route's step, she hasn't moved yet, so the check mode looks the
    // same step up again afterwards.
    Sys().m_nWalkMode = IsOnRoute() ? GAME::WALKMODE_CHECK : GAME::WALKMODE_NONE;
    WinLib::CloseMainMenu();
    return true;
}

void CScena_MainMenu::StartFieldDead() {
    LookPlayer();
    // Reset before the test so that Frame_FieldDead counts from zero on the world map too, where
    // it still warps and heals her.
    m_nDeadCount = 0;
    if (!Sys().m_pBFieldPlayer) return;  // a script may ask for it on the world map
    SetFieldDeadPattern();
    Heroine().SetFlag(Def::BCHR_NOANIM);
}

void CScena_MainMenu::SetFieldDeadPattern() {
    CBChrWork& heroine = Heroine();
    heroine.m_nChrH = Img::PerukaTumbling;
    heroine.m_nChrL = 0;
    heroine.m_nChrV = PLAYER_DEAD_PATTERN[heroine.m_nVect & 3];
    heroine.ResetFlag(Def::BCHR_FLIPH);
}

void CScena_MainMenu::Frame_FieldDead() {
    DrawMap();
    ++m_nDeadCount;
    if (m_nDeadCount % 2 == 0 && Sys().m_pBFieldPlayer) Heroine().m_nChrV = (Heroine().m_nChrV + 1) % DEAD_FRAMES;
    if (m_nDeadCount == DEAD_FADE_AT) GameLib::FadeIn(Def::FADE_FRAME);
    if (m_nDeadCount == DEAD_END_AT) {
        PlayerLib::WarpReturnPos();
        PlayerLib::GetSaveData().HealAll();
        GameLib::FadeOut(Def::FADE_FRAME);
        PlayerLib::RestoreMapBGM();
        m_nMode = MODE_FIELD;
    }
}
