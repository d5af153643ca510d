/*
 * Shows an advertisement under the game area, as a web view or, in web mode, as a sprite of the
 * character manager. On and Off share Show, which records the wish in m_bAdDisp and picks the
 * means by mode. Frame reads that record to keep the sprite on top.
 */
#include "app/AdLib.h"

#include <cstdlib>

#include "app/CAdView.h"
#include "app/DefLib.h"
#include "app/Main.h"
#include "display/CChrManage.h"

namespace AdLib {
namespace {

void Show(bool shown) {
    // Leaves m_bAdDisp as it was, so Frame does not try to raise a sprite that was not made.
    if (!Def::ADVERTISE_MODE) return;
    Sys().m_bAdDisp = shown;
    if (!Def::IsWeb()) {
        Sys().m_AdView->SetShow(shown);
    } else if (shown) {
        ShowDefaultAdvertise();
    } else {
        HideDefaultAdvertise();
    }
}

}  // namespace

void Create() {
    if (Def::IsWeb()) return;
    // Larger than the band, so that no gap shows at the edge of any screen.
    const double top = DefLib::GetLiquid_AdvertiseY();
    Sys().m_AdView->Create(DefLib::GetStage(), {0, top, Def::GAME_WIDTH + 4, Def::SCR_WIDTH - top}, AdList::GetList());
}

void Frame() {
    Sys().m_AdView->Frame();
    if (Sys().m_bAdDisp && Def::IsWeb()) TopDefaultAdvertise();
}

void Update(int role) {
    if (!Def::IsWeb()) Sys().m_AdView->Update(role);
}

void On() {
    Show(true);
}

void Off() {
    Show(false);
}

void ShowDefaultAdvertise() {
    const int part = Def::IsWeb() ? CChrPrm::PRM_ADVERTISE : CChrPrm::PRM_ADVERTISE_S;
    Sys().m_Char->NewChr(Def::CHRWORK_ADVERTISE, part, 0, Def::GAME_HEIGHT);
}

void HideDefaultAdvertise() {
    Sys().m_Char->ClearWork(Def::CHRWORK_ADVERTISE);
}

void TopDefaultAdvertise() {
    Sys().m_Char->Get(Def::CHRWORK_ADVERTISE).DispTop();
}

// The banner is centred across the screen. Left and top edges belong to it, right and bottom edges
// do not.
bool IsArea(int x, int y) {
    constexpr int LEFT = (Def::SCR_WIDTH - Def::MORVEL_AD_WIDTH) / 2;
    return x >= LEFT && x < LEFT + Def::MORVEL_AD_WIDTH && y >= Def::GAME_HEIGHT && y < Def::SCR_HEIGHT;
}

// Measured on each axis separately: 15 apart still counts as one press, 16 does not.
bool IsPush(int x1, int y1, int x2, int y2) {
    constexpr int SLACK = 16;
    return std::abs(x1 - x2) < SLACK && std::abs(y1 - y2) < SLACK;
}

}  // namespace AdLib
