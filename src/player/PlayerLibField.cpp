// Where the heroine is, and what the field does to the party.

#include "actor/CBChrManage.h"
#include "app/DefLib.h"
#include "app/GameLib.h"
#include "app/Main.h"
#include "base/UTF8.h"
#include "data/EventFlag.h"
#include "field/CMovePos.h"
#include "field/FieldChrTable.h"
#include "field/MapTable.h"
#include "input/MouseLib.h"
#include "player/PlayerLib.h"

namespace PlayerLib {
namespace {

// What one check takes off the encounter countdown.
constexpr int ENCOUNT_STEP = 10;
// With a countdown of 100, stealth would allow 50 checks where the normal step allows 10.
constexpr int ENCOUNT_STEP_STEALTH = 2;
// With the same countdown of 100, the lure would leave 2 checks.
constexpr int ENCOUNT_STEP_LURE = 50;

// Forgets what belongs to the map being left, and says how the new one is to be populated.
int BeginMapChange(int map, bool load) {
    // Only the numbering of the materials restarts here; the map flags hold the saved state and
    // have to survive.
    if (load) {
        InitMapMaterialCount();
        return FieldChrTableH::UPMODE_LOAD;
    }
    // GetMap still returns the map being left, because SetMap stores the new one afterwards.
    // Moving within one map keeps its flags and its material seed.
    if (map == GetMap()) return FieldChrTableH::UPMODE_UPDATE;
    ResetMapFlag();
    GameLib::InitMaterialSeed();
    return FieldChrTableH::UPMODE_MOVE;
}

// Takes the hazard as a pointer to a member function, so the walk over the existing members is
// written once.
void HurtParty(void (CPObj_Mons::*hazard)()) {
    for (CPObj_Mons& member : GetSaveData().m_aMons) {
        if (member.IsExist()) (member.*hazard)();
    }
}

bool IsCharmed() {
    return GetPrm(GAME::SAVEPRM_SHINOBI) != 0;
}

}  // namespace

int GetMap() {
    return GetPrm(GAME::SAVEPRM_MAP);
}

int GetPos() {
    return GetPrm(GAME::SAVEPRM_POS);
}

void SetPos(int point) {
    SetPrm(GAME::SAVEPRM_POS, point);
}

bool IsWorldMap() {
    return GetMap() == GAME::MAPNO_WORLDMAP;
}

// On the world map `a` is a point and the field characters are cleared; on other maps `a` and `b`
// are a square and the characters are placed anew.
void SetMap(int map, int a, int b, int facing, bool load) {
    Main& sys = Sys();
    GameLib::SetSysFlag(Def::SYS_SAVE_MODIFIED);
    // Has to run before the map number is stored, since it compares the new map with the stored
    // one.
    const int mode = BeginMapChange(map, load);
    SetPrm(GAME::SAVEPRM_MAP, map);
    MapTable::Unpack(map);
    sys.m_BChr->Clear2(Def::START_FLDEFC_BWORK, Def::END_FLDEFC_BWORK);

    if (map == GAME::MAPNO_WORLDMAP) {
        SetPos(a);
        sys.m_MovePos->Set(a);
        // m_nSetMap is the map this function last set up, so the last argument is false when the
        // world map is set up twice in a row.
        sys.InitMap(map, a, mode, sys.m_nSetMap != map);
        FieldChrTable::Clear(FieldChrTableH::UPMODE_MOVE);
    } else {
        sys.m_MovePos->SetSqu(a, b);
        sys.InitMap(map, 0, mode, true);
        FieldChrTable::Set(map, a, b, facing, mode);
        // The position must be stored before the visit is marked, because SetVisitNowPosition
        // reads it from the save data. The works it searches come from the placement above.
        SetDungeonPos(a, b, facing);
        SetVisitNowPosition();
    }
    sys.m_nSetMap = map;
}

void SetDungeonPos(int x, int y, int facing) {
    if (x >= 0) SetPrm(GAME::SAVEPRM_FXPOS, x);
    if (y >= 0) SetPrm(GAME::SAVEPRM_FYPOS, y);
    SetPrm(GAME::SAVEPRM_FVECT, facing);
}

// The range runs through to the visit flags, so squares marked as visited are forgotten too.
void ResetMapFlag() {
    InitMapMaterialCount();
    GetSaveData().ResetFlagArea(GAME::FLAG_MAP_START, GAME::FLAG_VISIT_END);
}

void InitMapMaterialCount() {
    Sys().m_nMapMaterialCount = 0;
}

// Returns the number and moves the counter on, so call it exactly once for each material.
int GetMapMaterialCount() {
    return Sys().m_nMapMaterialCount++;
}

void SetVisitNowPosition() {
    const CBChrWork* work =
        Sys().m_BChr->SearchFieldWork(GetPrm(GAME::SAVEPRM_FXPOS), GetPrm(GAME::SAVEPRM_FYPOS), Def::START_FIELD_BWORK);
    // Nothing may stand on the square, in which case there is nothing to mark.
    if (work) work->SetVisit();
}

void SetReturnPosNow(int kind) {
    GetSaveData().SetRetPosNow(kind);
}

// The record has separate fields for a point and a square; the one that does not apply is stored
// as 0.
void SetReturnPos(int kind, int map, int a, int b) {
    if (map == GAME::MAPNO_WORLDMAP) {
        GetSaveData().SetRetPos(kind, map, a, 0, 0, GAME::FIELDMOVE_DOWN);
    } else {
        GetSaveData().SetRetPos(kind, map, 0, a, b, GAME::FIELDMOVE_DOWN);
    }
}

int GetRetMapNo() {
    return GetPrm(GAME::SAVEPRM_RETMAP);
}

void WarpReturnPos() {
    // Drops any pending mouse movement, so it does not carry over to the new place.
    MouseLib::ClearMoveVect();
    const int map = GetRetMapNo();
    if (map == GAME::MAPNO_WORLDMAP) {
        SetMap(map, GetPrm(GAME::SAVEPRM_RETPOS));
    } else {
        SetMap(map, GetPrm(GAME::SAVEPRM_RETXSQU), GetPrm(GAME::SAVEPRM_RETYSQU), GAME::FIELDMOVE_DOWN);
    }
}

// Leaving battle pieces out keeps the field's music on record during a fight, ready for
// RestoreBGM. Silence is stored as 0.
void SetPrmBGM(int piece) {
    if (piece == Def::SE_BGM_BATTLE || piece == Def::SE_BGM_BOSS) return;
    SetPrm(GAME::SAVEPRM_BGM, piece == -1 ? 0 : piece);
}

// A recorded silence starts nothing, but it does not stop a piece that is playing.
void RestoreBGM() {
    if (const int piece = GetPrm(GAME::SAVEPRM_BGM); piece != 0) DefLib::PlayBGM(piece);
}

// Goes by the current map, not by the recorded piece.
void RestoreMapBGM() {
    if (const int piece = UTF8::GetBGM(GetMap()); piece != 0) DefLib::PlayBGM(piece);
}

CBChrWork* GetFieldPlayer() {
    return Sys().m_pBFieldPlayer;
}

// Gives 0 while there is no heroine, which looks the same as a real square 0; use GetFieldPlayer
// to tell them apart.
int GetXSqu() {
    const CBChrWork* heroine = GetFieldPlayer();
    return heroine ? heroine->GetFieldXSqu() : 0;
}

int GetYSqu() {
    const CBChrWork* heroine = GetFieldPlayer();
    return heroine ? heroine->GetFieldYSqu() : 0;
}

int GetVect() {
    const CBChrWork* heroine = GetFieldPlayer();
    return heroine ? heroine->m_nVect : GAME::FIELDMOVE_DOWN;
}

// Only members who have the ability themselves are healed; it does not work for the rest of the
// party.
void WalkHeal() {
    for (CPObj_Mons& member : GetSaveData().m_aMons) {
        if (member.IsExist() && member.GetAbiPower(AbiTable::K_MVHP) > 0) member.WalkHeal();
    }
}

void LavaDamage() {
    HurtParty(&CPObj_Mons::LavaDamage);
    DefLib::PlaySound(Def::SE_ATTACK);
}

void ThunderDamage() {
    HurtParty(&CPObj_Mons::ThunderDamage);
    DefLib::PlaySound(Def::SE_ATTACK);
}

// Plays no sound, unlike the other hazards.
void WindDamage() {
    HurtParty(&CPObj_Mons::WindDamage);
}

void TogeDamage() {
    HurtParty(&CPObj_Mons::TogeDamage);
    DefLib::PlaySound(Def::SE_STAB);
}

// Both charms share one counter, and the TEKIYOSE flag tells which one it belongs to. Starting
// either overwrites the steps left of the other.
void StartShinobi() {
    ResetFlag(EventFlag::TEKIYOSE);
    SetPrm(GAME::SAVEPRM_SHINOBI, GAME::SHINOBI_COUNT);
}

void StartTekiyose() {
    SetFlag(EventFlag::TEKIYOSE);
    SetPrm(GAME::SAVEPRM_SHINOBI, GAME::TEKIYOSE_COUNT);
}

void CountShinobi() {
    // Stops at 0. A negative count would read as a running charm, as IsCharmed tests for anything
    // but 0.
    if (IsCharmed()) GetSaveData().AddPrm(GAME::SAVEPRM_SHINOBI, -1);
}

// A move on the world map costs two steps. Each is checked by itself, so a last single step ends
// at 0.
void CountShinobiW() {
    CountShinobi();
    CountShinobi();
}

// The flag alone is not enough: it stays set after a lure has run out, so the counter is asked as
// well.
bool IsShinobi() {
    return IsCharmed() && !GetFlag(EventFlag::TEKIYOSE);
}

bool IsTekiyose() {
    return IsCharmed() && GetFlag(EventFlag::TEKIYOSE);
}

int GetEncountCount() {
    if (IsShinobi()) return ENCOUNT_STEP_STEALTH;
    return IsTekiyose() ? ENCOUNT_STEP_LURE : ENCOUNT_STEP;
}

}  // namespace PlayerLib
