/*
 * Fills in the AP variant of the window that uses an item on a member: the held count, the
 * member's AP, and the adding itself with its sound.
 */
#include "screen/CWin_GetAP.h"

#include "app/DefLib.h"
#include "base/StrLib.h"
#include "player/CPObj_Mons.h"
#include "screen/WinLib.h"
#include "screen/WindowRules.h"

std::u16string CWin_GetAP::FormatCount(int held) const {
    return StrLib::NumberZ(held, GAME::ITEM_IND_KETA);
}

CWin_GetAP::Values CWin_GetAP::GetValues(const CPObj_Mons& member) const {
    // The second value stays empty, as only the present AP is shown.
    return {StrLib::NumberSpaceH(member.GetAP(), GAME::PRM_KETA_AP), {}};
}

void CWin_GetAP::Use(CPObj_Mons& member, int power) {
    member.AddAP(power);
    DefLib::PlaySound(Def::SE_LEARN);
}

namespace WinLib {

void OpenGetAP(int item) {
    // Made modal only when this call opened it.
    if (WindowRules::OpenIfClosed(Sys().m_winGetAP, item)) WindowRules::MakeModal(*Sys().m_winGetAP);
}

bool IsCloseGetAP() {
    return WindowRules::IsClosed(Sys().m_winGetAP);
}

}  // namespace WinLib
