/*
 * Appends recurring runs of commands to a script that is being built. Nothing plays while these
 * functions run: the order of the Add calls is the order in which the commands play later. Values
 * taken from the game are those of the moment of building.
 */
#include "event/Staging.h"

#include "base/Def.h"
#include "base/GAME.h"
#include "base/StrLib.h"
#include "base/Values.h"
#include "data/EventDef.h"
#include "player/PlayerLib.h"

using namespace EventDef;

namespace Staging {

// The backdrop and both actors are exchanged between the two fades.
void SetStage(ScriptBuilder& script, int background, int propKind) {
    script.Add(Cmd::FADEIN, FRM_FADECHG).Add(Cmd::BG, background);
    script.Add(Cmd::CHAR, HEROINE_WORK, CHR_BRIS, HEROINE_CELL).Add(Cmd::CHAR, PROP_WORK, propKind, PROP_CELL);
    script.Add(Cmd::FADEOUT, FRM_FADECHG);
}

void EnterBattle(ScriptBuilder& script, int background) {
    script.Add(Cmd::ENCSTART).Add(Cmd::WAIT, FRM_ENCOUNT).Add(Cmd::ENCEND).Add(Cmd::BG, background).Add(Cmd::PARTY);
}

// Row 1 is the open lid and row 0 the closed one, applied to the work that EVTCHR stands for.
void MoveLid(ScriptBuilder& script, bool open) {
    script.Add(Cmd::WAIT, BEAT).Add(Cmd::PLAYSE, Def::SE_TREBOX);
    script.Add(Cmd::CHRL, EVTCHR, open ? 1 : 0).Add(Cmd::WAIT, BEAT);
}

// The gold counts only when the item is ITEMNO_NONE.
void Give(ScriptBuilder& script, int item, int gold) {
    if (item != GAME::ITEMNO_NONE) {
        script.Add(Cmd::ITEM, item);
    } else {
        script.Add(Cmd::GOLD, gold);
    }
}

void LowerBlock(ScriptBuilder& script, int blockWork, int flag, int wait) {
    script.Add(Cmd::LOOKCHR, blockWork).Add(Cmd::WAIT, wait);
    script.Add(Cmd::PLAYSE, Def::SE_DOOR).Add(Cmd::ALGO, blockWork, ALGO_BLOCK).Add(Cmd::WAIT, 20);
    LookAtHeroine(script);
    // The flag is set before F_UPDATE, so that the field is updated with it in force. A wait of 25
    // is halved to 12.
    script.Add(Cmd::WAIT, wait / 2).Add(Cmd::SET, flag).Add(Cmd::F_UPDATE);
}

// The player's square is written into the script as numbers, so a later move is not followed.
void LookAtHeroine(ScriptBuilder& script) {
    script.Add(Cmd::LOOKSQU, PlayerLib::GetXSqu(), PlayerLib::GetYSqu());
}

void Tell(ScriptBuilder& script, std::u16string_view text) {
    script.Add(Cmd::OPEN).Add(Cmd::MESS, text).Add(Cmd::CLOSE);
}

void HeroineSays(ScriptBuilder& script, std::u16string_view text) {
    script.Add(Cmd::OPEN).Add(Cmd::MESSCHR, MCHR_BRIS).Add(Cmd::MESS, text).Add(Cmd::CLOSE);
}

// Opens no window itself. The first line has no margin and each later one is indented, so that it
// lines up below the first.
void Say(ScriptBuilder& script, int indent, std::initializer_list<std::u16string_view> lines) {
    std::u16string margin;
    for (const std::u16string_view line : lines) {
        script.Add(Cmd::MESS, StrLib::Concat(margin, line));
        margin = StrLib::SetLengthZ(u"", indent);
    }
}

std::u16string Digits(int count) {
    return StrLib::NumberLeftZ(count, DefLib::GetKeta(count));
}

}  // namespace Staging
