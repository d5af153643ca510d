// What the creators of effects and their behaviour routines have in common.
//
// A work made during a frame first moves in the next one. Deleting a work frees its slot at once, so a routine returns
// straight after it: the helpers here that may delete give true when they did.
#pragma once

#include <span>

class CBChrWork;

namespace Effect {

// Headings are whole degrees, clockwise.
inline constexpr int UP = 0;
inline constexpr int RIGHT = 90;
inline constexpr int LEFT = 270;

// The variants of BattleLib::CreateFireSmoke. With OWN_PUFF the caller sets the picture.
enum Puff { FLAME_PUFF, YELLOW_PUFF, BLAZE_PUFF, JUICE_PUFF, RIND_PUFF, EMBER_PUFF, OWN_PUFF };

// The variants of BattleLib::CreateDeath.
enum DeathMark { SMALL_DEATH, LARGE_DEATH, HUGE_DEATH };

// The variants of BattleLib::CreateCutter.
enum CutterKind { WIND_CUTTER, PARALYSIS_CUTTER, YARN_CUTTER };

struct Point {
    double x = 0;
    double y = 0;
};

// A new battle effect of a sprite kind; null when the pool is full.
CBChrWork* Spawn(int kind, double x, double y, CBChrWork* owner = nullptr);
CBChrWork* SpawnAt(int kind, const CBChrWork& anchor, CBChrWork* owner = nullptr);
// A hit that lands later, and finds its target again by the slot number in its first work value.
CBChrWork* SpawnOnTarget(int kind, const CBChrWork& target, CBChrWork& owner);
// A fire puff somewhere around the work.
CBChrWork* PuffAround(const CBChrWork& work, int variant, int halfWidth, int halfHeight, CBChrWork* owner = nullptr);

// A random number from -half to half - 1.
int Spread(int half);
// A random point around the work; x is drawn first.
Point Within(const CBChrWork& work, int halfWidth, int halfHeight);
// A whole pixel of an ellipse around the work. Angle 0 lies below it and 90 to its right.
Point OnEllipse(const CBChrWork& work, int angle, int halfWidth, int halfHeight);
int Heading(double fromX, double fromY, double toX, double toY);
// The sign of a step, and the heading, from a fighter toward the opposing grid.
int TowardFoes(const CBChrWork& fighter);
int HeadingToFoes(const CBChrWork& fighter);

// Sets a thing that is to fall on where it stands now back along its path, so that it lands after `moves` moves.
void Hoist(CBChrWork& work, int stepX, int fall, int moves);
// One move of such a thing; true when it has landed.
bool Fall(CBChrWork& work, double fall);

// The owner rule: an effect ends when its owner is missing, dead, or was knocked back out of the attack.
bool EndWithOwner(CBChrWork& work);
bool EndWithOwnerAndHush(CBChrWork& work);   // also stops the sound that it started
bool EndWithOwnerAndBurst(CBChrWork& work);  // leaves a white explosion
bool EndWithOwnerIfAny(CBChrWork& work);     // one made without an owner lives on

// Counts one move, and ends the work at the count `end`.
bool CountTo(CBChrWork& work, int end);
// Shows the frame, or ends the work when that is `end` or beyond.
bool ShowFrame(CBChrWork& work, int frame, int end);
bool NextFrame(CBChrWork& work, int end, int step = 1);
// Shows an entry of a table of frames, or ends the work when the table has run out.
bool ShowEntry(CBChrWork& work, std::span<const int> frames, int index);
// Counts one move and shows the table's frame for it.
bool PlayFrames(CBChrWork& work, std::span<const int> frames);
void LoopFrames(CBChrWork& work, int frames);
// Lowers the alpha, and ends the work at `gone` or less.
bool FadeOut(CBChrWork& work, int step, int gone = 10);

// Enters a phase with the count at 0.
void StartPhase(CBChrWork& work, int phase);

}  // namespace Effect
