// Drawing into the canvases of interface sprites.
#include <cmath>

#include "app/GameLib.h"
#include "app/Main.h"
#include "app/ScaleLib.h"
#include "base/GAME.h"
#include "data/ItemTable.h"
#include "display/CChrWork.h"
#include "player/CUserData.h"
#include "player/ItemLib.h"
#include "window/CWinManage.h"

namespace GameLib {
namespace {

// A member's icon stands high for a better item and low for a worse one.
struct EquipMark {
    int iconY = 0;
    int frame = 0;
    int markY = 0;
};

// Heights are given before scaling. For a better item the icon is at 2 and the mark below it at
// 56; for a worse one the mark is at 5 and the icon drops to 30. In the other cases both start at
// 16, so the mark lies over the icon and must be drawn after it.
EquipMark MarkFor(int comparison) {
    switch (comparison) {
        case GAME::ITEM_CMP_UP: return {.iconY = 2, .frame = 0, .markY = 56};
        case GAME::ITEM_CMP_DOWN: return {.iconY = 30, .frame = 1, .markY = 5};
        case GAME::ITEM_CMP_QUESTION: return {.iconY = 16, .frame = 3, .markY = 16};
        default: return {.iconY = 16, .frame = 2, .markY = 16};
    }
}

}  // namespace

// A width or height of -1 picks the default for that side alone. The canvas is set up before the
// picture is written into it.
void SetImageIcon(CChrWork& sprite, int picture, int frame, int x, int y, int width, int height, int flags) {
    sprite.EnableBitmap(width == -1 ? Def::CHRBMP_WIDTH : width, height == -1 ? Def::CHRBMP_HEIGHT : height, x, y);
    sprite.WriteBitmap(picture, frame, 0, 0, flags);
}

void ClearIcon(CChrWork& sprite, std::uint32_t color) {
    sprite.ClearBitmap(color);
}

void FillRectIcon(CChrWork& sprite, int x, int y, int width, int height, std::uint32_t color) {
    sprite.FillRectBitmap(x, y, width, height, color);
}

void WriteImage(CChrWork& sprite, int picture, int frame, double x, double y, int flags) {
    sprite.WriteBitmap(picture, frame, x, y, flags);
}

void WriteImageNS(CChrWork& sprite, int picture, int frame, double x, double y, int flags) {
    const double scale = ScaleLib::GetScreenScale();
    // The product is cut to whole pixels towards zero: at a scale of 1.5, a y of 5 becomes 7.5 and
    // is drawn at 7.
    WriteImage(sprite, picture, frame, std::trunc(x * scale), std::trunc(y * scale), flags);
}

bool DrawEquipFlag(CChrWork& sprite, int item) {
    constexpr int LEFT = 4;
    constexpr int PITCH = Def::IMG_PARTY_ICON_SIZE + 8;

    // Clearing comes before the first return, so an item that fits no slot leaves no icons of the
    // item shown before.
    ClearIcon(sprite);
    const int slot = ItemTable::GetEquipPos(item);
    if (slot == GAME::EQ_NONE) return false;

    int drawn = 0;
    for (const CPObj_Mons& member : GetUserData().m_aMons) {
        if (!member.IsExist() || !ItemLib::IsCanEquip(member, item)) continue;
        const EquipMark mark = MarkFor(ItemTable::CompEquip(member.GetEquip(slot), item));
        // The count goes up just for members who pass the test above, so those skipped leave no
        // gap: the first icon is at LEFT, the second at LEFT + PITCH.
        const int x = LEFT + PITCH * drawn++;
        WriteImageNS(sprite, Def::IMG_PARTY_ICON, member.GetIconNo(), x, mark.iconY, CDrawDisplay::F_TOPLEFT);
        WriteImageNS(sprite, Def::IMG_EQUIP_FLAG, mark.frame, x, mark.markY, CDrawDisplay::F_TOPLEFT);
    }
    return drawn > 0;
}

void UpdateAllWindow() {
    Sys().m_Window->UpdateAll();
}

}  // namespace GameLib
