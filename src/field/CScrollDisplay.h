// Draws the field into the wall canvas, at half resolution: chips, shadows, characters by depth, structures, and on
// the world map the points and arrows. The red flash and the swirl before a battle take the field's place.
#pragma once

#include <cstdint>
#include <memory>

namespace platform {
class Bitmap;
}

class CScrollDisplay {
public:
    CScrollDisplay();
    ~CScrollDisplay();

    void Draw(double scrollX, double scrollY);
    void DrawWorldMap(int chipX, int chipY);  // the debug overview
    static void Clear(std::uint32_t colour = 0);

    // The first frame after StartEncount is still drawn as usual; the swirl is made of it.
    void StartEncount();
    void EndEncount();

private:
    void DrawEncount(platform::Bitmap& canvas);

    int m_nEncount = 0;
    std::unique_ptr<platform::Bitmap> m_EncountBmp;
};
