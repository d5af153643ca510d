/*
 * Shows a page of stats, help, abilities and drops for each monster whose flag is set, with its
 * sprite moving beside them. Open lays out the window, collects the pages and shows the first;
 * SetPage fills in the texts and gives the sprite its character, which Frame then animates while
 * it handles the keys and buttons. m_nPageNo is an index into m_anPageList, whose entries are stat
 * rows. The list is built only in Open, so a flag set later needs the window opened again.
 */
#include "screen/CWin_Zukan.h"

#include <algorithm>
#include <array>

#include "app/DefLib.h"
#include "base/GAME.h"
#include "base/StrLib.h"
#include "data/AbiTable.h"
#include "data/CBChrPrm.h"
#include "data/CBtlPrm.h"
#include "data/ItemTable.h"
#include "display/CBmpTable.h"
#include "display/CChrPrm.h"
#include "display/CChrWork.h"
#include "input/KeyCodes.h"
#include "input/MouseLib.h"
#include "player/PlayerLib.h"
#include "screen/WinLib.h"
#include "screen/WindowRules.h"

namespace {

constexpr int WINDOW_WIDTH = 740;
constexpr int WINDOW_HEIGHT = 380;
constexpr int CREATE_BMP_WIDTH = 200;  // the sprite's canvas, shown at double size
constexpr int CREATE_BMP_HEIGHT = 180;
constexpr int BMP_WIDTH = 200;  // the box on the screen by which the sprite is placed
constexpr int BMP_HEIGHT = 280;
constexpr int SPRITE_DROP = 70;

constexpr int HELP_LINES = 3;
constexpr int ABILITIES = 9;
// The monsters are the stat rows from BTLPRM_ZUKAN_START to the end of the table. Adding rows at
// the end also lengthens MONS_ADD_TABLE, where entries not written out are 0.
constexpr int MONSTERS = Stat::COUNT - GAME::BTLPRM_ZUKAN_START;

enum TextLine {
    TEXT_NAME,
    TEXT_LV,
    TEXT_HP,
    TEXT_HELP1,
    TEXT_ABI_START = TEXT_HELP1 + HELP_LINES,
    TEXT_ITEM1 = TEXT_ABI_START + ABILITIES,
    TEXT_ITEM2,
    TEXT_COUNT,
};

// clang-format off
constexpr std::array LIST_BASE = {
    Layout::Text(TEXT_NAME,      {}, 5.8, 0),
    Layout::Text(TEXT_LV,        {}, 5.8, 1),
    Layout::Text(TEXT_HP,        {}, 12,  1),
    Layout::Text(TEXT_HELP1,     {}, 5.8, 2),
    Layout::Text(TEXT_HELP1 + 1, {}, 5.8, 3),
    Layout::Text(TEXT_HELP1 + 2, {}, 5.8, 4),
    Layout::Text(TEXT_ITEM1,     {}, 3,   8),
    Layout::Text(TEXT_ITEM2,     {}, 3,   9),
    Layout::Button(CWin_Zukan::BTN_BODY,  CChrPrm::PRM_BMPAREA,   0,   0),
    Layout::Button(CWin_Zukan::BTN_CLOSE, CChrPrm::PRM_BTN_CLOSE, 320, 281),
    Layout::Button(CWin_Zukan::BTN_LEFT,  CChrPrm::PRM_BTN_LEFT,  2,   281),
    Layout::Button(CWin_Zukan::BTN_RIGHT, CChrPrm::PRM_BTN_RIGHT, 638, 281),
};
constexpr std::array ABILITY_COLUMNS{5.8, 10.8, 15.8};
constexpr std::array ABILITY_ROWS{5.4, 6.0, 6.6};

// How much lower each monster stands, in pixels, by stat row.
constexpr std::array<int, MONSTERS> MONS_ADD_TABLE{
    -35, -30, -55,   0,   0, -30,  35,  30,  20, -30,  // from 30
    -20, -60, -20, -20, -70, -10,   0,  10,  35, -50,  // from 40
     35,   0,   0,   0,  30,  35,  70, -20,  20, -55,  // from 50
    -45, -15,   0,   0, -10,   0,   0,  60,   5,   5,  // from 60
    -40, -60, -10, -20, -20,   0,   0,  20,  30, -45,  // from 70
      0,   0,  60,   0,   0, -20, -50,  30,  50,   0,  // from 80
     60, -10, -10, -60, -20, -10,   0,  50, -20,  40,  // from 90
    150,  35,  30,  30,   0,   0,  50,   0,            // from 100
};
// clang-format on

}  // namespace

void CWin_Zukan::Open() {
    DefaultOpenPixel(Def::GAME_HALFW, Def::GAME_HALFH, WINDOW_WIDTH, WINDOW_HEIGHT, MODE_CENTER, F_NOCHG_COLOR);
    CreatePageText(TEXT_COUNT);
    InitButton(MAX_BTN);
    SetArrange(LIST_BASE);
    // The lines are dealt out row by row, so ability 4 stands in the middle column of the middle
    // row. Rows times columns must equal ABILITIES, or the lines run into TEXT_ITEM1.
    int line = TEXT_ABI_START;
    for (const double row : ABILITY_ROWS) {
        for (const double column : ABILITY_COLUMNS) SetArrange(std::array{Layout::Text(line++, {}, column, row)});
    }
    SetFontSizes(TEXT_ABI_START, TEXT_ITEM2, SMALL_FONT_SIZE);

    CChrWork& area = *GetButton(BTN_BODY);
    area.EnableBitmap(CREATE_BMP_WIDTH, CREATE_BMP_HEIGHT);
    area.SetBitmapScale(Def::DISPLAY_SCALE);

    // SetPage reads the list, so it has to be built first.
    CreatePageList();
    SetPage(0);
}

void CWin_Zukan::CreatePageList() {
    m_anPageList.clear();
    for (int monster = 0; monster < MONSTERS; ++monster) {
        // The flags run in the same order as the stat rows, each counted from its own start.
        if (PlayerLib::GetFlag(GAME::FLAG_MONSTER_START + monster)) {
            m_anPageList.push_back(GAME::BTLPRM_ZUKAN_START + monster);
        }
    }
}

void CWin_Zukan::SetPage(int page) {
    const int pages = static_cast<int>(m_anPageList.size());
    // With no monster yet the page stays empty; this also keeps the modulo below from dividing by
    // zero.
    if (pages == 0) return;
    // The remainder of a negative number is negative in C++, hence the second step: with 5 pages,
    // -1 gives -1, then 4, the last page.
    m_nPageNo = (page % pages + pages) % pages;
    const int stat = m_anPageList[m_nPageNo];
    const CBtlPrm::Row& monster = CBtlPrm::DATA_TABLE[stat];

    // Abilities and drops are written only where there are some, so the old page has to be cleared
    // or its lines would remain.
    ClearPage();
    CBChrPrm::Set(m_BChrWork, CBChrPrm::BtlPrmToBChrPrm(stat));
    WriteLine(TEXT_NAME, monster.name);
    WriteLine(TEXT_LV, StrLib::Concat(u"LV ", StrLib::Number(monster.level)));
    WriteLine(TEXT_HP, StrLib::Concat(u"HP ", StrLib::Number(monster.hp)));
    for (int n = 0; n < HELP_LINES; ++n) WriteLine(TEXT_HELP1 + n, CBtlPrm::GetZukanHelp(stat, n));
    for (int n = 0; n < ABILITIES; ++n) {
        const int ability = monster.abilities[n];
        // An empty ability leaves a gap; the later ones keep their places.
        if (ability != Ability::NONE) WriteLine(TEXT_ABI_START + n, AbiTable::GetName(ability));
    }
    if (PlayerLib::GetFlag(GAME::FLAG_ZITEM_START + stat - GAME::BTLPRM_ZUKAN_START)) {
        WriteLine(TEXT_ITEM1, ItemTable::GetName(monster.item1));
        WriteLine(TEXT_ITEM2, ItemTable::GetName(monster.item2));
    }
}

void CWin_Zukan::Frame() {
    if (!IsDrawBody()) return;
    // Anim looks up the current page, which does not exist while the list is empty.
    if (!m_anPageList.empty()) Anim();
    if (IsCancel(BTN_CLOSE)) {
        Close();
        MouseLib::EndClick();
        return;
    }
    if (TakeKey(KeyCodes::KEYCODE_LEFT)) PrevPage();
    if (TakeKey(KeyCodes::KEYCODE_RIGHT)) NextPage();
    if (GetPushButton() == BTN_LEFT) PrevPage();
    if (GetPushButton() == BTN_RIGHT) NextPage();
}

void CWin_Zukan::Anim() {
    m_BChrWork.Anim();
    const int picture = m_BChrWork.GetDisplayChrH();
    CBmpTable& pictures = DefLib::GetBmpTable();
    const int shift = MONS_ADD_TABLE[m_anPageList[m_nPageNo] - GAME::BTLPRM_ZUKAN_START];
    // At double size a picture 40 wide covers 80 of the box's 200, so its left edge belongs at 100
    // - 40 = 60.
    const int x = BMP_WIDTH / 2 - pictures.GetImgWidth(picture);
    // The shifts allow for the picture's own offset counting twice. A high flier stays inside the canvas.
    const int offset = CBmpTable::GetAddY(picture);
    // A picture 60 high with shift -35 and no offset rests at 140 - 60 + 70 - 35 = 115. If the
    // animation lifts it by 130, the top would be -15 and is held at 0.
    const int restingTop = BMP_HEIGHT / 2 - pictures.GetImgHeight(picture) + SPRITE_DROP + shift + 2 * offset;
    const double top = std::max(restingTop + m_BChrWork.m_nOffsY, 0.0);

    CChrWork& area = *GetButton(BTN_BODY);
    // The canvas keeps what was drawn, so the last frame's sprite is wiped first.
    area.ClearBitmap();
    area.WriteBitmap(picture, m_BChrWork.m_nChrV, x, top - offset, CDrawDisplay::F_TOPLEFT);  // the canvas adds it
}

namespace WinLib {

void OpenZukan() {
    WindowRules::OpenIfClosed(Sys().m_winZukan);
}

bool IsCloseZukan() {
    return WindowRules::IsClosed(Sys().m_winZukan);
}

}  // namespace WinLib
