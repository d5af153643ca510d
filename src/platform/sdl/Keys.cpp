/*
 * Gives each SDL key two numbers: KeyCodeOf searches a table by physical position, while
 * CharCodeOf starts from the symbol of the current layout and applies Shift.
 */
#include "platform/sdl/Keys.h"

#include <cctype>

namespace platform {

namespace {

// `count` neighbouring scan codes with neighbouring key codes.
struct KeyRun {
    SDL_Scancode first;
    int code;
    int count = 1;
};

// Zero has its own entries because SDL places it after 9, while the codes place it before 1.
constexpr KeyRun KEYS[] = {
    {SDL_SCANCODE_A, 'A', 26},
    {SDL_SCANCODE_0, '0'},
    {SDL_SCANCODE_1, '1', 9},
    {SDL_SCANCODE_KP_0, 96},
    {SDL_SCANCODE_KP_1, 97, 9},
    {SDL_SCANCODE_BACKSPACE, 8},
    {SDL_SCANCODE_TAB, 9},
    {SDL_SCANCODE_RETURN, 13},
    {SDL_SCANCODE_KP_ENTER, 13},
    {SDL_SCANCODE_LCTRL, 17},
    {SDL_SCANCODE_RCTRL, 17},
    {SDL_SCANCODE_ESCAPE, 27},
    {SDL_SCANCODE_SPACE, 32},
    {SDL_SCANCODE_LEFT, 37},
    {SDL_SCANCODE_UP, 38},
    {SDL_SCANCODE_RIGHT, 39},
    {SDL_SCANCODE_DOWN, 40},
    {SDL_SCANCODE_COMMA, 44},
    {SDL_SCANCODE_DELETE, 46},
    {SDL_SCANCODE_APOSTROPHE, 186},
    {SDL_SCANCODE_SEMICOLON, 187},
    {SDL_SCANCODE_PERIOD, 190},
    {SDL_SCANCODE_SLASH, 191},
    {SDL_SCANCODE_LEFTBRACKET, 192},
    {SDL_SCANCODE_INTERNATIONAL1, 226},
    {SDL_SCANCODE_RSHIFT, 226},  // what lies right of the slash on keyboards without that key
};

}  // namespace

int KeyCodeOf(const SDL_Keysym& key) {
    for (const KeyRun& run : KEYS) {
        // C lies two past A, so it gives 'A' + 2, or 67.
        const int offset = key.scancode - run.first;
        if (offset >= 0 && offset < run.count) return run.code + offset;
    }
    return 0;
}

int CharCodeOf(const SDL_Keysym& key) {
    // Arrows and other symbols above Delete have no character. The test also keeps toupper within
    // its valid range.
    if (key.sym < 0 || key.sym > SDLK_DELETE) return 0;
    // Shift changes letters only: with 1 it still gives '1'.
    return (key.mod & KMOD_SHIFT) != 0 ? std::toupper(key.sym) : key.sym;
}

}  // namespace platform
