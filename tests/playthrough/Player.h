// The automatic player. It takes the itinerary's places in turn; in each it does the nearest thing worth doing, over
// and over, until the place's goal is reached and nothing else is left near by. Now and then, whatever is going on, it
// closes the game and continues from the save.
//
// It keeps no plan across an event or a battle: every decision is made afresh from the game's state and its own memory.
#pragma once

#include <bitset>
#include <deque>
#include <map>

#include <set>

#include "base/GAME.h"
#include "platform/Random.h"
#include "playthrough/Courage.h"
#include "playthrough/Itinerary.h"
#include "playthrough/Planner.h"
#include "playthrough/Report.h"
#include "playthrough/Session.h"

namespace playthrough {

class Player {
public:
    struct Options {
        std::uint64_t seed = 1;
        Milestone until = Milestone::All;
        int places = INT_MAX;     // stops after this many
        int reopenSeconds = 720;  // on average
        bool verbose = false;
        // Called on leaving each place.
        std::function<void(const Place&)> onLeaving;
    };

    Player(Session& game, Options options);

    // Throws Failure.
    void Play();

private:
    using Route = std::vector<Move>;

    // The itinerary and the errands of a place: Player.cpp.
    void Visit(const Place& place);
    bool DoErrand();
    bool FaceWhatIsLeft();
    void Face(const Wish& wish, const Route& route);
    void Train();
    bool IsGoalReached() const;
    Wish Errands(bool inTowns, int daring, bool bosses) const;
    bool IsWorthDoing(const Site& site, const Outcome& outcome) const;
    bool IsNews(const Site& site, const Outcome& outcome) const;
    void CheckCompleteness() const;

    // Following a route: PlayerRoute.cpp.
    bool Pursue(const Wish& wish);
    void Follow(std::span<const Move> route);
    void Make(std::span<const Move> route);
    bool Recover(double below);
    void Escape();

    // Whatever the game puts on the screen: PlayerEvents.cpp.
    void Settle();
    void Attend();
    void AttendEvent();
    void AttendBattle();
    void EndBattle();
    void Choose();
    void ContinueFromTitle();
    void Reopen();
    void TakeStock();
    void MarkProgress();

    void Note(const std::string& text) const;

    Session& m_Game;
    const Options m_Options;
    platform::Random m_Dice;
    Deeds m_Deeds;
    Courage m_Courage;

    // Memory
    std::bitset<GAME::FLAG_MAP_START> m_FlagsSeen;
    std::bitset<GAME::MAX_ITEM> m_ItemsSeen;
    std::set<int> m_MapsEntered;
    std::set<std::pair<int, int>> m_RowsMet;  // map and row
    std::set<int> m_OptionsTried;
    int m_nStars = 0;  // on the slot, when it was last continued

    // The present place
    const Place* m_pPlace = nullptr;
    Tally m_Tally;
    std::map<std::pair<int, int>, int> m_Tries;  // by site, since anything last came of one
    std::optional<Spot> m_HuntingGround;
    long long m_nLastProgress = 0;
    int m_nRests = 0;  // since then

    // The present errand
    Wish m_Wish;
    Site m_Site;
    std::deque<int> m_Picks;
    Foes m_FoesAhead;
    bool m_bBossAhead = false;
    bool m_bRested = false;  // for the battle ahead

    struct Battle {
        Foes foes;
        long long start = 0;
        double leastLife = 1;  // of the party
        double leastFoeLife = 1;
        long long lastGain = start;  // when that last fell
    };
    std::optional<Battle> m_Battle;
    long long m_nNextReopening = 0;
};

}  // namespace playthrough
