/*
 * Runs the routines of single effects and checks how long they live, how many works they make and
 * whom they hit. Most tests create one work, step it to its end with RunRoutine or the pool, and
 * compare the result with a table. Measure serves the exact schedules, while the broad loops over
 * effects and kinds only ask that the pool empties, whoever the owner is. Reset clears the battle
 * between cases, so fighters have to be placed again after it.
 */
#include "effect/Routines.h"

#include "data/ATTACK.h"
#include "data/Algo.h"
#include "data/CBChrPrm.h"
#include "effect/EfcLib.h"
#include "effect/Effect.h"
#include "effect/Shots.h"
#include "support/ActionTest.h"

namespace {

using namespace GAME;

class Routines : public ActionTest {
protected:
    // The moves until the work ends, and the works that it makes meanwhile. Those are removed at once.
    static std::pair<int, int> Measure(CBChrWork& work) {
        int moves = 0;
        int made = 0;
        // A result of 1000 moves means that the work was still in use when the limit stopped it,
        // which the jumper test relies on.
        for (; work.IsUse() && moves < 1000; ++moves) {
            RunRoutine(work);
            // Removing the new works after each move counts them once and keeps them from running
            // and making works of their own.
            for (CBChrWork& other : Pool().Range(Def::BSEARCH_EFFECT)) {
                if (&other == &work || !other.IsUse()) continue;
                ++made;
                other.Delete();
            }
        }
        return {moves, made};
    }

    // These are not expected to end by themselves, so they are moved 100 times instead of being
    // awaited.
    static bool StaysForItsScene(int algo) {
        return algo == Algo::ChestOpening || algo == Algo::ChestOpen || algo == Algo::Jumper ||
               algo == Algo::BurningProp || algo == Algo::ShardArch;
    }

    // Left out of the loop over the kinds, because that loop runs in a battle and not on a field
    // map.
    static bool BelongsToTheField(int algo) {
        return algo == Algo::BallEmitter || algo == Algo::BallLightning || algo == Algo::Spikes ||
               algo == Algo::FastSpikes || algo == Algo::WhirlwindVent || algo == Algo::Whirlwind ||
               algo == Algo::FieldFire || algo == Algo::SteamVent;
    }
};

TEST_F(Routines, EveryEffectEndsWithAnOwnerOfEitherSideOrNone) {
    for (int effect = EFC_NONE + 1; effect < EfcLib::COUNT; ++effect) {
        if (effect == EFC_FLD_FIRE || effect == EFC_FLD_SMOKE) continue;
        // Cells 4 and 14 belong to opposite sides. No one stands on -1, so the search yields no
        // owner.
        for (const int ownerCell : {4, 14, -1}) {
            SCOPED_TRACE(testing::Message() << "effect " << effect << ", owner on " << ownerCell);
            Reset();
            Sturdy(4);
            Sturdy(14);
            ASSERT_NE(EfcLib::Create(effect, 300, 200, BattleLib::SearchPosChr(ownerCell)), nullptr);
            ExpectPoolToEmpty();
        }
    }
    // EFC_NONE and COUNT are the numbers just outside the valid range on either side, and creation
    // must refuse them with a null pointer.
    for (const int invalid : {-1, EFC_NONE, EfcLib::COUNT}) EXPECT_EQ(EfcLib::Create(invalid, 0, 0), nullptr);
}

// An event script can place any kind, and gives it neither an owner nor a target.
TEST_F(Routines, EveryKindIsSafeWithoutAnOwner) {
    for (int kind = 0; kind < Kind::COUNT; ++kind) {
        const int algo = CBChrPrm::DATA_TABLE[kind].algo;
        if (algo == Algo::None || algo >= Algo::Normal || BelongsToTheField(algo)) continue;
        // These wait for their maker to give them a way to go, or to send them away.
        if (algo == Algo::FleeingCopy || algo == Algo::Anima) continue;
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        Reset();
        Effect::Spawn(kind, 300, 200);
        // A kind that stays for its scene only has to survive 100 moves; any other has to leave
        // the pool empty.
        StaysForItsScene(algo) ? Move(100) : ExpectPoolToEmpty();
    }
}

TEST_F(Routines, EffectsKeepTheirSchedules) {
    struct Case {
        int effect, moves, made;
    };
    // One owner serves the whole table: a measured effect has ended by itself and its offspring is
    // already deleted, so nothing carries over to the next row.
    CBChrWork& owner = Sturdy(4);
    // clang-format off
    for (const Case& c : {
             Case{EFC_FIRE, 8, 14},   {EFC_POISON, 16, 15},      {EFC_HEAL_L, 16, 8},      {EFC_HEAL_S, 8, 2},
             {EFC_PARA, 8, 28},       {EFC_PARA_S, 8, 14},       {EFC_SPARK, 4, 24},       {EFC_CURE, 19, 19},
             {EFC_STORM, 6, 6},       {EFC_YARN, 13, 3},         {EFC_FIRE_ALL, 22, 30},   {EFC_BRAVE, 19, 38},
             {EFC_POISON_ALL, 10, 18}, {EFC_PHOTON, 7, 4},       {EFC_MIMIC, 13, 13},      {EFC_HEAL_SP, 16, 30},
             {EFC_UPSURGE, 9, 9},     {EFC_THUNDER, 6, 12},      {EFC_TIME, 12, 24},       {EFC_DEATH, 25, 14},
             {EFC_COUNT_DEATH, 8, 8}, {EFC_SMOKE, 240, 164},     {EFC_PSN_INVOKE, 20, 9},  {EFC_SNOW, 16, 8},
             {EFC_LMT_CDEATH, 84, 20}, {EFC_LMT_SARA, 12, 34},   {EFC_LMT_MANE, 9, 9},     {EFC_LIGHTNING, 40, 4},
             {EFC_WATER, 34, 0},      {EFC_WIND, 36, 0},         {EFC_ICE, 20, 0},         {EFC_ABSOLUTE, 28, 0},
             {EFC_WOOD, 22, 0},       {EFC_PUNCH, 63, 0},        {EFC_JYU_SW, 14, 8},      {EFC_LIGHT_SW, 7, 4},
             {EFC_HADO, 6, 0},        {EFC_HAKI, 6, 0},          {EFC_REVIVE, 12, 0},      {EFC_WHITE_EXPL, 26, 0},
         }) {
        // clang-format on
        EXPECT_EQ(Measure(*EfcLib::Create(c.effect, 300, 200, &owner)), std::pair(c.moves, c.made))
            << "effect " << c.effect;
    }
}

TEST_F(Routines, ParticlesLiveTheirTime) {
    CBChrWork& owner = Sturdy(4);
    // clang-format off
    for (const auto& [kind, moves] : {
             std::pair{Kind::FirePuff, 18}, {Kind::HealFragment, 38},  {Kind::CureSparkle, 22},    {Kind::YarnBall, 36},
             {Kind::CutterTrail, 6},        {Kind::BraveSparkle, 21},  {Kind::PoisonCloud, 40},    {Kind::WindBlade, 18},
             {Kind::HealLine, 12},          {Kind::LightningSpark, 7}, {Kind::LargeDeathParticle, 33}, {Kind::RisingPower, 12},
             {Kind::BouncingSkull, 38},     {Kind::DelayedWind, 28},   {Kind::MeteorDebris, 22},   {Kind::SongNote, 15},
             {Kind::RisingSongNote, 14},    {Kind::OrbitingLight, 24}, {Kind::DamageDigit, 13},    {Kind::InvokeRing, 29},
         }) {
        // clang-format on
        EXPECT_EQ(Measure(*Effect::Spawn(kind, 300, 200, &owner)), std::pair(moves, 0)) << "kind " << kind;
    }
}

TEST_F(Routines, AShotHitsOnlyInsideTheSquareOfAHittableFoe) {
    struct Case {
        int x;
        bool fadingIn, hits;
    };
    // The middle square of the enemy grid reaches from 136 to 256.
    for (const Case& c : {Case{137, false, false},
                          {138, false, true},
                          {253, false, true},
                          {254, false, false},
                          {200, true, false},
                          {604, false, false}}) {
        Reset();
        CBChrWork& owner = Sturdy(4);
        CBChrWork& foe = Sturdy(14);
        // A foe that is still being summoned cannot be hit, even by a shot at 200 in the middle of
        // its square.
        if (c.fadingIn) foe.StartSummon();
        CBChrWork& shot = *Action::CreateShotAngle(owner, Kind::StepSword, c.x, 200, Effect::LEFT);
        // Without speed the shot is tested at exactly the x of the case. Hits run from 138 to 253,
        // two pixels inside each edge of the square.
        shot.m_nSpeed = 0;
        RunRoutine(shot);
        EXPECT_EQ(foe.IsDamage(), c.hits) << c.x;
        // A shot that hits is used up in the same move, and one that misses stays in use, even at
        // 604.
        EXPECT_EQ(shot.IsUse(), !c.hits) << c.x;
    }
}

TEST_F(Routines, TheDollFiresOnceForEachPointOfPowerButNotAfterAHeal) {
    CBChrWork& heroine = Sturdy(4);
    Sturdy(14);
    // Two doll abilities give two points of power, hence the two shots expected after the attack.
    heroine.m_Prm.m_Abi.Add(Ability::DOLE_1);
    heroine.m_Prm.m_Abi.Add(Ability::DOLE_2);
    BattleLib::StartSummon();
    for (const auto& [script, shots] : {std::pair{Attack::SCORCH, 2}, {Attack::HEAL_STONE, 0}}) {
        heroine.InitAttack(script);
        heroine.m_nAttackLine = BTLLINE_ENEMY + 1;
        // Only the doll's routine is run, so shots of the first pass are still in the pool during
        // the second. Counting the difference leaves them out.
        const int before = CountEffects(Kind::DollShot);
        for (int move = 0; move < 60; ++move) RunRoutine(*heroine.m_pParent);
        EXPECT_EQ(CountEffects(Kind::DollShot) - before, shots);
    }
}

TEST_F(Routines, TheDragonsBreathHoldsItsFireWithoutATarget) {
    CBChrWork& dragon = Sturdy(4);
    CBChrWork& foe = Sturdy(14);
    EXPECT_EQ(Measure(*Effect::SpawnAt(Kind::DragonBreath, dragon, &dragon)), std::pair(20, 10));
    // The foe stays on its cell but is no target while it is being summoned. The breath still
    // lasts 20 moves and makes none of its 10 works.
    foe.StartSummon();
    EXPECT_EQ(Measure(*Effect::SpawnAt(Kind::DragonBreath, dragon, &dragon)), std::pair(20, 0));
}

TEST_F(Routines, TheJumperWaitsForItsCueAndEndsPastItsPath) {
    // At count 2 the jumper waits until the limit of 1000. From 3 it runs ten moves, and from 13
    // or -1, off its path, it ends in its first move.
    for (const auto& [count, moves] : {std::pair{2, 1000}, {3, 10}, {13, 1}, {-1, 1}}) {
        CBChrWork& jumper = *Effect::Spawn(Kind::Jumper, 0, 0);
        jumper.m_nCount = count;
        EXPECT_EQ(Measure(jumper).first, moves) << count;
        // The waiting jumper is still in use here and would otherwise stay in the pool for the
        // next case.
        jumper.Delete();
    }
}

}  // namespace
