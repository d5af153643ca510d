// A fighter's conditions, good and bad: how they are set, resisted, cured and run out.
#include <algorithm>
#include <cstdint>

#include "actor/CBattleChr.h"
#include "app/DefLib.h"
#include "app/GameLib.h"
#include "battle/BattleLib.h"
#include "data/AbiTable.h"
#include "data/Pictures.h"

namespace {

// A paralysing hit adds 2 to the hit count, up to 50, and the count is the percentage cut from the
// duration. From zero the cap is reached at the 25th hit, when half the duration is left.
constexpr int MAX_PARA_HIT_COUNT = 50;
constexpr int PARA_HIT_STEP = 2;
constexpr int REJE_BOOST = 2;
constexpr int DANGO_DISTANCE = 70;
constexpr int REFLEX_REST_ALPHA = 50;
constexpr int REFLEX_FADE_STEP = 5;
constexpr int COUNTDOWN_MARK_FRAMES = 36;

// Times do not add up, and a shorter effect cannot cut a longer one: 60 frames set on a timer with
// 100 left leave it at 100.
void Prolong(int& timer, int frames) {
    timer = std::max(timer, frames);
}

// The floor matters once steps exceeds 1: a timer of 2 run down by 3 ends at 0 and not at -1, so
// tests against zero keep working.
void RunDown(int& timer, int steps = 1) {
    timer = std::max(timer - steps, 0);
}

// Marks fade over their last five steps.
int FadingAlpha(int timer) {
    return std::min(timer * 20, 100);
}

}  // namespace

// Both rolls must succeed. Despite its name, a higher resist lets more hits through, and 0 stands
// for immunity.
bool CBattleChr::CheckHitCondition(int rate, int resist) {
    if (DefLib::Rand(GAME::RATIO_MAX) >= resist) return false;
    return DefLib::Rand(GAME::RATIO_MAX) < rate;
}

// Clears the conditions named in the mask and tells whether at least one of them was present, so a
// caller can tell a cure that did something from a wasted one.
bool CBattleChr::InitCondition(int mask) {
    bool cured = false;
    const auto cure = [&](int bit, auto& state) {
        if ((mask & bit) == 0) return;
        cured = cured || state != 0;
        state = {};
    };
    cure(GAME::CURE_FLAG_POISON, m_nPoison);
    cure(GAME::CURE_FLAG_PARA, m_nPara);
    cure(GAME::CURE_FLAG_YARN, m_nYarn);
    cure(GAME::CURE_FLAG_FREEZE, m_nFreeze);
    cure(GAME::CURE_FLAG_KEY, m_bKey);
    // Zeroing the count here stops the countdown without killing, because CountDeadCount calls
    // CountDead only when its own decrement reaches zero.
    cure(GAME::CURE_FLAG_DEAD, m_nDeadCount);
    if (!IsPoison()) ResetPoison();
    return cured;
}

// Sums the remaining times, weighted by how bad the condition is: 30 frames of paralysis weigh as
// much as 300 of poison. Yarn, key and the countdown add nothing even when the mask names them.
int CBattleChr::GetCondition(int mask) const {
    int weight = 0;
    if ((mask & GAME::CURE_FLAG_POISON) != 0) weight += m_nPoison * 100;
    if ((mask & GAME::CURE_FLAG_PARA) != 0) weight += m_nPara * 1000;
    if ((mask & GAME::CURE_FLAG_FREEZE) != 0) weight += m_nFreeze * 50;
    return weight;
}

void CBattleChr::ConditionFrame() {
    m_Prm.MagicFrame();
    RejeFrame();

    // The ability shortens ailments: with a value of 1, a poison of 120 frames is gone after 60
    // calls. The countdown and the timers at the end of this method do not use it.
    const int recovery = 1 + GetAbility(AbiTable::K_CHAK);
    if (IsPoison()) {
        RunDown(m_nPoison, recovery);
        // Poison bites by the frame clock, so everyone suffers at once, and twice at double speed.
        if (GameLib::GetGameCount() % GAME::POISON_INTERVAL == 0) PoisonDamage();
        // Comes after the bite, so poison can still hurt in the very frame in which its timer
        // reaches zero.
        if (!IsPoison()) ResetPoison();
    }
    for (int* timer : {&m_nPara, &m_nYarn, &m_nFreeze}) RunDown(*timer, recovery);
    CountDeadCount();

    // A new barrier starts at 100 and settles at 50 after ten calls.
    if (m_nReflexAlpha > REFLEX_REST_ALPHA) m_nReflexAlpha -= REFLEX_FADE_STEP;
    for (int* timer :
         {&m_nReflex, &m_nSongReflex, &m_nDango, &m_nThCount, &m_nDouble, &m_nIron, &m_nWind, &m_nThShield}) {
        RunDown(*timer);
    }
}

// A fighter who is attacking or has a running limit count cannot be stunned. Otherwise the turn
// count restarts from zero.
bool CBattleChr::SetStun() {
    if (IsAttack() || m_sumLimitCount > 0) return false;
    m_sumTurnCount = 0;
    DrawFont(Def::IMG_BTLFONT_STUN);
    return true;
}

// Resistances. A boss shrugs off everything but yarn.

int CBattleChr::GetResist(int kind) const {
    // The 0 for a boss makes CheckHitCondition fail and CountDead miss. Yarn stays possible
    // because GetYarnResist reads its ability directly.
    return GetAbility(AbiTable::K_BOS) > 0 ? 0 : GetAbility(kind);
}

int CBattleChr::GetPoisonResist() const {
    return GetResist(AbiTable::K_PSN);
}

int CBattleChr::GetParaResist() const {
    return GetResist(AbiTable::K_PAR);
}

int CBattleChr::GetFreezeResist() const {
    return GetResist(AbiTable::K_FRZ);
}

int CBattleChr::GetKeyResist() const {
    return GetResist(AbiTable::K_LOC);
}

int CBattleChr::GetDeathResist() const {
    return GetResist(AbiTable::K_DED);
}

int CBattleChr::GetYarnResist() const {
    return GetAbility(AbiTable::K_YARN);
}

// Ailments.

void CBattleChr::SetPoison(int frames) {
    Prolong(m_nPoison, frames);
    // The level rises with a further dose even if Prolong kept the old, longer time, and
    // PoisonDamage multiplies by it.
    m_nPoisonLV = std::min(m_nPoisonLV + 1, GAME::POISON_HIT_LV);
    DrawFont(Def::IMG_BTLFONT_POISON);
}

void CBattleChr::PoisonDamage() {
    if (IsSummonInv()) return;
    const int perMille = 25 + DefLib::Rand(75);  // of the maximum HP, for each level
    // Worked in 64 bits, since HP times level times per mille can pass the int range before the
    // division. With 1000 maximum HP, level 2 and a roll giving 50, the dose is 100, and a K_PDM
    // of 50 halves it.
    const std::int64_t dose = std::int64_t{GetMaxHP()} * m_nPoisonLV * perMille / 1000;
    const std::int64_t suffered = dose * GetAbility(AbiTable::K_PDM) / 100;
    const int damage = static_cast<int>(std::min<std::int64_t>(suffered, GAME::MAX_DAMAGE));
    ShowNumber(damage, 0, GAME::DMGFIGMODE_POISON);
    m_Prm.m_sumHP -= damage;
    // No attacker and a damage of 0: the death is credited to nobody, and CheckDead does not end
    // the Baha form over poison.
    CheckDead(nullptr, 0);
}

void CBattleChr::SetPara(int frames) {
    m_nParaHitCount = std::min(m_nParaHitCount + PARA_HIT_STEP, MAX_PARA_HIT_COUNT);
    // The count has already been raised, so even the first hit is shortened: 200 frames become
    // 196, and 100 at the cap.
    Prolong(m_nPara, frames * (100 - m_nParaHitCount) / 100);
    DrawFont(Def::IMG_BTLFONT_PARA);
}

bool CBattleChr::IsParaShortest() const {
    return m_nParaHitCount == MAX_PARA_HIT_COUNT;
}

void CBattleChr::SetYarn(int frames) {
    Prolong(m_nYarn, frames);
    DrawFont(Def::IMG_BTLFONT_AGI_DOWN);
}

void CBattleChr::SetFreeze(int frames) {
    Prolong(m_nFreeze, frames);
}

// There is no timer here, so ConditionFrame does not end this condition; InitCondition with the
// key flag does.
void CBattleChr::SetKey() {
    m_bKey = true;
    DrawFont(Def::IMG_BTLFONT_KEY);
    DefLib::PlaySound(Def::SE_LOCK);
}

// The death countdown.

void CBattleChr::SetCountDead(int frames) {
    // Unlike the Prolong timers, a running countdown is neither restarted nor lengthened.
    if (!IsCountDead()) m_nDeadCount = frames;
}

void CBattleChr::CountDeadCount() {
    if (IsCountDead() && --m_nDeadCount == 0) CountDead();
}

// Reached once, when the count hits zero, so a fighter who is spared here is rid of the countdown.
// It bypasses CheckDead, and with it the K_MUTE rescue and the poison explosion.
void CBattleChr::CountDead() {
    if (IsSummonInv()) return;
    if (GetDeathResist() <= 0) {
        DrawFont(Def::IMG_BTLFONT_MISS);
        return;
    }
    YieldRewards(nullptr);
    SetDead();
    DrawFont(Def::IMG_BTLFONT_DEATH);
}

// The count falls, so the picture runs backwards: 72 gives 0, 71 gives 35, 70 gives 34.
int CBattleChr::GetCountDeadChrV() const {
    return m_nDeadCount % COUNTDOWN_MARK_FRAMES;
}

// Fades the mark in: three frames below COUNTDEAD_FRAME give 30, and ten or more give 100.
int CBattleChr::GetCountDeadAlpha() const {
    return std::min((GAME::COUNTDEAD_FRAME - m_nDeadCount) * 10, 100);
}

// Adding 1 keeps the display at 1 during the last stretch instead of showing 0 while the fighter
// still lives.
int CBattleChr::GetCountDeadCount() const {
    return m_nDeadCount / Def::SYSTEM_FRAME + 1;
}

// Regeneration.

void CBattleChr::SetReje(int frames) {
    Prolong(m_nMagicReje, frames);
}

// m_nReje is a meter filled by both the spell and the ability, so the two together heal more
// often, not more strongly.
void CBattleChr::RejeFrame() {
    if (m_nMagicReje > 0) {
        --m_nMagicReje;
        m_nReje += REJE_BOOST;
    }
    m_nReje += GetAbility(AbiTable::K_HEAL);
    if (m_nReje >= GAME::REJE_INTERVAL) {
        RejeHeal();
        // Subtracting keeps the surplus: a meter 3 over the interval starts the next round at 3.
        m_nReje -= GAME::REJE_INTERVAL;
    }
}

void CBattleChr::RejeHeal() {
    const int perMille = 30 + DefLib::Rand(20);
    const int amount = GetMaxHP() * perMille / 1000;
    // A negative value marks healing, as in DyingHeal. With 1000 maximum HP and a roll of 10 the
    // amount is 40.
    ShowNumber(-amount, 0, GAME::DMGFIGMODE_NORMAL);
    Heal(amount);
}

// Barriers.

bool CBattleChr::IsSaruReflex() const {
    return GetAbility(AbiTable::K_MOND) > 0;
}

bool CBattleChr::IsBariReflex() const {
    return GetAbility(AbiTable::K_BARI) > 0;
}

// Overwrites the time, unlike Prolong, so a shorter new barrier does cut a longer one.
void CBattleChr::SetReflex(int frames) {
    m_nReflex = frames;
    SetReflexEffect();
}

void CBattleChr::SetSongReflex(int frames) {
    m_nSongReflex = frames;
    SetReflexEffect();
}

void CBattleChr::SetReflexEffect() {
    m_nReflexAlpha = 100;
    DefLib::PlaySound(Def::SE_REFLEX);
}

// Time and strength are kept separately at their higher value: 300 frames with 50 HP, renewed with
// 100 frames and 80 HP, become 300 frames with 80 HP.
void CBattleChr::SetDango(int frames, int hp) {
    Prolong(m_nDango, frames);
    m_nDangoHP = std::max(m_nDangoHP, hp);
}

// Returns true when the hit breaks the shield, which includes landing exactly on 0. Damage beyond
// its HP is not reported.
bool CBattleChr::DamageDango(int damage) {
    m_nDangoHP -= damage;
    if (m_nDangoHP > 0) return false;
    ResetDango();
    return true;
}

void CBattleChr::ExplDango() {
    ResetDango();
    BattleLib::CreateWhiteExpl(GetDangoXPos(), m_nYPos);
}

int CBattleChr::GetDangoXPos() const {
    return static_cast<int>(m_nDispX + (IsPlayer() ? -DANGO_DISTANCE : DANGO_DISTANCE));
}

int CBattleChr::GetDangoAlpha() const {
    return FadingAlpha(m_nDango);
}

void CBattleChr::SetThShield(int frames) {
    Prolong(m_nThShield, frames);
}

void CBattleChr::SetThCounter(int frames) {
    Prolong(m_nThCount, frames);
}

int CBattleChr::GetThCounterAlpha() const {
    return FadingAlpha(m_nThCount);
}

// Boosts and forms.

void CBattleChr::SetWind(int frames, bool showWord) {
    Prolong(m_nWind, frames);
    if (showWord) DrawFont(Def::IMG_BTLFONT_AGI_UP);
}

void CBattleChr::SetDouble(int frames) {
    Prolong(m_nDouble, frames);
}

void CBattleChr::SetIron(int frames) {
    Prolong(m_nIron, frames);
}

void CBattleChr::SummonBaha() {
    m_bBaha = true;
    BattleLib::CreateWhiteExpl(m_nXPos, m_nYPos, true);
    m_nChrH = Img::SuikaDragon;
}

// CheckDead calls this on the first positive damage. The picture goes back to a fixed one, not to
// whatever was shown before SummonBaha.
void CBattleChr::ResetBaha() {
    m_bBaha = false;
    BattleLib::CreateWhiteExpl(m_nXPos, m_nYPos, true);
    m_nChrH = Img::LordSuika;
}
