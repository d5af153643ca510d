/*
 * Fills in the healing side of the use-on-member window: how counts and HP are written, who can be
 * healed and what a use does. Heal passes a place to the inherited UseAt.
 */
#include "screen/CWin_Heal.h"

#include "app/DefLib.h"
#include "base/StrLib.h"
#include "base/UTF8.h"
#include "player/CPObj_Mons.h"
#include "screen/WinLib.h"
#include "screen/WindowRules.h"

std::u16string CWin_Heal::FormatCount(int held) const {
    return StrLib::NumberLeftZ(held, GAME::ITEM_IND_KETA);
}

CWin_Heal::Values CWin_Heal::GetValues(const CPObj_Mons& member) const {
    return {StrLib::NumberSpaceH(member.GetHP(), GAME::PRM_KETA_HP),
            StrLib::Concat(UTF8::DIV, StrLib::NumberSpaceH(member.GetMaxHP(), GAME::PRM_KETA_HP))};
}

bool CWin_Heal::CanUse(const CPObj_Mons& member) const {
    return member.GetHP() < member.GetMaxHP();
}

// From three quarters of the item's strength to just short of all of it.
void CWin_Heal::Use(CPObj_Mons& member, int power) {
    // Both parts are in hundredths until the final division, so small powers keep their spread.
    // Power 40 gives 3000 plus a roll on 1000, which comes to 30 up to 39.
    const int amount = (power * 75 + DefLib::Rand(power * 25)) / 100;
    member.SetHP(member.GetHP() + amount);
    DefLib::PlaySound(Def::SE_HEAL);
}

namespace WinLib {

void OpenHeal(int item) {
    if (WindowRules::OpenIfClosed(Sys().m_winHeal, item)) WindowRules::MakeModal(*Sys().m_winHeal);
}

bool IsCloseHeal() {
    return WindowRules::IsClosed(Sys().m_winHeal);
}

}  // namespace WinLib
