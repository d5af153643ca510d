// The numbers and words that pop up over a fighter, one work to a glyph.
#include <cstdlib>
#include <string>

#include "actor/CBChrManage.h"
#include "app/Main.h"
#include "battle/BattleLib.h"
#include "data/CBChrPrm.h"

namespace BattleLib {
namespace {

// When no work can be had the glyph is simply missing, and the callers still move on by its width,
// so the others keep their places.
void CreateDamageFigure(int owner, int kind, int glyph, double x, double y, int sort) {
    CBChrWork* figure = Sys().m_BChr->CreateWorkNumber(Def::BSEARCH_NUMBER, owner, kind, x + 4, y + 16);
    if (figure == nullptr) return;
    figure->m_nWork2 = owner;
    figure->m_nChrV = glyph;
    figure->m_nSort = sort;
    if (figure->m_nChrH == Def::IMG_BTLFONT) figure->SetAlgo(GAME::ALGO_FONT);
}

// A ratio of 150 reads "x1.50".
void CreateRatioNumber(int owner, int ratio, double x, double y, int sort) {
    // Holds for ratios below 1000, as there is one figure before the dot.
    const std::array glyphs = {Def::PAT_RAT_NUMBER_MUL, ratio / 100 % 10, Def::PAT_RAT_NUMBER_DOT, ratio / 10 % 10,
                               ratio % 10};
    // Half the width of all five glyphs, to centre them on x.
    x -= Def::RAT_NUMBER_WIDTH * static_cast<double>(glyphs.size()) / 2;
    for (const int glyph : glyphs) {
        CreateDamageFigure(owner, CBChrPrm::PRM_RATIO_FIG, glyph, x, y, sort);
        x += Def::RAT_NUMBER_WIDTH;
    }
}

}  // namespace

// A negative value is healing: it is drawn without its sign, in the other figure kind and shifted
// by the ratio line's offset.
void CreateDamageNumber(int owner, int value, double x, double y, int ratio, int sort, int mode, bool withRatio) {
    const bool heal = value < 0;
    if (heal) y += GAME::RATIOFIG_YPOS;

    const std::string digits = std::to_string(std::abs(value));
    // The mark takes a place too: a critical 120 is four glyphs and starts two widths left of x.
    const int glyphCount = static_cast<int>(digits.size()) + (mode != GAME::DMGFIGMODE_NORMAL ? 1 : 0);
    double left = x - glyphCount * Def::NUMBER_WIDTH / 2.0;
    // Each call moves left along, so the order of the calls is the order on screen and the mark
    // must come before the digits.
    const auto put = [&](int glyph) {
        CreateDamageFigure(owner, heal ? CBChrPrm::PRM_DMG_FIG_G : CBChrPrm::PRM_DMG_FIG, glyph, left, y, sort);
        left += Def::NUMBER_WIDTH;
    };
    if (mode == GAME::DMGFIGMODE_CRITICAL) put(Def::PAT_DMG_NUMBER_STAR);
    if (mode == GAME::DMGFIGMODE_POISON) put(Def::PAT_DMG_NUMBER_POISON);
    for (const char digit : digits) put(digit - '0');

    if (withRatio && value != 0) CreateRatioNumber(owner, ratio, x, y + GAME::RATIOFIG_YPOS, sort);
}

void CreateFont(int owner, int word, double x, double y, int sort) {
    CreateDamageFigure(owner, CBChrPrm::PRM_MISS, word, x, y, sort);
}

}  // namespace BattleLib
