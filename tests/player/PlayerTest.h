// A running game whose first slot holds a new game with the heroine in it.
#pragma once

#include <gmock/gmock.h>

#include <vector>

#include "app/Main.h"
#include "base/CSelObject.h"
#include "data/Kind.h"
#include "player/ItemLib.h"
#include "player/PlayerLib.h"
#include "support/GameTest.h"

class PlayerTest : public GameTest {
protected:
    void SetUp() override {
        Restart();
        Join(Kind::Peruka);
    }

    // Closes the game and reads the store anew.
    void Restart() {
        Launch();
        PlayerLib::SetSaveFileNo(0);
    }

    static CUserData& Slot() { return PlayerLib::GetSaveData(); }
    static CPObj_Mons& Heroine() { return Slot().GetMons(GAME::MONSNO_PLAYER); }
    static CPObj_Mons& Join(int kind, int start = 0) { return *Slot().AddParty(kind, start); }

    static void Teach(CPObj_Mons& member, int ability) {
        member.AddAP(AbiTable::GetAP(ability));
        member.LearnAbi(ability);
    }

    static std::vector<int> Labels(const CSelObject& list) {
        std::vector<int> labels(list.GetCount());
        for (int row = 0; row < list.GetCount(); ++row) labels[row] = list.GetLabel(row);
        return labels;
    }
};
