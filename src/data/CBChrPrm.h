// The table of sprite kinds: one row for everything a work can be, from the heroine to a damage digit.
// Kind numbers (0 to Kind::COUNT - 1) are not checked here; whoever reads one from outside tests it with IsKind.
#pragma once

#include <array>

#include "data/Kind.h"

class CBChrWork;

namespace CBChrPrm {

// Four columns serve fighters and effects differently.
struct Row {
    int picture = 0;  // 0 for works that are never drawn
    int frame = 0;
    int algo = 0;
    int anim = 0;
    int hurt = 0;    // frame shown while knocked back; a shot's hit style
    int attack = 0;  // default attack script; a shot's power or another routine parameter
    int aria = 0;    // casting frame; a shot's attribute, a life or a variant
    int speed = 0;   // limit attack script; an effect's starting speed
    int stat = 0;    // row of CBtlPrm, 0 for none
    int flags = 0;   // Def::BCHR_...
};

// Columns, for GetPrm.
inline constexpr int P_CHRH = 0;
inline constexpr int P_CHRV = 1;
inline constexpr int P_ALGO = 2;
inline constexpr int P_ANIM = 3;
inline constexpr int P_DMG = 4;
inline constexpr int P_ATTACK = 5;
inline constexpr int P_ARIA = 6;
inline constexpr int P_SPEED = 7;
inline constexpr int P_BTL = 8;
inline constexpr int P_FLAG = 9;

// What a straight shot shows and sounds like when it hits.
inline constexpr int HIT_N = 0;  // plain
inline constexpr int HIT_E = 1;  // explosion
inline constexpr int HIT_S = 2;  // stab
inline constexpr int HIT_F = 3;  // fire

inline constexpr int PRM_PLAYER = Kind::Kamachi;
inline constexpr int PRM_WHITE_EXPL = Kind::WhiteExplosion;
inline constexpr int PRM_DMG_FIG = Kind::DamageDigit;
inline constexpr int PRM_DMG_FIG_G = Kind::HealDigit;
inline constexpr int PRM_INVOKE = Kind::InvokeRing;
inline constexpr int PRM_MAHOJIN = Kind::FireCircle;
inline constexpr int PRM_FIRESMOKE = Kind::FirePuff;
inline constexpr int PRM_FIRE = Kind::FireSpell;
inline constexpr int PRM_MAYOR = Kind::Mayor;
inline constexpr int PRM_GUN = Kind::GunFlash;
inline constexpr int PRM_TREASURE = Kind::StageChest;
inline constexpr int PRM_TREASURE_OPEN = Kind::StageChestOpen;
inline constexpr int PRM_ICE = Kind::IceCrystal;
inline constexpr int PRM_POISON = Kind::PoisonSpell;
inline constexpr int PRM_POISON_CHILD = Kind::PoisonParticle;
inline constexpr int PRM_HEAL = Kind::HealSpell;
inline constexpr int PRM_HEAL_CHILD = Kind::HealFragment;
inline constexpr int PRM_CRYSTAL = Kind::StageCrystal;
inline constexpr int PRM_WATER = Kind::WaterBurst;
inline constexpr int PRM_PARA = Kind::ParalysisSpell;
inline constexpr int PRM_PARA_C = Kind::ParalysisParticle;
inline constexpr int PRM_SPARK = Kind::SparkBurst;
inline constexpr int PRM_SPARK_C = Kind::Spark;
inline constexpr int PRM_CURE = Kind::CureSpell;
inline constexpr int PRM_STORM = Kind::StormSpell;
inline constexpr int PRM_YARN = Kind::YarnSpell;
inline constexpr int PRM_YARN_C = Kind::YarnBall;
inline constexpr int PRM_CUTTER = Kind::Cutter;
inline constexpr int PRM_CUTTER_C = Kind::CutterTrail;
inline constexpr int PRM_FIRE_ALL = Kind::FireStorm;
inline constexpr int PRM_RATIO_FIG = Kind::RatioDigit;
inline constexpr int PRM_SMETEOR = Kind::MelonMeteor;
inline constexpr int PRM_WIND = Kind::WindGust;
inline constexpr int PRM_HADO = Kind::Shockwave;
inline constexpr int PRM_FI_PLAYER = Kind::FieldHeroine;
inline constexpr int PRM_FI_FLAG = Kind::GoalFlag;
inline constexpr int PRM_LIGHTNING = Kind::Lightning;
inline constexpr int PRM_TH_SHIELD_INV = Kind::ThunderShieldCast;
inline constexpr int PRM_LASER = Kind::Laser;
inline constexpr int PRM_LASER_C = Kind::LaserBeam;
inline constexpr int PRM_MISS = Kind::StatusWord;
inline constexpr int PRM_BRAVE = Kind::BraveSpell;
inline constexpr int PRM_FI_SELECT = Kind::GoalSelector;
inline constexpr int PRM_MEGANE = Kind::ThrownGlasses;
inline constexpr int PRM_POISON_ALL = Kind::PoisonBreath;
inline constexpr int PRM_BIG_EXPL = Kind::BigExplosion;
inline constexpr int PRM_PHOTON = Kind::PhotonSpell;
inline constexpr int PRM_BUTA_BOMB = Kind::PigBomb;
inline constexpr int PRM_DAMA_BOMB = Kind::MonkeyBomb;
inline constexpr int PRM_BREAK_POT = Kind::BrokenPot;

extern const std::array<Row, Kind::COUNT> DATA_TABLE;

constexpr bool IsKind(int kind) {
    return kind >= 0 && kind < Kind::COUNT;
}

// Resets the work and fills it from the kind's row and stat row. Its map square and battle position stay.
void Set(CBChrWork& work, int kind);

int GetPrm(int kind, int column);
// The lowest-numbered kind that fights with the stat row; 0 when there is none.
int BtlPrmToBChrPrm(int stat);
int BChrPrmToBtlPrm(int kind);

}  // namespace CBChrPrm
