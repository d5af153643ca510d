/*
 * Finds the item under the pointer, lights it and reports a click on it as the decision. A tap on
 * iPhone is tested first, at the place of the click.
 */
#include "app/CTitleMenu.h"

#include "app/DefLib.h"
#include "input/MouseLib.h"

namespace {

constexpr int FRAME_NORMAL = 0;
constexpr int FRAME_SELECT = 1;

}  // namespace

void CTitleMenu::Create(platform::Node& container, int count, int sound) {
    m_Char.Create(container, count);
    m_nSE = sound;
    m_bClick = false;
}

void CTitleMenu::SetItem(int index, int part, int x, int y) {
    m_Char.NewChr(index, part, x, y).SetChrL(FRAME_NORMAL);
}

int CTitleMenu::Frame() {
    // A click seen in the last frame is ended here, so one that hit no item is not carried over to
    // the next item the pointer meets.
    if (m_bClick) MouseLib::EndClick();

    if (Def::EXECMODE == Def::EXECMODE_IPHONE && MouseLib::IsClick()) {
        const int tapped = GetSelectItem(MouseLib::GetClickXPos(), MouseLib::GetClickYPos());
        if (tapped != NO_ITEM) {
            MouseLib::EndClick();
            return Decide(tapped);
        }
    }

    const int hovered = GetSelectItem(MouseLib::GetXPos(), MouseLib::GetYPos());
    Select(hovered);
    m_bClick = MouseLib::IsClick();
    return m_bClick && hovered != NO_ITEM ? Decide(hovered) : NO_ITEM;
}

int CTitleMenu::GetSelectItem(double x, double y) {
    for (const CChrWork& item : m_Char.Works()) {
        const double dx = x - item.GetXPos();
        const double dy = y - item.GetYPos();
        // Both edges count: an item at x 120 with width 100 takes 120 to 220. Where items overlap,
        // the first in the list wins.
        if (item.IsUse() && dx >= 0 && dx <= item.GetWidth() && dy >= 0 && dy <= item.GetHeight())
            return item.m_nWorkNo;
    }
    return NO_ITEM;
}

void CTitleMenu::Select(int index) {
    for (CChrWork& item : m_Char.Works()) item.SetChrL(item.m_nWorkNo == index ? FRAME_SELECT : FRAME_NORMAL);
}

int CTitleMenu::Decide(int index) const {
    MouseLib::EndPush();
    DefLib::PlaySound(m_nSE);
    return index;
}
