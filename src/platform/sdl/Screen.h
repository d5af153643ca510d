// The window. It shows the view as large as fits, with even, sharp pixels at any size: enlarged by a whole
// multiple first, and only then smoothed to fit.
#pragma once

#include <SDL.h>

#include <string>

#include "platform/Bitmap.h"

namespace platform {

class Screen {
public:
    Screen() = default;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    ~Screen();

    // False leaves the reason in SDL_GetError.
    bool Open(const std::string& title, bool fullScreen);
    void ToggleFullScreen();
    // Costs next to nothing when the picture is the one already shown.
    void Show(const Bitmap& picture);
    // The window's content was lost or resized: the next Show draws whatever it is given.
    void Invalidate() { m_Shown = {}; }
    SDL_FPoint ToView(int windowX, int windowY) const;

private:
    SDL_Texture* Enlarged(int multiple);

    SDL_Window* m_pWindow = nullptr;
    SDL_Renderer* m_pRenderer = nullptr;
    SDL_Texture* m_pView = nullptr;
    SDL_Texture* m_pEnlarged = nullptr;
    int m_nMultiple = 0;
    Bitmap m_Shown;
};

}  // namespace platform
