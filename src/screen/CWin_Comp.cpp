/*
 * Lets the player choose a count for a recipe and shows what it needs against what the bag holds.
 * Open fixes the limits of the count; each frame without a decision then reads the counter and
 * redraws the materials, which also switches the OK button. OK takes the materials for the count
 * last checked, and the result waits in m_nDecide until GetDecide takes it.
 */
#include "screen/CWin_Comp.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/GAME.h"
#include "base/StrLib.h"
#include "base/UTF8.h"
#include "display/CButtonManage.h"
#include "player/ItemLib.h"
#include "screen/WinLib.h"
#include "screen/WindowRules.h"

namespace {

constexpr int MATERIAL_FONT_SIZE = 16;
constexpr int MATERIAL_NAME_LENGTH = 7;
// The name, one place for the multiplication sign, and the digits of the amount; the held count
// begins right after.
constexpr int MATERIAL_WIDTH = (MATERIAL_NAME_LENGTH + 1 + GAME::ITEM_IND_KETA) * MATERIAL_FONT_SIZE;

std::u16string Amount(int count) {
    return StrLib::NumberSpaceZ(count, GAME::ITEM_IND_KETA);
}

}  // namespace

void CWin_Comp::Open(int product) {
    m_nListNo = ItemTable::GetCompList(product);
    m_nDecide = RES_NONE;
    // Worn copies count, as they may come back into the bag.
    const int room = GAME::MAX_ITEM_IND - ItemLib::GetCount(product) - ItemLib::GetEquipCount(product);
    // The second limit keeps the need for one material within what the bag can hold. If the bag
    // held 99 and the largest need were 3, at most 33 could be made. GetMaxMaterial reads
    // m_nListNo, so that has to be set first.
    m_nMaxComp = std::clamp(room, 0, GAME::MAX_ITEM_IND / GetMaxMaterial());
    // Zero when there is no room for the product, which also keeps OK disabled.
    m_nItemCount = std::min(1, m_nMaxComp);

    SetFlag(F_ENDCLICK);
    OpenDetail(product, TEXT_COUNT, /*counts=*/true);
    CreateOKButton(BTN_OK);
    CreateCounter();
    SetArrange(std::array{Layout::TextD(TEXT_COMP, {}, OK_LABEL_XPOS, LABEL_YPOS)});
    for (int n = 0; n < MAX_MATERIALS; ++n) {
        const int y = COUNTER_YPOS + 2 + (MATERIAL_FONT_SIZE + TEXT_PADDING) * n;
        SetArrange(std::array{Layout::TextD(TEXT_MATE_START + n, {}, BESIDE_COUNTER_XPOS, y),
                              Layout::TextD(TEXT_CNT_START + n, {}, BESIDE_COUNTER_XPOS + MATERIAL_WIDTH, y)});
        SetFontSize(TEXT_MATE_START + n, MATERIAL_FONT_SIZE);
        SetFontSize(TEXT_CNT_START + n, MATERIAL_FONT_SIZE);
    }
    DrawCounter();
    UpdateMaterial();
}

int CWin_Comp::GetMaxMaterial() const {
    // Starts at 1 because Open divides by the result.
    int largest = 1;
    for (int n = 0; n < ItemTable::GetCompLength(m_nListNo); ++n) {
        largest = std::max(largest, ItemTable::GetCompCount(m_nListNo, n));
    }
    return largest;
}

int CWin_Comp::GetNeed(int n) const {
    return ItemTable::GetCompCount(m_nListNo, n) * m_nItemCount;
}

void CWin_Comp::Close() {
    m_nDecide = RES_NONE;
    Close_();
}

int CWin_Comp::GetDecide() {
    return std::exchange(m_nDecide, RES_NONE);
}

void CWin_Comp::Frame() {
    if (!IsDrawBody()) return;
    if (IsOK(BTN_OK)) {
        m_nDecide = RES_OK;
        // The count is not read again in this frame, so the amount taken is the one UpdateMaterial
        // last checked.
        UseMaterial();
    } else if (IsCancel(BTN_CLOSE)) {
        m_nDecide = RES_CLOSE;
    } else {
        Count(std::min(1, m_nMaxComp), m_nMaxComp);
        DrawCounter();
        UpdateMaterial();
    }
}

void CWin_Comp::UpdateMaterial() {
    bool possible = m_nItemCount > 0;
    // Goes on after a shortage, so that all rows are filled in. A recipe may have at most
    // MAX_MATERIALS entries, or the names would run into the lines of the held counts. Needing 2
    // for each of 3 products asks for 6; with 5 held, the row turns grey and OK is disabled.
    for (int n = 0; n < ItemTable::GetCompLength(m_nListNo); ++n) {
        const int material = ItemTable::GetCompMaterial(m_nListNo, n);
        const int held = ItemLib::GetCount(material);
        const bool enough = held >= GetNeed(n);
        possible = possible && enough;

        const std::u16string name = StrLib::SetLengthZ(ItemTable::GetName(material), MATERIAL_NAME_LENGTH);
        SetText(TEXT_MATE_START + n, StrLib::Concat(name, UTF8::MUL, Amount(GetNeed(n))));
        SetFontColor(TEXT_MATE_START + n, enough ? Def::COLOR_WHITE : Def::COLOR_LGRAY);
        SetText(TEXT_CNT_START + n, StrLib::Concat(UTF8::DIV, Amount(held), enough ? u"" : UTF8::ITEMACT_MATERIAL));
    }

    SetText(TEXT_COMP, possible ? UTF8::ITEMACT_COMP : u"");
    m_Button->SetEnabled(BTN_OK, possible);
}

void CWin_Comp::UseMaterial() {
    for (int n = 0; n < ItemTable::GetCompLength(m_nListNo); ++n) {
        // There is no check of the stock here; it relies on UpdateMaterial having enabled OK only
        // when all rows had enough.
        ItemLib::Sub(ItemTable::GetCompMaterial(m_nListNo, n), GetNeed(n));
    }
}

namespace WinLib {

void OpenComp(int item) {
    WindowRules::MakeModal(WindowRules::Restart(Sys().m_winComp, item));
}

void CloseComp() {
    WindowRules::Close(Sys().m_winComp);
}

int GetCompResult() {
    // A missing window reads as closed, so a caller polling for the result does not wait for one
    // that cannot come.
    return Sys().m_winComp ? Sys().m_winComp->GetDecide() : CWin_Comp::RES_CLOSE;
}

int GetCompCount() {
    return Sys().m_winComp ? Sys().m_winComp->GetCompCount() : 0;
}

void SetCompUse(bool on) {
    if (Sys().m_winComp) Sys().m_winComp->SetUse(on);
}

}  // namespace WinLib
