/*
 * Builds and changes the state of one game in memory: party, bag, flags, play time and a table of
 * numbered parameters. Init sets up a new game, and the constructor and SetFirstPlay both go
 * through it. Each character who can join has a fixed place in the member array, while the battle
 * position is a separate number that AddParty picks from the free ones. The quick ID, the saved
 * battle and the return points are entries of the parameter table.
 */
#include "player/CUserData.h"

#include <algorithm>

#include "app/DefLib.h"
#include "app/GameLib.h"
#include "base/Def.h"
#include "data/CBChrPrm.h"
#include "data/EventFlag.h"
#include "data/Item.h"
#include "data/QSaveTable.h"
#include "data/Stat.h"
#include "player/PlayerLib.h"

namespace {

constexpr int FIRST_GOLD = 100;
constexpr int FIRST_STRAWBERRIES = 3;

struct PartyPlace {
    int statRow = 0;
    int place = 0;
};

// Characters who share a place are never in the party together.
constexpr std::array<PartyPlace, 14> PARTY_LIST_TABLE{{
    {Stat::Peruka, 0},
    {Stat::Varuna, 1},
    {Stat::Mana, 2},
    {Stat::Sylphy, 3},
    {Stat::Kaguya, 4},
    {Stat::Kamachi, 5},
    {Stat::Hebina, 6},
    {Stat::Fuguchiri, 7},
    {Stat::Dangomu, 8},
    {Stat::Sarumin, 9},
    {Stat::LordSuika, 10},
    {Stat::Cake, 11},
    {Stat::Uniko, 11},
    {Stat::Mayor, 1},
}};

// The nine cells of the grid, then the reserve.
constexpr std::array BTLPOS_TABLE{0, 1, 2, 3, 4, 5, 6, 7, 8, 20, 21, 22};

}  // namespace

CUserData::CUserData() : CBaseSave(GAME::COOKIE_NAME) {
    Init();
}

void CUserData::Init() {
    m_Flag.Init();
    m_Item.Init();
    m_nPlayTime = 0;
    m_strTweet.clear();

    // Flags are set only after m_Flag.Init, so that they survive it. The first row of ItemLib's
    // warp table relies on FLAG_TRUE.
    SetFlag(GAME::FLAG_TRUE);
    if (Def::DEBUG_MODE) SetFlag(GAME::FLAG_DEBUG);
    if (Def::EXECMODE == Def::EXECMODE_WEB) SetFlag(GAME::FLAG_WEBMODE);

    m_asumPrm.fill(0);
    SetPrm(GAME::SAVEPRM_GOLD, FIRST_GOLD);
    ResetQuickID();

    // Whole new records: nothing of a damaged or overwritten game may reach the next save.
    m_aMons.fill(CPObj_Mons());
    m_Item.Add(Item::STRAWBERRY, FIRST_STRAWBERRIES);
}

void CUserData::SetFirstPlay() {
    m_bExistCookie = false;
    Init();
}

void CUserData::StartPlayTime() {
    m_bPlayTime = true;
    GameLib::ResetPlayTime();
}

void CUserData::UpdatePlayTime() {
    if (!m_bPlayTime) return;
    // The total must be taken before the frame counter restarts, or the frames since the last
    // reset would be lost.
    m_nPlayTime = GetPlayTime();
    GameLib::ResetPlayTime();
}

void CUserData::RestartPlayTime() {
    GameLib::ResetPlayTime();
}

int CUserData::GetPlayTime() const {
    if (!m_bPlayTime) return m_nPlayTime;
    // IsInRange refuses a larger value, so without the cap a very long game could no longer be
    // saved.
    return std::min(m_nPlayTime + GameLib::GetPlayTime() / Def::SYSTEM_FRAME, GAME::MAX_PLAY_TIME);
}

int CUserData::GetPartyPlace(int kind) {
    if (!CBChrPrm::IsKind(kind)) return -1;
    const auto row = std::ranges::find(PARTY_LIST_TABLE, CBChrPrm::BChrPrmToBtlPrm(kind), &PartyPlace::statRow);
    return row == PARTY_LIST_TABLE.end() ? -1 : row->place;
}

// A member already present is returned unchanged and `start` is ignored. If another character
// holds the place, that record is converted: Uniko joining while Cake is present takes over place
// 11 with everything Cake earned.
CPObj_Mons* CUserData::AddParty(int kind, int start) {
    if (CPObj_Mons* member = SearchPrm(kind)) return member;

    const int place = GetPartyPlace(kind);
    if (place < 0) {
        DefLib::StopError(u"CUserData::AddParty");
        return nullptr;
    }
    CPObj_Mons& member = m_aMons[place];
    if (member.IsExist()) {
        member.Continue(kind);
    } else {
        member.m_sumLV = 1;
        member.InitPrm(kind, true);
    }
    member.m_nBtlPos = -1;  // so that their old position counts as free
    member.m_nBtlPos = SearchBtlPos(start);
    return &member;
}

// `start` is an index into BTLPOS_TABLE, not a position: 10 tries positions 21 and 22, then goes
// on from 0. Party places run from 0 to 11 and the joiner has given up their own position, so at
// most 11 of the 12 are taken.
int CUserData::SearchBtlPos(int start) const {
    const BtlPosTable occupant = GetBtlPosTable();
    int position = 0;
    for (std::size_t i = 0; i < BTLPOS_TABLE.size(); ++i) {
        position = BTLPOS_TABLE[(std::max(start, 0) + i) % BTLPOS_TABLE.size()];
        if (occupant[position] < 0) break;
    }
    return position;
}

bool CUserData::DelParty(int kind) {
    // A kind has one place, so there is never a second.
    CPObj_Mons* member = SearchPrm(kind);
    if (member) member->Delete();
    return member != nullptr;
}

CPObj_Mons* CUserData::SearchPrm(int kind) {
    for (CPObj_Mons& member : m_aMons) {
        if (member.IsExist() && member.m_nPrmNo == kind) return &member;
    }
    return nullptr;
}

CUserData::BtlPosTable CUserData::GetBtlPosTable() const {
    BtlPosTable occupant{};
    occupant.fill(-1);
    for (int place = 0; place < GAME::MAX_SAVE_MONS; ++place) {
        const CPObj_Mons& member = m_aMons[place];
        // The position is used as an index unchecked, so it must not exceed BTLPOS_ARRANGE_END.
        if (member.IsExist() && member.m_nBtlPos >= 0) occupant[member.m_nBtlPos] = place;
    }
    return occupant;
}

void CUserData::HealAll() {
    for (CPObj_Mons& member : m_aMons) member.HealAll();
}

void CUserData::ResetFlagArea(int first, int last) {
    for (int flag = first; flag <= last; ++flag) ResetFlag(flag);
}

bool CUserData::IsClear() const {
    return GetFlag(EventFlag::STAFFROLL);
}

bool CUserData::IsFullClear() const {
    return GetFlag(EventFlag::DARK_LAST);
}

void CUserData::AddPrmLimit(int index, int value, int ceiling) {
    // Compares with the room left, so the full sum is never formed: 90 plus 50 under a ceiling of
    // 100 adds min(50, 10). A negative amount has no floor.
    m_asumPrm[index] += std::min(value, ceiling - m_asumPrm[index]);
}

void CUserData::SetQuickID(int label, int id, int offset) {
    SetPrm(GAME::SAVEPRM_QLABEL, label);
    SetPrm(GAME::SAVEPRM_QUICKID, id);
    SetPrm(GAME::SAVEPRM_QUICKOFFS, offset);
}

void CUserData::ResetQuickID() {
    SetQuickID(0, QSaveTable::NONE, 0);
}

void CUserData::SetSaveBattle(int number, int background) {
    SetPrm(GAME::SAVEPRM_BATTLENO, number);
    SetPrm(GAME::SAVEPRM_BATTLEBG, background);
}

void CUserData::SetRetPosNow(int kind) {
    const int map = GetPrm(GAME::SAVEPRM_MAP);
    const int point = GetPrm(GAME::SAVEPRM_POS);
    if (map == GAME::MAPNO_WORLDMAP) {
        SetRetPos(kind, map, point, 0, 0, GAME::FIELDMOVE_DOWN);
    } else {
        SetRetPos(kind, map, point, PlayerLib::GetXSqu(), PlayerLib::GetYSqu(), PlayerLib::GetVect());
    }
}

void CUserData::SetRetPos(int kind, int map, int point, int x, int y, int facing) {
    SetPrm(GAME::SAVEPRM_RETMAP, map);
    SetPrm(GAME::SAVEPRM_RETPOS, point);
    SetPrm(GAME::SAVEPRM_RETXSQU, x);
    SetPrm(GAME::SAVEPRM_RETYSQU, y);
    // Other kinds stop here, so they leave the last crystal in place. The facing is kept for
    // crystals alone.
    if (kind != GAME::RETPOS_CRYSTAL) return;

    SetPrm(GAME::SAVEPRM_CRYSMAP, map);
    SetPrm(GAME::SAVEPRM_CRYSXSQU, x);
    SetPrm(GAME::SAVEPRM_CRYSYSQU, y);
    SetPrm(GAME::SAVEPRM_CRYSVECT, facing);
}
