/*
 * Puts a small floor, drawn as rows of characters, in place of a real map, and steers the player
 * over it. Play has to come first: it boots the game, sets up the save and starts the scene whose
 * map EnterFloor then replaces. A cell is one character of the drawing and covers two by two
 * chips.
 */
#include "support/FieldTest.h"

#include <algorithm>

#include "data/PointTable.h"

namespace {

std::uint16_t ChipFor(char cell) {
    using WorldData::Ground;
    if (cell == '_') return GAME::MAPCHIP_PROHI;
    Ground ground = Ground::Open;
    // Any character without a case here, such as '@', is open ground.
    if (cell == '#') ground = Ground::Blocked;
    if (cell == '^') ground = Ground::Lava;
    if (cell == '*') ground = Ground::Ice;
    auto chip = WorldData::Chips().size() - 1;  // from the end, since the sheet's first rows have gaps
    while (WorldData::Chips()[chip].ground != ground) --chip;
    return chip;
}

}  // namespace

void FieldTest::Play(int execMode) {
    Boot(execMode);
    GameLib::InitSaveData(0);
    PlayerLib::SetSaveFileNo(0);
    PlayerLib::GetSaveData().AddParty(Kind::Peruka);
    PlayerLib::SetFlag(EventFlag::NOENCOUNT);
    GameLib::StartScena(Def::SCENA_MAINMENU);
    ScriptBuilder none;
    SetScripts(none);
    game->Wait(Def::FADE_FRAME);
}

// Adds to the caller's builder: each point gets a label whose script ends right away, so that a
// point the test does not care about still has one.
void FieldTest::SetScripts(ScriptBuilder& scripts) {
    for (int point = 0; point < PointTable::POINT_COUNT; ++point) {
        scripts.Add(Cmd::LABEL, point * GAME::LABEL_POSNO, Cmd::CTRLKEEP, Cmd::END);
    }
    TheScene().m_Event.SetOverlay(scripts.Build());
}

// Unlike Play, this keeps the save in the slot, which must exist from before.
void FieldTest::Continue() {
    Boot();
    PlayerLib::SetSaveFileNo(0);
    GameLib::StartScena(Def::SCENA_MAINMENU);
}

void FieldTest::EnterFloor(const std::vector<std::string>& cells, const Rows& rows) {
    // A floor has at least 11 by 7 cells. A drawing of 3 by 2 gives 22 by 14 chips, blocked
    // outside the drawing. Its rows must be as long as the first.
    const int width = 2 * std::max<int>(cells[0].size(), 11);
    const int height = 2 * std::max<int>(cells.size(), 7);
    m_aChips.assign(width * height, ChipFor('#'));
    Cell start;
    for (int y = 0; y < 2 * std::ssize(cells); ++y) {
        for (int x = 0; x < 2 * std::ssize(cells[0]); ++x) {
            m_aChips[y * width + x] = ChipFor(cells[y / 2][x / 2]);
            if (cells[y / 2][x / 2] == '@') start = {x / 2, y / 2};
        }
    }
    m_Floor = {width, height, m_aChips, {}};

    PlayerLib::SetMap(MAP, 2 * start.first, 2 * start.second, GAME::FIELDMOVE_DOWN);
    // The game keeps a pointer into the fixture, so m_Floor has to stay in place while the scene
    // runs.
    Sys().m_pMap = &m_Floor;
    GameLib::SetScrollPos(0, 0);
    GameLib::ClearBChrWork(GAME::FIELD_CHR_START, Def::END_FIELD_BWORK);
    PlayerLib::ResetMapFlag();
    PlayerLib::InitMapMaterialCount();
    FieldChrTable::PlaceRows(rows, MAP, FieldChrTable::UPMODE_MOVE);
}

void FieldTest::UnlockKeys() {
    PlayerLib::SetFlag(EventFlag::CTRL_MOUSE_SC);
    PlayerLib::SetFlag(EventFlag::CTRL_MOUSE_MV);
}

void FieldTest::TapCell(Cell cell) {
    // Aims at the middle of a cell of 80 pixels: column 3 with a scroll of 40 is tapped at 240.
    game->Tap(cell.first * 80 + 40 - Sys().m_fScrollX, cell.second * 80 + 40 - Sys().m_fScrollY);
}

void FieldTest::HoldKey(int key, int frames) {
    const auto start = game->FramesRun();
    game->KeyDown(key);
    // Frames that pressing the key has already used are taken off, so that the key is held for the
    // given number in total.
    game->Wait(frames - static_cast<int>(game->FramesRun() - start));
    game->KeyUp(key);
}

bool FieldTest::WaitForMode(Scene::Mode mode, int frames) {
    return WaitUntil([mode] { return TheScene().GetMode() == mode; }, frames);
}

bool FieldTest::WaitUntilStanding() {
    return WaitUntil([] { return Sys().m_nWalkMode == GAME::WALKMODE_NONE; }, 600);
}
