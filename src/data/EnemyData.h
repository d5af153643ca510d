// The formations of random battles. A battle number is formation group x 100 + variant.
#pragma once

#include <span>

namespace EnemyData {

struct Enemy {
    int kind = 0;
    int cell = 0;  // 10 to 18; cells 12, 15 and 18 face the party
};

inline constexpr int GROUP_COUNT = 189;

// 0 for the unused groups 0, 184 and 188 and for numbers outside the table.
int GetVariantCount(int group);

// The enemies of a battle number in slot order; empty when the number names no formation.
std::span<const Enemy> GetFormation(int battleNo);

}  // namespace EnemyData
