// The arrangement screen: two taps swap what stands on two places of the grid or the reserve.
#include "app/DefLib.h"
#include "app/GameLib.h"
#include "app/Main.h"
#include "battle/BattleLib.h"
#include "data/EventDef.h"
#include "field/CScena_MainMenu.h"
#include "input/MouseLib.h"
#include "player/PlayerLib.h"
#include "screen/WinLib.h"

namespace {

// The grid and the reserve count alike, so a swap may cross between them.
bool IsArrangePos(int pos) {
    return BattleLib::IsPlayerPos(pos) || BattleLib::IsReservedPos(pos);
}

void SwapArea(int a, int b) {
    // Both are looked up before either moves; otherwise the second search could find the one just
    // placed there. An empty place gives null, and the other member simply moves over.
    CPObj_Mons* fromA = PlayerLib::SearchPosMons(a);
    CPObj_Mons* fromB = PlayerLib::SearchPosMons(b);
    if (fromA != nullptr) fromA->m_nBtlPos = b;
    if (fromB != nullptr) fromB->m_nBtlPos = a;
    BattleLib::SetDefaultParty(true);
}

}  // namespace

int CScena_MainMenu::CountInBattle() {
    int count = 0;
    for (int place = 0; place < GAME::MAX_SAVE_MONS; ++place) {
        const CPObj_Mons& member = PlayerLib::GetMons(place);
        // Members in the reserve do not count, so a full reserve with an empty grid gives 0.
        if (member.IsExist() && BattleLib::IsPlayerPos(member.m_nBtlPos)) ++count;
    }
    return count;
}

void CScena_MainMenu::StartArrangeMode() {
    m_nArrangeMode = ARMODE_SELECT;
    // Goes with ARMODE_SELECT: a pick left over from an earlier visit must not become half of the
    // next swap.
    Sys().m_nSwapCursor = GAME::BTLCUR_NONE;
    SetShowMenu(false);
    WinLib::OpenArrange();
    GameLib::SetBG(Def::IMG_BG_PLAIN);
    BattleLib::StartMode(GAME::BTLALGO_ARRANGE);
    GameLib::ClearBChrWork(Def::START_P1_BWORK, Def::END_EFFECT_BWORK);
    BattleLib::SetDefaultParty(true);
}

// Undoes StartArrangeMode and saves last, once the mode and the menu are back to normal.
void CScena_MainMenu::ReleaseArrangeMode() {
    m_nMode = MODE_FIELD;
    SetUseMenu(true);
    GameLib::SetBG(EventDef::BG_FIELD);
    BattleLib::Release();
    GameLib::Save();
}

void CScena_MainMenu::Frame_Status_Arrange() {
    if (WinLib::IsCloseArrange()) {
        MouseLib::EndClick();
        // Leaving with nobody on the grid is refused: the error mode takes over, and the
        // arrangement stays open behind it.
        if (CountInBattle() == 0) {
            StartMode(MODE_STATUS_ARRANGE_ERR);
            return;
        }
        SetShowMenu(true);
        WinLib::CloseArrange();
        ReleaseArrangeMode();
    } else if (WinLib::IsHelpArrange()) {
        StartMode(MODE_STATUS_ARRANGE_HELP);
    } else {
        Frame_Arrange();
        DrawMap();
    }
}

void CScena_MainMenu::Frame_Arrange() {
    if (!DefLib::IsMouseDown()) return;
    const int pos = BattleLib::GetBattlePosNo(Sys().m_nMouseX, Sys().m_nMouseY);
    // A tap elsewhere changes nothing, so a pick made earlier stays in hand.
    if (!IsArrangePos(pos)) return;
    switch (m_nArrangeMode) {
        case ARMODE_SELECT: return Frame_Arrange_Select(pos);
        case ARMODE_SWAP: return Frame_Arrange_Swap(pos);
    }
}

void CScena_MainMenu::Frame_Arrange_Select(int pos) {
    // The first tap only remembers the place, which may be empty. Using up the button keeps the
    // same press from counting as the second tap.
    Sys().m_nSwapCursor = pos;
    m_nArrangeMode = ARMODE_SWAP;
    DefLib::UseMouseButton();
}

// A pick cannot be taken back by pressing it again.
void CScena_MainMenu::Frame_Arrange_Swap(int pos) {
    if (pos == Sys().m_nSwapCursor) return;
    SwapArea(pos, Sys().m_nSwapCursor);
    // Back to choosing, with the cursor cleared, so the next tap starts a new pair.
    m_nArrangeMode = ARMODE_SELECT;
    Sys().m_nSwapCursor = GAME::BTLCUR_NONE;
    DefLib::UseMouseButton();
}

void CScena_MainMenu::Frame_Status_Arrange_Help() {
    if (!MouseLib::IsClick()) return;
    // Help leaves the arrangement paused, so this has to be lifted before the mode returns to it.
    WinLib::PauseArrange(false);
    MouseLib::EndClick();
    WinLib::CloseOverHelp_Arrange();
    m_nMode = MODE_STATUS_ARRANGE;
}

void CScena_MainMenu::Frame_Status_Arrange_Err() {
    // Waits for the message to be closed and then returns to the arrangement, where a member can
    // be put on the grid.
    if (WinLib::IsCloseModalSlip()) m_nMode = MODE_STATUS_ARRANGE;
}
