/*
 * Presents an ability and decides on opening whether it can be learned. Open fills in the name,
 * help and cost, then picks one of three endings: the unmet condition, the lack of AP, or an OK
 * button. The decision is kept in the inherited m_nDecide, which GetLearnAbi reads, and Learn
 * passes the ability to the member.
 */
#include "screen/CWin_LearnAbi.h"

#include <array>

#include "base/StrLib.h"
#include "base/UTF8.h"
#include "data/AbiTable.h"
#include "data/MagaList.h"
#include "player/CPObj_Mons.h"
#include "screen/WinLib.h"
#include "screen/WindowRules.h"

namespace {

constexpr int WINDOW_WCOUNT = 20;

// TEXT_IF2 and TEXT_OK both lie on row 6 and would overlap, but Open fills at most one of them.
enum TextLine { TEXT_NAME, TEXT_HELP, TEXT_LIMIT, TEXT_AP, TEXT_OK, TEXT_NG, TEXT_IF1, TEXT_IF2, TEXT_COUNT };

// clang-format off
constexpr std::array LIST_BASE = {
    Layout::Text(TEXT_NAME,  {},            0,   0),
    Layout::Text(TEXT_HELP,  {},            1,   1),
    Layout::Text(TEXT_LIMIT, {},            2,   1.6),
    Layout::Text(TEXT_AP,    {},            1,   3),
    Layout::Text(TEXT_IF1,   {},            1,   5.5),
    Layout::Text(TEXT_IF2,   {},            1.5, 6),
    Layout::Text(TEXT_OK,    {},            3,   6),
    Layout::Text(TEXT_NG,    UTF8::LABI_NG, 11,  6),
};
// clang-format on

}  // namespace

void CWin_LearnAbi::Open(CPObj_Mons& member, int ability) {
    m_nAbiNo = ability;
    OpenConfirm(member, Def::GAME_HALFW, Def::GAME_HALFH, WINDOW_WCOUNT, TEXT_COUNT);
    SetArrange(LIST_BASE);
    for (const int line : {TEXT_HELP, TEXT_LIMIT, TEXT_IF1, TEXT_IF2}) SetFontSize(line, SMALL_FONT_SIZE);

    const int cost = AbiTable::GetAP(ability);
    SetText(TEXT_NAME, AbiTable::GetName(ability));
    SetText(TEXT_HELP, AbiTable::GetHelp(ability));
    if (ability == Ability::LIMIT) SetText(TEXT_LIMIT, member.GetLimitName_());
    // Cost first, then what the member has: a cost of 30 with 20 AP reads 30/20.
    SetText(TEXT_AP, StrLib::Concat(UTF8::LABI_AP, StrLib::Number(cost), u'/', StrLib::Number(member.GetAP())));

    // The condition is tested before the price, so a member who fails both is told about the
    // condition. With 20 AP, a cost of 20 is still accepted.
    if (!MagaList::IsLearnAbility(member, ability)) {
        SetText(TEXT_IF1, UTF8::LABI_IF);
        SetText(TEXT_IF2, MagaList::GetLearnCondition(ability));
    } else if (cost > member.GetAP()) {
        SetText(TEXT_OK, UTF8::LABI_LACK);
    } else {
        CreateOKButton(BTN_OK);
        SetText(TEXT_OK, UTF8::LABI_OK);
    }
}

void CWin_LearnAbi::Learn() {
    // Nothing is tested again here: Open creates the OK button only after the condition and the AP
    // have passed.
    m_pMons->LearnAbi(m_nAbiNo);
}

void CWin_LearnAbi::Close() {
    m_nDecide = RES_NONE;
    Close_();
    // Parks the pointer, so that it does not act on what lies under the window until it moves.
    Sys().m_nMouseStopCount = 2;
    Sys().m_nMouseX = Sys().m_nMouseY = -1;
}

namespace WinLib {

void OpenLearnAbi(CPObj_Mons& member, int ability) {
    WindowRules::MakeModal(WindowRules::Reopen(Sys().m_winLearnAbi, member, ability));
}

int GetLearnAbi() {
    // A window that is gone counts as a refusal.
    return Sys().m_winLearnAbi ? Sys().m_winLearnAbi->GetDecide() : CWin_LearnAbi::RES_NG;
}

void CloseLearnAbi() {
    WindowRules::Close(Sys().m_winLearnAbi);
}

}  // namespace WinLib
