/*
 * Turns a stored save into a running game and picks the squares on which it can stand. The Play
 * constructor writes the save into slot 0, lets the game load, selects the slot and starts the
 * main scene, running frames between these steps until each has taken effect. OpenSquares lists
 * the cells of a map that can be walked on, and FullestFloor uses it to choose a starting place.
 * Anything that does not work out throws, so a Play that exists stands ready on the field.
 */
#include "bench/Play.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "app/CScenaManage.h"
#include "app/GameLib.h"
#include "app/Main.h"
#include "base/GAME.h"
#include "data/EventFlag.h"
#include "data/WorldData.h"
#include "field/CScena_MainMenu.h"
#include "field/MapTable.h"
#include "player/PlayerLib.h"
#include "soak/Session.h"

namespace bench {
namespace {

constexpr int SETTLING_FRAMES = 2400;  // the longest that loading and a fade may take

// The saves are read once per process and kept in a static vector, so the returned reference stays
// valid. The slash in the comparison makes the whole file name match: "done.sav" does not find
// "7-all-done.sav".
const soak::Save& FindSave(const std::string& name) {
    static const std::vector<soak::Save> saves = soak::ReadSaves(SAVES_DIR);
    for (const soak::Save& save : saves) {
        if (save.path.ends_with("/" + name)) return save;
    }
    throw std::runtime_error("there is no save " + name + " in " SAVES_DIR);
}

void Require(bool condition, const std::string& otherwise) {
    if (!condition) throw std::runtime_error(otherwise);
}

}  // namespace

Play::Play(const std::string& save, std::optional<Place> place) {
    soak::WriteSlot(store, soak::AsObject(FindSave(save).text));
    game.emplace(store, Def::EXECMODE_WEB, 1);
    Require(WaitUntil([] { return Sys().m_nMode == Main::MODE_SCENA; }, SETTLING_FRAMES), "the game did not load");
    Require(GameLib::IsExistSaveData(0), save + " does not load");
    PlayerLib::SetSaveFileNo(0);
    GameLib::ResetSysFlag(Def::SYS_NEW_GAME);
    // The place has to be written before StartScena, because the scene begins from the map and
    // square set here.
    if (place) {
        PlayerLib::SetPrm(GAME::SAVEPRM_MAP, place->map);
        PlayerLib::SetDungeonPos(place->xSqu, place->ySqu, GAME::FIELDMOVE_DOWN);
    }
    GameLib::StartScena(Def::SCENA_MAINMENU);
    const auto walking = [] {
        return Sys().m_Scena->GetID() == Def::SCENA_MAINMENU &&
               Sys().m_Scena_MainMenu->GetMode() == CScena_MainMenu::MODE_FIELD && !GameLib::IsFade();
    };
    Require(WaitUntil(walking, SETTLING_FRAMES), save + " does not lead to the field");
    PlayerLib::SetFlag(EventFlag::NOENCOUNT);
}

// A cell is two squares wide and high, so steps of 2 visit each cell's upper left corner, and only
// that chip decides whether it is open. Halving matches a row anywhere in the cell: one at (5, 9)
// takes the cell listed as (4, 8).
std::vector<std::pair<int, int>> OpenSquares(int map, bool free) {
    const WorldData::Map& floor = WorldData::Maps()[map];
    const auto taken = [&floor](int x, int y) {
        return std::ranges::any_of(
            floor.rows, [x, y](const WorldData::Row& row) { return row.x / 2 == x / 2 && row.y / 2 == y / 2; });
    };
    std::vector<std::pair<int, int>> squares;
    for (int y = 0; y < floor.height; y += 2) {
        for (int x = 0; x < floor.width; x += 2) {
            const auto chip = floor.chips[y * floor.width + x];
            if (WorldData::Chips()[chip].ground != WorldData::Ground::Open || (free && taken(x, y))) continue;
            squares.emplace_back(x, y);
        }
    }
    return squares;
}

Place FullestFloor() {
    Place fullest;
    std::size_t most = 0;
    for (int map = 0; map < WorldData::MAP_COUNT; ++map) {
        const WorldData::Map& floor = WorldData::Maps()[map];
        if (map == GAME::MAPNO_WORLDMAP || map == GAME::MAPNO_STAFFROLL || floor.width == 0) continue;
        // On a tie the earlier map stays, so the choice is the same in every run.
        if (floor.rows.size() > most) {
            most = floor.rows.size();
            fullest.map = map;
        }
    }
    const auto squares = OpenSquares(fullest.map, true);
    if (squares.empty()) throw std::runtime_error("the fullest floor has no free square");
    std::tie(fullest.xSqu, fullest.ySqu) = squares[squares.size() / 2];
    return fullest;
}

}  // namespace bench
