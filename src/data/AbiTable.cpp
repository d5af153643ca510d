/*
 * Looks up abilities by row number and answers questions about their kinds from constant tables.
 * The row getters read through Get, while the kind functions take a bare number and index a table,
 * test a range of codes or search a short list. GetMixMode packs a kind's place among the status
 * lines into a code that GetMixName unpacks, so both depend on the same table order.
 */
#include "data/AbiTable.h"

#include <array>
#include <span>

#include "base/StrLib.h"
#include "data/ATTACK.h"

namespace AbiTable {
namespace {

// In every other kind the first ability counts.
constexpr std::array ADDED_KINDS{K_HP,   K_STR,  K_DEF,  K_AGI,  K_CRI,  K_EXP,  K_AP,   K_GOLD, K_ITEM,
                                 K_RARE, K_MATE, K_RUN,  K_EQIP, K_CHAK, K_STON, K_MANA, K_MVHP, K_DYHP,
                                 K_CKIT, K_DORU, K_SUIP, K_PISN, K_ICEP, K_MMC,  K_LGT1, K_HEAL, K_REV,
                                 K_BOS,  K_TTL,  K_KEY,  K_SQAR, K_FRUT, K_DAMA, K_TUBO, K_AZAR};
constexpr std::array MULTIPLIED_KINDS{K_TOGE, K_LAVA, K_FIR, K_WAT, K_ICE, K_WND, K_THD, K_SUI, K_DRK,
                                      K_LGT,  K_PSN,  K_PAR, K_DED, K_LOC, K_PDM, K_FRZ, K_YARN};

// Codes that name no kind have no power. Codes 44 and 60 name none either but count their first ability.
struct CodeRange {
    int first = 0;
    int last = 0;
};
// Both ends are included, so {73, 73} stands for a single code.
constexpr std::array<CodeRange, 8> UNNAMED_CODES{
    {{14, 19}, {32, 38}, {73, 73}, {81, 85}, {116, 119}, {121, 129}, {157, 159}, {185, 185}}};

// Built in layers, later writes replacing earlier ones: everything starts as A_FST, the unnamed
// codes become A_NON, and the two lists of kinds come last. A kind put in both lists would end up
// as A_MUL. Code 44 is touched by no later layer and keeps A_FST.
constexpr auto ADDMODE_TABLE = [] {
    std::array<int, KIND_COUNT> modes{};
    modes.fill(A_FST);
    modes[K_NONE] = A_NON;
    for (const auto& [first, last] : UNNAMED_CODES) {
        for (int code = first; code <= last; ++code) modes[code] = A_NON;
    }
    for (const int kind : ADDED_KINDS) modes[kind] = A_ADD;
    for (const int kind : MULTIPLIED_KINDS) modes[kind] = A_MUL;
    return modes;
}();

struct KindAttack {
    int kind = K_NONE;
    int script = 0;
};

constexpr std::array<KindAttack, 27> ATTACK_LIST{{
    {K_D_SWD1, Attack::ABYSS_SWORD},
    {K_D_SWD2, Attack::DREAD_SWORD},
    {K_D_SWD3, Attack::CURSE_SWORD},
    {K_D_SWD4, Attack::PHOTON_SWORD},
    {K_D_SONG, Attack::SONG},
    {K_AT_BRX, Attack::FIRE_STORM},
    {K_AT_KAMA, Attack::TORNADO_SICKLE},
    {K_AT_UNI, Attack::JUDGEMENT_BOLT},
    {K_AT_MANA, Attack::WHIRLPOOL},
    {K_AT_MAN2, Attack::DOUBLE_WHIRLPOOL},
    {K_AT_2REN, Attack::DOUBLE_SLASH},
    {K_AT_LIGT, Attack::HOLY_SWORD},
    {K_AT_SPED, Attack::VACUUM_SICKLE_QUICK},
    {K_AT_BUTA, Attack::PIG_BOMBS_QUICK},
    {K_AT_SILF, Attack::WIND_FANG},
    {K_AT_MORU, Attack::NUMBING_BITE},
    {K_AT_DNSP, Attack::DANGO_QUICK},
    {K_ST_BRAVE, Attack::BRAVE_STONE},
    {K_ST_SPARK, Attack::SPARK_STONE},
    {K_ST_POISON, Attack::POISON_STONE},
    {K_ST_CURE, Attack::CURE_STONE},
    {K_ST_HEAL, Attack::HEAL_STONE},
    {K_ST_PARA, Attack::PARALYSIS_STONE},
    {K_ST_STONE, Attack::IRON_STONE},
    {K_ST_REVIVE, Attack::REVIVE_STONE},
    {K_ST_METEOR, Attack::DOOM_STONE},
    {K_ST_WISE, Attack::SAGE_STONE},
}};

struct MixLine {
    std::u16string_view label;
    int kind = K_NONE;
};

constexpr std::array<MixLine, 4> COUNTED_LINES{{
    {u"ドゥール", K_DORU},
    {u"すいか", K_SUIP},
    {u"氷結", K_ICEP},
    {u"月光", K_LGT1},
}};
constexpr std::array<MixLine, 7> PERCENT_LINES{{
    {u"ＨＰ", K_HP},
    {u"攻撃力", K_STR},
    {u"防御力", K_DEF},
    {u"素早さ", K_AGI},
    {u"会心率", K_CRI},
    {u"経験値", K_EXP},
    {u"ＡＰ", K_AP},
}};
// The place in this list is the mode itself: counts at MIXMODE_ADD, percentages at MIXMODE_PER.
constexpr std::array<std::span<const MixLine>, MIXMODE_COUNT> DISP_MIX_LIST{COUNTED_LINES, PERCENT_LINES};

}  // namespace

std::u16string GetName(int id) {
    return std::u16string(Get(id).name);
}

std::u16string GetNameAP(int id) {
    return StrLib::SetLengthZ(Get(id).name, 8) + StrLib::NumberSpaceZ(GetAP(id), 3);
}

std::u16string GetHelp(int id) {
    return std::u16string(Get(id).help);
}

int GetKind(int id) {
    return Get(id).kind;
}

int GetPower(int id) {
    return Get(id).power;
}

int GetAP(int id) {
    return Get(id).ap;
}

// The range test must come before the lookup, as the table ends at KIND_COUNT.
int GetAddMode(int kind) {
    return kind >= 0 && kind < KIND_COUNT ? ADDMODE_TABLE[kind] : A_NON;
}

bool IsStone(int kind) {
    return kind >= STONE_START && kind <= STONE_END;
}

bool IsSword(int kind) {
    return kind >= SWORD_START && kind <= SWORD_END;
}

bool IsAttack(int kind) {
    return kind >= ATTACK_START && kind <= ATTACK_END;
}

int GetSwordRatio(int kind) {
    if (kind >= K_SWD1 && kind <= K_SWD6) return 20;
    return kind == K_SWD10 ? 50 : 0;
}

int GetAttack(int kind) {
    for (const KindAttack& row : ATTACK_LIST) {
        if (row.kind == kind) return row.script;
    }
    // 0 could not mean "no script" here, since it is a script number itself, Attack::NONE.
    return -1;
}

// Walks the lines of each mode while counting up from the mode's base. K_AGI is the fourth
// percentage line, so it gives 1 * 1000 + 3 = 1003; K_ICEP, the third counted line, gives 2.
int GetMixMode(int kind) {
    for (int mode = 0; mode < MIXMODE_COUNT; ++mode) {
        int code = mode * MIXCODE_BASE;
        for (const MixLine& line : DISP_MIX_LIST[mode]) {
            if (line.kind == kind) return code;
            ++code;
        }
    }
    return MIXMODE_NONE;
}

std::u16string GetMixName(int code) {
    return std::u16string(DISP_MIX_LIST[code / MIXCODE_BASE][code % MIXCODE_BASE].label);
}

std::u16string_view GetActionSuffix(int id) {
    switch (id) {
        case Ability::SHUKUCHI: return u":高速風攻撃";
        case Ability::INFERNO: return u":火全体攻撃";
        case Ability::WHIRLPOOL: return u":水単体攻撃";
        case Ability::JUDGE_THUNDER: return u":雷攻撃";
        default: return {};
    }
}

}  // namespace AbiTable
