/*
 * Shows a button for each party member and spends one item on the member tapped. Open builds the
 * buttons and texts, then CreateList fixes which member stands at which place. Frame passes a tap
 * to UseAt, which checks it, calls the derived class's Use, takes the item and refreshes the
 * window. The list holds pointers into the save data, so the party must not be moved in memory
 * while the window is in use.
 */
#include "screen/CWin_UseOnMember.h"

#include <array>

#include "app/GameLib.h"
#include "app/Main.h"
#include "base/StrLib.h"
#include "base/UTF8.h"
#include "display/CButtonManage.h"
#include "player/ItemLib.h"
#include "player/PlayerLib.h"

namespace {

constexpr int WIN_WIDTH = 680;
constexpr int WIN_HEIGHT = 390;

// Buttons 1 to 12 make 12 places. CreateList hands them out without a bounds check, so they must
// match the size of the party.
constexpr int PLACES = CWin_UseOnMember::BTN_COUNT - CWin_UseOnMember::BTN_LIST_START;
static_assert(PLACES == GAME::MAX_SAVE_MONS);

enum TextLine {
    TEXT_ITEM,
    TEXT_HELP,
    TEXT_VALUE_START,
    TEXT_NOTE_START = TEXT_VALUE_START + PLACES,
    TEXT_COUNT = TEXT_NOTE_START + PLACES,
};

constexpr int COLUMNS = 4;
// Place 5 is column 1 of row 1, so its corner is at x 146, y 174.
constexpr int PlaceX(int place) {
    return 6 + 140 * (place % COLUMNS);
}
constexpr int PlaceY(int place) {
    return 74 + 100 * (place / COLUMNS);
}

}  // namespace

void CWin_UseOnMember::Open(int item) {
    m_nUseItem = item;
    DefaultOpenPixel(Def::GAME_HALFW, Def::GAME_HALFH, WIN_WIDTH, WIN_HEIGHT, MODE_CENTER);

    // The buttons come first, so that the values lie on top of them.
    InitButton(BTN_COUNT);
    CreateButton(BTN_CLOSE, CChrPrm::PRM_BTN_CLOSE, GetSysBtnXPos(BTN_ALIGN_RIGHT), GetSysBtnYPos(BTN_ALIGN_TOP));
    for (int place = 0; place < PLACES; ++place) {
        CreateButton(BTN_LIST_START + place, CChrPrm::PRM_BTN_HEALCHR, PlaceX(place), PlaceY(place));
    }
    CreateText(TEXT_COUNT, ALIGN_LEFT);
    SetArrange(std::array{Layout::Text(TEXT_ITEM, {}, 0, 0), Layout::Text(TEXT_HELP, {}, 1, 1)});
    SetFontSize(TEXT_HELP, GetHelpFontSize());

    CreateList();
    UpdateItemCount();
    SetButtonDisabled();
}

void CWin_UseOnMember::CreateList() {
    m_aMons.clear();
    for (CPObj_Mons& member : PlayerLib::GetSaveData().m_aMons) {
        // Gaps in the party are closed up, so a place is not a save slot: if slot 1 is empty, the
        // member in slot 2 gets place 1.
        if (!member.IsExist()) continue;
        const int place = static_cast<int>(m_aMons.size());
        m_aMons.push_back(&member);

        GameLib::SetImageIcon(*GetButton(BTN_LIST_START + place), Def::IMG_PARTY_ICON, member.GetIconNo(), 8, 26,
                              Def::IMG_PARTY_ICON_SIZE, Def::IMG_PARTY_ICON_SIZE, CDrawDisplay::F_TOPLEFT);
        SetArrange(std::array{Layout::TextD(TEXT_VALUE_START + place, {}, PlaceX(place) + 57, PlaceY(place) + 22),
                              Layout::TextD(TEXT_NOTE_START + place, {}, PlaceX(place) + 61, PlaceY(place) + 56)});
        SetFontSize(TEXT_NOTE_START + place, SMALL_FONT_SIZE);
    }
}

void CWin_UseOnMember::UpdateItemCount() {
    SetText(TEXT_ITEM,
            StrLib::Concat(ItemTable::GetName(m_nUseItem), UTF8::MUL, FormatCount(ItemLib::GetCount(m_nUseItem))));
    // The help text comes back through the shared m_strHelp1, so it is read at once.
    ItemLib::CreateHelp(m_nUseItem);
    SetText(TEXT_HELP, Sys().m_strHelp1);
}

void CWin_UseOnMember::SetButtonDisabled() {
    for (int place = 0; place < PLACES; ++place) {
        // Places without a member are disabled too, as CanUseAt refuses them.
        m_Button->SetEnabled(BTN_LIST_START + place, CanUseAt(place));
        if (place >= std::ssize(m_aMons)) continue;
        const Values values = GetValues(*m_aMons[place]);
        SetText(TEXT_VALUE_START + place, values.value);
        SetText(TEXT_NOTE_START + place, values.note);
    }
}

void CWin_UseOnMember::Frame() {
    if (!IsDrawBody()) return;
    if (IsCancel(BTN_CLOSE)) return Close();
    if (const int pushed = TakePushButton(); pushed >= BTN_LIST_START) UseAt(pushed - BTN_LIST_START);
}

bool CWin_UseOnMember::CanUseAt(int place) const {
    // The range is tested first, as the last test indexes the list.
    return place >= 0 && place < std::ssize(m_aMons) && ItemLib::GetCount(m_nUseItem) > 0 && CanUse(*m_aMons[place]);
}

bool CWin_UseOnMember::UseAt(int place) {
    if (IsClose() || !CanUseAt(place)) return false;
    Use(*m_aMons[place], ItemTable::GetPrm(m_nUseItem, ItemTable::PTR_HP));
    ItemLib::Sub(m_nUseItem, 1);
    // Every button is judged again, not just the tapped one: when the last item goes, all of them
    // must be disabled.
    SetButtonDisabled();
    UpdateItemCount();
    return true;
}
