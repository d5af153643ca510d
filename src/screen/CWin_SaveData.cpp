/*
 * Builds the panel in one of two shapes, chosen by whether the slot holds a save: icon, two status
 * lines, Continue and New Game, or a NO DATA line with New Game alone. Opening it again rebuilds
 * it from the slot's present state.
 */
#include "screen/CWin_SaveData.h"

#include "base/StrLib.h"
#include "base/UTF8.h"
#include "display/CChrPrm.h"
#include "display/CChrWork.h"
#include "player/CUserData.h"

namespace {

constexpr int WIN_WIDTH = Def::GAME_WIDTH - 200;
constexpr int WIN_HEIGHT = 110;

using Panel = CWin_SaveData;

constexpr Layout LIST_CONTINUE[] = {
    Layout::Text(Panel::TEXT_LV, {}, 2, 0),
    Layout::Text(Panel::TEXT_TIME, {}, 2, 0.6),
    Layout::Button(Panel::BTN_ICON, CChrPrm::PRM_BMPAREA, 0, 0),
    Layout::Button(Panel::BTN_START, CChrPrm::PRM_BTN_CONTINUE, 80, 55),
    Layout::Button(Panel::BTN_NEW, CChrPrm::PRM_BTN_NEWGAME, 400, 55),
};
constexpr Layout LIST_NEW[] = {
    Layout::Text(Panel::TEXT_LV, u"NO DATA", 3, 0),
    Layout::Button(Panel::BTN_NEW, CChrPrm::PRM_BTN_NEWGAME, 80, 55),
};
constexpr HitPadding IPHONE_PADDING[] = {{Panel::BTN_START, 5, 5, 5, 5}, {Panel::BTN_NEW, 5, 5, 5, 5}};
constexpr int ICON_SIZE = 80;

}  // namespace

void CWin_SaveData::OpenWindow(const CUserData& slot, int x, int y) {
    DefaultOpenPixel(x, y, WIN_WIDTH, WIN_HEIGHT, MODE_LT);
    CreateText(TEXT_COUNT, ALIGN_LEFT);
    // Clears the buttons of an earlier opening, since the two shapes do not use the same ones.
    ReleaseButton();
    InitButton(BTN_COUNT);
    if (slot.IsExistSaveData()) {
        SetArrange(LIST_CONTINUE);
        SetFontSize(TEXT_LV, SMALL_FONT_SIZE);
        SetFontSize(TEXT_TIME, SMALL_FONT_SIZE);
        CreateBmpArea();
        UpdateStatus(slot);
        // The two stars are tested separately, and each has its own place.
        if (slot.IsClear()) CreateButton(BTN_CLEAR, CChrPrm::PRM_STAR, 550, 0);
        if (slot.IsFullClear()) CreateButton(BTN_CLEAR2, CChrPrm::PRM_STAR, 520, 0);
    } else {
        SetArrange(LIST_NEW);
    }
    if (Def::EXECMODE == Def::EXECMODE_IPHONE) SetHitPagging(IPHONE_PADDING);
}

void CWin_SaveData::CreateBmpArea() {
    // LIST_CONTINUE must be arranged first, because it makes the button used here.
    CChrWork& icon = *GetButton(BTN_ICON);
    icon.EnableBitmap(ICON_SIZE, ICON_SIZE);
    // The negative offset shows the picture from 30, 20 onwards in the 80 by 80 area.
    icon.WriteBitmap(Def::IMG_FACE, 0, -30, -20, CDrawDisplay::F_TOPLEFT);
}

void CWin_SaveData::UpdateStatus(const CUserData& slot) {
    // A backup gets two messages in place of level and time.
    if (slot.IsBackup()) {
        SetText(TEXT_LV, UTF8::BACKUP_ERR1);
        SetText(TEXT_TIME, UTF8::BACKUP_ERR2);
    } else {
        SetText(TEXT_LV, u" LV " + StrLib::NumberSpaceH(slot.GetLevel(), 3));
        SetText(TEXT_TIME, StrLib::CreateTime(slot.GetPlayTime()));
    }
}
