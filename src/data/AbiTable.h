#pragma once

// The catalogue of abilities. `id` is a row (Ability::), `kind` a K_ constant; neither is tested unless said.

#include <string>
#include <string_view>

#include "data/AbiKind.h"
#include "data/Ability.h"

class CBChrWork;
class CPObj_Mons;

namespace AbiTable {

inline constexpr int COUNT = 225;

// How the powers of several abilities of one kind combine.
inline constexpr int A_NON = 0;  // always 0
inline constexpr int A_FST = 1;  // the first counts
inline constexpr int A_ADD = 2;
inline constexpr int A_MUL = 3;  // as percentages; 100 when there is none

// The powers of the K_EQIP abilities: bits, so that their sum is their union.
inline constexpr int E_SWD = 1;
inline constexpr int E_STN = 2;
inline constexpr int E_EYE = 4;
inline constexpr int E_MIC = 8;

// The status screen sums some kinds into one line. A mix code is mode * MIXCODE_BASE + the line's place in its mode.
inline constexpr int MIXMODE_NONE = -1;
inline constexpr int MIXMODE_ADD = 0;  // shown as a count
inline constexpr int MIXMODE_PER = 1;  // shown as a percentage
inline constexpr int MIXMODE_COUNT = 2;
inline constexpr int MIXCODE_BASE = 1000;

struct Row {
    std::u16string_view name;
    int kind = K_NONE;
    int power = 0;
    int ap = 0;  // the cost of learning it
    std::u16string_view help;
};

const Row& Get(int id);
std::u16string GetName(int id);
// The line in the lists of abilities to learn: name and cost in columns.
std::u16string GetNameAP(int id);
std::u16string GetHelp(int id);
int GetKind(int id);
int GetPower(int id);
int GetAP(int id);

// These take any number as the kind.
int GetAddMode(int kind);
bool IsStone(int kind);
bool IsSword(int kind);
bool IsAttack(int kind);
// The weight of a sword art in the draw at each hit.
int GetSwordRatio(int kind);
// The attack script that the kind gives its holder, or -1.
int GetAttack(int kind);
// The kind's mix code, or MIXMODE_NONE.
int GetMixMode(int kind);
std::u16string GetMixName(int code);
// What follows the name of an attack ability on the status screen; may be empty.
std::u16string_view GetActionSuffix(int id);

// These read the running game and are defined in player/.

// With a member, the mimic's ability also names the skill being copied.
std::u16string GetName(const CPObj_Mons* member, int id);
std::u16string GetActionName(const CPObj_Mons* member, int id);
// The work's limit attack script.
int GetLimit(const CBChrWork& work);

}  // namespace AbiTable
