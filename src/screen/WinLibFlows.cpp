// Changing equipment, learning an ability and absorbing a jewel. The three flows share one list and its window, so
// only one runs at a time.
#include <array>

#include "app/DefLib.h"
#include "app/GameLib.h"
#include "app/Main.h"
#include "base/CSelObject.h"
#include "base/GAME.h"
#include "player/CPObj_Mons.h"
#include "player/ItemLib.h"
#include "screen/CWin_Confirm.h"
#include "screen/WinLib.h"

namespace WinLib {
namespace {

// From equipment slot to the item kind that its list offers. OpenEquip indexes it unchecked, so a
// slot must lie from 0 to EQ_COUNT - 1.
constexpr std::array<int, GAME::EQ_COUNT> EQUIP_KIND_TABLE{GAME::IK_WPN, GAME::IK_ARM, GAME::IK_RNG, GAME::IK_ACC};

void OpenFlowList(int kind, bool modal) {
    // The phase is shared and CheckPhase leaves it at LISTACTMODE_CHECK after a yes, so without
    // this reset the next flow would start in its confirmation.
    Sys().m_nListActMode = LISTACTMODE_LIST;
    OpenShopList(*Sys().m_selEquipItem, kind, modal);
}

// `choice` is an item in the bag, or GAME::ITEMNO_OFF.
void ChangeEquip(CPObj_Mons& member, int slot, int choice) {
    // ITEMNO_OFF is the list's row for taking equipment off. The slot then stores ITEMNO_NONE and
    // nothing leaves the bag.
    const int item = choice == GAME::ITEMNO_OFF ? GAME::ITEMNO_NONE : choice;
    // Must come before SetEquip, which overwrites the slot. With two A in the bag and B worn,
    // choosing A leaves one A and one more B.
    ItemLib::Add(member.GetEquip(slot), 1);
    if (item != GAME::ITEMNO_NONE) ItemLib::Sub(item, 1);
    DefLib::PlaySound(Def::SE_EQUIP);
    member.SetEquip(slot, item);
    // Saved last, so that bag and slot agree in the save.
    GameLib::StatusSave();
}

int ListPhase(void (*openConfirm)(CPObj_Mons& member, int choice)) {
    if (IsCloseShopList()) return MAGA_CLOSE;
    if (const int choice = GetShopList(); choice != GAME::ITEMNO_NOSELECT) {
        Sys().m_nListActMode = LISTACTMODE_CHECK;
        // The list stays open behind the confirmation but takes no input, so a refusal can return
        // to it.
        SetShopListUse(false);
        openConfirm(*GetStatusWork(), choice);
    }
    return MAGA_NONE;
}

// True when the player agreed; the confirmation has then made the change and saved it.
bool CheckPhase(int decision, void (*closeConfirm)()) {
    if (decision == CWin_Confirm::RES_NONE) return false;
    // Closed for either answer. The caller has already read the decision, which is held only until
    // the window closes.
    closeConfirm();
    if (decision == CWin_Confirm::RES_NG) {
        SetShopListUse(true);
        Sys().m_nListActMode = LISTACTMODE_LIST;
        // The flow goes on: the next frame runs the list phase again.
        return false;
    }
    CloseShopList();
    UpdateStatus();
    DefLib::PlaySound(Def::SE_LEARN);
    return true;
}

}  // namespace

void OpenEquip(int slot) {
    // No list opens without the status window, whose member the flow works on.
    if (IsCloseStatus()) return;
    const CPObj_Mons& member = *GetStatusWork();
    ItemLib::CreateEquipList(*Sys().m_selEquipItem, member, EQUIP_KIND_TABLE[slot], member.GetEquip(slot));
    OpenFlowList(GAME::ILW_EQUIP, /*modal=*/true);
}

int EquipFrame(int slot) {
    if (IsCloseShopList()) return EQUIP_CLOSE;
    const int choice = GetShopList();
    if (choice == GAME::ITEMNO_NOSELECT) return EQUIP_NONE;

    // Closed before the checks, so EQUIP_FULL ends the flow as well, with bag and member
    // unchanged.
    CloseShopList();
    CPObj_Mons& member = *GetStatusWork();
    if (const int worn = member.GetEquip(slot); choice != worn) {
        // The worn item goes back to the bag, so its count there must still be below the limit.
        // Choosing the item already worn skips this and moves nothing.
        if (ItemLib::GetCount(worn) >= GAME::MAX_ITEM_IND) return EQUIP_FULL;
        ChangeEquip(member, slot, choice);
    }
    UpdateStatus();
    return EQUIP_CLOSE;
}

void OpenAbiList() {
    if (IsCloseStatus()) return;
    GetStatusWork()->CreateAbiList(*Sys().m_selEquipItem);
    OpenFlowList(GAME::ILW_ABILITY, /*modal=*/false);
}

int AbiFrame() {
    return Sys().m_nListActMode == LISTACTMODE_LIST ? AbiFrame_List() : AbiFrame_Check();
}

int AbiFrame_List() {
    return ListPhase(OpenLearnAbi);
}

int AbiFrame_Check() {
    // Learning reports the same result as leaving the list, whereas MagaFrame_Check tells an
    // absorbed jewel apart with MAGA_USE.
    return CheckPhase(GetLearnAbi(), CloseLearnAbi) ? MAGA_CLOSE : MAGA_NONE;
}

void OpenMagaList() {
    if (IsCloseStatus()) return;
    ItemLib::CreateMagaList(*Sys().m_selEquipItem, *GetStatusWork());
    OpenFlowList(GAME::ILW_MAGA, /*modal=*/false);
}

int MagaFrame() {
    return Sys().m_nListActMode == LISTACTMODE_LIST ? MagaFrame_List() : MagaFrame_Check();
}

int MagaFrame_List() {
    return ListPhase(OpenUseMaga);
}

int MagaFrame_Check() {
    return CheckPhase(GetUseMaga(), CloseUseMaga) ? MAGA_USE : MAGA_NONE;
}

}  // namespace WinLib
