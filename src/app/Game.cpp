#include "app/Game.h"

#include "app/CAdView.h"
#include "app/CLoadManage.h"
#include "app/DefLib.h"
#include "app/GameLib.h"
#include "app/Main.h"
#include "data/Pictures.h"
#include "platform/Browser.h"

namespace {

constexpr int CREDIT_MARGIN = 16;

// Hosts number the keys by their places, the same on every keyboard. Under the Mac option the battle listens for the
// numbers that a Mac gives four of those places, so without this the option would put them out of reach.
int AsConfiguredKeyboard(int keyCode) {
    if (!GameLib::IsMacKeyboard()) return keyCode;
    switch (keyCode) {
        case KeyCodes::KEYCODE_AT: return KeyCodes::KEYCODE_AT_MAC;
        case KeyCodes::KEYCODE_SCOLON: return KeyCodes::KEYCODE_SCOLON_MAC;
        case KeyCodes::KEYCODE_COLON: return KeyCodes::KEYCODE_COLON_MAC;
        case KeyCodes::KEYCODE_YEN: return KeyCodes::KEYCODE_YEN_MAC;
        default: return keyCode;
    }
}

}  // namespace

Game::Game(platform::Machine& machine, int execMode) : m_Credit(DefLib::GetSymbolID(Sym::CreditClip)) {
    Def::EXECMODE = execMode;
    m_Main = std::make_unique<Main>(machine);
    m_Main->SetScreenSize(machine.screenWidth, machine.screenHeight);
    m_Main->Init();

    // In the lower right corner of the game area.
    const platform::RealRect mark = m_Credit.DisplayedBounds();
    m_Credit.SetPosition(Def::GAME_WIDTH - CREDIT_MARGIN - mark.w - mark.x,
                         DefLib::ConvDisplayYPos(Def::GAME_HEIGHT - CREDIT_MARGIN - mark.h - mark.y));
    machine.stage.AddChild(m_Credit);
}

Game::~Game() = default;

int Game::ViewTop() const {
    return DefLib::GetTopPadding();
}

void Game::Frame(double pointerX, double pointerY) {
    m_Main->m_Load->TakeEvents();
    m_Main->m_AdView->TakeEvents();

    const bool showCredit = m_Main->Frame(pointerX, pointerY);
    m_Credit.SetVisible(showCredit);
    if (showCredit) m_Credit.RaiseToTop();
    m_bCreditHover = showCredit && m_Credit.DisplayedBounds().Contains(pointerX, pointerY);
}

void Game::KeyDown(int keyCode, int charCode) {
    m_Main->KeyDown(AsConfiguredKeyboard(keyCode), charCode);
}

void Game::KeyUp(int keyCode, int charCode) {
    m_Main->KeyUp(AsConfiguredKeyboard(keyCode), charCode);
}

void Game::PointerDown() {
    if (m_bCreditHover) {
        DefLib::JumpURL(m_Main->m_Machine.addresses.homePage);
    } else {
        m_Main->SetMouseDown();
    }
}

void Game::PointerUp() {
    m_Main->SetMouseUp();
}

void Game::Click() {
    m_Main->MouseClick();
}

void Game::Zoom(double scaleX, double scaleY, double offsetX, double offsetY) {
    m_Main->GestureEvent(scaleX, scaleY, offsetX, offsetY);
}

void Game::FocusGained() {
    m_Main->Activate();
}

void Game::FocusLost() {
    m_Main->Deactivate();
}

void Game::Activate() {
    m_Main->AppActivate();
}

void Game::Deactivate() {
    m_Main->AppDeactivate();
}
