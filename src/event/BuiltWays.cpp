// Built scripts for doors, switches, blocks and mirrors, and a few standard scenes.
#include "actor/CBChrWork.h"
#include "app/GameLib.h"
#include "base/GAME.h"
#include "base/UTF8.h"
#include "data/Algo.h"
#include "data/EventDef.h"
#include "data/EventFlag.h"
#include "event/EventFunc.h"
#include "event/Staging.h"
#include "player/ItemLib.h"
#include "player/PlayerLib.h"

using namespace EventDef;
using namespace Staging;

namespace EventFunc {
namespace {

constexpr int PRESSED_POSE = 1;
// The last of the block's poses; CreateGoldBlock steps through the lower ones to reach it.
constexpr int SUNK_POSE = 8;

// The door or barrier on the stage gives way.
Script OpenWay(ScriptBuilder& script, int routine, int sound, int flag) {
    // The opening motion and sound get 40 frames before the flag is set and the field is updated.
    // The routine runs on PROP_WORK, so the caller must have called SetStage first.
    script.Add(Cmd::WAIT, BEAT).Add(Cmd::ALGO, PROP_WORK, routine).Add(Cmd::PLAYSE, sound).Add(Cmd::WAIT, 40);
    return script.Add(Cmd::SET, flag).Add(Cmd::F_UPDATE).Return();
}

void Press(ScriptBuilder& script, int switchWork) {
    script.Add(Cmd::CHRL, switchWork, PRESSED_POSE).Add(Cmd::PLAYSE, Def::SE_SWITCH).Add(Cmd::WAIT, BEAT);
}

}  // namespace

Script CreateDoor(int key, int background, int flag) {
    if (PlayerLib::GetFlag(flag)) return {};
    ScriptBuilder script;
    SetStage(script, background, key == GAME::KEY_WORLD ? CHR_PRISON : CHR_DOOR);
    // Only the path with the key sets the flag. Without it the scene plays again at each try.
    if (PlayerLib::IsKey(key)) return OpenWay(script, ALGO_DOOR, Def::SE_DOOR, flag);
    script.Add(Cmd::WAIT, BEAT);
    HeroineSays(script, u"ペルカ「鍵がないかな？@S");
    return script.Return();
}

Script CreateSacred(int background, int flag) {
    if (PlayerLib::GetFlag(flag)) return {};
    ScriptBuilder script;
    SetStage(script, background, CHR_SACRED);
    // Two flags are at work: SACRED says whether she can pass barriers of this kind, while `flag`
    // records that this one is already open.
    if (PlayerLib::GetFlag(EventFlag::SACRED)) return OpenWay(script, ALGO_SACRED, Def::SE_DOKON, flag);
    HeroineSays(script, u"ペルカ「通れないー。@S");
    return script.Return();
}

Script SwBlock(int background, int flag) {
    if (PlayerLib::GetFlag(flag)) return {};
    ScriptBuilder script;
    SetStage(script, background, CHR_BLOCK);
    script.Add(Cmd::WALK, HEROINE_WORK, WALK_SPEED, WALK_FRONT_FRAME);
    // The wait covers the whole walk and 24 frames more. The flag is only read here, so the scene
    // repeats until something else sets it.
    return script.Add(Cmd::WAIT, WALK_FRONT_FRAME + 24).Return();
}

Script BlSwitch(int switchWork, int blockWork, int flag, int wait) {
    if (PlayerLib::GetFlag(flag)) return {};
    ScriptBuilder script;
    Press(script, switchWork);
    // The flag is handed on to LowerBlock together with the wait; this function adds no SET of its
    // own.
    LowerBlock(script, blockWork, flag, wait);
    return script.Return();
}

// A white flash hides the change.
Script CreateFeena(int switchWork, int targetWork, int flag) {
    // The target is needed for its position alone. If there is no such work, nothing happens and
    // the switch is not even pressed.
    const CBChrWork* target = GameLib::GetBChrWork(targetWork);
    if (PlayerLib::GetFlag(flag) || !target) return {};
    constexpr int FLASH = 6;
    ScriptBuilder script;
    Press(script, switchWork);
    script.Add(Cmd::LOOKSQU, target->GetFieldXSqu(), target->GetFieldYSqu()).Add(Cmd::WAIT, 48);
    script.Add(Cmd::PLAYSE, Def::SE_FEENA).Add(Cmd::WHITEIN, FLASH);
    // SET has to precede F_UPDATE, and both must stay between WHITEIN and WHITEOUT for the flash
    // to cover them.
    script.Add(Cmd::SET, flag).Add(Cmd::F_UPDATE).Add(Cmd::WHITEOUT, FLASH);
    // LOOKSQU has moved the view to the target, so it must be brought back before the event ends.
    LookAtHeroine(script);
    return script.Add(Cmd::WAIT, BEAT).Return();
}

Script CreateGoldBlock(int flag) {
    // Without a goldfish the block gives no response at all, not even a message.
    if (PlayerLib::GetFlag(flag) || ItemLib::GetCount(GAME::ITEMNO_GOLDFISH) == 0) return {};
    ScriptBuilder script;
    script.Add(Cmd::WAIT, 24).Add(Cmd::PLAYSE, Def::SE_DOOR);
    // Poses 1 to 7 last one frame each; pose 8 follows below and is held for a BEAT.
    for (int pose = 1; pose < SUNK_POSE; ++pose) script.Add(Cmd::CHRL, EVTCHR, pose).Add(Cmd::WAIT, 1);
    script.Add(Cmd::CHRL, EVTCHR, SUNK_POSE).Add(Cmd::WAIT, BEAT);
    return script.Add(Cmd::SET, flag).Add(Cmd::F_UPDATE).Return();
}

Script CreateBreakWall(int wallWork) {
    // Only the motion: no flag is read or set, so remembering the broken wall is left to the
    // caller.
    return ScriptBuilder().Add(Cmd::ALGO, wallWork, Algo::PropOpenQuickly).Add(Cmd::WAIT, BEAT).Return();
}

// She steps out of the mirror, onto the cell below it.
Script CreateMirror(int mirrorWork) {
    const CBChrWork* mirror = GameLib::GetBChrWork(mirrorWork);
    if (!mirror) return {};
    ScriptBuilder script;
    // Positions are in squares and a cell is two squares high, so a mirror at y 10 puts her at y
    // 12. MAPPOSW still lacks its last operand, the facing, which the next statement adds.
    script.Add(Cmd::MAPPOSW, PlayerLib::GetMap(), mirror->GetFieldXSqu(), mirror->GetFieldYSqu() + 2);
    return script.Add(GAME::FIELDMOVE_DOWN).Return();
}

Script CreateBgChg(int map, int x, int y, int facing) {
    ScriptBuilder script;
    // FADEIN covers the picture and FADEOUT uncovers it, so INIT and the new backdrop have to
    // stand between them to stay out of sight.
    script.Add(Cmd::BGM, UTF8::GetBGM(map)).Add(Cmd::FADEIN, FRM_FADECHG).Add(Cmd::INIT);
    script.Add(Cmd::BG, UTF8::GetBG(map)).Add(Cmd::FADEOUT, FRM_FADECHG);
    script.Add(Cmd::PLACE, UTF8::GetPlace(map)).Add(Cmd::WAIT, 24);
    return script.Add(Cmd::MAPPOSN, map, x, y, facing).Return();
}

Script LookFieldPlayer() {
    ScriptBuilder script;
    // The fade is needed only when a backdrop hides the field. The test is made while the script
    // is built, so build it when it is about to run.
    if (!GameLib::IsField()) script.Add(Cmd::FADEIN, FRM_FADECHG).Add(Cmd::BG, BG_FIELD).Add(Cmd::FADEOUT, FRM_FADECHG);
    LookAtHeroine(script);
    return script.Add(Cmd::WAIT, BEAT).Return();
}

Script CreateTalkStart(int background, int kind) {
    ScriptBuilder script;
    // Only the stage is set; the talk itself has to come from the calling script.
    SetStage(script, background, kind);
    return script.Return();
}

Script Inn() {
    ScriptBuilder script;
    // The healing takes place while the screen is covered. No price is taken here.
    script.Add(Cmd::PLAYSE, Def::SE_INN).Add(Cmd::FADEIN, FRM_FADECHG).Add(Cmd::HEAL2).Add(Cmd::WAIT, BEAT);
    return script.Add(Cmd::FADEOUT, FRM_FADECHG).Return();
}

}  // namespace EventFunc
