/*
 * Answers questions about items for the current save and fills the selection lists and help lines
 * about them. Counts, flags and members come from PlayerLib, the properties of items and abilities
 * from their tables. IsCanEquip decides who may wear what, and the equipment and jewel lists both
 * filter through it. The list builders clear the list first, then add entries of a label and an
 * identifying number. The latest skills are packed into one save parameter, which CreateESkillList
 * reads to order its list.
 */
#include "player/ItemLib.h"

#include <algorithm>

#include "app/Main.h"
#include "base/CSelObject.h"
#include "base/StrLib.h"
#include "base/UTF8.h"
#include "data/CBtlPrm.h"
#include "data/EventFlag.h"
#include "data/MagaList.h"
#include "player/PlayerLib.h"

namespace ItemLib {
namespace {

// The history packs its skills two decimal digits each, counted from 1 so that 0 is an empty place.
constexpr int HISTORY_LENGTH = 3;
// Two digits hold codes 1 to 99, so a skill row above HISTORY_OFFSET + 99 would spill into the
// next place.
constexpr int HISTORY_BASE = 100;
constexpr int HISTORY_OFFSET = GAME::BTLPRM_LEARN_START - 1;

// How many jewels a member must have absorbed to meet the rule EQ_MAG5.
constexpr int HERO_JEWEL_COUNT = 5;

// The labels of ItemTable::PRM_LIST.
constexpr std::array PRM_NAME{UTF8::PRM_HP, UTF8::PRM_STR, UTF8::PRM_DEF, UTF8::PRM_AGI};

CPObj_Item& Bag() {
    return PlayerLib::GetSaveData().m_Item;
}

bool HasAbsorbed(const CPObj_Mons& member, int jewelItem) {
    return member.GetMaga(jewelItem - GAME::ITEMNO_MAGA_START);
}

bool IsSkillLearned(int statRow) {
    // Codes unpacked from the saved history can reach 99, so rows past the table are refused
    // before the flag is looked up. There is no lower check: callers pass rows from
    // BTLPRM_LEARN_START on.
    return statRow < Stat::COUNT && PlayerLib::GetFlag(statRow - GAME::BTLPRM_LEARN_START + GAME::FLAG_LEARN_START);
}

}  // namespace

// clang-format off
const std::array<Warp, 25> WARP_FLAG{{
    {.name = u"オーボンの村", .flag = GAME::FLAG_TRUE, .point = 0},
    {.name = u"デメルの町", .flag = EventFlag::DEMEL_, .point = 5},
    {.name = u"クレモンの町", .flag = EventFlag::CLERMONT_, .point = 24},
    {.name = u"クレモン下水街", .flag = EventFlag::CLER_WATER_, .map = 130, .x = 40, .y = 20},
    {.name = u"ノリエットの町", .flag = EventFlag::NOLIETTE_, .point = 30},
    {.name = u"マルメゾンの村", .flag = EventFlag::MALMAISON_, .point = 43},
    {.name = u"キルフェボンの町", .flag = EventFlag::QUIL_, .point = 52},
    {.name = u"コイン王の城", .flag = EventFlag::COIN_, .point = 155},
    {.name = u"ミコレの村", .flag = EventFlag::MIKORE_, .point = 83},
    {.name = u"ロイズの村", .flag = EventFlag::ROYCE_, .point = 127},
    {.name = u"シロタエの町", .flag = EventFlag::SIROTAE_, .point = 176},
    {.name = u"挫折者の町", .flag = EventFlag::WOLD_EVT_5, .map = 75, .x = 34, .y = 54},
    {.name = u"雷獣研究所", .flag = EventFlag::RESEARCH_EVT_1, .point = 137},
    {.name = u"人魚の里", .flag = EventFlag::VILL_, .point = 200},
    {.name = u"詩人の島", .flag = EventFlag::SONG_WARP, .point = 212},
    {.name = u"鉄巨人の里", .flag = EventFlag::IRON_, .point = 120},
    {.name = u"おさるの惑星", .flag = EventFlag::MONKEY_, .point = 201},
    {.name = u"メロンの祠", .flag = EventFlag::MELN_WARP, .point = 230},
    {.name = u"冒険者の塔", .flag = EventFlag::ADTW_PAY, .point = 18},
    {.name = u"冒険者の迷宮", .flag = EventFlag::LABY_SKY, .point = 184},
    {.name = u"盗賊の塔", .flag = EventFlag::KEYTW_PAY2, .point = 104},
    {.name = u"炎の塔", .flag = EventFlag::FIRE_WARP, .point = 161},
    {.name = u"海の城", .flag = EventFlag::SEA_CASTLE, .point = 188},
    {.name = u"雷帝の洞窟", .flag = EventFlag::THUN_CAVE, .point = 192},
    {.name = u"魔王城", .flag = EventFlag::DEVIL_, .point = 69},
}};
// clang-format on

int GetCount(int item) {
    return Bag().Get(item);
}

void Set(int item, int count) {
    Bag().Set(item, count);
}

void Add(int item, int count) {
    Bag().Add(item, count);
}

bool Sub(int item, int count) {
    return Bag().Sub(item, count);
}

// A negative equip code names a special rule. Otherwise the code is a set of permission bits, and
// one bit shared with the member's mask is enough; a code of 0 fits nobody.
bool IsCanEquip(const CPObj_Mons& member, int item) {
    const int code = ItemTable::Get(item).equip;
    if (code < 0) return CheckEsEquip(member, code);

    // The permission bits of the abilities have the same order as those of the items.
    static_assert(AbiTable::E_STN * ItemTable::E_SWD == ItemTable::E_STN &&
                  AbiTable::E_EYE * ItemTable::E_SWD == ItemTable::E_EYE &&
                  AbiTable::E_MIC * ItemTable::E_SWD == ItemTable::E_MIC);
    // The multiplication shifts the ability bits to where the item codes have them.
    int mask = member.GetAbiPower(AbiTable::K_EQIP) * ItemTable::E_SWD;
    const int statRow = member.GetBtlPrmNo();
    // Row n has bit n - 1, so row 3 adds 4. Characters outside this span get their permissions
    // from abilities alone.
    if (statRow >= Stat::Peruka && statRow <= Stat::Cake) mask |= 1 << (statRow - 1);
    return (code & mask) != 0;
}

// EQ_LIGT is a list of exclusions, so a new character may wear such items unless added to it. The
// other rules ask for an ability or for absorbed jewels, and an unknown code allows nobody.
bool CheckEsEquip(const CPObj_Mons& member, int code) {
    const int row = member.GetBtlPrm();
    switch (code) {
        case ItemTable::EQ_DOLE: return member.GetAbiPower(AbiTable::K_DORU) > 0;
        case ItemTable::EQ_MAG5: return member.GetMagaCount() >= HERO_JEWEL_COUNT;
        case ItemTable::EQ_NINJ: return HasAbsorbed(member, Item::THIEF_MAGA);
        case ItemTable::EQ_BRAV: return HasAbsorbed(member, Item::TRAVELER_MAGA);
        case ItemTable::EQ_STAR: return HasAbsorbed(member, Item::POET_MAGA);
        case ItemTable::EQ_FUSU: return HasAbsorbed(member, Item::GEOMANCER_MAGA);
        case ItemTable::EQ_LIGT:
            return row != Stat::Varuna && row != Stat::Kaguya && row != Stat::Sarumin && row != Stat::Cake;
        default: return false;
    }
}

int GetEquipPos(int item) {
    return ItemTable::GetEquipPos(item);
}

int GetEquipCount(int item) {
    int count = 0;
    for (const CPObj_Mons& member : PlayerLib::GetSaveData().m_aMons) {
        // Members who have left keep their equipment in the record, so they must be skipped. An
        // item in two slots of one member counts twice.
        if (member.IsExist()) count += static_cast<int>(std::ranges::count(member.m_asumEquip, item));
    }
    return count;
}

void CreateItemList(CSelObject& list, int kindMask, bool sell) {
    list.Clear();
    for (int item = 0; item < GAME::MAX_ITEM; ++item) {
        if (GetCount(item) == 0 || (ItemTable::GetKindFlag(item) & kindMask) == 0) continue;
        if (!sell) {
            list.Add(ItemTable::GetName_Use(item), item);
        } else if (ItemTable::GetSellGold(item) != 0) {
            list.Add(ItemTable::GetName_Sell(item), item);
        }
    }
}

// Here `kind` is a single value, not a mask as in CreateItemList. IK_ALL lifts the kind filter and
// also omits the ITEMNO_OFF entry.
void CreateEquipList(CSelObject& list, const CPObj_Mons& member, int kind, int current) {
    list.Clear();
    if (kind != GAME::IK_ALL) list.Add(UTF8::EQUIP_OFF, GAME::ITEMNO_OFF);
    for (int item = 0; item < GAME::MAX_ITEM; ++item) {
        if (kind != GAME::IK_ALL && kind != ItemTable::Get(item).kind) continue;
        if (GetCount(item) > 0 && IsCanEquip(member, item)) list.Add(ItemTable::GetName_Equip(item, current), item);
    }
}

void CreateMagaList(CSelObject& list, const CPObj_Mons& member) {
    list.Clear();
    for (int item = GAME::ITEMNO_MAGA_START; item <= GAME::ITEMNO_MAGA_END; ++item) {
        if (GetCount(item) != 0 && !HasAbsorbed(member, item) && IsCanEquip(member, item)) {
            list.Add(ItemTable::GetName_Use(item), item);
        }
    }
}

// An entry's number is its row in WARP_FLAG, not its point or map; CRYSTAL_JUMP stands for the
// crystal.
void CreateWarpList(CSelObject& list) {
    list.Clear();
    if (PlayerLib::GetSaveData().IsCristal()) {
        list.Add(Def::EXECMODE == Def::EXECMODE_WEB ? UTF8::CRISTAL_WEB : UTF8::CRISTAL, GAME::CRYSTAL_JUMP);
    }
    for (int row = 0; row < std::ssize(WARP_FLAG); ++row) {
        if (PlayerLib::GetFlag(WARP_FLAG[row].flag)) list.Add(WARP_FLAG[row].name, row);
    }
}

// Skills from the history come first, the latest on top, then the other learned ones in row order.
void CreateESkillList(CSelObject& list) {
    list.Clear();
    list.Add(UTF8::MIMIC_LEARN, 0);
    const auto offer = [&list](int statRow) {
        if (IsSkillLearned(statRow)) list.Add(CBtlPrm::GetName(statRow), statRow);
    };
    const std::vector<int> history = GetESkillHistory();
    for (const int statRow : history) offer(statRow);
    for (int statRow = GAME::BTLPRM_LEARN_START; statRow < Stat::COUNT; ++statRow) {
        if (std::ranges::count(history, statRow) == 0) offer(statRow);
    }
}

// The lowest two digits are the latest skill: 1205 yields code 5, then 12, and the empty third
// place is skipped.
std::vector<int> GetESkillHistory() {
    std::vector<int> history;
    int packed = PlayerLib::GetPrm(GAME::SAVEPRM_HISTORY);
    for (int i = 0; i < HISTORY_LENGTH; ++i, packed /= HISTORY_BASE) {
        if (const int code = packed % HISTORY_BASE; code != 0) history.push_back(code + HISTORY_OFFSET);
    }
    return history;
}

void EntryESkillHistory(int statRow) {
    // Lower rows would give codes of 0 or less, which the packing cannot hold.
    if (statRow < GAME::BTLPRM_LEARN_START) return;

    std::vector<int> history = GetESkillHistory();
    // Removing the skill first makes a repeat move to the front instead of filling two places.
    std::erase(history, statRow);
    history.insert(history.begin(), statRow);
    if (history.size() > HISTORY_LENGTH) history.pop_back();

    // Codes 7, 5 and 12, latest first, become 7 + 500 + 120000 = 120507.
    int packed = 0;
    int weight = 1;
    for (const int row : history) {
        packed += (row - HISTORY_OFFSET) * weight;
        weight *= HISTORY_BASE;
    }
    PlayerLib::SetPrm(GAME::SAVEPRM_HISTORY, packed);
}

// A help text from the table wins. Otherwise a jewel lists its abilities on the second line, and
// other items show their positive bonuses, two on the first line and the rest on the second.
void CreateHelp(int item) {
    std::u16string& first = Sys().m_strHelp1;
    std::u16string& second = Sys().m_strHelp2;
    first.clear();
    second.clear();
    if (item == Item::NONE) return;

    first = ItemTable::Get(item).help;
    if (!first.empty()) return;
    if (ItemTable::IsMaga(item)) {
        CreateHelp_Maga(item);
        return;
    }

    int pieces = 0;
    for (std::size_t stat = 0; stat < PRM_NAME.size(); ++stat) {
        const int bonus = ItemTable::GetPrm(item, ItemTable::PRM_LIST[stat]);
        if (bonus <= 0) continue;
        (pieces < 2 ? first : second) += StrLib::Concat(PRM_NAME[stat], UTF8::PLUS, StrLib::Number(bonus), u' ');
        ++pieces;
    }
    // The ability takes the first line only if there is no bonus; after even one bonus it goes to
    // the second.
    if (const int ability = ItemTable::GetAbi(item); ability != Ability::NONE) {
        (pieces == 0 ? first : second) += AbiTable::GetName(ability);
    }
}

void CreateHelp_Maga(int item) {
    std::u16string& line = Sys().m_strHelp2;
    line.clear();
    // Keeps the jewel index for MagaList within the jewels. For other items the second line stays
    // empty.
    if (item < GAME::ITEMNO_MAGA_START || item > GAME::ITEMNO_MAGA_END) return;

    for (int n = 0; n < GAME::MAGA_ABI_COUNT; ++n) {
        if (n > 0) line += UTF8::MUL;
        line += AbiTable::GetName(MagaList::GetAbility(item - GAME::ITEMNO_MAGA_START, n));
    }
}

}  // namespace ItemLib
