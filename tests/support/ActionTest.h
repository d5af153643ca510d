// A battle in which nobody acts unless the test says so, and which does not end when a side has fallen.
#pragma once

#include <algorithm>
#include <functional>

#include "battle/action/AttackStep.h"
#include "data/AbiTable.h"
#include "data/Pictures.h"
#include "support/BattleTest.h"

class ActionTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Reset();
    }

    static void Reset() {
        Pool().Clear();
        Fight();
    }

    // A dummy that has been drawn once and can take a great many hits.
    static CBChrWork& Sturdy(int cell, std::initializer_list<int> abilityKinds = {}) {
        CBChrWork& work = Dummy(cell);
        for (const int kind : abilityKinds) Grant(work, kind);
        work.m_Prm.m_aPrm[CBtlParam::P_MAXHP] = 9000;
        work.HealAll();
        work.SetDispPos();
        return work;
    }

    // The first ability of a kind.
    static void Grant(CBChrWork& work, int abilityKind) {
        for (int id = 0; id < AbiTable::COUNT; ++id) {
            if (AbiTable::GetKind(id) == abilityKind) return work.m_Prm.m_Abi.Add(id);
        }
        FAIL() << "no ability of kind " << abilityKind;
    }

    // Starts a script against the middle row, whatever the attacker's gauges and abilities.
    static void Begin(CBChrWork& attacker, int script) {
        attacker.InitAttack(script);
        attacker.m_nAttackLine = 1 + (attacker.IsPlayer() ? GAME::BTLLINE_ENEMY : GAME::BTLLINE_PLAYER);
        attacker.SetAlgo(GAME::ALGO_ATTACK);
        attacker.ResetFlag(Def::BCHR_COUNTER | Def::BCHR_REFLEX | Def::BCHR_ATTACKED | Def::BCHR_NOANIM);
        Action::SetAttackPattern(attacker);
    }

    static bool HasFrame(const CBChrWork& work) {
        const int picture = work.GetDisplayChrH();
        return picture > 0 && picture < std::ssize(Img::INFO) && work.m_nChrV >= 0 &&
               work.m_nChrV < Img::INFO[picture].frames;
    }

    // Moves every work, and fails when an effect or a figure then shows a frame that its picture lacks.
    static void Move(int moves = 1) {
        for (int move = 0; move < moves; ++move) {
            Pool().MoveArea(Def::START_P1_BWORK, Def::END_EFFECT_BWORK);
            Pool().MoveArea(Def::START_NUMBER_BWORK, Def::END_NUMBER_BWORK);
            for (CBChrWork& work : Pool().Slots(0, Def::END_NUMBER_BWORK)) {
                if (!work.IsUse() || work.GetFlag(Def::BCHR_NODISP)) continue;
                work.SetDispPos();
                if (work.m_nWorkNo < Def::START_EFFECT_BWORK || HasFrame(work)) continue;
                ADD_FAILURE() << "kind " << work.m_nPrmNo << " shows frame " << work.m_nChrV << " of picture "
                              << work.GetDisplayChrH();
                work.Delete();
            }
        }
    }

    [[nodiscard]] static bool MoveUntil(const std::function<bool()>& condition, int moves = 600) {
        for (; moves > 0 && !condition(); --moves) Move();
        return condition();
    }

    static int CountEffects(int kind) {
        return static_cast<int>(std::ranges::count_if(Pool().Range(Def::BSEARCH_EFFECT), [&](const CBChrWork& work) {
            return work.IsUse() && work.m_nPrmNo == kind;
        }));
    }

    // The kind of the first effect or figure in the pool; -1 when there is none.
    static int Leftover() {
        for (const int range : {Def::BSEARCH_EFFECT, Def::BSEARCH_NUMBER}) {
            for (const CBChrWork& work : Pool().Range(range)) {
                if (work.IsUse()) return work.m_nPrmNo;
            }
        }
        return -1;
    }

    static void ExpectPoolToEmpty() {
        EXPECT_TRUE(MoveUntil([] { return Leftover() < 0; })) << "kind " << Leftover() << " never ends";
    }

    static void FillEffectPool() {
        while (Pool().CreateWork(Def::BSEARCH_EFFECT, Kind::Barrel, 0, 0)) {
        }
    }
};
