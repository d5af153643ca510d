/*
 * Builds its pages by one route: SetChr stores the member, clears lines and page buttons, redraws
 * face and name, and runs the setter for m_nActMode. A new selection in the carousel, a page
 * button, a limit change and UpdatePrm all end there. Frame follows the carousel first, then
 * blinks, then reads input; a change of ability tab skips SetChr and redraws from m_aAbiList.
 * Pushes that the caller must act on wait in m_nEquip until GetEquip takes them. The WinLib
 * functions reach this window and the carousel through Sys().
 */
#include "screen/CWin_Status.h"

#include <algorithm>
#include <array>
#include <utility>

#include "app/DefLib.h"
#include "app/GameLib.h"
#include "base/GAME.h"
#include "base/StrLib.h"
#include "base/UTF8.h"
#include "data/MagaList.h"
#include "display/CButtonManage.h"
#include "player/ItemLib.h"
#include "player/PlayerLib.h"
#include "screen/CWin_ChrList.h"
#include "screen/WinLib.h"
#include "screen/WindowRules.h"

namespace {

constexpr int WINDOW_XPOS = 12;
constexpr int WINDOW_YPOS = 12;
constexpr int WINDOW_WIDTH = 652;
constexpr int WINDOW_HEIGHT = 400;
constexpr int IMG_WIDTH = 160;
constexpr int IMG_HEIGHT = 180;
constexpr int ACTION_FONT_SIZE = 24;
constexpr int EQUIP_FONT_SIZE = 28;

constexpr int MAGA_LIST_COUNT = 17;
// DrawAbility writes up to MAX_DISP_ABILITY names into this block, so it must not be smaller, or
// names would run into the help lines.
constexpr int ABI_LIST_COUNT = 14;
constexpr int MAX_DISP_ABILITY = 14;
constexpr int BLINK_PERIOD = 16;

// Each block starts where the one before ends, and SetAllFontSize relies on this order. With 4
// equipment slots the names begin at 11, their help at 15, the jewels at 23, the abilities at 40,
// the ability help at 54, and there are 68 lines.
enum TextLine {
    TEXT_NAME,
    TEXT_LV,
    TEXT_ACTION,
    TEXT_LIMIT,
    TEXT_HP,
    TEXT_STR,
    TEXT_DEF,
    TEXT_AGI,
    TEXT_CRI,
    TEXT_EXP,
    TEXT_NEXT,
    TEXT_WPN,                                   // a name for each slot
    TEXT_WPN_PRM1 = TEXT_WPN + GAME::EQ_COUNT,  // two lines for each slot
    TEXT_MAGA_START = TEXT_WPN_PRM1 + 2 * GAME::EQ_COUNT,
    TEXT_ABI_START = TEXT_MAGA_START + MAGA_LIST_COUNT,
    TEXT_HELP_START = TEXT_ABI_START + ABI_LIST_COUNT,
    TEXT_COUNT = TEXT_HELP_START + MAX_DISP_ABILITY,
};

// The help pictures point at these places: move them together.
// clang-format off
constexpr std::array LIST_BASE = {
    Layout::Button(CWin_Status::BTN_CLOSE, CChrPrm::PRM_BTN_CLOSE, 550, 0),
    Layout::Button(CWin_Status::BTN_HELP,  CChrPrm::PRM_BTN_HELP,  550, 100),
    Layout::Text(TEXT_NAME, {}, 2.7, 0),
    Layout::Text(TEXT_LV,   {}, 2.7, 1),
};

constexpr std::array LIST_STATUS = {
    Layout::Button(CWin_Status::BTN_CH_MAGA,   CChrPrm::PRM_BTN_MAGA,    550, 200),
    Layout::Button(CWin_Status::BTN_ABILITY,   CChrPrm::PRM_BTN_ABILITY, 550, 300),
    Layout::Button(CWin_Status::BTN_LIMIT,     CChrPrm::PRM_BTN_LIMIT,   0,   0),
    Layout::Button(CWin_Status::BTN_WEAPON,    CChrPrm::PRM_BTN_SWORD,   240, 10),
    Layout::Button(CWin_Status::BTN_ARMOR,     CChrPrm::PRM_BTN_ARMOR,   240, 100),
    Layout::Button(CWin_Status::BTN_RING,      CChrPrm::PRM_BTN_RING,    240, 190),
    Layout::Button(CWin_Status::BTN_ACCESSORY, CChrPrm::PRM_BTN_AMULET,  240, 280),
    Layout::Text(TEXT_ACTION, {}, 0.5, 2.3),
    Layout::Text(TEXT_LIMIT,  {}, 0.5, 3),
    Layout::Text(TEXT_HP,     {}, 0,   4.1),
    Layout::Text(TEXT_STR,    {}, 0,   5),
    Layout::Text(TEXT_DEF,    {}, 0,   5.9),
    Layout::Text(TEXT_AGI,    {}, 0,   6.8),
    Layout::Text(TEXT_CRI,    {}, 0,   7.7),
    Layout::Text(TEXT_EXP,    {}, 0,   8.6),
    Layout::Text(TEXT_NEXT,   {}, 0,   9.5),
};

constexpr std::array LIST_MAGA = {
    Layout::Button(CWin_Status::BTN_CH_STS,  CChrPrm::PRM_BTN_STATUS,  550, 200),
    Layout::Button(CWin_Status::BTN_ABILITY, CChrPrm::PRM_BTN_ABILITY, 550, 300),
    Layout::Button(CWin_Status::BTN_L_ABI,   CChrPrm::PRM_BTN_PLUS,    300, 300),
    Layout::Button(CWin_Status::BTN_L_MAGA,  CChrPrm::PRM_BTN_PLUS,    60,  300),
};

constexpr std::array LIST_ABILITY = {
    Layout::Button(CWin_Status::BTN_CH_STS,  CChrPrm::PRM_BTN_STATUS, 550, 200),
    Layout::Button(CWin_Status::BTN_CH_MAGA, CChrPrm::PRM_BTN_MAGA,   550, 300),
    Layout::Button(CWin_Status::BTN_ABI_1,   CChrPrm::PRM_RAD_1,      240, 0),
    Layout::Button(CWin_Status::BTN_ABI_2,   CChrPrm::PRM_RAD_2,      340, 0),
    Layout::Button(CWin_Status::BTN_ABI_3,   CChrPrm::PRM_RAD_3,      440, 0),
};
// clang-format on

std::u16string StatLine(std::u16string_view label, int value) {
    return StrLib::Concat(label, UTF8::SPACE, StrLib::NumberSpaceH(value, GAME::PRM_KETA_STR));
}

std::u16string ExpLine(std::u16string_view label, int value) {
    return StrLib::Concat(label, StrLib::NumberSpaceH(value, GAME::PRM_KETA_EXP));
}

}  // namespace

void CWin_Status::Open() {
    m_nEquip = NO_REQUEST;
    m_nActMode = ACTMODE_STATUS;
    DefaultOpenPixel(WINDOW_XPOS, WINDOW_YPOS, WINDOW_WIDTH, WINDOW_HEIGHT, MODE_LT, F_NOCHG_COLOR | F_ENDCLICK);
    InitButton(MAX_BTN);
    CreatePageText(TEXT_COUNT);
    // CreatePageText has just set m_bBmpMode. Without the shared bitmap the pictures need an area
    // of their own, and DrawPicture expects this button to be there.
    if (!m_bBmpMode) CreateButton(BTN_IMAGE, CChrPrm::PRM_BMPAREA, 0, 0)->EnableBitmap(IMG_WIDTH, IMG_HEIGHT);
    SetArrange(LIST_BASE);
    SetAllFontSize();
    SetChr(PlayerLib::GetMons(0));
}

void CWin_Status::SetAllFontSize() {
    SetFontSizes(TEXT_ACTION, TEXT_LIMIT, ACTION_FONT_SIZE);
    SetFontSizes(TEXT_WPN, TEXT_WPN_PRM1 - 1, EQUIP_FONT_SIZE);
    SetFontSizes(TEXT_WPN_PRM1, TEXT_COUNT - 1, SMALL_FONT_SIZE);
}

void CWin_Status::Frame() {
    if (!IsDrawBody()) return;
    // Done before input is read, so that a button pushed in this frame acts on the member now
    // selected.
    CheckUpdate();
    LimitBlink();
    if (IsCancel(BTN_CLOSE)) return Close();

    const int radio = GetSelectRadio();
    // DrawAbility selects the radio of the tab it draws, so this holds only when another one is
    // picked. On tab 0, BTN_ABI_2 differs from BTN_ABI_1 + 0 and gives tab 1.
    if (m_nActMode == ACTMODE_ABILITY && radio != PUSHBUTTON_NONE && radio != BTN_ABI_1 + m_nAbiPage) {
        return DrawAbility(radio - BTN_ABI_1);
    }
    Push(TakePushButton());
}

void CWin_Status::CheckUpdate() {
    CPObj_Mons* selected = WinLib::GetStatusSelectChr();
    if (selected && selected->m_nPrmNo != m_pMons->m_nPrmNo) SetChr(*selected);
}

void CWin_Status::Push(int button) {
    const auto turnTo = [this](Page page) {
        m_nActMode = page;
        UpdatePrm();
    };
    switch (button) {
        case PUSHBUTTON_NONE: return;
        case BTN_CH_STS: return turnTo(ACTMODE_STATUS);
        case BTN_CH_MAGA: return turnTo(ACTMODE_MAGA);
        case BTN_ABILITY: return turnTo(ACTMODE_ABILITY);
        // The change is made here, and the break still leaves BTN_LIMIT as a request so that the
        // caller hears of it.
        case BTN_LIMIT: ChangeLimit(); break;
        default: break;
    }
    // Equipment buttons 1 to 4 become slots 0 to 3; other buttons keep their ids. The two do not
    // collide, since the lowest id left is BTN_LIMIT, 6: BTN_CLOSE, which is 0, is tested earlier
    // in Frame, and BTN_CH_MAGA turns the page.
    m_nEquip = button >= BTN_WEAPON && button <= BTN_ACCESSORY ? button - BTN_WEAPON : button;
}

int CWin_Status::GetEquip() {
    return std::exchange(m_nEquip, NO_REQUEST);
}

void CWin_Status::ChangeLimit() {
    m_pMons->ChangeLimit();
    UpdatePrm();
    DefLib::PlaySound(Def::SE_EQUIP);
    GameLib::StatusSave();
}

// The line of whatever the limit mode has switched off blinks.
void CWin_Status::LimitBlink() {
    // Counts 0 to 7 draw white and 8 to 15 gray. The count runs on every page, but only the status
    // page has these lines.
    m_nBlink = (m_nBlink + 1) % BLINK_PERIOD;
    if (m_nActMode != ACTMODE_STATUS) return;
    const std::uint32_t color = m_nBlink < BLINK_PERIOD / 2 ? Def::COLOR_WHITE : Def::COLOR_GRAY;
    if (m_pMons->m_nLimitMode == GAME::LMTMODE_ONLY) WriteLine(TEXT_ACTION, m_pMons->GetActionName(), color);
    if (m_pMons->m_nLimitMode == GAME::LMTMODE_OFF) WriteLine(TEXT_LIMIT, m_pMons->GetLimitName(), color);
}

void CWin_Status::OpenHelp() {
    constexpr std::array BY_PAGE{CChrPrm::PRM_HELP_STATUS, CChrPrm::PRM_HELP_ABILITY, CChrPrm::PRM_HELP_LEARN};
    // Positions count from the window's body, so the negated body position puts the picture at the
    // screen's corner: a body at 20, 20 gives -20, -20.
    CreateButton(BTN_HELP_PAGE, BY_PAGE[m_nActMode], -GetBodyXPos(), -GetBodyYPos());
}

void CWin_Status::CloseHelp() {
    DeleteButton(BTN_HELP_PAGE);
}

void CWin_Status::UpdatePrm() {
    if (!IsClose()) SetChr(*m_pMons);
}

void CWin_Status::SetChr(CPObj_Mons& member) {
    // Set first, because ClearBmp and the page setters read the member from here.
    m_pMons = &member;
    ClearBmp();
    m_Button->RestoreAllButton();
    // BTN_CH_MAGA stands at 200 on one page and 300 on another, so the page buttons go before the
    // next layout makes its own. BTN_HELP lies in this id range but comes from LIST_BASE, which
    // only Open arranges; deleting it would lose it until the next opening. A new page button
    // needs an id inside the range.
    for (int id = BTN_WEAPON; id <= BTN_ABILITY; ++id) {
        if (id != BTN_HELP) DeleteButton(id);
    }
    switch (m_nActMode) {
        case ACTMODE_STATUS: return SetPage_Status();
        case ACTMODE_MAGA: return SetPage_Maga();
        case ACTMODE_ABILITY: return SetPage_Ability();
    }
}

// Leaves what every page shows: the face and the name.
void CWin_Status::ClearBmp() {
    // Text and pictures can share one bitmap, so clearing the lines may wipe the face too, and
    // both are drawn again.
    ClearPage();
    ClearIcon(BTN_IMAGE);
    DrawPicture(Def::IMG_FACE, m_pMons->GetIconNo(), 0, 0);
    WriteLine(TEXT_NAME, m_pMons->GetName());
}

void CWin_Status::DrawPicture(int picture, int frame, int x, int y) {
    if (m_bBmpMode) {
        BmpText_WriteBmp(picture, frame, x, y);
    } else {
        GameLib::WriteImageNS(*GetButton(BTN_IMAGE), picture, frame, x, y, CDrawDisplay::F_TOPLEFT);
    }
}

void CWin_Status::SetPage_Status() {
    using StrLib::Concat;
    using StrLib::NumberSpaceH;
    const CPObj_Mons& member = *m_pMons;
    SetArrange(LIST_STATUS);

    const int drop = m_bBmpMode ? 2 : 0;
    DrawPicture(Def::IMG_STATUS_FONT, 0, 0, 94 + drop);
    DrawPicture(Def::IMG_STATUS_FONT, 1, 0, 120 + drop);
    constexpr int LAST_PICTURED_POSITION = 9;
    if (member.m_nBtlPos <= LAST_PICTURED_POSITION) {
        DrawPicture(Def::IMG_STATUS_ARRANGE, member.m_nBtlPos, 98, 52 + drop);
    }

    // The blanks leave room for the picture of the position.
    WriteLine(TEXT_LV, Concat(u"   LV ", NumberSpaceH(member.GetLV(), GAME::PRM_KETA_LV)));
    WriteLine(TEXT_ACTION, member.GetActionName());
    WriteLine(TEXT_LIMIT, member.GetLimitName());
    WriteLine(TEXT_HP, Concat(UTF8::PRM_HP, UTF8::SPACEH, NumberSpaceH(member.GetHP(), GAME::PRM_KETA_HP), u'/',
                              NumberSpaceH(member.GetMaxHP(), GAME::PRM_KETA_HP)));
    WriteLine(TEXT_STR, StatLine(UTF8::PRM_STR, member.GetStr()));
    WriteLine(TEXT_DEF, StatLine(UTF8::PRM_DEF, member.GetDef()));
    WriteLine(TEXT_AGI, StatLine(UTF8::PRM_AGI, member.GetAgi()));
    WriteLine(TEXT_CRI, Concat(UTF8::PRM_CRI, UTF8::SPACEH, UTF8::GetCriRatio(member.GetCriRatio())));
    WriteLine(TEXT_EXP, ExpLine(UTF8::PRM_EXP, member.GetExp()));
    WriteLine(TEXT_NEXT, ExpLine(UTF8::PRM_NEXT, member.GetNext()));
    for (int slot = 0; slot < GAME::EQ_COUNT; ++slot) DrawEquip(slot);
}

void CWin_Status::DrawEquip(int slot) {
    constexpr std::size_t LINE_LENGTH = 10;
    const int item = m_pMons->GetEquip(slot);
    if (item == GAME::ITEMNO_NONE) return;

    // The result lands in the shared m_strHelp1 and m_strHelp2, and the views below point into
    // them, so both lines must be written before the next CreateHelp.
    ItemLib::CreateHelp(item);
    std::u16string_view first = Sys().m_strHelp1;
    std::u16string_view second = Sys().m_strHelp2;
    if (second.empty() && first.size() > LINE_LENGTH) {
        // A written help pauses after its tenth character; a list of bonuses breaks between two of them, so that
        // no number is parted from its name.
        const std::size_t space = first.rfind(u' ', LINE_LENGTH - 1);
        // In "STR+10 DEF+5" the last space within the first ten characters is at index 6, so the
        // cut is at 7: "STR+10 " and "DEF+5". Fourteen characters without a space split into ten
        // and four.
        const std::size_t cut = space == std::u16string_view::npos ? LINE_LENGTH : space + 1;
        second = first.substr(cut);
        first = first.substr(0, cut);
    }
    const int y = 90 * slot;
    WriteLineAt(TEXT_WPN + slot, 320, y + 6, ItemTable::GetName(item));
    WriteLineAt(TEXT_WPN_PRM1 + 2 * slot, 320, y + 40, first);
    WriteLineAt(TEXT_WPN_PRM1 + 2 * slot + 1, 320, y + 60, second);
}

void CWin_Status::SetPage_Maga() {
    const CPObj_Mons& member = *m_pMons;
    SetArrange(LIST_MAGA);
    WriteLine(TEXT_LV, StrLib::Concat(u"AP ", StrLib::NumberSpaceH(member.GetAP(), GAME::PRM_KETA_AP)));

    const std::vector<int> abilities = MagaList::Create(member, MagaList::UNMASTERED_);
    for (int n = 0; n < std::min<int>(std::ssize(abilities), ABI_LIST_COUNT); ++n) {
        const bool affordable = member.GetAP() >= AbiTable::GetAP(abilities[n]);
        WriteLineAt(TEXT_ABI_START + n, 280, 20 * n, AbiTable::GetNameAP(abilities[n]),
                    affordable ? Def::COLOR_WHITE : Def::COLOR_GRAY);
    }

    constexpr int COLUMN_LENGTH = 10;
    int listed = 0;
    for (int jewel = 0; jewel < GAME::MAX_MAGA_COUNT && listed < MAGA_LIST_COUNT; ++jewel) {
        if (!member.GetMaga(jewel)) continue;
        // The count is of jewels shown, not jewel numbers, so gaps close up. The thirteenth shown
        // has listed at 12 and goes to the second column, x 140, at y 120.
        WriteLineAt(TEXT_MAGA_START + listed, 140 * (listed / COLUMN_LENGTH), 80 + 20 * (listed % COLUMN_LENGTH),
                    ItemTable::GetName(GAME::ITEMNO_MAGA_START + jewel));
        ++listed;
    }
}

void CWin_Status::SetPage_Ability() {
    SetArrange(LIST_ABILITY);
    // Kept so that changing tabs does not build the list again; each redraw of the page does, and
    // returns to the first tab.
    m_aAbiList = m_pMons->GetAbility().CreateList();
    DrawAbility(0);
}

void CWin_Status::DrawAbility(int tab) {
    m_nAbiPage = tab;
    ClearBmp();
    m_Button->SelectRadio(BTN_ABI_1 + tab);
    for (int n = 0; n < MAX_DISP_ABILITY; ++n) {
        // Names stand at even places with their help behind them. On tab 1 the fourth row, n 3,
        // reads 34 and 35, so the list must hold whole pairs.
        const int name = 2 * (MAX_DISP_ABILITY * tab + n);
        if (name >= std::ssize(m_aAbiList)) break;
        const int y = 79 + 21 * n;
        WriteLineAt(TEXT_ABI_START + n, -5, y, m_aAbiList[name]);
        WriteLineAt(TEXT_HELP_START + n, 155, y, m_aAbiList[name + 1]);
    }
}

namespace WinLib {
namespace {

void SetUse(CWin_Base* window, bool on) {
    // Either window may be absent, and focus moves only when use is turned on.
    if (!window) return;
    window->SetUse(on);
    if (on) window->SetFocus();
}

}  // namespace

void OpenStatus() {
    constexpr int DEBUG_VIEW_WITHOUT_CAROUSEL = 1;
    // The carousel comes first, so that the status window sees a new selection in the same frame.
    if (Sys().m_nDebugActMode != DEBUG_VIEW_WITHOUT_CAROUSEL) WindowRules::OpenIfClosed(Sys().m_winChrList);
    WindowRules::OpenIfClosed(Sys().m_winStatus);
}

void CloseStatus() {
    WindowRules::Close(Sys().m_winStatus);
    WindowRules::Close(Sys().m_winChrList);
}

bool IsCloseStatus() {
    return WindowRules::IsClosed(Sys().m_winStatus);
}

void SetUseStatus(bool on) {
    SetUse(Sys().m_winStatus.get(), on);
}

void SetUseChrList(bool on) {
    SetUse(Sys().m_winChrList.get(), on);
}

void PauseStatus(bool pause) {
    if (Sys().m_winStatus) Sys().m_winStatus->SetPause(pause);
    if (Sys().m_winChrList) Sys().m_winChrList->SetPause(pause);
}

void UpdateStatus() {
    if (Sys().m_winStatus) Sys().m_winStatus->UpdatePrm();
}

CPObj_Mons* GetStatusWork() {
    return Sys().m_winStatus ? Sys().m_winStatus->GetWork() : nullptr;
}

int GetStatusEquip() {
    return Sys().m_winStatus ? Sys().m_winStatus->GetEquip() : CWin_Status::NO_REQUEST;
}

CPObj_Mons* GetStatusSelectChr() {
    // With the carousel closed or absent there is no selection, and CheckUpdate keeps its member.
    return WindowRules::IsClosed(Sys().m_winChrList) ? nullptr : Sys().m_winChrList->GetSelectChr();
}

int GetStatusActMode() {
    return Sys().m_winStatus ? Sys().m_winStatus->GetActMode() : CWin_Status::ACTMODE_STATUS;
}

void OpenOverHelp_Status() {
    if (Sys().m_winStatus) Sys().m_winStatus->OpenHelp();
}

void CloseOverHelp_Status() {
    if (Sys().m_winStatus) Sys().m_winStatus->CloseHelp();
}

}  // namespace WinLib
