// Key codes by position on the keyboard, whatever is printed on the keys, so that a block of keys stays a block.
// The numbers are those of a Japanese keyboard.
#pragma once

#include <SDL.h>

namespace platform {

// 0 for a key that has no code.
int KeyCodeOf(const SDL_Keysym& key);
int CharCodeOf(const SDL_Keysym& key);

}  // namespace platform
