// Commands that steer a script: jumps, flags, choices, number entry and quick saves.
#include "app/DefLib.h"
#include "app/GameLib.h"
#include "app/Main.h"
#include "base/GAME.h"
#include "data/EventDef.h"
#include "data/EventFlag.h"
#include "event/Commands.h"
#include "player/ItemLib.h"
#include "player/PlayerLib.h"
#include "screen/WinLib.h"
#include "window/CTextSprite.h"

namespace EventCommands {
namespace {

// Reads a label and goes there if the condition holds.
bool JumpIf(CEventInt& event, bool condition) {
    // Read whether or not the jump is taken, or the script would go on with the label as its next
    // command.
    const int label = event.GetCode();
    // A jump that is taken goes on in the same frame, and so does a condition that fails. Only a
    // Jump() that returns false makes the script rest.
    return condition && !event.Jump(label) ? YIELD : GO_ON;
}

// SMALL and LE are opposites: for a count of 5 and a value of 3, SMALL fails and LE holds, and for
// a count equal to the value LE holds too. An unknown test fails, so the script goes on without a
// jump.
bool Compare(int count, int test, int value) {
    switch (test) {
        case EventDef::EQUAL: return count == value;
        case EventDef::SMALL: return count < value;
        case EventDef::LE: return count >= value;
        default: return false;
    }
}

}  // namespace

bool Cmd_Label(CEventInt& event) {
    // The label's number is an operand, so it has to be skipped when the script runs across the
    // label.
    event.GetCode();
    return GO_ON;
}

bool Cmd_End(CEventInt& event) {
    event.End();
    return YIELD;
}

bool Cmd_Wait(CEventInt& event) {
    event.m_nWait = event.GetCode();
    return YIELD;
}

bool Cmd_Jump(CEventInt& event) {
    return JumpIf(event, true);
}

bool Cmd_Call(CEventInt& event) {
    const int label = event.GetCode();
    // Saved after the label is read and before the jump, so that Cmd_Return goes on with the
    // command behind this one.
    event.PushPosition();
    return event.Jump(label) ? GO_ON : YIELD;
}

bool Cmd_Return(CEventInt& event) {
    return event.PopPosition() ? GO_ON : Cmd_End(event);
}

bool Cmd_Skip(CEventInt& event) {
    return GameLib::GetGameFlag(GAME::GFLAG_ROUTE) ? Cmd_End(event) : GO_ON;
}

bool Cmd_Set(CEventInt& event) {
    const int flag = event.GetCodeFlag();
    // The NOT bit turns the command round: the flag is cleared, after the bit is taken off to get
    // its real number.
    if (flag & GAME::EVFLAG_NOT) {
        PlayerLib::ResetFlag(flag & ~GAME::EVFLAG_NOT);
    } else {
        PlayerLib::SetFlag(flag);
    }
    return GO_ON;
}

bool Cmd_Reset(CEventInt& event) {
    PlayerLib::ResetFlag(event.GetCodeFlag());
    return GO_ON;
}

bool Cmd_If(CEventInt& event) {
    const int flag = event.GetCodeFlag();
    return JumpIf(event, CEventInt::GetEventFlag(flag));
}

bool Cmd_Ifn(CEventInt& event) {
    const int flag = event.GetCodeFlag();
    return JumpIf(event, !CEventInt::GetEventFlag(flag));
}

bool Cmd_CmpI(CEventInt& event) {
    const int item = event.GetIndex(GAME::MAX_ITEM);
    // The script gives the value before the test, while Compare() takes them the other way round.
    const int value = event.GetCode();
    const int test = event.GetCode();
    return JumpIf(event, Compare(ItemLib::GetCount(item), test, value));
}

bool Cmd_SelItem(CEventInt& event) {
    // The list outlives its menu. The first choice added after a Cmd_Select drops the old ones,
    // and those that follow find the mark reset and are added to the new list.
    if (std::exchange(event.m_bExistSelect, false)) event.m_Select.Clear();
    // Taken in a statement of its own, because the text stands before the code in the script and
    // the order of arguments in a call is not fixed.
    const std::u16string_view text = event.GetString();
    event.m_Select.Add(text, event.GetCode());
    return GO_ON;
}

bool Cmd_Select(CEventInt& event) {
    event.StartTask(CEventInt::TASKMODE_SELECT);
    event.m_bExistSelect = true;
    WinLib::OpenSelect(event.m_Select, CEventInt::SELECT_XPOS, CEventInt::SELECT_YPOS, event.m_Select.GetCount(),
                       /*scroll=*/false, /*close=*/false, CTextSprite::SELECT_FONT_SIZE);
    return YIELD;
}

bool Cmd_Number(CEventInt& event) {
    WinLib::OpenNumber();
    Sys().m_nInputNumber = event.GetCode();
    // Drops what was entered for an earlier number, so that each entry starts empty.
    Sys().m_anInput.clear();
    return GO_ON;
}

bool Cmd_InputN(CEventInt& event) {
    event.StartTask(CEventInt::TASKMODE_INPUT);
    WinLib::OpenInput();
    return YIELD;
}

bool Cmd_EndN(CEventInt& /*event*/) {
    WinLib::DeleteNumber();
    SetResult(Sys().m_nInputNumber == GameLib::GetEventNumber());
    return GO_ON;
}

bool Cmd_QSave(CEventInt& event) {
    event.QuickSave(event.GetCode());
    return GO_ON;
}

bool Cmd_CtrlKeep(CEventInt& /*event*/) {
    PlayerLib::SetFlag(GAME::FLAG_CONTROL);
    return GO_ON;
}

bool Cmd_Duck(CEventInt& /*event*/) {
    constexpr int DUCKS[] = {EventFlag::NOLI_DUCK_1, EventFlag::NOLI_DUCK_2, EventFlag::NOLI_DUCK_3};
    // All are cleared before one is set, so exactly one duck flag is on afterwards. Rand() must
    // give an index from 0 to 2.
    for (const int flag : DUCKS) PlayerLib::ResetFlag(flag);
    PlayerLib::SetFlag(DUCKS[DefLib::Rand(std::ssize(DUCKS))]);
    return GO_ON;
}

void SetResult(bool succeeded) {
    // Success clears the flag as well, so a failure from an earlier command can't be taken for
    // this one's.
    if (succeeded) {
        PlayerLib::ResetFlag(GAME::FLAG_ERROR);
    } else {
        PlayerLib::SetFlag(GAME::FLAG_ERROR);
    }
}

}  // namespace EventCommands
