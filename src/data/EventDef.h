// The constants that event scripts name, beside the commands (Cmd.h) and the sprite kinds (EventChr.h).
#pragma once

#include "data/Cmd.h"
#include "data/EventChr.h"

namespace EventDef {

// The tests of Cmd::CMPI, between the count carried and the value given.
inline constexpr int EQUAL = 0;
inline constexpr int SMALL = 1;
inline constexpr int LE = 2;  // the value is at most the count

// Who of the party stands on the battle screen.
inline constexpr int PS_DEFAULT = 0;
inline constexpr int PS_PLAYER = 1;
inline constexpr int PS_CENTERLINE = 2;

// Battle modes. A silent battle leaves the opening sound and the music's fade to its script.
inline constexpr int BT_NORMAL = 0;
inline constexpr int BT_SIRENT = 1;

// Backdrops are picture numbers, except BG_FIELD, which shows the field instead.
inline constexpr int BG_FIELD = 0;
inline constexpr int BG_FOREST = 27;
inline constexpr int BG_WATERWAY = 43;
inline constexpr int BG_CAVE = 49;
inline constexpr int BG_DUNGEON = 53;
inline constexpr int BG_ICE = 279;
inline constexpr int BG_FIRE = 356;

// Portraits: rows of data/Portraits.cpp. The odd number after a portrait's is its mirror image.
inline constexpr int MCHR_NONE = -1;
inline constexpr int MCHR_BRIS = 0;
inline constexpr int MCHR_VALC = 2;
inline constexpr int MCHR_KAMA = 4;
inline constexpr int MCHR_MANA = 6;
inline constexpr int MCHR_SILF = 8;
inline constexpr int MCHR_KING = 10;
inline constexpr int MCHR_MEGAMI = 12;
inline constexpr int MCHR_DWARF = 14;
inline constexpr int MCHR_HEBINA = 16;
inline constexpr int MCHR_FUGUCHIRI = 18;
inline constexpr int MCHR_DANGOMU = 20;
inline constexpr int MCHR_KAGUYA = 22;
inline constexpr int MCHR_SARUMIN = 24;
inline constexpr int MCHR_UNIKO = 26;
inline constexpr int MCHR_SUIKA = 28;
inline constexpr int MCHR_CAKE = 30;
inline constexpr int MCHR_PUYO = 33;
inline constexpr int MCHR_PUYO_HURT = 34;
inline constexpr int MCHR_MAYOR = 36;
inline constexpr int MCHR_MONKEY_KING = 56;
inline constexpr int MCHR_TYRANT = 58;
inline constexpr int MCHR_SERINA = 62;
inline constexpr int MCHR_DEMON_KING = 66;
inline constexpr int MCHR_BAREHEADED_KING = 68;
inline constexpr int MCHR_AZAR = 70;
inline constexpr int MCHR_LAMYU = 72;
inline constexpr int MCHR_DRAGON = 74;
inline constexpr int MCHR_BANCHO = 76;
inline constexpr int MCHR_SALADRA = 78;
inline constexpr int MCHR_FIREFIGHTER = 80;
inline constexpr int MCHR_KEEPER = 82;
inline constexpr int MCHR_RED_KEEPER = 84;
inline constexpr int MCHR_CAT = 89;

// The behaviour routines that open a door, lower a block and lift the sacred barrier.
inline constexpr int ALGO_DOOR = 26;
inline constexpr int ALGO_BLOCK = 19;
inline constexpr int ALGO_SACRED = 27;

// A step forward on the stage: pixels a frame, and frames.
inline constexpr int WALK_SPEED = 8;
inline constexpr int WALK_FRONT_FRAME = 20;

// Frames of the fade between two scenes, and of the swirl before a battle.
inline constexpr int FRM_FADECHG = 8;
inline constexpr int FRM_ENCOUNT = 16;

// As a work operand: the work that started the event. As a flag operand: the flag which that work carries.
inline constexpr int EVTCHR = -2;
inline constexpr int EVTCHRWK1 = -3;

// Where the labels of the world map's points pass from one script array to the next.
inline constexpr int L_MAP_NOLIETTE = 3000;
inline constexpr int L_MAP_QUIL = 5200;
inline constexpr int L_MAP_THIEF = 10400;
inline constexpr int L_MAP_COIN = 15500;

}  // namespace EventDef
