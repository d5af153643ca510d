// Fills works and battle parameters from the tables of sprite kinds and battle stats.
#include "actor/CBChrWork.h"
#include "app/DefLib.h"
#include "base/Def.h"
#include "base/GAME.h"
#include "data/CBChrPrm.h"
#include "data/CBtlPrm.h"
#include "data/Pictures.h"
#include "player/CBtlParam.h"

namespace {

// A random start within this range keeps works of one kind from moving in unison.
constexpr int ANIMATION_PHASES = 32;

}  // namespace

// The inits come first because they would wipe what the row sets. The kind is used as an index
// unchecked, so it must name a row of the table.
void CBChrPrm::Set(CBChrWork& work, int kind) {
    const Row& row = DATA_TABLE[kind];
    work.Init();
    work.m_Prm.Init();
    work.InitBattle();
    work.m_nPrmNo = kind;
    work.m_nChrH = row.picture;
    work.m_nChrL = 0;
    work.m_nChrV = row.frame;
    work.SetAlgo(row.algo);
    work.m_nAnim = row.anim;
    work.m_nDmgChrL = row.hurt;
    work.m_nDefAttack = row.attack;
    work.m_nAria = row.aria;
    work.m_nSpeed = row.speed;
    // Marked as moved, so that it sits out the pass in which it is made.
    work.SetFlagValue(row.flags | Def::BCHR_WORKUSE | Def::BCHR_MOVED);
    work.m_nDispX = Def::BCHRDISP_NONE;
    work.m_nDispY = Def::BCHRDISP_NONE;
    work.m_nAnimCount = DefLib::Rand(ANIMATION_PHASES);
    work.m_nImgWidth = Img::INFO[row.picture].width;
    work.m_nImgHeight = Img::INFO[row.picture].height;
    CBtlPrm::Set(work, row.stat);
    // The gauge's head start had to wait for the agility.
    if (row.stat != Stat::None) work.InitTurnCount();
}

void CBtlPrm::Set(CBChrWork& work, int stat) {
    // Replaces a stat past the end of the table before it is used as an index.
    if (stat >= Stat::COUNT) stat = BTLPRMNO_BRIS;
    const Row& row = DATA_TABLE[stat];
    work.m_sumExp = row.exp;
    work.m_sumAP = row.ap;
    work.m_sumGold = row.gold;
    work.m_sumItem1 = row.item1;
    work.m_sumItem2 = row.item2;
    work.m_nEnemyAlgo = row.algo;
    // Starts at a random place, so enemies sharing an algo need not act in the same order.
    work.m_nEnemyAlgoPtr = DefLib::Rand(GAME::ENALGO_TABLE_SIZE);
    SetBtl(work.m_Prm, stat);
}

// The maximum HP is written before HealAll, which would otherwise fill up to the old one. Without
// heal, the current HP and the abilities already held stay.
void CBtlPrm::SetBtl(CBtlParam& param, int stat, bool heal) {
    const Row& row = DATA_TABLE[stat];
    param.m_nBtlPrmNo = stat;
    param.m_aPrm[CBtlParam::P_MAXHP] = row.hp;
    param.m_aPrm[CBtlParam::P_STR] = row.str;
    param.m_aPrm[CBtlParam::P_DEF] = row.def;
    param.m_aPrm[CBtlParam::P_AGI] = row.agi;
    param.m_sumLV = row.level;
    if (heal) {
        param.HealAll();
        param.m_Abi.Init();
    }
    SetAbility(param, stat);
}

// Adds to what m_Abi holds and does not clear it; SetBtl does that beforehand when it heals.
void CBtlPrm::SetAbility(CBtlParam& param, int stat) {
    for (int ability : DATA_TABLE[stat].abilities) param.m_Abi.Add(ability);
}
