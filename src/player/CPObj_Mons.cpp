/*
 * Keeps one party member: its kind, level, experience, AP, equipment and learned abilities. The
 * battle parameters in m_BtlPrm are derived from these, and UpdatePrm rebuilds them after a change
 * of equipment, abilities or kind. CreateBChrWork hands them to a battle actor, and
 * UpdateBattleEnd brings back only the HP. Field damage and healing go through SetHP, which holds
 * the upper limit. A save stores the sources and the current HP, and Load derives the rest again.
 */
#include "player/CPObj_Mons.h"

#include <algorithm>

#include "actor/CBChrWork.h"
#include "base/CSelObject.h"
#include "base/UTF8.h"
#include "data/CBChrPrm.h"
#include "data/CBtlPrm.h"
#include "data/ItemTable.h"
#include "data/MagaList.h"
#include "player/CBaseSave.h"
#include "player/PlayerLib.h"

namespace {

// Relies on LMTMODE_ONLY being the highest mode. Both the cycling in ChangeLimit and the check of
// a loaded record use this count.
constexpr int LIMIT_MODE_COUNT = GAME::LMTMODE_ONLY + 1;
constexpr int GUEST_ICON = 13;
constexpr double WALK_HEAL_RATIO = 0.0075;

// Guests have no row in the tables of names.
std::u16string NameFrom(std::span<const std::u16string_view> names, int statRow) {
    return statRow < std::ssize(names) ? std::u16string(names[statRow]) : std::u16string();
}

bool IsBattlePos(int pos) {
    return (pos >= GAME::BTLPOS_PLAYER && pos <= GAME::BTLPOS_PLAYER_END) ||
           (pos >= GAME::BTLPOS_ARRANGE && pos <= GAME::BTLPOS_ARRANGE_END);
}

}  // namespace

void CPObj_Mons::Init() {
    m_pBChr = nullptr;
    m_sumLV = 0;
    m_sumExp = 0;
    m_sumAP = 0;
    m_flgMaga.ClearFlag();
    m_AbiList.Init();
    m_BtlPrm.InitAbi();
    m_nLimitMode = GAME::LMTMODE_NORMAL;
    m_asumEquip.fill(Item::NONE);
}

void CPObj_Mons::InitPrm(int kind, bool startEquipment) {
    m_nPrmNo = kind;
    const int row = GetBtlPrmNo();
    m_BtlPrm.SetPrm(row);
    // Without starting equipment this returns before any UpdatePrm, so the stats are still the
    // bare row. Load depends on that and finishes the work itself.
    if (!startEquipment) return;

    SetEquip(GAME::EQ_WEAPON, CBtlPrm::GetPrm(row, CBtlPrm::P_ITEM1));
    SetEquip(GAME::EQ_ARMOR, CBtlPrm::GetPrm(row, CBtlPrm::P_ITEM2));
    m_sumAP = CBtlPrm::GetPrm(row, CBtlPrm::P_AP);
}

void CPObj_Mons::Continue(int kind) {
    // Changes the kind but keeps level, experience, equipment and learned abilities. Current HP is
    // cut if the new maximum is lower.
    m_nPrmNo = kind;
    m_BtlPrm.m_nBtlPrmNo = GetBtlPrmNo();
    UpdatePrm();
}

void CPObj_Mons::Delete() {
    m_pBChr = nullptr;
    m_sumLV = 0;
}

void CPObj_Mons::UpdatePrm() {
    // The order matters. SetList empties the ability set, so equipment must add its abilities
    // later. Update resets the base values, which undoes the HP growth until SetLV runs. SetHP
    // comes last because the maximum depends on all the steps before it.
    m_AbiList.SetList(m_BtlPrm.m_Abi);
    m_BtlPrm.Update(false);
    m_BtlPrm.SetLV(m_sumLV);
    UpdateEquip();
    SetHP(GetHP());
}

void CPObj_Mons::UpdateEquip() {
    // Clears the old sums, or each call would add the same equipment again. Abilities are only
    // added here; those of an item taken off disappear because UpdatePrm has rebuilt the set
    // first.
    m_BtlPrm.InitEquip();
    for (const int item : m_asumEquip) {
        if (item == Item::NONE) continue;
        for (int stat = 0; stat < CBtlParam::P_MAX; ++stat) {
            m_BtlPrm.m_asumEquip[stat] += ItemTable::GetPrm(item, ItemTable::PRM_LIST[stat]);
        }
        m_BtlPrm.m_Abi.Add(ItemTable::GetAbi(item), true);
        if (ItemTable::IsPowerStone(item)) m_BtlPrm.m_Abi.Add(Ability::POWER_STONE, true);
    }
}

int CPObj_Mons::GetMagaCount() const {
    int count = 0;
    for (int jewel = 0; jewel < GAME::MAX_LEARN_MAGA; ++jewel) count += GetMaga(jewel) ? 1 : 0;
    return count;
}

int CPObj_Mons::GetBtlPrmNo() const {
    return CBChrPrm::BChrPrmToBtlPrm(m_nPrmNo);
}

int CPObj_Mons::GetIconNo() const {
    // Rows above GUEST_ICON + 1 share one icon: row 5 gives 4, while row 20 gives 13.
    return std::min(GetBtlPrm() - 1, GUEST_ICON);
}

std::u16string CPObj_Mons::GetName() const {
    return std::u16string(CBtlPrm::GetName(GetBtlPrm()));
}

std::u16string CPObj_Mons::GetLimitName() const {
    if (m_nLimitMode == GAME::LMTMODE_OFF) return std::u16string(UTF8::LIMIT_OFF);
    if (GetAbiPower(AbiTable::K_LMIT) <= 0) return std::u16string(UTF8::LIMIT_NONE);
    return GetLimitName_();
}

std::u16string CPObj_Mons::GetLimitName_() const {
    return NameFrom(CBtlPrm::DEFAULT_LIMIT_NAME, GetBtlPrm());
}

std::u16string CPObj_Mons::GetActionName() const {
    if (m_nLimitMode == GAME::LMTMODE_ONLY) return std::u16string(UTF8::LIMIT_OFF);

    const int ability = m_BtlPrm.GetAttackAbility();
    const int kind = AbiTable::GetKind(ability);
    // A stone takes its name from the accessory worn. This must come before the general attack
    // case, and the default name applies only when no attack ability or mimicry does.
    if (AbiTable::IsStone(kind)) return ItemTable::GetName(GetEquip(GAME::EQ_ACCESSORY));
    if (AbiTable::GetAttack(kind) != -1) return AbiTable::GetActionName(this, ability);
    if (m_BtlPrm.IsMimic()) return PlayerLib::GetEnemySkillName();
    return NameFrom(CBtlPrm::DEFAULT_ACTION_NAME, GetBtlPrm());
}

int CPObj_Mons::GetPrm(int stat, int mode) const {
    switch (mode) {
        case GAME::PRMODE_BASE: return m_BtlPrm.GetPrm(stat);
        case GAME::PRMODE_EQUIP: return m_BtlPrm.GetEquip(stat);
        default: return m_BtlPrm.GetPrmAll(stat);
    }
}

void CPObj_Mons::SetHP(int hp) {
    // Caps only at the top. Callers that must not let the member fall apply their own minimum of
    // 1.
    m_BtlPrm.m_sumHP = std::min(hp, GetMaxHP());
}

void CPObj_Mons::SetEquip(int slot, int item) {
    m_asumEquip[slot] = item;
    UpdatePrm();
}

bool CPObj_Mons::AddExp(int amount) {
    // Adds no more than the room that is left, so the total stops at the maximum: with 10 to go,
    // an award of 50 adds 10.
    m_sumExp += std::min(amount, GAME::PRM_MAX_EXP - m_sumExp);
    // One award can bring several levels. The return value tells only that the level rose, not by
    // how much.
    const int before = m_sumLV;
    while (m_sumLV < GAME::PRM_MAX_LV && m_sumExp >= GetNext()) ++m_sumLV;
    if (m_sumLV == before) return false;
    // Equipment and abilities are unchanged, so the growth alone is recomputed. Current HP stays
    // as it was, even though the maximum may have risen.
    m_BtlPrm.SetLV(m_sumLV);
    return true;
}

void CPObj_Mons::AddAP(int amount) {
    m_sumAP += std::min(amount, GAME::PRM_MAX_AP - m_sumAP);
}

void CPObj_Mons::LearnAbi(int id) {
    m_sumAP -= AbiTable::GetAP(id);
    m_AbiList.Learn(id);
    UpdatePrm();
}

void CPObj_Mons::ChangeLimit() {
    m_nLimitMode = (m_nLimitMode + 1) % LIMIT_MODE_COUNT;
}

void CPObj_Mons::CreateAbiList(CSelObject& list) const {
    list.Clear();
    for (const int id : MagaList::Create(*this, MagaList::UNMASTERED_)) list.Add(AbiTable::GetNameAP(id), id);
}

void CPObj_Mons::CreateBChrWork(CBChrWork& work) {
    // Only the address is kept, so the actor must outlive its use through m_pBChr. Delete and Init
    // drop it.
    m_pBChr = &work;
    CBChrPrm::Set(work, m_nPrmNo);
    work.SetBattlePos(m_nBtlPos);
    work.CopyBtlParam(m_BtlPrm);
    work.InitTurnCount();  // the head start depends on the agility just copied
    work.m_nLimitMode = m_nLimitMode;
}

void CPObj_Mons::UpdateBattleEnd(const CBtlParam& params) {
    // A member who fell, with HP at 0 or below, comes out of the battle with 1.
    SetHP(std::max(params.m_sumHP, 1));
}

void CPObj_Mons::WalkHeal() {
    // A maximum of 1000 heals 7 HP. A maximum of 100 would give 0 after the cut, so it is raised
    // to 1.
    SetHP(GetHP() + std::max(static_cast<int>(GetMaxHP() * WALK_HEAL_RATIO), 1));
}

void CPObj_Mons::LavaDamage() {
    double ratio = GAME::LAVA_DAMAGE * 0.01;
    // Two resistances apply one after the other: 50 and 50 percent leave a quarter of the damage,
    // and a 0 in either leaves none.
    ratio *= GetAbiPower(AbiTable::K_LAVA) * 0.01;
    ratio *= GetAbiPower(AbiTable::K_FIR) * 0.01;
    FieldDamage(ratio);
}

void CPObj_Mons::ThunderDamage() {
    FieldDamage(GAME::THUNDER_DAMAGE * 0.01 * GetAbiPower(AbiTable::K_THD) * 0.01);
}

void CPObj_Mons::WindDamage() {
    FieldDamage(GAME::WIND_DAMAGE * 0.01 * GetAbiPower(AbiTable::K_WND) * 0.01);
}

void CPObj_Mons::TogeDamage() {
    FieldDamage(GAME::TOGE_DAMAGE * 0.01 * GetAbiPower(AbiTable::K_TOGE) * 0.01);
}

void CPObj_Mons::FieldDamage(double ratio) {
    // The loss is a share of maximum HP, not of current HP. With a maximum of 200 and a ratio of
    // 0.25 it is 50, and a member with 30 left stays at 1.
    SetHP(std::max(GetHP() - static_cast<int>(GetMaxHP() * ratio), 1));
}

bool CPObj_Mons::IsInRange() const {
    // Mostly upper bounds, since loaded numbers cannot be negative. The battle position has two
    // valid ranges and is tested against both.
    return CBChrPrm::IsKind(m_nPrmNo) && IsBattlePos(m_nBtlPos) && m_nLimitMode < LIMIT_MODE_COUNT &&
           m_sumLV <= GAME::PRM_MAX_LV && m_sumExp <= GAME::PRM_MAX_EXP && m_sumAP <= GAME::PRM_MAX_AP &&
           std::ranges::all_of(m_asumEquip, [](int item) { return item < GAME::MAX_ITEM; }) && m_AbiList.IsInRange();
}

void CPObj_Mons::Save(CBaseSave& slot) const {
    // The order and widths here are the format that Load reads back; a change to one needs the
    // same change in the other.
    slot.PushW(GAME::SAVEOBJHDR_MONS);
    slot.PushW(m_nPrmNo);
    slot.Push(m_nBtlPos);
    slot.Push(m_nLimitMode);
    slot.PushW(m_sumLV);
    slot.PushDW(GetHP());
    slot.PushDW(m_sumExp);
    slot.PushDW(m_sumAP);
    slot.PushFlag(m_flgMaga);
    for (const int item : m_asumEquip) slot.PushW(item);
    m_AbiList.Save(slot);
}

bool CPObj_Mons::Load(CBaseSave& slot) {
    if (slot.PopW() != GAME::SAVEOBJHDR_MONS) return false;
    m_nPrmNo = slot.PopW();
    m_nBtlPos = slot.Pop();
    m_nLimitMode = slot.Pop();
    m_sumLV = slot.PopW();
    const int hp = slot.PopDW();
    m_sumExp = slot.PopDW();
    m_sumAP = slot.PopDW();
    slot.PopFlag(m_flgMaga);
    for (int& item : m_asumEquip) item = slot.PopW();
    // The abilities are the last part of the stream. Everything is checked before InitPrm looks up
    // the stat row of this kind. On false the fields already hold the values that were read.
    if (!m_AbiList.Load(slot) || !IsInRange()) return false;

    InitPrm(m_nPrmNo);
    m_BtlPrm.m_sumHP = hp;  // not SetHP: the maximum is still that of level 1
    // Rebuilds the real maximum from level, abilities and equipment, then caps the stored HP at
    // it.
    UpdatePrm();
    return true;
}
