/*
 * Lays out the credits from one table and opens the address of a pushed section. AddressOf serves
 * both steps: on opening it decides whether a section gets a button, and on a push it gives the
 * page to jump to. A new section needs its button in the enum, a row in SECTIONS and a case in
 * AddressOf.
 */
#include "screen/CWin_Credit.h"

#include <array>
#include <string>

#include "app/DefLib.h"
#include "app/Main.h"
#include "base/UTF8.h"
#include "display/CChrPrm.h"
#include "input/MouseLib.h"
#include "platform/Browser.h"
#include "platform/Codec.h"
#include "platform/Machine.h"

namespace {

constexpr int WIN_WIDTH = 700;
constexpr int WIN_HEIGHT = 400;

// Three lines each: the heading, and indented below it a name and an address.
struct Section {
    // Also the key by which AddressOf finds the section's address.
    CWin_Credit::Button button;
    int part;
    // The position is counted from the window's body; heading and button share it.
    int x;
    int y;
    int indent;
    std::u16string_view heading;
    std::u16string_view name;
};

// clang-format off
constexpr std::array<Section, 5> SECTIONS = {{
    {CWin_Credit::BTN_CREATOR, CChrPrm::PRM_BTN_MAKER,      10,  10, 30, UTF8::CR_CREATOR, UTF8::CR_CREATOR_NAME},
    {CWin_Credit::BTN_FONT,    CChrPrm::PRM_BTN_FONT_LINK, 370, 110, 30, UTF8::CR_FONT,    UTF8::CR_FONT_NAME},
    {CWin_Credit::BTN_BG,      CChrPrm::PRM_BTN_LINK,       10, 110, 30, UTF8::CR_BG,      UTF8::CR_BG_NAME},
    {CWin_Credit::BTN_SOUND,   CChrPrm::PRM_BTN_LINK,       10, 210, 20, UTF8::CR_BGM,     UTF8::CR_BGM_NAME},
    {CWin_Credit::BTN_CREDIT,  CChrPrm::PRM_BTN_LINK,      370, 210, 30, UTF8::CR_CREDIT,  UTF8::CR_CREDIT_NAME},
}};
// clang-format on

constexpr int SECTION_LINES = 3;
constexpr int HEADING_FONT_SIZE = 24;
constexpr int NAME_FONT_SIZE = 18;
constexpr int ADDRESS_FONT_SIZE = 14;
constexpr int NAME_DROP = 25;  // below the heading
constexpr int ADDRESS_DROP = 45;

// Empty for those of the game's own pages that are not set.
std::u16string AddressOf(int button) {
    const platform::Addresses& own = Sys().m_Machine.addresses;
    switch (button) {
        case CWin_Credit::BTN_CREATOR:
        // Two sections lead to the same page, so both lose their link when it is not set.
        case CWin_Credit::BTN_CREDIT: return platform::FromUtf8(own.privacyPage);
        case CWin_Credit::BTN_BG: return platform::FromUtf8(own.gamePage);
        case CWin_Credit::BTN_FONT: return std::u16string(UTF8::CR_FONT_URL);
        case CWin_Credit::BTN_SOUND: return std::u16string(UTF8::CR_BGM_URL);
        // Takes in the close button and a frame without a push, so Frame needs no check of its
        // own.
        default: return {};
    }
}

}  // namespace

void CWin_Credit::OpenWindow() {
    MouseLib::ResetPos();  // the tap that chose the credits must not land on a link
    DefaultOpenPixel(Def::GAME_HALFW, Def::GAME_HALFH, WIN_WIDTH, WIN_HEIGHT, MODE_CENTER, F_CLOSE_BTN);
    InitButton(BTN_COUNT);
    // Five sections of three lines make 15 texts, filled in the order of the table.
    CreateText(static_cast<int>(SECTIONS.size()) * SECTION_LINES, ALIGN_LEFT);

    int line = 0;
    // Text positions need the body's own position added, while CreateButton is given the section's
    // position as it is. The line number moves on with each call, so a section must make exactly
    // SECTION_LINES calls.
    const auto write = [&](std::u16string_view text, int x, int y, int size) {
        SetText(line, text);
        SetTextPos(line, GetBodyXPos() + x, GetBodyYPos() + y);
        SetFontSize(line++, size);
    };
    for (const Section& section : SECTIONS) {
        std::u16string address = AddressOf(section.button);
        // The button is decided before the substitute text is filled in; otherwise that text would
        // pass for an address and get a button. Other sections without an address keep an empty
        // third line.
        if (!address.empty()) {
            CreateButton(section.button, section.part, section.x, section.y);
        } else if (section.button == BTN_CREDIT) {
            address = UTF8::CR_NO_PRIVACY_PAGE;
        }
        write(section.heading, section.x, section.y, HEADING_FONT_SIZE);
        write(section.name, section.x + section.indent, section.y + NAME_DROP, NAME_FONT_SIZE);
        write(address, section.x + section.indent, section.y + ADDRESS_DROP, ADDRESS_FONT_SIZE);
    }
    CreateCloseButton(BTN_CLOSE);
}

void CWin_Credit::Frame() {
    if (!IsDrawBody()) return;
    if (IsCancel(BTN_CLOSE)) Close();
    const std::u16string address = AddressOf(TakePushButton());
    if (!address.empty()) DefLib::JumpURL(address);
}
