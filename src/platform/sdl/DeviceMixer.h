// The mixer on the sound device. Short sounds are decoded when first played and kept; long ones are decoded as
// they play, one at a time, and a new one takes the place of the last.
#pragma once

#include <memory>

#include "platform/Mixer.h"

namespace platform {

// Null, with the reason in SDL_GetError, when there is no device.
std::unique_ptr<Mixer> OpenDeviceMixer();

}  // namespace platform
