/*
 * Holds ability ids in one vector, where a single bit beside the id marks those lent by equipment,
 * and answers each query by scanning it. The helpers strip that bit before AbiTable is asked for a
 * kind, a weight or a power. Add keeps the vector free of duplicates, so the sums in GetPower and
 * the weights in GetSword count an ability once. Nothing is cached: a query sees the set as it
 * stands after the last Add or Init.
 */
#include "player/CAbility.h"

#include <algorithm>

#include "app/DefLib.h"
#include "base/StrLib.h"
#include "base/UTF8.h"
#include "data/ItemTable.h"

namespace {

// The weight of a hit without a sword art. It grows with each art known, so that many arts never make one certain.
constexpr int PLAIN_HIT_WEIGHT = 50;
constexpr int PLAIN_HIT_WEIGHT_PER_ART = 5;

// Turns 0x8005 back into 5. An id must stay below the flag bit, or it would lose part of its own
// value here.
int IdOf(int stored) {
    return stored & ~CAbility::ABIFLAG_EQUIP;
}

int KindOf(int stored) {
    return AbiTable::GetKind(IdOf(stored));
}

// Abilities that the status screen sums into one line.
struct MixedLine {
    int code = 0;
    int firstId = 0;
    int power = 0;

    std::u16string GetName() const {
        const bool percent = code / AbiTable::MIXCODE_BASE == AbiTable::MIXMODE_PER;
        return StrLib::Concat(AbiTable::GetMixName(code), UTF8::PLUS, StrLib::NumberLeftZ(power, percent ? 2 : 1),
                              percent ? UTF8::PERCENT : u"");
    }
};

}  // namespace

void CAbility::Add(int id, bool fromEquip) {
    // IsExist compares without the flag, so whichever source comes first keeps the entry: an
    // ability learned and then lent stays marked as learned.
    if (id == Ability::NONE || IsExist(id)) return;
    m_aData.push_back(fromEquip ? id | ABIFLAG_EQUIP : id);
}

int CAbility::GetSort(const std::vector<int>& list, int pos) {
    return pos >= 0 && pos < std::ssize(list) ? IdOf(list[pos]) : Ability::NONE;
}

bool CAbility::IsEquip(int pos) const {
    return pos >= 0 && pos < GetCount() && (m_aData[pos] & ABIFLAG_EQUIP) != 0;
}

bool CAbility::IsExist(int id, bool skipEquip) const {
    // With skipEquip the raw value is compared. A lent entry still carries its flag there and so
    // cannot equal a plain id.
    return std::ranges::any_of(m_aData, [=](int stored) { return (skipEquip ? stored : IdOf(stored)) == id; });
}

bool CAbility::IsExistKind(int kind) const {
    return std::ranges::any_of(m_aData, [=](int stored) { return KindOf(stored) == kind; });
}

int CAbility::GetPower(int kind) const {
    const int mode = AbiTable::GetAddMode(kind);
    if (mode == AbiTable::A_NON) return 0;

    // Multiplied kinds are percentages and start at 100, which is also the result when none is
    // held. Two powers of 50 give 100 * 0.5 * 0.5 = 25. Fractions are dropped only once, at the
    // end.
    double total = mode == AbiTable::A_MUL ? 100 : 0;
    for (const int stored : m_aData) {
        const AbiTable::Row& ability = AbiTable::Get(IdOf(stored));
        if (ability.kind != kind) continue;
        if (mode == AbiTable::A_FST) return ability.power;
        total = mode == AbiTable::A_ADD ? total + ability.power : total * (ability.power * 0.01);
    }
    return static_cast<int>(total);
}

int CAbility::GetAttack() const {
    for (int pos = GetCount() - 1; pos >= 0; --pos) {
        if (AbiTable::IsAttack(KindOf(m_aData[pos]))) return Get(pos);
    }
    return Ability::NONE;
}

int CAbility::GetSword() const {
    const int factor = IsExistKind(AbiTable::K_SDUP) ? 2 : 1;
    std::vector<int> pairs;
    // With two arts of weight 20 each, the plain hit weighs 50 + 2 * 5 = 60 against 40. K_SDUP
    // doubles the arts' weights but not this one.
    int noArtWeight = PLAIN_HIT_WEIGHT;
    for (const int stored : m_aData) {
        const int kind = KindOf(stored);
        const int weight = AbiTable::GetSwordRatio(kind);
        if (weight == 0) continue;
        pairs.insert(pairs.end(), {kind, weight * factor});
        noArtWeight += PLAIN_HIT_WEIGHT_PER_ART;
    }
    pairs.insert(pairs.end(), {AbiTable::K_NONE, noArtWeight});
    return DefLib::GetRandTable(pairs);
}

std::vector<std::u16string> CAbility::CreateList() const {
    const bool powerStone = IsExistKind(AbiTable::K_PWST);
    // Sorts a copy, because the order of m_aData itself carries meaning.
    std::vector<int> sorted = m_aData;
    std::ranges::sort(sorted);  // the flag puts what equipment lends last

    std::vector<std::u16string> list;
    std::vector<MixedLine> mixed;
    for (const int stored : sorted) {
        const int id = IdOf(stored);
        const int kind = AbiTable::GetKind(id);
        // The power stone gets no line of its own. It shows in the plus sign and the other help
        // text of the stones below.
        if (kind == AbiTable::K_PWST) continue;

        if (const int code = AbiTable::GetMixMode(kind); code != AbiTable::MIXMODE_NONE) {
            auto line = std::ranges::find(mixed, code, &MixedLine::code);
            // The insertion may move the vector's contents, so the iterator it returns replaces
            // the old one. The first id met supplies the help text of the summed line.
            if (line == mixed.end()) line = mixed.insert(line, {code, id, 0});
            line->power += AbiTable::GetPower(id);
        } else if (powerStone && AbiTable::IsStone(kind)) {
            list.push_back(StrLib::Concat(AbiTable::GetName(id), UTF8::PLUS));
            list.push_back(ItemTable::GetPowStoneHelp(kind));
        } else {
            list.push_back(AbiTable::GetName(id));
            list.push_back(AbiTable::GetHelp(id));
        }
    }
    for (const MixedLine& line : mixed) {
        list.push_back(line.GetName());
        list.push_back(AbiTable::GetHelp(line.firstId));
    }
    return list;
}
