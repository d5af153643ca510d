#pragma once

// One party member as the slot keeps them. The battle parameters are derived from the rest by UpdatePrm, except for
// the current HP, which lives there. A record of level 0 is an empty place.

#include <array>
#include <string>

#include "base/CFlag2.h"
#include "base/GAME.h"
#include "player/CBtlParam.h"
#include "player/CPObj_AbiList.h"
#include "player/CPObj_Base.h"

class CBChrWork;
class CSelObject;

class CPObj_Mons : public CPObj_Base {
public:
    // Empties the place. The sprite kind and the battle position stay.
    void Init();
    // Takes on a sprite kind at full HP; with `startEquipment` also its first weapon, armour and AP.
    void InitPrm(int kind, bool startEquipment = false);
    // Becomes another character, keeping everything earned.
    void Continue(int kind);
    // Leaves the party. Only the level is lost.
    void Delete();
    void InitEvent() { m_pBChr = nullptr; }
    void UpdatePrm();

    bool IsExist() const { return m_sumLV > 0; }
    bool IsDead() const { return GetHP() <= 0; }
    int GetLV() const { return m_sumLV; }
    int GetExp() const { return m_sumExp; }
    // The total experience at which the next level comes.
    int GetNext() const { return m_sumLV * m_sumLV * (m_sumLV + 1) * 10; }
    int GetAP() const { return m_sumAP; }
    int GetHP() const { return m_BtlPrm.m_sumHP; }
    int GetEquip(int slot) const { return m_asumEquip[slot]; }
    bool GetMaga(int jewel) const { return m_flgMaga.GetFlag(jewel); }
    int GetMagaCount() const;
    // The stat row: as loaded, and as the sprite kind names it.
    int GetBtlPrm() const { return m_BtlPrm.m_nBtlPrmNo; }
    int GetBtlPrmNo() const;
    int GetIconNo() const;
    std::u16string GetName() const;
    std::u16string GetLimitName() const;
    // The same, whether or not the member can use it now.
    std::u16string GetLimitName_() const;
    std::u16string GetActionName() const;

    const CAbility& GetAbility() const { return m_BtlPrm.m_Abi; }
    int GetAbiPower(int kind) const { return GetAbility().GetPower(kind); }
    int GetMaxHP() const { return m_BtlPrm.GetMaxHP(); }
    int GetStr() const { return m_BtlPrm.GetStr(); }
    int GetDef() const { return m_BtlPrm.GetDef(); }
    int GetAgi() const { return m_BtlPrm.GetAgi(); }
    int GetCriRatio() const { return m_BtlPrm.GetCriRatio(); }
    // One of CBtlParam's stats, or the part of it that a GAME::PRMODE_ value names.
    int GetPrm(int stat, int mode) const;
    int GetExpRatio() const { return GetAbility().GetExpRatio(); }
    int GetAPRatio() const { return GetAbility().GetAPRatio(); }

    // Capped at the maximum.
    void SetHP(int hp);
    void HealAll() { m_BtlPrm.HealAll(); }
    void SetEquip(int slot, int item);
    // True if the level rose.
    bool AddExp(int amount);
    void AddAP(int amount);
    void SetMaga(int jewel) { m_flgMaga.SetFlag(jewel); }
    // The caller has seen to it that the AP suffice.
    void LearnAbi(int id);
    void ChangeLimit();
    // Fills the list with the abilities still to be learned.
    void CreateAbiList(CSelObject& list) const;

    // Sets the work up as this member, on their battle position.
    void CreateBChrWork(CBChrWork& work);
    // Takes the HP back from the member's work; the fallen return with 1.
    void UpdateBattleEnd(const CBtlParam& params);

    // The field's effects. None of them leaves less than 1 HP.
    void WalkHeal();
    void LavaDamage();
    void ThunderDamage();
    void WindDamage();
    void TogeDamage();
    void FieldDamage(double ratio);

    bool IsInRange() const;
    void Save(CBaseSave& slot) const override;
    bool Load(CBaseSave& slot) override;

    int m_nPrmNo = 0;  // sprite kind
    int m_nBtlPos = 0;
    int m_nLimitMode = GAME::LMTMODE_NORMAL;
    int m_sumLV = 0;
    int m_sumExp = 0;
    int m_sumAP = 0;
    CFlag2 m_flgMaga{GAME::MAX_LEARN_MAGA};
    std::array<int, GAME::EQ_COUNT> m_asumEquip{};
    CPObj_AbiList m_AbiList;
    CBtlParam m_BtlPrm;
    CBChrWork* m_pBChr = nullptr;  // the member's work in the running battle

private:
    void UpdateEquip();
};
