/*
 * Closes the main menu and opens a window with a fixed text and the stop message. The message must
 * be set before the scene starts, because Init reads it once and no Frame refreshes it.
 */
#include "app/CScena_Error.h"

#include "app/DefLib.h"
#include "app/GameLib.h"
#include "app/Main.h"
#include "base/UTF8.h"
#include "screen/WinLib.h"

namespace {

constexpr int WINDOW_XPOS = 16;
constexpr int WINDOW_YPOS = 16;
constexpr int WINDOW_COLUMNS = 20;
constexpr int WINDOW_LINES = 10;

}  // namespace

void CScena_Error::Init() {
    WinLib::CloseMainMenu();
    m_winError.Open(CWin_Base::MODE_LT, WINDOW_XPOS, WINDOW_YPOS, WINDOW_COLUMNS, WINDOW_LINES,
                    CTextSprite::ALIGN_LEFT);
    Sys().EntryWindow(m_winError);
    m_winError.SetText(0, UTF8::ERROR_STOP);
    m_winError.SetText(1, Sys().m_strStopMessage);
    GameLib::SetWallPaper(Def::IMG_BG_PLAIN);
    DefLib::FadeBGM();
}
