// The facade over the toolkit's general windows.
#include "screen/WinLib.h"

#include <string>

#include "app/DefLib.h"
#include "base/StrLib.h"
#include "input/MouseLib.h"
#include "screen/WindowRules.h"
#include "window/CWin_Box.h"
#include "window/CWin_InputNumber.h"
#include "window/CWin_Message.h"
#include "window/CWin_Select.h"
#include "window/CWin_Slip.h"
#include "window/CWin_SysYesNo.h"

namespace WinLib {

using namespace WindowRules;

namespace {

constexpr int MESSWIN_FONT_SIZE = 24;
constexpr int YESNO_YPOS = 160;
constexpr int PLACE_CELLS = 20;

// Place name and lock digits use the same slot, and Reopen takes an open slip away at once, so
// opening one replaces the other. The caller sets the text afterwards.
CWin_Slip& OpenPlaceSlip() {
    return Reopen(Sys().m_winPlace, CWin_Base::MODE_CENTER, PLACE_XPOS, PLACE_YPOS, PLACE_CELLS, 1,
                  CWin_Base::ALIGN_CENTER);
}

}  // namespace

void Init() {
    InitMessage();
}

void Top() {
    // Adding the layer to its parent again is what brings it to the front.
    Sys().m_Parent->AddChild(*Sys().m_Window);
}

void SetFocus(CWin_Base& window, bool on) {
    if (on) {
        window.ResetFlag(CWin_Base::F_NO_USE);
        Sys().m_Window->SetFocus(window);
    } else {
        window.SetFlag(CWin_Base::F_NO_USE);
    }
}

bool IsClickNoActive() {
    // A click on the active window returns here before EndClick, so it is left for that window to
    // handle.
    if (!MouseLib::IsClick() || Sys().m_Window->IsMouseActiveWindow()) return false;
    MouseLib::EndClick();
    return true;
}

void InitMessage() {
    // Init and later calls end here while the window exists, so its layout is not created twice.
    if (Sys().m_winMessage) return;
    Made(Sys().m_winMessage)
        .Create_Message(MESSWIN_XPOS, DefLib::GetLiquid_MessageY(), MESSWIN_WIDTH, MESSWIN_HCOUNT, MESSWIN_FONT_SIZE);
}

void OpenMessage() {
    OpenIfClosed(Sys().m_winMessage);
}

void CloseMessage() {
    Close(Sys().m_winMessage);
}

bool IsOpenMessage() {
    return IsOpen(Sys().m_winMessage);
}

void AddMessage(std::u16string_view entry) {
    Sys().m_winMessage->AddBuffer(entry);
}

void MessChr(int portrait) {
    Sys().m_winMessage->DrawMessageChar(portrait);
}

bool IsWaitMessage() {
    return Sys().m_winMessage->IsKeyWait() || !Sys().m_winMessage->IsFinish();
}

void OpenSelect(const CSelObject& list, int x, int y, int lines, bool scroll, bool close, int fontSize, int extra) {
    // Ended before the list opens, so that the click that led here does not also pick a row.
    MouseLib::EndClick();
    auto& slot = Sys().m_winSelect;
    // Deletes the old list in whatever state it is, where WindowRules::Remove would first ask
    // whether it is open. The slot keeps the object and Restart opens it again.
    if (slot) slot->Delete();
    Restart(slot, list, x, y, lines, scroll, close, 0, fontSize, extra);
}

void CloseSelect() {
    Close(Sys().m_winSelect);
}

bool IsOpenSelect() {
    return IsOpen(Sys().m_winSelect);
}

bool IsCloseSelect() {
    return IsClosed(Sys().m_winSelect);
}

int GetDecide() {
    return Sys().m_winSelect ? Sys().m_winSelect->GetDecide() : CWin_Select::NO_SELECT;
}

int GetSelect() {
    return Sys().m_winSelect ? Sys().m_winSelect->GetSelect() : CWin_Select::NO_SELECT;
}

// Changes the list's own use state and then its flag and focus. SetSelectFocus alone does not call
// SetUse.
void SetSelectUse(bool on) {
    if (Sys().m_winSelect) Sys().m_winSelect->SetUse(on);
    SetSelectFocus(on);
}

void SetSelectFocus(bool on) {
    if (Sys().m_winSelect) SetFocus(*Sys().m_winSelect, on);
}

void SetSelectAddText(std::u16string_view text, int extra, int x, int y, int fontSize) {
    if (Sys().m_winSelect) Sys().m_winSelect->SetAddText(text, extra, x, y, fontSize);
}

void SetSelectScroll() {
    if (Sys().m_winSelect) Sys().m_winSelect->SetScroll();
}

void OpenYesNoWindow(std::span<const std::u16string_view> lines) {
    MakeModal(Restart(Sys().m_winYesNo, lines, Def::HALF_WIDTH, YESNO_YPOS));
}

void CloseYesNoWindow() {
    Close(Sys().m_winYesNo);
}

int GetYesNoWindowButton() {
    return Sys().m_winYesNo ? Sys().m_winYesNo->GetDecide() : CWin_SysYesNo::RES_NONE;
}

void CreateModalSlip(std::span<const std::u16string_view> lines) {
    MakeModal(Restart(Sys().m_winModalBox, lines, Def::HALF_WIDTH, Def::HALF_HEIGHT));
}

// Also true before the first modal slip was made, so a caller waiting for the end is not held up.
bool IsCloseModalSlip() {
    return IsClosed(Sys().m_winModalBox);
}

void OpenPlace(std::u16string_view text) {
    CWin_Slip& slip = OpenPlaceSlip();
    slip.SetText(0, text);
    // OpenNumber shares the slip but starts no timer.
    slip.SetTimer(PLACE_TIME);
}

void DeletePlace() {
    Remove(Sys().m_winPlace);
}

void OpenNumber() {
    OpenPlaceSlip();
}

void UpdateNumber() {
    if (!Sys().m_winPlace) return;
    std::u16string digits;
    // Converted digit by digit and not as one number, so a leading zero keeps its place: 0, 4, 7
    // shows three digits, not 47.
    for (const int digit : Sys().m_anInput) digits += StrLib::NumberZ(digit, 1);
    Sys().m_winPlace->SetText(0, digits);
}

void DeleteNumber() {
    // Takes away whatever the shared slip shows, a place name included, with no closing animation.
    DeletePlace();
}

void OpenInput() {
    Restart(Sys().m_winInput);
}

int GetInput() {
    return Sys().m_winInput ? Sys().m_winInput->GetDecide() : -1;
}

void CloseInput() {
    Close(Sys().m_winInput);
}

}  // namespace WinLib
