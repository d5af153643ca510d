// Built scripts for random battles and bosses.
#include "app/Main.h"
#include "base/GAME.h"
#include "data/EnemyData.h"
#include "data/EventDef.h"
#include "event/EventFunc.h"
#include "event/Staging.h"
#include "player/PlayerLib.h"

using namespace EventDef;

namespace EventFunc {
namespace {

void AddEnemies(ScriptBuilder& script, std::span<const Enemy> enemies) {
    int work = Def::START_P2_BWORK;
    for (const Enemy& enemy : enemies) script.Add(Cmd::ENEMY, work++, enemy.kind, enemy.cell);
}

}  // namespace

// These enemies appear on a stage that can already be seen.
Script CreateDefBattle(int background, int battle) {
    ScriptBuilder script;
    Staging::EnterBattle(script, background);
    script.Add(Cmd::WHITEOUT, FRM_FADECHG);
    AddEnemies(script, EnemyData::GetFormation(battle));
    return script.Add(Cmd::BATTLE, BT_SIRENT).Return();
}

// Bosses are there when the cover lifts.
Script CreateBoss(int background, int flag, std::span<const Enemy> enemies, bool endsEvent, int saveId) {
    if (PlayerLib::GetFlag(flag)) return endsEvent ? ScriptBuilder().Add(Cmd::END).Build() : Script();
    Sys().m_nBtlEndFlag = flag;
    if (endsEvent) PlayerLib::SetFlag(GAME::FLAG_NO_EVENT);

    ScriptBuilder script;
    Staging::EnterBattle(script, background);
    AddEnemies(script, enemies);
    script.Add(Cmd::WHITEOUT, FRM_FADECHG);
    if (saveId == -1) {
        script.Add(Cmd::BATTLE, BT_SIRENT);
    } else {
        script.Add(Cmd::BATTLEQS, BT_SIRENT, saveId);
    }
    return script.Add(Cmd::F_UPDATE).Return();
}

}  // namespace EventFunc
