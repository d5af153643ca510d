/*
 * Runs the lottery window: it offers a draw, picks the rank and plays the animation that reveals
 * it. Frame makes the draw when OK is pushed and stores the rank in m_nLotNo, which GetItem, the
 * ball and the cursor all use. The caller collects the decision, calls SetLotAnime and waits until
 * IsLotAnime turns false. The buttons come back only with LotControlOK, so the prize can be handed
 * out first.
 */
#include "screen/CWin_Lot.h"

#include <array>
#include <utility>

#include "app/DefLib.h"
#include "base/GAME.h"
#include "base/StrLib.h"
#include "base/UTF8.h"
#include "display/CButtonManage.h"
#include "player/ItemLib.h"
#include "screen/WinLib.h"
#include "screen/WindowRules.h"

namespace {

constexpr int WINDOW_WCOUNT = 18;
constexpr int WINDOW_HCOUNT = 8;
constexpr int RANKS = static_cast<int>(ItemTable::LOT_ITEM.size());

// The prize lines come last, one for each entry of LOT_ITEM, so the text count follows the table's
// size.
enum TextLine { TEXT_OK, TEXT_ITEM_COUNT, TEXT_LIST_START, TEXT_COUNT = TEXT_LIST_START + RANKS };

constexpr int LIST_XPOS = 286;
constexpr int LIST_YPOS = 56;
constexpr int LIST_PITCH = 35;

// clang-format off
constexpr std::array LIST_BASE = {
    Layout::TextD(TEXT_ITEM_COUNT, {}, 4,   4),
    Layout::TextD(TEXT_OK,         {}, 100, 317),
    Layout::Button(CWin_Lot::BTN_LOT,       CChrPrm::PRM_LOT_DRUM, 20,        50),
    Layout::Button(CWin_Lot::BTN_BALL_LIST, CChrPrm::PRM_LOT_LIST, LIST_XPOS, LIST_YPOS),
};
// clang-format on

constexpr int DRUM_PICTURES = 12;
// The drum turns for the first three quarters of the animation. The last quarter shows the ball
// rolling out and then resting before the cursor appears.
constexpr int SPIN_FRAMES = 3 * Def::SYSTEM_FRAME;
constexpr int ANIM_FRAMES = 4 * Def::SYSTEM_FRAME;

// The ball rolls from the drum's spout into its tray.
constexpr int BALL_START_XPOS = 190;
constexpr int BALL_START_YPOS = 190;
// Offsets from the start position, one pair for each frame of the roll; both arrays need the same
// length.
constexpr std::array BALL_MOVE_XPOS{0, -2, -4, -8};
constexpr std::array BALL_MOVE_YPOS{0, 5, 9, 10};

}  // namespace

void CWin_Lot::Open() {
    m_nDecide = RES_NONE;
    m_bAnime = false;
    DefaultOpen(Def::GAME_HALFW, Def::GAME_HALFH, WINDOW_WCOUNT, WINDOW_HCOUNT, MODE_CENTER,
                F_OK_BTN | F_CLOSE_BTN | F_INPUT | F_NOCHG_COLOR);
    CreateText(TEXT_COUNT, ALIGN_LEFT);
    InitButton(MAX_BTN);
    SetArrange(LIST_BASE);
    CreateOKButton(BTN_OK);
    CreateCloseButton(BTN_CLOSE, F_OK_BTN);
    // Comes after the texts and buttons are created, because the updates write to the lines and
    // UpdateList also sets the state of OK.
    UpdatePrize();
    UpdateList();
}

void CWin_Lot::UpdatePrize() {
    for (int rank = 0; rank < RANKS; ++rank) {
        const int line = TEXT_LIST_START + rank;
        // Rank 2 lies at 56 - 3 + 70 = 123 below the top of the body, level with its row in the
        // list picture.
        SetTextPos(line, GetBodyXPos() + LIST_XPOS + 40, GetBodyYPos() + LIST_YPOS - 3 + LIST_PITCH * rank);
        SetText(line, ItemTable::GetName(ItemTable::LOT_ITEM[rank]));
    }
}

void CWin_Lot::UpdateList() {
    if (IsClose()) return;
    const int tickets = ItemLib::GetCount(GAME::ITEMNO_TICKET);
    SetText(TEXT_ITEM_COUNT, StrLib::Concat(ItemTable::GetName(GAME::ITEMNO_TICKET), UTF8::MUL,
                                            StrLib::NumberSpaceZ(tickets, GAME::ITEM_IND_KETA)));
    SetText(TEXT_OK, tickets > 0 ? UTF8::LOT_OK : UTF8::LOT_NG);
    m_Button->SetEnabled(BTN_OK, tickets > 0);
}

void CWin_Lot::Close() {
    m_nDecide = RES_NONE;
    Close_();
}

int CWin_Lot::GetDecide() {
    // The decision is cleared as it is read, so one OK starts one round even if the caller polls
    // each frame.
    return std::exchange(m_nDecide, RES_NONE);
}

int CWin_Lot::GetItem() const {
    return ItemTable::LOT_ITEM[m_nLotNo];
}

void CWin_Lot::Frame() {
    if (!IsDrawBody()) return;
    if (m_bAnime) AnimFrame();
    if (IsOK(BTN_OK)) {
        m_nDecide = RES_OK;
        // The result is fixed before the animation starts; the drum only reveals it.
        m_nLotNo = ItemTable::DrawLot();
    } else if (IsCancel(BTN_CLOSE)) {
        m_nDecide = RES_CLOSE;
    }
}

void CWin_Lot::SetAnime() {
    m_bAnime = true;
    m_nAnimCount = 0;
    DefLib::PlaySound(Def::SE_LOT);
    // Clears the ball and the cursor of the previous round, which stay on view until then.
    DeleteButton(BTN_BALL);
    DeleteButton(BTN_CURSOR);
    ShowButton(BTN_OK, false);
    ShowButton(BTN_CLOSE, false);
}

void CWin_Lot::ControlOK() {
    ShowButton(BTN_OK, true);
    ShowButton(BTN_CLOSE, true);
}

void CWin_Lot::AnimFrame() {
    ++m_nAnimCount;
    // Each picture lasts two frames: frame 22 shows picture 11 and frame 24 starts again at 0.
    // Once the spin is over the drum rests on picture 0.
    SetButtonChrL(BTN_LOT, m_nAnimCount < SPIN_FRAMES ? m_nAnimCount / 2 % DRUM_PICTURES : 0);

    // Four steps, 0 to 3, take the ball from (190, 190) to (182, 200). Its picture is chosen by
    // the rank drawn.
    if (const int step = m_nAnimCount - SPIN_FRAMES; step >= 0 && step < std::ssize(BALL_MOVE_XPOS)) {
        CreateButton(BTN_BALL, CChrPrm::PRM_LOT_BALL, BALL_START_XPOS + BALL_MOVE_XPOS[step],
                     BALL_START_YPOS + BALL_MOVE_YPOS[step])
            ->SetChrL(m_nLotNo);
    }
    if (m_nAnimCount == ANIM_FRAMES) {
        // Marks the row of the prize: rank 3 puts it at 56 + 105 = 161.
        CreateButton(BTN_CURSOR, CChrPrm::PRM_LOT_CURSOR, LIST_XPOS, LIST_YPOS + LIST_PITCH * m_nLotNo);
        m_bAnime = false;
        m_nDecide = RES_NONE;  // an Esc while the drum turned does not count
    }
}

namespace WinLib {

void OpenLot() {
    WindowRules::Restart(Sys().m_winLot);
}

void CloseLot() {
    WindowRules::Close(Sys().m_winLot);
}

int GetLotResult() {
    // With no window the result reads as closed, which lets a waiting caller finish.
    return Sys().m_winLot ? Sys().m_winLot->GetDecide() : CWin_Lot::RES_CLOSE;
}

int GetLotItem() {
    return Sys().m_winLot ? Sys().m_winLot->GetItem() : GAME::ITEMNO_NONE;
}

void LotUpdate() {
    if (Sys().m_winLot) Sys().m_winLot->UpdateList();
}

void SetLotAnime() {
    if (Sys().m_winLot) Sys().m_winLot->SetAnime();
}

bool IsLotAnime() {
    return Sys().m_winLot && Sys().m_winLot->IsAnime();
}

void LotControlOK() {
    if (Sys().m_winLot) Sys().m_winLot->ControlOK();
}

}  // namespace WinLib
