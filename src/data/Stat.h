// Names for the battle stat rows of CBtlPrm::DATA_TABLE. A row has the name of the sprite kind that fights with it.
#pragma once

namespace Stat {

// One more than the highest number, 107, and the size of DATA_TABLE. It counts the unused numbers
// 14 to 19 and 22 to 29 as well, which have empty rows there. Too many rows for this size would
// not compile, but too few would leave default rows at the end without an error.
inline constexpr int COUNT = 108;

// Row 0 of the table is empty, so this number has no name or stats of its own.
inline constexpr int None = 0;

// Party members.
inline constexpr int Peruka = 1;
// The numbers 1 to 13 are also the order of the rows in LVUP_TABLE, so renumbering a party member
// means moving the growth row along with the stat row.
inline constexpr int Varuna = 2;
inline constexpr int Kamachi = 3;
inline constexpr int Mana = 4;
inline constexpr int Sylphy = 5;
inline constexpr int Hebina = 6;
inline constexpr int Fuguchiri = 7;
inline constexpr int Dangomu = 8;
inline constexpr int Kaguya = 9;
inline constexpr int Sarumin = 10;
inline constexpr int Uniko = 11;
inline constexpr int LordSuika = 12;
// The last number with a row in LVUP_TABLE, which has 14 rows counting the empty one at 0. A party
// member numbered 14 would need that table to grow.
inline constexpr int Cake = 13;

// Guests.
inline constexpr int Mayor = 20;
// Has a row apart from Dangomu's, under the same display name: level 50 with 1000 HP here, level 1
// with 230 HP there. The number, not the name, tells the two apart.
inline constexpr int GuestDangomu = 21;

// Monsters, in encyclopedia order.
inline constexpr int Puyo = 30;
inline constexpr int GiantSpider = 31;
// Shares its display name with the party member Kamachi but not the stats: this row has strength
// 36 at level 6, the other 17 at level 1.
inline constexpr int WildKamachi = 32;
inline constexpr int RowdyMonkey = 33;
inline constexpr int Wizard = 34;
inline constexpr int Honetto = 35;
inline constexpr int GiantSquid = 36;
inline constexpr int Golem = 37;
// The numbers do not rise with level. This row is level 35, between a level 16 row at 37 and a
// level 12 row at 39, so a range of numbers says nothing about how strong the monsters in it are.
inline constexpr int DeathWraith = 38;
inline constexpr int Jellyfish = 39;
// Shares its display name with the party member Fuguchiri, whose row is 7.
inline constexpr int WildFuguchiri = 40;
inline constexpr int MelonWyvern = 41;
inline constexpr int DeathCap = 42;
inline constexpr int Garnet = 43;
inline constexpr int PoisonBulb = 44;
inline constexpr int Morubo = 45;
inline constexpr int MoruboKing = 46;
inline constexpr int CursedTree = 47;
inline constexpr int KeyDjinn = 48;
inline constexpr int BlueWing = 49;
inline constexpr int Tentas = 50;
inline constexpr int ThunderMonkey = 51;
inline constexpr int ReaperMonkey = 52;
inline constexpr int ShieldMonkey = 53;
inline constexpr int MonkeyGhost = 54;
inline constexpr int GoddessStatue = 55;
inline constexpr int MonkeyBall = 56;
inline constexpr int MonkeyTyrant = 57;
inline constexpr int Affogato = 58;
inline constexpr int GreatScythe = 59;
// Its row pairs 5 HP with a defence of 2000, so HP alone is a poor measure of how long a monster
// lasts.
inline constexpr int MetalPuyo = 60;
inline constexpr int Goblin = 61;
inline constexpr int Lord = 62;
inline constexpr int Kikazaru = 63;
inline constexpr int PigBalloon = 64;
inline constexpr int GreatPig = 65;
inline constexpr int PoisonSpirit = 66;
inline constexpr int QueenBee = 67;
inline constexpr int Bancho = 68;
inline constexpr int BanchoMk2 = 69;
inline constexpr int MagicBoard = 70;
inline constexpr int Eleme = 71;
inline constexpr int BlastRock = 72;
inline constexpr int Tsubomi = 73;
inline constexpr int ElemeKing = 74;
inline constexpr int Saladra = 75;
inline constexpr int DarkPuyo = 76;
inline constexpr int CavernKing = 77;
inline constexpr int HellKey = 78;
inline constexpr int SparkJellyfish = 79;
inline constexpr int Druid = 80;
inline constexpr int DruidElder = 81;
inline constexpr int LittleBrother = 82;
inline constexpr int Melonia = 83;
inline constexpr int Ankimo = 84;
inline constexpr int BoneWarrior = 85;
inline constexpr int IceDraco = 86;
inline constexpr int Generator = 87;
inline constexpr int SeaEngine = 88;
inline constexpr int Azar = 89;
inline constexpr int Lamyu = 90;
inline constexpr int MelonLantern = 91;
inline constexpr int LanternElder = 92;
inline constexpr int HellBug = 93;
inline constexpr int MonkeyEmperor = 94;
inline constexpr int SupernovaRock = 95;
inline constexpr int Glum = 96;
inline constexpr int IronGiant = 97;
inline constexpr int MagicMirror = 98;
inline constexpr int Aird = 99;
inline constexpr int Fishpurgis = 100;
inline constexpr int LordMushroom = 101;
inline constexpr int DemonKing = 102;
inline constexpr int DemonShadow = 103;
// The two imps match in level, HP, defence and agility, but this one has strength 185 and a
// weakness to dark, while BlackImp has 280 and a weakness to light.
inline constexpr int WhiteImp = 104;
inline constexpr int BlackImp = 105;
inline constexpr int AncientWeapon = 106;
// The highest number. A row added after it needs COUNT raised in the same change. Its stat row has
// 999999 HP and the INVINCIBLE ability, but zero strength, agility, experience, AP and gold.
inline constexpr int PunchingMachine = 107;

}  // namespace Stat
