/*
 * Raises the experience and AP of the party members that exist in the current save, and turns the
 * debug speed setting into a factor for timers.
 */
#include "app/DebugLib.h"

#include "app/GameLib.h"
#include "app/Main.h"
#include "player/CUserData.h"

namespace DebugLib {

void LevelUp(int levels) {
    for (CPObj_Mons& member : GameLib::GetUserData().m_aMons) {
        if (!member.IsExist()) continue;
        // Each round adds just the experience still missing, so the gap is read anew every time.
        for (int level = 0; level < levels; ++level) member.AddExp(member.GetNext() - member.GetExp());
    }
}

void GetAP(int ap) {
    for (CPObj_Mons& member : GameLib::GetUserData().m_aMons) {
        if (member.IsExist()) member.AddAP(ap);
    }
}

int GetTimeRatio() {
    switch (Sys().m_nDebGameSpeed) {
        case 0: return 1;
        case 1: return 10;
        default: return 60;
    }
}

void SetBottom(std::u16string_view text) {
    Sys().m_strDebStr = text;
}

}  // namespace DebugLib
