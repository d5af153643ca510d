/*
 * Advances the game frame by frame and turns the player's actions into key and pointer events. The
 * input methods and Await spend their time through Wait, which keeps the clock and throws Failure
 * when the game has stopped or could not save. The window methods first await an open window and
 * then build on Key or Tap. Reopen replaces the driver, while the store and the clock carry on.
 */
#include "playthrough/Session.h"

#include <fmt/format.h>

#include <utility>

#include "app/CScenaManage.h"
#include "app/Main.h"
#include "base/CSelObject.h"
#include "base/Def.h"
#include "display/CBmpWall.h"
#include "display/CChrWork.h"
#include "platform/Codec.h"
#include "window/CWin_Select.h"

namespace playthrough {
namespace {

constexpr int PATIENCE = 20 * Def::SYSTEM_FRAME;
constexpr int BUTTON_DELAY = 5;               // a button answers three frames after the tap
constexpr std::uint64_t SEED_STEP = 1000003;  // a reopened game must not roll the same dice again

}  // namespace

Session::Session(platform::Store& store, std::uint64_t seed, bool blind)
    : m_Store(store), m_nSeed(seed), m_bBlind(blind) {
    Reopen();
}

void Session::Reopen() {
    // The old game has to be gone before the new one is built on the same store; assigning alone
    // would build the new one first.
    m_pDriver.reset();
    m_pDriver = std::make_unique<Driver>(m_Store, Def::EXECMODE_WEB, m_nSeed);
    m_nSeed += SEED_STEP;
}

bool Session::Shot(const std::string& path) {
    if (m_bBlind) {
        // Gives the canvas back and lets one frame draw on it. That frame bypasses Wait, which
        // would take the canvas away again and count the frame.
        Sys().m_WallPaper->GetScreen() = m_Canvas;
        m_pDriver->Wait(1);
    }
    return m_pDriver->Shot(path);
}

void Session::Wait(int frames) {
    platform::Bitmap& canvas = Sys().m_WallPaper->GetScreen();
    // A canvas with pixels turns up at the start, after a reopening and after a shot. It is put
    // aside, and the game is left with an empty one.
    if (m_bBlind && canvas.Width() > 0) m_Canvas = std::exchange(canvas, {});
    m_pDriver->Wait(frames);
    m_nFrames += frames;
    if (Sys().m_Scena->GetID() == Def::SCENA_ERROR) {
        throw Failure("the game stopped: " + platform::ToUtf8(Sys().m_strStopMessage));
    }
    if (Sys().m_winSaveError) throw Failure("the game could not save");
}

void Session::Await(const std::function<bool()>& condition, const std::string& what) {
    // The condition is tested before any waiting, so one that already holds costs no frame.
    // PATIENCE counts the rounds; a condition that passes time itself makes them longer.
    for (int waited = 0; !condition(); ++waited) {
        if (waited == PATIENCE) throw Failure("waited in vain for " + what);
        Wait();
    }
}

void Session::Hold(int key) {
    m_pDriver->Host().input.KeyDown(key, 0);
}

void Session::LetGo(int key) {
    m_pDriver->Host().input.KeyUp(key, 0);
}

// One frame with the key down and one with it up, so that two calls in a row are two separate
// presses.
void Session::Key(int key) {
    Hold(key);
    Wait();
    LetGo(key);
    Wait();
}

void Session::Tap(double x, double y) {
    platform::InputQueue& input = m_pDriver->Host().input;
    // After a reset the pointer is dead for a moment, and then until it moves.
    Await([] { return Sys().m_nMouseStopCount <= 1; }, "the pointer");
    // Arriving from one pixel beside the target makes the pointer move even if it was already
    // there.
    for (const double offset : {1.0, 0.0}) {
        input.Move(x + offset, y);
        Wait();
    }
    input.Press();
    Wait();
    input.Release();
    Wait();
}

void Session::Drag(double dx, double dy) {
    constexpr int STEPS = 4;
    platform::InputQueue& input = m_pDriver->Host().input;
    Await([] { return Sys().m_nMouseStopCount <= 1; }, "the pointer");
    // The path is centred on the screen: a drag of 100 to the right runs from 50 left of the
    // middle to 50 right of it.
    const double x = Def::GAME_HALFW - dx / 2;
    const double y = Def::GAME_HALFH - dy / 2;
    input.Move(x, y);
    Wait();
    input.Press();
    Wait(2);
    for (int step = 1; step <= STEPS; ++step) {
        input.Move(x + dx * step / STEPS, y + dy * step / STEPS);
        Wait();
    }
    Wait();  // letting go at rest leaves no glide
    input.Release();
    Wait();
}

void Session::AwaitOpen(const CWin_Base& window) {
    Await([&] { return window.IsOpened(); }, "a window to open");
    Wait();
}

void Session::Answer(const CWin_Base& window, int key) {
    AwaitOpen(window);
    Key(key);
    Wait();
}

void Session::Push(const CWin_Base& window, int button) {
    AwaitOpen(window);
    const CChrWork* work = window.GetButton(button);
    if (!work) throw Failure(fmt::format("the window has no button {}", button));
    Tap(work->GetXPos() + work->GetWidth() / 2.0, work->GetYPos() + work->GetHeight() / 2.0);
    Wait(BUTTON_DELAY);
}

void Session::ChooseRow(const CWin_Select& list, int row) {
    AwaitOpen(list);
    Await(
        [&] {
            // The condition itself presses an arrow key and reads the selection again in the next
            // round. From row 1 to row 4 it takes three presses of Down.
            if (list.GetSelect() == row) return true;
            Key(list.GetSelect() < row ? Main::KEYCODE_DOWN : Main::KEYCODE_UP);
            return false;
        },
        "a row of a list");
    Key(Main::KEYCODE_ENTER);
    Wait();
}

void Session::ChooseItem(int label) {
    // The list may not exist yet when this is called, so its pointer is tested before its state.
    Await([] { return Sys().m_winItemList && Sys().m_winItemList->IsOpened(); }, "the item list");
    const CSelObject& list = *Sys().m_pItemList;
    for (int row = 0; row < list.GetCount(); ++row) {
        if (list.GetLabel(row) == label) return ChooseRow(*Sys().m_winItemList, row);
    }
    throw Failure(fmt::format("the list does not offer {}", label));
}

}  // namespace playthrough
