// The four directions of a step, by the codes that routes, the pad and the keys give.
#pragma once

#include <array>

#include "base/GAME.h"
#include "field/CFieldRoute.h"

struct Step {
    int facing = 0;
    int dx = 0;  // in cells
    int dy = 0;
};

constexpr bool IsStepCode(int code) {
    return code >= CFieldRoute::CODE_UP && code <= CFieldRoute::CODE_LEFT;
}

constexpr Step StepOf(int code) {
    constexpr std::array<Step, 4> STEPS = {{
        {GAME::FIELDMOVE_UP, 0, -1},
        {GAME::FIELDMOVE_RIGHT, 1, 0},
        {GAME::FIELDMOVE_DOWN, 0, 1},
        {GAME::FIELDMOVE_LEFT, -1, 0},
    }};
    return STEPS[code - CFieldRoute::CODE_UP];
}
