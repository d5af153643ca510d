// The values of a map's placement rows (WorldData::Row). The kinds they place are named in data/Kind.h.
#pragma once

namespace FieldChrTableH {

// Gates.
inline constexpr int NT = 524288;    // added to a flag: done while it is clear
inline constexpr int ALWAYS = 2401;  // never done
inline constexpr int TRUE_ = 2400;   // always done

// Events.
inline constexpr int NEV = -1;        // none
inline constexpr int CRY = 15999998;  // the crystal's common event

// Why a map is being populated.
inline constexpr int UPMODE_MOVE = 0;    // the heroine enters it
inline constexpr int UPMODE_UPDATE = 1;  // it is refreshed under her
inline constexpr int UPMODE_LOAD = 2;    // a saved game is continued

}  // namespace FieldChrTableH
