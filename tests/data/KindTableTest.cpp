// The sprite kinds against the pictures, the attack scripts and the routines that use them.
#include <map>
#include <set>
#include <string>

#include "data/ATTACK.h"
#include "data/AbiTable.h"
#include "data/Algo.h"
#include "data/CBChrPrm.h"
#include "data/CBtlPrm.h"
#include "data/Pictures.h"
#include "data/Portraits.h"
#include "support/BattleTest.h"

namespace {

using CBChrPrm::DATA_TABLE;

// Collects frames that a picture does not have and reports them together when the test ends, so
// that one run names all the bad kinds. The set folds the repeats that arise when a wrong frame
// stays up for many steps.
class KindTable : public BattleTest {
protected:
    void Need(int kind, int picture, int frame) {
        // Frames count from 0: a picture of four frames accepts 3 and refuses 4. Picture 0 counts
        // as no picture, so it is recorded whatever the frame.
        if (picture != 0 && frame >= 0 && frame < Img::INFO.at(picture).frames) return;
        missing.insert("kind " + std::to_string(kind) + " shows frame " + std::to_string(frame) + " of picture " +
                       std::to_string(picture));
    }

    void Watch() {
        // The last slot is included. What gets checked is the picture and frame on display, which
        // during a fight can differ from those in the kind's row.
        for (int slot = 0; slot <= Def::END_NUMBER_BWORK; ++slot) {
            const CBChrWork& work = Pool().Get(slot);
            if (work.IsUse() && !work.GetFlag(Def::BCHR_NODISP)) {
                Need(work.m_nPrmNo, work.GetDisplayChrH(), work.GetDisplayChrL());
            }
        }
    }

    void TearDown() override { EXPECT_EQ(missing, std::set<std::string>()); }

    std::set<std::string> missing;
};

// Creates the kinds one after another in the same slot and runs their animation for 80 steps,
// passing over those that start out hidden.
TEST_F(KindTable, IdleAnimationsStayInsideTheirPictures) {
    for (int kind = 0; kind < Kind::COUNT; ++kind) {
        CBChrWork& work = Pool().NewChr(Def::START_FIELD_BWORK, kind);
        if (work.GetFlag(Def::BCHR_NODISP)) continue;
        for (int step = 0; step < 80; ++step) {
            // Checking comes before Anim, so the frame a work is created with is tested too.
            Need(kind, work.GetDisplayChrH(), work.GetDisplayChrL());
            work.Anim();
        }
    }
}

// Reads poses straight from the scripts without playing a fight, so it also reaches poses that a
// fight might pass over.
TEST_F(KindTable, FightersHaveEveryPoseOfTheirAttacks) {
    const auto needPoses = [this](int kind, int script) {
        for (int step = 0; step < ATTACK::GetAttackLength(script); ++step) {
            // A negative pose names no frame, so that step of the script has nothing to check.
            if (const int pose = ATTACK::GetPose(script, step); pose >= 0) Need(kind, DATA_TABLE[kind].picture, pose);
        }
    };
    for (int kind = 0; kind < Kind::COUNT; ++kind) {
        const CBChrPrm::Row& row = DATA_TABLE[kind];
        // A kind without a stat row does not fight and needs neither a hurt nor an aria frame.
        if (row.stat == Stat::None) continue;
        Need(kind, row.picture, row.hurt);
        Need(kind, row.picture, row.aria);
        needPoses(kind, row.attack);
        needPoses(kind, row.speed);
    }
    // This second picture is not in the kind's row, so the loop above cannot reach it. It must
    // hold the same hurt frame and the first pose of its own script.
    Need(Kind::LordSuika, Img::SuikaDragon, DATA_TABLE[Kind::LordSuika].hurt);
    Need(Kind::LordSuika, Img::SuikaDragon, ATTACK::GetPose(ATTACK::ATK_BAHA, 0));
    // The scripts with poses of their own that only a weapon or a lesson brings.
    for (const auto& [kind, ability] : {std::pair{Kind::Varuna, AbiTable::K_AT_2REN},
                                        {Kind::Varuna, AbiTable::K_AT_LIGT},
                                        {Kind::Kamachi, AbiTable::K_AT_KAMA},
                                        {Kind::Kamachi, AbiTable::K_AT_SPED},
                                        {Kind::Mana, AbiTable::K_AT_MANA},
                                        {Kind::Mana, AbiTable::K_AT_MAN2}}) {
        needPoses(kind, AbiTable::GetAttack(ability));
    }
}

// Plays the scripts in real fights, once from the party's side and once from the enemy's, and
// looks at all works on display after each step. This catches extras and effects that the pose
// tables do not mention.
TEST_F(KindTable, EveryAttackShowsOnlyFramesThatExist) {
    for (int script = 1; script < ATTACK::COUNT; ++script) {
        if (script == Attack::DRAGON_FORM) continue;  // changes the picture to one that has LordSuika's frames only
        for (const bool fromParty : {true, false}) {
            Pool().Clear();
            // Varuna has every pose, and the abilities bring the doll, the sidestep, the scythe and the other extras.
            CBChrWork& attacker = Place(Kind::Varuna, fromParty ? 4 : 14);
            // The party's attacker gets the abilities below FIRE_PROOF, except those that are
            // attacks, since these bring scripts of their own. As an enemy it gets none, because
            // the loop condition fails at once.
            for (int ability = 0; fromParty && ability < Ability::FIRE_PROOF; ++ability) {
                if (!AbiTable::IsAttack(AbiTable::GetKind(ability))) attacker.m_Prm.m_Abi.Add(ability);
            }
            attacker.m_nDefAttack = script;
            CBChrWork& target = Dummy(fromParty ? 14 : 4);
            target.m_Prm.m_aPrm = {9999, 10, 5, 0};
            // Healing must follow the new stats, so that it fills the target up to them and the
            // fight does not end before the script does.
            target.HealAll();
            Fight();
            // The turn count is full before SetAttack is asked, and for a party member that call
            // must succeed. For an enemy it is not made at all.
            attacker.m_sumTurnCount = GAME::MAX_TURN_COUNT;
            ASSERT_TRUE(!fromParty || attacker.SetAttack());
            // Fifty steps beyond the script leave time for what it set going: a script of 60 steps
            // is watched for up to 110. The loop stops early if the battle ends.
            for (int step = 0; step < ATTACK::GetAttackLength(script) + 50 && BattleLib::IsBattleStart(); ++step) {
                Step();
                Watch();
            }
            BattleLib::Release();
        }
    }
}

TEST_F(KindTable, PropsHaveTheFramesTheirRoutinesPlay) {
    const std::pair<int, int> cases[] = {
        {Kind::StageDoor, Algo::PropOpen},
        {Kind::StageCellDoor, Algo::PropOpen},
        {Kind::Block, Algo::PropSink},
        {Kind::WoodBlock, Algo::PropSink},
        {Kind::GoldBlock, Algo::PropSink},
        {Kind::StageBarrier, Algo::PropOpenAndFade},
        {Kind::Egg, Algo::PropOpenAndFade},
        {Kind::CrackedWall, Algo::PropOpenQuickly},
        {Kind::CrackedWallTop, Algo::PropOpenQuickly},
        {Kind::FloorSwitch, Algo::PropPressed},
        {Kind::StageChest, Algo::ChestOpening},
        {Kind::Spikes, Algo::Spikes},
        {Kind::BallEmitter, Algo::BallEmitter},
        {Kind::WhirlwindVent, Algo::WhirlwindVent},
        {Kind::FieldFire, Algo::FieldFire},
        {Kind::SteamVent, Algo::SteamVent},
    };
    for (const auto& [kind, algo] : cases) {
        Pool().Clear();
        // Puts the routine under test in place of the one the kind was created with, so a door
        // opens without a player or a switch.
        Pool().NewChr(GAME::FIELD_CHR_START, kind).SetAlgo(algo);
        for (int step = 0; step < 90; ++step) {
            // The routines run first and the frames are checked after, so what is watched is the
            // state each step leaves behind.
            Pool().MoveArea(Def::START_FIELD_BWORK, Def::END_FLDEFC_BWORK);
            Watch();
        }
    }
    // These kinds are not played by a routine here; it is enough that their second frame exists.
    for (int kind : {Kind::TRE, Kind::TREM, Kind::TRET, Kind::BOX, Kind::FEENA, Kind::ROC_U}) {
        Need(kind, DATA_TABLE[kind].picture, 1);
    }
}

// Turns a fighter into a staircase in the same slot. Stats, experience, abilities and routine must
// go, while the battle cell and the field square survive, so a caller need not place the work
// again.
TEST_F(KindTable, SetReplacesAllButTheWorksPlace) {
    CBChrWork& work = Place(Kind::DeathCap, 15);
    work.m_nFieldXSqu = 6;
    EXPECT_EQ(work.GetHP(), 1000);
    EXPECT_EQ(work.m_sumExp, 31);
    EXPECT_EQ(work.m_nEnemyAlgo, GAME::ENALGO_MUSH);
    EXPECT_GT(work.GetAbility(AbiTable::K_LMIT), 0);

    CBChrPrm::Set(work, Kind::StairsDown);
    // The whole flag word is compared, so a flag left over from the fighter would fail as surely
    // as a missing one.
    EXPECT_EQ(work.GetFlagValue(),
              Def::BCHR_WORKUSE | Def::BCHR_MOVED | Def::BCHR_AVOID | Def::BCHR_SITAKASANE | Def::BCHR_NOATARI);
    EXPECT_EQ(work.GetAlgo(), Algo::None);
    EXPECT_EQ(work.m_nChrV, 1);
    EXPECT_EQ(work.GetHP(), 0);
    EXPECT_EQ(work.m_sumExp, 0);
    EXPECT_EQ(work.GetAbility(AbiTable::K_LMIT), 0);
    EXPECT_FALSE(work.IsDisplay());
    EXPECT_EQ(work.m_nBtlPos, 15);
    EXPECT_EQ(work.m_nFieldXSqu, 6);
}

TEST_F(KindTable, ReloadingStatsKeepsAbilitiesAndWoundsUnlessItHeals) {
    CBChrWork& work = Place(Kind::Puyo, 14, {Ability::LIMIT});
    work.m_Prm.m_sumHP = 7;
    // With false, the new row's abilities join the old ones and the 7 hit points stay. The call
    // below, without that argument, fills them to 140 and drops LIMIT.
    CBtlPrm::SetBtl(work.m_Prm, Stat::GiantSpider, false);
    EXPECT_EQ(work.GetHP(), 7);
    EXPECT_GT(work.GetAbility(AbiTable::K_LMIT), 0);
    EXPECT_GT(work.GetAbility(AbiTable::K_SWD10), 0);

    CBtlPrm::SetBtl(work.m_Prm, Stat::GiantSpider);
    EXPECT_EQ(work.GetHP(), 140);
    EXPECT_EQ(work.GetAbility(AbiTable::K_LMIT), 0);

    CBtlPrm::Set(work, 120);
    EXPECT_EQ(work.m_Prm.m_nBtlPrmNo, Stat::Peruka);
}

TEST(KindRows, EveryNamedStatRowHasAFighter) {
    for (int stat = 1; stat < Stat::COUNT; ++stat) {
        const int kind = CBChrPrm::BtlPrmToBChrPrm(stat);
        if (CBtlPrm::GetName(stat).empty()) {
            EXPECT_EQ(kind, 0) << stat;
            continue;
        }
        // Stat to kind and back must return to the start. A row without a name has no kind, which
        // the lookup reports as 0.
        EXPECT_EQ(CBChrPrm::BChrPrmToBtlPrm(kind), stat);
        EXPECT_EQ(CBChrPrm::GetPrm(kind, CBChrPrm::P_ALGO), Algo::Normal) << stat;
        EXPECT_GT(CBChrPrm::GetPrm(kind, CBChrPrm::P_ATTACK), 0) << stat;
    }
    // One kind to a fighter, but for two monsters that also stand mirrored on the maps; each has a shadow.
    std::map<int, int> kindsByStat;
    for (int kind = 0; kind < Kind::COUNT; ++kind) {
        if (DATA_TABLE[kind].stat == Stat::None) continue;
        ++kindsByStat[DATA_TABLE[kind].stat];
        EXPECT_NE(DATA_TABLE[kind].flags & Def::BCHR_SHADOW, 0) << kind;
    }
    for (const auto& [stat, kinds] : kindsByStat) {
        EXPECT_EQ(kinds, stat == Stat::Affogato || stat == Stat::MetalPuyo ? 2 : 1) << stat;
    }
    // The encyclopedia and the mimic take the first of two kinds.
    EXPECT_EQ(CBChrPrm::BtlPrmToBChrPrm(Stat::Affogato), Kind::Affogato);
    EXPECT_EQ(CBChrPrm::BtlPrmToBChrPrm(Stat::MetalPuyo), Kind::MetalPuyo);
}

// A clip's y counts down the whole sheet of stacked frames. With frames 100 high, y 230 means
// frame 2 at offset 30, so the clip may be at most 70 high.
TEST(KindRows, PortraitsLieInsideOneFrameOfTheirPictures) {
    for (const Portraits::Clip& clip : Portraits::Rows()) {
        const Img::Info& picture = Img::INFO.at(clip.image);
        EXPECT_LE(clip.x + clip.width, picture.width) << clip.number;
        EXPECT_LE(clip.y % picture.height + clip.height, picture.height) << clip.number;
        EXPECT_LT(clip.y / picture.height, picture.frames) << clip.number;
    }
}

}  // namespace
