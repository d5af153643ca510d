// What a debug build adds to the game scene: the lines of the overlay, and the debug list of the system menu.
#include "app/DebugLib.h"
#include "app/GameLib.h"
#include "app/Main.h"
#include "base/GAME.h"
#include "base/StrLib.h"
#include "data/EventFlag.h"
#include "data/Stat.h"
#include "field/CScena_MainMenu.h"
#include "input/MouseLib.h"
#include "player/ItemLib.h"
#include "player/PlayerLib.h"
#include "screen/WinLib.h"

using StrLib::Concat;
using StrLib::Number;

namespace {

// Fills the numbered lines of the debug overlay and carries out the rows of the debug list.
// Frame_System_Debug maps the chosen row to one action and then leaves the menu through
// Exit_Frame_System. ShowQuickSave and NextDebugView share m_nDebugActMode and must keep it in
// step with the window layer's show flag, which is on just for OVERLAY_VIEW. WriteDebugLines
// writes text alone and touches neither of them.
enum DebugLine { LINE_QUICK_SAVE, LINE_MAP, LINE_SKILL, LINE_TWEETS, LINE_CLICK, LINE_BOTTOM = 10, LINE_BOTTOM2 };

constexpr int OVERLAY_VIEW = 0;  // the views after it are the pages of the world's overview
constexpr int WATCHED_SKILL = Stat::CavernKing;

std::u16string_view Marker(int flag, std::u16string_view text) {
    return PlayerLib::GetFlag(flag) ? text : u"";
}

void NextDebugView() {
    constexpr int VIEWS = 9;
    int& view = Sys().m_nDebugActMode;
    // Runs through 0 to 8 and then -1, which stands outside the views: 7 gives 8, 8 gives -1, and
    // -1 gives 0, the overlay again.
    view = view + 1 < VIEWS ? view + 1 : -1;
    WinLib::SetShowDebug(view == OVERLAY_VIEW);
}

// Empties a purse that holds anything and fills an empty one, so 250 gold takes two calls to reach
// MAX_GOLD.
void ToggleGold() {
    if (PlayerLib::GetGold() > 0) {
        PlayerLib::SubGold(PlayerLib::GetGold());
    } else {
        PlayerLib::AddGold(GAME::MAX_GOLD);
    }
}

void GiveMaterials() {
    constexpr int EACH = 10;
    for (const int item : {Item::STRAWBERRY, Item::MILK, Item::POISON_DUST}) ItemLib::Add(item, EACH);
    // Walks the item numbers themselves, both ends included, so an item numbered between these two
    // later on is handed out as well.
    for (int item = Item::F_DROP; item <= Item::MOON_SHARD; ++item) {
        if (item != Item::BOOST_STONE) ItemLib::Add(item, EACH);
    }
    ItemLib::Add(Item::TICKET, GAME::MAX_ITEM_IND);
}

}  // namespace

void CScena_MainMenu::ShowQuickSave() {
    // Sets the view together with the flag, so that the next NextDebugView goes on to view 1 and
    // hides the overlay.
    Sys().m_nDebugActMode = OVERLAY_VIEW;
    WinLib::SetShowDebug(true);
    GameLib::SetDebugText(
        LINE_QUICK_SAVE, Concat(u"Label:", Number(PlayerLib::GetQuickLabel()), u" ID:", Number(PlayerLib::GetQuickID()),
                                u"+", Number(PlayerLib::GetQuickOffs())));
}

void CScena_MainMenu::WriteDebugLines() {
    GameLib::SetDebugText(LINE_MAP, Concat(u"Map:", Number(PlayerLib::GetMap()), Marker(EventFlag::DEB_MATE, u" Mate"),
                                           Marker(EventFlag::CLERMONT_, u" Clermont")));
    // A skill's flag lies as far from FLAG_LEARN_START as the skill lies from BTLPRM_LEARN_START:
    // the third after one start is the third after the other.
    const int skillFlag = GAME::FLAG_LEARN_START + WATCHED_SKILL - GAME::BTLPRM_LEARN_START;
    GameLib::SetDebugText(LINE_SKILL, Concat(u"Skill ", Number(WATCHED_SKILL), Marker(skillFlag, u" learned")));
    GameLib::SetDebugText(LINE_TWEETS, Concat(u"Tweets:", Number(PlayerLib::GetPrm(GAME::SAVEPRM_TWEET))));
    GameLib::SetDebugText(LINE_CLICK,
                          Concat(u"Click:", Number(MouseLib::GetClickXPos()), u",", Number(MouseLib::GetClickYPos())));
    GameLib::SetDebugText(LINE_BOTTOM, Sys().m_strDebStr);
    GameLib::SetDebugText(LINE_BOTTOM2, Sys().m_strDebStr);
}

void CScena_MainMenu::OpenDebugList() {
    OpenMenuList(m_SelDebug);
}

void CScena_MainMenu::Frame_System_Debug() {
    if (!WinLib::IsCloseSelect()) {
        switch (WinLib::GetDecide()) {
            case SEL_DEBUG_1: NextDebugView(); break;
            case SEL_DEBUG_2: DebugLib::LevelUp(10); break;
            case SEL_DEBUG_3: ToggleGold(); break;
            case SEL_DEBUG_4: GiveMaterials(); break;
            case SEL_DEBUG_5: DebugLib::GetAP(1000); break;
            // Without a known row the list stays open for the next frame; a handled row breaks out
            // and reaches the exit below, as a closed list does.
            default: return;
        }
    }
    Exit_Frame_System();
}
