// Travel on the world map. The heroine's own point or an open neighbour is entered at once; a farther one is reached
// by a journey, hop by hop, with each point's event or encounter check on the way.
#include "app/GameLib.h"
#include "app/Main.h"
#include "base/Calc3D.h"
#include "base/GAME.h"
#include "base/StrLib.h"
#include "base/UTF8.h"
#include "data/PointTable.h"
#include "field/CMapArrowManage.h"
#include "field/CMovePos.h"
#include "field/CRoute.h"
#include "field/CScena_MainMenu.h"
#include "field/FieldLib.h"
#include "field/Steps.h"
#include "input/MouseLib.h"
#include "player/PlayerLib.h"
#include "screen/CWin_FieldConfirm.h"
#include "screen/WinLib.h"
#include "window/CWinManage.h"

namespace {

constexpr int RIGHT_ANGLE = 90;
constexpr int KEY_CONE = 75;  // degrees on either side of a key's direction

// The open neighbour that lies most nearly in a direction, or -1. Ties go to the path listed first.
int NeighbourToward(int point, int degrees) {
    int best = -1;
    int bestAngle = KEY_CONE + 1;
    for (const PointTable::Way& way : PointTable::CreateConnectTable(point)) {
        const int angle = Calc3D::GetAngleSize(degrees, way.degrees);
        if (angle >= bestAngle) continue;
        best = way.point;
        bestAngle = angle;
    }
    return best;
}

}  // namespace

void CScena_MainMenu::OpenConfirm(int point) {
    m_nConfirmMode = FieldLib::GetPosMode(point);
    if (!m_winConfirm) m_winConfirm = std::make_unique<CWin_FieldConfirm>();
    if (m_winConfirm->IsOpen()) return;
    std::u16string title(PointTable::GetPlace(point));
    if constexpr (Def::DEBUG_MODE) title += StrLib::Number(point);
    m_winConfirm->Open(title, PointTable::GetIcon(point), m_nConfirmMode);
    Sys().EntryWindow(*m_winConfirm);
    Sys().m_Window->SetModal(*m_winConfirm);
}

void CScena_MainMenu::CloseConfirm() {
    if (m_winConfirm) m_winConfirm->Close();
}

void CScena_MainMenu::Frame_FieldConfirm() {
    DrawMap();
    const int decision = m_winConfirm->GetDecide();
    if (decision == CWin_FieldConfirm::RES_NG) StartMode(MODE_FIELD);
    if (decision != CWin_FieldConfirm::RES_OK) return;

    if (m_nConfirmMode == GAME::POSMODE_MOVE) {
        PlayerLib::SetPos(m_nSelectPos);
        PlayerLib::CountShinobiW();
        PlayerLib::WalkHeal();
        GameLib::Save();
        GameLib::SetEventMode(GAME::EVMODE_POINT);
        StartEvent(GameLib::GetPosEventNo(m_nSelectPos));
        return;
    }
    CloseConfirm();
    if (!Sys().m_Route->Create(PlayerLib::GetPos(), m_nSelectPos)) {
        StartMode(MODE_ROUTE_ERROR);
        return;
    }
    Sys().m_Arrow->SetRoute(*Sys().m_Route);
    m_bCursorMove = false;
    StartMode(MODE_ROUTE_MOVE);
}

void CScena_MainMenu::OpenRouteError() {
    WinLib::CreateModalSlip(UTF8::ROUTE_ERROR);
}

void CScena_MainMenu::Frame_RouteError() {
    if (WinLib::IsCloseModalSlip()) m_nMode = MODE_FIELD;
}

void CScena_MainMenu::StartRouteMove() {
    GameLib::SetGameFlag(GAME::GFLAG_ROUTE);
    m_nRouteMode = RMOVE_START;
    m_nRouteNext = -1;
    if (!m_bCursorMove) WinLib::ShowMainMenu(false);
}

void CScena_MainMenu::EndRouteMove(bool backToField) {
    GameLib::ResetGameFlag(GAME::GFLAG_ROUTE);
    m_bKeyWorld = false;
    if (!backToField) return;
    m_nMode = MODE_FIELD;
    WinLib::ShowMainMenu(true);
}

void CScena_MainMenu::Frame_RouteMove() {
    switch (m_nRouteMode) {
        case RMOVE_START:
            m_nRouteMode = RMOVE_FIRST;
            m_bCursorMove = false;
            break;
        case RMOVE_FIRST:
            m_nRouteMode = RMOVE_NEXT;
            PlayerLib::CountShinobiW();
            break;
        case RMOVE_NEXT: StartNextHop(); break;
        case RMOVE_MOVE:
            if (!Sys().m_MovePos->IsMove()) Arrive();
            break;
        case RMOVE_EVENT:
            if (m_Event.Frame() || !GameLib::IsPlayGame()) break;
            m_nRouteMode = RMOVE_NEXT;
            if (!m_bCursorMove) WinLib::ShowMainMenu(false);  // an encounter's end has shown the buttons again
            break;
    }
    if (GameLib::IsPlayGame()) DrawMap();
}

void CScena_MainMenu::StartNextHop() {
    if (!m_bCursorMove && (MouseLib::IsClick() || MouseLib::IsDown())) {
        MouseLib::EndClick();
        EndRouteMove();
        return;
    }
    m_nRouteNext = Sys().m_Route->GetNext(PlayerLib::GetPos());
    if (m_nRouteNext == CRoute::CODE_NONE || m_nRouteNext == CRoute::CODE_END) {
        EndRouteMove();
        return;
    }
    Sys().m_MovePos->Start(m_nRouteNext);
    m_nRouteMode = RMOVE_MOVE;
}

// An encounter runs inside the journey. So does a script that is done at once or asks for it with FLAG_CONTROL; any
// other ends the journey and goes on in event mode.
void CScena_MainMenu::Arrive() {
    PlayerLib::WalkHeal();
    m_nRouteMode = RMOVE_EVENT;
    GameLib::SetSysFlag(Def::SYS_SAVE_MODIFIED);
    PlayerLib::SetPos(m_nRouteNext);
    if (m_Event.Start(GameLib::GetPosEventNo(m_nRouteNext))) {
        if (m_Event.IsEncountEvent()) {
            WinLib::CloseMainMenu();
        } else if (m_Event.Frame() && !PlayerLib::GetFlag(GAME::FLAG_CONTROL)) {
            StartEvent(GAME::EVENT_NONE);
            EndRouteMove(false);
        }
    }
    PlayerLib::CountShinobiW();
}

// True when the pad or a key has started a journey of one hop.
bool CScena_MainMenu::WalkKeyboard_WorldMap() {
    const int code = GetWalkKeyCode();
    if (!IsStepCode(code)) return false;
    if (m_bCtrlScroll) {
        KeyboardScroll();
        return false;
    }
    MouseLib::EndClick();
    const int next = NeighbourToward(PlayerLib::GetPos(), StepOf(code).facing * RIGHT_ANGLE);
    if (next == -1) {
        MouseLib::EndPush();
        return false;
    }
    if (!Sys().m_Route->Create(PlayerLib::GetPos(), next)) return false;

    m_bCursorMove = true;
    m_bKeyWorld = true;
    StartMode(MODE_ROUTE_MOVE);
    m_nRouteMode = RMOVE_FIRST;
    m_nRouteNext = next;
    Sys().m_MovePos->Start(next);
    return true;
}
