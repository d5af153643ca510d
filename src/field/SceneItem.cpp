// The item menu, the uses of items, and the ticket that a tweet earns.
#include <array>

#include "app/DefLib.h"
#include "app/GameLib.h"
#include "base/GAME.h"
#include "base/StrLib.h"
#include "base/UTF8.h"
#include "field/CScena_MainMenu.h"
#include "input/KeyCodes.h"
#include "input/MouseLib.h"
#include "player/ItemLib.h"
#include "player/PlayerLib.h"
#include "screen/CWin_Item.h"
#include "screen/WinLib.h"
#include "window/CWin_Select.h"

namespace {

// The kinds in each category, in the order of the category window's buttons.
constexpr std::array ITEM_KIND_LIST{
    GAME::IKF_USE | GAME::IKF_CON,
    GAME::IKF_WPN | GAME::IKF_ARM | GAME::IKF_RNG | GAME::IKF_ACC,
    GAME::IKF_MAG,
    GAME::IKF_IMP,
};
// Must equal what WinLib::GetItemMenu gives while no category button is pushed, since GetItemKind
// compares the two.
constexpr int NO_CATEGORY = -1;
// Length of each of the two fades. Frame_ItemUse_Warp_Now derives its steps from it, so a change
// here moves them too.
constexpr int WARP_FADE_FRAMES = 10;

// The note of the crystal's place, within the crystal's row of the warp list.
struct Note {
    int x = 0;
    int y = 0;
    int fontSize = 0;
};
constexpr Note CRYSTAL_NOTE = {200, 40, CTextSprite::SMALL_FONT_SIZE};
constexpr Note CRYSTAL_NOTE_WEB = {88, 15, CTextSprite::SMALL_FONT_SIZE_WEB};

// A pushed button wins over the keys, which count on the web alone. The digit codes must be
// consecutive: the third digit key is firstKey + 2 and gives category 2.
int GetItemKind() {
    const int pushed = WinLib::GetItemMenu();
    if (pushed != NO_CATEGORY || !Def::IsWeb()) return pushed;
    for (const int firstKey : {KeyCodes::KEYCODE_1, KeyCodes::KEYCODE_NUM_1}) {
        for (int category = 0; category < std::ssize(ITEM_KIND_LIST); ++category) {
            if (CWin_Base::TakeKey(firstKey + category)) return category;
        }
    }
    return NO_CATEGORY;
}

void CloseItemList() {
    WinLib::CloseShopList();
    WinLib::CloseItemMenu();
}

}  // namespace

void CScena_MainMenu::OpenItemList() {
    SetUseMenu(false);
    ShowItemKind(0);
    WinLib::OpenItemMenu();
}

// Remembers the category so that Frame_Item can tell a real change from a repeated push. The list
// is not modal, and Frame_Item goes on polling the category window beside it.
void CScena_MainMenu::ShowItemKind(int category) {
    m_nItemListKind = category;
    ItemLib::CreateItemList(m_SelItem, ITEM_KIND_LIST[category]);
    WinLib::OpenShopList(m_SelItem, GAME::ILW_ITEM, /*modal=*/false);
}

void CScena_MainMenu::Frame_Item() {
    if (WinLib::IsCloseShopList()) {
        CloseItemList();
        return LeaveMenu();
    }
    // The category already shown is ignored; otherwise the list would be deleted and built again
    // for nothing.
    if (const int category = GetItemKind(); category != NO_CATEGORY && category != m_nItemListKind) {
        WinLib::DeleteShopList();
        ShowItemKind(category);
    }
    if (const int item = WinLib::GetShopList(); item != GAME::ITEMNO_NOSELECT) {
        m_nSelectItemNo = item;
        // Both item windows stay open under the confirmation, which is why a refusal can return to
        // them without opening anything.
        StartMode(MODE_ITEM_COMFIRM);
    }
}

void CScena_MainMenu::OpenItemConfirm() {
    WinLib::OpenItem(m_nSelectItemNo, CWin_Item::MODE_USE);
}

void CScena_MainMenu::Frame_ItemConfirm() {
    const int decision = WinLib::GetItem();
    if (decision == CWin_Item::RES_NONE) return;
    WinLib::CloseItem();
    // A refusal and an item without a use both end up as ITEMUSE_NONE and take the same way back
    // to the list.
    m_nUseItemAct = decision == CWin_Item::RES_OK ? ItemTable::Get(m_nSelectItemNo).use : GAME::ITEMUSE_NONE;
    if (m_nUseItemAct == GAME::ITEMUSE_NONE) {
        // Set directly, because StartMode would run OpenItemList again over the open windows and
        // fall back to category 0.
        m_nMode = MODE_ITEM;
    } else {
        StartMode(MODE_ITEM_USE);
    }
}

void CScena_MainMenu::OpenItemUse() {
    // The use is settled now, so the lists left open during the confirmation go. The warp and
    // skill lists then refill m_SelItem.
    CloseItemList();
    switch (m_nUseItemAct) {
        case GAME::ITEMUSE_WARP: return OpenWarpList();
        case GAME::ITEMUSE_HEAL: return WinLib::OpenHeal(m_nSelectItemNo);
        case GAME::ITEMUSE_WORLDMAP: return WinLib::OpenWorld();
        case GAME::ITEMUSE_FORGET: return OpenESkillList();
        case GAME::ITEMUSE_GETAP: return WinLib::OpenGetAP(m_nSelectItemNo);
        default: return;  // a charm needs no window
    }
}

// Counterpart of OpenItemUse: a use that opens a window there needs the routine here that waits
// for it. The two charms have no window and are spent in the first frame of the mode. An unknown
// use just returns to the field.
void CScena_MainMenu::Frame_ItemUse() {
    switch (m_nUseItemAct) {
        case GAME::ITEMUSE_WARP: return Frame_ItemUse_Warp();
        case GAME::ITEMUSE_HEAL: return Frame_ItemUse_Heal();
        case GAME::ITEMUSE_WORLDMAP: return Frame_ItemUse_WorldMap();
        case GAME::ITEMUSE_FORGET: return Frame_ItemUse_Forget();
        case GAME::ITEMUSE_SHINOBI: return UseCharm(PlayerLib::StartShinobi);
        case GAME::ITEMUSE_ENCOUNT: return UseCharm(PlayerLib::StartTekiyose);
        case GAME::ITEMUSE_GETAP: return Frame_ItemUse_GetAP();
        default: return LeaveMenu();
    }
}

void CScena_MainMenu::Frame_ItemUse_Heal() {
    if (!WinLib::IsCloseHeal()) return;
    LeaveMenu();
    GameLib::Save();
}

void CScena_MainMenu::Frame_ItemUse_GetAP() {
    if (!WinLib::IsCloseGetAP()) return;
    LeaveMenu();
    GameLib::Save();
}

void CScena_MainMenu::Frame_ItemUse_WorldMap() {
    if (WinLib::IsCloseWorld()) LeaveMenu();
}

// Takes one piece of the confirmed item, starts the effect passed in and returns to the field, all
// within one frame. It relies on m_nSelectItemNo still holding the item chosen in Frame_Item.
void CScena_MainMenu::UseCharm(void (*start)()) {
    ItemLib::Sub(m_nSelectItemNo, 1);
    start();
    LeaveMenu();
    DefLib::PlaySound(Def::SE_LEARN);
}

void CScena_MainMenu::OpenUseList(int extraLines) {
    WinLib::OpenSelect(m_SelItem, MENU_TOP_XPOS, MENU_TOP_YPOS,
                       Def::IsWeb() ? GAME::ITEMWIN_HCOUNT_WEB : GAME::ITEMWIN_HCOUNT, /*scroll=*/true, /*close=*/true,
                       Def::IsWeb() ? CTextSprite::SELECT_FONT_SIZE_WEB : CTextSprite::SELECT_FONT_SIZE, extraLines);
}

void CScena_MainMenu::OpenWarpList() {
    const CUserData& slot = PlayerLib::GetSaveData();
    ItemLib::CreateWarpList(m_SelItem);
    // With a crystal placed, one extra line is asked for to hold the note written below.
    OpenUseList(slot.IsCristal() ? 1 : 0);
    if (!slot.IsCristal()) return;

    // The crystal's row is the first. Its place stands in the scroll buffer, so that it moves with the row.
    const Note& note = Def::IsWeb() ? CRYSTAL_NOTE_WEB : CRYSTAL_NOTE;
    WinLib::SetSelectAddText(StrLib::Concat(UTF8::PARS, UTF8::GetPlace(slot.GetCristalMap()), UTF8::PARE), 0,
                             CTextSprite::SCROLLBUF_XPOS + note.x, CTextSprite::SCROLLBUF_YPOS + note.y, note.fontSize);
}

void CScena_MainMenu::Frame_ItemUse_Warp() {
    if (WinLib::IsCloseSelect()) {
        // Ends the click that closed the list, which the field's input could otherwise take for a
        // tap on the map.
        MouseLib::EndClick();
        return LeaveMenu();
    }
    const int row = WinLib::GetDecide();
    if (row == CWin_Select::NO_SELECT) return;

    // A label is either CRYSTAL_JUMP or an index into WARP_FLAG, so the crystal has to be told
    // apart before the table is read. Both branches set all five target fields, and nothing of an
    // earlier warp remains.
    if (const int label = m_SelItem.GetLabel(row); label == GAME::CRYSTAL_JUMP) {
        m_nWarpMap = PlayerLib::GetPrm(GAME::SAVEPRM_CRYSMAP);
        m_nWarpPos = 0;
        m_nWarpXSqu = PlayerLib::GetPrm(GAME::SAVEPRM_CRYSXSQU);
        m_nWarpYSqu = PlayerLib::GetPrm(GAME::SAVEPRM_CRYSYSQU);
        m_nWarpVect = PlayerLib::GetPrm(GAME::SAVEPRM_CRYSVECT);
    } else {
        const ItemLib::Warp& warp = ItemLib::WARP_FLAG[label];
        m_nWarpMap = warp.map;
        m_nWarpPos = warp.point;
        m_nWarpXSqu = warp.x;
        m_nWarpYSqu = warp.y;
        m_nWarpVect = GAME::FIELDMOVE_DOWN;
    }
    WinLib::CloseSelect();
    StartMode(MODE_ITEM_USE_WARP);
}

void CScena_MainMenu::Frame_ItemUse_Warp_Now() {
    const bool toWorld = m_nWarpMap == GAME::MAPNO_WORLDMAP;
    // EnterMode has zeroed the counter, so the first frame counts as 1. With fades of 10 frames
    // the steps fall on 1, 11 and 21: the fade in and the music, the change of map between the two
    // fades, and the return to the field. The frames between them do nothing.
    switch (++m_nItemCount) {
        case 1:
            DefLib::PlaySound(Def::SE_WARP);
            GameLib::WhiteFadeIn(WARP_FADE_FRAMES);
            GameLib::ChangeNextBGM(m_nWarpMap);
            return;
        case 1 + WARP_FADE_FRAMES:
            // The world map is entered at a numbered point, any other map at a square and with a
            // direction to face.
            if (toWorld) {
                PlayerLib::SetMap(m_nWarpMap, m_nWarpPos);
            } else {
                PlayerLib::SetMap(m_nWarpMap, m_nWarpXSqu, m_nWarpYSqu, m_nWarpVect);
            }
            GameLib::DrawField();
            GameLib::WhiteFadeOut(WARP_FADE_FRAMES);
            return;
        case 1 + 2 * WARP_FADE_FRAMES:
            // Comes before the save below, so that the save is made with the new return position
            // in place.
            PlayerLib::SetReturnPosNow(GAME::RETPOS_NORMAL);
            LeaveMenu();
            GameLib::Save();
            // Drops what a drag during the fades has gathered, which InputMove would otherwise
            // turn into a scroll of the new map.
            MouseLib::ClearMoveVect();
            if (toWorld) {
                m_nSelectPos = m_nWarpPos;
                // LeaveMenu has already put the scene in MODE_FIELD, so that is the old mode
                // StartMode records while it opens the confirmation for the point of arrival.
                // m_nSelectPos has to be set first, since EnterMode reads it.
                StartMode(MODE_FIELD_CONFIRM);
            }
            MouseLib::EndPush();
            MouseLib::EndClick();
            return;
        default: return;
    }
}

void CScena_MainMenu::OpenESkillList() {
    ItemLib::CreateESkillList(m_SelItem);
    OpenUseList();
}

void CScena_MainMenu::Frame_ItemUse_Forget() {
    if (WinLib::IsCloseSelect()) {
        MouseLib::EndPush();
        return LeaveMenu();
    }
    const int row = WinLib::GetDecide();
    if (row == CWin_Select::NO_SELECT) return;
    PlayerLib::UseEnemySkill(m_SelItem.GetLabel(row));
    DefLib::PlaySound(Def::SE_LEARN);
    GameLib::Save();
    // The mode does not change here. The menu is left by the branch at the top, once a later frame
    // finds the list closed.
    WinLib::CloseSelect();
    MouseLib::EndPush();
}

// Waits for a key with the item window up, then ends the click so that it does not act on the
// field. The mode is set directly, and unlike LeaveMenu this leaves the use of the menu as it was.
void CScena_MainMenu::Frame_TweetItem() {
    if (!GameLib::KeyWait()) return;
    WinLib::CloseGetItem();
    MouseLib::EndClick();
    m_nMode = MODE_FIELD;
}
