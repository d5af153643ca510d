#pragma once

// What a party member can learn: a few abilities of their own, and three more for each jewel (maga) absorbed.
// Jewel j is item GAME::ITEMNO_MAGA_START + j.

#include <span>
#include <string>
#include <vector>

class CPObj_Mons;

namespace MagaList {

// Modes of Create.
inline constexpr int UNMASTERED_ = 0;
inline constexpr int MASTERED_ = 1;

// What an ability may ask for besides AP.
inline constexpr int IF_NONE = 0;
inline constexpr int IF_LEARN = 1;  // another ability
inline constexpr int IF_HORN = 2;   // the thunder beast's horn

struct Condition {
    int ability = 0;
    int kind = IF_NONE;
    int required = 0;
};

// Whether the character of this stat row learns anything at all.
bool HasBaseList(int statRow);
// The character's own abilities; Ability::NONE fills the row.
std::span<const int> GetBaseList(int statRow);
int GetAbilityCount(int jewel);
int GetAbility(int jewel, int n);
Condition GetCondition(int ability);
// The condition in words; empty when there is none.
std::u16string GetLearnCondition(int ability);

// These read a member and are defined in player/.

// Own abilities first, then the jewels' in jewel order. One lent by equipment is in both lists.
std::vector<int> Create(const CPObj_Mons& member, int mode);
bool IsLearnAbility(const CPObj_Mons& member, int ability);

}  // namespace MagaList
