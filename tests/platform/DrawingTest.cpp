/*
 * Tests the drawing layer from single pixels up to whole trees of nodes. Bitmap comes first, with
 * placing, blending and its fast loops, then the order, looks and size of nodes, and then text and
 * captures. Small pictures are compared as strings of letters or exact colours. A node has no
 * picture of its own to read, so it is drawn through Stage::Picture or RenderTree and judged by
 * the pixels. The same paint and clip rules run through all of it.
 */
#include <gmock/gmock.h>
#include <pixman.h>

#include <climits>
#include <numbers>
#include <random>

#include "platform/Assets.h"
#include "platform/BitmapNode.h"
#include "platform/Font.h"
#include "platform/Stage.h"
#include "platform/SymbolNode.h"
#include "platform/TextField.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Argb BLACK = 0xFF000000, RED = 0xFFFF0000, GREEN = 0xFF00FF00, BLUE = 0xFF0000FF, WHITE = 0xFFFFFFFF;

// The four corners differ, so any mirroring or turning shows: the plain picture reads rg/bw.
Bitmap Quarters() {
    Bitmap bitmap(2, 2, RED);
    bitmap.Fill({1, 0, 1, 1}, GREEN);
    bitmap.Fill({0, 1, 1, 1}, BLUE);
    bitmap.Fill({1, 1, 1, 1}, WHITE);
    return bitmap;
}

// Rows joined by '/', a letter to a colour.
std::string Sketch(const Bitmap& bitmap) {
    std::string sketch;
    for (int y = 0; y < bitmap.Height(); y++) {
        if (y > 0) sketch += '/';
        for (int x = 0; x < bitmap.Width(); x++) {
            // A clear pixel is a dot, and a colour outside the five becomes a question mark, so an
            // unwanted blend cannot pass for a plain colour.
            const Argb c = bitmap.Pixel(x, y);
            sketch += c == RED ? 'r' : c == GREEN ? 'g' : c == BLUE ? 'b' : c == WHITE ? 'w' : c == 0 ? '.' : '?';
        }
    }
    return sketch;
}

TEST(Bitmap, PlacesAndClipsTheSource) {
    const struct {
        // The corner of this area, not of the bitmap, lands on the origin of the matrix. An area
        // from (1, -1) therefore leaves row 0 empty, puts green in row 1 and white in row 2, and
        // the part beyond the bitmap draws nothing. The area of INT_MAX has to be cut down without
        // overflowing.
        IntRect from;
        // Half pixels go down, so a shift by (0.5, 1.5) draws at (0, 1). A negative scale mirrors,
        // a scale of 0 draws nothing, and the quarter turn is clockwise, giving br/wg.
        Matrix place;
        // The clip is given in pixels of the target. Here it keeps columns 1 and 2 and the rows
        // from 1 down, and its height may run past the target.
        std::optional<IntRect> clip;
        const char* sketch;
    } cases[] = {
        {{0, 0, 2, 2}, Matrix::Translation(1, 1), {}, "..../.rg./.bw./...."},
        {{0, 0, 2, 2}, Matrix::Translation(-1, 3), {}, "..../..../..../g..."},
        {{0, 0, 2, 2}, Matrix::Translation(0.5, 1.5), {}, "..../rg../bw../...."},
        {{1, -1, 9, 9}, {}, {}, "..../g.../w.../...."},
        {{0, 2, 2, 2}, {}, {}, "..../..../..../...."},
        {{0, 0, INT_MAX, INT_MAX}, Matrix::Translation(1e18, 0), {}, "..../..../..../...."},
        {{0, 0, 2, 2}, Matrix::Scaling(2, 2), {}, "rrgg/rrgg/bbww/bbww"},
        {{0, 0, 2, 2}, Matrix::Scaling(2, 2), IntRect{1, 1, 2, 9}, "..../.rg./.bw./.bw."},
        {{0, 0, 2, 2}, Matrix::Scaling(0, 2), {}, "..../..../..../...."},
        {{0, 1, 2, 1}, {-1, 0, 0, 1, 2, 0}, {}, "wb../..../..../...."},
        {{0, 0, 2, 2}, {1, 0, 0, -1, 0, 2}, {}, "bw../rg../..../...."},
        {{0, 0, 2, 2},
         Matrix::Rotation(std::numbers::pi / 2).Then(Matrix::Translation(2, 0)),
         {},
         "br../wg../..../...."},
    };
    for (const auto& c : cases) {
        Bitmap target(4, 4);
        target.Draw(Quarters(), c.from, c.place, {.clip = c.clip});
        EXPECT_EQ(Sketch(target), c.sketch);
    }
}

TEST(Bitmap, BlendsAndTintsWithSaturation) {
    // The source has red 20, green 60 and blue C0 in hex, over a grey of 80. Adding gives A0, E0
    // and 140, which stops at FF; subtracting gives 60, 20 and a blue below zero, which stops at
    // 0. At half strength red is the mean of 20 and 80, which is 50. The factors and offsets work
    // on the source before it is laid on, and stop at the same limits.
    const struct {
        Paint paint;
        Argb result;
    } cases[] = {
        {{}, 0xFF2060C0},
        {{.alpha = 0.5}, 0xFF5070A0},
        {{.blend = Blend::Add}, 0xFFA0E0FF},
        {{.blend = Blend::Subtract}, 0xFF602000},
        {{.alpha = 0.5, .blend = Blend::Subtract}, 0xFF705020},
        {{.red = 3, .green = 3, .blue = 0.25}, 0xFF60FF30},
        {{.offset = {-64, 16, 100}}, 0xFF0070FF},
    };
    const Bitmap source(1, 1, 0xFF2060C0);
    for (const auto& c : cases) {
        Bitmap target(1, 1, 0xFF808080);
        target.Draw(source, source.Area(), {}, c.paint);
        EXPECT_EQ(target.Pixel(0, 0), c.result);
    }

    Bitmap replaced(1, 1, RED);
    // A fill replaces and does not blend, so half-clear blue leaves no trace of the red below.
    replaced.Fill(replaced.Area(), 0x800000FF);
    EXPECT_EQ(replaced.Pixel(0, 0), 0x800000FF);
}

// Premultiplied colours, with opaque rows, clear rows and rows of every alpha.
Bitmap Speckled(int width, int height, unsigned seed, bool opaque = false) {
    // The same seed gives the same picture, which is how the next test gets two equal backgrounds.
    std::mt19937 dice(seed);
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            const std::uint32_t alpha = y % 3 == 0 || opaque ? 255 : y % 3 == 1 ? dice() % 256 : (x % 5 == 0 ? 255 : 0);
            // In premultiplied colours no channel may be larger than the alpha, so each is rolled
            // between 0 and the alpha.
            const auto channel = [&] { return alpha == 0 ? 0 : dice() % (alpha + 1); };
            bitmap.Data()[y * width + x] = alpha << 24 | channel() << 16 | channel() << 8 | channel();
        }
    }
    return bitmap;
}

// Bitmap draws small and enlarged pictures with loops of its own; pixman, asked directly, must agree to the bit.
TEST(Bitmap, OwnLoopsDrawAsPixmanDoes) {
    const struct {
        double scaleX, scaleY, x, y;
        // Each clip must lie inside both the 70 x 40 target and the drawn picture. Pixman writes
        // straight into the target's memory, and beyond the picture it would repeat the edge
        // pixels where Bitmap draws nothing.
        IntRect clip;
        bool opaque = false;
    } cases[] = {
        {1, 1, -5, -3, {0, 0, 70, 40}, true}, {1, 1, 3, 5, {3, 5, 17, 11}},     {2, 2, 0, 0, {0, 0, 39, 30}},
        {2, 2, 1, 0, {2, 1, 33, 29}},         {2, 2, 0.5, 1.5, {1, 2, 30, 20}}, {2, 2, -3.25, 2.125, {0, 3, 30, 20}},
        {4, 2, 0, 0, {0, 0, 64, 28}},         {-1, 1, 20, 0, {1, 0, 19, 15}},   {2, -2, 1, 30, {1, 1, 30, 28}},
        {1, 2, 0, 0, {0, 0, 20, 30}},
    };
    const Bitmap speckled = Speckled(20, 15, 1);
    const Bitmap opaque = Speckled(100, 60, 3, true);
    for (const auto& c : cases) {
        const Bitmap& source = c.opaque ? opaque : speckled;
        const Matrix place = Matrix::Scaling(c.scaleX, c.scaleY).Then(Matrix::Translation(c.x, c.y));
        Bitmap drawn = Speckled(70, 40, 2);
        drawn.Draw(source, source.Area(), place, {.clip = c.clip});

        Bitmap expected = Speckled(70, 40, 2);
        // Pixman wants a pointer it could write through, but it only reads from a source. Row
        // lengths are given in bytes, four to a pixel.
        auto* in = pixman_image_create_bits(PIXMAN_a8r8g8b8, source.Width(), source.Height(),
                                            const_cast<std::uint32_t*>(source.Data()), source.Width() * 4);
        // This image begins at the clip's corner inside the target and covers only the clip, but
        // it steps by the target's full row length.
        auto* out =
            pixman_image_create_bits(PIXMAN_a8r8g8b8, c.clip.w, c.clip.h,
                                     expected.Data() + c.clip.y * expected.Width() + c.clip.x, expected.Width() * 4);
        // Pixman maps target pixels back to the source, so this is the inverse of the placing,
        // seen from the clip's corner. With a scale of 2, a shift of 1 and a clip at 2 it starts
        // at (2 - 1) / 2 = 0.5.
        const pixman_transform_t back = {
            {{pixman_double_to_fixed(1 / c.scaleX), 0, pixman_double_to_fixed((c.clip.x - c.x) / c.scaleX)},
             {0, pixman_double_to_fixed(1 / c.scaleY), pixman_double_to_fixed((c.clip.y - c.y) / c.scaleY)},
             {0, 0, pixman_fixed_1}}};
        pixman_image_set_transform(in, &back);
        pixman_image_set_filter(in, PIXMAN_FILTER_NEAREST, nullptr, 0);
        pixman_image_set_repeat(in, PIXMAN_REPEAT_PAD);
        pixman_image_composite32(PIXMAN_OP_OVER, in, nullptr, out, 0, 0, 0, 0, 0, 0, c.clip.w, c.clip.h);
        // The images only borrow the pixels, so letting them go leaves the bitmaps whole.
        pixman_image_unref(in);
        pixman_image_unref(out);
        EXPECT_TRUE(drawn == expected) << "scaled " << c.scaleX << " x " << c.scaleY << " at " << c.x << ", " << c.y;
    }
}

TEST(DisplayTree, OrdersChildrenAndPassesLooksDown) {
    Stage stage;
    Node group;
    Node red;
    red.AddShape({{0, 0, 4, 4}, RED});
    stage.AddChild(group);
    group.AddChild(red);
    group.SetPosition(10, 170);
    // The picture starts at row 164 of the stage, so the group at (10, 170) appears at (10, 6).
    // The argument steps along the diagonal from the group's corner.
    const auto seen = [&stage](int x) { return stage.Picture(164).Pixel(10 + x, 6 + x); };
    {
        Node blue;
        // The green outline is 2 pixels wide and lies outside the square, where seen(-1) finds it.
        blue.AddShape({{0, 0, 4, 4}, BLUE, GREEN, 2});
        group.AddChild(blue);
        EXPECT_EQ(seen(2), BLUE);
        EXPECT_EQ(seen(-1), GREEN);
        // Adding a child a second time moves it to the front, so red now covers blue.
        group.AddChild(red);
        EXPECT_EQ(seen(2), RED);
    }
    // Blue has gone out of scope and must have left the tree by itself, outline included.
    EXPECT_EQ(seen(-1), BLACK);

    // Looks set on the group must reach its child: half of red over black is 80 in hex, and the
    // offset further down fills green and blue up to white.
    group.SetOpacity(0.5);
    EXPECT_EQ(seen(0), 0xFF800000);
    group.SetOpacity(1);
    group.SetColorOffset({0, 255, 255});
    EXPECT_EQ(seen(0), WHITE);

    group.SetColorOffset({});
    stage.AddShape({{0, 0, 800, 800}, WHITE});
    group.SetDropShadow(DropShadow{2, 2, 1});
    // The red square covers 0 to 3 and its shadow, moved by 2, covers 2 to 5, so only the shadow
    // is seen here.
    EXPECT_EQ(seen(5), BLACK);
    group.SetVisible(false);
    EXPECT_EQ(seen(0), WHITE);
}

TEST(DisplayTree, SizeIsDeclaredBoundsAfterScale) {
    Node holder;
    BitmapNode clear(30, 20);
    clear.SetPosition(6, 6);
    holder.AddShape({{0, 0, 10, 40}});
    holder.AddChild(clear);
    holder.SetScaling(2, 0.5);
    // The clear bitmap and the shape without a colour both count. Together they reach 6 + 30 = 36
    // across and 40 down, which the scale turns into 72 and 20.
    EXPECT_EQ(holder.DisplayedWidth(), 72);
    EXPECT_EQ(holder.DisplayedHeight(), 20);
    holder.SetRotation(90);
    EXPECT_NEAR(holder.DisplayedWidth(), 20, 1e-9);
}

TEST(DisplayTree, SymbolLoopsUntilAFrameIsChosen) {
    const auto assets = EmbeddedAssets();
    // Frames count from 0, so choosing frame 2 below needs a symbol with at least three.
    const auto animated = std::ranges::find_if(assets, [](const Asset& asset) { return asset.frames > 2; });
    ASSERT_NE(animated, assets.end());
    SymbolNode symbol(animated->name);
    // A full round leads back to frame 0, and one more hold leads to frame 1.
    for (int tick = 0; tick < (animated->frames + 1) * animated->hold; tick++) symbol.AdvanceTree();
    EXPECT_EQ(symbol.CurrentFrame(), 1);
    symbol.StopAt(2);
    for (int tick = 0; tick < animated->hold; tick++) symbol.AdvanceTree();
    EXPECT_EQ(symbol.CurrentFrame(), 2);
}

// The columns between the first and the last with ink in them.
IntRect Ink(const TextField& field) {
    Bitmap paper(200, 40);
    field.RenderTree(paper);
    RealRect ink;
    for (int y = 0; y < paper.Height(); y++) {
        for (int x = 0; x < paper.Width(); x++) {
            // The box grows in both directions, so its height can be used as well as its columns.
            if (paper.Pixel(x, y) != 0) ink = ink.Union(RealRect::Of({x, y, 1, 1}));
        }
    }
    return ink.Pixels();
}

TEST(Text, HasFixedPitchAndStaysInItsBox) {
    // The two wide characters take 20 pixels each and the two Latin letters 10 each.
    EXPECT_EQ(TextWidth(u"宝箱Wi", 20), 60);
    EXPECT_TRUE(HasGlyph(u'勇'));

    TextField field;
    field.SetBox(100, 24);
    field.SetFormat({.size = 20});
    field.SetText(u"国");
    const IntRect left = Ink(field);
    // The ink is left unchanged by the cut, so it lies wholly inside the 20 pixel square behind a
    // margin of 2.
    EXPECT_EQ(left.Intersect({2, 2, 20, 20}), left);
    EXPECT_GT(left.h, 15);
    field.SetFormat({.size = 20, .centered = true});
    // The margins leave 96 of the 100 pixels. A character of 20 leaves 76 free, and half of that
    // is 38.
    EXPECT_EQ(Ink(field).x, left.x + 38);
    // Eight dashes need 160 pixels, so they must be cut off at the edge of the box.
    field.SetText(u"――――――――");
    EXPECT_EQ(Ink(field).x + Ink(field).w, 100);
}

TEST(Text, CaptureShowsOnlyWhatLandsInTheBitmap) {
    Stage stage;
    BitmapNode viewport(100, 24);
    TextField lines[2];
    stage.AddChild(viewport);
    for (int i = 0; i < 2; i++) {
        lines[i].SetBox(100, 24);
        lines[i].SetText(i == 0 ? u"いち" : u"に");
        // The lines stand far off the stage, so nothing can show them but the capture.
        lines[i].SetPosition(10000, 10000 + 24 * i);
        stage.AddChild(lines[i]);
    }
    EXPECT_THAT(stage.Texts(0), IsEmpty());
    // The shift brings the second line to (0, 0). The first ends up at -24, and its box of 24
    // pixels stops just above the bitmap, so it must not be listed.
    viewport.Capture(stage, -10000, -10024);
    EXPECT_THAT(stage.Texts(0), ElementsAre(u"に"));
    EXPECT_NE(viewport.GetBitmap(), Bitmap(100, 24));
}

}  // namespace
}  // namespace platform
