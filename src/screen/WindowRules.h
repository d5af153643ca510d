// The ways in which WinLib opens and closes a window that Main keeps in a slot. Each passes its further arguments
// to the window's OpenWindow, if it has one, or else to its Open.
#pragma once

#include <memory>
#include <utility>

#include "app/Main.h"
#include "window/CWinManage.h"

namespace WindowRules {

template <class Window>
Window& Made(LazyPtr<Window>& slot) {
    if (!slot) slot = std::make_unique<Window>();
    return *slot;
}

// Opens a window that the caller knows to be closed, on top and with the focus.
template <class Window, class... Args>
Window& Restart(LazyPtr<Window>& slot, Args&&... args) {
    Window& window = Made(slot);
    if constexpr (requires { &Window::OpenWindow; }) {
        window.OpenWindow(std::forward<Args>(args)...);
    } else {
        window.Open(std::forward<Args>(args)...);
    }
    Sys().EntryWindow(window);
    return window;
}

// Takes an open window away without its closing animation.
template <class Window>
void Remove(const LazyPtr<Window>& slot) {
    if (slot && slot->IsOpen()) slot->Delete();
}

// Opens the window anew, whatever it shows now.
template <class Window, class... Args>
Window& Reopen(LazyPtr<Window>& slot, Args&&... args) {
    Remove(slot);
    return Restart(slot, std::forward<Args>(args)...);
}

// Leaves an open window as it is. True if it opened the window.
template <class Window, class... Args>
bool OpenIfClosed(LazyPtr<Window>& slot, Args&&... args) {
    if (slot && slot->IsOpen()) return false;
    Restart(slot, std::forward<Args>(args)...);
    return true;
}

// Call it after opening: entering a window takes its modal standing away.
inline void MakeModal(CWin_Base& window) {
    Sys().m_Window->SetModal(window);
}

template <class Window>
void Close(const LazyPtr<Window>& slot) {
    if (slot) slot->Close();
}

template <class Window>
bool IsOpen(const LazyPtr<Window>& slot) {
    return slot && slot->IsOpen();
}

template <class Window>
bool IsClosed(const LazyPtr<Window>& slot) {
    return !slot || slot->IsClose();
}

}  // namespace WindowRules
