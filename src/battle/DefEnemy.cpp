/*
 * Decides when a walk turns into a battle, and which battle it is. StartEncount loads a random
 * countdown into the shared m_nEncount; Get and OnChrEncountCount wear it down, and once it is
 * spent Get draws a group from the place's row and returns it as a battle number. World map points
 * reach their row by index through PointTable, other maps by a search for their number. Nothing
 * here rewinds a spent countdown, so StartEncount has to run again before the next check. The
 * place's background is kept on the side for GetBG.
 */
#include "battle/DefEnemy.h"

#include <algorithm>
#include <array>

#include "app/DefLib.h"
#include "app/GameLib.h"
#include "app/Main.h"
#include "base/Def.h"
#include "base/GAME.h"
#include "data/EnemyData.h"
#include "data/PointTable.h"
#include "player/PlayerLib.h"

namespace DefEnemy {
namespace {

// Encounter rates: the mean number of steps from one battle to the next.
constexpr int WM = 5;   // world map
constexpr int DN = 32;  // dungeon
constexpr int FT = 40;  // the lost wood

// This mark shares one variable with the countdown itself, so code that lowers the countdown must
// not leave it on this value by accident.
constexpr int NO_ENCOUNTERS = -1;

// Row order matters only for the world map, whose rows are picked by index: a row inserted or
// moved among them changes what the points refer to. The other rows are found by map number and
// may stand in any order.
struct Row {
    int map;
    int rate;
    int background;
    // Unlisted places are filled with 0 by the language, and that is how a short list gets its end
    // mark. The first entry must be a real group, since Get draws from the entries before the
    // first 0. A list of seven has no end mark and is used whole.
    std::array<int, 7> groups;  // of EnemyData; a shorter list ends with 0
};

// clang-format off
constexpr Row DATA[] = {
    // The world map. A point names its row by index and brings its own background.
    {  0, WM, Def::IMG_BG_PLAIN,    {1}},
    {  0, WM, Def::IMG_BG_PLAIN,    {1, 2, 3, 4}},
    {  0, WM, Def::IMG_BG_PLAIN,    {2, 3, 4, 5, 6}},
    {  0, WM, Def::IMG_BG_PLAIN,    {7, 8, 9, 10, 11}},
    {  0, WM, Def::IMG_BG_PLAIN,    {7, 8, 9, 10, 11}},
    {  0, WM, Def::IMG_BG_PLAIN,    {10, 11, 12, 13, 14, 15}},
    {  0, WM, Def::IMG_BG_PLAIN,    {13, 14, 15, 16, 17}},
    {  0, WM, Def::IMG_BG_PLAIN,    {18, 19, 20, 21, 22}},
    {  0, WM, Def::IMG_BG_SHIP,     {32, 33, 34, 35, 36, 37, 38}},
    {  0, WM, Def::IMG_BG_SHIP,     {73, 74, 75, 76, 77, 78, 79}},
    {  0, WM, Def::IMG_BG_PLAIN,    {32, 34, 35, 37, 38, 42, 43}},
    {  0, WM, Def::IMG_BG_PLAIN,    {94, 95, 96, 97, 98, 99, 100}},
    // デメル下水路
    {  1, DN, Def::IMG_BG_WATERWAY, {1}},
    { 95, DN, Def::IMG_BG_WATERWAY, {52, 53, 54, 55, 56, 57, 58}},
    // 狼の洞窟
    {  2, DN, Def::IMG_BG_CAVE,     {1, 2, 3, 4, 5}},
    { 51, DN, Def::IMG_BG_CAVE,     {1, 2, 3, 4, 5}},
    // 冒険者の塔
    {  3, DN, Def::IMG_BG_DUNGEON,  {2, 3, 4, 5, 6}},
    {  4, DN, Def::IMG_BG_DUNGEON,  {2, 3, 4, 5, 6}},
    {101, DN, Def::IMG_BG_DUNGEON,  {2, 3, 4, 5, 6}},
    { 54, DN, Def::IMG_BG_DUNGEON,  {3, 4, 5, 6, 7}},
    {150, DN, Def::IMG_BG_DUNGEON,  {3, 4, 5, 6, 7}},
    {  5, DN, Def::IMG_BG_DUNGEON,  {3, 4, 5, 6, 7}},
    { 18, DN, Def::IMG_BG_DUNGEON,  {3, 4, 5, 6, 7}},
    // クレモン下水路
    { 55, DN, Def::IMG_BG_WATERWAY, {5, 6, 7, 8, 9}},
    {102, DN, Def::IMG_BG_WATERWAY, {5, 6, 7, 8, 9}},
    {129, DN, Def::IMG_BG_WATERWAY, {5, 6, 7, 8, 9}},
    {131, DN, Def::IMG_BG_WATERWAY, {5, 6, 7, 8, 9}},
    // 山脈の洞窟
    {  6, DN, Def::IMG_BG_CAVE,     {10, 11, 12, 13, 14, 15}},
    { 52, DN, Def::IMG_BG_CAVE,     {10, 11, 12, 13, 14, 15}},
    {103, DN, Def::IMG_BG_CAVE,     {10, 11, 12, 13, 14, 15}},
    { 53, DN, Def::IMG_BG_CAVE,     {10, 11, 12, 13, 14, 15}},
    // 人魚の塔
    {  7, DN, Def::IMG_BG_WATERWAY, {15, 16, 17, 18, 19, 20}},
    {  8, DN, Def::IMG_BG_WATERWAY, {16, 17, 18, 19, 20, 21}},
    {  9, DN, Def::IMG_BG_WATERWAY, {16, 17, 18, 19, 20, 21}},
    { 92, DN, Def::IMG_BG_WATERWAY, {17, 18, 19, 20, 21, 22}},
    {104, DN, Def::IMG_BG_WATERWAY, {17, 18, 19, 20, 21, 22}},
    { 10, DN, Def::IMG_BG_WATERWAY, {18, 19, 20, 21, 22, 23}},
    // 魔剣の祠
    {105, DN, Def::IMG_BG_CAVE,     {23, 24, 25, 26, 27, 28}},
    // 風の祠
    { 11, DN, Def::IMG_BG_CAVE,     {24, 25, 26, 27, 28, 29}},
    { 12, DN, Def::IMG_BG_FOREST,   {24, 25, 26, 27, 28, 29}},
    {111, DN, Def::IMG_BG_CAVE,     {25, 26, 27, 28, 29, 30}},
    { 13, DN, Def::IMG_BG_FOREST,   {25, 26, 27, 28, 29, 30}},
    { 14, DN, Def::IMG_BG_CAVE,     {25, 26, 27, 28, 29, 30}},
    { 93, DN, Def::IMG_BG_CAVE,     {26, 27, 28, 29, 30, 31}},
    {116, DN, Def::IMG_BG_CAVE,     {26, 27, 28, 29, 30, 31}},
    // すいかの祠
    { 15, DN, Def::IMG_BG_WATERWAY, {33, 34, 35, 37, 38, 39, 40}},
    {132, DN, Def::IMG_BG_WATERWAY, {33, 34, 35, 37, 38, 39, 40}},
    { 16, DN, Def::IMG_BG_WATERWAY, {34, 35, 37, 38, 39, 40, 41}},
    {100, DN, Def::IMG_BG_WATERWAY, {34, 35, 37, 38, 39, 40, 41}},
    { 17, DN, Def::IMG_BG_WATERWAY, {35, 37, 38, 39, 40, 41, 42}},
    // コイン城倉庫
    { 97, DN, Def::IMG_BG_DUNGEON,  {32, 34, 35, 37, 38, 42, 43}},
    {106, DN, Def::IMG_BG_DUNGEON,  {32, 34, 35, 37, 38, 42, 43}},
    // 孤独の迷宮
    { 29, DN, Def::IMG_BG_DUNGEON,  {32, 34, 35, 37, 38, 42, 43}},
    // キノコの洞窟
    {123, DN, Def::IMG_BG_CAVE,     {43, 44, 45, 46, 47, 48, 49}},
    {125, DN, Def::IMG_BG_CAVE,     {44, 45, 46, 47, 48, 49, 50}},
    {126, DN, Def::IMG_BG_CAVE,     {44, 45, 46, 47, 48, 49, 50}},
    {127, DN, Def::IMG_BG_CAVE,     {45, 46, 47, 48, 49, 50, 51}},
    // 盗賊の塔
    { 19, DN, Def::IMG_BG_DUNGEON,  {45, 46, 47, 48, 49, 50, 51}},
    { 20, DN, Def::IMG_BG_DUNGEON,  {46, 47, 48, 49, 50, 51, 52}},
    { 21, DN, Def::IMG_BG_DUNGEON,  {47, 48, 49, 50, 51, 52, 53}},
    { 22, DN, Def::IMG_BG_DUNGEON,  {48, 49, 50, 51, 52, 53, 54}},
    { 23, DN, Def::IMG_BG_DUNGEON,  {49, 50, 51, 52, 53, 54, 55}},
    {152, DN, Def::IMG_BG_DUNGEON,  {50, 51, 52, 53, 54, 55, 56}},
    { 94, DN, Def::IMG_BG_DUNGEON,  {51, 52, 53, 54, 55, 56, 57}},
    {149, DN, Def::IMG_BG_DUNGEON,  {52, 53, 54, 55, 56, 57, 58}},
    // 毒々の森
    { 24, DN, Def::IMG_BG_FOREST,   {59, 60, 61, 62, 63, 64, 65}},
    { 56, DN, Def::IMG_BG_FOREST,   {59, 60, 61, 62, 63, 64, 65}},
    { 57, DN, Def::IMG_BG_FOREST,   {60, 61, 62, 63, 64, 65, 66}},
    { 58, DN, Def::IMG_BG_FOREST,   {60, 61, 62, 63, 64, 65, 66}},
    // 人魚の里
    {122, DN, Def::IMG_BG_FOREST,   {45, 46, 47, 48, 49, 50, 51}},
    // 詩人の島
    {151, DN, Def::IMG_BG_FOREST,   {45, 46, 47, 48, 49, 50, 51}},
    // 狼の洞窟
    { 34, DN, Def::IMG_BG_CAVE,     {67, 68, 69, 70, 71, 72, 73}},
    // 素材の迷宮
    { 60, DN, Def::IMG_BG_DUNGEON,  {67, 68, 69, 70, 71, 72, 73}},
    // クレモン下水路
    {148, DN, Def::IMG_BG_WATERWAY, {67, 68, 69, 70, 71, 72, 73}},
    // 鉄壁の迷宮
    { 98, DN, Def::IMG_BG_FIRE,     {67, 68, 69, 70, 71, 72, 73}},
    {107, DN, Def::IMG_BG_FIRE,     {67, 68, 69, 70, 71, 72, 73}},
    {108, DN, Def::IMG_BG_FIRE,     {67, 68, 69, 70, 71, 72, 73}},
    // 炎蛇の迷宮
    { 61, DN, Def::IMG_BG_FIRE,     {69, 70, 71, 72, 73, 80, 81}},
    // 海の城
    { 82, DN, Def::IMG_BG_WATERWAY, {73, 74, 75, 76, 77, 78, 79}},
    { 83, DN, Def::IMG_BG_WATERWAY, {73, 74, 75, 76, 77, 78, 79}},
    { 84, DN, Def::IMG_BG_WATERWAY, {74, 75, 76, 77, 78, 79, 80}},
    { 85, DN, Def::IMG_BG_WATERWAY, {74, 75, 76, 77, 78, 79, 80}},
    { 86, DN, Def::IMG_BG_WATERWAY, {75, 76, 77, 78, 79, 80, 81}},
    // さる魔城
    { 35, DN, Def::IMG_BG_DUNGEON,  {82, 83, 84, 85, 86, 87, 88}},
    { 36, DN, Def::IMG_BG_DUNGEON,  {82, 83, 84, 85, 86, 87, 88}},
    { 37, DN, Def::IMG_BG_DUNGEON,  {83, 84, 85, 86, 87, 88, 89}},
    { 38, DN, Def::IMG_BG_DUNGEON,  {83, 84, 85, 86, 87, 88, 89}},
    { 39, DN, Def::IMG_BG_DUNGEON,  {84, 85, 86, 87, 88, 89, 90}},
    { 40, DN, Def::IMG_BG_DUNGEON,  {84, 85, 86, 87, 88, 89, 90}},
    { 41, DN, Def::IMG_BG_DUNGEON,  {84, 85, 86, 87, 88, 89, 90}},
    { 42, DN, Def::IMG_BG_DUNGEON,  {85, 86, 87, 88, 89, 90, 91}},
    { 43, DN, Def::IMG_BG_DUNGEON,  {85, 86, 87, 88, 89, 90, 91}},
    // 宝物庫
    { 33, DN, Def::IMG_BG_CAVE,     {92, 93, 94, 95, 96, 97, 98}},
    // 剣豪の迷宮
    { 62, DN, Def::IMG_BG_DUNGEON,  {92, 93, 94, 95, 96, 97, 98}},
    // 魔王城
    { 47, DN, Def::IMG_BG_DUNGEON,  {92, 93, 94, 95, 96, 97, 98}},
    { 48, DN, Def::IMG_BG_DUNGEON,  {92, 93, 94, 95, 96, 97, 98}},
    { 49, DN, Def::IMG_BG_DUNGEON,  {93, 94, 95, 96, 97, 98, 99}},
    {137, DN, Def::IMG_BG_DUNGEON,  {93, 94, 95, 96, 97, 98, 99}},
    { 50, DN, Def::IMG_BG_DUNGEON,  {94, 95, 96, 97, 98, 99, 100}},
    // 壷庵の迷宮
    { 63, DN, Def::IMG_BG_CAVE,     {94, 95, 96, 97, 98, 99, 100}},
    // 迷いの森
    { 25, FT, Def::IMG_BG_FOREST,   {101, 102, 103, 104, 105, 106, 109}},
    { 45, FT, Def::IMG_BG_FOREST,   {101, 102, 103, 104, 105, 106, 109}},
    {109, FT, Def::IMG_BG_FOREST,   {102, 103, 104, 105, 106, 107, 109}},
    { 46, FT, Def::IMG_BG_FOREST,   {102, 103, 104, 105, 106, 107, 109}},
    {110, FT, Def::IMG_BG_FOREST,   {103, 104, 105, 106, 107, 108, 109}},
    {113, FT, Def::IMG_BG_WATERWAY, {103, 104, 105, 106, 107, 108, 109}},
    // 炎の塔
    { 26, DN, Def::IMG_BG_FIRE,     {110, 111, 112, 113, 114, 115, 120}},
    { 27, DN, Def::IMG_BG_FIRE,     {111, 112, 113, 114, 115, 116, 120}},
    { 28, DN, Def::IMG_BG_FIRE,     {112, 113, 114, 115, 116, 117, 120}},
    { 66, DN, Def::IMG_BG_FIRE,     {113, 114, 115, 116, 117, 118, 120}},
    { 67, DN, Def::IMG_BG_FIRE,     {114, 115, 116, 117, 118, 119, 120}},
    { 68, DN, Def::IMG_BG_FIRE,     {114, 115, 116, 117, 118, 119, 120}},
    // 世界の塔
    { 71, DN, Def::IMG_BG_DUNGEON,  {121, 122, 123, 124, 125, 126, 132}},
    { 72, DN, Def::IMG_BG_DUNGEON,  {122, 123, 124, 125, 126, 127, 132}},
    { 73, DN, Def::IMG_BG_DUNGEON,  {123, 124, 125, 126, 127, 128, 132}},
    { 74, DN, Def::IMG_BG_DUNGEON,  {124, 125, 126, 127, 128, 129, 132}},
    { 76, DN, Def::IMG_BG_DUNGEON,  {124, 125, 126, 127, 128, 129, 132}},
    { 77, DN, Def::IMG_BG_WATERWAY, {125, 126, 127, 128, 129, 130, 132}},
    { 78, DN, Def::IMG_BG_ICE,      {133, 134, 135, 136, 137, 138, 139}},
    { 79, DN, Def::IMG_BG_DUNGEON,  {126, 127, 128, 129, 130, 131, 132}},
    { 80, DN, Def::IMG_BG_DUNGEON,  {126, 127, 128, 129, 130, 131, 132}},
    // 雷帝の洞窟
    { 30, DN, Def::IMG_BG_CAVE,     {145, 146, 147, 148, 149, 150, 155}},
    { 31, DN, Def::IMG_BG_CAVE,     {146, 147, 148, 149, 150, 151, 155}},
    { 32, DN, Def::IMG_BG_CAVE,     {147, 148, 149, 150, 151, 152, 155}},
    {114, DN, Def::IMG_BG_CAVE,     {148, 149, 150, 151, 152, 153, 155}},
    {115, DN, Def::IMG_BG_CAVE,     {149, 150, 151, 152, 153, 154, 155}},
    // 海の城
    { 87, DN, Def::IMG_BG_WATERWAY, {156, 157, 158, 159, 160, 161, 162}},
    { 88, DN, Def::IMG_BG_WATERWAY, {156, 157, 158, 159, 160, 161, 162}},
    { 89, DN, Def::IMG_BG_WATERWAY, {156, 157, 158, 159, 160, 161, 162}},
    { 90, DN, Def::IMG_BG_WATERWAY, {156, 157, 158, 159, 160, 161, 162}},
    { 91, DN, Def::IMG_BG_WATERWAY, {156, 157, 158, 159, 160, 161, 162}},
    // 聖剣の迷宮
    { 64, DN, Def::IMG_BG_CAVE,     {163, 164, 165, 166, 167, 168, 169}},
    // 凍結の迷宮
    {118, DN, Def::IMG_BG_ICE,      {138, 139, 140, 141, 142, 143, 144}},
    // 魔王城
    {112, DN, Def::IMG_BG_DUNGEON,  {163, 164, 165, 166, 167, 168, 169}},
    {119, DN, Def::IMG_BG_ICE,      {138, 139, 140, 141, 142, 143, 144}},
    {120, DN, Def::IMG_BG_ICE,      {138, 139, 140, 141, 142, 143, 144}},
    {139, DN, Def::IMG_BG_DUNGEON,  {164, 165, 166, 167, 168, 169, 170}},
    {142, DN, Def::IMG_BG_FOREST,   {164, 165, 166, 167, 168, 169, 170}},
    {143, DN, Def::IMG_BG_FOREST,   {165, 166, 167, 168, 169, 170, 171}},
    {133, DN, Def::IMG_BG_DUNGEON,  {166, 169, 170, 171, 185, 186, 187}},
    {134, DN, Def::IMG_BG_DUNGEON,  {166, 169, 170, 171, 185, 186, 187}},
    {135, DN, Def::IMG_BG_DUNGEON,  {166, 167, 168, 169, 170, 171, 172}},
    {138, DN, Def::IMG_BG_DUNGEON,  {167, 168, 169, 170, 171, 172, 173}},
    {140, DN, Def::IMG_BG_DUNGEON,  {168, 169, 170, 171, 172, 173, 174}},
    {141, DN, Def::IMG_BG_DUNGEON,  {168, 169, 170, 171, 172, 173, 174}},
    {144, DN, Def::IMG_BG_CAVE,     {169, 170, 171, 172, 173, 174, 175}},
    {145, DN, Def::IMG_BG_CAVE,     {169, 170, 171, 172, 173, 174, 175}},
    {146, DN, Def::IMG_BG_DUNGEON,  {170, 171, 172, 173, 174, 175, 176}},
    {147, DN, Def::IMG_BG_DUNGEON,  {170, 171, 172, 173, 174, 175, 176}},
    // 絶望の迷宮
    { 65, DN, Def::IMG_BG_CAVE,     {177, 178, 179, 180, 181, 182, 183}},
    {155, DN, Def::IMG_BG_CAVE,     {177, 178, 179, 180, 181, 182, 183}},
};
// clang-format on

const Row* SearchD(int map) {
    // The first row with the number wins, so a second row for the same map would never be reached.
    const Row* row = std::ranges::find(DATA, map, &Row::map);
    // No row means a map without random battles. StartEncount and Get both rely on the null to
    // tell.
    return row == std::end(DATA) ? nullptr : row;
}

// Also takes note of the point's background, whether or not it has a row.
const Row* SearchW(int point) {
    // Without a point the background noted last stays as it was.
    if (point < 0) return nullptr;
    // Noted before the row is looked up, so a point without battles of its own still updates the
    // background.
    Sys().m_nLastBG = PointTable::GetBG(point);
    const int index = PointTable::GetEnemy(point);
    // The index is not checked against the table's length, so PointTable has to hold valid row
    // positions, with a negative number for a point without a row.
    return index < 0 ? nullptr : &DATA[index];
}

// The two kinds of place differ in more than the key: a world map lookup also writes m_nLastBG,
// while a map lookup changes nothing.
const Row* Search(int map, int point) {
    return map == GAME::MAPNO_WORLDMAP ? SearchW(point) : SearchD(map);
}

// Callers must first rule out NO_ENCOUNTERS, or this would turn a map without battles into one
// whose countdown is spent.
void CountDown() {
    int& countdown = Sys().m_nEncount;
    // With 1 left, a step of 2 gives -1, which is then moved to 0; a step of 3 gives -2 and stays.
    // Both count as spent, because Get only asks whether the countdown is above zero.
    countdown -= PlayerLib::GetEncountCount();
    // The lure charm's long step can land on the mark that would switch encounters off.
    if (countdown == NO_ENCOUNTERS) countdown = 0;
}

}  // namespace

void StartEncount(int map, int point) {
    // Set first, so that the early return below leaves encounters switched off for a map without a
    // row.
    Sys().m_nEncount = NO_ENCOUNTERS;
    // The world map keeps this rate without any lookup, so its countdown starts even when the
    // point has no row. Get then leaves the countdown alone until a point with a row is reached.
    int rate = WM;
    if (map != GAME::MAPNO_WORLDMAP) {
        const Row* row = Search(map, point);
        // The mark set above stays in force, and both Get and OnChrEncountCount respect it.
        if (!row) return;
        rate = row->rate;
    }
    // The countdown runs in tenths of the rate's unit: 32 becomes 320, which lasts 32 steps when
    // each step takes ten off. A different step size from PlayerLib stretches or shortens the walk
    // without touching the table.
    const int base = rate * 10;
    // The range is a quarter either way, in whole numbers. A rate of 32 gives 240 to 400; a rate
    // of 5 gives a base of 50 and, with the fractions cut off, 37 to 62.
    const int low = base * 3 / 4;
    const int high = base * 5 / 4;
    // Rand stays below its argument, so the added one is what lets the high end come up.
    Sys().m_nEncount = low + DefLib::Rand(high - low + 1);
}

// The order of the checks matters: a place without battles must return before CountDown, so that
// it neither uses up the countdown nor disturbs the mark.
int Get(int map, int point) {
    // On the world map this also notes the background of the point, even on a step that brings no
    // battle.
    const Row* row = Search(map, point);
    if (!row || Sys().m_nEncount == NO_ENCOUNTERS) return -1;
    CountDown();
    // Zero and below both mean a battle. The countdown is left spent, so calling again without
    // StartEncount would draw another battle at once.
    if (Sys().m_nEncount > 0) return -1;

    // Drawn in hundredths from the shared table, which favours the first, weaker groups of a row.
    const auto count = static_cast<int>(std::ranges::find(row->groups, 0) - row->groups.begin());
    // Five groups give a draw from 0 to 499, and 437 picks index 4. The full seven reach 699 at
    // most, which is index 6, so the index stays inside the list. Reordering a row's groups
    // changes how often each one appears.
    const int group = row->groups[DefLib::Rand(count * 100) / 100];
    // On the world map the lookup above has already noted the point's own background, which the
    // row's must not replace.
    if (map != GAME::MAPNO_WORLDMAP) Sys().m_nLastBG = row->background;
    // The remainder folds the arrangement number into the variants this group has: number 7 with 3
    // variants gives variant 1. The variant count must not be zero, and it has to stay within
    // BATTLENO_BASE for battle numbers of neighbouring groups to remain distinct.
    return group * GAME::BATTLENO_BASE + GameLib::GetEnemyArrange() % EnemyData::GetVariantCount(group);
}

void OnChrEncountCount() {
    const int countdown = Sys().m_nEncount;
    // At 60 the step always counts, at 35 it counts one time in five, and at 20 or less it does
    // not count at all. That last case also covers the -1 mark, so a map without battles is left
    // untouched.
    if (countdown > 50 || (countdown > 20 && DefLib::Rand(100) >= 80)) CountDown();
}

// Off the world map this changes only when Get draws a battle. Until then it still answers with
// the background noted before.
int GetBG() {
    return Sys().m_nLastBG;
}

}  // namespace DefEnemy
