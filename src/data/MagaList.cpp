/*
 * Keeps what can be learned in three constant tables: abilities by character, abilities by jewel,
 * and the extra conditions some abilities carry. Callers pick an ability from the first two by
 * index and then look up its condition by ability number, so a condition holds wherever the
 * ability is listed. Nothing here looks at a party member; the functions only describe what is
 * asked for.
 */
#include "data/MagaList.h"

#include <array>

#include "base/GAME.h"
#include "base/StrLib.h"
#include "base/UTF8.h"
#include "data/AbiTable.h"

namespace MagaList {
namespace {

using namespace Ability;

// clang-format off
constexpr std::array<std::array<int, 6>, 13> BASE_LIST{{
    {},
    {FIRE_RESIST, DOLE_1, EMBERS},  // ペルカ
    {ART_UPSURGE, ART_PARALYSIS, ART_AWE, ART_WHIRLWIND, ART_DEATH, BACKSTEP},  // ヴァルナ
    {WIND_RESIST, SHUKUCHI},  // かまちー
    {WATER_RESIST, PURIFY, AWAKEN},  // マーナ
    {WIND_RESIST, WIND_GUARD_SPEED},  // シルフィ
    {POISON_RESIST, POISON_BURST, POISON_MIST},  // へび奈
    {ICE_RESIST, ICE_1, ICE_2},  // ふぐちり
    {WALL_TIME, WALL_HP},  // ダンゴム
    {LIGHT_RESIST, MOONLIGHT_1},  // かぐや
    {MIMIC_HIGH_LEVEL, SUIKA_1, ICE_1, MOONLIGHT_1},  // さるみん
    {SHELL_TIME, THUNDER_RESIST, JUDGE_STUN},  // ユニコ
    {SUIKA_RESIST, SUIKA_1, SUIKA_2, MELON_HEART},  // すいか様
}};

// The row number is the jewel number, so moving a row hands its abilities to another item. An
// ability may stand in several rows: LIMIT is the third of jewels 10 to 21. GetAbility(5, 1) gives
// STONE_UP.
constexpr std::array<std::array<int, GAME::MAGA_ABI_COUNT>, GAME::MAX_MAGA_COUNT> MAGA_LIST{{
    {HP_UP_1, EXP_UP_1, WALK_HEAL},  // 旅人の勾玉
    {STR_UP_1, STR_UP_2, EQUIP_SWORD},  // 戦士の勾玉
    {AGI_UP_1, CRITICAL_UP_1, RUNAWAY_UP},  // 盗賊の勾玉
    {LUCK, EQUIP_EYE, EXAMINE},  // 道具士の勾玉
    {DEF_UP_1, CHAKRA, HAKI},  // 格闘家の勾玉
    {EQUIP_STONE, STONE_UP, DYING_HEAL},  // 魔石の勾玉
    {HALF_SPIKES, HALF_LAVA, FIND_GRAINS},  // 風水士の勾玉
    {AGI_UP_2, CRITICAL_UP_2, RARE_ITEM},  // 忍者の勾玉
    {HP_UP_2, DEF_UP_2, EXP_UP_2},  // 冒険者の勾玉
    {AP_UP, DEATH_RESIST, MANA},  // 勇者の勾玉
    {DOLE_2, DOLE_3, LIMIT},  // 炎帝の勾玉
    {ART_METEOR, SWORD_ART_UP, LIMIT},  // 剣聖の勾玉
    {STUN, INTERCEPT_SCYTHE, LIMIT},  // 鎌鼬の勾玉
    {HEAL_UP, BLESSING, LIMIT},  // 人魚の勾玉
    {WIND_GUARD_STR, YARN_IMMUNE, LIMIT},  // 神風の勾玉
    {POISON_UP, SLOW_MIST, LIMIT},  // 猛毒の勾玉
    {ICE_3, FREEZE_IMMUNE, LIMIT},  // 深海の勾玉
    {PARALYSIS_RESIST, QUICK_CAST, LIMIT},  // 王蟲の勾玉
    {MOONLIGHT_2, PAIN, LIMIT},  // 月夜の勾玉
    {MIMIC_UP, FALLING_KEY_1, LIMIT},  // 真実の勾玉
    {JUDGE_PARALYSIS, JUDGE_STORM, LIMIT},  // 雷神の勾玉
    {SUIKA_3, BIG_SUIKA, LIMIT},  // 西瓜の勾玉
    {EQUIP_HARP, SONG_SPEED, SONG_AWAKEN},  // 詩人の勾玉
    {SONG_REFLECT, SONG_SUN, SONG_DOUBLE},  // スターの勾玉
    {LIGHT_AURA, STR_UP_3, AGI_UP_3},  // 光の勾玉
    {DARK_RESIST, HP_UP_3, DEF_UP_4},  // 闇の勾玉
    {DYING_GUARD, DEF_UP_3, QUICK_RECOVERY},  // 守護の勾玉
    {DOUBLE_DROP, FIND_STAR_TEAR, SYNTHESIS_LORE},  // 財宝の勾玉
}};

// An ability without a row here has no extra condition. The required ability may come from another
// source than the one it unlocks: SLOW_MIST belongs to jewel 15, but its POISON_MIST is in the own
// list of character row 6. For IF_HORN the third field is unused and holds NONE.
constexpr std::array<Condition, 12> MAGA_LEARN{{
    {STONE_UP, IF_LEARN, EQUIP_STONE},
    {MANA, IF_LEARN, LIMIT},
    {SLOW_MIST, IF_LEARN, POISON_MIST},
    {FIND_STAR_TEAR, IF_LEARN, FIND_GRAINS},
    {JUDGE_STUN, IF_HORN, NONE},
    {JUDGE_PARALYSIS, IF_HORN, NONE},
    {JUDGE_STORM, IF_HORN, NONE},
    {SONG_SPEED, IF_LEARN, EQUIP_HARP},
    {SONG_AWAKEN, IF_LEARN, EQUIP_HARP},
    {SONG_REFLECT, IF_LEARN, EQUIP_HARP},
    {SONG_SUN, IF_LEARN, EQUIP_HARP},
    {SONG_DOUBLE, IF_LEARN, EQUIP_HARP},
}};
// clang-format on

}  // namespace

// Has to be asked before GetBaseList, which indexes without a test; rows 0 to 12 pass.
bool HasBaseList(int statRow) {
    return statRow >= 0 && statRow < std::ssize(BASE_LIST);
}

// The span covers all six places, padding included, so readers must skip Ability::NONE. It points
// into a constant table and stays valid.
std::span<const int> GetBaseList(int statRow) {
    return BASE_LIST[statRow];
}

int GetAbilityCount(int jewel) {
    return static_cast<int>(MAGA_LIST[jewel].size());
}

int GetAbility(int jewel, int n) {
    return MAGA_LIST[jewel][n];
}

Condition GetCondition(int ability) {
    // The first match wins, so a second row for the same ability would have no effect.
    for (const Condition& condition : MAGA_LEARN) {
        if (condition.ability == ability) return condition;
    }
    return {ability, IF_NONE, NONE};
}

std::u16string GetLearnCondition(int ability) {
    const Condition condition = GetCondition(ability);
    switch (condition.kind) {
        // Only the name of the required ability varies; LABI_IF2 supplies the rest of the phrase.
        case IF_LEARN: return StrLib::Concat(AbiTable::GetName(condition.required), UTF8::LABI_IF2);
        case IF_HORN: return std::u16string(UTF8::LABI_HORN);
        default: return {};
    }
}

}  // namespace MagaList
