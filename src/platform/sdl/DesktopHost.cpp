/*
 * Runs an application in an SDL window. Open builds the host, Start brings up video, window and
 * sound in that order, and Run loops until a quit event. Each turn takes the waiting events and
 * advances the mixer; unless minimised, it also steps the stage, runs the input queue and shows
 * the picture. Keys and the pointer go through m_Input, while window and pinch events call the
 * application directly.
 */
#include "platform/sdl/DesktopHost.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <thread>
#include <utility>

#include "platform/Browser.h"
#include "platform/Clock.h"
#include "platform/InputQueue.h"
#include "platform/Random.h"
#include "platform/SilentMixer.h"
#include "platform/Stage.h"
#include "platform/sdl/DeviceMixer.h"
#include "platform/sdl/Keys.h"
#include "platform/sdl/Screen.h"

namespace platform {

namespace {

using Ticker = std::chrono::steady_clock;
// Counted in nanoseconds because the division drops the remainder: at 30 frames a second, whole
// milliseconds would give 33 instead of 33.3.
constexpr auto FRAME_TIME = std::chrono::nanoseconds(std::chrono::seconds(1)) / FRAMES_PER_SECOND;

class SystemBrowser : public Browser {
    bool Launch(const std::string& address) override { return SDL_OpenURL(address.c_str()) == 0; }
};

// The system's display and sound libraries print pages of their own while SDL tries them in turn.
class QuietProbing {
public:
    // Redirects the descriptor itself, which also silences C libraries, and does so for the whole
    // process while the object lives. If dup fails, stderr is left alone.
    QuietProbing() : m_nSaved(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (m_nSaved >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    QuietProbing(const QuietProbing&) = delete;
    QuietProbing& operator=(const QuietProbing&) = delete;
    ~QuietProbing() {
        dup2(m_nSaved, STDERR_FILENO);
        close(m_nSaved);
    }

private:
    int m_nSaved = -1;
};

struct SdlLifetime {
    SdlLifetime() = default;
    SdlLifetime(const SdlLifetime&) = delete;
    SdlLifetime& operator=(const SdlLifetime&) = delete;
    ~SdlLifetime() { SDL_Quit(); }
};

bool StartVideo() {
    const QuietProbing quiet;
    // Lets the click that focuses the window count as a click too. The next hint asks X11 to keep
    // its compositor running; both are set before the window is created.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    // With no display SDL falls back on drivers that show nothing. They count only when asked for by name.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
        SDL_SetError("no display was found");
        return false;
    }
    SDL_StopTextInput();  // an input method would swallow the keys
    return true;
}

std::unique_ptr<Mixer> StartMixer() {
    {
        // The inner block ends the silence before the warning below is printed.
        const QuietProbing quiet;
        if (auto mixer = OpenDeviceMixer()) return mixer;
    }
    std::fprintf(stderr, "warning: playing without sound (%s)\n", SDL_GetError());
    // The fallback means m_pMixer is never null after StartMixer.
    return std::make_unique<SilentMixer>();
}

class SdlHost : public DesktopHost {
public:
    bool Start(const Settings& settings, Store& store, const Addresses& addresses) {
        if (!StartVideo() || !m_Screen.Open(settings.title, settings.fullScreen)) return false;
        m_pMixer = StartMixer();
        SDL_DisplayMode desktop = {};
        SDL_GetDesktopDisplayMode(0, &desktop);
        // Built only here because the mixer and the desktop size are not known earlier. GetMachine
        // dereferences it, so it may be called only after Start has succeeded. If the display mode
        // cannot be read, the size stays 0 by 0.
        m_Machine.emplace(
            Machine{m_Stage, *m_pMixer, store, m_Clock, m_Random, m_Browser, addresses, desktop.w, desktop.h});
        return true;
    }

    Machine& GetMachine() override { return *m_Machine; }

    void Run(App& app) override {
        // Events are taken in the loop condition, so a quit ends the loop before another frame
        // runs.
        for (auto due = Ticker::now(); TakeEvents(app);) {
            // Runs while minimised too, so the mixer keeps time when the stage stands still.
            m_pMixer->Advance(std::chrono::duration<double, std::milli>(FRAME_TIME).count());
            if (!m_bMinimised) {
                m_Stage.AdvanceTree();
                m_Input.RunFrame(app);
                m_Screen.Show(m_Stage.Picture(app.ViewTop()));
            }
            // Time lost in a stall stays lost.
            due = std::max(due + FRAME_TIME, Ticker::now());
            std::this_thread::sleep_until(due);
        }
        // A minimised application was already deactivated in OnWindow.
        if (!m_bMinimised) app.Deactivate();
    }

private:
    // False once it is time to close. SDL turns SIGINT and SIGTERM into SDL_QUIT as well.
    bool TakeEvents(App& app) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            switch (event.type) {
                case SDL_QUIT: return false;
                case SDL_WINDOWEVENT: OnWindow(event.window, app); break;
                case SDL_KEYDOWN:
                case SDL_KEYUP: OnKey(event.key); break;
                case SDL_MOUSEMOTION: MovePointer(event.motion.x, event.motion.y); break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP: OnButton(event.button); break;
                // dDist is the change in finger distance, so 0.05 becomes a factor of 1.05.
                case SDL_MULTIGESTURE: app.Zoom(1 + event.mgesture.dDist, 1 + event.mgesture.dDist, 0, 0); break;
                case SDL_RENDER_TARGETS_RESET: m_Screen.Invalidate(); break;
                default: break;
            }
        }
        return true;
    }

    void OnWindow(const SDL_WindowEvent& event, App& app) {
        m_Screen.Invalidate();
        switch (event.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: app.FocusGained(); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: app.FocusLost(); break;
            case SDL_WINDOWEVENT_MINIMIZED:
                // The exchange lets repeated events through only once, so Deactivate and Activate
                // alternate. The shown event of a window that was not minimised therefore
                // activates nothing.
                if (!std::exchange(m_bMinimised, true)) app.Deactivate();
                break;
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
                if (std::exchange(m_bMinimised, false)) app.Activate();
                break;
            default: break;
        }
    }

    void OnKey(const SDL_KeyboardEvent& event) {
        const SDL_Keysym& key = event.keysym;
        // Releases are handled first, so letting go of Return is reported even when its press
        // switched the screen mode.
        if (event.state == SDL_RELEASED) {
            m_Input.KeyUp(KeyCodeOf(key), CharCodeOf(key));
        } else if (key.scancode == SDL_SCANCODE_RETURN && (key.mod & KMOD_ALT) != 0) {
            // Without the repeat test, holding the keys would flip the mode over and over.
            if (event.repeat == 0) m_Screen.ToggleFullScreen();
        } else {
            m_Input.KeyDown(KeyCodeOf(key), CharCodeOf(key));
        }
    }

    void OnButton(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT) return;
        // The pointer moves first so that the press or release happens at the place of the click.
        MovePointer(event.x, event.y);
        if (event.state == SDL_PRESSED) {
            m_Input.Press();
        } else {
            m_Input.Release();
        }
    }

    void MovePointer(int windowX, int windowY) {
        const SDL_FPoint spot = m_Screen.ToView(windowX, windowY);
        m_Input.Move(spot.x, spot.y);
    }

    // Declared first so that it is destroyed last: SDL_Quit must run after the mixer and the
    // screen have released what they hold.
    SdlLifetime m_Sdl;
    Screen m_Screen;
    std::unique_ptr<Mixer> m_pMixer;
    Stage m_Stage;
    SystemClock m_Clock;
    Random m_Random = Random(std::random_device()());
    SystemBrowser m_Browser;
    InputQueue m_Input;
    std::optional<Machine> m_Machine;
    bool m_bMinimised = false;
};

}  // namespace

std::unique_ptr<DesktopHost> DesktopHost::Open(const Settings& settings, Store& store, const Addresses& addresses,
                                               std::string& reason) {
    auto host = std::make_unique<SdlHost>();
    if (host->Start(settings, store, addresses)) return host;
    // The message is copied while the host still exists, since destroying it shuts SDL down.
    reason = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
}

}  // namespace platform
