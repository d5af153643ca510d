/*
 * Looks up the rectangle to cut from a picture for a speaker's number. All the data is in one
 * constant table, which Rows hands out whole and Find searches through the helper Row. Find tries
 * the exact number first and falls back to the even number before an odd one only when that fails,
 * so a row written for an odd number takes precedence over the automatic mirror image. Nothing
 * here loads or draws a picture or keeps any state, so calls may come in any order.
 */
#include "data/Portraits.h"

#include <algorithm>

#include "data/EventDef.h"
#include "data/Pictures.h"

namespace Portraits {
namespace {

using namespace EventDef;

// To add a speaker, give it a free even number in EventDef.h and a row here.
// clang-format off
constexpr Clip IMAGE_CLIP_TABLE[] = {
    // number         picture                   x    y    w   h
    {MCHR_BRIS,       Img::Peruka,             13,   1,  28, 31},
    {MCHR_VALC,       Img::Varuna,             22,   4,  34, 38},
    {MCHR_VALC + 1,   Img::Varuna,              4,   4,  52, 38, true},
    {MCHR_KAMA,       Img::Kamachi,             0,   0,  54, 42},
    {MCHR_MANA,       Img::Mana,                2,   0,  50, 38},
    {MCHR_SILF,       Img::Sylphy,              8,   0,  44, 38},
    {MCHR_KING,       Img::CoinKing,            8,   0,  46, 38},
    {MCHR_MEGAMI,     Img::GoddessStatue,       8,   0,  64, 44},
    {MCHR_DWARF,      Img::Dwarf,               8,   0,  48, 44},
    {MCHR_HEBINA,     Img::Hebina,              2,   0,  50, 38},
    {MCHR_FUGUCHIRI,  Img::Fuguchiri,           4,   0,  52, 46},
    {MCHR_DANGOMU,    Img::Dangomu,             4,   0,  52, 43},
    {MCHR_KAGUYA,     Img::Kaguya,              4,   0,  44, 38},
    {MCHR_SARUMIN,    Img::Sarumin,             8,   0,  44, 42},
    {MCHR_UNIKO,      Img::Uniko,               4,   0,  52, 42},
    {MCHR_SUIKA,      Img::LordSuika,           4,   0,  52, 46},
    {MCHR_CAKE,       Img::Cake,                4,   0,  52, 48},
    {MCHR_PUYO,       Img::Puyo,               12,  12,  33, 23},
    {MCHR_PUYO_HURT,  Img::Puyo,               12, 163,  33, 23},
    {MCHR_MAYOR,      Img::Mayor,               8,   0,  44, 38},
    {MCHR_MONKEY_KING, Img::Swordsman,          8,   0,  44, 38},
    {MCHR_TYRANT,     Img::MonkeyTyrant,       12,   0,  63, 44},
    {MCHR_SERINA,     Img::Serina,              8,   0,  44, 38},
    {MCHR_DEMON_KING, Img::DemonKingPortrait,  29,  12, 111, 92},
    {MCHR_BAREHEADED_KING, Img::DemonKingPortrait, 29, 152, 111, 92},
    {MCHR_AZAR,       Img::Azar,                6,   0,  71, 52},
    {MCHR_LAMYU,      Img::Lamyu,              30,   2,  66, 62},
    {MCHR_DRAGON,     Img::Dragon,            115,   2, 160, 78},
    {MCHR_BANCHO,     Img::Bancho,             17,   3,  57, 38},
    {MCHR_SALADRA,    Img::Saladra,            36,   3,  43, 59},
    {MCHR_FIREFIGHTER, Img::Firefighter,        8,   0,  44, 38},
    {MCHR_KEEPER,     Img::TowerKeeper,        12,   0,  44, 38},
    {MCHR_RED_KEEPER, Img::RedTowerKeeper,     12,   0,  44, 38},
    {MCHR_CAT,        Img::Cat,                 4,   0,  17, 17},
};
// clang-format on

std::optional<Clip> Row(int number) {
    // A linear search by the number field, so the rows need no order. If two rows had the same
    // number, the first would win.
    const Clip* row = std::ranges::find(IMAGE_CLIP_TABLE, number, &Clip::number);
    if (row == std::end(IMAGE_CLIP_TABLE)) return std::nullopt;
    // The row is returned as a copy, which lets Find flip the mirrored flag without touching the
    // constant table.
    return *row;
}

}  // namespace

// The span views the table itself, which has static storage, so it stays valid for the whole run
// and its length follows the number of rows.
std::span<const Clip> Rows() {
    return IMAGE_CLIP_TABLE;
}

std::optional<Clip> Find(int number) {
    // The exact match comes first because some odd numbers have a row of their own. MCHR_VALC + 1
    // is cut 52 wide from x 4, whereas the row for MCHR_VALC is 34 wide from x 22, so mirroring
    // the latter would give a different crop.
    std::optional<Clip> clip = Row(number);
    // Ends the search for a number that was found and for an even number without a row. A negative
    // odd number ends here too, since its remainder in C++ is -1 and not 1.
    if (clip || number % 2 != 1) return clip;
    clip = Row(number - 1);
    // The flag is toggled, not set to true, so that a base row that is already mirrored would come
    // out unmirrored. For example, MCHR_BRIS + 1 has no row, so it takes the Peruka row, whose
    // flag is false, and returns it with true. If the even number has no row either, the result
    // stays empty.
    if (clip) clip->mirrored = !clip->mirrored;
    return clip;
}

}  // namespace Portraits
