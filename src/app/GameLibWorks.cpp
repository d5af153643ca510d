// The two pools of works, and the heroine among them.
#include <utility>

#include "actor/CBChrManage.h"
#include "app/DefLib.h"
#include "app/GameLib.h"
#include "app/Main.h"
#include "data/Pictures.h"
#include "display/CChrManage.h"
#include "field/CScena_MainMenu.h"
#include "field/MapTable.h"
#include "player/PlayerLib.h"

namespace GameLib {

CBChrWork* GetBChrWork(int slot) {
    // A slot outside 0 to MAX_BCHAR - 1 gives null, so callers must test the result.
    return slot < 0 || slot >= Def::MAX_BCHAR ? nullptr : &Sys().m_BChr->Get(slot);
}

CBChrWork* CreateBChrWork(int range, int kind, double x, double y, int facing) {
    return Sys().m_BChr->CreateWork(range, kind, x, y, facing);
}

CBChrWork& NewBChrWork(int slot, int kind, double x, double y, int facing) {
    return Sys().m_BChr->NewChr(slot, kind, x, y, facing);
}

void ClearBChrWork(int first, int last) {
    Sys().m_BChr->Clear2(first, last);
}

void ClearBChrWork_NoMaterial(int first, int last) {
    for (CBChrWork& work : Sys().m_BChr->Slots(first, last)) {
        // Works that show the Img::Grains picture are left in place; that picture is the sole
        // test.
        if (work.m_nChrH != Img::Grains) work.Delete();
    }
}

CChrWork* CreateEfcCChrWork(int part, double x, double y) {
    return Sys().m_Char->CreateWork(Def::SEARCH_EFC, part, x, y);
}

CChrWork& CreateCChrWork(int slot, int part, double x, double y) {
    return Sys().m_Char->NewChr(slot, part, x, y);
}

void DeleteCChrWork(int slot) {
    Sys().m_Char->ClearWork(slot);
}

void ClearEfcCChrWork() {
    Sys().m_Char->Clear2(Def::SEARCH_EFC);
}

void ClearCChrWork(int first, int last) {
    Sys().m_Char->ClearScope(first, last);
}

void SetPlayerPos(int x, int y, int facing) {
    Main& sys = Sys();
    // The saved square is set even when there is no heroine yet. Save() records this pair and not
    // her own position, so without these lines a save after a move would still name the old
    // square.
    sys.m_nSavePlayerXSqu = x;
    sys.m_nSavePlayerYSqu = y;
    CBChrWork* heroine = sys.m_pBFieldPlayer;
    if (!heroine) return;
    heroine->m_nFieldXSqu = x;
    heroine->m_nFieldYSqu = y;
    // The offset within the square is cleared, so that nothing of a half-finished step is carried
    // to the new place.
    heroine->m_nFieldXDot = heroine->m_nFieldYDot = 0;
    heroine->m_nVect = facing;
}

int GetPlayerXSqu() {
    // Without a heroine the answer is 0, which is also a valid number, so it cannot serve as a
    // test for her presence.
    return Sys().m_pBFieldPlayer ? Sys().m_pBFieldPlayer->GetFieldXSqu() : 0;
}

int GetPlayerYSqu() {
    return Sys().m_pBFieldPlayer ? Sys().m_pBFieldPlayer->GetFieldYSqu() : 0;
}

CBChrWork& GetPlayerWork() {
    // This goes by the fixed slot and not by m_pBFieldPlayer, so it needs no null test, but the
    // pool must have been made.
    return Sys().m_BChr->Get(Def::BCHRNO_PLAYER);
}

bool IsPlayerDead() {
    return GetPlayerWork().IsDead();
}

void SetFieldDead(bool crushed) {
    // The exchange sets the flag and tells whether it was set already. Just the first call can
    // count a rock and play the sound; if that call has crushed false, a later one with true adds
    // nothing.
    if (std::exchange(Sys().m_bDeadField, true) || !crushed) return;
    PlayerLib::IncRockCount();
    DefLib::PlaySound(Def::SE_FIELD_DEAD);
}

bool CheckIceFloor() {
    // The map is read just when this is not a point field.
    return !IsPointField() && MapTable::IsIce(MapTable::Get(GetPlayerXSqu(), GetPlayerYSqu()));
}

void ResetAutoMove() {
    Sys().m_Scena_MainMenu->EndRouteMove();
}

int GetSwapCursor() {
    return Sys().m_nSwapCursor;
}

}  // namespace GameLib
