// The commands of the interpreter, for its own use. Each reads its operands from the running script and returns
// whether the script rests until the next frame. data/Cmd.h lists the operands.
#pragma once

#include "event/CEventInt.h"

namespace EventCommands {

// The value is about frames and not about success: after GO_ON the next command can run in the
// same frame. Commands that wait, end the script or start a task return YIELD, and so does a jump
// that fails. A result that the script should test goes through SetResult() instead.
inline constexpr bool YIELD = true;
inline constexpr bool GO_ON = false;

// The limit for a facing operand, which therefore runs from 0 to 3.
inline constexpr int FACINGS = 4;

// Tells the script, through GAME::FLAG_ERROR, how a command that can fail went.
void SetResult(bool succeeded);

// CommandsFlow.cpp
bool Cmd_Label(CEventInt& event);
// Also the way out for Cmd_Return when no position is saved, and for Cmd_Skip when GFLAG_ROUTE is
// set.
bool Cmd_End(CEventInt& event);
bool Cmd_Wait(CEventInt& event);
bool Cmd_Jump(CEventInt& event);
// Leaves a position behind for Cmd_Return to take up again; Cmd_Jump leaves none.
bool Cmd_Call(CEventInt& event);
bool Cmd_Return(CEventInt& event);
bool Cmd_Skip(CEventInt& event);
bool Cmd_Set(CEventInt& event);
bool Cmd_Reset(CEventInt& event);
bool Cmd_If(CEventInt& event);
bool Cmd_Ifn(CEventInt& event);
bool Cmd_CmpI(CEventInt& event);
// Adds one choice, so a script runs it once per choice before Cmd_Select shows the list.
bool Cmd_SelItem(CEventInt& event);
bool Cmd_Select(CEventInt& event);
// First of three commands that belong together: this one opens the number and sets it up,
// Cmd_InputN rests while the player enters it, and Cmd_EndN removes it and reports the result.
bool Cmd_Number(CEventInt& event);
bool Cmd_InputN(CEventInt& event);
bool Cmd_EndN(CEventInt& event);
bool Cmd_QSave(CEventInt& event);
bool Cmd_CtrlKeep(CEventInt& event);
bool Cmd_Duck(CEventInt& event);

// CommandsScene.cpp
bool Cmd_FadeOut(CEventInt& event);
bool Cmd_FadeIn(CEventInt& event);
bool Cmd_WhiteOut(CEventInt& event);
bool Cmd_WhiteIn(CEventInt& event);
bool Cmd_Init(CEventInt& event);
bool Cmd_BG(CEventInt& event);
bool Cmd_Char(CEventInt& event);
bool Cmd_CharF(CEventInt& event);
bool Cmd_Enemy(CEventInt& event);
bool Cmd_WalkIn(CEventInt& event);
bool Cmd_Through(CEventInt& event);
bool Cmd_Walk(CEventInt& event);
bool Cmd_Del(CEventInt& event);
bool Cmd_Algo(CEventInt& event);
bool Cmd_ChrH(CEventInt& event);
bool Cmd_ChrL(CEventInt& event);
bool Cmd_Anim(CEventInt& event);
bool Cmd_Count(CEventInt& event);
bool Cmd_Vect(CEventInt& event);
bool Cmd_SetBPrm(CEventInt& event);
bool Cmd_SetBFlag(CEventInt& event);
bool Cmd_ClrVst(CEventInt& event);
bool Cmd_SetVst(CEventInt& event);
// Cmd_LibEnd finishes with this command and returns its value as its own, so any operand read here
// would have to follow that command's flag in the script.
bool Cmd_FieldUpdate(CEventInt& event);
bool Cmd_Dead(CEventInt& event);
bool Cmd_Effect(CEventInt& event);
bool Cmd_FldEfc(CEventInt& event);
bool Cmd_LookPos(CEventInt& event);
bool Cmd_LookPos2(CEventInt& event);
bool Cmd_MovePos(CEventInt& event);
bool Cmd_LookSqu(CEventInt& event);
bool Cmd_LookChr(CEventInt& event);

// CommandsMap.cpp
bool Cmd_MapPos(CEventInt& event);
bool Cmd_MapPosW(CEventInt& event);
bool Cmd_MapPosN(CEventInt& event);
bool Cmd_Hole(CEventInt& event);
bool Cmd_RetPos(CEventInt& event);
bool Cmd_RetPos2(CEventInt& event);
bool Cmd_Battle(CEventInt& event);
// Takes a quick-save ID after the mode, and notes where the script is to resume before the battle
// starts.
bool Cmd_BattleQS(CEventInt& event);
bool Cmd_Party(CEventInt& event);
bool Cmd_PartyS(CEventInt& event);
bool Cmd_EncStart(CEventInt& event);
bool Cmd_EncEnd(CEventInt& event);

// CommandsWindow.cpp
bool Cmd_Open(CEventInt& event);
bool Cmd_Close(CEventInt& event);
// The indent comes from the caller and not from the script. Like Cmd_DefaultMessage and Cmd_Boss,
// this has a second parameter, so it doesn't fit a plain pointer to bool(CEventInt&) without a
// wrapper.
bool Cmd_Mess(CEventInt& event, int indent);
bool Cmd_MessChr(CEventInt& event);
enum class StockLine { Reluctant, Bored, Impressed, Greeting, Puzzled, Bookshelf };
bool Cmd_DefaultMessage(CEventInt& event, StockLine line);
bool Cmd_Place(CEventInt& event);
bool Cmd_DPlace(CEventInt& event);
bool Cmd_OpenGold(CEventInt& event);
bool Cmd_OpenTail(CEventInt& event);
bool Cmd_OpenGTail(CEventInt& event);
bool Cmd_OpenBrave(CEventInt& event);
bool Cmd_OpenBook(CEventInt& event);
bool Cmd_OpenMaterial(CEventInt& event);
bool Cmd_CloseGold(CEventInt& event);
bool Cmd_Help(CEventInt& event);
bool Cmd_Control(CEventInt& event);
bool Cmd_Score(CEventInt& event);
bool Cmd_Staff(CEventInt& event);
bool Cmd_Shop(CEventInt& event);
bool Cmd_Comp(CEventInt& event);
bool Cmd_Lot(CEventInt& event);

// CommandsPlayer.cpp
bool Cmd_AddPty(CEventInt& event);
bool Cmd_DelPty(CEventInt& event);
// Opens a notice and rests until the next frame, while Cmd_AddItem changes the count without a
// notice and goes on.
bool Cmd_Item(CEventInt& event);
bool Cmd_Gold(CEventInt& event);
bool Cmd_AddItem(CEventInt& event);
// Leaves its result in GAME::FLAG_ERROR, as Cmd_SubGold and Cmd_EndN do. Each of them overwrites
// the last result, so a script has to test the flag before it runs another.
bool Cmd_SubItem(CEventInt& event);
bool Cmd_AddGold(CEventInt& event);
bool Cmd_SubGold(CEventInt& event);
bool Cmd_Heal(CEventInt& event);
bool Cmd_Heal2(CEventInt& event);
bool Cmd_Tweet(CEventInt& event);
bool Cmd_TwFlag(CEventInt& event);
bool Cmd_TweetCl(CEventInt& event);
bool Cmd_Dwf_Start(CEventInt& event);

// CommandsSound.cpp
bool Cmd_BGM(CEventInt& event);
bool Cmd_SE(CEventInt& event);
bool Cmd_PlaySE(CEventInt& event);
bool Cmd_PlayBGM(CEventInt& event);
bool Cmd_StopBGM(CEventInt& event);
bool Cmd_NoPopBGM(CEventInt& event);
bool Cmd_BossBGM(CEventInt& event);

// CommandsBuilt.cpp
bool Cmd_Tre(CEventInt& event);
bool Cmd_TreG(CEventInt& event);
bool Cmd_FieldTre(CEventInt& event);
bool Cmd_FieldTreG(CEventInt& event);
bool Cmd_FieldTreM(CEventInt& event);
bool Cmd_TreExpl(CEventInt& event);
bool Cmd_Purple(CEventInt& event);
bool Cmd_PotI(CEventInt& event);
bool Cmd_PotG(CEventInt& event);
bool Cmd_PotB(CEventInt& event);
bool Cmd_PotExpl(CEventInt& event);
bool Cmd_PotM(CEventInt& event);
// Unlike Cmd_PotM, which has one quick-save ID as its last operand, this reads a list of enemies
// that the ID closes.
bool Cmd_EPotM(CEventInt& event);
bool Cmd_Crystal(CEventInt& event);
bool Cmd_Maga(CEventInt& event);
bool Cmd_Door(CEventInt& event);
bool Cmd_Sacred(CEventInt& event);
bool Cmd_SwBlock(CEventInt& event);
bool Cmd_BlSwitch(CEventInt& event);
bool Cmd_BlSwitchL(CEventInt& event);
bool Cmd_Feena(CEventInt& event);
bool Cmd_GoldBlock(CEventInt& event);
bool Cmd_BreakWall(CEventInt& event);
bool Cmd_Mirror(CEventInt& event);
bool Cmd_Picture(CEventInt& event);
bool Cmd_BgMapChg(CEventInt& event);
bool Cmd_LookPlayer(CEventInt& event);
bool Cmd_TalkStart(CEventInt& event);
bool Cmd_Inn(CEventInt& event);
// Whether the event ends is chosen by the caller, not by an operand; Cmd_BossQS passes false for
// it.
bool Cmd_Boss(CEventInt& event, bool endsEvent);
bool Cmd_BossQS(CEventInt& event);
bool Cmd_Coin(CEventInt& event);
bool Cmd_TreTrap5(CEventInt& event);
bool Cmd_CashBox1(CEventInt& event);
bool Cmd_CashBox2(CEventInt& event);
bool Cmd_Liberty(CEventInt& event);
// Depends on the FLAG_ERROR left by what ran before, so no command that calls SetResult() should
// come in between.
bool Cmd_LibEnd(CEventInt& event);
bool Cmd_Evil(CEventInt& event);
bool Cmd_Melon(CEventInt& event);
bool Cmd_Dwf_End(CEventInt& event);
bool Cmd_Combo(CEventInt& event);

}  // namespace EventCommands
