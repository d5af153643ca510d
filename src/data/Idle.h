// The idle animations that a sprite kind or a script can give a work. A number in a name counts frames of the picture;
// a frame lasts four steps, two when QUICK, one when FAST.
#pragma once

namespace Idle {

inline constexpr int NONE = 0;
inline constexpr int WALK = 1;  // stand, left foot, stand, right foot
inline constexpr int WALK_FLOATING = 2;
inline constexpr int LOOP_9_QUICK = 3;
inline constexpr int WALK_SET_2 = 4;  // the same with the picture's second three frames
inline constexpr int WALK_SET_3 = 5;
inline constexpr int WALK_SET_4 = 6;
inline constexpr int LOOP_4 = 10;
inline constexpr int LOOP_2 = 11;
inline constexpr int FIELD_HEROINE = 12;
inline constexpr int LOOP_8_QUICK = 13;
inline constexpr int LOOP_10_QUICK = 14;
inline constexpr int FLOATING = 15;
inline constexpr int LOOP_12_QUICK = 16;
inline constexpr int HOP = 17;
inline constexpr int POINTER_BOUNCE = 18;
inline constexpr int WALK_SET_3_QUICK = 19;
inline constexpr int RUN_SET_3 = 20;
inline constexpr int RUN_SET_4 = 21;
inline constexpr int LOOP_8_FAST = 22;
inline constexpr int LOOP_18_FAST = 23;
inline constexpr int LOWERED = 24;
inline constexpr int NUDGE_UP = 25;
inline constexpr int NUDGE_DOWN = 26;
inline constexpr int LOOP_18 = 27;
inline constexpr int LOOP_3 = 28;
inline constexpr int LOOP_8_FLOATING = 29;
inline constexpr int LOOP_3_FLOATING = 30;
inline constexpr int WALK_LOWERED = 31;
inline constexpr int SPIN_18 = 32;  // from whatever frame it shows
inline constexpr int LOOP_6_FAST = 33;
inline constexpr int LOOP_18_FAST_OPPOSITE = 34;  // half a turn on
inline constexpr int LOOP_10_BACKWARD = 35;
inline constexpr int LOOP_8_HOVERING = 36;  // looks the same as LOOP_8_FLOATING
inline constexpr int LOOP_36_QUICK = 37;
inline constexpr int SYNCED_18 = 38;  // from frame 0, so works made together turn together
inline constexpr int SYNCED_18_OPPOSITE = 39;
inline constexpr int LOOP_4_FLOATING = 40;
inline constexpr int FIRST_FRAME = 41;
inline constexpr int LOOP_36_FAST = 42;
inline constexpr int SWAY_FLOATING = 43;  // three frames there and back
inline constexpr int SWAY_FROM_10 = 44;
inline constexpr int SWAY_FROM_3 = 45;
inline constexpr int STEADY_12 = 46;  // unaffected by haste and slow
inline constexpr int LOOP_4_FAST = 47;
inline constexpr int STEADY_6 = 48;
inline constexpr int SHIFTED_UP_RIGHT = 49;
inline constexpr int LOOP_12 = 50;
inline constexpr int LEAP_IN = 51;
inline constexpr int WALK_QUICK = 52;
inline constexpr int SHIFTED_RIGHT = 53;

}  // namespace Idle
