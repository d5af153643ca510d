#pragma once

// The items of the current slot: the bag, who may wear what, and the lists that the menus offer.

#include <array>
#include <string_view>
#include <vector>

#include "base/GAME.h"
#include "data/ItemTable.h"

class CPObj_Mons;
class CSelObject;

namespace ItemLib {

// A destination of the warp stone: a point of the world map, or a square of another map.
struct Warp {
    std::u16string_view name;
    int flag = 0;  // listed while this is set
    int map = 0;
    int point = 0;
    int x = 0;
    int y = 0;
};

extern const std::array<Warp, 25> WARP_FLAG;

// As CPObj_Item.
int GetCount(int item);
void Set(int item, int count);
void Add(int item, int count);
bool Sub(int item, int count);

// Whether the member may wear the item, or absorb the jewel.
bool IsCanEquip(const CPObj_Mons& member, int item);
// Tests one of ItemTable's EQ_ rules.
bool CheckEsEquip(const CPObj_Mons& member, int code);
int GetEquipPos(int item);
// How many the party wears.
int GetEquipCount(int item);

// Each clears the list first. The labels are item numbers.
void CreateItemList(CSelObject& list, int kindMask = GAME::IKF_ALL, bool sell = false);
void CreateEquipList(CSelObject& list, const CPObj_Mons& member, int kind, int current);
void CreateMagaList(CSelObject& list, const CPObj_Mons& member);
// Labels: rows of WARP_FLAG, and GAME::CRYSTAL_JUMP.
void CreateWarpList(CSelObject& list);
// Labels: stat rows, and 0 for learning a new skill.
void CreateESkillList(CSelObject& list);

// The stat rows of up to three enemy skills, the one chosen last first.
std::vector<int> GetESkillHistory();
void EntryESkillHistory(int statRow);

// Fill Main::m_strHelp1 and m_strHelp2.
void CreateHelp(int item);
void CreateHelp_Maga(int item);

}  // namespace ItemLib
