/*
 * Runs attack scripts from beginning to end and checks that they finish, clean up, show existing
 * poses and hurt the right side. Arrange builds the field for one of several settings, RunToItsEnd
 * drives the script until the attacker stops or dies, and RemoveStayers then takes away what may
 * rightly remain, so that the pool can be expected to empty. That order matters, since a doll or a
 * barrel left over would look like something the script had forgotten. The remaining tests fix
 * single steps of a script and its victims.
 */
#include "battle/action/Hit.h"
#include "data/ATTACK.h"
#include "data/CBChrPrm.h"
#include "support/ActionTest.h"

namespace {

using namespace AbiTable;

class AttackScripts : public ActionTest {
protected:
    // Each setting closes off something a script may rely on: Reflecting and Shielded change what
    // a hit does, Deserted leaves neither foe nor ally to find, and PoolFull makes the creation of
    // effects fail.
    enum class Setting { Plain, Gifted, Reflecting, Shielded, Deserted, PoolFull };

    // The attacker stands at the back of its middle row, behind one ally; another has fallen.
    static CBChrWork& Arrange(bool party, Setting setting) {
        Reset();
        const int own = party ? GAME::BTLPOS_PLAYER : GAME::BTLPOS_ENEMY;
        const int other = party ? GAME::BTLPOS_ENEMY : GAME::BTLPOS_PLAYER;
        // The sides mirror each other: the middle row is cells 3 to 5, with its back at 5 for the
        // party and at 3 for the enemies.
        CBChrWork& attacker = Sturdy(own + (party ? 5 : 3));
        if (setting == Setting::Deserted) return attacker;

        // A hurt ally and a fallen one give healing and reviving scripts somebody to act on.
        Sturdy(own + 4).m_Prm.m_sumHP = 100;
        Sturdy(own + 8).SetDead();
        // The middle row is full and the outer rows hold one foe each, so every row has a target,
        // but some cells are empty.
        for (const int cell : {0, 3, 4, 5, 7}) {
            CBChrWork& foe = Sturdy(other + cell);
            if (setting == Setting::Reflecting) foe.SetReflex(9999);
            if (setting == Setting::Shielded) foe.SetDango(9999, 5);
            if (setting == Setting::Gifted && cell == 4) {
                Grant(foe, K_PEX);
                // With one point left the foe dies at the first hit, so scripts also meet a target
                // that disappears under them.
                foe.m_Prm.m_sumHP = 1;
            }
        }
        if (setting == Setting::Gifted) {
            for (const int kind :
                 {K_SWD1, K_SWD2, K_SWD3, K_SWD4, K_SWD5, K_SWD6, K_SWD10, K_SDUP, K_EMBR, K_LGT1, K_LGT2,
                  K_UNI2, K_UNI3, K_3WAY, K_ADPS, K_FIUP, K_PAWV, K_LSUI,  K_TUBO, K_TRUT, K_SNG1, K_SNG2,
                  K_SNG3, K_SNG4, K_SGSP, K_SCYT, K_STEP, K_DORU, K_MCLV,  K_MALL, K_WSTR, K_MAG3}) {
                Grant(attacker, kind);
            }
            // Comes after the abilities have been granted, because K_DORU is what brings the doll.
            BattleLib::StartSummon();
        }
        if (setting == Setting::PoolFull) FillEffectPool();
        return attacker;
    }

    static void RunToItsEnd(CBChrWork& attacker, int script) {
        Begin(attacker, script);
        // The song is not waited out: after 120 steps a damage pose breaks it off, and the common
        // loop below then sees the end.
        if (script == Attack::SONG) {
            Move(120);
            Action::SetDamagePattern(attacker);
        }
        EXPECT_TRUE(MoveUntil([&] {
            attacker.InitCondition();  // whatever came back on it
            // Death counts as an end as well, since a reflected attack may kill its own attacker.
            return !attacker.IsAlive() || !attacker.IsAttack();
        }));
        // A script that sets this must have taken it back by the time it ends.
        EXPECT_FALSE(attacker.m_bSummonInv);
    }

    // The doll stays with its owner, and the barrels are the test's own.
    static void RemoveStayers() {
        for (CBChrWork& work : Pool().Range(Def::BSEARCH_EFFECT)) {
            if (work.m_nPrmNo == Kind::Doll || work.m_nPrmNo == Kind::Barrel) work.Delete();
        }
    }
};

TEST_F(AttackScripts, EveryScriptEndsFromBothSidesAndLeavesNothingBehind) {
    for (int script = 0; script < ATTACK::COUNT; ++script) {
        for (const Setting setting : {Setting::Plain, Setting::Gifted, Setting::Reflecting, Setting::Shielded,
                                      Setting::Deserted, Setting::PoolFull}) {
            for (const bool party : {true, false}) {
                SCOPED_TRACE(testing::Message() << "script " << script << (party ? " by the party" : " by an enemy")
                                                << ", setting " << static_cast<int>(setting));
                RunToItsEnd(Arrange(party, setting), script);
                // Gives effects that outlive the script time to finish before the pool is
                // examined.
                Move(40);
                RemoveStayers();
                ExpectPoolToEmpty();
            }
        }
    }
}

TEST_F(AttackScripts, EveryFighterHasThePosesOfItsOwnAttacks) {
    for (int kind = 0; kind < Kind::COUNT; ++kind) {
        const CBChrPrm::Row& row = CBChrPrm::DATA_TABLE[kind];
        // Rows with a stat of 0 are skipped; the others are placed as fighters.
        if (row.stat == 0) continue;
        for (const bool limit : {false, true}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << (limit ? ", limit" : ""));
            Reset();
            CBChrWork& fighter = Place(kind, 14);
            Sturdy(4);
            // Whatever its name says, the speed column is used here as the script number of the
            // limit attack.
            Begin(fighter, limit ? row.speed : fighter.UpgradeAttack(row.attack));
            while (fighter.IsAlive() && fighter.IsAttack()) {
                // Checked before each step, so the first pose counts too, and an assertion is used
                // because one missing frame would repeat for the rest of the script.
                ASSERT_TRUE(HasFrame(fighter)) << "frame " << fighter.m_nChrV;
                Move();
            }
            if (fighter.m_bBaha) Begin(fighter, ATTACK::ATK_BAHA);
            EXPECT_TRUE(HasFrame(fighter));
        }
    }
}

TEST_F(AttackScripts, AStrikeLandsOnItsStepAfterTheLunge) {
    CBChrWork& attacker = Sturdy(4);
    const CBChrWork& foe = Sturdy(15);
    Begin(attacker, Attack::CLUB_SWING);
    Move(16);
    // Sixteen steps of lunge and swing do no harm; the blow falls on step 17 and the script ends
    // on step 20.
    EXPECT_EQ(foe.GetHP(), 9000);
    EXPECT_EQ(attacker.m_nChrV, 5);
    Move();
    EXPECT_LT(foe.GetHP(), 9000);
    Move(2);
    EXPECT_TRUE(attacker.IsAttack());
    EXPECT_EQ(attacker.m_fFront, 21);
    Move();
    EXPECT_FALSE(attacker.IsAttack());

    // A forward step of -1 does not end a script.
    attacker.m_fFront = 0;
    Begin(attacker, Attack::TACKLE);
    Move(7);
    EXPECT_TRUE(attacker.IsAttack());
    // The offset of 21 left by the first script was cleared beforehand, so these -16 are the
    // tackle's own.
    EXPECT_EQ(attacker.m_fFront, -16);
}

TEST_F(AttackScripts, DamagingScriptsHurtTheFoesAndNobodyElse) {
    // One of each way in which a strike finds its victim, those that an effect carries among them.
    for (const int script :
         {Attack::SCORCH, Attack::ICE_3, Attack::FIRE_CIRCLE, Attack::VACUUM_SICKLE, Attack::SHOCK_WAVE,
          Attack::MELON_DROP, Attack::MONKEY_RAIN, Attack::COLUMN_FLASH, Attack::DRAIN, Attack::PIG_BOMBS,
          Attack::BALL_BOMBS_5, Attack::FIRE_BREATH, Attack::BLACK_BREATH, Attack::ROCK_SHOTS, Attack::ICE_PILLARS,
          Attack::KEY_VOLLEY, Attack::WIND_SUMMON, Attack::CANNON_BLASTS}) {
        SCOPED_TRACE(script);
        Reset();
        CBChrWork& attacker = Sturdy(15);
        const CBChrWork& ally = Sturdy(14);
        // All party cells are filled, so a strike finds a victim whichever row or cell it picks.
        for (int cell = 0; cell <= GAME::BTLPOS_PLAYER_END; ++cell) Sturdy(cell);
        RunToItsEnd(attacker, script);
        // Bombs, shots and the like may land after their thrower has finished, so damage is judged
        // only 100 steps later.
        Move(100);
        EXPECT_TRUE(
            std::ranges::any_of(attacker.OpposingSide().first(9), [](auto& foe) { return foe.GetHP() < 9000; }));
        // The drain does not disturb this check, because its user already stands at full strength
        // and cannot gain.
        EXPECT_EQ(attacker.GetHP(), 9000);
        EXPECT_EQ(ally.GetHP(), 9000);
    }
}

}  // namespace
