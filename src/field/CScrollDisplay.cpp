/*
 * Builds one frame of the field per call of Draw, which picks a swirl step, a red flash, or a View
 * made for that frame alone. A View takes map positions in screen pixels, subtracts the scroll and
 * halves the result for the canvas. Its steps run from back to front, and DrawMap must come first,
 * because it collects the structures that DrawStruct later lays over the characters. Between
 * frames the swirl counter, the copied frame and the flash flags in GameLib carry the state, and
 * the swirl also builds on what the canvas still holds.
 */
#include "field/CScrollDisplay.h"

#include <algorithm>
#include <vector>

#include "actor/CBChrManage.h"
#include "app/DefLib.h"
#include "app/GameLib.h"
#include "app/Main.h"
#include "base/GAME.h"
#include "data/PointTable.h"
#include "display/CBmpTable.h"
#include "field/CMapArrowManage.h"
#include "field/MapTable.h"
#include "platform/Bitmap.h"
#include "player/PlayerLib.h"

namespace {

using platform::Bitmap;
using platform::IntRect;
using platform::Matrix;

constexpr int SQUARE = GAME::MAPCHIP_SIZE;
// One more than the division gives, because a scroll between two squares shows a part of a square
// at either edge.
constexpr int VIEW_COLUMNS = Def::SCR_WIDTH / SQUARE + 1;
constexpr int VIEW_ROWS = Def::SCR_HEIGHT / SQUARE + 1;
constexpr int STRUCT_ADD_YLOOP = 3;  // rows below the view whose structures may reach into it

// Where a character's parts lie from its cell, in screen pixels.
constexpr int BODY_Y = 16;
constexpr int SHADOW_Y = 18;
constexpr int BIG_SHADOW_Y = 8;
constexpr int STAR_X = -26;
constexpr int STAR_Y = 24;
constexpr int STAR_FRAMES = 6;

constexpr int FLAG_FRAME_LAND = 1;
constexpr int FLAG_FRAME_SEA = 2;

constexpr int SWIRL_DELAY = 2;  // the counter's value in the last plain frame
constexpr double SWIRL_GROWTH = 0.2;
constexpr double SWIRL_TURN = 0.05;  // radians
constexpr double SWIRL_ALPHA = 0.2;

// Screen pixels to canvas pixels. Rounding down keeps a figure's steps even as it crosses the edge of the screen.
constexpr int Half(int pixels) {
    return pixels >> 1;
}

// Plain division rounds toward zero, which is wrong for squares left of or above the map: -1 / 16
// gives 0, and the negative remainder corrects it to -1. The divisor must be positive.
constexpr int FloorDiv(int value, int divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

// The sheet is stored at canvas size, so a chip is half a square each way. If a sheet row held 16
// chips, chip 35 would lie in column 3 of row 2.
IntRect ChipRect(int chip) {
    constexpr int SIZE = Half(SQUARE);
    return {chip % GAME::MAPCHIP_CHIP_WCOUNT * SIZE, chip / GAME::MAPCHIP_CHIP_WCOUNT * SIZE, SIZE, SIZE};
}

// The layer flags count as 10 and 100 pixels of depth. The slot keeps any two keys apart.
int DepthKey(const CBChrWork& work) {
    // The height counts in thousands and the slot fills the digits below, so slots must stay under
    // 1000. Slot 210 at height 64 gives 64210, or 74210 with BCHR_UEKASANE. With BCHR_SITAKASANE
    // alone the height is left out, and a bare 210 sorts behind figures further down the map.
    constexpr int PER_PIXEL = 1000;
    int key = work.m_nWorkNo;
    if (!work.GetFlag(Def::BCHR_SITAKASANE)) key += work.GetFieldDrawY() * PER_PIXEL;
    if (work.GetFlag(Def::BCHR_UEKASANE)) key += 10 * PER_PIXEL;
    if (work.GetFlag(Def::BCHR_UEUEKASANE)) key += 100 * PER_PIXEL;
    return key;
}

// Moves a box of the looping world to the copy that the view may show.
int WrapIntoView(int position, int scroll, int viewSize, int mapSquares) {
    // Shifts by one map size at most, so position and scroll must not be further apart than that.
    // On a world 3200 pixels wide, scrolled to 3000, a box at 40 becomes 3240 and shows 240 pixels
    // into the view. The margin on the near side keeps a box that is still partly visible where it
    // is.
    if (position - scroll < -GAME::MAPPOINT_CHIP_SIZE) position += mapSquares * SQUARE;
    if (position - scroll >= viewSize) position -= mapSquares * SQUARE;
    return position;
}

// A small sample of a chip, for the overview.
void DrawChipW(const Bitmap& sheet, int chip, int column, int row) {
    constexpr int SIZE = Def::WORLDMAP_CHIPSIZE;
    const IntRect whole = ChipRect(chip);
    GameLib::GetWallScreen().Copy(sheet, {whole.x, whole.y, SIZE, SIZE}, column * SIZE, row * SIZE);
}

// A request lasts two frames: the first call trades SYS_REDFLASH for SYS_REDFLASH2, the second
// drops that one, and both paint the canvas red. True tells Draw to leave the field out.
bool DrawRedFlash() {
    if (GameLib::GetSysFlag(Def::SYS_REDFLASH)) {
        GameLib::ResetSysFlag(Def::SYS_REDFLASH);
        GameLib::SetSysFlag(Def::SYS_REDFLASH2);
    } else if (GameLib::GetSysFlag(Def::SYS_REDFLASH2)) {
        GameLib::ResetSysFlag(Def::SYS_REDFLASH2);
    } else {
        return false;
    }
    CScrollDisplay::Clear(Def::COLOR_RED);
    return true;
}

// One frame of the field. Positions are the map's pixels.
class View {
public:
    View(Bitmap& canvas, int scrollX, int scrollY) : m_Canvas(canvas), m_nScrollX(scrollX), m_nScrollY(scrollY) {}

    void DrawMap();
    void DrawChr();
    void DrawStruct();
    void DrawPoint();
    void DrawArrow();

private:
    // Scale and alpha are percentages. The defaults stand for an unchanged frame, which DrawChar
    // recognises by comparison and copies without a transform.
    struct Look {
        double scale = 100;
        int alpha = 100;
        bool flip = false;
        bool add = false;

        bool operator==(const Look&) const = default;
    };
    // The position is the corner of the chip's square in map pixels; DrawStruct adds the
    // structure's own offset.
    struct Placed {
        const WorldData::Structure* structure = nullptr;
        int x = 0;
        int y = 0;
    };

    std::vector<const CBChrWork*> SortChr();
    void DrawChip(int chip, int x, int y);
    void DrawPointChip(int point, int x, int y);
    void DrawArrowPattern(const CMapArrow& arrow, int x, int y);
    void DrawChar(int image, int pattern, int x, int y, const Look& look);
    void DrawChar(int image, int pattern, int x, int y) { DrawChar(image, pattern, x, y, Look{}); }
    void DrawRender(const Bitmap& sheet, const IntRect& frame, int left, int top, const Look& look);
    void DrawIcon(int image, int frame, int size, int x, int y);
    int WrapX(int x) const { return WrapIntoView(x, m_nScrollX, Def::SCR_WIDTH, MapTable::GetXNum()); }
    int WrapY(int y) const { return WrapIntoView(y, m_nScrollY, Def::SCR_HEIGHT, MapTable::GetYNum()); }

    Bitmap& m_Canvas;
    CBmpTable& m_Bmp = DefLib::GetBmpTable();
    // Members are initialised in the order of their declaration, so m_Bmp has to stay above this
    // line.
    const Bitmap& m_Chips = m_Bmp.GetBmpData(Def::IMG_MAP_CHIP);
    int m_nScrollX;
    int m_nScrollY;
    // Nothing empties this list, so a View serves one frame; a second DrawMap would add its
    // structures to the first one's.
    std::vector<Placed> m_aStruct;
};

void View::DrawMap() {
    const int left = FloorDiv(m_nScrollX, SQUARE);
    const int top = FloorDiv(m_nScrollY, SQUARE);
    for (int row = top; row <= top + VIEW_ROWS + STRUCT_ADD_YLOOP; ++row) {
        // One column more on the left, since a structure standing just outside the view may reach
        // into it.
        for (int column = left - 1; column <= left + VIEW_COLUMNS; ++column) {
            const int chip = MapTable::Get(column, row);
            // Chip 0 paints nothing, so the canvas keeps what it held there.
            if (chip == 0) continue;
            const int x = column * SQUARE;
            const int y = row * SQUARE;
            DrawChip(chip, x, y);
            if (const auto* structure = MapTable::GetStructure(chip)) m_aStruct.push_back({structure, x, y});
        }
    }
}

void View::DrawChip(int chip, int x, int y) {
    m_Canvas.Copy(m_Chips, ChipRect(chip), Half(x - m_nScrollX), Half(y - m_nScrollY));
}

// The works that show, from back to front. Their shadows are drawn on the way, so that all lie under every figure.
std::vector<const CBChrWork*> View::SortChr() {
    std::vector<const CBChrWork*> shown;
    for (const CBChrWork& work : Sys().m_BChr->Slots(Def::START_FIELD_BWORK, Def::END_FLDEFC_BWORK)) {
        // A work above the map's top edge is dropped together with its shadow, which also keeps
        // negative heights out of DepthKey.
        if (!work.IsUse() || work.GetFlag(Def::BCHR_NODISP) || work.GetFieldDrawY() < 0) continue;
        shown.push_back(&work);
        if (!work.GetFlag(Def::BCHR_SHADOW)) continue;
        DrawChar(work.GetShadowPattern(), 0, work.GetFieldDrawX(),
                 work.GetFieldDrawY() + (work.IsBigSize() ? BIG_SHADOW_Y : SHADOW_Y));
    }
    std::ranges::sort(shown, {}, [](const CBChrWork* work) { return DepthKey(*work); });

    return shown;
}

void View::DrawChr() {
    for (const CBChrWork* work : SortChr()) {
        const int x = work->GetFieldDrawX();
        const int y = work->GetFieldDrawY();
        // m_nOffsY moves the figure alone: its shadow, its star and its place in the depth order
        // still follow GetFieldDrawY.
        DrawChar(work->GetDisplayChrH(), work->GetDisplayChrL(), x, static_cast<int>(y + work->m_nOffsY + BODY_Y),
                 {work->m_nScale, work->m_nAlpha, work->GetFlag(Def::BCHR_FLIPH), work->GetFlag(Def::BCHR_ADD)});
        // Drawn right after its own figure, so figures nearer the front can cover the star. The
        // game count picks the frame: 20 % 6 shows frame 2.
        if (work->IsVisit())
            DrawChar(Def::IMG_FIELD_STAR, GameLib::GetGameCount() % STAR_FRAMES, x + STAR_X, y + STAR_Y);
    }
}

void View::DrawStruct() {
    // The list is in row order, so a structure further down covers one behind it.
    for (const auto& [structure, x, y] : m_aStruct) {
        DrawChar(structure->image, structure->pattern, x + structure->dx, y + structure->dy);
    }
}

void View::DrawPoint() {
    for (int point = 0; point < PointTable::POINT_COUNT; ++point) {
        // Wrapping has to come before the IsDraw test, or a point just across the world's seam
        // would be culled although its copy is in view.
        const int x = WrapX(PointTable::GetXPos(point));
        const int y = WrapY(PointTable::GetYPos(point));
        if (PointTable::IsDraw(x, y, m_nScrollX, m_nScrollY)) DrawPointChip(point, x, y);
    }
}

void View::DrawPointChip(int point, int x, int y) {
    constexpr int FLAG_INSET = GAME::MAPPOINT_CHIP_SIZE - Def::MAP_POINT_FLAG_SIZE;  // into the bottom right corner
    DrawIcon(Def::IMG_MAP_POINT, PointTable::GetIcon(point), GAME::MAPPOINT_CHIP_SIZE, x, y);
    // The flag goes on the heroine's point alone, after the icon so that it lies on top.
    if (point != PlayerLib::GetPos()) return;
    DrawIcon(Def::IMG_MAP_POINT_FLAG, PointTable::IsSea(point) ? FLAG_FRAME_SEA : FLAG_FRAME_LAND,
             Def::MAP_POINT_FLAG_SIZE, x + FLAG_INSET, y + FLAG_INSET);
}

void View::DrawArrow() {
    static_assert(GAME::MAPARROW_CHIP_SIZE == GAME::MAPPOINT_CHIP_SIZE, "arrows are wrapped and culled as points are");
    for (const CMapArrow& arrow : GameLib::GetArrow().Arrows()) {
        // The fixed offset is added before wrapping, so that the corner which is tested is the one
        // that is drawn.
        const int x = WrapX(arrow.m_nXPos + GAME::ARROW_ADD_XPOS);
        const int y = WrapY(arrow.m_nYPos + GAME::ARROW_ADD_YPOS);
        if (PointTable::IsDraw(x, y, m_nScrollX, m_nScrollY)) DrawArrowPattern(arrow, x, y);
    }
}

void View::DrawArrowPattern(const CMapArrow& arrow, int x, int y) {
    DrawIcon(arrow.GetImage(), arrow.GetDrawAngle(), GAME::MAPARROW_CHIP_SIZE, x, y);
}

// A square frame of `size` screen pixels, by its corner.
void View::DrawIcon(int image, int frame, int size, int x, int y) {
    // Frames are stacked downwards in the sheet at canvas size: for size 48, frame 2 is the
    // 24-pixel square that starts at row 48.
    const int side = Half(size);
    m_Canvas.Copy(m_Bmp.GetBmpData(image), {0, frame * side, side, side}, Half(x - m_nScrollX), Half(y - m_nScrollY));
}

// A frame centred on the cell whose corner is (x, y).
void View::DrawChar(int image, int pattern, int x, int y, const Look& look) {
    // Nothing would show, and a negative scale would mirror the frame.
    if (look.scale <= 0 || look.alpha <= 0) return;
    const int width = m_Bmp.GetImgWidth(image);
    const int height = m_Bmp.GetImgHeight(image);
    // Frame sizes are canvas pixels, so `size` is also half the width on screen, and the centre
    // falls one SQUARE in from the corner. With a SQUARE of 16, a frame 24 wide gets 16 - 24 = -8
    // and covers -8 to 40 around 16. Dropping the lowest bit of an odd size keeps the unscaled
    // inset off half canvas pixels.
    const auto inset = [&look](int size) { return static_cast<int>(SQUARE - (size & ~1) * look.scale / 100); };
    const int left = Half(x - m_nScrollX + inset(width));
    const int top = Half(y - m_nScrollY + CBmpTable::GetAddY(image) + inset(height));
    const Bitmap& sheet = m_Bmp.GetBmpData(image);
    const IntRect frame = {0, height * pattern, width, height};
    if (look == Look{}) {
        m_Canvas.Copy(sheet, frame, left, top);
    } else {
        DrawRender(sheet, frame, left, top, look);
    }
}

void View::DrawRender(const Bitmap& sheet, const IntRect& frame, int left, int top, const Look& look) {
    const double zoom = look.scale / 100;
    // A negative horizontal scale mirrors the frame to the left of its origin, so the translation
    // adds the drawn width again. With width 24, zoom 1 and left 10, the frame's left edge lands
    // on 34 and its right edge on 10.
    const Matrix place = Matrix::Scaling(look.flip ? -zoom : zoom, zoom)
                             .Then(Matrix::Translation(look.flip ? left + frame.w * zoom : left, top));
    m_Canvas.Draw(sheet, frame, place,
                  {.alpha = look.alpha / 100.0, .blend = look.add ? platform::Blend::Add : platform::Blend::Normal});
}

}  // namespace

CScrollDisplay::CScrollDisplay() = default;
// Defined here and not in the header, because destroying the unique_ptr needs the complete Bitmap
// type.
CScrollDisplay::~CScrollDisplay() = default;

void CScrollDisplay::Draw(double scrollX, double scrollY) {
    Bitmap& canvas = GameLib::GetWallScreen();
    // The counter rests at 0, where the first test stops it from advancing. StartEncount makes it
    // 1, the next frame raises it to 2 and is drawn as usual, and 3 is the first swirl step. A
    // flash requested meanwhile keeps its flags until the swirl has ended.
    if (m_nEncount > 0 && ++m_nEncount > SWIRL_DELAY) {
        DrawEncount(canvas);
        return;
    }
    if (DrawRedFlash()) return;

    // An even scroll keeps the chips and the characters on the same canvas pixels.
    View view(canvas, static_cast<int>(scrollX) & ~1, static_cast<int>(scrollY) & ~1);
    view.DrawMap();
    view.DrawChr();
    view.DrawStruct();
    if (GameLib::IsPointField()) {
        view.DrawPoint();
        view.DrawArrow();
    }
}

void CScrollDisplay::DrawWorldMap(int chipX, int chipY) {
    const Bitmap& sheet = DefLib::GetBmpTable().GetBmpData(Def::IMG_MAP_CHIP);
    // Whatever the samples leave uncovered stays red. GetW wraps, so the corner may lie beyond the
    // world's edge.
    Clear(Def::COLOR_RED);
    for (int row = 0; row < Def::WORLDMAP_DISP_YNUM; ++row) {
        for (int column = 0; column < Def::WORLDMAP_DISP_XNUM; ++column) {
            DrawChipW(sheet, MapTable::GetW(column + chipX, row + chipY), column, row);
        }
    }
}

void CScrollDisplay::Clear(std::uint32_t colour) {
    GameLib::GetWallScreen().Clear(colour);
}

// Calling this during a swirl starts it afresh: one plain frame, then a new copy that replaces the
// old one.
void CScrollDisplay::StartEncount() {
    m_nEncount = 1;
}

// The swirl has no end of its own; until this call the counter goes on growing and the field stays
// hidden.
void CScrollDisplay::EndEncount() {
    m_nEncount = 0;
    m_EncountBmp.reset();
}

// Ever larger, turning copies of the last plain frame pile up on the canvas.
void CScrollDisplay::DrawEncount(Bitmap& canvas) {
    // A quarter of the screen's width is the middle of a canvas of half that width.
    constexpr double CENTRE_X = Def::SCR_WIDTH / 4.0;
    constexpr double CENTRE_Y = Def::SCR_HEIGHT / 4.0;
    const int step = m_nEncount - SWIRL_DELAY;
    // The copy must be taken before this step draws, while the canvas still holds the plain frame.
    // Later steps reuse it, so they cannot run unless step 1 has.
    if (step == 1) m_EncountBmp = std::make_unique<Bitmap>(canvas);
    // Step 1 enlarges to 1.2 and turns by 0.05 radians, step 5 to 2.0 and 0.25. Moving the centre
    // to the origin first makes both act around the middle of the canvas.
    const double zoom = 1 + SWIRL_GROWTH * step;
    const Matrix place = Matrix::Translation(-CENTRE_X, -CENTRE_Y)
                             .Then(Matrix::Scaling(zoom, zoom))
                             .Then(Matrix::Rotation(SWIRL_TURN * step))
                             .Then(Matrix::Translation(CENTRE_X, CENTRE_Y));
    canvas.Draw(*m_EncountBmp, m_EncountBmp->Area(), place,
                {.alpha = SWIRL_ALPHA, .blend = platform::Blend::Add, .smooth = true});
}
