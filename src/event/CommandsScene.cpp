// Commands that stage a scene: fades, backdrops, works, effects and the camera.
#include <array>

#include "actor/CBChrManage.h"
#include "app/GameLib.h"
#include "app/Main.h"
#include "base/GAME.h"
#include "battle/BattleLib.h"
#include "data/Kind.h"
#include "data/PointTable.h"
#include "effect/EfcLib.h"
#include "event/Commands.h"
#include "field/CMovePos.h"
#include "field/FieldChrTable.h"
#include "player/PlayerLib.h"

namespace EventCommands {
namespace {

// Distance in position units that Cmd_WalkIn covers. Divided by the speed it gives the number of
// frames, so a speed of 8 takes 72 frames.
constexpr int WALK_IN_DISTANCE = 576;
// Cmd_Through divides this by the speed to get the frame count. The division rounds down: a speed
// of 16 gives 62 frames and 992 units.
constexpr int THROUGH_DISTANCE = 1000;
constexpr int THROUGH_RUN_UP = 80;  // from the outermost cell to beyond the screen's edge

// By lane, the cell from which one crosses the screen: three rows from the right, and three from the left.
constexpr int NO_CELL = -1;
// Indexed by lane: 0 gives cell 2, and 11 gives cell 10. Lanes 3 to 10 hold NO_CELL, for which
// Cmd_Through puts nobody on the stage.
constexpr std::array THROUGH_TABLE = {2, 5, 8, -1, -1, -1, -1, -1, -1, -1, -1, 10, 13, 16};

// The one operand serves twice, as the length of the fade and as the wait. It is added to m_nWait,
// so a wait that is already pending is kept.
bool Fade(CEventInt& event, void (*fade)(int frames)) {
    const int frames = event.GetCode();
    fade(frames);
    event.m_nWait += frames;
    return YIELD;
}

// A slot, or for ReadWork also EventDef::EVTCHR. Null when the operand names no work.
CBChrWork* ReadSlot(CEventInt& event) {
    return GameLib::GetBChrWork(event.GetCode());
}

CBChrWork* ReadWork(CEventInt& event) {
    return event.GetBChrWork(event.GetCode());
}

// Reads the value that follows a work operand and stores it in the work.
bool Store(CEventInt& event, CBChrWork* work, int CBChrWork::*field) {
    // The value is read even when there is no work; otherwise the script would take it for the
    // next command. The work operand comes first in the script, and is already read when the
    // caller evaluates its arguments.
    const int value = event.GetCode();
    if (work) work->*field = value;
    return GO_ON;
}

// The three operands shared by the commands that put a character on the stage. Reading is kept
// apart from creating, so that a command can read its remaining operands first and then decide not
// to create anyone.
struct Actor {
    int slot = 0;
    int kind = 0;
    int position = 0;

    // Returns null, and creates nothing, when the slot names no work. The position is set here, so
    // a caller that shifts m_nXPos must do so afterwards.
    CBChrWork* Create() const {
        if (!GameLib::GetBChrWork(slot)) return nullptr;
        CBChrWork& work = Sys().m_BChr->NewChr(slot, kind);
        work.SetBattlePos(position);
        return &work;
    }
};

// One statement for each operand fixes the order in which the script must supply them: slot, kind,
// position.
Actor ReadActor(CEventInt& event) {
    Actor actor;
    actor.slot = event.GetCode();
    actor.kind = event.GetIndex(Kind::COUNT);
    actor.position = event.GetCode();
    return actor;
}

// m_nWork1 receives the signed step, the walking direction times the speed, and m_nCount the
// number of frames. The starting position is left to the caller.
void StartWalk(CBChrWork& work, int speed, int frames) {
    work.m_nAlgo = GAME::ALGO_WALK;
    work.m_nCount = frames;
    work.m_nWork1 = work.GetWalkVect() * speed;
}

}  // namespace

bool Cmd_FadeOut(CEventInt& event) {
    return Fade(event, GameLib::FadeOut);
}

// A resumed game starts out covered, so its first fade would only flash the field.
bool Cmd_FadeIn(CEventInt& event) {
    if (!GameLib::GetSysFlag(Def::SYS_SKIP_FADEIN)) return Fade(event, GameLib::FadeIn);
    // The operand is read although no fade uses it, so that the script goes on at the next
    // command.
    event.GetCode();
    return GO_ON;
}

bool Cmd_WhiteOut(CEventInt& event) {
    return Fade(event, GameLib::WhiteFadeOut);
}

bool Cmd_WhiteIn(CEventInt& event) {
    return Fade(event, GameLib::WhiteFadeIn);
}

bool Cmd_Init(CEventInt& /*event*/) {
    CEventInt::ClearEventWork();
    return GO_ON;
}

bool Cmd_BG(CEventInt& event) {
    GameLib::SetBG(event.GetCode());
    return GO_ON;
}

bool Cmd_Char(CEventInt& event) {
    ReadActor(event).Create();
    return GO_ON;
}

bool Cmd_CharF(CEventInt& event) {
    const Actor actor = ReadActor(event);
    // The flag number follows the actor's operands. All four are read whether or not the flag lets
    // the actor appear.
    if (CEventInt::GetEventFlag(event.GetCode())) actor.Create();
    return GO_ON;
}

bool Cmd_Enemy(CEventInt& event) {
    if (CBChrWork* work = ReadActor(event).Create()) work->SetExpl(false);
    return GO_ON;
}

// The actor ends on the cell given by its position operand: it is created there, moved back by the
// whole walk, and then sent forward.
bool Cmd_WalkIn(CEventInt& event) {
    CBChrWork* work = ReadActor(event).Create();
    const int speed = event.GetCode();
    // This also keeps the division below from dividing by zero. An actor with such a speed has
    // already been created and stands on its cell.
    if (!work || speed <= 0) return GO_ON;
    const int frames = WALK_IN_DISTANCE / speed;
    // Moves back by the distance that will really be walked, not by WALK_IN_DISTANCE. A speed of
    // 10 gives 57 frames and a start 570 units back, so the last step lands exactly on the cell.
    work->m_nXPos -= work->GetWalkVect() * speed * frames;
    // A speed above 576 gives no frames and no shift, and the actor simply stands on its cell.
    if (frames > 0) StartWalk(*work, speed, frames);
    return GO_ON;
}

// Here the position operand is a lane, not a cell. It is replaced through THROUGH_TABLE before the
// actor is created.
bool Cmd_Through(CEventInt& event) {
    Actor actor = ReadActor(event);
    const int speed = event.GetCode();
    // The cast turns a negative lane into a huge number, so the one comparison with the table's
    // size rejects both ends.
    const auto lane = static_cast<std::size_t>(actor.position);
    actor.position = lane < THROUGH_TABLE.size() ? THROUGH_TABLE[lane] : NO_CELL;
    // Leaves before Create, so unlike Cmd_WalkIn a speed of zero or less brings no actor on at
    // all.
    if (actor.position == NO_CELL || speed <= 0) return GO_ON;
    if (CBChrWork* work = actor.Create()) {
        work->m_nXPos -= work->GetWalkVect() * THROUGH_RUN_UP;
        StartWalk(*work, speed, THROUGH_DISTANCE / speed);
    }
    return GO_ON;
}

// Starts from wherever the work stands now. The speed is not checked, and a negative one makes the
// step run against the walking direction.
bool Cmd_Walk(CEventInt& event) {
    CBChrWork* work = ReadSlot(event);
    const int speed = event.GetCode();
    const int frames = event.GetCode();
    if (work) StartWalk(*work, speed, frames);
    return GO_ON;
}

bool Cmd_Del(CEventInt& event) {
    if (CBChrWork* work = ReadWork(event)) work->Delete();
    return GO_ON;
}

bool Cmd_Algo(CEventInt& event) {
    return Store(event, ReadSlot(event), &CBChrWork::m_nAlgo);
}

bool Cmd_ChrH(CEventInt& event) {
    return Store(event, ReadWork(event), &CBChrWork::m_nChrH);
}

bool Cmd_ChrL(CEventInt& event) {
    return Store(event, ReadWork(event), &CBChrWork::m_nChrV);
}

bool Cmd_Anim(CEventInt& event) {
    return Store(event, ReadWork(event), &CBChrWork::m_nAnim);
}

// Adds to the count instead of replacing it, so a walk under way can be lengthened, or shortened
// by a negative amount.
bool Cmd_Count(CEventInt& event) {
    CBChrWork* work = ReadSlot(event);
    const int amount = event.GetCode();
    if (work) work->m_nCount += amount;
    return GO_ON;
}

bool Cmd_Vect(CEventInt& event) {
    CBChrWork* work = ReadSlot(event);
    // Any value but 0 sets BCHR_LEFT; 0 clears it.
    const bool leftSide = event.GetCode() != 0;
    if (work && leftSide) {
        work->SetFlag(Def::BCHR_LEFT);
    } else if (work) {
        work->ResetFlag(Def::BCHR_LEFT);
    }
    return GO_ON;
}

bool Cmd_SetBPrm(CEventInt& event) {
    CBChrWork* work = ReadWork(event);
    const int kind = event.GetIndex(Kind::COUNT);
    if (work) CBChrManage::SetPrmPos(*work, kind);
    return GO_ON;
}

bool Cmd_SetBFlag(CEventInt& event) {
    CBChrWork* work = ReadWork(event);
    const int bits = event.GetCode();
    if (work) work->SetFlag(bits);
    return GO_ON;
}

bool Cmd_ClrVst(CEventInt& event) {
    if (const CBChrWork* work = ReadSlot(event)) work->ResetVisit();
    return GO_ON;
}

bool Cmd_SetVst(CEventInt& event) {
    if (const CBChrWork* work = ReadSlot(event)) work->SetVisit();
    return GO_ON;
}

// Sets the field's characters again for the player's present map, square and facing.
// Staging::LowerBlock asks for this right after setting a flag.
bool Cmd_FieldUpdate(CEventInt& /*event*/) {
    FieldChrTable::Set(PlayerLib::GetMap(), PlayerLib::GetXSqu(), PlayerLib::GetYSqu(), PlayerLib::GetVect(),
                       FieldChrTable::UPMODE_UPDATE);
    return GO_ON;
}

bool Cmd_Dead(CEventInt& /*event*/) {
    GameLib::SetFieldDead(false);
    return GO_ON;
}

bool Cmd_Effect(CEventInt& event) {
    const int effect = event.GetIndex(EfcLib::COUNT);
    // A battle position, which is turned into coordinates below. Cmd_FldEfc passes its two
    // operands on unchanged.
    const int position = event.GetCode();
    EfcLib::Create(effect, BattleLib::GetBattleXPos(position), BattleLib::GetBattleYPos(position));
    return GO_ON;
}

bool Cmd_FldEfc(CEventInt& event) {
    const int effect = event.GetIndex(EfcLib::COUNT);
    const int x = event.GetCode();
    const int y = event.GetCode();
    EfcLib::CreateFieldEffect(effect, x, y);
    return GO_ON;
}

bool Cmd_LookPos(CEventInt& event) {
    Sys().m_MovePos->Start(event.GetIndex(PointTable::POINT_COUNT));
    return YIELD;
}

bool Cmd_LookPos2(CEventInt& event) {
    Sys().m_MovePos->Set(event.GetIndex(PointTable::POINT_COUNT));
    return YIELD;
}

bool Cmd_MovePos(CEventInt& event) {
    PlayerLib::SetPos(event.GetIndex(PointTable::POINT_COUNT));
    return YIELD;
}

bool Cmd_LookSqu(CEventInt& event) {
    // The operands are read in separate statements because C++ does not fix the order in which a
    // call's arguments are evaluated; x and y could otherwise be swapped.
    const int x = event.GetCode();
    const int y = event.GetCode();
    Sys().m_MovePos->StartSqu(x, y);
    return YIELD;
}

// Looks at the square on which the work stands at this moment. Without a work the view is left
// alone, but the command still yields.
bool Cmd_LookChr(CEventInt& event) {
    if (const CBChrWork* work = ReadSlot(event)) {
        Sys().m_MovePos->StartSqu(work->GetFieldXSqu(), work->GetFieldYSqu());
    }
    return YIELD;
}

}  // namespace EventCommands
