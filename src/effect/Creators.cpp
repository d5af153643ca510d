// The effects that are made of several works, or that need more than a row of the effect table.
#include <vector>

#include "actor/CBChrWork.h"
#include "app/DefLib.h"
#include "base/Def.h"
#include "base/GAME.h"
#include "battle/BattleLib.h"
#include "data/AbiTable.h"
#include "data/Kind.h"
#include "data/Pictures.h"
#include "effect/EfcLib.h"
#include "effect/Effect.h"

namespace EfcLib {
namespace {

using DefLib::PlaySound;
using DefLib::Rand;
using Effect::Spawn;
using Effect::SpawnAt;

// Turns a cell into its screen position and hands on the owner. The result is null when no work
// could be made, so callers that go on to set it up test for that.
CBChrWork* SpawnOnCell(int kind, int cell, CBChrWork& owner) {
    return Spawn(kind, BattleLib::GetBattleXPos(cell), BattleLib::GetBattleYPos(cell), &owner);
}

// Something that lands on the cell after `moves` moves, coming in from the far side by `slant` pixels a move.
CBChrWork* Drop(int kind, int cell, CBChrWork& owner, int slant, int fall, int moves) {
    CBChrWork* work = SpawnOnCell(kind, cell, owner);
    if (!work) return nullptr;
    // The routine that brings the work down reads its speed from here, so it has to be the same
    // fall that Hoist is given.
    work->m_nWork1 = fall;
    // The work was made at its landing point and is moved back along its path from there. With a
    // slant of 40 and 6 moves it comes in from 240 pixels to the side, to the right for the
    // party's cells and to the left for the foes'.
    Effect::Hoist(*work, BattleLib::IsPlayerPos(cell) ? slant : -slant, fall, moves);
    return work;
}

}  // namespace

void CreateSMeteor(CBChrWork& owner, int kind, int cell, int frame) {
    CBChrWork* meteor = Drop(kind, cell, owner, /*slant=*/40, /*fall=*/40, /*moves=*/6);
    if (!meteor) return;
    meteor->CopyVect(owner);
    meteor->m_nChrV = frame;
}

void CreateMelon(CBChrWork& owner, int cell) {
    CBChrWork* melon = Drop(Kind::FallingMelon, cell, owner, /*slant=*/0, /*fall=*/40, /*moves=*/6);
    if (!melon) return;
    melon->CopyVect(owner);
    melon->m_nSoundID = PlaySound(Def::SE_DROPKEY);
}

void CreateFish(CBChrWork& owner, int cell) {
    // Three moves of 50 bring the fish down 150 pixels, against 240 in six moves for the melon;
    // with no slant, both fall straight.
    CBChrWork* fish = Drop(Kind::FallingFish, cell, owner, /*slant=*/0, /*fall=*/50, /*moves=*/3);
    // A random start in the animation keeps several fish from moving in step.
    if (fish) fish->m_nAnimCount = Rand(6);
}

void CreateKey(CBChrWork& owner, int cell) {
    CBChrWork* key = Drop(Kind::FallingKey, cell, owner, /*slant=*/30, /*fall=*/50, /*moves=*/6);
    if (!key) return;
    // Comes after the null test, so a key that could not be made is not heard either.
    PlaySound(Def::SE_DROPKEY);
    // The slant changes sides with the cell, and the picture is mirrored to match it.
    if (!BattleLib::IsPlayerPos(cell)) key->SetFlag(Def::BCHR_FLIPH);
}

void CreateAzare(CBChrWork& owner, int cell) {
    SpawnOnCell(Kind::AzarBubble, cell, owner);
}

void CreateMagicBoard(CBChrWork& owner, int cell) {
    struct Layer {
        int flag;
        int driftIn;
        int driftOut;
        int spin;
    };
    // One row for each layer, from the bottom to the top. The middle layer has no stacking flag
    // and spins against the other two.
    static constexpr Layer LAYERS[] = {
        {Def::BCHR_SITAKASANE, 0, -6, 1}, {0, -4, 0, -1}, {Def::BCHR_UEKASANE, -8, 6, 1}};
    for (const Layer& layer : LAYERS) {
        CBChrWork* board = SpawnOnCell(Kind::MagicBoardLayer, cell, owner);
        // Gives up at the first failure; layers already made stay.
        if (!board) return;
        board->SetFlag(layer.flag);
        board->m_nWork1 = layer.driftIn;
        board->m_nWork2 = layer.driftOut;
        board->m_nWork3 = layer.spin;
        board->m_nAlpha = 20;
        board->m_nSoundID = PlaySound(Def::SE_BOARD);
    }
}

// The pillars sweep the party's grid from its front column to its back.
void CreateFuguLimit(CBChrWork& owner) {
    for (int column = 0; column < GAME::BTLFRM_SQU_WCOUNT; ++column) {
        for (int row = 0; row < GAME::BTLFRM_SQU_HCOUNT; ++row) {
            // Cells are numbered row by row, so one row down adds BTLFRM_SQU_WCOUNT and one column
            // back adds 1.
            const int cell = GAME::BTLPOS_PLAYER + row * GAME::BTLFRM_SQU_WCOUNT + column;
            CBChrWork* pillar = SpawnOnCell(Kind::IcePillar, cell, owner);
            // Skips just this cell, so one failure does not cost the rest of the sweep.
            if (!pillar) continue;
            // The pillar finds its victim by this cell when it strikes, not by its position on the
            // screen.
            pillar->m_nBtlPos = cell;
            // Read by Routine::IcePillar as a delay that it counts down: column 0 rises on the
            // pillar's first move, column 1 on its third and column 2 on its sixth.
            pillar->m_nCount = 3 * column;
        }
    }
}

void CreateUltima(CBChrWork& owner, double x, double y) {
    for (const int kind : {Kind::UltimaBack, Kind::UltimaGlow, Kind::UltimaFront}) {
        CBChrWork* layer = Spawn(kind, x, y, &owner);
        if (!layer) continue;
        layer->m_nScale = 10;
        // Tied to one layer so that the sound plays once and not three times.
        if (kind == Kind::UltimaBack) layer->m_nSoundID = PlaySound(Def::SE_ALTEMA);
    }
}

void CreateWood(CBChrWork& owner, double x, double y) {
    // Goes through the effect table, unlike the other creators here, so the spike's start count,
    // speed and alpha come from its row.
    CBChrWork* spike = Create(GAME::EFC_WOOD, x, y, &owner);
    if (spike && owner.IsPlayer()) spike->SetFlag(Def::BCHR_FLIPH);
}

void CreateBreath(CBChrWork& owner) {
    // Where the mouth is in the pictures that have it far from the feet.
    Effect::Point mouth;
    if (owner.m_nChrH == Img::GoddessStatue) mouth = {0, -50};
    if (owner.m_nChrH == Img::Saladra) mouth = {70, 0};
    // The mouth's x is measured towards the foes and changes sides with the owner, while y does
    // not: Saladra's breath starts 70 pixels nearer to the foes, the statue's 50 pixels higher up.
    CBChrWork* breath =
        Spawn(Kind::FireBreath, owner.m_nXPos + mouth.x * Effect::TowardFoes(owner), owner.m_nYPos + mouth.y, &owner);
    if (breath) breath->m_nSoundID = PlaySound(Def::SE_BREATH);
}

CBChrWork* CreateDark(CBChrWork& owner, int row, int kind) {
    const int y = BattleLib::GetLineYPos(row);
    // A negative position means that there is no such row to breathe along, and nothing is made.
    if (y < 0) return nullptr;
    // Starts at the middle of the screen's width whatever the owner's place; the owner decides
    // only the heading.
    CBChrWork* breath = Spawn(kind, Def::HALF_WIDTH, y - 10, &owner);
    if (!breath) return nullptr;
    breath->m_nVect = Effect::HeadingToFoes(owner);
    breath->m_nSoundID = PlaySound(Def::SE_BREATH);
    return breath;
}

CBChrWork* CreateMimic(CBChrWork& owner, const CBChrWork* target) {
    if (!target) return nullptr;
    CBChrWork* beam = Spawn(Kind::Mimic, owner.m_nDispX, owner.m_nDispY, &owner);
    // The target is passed on as its slot number and not as a pointer, the way the delayed hits
    // keep theirs.
    if (beam) beam->m_nWork1 = target->m_nWorkNo;
    return beam;
}

CBChrWork* CreateAbsorb(CBChrWork& owner, const CBChrWork* target, int amount) {
    if (!target) return nullptr;
    // Starts at the target, not at the owner as the mimic beam does, but still belongs to the
    // owner.
    CBChrWork* drain = Spawn(Kind::Absorb, target->m_nDispX, target->m_nDispY, &owner);
    if (!drain) return nullptr;
    drain->m_nWork1 = target->m_nWorkNo;
    drain->m_nWork2 = amount;
    return drain;
}

// One quarter of a ring, made from a single picture by mirroring; quarter 2, for example, is
// flipped both ways. The quarter indexes FLIPS directly, so it must be from 0 to 3. The piece
// belongs to the source's owner and not to the source.
CBChrWork* CreateLightningRing(const CBChrWork& source, int quarter) {
    static constexpr int FLIPS[] = {0, Def::BCHR_FLIPH, Def::BCHR_FLIPH | Def::BCHR_FLIPV, Def::BCHR_FLIPV};
    CBChrWork* piece = Spawn(Kind::LightningRing, source.m_nDispX, source.m_nDispY, source.m_pParent);
    if (!piece) return nullptr;
    piece->m_nScale = 400;
    piece->SetFlag(FLIPS[quarter]);
    return piece;
}

void CreateOnpu(const CBChrWork& singer, const CBChrWork& anchor, int kind, int count, int dy) {
    // Each song ability adds its own picture to the plain note's.
    static constexpr int SONGS[] = {AbiTable::K_SNG1, AbiTable::K_SNG2, AbiTable::K_SNG3, AbiTable::K_SNG4};
    // Starts with the plain note, so the list is never empty and the modulo below never divides by
    // zero.
    std::vector<int> pictures = {0};
    for (int song = 0; song < std::ssize(SONGS); ++song) {
        if (singer.GetAbility(SONGS[song]) > 0) pictures.push_back(song + 1);
    }
    for (int i = 0; i < count; ++i) {
        CBChrWork* note = Spawn(kind, anchor.m_nXPos, anchor.m_nYPos - 20 + dy);
        if (!note) continue;
        // Adds to the picture that the kind came with. A singer with the first and third songs has
        // the list 0, 1, 3, so five notes get 0, 1, 3, 0, 1.
        note->m_nChrH += pictures[i % pictures.size()];
        note->m_nWork1 = Rand(3);
        note->m_nWork2 = Rand(12);
        note->m_nVect = Rand(360);
        note->m_nSpeed = 6 + Rand(4);
    }
    PlaySound(Def::SE_SONG);
}

CBChrWork* CreateLightDrop(const CBChrWork& anchor) {
    CBChrWork* drop = SpawnAt(Kind::LightDrop, anchor);
    if (!drop) return nullptr;
    drop->m_nVect = Rand(360);
    drop->m_nSpeed = 4 + Rand(3);
    return drop;
}

void CreateLigitningDrop(double x, double y, int count) {
    for (int i = 0; i < count; ++i) {
        const double sparkX = x - Effect::Spread(50);
        const double sparkY = y - Effect::Spread(50);
        CBChrWork* spark = Spawn(Kind::LightningSpark, sparkX, sparkY);
        // If one spark cannot be made, the remaining ones are not tried.
        if (!spark) return;
        spark->m_nChrV = Rand(3);
        spark->m_nScale = 10;
    }
}

CBChrWork* CreateStraightPara(const CBChrWork& anchor, int direction) {
    CBChrWork* bolt = SpawnAt(Kind::ParalysisBolt, anchor);
    if (!bolt) return nullptr;
    bolt->m_nVect = direction;
    bolt->m_nChrV = Rand(2);
    return bolt;
}

void CreateStraightParaL(const CBChrWork& anchor, int direction) {
    CBChrWork* bolt = CreateStraightPara(anchor, direction);
    if (!bolt) return;
    bolt->m_nScale = 200;
    bolt->m_nYPos -= 20;
    // CreateStraightPara leaves the speed as Spawn gave it, so the large bolt flies at half of the
    // kind's own speed.
    bolt->m_nSpeed /= 2;
}

void CreateParaRing(const CBChrWork& anchor) {
    // Twelve bolts, at 0, 30 and so on up to 330 degrees.
    for (int direction = 0; direction < 360; direction += 30) CreateStraightPara(anchor, direction);
}

void CreateParaRingS(const CBChrWork& anchor) {
    // Six bolts at 30, 90, 150, 210, 270 and 330 degrees, with a fixed speed in place of the
    // kind's own.
    for (int direction = 30; direction < 360; direction += 60) {
        if (CBChrWork* bolt = CreateStraightPara(anchor, direction)) bolt->m_nSpeed = 15;
    }
}

void CreateAttackLight(double x, double y) {
    for (int i = 0; i < 8; ++i) {
        CBChrWork* spark = Spawn(Kind::LightSpark, x, y);
        if (!spark) return;
        spark->m_nVect = Rand(360);
        spark->m_nSpeed = 10 + Rand(10);
    }
}

void CreateSummonSuika(const CBChrWork& anchor) {
    for (int direction = 0; direction < 360; direction += 90) {
        if (CBChrWork* spark = SpawnAt(Kind::MelonSummonSpark, anchor)) spark->m_nVect = direction;
    }
    PlaySound(Def::SE_SUMMON);
}

void CreateLightWave(double x, double y, int group, int scale) {
    CBChrWork* wave = Spawn(Kind::LightWave, x, y);
    if (!wave) return;
    // The groups' pictures lie five apart, so group 2 starts at picture 10.
    wave->m_nChrV = 5 * group;
    wave->m_nScale = scale;
}

void CreateTimeClock(double x, double y, int speed, int scale) {
    CBChrWork* clock = Spawn(Kind::Clock, x, y);
    if (!clock) return;
    // A random first picture lets clocks made together show different times.
    clock->m_nChrV = Rand(36);
    clock->m_nAlpha = 10;
    clock->m_nSpeed = speed;
    clock->m_nScale = scale;
}

}  // namespace EfcLib
