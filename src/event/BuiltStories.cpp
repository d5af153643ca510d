// Built scripts for the story's set pieces: the false goddess, the orbs, the melon, the dwarf and the combo record.
#include <algorithm>
#include <array>

#include "app/DefLib.h"
#include "base/Def.h"
#include "base/GAME.h"
#include "base/StrLib.h"
#include "data/AbiTable.h"
#include "data/EventDef.h"
#include "data/EventFlag.h"
#include "data/Item.h"
#include "data/ItemTable.h"
#include "data/Stat.h"
#include "event/EventFunc.h"
#include "event/Staging.h"
#include "player/ItemLib.h"
#include "player/PlayerLib.h"

using namespace EventDef;
using namespace Staging;
using StrLib::Concat;

namespace EventFunc {
namespace {

constexpr int PARTY_INDENT = 5;
constexpr int STATUE_INDENT = 6;
constexpr int DWARF_INDENT = 3;

constexpr int ORB_COUNT = 7;
// The cave scene puts CHR_VALC on PROP_WORK, so the orb needs a work of its own.
constexpr int ORB_WORK = PROP_WORK + 1;

constexpr int MINUTE = 60;
// 300 seconds. The limit itself still counts as too early; the first gift comes at 301.
constexpr int DWARF_LEAST_TIME = 5 * MINUTE;

// One row serves waits shorter than `below` and gives a count from `least` to `most`, both
// included.
struct Haul {
    int below;  // seconds
    int least;
    int most;
};
// The rows must stay in ascending order of `below`, because the search takes the first one that
// fits. The last row also serves every longer wait, so its own limit is not tested.
constexpr std::array<Haul, 7> MATERIAL_COUNT = {{
    {10 * MINUTE, 2, 4},
    {20 * MINUTE, 5, 9},
    {40 * MINUTE, 9, 16},
    {60 * MINUTE, 13, 22},
    {90 * MINUTE, 18, 30},
    {120 * MINUTE, 21, 33},
    {180 * MINUTE, 24, 36},
}};

void AdmireStatue(ScriptBuilder& script) {
    script.Add(Cmd::MESSCHR, MCHR_BRIS);
    Say(script, PARTY_INDENT, {u"ペルカ「わー、これがあの有名な女神像かー。", u"本物はやっぱり立派だねー。@S"});
}

// Adds what the member with this stat row says to the statue. Returns whether that provokes it.
bool FaceStatue(ScriptBuilder& script, int speaker) {
    switch (speaker) {
        case Stat::Peruka:
            // The two speakers who do not provoke the statue raise FLAG_ERROR, which
            // CreateLiberty's script has reset at its start. It is a command and so takes effect
            // when the script runs, not while it is built.
            script.Add(Cmd::SET, GAME::FLAG_ERROR);
            AdmireStatue(script);
            return false;
        case Stat::Varuna:
            script.Add(Cmd::MESSCHR, MCHR_VALC);
            Say(script, PARTY_INDENT,
                {u"ヴァルナ「本で読んだが、本物はこの何十倍も大きい。", u"つまりこれは偽物だ。@S@C"});
            script.Add(Cmd::MESSCHR, MCHR_MEGAMI);
            Say(script, STATUE_INDENT, {u"自由の女神「きーっ、よくも見破ったわね！", u"ずっと息を止めてたのに！@S"});
            return true;
        case Stat::Mana:
            script.Add(Cmd::SET, GAME::FLAG_ERROR).Add(Cmd::MESSCHR, MCHR_MANA);
            script.Add(Cmd::MESS, u"マーナ「石像ですぅ。ここが有名なイースター島ですかぁ？@S@C");
            script.Add(Cmd::MESSCHR, MCHR_MEGAMI).Add(Cmd::MESS, u"自由の女神「……それはモアイよ。@S");
            return false;
        case Stat::Sylphy:
            script.Add(Cmd::MESSCHR, MCHR_SILF);
            Say(script, PARTY_INDENT, {u"シルフィ「この像、動きそうだゾウ。@S", u"あはは！　ほら、いま笑ったよ！@S@C"});
            script.Add(Cmd::MESSCHR, MCHR_MEGAMI);
            Say(script, STATUE_INDENT, {u"自由の女神「わ、笑ってないわよ！", u"そんな駄洒落で笑うもんですか！@S"});
            return true;
        // Anyone without a line of their own still provokes the statue, so the battle follows
        // without a word.
        default: return true;
    }
}

int DwarfGrain() {
    // The order decides if more than one flag is set: fire goes before water, and water before
    // air. With none of the three set he gathers E_DROP.
    if (PlayerLib::GetFlag(EventFlag::IRON_DWARF_FIRE)) return Item::F_DROP;
    if (PlayerLib::GetFlag(EventFlag::IRON_DWARF_WATER)) return Item::W_DROP;
    if (PlayerLib::GetFlag(EventFlag::IRON_DWARF_AIR)) return Item::A_DROP;
    return Item::E_DROP;
}

// Adds the grains. Returns the line that tells of it.
std::u16string HandOver(ScriptBuilder& script, int grain, int count) {
    // Only the item and the sound are added here. The text goes back to the caller because the two
    // gifts show it with different commands, MESS3 for the last gift and MESS for the ordinary
    // one.
    script.Add(Cmd::ADDITEM, grain, count).Add(Cmd::PLAYSE, Def::SE_GETITEM);
    return Concat(ItemTable::GetName(grain), u"を", Digits(count), u"貰った！@S");
}

// Once the clock has stopped he could never be waited for again.
Script DwarfsLastGift(ScriptBuilder& script) {
    Say(script, DWARF_INDENT,
        {u"@C小人「なんと、時計が止まるまで遊んだのか！", u"たいしたもんだ。わしの負けだよ。",
         u"元素粒を全種類、持てるだけ持ってけ。@S@C"});
    script.Add(Cmd::MESSCHR, MCHR_NONE);
    for (const int grain : {Item::F_DROP, Item::W_DROP, Item::A_DROP, Item::E_DROP}) {
        const std::u16string line = HandOver(script, grain, GAME::MAX_ITEM_IND);
        // Only the E_DROP line gets the extra @C, so that grain has to stay last in the list
        // above.
        script.Add(Cmd::MESS3, Concat(line, grain == Item::E_DROP ? u"@C" : u""));
    }
    script.Add(Cmd::MESSCHR, MCHR_DWARF).Add(Cmd::MESS, u"小人「これで元素粒集めはおしまいだ。あー、くたびれた。@S");
    // Like the visit that comes too early, this closes the window and raises FLAG_ERROR.
    // IRON_DWARF_END is set here and on no other path of CreateDwarf.
    return script.Add(Cmd::CLOSE).Add(Cmd::SET, EventFlag::IRON_DWARF_END).Add(Cmd::SET, GAME::FLAG_ERROR).Return();
}

}  // namespace

// The heroine is always taken in, so the statue is only unmasked while she is off the grid.
Script CreateLiberty(int background, int prerequisiteFlag, int saveId) {
    ScriptBuilder script;
    // FLAG_ERROR is cleared first so that its value afterwards comes from this scene alone. It
    // ends up set when the heroine is alone or when the speaker does not provoke the statue.
    script.Add(Cmd::RESET, GAME::FLAG_ERROR).Add(Cmd::FADEIN, FRM_FADECHG).Add(Cmd::BG, background);
    script.Add(Cmd::CHAR, Def::START_P2_BWORK, CHR_MEGAMI, PROP_CELL);
    // Without the prerequisite the heroine is placed by hand instead of by PARTY, and the scene
    // ends with no battle.
    if (!PlayerLib::GetFlag(prerequisiteFlag)) {
        script.Add(Cmd::SET, GAME::FLAG_ERROR).Add(Cmd::CHAR, HEROINE_WORK, CHR_BRIS, HEROINE_CELL);
        script.Add(Cmd::FADEOUT, FRM_FADECHG).Add(Cmd::OPEN);
        AdmireStatue(script);
        return script.Add(Cmd::CLOSE).Return();
    }
    script.Add(Cmd::PARTY).Add(Cmd::FADEOUT, FRM_FADECHG).Add(Cmd::OPEN);
    // The result is kept because the spoken lines must stand before CLOSE and the battle after it.
    const bool provoked = FaceStatue(script, PlayerLib::GetBattleEventChr());
    script.Add(Cmd::CLOSE);
    if (provoked) script.Add(Cmd::BATTLEQS, BT_NORMAL, saveId);
    return script.Return();
}

Script CreateEvil(int flag) {
    if (PlayerLib::GetFlag(flag)) return {};
    ScriptBuilder script;
    script.Add(Cmd::FADEIN, FRM_FADECHG).Add(Cmd::BG, BG_CAVE).Add(Cmd::CHAR, HEROINE_WORK, CHR_BRIS, HEROINE_CELL);
    script.Add(Cmd::CHAR, PROP_WORK, CHR_VALC, 1).Add(Cmd::CHAR, ORB_WORK, CHR_EVIL_ON, PROP_CELL);
    script.Add(Cmd::FADEOUT, FRM_FADECHG).Add(Cmd::OPEN);
    script.Add(Cmd::MESSCHR, MCHR_BRIS).Add(Cmd::MESS, u"ペルカ「なにこれ。飴玉？@S@C");
    script.Add(Cmd::MESSCHR, MCHR_VALC);
    script.Add(Cmd::MESS, Concat(u"ヴァルナ「", ItemTable::GetName(Item::CURSED_ORB), u"だ。なめるなよ。@S@C"));
    script.Add(Cmd::MESSCHR, MCHR_BRIS);
    Say(script, PARTY_INDENT, {u"ペルカ「７つそろうと、竜神さまが来るんだっけ。", u"じゃあ、もらっとこー。@S"});
    script.Add(Cmd::CLOSE).Add(Cmd::WALK, HEROINE_WORK, WALK_SPEED, WALK_FRONT_FRAME);
    // The wait outlasts the walk by 10 frames, so the orb changes to its CHR_EVIL_OFF look only
    // after she has arrived.
    script.Add(Cmd::WAIT, WALK_FRONT_FRAME + 10).Add(Cmd::CHAR, ORB_WORK, CHR_EVIL_OFF, PROP_CELL).Add(Cmd::WAIT, 2);
    script.Add(Cmd::ITEM, Item::CURSED_ORB).Add(Cmd::SET, flag).Add(Cmd::F_UPDATE);
    // The count is read while the script is built, before its ITEM command has run. Six orbs in
    // hand therefore mean that this one is the seventh. Comparing with ORB_COUNT itself would miss
    // the moment.
    if (ItemLib::GetCount(Item::CURSED_ORB) == ORB_COUNT - 1) {
        script.Add(Cmd::WAIT, 24).Add(Cmd::OPEN).Add(Cmd::MESSCHR, MCHR_VALC);
        Say(script, PARTY_INDENT,
            {u"ヴァルナ「これで７つ、すべてそろったな。", u"地上へ戻って、竜神を呼んでみよう。@S@C"});
        script.Add(Cmd::CLOSE);
    }
    return script.Return();
}

Script CreateMelon() {
    // FLAG_ERROR is changed directly here, not by script commands, because the failing path
    // returns an empty script that could not carry a SET. The caller can read the flag as soon as
    // the builder returns.
    PlayerLib::ResetFlag(GAME::FLAG_ERROR);
    if (PlayerLib::GetPartyAbiPower(AbiTable::K_MELN) == 0) {
        PlayerLib::SetFlag(GAME::FLAG_ERROR);
        return {};
    }
    ScriptBuilder script;
    Tell(script, u"台に置かれたメロンがゆっくりと震えだし、そして目を開いた！@S");
    return script.Return();
}

// The caller has the window open. It is left open only when he has brought something and can be sent out again.
Script CreateDwarf() {
    PlayerLib::ResetFlag(GAME::FLAG_ERROR);
    const int seconds = PlayerLib::GetDwarf();
    ScriptBuilder script;
    script.Add(Cmd::MESSCHR, MCHR_DWARF);
    // This test has to come before the next one: -1 marks the stopped clock and would also pass as
    // a time below the least wait.
    if (seconds == -1) return DwarfsLastGift(script);
    if (seconds <= DWARF_LEAST_TIME) {
        Say(script, DWARF_INDENT,
            {u"@C小人「おいおい、気が早いな。", u"まだ靴ひもを結んだところだ。", u"もう少ししてから来てくれ。@S"});
        return script.Add(Cmd::CLOSE).Add(Cmd::SET, GAME::FLAG_ERROR).Return();
    }
    const int grain = DwarfGrain();
    script.Add(Cmd::MESS, Concat(u"@C小人「ほれ、", ItemTable::GetName(grain), u"を集めておいたぞ。@S@C"));
    script.Add(Cmd::MESSCHR, MCHR_NONE);
    // The count is drawn once, during building, and HandOver uses the same number for the item
    // command and for the text, so the two agree.
    const std::u16string line = HandOver(script, grain, GetMaterialCount(seconds));
    return script.Add(Cmd::MESS, line).Return();
}

int GetMaterialCount(int seconds) {
    // The search stops one short of the end, so a miss yields the last row and the result can
    // always be dereferenced. 1800 seconds passes the limits 600 and 1200 and stops at 2400, which
    // gives 9 to 16. Exactly 600 already belongs to the second row.
    const auto* haul = std::find_if(MATERIAL_COUNT.begin(), MATERIAL_COUNT.end() - 1,
                                    [seconds](const Haul& row) { return seconds < row.below; });
    // The + 1 makes `most` reachable: for 9 to 16 there are 8 possible counts, and Rand is given
    // 8.
    return haul->least + DefLib::Rand(haul->most - haul->least + 1);
}

Script CreateCombo() {
    // The record is turned into text now, so the script shows its value at the time of building.
    const std::u16string record = Digits(PlayerLib::GetPrm(GAME::SAVEPRM_COMBO));
    return ScriptBuilder().Add(Cmd::MESS3, Concat(u"ちなみに、現在のコンボ記録は", record, u"です。@S@C")).Return();
}

}  // namespace EventFunc
