// A game in progress, with Peruka on the world map or on a floor drawn by the test.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "actor/CBChrManage.h"
#include "app/GameLib.h"
#include "app/Main.h"
#include "base/GAME.h"
#include "data/Cmd.h"
#include "data/EventFlag.h"
#include "data/Kind.h"
#include "event/ScriptBuilder.h"
#include "field/CScena_MainMenu.h"
#include "field/FieldChrTable.h"
#include "player/PlayerLib.h"
#include "support/GameTest.h"

class FieldTest : public GameTest {
protected:
    using Scene = CScena_MainMenu;
    using Cell = std::pair<int, int>;
    using Rows = std::vector<WorldData::Row>;

    static constexpr int MAP = 1;
    static constexpr int EVENT = 9000;  // a local number that the world leaves free
    static constexpr int LABEL = MAP * GAME::LABEL_MAPNO + EVENT;
    static constexpr int GATE = GAME::FLAG_MAP_START;
    static constexpr int MARK = GAME::FLAG_MAP_START + 9;  // for scripts to show that they ran

    // Starts at point 0, without the opening, the points' own scripts or random encounters.
    void Play(int execMode = Def::EXECMODE_WEB);
    // Starts again from the store.
    void Continue();
    // '#' is a wall, '^' lava, '*' ice, '_' safe floor and '@' the heroine. Walls fill the rest of the screen.
    void EnterFloor(const std::vector<std::string>& cells, const Rows& rows = {});
    static WorldData::Row At(int kind, Cell cell, int event = FieldChrTableH::NEV, int gate = FieldChrTableH::ALWAYS) {
        return {kind, 2 * cell.first, 2 * cell.second, event, gate};
    }

    template <typename... Elements>
    static void SetScript(int label, const Elements&... elements) {
        SetScripts(ScriptBuilder().Add(Cmd::LABEL, label, elements...));
    }
    static void UnlockKeys();

    void TapCell(Cell cell);
    void HoldKey(int key, int frames);
    [[nodiscard]] bool WaitForMode(Scene::Mode mode, int frames = 600);
    [[nodiscard]] bool WaitUntilStanding();

    static Scene& TheScene() { return *Sys().m_Scena_MainMenu; }
    static CBChrWork& RowWork(int row) { return Sys().m_BChr->Get(GAME::FIELD_CHR_START + row); }
    static Cell HeroineCell() { return {PlayerLib::GetXSqu() / 2, PlayerLib::GetYSqu() / 2}; }
    static int HP() { return PlayerLib::GetMons(0).GetHP(); }

private:
    static void SetScripts(ScriptBuilder& scripts);

    std::vector<std::uint16_t> m_aChips;
    WorldData::Map m_Floor;
};
