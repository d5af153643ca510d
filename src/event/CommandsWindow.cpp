// Commands that show something in a window: messages, slips, counters, and the screens that a script waits on.
#include <array>
#include <string>

#include "base/GAME.h"
#include "base/StrLib.h"
#include "base/UTF8.h"
#include "data/EventDef.h"
#include "data/ItemTable.h"
#include "data/QSaveTable.h"
#include "event/Commands.h"
#include "input/MouseLib.h"
#include "player/PlayerLib.h"
#include "screen/WinLib.h"
#include "window/CWin_Base.h"

namespace EventCommands {
namespace {

// In the order of StockLine.
constexpr std::array<std::u16string_view, 5> HEROINE_LINES = {
    u"ペルカ「面倒くさいのやだー。@S@C", u"ペルカ「ふーん。@S@C", u"ペルカ「凄いねー。@S@C",
    u"ペルカ「こんにちは。@S@C",         u"ペルカ「うん？@S@C",
};

}  // namespace

// The opening time is added to the wait, so that the commands that follow do not run while the
// window is still opening.
bool Cmd_Open(CEventInt& event) {
    WinLib::OpenMessage();
    event.m_nWait += CWin_Base::FRAME_OPEN_TIME;
    return YIELD;
}

bool Cmd_Close(CEventInt& /*event*/) {
    WinLib::CloseMessage();
    return GO_ON;
}

// The indent is made by padding an empty string to the given length and putting it in front of the
// script's text.
bool Cmd_Mess(CEventInt& event, int indent) {
    WinLib::AddMessage(StrLib::Concat(StrLib::SetLengthZ(u"", indent), event.GetString()));
    return YIELD;
}

bool Cmd_MessChr(CEventInt& event) {
    WinLib::MessChr(event.GetCode());
    return GO_ON;
}

bool Cmd_DefaultMessage(CEventInt& /*event*/, StockLine line) {
    // Bookshelf has no entry in HEROINE_LINES and must not be used as an index. A new line spoken
    // by the heroine needs an entry at the place that matches its StockLine value.
    if (line != StockLine::Bookshelf) {
        WinLib::MessChr(EventDef::MCHR_BRIS);
        WinLib::AddMessage(HEROINE_LINES[static_cast<std::size_t>(line)]);
    } else {
        WinLib::AddMessage(u"本棚に本が並んでいる。@N");
        WinLib::AddMessage(u"何気なく１冊の本を手にして、ページを開いてみた。@S@C");
    }
    return YIELD;
}

bool Cmd_Place(CEventInt& event) {
    WinLib::OpenPlace(event.GetString());
    return GO_ON;
}

// Takes no operand: the name comes from the map the player is on, where Cmd_Place shows a text
// from the script.
bool Cmd_DPlace(CEventInt& /*event*/) {
    WinLib::OpenPlace(UTF8::GetPlace(PlayerLib::GetMap()));
    return GO_ON;
}

bool Cmd_OpenGold(CEventInt& /*event*/) {
    WinLib::OpenGold();
    return GO_ON;
}

bool Cmd_OpenTail(CEventInt& /*event*/) {
    WinLib::OpenTail();
    return GO_ON;
}

bool Cmd_OpenGTail(CEventInt& /*event*/) {
    WinLib::OpenGTail();
    return GO_ON;
}

bool Cmd_OpenBrave(CEventInt& /*event*/) {
    WinLib::OpenBrave();
    return GO_ON;
}

bool Cmd_OpenBook(CEventInt& /*event*/) {
    WinLib::OpenBook();
    return GO_ON;
}

bool Cmd_OpenMaterial(CEventInt& event) {
    WinLib::OpenMateral(event.GetCode());
    return GO_ON;
}

bool Cmd_CloseGold(CEventInt& /*event*/) {
    WinLib::CloseGold();
    return GO_ON;
}

// Two of the pages are about holding a phone.
bool Cmd_Help(CEventInt& event) {
    const int page = event.GetCode();
    // The page number has been read by now, so the script can run on without a window or a task.
    if (Def::IsWeb() && (page == GAME::HELP_HAVE || page == GAME::HELP_PHONE)) return GO_ON;
    WinLib::OpenHelp(page, /*paging=*/false);
    event.StartTask(CEventInt::TASKMODE_HELP);
    // Ends the current click, so that it does not also count as input to the window just opened.
    MouseLib::EndClick();
    return YIELD;
}

// Does nothing on the web, where the script runs straight on.
bool Cmd_Control(CEventInt& event) {
    if (Def::IsWeb()) return GO_ON;
    WinLib::OpenCtrl();
    event.StartTask(CEventInt::TASKMODE_CTRL);
    MouseLib::EndClick();
    return YIELD;
}

bool Cmd_Score(CEventInt& event) {
    WinLib::OpenScore();
    event.StartTask(CEventInt::TASKMODE_SCORE);
    return YIELD;
}

bool Cmd_Staff(CEventInt& event) {
    event.StartTask(CEventInt::TASKMODE_STAFF);
    event.m_Staff.Start();
    return YIELD;
}

// The operands are the shop's kind, then the item numbers, then a quick save number that closes
// the list. For example, kind, 3, 7 and a number from QS_ upwards offers items 3 and 7.
bool Cmd_Shop(CEventInt& event) {
    // Remembers whether the shop opened the message window itself. StartShopMode closes the window
    // on leaving only in that case, so a window that the script had open stays open.
    event.m_bShopMessage = !WinLib::IsOpenMessage();
    if (event.m_bShopMessage) WinLib::OpenMessage();
    event.m_nShopKind = event.GetIndex(std::ssize(UTF8::SHOP_NAME_LIST));
    // The list is shared with synthesis, which fills it through CreateCompList, so old rows have
    // to go first.
    event.m_ShopList.Clear();
    // Also ends if the script stops executing before the closing number is read; the shop is then
    // not entered.
    while (event.IsExecute()) {
        const int code = event.GetCode();
        // The closing number is recognised by its size alone, so this test comes before the one
        // for items. It is kept for the quick save after each trade.
        if (code >= QSaveTable::QS_) {
            event.m_nShopQSaveID = code;
            event.StartShopMode(CEventInt::SHOPMODE_TOP);
            break;
        }
        // Numbers outside the item range are passed over without ending the list.
        if (code >= 0 && code < GAME::MAX_ITEM) event.m_ShopList.Add(ItemTable::GetName_Buy(code), code);
    }
    return YIELD;
}

bool Cmd_Comp(CEventInt& event) {
    event.StartCompMode(CEventInt::COMPMODE_TOP);
    return YIELD;
}

// Enters LOTMODE_MAIN directly, since the lottery has no list to prepare as synthesis does in
// COMPMODE_TOP.
bool Cmd_Lot(CEventInt& event) {
    event.StartLotMode(CEventInt::LOTMODE_MAIN);
    return YIELD;
}

}  // namespace EventCommands
