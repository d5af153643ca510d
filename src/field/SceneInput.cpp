// What the pointer, the on-screen pad and the keys do on the field.
#include <algorithm>
#include <array>
#include <cmath>

#include "actor/CBChrManage.h"
#include "app/DefLib.h"
#include "app/GameLib.h"
#include "app/Main.h"
#include "base/GAME.h"
#include "data/EventFlag.h"
#include "data/PointTable.h"
#include "field/CFieldRoute.h"
#include "field/CMovePos.h"
#include "field/CScena_MainMenu.h"
#include "field/Steps.h"
#include "input/MouseLib.h"
#include "platform/Geometry.h"
#include "player/PlayerLib.h"
#include "screen/CWin_MainMenu.h"
#include "screen/WinLib.h"

namespace {

constexpr double DRAG_LEARNT = 3;  // pixels in a frame that show the player knows how to drag
constexpr double DRAG_MOVING = 1;

// What the menu's buttons cover in each control layout. A tap that just misses one must not start a walk.
constexpr std::array<std::array<platform::RealRect, 2>, 3> CURSOR_AREA = {{
    {{{706, 0, 94, 427}, {}}},
    {{{0, 0, 94, 427}, {}}},
    {{{0, 233, 282, 247}, {608, 242, 192, 185}}},
}};

struct ArrowKey {
    int key = 0;
    int code = 0;
};
constexpr std::array<ArrowKey, 4> ARROW_KEYS = {{
    {Main::KEYCODE_UP, CFieldRoute::CODE_UP},
    {Main::KEYCODE_RIGHT, CFieldRoute::CODE_RIGHT},
    {Main::KEYCODE_DOWN, CFieldRoute::CODE_DOWN},
    {Main::KEYCODE_LEFT, CFieldRoute::CODE_LEFT},
}};

// The two things that unlock the arrow keys.
void MouseCtrlScrollOK() {
    PlayerLib::SetFlag(EventFlag::CTRL_MOUSE_SC);
}

void MouseCtrlMoveOK() {
    PlayerLib::SetFlag(EventFlag::CTRL_MOUSE_MV);
}

bool IsCursorIn(double x, double y) {
    return std::ranges::any_of(CURSOR_AREA[GameLib::GetControl()],
                               [=](const auto& area) { return area.Contains(x, y); });
}

bool IsOverMenuButton() {
    return Sys().m_winMenu->GetMouseButton() != CWin_Base::PUSHBUTTON_NONE;
}

int GetMenuButton() {
    const int pushed = Sys().m_winMenu->GetResult();
    if (pushed != CWin_Base::PUSHBUTTON_NONE || !Def::IsWeb()) return pushed;
    for (const int firstKey : {Main::KEYCODE_1, Main::KEYCODE_NUM_1}) {
        for (int button = CWin_MainMenu::BTN_LOOKPOS; button <= CWin_MainMenu::BTN_SYSTEM; ++button) {
            if (CWin_Base::TakeKey(firstKey + button)) return button;
        }
    }
    return CWin_Base::PUSHBUTTON_NONE;
}

// A point at the world's right edge reaches over the seam, and so does the spot that answers to it.
int TappedPoint() {
    constexpr int WORLD = PointTable::WORLD_SQUARES * GAME::MAPCHIP_SIZE;
    const double x = std::fmod(MouseLib::GetClickXPos() + Sys().m_fScrollX, WORLD);
    const double y = std::fmod(MouseLib::GetClickYPos() + Sys().m_fScrollY, WORLD);
    const int point = PointTable::CheckHit(x, y);
    return point != -1 ? point : PointTable::CheckHit(x + WORLD, y);
}

// The first square of the cell that holds a pixel.
int CellSquare(double pixel) {
    return static_cast<int>(std::floor(std::trunc(pixel) / GAME::MAPCHIP_SIZE)) & ~1;
}

}  // namespace

// The map follows a drag, and glides on after it.
void CScena_MainMenu::InputMove() const {
    if (m_bKeyboardMove || m_bCursorMove || m_bCtrlScroll) return;
    const CVector2 drag = MouseLib::GetMoveVect();
    GameLib::AddWallScroll(drag.x, drag.y);
    if (std::abs(drag.x) > DRAG_LEARNT || std::abs(drag.y) > DRAG_LEARNT) MouseCtrlScrollOK();
    if (drag.Magnitude() > DRAG_MOVING) {
        if (MouseLib::IsDown()) Sys().m_bDragScroll = false;
        Sys().m_MovePos->Reset();
    }
}

void CScena_MainMenu::InputPos() {
    if (WalkKeyboard_WorldMap() || IsKeyError()) return;
    if (DefLib::IsEnter() || DefLib::IsSpace()) {
        m_nSelectPos = PlayerLib::GetPos();
        StartMode(MODE_FIELD_CONFIRM);
        return;
    }
    if (!MouseLib::IsClick() || MouseLib::IsAdvertise()) return;
    if (!DefLib::IsMouseOutSide()) {
        if (IsOverMenuButton()) return;
        if (const int point = TappedPoint(); point != -1) {
            MouseCtrlMoveOK();
            m_nSelectPos = point;
            StartMode(MODE_FIELD_CONFIRM);
        }
    }
    MouseLib::EndClick();
}

void CScena_MainMenu::InputWalk() {
    if (!Sys().m_pBFieldPlayer) return;
    const bool keyTaken = WalkKeyboard();
    if (IsKeyError()) return;
    // A tap made during a step waits for the step's end, where it stops the walk.
    if (Sys().m_nWalkCount > 0 || !MouseLib::IsClick()) {
        WalkRoute();
        return;
    }
    const int x = MouseLib::GetClickXPos();
    const int y = MouseLib::GetClickYPos();
    if (keyTaken || m_bKeyboardMove || MouseLib::IsAdvertise() || IsCursorIn(x, y) || DefLib::IsMouseOutSide() ||
        IsOverMenuButton()) {
        return;
    }
    MouseLib::EndClick();
    StartWalkTo(CellSquare(x + Sys().m_fScrollX), CellSquare(y + Sys().m_fScrollY));
}

void CScena_MainMenu::StartWalkTo(int xSqu, int ySqu) {
    Main& sys = Sys();
    const CBChrWork& heroine = *sys.m_pBFieldPlayer;
    if (!sys.m_FieldRoute->Create(heroine.GetFieldXSqu(), heroine.GetFieldYSqu(), xSqu, ySqu)) {
        SetFieldCursor(FCM_NONE);
        return;
    }
    MouseCtrlMoveOK();
    m_bReqStop = false;
    sys.m_nWalkMode = GAME::WALKMODE_CHECK;
    sys.m_MovePos->StartChr(&heroine);
    const CBChrWork* there = sys.m_BChr->SearchFieldWork(xSqu, ySqu);
    SetFieldCursor(there && !there->GetFlag(Def::BCHR_NODISP) ? FCM_SELECT : FCM_FLAG, xSqu, ySqu);
}

// True when it took a direction, even one that a wall refuses.
bool CScena_MainMenu::WalkKeyboard_Dungeon() {
    Main& sys = Sys();
    if (sys.m_nWalkCount > 0) return false;
    const int code = GetWalkKeyCode();
    if (!IsStepCode(code)) return false;
    if (m_bCtrlScroll) {
        sys.m_MovePos->Reset();
        KeyboardScroll();
        return false;
    }
    sys.m_nWalkMode = GAME::WALKMODE_NONE;
    sys.m_FieldRoute->Release();
    LookPlayer();
    if (CheckWalkEvent(code)) {
        MouseLib::ResetPos();
        return false;
    }
    m_bKeyboardMove = true;
    if (!CheckWall(code)) {
        m_bReqStop = false;
        StartStep(code);
    }
    return true;
}

int CScena_MainMenu::GetWalkKeyCode() {
    if (Sys().m_bDragScroll) {
        if (const int arrow = Sys().m_winMenu->GetArrow(); arrow != CFieldRoute::CODE_NONE) return arrow;
    }
    if (!Def::IsWeb()) return CFieldRoute::CODE_NONE;
    for (const auto& [key, code] : ARROW_KEYS) {
        if (DefLib::IsKeyDowned(key)) return IsKeyMoveRemoval() ? code : CFieldRoute::CODE_KEY;
    }
    return CFieldRoute::CODE_NONE;
}

// The arrow keys stay locked until the player has dragged and tapped once, since the game cannot be played without
// the pointer. Until then they open a page that says so.
bool CScena_MainMenu::IsKeyMoveRemoval() {
    if (PlayerLib::GetFlag(EventFlag::CTRL_MOUSE_SC) && PlayerLib::GetFlag(EventFlag::CTRL_MOUSE_MV)) return true;
    StartMode(MODE_KEY_ERROR);
    return false;
}

void CScena_MainMenu::Frame_KeyError() {
    if (WinLib::IsCloseHelp()) m_nMode = MODE_FIELD;
}

void CScena_MainMenu::KeyboardScroll() {
    int dx = 0;
    int dy = 0;
    for (const auto& [key, code] : ARROW_KEYS) {
        if (!DefLib::IsKeyDowned(key)) continue;
        dx += StepOf(code).dx * GAME::FIELD_SCROLL_SPEED;
        dy += StepOf(code).dy * GAME::FIELD_SCROLL_SPEED;
    }
    GameLib::AddWallScroll(dx, dy);
}

void CScena_MainMenu::InputMenu() {
    if (Def::IsWeb()) {
        for (const int key : {Main::KEYCODE_SPACE, Main::KEYCODE_ENTER, Main::KEYCODE_ESC}) {
            if (CWin_Base::TakeKey(key)) EndWalk();
        }
    }
    // An event, an encounter or a journey that began in this frame wins over the menu.
    const int button = GetMenuButton();
    if (!IsOnField()) return;

    const auto openMenu = [this](Mode mode) {
        EndWalk();
        StartMode(mode);
    };
    switch (button) {
        case CWin_MainMenu::BTN_LOOKPOS: return LookPlayer();
        case CWin_MainMenu::BTN_ITEM: return openMenu(MODE_ITEM);
        case CWin_MainMenu::BTN_STATUS: return openMenu(MODE_STATUS);
        case CWin_MainMenu::BTN_SYSTEM: return openMenu(MODE_SYSTEM);
        default: return;
    }
}
