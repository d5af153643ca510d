// The numbered pictures. A picture is a sheet of equal frames stacked top to bottom. The common ones are loaded at
// start-up; the others pass through a cache, where a bitmap stays valid for at least three frames after its last use.
#pragma once

#include <array>

#include "base/Def.h"
#include "platform/Bitmap.h"

class CBmpTable {
public:
    static constexpr int CASH_BUFFER_SIZE = 40;

    static bool IsCash(int picture);
    // The frame height in pixels where the frames are not square, else 0.
    static int GetHeightTable(int picture);
    // Added to y when a frame is drawn, in screen units.
    static int GetAddY(int picture);

    void Load(int picture);
    // Ages the cache.
    void Frame();

    // Picture 0 stands in when the cache has no room.
    const platform::Bitmap& GetBmpData(int picture);
    // The size of one frame, and of the whole sheet; 0 when the picture cannot be had.
    int GetImgWidth(int picture) { return GetWidth(picture); }
    int GetImgHeight(int picture);
    int GetWidth(int picture);
    int GetHeight(int picture);

private:
    static constexpr int FREE = -1;
    struct Slot {
        platform::Bitmap bitmap;
        int picture = FREE;
        int age = FREE;  // frames since the last use
    };

    const platform::Bitmap* Find(int picture);
    Slot* ChooseSlot();

    std::array<platform::Bitmap, Def::IMG_CHAR_COUNT> m_aBitmap;
    std::array<Slot, CASH_BUFFER_SIZE> m_aCash;
};
