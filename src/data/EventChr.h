// The sprite kinds that the built scripts and the enemy formations name.
#pragma once

namespace EventDef {

inline constexpr int CHR_BRIS = 15;       // Kind::Peruka
inline constexpr int CHR_VALC = 10;       // Kind::Varuna
inline constexpr int CHR_CRYS = 33;       // Kind::StageCrystal
inline constexpr int CHR_DOOR = 22;       // Kind::StageDoor
inline constexpr int CHR_PRISON = 118;    // Kind::StageCellDoor
inline constexpr int CHR_SACRED = 96;     // Kind::StageBarrier
inline constexpr int CHR_BLOCK = 23;      // Kind::StageBlock
inline constexpr int CHR_EVIL_ON = 334;   // Kind::OrbStand
inline constexpr int CHR_EVIL_OFF = 335;  // Kind::EmptyOrbStand
inline constexpr int CHR_PUYO = 8;        // Kind::Puyo
inline constexpr int CHR_KUMO = 7;        // Kind::GiantSpider
inline constexpr int CHR_KAMA = 52;       // Kind::WildKamachi
inline constexpr int CHR_MONKEY = 53;     // Kind::RowdyMonkey
inline constexpr int CHR_WIZD = 6;        // Kind::Wizard
inline constexpr int CHR_MORU = 69;       // Kind::Morubo
inline constexpr int CHR_MUSH = 349;      // Kind::DeathCap
inline constexpr int CHR_BAT = 55;        // Kind::BlueWing
inline constexpr int CHR_MANA = 39;       // Kind::Lord
inline constexpr int CHR_IKA = 40;        // Kind::GiantSquid
inline constexpr int CHR_GOLEM = 97;      // Kind::Golem
inline constexpr int CHR_KURA = 64;       // Kind::Jellyfish
inline constexpr int CHR_HONET = 187;     // Kind::Honetto
inline constexpr int CHR_SFLY = 61;       // Kind::MelonWyvern
inline constexpr int CHR_FUGU = 66;       // Kind::WildFuguchiri
inline constexpr int CHR_FLOWER = 189;    // Kind::PoisonBulb
inline constexpr int CHR_L_MONKEY = 91;   // Kind::ThunderMonkey
inline constexpr int CHR_I_MONKEY = 107;  // Kind::ReaperMonkey
inline constexpr int CHR_S_MONKEY = 195;  // Kind::ShieldMonkey
inline constexpr int CHR_CARBUN = 198;    // Kind::Garnet
inline constexpr int CHR_ELEMENT = 108;   // Kind::Eleme
inline constexpr int CHR_LKAMA = 152;     // Kind::GreatScythe
inline constexpr int CHR_PIG = 229;       // Kind::PigBalloon
inline constexpr int CHR_ROCK = 231;      // Kind::BlastRock
inline constexpr int CHR_GOBU = 4;        // Kind::Goblin
inline constexpr int CHR_LOAD = 39;       // Kind::Lord
inline constexpr int CHR_QUEEN = 202;     // Kind::QueenBee
inline constexpr int CHR_MORUKING = 145;  // Kind::MoruboKing
inline constexpr int CHR_WOOD = 377;      // Kind::CursedTree
inline constexpr int CHR_P_SPIRIT = 283;  // Kind::PoisonSpirit
inline constexpr int CHR_DRUID = 262;     // Kind::Druid
inline constexpr int CHR_HONE = 34;       // Kind::BoneWarrior
inline constexpr int CHR_MEGAMI = 111;    // Kind::GoddessStatue
inline constexpr int CHR_ICEDRACO = 319;  // Kind::IceDraco
inline constexpr int CHR_METAL = 332;     // Kind::MetalPuyo
inline constexpr int CHR_HELL = 371;      // Kind::HellBug
inline constexpr int CHR_TUBOMI = 251;    // Kind::Tsubomi
inline constexpr int CHR_K_MONKEY = 105;  // Kind::MonkeyTyrant
inline constexpr int CHR_TENTASU = 405;   // Kind::Tentas
inline constexpr int CHR_ELKURA = 408;    // Kind::SparkJellyfish
inline constexpr int CHR_OBAKE = 116;     // Kind::MonkeyGhost
inline constexpr int CHR_BURN = 438;      // Kind::SupernovaRock
inline constexpr int CHR_DARK = 161;      // Kind::DarkPuyo
inline constexpr int CHR_ELEKING = 154;   // Kind::ElemeKing
inline constexpr int CHR_IRON = 468;      // Kind::IronGiant
inline constexpr int CHR_LANTERN = 363;   // Kind::MelonLantern
inline constexpr int CHR_AFFO = 196;      // Kind::Affogato
inline constexpr int CHR_GLUM = 491;      // Kind::Glum
inline constexpr int CHR_KEY = 191;       // Kind::KeyDjinn

}  // namespace EventDef
