// Opening and closing a battle: the party on the grid, the music, and what is remembered for one battle.
#include "actor/CBChrManage.h"
#include "app/DefLib.h"
#include "app/GameLib.h"
#include "app/Main.h"
#include "battle/BattleLib.h"
#include "battle/action/Conditions.h"
#include "data/ATTACK.h"
#include "data/AbiTable.h"
#include "data/CBtlPrm.h"
#include "data/EventDef.h"
#include "data/Kind.h"
#include "player/CPObj_Mons.h"
#include "player/PlayerLib.h"
#include "sound/CSoundList.h"

namespace BattleLib {
namespace {

// Four on from the first cell is the middle of a three by three grid, as 4 is in 0 to 8.
constexpr int PARTY_CENTER = GAME::BTLPOS_PLAYER + 4;
constexpr int ENEMY_CENTER = GAME::BTLPOS_ENEMY + 4;

// Gives each row of both sides the x of the middle column, so that GetDefaultXPos has an answer
// before anyone in that row has been struck.
void InitLastAttackPos() {
    for (int row = 0; row < GAME::BTLFRM_SQU_HCOUNT; ++row) {
        Sys().m_anLastAttackPos[GAME::BTLLINE_PLAYER + row] = GetBattleXPos(PARTY_CENTER);
        Sys().m_anLastAttackPos[GAME::BTLLINE_ENEMY + row] = GetBattleXPos(ENEMY_CENTER);
    }
}

void CheckIceFreeze() {
    if (!GameLib::CheckIceFloor()) return;
    for (CBChrWork& fighter : Sys().m_BChr->Fighters()) {
        if (fighter.IsAlive()) Action::FloorFreeze(fighter);
    }
}

// Clears the whole range of party works, so that a slot the new party leaves empty doesn't keep
// the number of an earlier member. The setting is kept because IsPlayerPosMons asks for it later.
void ClearParty(int setting) {
    Sys().m_nBattlePartys = setting;
    Sys().m_BChr->ClearBtlPrmNo(Def::START_P1_BWORK, Def::END_P1_BWORK);
}

}  // namespace

// Resets what is remembered for one battle, then enters the start mode as the last step. The
// fighters must already be in place, since CheckIceFreeze only reaches those alive at this moment.
void Start(int mode) {
    Main& sys = Sys();
    ClearEffectWork();
    sys.m_nBattleMode = mode;
    sys.m_nAttackAll = GAME::AALL_NONE;
    sys.m_nBtlRes = GAME::BTLRES_NONE;
    sys.m_nBtlEndCount = 0;
    sys.m_nRunaway = sys.m_nRunawayMax = 0;
    sys.m_bPersonRunaway = false;
    sys.m_nBtlTutorialPos = -1;
    // No cell is numbered -1, so IsRevivePos stays false for real cells until EntryRevivePos is
    // called.
    sys.m_nLastRevivePosP = sys.m_nLastRevivePosE = -1;
    sys.m_nLastAttack = Attack::CLUB_SWING;  // what a mimic copies before anyone has attacked

    PlayerLib::ResetFlag(GAME::FLAG_ERROR);
    PlayerLib::ResetFlag(GAME::FLAG_RUNAWAY);
    GameLib::ResetSysFlag(Def::SYS_TUTORIAL_TIMING | Def::SYS_BATTLE_SPEED);
    InitCombo();
    InitLastAttackPos();
    CheckIceFreeze();
    PlayerLib::IncBattleCount();
    StartMode(GAME::BTLALGO_START);
}

void StartSE() {
    PushBGM();
    DefLib::PlaySound(Def::SE_BATTLE_START);
}

// The current music is stored before the fade, for PopBGM to bring back when the battle closes.
void PushBGM() {
    Sys().m_Sound->PushBGM();
    DefLib::FadeBattleBGM();
}

void SetBGM() {
    DefLib::PlayBGM(PlayerLib::GetFlag(GAME::FLAG_BOSS_BGM) ? Def::SE_BGM_BOSS : Def::SE_BGM_BATTLE);
    // The boss music is asked for one battle at a time; without this reset the next battle would
    // play it too.
    PlayerLib::ResetFlag(GAME::FLAG_BOSS_BGM);
}

void PopBGM() {
    // With FLAG_NO_BGM set the stored music isn't brought back. The flag is used up here, so it
    // holds for one call.
    if (!PlayerLib::GetFlag(GAME::FLAG_NO_BGM)) Sys().m_Sound->PopBGM();
    PlayerLib::ResetFlag(GAME::FLAG_NO_BGM);
}

// Fills the work of the same index as the save slot. With all set, members who have no cell on the
// party's grid join too.
void SetDefaultParty(bool all, std::span<const int> mask) {
    ClearParty(EventDef::PS_DEFAULT);
    for (int slot = 0; slot < GAME::MAX_SAVE_MONS; ++slot) {
        CPObj_Mons& member = PlayerLib::GetMons(slot);
        const int pos = member.m_nBtlPos;
        if (!member.IsExist() || !(all || IsPlayerPos(pos))) continue;
        // The mask goes by grid cell, not by slot, and cells past its end are let in. A mask of
        // {1, 0} keeps out the member on cell 1 but not the one on cell 2, and an empty mask keeps
        // out nobody.
        if (pos < std::ssize(mask) && mask[pos] == 0) continue;
        CBChrWork& work = Sys().m_BChr->Get(slot);
        member.CreateBChrWork(work);
        work.Anim();
    }
}

void SetPlayerParty() {
    ClearParty(EventDef::PS_PLAYER);
    CBChrWork& work = Sys().m_BChr->Get(Def::BCHRNO_PLAYER);
    PlayerLib::GetMons(GAME::MONSNO_PLAYER).CreateBChrWork(work);
    // Only the battle work moves to the middle; the cell saved in the member's m_nBtlPos stays as
    // it was.
    work.SetBattlePos(PARTY_CENTER);
}

bool IsPlayerPosMons(const CPObj_Mons& member) {
    // SetPlayerParty doesn't look at the saved cell, so in a PS_PLAYER party this member counts
    // even when that cell is off the grid.
    return IsPlayerPos(member.m_nBtlPos) ||
           (Sys().m_nBattlePartys == EventDef::PS_PLAYER && member.GetBtlPrm() == CBtlPrm::BTLPRMNO_BRIS);
}

// The ability's value becomes the doll's power, and zero means no doll. Owner and doll point at
// each other through m_pParent; if no work could be created, the owner is left unchanged.
void StartSummon_Dole(CBChrWork& owner) {
    const int power = owner.GetAbility(AbiTable::K_DORU);
    if (power == 0) return;
    CBChrWork* doll = Sys().m_BChr->CreateWork(Def::BSEARCH_EFFECT, Kind::Doll, owner.m_nXPos + 20, owner.m_nYPos + 12);
    if (doll == nullptr) return;
    doll->m_pParent = &owner;
    doll->m_nWork1 = power;
    owner.m_pParent = doll;
}

void StartSummon() {
    for (CBChrWork& fighter : Sys().m_BChr->Fighters()) {
        if (!fighter.IsAlive()) continue;
        StartSummon_Dole(fighter);
        fighter.DyingHeal();
    }
}

void EndBattle() {
    Sys().m_BChr->ResultBattle();
    // A ban on running away lasts for one battle; left set, it would make CanRunaway refuse in the
    // next.
    PlayerLib::ResetFlag(GAME::FLAG_NO_RUNAWAY);
}

void UpdateResultParam() {
    for (int slot = 0; slot < GAME::MAX_SAVE_MONS; ++slot) {
        CPObj_Mons& member = PlayerLib::GetMons(slot);
        if (!member.IsExist()) continue;
        // Matched by parameter number rather than by slot. A member without a work in this battle
        // is not found and keeps the values from before it.
        if (const CBChrWork* work = Sys().m_BChr->SearchBtlPrmNo(Def::BSEARCH_PLAYER, member.GetBtlPrm())) {
            member.UpdateBattleEnd(work->m_Prm);
        }
    }
}

void ClearEffectWork() {
    Sys().m_BChr->ClearBattleStart();
}

// Counts the enemy works not in use, which is the room left for summoning.
int CountSummonWork() {
    return Sys().m_BChr->GetNoUseCount(Def::BSEARCH_ENEMY);
}

void SetLastAttack(int attack) {
    // ATTACK_ESKILL is passed over, so GetLastAttack goes on giving the attack before it.
    if (attack != GAME::ATTACK_ESKILL) Sys().m_nLastAttack = attack;
}

int GetLastAttack() {
    return Sys().m_nLastAttack;
}

// Stored under the row of the one struck and read back by GetDefaultXPos under the row being
// attacked. An attack without a target thus goes to where its row was last hit.
void SetLastAttackPos(const CBattleChr& struck) {
    Sys().m_anLastAttackPos[Pos2Line(struck.m_nBtlPos)] = static_cast<int>(struck.m_nXPos);
}

int GetDefaultXPos(const CBattleChr& attacker) {
    return Sys().m_anLastAttackPos[attacker.m_nAttackLine];
}

// One cell is remembered for each side, and a newer one replaces it.
void EntryRevivePos(int pos) {
    (pos <= GAME::BTLPOS_PLAYER_END ? Sys().m_nLastRevivePosP : Sys().m_nLastRevivePosE) = pos;
}

bool IsRevivePos(int pos) {
    return pos == Sys().m_nLastRevivePosP || pos == Sys().m_nLastRevivePosE;
}

}  // namespace BattleLib
