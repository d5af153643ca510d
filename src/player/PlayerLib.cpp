// The slot, the party and the records. PlayerLibField.cpp has what concerns the map.

#include "player/PlayerLib.h"

#include "actor/CBChrWork.h"
#include "app/Main.h"
#include "base/UTF8.h"
#include "battle/BattleLib.h"
#include "data/CBtlPrm.h"
#include "data/EventFlag.h"
#include "data/QSaveTable.h"
#include "player/ItemLib.h"

namespace PlayerLib {
namespace {

// Who is asked first to act in a scene.
constexpr std::array BATTLE_EVENT_BTLPRM{Stat::Peruka, Stat::Varuna,    Stat::Mana,    Stat::Sylphy, Stat::Kamachi,
                                         Stat::Hebina, Stat::Fuguchiri, Stat::Dangomu, Stat::Kaguya, Stat::Sarumin,
                                         Stat::Uniko,  Stat::LordSuika, Stat::Cake};

// A reward flag and the tweet count from which it is due.
struct TweetReward {
    int count = 0;
    int flag = 0;
};

constexpr std::array<TweetReward, 5> TWEET_REWARDS{{
    {5, EventFlag::TWEET_5},
    {10, EventFlag::TWEET_10},
    {15, EventFlag::TWEET_15},
    {20, EventFlag::TWEET_20},
    {25, EventFlag::TWEET_25},
}};

// Reads the counter back after the add, so the caller gets the stored value, with the limit
// already applied.
int IncCounter(int index) {
    GetSaveData().AddPrmLimit(index, 1, Def::SAVESIZE_DWORD);
    return GetPrm(index);
}

}  // namespace

void SetSaveFileNo(int slot) {
    Sys().m_nSaveFileNo = slot;
}

CUserData& GetSaveData(int slot) {
    return Sys().GetSaveData(slot);
}

bool GetFlag(int flag) {
    return GetSaveData().GetFlag(flag);
}

void SetFlag(int flag) {
    GetSaveData().SetFlag(flag);
}

void ResetFlag(int flag) {
    GetSaveData().ResetFlag(flag);
}

int GetPrm(int index) {
    return GetSaveData().GetPrm(index);
}

void SetPrm(int index, int value) {
    GetSaveData().SetPrm(index, value);
}

CPObj_Mons& GetMons(int place) {
    return GetSaveData().GetMons(place);
}

// Must come before each walk: the cursor lives in Main and keeps its place between calls, even
// after a walk that was left early.
void StartParty() {
    Sys().m_SearchParty = 0;
}

CPObj_Mons* NextParty() {
    // The reference makes place++ move the shared cursor itself. It moves on before the member is
    // returned, so the next call starts one place further, and at the end null keeps coming until
    // StartParty.
    for (int& place = Sys().m_SearchParty; place < GAME::MAX_SAVE_MONS;) {
        CPObj_Mons& member = GetMons(place++);
        if (member.IsExist()) return &member;
    }
    return nullptr;
}

// Filters NextParty and so uses the same cursor; it needs StartParty too and cannot run inside
// another walk.
CPObj_Mons* NextPartyAlive() {
    while (CPObj_Mons* member = NextParty()) {
        // The battle work is tested for null before it is asked whether it is alive.
        if (BattleLib::IsPlayerPosMons(*member) && member->m_pBChr && member->m_pBChr->IsAlive()) return member;
    }
    return nullptr;
}

// Covers empty places as well, so no record keeps an old battle work.
void InitEvent() {
    for (CPObj_Mons& member : GetSaveData().m_aMons) member.InitEvent();
}

// The fallen come back with 1 HP; members still standing keep what they have.
void ReviveAllMons() {
    for (CPObj_Mons& member : GetSaveData().m_aMons) {
        if (member.IsExist() && member.IsDead()) member.SetHP(1);
    }
}

// Skips empty places, whose records may still hold a position.
CPObj_Mons* SearchPosMons(int position) {
    for (CPObj_Mons& member : GetSaveData().m_aMons) {
        if (member.IsExist() && member.m_nBtlPos == position) return &member;
    }
    return nullptr;
}

int BtlChrToBtlPos(int statRow) {
    for (const CPObj_Mons& member : GetSaveData().m_aMons) {
        if (member.IsExist() && member.GetBtlPrmNo() == statRow) return member.m_nBtlPos;
    }
    return -1;
}

// The order of BATTLE_EVENT_BTLPRM decides, not the order of the party. Someone in the party but
// off the player's part of the grid is passed over for the next in the table.
int GetBattleEventChr() {
    for (const int statRow : BATTLE_EVENT_BTLPRM) {
        const int position = BtlChrToBtlPos(statRow);
        if (position >= GAME::BTLPOS_PLAYER && position <= GAME::BTLPOS_PLAYER_END) return statRow;
    }
    return -1;
}

// Adds up in party order, and only holders lower the weight. With powers 10, 20 and 30 and a decay
// of 0.5 the sum is 10 + 10 + 7.5, which is cut to 27. The default decay of 1 gives a plain sum.
int GetPartyAbiPower(int kind, double decay) {
    double sum = 0;
    double weight = 1;
    for (const CPObj_Mons& member : GetSaveData().m_aMons) {
        const int power = member.IsExist() ? member.GetAbiPower(kind) : 0;
        if (power <= 0) continue;
        sum += power * weight;
        weight *= decay;
    }
    return static_cast<int>(sum);
}

int GetGold() {
    return GetPrm(GAME::SAVEPRM_GOLD);
}

void AddGold(int amount) {
    GetSaveData().AddPrmLimit(GAME::SAVEPRM_GOLD, amount, GAME::MAX_GOLD);
}

// Compares before taking anything, so a price that is too high leaves the gold untouched and
// returns false.
bool SubGold(int amount) {
    if (GetGold() < amount) return false;
    AddGold(-amount);
    return true;
}

int GetCoin() {
    return GetPrm(GAME::SAVEPRM_COIN);
}

int AddCoin(int amount) {
    GetSaveData().AddPrm(GAME::SAVEPRM_COIN, amount);
    return GetCoin();
}

// Any other kind of key counts as not owned.
bool IsKey(int kind) {
    if (kind == GAME::KEY_ADVENTURE) return GetFlag(EventFlag::KEY_ADVENTURE);
    return kind == GAME::KEY_WORLD && GetFlag(EventFlag::KEY_WORLD);
}

bool IsHorn() {
    return GetFlag(EventFlag::FALL_TRE_1);
}

void IncBattleCount() {
    IncCounter(GAME::SAVEPRM_BATTLE_COUNT);
}

int GetBattleCount() {
    return GetPrm(GAME::SAVEPRM_BATTLE_COUNT);
}

void IncLoseCount() {
    IncCounter(GAME::SAVEPRM_LOSE_COUNT);
}

int GetLoseCount() {
    return GetPrm(GAME::SAVEPRM_LOSE_COUNT);
}

void IncRockCount() {
    IncCounter(GAME::SAVEPRM_ROCK_COUNT);
}

int GetRockCount() {
    return GetPrm(GAME::SAVEPRM_ROCK_COUNT);
}

int IncLotCount() {
    return IncCounter(GAME::SAVEPRM_LOT);
}

int GetLotCount() {
    return GetPrm(GAME::SAVEPRM_LOT);
}

void IncTweetCount() {
    const int count = IncCounter(GAME::SAVEPRM_TWEET);
    // Sets the flag of each threshold reached, not just the newest: a count of 12 sets TWEET_5 and
    // TWEET_10. Setting one again does no harm.
    for (const TweetReward& reward : TWEET_REWARDS) {
        if (count >= reward.count) SetFlag(reward.flag);
    }
}

void SetTweetItem() {
    SetFlag(EventFlag::TWEET_GET);
}

// Asking clears the flag, so the caller has to keep the answer.
bool IsTweetItem() {
    const bool earned = GetFlag(EventFlag::TWEET_GET);
    ResetFlag(EventFlag::TWEET_GET);
    return earned;
}

// The entry is the distance from the first encyclopedia row, and both flag blocks are indexed by
// it. Rows outside the block, below or above, are ignored, so beaten monsters without an entry may
// be passed in.
void AddZukan(const CBChrWork* killer, int statRow) {
    const int entry = statRow - GAME::BTLPRM_ZUKAN_START;
    if (entry < 0 || entry > GAME::FLAG_MONSTER_END - GAME::FLAG_MONSTER_START) return;
    SetFlag(GAME::FLAG_MONSTER_START + entry);
    if (killer && killer->GetAbility(AbiTable::K_CKIT) > 0) SetFlag(GAME::FLAG_ZITEM_START + entry);
}

int GetPlayTime() {
    return GetSaveData().GetPlayTime();
}

// Brings the play time up to date before storing it; otherwise the count would start from an older
// moment.
void StartDwarf() {
    GetSaveData().UpdatePlayTime();
    SetPrm(GAME::SAVEPRM_DWARF, GetPlayTime());
}

// A start at 100 and a play time of 160 give 60. At the maximum the clock stands still and the
// difference would mean nothing, hence the -1.
int GetDwarf() {
    const int now = GetPlayTime();
    return now == GAME::MAX_PLAY_TIME ? -1 : now - GetPrm(GAME::SAVEPRM_DWARF);
}

void SetQuickID(int label, int id, int offset) {
    GetSaveData().SetQuickID(label, id, offset);
}

void ResetQuickID() {
    GetSaveData().ResetQuickID();
}

// The id alone decides; label and offset are not looked at.
bool IsExistQuickID() {
    return GetQuickID() != QSaveTable::NONE;
}

int GetQuickLabel() {
    return GetSaveData().GetQuickLabel();
}

int GetQuickID() {
    return GetSaveData().GetQuickID();
}

int GetQuickOffs() {
    return GetSaveData().GetQuickOffs();
}

void SetSaveBattle(int number, int background) {
    GetSaveData().SetSaveBattle(number, background);
}

int GetSaveBattleNo() {
    return GetSaveData().GetSaveBattleNo();
}

int GetSaveBattleBG() {
    return GetSaveData().GetSaveBattleBG();
}

// Battle number 0 stands for no saved battle.
bool IsEncountBattle() {
    return GetSaveBattleNo() != 0;
}

// Turns the row into a flag by its distance from BTLPRM_LEARN_START. The distance is not checked,
// so the row must belong to the learnable block.
void SetEnemySkill(int statRow) {
    SetFlag(statRow - GAME::BTLPRM_LEARN_START + GAME::FLAG_LEARN_START);
}

// Stores the choice and also passes it to the history, 0 included.
void UseEnemySkill(int statRow) {
    SetPrm(GAME::SAVEPRM_MIMIC, statRow);
    ItemLib::EntryESkillHistory(statRow);
}

int GetEnemySkill() {
    return GetPrm(GAME::SAVEPRM_MIMIC);
}

std::u16string GetEnemySkillName() {
    // Row 0 means the mimic is set to learn, so it gets a fixed text instead of a monster's name.
    const int statRow = GetEnemySkill();
    return std::u16string(statRow == 0 ? UTF8::MIMIC_LEARN : CBtlPrm::GetName(statRow));
}

}  // namespace PlayerLib
