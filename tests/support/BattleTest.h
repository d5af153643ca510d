// Battles without the game scene around them: the test places the fighters and steps the battle itself.
#pragma once

#include <initializer_list>

#include "actor/CBChrManage.h"
#include "app/DefLib.h"
#include "app/Main.h"
#include "battle/BattleLib.h"
#include "battle/BattleScreen.h"
#include "battle/EnemyLib.h"
#include "data/Kind.h"
#include "display/CBmpTable.h"
#include "display/CChrManage.h"
#include "display/CDrawDisplay.h"
#include "player/PlayerLib.h"
#include "support/GameTest.h"

class BattleTest : public GameTest {
protected:
    void SetUp() override { Boot(); }

    static CBChrManage& Pool() { return *Sys().m_BChr; }

    // Puts a fighter in the first free slot of the side that the cell belongs to.
    static CBChrWork& Place(int kind, int cell, std::initializer_list<int> abilities = {}) {
        const int side = BattleLib::IsLeftPos(cell) ? Def::BSEARCH_ENEMY : Def::BSEARCH_PLAYER;
        CBChrWork& work = Pool().NewChr(Pool().SearchWork(side)->m_nWorkNo, kind);
        work.SetBattlePos(cell);
        work.ResetFlag(Def::BCHR_MOVED);
        for (const int ability : abilities) work.m_Prm.m_Abi.Add(ability);
        return work;
    }

    // A fighter with round numbers, empty gauges and no abilities but the given ones.
    static CBChrWork& Dummy(int cell, std::initializer_list<int> abilities = {}) {
        CBChrWork& work = Place(Kind::Puyo, cell);
        work.m_Prm.m_Abi.Init();
        for (const int ability : abilities) work.m_Prm.m_Abi.Add(ability);
        work.m_Prm.m_aPrm = {400, 10, 5, 50};
        work.HealAll();
        work.m_sumTurnCount = 0;
        return work;
    }

    // Starts the battle and skips its banner.
    static void Fight(int mode = GAME::BTLMODE_NORMAL) {
        BattleLib::Start(mode);
        Sys().ResetBattleStart();
        BattleLib::StartMode(GAME::BTLALGO_BATTLE);
    }

    // Steps as the game scene does, but without the player's input and onto a canvas too small to take any time.
    static void Step(int steps = 1) {
        CDrawDisplay canvas;
        canvas.Create(1, 1);
        canvas.SetBG(Def::IMG_BG_PLAIN);
        for (int step = 0; step < steps; ++step) {
            ++Sys().m_nGameCount;
            BattleLib::Frame();
            if (BattleLib::IsBattleStart()) EnemyLib::Frame();
            Pool().MoveArea(Def::START_P1_BWORK, Def::END_EFFECT_BWORK);
            Pool().MoveArea(Def::START_NUMBER_BWORK, Def::END_NUMBER_BWORK);
            BattleScreen::Display(canvas, Pool());
            Sys().m_Char->Move();
            DefLib::GetBmpTable().Frame();
        }
    }
};
