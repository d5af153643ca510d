// The world's scripts, which the build compiles from content/world/. A label's number tells which array has it.
#pragma once

#include <span>

#include "data/Script.h"

// clang-format off
// The world map's points.
struct EventData1_1 { static const std::span<const ScriptElement> DATA; };
struct EventData1_2 { static const std::span<const ScriptElement> DATA; };
struct EventData1_3 { static const std::span<const ScriptElement> DATA; };
struct EventData1_4 { static const std::span<const ScriptElement> DATA; };
struct EventData1_5 { static const std::span<const ScriptElement> DATA; };

// The maps, by the event file of their row of UTF8::MAP_PARAM.
struct EventData2_1 { static const std::span<const ScriptElement> DATA; };
struct EventData2_2 { static const std::span<const ScriptElement> DATA; };
struct EventData2_3 { static const std::span<const ScriptElement> DATA; };
struct EventData2_4 { static const std::span<const ScriptElement> DATA; };
struct EventData2_5 { static const std::span<const ScriptElement> DATA; };
struct EventData2_6 { static const std::span<const ScriptElement> DATA; };
struct EventData2_7 { static const std::span<const ScriptElement> DATA; };
struct EventData2_8 { static const std::span<const ScriptElement> DATA; };
struct EventData2_9 { static const std::span<const ScriptElement> DATA; };
struct EventData2_10 { static const std::span<const ScriptElement> DATA; };
struct EventData2_11 { static const std::span<const ScriptElement> DATA; };
struct EventData2_12a { static const std::span<const ScriptElement> DATA; };
struct EventData2_12b { static const std::span<const ScriptElement> DATA; };
struct EventData2_13 { static const std::span<const ScriptElement> DATA; };
struct EventData2_14 { static const std::span<const ScriptElement> DATA; };
struct EventData2_15 { static const std::span<const ScriptElement> DATA; };

// The common scripts.
struct EventData3_1 { static const std::span<const ScriptElement> DATA; };
struct EventData3_2 { static const std::span<const ScriptElement> DATA; };
struct EventData3_3 { static const std::span<const ScriptElement> DATA; };
struct EventData3_4 { static const std::span<const ScriptElement> DATA; };
struct EventData3_5 { static const std::span<const ScriptElement> DATA; };
struct EventData3_6 { static const std::span<const ScriptElement> DATA; };
struct EventData3_7 { static const std::span<const ScriptElement> DATA; };
// clang-format on

// The array that a label belongs in, whether or not it is there. No script for a label that belongs nowhere.
Script GetEventData(int label);
