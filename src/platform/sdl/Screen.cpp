/*
 * Uploads the view's picture to a texture and draws it centred in the window. Fit places the view
 * both for drawing in Show and for the pointer in ToView, so the two agree. Open must succeed
 * before the other calls, and a picture equal to the last one is skipped until Invalidate.
 */
#include "platform/sdl/Screen.h"

#include <algorithm>
#include <cmath>

#include "platform/App.h"

namespace platform {

namespace {

// The view's place in an area of this size, aspect kept.
SDL_Rect Fit(int width, int height) {
    // The tighter side decides: an area twice the view's width and three times its height gives 2,
    // with bars above and below.
    const double scale = std::min(static_cast<double>(width) / VIEW_WIDTH, static_cast<double>(height) / VIEW_HEIGHT);
    // At least 1, because ToView divides by it.
    const int w = std::max(1, static_cast<int>(std::lround(VIEW_WIDTH * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(VIEW_HEIGHT * scale)));
    return {(width - w) / 2, (height - h) / 2, w, h};
}

}  // namespace

Screen::~Screen() {
    if (m_pRenderer != nullptr) SDL_DestroyRenderer(m_pRenderer);  // takes its textures with it
    if (m_pWindow != nullptr) SDL_DestroyWindow(m_pWindow);
}

bool Screen::Open(const std::string& title, bool fullScreen) {
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    m_pWindow =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, VIEW_WIDTH, VIEW_HEIGHT, flags);
    // A failure partway leaves the earlier pieces to the destructor, which tests for null.
    if (m_pWindow == nullptr) return false;
    SDL_SetWindowMinimumSize(m_pWindow, VIEW_WIDTH / 2, VIEW_HEIGHT / 2);
    m_pRenderer = SDL_CreateRenderer(m_pWindow, -1, 0);
    if (m_pRenderer == nullptr) return false;
    m_pView =
        SDL_CreateTexture(m_pRenderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, VIEW_WIDTH, VIEW_HEIGHT);
    return m_pView != nullptr;
}

void Screen::ToggleFullScreen() {
    const bool full = (SDL_GetWindowFlags(m_pWindow) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(m_pWindow, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Screen::Show(const Bitmap& picture) {
    if (picture == m_Shown) return;
    m_Shown = picture;
    SDL_UpdateTexture(m_pView, nullptr, picture.Data(), picture.Width() * static_cast<int>(sizeof(Argb)));

    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_pRenderer, &width, &height);
    const SDL_Rect place = Fit(width, height);
    const bool whole = place.w % VIEW_WIDTH == 0;
    // At 2.5 times the view's width, the picture is enlarged 3 times and then smoothed down. Below
    // the view's own width it is smoothed directly.
    SDL_Texture* source = whole || place.w < VIEW_WIDTH ? m_pView : Enlarged(place.w / VIEW_WIDTH + 1);
    SDL_SetTextureScaleMode(source, whole ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    // Clearing matters only when bars show; otherwise the view covers everything.
    if (place.w != width || place.h != height) SDL_RenderClear(m_pRenderer);
    SDL_RenderCopy(m_pRenderer, source, nullptr, &place);
    SDL_RenderPresent(m_pRenderer);
}

SDL_Texture* Screen::Enlarged(int multiple) {
    // The large texture is kept until the multiple changes.
    if (multiple != m_nMultiple) {
        if (m_pEnlarged != nullptr) SDL_DestroyTexture(m_pEnlarged);
        m_pEnlarged = SDL_CreateTexture(m_pRenderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                        VIEW_WIDTH * multiple, VIEW_HEIGHT * multiple);
        m_nMultiple = multiple;
    }
    // If it cannot be made or drawn to, Show smooths the plain view instead.
    if (m_pEnlarged == nullptr || SDL_SetRenderTarget(m_pRenderer, m_pEnlarged) != 0) return m_pView;
    SDL_SetTextureScaleMode(m_pView, SDL_ScaleModeNearest);
    SDL_RenderCopy(m_pRenderer, m_pView, nullptr, nullptr);
    // Without this, Show would go on drawing into the texture and not the window.
    SDL_SetRenderTarget(m_pRenderer, nullptr);
    return m_pEnlarged;
}

SDL_FPoint Screen::ToView(int windowX, int windowY) const {
    int width = 0;
    int height = 0;
    // Mouse events come in window units, which can differ from the pixels Show uses on a
    // high-density display.
    SDL_GetWindowSize(m_pWindow, &width, &height);
    const SDL_Rect place = Fit(width, height);
    // A spot in the bars gives coordinates outside the view, negative on the left or top.
    return {static_cast<float>(windowX - place.x) * VIEW_WIDTH / static_cast<float>(place.w),
            static_cast<float>(windowY - place.y) * VIEW_HEIGHT / static_cast<float>(place.h)};
}

}  // namespace platform
