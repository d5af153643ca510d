/*
 * Types queued entries into a fixed set of lines, a few steps in each frame. AddBuffer fills the
 * queue, StepText moves its front entry into m_strAna, and StepEntry takes that apart into
 * m_aMessage, which Frame then copies to the window's text. Create_Message must run before Open,
 * which takes the position and the number of lines from it.
 */
#include "window/CWin_Message.h"

#include <algorithm>

#include "app/Main.h"
#include "base/GAME.h"
#include "base/UTF8.h"
#include "data/Portraits.h"
#include "display/CChrPrm.h"
#include "display/CChrWork.h"
#include "display/CDrawDisplay.h"
#include "input/MouseLib.h"

namespace {

// The portrait stands on the frame's top line, at the screen's left edge.
constexpr int BTN_IMAGE = 0;
constexpr int IMAGE_XPOS = 7;
constexpr int IMAGE_SIZE_W = Portraits::MAX_WIDTH;
constexpr int IMAGE_SIZE_H = Portraits::MAX_HEIGHT;
constexpr int IMAGE_SCALE = 300;

// The wait mark shows for the later part of each cycle.
constexpr int BLINK_CYCLE = 32;
constexpr int BLINK_ON = 15;

}  // namespace

void CWin_Message::Create_Message(int x, int y, int width, int lines, int fontSize) {
    SetLineHeight(fontSize);
    Create(width, GetHeightText(lines));
    m_nDstX = x;
    m_nDstY = y;
    m_aMessage.assign(lines, {});
    SetFlag(F_INPUT);
}

void CWin_Message::Open() {
    m_bOpen = true;
    SetFlag(F_ALWAYS_CTRL);
    Open_(m_nDstX, m_nDstY, MODE_LT);
    CreateText(static_cast<int>(m_aMessage.size()), ALIGN_LEFT);
    InitButton(1);
    CChrWork* portrait = CreateButton(BTN_IMAGE, CChrPrm::PRM_BMPAREA, IMAGE_XPOS, 0);
    portrait->EnableBitmap(IMAGE_SIZE_W, IMAGE_SIZE_H, -IMAGE_XPOS, -IMAGE_SIZE_H - 2);
    portrait->SetScale(IMAGE_SCALE, IMAGE_SCALE);
    Reset();
}

void CWin_Message::Close() {
    m_bOpen = false;
    Close_();
    Reset();
}

void CWin_Message::Reset() {
    m_aBuffer.clear();
    m_strAna.clear();
    m_bKeyWait = false;
    m_bEnd = true;
    m_bNextReturn = false;
    ClearLines();
}

void CWin_Message::AddBuffer(std::u16string_view entry) {
    m_bEnd = false;
    // Queued as an entry of its own, so the line breaks when the queue gets there, not now.
    if (m_bNextReturn) m_aBuffer.emplace_back(u"@N");
    m_bNextReturn = false;
    m_aBuffer.emplace_back(entry);
}

void CWin_Message::DrawMessageChar(int portrait) {
    CChrWork* sprite = GetButton(BTN_IMAGE);
    if (sprite == nullptr) return;
    // Cleared before the lookup, so a number without a portrait leaves the bitmap empty.
    sprite->ClearBitmap();
    if (const auto clip = Portraits::Find(portrait)) {
        sprite->WriteBitmapClip(clip->image, 0, IMAGE_SIZE_H - clip->height, clip->x, clip->y, clip->width,
                                clip->height, clip->mirrored ? CDrawDisplay::F_FLIPH : 0);
    }
}

bool CWin_Message::IsNextMessage() {
    // Once the skip count is reached, IsClickAll is not called and takes no click.
    return Sys().m_nEventSkipFrame >= GAME::MESSAGE_SKIP_FRAME || IsClickAll();
}

void CWin_Message::Frame() {
    if (!IsDrawBody()) return;
    StepText();
    for (int line = 0; line < std::ssize(m_aMessage); ++line) {
        const bool marked = line == m_nDrawLine && IsWaitMarkShown();
        // The mark goes on a copy, so it never becomes part of the stored line.
        SetText(line, marked ? std::u16string(m_aMessage[line]).append(UTF8::WAIT_CODE) : m_aMessage[line]);
    }
}

bool CWin_Message::IsWaitMarkShown() const {
    // Counts 0 to 14 hide the mark and 15 to 31 show it; each wait starts at 0, hence without it.
    return m_bKeyWait && m_nWaitCount >= BLINK_ON;
}

void CWin_Message::StepText() {
    if (IsFinish()) return;
    if (m_bKeyWait) {
        if (!IsNextMessage()) {
            m_nWaitCount = (m_nWaitCount + 1) % BLINK_CYCLE;
            return;
        }
        m_bKeyWait = false;
    }
    if (m_strAna.empty()) {
        if (m_aBuffer.empty()) {
            // An entry that runs out ends its frame's steps, so the end is noticed in a later
            // frame.
            m_bEnd = true;
            return;
        }
        m_strAna = std::move(m_aBuffer.front());
        m_aBuffer.pop_front();
        m_nAnaPtr = 0;
    }
    // A code or a skipped bracket uses up one step, just as a shown character does.
    for (int step = 0; step < GAME::MESSAGE_SPEED; ++step) {
        if (!StepEntry()) break;
    }
}

bool CWin_Message::StepEntry() {
    if (m_nAnaPtr >= m_strAna.size()) {
        m_strAna.clear();
        m_bNextReturn = true;
        return false;
    }
    if (m_strAna[m_nAnaPtr] == u'[') {
        SkipBracket();
        return true;
    }
    const char16_t character = m_strAna[m_nAnaPtr++];
    if (character != u'@') {
        m_nDrawLine = std::max(m_nDrawLine, 0);
        m_aMessage[m_nDrawLine] += character;
        return true;
    }

    // An @ that ends the entry reads as a null character and falls to the default case, where
    // nothing is left to skip.
    const char16_t code = m_nAnaPtr < m_strAna.size() ? m_strAna[m_nAnaPtr++] : u'\0';
    switch (code) {
        case u'S':
            MouseLib::EndClick();  // a tap made while the text ran does not pass this wait
            m_bKeyWait = true;
            m_nWaitCount = 0;
            return false;
        case u'C': ClearLines(); break;
        case u'N':
            // Whatever follows @N in the entry is dropped; the next step finds the entry used up.
            m_strAna.clear();
            NextLine();
            break;
        default: SkipBracket(); break;  // a choice mark, and its label if it has one
    }
    return true;
}

// An unclosed bracket takes the rest of the entry.
void CWin_Message::SkipBracket() {
    // Does nothing unless the pointer is on a bracket. In "@1[go]x" it moves from 2 to 6, onto the
    // x.
    if (m_nAnaPtr >= m_strAna.size() || m_strAna[m_nAnaPtr] != u'[') return;
    const auto end = m_strAna.find(u']', m_nAnaPtr);
    m_nAnaPtr = end == m_strAna.npos ? m_strAna.size() : end + 1;
}

void CWin_Message::ClearLines() {
    for (std::u16string& line : m_aMessage) line.clear();
    m_nDrawLine = NO_LINE;
}

// On the last line the text moves up instead: the top line goes, an empty one joins at the bottom,
// and m_nDrawLine stays.
void CWin_Message::NextLine() {
    if (m_nDrawLine + 1 < std::ssize(m_aMessage)) {
        ++m_nDrawLine;
        return;
    }
    m_aMessage.erase(m_aMessage.begin());
    m_aMessage.emplace_back();
}
