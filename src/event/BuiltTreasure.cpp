// Built scripts for chests, pots, crystals and jewels.
#include "actor/CBChrWork.h"
#include "app/DefLib.h"
#include "base/GAME.h"
#include "base/UTF8.h"
#include "data/CBChrPrm.h"
#include "data/EventDef.h"
#include "data/Item.h"
#include "event/EventFunc.h"
#include "event/Staging.h"
#include "player/PlayerLib.h"

using namespace EventDef;
using namespace Staging;

namespace EventFunc {
namespace {

// clang-format off
constexpr int MATERIAL_TRE_TABLE[] = {
    // item, weight
    Item::F_DROP, 12,
    Item::W_DROP, 12,
    Item::A_DROP, 12,
    Item::E_DROP, 12,
    Item::WATER, 16,
    Item::EGG, 6,
    Item::POISON_ORE, 6,
    Item::STAR_TEAR, 3,
    Item::FLOUR, 3,
};
// clang-format on

void BreakPot(ScriptBuilder& script) {
    // The broken look is put on EVTCHR, the work that was touched, so this only suits events
    // started by touching a pot.
    script.Add(Cmd::SETBPRM, EVTCHR, CBChrPrm::PRM_BREAK_POT).Add(Cmd::PLAYSE, Def::SE_POT).Add(Cmd::WAIT, BEAT);
}

void Explode(ScriptBuilder& script, const CBChrWork& trap) {
    for (const int effect : {GAME::EFC_EXPL, GAME::EFC_FLD_FIRE}) {
        // The squares are read while the script is built and stored as plain numbers, so the
        // effects keep their place even if a command removes the trap's work.
        script.Add(Cmd::FLDEFC, effect, trap.GetFieldXSqu(), trap.GetFieldYSqu());
    }
}

void KnockOut(ScriptBuilder& script) {
    script.Add(Cmd::DEAD).Add(Cmd::WAIT, 3).Add(Cmd::PLAYSE, Def::SE_FIELD_DEAD);
}

}  // namespace

// The closed chest lifts its own lid during the wait.
Script CreateTreasure(int background, int flag, int item, int gold) {
    // Read once, so the stage, the wait and the gift all follow the same state even though the
    // script sets this flag at its end.
    const bool taken = PlayerLib::GetFlag(flag);
    ScriptBuilder script;
    SetStage(script, background, taken ? CBChrPrm::PRM_TREASURE_OPEN : CBChrPrm::PRM_TREASURE);
    script.Add(Cmd::WAIT, taken ? 48 : 60);
    if (taken) return script.Return();
    Give(script, item, gold);
    // The flag is set behind the gift, so the chest counts as taken only once the script has got
    // past handing it over.
    return script.Add(Cmd::SET, flag).Return();
}

Script CreateFieldTreasure(int flag, int item, int gold) {
    if (PlayerLib::GetFlag(flag)) return {};
    ScriptBuilder script;
    MoveLid(script);
    Give(script, item, gold);
    return script.Add(Cmd::SET, flag).Return();
}

Script CreateFieldMatTreasure(int flag) {
    // CreateFieldTreasure tests the flag as well. Testing it here first avoids drawing a random
    // item for a chest that is already empty.
    if (PlayerLib::GetFlag(flag)) return {};
    // The weights add up to 82, of which WATER has 16 and each of the four drops 12. The 0 means
    // no gold.
    return CreateFieldTreasure(flag, DefLib::GetRandTable(MATERIAL_TRE_TABLE), 0);
}

Script CreateTreasureExpl(const CBChrWork* chest) {
    if (!chest) return {};
    ScriptBuilder script;
    MoveLid(script);
    // The blast is placed at `chest` while the lid and DEL act on EVTCHR, so the caller has to
    // pass the event's own work. No flag is read or set, so the trap can go off again.
    Explode(script, *chest);
    script.Add(Cmd::DEL, EVTCHR);
    KnockOut(script);
    return script.Return();
}

// The enemies and the battle are the calling script's. The chest shuts again, in case that battle is not won.
Script CreatePurpleTreasure(int background) {
    ScriptBuilder script;
    MoveLid(script);
    EnterBattle(script, background);
    return script.Add(Cmd::WHITEOUT, FRM_FADECHG).Add(Cmd::CHRL, EVTCHR, 0).Return();
}

Script CreateFieldPot(int flag, int item, int gold) {
    ScriptBuilder script;
    BreakPot(script);
    // Tested after BreakPot, unlike in the field chests: an emptied pot still breaks, but gives
    // nothing.
    if (PlayerLib::GetFlag(flag)) return script.Return();
    Give(script, item, gold);
    return script.Add(Cmd::SET, flag).Return();
}

Script CreateBreakPot(int flag) {
    if (PlayerLib::GetFlag(flag)) return {};
    ScriptBuilder script;
    // SET comes before F_UPDATE so that the update already finds the pot's flag set.
    script.Add(Cmd::PLAYSE, Def::SE_POT).Add(Cmd::SET, flag).Add(Cmd::F_UPDATE);
    Tell(script, u"壷に触れると、壊れて粉々になってしまった。@S");
    return script.Return();
}

Script CreatePotExpl(const CBChrWork* pot) {
    if (!pot) return {};
    ScriptBuilder script;
    BreakPot(script);
    Explode(script, *pot);
    KnockOut(script);
    return script.Return();
}

Script CreatePotMonster(int background, int flag, int saveId) {
    // With no escorts the other builder's list holds the CHR_TUBOMI enemy alone.
    return CreateEPotMonster(background, flag, {}, saveId);
}

Script CreateEPotMonster(int background, int flag, std::span<const Enemy> escorts, int saveId) {
    if (PlayerLib::GetFlag(flag)) return {};
    ScriptBuilder script;
    Tell(script, u"この壷はツボミーだった！@S");
    // One command is put together across three statements: background, flag, a kind and cell for
    // each enemy, then saveId as the last operand. Nothing else may be added in between, or it
    // would be read as part of the enemy list. One escort makes three numbers follow PROP_CELL:
    // its kind, its cell and saveId.
    script.Add(Cmd::BOSSQS, background, flag, CHR_TUBOMI, PROP_CELL);
    for (const Enemy& escort : escorts) script.Add(escort.kind, escort.cell);
    return script.Add(saveId).Add(Cmd::F_UPDATE).Return();
}

Script Crystal(int background) {
    ScriptBuilder script;
    // A background of -1 asks for the current map's own backdrop.
    SetStage(script, background == -1 ? UTF8::GetBG(PlayerLib::GetMap()) : background, CHR_CRYS);
    return script.Add(Cmd::HEAL).Add(Cmd::RETPOS, GAME::RETPOS_CRYSTAL).Add(Cmd::WAIT, 48).Return();
}

Script CreateMaga(int flag, int item) {
    if (PlayerLib::GetFlag(flag)) return {};
    ScriptBuilder script;
    // Here the flag is set before the item is given, the reverse of the chests' order.
    script.Add(Cmd::WAIT, BEAT).Add(Cmd::SET, flag).Add(Cmd::DEL, EVTCHR);
    return script.Add(Cmd::WAIT, BEAT).Add(Cmd::ITEM, item).Return();
}

}  // namespace EventFunc
