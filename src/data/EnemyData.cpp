/*
 * Turns the drawn enemy grids into lists of enemies with battle positions and hands them out by
 * battle number. Each row of the table is one group with several alternative layouts. Read
 * converts a row, GROUPS holds all the converted rows from compile time on, and the two public
 * functions only index that result. A battle number carries both the group and the variant, and
 * the row order of the table fixes the group numbers. Numbers that match no layout get an empty
 * answer, so callers can probe without testing first.
 */
#include "data/EnemyData.h"

#include <array>

#include "base/GAME.h"
#include "data/Kind.h"

namespace EnemyData {
namespace {

using namespace Kind;

// Limits two things at once: the kinds a group can name, which makes 'g' the last usable letter,
// and the enemies one layout can hold. The grid has nine cells, so a full drawing would not fit.
// Group 72 reaches the limit with "b.c/bac/b.c", which places two, three and two enemies; group
// 101 reaches it with its kinds.
constexpr int MAX_ENEMIES = 7;
// Group 2 uses all seven places. A larger value makes every group bigger, because each one
// reserves room for this many formations whether it uses them or not.
constexpr int MAX_VARIANTS = 7;

// A variant is a sketch of the enemy grid: three rows from the top, the party to the right. The letters a, b, c...
// stand for the group's kinds. Enemies take their slots, and so their turn in the AI's scan, by letter, then by cell.
struct Sketch {
    // Entry 0 belongs to the letter a, entry 1 to b and so on, so reordering the kinds changes
    // what every drawing of the group means. Entries left out are 0, and a letter drawn without a
    // kind of its own would place kind 0.
    std::array<int, MAX_ENEMIES> kinds{};
    // Each drawing has exactly eleven characters: nine cells and a slash at index 3 and index 7.
    // Places that are not filled stay null, and the first null ends the list. Groups 0, 184 and
    // 188 have no drawing at all and so offer no battle.
    std::array<const char*, MAX_VARIANTS> variants{};
};

// Fighters and shields mostly stand before casters and healers, so that the choice of row matters.
// clang-format off
constexpr std::array<Sketch, GROUP_COUNT> ENEMY_TABLE = {{
    /*   0 */ {},
    /*   1 */ {{Puyo}, {".../.a./...", "a../.../...", ".../.../.a.", ".../.../..a", ".../..a/..."}},
    /*   2 */ {{Puyo}, {".a./.../.a.", ".../a.a/...", "a../.../..a", "..a/..a/...", ".../a../a..", ".../.../a.a", ".aa/.../..."}},
    /*   3 */ {{Puyo}, {".../a.a/..a", "a../.a./..a", "..a/..a/..a", ".a./a.a/...", ".a./..a/.a.", "..a/a../..a"}},
    /*   4 */ {{GiantSpider}, {".../a../...", ".../.../.a.", ".../.a./...", ".a./.../...", ".../..a/..."}},
    /*   5 */ {{GiantSpider, Puyo}, {".../a../..b", ".../..b/.a.", "..b/a../...", "a../..b/..."}},
    /*   6 */ {{Puyo}, {"..a/a.a/..a", ".a./a.a/.a.", ".../aaa/..a", ".a./.aa/.a."}},
    /*   7 */ {{Puyo, GiantSpider}, {".b./..a/.b.", "..a/..b/..a", "b../..a/b..", "..a/.a./b.."}},
    /*   8 */ {{GiantSpider}, {"a../..a/...", ".../.aa/...", ".a./.../.a.", ".../a.a/..."}},
    /*   9 */ {{GiantSpider, WildKamachi}, {".../b../..a", "..a/b../...", "b../..a/...", ".../..a/.b."}},
    /*  10 */ {{WildKamachi}, {"..a/a../...", ".../a.a/...", ".../.aa/...", ".a./.../.a."}},
    /*  11 */ {{GiantSpider}, {"..a/a../..a", "a../..a/a..", "a../.a./..a", ".../aaa/..."}},
    /*  12 */ {{WildKamachi, GiantSpider}, {"..b/.b./a..", "..b/a../..b", ".../a.b/..b", "a../..b/a.."}},
    /*  13 */ {{Puyo}, {".aa/a.a/.aa", "a.a/a.a/a.a", "aa./.aa/aa."}},
    /*  14 */ {{WildKamachi}, {".../aaa/...", "a../.a./..a", "..a/.a./a.."}},
    /*  15 */ {{RowdyMonkey}, {".../a../...", ".../.a./...", ".a./.../...", ".../..a/..."}},
    /*  16 */ {{WildKamachi, GiantSpider}, {"..b/ab./..b", "b../a.b/b..", "a.b/.../a.b", "..b/a.a/..b"}},
    /*  17 */ {{RowdyMonkey}, {".../a.a/...", ".../.aa/...", ".../..a/.a.", "..a/a../..."}},
    /*  18 */ {{Wizard, GiantSpider}, {".../a.b/...", ".../.ab/...", "a../..b/..."}},
    /*  19 */ {{RowdyMonkey}, {"..a/a../..a", ".a./a.a/...", "a../..a/a..", ".../aaa/..."}},
    /*  20 */ {{Wizard, WildKamachi, GiantSpider}, {"..b/a../..c", "a../..c/b..", ".../abc/...", ".b./a.b/..."}},
    /*  21 */ {{Wizard, GiantSpider}, {".../a.b/a.b", "..b/a.b/..b", "a.b/.../a.b", "a.b/a.b/..."}},
    /*  22 */ {{Wizard, RowdyMonkey}, {".a./a.b/...", ".../aab/...", "..b/.a./a..", "..b/a../..b"}},
    /*  23 */ {{Wizard, RowdyMonkey, WildKamachi, GiantSpider}, {"a../a.b/c..", "..d/a.d/..d", "..b/ac./..c", "a.c/.../a.c"}},
    /*  24 */ {{RowdyMonkey}, {"a.a/..a/a.a", "..a/a.a/a.a", "a.a/.a./a.a", ".a./aaa/.a."}},
    /*  25 */ {{Wizard, WildKamachi}, {"a.b/a.b/...", "a.b/.../a.b", ".../a.b/a.b", ".../aab/..b"}},
    /*  26 */ {{RowdyMonkey, WildKamachi}, {"..a/baa/b.a", "b.a/a.a/b.a", ".ba/b.a/.ba", ".aa/.ba/.aa"}},
    /*  27 */ {{Wizard, WildKamachi, RowdyMonkey}, {"..c/abb/..c", "a.c/..b/b.c", "..b/a.c/a.b", "a.b/.b./a.c"}},
    /*  28 */ {{Honetto, WildKamachi}, {"b../..a/...", ".../..a/.b.", ".../b../..a", ".../.ba/..."}},
    /*  29 */ {{Jellyfish}, {"a../..a/...", ".../a../..a", ".../a.a/...", ".../.aa/..."}},
    /*  30 */ {{Honetto, RowdyMonkey}, {"..b/..a/..b", ".a./..b/.a.", "..a/b../..a", "b../..a/b.."}},
    /*  31 */ {{Honetto, Wizard}, {".../b.a/...", ".../b../..a", ".../.ba/...", "..a/b../..."}},
    /*  32 */ {{Jellyfish}, {"a../..a/a..", ".../aaa/...", "a../.a./..a", "..a/.a./a.."}},
    /*  33 */ {{WildFuguchiri}, {".../a.a/...", "..a/a../...", "a../..a/...", ".a./.../.a."}},
    /*  34 */ {{MelonWyvern}, {".../aaa/...", ".a./.../.a.", "a../.../..a", "..a/.../..a"}},
    /*  35 */ {{MelonWyvern, Jellyfish}, {".../aab/..b", "a.b/a.b/...", ".b./a.b/.b.", ".../a.b/a.b"}},
    /*  36 */ {{WildFuguchiri, Jellyfish, Honetto}, {"b.a/b.c/...", ".a./b.c/.a.", "..a/b.c/..a", ".../b.a/b.c"}},
    /*  37 */ {{Honetto}, {"..a/.a./a..", "a../..a/a..", "..a/..a/..a", "a../.a./..a"}},
    /*  38 */ {{GiantSquid}, {".../..a/...", ".../a../...", ".../.a./..."}},
    /*  39 */ {{MelonWyvern, Jellyfish}, {".../a.b/a.b", "a.b/a.b/...", "a.a/.../a.b", ".../aab/..b"}},
    /*  40 */ {{MelonWyvern}, {".../a.a/..a", "..a/..a/..a", "a../..a/a..", "a../.a./..a"}},
    /*  41 */ {{MelonWyvern, Jellyfish, Honetto}, {".b./.ac/.b.", ".b./a.c/.b.", "a.b/a.c/...", ".../a.b/a.c"}},
    /*  42 */ {{WildFuguchiri, Honetto}, {".a./..b/.a.", "a../.a./..b", "..b/a../..b", "..a/..b/..a"}},
    /*  43 */ {{DeathCap}, {"a../..a/a..", "..a/..a/..a", ".../aaa/...", ".a./a.a/..."}},
    /*  44 */ {{DeathCap, Jellyfish}, {"a../abb/a..", "a.b/.b./a.b", ".aa/b../.aa", "a.a/..b/a.a"}},
    /*  45 */ {{DeathCap, Jellyfish, WildFuguchiri, MelonWyvern}, {"b../abc/b..", ".ab/d../.ab", "..a/d.a/d.a", "a.a/..c/a.a"}},
    /*  46 */ {{DeathCap, WildFuguchiri, MelonWyvern}, {".ab/c../.ab", "c.a/..b/c.a", "c.a/.b./c.a", ".c./c.a/c.b"}},
    /*  47 */ {{DeathCap, Jellyfish, Honetto}, {"abb/.../abc", "b.c/a.c/b.c", ".bc/.ab/.bc", "b.c/ab./b.c"}},
    /*  48 */ {{GiantSquid, DeathCap}, {"..b/a../..b", ".b./a.b/...", ".../a.b/..b", ".../abb/..."}},
    /*  49 */ {{DeathCap}, {"..a/aaa/a.a", "aaa/.../aaa", ".../aaa/aaa", "a.a/aa./a.a"}},
    /*  50 */ {{DeathCap, Honetto}, {"a.b/b.b/a.b", ".ab/.bb/.ab", "aab/.../aab", "a.b/ab./a.b"}},
    /*  51 */ {{GiantSquid, DeathCap}, {".b./abb/.b.", "b../abb/b..", "b.b/.a./b.b", ".bb/a../.bb"}},
    /*  52 */ {{GiantSquid, Honetto, PoisonBulb, MelonWyvern, Morubo}, {"..b/a.c/c.b", "d.b/.b./a.b", "e.e/..e/a.e", "dde/.../ade"}},
    /*  53 */ {{BlueWing, Honetto}, {"ab./.bb/ab.", ".ab/.aa/.ab", "a.b/a.b/a.b", "aab/.../aab"}},
    /*  54 */ {{Jellyfish, Honetto, MelonWyvern, Morubo}, {"c.b/ab./c.b", "a.b/b.d/a.b", "..d/a.b/a.d", "a.d/..d/a.d"}},
    /*  55 */ {{ThunderMonkey, BlueWing, Morubo, Jellyfish, MelonWyvern}, {"a../..b/a..", ".../adc/...", "a../.e./..c", ".../a.b/..b"}},
    /*  56 */ {{WildFuguchiri, Morubo, MelonWyvern, GiantSquid, Jellyfish}, {"a../c.b/a..", "c.a/c.d/...", "..a/de./..a", "c.a/.../c.a"}},
    /*  57 */ {{BlueWing}, {"..a/a../..a", "a../..a/a..", ".a./..a/.a.", ".../a.a/..a"}},
    /*  58 */ {{BlueWing, DeathCap}, {"a../b.a/a..", "..a/b.a/..a", "b.a/.../b.a", ".../b.a/b.b"}},
    /*  59 */ {{Morubo}, {"a../a.a/a..", ".../a.a/a.a", "a.a/a.a/...", "..a/a.a/..a"}},
    /*  60 */ {{Morubo, DeathCap, PoisonBulb}, {"bc./.ba/bc.", "b.a/c.a/b.a", "b.a/bb./b.c", ".ca/b.a/.ca"}},
    /*  61 */ {{BlueWing, Morubo, DeathCap, Honetto}, {".ca/a.b/.ca", ".ab/.dd/.ab", "c.a/c.d/c.a", "a.b/ca./a.b"}},
    /*  62 */ {{GiantSquid, Morubo, PoisonBulb}, {".b./a.c/.b.", "c.b/a.b/...", "..b/a.c/..b", "..c/ab./..c"}},
    /*  63 */ {{Morubo, Honetto, PoisonBulb}, {"..b/a.b/c.b", "..b/cab/..b", "c.b/..a/c.b", ".ab/c../.ab"}},
    /*  64 */ {{Garnet, PoisonBulb}, {".../bba/..a", "b.a/.../b.a", ".a./b.a/.b.", "..a/b.b/..a"}},
    /*  65 */ {{Morubo, MelonWyvern, PoisonBulb}, {"bba/.../bbc", "b.a/c.c/b.a", ".bc/b.a/.bc", "..c/bca/b.c"}},
    /*  66 */ {{Morubo}, {".aa/a../.aa", "a../aaa/a..", "..a/a.a/a.a", "a.a/..a/a.a"}},
    /*  67 */ {{BlueWing}, {"..a/aa./..a", ".../aaa/..a", "a.a/.../a.a", ".a./.aa/.a."}},
    /*  68 */ {{WildFuguchiri}, {".aa/a../.aa", "a.a/..a/a.a", "a../aaa/a..", "..a/aaa/..a"}},
    /*  69 */ {{Morubo, BlueWing}, {".aa/.ba/.aa", "..b/bba/b.b", ".bb/b.a/.bb", "b.a/b.a/b.a"}},
    /*  70 */ {{ThunderMonkey, BlueWing}, {"a.b/.../a.b", "..b/a.b/..b", "a.b/a.b/...", ".../a.a/a.b"}},
    /*  71 */ {{ReaperMonkey, Morubo}, {"..b/aa./..b", "a.b/a.b/...", ".../aab/..b", "..b/a.a/..b"}},
    /*  72 */ {{Morubo, DeathCap, Honetto}, {".ac/bac/.ac", "bcc/.a./bcc", "b.c/bac/b.c", "ac./bcc/ac."}},
    /*  73 */ {{Tentas, Honetto}, {"..b/aab/..b", ".b./aab/.b.", "b../aab/b..", "..b/a.b/a.b"}},
    /*  74 */ {{Tentas, WildFuguchiri}, {"..b/a.a/..b", ".b./a.a/.b.", ".../aab/..b", "..b/aa./..b"}},
    /*  75 */ {{Tentas, GiantSquid}, {".../aab/...", ".../a.a/..b", ".a./a.b/...", ".a./..b/.a."}},
    /*  76 */ {{Tentas, Garnet, Honetto}, {"..b/acc/..b", "..b/a.c/a.b", ".c./a.b/a.b", ".cb/a../.ab"}},
    /*  77 */ {{Tentas, GiantSquid, DeathCap}, {"c../a.b/c..", "..c/ab./..c", ".../aab/..c", ".../a.a/b.c"}},
    /*  78 */ {{Tentas}, {".../a.a/...", ".../.aa/...", ".../a../..a", ".../..a/.a."}},
    /*  79 */ {{WildFuguchiri}, {"..a/aaa/a.a", "aa./.aa/aa.", ".aa/.aa/.aa", "a.a/a.a/a.a"}},
    /*  80 */ {{Tentas, BlueWing}, {"..b/a.b/..b", ".b./a.b/.b.", "..b/ab./..b", ".../aab/..b"}},
    /*  81 */ {{Tentas, DeathCap}, {"b.b/a.b/b.b", "b.b/aa./b.b", "..b/aab/b.b", ".bb/a.a/.bb"}},
    /*  82 */ {{ReaperMonkey, Morubo}, {"a.b/bb./a.b", "..b/abb/a.b", "a.b/b.b/a.b", ".ab/.bb/.ab"}},
    /*  83 */ {{ReaperMonkey, ThunderMonkey, ShieldMonkey}, {"b../a.c/b..", "a.b/.../b.c", "a.b/a.c/...", ".../a.b/a.c"}},
    /*  84 */ {{ThunderMonkey, ShieldMonkey, WildFuguchiri}, {".../acb/..c", "..b/a.c/..b", ".../a.b/a.c", "a.b/.../c.b"}},
    /*  85 */ {{ReaperMonkey, Tentas}, {"a../..b/a..", ".../aab/...", ".../b.b/..a", ".a./a.b/..."}},
    /*  86 */ {{ThunderMonkey, BlueWing}, {"a.b/.a./a.b", "..b/aab/..b", ".ab/a../.ab", "a.b/..a/a.b"}},
    /*  87 */ {{Tentas, ThunderMonkey}, {".../a.a/b.b", "b../a.a/b..", "b.b/a.b/...", ".b./a.a/.b."}},
    /*  88 */ {{Tentas, ShieldMonkey, Morubo}, {"..b/aac/..b", "..b/a.c/a.b", ".c./a.b/a.c", "c../acb/c.."}},
    /*  89 */ {{ShieldMonkey, ReaperMonkey, ThunderMonkey, BlueWing}, {"bc./.ca/bc.", "..a/bdd/b.a", "b.c/c.a/b.c", ".ba/.dd/.ba"}},
    /*  90 */ {{ReaperMonkey, Tentas, BlueWing}, {"a.c/.b./a.b", ".c./abb/.c.", "..c/b.b/a.c", "..c/abb/..c"}},
    /*  91 */ {{ThunderMonkey, ReaperMonkey}, {"a../baa/a..", "b.a/.a./b.a", "b.a/..a/b.a", ".a./bba/.a."}},
    /*  92 */ {{MoruboKing, Lord, Goblin}, {"..c/ba./..c", "b.c/.../a.c", "b.c/b.a/...", ".../a.c/b.c"}},
    /*  93 */ {{Tentas, Goblin}, {"..b/ab./..b", "..b/a.a/..b", ".../a.b/a.b", ".../aab/..b"}},
    /*  94 */ {{GreatScythe, ReaperMonkey, Goblin}, {"..c/b.a/..c", "a../b.c/a..", "..a/ba./..c", "b.a/.../b.c"}},
    /*  95 */ {{GreatScythe, ThunderMonkey, ShieldMonkey}, {"..c/baa/..c", ".a./b.a/b.c", "..a/a.c/b.a", "a.c/.a./b.c"}},
    /*  96 */ {{MoruboKing, Morubo}, {"..b/abb/..b", "..b/a.b/b.b", ".b./abb/.b.", ".bb/a../.bb"}},
    /*  97 */ {{MetalPuyo, MoruboKing, Morubo, Goblin, GreatScythe}, {".../a../...", "..c/abc/..c", "d.d/..d/a.d", "a.e/..e/..e"}},
    /*  98 */ {{Lord, Garnet, Goblin}, {"a.b/..c/a.b", "..b/acc/..b", "..c/a.b/a.c", "a.b/.c./a.b"}},
    /*  99 */ {{MoruboKing, Tentas, BlueWing}, {"..c/a.c/b.c", "c../abb/c..", ".c./abb/.c.", "..c/abb/..c"}},
    /* 100 */ {{Lord, GreatScythe, ShieldMonkey, Goblin}, {"..b/abc/a.b", ".bc/.ad/.bc", "a.c/bd./a.c", ".bc/a.b/.bc"}},
    /* 101 */ {{MoruboKing, Morubo, BlastRock, BlueWing, GreatScythe, ReaperMonkey, ThunderMonkey}, {".cb/a../.cb", ".dd/a.d/.ed", "f.d/a.d/f.d", "gc./.ag/gc."}},
    /* 102 */ {{PigBalloon}, {".../a.a/a.a", ".../aaa/..a", ".a./a.a/.a.", "a.a/a.a/..."}},
    /* 103 */ {{CursedTree, Goblin, GreatScythe, BlastRock, ThunderMonkey}, {"c.b/.a./c.b", ".../a.a/d.c", "..d/e.a/..d", ".../daa/..b"}},
    /* 104 */ {{PigBalloon, BlastRock, ReaperMonkey, Golem, Garnet}, {"..b/a.a/a.b", ".a./cad/.a.", "a.e/..a/a.e", "c.a/.a./c.a"}},
    /* 105 */ {{PigBalloon, Goblin, Lord, PoisonBulb, BlastRock, GreatScythe}, {"..b/c.a/c.b", ".db/a.d/.db", "a.b/.e./a.b", "a.d/fd./a.d"}},
    /* 106 */ {{Garnet, PigBalloon}, {".../b.a/b.a", ".../bba/..a", "b.a/.../b.a", "..a/b.b/..a"}},
    /* 107 */ {{CursedTree, PigBalloon, BlastRock, Lord, ShieldMonkey}, {"b.b/..a/b.a", "c../d.a/c..", ".ce/a../.ca", "b.c/.a./b.a"}},
    /* 108 */ {{CursedTree, PigBalloon, GreatScythe, ShieldMonkey, Lord, Golem, BlastRock}, {"b.c/a.a/c.c", "e.d/ba./e.a", ".cc/.aa/.cf", "bc./.aa/bg."}},
    /* 109 */ {{MetalPuyo, MoruboKing, Morubo, PigBalloon, BlastRock}, {"a.c/..c/b.c", "..c/a.c/d.c", ".e./a.e/...", "a../..e/..."}},
    /* 110 */ {{Garnet, Eleme}, {".ba/b../.ba", "b.a/..b/b.a", "..a/bbb/..a", "b.a/.b./b.a"}},
    /* 111 */ {{CursedTree, Eleme, BlastRock, Garnet, GreatScythe}, {"..b/baa/..b", "c.d/..a/c.a", "b.e/.a./b.e", "..b/b.a/b.d"}},
    /* 112 */ {{Eleme, BlastRock}, {"b.a/..a/b.a", ".a./bba/.a.", "b.a/.a./b.a", ".ba/a../.ba"}},
    /* 113 */ {{GoddessStatue}, {".../..a/.a.", ".../a../..a", ".../a.a/...", ".../.aa/..."}},
    /* 114 */ {{GoddessStatue, Eleme}, {".b./a.a/.b.", ".../bba/..a", ".../b.a/b.a", "b../a.a/b.."}},
    /* 115 */ {{Eleme, ThunderMonkey, Garnet, BlastRock}, {"a.c/ba./a.c", "bba/.../bdd", "b.a/d.c/b.a", ".da/b.a/.da"}},
    /* 116 */ {{Lord, Eleme}, {"abb/.../abb", "ab./.bb/ab.", "a.b/bb./a.b", "a.b/b.b/a.b"}},
    /* 117 */ {{GoddessStatue, Eleme, Goblin}, {"b.c/..a/b.a", "b.c/.a./b.a", "..c/bba/..a", "..c/b.a/b.c"}},
    /* 118 */ {{MoruboKing, CursedTree, GreatScythe, Garnet, BlastRock, Lord}, {"..c/ab./..c", ".../acd/..d", "..d/a.e/..d", "f.d/a.d/..."}},
    /* 119 */ {{Eleme, GreatScythe}, {".ab/a.b/.ab", "aab/.../aab", ".ab/.bb/.ab", "a.b/b.b/a.b"}},
    /* 120 */ {{MetalPuyo, Eleme, MoruboKing, PoisonSpirit, Tentas, BlastRock}, {"a.b/c.b/d.b", "a.d/d.e/...", "afb/.../bfb", "a.b/.../f.b"}},
    /* 121 */ {{Druid, Goblin, BlastRock}, {"a.b/..c/a.b", "a.b/.c./c.b", "c../aab/c..", "..c/a.b/a.c"}},
    /* 122 */ {{QueenBee, Garnet, BlastRock, Druid, GreatScythe, ThunderMonkey}, {"..b/a../..c", ".d./a.d/...", ".e./.ae/.e.", ".../afe/..."}},
    /* 123 */ {{BlastRock, GreatScythe}, {"..b/a.a/..b", "..b/aab/..b", ".ab/b../.ab", "..b/ab./..b"}},
    /* 124 */ {{MoruboKing, PoisonSpirit, CursedTree, Eleme, BlastRock, GreatScythe, Goblin}, {".../abc/...", "..d/aed/..d", ".f./a.f/...", "..g/a.c/c.g"}},
    /* 125 */ {{Druid, Lord, Eleme, BlastRock, Garnet}, {"bac/.../bac", "a.c/dd./a.c", ".../bae/bae", "b.c/a.a/b.c"}},
    /* 126 */ {{CursedTree, Goblin}, {"..b/a.b/a.b", ".b./aab/.b.", ".b./a.b/a.b", "..b/aab/..b"}},
    /* 127 */ {{CursedTree, Druid, BlastRock, Goblin, Garnet, Lord}, {".../bba/..a", ".../c.a/c.d", "..e/aa./..e", ".c./f.a/.c."}},
    /* 128 */ {{MoruboKing, PoisonSpirit, Druid, Goblin}, {"c.b/.a./c.b", "..d/cad/..d", "c.b/..a/c.b", "..d/a.d/b.d"}},
    /* 129 */ {{QueenBee, Goblin, Lord, BlastRock, ShieldMonkey}, {"c.b/..a/c.b", "..b/adb/..b", ".b./abe/.b.", ".b./a.b/b.b"}},
    /* 130 */ {{Lord, BlastRock}, {".../a.b/a.b", "a.b/a.b/...", ".ab/a../.ab", "a.b/.b./a.b"}},
    /* 131 */ {{MoruboKing, PoisonSpirit, Goblin, Lord}, {"b.c/.a./b.c", "d.b/..a/d.b", "..c/acc/..c", "b../dda/b.."}},
    /* 132 */ {{MetalPuyo, QueenBee, Eleme, BlastRock, Druid, Goblin}, {".../abc/..c", "a.d/.../b.d", "a.e/b.e/...", ".f./b.f/a.f"}},
    /* 133 */ {{IceDraco, Garnet}, {"..b/aaa/..b", "a.b/.a./a.b", ".ab/a../.ab", "..b/a.a/a.b"}},
    /* 134 */ {{IceDraco, Druid, WildFuguchiri}, {"b.a/ac./b.a", "bac/.../bac", "b.a/a.c/b.a", "..a/bcc/b.a"}},
    /* 135 */ {{IceDraco, Lord, BlastRock}, {"b.a/cc./b.a", "bca/.../bca", "..a/bcc/b.a", "ba./.cc/ba."}},
    /* 136 */ {{IceDraco, QueenBee, Goblin}, {"..c/bac/a.c", "a.c/bc./a.c", ".ac/b.a/.ac", "a.a/b.c/a.a"}},
    /* 137 */ {{IceDraco, GoddessStatue}, {".a./..b/.a.", "a../..b/a..", ".../a.b/..b", "a../.b./..b"}},
    /* 138 */ {{IceDraco, WildFuguchiri}, {".ab/abb/.ab", "aab/.b./aab", "a.a/bbb/a.a", "aa./abb/aa."}},
    /* 139 */ {{IceDraco}, {"a.a/.../a.a", "..a/aa./..a", ".../a.a/a.a", "a.a/a.a/..."}},
    /* 140 */ {{IceDraco, BlastRock, SupernovaRock}, {"b.a/ca./b.a", "ca./.ba/ca.", "c.a/b.a/c.a", "bca/.../bca"}},
    /* 141 */ {{GoddessStatue, IceDraco, SupernovaRock}, {"c../b.a/c..", "..b/c.a/..a", ".../cca/..b", ".b./c.a/.b."}},
    /* 142 */ {{Tsubomi, IceDraco}, {".../a.b/..b", ".a./a.b/...", "..b/..a/..b", "..b/a../..b"}},
    /* 143 */ {{IceDraco}, {"a.a/..a/a.a", "..a/aaa/..a", ".aa/a../.aa", ".a./a.a/a.a"}},
    /* 144 */ {{GoddessStatue, SparkJellyfish, IceDraco}, {"b.c/.a./b.a", "..c/b.a/b.a", ".c./baa/.c.", "b.c/..a/b.a"}},
    /* 145 */ {{Druid, SparkJellyfish, SupernovaRock, ThunderMonkey, BoneWarrior}, {"abc/.../abc", "d../add/d..", "a.e/cc./a.e", ".../adc/dde"}},
    /* 146 */ {{Druid, ThunderMonkey, BoneWarrior, GoddessStatue, SparkJellyfish, SupernovaRock, IceDraco}, {"abc/.../abc", "a.e/e.d/a.d", ".../abf/bbf", "f.g/ad./f.d"}},
    /* 147 */ {{Druid, BoneWarrior}, {"a.b/b.b/a.b", "..b/abb/a.b", "ab./.bb/ab.", ".bb/.ab/.bb"}},
    /* 148 */ {{QueenBee, Goblin, Eleme, ReaperMonkey, GreatScythe}, {".bb/abb/.bb", ".cc/acc/.cc", ".dd/add/.dd", ".ee/aee/.ee"}},
    /* 149 */ {{ThunderMonkey, HellBug, BoneWarrior, Garnet, Lord, Druid}, {"..b/abc/a.b", "a.c/ad./a.c", ".../aac/eac", "a../ffa/a.."}},
    /* 150 */ {{BoneWarrior, ThunderMonkey}, {"b.a/b.a/b.a", "..a/bba/b.a", ".../bba/bba", "bba/.../bba"}},
    /* 151 */ {{Druid, Lord, BlastRock, QueenBee, GoddessStatue, Tsubomi, DarkPuyo}, {".../b.a/b.c", "a../d.e/a..", "a.c/.../f.c", "a.g/d.g/..."}},
    /* 152 */ {{Druid, SparkJellyfish, Eleme, SupernovaRock, CursedTree, IceDraco}, {"a.c/bc./a.c", "..c/adc/a.c", ".ac/.ee/.ac", "a.f/b.b/a.f"}},
    /* 153 */ {{QueenBee, ThunderMonkey, BoneWarrior}, {"b.c/ab./b.c", ".bc/.ac/.cc", "b.c/a.c/b.c", "bb./.ac/bb."}},
    /* 154 */ {{BlastRock, QueenBee, SparkJellyfish, Druid, BoneWarrior}, {"..a/bcc/..a", "cac/.../dac", "..e/b.a/a.e", "d.e/aa./d.e"}},
    /* 155 */ {{MetalPuyo, SparkJellyfish, BoneWarrior, QueenBee, Druid, Eleme}, {".b./a.c/...", ".ac/.dc/.bc", ".../a.c/e.c", "abf/.../ebb"}},
    /* 156 */ {{BoneWarrior, IceDraco, Lord, ShieldMonkey, BlastRock, Goblin}, {"c.a/bb./c.a", "c.d/a.a/c.d", ".aa/.ba/.ea", "afd/.../afd"}},
    /* 157 */ {{BoneWarrior, IceDraco, Tentas}, {".b./cca/.b.", "..a/cba/..a", "..a/c.a/b.a", ".b./c.a/b.b"}},
    /* 158 */ {{BlastRock, Goblin, IceDraco, BoneWarrior, Tentas}, {".ab/c.d/.ab", "..d/eed/a.d", ".ac/.eb/.ac", "a.b/c.d/a.b"}},
    /* 159 */ {{GoddessStatue, BoneWarrior}, {"b../.a./..b", "..b/a../..a", "..b/..a/..b", ".b./..a/.a."}},
    /* 160 */ {{HellBug, IceDraco, Goblin}, {".bc/a.a/.bc", ".bc/.aa/.bc", "b.c/a.c/b.c", "bac/.../bac"}},
    /* 161 */ {{BlastRock, IceDraco, Tentas, GoddessStatue, BoneWarrior}, {"a../c.b/a..", ".../c.d/a.d", "..e/.d./a..", "a.e/..d/a.e"}},
    /* 162 */ {{HellBug, IceDraco, BoneWarrior}, {".ac/b../.ac", "a.c/..a/b.c", "..c/baa/..c", "b.a/.b./b.c"}},
    /* 163 */ {{Druid, HellBug, BoneWarrior}, {"..c/a.c/b.c", "..c/abb/..c", ".b./a.c/a.c", "a.b/..c/a.b"}},
    /* 164 */ {{QueenBee, SupernovaRock}, {"..b/ab./..b", ".b./a.b/.b.", "..b/a.b/..b", "b../a.b/b.."}},
    /* 165 */ {{Druid, Lord, HellBug, IceDraco}, {"b.c/.a./b.c", "..d/a.d/b.d", "..d/aac/..d", ".ac/b../.ac"}},
    /* 166 */ {{SupernovaRock, BlastRock, Glum, SparkJellyfish, HellBug, IceDraco}, {"c.a/b.b/c.a", "ad./.bd/ad.", "abe/.../abe", "a.f/bb./a.f"}},
    /* 167 */ {{QueenBee, HellBug, Glum}, {".../a.b/c.b", "..b/ac./..b", "c../a.b/c..", "c.b/a.c/..."}},
    /* 168 */ {{HellBug, IceDraco, BoneWarrior}, {"a.c/b.c/a.c", ".ba/.bc/.ba", "..c/aaa/b.c", "a.c/bc./a.c"}},
    /* 169 */ {{HellBug, SupernovaRock}, {"b.a/..a/b.a", "b.a/.a./b.a", "..a/a.a/b.a", ".ba/a../.ba"}},
    /* 170 */ {{KeyDjinn, Druid, SupernovaRock, HellBug, IceDraco, BoneWarrior}, {".../b.a/..c", ".d./b.a/...", "b../..a/e..", "..f/a../..c"}},
    /* 171 */ {{Glum, BoneWarrior, QueenBee, HellBug, SparkJellyfish, SupernovaRock}, {"..b/cdb/a.b", ".../aee/...", "adb/.../fdd", "a.b/.b./a.b"}},
    /* 172 */ {{Tsubomi, HellBug, SupernovaRock, SparkJellyfish, Druid}, {".c./a.b/...", ".../aad/...", "e../.a./..c", "..d/.a./e.."}},
    /* 173 */ {{DarkPuyo, BoneWarrior, HellBug, QueenBee, SparkJellyfish, SupernovaRock, Goblin}, {".b./abb/.b.", "..a/d.c/..a", "f.a/.e./f.a", ".ag/dgg/.ag"}},
    /* 174 */ {{Glum, GoddessStatue, DarkPuyo, ElemeKing, SparkJellyfish}, {"..c/a.b/..b", ".../adc/..c", "a../d.e/a..", "a.c/de./e.c"}},
    /* 175 */ {{DarkPuyo, ElemeKing, HellBug, SupernovaRock, BoneWarrior, Tsubomi}, {"..c/ba./..c", "d.a/..c/d.a", "..e/aae/..e", ".f./b.a/..."}},
    /* 176 */ {{KeyDjinn, SupernovaRock, Tsubomi, Glum, SparkJellyfish}, {".cb/a../.cb", ".../.ad/...", ".e./a.b/.e.", "c../aee/c.."}},
    /* 177 */ {{IronGiant, SupernovaRock, HellBug, Tsubomi, IceDraco, BoneWarrior}, {"..c/bca/..c", ".b./d.a/.b.", ".../..a/.e.", "f.f/..a/f.f"}},
    /* 178 */ {{IronGiant}, {".../a../..a", ".../a.a/...", ".../..a/.a.", ".../.aa/..."}},
    /* 179 */ {{SparkJellyfish, IronGiant, Tsubomi, MelonLantern, QueenBee}, {".aa/.cb/.aa", "ca./.db/ca.", "c.a/e.b/c.a", ".ca/e.b/.ca"}},
    /* 180 */ {{MelonLantern}, {"a../a.a/a..", "..a/aa./..a", ".a./a.a/.a.", ".../aaa/..a"}},
    /* 181 */ {{Tsubomi, IronGiant, ElemeKing, Affogato, MelonLantern}, {"a../a.b/a..", "a../a.c/a..", "a../a.d/a..", "a../a.e/a.."}},
    /* 182 */ {{QueenBee, IronGiant, DarkPuyo, MelonLantern, SupernovaRock}, {"..c/a../..b", "d.c/.a./d.c", "d../a.e/d..", "d.d/ab./d.d"}},
    /* 183 */ {{IronGiant, HellBug, QueenBee, BoneWarrior, Tsubomi}, {"..b/b.a/..b", ".../cda/...", "b.b/..a/e.b", "..d/..a/..d"}},
    /* 184 */ {},
    /* 185 */ {{ElemeKing, Eleme, QueenBee, Tsubomi, GoddessStatue, MelonLantern}, {"..b/cab/..b", "d.b/.a./d.b", "b../aee/b..", ".b./afb/.b."}},
    /* 186 */ {{Eleme, QueenBee, DarkPuyo, GoddessStatue, SupernovaRock}, {".ac/b.a/.ac", ".aa/.cd/.aa", "e.a/a.d/e.d", "a.a/bdd/a.a"}},
    /* 187 */ {{ElemeKing, GoddessStatue}, {".../abb/...", ".b./a.b/...", ".../a.b/..b", "..b/..a/..b"}},
    /* 188 */ {},
}};
// clang-format on

struct Formation {
    // One layout in its finished form. Only the first count entries are enemies; the rest are left
    // at their initial values and must not be shown to a caller. The order of the entries is the
    // slot order.
    std::array<Enemy, MAX_ENEMIES> enemies{};
    // Also the index of the next free entry while Read fills the array.
    std::size_t count = 0;
};

// All layouts of one table row, packed from the front. The index of a layout here is the variant
// part of a battle number, so moving a drawing within its row changes which battle an existing
// number starts.
struct Group {
    std::array<Formation, MAX_VARIANTS> variants{};
    int count = 0;
};

// Converts one table row. Group 7 has the kinds Puyo and GiantSpider, and its first drawing is
// ".b./..a/.b.". The letter a is found at cell 5, then b at cells 1 and 7, so the formation lists
// Puyo at BTLPOS_ENEMY + 5, GiantSpider at + 1 and GiantSpider at + 7. A row without drawings
// gives a group with a count of 0.
constexpr Group Read(const Sketch& sketch) {
    Group group;
    for (const char* grid : sketch.variants) {
        // Filled places come first, so the first null means that no more drawings follow. Without
        // this test the loop would read through a null pointer in each group that has fewer than
        // MAX_VARIANTS drawings.
        if (!grid) break;
        // Claims the next formation and counts it in one step, before any enemy is read. A drawing
        // made of dots alone would therefore still count as a variant, with no enemies in it.
        Formation& formation = group.variants[group.count++];
        // The letter loop has to be the outer one: it puts all enemies of kind a before those of
        // kind b, wherever they stand. With the loops exchanged the slots would follow the cells
        // alone, and the order of turns would change. A character after 'g' is never looked for,
        // so it would leave its cell empty without any error.
        for (int letter = 0; letter < MAX_ENEMIES; ++letter) {
            // Cells count from left to right and from top to bottom: 0 to 2 are the top row, 6 to
            // 8 the bottom one. Within one letter this gives the higher row the earlier slot.
            for (int cell = 0; cell < 9; ++cell) {
                // Adding cell / 3 steps over the slashes, one for each row already passed. Cell 2
                // is character 2, cell 5 is character 5 + 1 = 6, and cell 8 is character 8 + 2 =
                // 10, the last one. Dots equal no letter, so empty cells are skipped here.
                if (grid[cell + cell / 3] != 'a' + letter) continue;
                // The cell number is kept as an offset from the first enemy position, so the
                // battle positions must run in the same order as the cells. More than MAX_ENEMIES
                // letters in one drawing would index past the array, which is an error during
                // constant evaluation and stops the build.
                formation.enemies[formation.count++] = {sketch.kinds[letter], GAME::BTLPOS_ENEMY + cell};
            }
        }
    }
    return group;
}

// Runs Read over the whole table at compile time, so the game does no parsing when a battle
// starts. A drawing that is too short to be read also fails here, in the build. The result has
// static storage, which is what lets GetFormation hand out views of it.
constexpr auto GROUPS = [] {
    std::array<Group, GROUP_COUNT> groups{};
    // The index carries over unchanged, so a group's number is its row in ENEMY_TABLE. New groups
    // belong at the end or in an empty row: inserting one in the middle would shift every later
    // group and with it the battle numbers that name them. The empty row 184 keeps 185 in its
    // place.
    for (int i = 0; i < GROUP_COUNT; ++i) groups[i] = Read(ENEMY_TABLE[i]);
    return groups;
}();

}  // namespace

// Gives 0 both for a number outside the table and for a group without drawings. Valid variants run
// from 0 to one less than the result, so a caller that picks one at random has to handle 0 first.
int GetVariantCount(int group) {
    return group >= 0 && group < GROUP_COUNT ? GROUPS[group].count : 0;
}

// Expects group * BATTLENO_BASE + variant. For group 5 and variant 2 the drawing is "..b/a../...",
// and the result is GiantSpider at BTLPOS_ENEMY + 3 followed by Puyo at + 2, because the letter
// decides before the cell. The span is empty when there is no such battle. It points into the
// constant table, so it stays valid and the caller has nothing to free.
std::span<const Enemy> GetFormation(int battleNo) {
    // Group 0 has no drawings, so every number below BATTLENO_BASE leads to an empty result.
    const int group = battleNo / GAME::BATTLENO_BASE;
    const int variant = battleNo % GAME::BATTLENO_BASE;
    // GetVariantCount covers a group beyond the table, since its 0 makes the comparison true for
    // each variant from 0 up. Negative numbers need their own test: division rounds toward zero
    // and leaves a remainder that is zero or negative, and a negative variant would pass the
    // comparison and index in front of the array.
    if (battleNo < 0 || variant >= GetVariantCount(group)) return {};
    // Has to be a reference. The span below points at this object's array, and with a local copy
    // it would be left pointing at memory that ends with the call.
    const Formation& formation = GROUPS[group].variants[variant];
    // The length is the number of enemies, not the size of the array, so the unused entries at the
    // end stay hidden and a caller can loop over the span as it is.
    return {formation.enemies.data(), formation.count};
}

}  // namespace EnemyData
