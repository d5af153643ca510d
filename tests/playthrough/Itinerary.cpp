/*
 * Holds the route as one fixed table and hands it out by reference. A row joins the flag to be
 * reached with the points and maps that belong to it, and its position in the table is its turn.
 * Rows may share maps: 47 to 50 come up first for the cellars and again for the castle above. The
 * rows are not sorted by milestone, so a run to Barrier has to skip "Coin castle" and still go on
 * to "Mushroom cave" after it.
 */
#include "playthrough/Itinerary.h"

#include <algorithm>

#include "data/EventFlag.h"
#include "data/WorldData.h"

namespace playthrough {
namespace {

// Counts up from 1, so map 0 is not in the result. With five maps, leaving out 2 would give 1, 3,
// 4. The one row that uses it leaves out 65, 155 and 156, which the two rows after it take up; a
// change to those rows' maps concerns this exception too.
std::vector<int> EveryMapBut(std::initializer_list<int> others) {
    std::vector<int> maps;
    for (int map = 1; map < WorldData::MAP_COUNT; ++map) {
        if (std::ranges::count(others, map) == 0) maps.push_back(map);
    }
    return maps;
}

}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference and pointers to its rows. The order of the rows is part of the data: moving one
// changes when its place is visited.
const std::vector<Place>& Itinerary() {
    using enum Milestone;
    using namespace EventFlag;
    // Gives the constant a short name for the rows; the two using lines above do not reach into
    // Place.
    constexpr int NO_GOAL = Place::NO_GOAL;
    // Point numbers, not maps. This must stand before PLACES, which copies it while being built.
    static const std::vector<int> EVERY_TOWN = {0, 5, 24, 30, 43, 52, 83, 120, 127, 137, 155, 176, 201};
    // clang-format off
    static const std::vector<Place> PLACES = {
        {"Aubon and Demel",        Ship,    DEMEL_CLEAR,    {0, 5},           {1}},
        {"Wolf cave",              Ship,    DEMEL_EVT_3,    {5},              {2, 51}},
        {"Adventurers' tower",     Ship,    ADTW_EGG,       {5, 15},          {3, 4, 101, 54, 150, 5, 18}},
        {"Clermont",               Ship,    CLERMONT_CLEAR, {24},             {55, 102, 129, 130, 131}},
        {"Mountain cave",          Ship,    NOLIETTE_1,     {24, 30},         {6, 52, 99, 128, 103, 53}},
        {"Mermaid tower",          Ship,    NOLIETTE_3,     {30},             {7, 8, 9, 92, 104, 10}},
        {"Wind shrine",            Ship,    SHIP,           {43},             {11, 12, 111, 13, 14, 93, 116}},
        {"Watermelon shrine",      Barrier, SUIKA_CLEAR,    {52},             {15, 132, 16, 100, 17}},
        {"Coin castle",            All,     NO_GOAL,        {155},            {97, 106}},
        {"Mushroom cave",          Barrier, KINO_EVT_6,     {127},            {123, 124, 125, 126, 127}},
        {"Thieves' tower",         Barrier, KEY_ADVENTURE,  {127, 83},        {19, 20, 21, 22, 23, 152, 94, 149}},
        {"Poison wood",            Barrier, PISN_EVT_4,     {83, 137},        {24, 56, 57, 58}},
        {"Labyrinth of solitude",  All,     SOLI_EVT_2,     {},               {59, 29}},
        {"Demon sword's shrine",   All,     NO_GOAL,        {},               {105}},
        {"Iron labyrinth",         Barrier, DANG_EGG_1,     {83, 120},        {98, 107, 108}},
        {"Iron giants' village",   All,     NO_GOAL,        {120},            {157}},
        {"Sea castle cellars",     Barrier, SCSL_EVT_1,     {83, 155},        {82, 83, 84, 85, 86}},
        {"Monkey castle",          Barrier, SACRED,         {201},            {35, 36, 37, 38, 39, 40, 41, 42, 43, 44}},
        {"Old doors",              Ending,  NO_GOAL,        {201},            {95, 34, 148, 6, 33, 3}},
        {"Western labyrinths",     All,     NO_GOAL,        {},               {59, 69, 60, 61}},
        {"Demon castle cellars",   Ending,  DEVIL_EVT_1,    {201},            {47, 48, 49, 154, 137, 50}},
        {"Lost wood",              Ending,  SIROTAE_,       {201, 176},       {25, 45, 109, 46, 110, 113}},
        {"Fire tower",             Ending,  FIRE_EVT_CLR,   {176},            {26, 27, 28, 66, 67, 68}},
        {"Mermaids' home",         All,     NO_GOAL,        {},               {122}},
        {"Dojo and pottery",       All,     NO_GOAL,        {},               {62, 63}},
        {"World tower",            Ending,  KEY_WORLD,      {176},            {71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81}},
        {"Thunder cave",           Ending,  THUN_CLEAR,     {176},            {30, 31, 32, 114, 115, 117}},
        {"Sea castle's top",       Ending,  GENERATOR,      {176},            {82, 87, 88, 136, 89, 90, 91}},
        {"Poet's island",          All,     NO_GOAL,        {},               {151}},
        {"Eastern labyrinths",     All,     NO_GOAL,        {},               {64, 118}},
        {"Demon castle",           Ending,  STAFFROLL,      {176},            {47, 48, 49, 154, 137, 50, 112, 119, 120, 139, 142, 143, 121, 133, 134, 135, 138, 140, 141, 144, 145, 146, 147}},
        {"Melon shrine",           All,     NO_GOAL,        {},               {96}},
        {"Unfinished business",    All,     NO_GOAL,        EVERY_TOWN,       EveryMapBut({65, 155, 156})},
        {"Beneath the wind shrine", All,     NO_GOAL,        {},               {156}},
        {"Labyrinth of despair",   All,     DARK_LAST,      {176},            {65, 155}},
    };
    // clang-format on
    return PLACES;
}

}  // namespace playthrough
