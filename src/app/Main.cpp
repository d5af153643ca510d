// Start-up and the frame.
#include "app/Main.h"

#include <algorithm>

#include "actor/CBChrManage.h"
#include "app/AdLib.h"
#include "app/CAdView.h"
#include "app/CBinTable.h"
#include "app/CLoadBar.h"
#include "app/CLoadManage.h"
#include "app/CScenaManage.h"
#include "app/CScena_Error.h"
#include "app/CScena_SaveData.h"
#include "app/CScena_Title.h"
#include "app/DefLib.h"
#include "app/GameLib.h"
#include "app/ScaleLib.h"
#include "app/SpareScenes.h"
#include "base/CFPS.h"
#include "base/CSelObject.h"
#include "base/CTimeWatch.h"
#include "base/GAME.h"
#include "battle/CBattleAcq.h"
#include "battle/CBtlCurAnim.h"
#include "battle/CCombo.h"
#include "battle/CEnemyAlgo.h"
#include "data/FieldChrTableH.h"
#include "data/ItemTable.h"
#include "display/CBmpTable.h"
#include "display/CBmpWall.h"
#include "display/CChrManage.h"
#include "display/CFade.h"
#include "field/CFieldRoute.h"
#include "field/CMapArrowManage.h"
#include "field/CMovePos.h"
#include "field/CRoute.h"
#include "field/CScena_MainMenu.h"
#include "field/CScrollDisplay.h"
#include "field/MapTable.h"
#include "input/CCtrlEvtManage.h"
#include "input/CKeyInput.h"
#include "platform/Machine.h"
#include "player/CConfigData.h"
#include "screen/WinLib.h"
#include "sound/CSoundList.h"
#include "window/CWinManage.h"

namespace {

constexpr int BASE_SCREEN_WIDTH = 854;  // the ad pages are laid out for this
constexpr int BASE_SCREEN_SCALE = 1000;
constexpr int LOADED_FRAME = 3;         // the full bar is seen for two frames
constexpr int FIRST_ARRANGEMENTS = 10;  // so that the first encounters differ from run to run
constexpr int MAIN_COUNT_MASK = 0xFFFF;

// Creates the object in its holder and returns a reference, so that it can be used or passed on in
// the same statement. If the holder was full, the old object is destroyed after the new one is
// built.
template <class Object, class... Args>
Object& Make(std::unique_ptr<Object>& holder, Args&&... args) {
    holder = std::make_unique<Object>(std::forward<Args>(args)...);
    return *holder;
}

}  // namespace

// Builds the parts that need no more than the machine's clock. Those that depend on the stage, the
// settings or each other wait for Init.
Main::Main(platform::Machine& machine) : m_Machine(machine) {
    m_Parent = &machine.stage;
    Make(m_AdView);
    Make(m_FPS, machine.clock);
    Make(m_twScena, machine.clock);
    Make(m_twWindow, machine.clock);
    Make(m_WallPaper);
    Make(m_Enemy);
    Make(m_Scroll);
    Make(m_Arrow);
    Make(m_MovePos);
    Make(m_Route);
    Make(m_FieldRoute);
    Make(m_Ctrl);
    Make(m_BtlCurAnim);
    Make(m_BtlAcq);
    Make(m_selEquipItem);
    // The header writes the array size as a plain 2; this stops the build if COMBO_COUNT moves
    // away from it.
    static_assert(std::tuple_size_v<decltype(m_aCombo)> == GAME::COMBO_COUNT);
    for (auto& combo : m_aCombo) Make(combo);
    m_nEnemyArrange = DefLib::Rand(FIRST_ARRANGEMENTS);
    SetScreenDesign();
}

Main::~Main() {
    // The test covers an object that is destroyed before it has a sound list.
    if (m_Sound) m_Sound->Pause();  // the mixer outlives the game
}

void Main::SetScreenDesign() {
    m_nDesign = Def::EXECMODE == Def::EXECMODE_IPHONE    ? Def::DESIGN_IPHONE
                : Def::EXECMODE == Def::EXECMODE_ANDROID ? Def::DESIGN_ANDROID
                                                         : Def::DESIGN_NORMAL;
}

// The longer side becomes the width whichever way round the two are given: 480 by 854 is stored as
// 854 by 480, with a zoom of 1000. The division drops the fraction, so a width of 1000 gives 1170.
// A width of 0 falls back to 1000, so the ad scale is never 0 for an empty screen.
void Main::SetScreenSize(int x, int y) {
    m_nScreenWidth = std::max(x, y);
    m_nScreenHeight = std::min(x, y);
    m_nAdZoom = m_nScreenWidth == 0 ? BASE_SCREEN_SCALE : m_nScreenWidth * BASE_SCREEN_SCALE / BASE_SCREEN_WIDTH;
    m_nDesign = Def::EXECMODE == Def::EXECMODE_IPHONE ? Def::DESIGN_IPHONE : Def::DESIGN_NORMAL;
}

// The order counts. Settings and slots are read before the scenes are built, and the loader must
// exist before LoadFile fills its queue. Load mode comes last because it starts that queue and
// creates a work in m_Char.
void Main::Init() {
    GameLib::Init();
    MapTable::Init();
    WinLib::Init();
    InitSystem();
    SetShortcutKey();

    Make(m_Config).LoadCookie();
    NewCookie();
    GameLib::LoadAll();
    InitScena();

    // The layers join the stage from the bottom up.
    m_Parent->AddChild(*m_WallPaper);
    Make(m_Char).Create(*m_Parent, Def::MAX_CHAR);
    // Both tables are built before the loader, as its constructor takes references to them; which
    // of the two comes first is not fixed.
    Make(m_Load, Make(m_Bmp), Make(m_BinTable));
    LoadFile();
    Make(m_BChr);
    Make(m_Bar).Create(Def::LOADBAR_XPOS, Def::LOADBAR_YPOS, Def::LOADBAR_WIDTH, Def::LOADBAR_HEIGHT);
    m_Parent->AddChild(*m_Bar);
    AdLib::Create();
    m_Parent->AddChild(Make(m_Window));
    // Both fades take the window manager, so it has to be made first.
    Make(m_Fade, *m_Window, CChrPrm::PRM_FADE);
    Make(m_WFade, *m_Window, CChrPrm::PRM_WFADE);

    SetFlag(Def::SYS_SOUND_ON | Def::SYS_DRAW_CREDIT);
    SetMode(MODE_LOAD);
}

void Main::SetShortcutKey() {
    if (!Def::IsWeb()) return;
    for (int code = KEYCODE_0; code <= KEYCODE_9; ++code) m_Key->Add(code);
    for (int code = KEYCODE_NUM_0; code <= KEYCODE_NUM_9; ++code) m_Key->Add(code);
    for (const int code :
         {KEYCODE_A, KEYCODE_Q, KEYCODE_Z, KEYCODE_O, KEYCODE_P, KEYCODE_L, KEYCODE_DOT, KEYCODE_COLON, KEYCODE_SCOLON,
          KEYCODE_AT, KEYCODE_DIV, KEYCODE_YEN, KEYCODE_COLON_MAC, KEYCODE_AT_MAC, KEYCODE_YEN_MAC}) {
        m_Key->Add(code);
    }
}

// The members own the scenes and the manager is handed references. All are registered here, before
// SetMode can start one by its number.
void Main::InitScena() {
    CScenaManage& scenes = Make(m_Scena);
    scenes.Entry(Make(m_Scena_Title));
    scenes.Entry(Make(m_Scena_SubFrm));
    scenes.Entry(Make(m_Scena_Init));
    scenes.Entry(Make(m_Scena_StaffRoll));
    scenes.Entry(Make(m_Scena_MainMenu));
    scenes.Entry(Make(m_Scena_SaveData));
    scenes.Entry(Make(m_Scena_Error));
}

void Main::LoadFile() {
    for (int picture = 0; picture < Def::IMG_CHAR_COUNT; ++picture) {
        m_Load->Entry(DefLib::GetGifFileName(picture), CLoadManage::TYPE_BMP);
    }
}

// Sets the mode and does its first step at once. m_nAreaCount goes back to 0, which Frame_Load
// reads as still loading.
void Main::SetMode(int mode) {
    m_nMode = mode;
    m_nAreaCount = 0;
    if (mode == MODE_LOAD) {
        m_Load->LoadStart();
        m_Char->CreateWork(Def::SEARCH_EFC, CChrPrm::PRM_LOADTITLE, 0, 0);
    } else if (mode == MODE_SCENA) {
        m_Scena->Start(Def::SCENA_TITLE);
    }
}

void Main::Frame_Load() {
    if (m_nAreaCount == 0) {
        m_Load->Frame();
        m_Bar->Draw(m_Load->GetPer());
        // The frame in which the queue ends draws the full bar and sets the count to 1. The next
        // frame makes it 2 and changes nothing; the one after makes it 3, hides the bar and moves
        // on.
        if (m_Load->IsFinish()) m_nAreaCount = 1;
    } else if (++m_nAreaCount == LOADED_FRAME) {
        m_Bar->Show(false);
        InitLoaded();
    }
}

// Runs once, after the pictures are in. SetMode starts the title scene here, but its first Frame
// comes with the next call of Main::Frame, when InitMap is done.
void Main::InitLoaded() {
    m_WallPaper->CreateSize(ScaleLib::GetScreenWidth(), ScaleLib::GetScreenHeight());
    m_WallPaper->SetScale(ScaleLib::GetScreenScale());
    SetMode(MODE_SCENA);
    InitMap(GAME::MAPNO_WORLDMAP, 0, FieldChrTableH::UPMODE_UPDATE);
}

// Needs a finished Init, since it uses the windows, fades and sound in either mode. The pointer is
// handled before the scene, and the windows run after it, so they work on what the scene left in
// this frame.
bool Main::Frame(double x, double y) {
    m_FPS->Count();
    // Adding as unsigned lets the counter wrap: after 2147483647 comes the lowest negative int,
    // where a signed addition would be undefined.
    m_nGameCount = static_cast<int>(static_cast<unsigned>(m_nGameCount) + 1);
    MouseFrame(x, y);

    if (m_nMode == MODE_LOAD) {
        Frame_Load();
    } else if (m_nMode == MODE_SCENA) {
        m_twScena->Start();
        m_Scena->Frame();
        m_Bmp->Frame();
        m_twScena->End();
    }

    DbCl_Frame();
    m_WallPaper->Frame();
    m_Sound->Frame();
    m_Char->Move();
    m_twWindow->Start();
    m_Window->Frame();
    m_twWindow->End();
    m_Char->SetDispTop();
    // The fades follow the windows and the step that orders the works, with m_WFade last, so that
    // each is brought to the top after them.
    for (CFade* fade : {m_Fade.get(), m_WFade.get()}) {
        fade->Exe();
        fade->DispTop();
    }
    AdLib::Frame();

    // The mask wraps the count to 0 after 65535, so it is never negative, unlike m_nGameCount.
    m_nMainCount = (m_nMainCount + 1) & MAIN_COUNT_MASK;
    GameLib::CountPlayTime();
    return GetFlag(Def::SYS_DRAW_CREDIT);
}
