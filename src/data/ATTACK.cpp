/*
 * Holds the timing of the attacks as a table of scripts and answers, for a script and a step
 * counted from 0, which pose to show, how far to move and which action code to fire. These three
 * tracks share nothing but the step number. The poses alone set how long a script lasts, so a
 * lunge or cue beyond their total has no effect. The functions that give a length or an attack
 * frame derive it from the same table. The table is constant and no state is kept, so calls can
 * come in any order.
 */
#include "data/ATTACK.h"

#include <algorithm>
#include <iterator>

#include "base/GAME.h"

namespace ATTACK {
namespace {

using namespace GAME;

// A pose held for a number of steps. The runs of a script add up to its length.
struct PoseRun {
    // The default is never shown by itself: an unused entry lasts 0 steps, so it adds nothing to
    // the length and GetPose passes over it.
    int pose = N;
    int steps = 0;
};

// Forward steps taken one after another from the step `first` on.
struct Lunge {
    // The step at which pixels[0] applies; pixels[i] belongs to step first + i. In CLUB_SWING the
    // lunge {15, {8, 6, 4, 2, 1}} moves 8 at step 15 and 1 at step 19, 21 pixels altogether.
    int first = 0;
    // A negative number moves backward: TACKLE draws back 16 pixels in steps 1 to 7 before going
    // 28 forward from step 14. Entries left out are 0 and add no movement. The second lunge of
    // TRIPLE_CHARGE fills all nine; a longer one needs a bigger array here, and GetFront follows
    // because it asks for the size.
    int pixels[9] = {};
};

// An action code at the step `first`, and again at every `interval`-th step up to `last`.
struct Cue {
    // An unused cue has code 0 at step 0, which is also what GetCode answers when nothing matches,
    // so the empty tail of the list changes no result.
    int code = 0;
    int first = 0;
    // Leaving out `last` makes a cue fire once, because it then takes the value already given to
    // `first`. For that, `first` must stay declared above it.
    int last = first;
    // GetCode divides by this, so it must not be 0. With 1 and a later `last` the code fires at
    // every step in between, as ATKCODE_LMT_MUSH_A does from 23 to 94.
    int interval = 1;
};

// One row of the table. Entries left out at the end of a list take the defaults above. The number
// has to match the row's place in DATA, which is checked at compile time: a swapped, doubled or
// forgotten row stops the build. That is what lets the functions below use a script number
// directly as the index.
struct Script {
    int number = 0;
    // The steps add up to the script's length; CLUB_FLURRY fills all twelve entries and comes to
    // 16 + 4 + 5 * (2 + 4) = 50. Changing a run shifts the poses after it but not the lunges and
    // cues, whose steps count from the start of the script, so those have to be moved by hand.
    PoseRun poses[12] = {};
    Lunge lunges[6] = {};
    // The order is a priority, since GetCode returns the first cue that falls on a step and a
    // second one there would be lost. A code that fires in separate groups takes several cues, as
    // ATKCODE_FUGU_A does in ICE_PILLARS at 21, 24, 27, then 46, 49, 52, then 71, 74, 77.
    Cue cues[7] = {};
};

// clang-format off
constexpr Script DATA[COUNT] = {
    {Attack::NONE, {}, {}, {}},
    {Attack::CLUB_SWING, {{4, 16}, {5, 4}}, {{15, {8, 6, 4, 2, 1}}}, {{ATKCODE_ATTACK, 17}}},
    {Attack::FIRE_CIRCLE, {{A, 50}}, {}, {{ATKCODE_MAHOJIN, 6}, {ATKCODE_ALL_FIRE, 45}}},
    {Attack::SPIDER_BITE, {{3, 18}, {4, 4}}, {{17, {8, 6, 4, 2, 1}}}, {{ATKCODE_ATTACK, 19}}},
    {Attack::BODY_SLAM, {{4, 24}, {5, 2}, {1, 4}}, {{24, {8, 8, 3, 2, 1}}}, {{ATKCODE_ATTACK, 27}}},
    {Attack::SWORD_SLASH, {{4, 12}, {5, 4}}, {{11, {8, 6, 4, 2, 1}}}, {{ATKCODE_SWORD, 13}}},
    {Attack::BLESSING, {{4, 30}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_HEAL, 26}}},
    {Attack::SCORCH, {{4, 18}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_FIRE, 13}}},
    {Attack::GUNSHOT, {{4, 17}}, {}, {{ATKCODE_GUN, 11}}},
    {Attack::POISON_BITE, {{4, 15}, {5, 6}, {0, 2}}, {{15, {8, 6, 4, 3, 2, 1, 1}}}, {{ATKCODE_POISON, 16}}},
    {Attack::POISON_BREATH_QUICK, {{4, 3}, {5, 17}, {0, 2}}, {}, {{ATKCODE_POISON_ALL1, 3}, {ATKCODE_POISON_ALL2, 18}}},
    {Attack::TIDAL_WAVE, {{4, 44}}, {}, {{ATKCODE_INVOKE, 8}, {ATKCODE_WATER, 26}, {ATKCODE_ALL_WATER, 39}}},
    {Attack::LORD_HEAL, {{N, 27}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_HEAL, 23}}},
    {Attack::MONKEY_SWIPE, {{4, 14}, {5, 4}}, {{13, {8, 6, 4, 2, 1}}}, {{ATKCODE_ATTACK, 15}}},
    {Attack::DANGO, {{N, 15}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_DANGO, 11}}},
    {Attack::DANGO_QUICK, {{N, 5}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_DANGO, 1}}},
    {Attack::TORNADO_SICKLE, {{3, 19}, {4, 14}}, {{28, {8, 6, 4, 2, 1}}}, {{ATKCODE_INVOKE, 0}, {ATKCODE_STORM, 19}, {ATKCODE_ALL_WIND, 27}}},
    {Attack::FIRE_STORM, {{A, 42}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_FIRE_ALL_E, 17}, {ATKCODE_FIRE_ALL_A, 37}}},
    {Attack::TAILWIND, {{N, 15}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_SPEED, 9}}},
    {Attack::DRAIN, {{3, 22}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_ABSORB2, 19}}},
    {Attack::SHOCK_WAVE, {{3, 33}, {0, 1}, {1, 1}, {2, 1}, {1, 1}, {0, 1}, {1, 1}, {3, 2}}, {{33, {7, 4, 2, 1}}}, {{ATKCODE_HADO1, 33}, {ATKCODE_HADO2, 37}}},
    {Attack::TACKLE, {{0, 22}}, {{1, {-1, -2, -3, -4, -3, -2, -1}}, {14, {7, 6, 5, 4, 3, 2, 1}}}, {{ATKCODE_ATTACK, 19}}},
    {Attack::THUNDERSTORM, {{A, 60}}, {}, {{ATKCODE_INVOKE, 8}, {ATKCODE_THUNDER1, 26}, {ATKCODE_THUNDER2, 53}}},
    {Attack::THUNDER_SHELL, {{A, 6}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_TH_SHIELD1, 2}, {ATKCODE_TH_SHIELD2, 4}}},
    {Attack::JUDGEMENT_BOLT, {{A, 18}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_THUNDER1_E, 9}, {ATKCODE_THUNDER1_A, 14}}},
    {Attack::GOLEM_PUNCH, {{3, 13}, {4, 5}, {3, 3}}, {{13, {8, 6, 4, 3, 2, 1}}}, {{ATKCODE_ATTACK, 15}}},
    {Attack::MONKEY_RAIN, {{2, 83}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_MONKEY1, 17, 73, 7}, {ATKCODE_MONKEY2, 23, 79, 7}}},
    {Attack::DANGO_WALL, {{N, 11}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_DANG_LIMIT_A, 7}}},
    {Attack::FIREBALL, {{3, 22}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_FIRE, 17}}},
    {Attack::STATUE_BREATH, {{N, 56}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_LASER1, 45}, {ATKCODE_LASER2, 48}}},
    {Attack::TRIPLE_SWIPE, {{3, 12}, {4, 5}, {0, 1}, {3, 4}, {4, 5}, {0, 1}, {3, 4}, {4, 8}, {2, 2}}, {{12, {8, 6, 4, 2, 1}}, {22, {8, 6, 4, 2, 1}}, {32, {8, 6, 4, 2, 1}}}, {{ATKCODE_ATTACK, 14, 34, 10}}},
    {Attack::LEARN_SKILL, {{A, 35}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_MIMIC1, 9}, {ATKCODE_MIMIC2, 30}}},
    {Attack::VACUUM_SICKLE, {{3, 7}, {4, 4}}, {{6, {8, 6, 4, 2, 1}}}, {{ATKCODE_CUTTER, 6}, {ATKCODE_ATTACK_LINE, 9}}},
    {Attack::POISON_BREATH, {{4, 9}, {5, 18}, {0, 2}}, {}, {{ATKCODE_POISON_ALL1, 9}, {ATKCODE_POISON_ALL2, 25}}},
    {Attack::PHOTON, {{A, 22}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_PHOTON_E, 11}, {ATKCODE_PHOTON_A, 18}}},
    {Attack::FIRE_STORM_MONSTER, {{A, 42}}, {}, {{ATKCODE_INVOKE, 8}, {ATKCODE_FIRE_ALL_E, 17}, {ATKCODE_FIRE_ALL_A, 37}}},
    {Attack::DARK_BREATH, {{3, 26}}, {}, {{ATKCODE_INVOKE, 4}, {ATKCODE_DARK1, 13}, {ATKCODE_DARK2, 21}}},
    {Attack::SMALL_STORM, {{0, 29}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_STORM, 11}, {ATKCODE_ALL_WIND, 23}}},
    {Attack::WHIRLPOOL, {{4, 20}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_WPISTOL, 9}, {ATKCODE_ATTACK_WATER, 15}}},
    {Attack::GREAT_HEAL, {{N, 21}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_KEARU1, 10}, {ATKCODE_KEARU2, 19}}},
    {Attack::BUBBLES_5, {{A, 55}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_AZARE1, 32, 48, 4}, {ATKCODE_AZARE2, 35, 51, 4}}},
    {Attack::BUBBLES_11, {{A, 79}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_AZARE1, 32, 72, 4}, {ATKCODE_AZARE2, 35, 75, 4}}},
    {Attack::PARALYSING_STING, {{N, 8}, {4, 12}}, {{9, {-4, -6, -7, -6, -4}}, {15, {8, 6, 4, 2, 1}}}, {{ATKCODE_PARA, 17}}},
    {Attack::BULB_SLAM, {{4, 23}, {5, 4}, {4, 2}, {1, 1}}, {{24, {8, 8, 3, 2, 1}}}, {{ATKCODE_ATTACK, 27}}},
    {Attack::RIFT_SLASHES, {{3, 4}, {4, 3}, {3, 2}, {4, 3}, {3, 2}, {4, 3}, {3, 2}, {4, 3}, {3, 2}, {4, 3}, {3, 2}, {4, 4}}, {{3, {3, 2, 1}}, {8, {3, 2, 1}}, {13, {3, 2, 1}}, {18, {3, 2, 1}}, {23, {3, 2, 1}}, {28, {3, 2, 1}}}, {{ATKCODE_INVOKE, 0}, {ATKCODE_CUTTER, 3, 28, 5}, {ATKCODE_ATTACK_LINE, 6, 31, 5}}},
    {Attack::PIG_BOMBS, {{A, 64}}, {}, {{ATKCODE_INVOKE, 4}, {ATKCODE_BUTA_E, 20}, {ATKCODE_BUTA_A, 61}}},
    {Attack::SHIELD_BASH, {{3, 24}}, {{17, {8, 6, 4, 3, 2, 1}}}, {{ATKCODE_ATTACK, 21}}},
    {Attack::THUNDER_COUNTER, {{A, 12}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_THCOUNT_A, 8}}},
    {Attack::REFLECT, {{A, 20}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_REFREX, 10}}},
    {Attack::DOUBLE_SLASH, {{4, 12}, {5, 3}, {4, 3}, {5, 5}}, {{11, {4, 3, 2, 1}}, {18, {4, 3, 2, 1}}}, {{ATKCODE_SWORD, 13, 20, 7}}},
    {Attack::PARALYSING_CUTTER, {{N, 6}, {4, 14}}, {{7, {-4, -6, -7, -6, -4}}, {13, {8, 6, 4, 2, 1}}}, {{ATKCODE_PARALINE_E, 13}, {ATKCODE_PARALINE_A, 17}}},
    {Attack::VACUUM_SICKLE_QUICK, {{3, 2}, {4, 4}}, {{1, {8, 6, 4, 2, 1}}}, {{ATKCODE_CUTTER, 1}, {ATKCODE_ATTACK_LINE, 4}}},
    {Attack::MELON_METEOR_3, {{4, 49}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_SMETEOR1, 25, 39, 7}, {ATKCODE_SMETEOR2, 31, 45, 7}}},
    {Attack::MELON_METEOR_4, {{4, 56}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_SMETEOR1, 25, 46, 7}, {ATKCODE_SMETEOR2, 31, 52, 7}}},
    {Attack::MELON_METEOR_5, {{4, 63}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_SMETEOR1, 25, 53, 7}, {ATKCODE_SMETEOR2, 31, 59, 7}}},
    {Attack::MELON_METEOR_6, {{4, 70}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_SMETEOR1, 25, 60, 7}, {ATKCODE_SMETEOR2, 31, 66, 7}}},
    {Attack::MELON_METEOR_7, {{4, 77}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_SMETEOR1, 25, 67, 7}, {ATKCODE_SMETEOR2, 31, 73, 7}}},
    {Attack::ICE_3, {{4, 31}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_ICE, 16}, {ATKCODE_ICE_ATTACK, 20, 28, 4}}},
    {Attack::ICE_4, {{4, 31}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_ICE, 16}, {ATKCODE_ICE_ATTACK, 19, 28, 3}}},
    {Attack::ICE_5, {{4, 30}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_ICE, 16}, {ATKCODE_ICE_ATTACK, 19, 27, 2}}},
    {Attack::ICE_6, {{4, 29}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_ICE, 15}, {ATKCODE_ICE_ATTACK, 17, 27, 2}}},
    {Attack::FALLING_KEYS_1, {{A, 28}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_KEY1, 17}, {ATKCODE_KEY2, 23}}},
    {Attack::FALLING_KEYS_2, {{A, 35}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_KEY1, 17, 24, 7}, {ATKCODE_KEY2, 23, 30, 7}}},
    {Attack::FALLING_KEYS_4, {{A, 44}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_KEY1, 12, 33, 7}, {ATKCODE_KEY2, 18, 39, 7}}},
    {Attack::FALLING_KEYS_6, {{A, 58}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_KEY1, 12, 47, 7}, {ATKCODE_KEY2, 18, 53, 7}}},
    {Attack::TIME_CAGE, {{N, 36}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_SILF_LIMIT_E, 23}, {ATKCODE_SILF_LIMIT_A, 31}}},
    {Attack::ABYSS_SWORD, {{A, 39}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_SWORD1_E, 16}, {ATKCODE_SWORD1_A, 20, 36, 4}}},
    {Attack::DREAD_SWORD, {{A, 25}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_SWORD2_E, 14}, {ATKCODE_SWORD2_A, 21}}},
    {Attack::CURSE_SWORD, {{A, 25}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_SWORD3_E, 14}, {ATKCODE_SWORD3_A, 21}}},
    {Attack::PHOTON_SWORD, {{A, 29}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_SWORD4_E, 14}, {ATKCODE_SWORD4_A, 21, 25, 4}}},
    {Attack::DRAGON_FORM, {{A, 31}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_SUI_LIMIT_E, 14}, {ATKCODE_SUI_LIMIT_A, 27}}},
    {Attack::SELF_DESTRUCT, {{A, 233}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_SUICIDE_E, 226}, {ATKCODE_SUICIDE_A, 229}}},
    {Attack::MAGIC_BOARDS_5, {{N, 67}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_BOARD_E, 4, 52, 12}, {ATKCODE_BOARD_A, 15, 63, 12}}},
    {Attack::MAGIC_BOARDS_10, {{N, 127}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_BOARD_E, 4, 112, 12}, {ATKCODE_BOARD_A, 15, 123, 12}}},
    {Attack::BALL_BOMBS_2, {{A, 43}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_DAMA_E, 6, 8, 2}, {ATKCODE_DAMA_A, 40}}},
    {Attack::BALL_BOMBS_5, {{A, 42}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_DAMA_E, 6, 14, 2}, {ATKCODE_DAMA_A, 39}}},
    {Attack::FIRE_BREATH, {{3, 42}, {4, 19}}, {}, {{ATKCODE_BREATH, 44}}},
    {Attack::FLARE, {{A, 20}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_SARA_LIMIT_A, 15}}},
    {Attack::POT_THROW, {{A, 50}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_TUBO_E, 6}, {ATKCODE_TUBO_A, 47}}},
    {Attack::CLUB_FLURRY, {{4, 16}, {5, 4}, {4, 2}, {5, 4}, {4, 2}, {5, 4}, {4, 2}, {5, 4}, {4, 2}, {5, 4}, {4, 2}, {5, 4}}, {{15, {8, 6, 4, 2, 1}}, {21, {4, 3, 2, 1}}, {27, {4, 3, 2, 1}}, {33, {4, 3, 2, 1}}, {39, {4, 3, 2, 1}}, {45, {4, 3, 2, 1}}}, {{ATKCODE_INVOKE, 0}, {ATKCODE_ATTACK, 17, 47, 6}}},
    {Attack::TRIPLE_CHARGE, {{N, 55}}, {{13, {-1, -2, -3, -4, -3, -2, -1}}, {21, {1, 2, 5, 8, 8, 6, 4, 2, 1}}, {35, {8, 6, 4, 2, 1}}, {45, {8, 6, 4, 2, 1}}}, {{ATKCODE_ATTACK, 27, 47, 10}}},
    {Attack::DIVINE_JUDGEMENT, {{0, 44}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_LIGHTNING_E, 11, 35, 6}, {ATKCODE_LIGHTNING_LA, 16, 40, 6}}},
    {Attack::CURSE_CIRCLE, {{A, 59}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_TUBO_LIMIT_E, 17}, {ATKCODE_TUBO_LIMIT_A, 55}}},
    {Attack::ICE_PILLARS, {{A, 82}}, {}, {{ATKCODE_INVOKE, 4}, {ATKCODE_FUGU_E, 16, 66, 25}, {ATKCODE_FUGU_A, 21, 27, 3}, {ATKCODE_FUGU_A, 46, 52, 3}, {ATKCODE_FUGU_A, 71, 77, 3}}},
    {Attack::BONE_SLASH, {{4, 12}, {5, 6}}, {{11, {8, 6, 4, 2, 1}}}, {{ATKCODE_INVOKE, 0}, {ATKCODE_ATTACK, 13}}},
    {Attack::WATER_BARRAGE, {{A, 65}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_AZALIMIT_E, 6}, {ATKCODE_AZALIMIT_A, 19, 61, 3}}},
    {Attack::GIANT_DOLL, {{4, 55}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_BRIS_LIMIT_E, 1}, {ATKCODE_BRIS_LIMIT_A, 18}}},
    {Attack::PARALYSIS_CIRCLE, {{A, 34}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_PARA_ALL_E, 11}, {ATKCODE_PARA_ALL_A, 30}}},
    {Attack::CALL_GUARDS, {{0, 21}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_DAMA_LIMIT_A, 17}}},
    {Attack::ANIMA, {{A, 70}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_ANIMA_1, 12}, {ATKCODE_ANIMA_A, 22, 46, 12}, {ATKCODE_ANIMA_2, 57}, {ATKCODE_ANIMA_3, 66}}},
    {Attack::PIG_BOMBS_QUICK, {{A, 45}}, {}, {{ATKCODE_INVOKE, 4}, {ATKCODE_BUTA_E, 17}, {ATKCODE_BUTA_A, 42}}},
    {Attack::POISON_SPELL, {{A, 20}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_POISON, 16}}},
    {Attack::POISON_BREAK, {{A, 26}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_DOKU_LIMIT_E, 19}, {ATKCODE_DOKU_LIMIT_A, 22}}},
    {Attack::LIGHTNING_8, {{A, 81}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_LIGHTNING_E, 6, 69, 9}, {ATKCODE_LIGHTNING_A, 11, 74, 9}}},
    {Attack::KEY_VOLLEY, {{A, 57}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_KEY_LIMIT_E, 29, 45, 2}, {ATKCODE_KEY_LIMIT_A, 36, 50, 2}}},
    {Attack::WIND_FANG, {{A, 20}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_SILF_AIR_E, 9}, {ATKCODE_SILF_AIR_A, 15}}},
    {Attack::BRAVE_STONE, {{A, 24}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_ST_BRAVE_E, 12}, {ATKCODE_ST_BRAVE_A, 21}}},
    {Attack::SPARK_STONE, {{A, 51}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_ST_SPARK_E, 42}, {ATKCODE_ST_SPARK_A, 48}}},
    {Attack::POISON_STONE, {{A, 24}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_ST_POISON_A, 21}}},
    {Attack::CURE_STONE, {{A, 20}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_ST_CURE_A, 17}}},
    {Attack::HEAL_STONE, {{A, 24}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_ST_HEAL_A, 21}}},
    {Attack::PARALYSIS_STONE, {{A, 28}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_ST_PARA_E, 18}, {ATKCODE_ST_PARA_A, 25}}},
    {Attack::IRON_STONE, {{A, 8}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_ST_STONE_A, 5}}},
    {Attack::REVIVE_STONE, {{A, 60}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_ST_REVIVE_E, 29}, {ATKCODE_ST_REVIVE_A, 57}}},
    {Attack::DOOM_STONE, {{A, 45}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_ST_METEOR_E, 15}, {ATKCODE_ST_METEOR_A, 27, 39, 6}}},
    {Attack::SAGE_STONE, {{A, 38}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_ST_WIZE_A, 35}}},
    {Attack::POISON_RAIN, {{A, 50}}, {}, {{ATKCODE_SARU_LIMIT_E, 0}, {ATKCODE_SARU_LIMIT_A, 17, 45, 4}}},
    {Attack::ABSOLUTE_ZERO, {{A, 37}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_ABSOLUTE_E, 8}, {ATKCODE_ABSOLUTE_A, 12, 33, 3}}},
    {Attack::MIRACLE, {{A, 40}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_MANA_LIMIT_E, 9}, {ATKCODE_MANA_LIMIT_A, 37}}},
    {Attack::DOUBLE_POWER, {{A, 15}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_VALC_LIMIT_A, 12}}},
    {Attack::DEATH_SPELL, {{4, 44}}, {}, {{ATKCODE_INVOKE, 6}, {ATKCODE_DEATH_E, 21}, {ATKCODE_DEATH_A, 40}}},
    {Attack::GHOST_STORM, {{A, 38}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_STORM, 24}, {ATKCODE_ALL_WIND, 32}}},
    {Attack::DEATH_CIRCLE, {{A, 72}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_DEATH_ALL_E, 27}, {ATKCODE_DEATH_ALL_A, 68}}},
    {Attack::LIGHTNING_3, {{A, 40}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_LIGHTNING_E, 14, 30, 8}, {ATKCODE_LIGHTNING_A, 19, 35, 8}}},
    {Attack::ICE_BREATH, {{A, 28}}, {}, {{ATKCODE_INVOKE, 4}, {ATKCODE_ICE_BREATH_E, 15}, {ATKCODE_ICE_BREATH_A, 23}}},
    {Attack::FIVE_CURSES, {{A, 46}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_MORU_LIMIT_E, 12}, {ATKCODE_MORU_LIMIT_1, 18}, {ATKCODE_MORU_LIMIT_2, 24}, {ATKCODE_MORU_LIMIT_3, 30}, {ATKCODE_MORU_LIMIT_4, 36}, {ATKCODE_MORU_LIMIT_5, 42}}},
    {Attack::NUMBING_BITE, {{4, 15}, {5, 6}, {0, 2}}, {{15, {8, 6, 4, 3, 2, 1, 1}}}, {{ATKCODE_POISON_PARA, 16}}},
    {Attack::MIRROR_REVIVE, {{A, 40}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_MAKA_LIMIT_E, 9}, {ATKCODE_MAKA_LIMIT_A, 37}}},
    {Attack::RUNAWAY, {{N, 1}}, {}, {{ATKCODE_RUNAWAY, 0}}},
    {Attack::DEATH_COUNTDOWN, {{A, 44}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_KINOKO_E, 24}, {ATKCODE_KINOKO_A, 33}}},
    {Attack::YARN_CUTTER, {{3, 15}, {4, 7}, {0, 1}}, {{14, {4, 3, 2, 1}}}, {{ATKCODE_HELLLINE_E, 14}, {ATKCODE_HELLLINE_A, 18}}},
    {Attack::WOOD_SPIKE, {{A, 33}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_WOOD_E, 13}, {ATKCODE_WOOD_A, 18, 28, 5}}},
    {Attack::ROOT_COUNTER, {{A, 18}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_WOOD_LIMIT_A, 14}}},
    {Attack::ROCK_SHOTS, {{A, 33}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_BIGROCK_A, 24}}},
    {Attack::CALL_ROCKS, {{A, 37}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_BIGROCK_L_E, 24}, {ATKCODE_BIGROCK_L_A, 28}}},
    {Attack::POISON_FANG, {{A, 17}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_HEBINA_A, 13}}},
    {Attack::SELF_DESTRUCT_QUICK, {{A, 16}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_SUICIDE_E, 8}, {ATKCODE_LIMIT_SUICIDE, 12}}},
    {Attack::WIND_SUMMON, {{A, 20}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_LIMIT_AIRD_E, 3}, {ATKCODE_LIMIT_AIRD_A, 16}}},
    {Attack::SPORE_CLOUD, {{A, 77}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_KINO_LIMIT_E, 13}, {ATKCODE_KINO_LIMIT_A, 33, 73, 5}}},
    {Attack::DARK_TRIP, {{A, 72}}, {}, {{ATKCODE_INVOKE, 4}, {ATKCODE_ITRIP_E, 21}, {ATKCODE_ITRIP_A, 59}}},
    {Attack::HOLY_SWORD, {{4, 12}, {5, 4}}, {{11, {8, 6, 4, 2, 1}}}, {{ATKCODE_SWORD_LIGHT, 13}}},
    {Attack::SONG, {{N, 25}, {A, 21}}, {}, {{ATKCODE_SONG_INVOKE, 25}, {ATKCODE_SONG_E, 36}, {ATKCODE_SONG_A, 45}}},
    {Attack::GREAT_STORM, {{A, 64}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_STORM, 45}, {ATKCODE_ALL_WIND, 54}}},
    {Attack::CALL_IMPS, {{A, 50}}, {}, {{ATKCODE_INVOKE, 4}, {ATKCODE_DEVIL_LIMIT_A, 40}}},
    {Attack::DEATH_POTS, {{A, 56}}, {}, {{ATKCODE_INVOKE, 4}, {ATKCODE_WHITE_E, 14}, {ATKCODE_WHITE_A, 49}}},
    {Attack::BLACK_BREATH, {{A, 52}}, {}, {{ATKCODE_INVOKE, 4}, {ATKCODE_BLACK_E, 18}, {ATKCODE_BLACK_A, 31}}},
    {Attack::COLUMN_FLASH, {{3, 14}, {4, 9}}, {{13, {8, 6, 4, 2, 1}}}, {{ATKCODE_ISSEN_E, 14}, {ATKCODE_ISSEN_A, 20}}},
    {Attack::IRON_QUAKE, {{A, 23}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_IRONLIMIT_E, 16}, {ATKCODE_IRONLIMIT_A, 20}}},
    {Attack::DRAGON_BREATH, {{3, 29}}, {}, {{ATKCODE_BAHA_A, 13}}},
    {Attack::CALL_ANCIENTS, {{A, 23}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_ANCI_E, 16}, {ATKCODE_ANCI_A, 20}}},
    {Attack::CANNON_BLASTS, {{A, 44}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_ANCI_LIMIT_E, 16, 36, 5}, {ATKCODE_ANCI_LIMIT_A, 41}}},
    {Attack::PUNCHES, {{A, 69}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_PUNCH_E, 9}, {ATKCODE_PUNCH_A, 38, 62, 8}}},
    {Attack::DOUBLE_POISON, {{A, 29}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_POISON, 16, 22, 6}}},
    {Attack::HASTEN_DEATH, {{A, 97}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_LMT_MUSH_E, 9}, {ATKCODE_LMT_MUSH_A, 23, 94, 1}}},
    {Attack::MELON_DROP, {{A, 23}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_MELON_E, 14}, {ATKCODE_MELON_A, 20}}},
    {Attack::INFERNO, {{A, 52}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_SALA_LMT_E, 23}, {ATKCODE_SALA_LMT_A, 31}}},
    {Attack::COPY_MODE, {{A, 15}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_MIN_LIMIT_A, 12}}},
    {Attack::DANGO_WALL_QUICK, {{N, 5}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_DANG_LIMIT_A, 1}}},
    {Attack::DOUBLE_WHIRLPOOL, {{4, 33}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_WPISTOL, 9, 22, 13}, {ATKCODE_ATTACK_WATER, 15, 28, 13}}},
    {Attack::FISH_RAIN_8, {{A, 65}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_FISH_E, 28, 56, 4}, {ATKCODE_FISH_A, 31, 59, 4}}},
    {Attack::FISH_RAIN_16, {{A, 97}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_FISH_E, 28, 88, 4}, {ATKCODE_FISH_A, 31, 91, 4}}},
    {Attack::FISH_GLARE, {{A, 80}}, {}, {{ATKCODE_INVOKE, 0}, {ATKCODE_FISH_LIMIT_E, 12, 68, 4}, {ATKCODE_FISH_LIMIT_A, 14, 70, 4}}},
    {Attack::STAND_STILL, {{0, 1}}, {}, {}},
};
// clang-format on

static_assert(std::ranges::all_of(DATA, [](const Script& script) { return &script == &DATA[script.number]; }));

// Adds up the pose runs. A number outside the table gives 0, the same as NONE, which has no poses.
// HasStep then refuses every step, so this one range check also guards the table reads in the
// getters.
int Steps(int script) {
    if (script < 0 || script >= COUNT) return 0;
    int steps = 0;
    for (const PoseRun& run : DATA[script].poses) steps += run.steps;
    return steps;
}

// GetPose, GetFront and GetCode ask this first and then index DATA without a check of their own.
// Negative steps are refused too, because GetPose would otherwise take -1 for part of the first
// run. CLUB_SWING has 16 + 4 steps, so 0 to 19 pass and 20 does not.
bool HasStep(int script, int step) {
    return step >= 0 && step < Steps(script);
}

}  // namespace

// Takes the length of each run off the step until the rest falls inside a run. For CLUB_SWING,
// step 17 is past the 16 steps of pose 4, leaving 1, which is within the 4 steps of pose 5, so the
// answer is 5. ED means that the script has no such step.
int GetPose(int script, int step) {
    if (!HasStep(script, step)) return ED;
    for (const PoseRun& run : DATA[script].poses) {
        // Strictly below: step 15 is the last of a run of 16, and step 16 already belongs to the
        // next run.
        if (step < run.steps) return run.pose;
        step -= run.steps;
    }
    // Not reached once HasStep has passed: the step is then below the sum of the runs, so one of
    // them contains it.
    return ED;
}

// Gives the movement of this single step, not the distance covered so far. It can be negative for
// a move back or 0 for standing still, while ED marks a step outside the script and is not a
// distance.
int GetFront(int script, int step) {
    if (!HasStep(script, step)) return ED;
    int pixels = 0;
    for (const Lunge& lunge : DATA[script].lunges) {
        const int index = step - lunge.first;
        // Adding is needed even where lunges look separate, because each one covers nine steps
        // with its trailing zeros. In CLUB_FLURRY the first lunge starts at 15 and still covers
        // step 21 with index 6, a 0, while the second starts there with 4. The sum is 4, but
        // stopping at the first lunge that covers the step would give 0.
        if (index >= 0 && index < std::ssize(lunge.pixels)) pixels += lunge.pixels[index];
    }
    return pixels;
}

// Tells three cases apart: the code of a cue, 0 for a step without one, and ED for a step outside
// the script. Each call looks at one step alone, so a caller that skips a step also misses its
// cue.
int GetCode(int script, int step) {
    if (!HasStep(script, step)) return ED;
    for (const Cue& cue : DATA[script].cues) {
        // Repeats are counted from `first`, not from step 0. ATKCODE_MONKEY1 with 17, 73, 7 fires
        // at 17, 24, 31 and so on to 73, nine times. At step 23 its remainder is 6, so the search
        // goes on to ATKCODE_MONKEY2, which starts at 23, and returns that.
        if (step >= cue.first && step <= cue.last && (step - cue.first) % cue.interval == 0) return cue.code;
    }
    return 0;
}

// One more than the script's steps, so the last step counted is one at which the getters answer
// ED. CLUB_SWING, with 20 steps, gives 21. A script without steps is treated as having one, so
// NONE and a number outside the table both give 2, the same as STAND_STILL.
int GetAttackLength(int script) {
    return std::max(Steps(script), 1) + 1;
}

// Searches from the start for the first step whose code is not below ATKCODE_ATTACK. If there is
// none, the result is the length itself, which is past the last step searched.
int GetAttackFrame(int script) {
    const int length = GetAttackLength(script);
    for (int step = 0; step < length; ++step) {
        // Goes by the numeric order of the codes, so the value given to a new code decides whether
        // it counts here. A lower code is passed over even if its cue comes earlier in the script.
        if (GetCode(script, step) >= ATKCODE_ATTACK) return step;
    }
    return length;
}

}  // namespace ATTACK
