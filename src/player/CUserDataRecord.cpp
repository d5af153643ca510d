// A slot as a record in the store. docs/save-format.md gives the layout.

#include <fmt/core.h>

#include <algorithm>

#include "app/DefLib.h"
#include "base/Def.h"
#include "data/EnemyData.h"
#include "data/PointTable.h"
#include "data/QSaveTable.h"
#include "data/Stat.h"
#include "data/WorldData.h"
#include "platform/Codec.h"
#include "player/CUserData.h"

namespace {

struct PrmBound {
    int index = 0;
    int max = 0;
};

// The parameters that index a table or have a ceiling. The others are only counted with or shown.
constexpr std::array<PrmBound, 9> PRM_BOUNDS{{
    {GAME::SAVEPRM_POS, PointTable::POINT_COUNT - 1},
    {GAME::SAVEPRM_RETPOS, PointTable::POINT_COUNT - 1},
    {GAME::SAVEPRM_FVECT, GAME::FIELDMOVE_LEFT},
    {GAME::SAVEPRM_CRYSVECT, GAME::FIELDMOVE_LEFT},
    {GAME::SAVEPRM_GOLD, GAME::MAX_GOLD},
    {GAME::SAVEPRM_BATTLEBG, Def::IMG_CHAR_COUNT - 1},
    {GAME::SAVEPRM_MIMIC, Stat::COUNT - 1},
    {GAME::SAVEPRM_EVMODE, GAME::EVMODE_ENCOUNT},
    {GAME::SAVEPRM_BGM, Def::MAX_SE_LIST - 1},
}};

struct PlacePrms {
    int map = 0;
    int x = 0;
    int y = 0;
};

constexpr std::array<PlacePrms, 3> PLACE_PRMS{{
    {GAME::SAVEPRM_MAP, GAME::SAVEPRM_FXPOS, GAME::SAVEPRM_FYPOS},
    {GAME::SAVEPRM_RETMAP, GAME::SAVEPRM_RETXSQU, GAME::SAVEPRM_RETYSQU},
    {GAME::SAVEPRM_CRYSMAP, GAME::SAVEPRM_CRYSXSQU, GAME::SAVEPRM_CRYSYSQU},
}};

bool IsPlace(int map, int x, int y) {
    if (map >= WorldData::MAP_COUNT) return false;
    // On the world map the square is left over from the last town, and is never read.
    if (map == GAME::MAPNO_WORLDMAP) return true;
    const WorldData::Map& data = WorldData::Maps()[map];
    return x < data.width && y < data.height;
}

}  // namespace

void CUserData::SetFileName(bool backup) {
    m_strCookieName = fmt::format("{}{}_{}", platform::ToUtf8(GAME::COOKIE_NAME), m_nFileNo, backup ? "_bak" : "");
}

// No value is negative here: a pop never is, and a negative push has already spoiled the record.
bool CUserData::IsInRange() const {
    for (int place = 0; place < GAME::MAX_SAVE_MONS; ++place) {
        const CPObj_Mons& member = m_aMons[place];
        if (!member.IsInRange()) return false;
        if (member.IsExist() && GetPartyPlace(member.m_nPrmNo) != place) return false;
    }
    const auto isInBound = [this](PrmBound bound) { return GetPrm(bound.index) <= bound.max; };
    const auto isPlace = [this](PlacePrms prms) { return IsPlace(GetPrm(prms.map), GetPrm(prms.x), GetPrm(prms.y)); };
    return GetLevel() > 0 && m_nPlayTime <= GAME::MAX_PLAY_TIME && m_Item.IsInRange() &&
           std::ranges::all_of(PRM_BOUNDS, isInBound) && std::ranges::all_of(PLACE_PRMS, isPlace) &&
           (GetQuickID() == QSaveTable::NONE ||
            (GetQuickID() >= QSaveTable::QS_ && GetQuickOffs() == QSaveTable::RESUME_OFFSET));
}

bool CUserData::SaveCookie(bool backup) {
    if (GetLevel() == 0) {
        DefLib::StopError(u"Save Error");
        return false;
    }
    UpdatePlayTime();
    SetFileName(backup);
    SaveStart();
    PushRecord();
    if (IsSpoiled()) return false;
    if (!IsInRange()) {
        ReportFailure("a value is out of range, so the record would not load again");
        return false;
    }
    if (!Save()) return false;
    m_bBackup = false;
    return true;
}

bool CUserData::LoadCookie(bool backup) {
    m_bBackup = backup;
    SetFileName(backup);
    LoadStart();
    if (IsExistSaveData()) {
        if (PopRecord()) return true;
        MarkDamaged();
    }
    SetFirstPlay();
    return false;
}

void CUserData::PushRecord() {
    Push(GAME::SAVE_VERSION);
    Push(0);  // reserved
    PushDW(m_nPlayTime);
    for (const int value : m_asumPrm) PushDW(value);
    for (const CPObj_Mons& member : m_aMons) member.Save(*this);
    m_Item.Save(*this);
    m_Flag.Save(*this);
    PushString(m_strTweet, GAME::SAVE_TWEET_LENGTH);
    m_timTweet.Save(*this);
}

bool CUserData::PopRecord() {
    m_nSaveVer = Pop();
    if (m_nSaveVer <= GAME::SAVE_ERR_VERSION) return false;
    Pop();  // reserved
    m_nPlayTime = PopDW();
    for (int& value : m_asumPrm) value = PopDW();
    for (CPObj_Mons& member : m_aMons) {
        if (!member.Load(*this)) return false;
    }
    if (!m_Item.Load(*this) || !m_Flag.Load(*this)) return false;
    m_strTweet = PopString(GAME::SAVE_TWEET_LENGTH);
    if (!m_timTweet.Load(*this)) return false;

    // A game is worth more than the encounter it was about to have.
    if (EnemyData::GetFormation(GetSaveBattleNo()).empty()) SetSaveBattle(0, 0);
    return !IsOverrun() && IsInRange();
}
