#pragma once

// The constants of this game (Def has those of the engine under it), a header to a topic.

#include "base/game/Battle.h"
#include "base/game/Codes.h"
#include "base/game/Field.h"
#include "base/game/Flags.h"
#include "base/game/Items.h"
#include "base/game/Labels.h"
#include "base/game/Save.h"
#include "base/game/Tuning.h"
