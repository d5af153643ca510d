/*
 * Draws the world picture with its marks and turns drags and taps on it into movements of the
 * field's view. OpenWindow sets up two canvases, whole and zoomed, and StartMode shows one of
 * them. Frame lets the current mode handle the pointer, then switches mode if asked, then redraws
 * the canvas in use. m_Scroll links the two halves: the mode methods set it in zoomed pixels, and
 * DrawWorldMap divides it by the zoom to find the part to show.
 */
#include "screen/CWin_WorldMap.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/DefLib.h"
#include "app/GameLib.h"
#include "base/GAME.h"
#include "base/UTF8.h"
#include "data/PointTable.h"
#include "display/CBmpTable.h"
#include "display/CChrPrm.h"
#include "display/CChrWork.h"
#include "field/FieldLib.h"
#include "input/MouseLib.h"
#include "player/PlayerLib.h"
#include "screen/WinLib.h"
#include "screen/WindowRules.h"

// Three units meet here: the picture's pixels; half pixels, in which a canvas places pictures; and zoomed pixels.
namespace {

constexpr int WIN_XPOS = 0;
constexpr int WIN_YPOS = 4;
constexpr int WIN_WIDTH = 472;
constexpr int WIN_HEIGHT = 406;
constexpr int MAP_INSET = 10;
constexpr int TEXT_HELP = 0;
constexpr int HELP_FONT_SIZE = 14;

constexpr int MAP_SIZE = 350;
constexpr double DOT_SIZE = 2.5;  // pixels to a square
constexpr int ZOOM_RATIO = 4;
constexpr int ZOOM_SIZE = MAP_SIZE / ZOOM_RATIO;
// ZOOM_SIZE is 87, so this is (350 - 87 - 1) * 4 = 1048. There the view starts at picture pixel
// 262 and ends at 348, just inside the picture.
constexpr double ZOOM_MAX = (MAP_SIZE - ZOOM_SIZE - 1) * ZOOM_RATIO;
constexpr double ZOOM_LOOP = 1225;  // a view this far over shows more of the world's start than of its end

// The frame round the field's view, in half pixels.
constexpr int WORLD_AREA_WIDTH = 100;
constexpr int WORLD_AREA_HEIGHT = 53;
constexpr int AREA_X = 12;  // where square (0, 0) lies in the picture
constexpr int AREA_Y = 16;
constexpr CVector2 AREA_MIN = {-10, -6};  // how far a drag takes its corner
constexpr CVector2 AREA_MAX = {603, 655};

constexpr int BLINK_BIT = 16;  // the places and the heroine's mark take turns

// Frames of the marker picture.
enum MarkerKind { HERE, TN, DN };
struct Marker {
    MarkerKind kind = HERE;
    int x = 0;  // in squares
    int y = 0;
};
// clang-format off
constexpr std::array<Marker, 32> POINT_LIST = {{
    {TN, 19, 55},  {TN, 16, 33},   {DN, 6, 54},    {TN, 42, 14},   {DN, 41, 29},  {DN, 46, 32},  {TN, 51, 41},  {DN, 54, 20},
    {TN, 90, 9},   {TN, 56, 10},   {DN, 65, 65},   {TN, 123, 49},  {DN, 7, 2},    {DN, 16, 94},  {TN, 33, 80},  {DN, 33, 103},
    {TN, 19, 109}, {DN, 103, 61},  {TN, 37, 38},   {DN, 79, 90},   {DN, 127, 101}, {DN, 122, 112}, {TN, 103, 118}, {DN, 92, 108},
    {DN, 88, 41},  {DN, 64, 123},  {DN, 126, 69},  {DN, 77, 9},    {DN, 85, 103}, {DN, 14, 121}, {DN, 110, 34}, {DN, 137, 30},
}};
// clang-format on

// Indoors, the point at which the place lies.
int GetPoint() {
    return PlayerLib::IsWorldMap() ? PlayerLib::GetPos() : UTF8::GetPos(PlayerLib::GetMap());
}

// Moves the field's view to a position in half pixels.
void SetScrollPos(double x, double y) {
    // Only outdoors is the field's scroll a position in the world; indoors a drag or tap leaves it
    // alone. A square is 5 half pixels, so dividing by DOT_SIZE gives half squares, and
    // MAPCHIP_HALF turns those into scroll units.
    if (PlayerLib::IsWorldMap()) {
        GameLib::SetScrollPosWorldMap(std::trunc(x * GAME::MAPCHIP_HALF / DOT_SIZE - AREA_X),
                                      std::trunc(y * GAME::MAPCHIP_HALF / DOT_SIZE - AREA_Y));
    }
    GameLib::DrawField();
}

// The zoomed picture opens on the field's view or, indoors, on the view that the place would have.
CVector2 GetZoomStart() {
    // Half a square is 5 zoomed pixels. Indoors at square (42, 14) the view is (64, 17) in half
    // squares, which gives x = 270 and y = -15; SetZoomScroll then raises the y to 0.
    constexpr double PER_HALF_SQUARE = DOT_SIZE * ZOOM_RATIO / 2;
    CVector2 view = {FieldLib::GetScrollX() / GAME::MAPCHIP_HALF, FieldLib::GetScrollY() / GAME::MAPCHIP_HALF};
    if (!PlayerLib::IsWorldMap()) {
        view = {2.0 * PointTable::GetXSqu(GetPoint()) - 20, 2.0 * PointTable::GetYSqu(GetPoint()) - 11};
    }
    const double x = view.x * PER_HALF_SQUARE - 50;
    const double y = view.y * PER_HALF_SQUARE - 100;
    // 1225 is picture pixel 306, which leaves 44 of the 87 shown pixels before the edge. Beyond
    // that the view goes to the start; from 1048 to 1225 SetZoomScroll holds it at the far end.
    return {x > ZOOM_LOOP ? 0 : x, y > ZOOM_LOOP ? 0 : y};
}

void DrawViewFrame(CChrWork& canvas, int left, int top) {
    const auto place = [](double scroll, int origin, int shown) {
        // Half a square is 2.5 half pixels, and the shown offset is doubled because it is in whole
        // pixels. A scroll of 10 half squares with origin 12 and offset 5 gives 25 + 12 - 10 = 27.
        return static_cast<int>(std::trunc(scroll / GAME::MAPCHIP_HALF) * DOT_SIZE + origin - 2 * shown);
    };
    const int x = place(FieldLib::GetScrollX(), AREA_X, left);
    const int y = place(FieldLib::GetScrollY(), AREA_Y, top);
    // The picture is 700 half pixels across. A frame at 650 runs over the edge, so its copy at -50
    // shows the rest at the near side; a copy that lies wholly before the canvas is skipped.
    for (const int copyY : {y, y - 2 * MAP_SIZE}) {
        for (const int copyX : {x, x - 2 * MAP_SIZE}) {
            if (copyX + WORLD_AREA_WIDTH < 0 || copyY + WORLD_AREA_HEIGHT < 0) continue;
            GameLib::WriteImage(canvas, Def::IMG_WORLDMAP_AREA, 0, copyX, copyY, CDrawDisplay::F_TOPLEFT);
        }
    }
}

// A mark that runs over the picture's far edge goes on at the near one, as the land under it does.
void DrawMarker(CChrWork& canvas, const Marker& marker, int left, int top) {
    const int size = DefLib::GetBmpTable().GetImgWidth(Def::IMG_WORLDMAP_POINT);
    // Marks are placed in whole picture pixels, unlike the view's frame. Square 137 lies at 342.5,
    // and its copy at -7.5.
    const double x = DOT_SIZE * marker.x - left;
    const double y = DOT_SIZE * marker.y + 1 - top;
    for (const double copyY : {y, y - MAP_SIZE}) {
        for (const double copyX : {x, x - MAP_SIZE}) {
            if (copyX + size < 0 || copyY + size < 0) continue;
            GameLib::WriteImageNS(canvas, Def::IMG_WORLDMAP_POINT, marker.kind, copyX, copyY, CDrawDisplay::F_TOPLEFT);
        }
    }
}

}  // namespace

void CWin_WorldMap::OpenWindow() {
    // The click that is under way ends here, so that it does not carry over into the map.
    MouseLib::EndClick();
    DefaultOpenPixel(WIN_XPOS, WIN_YPOS, WIN_WIDTH, WIN_HEIGHT, MODE_LT, F_CLOSE_BTN);
    CreateText(1, ALIGN_LEFT);
    InitButton(BTN_COUNT);
    SetArrange(std::array{
        Layout::Button(BTN_MAP, CChrPrm::PRM_WORLDMAP, 0, 0),
        Layout::Button(BTN_AREA, CChrPrm::PRM_BMPAREA, MAP_INSET, MAP_INSET),
        Layout::Button(BTN_AREAS, CChrPrm::PRM_BMPAREA, MAP_INSET, MAP_INSET),
        Layout::Button(BTN_CLOSE, CChrPrm::PRM_BTN_CLOSE, 374, 2),
        Layout::Button(BTN_ZOOM, CChrPrm::PRM_BTM_ZOOM, 374, 100),
        Layout::TextD(TEXT_HELP, {}, 0, 370),
    });
    SetFontSize(TEXT_HELP, HELP_FONT_SIZE);
    if (CChrWork* whole = GetButton(BTN_AREA)) whole->EnableBitmap(MAP_SIZE, MAP_SIZE);
    if (CChrWork* zoomed = GetButton(BTN_AREAS)) {
        zoomed->EnableBitmap(ZOOM_SIZE, ZOOM_SIZE);
        // 87 pixels at 402 percent cover almost 350, where 400 percent would cover only 348.
        zoomed->SetScale(ZOOM_RATIO * 100 + 2);  // a little over, to fill the frame
    }
    m_nDrawCount = 0;
    // The canvases must exist by now, and the mode must be set before drawing, as it decides which
    // canvas is used and from where.
    StartMode(MODE_NORMAL);
    DrawWorldMap();
}

void CWin_WorldMap::Close() {
    MouseLib::ClearMoveVect();
    Close_();
}

void CWin_WorldMap::Frame() {
    if (!IsDrawBody()) return;
    if (IsCancel(BTN_CLOSE)) {
        Close();
        return;
    }
    if (m_nActMode == MODE_NORMAL) {
        Mode_Normal();
    } else {
        Mode_Zoom();
    }
    if (GetPushButton() == BTN_ZOOM) StartMode(m_nActMode == MODE_NORMAL ? MODE_ZOOM : MODE_NORMAL);
    DrawWorldMap();
}

void CWin_WorldMap::StartMode(ActMode mode) {
    const bool zoom = mode == MODE_ZOOM;
    m_nActMode = mode;
    // A drag must not outlive its mode: Mode_Zoom would pan from an m_DragStart that Mode_Normal
    // does not set.
    m_bScroll = false;
    ShowButton(BTN_AREA, !zoom);
    ShowButton(BTN_AREAS, zoom);
    const CVector2 start = zoom ? GetZoomStart() : CVector2{};
    SetZoomScroll(start.x, start.y);
    SetText(TEXT_HELP, zoom ? UTF8::WORLD_ZOOM : UTF8::WORLD_NORMAL);
}

// The view's frame keeps its middle under the pointer, as far as the picture's edges allow.
void CWin_WorldMap::Mode_Normal() {
    // A drag has to begin on the map, but then goes on beyond its edge until the button is
    // released.
    m_bScroll = MouseLib::IsDown() && (m_bScroll || IsPointerOverMap());
    if (!m_bScroll) return;
    const CVector2 pointer = ToMapArea(GetMouseX(), GetMouseY());
    // Doubling turns pixels into half pixels. With the pointer at (175, 175) the frame's corner
    // goes to 350 - 50 = 300 and 350 - 26 = 324.
    SetScrollPos(std::clamp(2 * pointer.x - (WORLD_AREA_WIDTH >> 1), AREA_MIN.x, AREA_MAX.x),
                 std::clamp(2 * pointer.y - (WORLD_AREA_HEIGHT >> 1), AREA_MIN.y, AREA_MAX.y));
}

void CWin_WorldMap::Mode_Zoom() {
    const CVector2 pointer = ToMapArea(GetMouseX(), GetMouseY());
    if (m_bScroll) {
        // The pan is measured from where the drag began, not from the last frame, so nothing is
        // lost when the scroll is held at an edge. From a base of 400, moving the pointer 30 to
        // the right gives 370, and the picture follows the pointer.
        SetZoomScroll(m_ScrollBase.x - (pointer.x - m_DragStart.x), m_ScrollBase.y - (pointer.y - m_DragStart.y));
        m_bScroll = MouseLib::IsDown();
    } else if (MouseLib::IsClick()) {
        MouseLib::EndClick();
        if (!IsPointerOverMap()) return;
        // Pointer plus scroll is a zoomed position, and two zoomed pixels make one half pixel. The
        // frame is 200 zoomed pixels wide, so taking off WORLD_AREA_WIDTH, 100, centres it.
        // Pointer 175 with scroll 400 gives 237.5, whose middle, 287.5, is the tapped point.
        SetScrollPos((pointer.x + m_Scroll.x - WORLD_AREA_WIDTH) * 0.5,
                     (pointer.y + m_Scroll.y - WORLD_AREA_HEIGHT) * 0.5);
    } else if (MouseLib::IsDown() && IsPointerOverMap()) {
        m_bScroll = true;
        m_DragStart = pointer;
        m_ScrollBase = m_Scroll;
    }
}

void CWin_WorldMap::SetZoomScroll(double x, double y) {
    m_Scroll = {std::clamp(x, 0.0, ZOOM_MAX), std::clamp(y, 0.0, ZOOM_MAX)};
}

CVector2 CWin_WorldMap::ToMapArea(double x, double y) const {
    // The result counts from the canvas's corner, which lies MAP_INSET inside the window's body.
    return {x - GetBodyXPos() - MAP_INSET, y - GetBodyYPos() - MAP_INSET};
}

bool CWin_WorldMap::IsPointerOverMap() const {
    const CVector2 pointer = ToMapArea(GetMouseX(), GetMouseY());
    return pointer.x >= 0 && pointer.x < MAP_SIZE && pointer.y >= 0 && pointer.y < MAP_SIZE;
}

void CWin_WorldMap::DrawWorldMap() {
    CChrWork* canvas = GetButton(m_nActMode == MODE_ZOOM ? BTN_AREAS : BTN_AREA);
    if (!canvas) return;
    const int left = static_cast<int>(m_Scroll.x / ZOOM_RATIO);
    const int top = static_cast<int>(m_Scroll.y / ZOOM_RATIO);
    // The land is drawn first, so that the view's frame and the marks lie on top of it.
    canvas->WriteBitmapClip(Def::IMG_WORLDMAP, 0, 0, left, top, MAP_SIZE, MAP_SIZE);
    if (PlayerLib::IsWorldMap()) DrawViewFrame(*canvas, left, top);
    // Draws 0 to 15 show the places, 16 to 31 the heroine's mark, and so on in turn.
    if ((m_nDrawCount & BLINK_BIT) == 0) {
        for (const Marker& marker : POINT_LIST) DrawMarker(*canvas, marker, left, top);
    } else {
        DrawMarker(*canvas, {HERE, PointTable::GetXSqu(GetPoint()), PointTable::GetYSqu(GetPoint())}, left, top);
    }
    ++m_nDrawCount;
}

void WinLib::OpenWorld() {
    WindowRules::OpenIfClosed(Sys().m_winWorld);
}

void WinLib::CloseWorld() {
    WindowRules::Close(Sys().m_winWorld);
}

bool WinLib::IsCloseWorld() {
    return WindowRules::IsClosed(Sys().m_winWorld);
}
