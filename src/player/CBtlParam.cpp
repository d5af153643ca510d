/*
 * Builds a character's stats on request from base values, level growth, equipment and buffs, which
 * are kept apart so that each can be replaced alone. CBtlPrm::SetBtl loads a stat row, SetLV adds
 * the growth for a level, and the owner fills in m_asumEquip and m_Abi. The getters then combine
 * whatever is there, so a change shows at the next call without a recalculation.
 */
#include "player/CBtlParam.h"

#include <algorithm>
#include <cmath>

#include "base/GAME.h"
#include "data/CBtlPrm.h"

namespace {

// What is left of a buff after one frame.
constexpr double BUFF_DECAY = 0.996;
// Each level multiplies maximum HP by a factor that is this much smaller than the last.
constexpr double HP_RATE_DROP = 0.0005;

}  // namespace

void CBtlParam::InitAbi() {
    m_Abi.Init();
    CBtlPrm::SetAbility(*this, m_nBtlPrmNo);
}

void CBtlParam::SetPrm(int row) {
    CBtlPrm::SetBtl(*this, row, true);
}

void CBtlParam::Update(bool heal) {
    CBtlPrm::SetBtl(*this, m_nBtlPrmNo, heal);
}

void CBtlParam::SetLV(int level) {
    m_sumLV = level;
    m_asumAdd.fill(0);
    const CBtlPrm::Growth* growth = CBtlPrm::GetLVUpPrm(m_nBtlPrmNo);
    if (!growth) return;

    // Starts from the table and not from m_aPrm, so repeated calls do not compound. With 100 HP
    // and a growth value of 1100, level 2 has 110 and level 3 has 110 * 1.0995 = 120.945, cut to
    // 120.
    double hp = CBtlPrm::GetPrm(m_nBtlPrmNo, CBtlPrm::P_HP);
    double rate = (*growth)[CBtlPrm::PLV_HP] * 0.001;
    for (int i = 1; i < level; ++i) {
        hp *= rate;
        rate -= HP_RATE_DROP;
        m_asumAdd[P_STR] += (*growth)[CBtlPrm::PLV_STR];
        m_asumAdd[P_DEF] += (*growth)[CBtlPrm::PLV_DEF];
        m_asumAdd[P_AGI] += (*growth)[CBtlPrm::PLV_AGI];
    }
    m_aPrm[P_MAXHP] = static_cast<int>(hp);
}

void CBtlParam::MagicAdd(int stat, int amount) {
    // For a stat of 30 the buff stays within 30 points either way, counted in its finer unit.
    const int bound = GetPrm(stat) * GAME::BASE_SUPPORT;
    m_anMagic[stat] = std::clamp(m_anMagic[stat] + amount, -bound, bound);
}

void CBtlParam::MagicFrame() {
    // The cut to an integer takes away at least one unit per frame, so a buff does reach 0: 100
    // becomes 99, and 1 becomes 0.
    for (int& buff : m_anMagic) buff = static_cast<int>(buff * BUFF_DECAY);  // toward 0
}

int CBtlParam::GetPrm(int stat) const {
    return GetPrmAll(stat, PRMF_BASE | PRMF_LEVEL);
}

int CBtlParam::GetPrmAll(int stat, int parts) const {
    int total = 0;
    if (parts & PRMF_BASE) total += m_aPrm[stat];
    if (parts & PRMF_LEVEL) total += m_asumAdd[stat] / 100;
    if (parts & PRMF_EQUIP) total += m_asumEquip[stat];
    // Rounded down, so that the last trace of a curse still costs a point.
    if (parts & PRMF_MAGIC) total += static_cast<int>(std::floor(m_anMagic[stat] / double{GAME::BASE_SUPPORT}));
    return total;
}

int CBtlParam::GetTotal(int stat, int percent) const {
    // With 50 from base and growth, 120 percent and 7 from equipment, the result is 50 * 120 / 100
    // + 7 = 67. Multiplying first keeps the integer division from losing the percentage.
    return GetPrm(stat) * percent / 100 + GetPrmAll(stat, PRMF_EQUIP | PRMF_MAGIC);
}

int CBtlParam::GetMaxHP() const {
    const int hp = GetTotal(P_MAXHP, m_Abi.GetHPRatio());
    return IsPlayer() ? std::min(hp, GAME::PRM_MAX_HP) : hp;
}

int CBtlParam::GetStr() const {
    return GetTotal(P_STR, m_Abi.GetStrRatio());
}

int CBtlParam::GetDef() const {
    return GetTotal(P_DEF, m_Abi.GetDefRatio());
}

int CBtlParam::GetAgi() const {
    return GetTotal(P_AGI, m_Abi.GetAgiRatio());
}

int CBtlParam::GetCriRatio() const {
    // Takes agility with its equipment and buffs but without the ability percentage. Each point of
    // K_CRI power adds 10 thousandths, or one percent.
    const int ratio = GAME::CRI_MAX_BASE + GetPrmAll(P_AGI) + 10 * m_Abi.GetPower(AbiTable::K_CRI);
    return std::min(ratio, GAME::CRI_MAX_RATIO);
}

bool CBtlParam::IsPlayer() const {
    return m_nBtlPrmNo >= CBtlPrm::START_PLAYER_PRM && m_nBtlPrmNo <= CBtlPrm::END_PLAYER_PRM;
}

bool CBtlParam::IsMimic() const {
    return m_nBtlPrmNo == CBtlPrm::BTLPRMNO_MANE;
}
