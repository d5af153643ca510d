// Which attack a fighter makes, and its beginning and end. The steps between are battle/action/AttackStep.h.
#include "actor/CBChrWork.h"
#include "battle/BattleLib.h"
#include "battle/action/AttackStep.h"
#include "battle/action/Hit.h"
#include "data/ATTACK.h"
#include "data/AbiTable.h"
#include "data/CBChrPrm.h"
#include "player/PlayerLib.h"

// Returns false and changes nothing when the fighter cannot attack. Otherwise the attack is chosen
// first, then set up, and SetAttackPattern runs last, on the finished state.
bool CBChrWork::SetAttack() {
    if (!CanAttack()) return false;
    const int attack = GetAttackMode();
    if (attack != m_nSpeed) BattleLib::SetLastAttack(attack);  // a limit attack cannot be copied

    InitAttack(attack);
    SetAlgo(GAME::ALGO_ATTACK);
    m_fFront = 0;
    m_sumTurnCount = m_sumLimitCount = 0;
    // Clears the marks of the previous attack too, since EndAttack leaves them standing in punch
    // mode.
    ResetFlag(Def::BCHR_NOANIM | Def::BCHR_COUNTER | Def::BCHR_REFLEX | Def::BCHR_ATTACK_START | Def::BCHR_ATTACKED);
    SetFlag(Def::BCHR_ACTIONED);
    Action::SetAttackPattern(*this);
    return true;
}

void CBChrWork::EndAttack() {
    ResetFlag(Def::BCHR_NOANIM);
    // The punching machine ends once everyone carries these marks.
    if (!BattleLib::IsPunchMode()) ResetFlag(Def::BCHR_ATTACK_START | Def::BCHR_ATTACKED);

    // A healing action is followed by neither scythe nor step. After other attacks both can
    // happen, the scythe being made before the step begins.
    const bool followUp = !Action::IsHealAction(*this);
    if (followUp && GetAbility(AbiTable::K_SCYT) > 0) BattleLib::CreateScythe(*this);
    if (followUp && GetAbility(AbiTable::K_STEP) > 0) {
        SetAlgo(GAME::ALGO_STEP);
        m_nWork1 = 0;
    } else {
        SetAlgo(GAME::ALGO_NORMAL);
    }
}

// The order is the priority: m_bBaha, then a limit attack, then an attack ability, then the normal
// attack. An ability whose table entry is -1 falls back to m_nDefAttack as it is, without the
// upgrades of GetNormalAttackMode.
int CBChrWork::GetAttackMode() {
    if (m_bBaha) return ATTACK::ATK_BAHA;
    if (CanLimit() && m_nSpeed != 0) return AbiTable::GetLimit(*this);
    if (const int ability = m_Prm.GetAttackAbility(); ability != Ability::NONE) {
        const int attack = AbiTable::GetAttack(AbiTable::GetKind(ability));
        return attack != -1 ? attack : m_nDefAttack;
    }
    return GetNormalAttackMode();
}

// Not a plain query: when it copies, CopySkill writes the copied attack into this work. Copying
// the last attack goes before the enemy skill, and an enemy skill of 0 means there is none to use.
int CBChrWork::GetNormalAttackMode() {
    if (IsManeMode()) return CopySkill(BattleLib::GetLastAttack());
    if (m_Prm.IsMimic() && PlayerLib::GetEnemySkill() != 0) {
        const int monster = CBChrPrm::BtlPrmToBChrPrm(PlayerLib::GetEnemySkill());
        return CopySkill(CBChrPrm::DATA_TABLE[monster].attack);
    }
    return UpgradeAttack(m_nDefAttack);
}

// The result is ATTACK_ESKILL whatever was copied; the real attack and its length are left in the
// two fields. The upgrade goes by the copier's own abilities, and the length is that of the
// upgraded form.
int CBChrWork::CopySkill(int attack) {
    m_nAbiAttackKind = UpgradeAttack(attack);
    m_nAbiAttackDist = ATTACK::GetAttackLength(m_nAbiAttackKind);
    return GAME::ATTACK_ESKILL;
}

// The stronger forms of an attack follow it in the script table.
int CBChrWork::UpgradeAttack(int attack) const {
    // One step up, however high the ability is, unlike the first two cases below, which add its
    // whole value.
    const auto nextWith = [&](int kind) { return GetAbility(kind) > 0 ? attack + 1 : attack; };
    switch (attack) {
        case ATTACK::ATK_SUIKA_START: return attack + GetAbility(AbiTable::K_SUIP);
        case ATTACK::ATK_ICE_START: return attack + GetAbility(AbiTable::K_ICEP);
        case ATTACK::ATK_KEY_START: {
            // Power 1 or 2 gives the next form, 3 or 4 the second, 5 and more the third; 0 leaves
            // the attack as it is.
            const int power = GetAbility(AbiTable::K_KEY);
            if (power >= 5) return attack + 3;
            return power >= 3 ? attack + 2 : nextWith(AbiTable::K_KEY);
        }
        case ATTACK::ATK_SQUARE_START: return nextWith(AbiTable::K_SQAR);
        case ATTACK::ATK_DAMA_START: return nextWith(AbiTable::K_DAMA);
        case ATTACK::ATK_AZARE_START: return nextWith(AbiTable::K_AZAR);
        case ATTACK::ATK_FISH_START: return nextWith(AbiTable::K_FISH);
        default: return attack;
    }
}
