/*
 * Lays the field's menu buttons over the screen in one of three arrangements and reports which
 * arrow is held. The control setting picks a row of CONTROL_LAYOUTS, and CreateMenuButton builds
 * the whole set from it, both on opening and when the setting changes. Frame keeps the two PRM_FLD
 * pictures in step with the player's state. The caller reads the direction through GetArrow, which
 * tests the buttons directly and stores nothing.
 */
#include "screen/CWin_MainMenu.h"

#include <utility>

#include "app/GameLib.h"
#include "display/CButtonManage.h"
#include "display/CChrPrm.h"
#include "field/CFieldRoute.h"
#include "player/PlayerLib.h"
#include "screen/WinLib.h"
#include "screen/WindowRules.h"

namespace {

using Menu = CWin_MainMenu;
using namespace CChrPrm;

// The window's corner is the screen's, so these tables can be written in screen coordinates.
constexpr Layout At(int id, int part, int x, int y) {
    // Layout positions count from the body, which starts inside the padding; taking the padding
    // off makes x and y come out as screen positions.
    return Layout::Button(id, part, x - CWin_Base::PADDING_W, y - CWin_Base::PADDING_H);
}

// clang-format off
constexpr Layout RIGHT_COLUMN[] = {
    At(Menu::BTN_LOOKPOS, PRM_BTN_PLAYER, 705,  20),
    At(Menu::BTN_ITEM,    PRM_BTN_ITEM,   705, 117),
    At(Menu::BTN_STATUS,  PRM_BTN_STATUS, 705, 218),
    At(Menu::BTN_SYSTEM,  PRM_BTN_SYSTEM, 705, 319),
    At(Menu::BTN_SAKE,    PRM_FLD_SAKE,     0, 384),
    At(Menu::BTN_YOSE,    PRM_FLD_YOSE,     0, 384),
};
// The right column moved to the other edge, with the two PRM_FLD pictures moved to the right to
// stay clear of it.
constexpr Layout LEFT_COLUMN[] = {
    At(Menu::BTN_LOOKPOS, PRM_BTN_PLAYER,  20,  20),
    At(Menu::BTN_ITEM,    PRM_BTN_ITEM,    20, 117),
    At(Menu::BTN_STATUS,  PRM_BTN_STATUS,  20, 218),
    At(Menu::BTN_SYSTEM,  PRM_BTN_SYSTEM,  20, 319),
    At(Menu::BTN_SAKE,    PRM_FLD_SAKE,   768, 384),
    At(Menu::BTN_YOSE,    PRM_FLD_YOSE,   768, 384),
};
// The only arrangement with arrow buttons; in the other two GetArrow finds none to report.
constexpr Layout ARROW_PAD[] = {
    At(Menu::BTN_LOOKPOS, PRM_BTN_PLAYER, 618, 230),
    At(Menu::BTN_ITEM,    PRM_BTN_ITEM,   716, 230),
    At(Menu::BTN_STATUS,  PRM_BTN_STATUS, 618, 328),
    At(Menu::BTN_SYSTEM,  PRM_BTN_SYSTEM, 716, 328),
    At(Menu::BTN_UP,      PRM_BTN_SUP,     88, 240),
    At(Menu::BTN_RIGHT,   PRM_BTN_SRIGHT, 176, 284),
    At(Menu::BTN_DOWN,    PRM_BTN_SDOWN,   88, 328),
    At(Menu::BTN_LEFT,    PRM_BTN_SLEFT,    0, 284),
    At(Menu::BTN_SAKE,    PRM_FLD_SAKE,   768,   8),
    At(Menu::BTN_YOSE,    PRM_FLD_YOSE,   768,   8),
};

// For fingers: left, top, right, bottom.
constexpr HitPadding RIGHT_COLUMN_PADDING[] = {
    {Menu::BTN_LOOKPOS,  0,  6, 20,  7},
    {Menu::BTN_ITEM,     0,  6, 20,  7},
    {Menu::BTN_STATUS,   0,  6, 20,  7},
    {Menu::BTN_SYSTEM,   0,  6, 20,  7},
};
constexpr HitPadding LEFT_COLUMN_PADDING[] = {
    {Menu::BTN_LOOKPOS, 20,  6,  0,  7},
    {Menu::BTN_ITEM,    20,  6,  0,  7},
    {Menu::BTN_STATUS,  20,  6,  0,  7},
    {Menu::BTN_SYSTEM,  20,  6,  0,  7},
};
// The extra room goes mostly outward, away from neighbouring buttons. The left and right arrows
// grow 56 downward, into the free corners beside the down arrow.
constexpr HitPadding ARROW_PAD_PADDING[] = {
    {Menu::BTN_UP,       4,  0,  4,  2},
    {Menu::BTN_RIGHT,    0, 20,  0, 56},
    {Menu::BTN_LEFT,    12, 20,  0, 56},
    {Menu::BTN_DOWN,     4,  2,  4, 12},
    {Menu::BTN_LOOKPOS,  7,  0,  0,  7},
    {Menu::BTN_ITEM,     0,  0,  7,  7},
    {Menu::BTN_STATUS,   7,  7,  0,  0},
    {Menu::BTN_SYSTEM,   0,  7,  7,  0},
};
// clang-format on

struct ControlLayout {
    std::span<const Layout> buttons;
    std::span<const HitPadding> padding;
};
// Indexed by GameLib::GetControl, so the order of the rows must match the values of that setting.
constexpr ControlLayout CONTROL_LAYOUTS[] = {
    {RIGHT_COLUMN, RIGHT_COLUMN_PADDING},
    {LEFT_COLUMN, LEFT_COLUMN_PADDING},
    {ARROW_PAD, ARROW_PAD_PADDING},
};

// The order is also the priority: with up and right both held, GetArrow returns up.
constexpr std::pair<int, int> ARROWS[] = {
    {Menu::BTN_UP, CFieldRoute::CODE_UP},
    {Menu::BTN_RIGHT, CFieldRoute::CODE_RIGHT},
    {Menu::BTN_DOWN, CFieldRoute::CODE_DOWN},
    {Menu::BTN_LEFT, CFieldRoute::CODE_LEFT},
};

}  // namespace

void CWin_MainMenu::OpenWindow() {
    // The window is a frameless anchor of one pixel at the screen's corner; the buttons are placed
    // far outside its size.
    DefaultOpenPixel(0, 0, 1, 1, MODE_LT, F_NO_FRAME);
    CreateMenuButton();
}

void CWin_MainMenu::UpdateMenuButton() {
    if (!IsClose()) CreateMenuButton();  // a closed menu takes the new layout when it opens
}

void CWin_MainMenu::CreateMenuButton() {
    const ControlLayout& layout = CONTROL_LAYOUTS[GameLib::GetControl()];
    // The old set goes first, or the arrows would remain after a change from the pad to a column.
    ReleaseButton();
    InitButton(BTN_COUNT);
    SetArrange(layout.buttons);
    // Has to follow SetArrange, which creates both pictures whatever the player's state.
    UpdateShinobi();
    // The wider touch areas are left out on the web. They are applied to buttons that already
    // exist, hence last.
    if (!Def::IsWeb()) SetHitPagging(layout.padding);
}

void CWin_MainMenu::ShowMenu(bool show) {
    // Relies on the enum keeping the menu and arrow buttons in one run from BTN_LOOKPOS to
    // BTN_LEFT. In the column arrangements the run includes arrows that were not created.
    for (int id = BTN_LOOKPOS; id <= BTN_LEFT; ++id) ShowButton(id, show);
}

void CWin_MainMenu::ResetButton() {
    if (m_Button) m_Button->RestoreAllButton();
}

void CWin_MainMenu::UpdateShinobi() {
    ShowButton(BTN_SAKE, PlayerLib::IsShinobi());
    ShowButton(BTN_YOSE, PlayerLib::IsTekiyose());
}

int CWin_MainMenu::GetArrow() const {
    for (const auto& [button, direction] : ARROWS) {
        // Tests whether the button is down, so the direction is reported for as long as it is
        // held. Without a button set the answer is CODE_NONE.
        if (m_Button && m_Button->IsDown(button)) return direction;
    }
    return CFieldRoute::CODE_NONE;
}

void CWin_MainMenu::Frame() {
    // Repeated each frame, so a change in the player's state shows without the menu being rebuilt.
    if (IsDrawBody()) UpdateShinobi();
}

namespace WinLib {

void OpenMainMenu() {
    ShowMainMenu(true);
}

void ShowMainMenu(bool show) {
    // Even a call to hide opens a closed menu first, so the pointer used in the next line is set.
    // A menu already open keeps its buttons and only changes their visibility.
    WindowRules::OpenIfClosed(Sys().m_winMenu);
    Sys().m_winMenu->ShowMenu(show);
}

void CloseMainMenu() {
    WindowRules::Close(Sys().m_winMenu);
}

void UpdateMainMenu() {
    if (Sys().m_winMenu) Sys().m_winMenu->UpdateMenuButton();
}

void ResetMainMenu() {
    if (Sys().m_winMenu) Sys().m_winMenu->ResetButton();
}

}  // namespace WinLib
