// A game in progress on a small floor, whose interpreter runs a script of the test's own.
#pragma once

#include <string>

#include "data/EventDef.h"
#include "data/Item.h"
#include "data/QSaveTable.h"
#include "player/ItemLib.h"
#include "support/FieldTest.h"

class EventTest : public FieldTest {
protected:
    static constexpr int OTHER = LABEL + 1;
    static constexpr int SAVE_ID = QSaveTable::QS_ + 7;
    static constexpr int FIRST_ROW = GAME::FIELD_CHR_START;
    static constexpr int ENTER = 13;

    void SetUp() override;

    // Starts LABEL as a touch would. The script gets Cmd::END added, and its first frame is still to come.
    template <typename... Elements>
    static void Start(const Elements&... elements) {
        SetScript(LABEL, elements..., Cmd::END);
        Restart();
    }
    static void Restart();
    // Plays a script to its end and returns every message line that waited for the player, one after the other.
    template <typename... Elements>
    std::u16string Run(const Elements&... elements) {
        Start(elements...);
        return Finish();
    }
    // Answers every wait with the Enter key, and wins every battle.
    std::u16string Finish();
    // Waits for a battle and dismisses its banner.
    [[nodiscard]] bool StartFighting();
    int FramesUntil(const std::function<bool()>& condition);
    int FramesUntilFlag(int flag);

    static CEventInt& Event() { return TheScene().m_Event; }
    static CBChrWork& Work(int slot) { return Sys().m_BChr->Get(slot); }
    static bool Failed() { return PlayerLib::GetFlag(GAME::FLAG_ERROR); }
    static bool Has(std::u16string_view text, std::u16string_view part) { return text.find(part) != text.npos; }
};
