/*
 * Runs Dijkstra's search from where she stands to the cheapest script outcome or spot that a Wish
 * accepts. Plan builds one Search per call; Run takes the cheapest open node, and the two Spread
 * methods offer whatever can be reached from it, with scripts forecast rather than played. Offer
 * adds its cost to that of m_Reached, so m_At and m_Reached must describe the node being spread
 * before anything is offered. A wanted outcome leads to the single goal node and so competes on
 * cost with every other way. Trace reads the moves back from the recorded arrivals.
 */
#include "playthrough/Planner.h"

#include <algorithm>
#include <map>
#include <queue>
#include <tuple>

#include "base/GAME.h"
#include "data/Item.h"
#include "data/PointTable.h"
#include "field/Steps.h"
#include "player/ItemLib.h"
#include "player/PlayerLib.h"

namespace playthrough {
namespace {

// What things cost, in steps.
constexpr int HOP_COST = 5;
constexpr int EVENT_COST = 4;
// A plain step costs 1, so a way round one painful cell is preferred as long as it adds fewer than
// eleven steps.
constexpr int HARM_COST = 12;
constexpr int BATTLE_COST = 25;
// A goal whose whole way costs less than this is walked to even with a stone in hand.
constexpr int WARP_COST = 70;
constexpr int UNDOING_COST = 200;  // of treading on something that resets a puzzle

// The search runs over layers of cells: the world's points, each floor as it will be found, and the present floor as
// it is. Leaving a floor and coming back is thus a way round a rock that has come to rest in a passage.
constexpr int WORLD = GAME::MAPNO_WORLDMAP;
// One past the last map number. The present map also has an ordinary layer, so one square of it
// can be two different nodes.
constexpr int LIVE = WorldData::MAP_COUNT;
constexpr int GOAL = LIVE + 1;

// The ordering is needed by the queue, which breaks ties of cost by layer and cell; equal ways are
// thus always settled alike.
struct Node {
    int layer = 0;
    int cell = 0;

    auto operator<=>(const Node&) const = default;  // NOLINT(modernize-use-nullptr): clang-tidy misreads the default
};

class Search {
public:
    explicit Search(const Wish& wish) : m_Wish(wish), m_aLayer(GOAL + 1) {}

    std::optional<std::vector<Move>> Run();

private:
    struct Reached {
        int cost = INT_MAX;
        int arrival = -1;  // in m_aArrival
    };
    // One link of a route. Links are only ever appended, so a chain stays readable after a cheaper
    // arrival has replaced one of its cells' entries.
    struct Arrival {
        int before = -1;
        Move move;
    };
    struct Layer {
        std::optional<Floor> floor;
        std::vector<Reached> cells;
        std::map<int, std::vector<Outcome>> outcomes;  // by cell
    };

    Layer& LayerAt(int layer);
    std::optional<Node> NodeAt(const Spot& spot, int fromLayer);
    void Offer(std::optional<Node> node, int cost, const Move& move);
    void OfferWarps();
    void OfferScript(const std::vector<Outcome>& outcomes, Move move);
    void SpreadOnWorld();
    void SpreadOnFloor();
    void Meet(const Thing& thing, int cell, Move move);
    // Asks m_Wish.dares without testing that it is set, and calling an empty std::function throws.
    // Every wish must therefore bring one, unlike `wants` and `arrives`, which may be left out.
    bool IsSafe(const Outcome& outcome) const { return !outcome.knocksOut && m_Wish.dares(outcome); }
    std::vector<Move> Trace() const;

    // Held by reference, so the wish must outlive the search.
    const Wish& m_Wish;
    // Sized once in the constructor and never resized. References from LayerAt therefore stay good
    // while other layers are being built.
    std::vector<Layer> m_aLayer;
    std::vector<Arrival> m_aArrival;
    std::priority_queue<std::pair<int, Node>, std::vector<std::pair<int, Node>>, std::greater<>> m_Open;
    Node m_At;
    Reached m_Reached;
};

// An outcome with two battles costs 4 + 2 * 25 = 54 steps.
int CostOf(const Outcome& outcome) {
    return EVENT_COST + BATTLE_COST * static_cast<int>(outcome.battles.size());
}

// Builds a layer when it is first asked for; empty `cells` mark one that is not built yet. World
// and goal have no Floor, and of the goal's cells only cell 0 is used.
Search::Layer& Search::LayerAt(int layer) {
    Layer& found = m_aLayer[layer];
    if (!found.cells.empty()) return found;
    if (layer != WORLD && layer != GOAL)
        found.floor.emplace(layer == LIVE ? PlayerLib::GetMap() : layer, layer == LIVE);
    found.cells.resize(found.floor ? found.floor->CellCount() : PointTable::POINT_COUNT);
    return found;
}

// A destination on the present map stays in the live layer only when it is reached from there.
// Coming from any other layer, it means the floor as it will be found on return. On the world map
// spot.x holds the point.
std::optional<Node> Search::NodeAt(const Spot& spot, int fromLayer) {
    if (spot.map == WORLD) return Node{WORLD, spot.x};
    const int layer = fromLayer == LIVE && spot.map == PlayerLib::GetMap() ? LIVE : spot.map;
    const int cell = LayerAt(layer).floor->CellAt(spot.x, spot.y);
    return cell == -1 ? std::nullopt : std::optional(Node{layer, cell});
}

// Drops a null node, anything beyond the wish's reach and anything no cheaper than what is known.
// A cell may be queued several times; Run passes over the outdated entries.
void Search::Offer(std::optional<Node> node, int cost, const Move& move) {
    cost += m_Reached.cost;
    if (!node || cost > m_Wish.reach) return;
    Reached& best = LayerAt(node->layer).cells[node->cell];
    if (cost >= best.cost) return;
    best = {cost, static_cast<int>(m_aArrival.size())};
    m_aArrival.push_back({m_Reached.arrival, move});
    m_Open.emplace(cost, *node);
}

// Called once, before the search spreads, so a warp can only be the first move of a route.
void Search::OfferWarps() {
    if (ItemLib::GetCount(Item::WARP_STONE) == 0) return;
    const auto offer = [this](int label, const Spot& spot) {
        Offer(NodeAt(spot, m_At.layer), WARP_COST, {Move::WARP, label, spot});
    };
    for (int label = 0; const ItemLib::Warp& warp : ItemLib::WARP_FLAG) {
        if (PlayerLib::GetFlag(warp.flag)) offer(label, {warp.map, warp.map == WORLD ? warp.point : warp.x, warp.y});
        // Counts closed entries too, since the label is the position in the whole list and not
        // among the open ones.
        ++label;
    }
    if (!PlayerLib::GetSaveData().IsCristal()) return;
    offer(GAME::CRYSTAL_JUMP, {PlayerLib::GetPrm(GAME::SAVEPRM_CRYSMAP), PlayerLib::GetPrm(GAME::SAVEPRM_CRYSXSQU),
                               PlayerLib::GetPrm(GAME::SAVEPRM_CRYSYSQU)});
}

// A script is either the goal or a way to somewhere else.
void Search::OfferScript(const std::vector<Outcome>& outcomes, Move move) {
    // The goal is offered without IsSafe, because a wanted outcome may be one that knocks her out;
    // BestWanted has already asked `dares`.
    if (const Outcome* wanted = BestWanted(m_Wish, move.site, outcomes)) {
        move.outcome = *wanted;
        Offer(Node{GOAL, 0}, CostOf(*wanted), move);
    }
    for (const Outcome& outcome : outcomes) {
        if (!outcome.destination || !IsSafe(outcome)) continue;
        move.outcome = outcome;
        Offer(NodeAt(*outcome.destination, m_At.layer), CostOf(outcome), move);
    }
}

void Search::SpreadOnWorld() {
    const auto forecast = [](int point, bool journey) {
        return Forecast(point * GAME::LABEL_POSNO, {.spot = {WORLD, point, 0}, .laterVisit = true, .journey = journey});
    };
    const int point = m_At.cell;
    // Entering a point and passing through it are forecast separately, as `journey` can make its
    // script come out differently.
    OfferScript(forecast(point, false), {Move::ENTER, point, {WORLD, point, 0}, false, {WORLD, point}});
    for (int slot = 0; slot < PointTable::MAX_CONNECT; ++slot) {
        const int next = PointTable::GetConnectPos(point, slot);
        if (next == -1) break;
        // A path is open by the flags of the end that she is going to.
        const auto leadsBack = [point](const PointTable::Way& way) { return way.point == point; };
        if (std::ranges::none_of(PointTable::CreateConnectTable(next), leadsBack)) continue;
        const Move hop = {Move::HOP, next, {WORLD, next, 0}, false, {WORLD, next}};
        const std::vector<Outcome> passing = forecast(next, true);
        // Where even the mildest outcome of passing leads elsewhere, the hop cannot simply end at
        // the next point. Its outcomes are then offered as those of a script.
        if (passing.empty() || !Mildest(passing).destination) {
            Offer(Node{WORLD, next}, HOP_COST, hop);
        } else {
            OfferScript(passing, hop);
        }
    }
}

void Search::SpreadOnFloor() {
    const Floor& floor = *LayerAt(m_At.layer).floor;
    const Spot from = floor.SpotOf(m_At.cell);
    for (int code = CFieldRoute::CODE_UP; code <= CFieldRoute::CODE_LEFT; ++code) {
        // One step covers two squares: going right from x = 6 looks for the cell at x = 8.
        const int cell = floor.CellAt(from.x + 2 * StepOf(code).dx, from.y + 2 * StepOf(code).dy);
        if (cell == -1) continue;
        const std::optional<Thing>& thing = floor.ThingAt(cell);
        const WorldData::Ground ground = floor.GroundAt(cell);
        // Something solid can be spoken to even where it stands in a wall.
        if (ground == WorldData::Ground::Blocked && !(thing && thing->solid)) continue;
        const bool painful = ground == WorldData::Ground::Lava || (thing && thing->harmful);
        const Move step = {Move::STEP, code, floor.SpotOf(cell), painful};
        if (thing && thing->label != GAME::EVENT_NONE) {
            Meet(*thing, cell, step);
        } else if (!thing || !thing->solid) {
            // A solid thing without a script offers nothing: it can be neither entered nor spoken
            // to.
            Offer(Node{m_At.layer, cell}, painful ? HARM_COST : 1, step);
        }
    }
}

// Offers first what the script wants or leads to, then standing on the cell itself once the script
// is over.
void Search::Meet(const Thing& thing, int cell, Move move) {
    Layer& layer = LayerAt(m_At.layer);
    const Floor& floor = *layer.floor;
    const bool live = m_At.layer == LIVE;
    // A cell can be met from several sides, but its script is forecast only once per layer, on the
    // first meeting.
    const auto [entry, isNew] = layer.outcomes.try_emplace(cell);
    if (isNew) entry->second = Forecast(thing.label, {move.toward, GAME::FIELD_CHR_START + thing.row, !live});
    move.site = {floor.Map(), thing.row, live};
    OfferScript(entry->second, move);

    if (floor.GroundAt(cell) == WorldData::Ground::Blocked) return;
    for (const Outcome& outcome : entry->second) {
        // Outcomes with a destination were offered by OfferScript. A solid thing lets her onto its
        // cell only if this outcome makes it give way.
        if (outcome.destination || !IsSafe(outcome) || (thing.solid && !floor.GivesWay(thing, outcome))) continue;
        move.outcome = outcome;
        const int undoing = outcome.cleared.empty() ? 0 : UNDOING_COST;
        // One battle that also clears a flag comes to 4 + 25 + 200 = 229, so nearly any other way
        // is tried first.
        Offer(Node{m_At.layer, cell}, CostOf(outcome) + undoing + (outcome.rollsRock ? HARM_COST : 0), move);
    }
}

std::vector<Move> Search::Trace() const {
    std::vector<Move> moves;
    for (int at = m_Reached.arrival; at != -1; at = m_aArrival[at].before) moves.push_back(m_aArrival[at].move);
    std::ranges::reverse(moves);
    return moves;
}

std::optional<std::vector<Move>> Search::Run() {
    m_At = *NodeAt(Here(), LIVE);
    m_Reached = LayerAt(m_At.layer).cells[m_At.cell] = {0, -1};
    m_Open.emplace(0, m_At);
    OfferWarps();
    while (!m_Open.empty()) {
        const auto [cost, node] = m_Open.top();
        m_Open.pop();
        m_At = node;
        m_Reached = LayerAt(node.layer).cells[node.cell];
        // A cheaper way to this node was found after this entry was queued, and it has been spread
        // already.
        if (cost > m_Reached.cost) continue;
        if (node.layer == GOAL) return Trace();
        const Spot spot =
            node.layer == WORLD ? Spot{WORLD, node.cell, 0} : LayerAt(node.layer).floor->SpotOf(node.cell);
        // The start is tested as well, which gives an empty route when she is there already.
        if (m_Wish.arrives && m_Wish.arrives(spot)) return Trace();
        if (node.layer == WORLD) {
            SpreadOnWorld();
        } else {
            SpreadOnFloor();
        }
    }
    return {};
}

}  // namespace

std::optional<std::vector<Move>> Plan(const Wish& wish) {
    return Search(wish).Run();
}

const Outcome* BestWanted(const Wish& wish, const Site& site, const std::vector<Outcome>& outcomes) {
    // Compared from left to right, the smaller being better. The number of flags is negated so
    // that more of them win: setting two beats setting one, even if it costs gold.
    const auto rank = [](const Outcome& outcome) {
        return std::tuple(outcome.knocksOut, outcome.destination.has_value(), -std::ssize(outcome.set),
                          outcome.goldPaid, outcome.picks.size());
    };
    const Outcome* best = nullptr;
    if (!wish.wants) return best;
    for (const Outcome& outcome : outcomes) {
        if ((!best || rank(outcome) < rank(*best)) && wish.wants(site, outcome) && wish.dares(outcome)) best = &outcome;
    }
    return best;
}

const Outcome& Mildest(const std::vector<Outcome>& outcomes) {
    // The first difference decides, so paying gold is milder than one battle, and a battle is
    // milder than being knocked out.
    return *std::ranges::min_element(outcomes, {}, [](const Outcome& outcome) {
        return std::tuple(outcome.staysInMenu, outcome.knocksOut, outcome.battles.size(),
                          outcome.destination.has_value(), outcome.spent.size(), outcome.goldPaid,
                          outcome.picks.size());
    });
}

}  // namespace playthrough
