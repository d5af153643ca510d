// Effects that strike for their owner some time after they were made.
#include <vector>

#include "battle/action/Area.h"
#include "battle/action/Special.h"
#include "data/ATTACK.h"
#include "effect/EfcLib.h"
#include "support/ActionTest.h"
#include "support/Dice.h"

namespace {

using Moves = std::vector<int>;

// Makes an effect through its owner and then moves only the effect area of the pool, so a loss of
// HP comes from the effect and not from a fighter's own action.
class DelayedHits : public ActionTest {
protected:
    // The moves of the effects, counted from 1, in which the victim loses HP.
    static Moves HitsOn(const CBChrWork& victim, int moves = 120) {
        Moves hits;
        // Clears the marks that creation may have left, so that the effects take part from move 1.
        for (CBChrWork& effect : Pool().Range(Def::BSEARCH_EFFECT)) effect.ResetFlag(Def::BCHR_MOVED);
        for (int move = 1; move <= moves; ++move) {
            // HP is compared once for each move, so several strikes within one move are listed as
            // one.
            const int before = victim.GetHP();
            Pool().MoveArea(Def::START_EFFECT_BWORK, Def::END_EFFECT_BWORK);
            if (victim.GetHP() < before) hits.push_back(move);
        }
        return hits;
    }

    // Counts on works from Sturdy starting with 9000 HP. The cell must be occupied, as the result
    // of the search is used unchecked.
    static bool IsHurt(int cell) { return BattleLib::SearchPosChr(cell)->GetHP() < 9000; }
};

TEST_F(DelayedHits, EachStrikesOnItsOwnMovesUnlessItsOwnerWasKnockedBack) {
    struct Case {
        void (*create)(CBChrWork& owner, CBChrWork& target);
        Moves hits;
    };
    using Work = CBChrWork&;
    // The numbers are the moves of the strikes. The moon, created with a count of 3, strikes in
    // moves 13, 27 and 41, which is 14 apart.
    const Case cases[] = {
        {[](Work owner, Work target) { Action::AttackStorm(owner, target); }, {12}},
        {[](Work owner, Work target) { Action::AttackMeteorSword(owner, target); }, {6}},
        {[](Work owner, Work target) { Action::AttackDeathSword(owner, &target); }, {22}},
        {[](Work owner, Work target) { BattleLib::CreateMoon(owner, &target, 3); }, {13, 27, 41}},
        {[](Work owner, Work target) { BattleLib::CreateEmber(owner, &target); }, {40}},
        {[](Work owner, Work target) { BattleLib::CreateMararagan(owner, &target); }, {12, 20}},
    };
    for (const Case& c : cases) {
        for (const bool knockedBack : {false, true}) {
            Reset();
            CBChrWork& owner = Sturdy(4);
            CBChrWork& target = Sturdy(14);
            owner.InitAttack(Attack::STAND_STILL);
            // This flag on the owner stands for the knock-back, after which no strike of its
            // effect may land.
            if (knockedBack) owner.SetFlag(Def::BCHR_COUNTER);
            LoadDice({0});
            c.create(owner, target);
            EXPECT_EQ(HitsOn(target), knockedBack ? Moves{} : c.hits) << "case " << &c - cases;
        }
    }
}

TEST_F(DelayedHits, AReflectedIcePillarStopsOnlyItsRow) {
    CBChrWork& owner = Sturdy(14, {AbiTable::K_CANC});
    // Cell 3 throws the pillar back, so owner 14 is hurt. Cell 5 shares the row 3 to 5 and is
    // spared, while cell 8 in the next row is still struck in move 11.
    Sturdy(3).SetReflex(100);
    Sturdy(5);
    const CBChrWork& behind = Sturdy(8);
    EfcLib::CreateFuguLimit(owner);
    EXPECT_EQ(HitsOn(behind), Moves{11});
    EXPECT_TRUE(IsHurt(14));
    EXPECT_FALSE(IsHurt(3) || IsHurt(5));
}

TEST_F(DelayedHits, TheCannonsFirstBlastCoversTheLowerFrontBlock) {
    CBChrWork& owner = Sturdy(14);
    for (int cell = 0; cell < 9; ++cell) Sturdy(cell);
    Action::CreateAnciLimit(owner);
    EXPECT_EQ(HitsOn(*BattleLib::SearchPosChr(3)), Moves{27});
    // With three cells to a row this leaves cells 3, 4, 6 and 7 hurt.
    for (int cell = 0; cell < 9; ++cell) EXPECT_EQ(IsHurt(cell), cell >= 3 && cell % 3 < 2) << cell;
}

TEST_F(DelayedHits, RootsAndTheScytheStrikeOnlyAtAnAttacker) {
    for (const bool roots : {true, false}) {
        for (const bool attacks : {true, false}) {
            Reset();
            CBChrWork& owner = Sturdy(4);
            CBChrWork& foe = Sturdy(15);
            owner.InitAttack(Attack::STAND_STILL);
            roots ? Action::AttackWoodLimit(owner) : BattleLib::CreateScythe(owner);
            // For 20 moves the foe does nothing and must not be struck. Only then does it attack,
            // in half of the runs.
            EXPECT_TRUE(HitsOn(foe, 20).empty());
            if (attacks) Begin(foe, Attack::SELF_DESTRUCT);
            EXPECT_EQ(HitsOn(foe).size(), attacks ? 1 : 0) << (roots ? "roots" : "scythe");
            // The effect has to end in both cases, even when it never found an attacker to strike.
            ExpectPoolToEmpty();
        }
    }
}

TEST_F(DelayedHits, APoisonExplosionReachesOnlyTheOtherSide) {
    const CBChrWork& fallen = Sturdy(4);
    const CBChrWork& ally = Sturdy(5);
    const CBChrWork& foe = Sturdy(14);
    LoadDice({0});
    BattleLib::CreatePoisonExpl(fallen);
    Move(20);
    EXPECT_TRUE(foe.IsPoison());
    EXPECT_FALSE(ally.IsPoison());
}

}  // namespace
