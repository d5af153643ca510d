// A game in progress whose menus are worked by taps, in each of the three execution modes.
#pragma once

#include "base/CSelObject.h"
#include "data/Item.h"
#include "display/CChrWork.h"
#include "input/KeyCodes.h"
#include "player/ItemLib.h"
#include "screen/CWin_MainMenu.h"
#include "screen/CWin_Status.h"
#include "support/FieldTest.h"
#include "window/CWin_Select.h"

class MenuTest : public FieldTest, public testing::WithParamInterface<int> {
protected:
    // Long enough for a push to be reported, a window to open and a phone to take the finger again.
    static constexpr int SETTLE = 20;

    void SetUp() override { Play(GetParam()); }

    void Tap(double x, double y) {
        game->Move(x + 1, y);  // a new window ignores a pointer that has not moved
        game->Tap(x, y);
        game->Wait(SETTLE);
    }
    void Key(int code) {
        game->Key(code);
        game->Wait(SETTLE);
    }
    void Push(const CWin_Base& window, int id) {
        const CChrWork* button = window.GetButton(id);
        ASSERT_NE(button, nullptr) << "button " << id;
        Tap(button->GetXPos() + button->GetWidth() / 2, button->GetYPos() + button->GetHeight() / 2);
    }
    void TapRow(const CWin_Select& list, int row) {
        ASSERT_TRUE(list.IsRowInView(row)) << "row " << row;
        const CWin_Base::Box box = list.GetRowBox(row);
        Tap(box.x + box.width / 2.0, box.y + box.height / 2.0);
    }
    // A row of the menu, and the row of the item list that has this label.
    void Choose(int row) { TapRow(*Sys().m_winSelect, row); }
    void Pick(int label) {
        int row = 0;
        while (row < List().GetCount() && List().GetLabel(row) != label) ++row;
        TapRow(*Sys().m_winItemList, row);
    }
    void CloseList() { Push(*Sys().m_winItemList, CWin_Base::SYSBTN_CLOSE); }

    void OpenMenu(int button) { Push(*Sys().m_winMenu, button); }
    void OpenStatus() {
        OpenMenu(CWin_MainMenu::BTN_STATUS);
        Choose(0);
    }
    // Runs the commands as an event that then sets MARK.
    template <typename... Elements>
    void Visit(const Elements&... elements) {
        SetScript(LABEL, elements..., Cmd::SET, MARK, Cmd::END);
        TheScene().m_Event.Start(LABEL);
        TheScene().StartMode(Scene::MODE_FIELD_EVENT);
        game->Wait(SETTLE);
    }
    // Drops whatever has not been saved.
    static void Reload() { ASSERT_TRUE(GameLib::Load()); }

    static const CSelObject& List() { return *Sys().m_pItemList; }
    static CWin_Status& Status() { return *Sys().m_winStatus; }
    static CPObj_Mons& Peruka() { return PlayerLib::GetMons(0); }
    static CPObj_Mons& Join(int kind) { return *PlayerLib::GetSaveData().AddParty(kind); }
    static bool IsOnField() { return TheScene().GetMode() == Scene::MODE_FIELD && !Sys().m_winMenu->IsNoUse(); }
};
