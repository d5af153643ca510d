// Commands that take the heroine elsewhere, or into a battle.
#include <array>

#include "app/DefLib.h"
#include "app/GameLib.h"
#include "app/Main.h"
#include "base/GAME.h"
#include "battle/BattleLib.h"
#include "data/EventDef.h"
#include "data/PointTable.h"
#include "data/QSaveTable.h"
#include "data/WorldData.h"
#include "effect/EfcLib.h"
#include "event/Commands.h"
#include "player/PlayerLib.h"

namespace EventCommands {
namespace {

// Nine places, of which only those with index 3 to 5 are filled.
constexpr std::array MIDDLE_ROW = {0, 0, 0, 1, 1, 1, 0, 0, 0};

// Only starts the task and picks the fade, so the m_nWarp fields must be filled in before.
void StartWarp(CEventInt& event, bool white) {
    event.m_bWhiteFade = white;
    event.StartTask(CEventInt::TASKMODE_MAPPOS);
}

// Behind a backdrop nothing of the move can be seen, so it needs no fade.
bool MapPos(CEventInt& event, bool white) {
    event.m_nWarpMap = event.GetIndex(WorldData::MAP_COUNT);
    // The first operand decides how many follow: the world map takes just a point, and other maps
    // take X, Y and a facing. A script that gives a wrong count would put the reader out of step.
    const bool toPoint = event.m_nWarpMap == GAME::MAPNO_WORLDMAP;
    event.m_nWarpXSqu = toPoint ? event.GetIndex(PointTable::POINT_COUNT) : event.GetCode();
    event.m_nWarpYSqu = toPoint ? 0 : event.GetCode();
    event.m_nWarpVect = toPoint ? 0 : event.GetIndex(FACINGS);
    if (GameLib::IsField()) {
        StartWarp(event, white);
    } else if (event.IsExecute()) {
        PlayerLib::SetMap(event.m_nWarpMap, event.m_nWarpXSqu, event.m_nWarpYSqu, event.m_nWarpVect);
    }
    return YIELD;
}

bool StartBattle(int mode) {
    if (mode != GAME::BTLMODE_SIRENT) BattleLib::StartSE();
    BattleLib::Start(mode);
    return YIELD;
}

}  // namespace

bool Cmd_MapPos(CEventInt& event) {
    DefLib::PlaySound(Def::SE_STAIR);
    return MapPos(event, false);
}

bool Cmd_MapPosW(CEventInt& event) {
    DefLib::PlaySound(Def::SE_WARP);
    return MapPos(event, true);
}

bool Cmd_MapPosN(CEventInt& event) {
    return MapPos(event, false);
}

bool Cmd_Hole(CEventInt& event) {
    event.m_nWarpMap = event.GetIndex(WorldData::MAP_COUNT);
    // The fall keeps the cell and the facing, so the map is the only operand and the same cell has
    // to exist on the map below.
    event.m_nWarpXSqu = PlayerLib::GetXSqu();
    event.m_nWarpYSqu = PlayerLib::GetYSqu();
    event.m_nWarpVect = PlayerLib::GetVect();
    StartWarp(event, false);
    return YIELD;
}

bool Cmd_RetPos(CEventInt& event) {
    PlayerLib::SetReturnPosNow(event.GetCode());
    return GO_ON;
}

bool Cmd_RetPos2(CEventInt& event) {
    const int kind = event.GetCode();
    const int map = event.GetIndex(WorldData::MAP_COUNT);
    // Unlike in MapPos(), the world map doesn't shorten the operands: `b` is read for it too.
    const int a = map == GAME::MAPNO_WORLDMAP ? event.GetIndex(PointTable::POINT_COUNT) : event.GetCode();
    const int b = event.GetCode();
    PlayerLib::SetReturnPos(kind, map, a, b);
    return GO_ON;
}

bool Cmd_Battle(CEventInt& event) {
    return StartBattle(event.GetCode());
}

bool Cmd_BattleQS(CEventInt& event) {
    const int mode = event.GetCode();
    // The ID and the place to resume must be stored before StartBattle(), and the mode is read
    // first because it stands first in the script.
    Sys().m_nBtlEndQSaveID = event.GetCode();
    Sys().m_nBtlEndQSaveLabel = event.m_nLabel;
    Sys().m_nBtlEndQSaveOffs = QSaveTable::RESUME_OFFSET;
    return StartBattle(mode);
}

bool Cmd_Party(CEventInt& /*event*/) {
    BattleLib::SetDefaultParty();
    return GO_ON;
}

bool Cmd_PartyS(CEventInt& event) {
    const int form = event.GetCode();
    // A form other than these two leaves the party as it is. Only the centre line is also noted in
    // m_nBattlePartys.
    if (form == EventDef::PS_CENTERLINE) {
        BattleLib::SetDefaultParty(false, MIDDLE_ROW);
        Sys().m_nBattlePartys = EventDef::PS_CENTERLINE;
    } else if (form == EventDef::PS_PLAYER) {
        BattleLib::SetPlayerParty();
    }
    return GO_ON;
}

bool Cmd_EncStart(CEventInt& /*event*/) {
    EfcLib::StartEncount();
    return GO_ON;
}

bool Cmd_EncEnd(CEventInt& /*event*/) {
    EfcLib::EndEncount();
    return GO_ON;
}

}  // namespace EventCommands
