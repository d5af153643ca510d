// Random numbers and weighted choices.
#include <algorithm>
#include <array>

#include "app/DefLib.h"
#include "app/Main.h"
#include "platform/Machine.h"
#include "platform/Random.h"

namespace DefLib {

int Rand(int n) {
    if (n <= 0) return 0;
    Main& sys = Sys();
    // The machine also serves while the table is still empty, so Rand can be called before the
    // table is filled. A draw of 0.25 with n of 2000 gives 500.
    if (n >= Main::RND_TABLE_SIZE || sys.m_aRandT.empty()) return static_cast<int>(sys.m_Machine.random.Next() * n);
    return sys.GetRandTable() % n;
}

// Goes straight to the table, without the check for an empty one that Rand makes.
int Rand100() {
    return Sys().GetRandTable() % 100;
}

int Rand1000() {
    return Sys().GetRandTable();
}

// With the pairs 5, 30, 8, 70 the total is 100. A draw of 29 falls below zero at the first weight
// and gives 5; a draw of 45 leaves 15, falls below zero at the second and gives 8. A weight of 0
// is never chosen, and a last value without a weight is ignored.
int GetRandTable(std::span<const int> pairs) {
    int total = 0;
    for (std::size_t weight = 1; weight < pairs.size(); weight += 2) total += pairs[weight];
    int draw = Rand(total);
    for (std::size_t weight = 1; weight < pairs.size(); weight += 2) {
        draw -= pairs[weight];
        if (draw < 0) return pairs[weight - 1];
    }
    return pairs.empty() ? 0 : pairs[0];
}

// Marks p of 100 lots as winners, shuffles twice and looks at one fixed place. Each shuffle makes
// 200 passes of two draws. The clamp keeps the fill inside the array, so p of 0 or less never wins
// and 100 or more always does.
bool Percent(int p) {
    std::array<bool, 100> lots{};
    std::fill_n(lots.begin(), std::clamp(p, 0, 100), true);
    ShuffleArray(lots);
    ShuffleArray(lots);
    return lots[50];
}

}  // namespace DefLib
