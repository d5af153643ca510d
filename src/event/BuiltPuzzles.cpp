// Built scripts for the five chests and the number lock.
#include "actor/CBChrWork.h"
#include "app/DefLib.h"
#include "app/GameLib.h"
#include "app/Main.h"
#include "data/Cmd.h"
#include "event/EventFunc.h"
#include "event/Staging.h"
#include "player/PlayerLib.h"

using namespace Staging;

namespace EventFunc {
namespace {

// The lock's pattern has one bit per chest, so a change here also changes the range of patterns a
// map may ask for: 0 to 31 with five chests.
constexpr int CHEST_COUNT = 5;

// A bit for each open chest, the first chest's being the highest.
int OpenChests(int firstFlag) {
    int pattern = 0;
    // Doubling moves the earlier chests up one bit. With only the first and third chests open the
    // value runs 1, 2, 5, 10, 20.
    for (int chest = 0; chest < CHEST_COUNT; ++chest)
        pattern = 2 * pattern + (PlayerLib::GetFlag(firstFlag + chest) ? 1 : 0);
    return pattern;
}

}  // namespace

// The chests are the five works that follow the block.
Script CreateTreTrap5(const CBChrWork* chest, int solvedFlag, int blockWork, int firstFlag, int pattern) {
    if (PlayerLib::GetFlag(solvedFlag) || !chest) return {};
    // Chest works start at blockWork + 1. With block work 10, chest work 12 gives firstFlag + 1,
    // the second chest's flag.
    const int flag = firstFlag + chest->m_nWorkNo - blockWork - 1;
    const bool opens = !PlayerLib::GetFlag(flag);
    if (opens) {
        // The flag changes while the script is being built, not by a command in it, because
        // OpenChests below must already count this chest's new state.
        PlayerLib::SetFlag(flag);
    } else {
        PlayerLib::ResetFlag(flag);
    }

    ScriptBuilder script;
    MoveLid(script, opens);
    if (OpenChests(firstFlag) == pattern) {
        script.Add(Cmd::PLAYSE, Def::SE_JINGLE);
        LowerBlock(script, blockWork, solvedFlag, 24);
    }
    return script.Return();
}

Script CreateCashBox1(int flag, int code) {
    // Stored even if the box is already open, because CreateCashBox2 is given no flag and takes it
    // from here.
    Sys().m_nInputFlag = flag;
    if (PlayerLib::GetFlag(flag)) return {};
    ScriptBuilder script;
    script.Add(Cmd::NUMBER, code);
    for (int digit = 0; digit < DefLib::GetKeta(code); ++digit) script.Add(Cmd::INPUTN);
    return script.Add(Cmd::WAIT, BEAT).Add(Cmd::ENDN).Return();
}

Script CreateCashBox2(int item) {
    const int flag = Sys().m_nInputFlag;
    if (PlayerLib::GetFlag(flag)) return {};
    ScriptBuilder script;
    // Compared during building, so the number must have been entered by then. A wrong number
    // leaves the flag unset and the box can be tried again.
    if (GameLib::GetEventNumber() == Sys().m_nInputNumber) {
        MoveLid(script);
        script.Add(Cmd::ITEM, item).Add(Cmd::SET, flag);
    } else {
        script.Add(Cmd::PLAYSE, Def::SE_NG);
        Tell(script, u"暗証番号が違います。@S");
    }
    return script.Return();
}

}  // namespace EventFunc
