/*
 * Keeps a table, built at compile time, of how each interface part looks and behaves, and stamps
 * one row of it onto a work. The part number is the row index and, unless the row borrows
 * another's, also the symbol number. The behaviour written here is what CChrWork::Move later
 * switches on, or what marks the work as a button.
 */
#include "display/CChrPrm.h"

#include <array>

#include "base/Def.h"
#include "display/CChrWork.h"

namespace CChrPrm {
namespace {

// Part numbers start at 0, so -1 cannot be mistaken for a borrowed symbol.
constexpr int OWN_SYMBOL = -1;

struct Part {
    int symbolOf = OWN_SYMBOL;  // a part shows the symbol of its own number unless it borrows another's
    int algo = CChrWork::ALGO_NONE;
    // Goes into m_nWork1, whose meaning depends on the behaviour; for ALGO_TIMED it is the life in
    // frames.
    int value = 0;
    int alpha = 100;
    int flags = 0;
};

// The parts that are not listed are plain pictures.
constexpr auto PARTS = [] {
    using W = CChrWork;
    std::array<Part, PRM_COUNT> parts{};
    parts.fill(Part{});  // g++ 12 can lose the members' defaults in the rows that are not assigned below
    // Each assignment replaces the whole row, so the members not named fall back to the defaults
    // of Part.
    parts[PRM_VOL_RADIO] = {.algo = W::ALGO_RADIO};
    parts[PRM_BTN_OK] = {.algo = W::ALGO_BUTTON};
    parts[PRM_BTN_CLOSE] = {.algo = W::ALGO_BUTTON};
    parts[PRM_BTN_START] = {.algo = W::ALGO_BUTTON};
    parts[PRM_BTN_CREDIT] = {.algo = W::ALGO_BUTTON};
    parts[PRM_BTN_STAGE] = {.algo = W::ALGO_BUTTON};
    parts[PRM_HIT_NUMBER] = {.algo = W::ALGO_COMBO_POP};
    parts[PRM_SCROLL_UP] = {.algo = W::ALGO_BOB_UP};
    parts[PRM_SCROLL_DOWN] = {.algo = W::ALGO_BOB_DOWN};
    parts[PRM_BTN_PLAYER] = {.algo = W::ALGO_BUTTON};
    parts[PRM_BTN_ITEM] = {.algo = W::ALGO_BUTTON};
    parts[PRM_BTN_SYSTEM] = {.algo = W::ALGO_BUTTON};
    parts[PRM_BTN_HELP] = {.algo = W::ALGO_BUTTON};
    parts[PRM_BTN_LEFT] = {.algo = W::ALGO_BUTTON};
    parts[PRM_BTN_RIGHT] = {.algo = W::ALGO_BUTTON};
    parts[PRM_BTN_RETRY] = {.algo = W::ALGO_BUTTON};
    parts[PRM_BTN_SWORD] = {.algo = W::ALGO_BUTTON};
    parts[PRM_BTN_ARMOR] = {.algo = W::ALGO_BUTTON};
    // Deletes itself on its 50th Move, when the count reaches the value.
    parts[PRM_BATTLE_LOSE] = {.algo = W::ALGO_TIMED, .value = 50};
    parts[PRM_BTN_UP] = {.algo = W::ALGO_BUTTON};
    parts[PRM_BTN_DOWN] = {.algo = W::ALGO_BUTTON};
    parts[PRM_BTN_AMULET] = {.algo = W::ALGO_BUTTON};
    parts[PRM_BTN_RING] = {.algo = W::ALGO_BUTTON};
    parts[PRM_BTN_NEWGAME] = {.algo = W::ALGO_BUTTON};
    parts[PRM_BTN_CONTINUE] = {.algo = W::ALGO_BUTTON};
    parts[PRM_BTN_HEALCHR] = {.algo = W::ALGO_BUTTON};
    parts[PRM_WORLDPOS] = {.algo = W::ALGO_BLINK};
    // Fills ten rows, 42 to 51, one for each digit.
    for (int digit = 0; digit <= 9; ++digit) parts[PRM_BIGNUM_0 + digit] = {.algo = W::ALGO_BUTTON};
    parts[PRM_BTN_MAGA] = {.algo = W::ALGO_BUTTON};
    parts[PRM_BTN_STATUS] = {.algo = W::ALGO_BUTTON};
    parts[PRM_BTN_PLUS] = {.algo = W::ALGO_BUTTON};
    // Works with this flag are raised again at each CChrManage::SetDispTop, so they also end up
    // above unflagged works that were added later.
    parts[PRM_BTL_PAUSE] = {.flags = Def::CHR_TOP};
    parts[PRM_HELP_STATUS] = {.flags = Def::CHR_TOP};
    parts[PRM_HELP_ABILITY] = {.flags = Def::CHR_TOP};
    parts[PRM_HELP_ARRANGE] = {.flags = Def::CHR_TOP};
    parts[PRM_BTN_MAKER] = {.algo = W::ALGO_BUTTON, .flags = Def::CHR_TOP};
    parts[PRM_BTN_LINK] = {.algo = W::ALGO_BUTTON, .flags = Def::CHR_TOP};
    parts[PRM_BTN_FONT_LINK] = {.algo = W::ALGO_BUTTON, .flags = Def::CHR_TOP};
    parts[PRM_CONTROL_BODY] = {.flags = Def::CHR_TOP};
    parts[PRM_BTN_CONTROL] = {.algo = W::ALGO_BUTTON, .flags = Def::CHR_TOP};
    parts[PRM_RAD_SETTING] = {.algo = W::ALGO_RADIO};
    parts[PRM_BTN_ABILITY] = {.algo = W::ALGO_BUTTON};
    parts[PRM_RAD_1] = {.algo = W::ALGO_RADIO};
    parts[PRM_RAD_2] = {.algo = W::ALGO_RADIO};
    parts[PRM_RAD_3] = {.algo = W::ALGO_RADIO};
    parts[PRM_HELP_LEARN] = {.flags = Def::CHR_TOP};
    parts[PRM_BTN_CROWN] = {.algo = W::ALGO_BUTTON};
    parts[PRM_STAFFROLL] = {.algo = W::ALGO_ROLL};
    // The four scroll parts look like the plain arrow buttons but repeat while held, which is why
    // they need rows of their own.
    parts[PRM_BTN_SUP] = {.symbolOf = PRM_BTN_UP, .algo = W::ALGO_SCROLL};
    parts[PRM_BTN_SRIGHT] = {.symbolOf = PRM_BTN_RIGHT, .algo = W::ALGO_SCROLL};
    parts[PRM_BTN_SDOWN] = {.symbolOf = PRM_BTN_DOWN, .algo = W::ALGO_SCROLL};
    parts[PRM_BTN_SLEFT] = {.symbolOf = PRM_BTN_LEFT, .algo = W::ALGO_SCROLL};
    parts[PRM_STAR] = {.algo = W::ALGO_TWINKLE};
    // Must start at alpha 0, because ALGO_FADE_IN adds 5 percent a frame: it reaches 100 after 20
    // frames.
    parts[PRM_STAFF_FADE] = {.symbolOf = PRM_FADE, .algo = W::ALGO_FADE_IN, .alpha = 0};
    parts[PRM_BTN_LIMIT] = {.algo = W::ALGO_BUTTON};
    parts[PRM_TWITTER] = {.algo = W::ALGO_BUTTON, .flags = Def::CHR_TOP};
    parts[PRM_FRAME_UD] = {.flags = Def::CHR_TOP};
    parts[PRM_BTM_ZOOM] = {.algo = W::ALGO_BUTTON, .flags = Def::CHR_TOP};
    parts[PRM_BTN_APPLE] = {.algo = W::ALGO_CHECK};
    return parts;
}();

}  // namespace

void Set(CChrWork& work, platform::Node& container, int part) {
    // A number outside 0 to PRM_COUNT - 1 throws std::out_of_range before the work is touched.
    const Part& row = PARTS.at(part);
    // Passes the part's own number or the borrowed one: PRM_BTN_SUP (79) is created with symbol
    // 33, that of PRM_BTN_UP.
    work.Create(container, row.symbolOf == OWN_SYMBOL ? part : row.symbolOf);
    work.m_nAlgo = row.algo;
    work.m_nWork1 = row.value;
    work.SetAlpha(row.alpha);
    work.SetFlag(row.flags);
}

}  // namespace CChrPrm
