/*
 * Makes effects from a table that gives each effect number its sprite kind, sound, start values
 * and offset. Create serves the battle and CreateFieldEffect the field; both go through CreateIn,
 * which checks the number, gets a work from the given range and applies the start values, and then
 * they add the position and the sound. Ball lightning is built without the table. The encounter
 * functions switch the scrolling display into a battle and back.
 */
#include "effect/EfcLib.h"

#include <algorithm>
#include <iterator>

#include "actor/CBChrManage.h"
#include "app/DefLib.h"
#include "app/Main.h"
#include "base/Def.h"
#include "base/GAME.h"
#include "battle/BattleLib.h"
#include "data/Kind.h"
#include "field/CScrollDisplay.h"
#include "screen/WinLib.h"

namespace EfcLib {
namespace {

using namespace GAME;

// Lies outside the sound numbers that the rows use, so that a row without a sound can be told from
// one that plays something.
constexpr int SILENT = -1;

// These values replace the sprite kind's own, so most effects start at speed 0.
struct Row {
    // Repeats the row's own index so that the static_assert below the table can check the order.
    // Rows put in the wrong place stop the build, and so does a forgotten one, since the table
    // then ends in a default row marked EFC_NONE. A new effect number needs its row at the same
    // position.
    int effect = EFC_NONE;
    // Effects may share a kind: EFC_JIBAKU, EFC_FLARE and EFC_EXPL are all Kind::Blast and differ
    // in their sound.
    int kind = 0;
    int sound = SILENT;
    // Where the kind's routine begins counting. The two heal effects share one kind and differ in
    // this value, 16 against 8, and in speed.
    int count = 0;
    int speed = 0;
    // Opaque unless the row says otherwise; the two rows with 0 start unseen, and it is left to
    // their routines to bring them in.
    int alpha = 100;
    // Pixels added to the position that the caller gives. They are the same for both sides and are
    // not mirrored.
    int dx = 0;
    int dy = 0;
};

// clang-format off
constexpr Row DATA[COUNT] = {
    {.effect = EFC_NONE},
    {.effect = EFC_FIRE, .kind = Kind::FireSpell, .sound = Def::SE_FIRE},
    {.effect = EFC_GUN, .kind = Kind::GunFlash},
    {.effect = EFC_WHITE_EXPL, .kind = Kind::WhiteExplosion, .sound = Def::SE_DEAD},
    {.effect = EFC_ICE, .kind = Kind::IceCrystal, .sound = Def::SE_ICE},
    {.effect = EFC_POISON, .kind = Kind::PoisonSpell},
    {.effect = EFC_HEAL_L, .kind = Kind::HealSpell, .sound = Def::SE_HEAL, .count = 16, .speed = 2},
    {.effect = EFC_HEAL_S, .kind = Kind::HealSpell, .sound = Def::SE_HEAL, .count = 8, .speed = 1},
    {.effect = EFC_WATER, .kind = Kind::WaterBurst, .sound = Def::SE_EXPL},
    {.effect = EFC_PARA, .kind = Kind::ParalysisSpell, .sound = Def::SE_PARA},
    {.effect = EFC_SPARK, .kind = Kind::SparkBurst, .sound = Def::SE_SPARK},
    {.effect = EFC_STORM, .kind = Kind::StormSpell, .sound = Def::SE_STORM},
    {.effect = EFC_CURE, .kind = Kind::CureSpell, .sound = Def::SE_CURE},
    {.effect = EFC_YARN, .kind = Kind::YarnSpell, .sound = Def::SE_YARN},
    {.effect = EFC_FIRE_ALL, .kind = Kind::FireStorm},
    {.effect = EFC_WIND, .kind = Kind::WindGust, .sound = Def::SE_STORM},
    {.effect = EFC_HADO, .kind = Kind::Shockwave, .sound = Def::SE_WAVE},
    {.effect = EFC_LIGHTNING, .kind = Kind::Lightning, .sound = Def::SE_LIGHTNING},
    {.effect = EFC_TH_SHIELD_INV, .kind = Kind::ThunderShieldCast},
    {.effect = EFC_LASER, .kind = Kind::Laser},
    {.effect = EFC_BRAVE, .kind = Kind::BraveSpell},
    {.effect = EFC_MEGANE, .kind = Kind::ThrownGlasses, .dx = 50, .dy = -30},
    {.effect = EFC_POISON_ALL, .kind = Kind::PoisonBreath, .sound = Def::SE_P_BREATH},
    {.effect = EFC_PHOTON, .kind = Kind::PhotonSpell},
    {.effect = EFC_MIMIC, .kind = Kind::MimicSuccess, .sound = Def::SE_BRAVE},
    {.effect = EFC_WPISTOL, .kind = Kind::WaterPistol, .sound = Def::SE_WATER},
    {.effect = EFC_HEAL_SP, .kind = Kind::SpecialHeal, .sound = Def::SE_HEAL, .count = 16},
    {.effect = EFC_UPSURGE, .kind = Kind::Upsurge, .sound = Def::SE_BRAVE},
    {.effect = EFC_ATTACK, .kind = Kind::HitFlash},
    {.effect = EFC_NARAKU_SW, .kind = Kind::AbyssSlash, .sound = Def::SE_MAKEN},
    {.effect = EFC_HAKI, .kind = Kind::FearBurst, .sound = Def::SE_IFU},
    {.effect = EFC_HAKI_SW, .kind = Kind::FearSlash, .sound = Def::SE_MAKEN},
    {.effect = EFC_JYU_SW, .kind = Kind::CurseSlash, .sound = Def::SE_MAKEN},
    {.effect = EFC_LIGHT_SW, .kind = Kind::LightSlash, .sound = Def::SE_MAKEN},
    {.effect = EFC_4_KAKERA, .kind = Kind::Shatter},
    {.effect = EFC_WHITE_EXPLL, .kind = Kind::BigExplosion, .sound = Def::SE_DEAD},
    {.effect = EFC_JIBAKU, .kind = Kind::Blast, .sound = Def::SE_JIBAKU},
    {.effect = EFC_THUNDER, .kind = Kind::ThunderStrike, .sound = Def::SE_THUNDER},
    {.effect = EFC_AZA_LIMIT, .kind = Kind::AzarLimit, .sound = Def::SE_SUMMON2, .alpha = 0},
    {.effect = EFC_BRX_LIMIT, .kind = Kind::DollCircle, .alpha = 0},
    {.effect = EFC_POISON_S, .kind = Kind::PoisonBurst, .sound = Def::SE_POISON},
    {.effect = EFC_PSN_LIMIT, .kind = Kind::PoisonBlast, .sound = Def::SE_FLARE},
    {.effect = EFC_S_STORM, .kind = Kind::SmallStorm},
    {.effect = EFC_REVIVE, .kind = Kind::ReviveLight, .sound = Def::SE_REVIVE},
    {.effect = EFC_TIME, .kind = Kind::TimeLock},
    {.effect = EFC_BAHA, .kind = Kind::Dragon, .sound = Def::SE_SUMMON},
    {.effect = EFC_ABSOLUTE, .kind = Kind::AbsoluteZero, .sound = Def::SE_ICE},
    {.effect = EFC_DEATH, .kind = Kind::InstantDeath, .sound = Def::SE_COUNT_DEAD},
    {.effect = EFC_PARA_S, .kind = Kind::SmallParalysisSpell},
    {.effect = EFC_COUNT_DEATH, .kind = Kind::CountDeath},
    {.effect = EFC_SMOKE, .kind = Kind::Smoke},
    {.effect = EFC_PSN_INVOKE, .kind = Kind::PoisonCast, .sound = Def::SE_POISON},
    {.effect = EFC_FLD_FIRE, .kind = Kind::FieldFire},
    {.effect = EFC_WOOD, .kind = Kind::WoodSpike},
    {.effect = EFC_FLD_SMOKE, .kind = Kind::SteamVent},
    {.effect = EFC_SMOKE_CHILD, .kind = Kind::SmokePuff},
    {.effect = EFC_FLARE, .kind = Kind::Blast, .sound = Def::SE_FLARE},
    {.effect = EFC_FIRE_CHILD, .kind = Kind::FirePuff},
    {.effect = EFC_ITRIP, .kind = Kind::ScreenDimmer, .sound = Def::SE_TRIP},
    {.effect = EFC_EXPL, .kind = Kind::Blast, .sound = Def::SE_EXPL},
    {.effect = EFC_YUGE, .kind = Kind::WhiteExplosion},
    {.effect = EFC_CHOBE, .kind = Kind::CurseCarrier, .sound = Def::SE_CURSE},
    {.effect = EFC_SNOW, .kind = Kind::Snow},
    {.effect = EFC_PUNCH, .kind = Kind::Punch},
    {.effect = EFC_DOUBLE, .kind = Kind::DoubleAttack, .sound = Def::SE_BRAVE},
    {.effect = EFC_LMT_CDEATH, .kind = Kind::CountDeathLimit},
    {.effect = EFC_LMT_SARA, .kind = Kind::FireLimit},
    {.effect = EFC_LMT_MANE, .kind = Kind::CopyModeLimit, .sound = Def::SE_BRAVE},
    {.effect = EFC_EVT_FIRE, .kind = Kind::EventFireSpell},
};
// clang-format on

static_assert(std::ranges::all_of(DATA, [](const Row& row) { return &row == &DATA[row.effect]; }));

CBChrWork* CreateIn(int range, int effect, double x, double y) {
    // EFC_NONE is refused along with numbers outside the table, so callers can pass it on to mean
    // that no effect is wanted. The test has to come before the table is read.
    if (effect <= EFC_NONE || effect >= COUNT) return nullptr;
    const Row& row = DATA[effect];
    // The range decides which slots are searched for a free work, battle effects or field effects;
    // null means that none was to be had.
    CBChrWork* work = Sys().m_BChr->CreateWork(range, row.kind, x, y);
    if (!work) return nullptr;
    // Overwrites what CreateWork took from the sprite kind. A routine that needs another speed
    // must have it in the row or get it from the caller after creation.
    work->m_nCount = row.count;
    work->m_nSpeed = row.speed;
    work->m_nAlpha = row.alpha;
    return work;
}

}  // namespace

CBChrWork* Create(int effect, double x, double y, CBChrWork* owner) {
    CBChrWork* work = CreateIn(Def::BSEARCH_EFFECT, effect, x, y);
    if (!work) return nullptr;
    // A work that is not null proves that the number lies in the table, so this lookup must stay
    // after the test above.
    const Row& row = DATA[effect];
    // Thrown glasses asked for at 200, 300 start at 250, 270.
    work->m_nXPos += row.dx;
    work->m_nYPos += row.dy;
    work->m_pParent = owner;
    // The sound's number stays with the work, so that the sound can still be reached through it
    // later. Without a sound, m_nSoundID is left as it was.
    if (row.sound != SILENT) work->m_nSoundID = DefLib::PlaySound(row.sound);
    return work;
}

CBChrWork* CreateFieldEffect(int effect, int squareX, int squareY) {
    // Made at 0, 0 because a field effect's place is given in squares, set below, and not in
    // screen pixels.
    CBChrWork* work = CreateIn(Def::BSEARCH_FLDEFC, effect, 0, 0);
    if (!work) return nullptr;
    const Row& row = DATA[effect];
    work->m_nFieldXSqu = squareX;
    work->m_nFieldYSqu = squareY;
    // Shifts the effect in pixels within the field, so it follows the setting of the square.
    work->AddFieldPos(row.dx, row.dy);
    // Unlike in Create, the sound's number is not kept.
    if (row.sound != SILENT) DefLib::PlaySound(row.sound);
    return work;
}

// Places a ball two squares from its emitter. The direction indexes the offset table, so it must
// be from 0 to 3. From square 10, 7 direction 1 gives square 12, 7 and picture 8. The table of
// effects is not used, so count, speed and alpha stay as CreateWork set them.
CBChrWork* CreateBallThunder(const CBChrWork& emitter, int direction) {
    struct Offset {
        int x;
        int y;
    };
    static constexpr Offset BALLTH_VECT_TABLE[] = {{0, -2}, {2, 0}, {0, 2}, {-2, 0}};
    CBChrWork* ball = Sys().m_BChr->CreateWork(Def::BSEARCH_FLDEFC, Kind::BallLightning, 0, 0, direction);
    if (!ball) return nullptr;
    ball->m_nFieldXSqu = emitter.m_nFieldXSqu + BALLTH_VECT_TABLE[direction].x;
    ball->m_nFieldYSqu = emitter.m_nFieldYSqu + BALLTH_VECT_TABLE[direction].y;
    // The pictures come in sets of eight, one set for each direction: 0, 8, 16 and 24.
    ball->m_nChrV = direction * 8;
    if (direction == FIELDMOVE_UP) ball->m_nOffsY = 8;
    return ball;
}

void StartEncount() {
    // Removes the name of the place before the display changes over, as CFade does when the screen
    // is fully covered.
    WinLib::DeletePlace();
    Sys().m_Scroll->StartEncount();
    BattleLib::StartSE();
    // Clears the works numbered from START_NUMBER_BWORK to END_NUMBER_BWORK, so nothing that must
    // last into the battle may be put there before this call.
    Sys().m_BChr->Clear2(Def::START_NUMBER_BWORK, Def::END_NUMBER_BWORK);
}

void EndEncount() {
    // Ends only the display's side of the encounter; the place's name and the cleared works do not
    // come back.
    Sys().m_Scroll->EndEncount();
}

}  // namespace EfcLib
