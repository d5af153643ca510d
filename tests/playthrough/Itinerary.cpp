#include "playthrough/Itinerary.h"

#include "data/EventFlag.h"

namespace playthrough {

const std::vector<Place>& Itinerary() {
    using enum Milestone;
    using namespace EventFlag;
    constexpr int NO_GOAL = Place::NO_GOAL;
    // clang-format off
    static const std::vector<Place> PLACES = {
        {"Aubon and Demel",        Ship,    DEMEL_CLEAR,    {0, 5},         {1}},
        {"Wolf cave",              Ship,    DEMEL_EVT_3,    {5},            {2, 51}},
        {"Adventurers' tower",     Ship,    ADTW_EGG,       {5, 15},        {3, 4, 101, 54, 150, 5, 18}},
        {"Clermont",               Ship,    CLERMONT_CLEAR, {24},           {55, 102, 129, 130, 131}},
        {"Mountain cave",          Ship,    NOLIETTE_1,     {24, 30},       {6, 52, 99, 128, 103, 53}},
        {"Mermaid tower",          Ship,    NOLIETTE_3,     {30},           {7, 8, 9, 92, 104, 10}},
        {"Wind shrine",            Ship,    SHIP,           {43},           {11, 12, 111, 13, 14, 93, 116}},
        {"Watermelon shrine",      Barrier, SUIKA_CLEAR,    {52},           {15, 132, 16, 100, 17}},
        {"Mushroom cave",          Barrier, KINO_EVT_6,     {127},          {123, 124, 125, 126, 127}},
        {"Thieves' tower",         Barrier, KEY_ADVENTURE,  {127, 83},      {19, 20, 21, 22, 23, 152, 94, 149}},
        {"Poison wood",            Barrier, PISN_EVT_4,     {83, 137},      {24, 56, 57, 58}},
        {"Iron labyrinth",         Barrier, DANG_EGG_1,     {83, 120},      {98, 107, 108}},
        {"Sea castle cellars",     Barrier, SCSL_EVT_1,     {83, 155},      {82, 83, 84, 85, 86}},
        {"Monkey castle",          Barrier, SACRED,         {201},          {35, 36, 37, 38, 39, 40, 41, 42, 43, 44}},
        {"Old doors",              Ending,  NO_GOAL,        {201},          {95, 34, 148, 6, 33, 3}},
        {"Demon castle cellars",   Ending,  DEVIL_EVT_1,    {201},          {47, 48, 49, 154, 137, 50}},
        {"Lost wood",              Ending,  SIROTAE_,       {201, 176},     {25, 45, 109, 46, 110, 113}},
        {"Fire tower",             Ending,  FIRE_EVT_CLR,   {176},          {26, 27, 28, 66, 67, 68}},
        {"World tower",            Ending,  KEY_WORLD,      {176},          {71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81}},
        {"Thunder cave",           Ending,  THUN_CLEAR,     {176},          {30, 31, 32, 114, 115, 117}},
        {"Sea castle's top",       Ending,  GENERATOR,      {176},          {82, 87, 88, 136, 89, 90, 91}},
        {"Demon castle",           Ending,  STAFFROLL,      {176},          {47, 48, 49, 154, 137, 50, 112, 119, 120, 139, 142, 143, 121, 133, 134, 135, 138, 140, 141, 144, 145, 146, 147}},
    };
    // clang-format on
    return PLACES;
}

}  // namespace playthrough
