// The map on screen, its scrolling, and the small services of events and rewards.
#include <algorithm>
#include <array>

#include "app/DefLib.h"
#include "app/GameLib.h"
#include "app/Main.h"
#include "base/Calc3D.h"
#include "base/GAME.h"
#include "base/UTF8.h"
#include "data/EventDef.h"
#include "data/ItemTable.h"
#include "display/CBmpWall.h"
#include "field/CScrollDisplay.h"
#include "field/MapTable.h"
#include "input/CCtrlEvtManage.h"
#include "player/PlayerLib.h"

namespace GameLib {
namespace {

// Saves hold an offset into this order, so it never changes.
constexpr std::array<int, 100> MATERIAL_RAND = {
    58, 94, 3,  41, 15, 5,  80, 4,  77, 35, 30, 8,  48, 21, 52, 84, 36, 93, 29, 91, 65, 86, 33, 66, 9,
    69, 0,  18, 25, 53, 70, 81, 12, 71, 57, 75, 23, 45, 64, 79, 10, 50, 98, 44, 11, 68, 17, 85, 19, 47,
    40, 28, 31, 83, 90, 1,  43, 27, 67, 49, 60, 42, 62, 97, 14, 95, 2,  6,  92, 61, 96, 13, 56, 76, 16,
    87, 39, 72, 22, 89, 99, 20, 73, 46, 26, 63, 78, 38, 37, 59, 7,  34, 88, 51, 74, 24, 54, 32, 82, 55};

int MapWidth() {
    return MapTable::GetXNum() * GAME::MAPCHIP_SIZE;
}

int MapHeight() {
    return MapTable::GetYNum() * GAME::MAPCHIP_SIZE;
}

// Corrects by one map size at most, so a step must be shorter than the map. With a size of 1600,
// -8 becomes 1592 and 1608 becomes 8, while 1600 itself stays and -2000 only reaches -400.
double WrapOnce(double position, int size) {
    if (position < 0) position += size;
    return position > size ? position - size : position;
}

// Not a clamp: on a map smaller than the screen the limit is negative, and wins.
double Limit(double position, int max) {
    // The order of the two calls decides this: position 50 with a limit of -17 gives -17.
    // std::clamp cannot replace them, since it is undefined when the upper bound lies below the
    // lower.
    return std::min<double>(std::max(position, 0.0), max);
}

}  // namespace

bool IsLoopField() {
    return IsPointField() || PlayerLib::GetMap() == GAME::MAPNO_STAFFROLL;
}

bool IsPointField() {
    return PlayerLib::GetMap() == GAME::MAPNO_WORLDMAP;
}

// Goes by the background that is set, not by the map number as the two functions above do.
bool IsField() {
    return GetBG() == EventDef::BG_FIELD;
}

void DrawField() {
    constexpr int OVERVIEW_PAGES = 8;
    Main& sys = Sys();
    // Debug modes 1 to 8 show pages 0 to 7 of the world map, two to a row: mode 6 is page 5, in
    // column 1 of row 2. In mode 0 the normal view is drawn.
    if (const int page = sys.m_nDebugActMode - 1; Def::DEBUG_MODE && page >= 0 && page < OVERVIEW_PAGES) {
        sys.m_Scroll->DrawWorldMap(page % 2 * Def::WORLDMAP_DISP_XNUM, page / 2 * Def::WORLDMAP_DISP_YNUM);
    } else {
        sys.m_Scroll->Draw(sys.m_fScrollX, sys.m_fScrollY);
    }
}

CMapArrowManage& GetArrow() {
    return *Sys().m_Arrow;
}

// Music that is already right plays on without a break when the next map shares its piece.
void ChangeNextBGM(int map) {
    if (const int piece = UTF8::GetBGM(map); piece != DefLib::GetBGM()) DefLib::FadeBGM(piece);
}

void SetScrollPos(double x, double y) {
    Sys().m_fScrollX = x;
    Sys().m_fScrollY = y;
}

// The old position is copied first, because sys refers to the live state that SetScrollPos
// changes. Movement on one axis is enough for true, so a diagonal push along an edge still counts.
// A looping map has no edge and always gives true.
bool AddWallScroll(double dx, double dy) {
    const Main& sys = Sys();
    const double oldX = sys.m_fScrollX;
    const double oldY = sys.m_fScrollY;
    if (IsLoopField()) {
        SetScrollPosWorldMap(oldX + dx, oldY + dy);
        return true;
    }
    SetScrollPos(Limit(oldX + dx, GetMapMaxScrollX()), Limit(oldY + dy, GetMapMaxScrollY()));
    return !Calc3D::NearZero(sys.m_fScrollX - oldX) || !Calc3D::NearZero(sys.m_fScrollY - oldY);
}

void SetScrollPosWorldMap(double x, double y) {
    SetScrollPos(WrapOnce(x, MapWidth()), WrapOnce(y, MapHeight()));
}

// Negative when the map is no wider than the screen; Limit then holds the scroll at that value.
int GetMapMaxScrollX() {
    return MapWidth() - Def::SCR_WIDTH - 1;
}

int GetMapMaxScrollY() {
    return MapHeight() - Def::SCR_HEIGHT - 1;
}

void InitCtrlEvent() {
    Sys().m_Ctrl->Clear();
}

void FrameCtrlEvent() {
    Sys().m_Ctrl->Frame();
}

CCtrlEvent* NewCtrlEvent() {
    return Sys().m_Ctrl->New();
}

void SetWallPaper(int picture) {
    Sys().m_WallPaper->Draw(picture);
}

CDrawDisplay& GetScreen() {
    return Sys().m_WallPaper->m_Display;
}

platform::Bitmap& GetWallScreen() {
    return Sys().m_WallPaper->GetScreen();
}

void SetWallScale(double scale) {
    Sys().m_WallPaper->SetScale(scale);
}

double GetWallScale() {
    return Sys().m_WallPaper->GetScale();
}

int GetPosEventNo(int point) {
    return point * GAME::LABEL_POSNO + PlayerLib::GetMap() * GAME::LABEL_MAPNO;
}

// The digits 1, 2, 3 build up as 1, 12, 123. Leading zeros vanish, and an empty input gives 0.
int GetEventNumber() {
    int number = 0;
    for (const int digit : Sys().m_anInput) number = number * 10 + digit;
    return number;
}

// Every call counts up and gives a new number, so a caller that needs it again has to keep it.
int GetEnemyArrange() {
    return ++Sys().m_nEnemyArrange;
}

const std::vector<ItemTable::Recipe>& GetCompList() {
    return Sys().m_aCompList;
}

// Replaces the whole list, so references to recipes taken earlier through GetCompList become
// invalid.
void SetCompList(std::vector<ItemTable::Recipe> list) {
    Sys().m_aCompList = std::move(list);
}

// A tenth, rounded down, but at least 1 unless ap is 0: 37 gives 3, 5 gives 1.
int CalcGetAP(int ap) {
    return ap == 0 ? 0 : std::max(ap / 10, 1);
}

// Zero means that no offset has been drawn; the next GetMaterialRand draws one.
void InitMaterialSeed() {
    SetSavePrm(GAME::SAVEPRM_MATERIAL, 0);
}

int GetMaterialRand(int n) {
    constexpr int COUNT = MATERIAL_RAND.size();
    // Rand(99) + 1 gives 1 to 99, never the 0 that stands for not drawn, so the offset is drawn
    // once and then kept.
    if (GetSavePrm(GAME::SAVEPRM_MATERIAL) == 0) SetSavePrm(GAME::SAVEPRM_MATERIAL, DefLib::Rand(COUNT - 1) + 1);
    // With an offset of 3, n of 0 reads place 3 and gives 41, and n of 98 wraps to place 1 and
    // gives 94. n must not be negative, or the index could be too.
    return MATERIAL_RAND[(n + GetSavePrm(GAME::SAVEPRM_MATERIAL)) % COUNT];
}

}  // namespace GameLib
