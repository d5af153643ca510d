// Does business at the shop, the synthesis pot and the lottery. Each function starts with the counter just opened by a
// script, and returns when the script has the word again.
#pragma once

#include "playthrough/Report.h"
#include "playthrough/Session.h"

namespace playthrough {

void Shop(Session& game, Deeds& deeds);
void Synthesise(Session& game, Deeds& deeds);
void DrawLots(Session& game, Deeds& deeds);

}  // namespace playthrough
