// Small battle effects. Each spawner only sets starting values; the routine of the sprite kind does the rest.
#include <array>

#include "actor/CBChrWork.h"
#include "app/DefLib.h"
#include "battle/BattleLib.h"
#include "data/AbiTable.h"
#include "data/CBChrPrm.h"
#include "data/Kind.h"
#include "data/Pictures.h"
#include "effect/Effect.h"

namespace BattleLib {
namespace {

using Effect::Spawn;
using Effect::SpawnOnTarget;

// If Spawn gives no sprite, the mote is simply left out; the other spawners here treat a null the
// same way.
void SpawnRisingMote(int kind, double x, double y) {
    if (CBChrWork* mote = Spawn(kind, x, y)) {
        mote->m_nWork1 = Effect::Spread(4);  // sideways drift
        mote->m_nSpeed = 10 + DefLib::Rand(6);
    }
}

// Picks a heading from the full circle, so several motes from one point fly apart. A speed of 4
// with a spread of 6 gives 4 to 9.
void SpawnScatteredMote(int kind, double x, double y, int speed, int speedSpread) {
    if (CBChrWork* mote = Spawn(kind, x, y)) {
        mote->m_nVect = DefLib::Rand(360);
        mote->m_nSpeed = speed + DefLib::Rand(speedSpread);
    }
}

}  // namespace

void CreateWhiteExpl(double x, double y, bool big) {
    Spawn(big ? CBChrPrm::PRM_BIG_EXPL : CBChrPrm::PRM_WHITE_EXPL, x, y);
    // Played whether or not a sprite was free, so a death is heard even when it can't be shown.
    DefLib::PlaySound(Def::SE_DEAD);
}

void CreateInvoke(CBChrWork& caster) {
    CBChrWork* ring = Spawn(CBChrPrm::PRM_INVOKE, caster.m_nXPos, caster.m_nYPos, &caster);
    if (ring != nullptr && caster.IsBigSize()) ring->m_nScale = 160;
}

void CreateSongInvoke(CBChrWork& singer) {
    Spawn(Kind::SongCast, singer.m_nXPos, singer.m_nYPos, &singer);
}

// The circle lies 40 above the middle of the caster's foes and starts fully transparent. It
// carries the caster's attack length in m_nWork1 for its own routine. Callers must be ready for
// null.
CBChrWork* CreateMahojin(CBChrWork& caster, int kind) {
    CBChrWork* circle = Spawn(kind, GetEnemyCenterX(caster), GetEnemyCenterY(caster) - 40, &caster);
    if (circle == nullptr) return nullptr;
    circle->m_nWork1 = caster.GetAttackFrame();
    circle->m_nScale = 150;
    circle->m_nAlpha = 0;
    return circle;
}

CBChrWork* CreateKinokoLimit(CBChrWork& caster) {
    CBChrWork* curse = Spawn(Kind::MushroomCircle, GetEnemyCenterX(caster), GetEnemyCenterY(caster), &caster);
    // Comes before the null check, so the curse is heard even if its sprite couldn't be made.
    DefLib::PlaySound(Def::SE_CURSE);
    if (curse == nullptr) return nullptr;
    curse->m_nScale = 40;
    curse->m_nAnimCount = 40;
    curse->m_nAlpha = 0;
    return curse;
}

CBChrWork* CreateFireSmoke(int variant, double x, double y, CBChrWork* parent) {
    struct Look {
        int picture;  // the first of a pair
        bool glows;
    };
    // Indexed by variant, so the order of rows matters. A variant added below OWN_PUFF needs its
    // row here: the array would grow with it, and a row left out would be filled with picture 0
    // and no glow.
    static constexpr std::array<Look, Effect::OWN_PUFF> LOOKS = {{
        {Img::RedFlame, true},
        {Img::YellowFlame, true},
        {Img::TallFlame, true},
        {Img::MelonJuice, true},
        {Img::MelonChunks, false},
        {Img::Ember, true},
    }};

    CBChrWork* smoke = Spawn(CBChrPrm::PRM_FIRESMOKE, x, y, parent);
    if (smoke == nullptr) return nullptr;
    const int alternative = DefLib::Rand(2);
    // OWN_PUFF and anything else outside the table keeps the look the sprite kind came with.
    // Variant 4, for instance, takes MelonChunks or the picture after it and, as it doesn't glow,
    // goes without BCHR_ADD.
    if (variant >= 0 && variant < std::ssize(LOOKS)) {
        smoke->m_nChrH = LOOKS[variant].picture + alternative;
        smoke->SetFlag(Def::BCHR_UEKASANE);
        if (LOOKS[variant].glows) smoke->SetFlag(Def::BCHR_ADD);
    }
    return smoke;
}

void CreateParaSmoke(double x, double y) {
    SpawnRisingMote(CBChrPrm::PRM_PARA_C, x, y);
}

void CreatePoisonSmoke(double x, double y) {
    SpawnScatteredMote(CBChrPrm::PRM_POISON_CHILD, x, y, 4, 6);
}

void CreatePoisonSmokeAll(CBChrWork* parent, double x, double y, int direction, int scale) {
    CBChrWork* cloud = Spawn(Kind::PoisonCloud, x, y, parent);
    if (cloud == nullptr) return;
    // Tells the cloud's routine whether it has a parent.
    cloud->m_nWork1 = parent != nullptr ? 1 : 0;
    cloud->m_nVect = direction + Effect::Spread(25);
    cloud->m_nSpeed = 30 + DefLib::Rand(6);
    cloud->m_nScale = scale;
    // Comes after heading, speed and scale are set, so that the first move already goes by them.
    cloud->MoveVect(2);
}

void CreatePoisonSpark(double x, double y) {
    // Each of the eight rolls its own heading and a speed of 8 to 15.
    for (int i = 0; i < 8; ++i) SpawnScatteredMote(Kind::PoisonSpark, x, y, 8, 8);
}

void CreatePoisonExpl(const CBattleChr& chr) {
    CBChrWork* burst = Spawn(Kind::PoisonExplosion, chr.m_nXPos, chr.m_nYPos);
    if (burst == nullptr) return;
    // No parent is handed to Spawn here, so the side of the burst has to be passed on through the
    // flag.
    if (chr.IsPlayer()) burst->SetFlag(Def::BCHR_PLAYER);
    DefLib::PlaySound(Def::SE_POISON_EXPL);
}

void CreateVeryBad(int kind, double x, double y) {
    for (int i = 0; i < 3; ++i) SpawnRisingMote(kind, x, y);
}

// A target that has fallen by now gets no moonlight. The power travels in m_nWork2, to be used
// when the sprite strikes.
void CreateMoon(CBChrWork& attacker, CBChrWork* target, int power) {
    if (target == nullptr || !target->IsAlive()) return;
    if (CBChrWork* moon = SpawnOnTarget(Kind::Moonlight, *target, attacker)) moon->m_nWork2 = power;
}

void CreateScythe(CBChrWork& attacker) {
    const int line = attacker.GetTargetLine();
    // The scythe starts at mid-screen and holds no target, so the row to strike is handed over in
    // m_nWork1.
    if (CBChrWork* scythe = Spawn(Kind::Scythe, Def::HALF_WIDTH, GetLineYPos(line), &attacker)) scythe->m_nWork1 = line;
}

void CreateEmber(CBChrWork& attacker, CBChrWork* target) {
    if (target != nullptr) SpawnOnTarget(Kind::Ember, *target, attacker);
}

void CreateMararagan(CBChrWork& attacker, CBChrWork* target) {
    if (target != nullptr) SpawnOnTarget(Kind::ChainLightning, *target, attacker);
}

void CreatePoisonLimit(CBChrWork& attacker, CBChrWork* target) {
    if (target == nullptr) return;
    if (CBChrWork* venom = Spawn(Kind::PoisonLimit, target->m_nXPos, target->m_nYPos, &attacker)) {
        // The sprite belongs to the attacker, so the one to be poisoned is kept separately here.
        venom->m_pContTgt = target;
    }
    DefLib::PlaySound(Def::SE_POISON);
}

void CreateRootCounter(CBChrWork& attacker, CBChrWork* target) {
    if (target == nullptr) return;
    if (CBChrWork* root = SpawnOnTarget(Kind::RootCounter, *target, attacker)) root->m_nXPos -= 30;
}

void CreateDeath(int variant, double x, double y, CBChrWork* parent) {
    // The small particle keeps its kind's own values. Every other variant is a large one:
    // LARGE_DEATH starts at scale 10, the rest at 60, each from a random picture so that several
    // don't look alike.
    if (variant == Effect::SMALL_DEATH) {
        Spawn(Kind::DeathParticle, x, y, parent);
    } else if (CBChrWork* wisp = Spawn(Kind::LargeDeathParticle, x, y, parent)) {
        wisp->m_nChrV = DefLib::Rand(36);
        wisp->m_nScale = variant == Effect::LARGE_DEATH ? 10 : 60;
    }
}

void CreateCutter(CBChrWork& attacker, int line, int variant) {
    static constexpr std::array CUTTER_LIST = {CBChrPrm::PRM_CUTTER, Kind::ParalysisCutter, Kind::YarnCutter};
    const int y = GetLineYPos(line);
    // GetLineYPos answers -1 for a row it can't place, and then no cutter is made.
    if (y == -1) return;

    // It sets out one cell ahead of its side's front column.
    const bool leftward = attacker.IsPlayer();
    const int x = leftward ? GetBattleXPos(GAME::BTLPOS_PLAYER) - GAME::BTLFRM_SQU_WIDTH
                           : GetBattleXPos(GAME::BTLPOS_ENEMY_END) + GAME::BTLFRM_SQU_WIDTH;
    // The variant must be 0, 1 or 2; at() throws std::out_of_range for anything else.
    CBChrWork* cutter = Spawn(CUTTER_LIST.at(variant), x, y, &attacker);
    if (cutter == nullptr) return;
    // The picture after the kind's own is the one used for flying left.
    if (leftward) ++cutter->m_nChrH;
    cutter->m_nVect = Effect::HeadingToFoes(attacker);
    // Added to the speed that came with the kind, so the three cutters may differ in pace and
    // still gain the same 20.
    if (attacker.GetAbility(AbiTable::K_AT_SPED) > 0) cutter->m_nSpeed += 20;
}

void CreateYarn(int variant, double x, double y) {
    CBChrWork* yarn = Spawn(CBChrPrm::PRM_YARN_C, x, y);
    if (yarn == nullptr) return;
    yarn->m_nScale = 200;
    if (variant == 1) yarn->SetFlag(Def::BCHR_FLIPH);
}

}  // namespace BattleLib
