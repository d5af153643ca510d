/*
 * Starts play and runs its frames: Init prepares the scene, GameStart chooses the first mode, and
 * Frame then runs one mode and the camera. On the field, input comes before drawing; in an event,
 * the interpreter does. Both draw through DrawMap, which also moves the works and, when the
 * backdrop is not the field, advances the battle. Input and scripts can change the mode or end
 * play, so the steps after them first test for that.
 */
#include "field/CScena_MainMenu.h"

#include "actor/CBChrManage.h"
#include "app/AdLib.h"
#include "app/DefLib.h"
#include "app/GameLib.h"
#include "app/Main.h"
#include "base/GAME.h"
#include "battle/BattleInput.h"
#include "battle/BattleLib.h"
#include "battle/BattleScreen.h"
#include "battle/EnemyLib.h"
#include "data/EventDef.h"
#include "display/CDrawDisplay.h"
#include "field/CMovePos.h"
#include "input/MouseLib.h"
#include "player/PlayerLib.h"
#include "screen/CWin_FieldConfirm.h"
#include "screen/CWin_GetItem.h"
#include "screen/CWin_MainMenu.h"
#include "screen/WinLib.h"

namespace {

// On the world map a place is one point number, passed where other maps take the x square, so y
// and facing are left at 0.
void SetLoadPosition() {
    const int map = PlayerLib::GetMap();
    if (map == GAME::MAPNO_WORLDMAP) {
        PlayerLib::SetMap(map, PlayerLib::GetPos(), 0, 0, true);
    } else {
        PlayerLib::SetMap(map, PlayerLib::GetPrm(GAME::SAVEPRM_FXPOS), PlayerLib::GetPrm(GAME::SAVEPRM_FYPOS),
                          PlayerLib::GetPrm(GAME::SAVEPRM_FVECT), true);
    }
}

// Moves just the works of the picture on show; those of the other stand still meanwhile.
void MoveChara(bool field) {
    if (field) {
        Sys().m_BChr->MoveArea(Def::START_FIELD_BWORK, Def::END_FLDEFC_BWORK);
        return;
    }
    Sys().m_BChr->MoveArea(Def::START_P1_BWORK, Def::END_EFFECT_BWORK);
    Sys().m_BChr->MoveArea(Def::START_NUMBER_BWORK, Def::END_NUMBER_BWORK);
}

}  // namespace

CScena_MainMenu::CScena_MainMenu() : CScena_Base(Def::SCENA_MAINMENU) {
    CreateSelectObject();
}

CScena_MainMenu::~CScena_MainMenu() = default;

void CScena_MainMenu::Init() {
    Main& sys = Sys();
    m_nSelectPos = -1;
    m_bKeyboardMove = false;
    m_bCursorMove = false;
    m_bKeyWorld = false;
    m_bBackupSave = false;
    sys.m_bDragScroll = true;
    sys.m_MovePos->Reset();
    sys.InitMain();
    GameLib::FadeOut(Def::FADE_FRAME);
    // Must come before GameStart, which may already load a script or a battle into the
    // interpreter.
    m_Event.Init();
    GameLib::InitCtrlEvent();
    // GameStart may call DrawMap, which draws the field only while this backdrop is set.
    GameLib::SetBG(EventDef::BG_FIELD);
    WinLib::OpenMainMenu();
    GameLib::ResetSysFlag(Def::SYS_DRAW_CREDIT | Def::SYS_REQ_TITLE);
    if constexpr (Def::DEBUG_MODE) WinLib::OpenDebug();

    GameStart();

    GameLib::ResetSysFlag(Def::SYS_SAVE_MODIFIED);  // placing the heroine is no change
    GameLib::SetSysFlag(Def::SYS_PLAY);
    GameLib::StartPlayTime();
    AdLib::Update(AdList::GAME);
}

// The cases are tried in order: a new game uses no saved place, a quick save takes precedence over
// a saved battle, and with neither the field mode starts. EVENT_NONE goes with an interpreter that
// has been started here already.
void CScena_MainMenu::GameStart() {
    if (GameLib::GetSysFlag(Def::SYS_NEW_GAME)) {
        PlayerLib::SetMap(GAME::MAPNO_WORLDMAP, 0);
        GameLib::SetEventMode(GAME::EVMODE_OPENING);
        StartEvent(GAME::LABEL_FIELD);
        return;
    }
    SetLoadPosition();
    if (PlayerLib::IsExistQuickID()) {
        if constexpr (Def::DEBUG_MODE) ShowQuickSave();
        PlayerLib::RestoreBGM();
        m_Event.StartQuick(PlayerLib::GetQuickLabel(), PlayerLib::GetQuickID(), PlayerLib::GetQuickOffs());
        StartEvent(GAME::EVENT_NONE);
        return;
    }
    PlayerLib::RestoreMapBGM();
    // Battle number 0 stands for no saved battle.
    if (PlayerLib::GetSaveBattleNo() == 0) {
        StartMode(MODE_FIELD);
        return;
    }
    DrawMap();  // for the swirl to start from
    m_Event.LoadBattle(PlayerLib::GetSaveBattleNo(), PlayerLib::GetSaveBattleBG());
    StartEvent(GAME::EVENT_NONE);
}

void CScena_MainMenu::Frame() {
    if constexpr (Def::DEBUG_MODE) WriteDebugLines();
    // A request for the title is met before the mode runs, so this frame neither plays nor moves
    // the camera.
    if (GameLib::GetSysFlag(Def::SYS_REQ_TITLE)) {
        GameLib::EndPlayTime();
        Start(Def::SCENA_TITLE);
        GameLib::ResetSysFlag(Def::SYS_REQ_TITLE);
        AdLib::Update(AdList::OPEN);
        return;
    }
    RunMode();
    // The camera comes after the mode, so that it follows the heroine from where this frame has
    // put her.
    Sys().m_MovePos->Frame();
}

void CScena_MainMenu::Release() {
    GameLib::ResetSysFlag(Def::SYS_PLAY);
    WinLib::CloseMainMenu();
    CloseConfirm();
}

void CScena_MainMenu::StartEvent(int label) {
    m_nEventNo = label;
    StartMode(MODE_FIELD_EVENT);
}

// A fatal stop inside a script releases this scene, which must then leave the screen alone: hence the tests of
// IsPlayGame wherever the interpreter has just run.
void CScena_MainMenu::Frame_FieldEvent() {
    const bool running = m_Event.Frame();
    if (!GameLib::IsPlayGame()) return;
    // A battle advances in here, which is why the interpreter merely waits during one. If it is
    // lost, DrawMap makes the event exit after running was read, so the return to the field comes
    // in a later frame.
    DrawMap();
    if (running) return;
    MouseLib::ClearMoveVect();
    WinLib::OpenMainMenu();
    StartMode(MODE_FIELD);
}

// Once for each start of play, when the slot has shown that it leads to the field.
void CScena_MainMenu::BackupSave() {
    // Init clears the flag, so the first field frame after it writes the backup and later ones do
    // not.
    if (m_bBackupSave) return;
    GameLib::Save(/*backup=*/true);
    m_bBackupSave = true;
}

void CScena_MainMenu::Frame_Field() {
    BackupSave();
    if (!GameLib::IsFade() && PlayerLib::IsTweetItem()) {
        WinLib::OpenGetItem(CWin_GetItem::MODE_ITEM, GAME::ITEMNO_TICKET);
        StartMode(MODE_TWEET_ITEM);
        return;
    }
    Frame_MainMenu();
    // A death waits for whatever this frame has begun to end.
    if (IsOnField() && Sys().m_bDeadField) {
        StartMode(MODE_FIELD_DEAD);
        Sys().m_bDeadField = false;
    }
}

bool CScena_MainMenu::IsOnField() const {
    return m_nMode == MODE_FIELD && GameLib::IsPlayGame();
}

void CScena_MainMenu::Frame_MainMenu() {
    m_bCtrlScroll = DefLib::IsKeyDowned(Main::KEYCODE_CTRL);
    InputMove();
    if (GameLib::IsPointField()) {
        InputPos();
        // The key error has taken over the mode, so the rest of the field's frame, drawing
        // included, is left out.
        if (IsKeyError()) return;
    } else {
        InputWalk();
        if (!GameLib::IsPlayGame()) return;
    }
    // A release of the button ends the marks of keyboard movement, except during a world-map
    // journey made by keys, which a tap must not stop.
    if (MouseLib::IsMouseUp() && !m_bKeyWorld) {
        m_bKeyboardMove = false;
        m_bCursorMove = false;
    }
    GameLib::FrameCtrlEvent();
    DrawMap();
    // Comes last, so the field has been drawn even in a frame in which a menu opens.
    InputMenu();
}

void CScena_MainMenu::DrawMap() {
    const int background = GameLib::GetBG();
    if (background == EventDef::BG_FIELD) {
        MoveChara(/*field=*/true);
        GameLib::DrawField();
        return;
    }
    // Double speed runs two battle frames and two moves for one picture. If the first battle frame
    // has ended the event, the second is skipped and the works move once.
    const bool doubleSpeed = !BattleFrame() && GameLib::GetSysFlag(Def::SYS_BATTLE_SPEED);
    if (doubleSpeed) BattleFrame();
    // In a pause the works stand still but are drawn all the same.
    if (!BattleLib::IsPause()) {
        MoveChara(/*field=*/false);
        if (doubleSpeed) MoveChara(/*field=*/false);
    }
    GameLib::GetScreen().SetBG(background);
    BattleScreen::Display(GameLib::GetScreen(), *Sys().m_BChr);
}

// True when a lost battle has just ended the event.
bool CScena_MainMenu::BattleFrame() {
    if (BattleLib::Frame()) {
        m_Event.Exit();
        return true;
    }
    // Input and enemies wait until the battle has started. At double speed both run twice a frame.
    if (BattleLib::IsBattleStart()) {
        BattleInput::BattleControl();
        EnemyLib::Frame();
    }
    return false;
}

// A point is let go when the camera reaches it, whereas on other maps the heroine is followed
// until the target changes.
void CScena_MainMenu::LookPlayer() {
    MouseLib::ClearMoveVect();
    if (PlayerLib::IsWorldMap()) {
        Sys().m_MovePos->Start(PlayerLib::GetPos());
    } else {
        Sys().m_MovePos->StartChr(Sys().m_pBFieldPlayer);
    }
}

// The main menu may be closed, and then there is nothing to set.
void CScena_MainMenu::SetUseMenu(bool use) {
    if (Sys().m_winMenu) Sys().m_winMenu->SetUse(use);
}

void CScena_MainMenu::SetShowMenu(bool show) {
    if (Sys().m_winMenu) Sys().m_winMenu->SetShow(show);
}
