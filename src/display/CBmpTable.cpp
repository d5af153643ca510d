#include "display/CBmpTable.h"

#include <algorithm>

#include "app/DefLib.h"
#include "data/Pictures.h"
#include "platform/Assets.h"

namespace {

constexpr bool IsPicture(int picture) {
    return picture >= 0 && picture < Def::IMG_CHAR_COUNT;
}

// Frame heights in screen units, for the pictures whose frames are not square.
constexpr auto HEIGHT_ARRAY = [] {
    constexpr std::pair<int, int> GIVEN[] = {{0, 14},    {32, 190},  {44, 120},  {86, 380},  {91, 100},  {95, 40},
                                             {143, 40},  {146, 160}, {175, 310}, {188, 160}, {224, 160}, {228, 120},
                                             {235, 440}, {257, 80},  {260, 280}, {290, 120}, {294, 80},  {302, 80},
                                             {303, 128}, {321, 94},  {322, 138}, {323, 162}, {348, 80},  {352, 94}};
    std::array<int, Def::IMG_CHAR_COUNT> heights{};
    for (const auto& [picture, height] : GIVEN) heights[picture] = height;
    return heights;
}();

// Baked into the bitmap when it is loaded.
constexpr auto ALPHA_ARRAY = [] {
    std::array<double, Def::IMG_CHAR_COUNT> alpha{};
    alpha.fill(1);
    alpha[Def::IMG_BTL_ATTACK_CUR] = 0.5;
    alpha[Def::IMG_BTL_FULL_CUR] = 0.5;
    alpha[Def::IMG_MAP_ARROW_FLAG] = 0.3;
    return alpha;
}();

enum class Keep { Resident, Cached, ResidentOnAndroid };

constexpr auto CASH_ARRAY = [] {
    constexpr int RESIDENT[] = {
        0,   4,   5,   6,   7,   9,   11,  12,  13,  17,  19,  20,  21,  22,  24,  25,  26,  29,  31,  33,
        34,  35,  36,  37,  38,  39,  40,  42,  44,  45,  50,  54,  55,  56,  59,  60,  61,  62,  63,  64,
        65,  66,  67,  68,  69,  74,  77,  78,  84,  85,  91,  92,  93,  95,  97,  98,  99,  101, 103, 104,
        105, 106, 107, 108, 109, 112, 113, 114, 115, 116, 117, 118, 123, 124, 126, 127, 128, 129, 130, 131,
        132, 133, 134, 136, 137, 139, 143, 144, 147, 151, 154, 156, 157, 163, 164, 165, 166, 172, 173, 188,
        195, 196, 197, 198, 201, 204, 205, 206, 207, 208, 209, 210, 211, 212, 214, 230, 231, 232, 234, 238,
        246, 247, 248, 253, 256, 259, 260, 263, 265, 266, 267, 268, 271, 277, 281, 283, 286, 290, 291, 293,
        294, 305, 307, 311, 312, 313, 320, 327, 329, 332, 333, 346, 347, 373, 374};
    std::array<Keep, Def::IMG_CHAR_COUNT> keep{};
    keep.fill(Keep::Cached);
    for (const int picture : RESIDENT) keep[picture] = Keep::Resident;
    keep[Def::IMG_BATTLE_SHORT_E] = Keep::ResidentOnAndroid;
    return keep;
}();

platform::Bitmap LoadBitmap(int picture) {
    platform::Bitmap asset = platform::LoadPicture(DefLib::GetGifFileName(picture)).value_or(platform::Bitmap());
    if (ALPHA_ARRAY[picture] == 1) return asset;
    platform::Bitmap faded(asset.Width(), asset.Height());
    faded.Draw(asset, asset.Area(), {}, {.alpha = ALPHA_ARRAY[picture]});
    return faded;
}

}  // namespace

bool CBmpTable::IsCash(int picture) {
    if (!Def::IMAGE_CASH_MODE || !IsPicture(picture)) return false;
    if (CASH_ARRAY[picture] == Keep::ResidentOnAndroid) return Def::EXECMODE != Def::EXECMODE_ANDROID;
    return CASH_ARRAY[picture] == Keep::Cached;
}

int CBmpTable::GetHeightTable(int picture) {
    return IsPicture(picture) ? HEIGHT_ARRAY[picture] * 100 / Def::DISPLAY_SCALE : 0;
}

int CBmpTable::GetAddY(int picture) {
    return IsPicture(picture) ? Img::INFO[picture].offsetY : 0;
}

void CBmpTable::Load(int picture) {
    if (IsPicture(picture)) m_aBitmap[picture] = LoadBitmap(picture);
}

void CBmpTable::Frame() {
    for (Slot& slot : m_aCash) {
        if (slot.picture != FREE) ++slot.age;
    }
}

const platform::Bitmap& CBmpTable::GetBmpData(int picture) {
    const platform::Bitmap* bitmap = Find(picture);
    return bitmap ? *bitmap : m_aBitmap[0];
}

int CBmpTable::GetImgHeight(int picture) {
    if (const int height = GetHeightTable(picture); height != 0) return height;
    // Only a resident picture can be a single frame that is wider than tall.
    return IsCash(picture) ? GetWidth(picture) : std::min(GetWidth(picture), GetHeight(picture));
}

int CBmpTable::GetWidth(int picture) {
    const platform::Bitmap* bitmap = Find(picture);
    return bitmap ? bitmap->Width() : 0;
}

int CBmpTable::GetHeight(int picture) {
    const platform::Bitmap* bitmap = Find(picture);
    return bitmap ? bitmap->Height() : 0;
}

const platform::Bitmap* CBmpTable::Find(int picture) {
    if (!IsPicture(picture)) return nullptr;
    if (!IsCash(picture)) return &m_aBitmap[picture];

    if (const auto hit = std::ranges::find(m_aCash, picture, &Slot::picture); hit != m_aCash.end()) {
        hit->age = 0;
        return &hit->bitmap;
    }
    Slot* slot = ChooseSlot();
    if (!slot) {
        DefLib::SetError(u"Bmp Cash Full!");
        return nullptr;
    }
    *slot = {LoadBitmap(picture), picture, 0};
    return &slot->bitmap;
}

// A free slot, else the first of the oldest, unless even that one was used in the last three frames.
CBmpTable::Slot* CBmpTable::ChooseSlot() {
    constexpr int PROTECTED_AGE = 2;
    if (const auto free = std::ranges::find(m_aCash, FREE, &Slot::picture); free != m_aCash.end()) return &*free;
    Slot& oldest = *std::ranges::max_element(m_aCash, {}, &Slot::age);
    return oldest.age > PROTECTED_AGE ? &oldest : nullptr;
}
