// Runs of commands that several built scripts share. Each appends to the script that it is given.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "event/ScriptBuilder.h"

namespace Staging {

inline constexpr int HEROINE_WORK = 0;
inline constexpr int HEROINE_CELL = 4;
inline constexpr int PROP_WORK = 40;
inline constexpr int PROP_CELL = 14;
inline constexpr int BEAT = 12;  // frames: the usual pause between two things that happen

// Fades to a backdrop on which the heroine faces one prop or person.
void SetStage(ScriptBuilder& script, int background, int propKind);
// The field swirls away to a backdrop with the party on it, still under the white cover.
void EnterBattle(ScriptBuilder& script, int background);
// The touched chest opens, or shuts.
void MoveLid(ScriptBuilder& script, bool open = true);
// The notice for an item, or for gold if the item is GAME::ITEMNO_NONE.
void Give(ScriptBuilder& script, int item, int gold);
// Shows a block sinking and comes back to the heroine; then sets the flag and refreshes the map.
void LowerBlock(ScriptBuilder& script, int blockWork, int flag, int wait);
// The camera goes back to where the heroine stands now.
void LookAtHeroine(ScriptBuilder& script);

// One message in a window of its own.
void Tell(ScriptBuilder& script, std::u16string_view text);
void HeroineSays(ScriptBuilder& script, std::u16string_view text);
// Lines in the open window. Those after the first are indented by so many ideographic spaces.
void Say(ScriptBuilder& script, int indent, std::initializer_list<std::u16string_view> lines);
// A count in full-width digits.
std::u16string Digits(int count);

}  // namespace Staging
