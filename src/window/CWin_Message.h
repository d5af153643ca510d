// The window in which the story speaks, with the speaker's portrait on its top edge.
//
// Entries are queued and typed out in order. One that is added after the last was shown to its end starts a new line.
// Lines never wrap. In an entry:
//   @S      waits for the player            @C      clears the window
//   @N      ends the entry and the line     [text]  is not shown
//   @ and any other character is a choice mark, which is not shown either.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "window/CWin_Base.h"

class CWin_Message : public CWin_Base {
public:
    void Create_Message(int x, int y, int width, int lines, int fontSize);
    // Opening and closing both drop whatever is queued, and the portrait.
    void Open();
    void Close() override;
    void Frame() override;

    void AddBuffer(std::u16string_view entry);
    // Shows a portrait (EventDef::MCHR_...); a number that names none clears it.
    void DrawMessageChar(int portrait);

    // The window is busy while IsKeyWait or not IsFinish.
    bool IsKeyWait() const { return m_bOpen && m_bKeyWait; }
    bool IsFinish() const { return !m_bOpen || m_bEnd; }
    // Whether the player asks to go on; takes the click or key.
    bool IsNextMessage();

private:
    static constexpr int NO_LINE = -1;

    void Reset();
    void StepText();
    // Takes up one character or code. False when nothing more is to be taken in this frame.
    bool StepEntry();
    void SkipBracket();
    void ClearLines();
    void NextLine();
    bool IsWaitMarkShown() const;

    bool m_bOpen = false;
    std::deque<std::u16string> m_aBuffer;
    std::u16string m_strAna;  // the entry in progress; empty for none
    std::size_t m_nAnaPtr = 0;
    bool m_bKeyWait = false;
    int m_nWaitCount = 0;
    bool m_bEnd = true;
    bool m_bNextReturn = false;  // the next entry added starts a new line
    std::vector<std::u16string> m_aMessage;
    int m_nDrawLine = NO_LINE;
};
