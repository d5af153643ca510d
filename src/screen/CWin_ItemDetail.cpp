/*
 * Builds and draws the parts that item windows have in common. OpenDetail comes first and creates
 * the texts, the equipment strip and the close button. A derived window then adds its OK button
 * and, if it deals in quantities, calls CreateCounter. From then on Count changes m_nItemCount
 * from the input and DrawCounter paints it, so a derived window calls them in that order.
 */
#include "screen/CWin_ItemDetail.h"

#include <algorithm>
#include <array>

#include "app/DefLib.h"
#include "app/GameLib.h"
#include "app/Main.h"
#include "base/UTF8.h"
#include "display/CChrPrm.h"
#include "display/CChrWork.h"
#include "input/KeyCodes.h"
#include "input/MouseLib.h"
#include "player/ItemLib.h"

namespace {

constexpr int WINDOW_WCOUNT = 20;
constexpr int WINDOW_HCOUNT = 7;
constexpr int EQUIP_WIDTH = 672;
constexpr int EQUIP_HEIGHT = 80;
constexpr int DIGIT_WIDTH = 60;
// Room for two digits side by side, which is what DrawCounter paints.
constexpr int CNTBMP_WIDTH = 2 * DIGIT_WIDTH;
constexpr int CNTBMP_HEIGHT = 64;

}  // namespace

void CWin_ItemDetail::OpenDetail(int item, int lineCount, bool counts) {
    // clang-format off
    static constexpr std::array LIST_BASE = {
        Layout::TextD(TEXT_NAME,  {}, 4,  0),
        Layout::TextD(TEXT_HELP1, {}, 36, 38),
        Layout::TextD(TEXT_HELP2, {}, 36, 60),
        Layout::TextD(TEXT_EQUIP, {}, 36, 106),
        Layout::Button(BTN_EQUIP, CChrPrm::PRM_BMPAREA, 4, 85),
    };
    // clang-format on

    m_nItemNo = item;
    DefaultOpen(Def::GAME_HALFW, Def::GAME_HALFH, WINDOW_WCOUNT, WINDOW_HCOUNT, MODE_CENTER,
                F_OK_BTN | F_CLOSE_BTN | F_INPUT | F_NOCHG_COLOR);
    // The count must include the derived window's own lines as well as the four used here, as all
    // of them are created in this call.
    CreateText(lineCount, ALIGN_LEFT);
    InitButton(MAX_BTN);
    CreateCloseButton(BTN_CLOSE, F_OK_BTN);
    SetArrange(LIST_BASE);

    SetText(TEXT_NAME, ItemTable::GetName(item));
    if (counts) AddTextLast(TEXT_NAME, UTF8::GetItemCount(ItemLib::GetCount(item), ItemLib::GetEquipCount(item)));
    // Leaves its result in the two shared help strings, so it has to run before they are read
    // below.
    ItemLib::CreateHelp(item);
    SetText(TEXT_HELP1, Sys().m_strHelp1);
    SetText(TEXT_HELP2, Sys().m_strHelp2);
    SetFontSize(TEXT_HELP1, SMALL_FONT_SIZE);
    SetFontSize(TEXT_HELP2, SMALL_FONT_SIZE);
    DrawEquip();
}

// Once is enough: nobody's equipment changes while the window is open.
void CWin_ItemDetail::DrawEquip() {
    // Dereferenced without a test, so the button must already have been created from LIST_BASE.
    CChrWork& strip = *GetButton(BTN_EQUIP);
    strip.EnableBitmap(EQUIP_WIDTH, EQUIP_HEIGHT);
    // When this returns true the text line stays empty; the wording below is for the other case.
    if (GameLib::DrawEquipFlag(strip, m_nItemNo)) return;
    if (ItemTable::IsEquip(m_nItemNo)) {
        SetText(TEXT_EQUIP, UTF8::EQUIP_NONE);
    } else if (ItemTable::IsMaga(m_nItemNo)) {
        SetText(TEXT_EQUIP, ItemTable::GetMagaUseHelp(m_nItemNo));
    }
}

void CWin_ItemDetail::CreateCounter() {
    CreateButton(BTN_DOWN, CChrPrm::PRM_BTN_DOWN, 6, COUNTER_YPOS);
    CreateButton(BTN_COUNTER, CChrPrm::PRM_BMPAREA, 96, COUNTER_YPOS + 12)->EnableBitmap(CNTBMP_WIDTH, CNTBMP_HEIGHT);
    CreateButton(BTN_UP, CChrPrm::PRM_BTN_UP, 222, COUNTER_YPOS);
}

void CWin_ItemDetail::Count(int lowest, int highest) {
    int keys = 0;
    if (TakeKey(KeyCodes::KEYCODE_DOWN)) --keys;
    if (TakeKey(KeyCodes::KEYCODE_UP)) ++keys;
    // A click on OK while it was refused is still waiting, and must not push it when a key brings it back.
    if (keys != 0) MouseLib::EndClick();

    // Keys and buttons are added up before the limits apply, so an up and a down in one frame
    // cancel silently. At a limit of 5, a push up gives 6, is cut back to 5 and makes no sound.
    int count = m_nItemCount + keys;
    if (GetPushButton() == BTN_UP) ++count;
    if (GetPushButton() == BTN_DOWN) --count;
    count = std::max(std::min(count, highest), lowest);
    if (count != m_nItemCount) DefLib::PlaySound(Def::SE_COUNT);
    m_nItemCount = count;
}

void CWin_ItemDetail::DrawCounter() {
    CChrWork* counter = GetButton(BTN_COUNTER);
    // A window opened without CreateCounter has nothing to paint.
    if (!counter) return;
    counter->ClearBitmap();
    // Tens at the left, units one digit width further: 37 is drawn as 3 and 7, and 7 as 0 and 7.
    // The count must stay within 0 to 99 for each half to be a single digit.
    GameLib::WriteImageNS(*counter, Def::IMG_BIG_NUMBER, m_nItemCount / 10, 0, 0, CDrawDisplay::F_TOPLEFT);
    GameLib::WriteImageNS(*counter, Def::IMG_BIG_NUMBER, m_nItemCount % 10, DIGIT_WIDTH, 0, CDrawDisplay::F_TOPLEFT);
}
