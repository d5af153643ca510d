// Commands that hand their operands to a builder and run the script that it returns.
#include <array>
#include <vector>

#include "base/GAME.h"
#include "data/QSaveTable.h"
#include "event/CKoinKing.h"
#include "event/Commands.h"
#include "event/EventFunc.h"
#include "player/ItemLib.h"
#include "player/PlayerLib.h"

namespace EventCommands {
namespace {

// Frames that the camera is given to reach a switch's block.
constexpr int NEAR_BLOCK_WAIT = 24;
constexpr int FAR_BLOCK_WAIT = 48;

// Closes a list of enemies that has no quick-save ID, and is the saveId of a list in which no ID
// was met.
constexpr int END_OF_LIST = -1;

// Reads COUNT operands in script order. The loop fixes that order, whereas several GetCode() calls
// among the arguments of one function could run in any order and swap the operands. The names in
// each structured binding below must therefore stand in the order of the script.
template <std::size_t COUNT>
std::array<int, COUNT> Read(CEventInt& event) {
    std::array<int, COUNT> operands{};
    for (int& operand : operands) operand = event.GetCode();
    return operands;
}

struct EnemyList {
    std::vector<EventFunc::Enemy> enemies;
    int saveId = END_OF_LIST;
};

// Pairs of a kind and a cell, up to a quick-save ID or else to END_OF_LIST.
EnemyList ReadEnemies(CEventInt& event, bool toSaveId) {
    EnemyList list;
    // Also ends the loop when the event stops executing before the closing value is met; saveId
    // then keeps END_OF_LIST.
    while (event.IsExecute()) {
        const int first = event.GetCode();
        // The closing value is consumed, so reading goes on behind it. The operands 12, 40, 15,
        // 41, -1 give two enemies, of kind 12 in cell 40 and of kind 15 in cell 41. When toSaveId
        // is set, the first value of a pair that reaches QS_ is the ID, so kinds must stay below
        // QS_, and -1 doesn't close the list.
        if (toSaveId ? first >= QSaveTable::QS_ : first == END_OF_LIST) {
            list.saveId = first;
            break;
        }
        list.enemies.push_back({first, event.GetCode()});
    }
    return list;
}

// The shared last step of the commands below. They read all their operands before they come here,
// because those belong to the script that is running now. GO_ON lets the built script start
// without a frame of rest.
bool Run(CEventInt& event, Script script) {
    event.RunDynamicEvent(std::move(script));
    return GO_ON;
}

}  // namespace

// One builder serves both kinds of treasure: here the gold is 0, and in Cmd_TreG the item is
// ITEMNO_NONE. The field treasures and the pots follow the same pattern, but take no background.
bool Cmd_Tre(CEventInt& event) {
    const auto [background, flag, item] = Read<3>(event);
    return Run(event, EventFunc::CreateTreasure(background, flag, item, 0));
}

bool Cmd_TreG(CEventInt& event) {
    const auto [background, flag, gold] = Read<3>(event);
    return Run(event, EventFunc::CreateTreasure(background, flag, GAME::ITEMNO_NONE, gold));
}

bool Cmd_FieldTre(CEventInt& event) {
    const auto [flag, item] = Read<2>(event);
    return Run(event, EventFunc::CreateFieldTreasure(flag, item, 0));
}

bool Cmd_FieldTreG(CEventInt& event) {
    const auto [flag, gold] = Read<2>(event);
    return Run(event, EventFunc::CreateFieldTreasure(flag, GAME::ITEMNO_NONE, gold));
}

bool Cmd_FieldTreM(CEventInt& event) {
    return Run(event, EventFunc::CreateFieldMatTreasure(event.GetCode()));
}

// Has no operand: the builder gets the character that the event belongs to, as it does in
// Cmd_PotExpl.
bool Cmd_TreExpl(CEventInt& event) {
    return Run(event, EventFunc::CreateTreasureExpl(event.GetEventChr()));
}

bool Cmd_Purple(CEventInt& event) {
    return Run(event, EventFunc::CreatePurpleTreasure(event.GetCode()));
}

bool Cmd_PotI(CEventInt& event) {
    const auto [flag, item] = Read<2>(event);
    return Run(event, EventFunc::CreateFieldPot(flag, item, 0));
}

bool Cmd_PotG(CEventInt& event) {
    const auto [flag, gold] = Read<2>(event);
    return Run(event, EventFunc::CreateFieldPot(flag, GAME::ITEMNO_NONE, gold));
}

bool Cmd_PotB(CEventInt& event) {
    return Run(event, EventFunc::CreateBreakPot(event.GetCode()));
}

bool Cmd_PotExpl(CEventInt& event) {
    return Run(event, EventFunc::CreatePotExpl(event.GetEventChr()));
}

bool Cmd_PotM(CEventInt& event) {
    const auto [background, flag, saveId] = Read<3>(event);
    return Run(event, EventFunc::CreatePotMonster(background, flag, saveId));
}

// The two fixed operands must be read first, since the list behind them has no fixed length and
// ends only at its quick-save ID.
bool Cmd_EPotM(CEventInt& event) {
    const auto [background, flag] = Read<2>(event);
    const EnemyList escorts = ReadEnemies(event, true);
    return Run(event, EventFunc::CreateEPotMonster(background, flag, escorts.enemies, escorts.saveId));
}

bool Cmd_Crystal(CEventInt& event) {
    return Run(event, EventFunc::Crystal(event.GetCode()));
}

bool Cmd_Maga(CEventInt& event) {
    const auto [flag, item] = Read<2>(event);
    return Run(event, EventFunc::CreateMaga(flag, item));
}

bool Cmd_Door(CEventInt& event) {
    const auto [key, background, flag] = Read<3>(event);
    return Run(event, EventFunc::CreateDoor(key, background, flag));
}

bool Cmd_Sacred(CEventInt& event) {
    const auto [background, flag] = Read<2>(event);
    return Run(event, EventFunc::CreateSacred(background, flag));
}

bool Cmd_SwBlock(CEventInt& event) {
    const auto [background, flag] = Read<2>(event);
    return Run(event, EventFunc::SwBlock(background, flag));
}

// The same builder and operands as Cmd_BlSwitchL; only the wait for the camera differs, 24 frames
// here and 48 there.
bool Cmd_BlSwitch(CEventInt& event) {
    const auto [switchWork, blockWork, flag] = Read<3>(event);
    return Run(event, EventFunc::BlSwitch(switchWork, blockWork, flag, NEAR_BLOCK_WAIT));
}

bool Cmd_BlSwitchL(CEventInt& event) {
    const auto [switchWork, blockWork, flag] = Read<3>(event);
    return Run(event, EventFunc::BlSwitch(switchWork, blockWork, flag, FAR_BLOCK_WAIT));
}

bool Cmd_Feena(CEventInt& event) {
    const auto [switchWork, targetWork, flag] = Read<3>(event);
    return Run(event, EventFunc::CreateFeena(switchWork, targetWork, flag));
}

bool Cmd_GoldBlock(CEventInt& event) {
    return Run(event, EventFunc::CreateGoldBlock(event.GetCode()));
}

bool Cmd_BreakWall(CEventInt& event) {
    return Run(event, EventFunc::CreateBreakWall(event.GetCode()));
}

bool Cmd_Mirror(CEventInt& event) {
    return Run(event, EventFunc::CreateMirror(event.GetCode()));
}

bool Cmd_Picture(CEventInt& event) {
    // Read before the crown is looked for: if it stayed unread, the interpreter would take it for
    // the next command. Without a crown the command does nothing more, and with one it acts as
    // Cmd_Mirror does.
    const int work = event.GetCode();
    return ItemLib::GetCount(GAME::ITEMNO_CROWN) > 0 ? Run(event, EventFunc::CreateMirror(work)) : GO_ON;
}

bool Cmd_BgMapChg(CEventInt& event) {
    const auto [map, x, y, facing] = Read<4>(event);
    return Run(event, EventFunc::CreateBgChg(map, x, y, facing));
}

bool Cmd_LookPlayer(CEventInt& event) {
    return Run(event, EventFunc::LookFieldPlayer());
}

bool Cmd_TalkStart(CEventInt& event) {
    const auto [background, kind] = Read<2>(event);
    return Run(event, EventFunc::CreateTalkStart(background, kind));
}

bool Cmd_Inn(CEventInt& event) {
    return Run(event, EventFunc::Inn());
}

bool Cmd_Boss(CEventInt& event, bool endsEvent) {
    const auto [background, flag] = Read<2>(event);
    // The list can be read inside this call because it is the only argument that reads from the
    // script, and the two operands before it are already taken.
    return Run(event, EventFunc::CreateBoss(background, flag, ReadEnemies(event, false).enemies, endsEvent));
}

bool Cmd_BossQS(CEventInt& event) {
    const auto [background, flag] = Read<2>(event);
    // Here the list ends with the quick-save ID, which goes to the builder as its last argument,
    // so a script must not close it with -1 as for Cmd_Boss.
    const EnemyList list = ReadEnemies(event, true);
    return Run(event, EventFunc::CreateBoss(background, flag, list.enemies, false, list.saveId));
}

bool Cmd_Coin(CEventInt& event) {
    // The coins are taken while the talk is being built, so the total has already changed when its
    // first line is shown.
    return Run(event, CKoinKing::Run());
}

bool Cmd_TreTrap5(CEventInt& event) {
    // All four come from the script, while the character is the event's own and goes in front of
    // them.
    const auto [solvedFlag, blockWork, firstFlag, pattern] = Read<4>(event);
    return Run(event, EventFunc::CreateTreTrap5(event.GetEventChr(), solvedFlag, blockWork, firstFlag, pattern));
}

bool Cmd_CashBox1(CEventInt& event) {
    const auto [flag, code] = Read<2>(event);
    return Run(event, EventFunc::CreateCashBox1(flag, code));
}

bool Cmd_CashBox2(CEventInt& event) {
    return Run(event, EventFunc::CreateCashBox2(event.GetCode()));
}

bool Cmd_Liberty(CEventInt& event) {
    const auto [background, flag, saveId] = Read<3>(event);
    return Run(event, EventFunc::CreateLiberty(background, flag, saveId));
}

bool Cmd_LibEnd(CEventInt& event) {
    // Taken even when the command then gives up, so that the script stays in step.
    const int flag = event.GetCode();
    // A set FLAG_ERROR means that the step before failed; the event's flag then stays as it was
    // and the field is not updated.
    if (PlayerLib::GetFlag(GAME::FLAG_ERROR)) return GO_ON;
    PlayerLib::SetFlag(flag);
    return Cmd_FieldUpdate(event);
}

bool Cmd_Evil(CEventInt& event) {
    return Run(event, EventFunc::CreateEvil(event.GetCode()));
}

bool Cmd_Melon(CEventInt& event) {
    return Run(event, EventFunc::CreateMelon());
}

bool Cmd_Dwf_End(CEventInt& event) {
    return Run(event, EventFunc::CreateDwarf());
}

bool Cmd_Combo(CEventInt& event) {
    return Run(event, EventFunc::CreateCombo());
}

}  // namespace EventCommands
