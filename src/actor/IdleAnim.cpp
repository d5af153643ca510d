// The idle animation: the frame that a work shows unless its state or routine picks another.
#include <array>

#include "actor/CBChrWork.h"
#include "data/Idle.h"
#include "data/Pictures.h"

namespace {

// Keeps the step count non-negative and small enough to be doubled under haste without overflowing
// an int.
constexpr int COUNTER_MASK = 0xFFFFFF;

constexpr std::array WALK_FRAMES = {0, 1, 0, 2};
constexpr std::array SWAY_FRAMES = {0, 1, 2, 1};
// Read with the same quarter count as HOP_HEIGHTS, so both need the same length: picture 1 belongs
// to the four steps in the air.
constexpr std::array HOP_FRAMES = {0, 0, 1, 1, 1, 1};
constexpr std::array HOP_HEIGHTS = {0, 0, -6, -8, -8, -6};
constexpr std::array FLOAT_HEIGHTS = {0, 2, 3, 4, 4, 4, 3, 2, 0, -2, -3, -4, -4, -4, -3, -2};
constexpr std::array BOUNCE_HEIGHTS = {0, 4, 7, 9, 10, 10, 9, 7, 4, 0};
// LeapIn checks its step against this table alone, so LEAP_Y must be as long. Both end in 0 to
// leave the work at its own place.
constexpr std::array LEAP_X = {-98, -78, -60, -44, -30, -18, -8, 0};
constexpr std::array LEAP_Y = {-40, -60, -75, -80, -75, -60, -40, 0};

template <std::size_t N>
int Cycle(const std::array<int, N>& table, int count) {
    // The count must not be negative, since the cast would turn it into a huge number and lose the
    // phase. A count of 9 in a table of four picks entry 1.
    return table[static_cast<std::size_t>(count) % N];
}

// `steady` counts steps; `count` runs at twice that under haste and at half under yarn.
int PickFrame(CBChrWork& work, int steady, int count) {
    // Halving holds a picture for two counts and quartering for four, so WALK shows 0, 1, 0, 2
    // over 16 counts.
    const int half = count >> 1;
    const int quarter = count >> 2;
    switch (work.m_nAnim) {
        case Idle::WALK:
        case Idle::WALK_FLOATING:
        case Idle::WALK_LOWERED:
        case Idle::LEAP_IN: return Cycle(WALK_FRAMES, quarter);
        case Idle::WALK_QUICK: return Cycle(WALK_FRAMES, half);
        // Sheets hold walks in sets of three pictures, so the offset picks the set: here 3 to 5.
        case Idle::WALK_SET_2: return Cycle(WALK_FRAMES, quarter) + 3;
        case Idle::WALK_SET_3: return Cycle(WALK_FRAMES, quarter) + 6;
        case Idle::WALK_SET_4: return Cycle(WALK_FRAMES, quarter) + 9;
        case Idle::WALK_SET_3_QUICK: return Cycle(WALK_FRAMES, half) + 6;
        // Uses the unscaled count, so haste and yarn do not change the pace of a run.
        case Idle::RUN_SET_3: return Cycle(WALK_FRAMES, steady) + 6;
        case Idle::RUN_SET_4: return Cycle(WALK_FRAMES, steady) + 9;
        case Idle::SWAY_FLOATING: return Cycle(SWAY_FRAMES, quarter);
        case Idle::SWAY_FROM_3: return Cycle(SWAY_FRAMES, quarter) + 3;
        case Idle::SWAY_FROM_10: return Cycle(SWAY_FRAMES, quarter) + 10;
        case Idle::HOP: return Cycle(HOP_FRAMES, quarter);

        case Idle::LOOP_2: return quarter % 2;
        case Idle::LOOP_3: return quarter % 3;
        case Idle::LOOP_4:
        case Idle::LOOP_4_FLOATING: return quarter % 4;
        case Idle::LOOP_12: return quarter % 12;
        case Idle::LOOP_18: return quarter % 18;

        case Idle::LOOP_3_FLOATING: return half % 3;
        case Idle::LOOP_8_QUICK:
        case Idle::LOOP_8_FLOATING:
        case Idle::LOOP_8_HOVERING: return half % 8;
        case Idle::LOOP_9_QUICK: return half % 9;
        case Idle::LOOP_10_QUICK: return half % 10;
        case Idle::LOOP_10_BACKWARD: return 9 - half % 10;
        case Idle::LOOP_12_QUICK: return half % 12;
        case Idle::LOOP_36_QUICK: return half % 36;

        case Idle::LOOP_4_FAST: return count % 4;
        case Idle::LOOP_6_FAST: return count % 6;
        case Idle::LOOP_8_FAST: return count % 8;
        case Idle::LOOP_18_FAST: return count % 18;
        // Half a turn of 18 ahead of LOOP_18_FAST: at count 0 this shows 9 while the other shows
        // 0.
        case Idle::LOOP_18_FAST_OPPOSITE: return (count + 9) % 18;
        case Idle::LOOP_36_FAST: return count % 36;
        case Idle::STEADY_6: return steady % 6;
        case Idle::STEADY_12: return steady % 12;

        // Steps on from the picture now shown, so the spin continues from a picture set elsewhere
        // and takes no notice of haste.
        case Idle::SPIN_18: return (work.m_nChrV + 1) % 18;
        // Advances the work's own m_nCount instead of the randomly started m_nAnimCount, so works
        // whose counts were set alike stay in step. The increment means one call per frame.
        case Idle::SYNCED_18: return work.m_nCount++ % 18;
        case Idle::SYNCED_18_OPPOSITE: return (work.m_nCount++ + 9) % 18;
        case Idle::FIRST_FRAME: return 0;
        // Keeps the current picture. Kinds such as FLOATING or LOWERED end up here and are only
        // moved, by Displace.
        default: return work.m_nChrV;
    }
}

void LeapIn(CBChrWork& work) {
    work.ResetFlag(Def::BCHR_NODISP);
    const int step = static_cast<int>(work.m_nWork1++);
    // A negative start value in m_nWork1 delays the leap by as many calls. Past the table the
    // offsets keep the last entry, 0 and 0.
    if (step < 0 || step >= std::ssize(LEAP_X)) return;
    work.m_nAddX = LEAP_X[step];
    work.m_nAddY = LEAP_Y[step];
}

void Displace(CBChrWork& work, int count) {
    switch (work.m_nAnim) {
        case Idle::FLOATING:
        case Idle::WALK_FLOATING:
        case Idle::SWAY_FLOATING:
        case Idle::LOOP_3_FLOATING:
        case Idle::LOOP_4_FLOATING:
        case Idle::LOOP_8_FLOATING:
        // Heights of -4 to 4 become offsets of -28 to -12, so the work hovers above its place
        // throughout.
        case Idle::LOOP_8_HOVERING: work.m_nOffsY = Cycle(FLOAT_HEIGHTS, count) * 2 - 20; break;
        case Idle::HOP: work.m_nOffsY = Cycle(HOP_HEIGHTS, count >> 2); break;
        case Idle::POINTER_BOUNCE: work.m_nOffsY = Cycle(BOUNCE_HEIGHTS, count >> 2) - 30; break;
        case Idle::LOWERED:
        case Idle::WALK_LOWERED: work.m_nOffsY = 40; break;
        // Climbs from 0 to -14 in steps of 2, then jumps back. It moves on with m_nCount, so haste
        // has no effect.
        case Idle::NUDGE_UP: work.m_nOffsY = work.m_nCount++ % 8 * -2; break;
        case Idle::NUDGE_DOWN: work.m_nOffsY = work.m_nCount++ % 8 * 2; break;
        case Idle::SHIFTED_RIGHT: work.m_nAddX = 40; break;
        case Idle::SHIFTED_UP_RIGHT:
            work.m_nAddX = 20;
            work.m_nAddY = -16;
            break;
        case Idle::LEAP_IN: LeapIn(work); break;
        default: break;
    }
}

}  // namespace

void CBChrWork::Anim() {
    if (GetFlag(Def::BCHR_NOANIM) || !IsMove() || IsIron()) return;
    // Leaves before the count advances, so the animation resumes where it stopped once the barrier
    // is gone.
    if (m_nReflex > 0) {
        m_nChrV = m_nAria;
        return;
    }
    m_nAnimCount = (m_nAnimCount + 1) & COUNTER_MASK;
    if (m_nAnim == Idle::FIELD_HEROINE) {
        AnimFieldPlayer();
        return;
    }
    // Haste and yarn together cancel out. The whole count is scaled, not its growth, so the phase
    // jumps when either begins or ends: at step 100 haste moves the count straight to 200.
    int count = m_nAnimCount;
    if (IsWind()) count <<= 1;
    if (IsYarn()) count >>= 1;
    m_nChrV = PickFrame(*this, m_nAnimCount, count);
    Displace(*this, count);
}

void CBChrWork::AnimFieldPlayer() {
    struct View {
        int picture;
        int firstFrame;
        bool mirrored;
    };
    // Indexed by m_nVect. WALK_FRAMES adds up to 2, so a first frame of 3 uses pictures 3 to 5.
    static constexpr std::array<View, 4> BY_FACING = {{
        {Img::PerukaWalking, 0, false},
        {Img::Peruka, 0, true},
        {Img::PerukaWalking, 3, false},
        {Img::Peruka, 0, false},
    }};
    if (m_nVect < 0 || m_nVect >= std::ssize(BY_FACING)) return;

    const View& view = BY_FACING[m_nVect];
    m_nChrH = view.picture;
    m_nChrV = view.firstFrame + Cycle(WALK_FRAMES, m_nAnimCount >> 2);
    // Cleared first because the flag would otherwise survive a turn away from the mirrored facing.
    ResetFlag(Def::BCHR_FLIPH);
    if (view.mirrored) SetFlag(Def::BCHR_FLIPH);
}

// Plays one step for each call and returns true once the work has deleted itself, after which the
// caller should leave it alone.
bool CBChrWork::StormPattern() {
    constexpr int RISING_FRAMES = 24;
    constexpr int FIRST_FADING_FRAME = 7;

    // Counts 1 to 23 show the picture of the same number at full alpha. Count 24 makes this 1,
    // with picture 7 at alpha 80, and count 28 makes it 5, where alpha reaches 0.
    const int faded = ++m_nCount - RISING_FRAMES + 1;
    m_nChrV = faded <= 0 ? m_nCount : FIRST_FADING_FRAME + faded - 1;
    m_nAlpha = faded <= 0 ? 100 : 100 - 20 * faded;
    if (m_nAlpha > 0) return false;
    Delete();
    return true;
}
