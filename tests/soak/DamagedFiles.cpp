/*
 * Damages the texts of slots and settings and plays the game on the results. A text that decodes
 * is mostly changed field by field and encoded again, so that the damage gets past the sum and
 * reaches the game. SpecimenGame puts both texts into a store in memory, loads the settings and
 * then the slot, plays on, and requires that the game's own save loads. One game serves thousands
 * of specimens, so Reset has to clear away what the last one left behind.
 */
#include "soak/DamagedFiles.h"

#include <fmt/format.h>

#include <array>

#include "app/GameLib.h"
#include "app/Main.h"
#include "player/CConfigData.h"
#include "player/CUserData.h"
#include "soak/Monkey.h"
#include "soak/Trials.h"
#include "sound/CSoundList.h"
#include "window/CWinManage.h"

namespace soak {
namespace {

constexpr int SPECIMENS_PER_START = 4000;  // starting the game takes as long as hundreds of them
constexpr int SHORT_PLAY = 6;
constexpr int LONG_PLAY = 600;
// One specimen in 64 is played for 600 frames; the others get a few frames only.
constexpr int LONG_PLAY_ODDS = 64;
constexpr int DRAW_INTERVAL = 100;

constexpr int UNIT_BITS = 6;
constexpr int UNIT_COUNT = 1 << UNIT_BITS;

// `count` fields of `width` units each, as in docs/save-format.md.
struct Fields {
    // Positions and widths are in units of 6 bits, so a unit holds 0 to 63.
    int first = 0;
    int width = 0;
    int count = 1;
};
constexpr Fields PARAMETERS = {6, 4, GAME::SAVEPRM_COUNT};
// Member n starts at unit 162 + 153 * n.
constexpr Fields MEMBERS = {162, 153, GAME::MAX_SAVE_MONS};
constexpr Fields FLAGS = {2480, 1, 400};
// Fields are picked evenly from this list, so an entry that is repeated is picked more often: the
// parameters have three chances in nine.
constexpr std::array<Fields, 9> SLOT_FIELDS = {
    {PARAMETERS, PARAMETERS, PARAMETERS, FLAGS, FLAGS, {2, 4}, {1998, 2, GAME::MAX_ITEM}, {2880, 4, 50}, {3080, 6, 2}}};
// Positions count from the start of a member. The last two entries overlap, which favours the
// first 8 of the 60 pairs; the 60 end at 33 + 2 * 60 = 153, the end of the member.
constexpr std::array<Fields, 8> MEMBER_FIELDS = {
    {{2, 2}, {4, 1, 2}, {6, 2}, {8, 4, 3}, {20, 1, 5}, {25, 2, 4}, {33, 2, 8}, {33, 2, 60}}};

void DamageField(std::vector<int>& units, Fields fields, Dice& dice) {
    const int first = fields.first + fields.width * dice.Below(fields.count);
    // Earlier damage may have shortened the record, and a field that no longer fits is left alone.
    if (first + fields.width > std::ssize(units)) return;
    std::int64_t value = 0;
    // The lowest unit comes first: units 5 and 2 make 5 + 2 * 64 = 133. The widest field, 6 units,
    // needs 36 bits, more than an int has.
    for (int i = 0; i < fields.width; ++i) value |= std::int64_t{units[first + i]} << (i * UNIT_BITS);
    switch (dice.Below(8)) {
        case 0: value = 0; break;
        // Sets every bit, so each unit of the field becomes 63.
        case 1: value = -1; break;
        case 2: value += dice.Between(-2, 2); break;
        case 3: value ^= std::int64_t{1} << dice.Below(fields.width * UNIT_BITS); break;
        case 4: value = dice.Below(1 << 24); break;
        // Three draws in eight end here. The limit itself is drawn from 2, 4, 8 and so on up to
        // 512, which favours small numbers.
        default: value = dice.Below(2 << dice.Below(9)); break;  // most fields number the rows of a small table
    }
    // Whatever does not fit the field is cut off by the mask, negative values included.
    for (int i = 0; i < fields.width; ++i)
        units[first + i] = static_cast<int>(value >> (i * UNIT_BITS)) & (UNIT_COUNT - 1);
}

void DamageUnits(std::vector<int>& units, bool slot, Dice& dice) {
    // The new length lies between 0 and 7 units more than before, so this mostly shortens the
    // record. Units that are added are 0.
    if (units.empty() || dice.OneIn(50)) return units.resize(dice.Below(units.size() + 8));
    // Settings have no table of fields here, so any single unit of theirs may be hit.
    if (!slot || dice.OneIn(10)) return DamageField(units, {0, 1, static_cast<int>(units.size())}, dice);
    if (dice.OneIn(2)) return DamageField(units, dice.Pick(SLOT_FIELDS), dice);
    Fields fields = dice.Pick(MEMBER_FIELDS);
    // Drawing the limit first makes the first members the likeliest ones.
    fields.first += MEMBERS.first + MEMBERS.width * dice.Below(dice.Between(1, MEMBERS.count));
    DamageField(units, fields, dice);
}

std::string DamageText(std::string text, bool slot, Dice& dice) {
    // A text that does not decode, perhaps from earlier damage, can only be damaged as text.
    if (auto record = CBaseSave::StringToData(text); record && !dice.OneIn(50)) {
        DamageUnits(record->units, slot, dice);
        return CBaseSave::DataToString(record->units, record->key);
    }
    // The double draw favours the beginning. The position may equal the length but not exceed it,
    // which substr and replace both accept.
    const int position = dice.Below(dice.Below(text.size() + 1) + 1);
    if (dice.OneIn(4)) return text.substr(0, position);
    const auto byte = static_cast<char>(dice.Below(256));
    // Replaces 0, 1 or 2 characters by one byte, so the text grows, keeps its length or shrinks.
    return text.replace(position, dice.Below(3), 1, byte);
}

std::pair<std::string, std::string> Split(std::string_view specimen) {
    // Without a line feed the whole specimen is the slot and the settings are empty.
    const std::size_t end = specimen.find('\n');
    return {std::string(specimen.substr(0, end)), end == specimen.npos ? "" : std::string(specimen.substr(end + 1))};
}

}  // namespace

std::string SpecimenOf(const Save& save) {
    constexpr std::array SETTINGS = {CConfigData::CFG_SAVE_VER, CConfigData::DEF_VOLUME, 0, 0, 0, 0, 0};
    return save.text + '\n' + CBaseSave::DataToString(SETTINGS, 0);
}

std::string Damage(std::string_view specimen, Dice& dice) {
    auto [slot, settings] = Split(specimen);
    slot = DamageText(slot, true, dice);
    if (dice.OneIn(2)) settings = DamageText(settings, false, dice);
    return slot + '\n' + settings;
}

// No player can leave the game scene in the middle of an event, so its windows have to be cleared away by hand.
void SpecimenGame::Reset() {
    if (m_nTried % SPECIMENS_PER_START == 0) {
        // The old game goes before its store is replaced, as it was made on that store.
        m_Game.reset();
        m_Store = {};
        m_Game.emplace(m_Store, MODES[m_nTried / SPECIMENS_PER_START % MODES.size()], m_nTried);
    }
    GameLib::StartScena(Def::SCENA_SUBFRAME);
    // Takes the last window each time, so the indices of those still to go stay valid.
    for (CWinManage& windows = *Sys().m_Window; windows.GetCount() > 0;) {
        CWin_Base& window = windows.Get(windows.GetCount() - 1);
        window.Delete();
        windows.Release(window);
    }
    // Emptied last, so that nothing written up to here is found by the next specimen.
    m_Store = {};
}

void SpecimenGame::Try(std::string_view specimen) {
    Reset();
    // Counted after Reset, which starts the first game when the count is still 0.
    ++m_nTried;
    const auto [slot, settings] = Split(specimen);
    m_Store.objects = {{SlotName(0), AsObject(slot)}, {SettingsName(), AsObject(settings)}};
    // Puts the settings back first; otherwise refused ones would leave those of the last specimen
    // in force.
    Sys().m_Config->Init();
    m_nSettingsLoaded += Sys().LoadConfig() ? 1 : 0;
    Sys().m_Sound->UpdateVolume();
    // A refused slot is a good outcome and ends the trial.
    if (!Sys().LoadCookie(0)) return;
    ++m_nSlotsLoaded;

    // The dice depend on the specimen alone, so the same one brings the same choices again.
    Dice dice(std::hash<std::string_view>{}(specimen));
    const long long start = m_Game->Now();
    const bool longPlay = dice.OneIn(LONG_PLAY_ODDS);
    m_Game->DrawEvery(longPlay ? DRAW_INTERVAL : 0);
    if (longPlay) {
        GameLib::StartScena(Def::SCENA_SAVEDATA);
        m_Game->Wait(SHORT_PLAY);
    }
    m_Game->Continue();
    m_Game->Wait(SHORT_PLAY);
    if (longPlay) {
        Monkey monkey(*m_Game, dice);
        while (m_Game->Now() - start < LONG_PLAY) monkey.DoAnything();
        // Keys, focus and activity have to be back to normal before the app is sent to the
        // background and returns.
        monkey.LetGo();
    }
    m_Game->Game().App().Deactivate();
    m_Game->Game().App().Activate();
    m_Game->Wait();
    m_nFrames += m_Game->Now() - start;

    GameLib::StartScena(Def::SCENA_SUBFRAME);
    Require(Sys().GetSaveData(0).LoadCookie(), "what the game saved does not load");
}

void SpecimenGame::PrintTally() const {
    fmt::print("{} pairs of files: {} settings loaded; {} slots were refused, and {} played for {} frames in all\n",
               m_nTried, m_nSettingsLoaded, m_nTried - m_nSlotsLoaded, m_nSlotsLoaded, m_nFrames);
    std::fflush(stdout);
}

void SurviveDamagedFiles(std::span<const Save> saves, int count, std::uint64_t seed) {
    constexpr int MOST_DAMAGES = 4;
    Dice dice(seed);
    SpecimenGame game;
    for (int i = 0; i < count; ++i) {
        std::string specimen = SpecimenOf(dice.Pick(saves));
        // One to four damages are laid on top of each other, starting from a sound specimen each
        // time.
        for (int damages = dice.Between(1, MOST_DAMAGES); damages > 0; --damages) specimen = Damage(specimen, dice);
        game.Try(specimen);
    }
    game.PrintTally();
}

}  // namespace soak
