/*
 * Shows a jewel's name and abilities with an OK button, and holds what is needed to spend it. Open
 * stores the item number and the jewel's index, which Learn reads later to take one item and set
 * the jewel on the member. OpenUseMaga makes the window modal, and GetUseMaga reports the
 * decision.
 */
#include "screen/CWin_UseMaga.h"

#include <array>

#include "base/GAME.h"
#include "base/UTF8.h"
#include "data/AbiTable.h"
#include "data/MagaList.h"
#include "player/CPObj_Mons.h"
#include "player/ItemLib.h"
#include "screen/WinLib.h"
#include "screen/WindowRules.h"

namespace {

constexpr int WINDOW_WCOUNT = 14;

enum TextLine { TEXT_TITLE, TEXT_ABI1, TEXT_ABI2, TEXT_ABI3, TEXT_OK, TEXT_COUNT };

// clang-format off
constexpr std::array LIST_BASE = {
    Layout::Text(TEXT_TITLE, {},             0, 0),
    Layout::Text(TEXT_ABI1,  {},             1, 1),
    Layout::Text(TEXT_ABI2,  {},             1, 2),
    Layout::Text(TEXT_ABI3,  {},             1, 3),
    Layout::Text(TEXT_OK,    UTF8::LMAGA_OK, 3, 6),
};
// clang-format on

}  // namespace

void CWin_UseMaga::Open(CPObj_Mons& member, int item) {
    m_nItemNo = item;
    m_nMaga = item - GAME::ITEMNO_MAGA_START;
    OpenConfirm(member, Def::HALF_WIDTH, Def::HALF_HEIGHT, WINDOW_WCOUNT, TEXT_COUNT);
    SetArrange(LIST_BASE);
    CreateOKButton(BTN_OK);

    SetText(TEXT_TITLE, ItemTable::GetName(item));
    // Three lines are set aside, so a jewel may have at most three abilities: TEXT_ABI1 + 3 is
    // already TEXT_OK.
    for (int n = 0; n < MagaList::GetAbilityCount(m_nMaga); ++n) {
        SetText(TEXT_ABI1 + n, AbiTable::GetNameAP(MagaList::GetAbility(m_nMaga, n)));
    }
}

void CWin_UseMaga::Learn() {
    ItemLib::Sub(m_nItemNo, 1);
    m_pMons->SetMaga(m_nMaga);
}

namespace WinLib {

void OpenUseMaga(CPObj_Mons& member, int item) {
    WindowRules::MakeModal(WindowRules::Reopen(Sys().m_winUseMaga, member, item));
}

int GetUseMaga() {
    // Without a window the answer is RES_NG.
    return Sys().m_winUseMaga ? Sys().m_winUseMaga->GetDecide() : CWin_UseMaga::RES_NG;
}

void CloseUseMaga() {
    WindowRules::Close(Sys().m_winUseMaga);
}

}  // namespace WinLib
