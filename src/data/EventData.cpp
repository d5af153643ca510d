/*
 * Picks the script array for a label by its number range alone, without looking the label up in
 * it. GetEventData splits labels into world map points, maps and common scripts, and one helper
 * per range narrows the choice to a single array.
 */
#include "data/EventData.h"

#include "base/GAME.h"
#include "base/UTF8.h"
#include "data/EventDef.h"

namespace {

using Elements = std::span<const ScriptElement>;

Elements PointData(int label) {
    // Each bound is the first label of the next array, so the tests must stay in ascending order:
    // 5200 fails the first two and gets EventData1_3.
    if (label < EventDef::L_MAP_NOLIETTE) return EventData1_1::DATA;
    if (label < EventDef::L_MAP_QUIL) return EventData1_2::DATA;
    if (label < EventDef::L_MAP_THIEF) return EventData1_3::DATA;
    if (label < EventDef::L_MAP_COIN) return EventData1_4::DATA;
    return EventData1_5::DATA;
}

Elements MapData(int map) {
    // A map past the table has no row to take an event file from.
    if (map >= std::ssize(UTF8::MAP_PARAM)) return {};
    switch (UTF8::GetEventFile(map)) {
        case 2: return EventData2_2::DATA;
        case 3: return EventData2_3::DATA;
        case 4: return EventData2_4::DATA;
        case 5: return EventData2_5::DATA;
        case 6: return EventData2_6::DATA;
        case 7: return EventData2_7::DATA;
        case 8: return EventData2_8::DATA;
        case 9: return EventData2_9::DATA;
        case 10: return EventData2_10::DATA;
        case 11: return EventData2_11::DATA;
        case 120: return EventData2_12a::DATA;
        case 121: return EventData2_12b::DATA;
        case 13: return EventData2_13::DATA;
        case 14: return EventData2_14::DATA;
        case 15: return EventData2_15::DATA;
        // Event file 1 lands here, as does any number without a case, even 12.
        default: return EventData2_1::DATA;
    }
}

Elements CommonData(int label) {
    if (label < GAME::L_EVT_HERO1) return EventData3_1::DATA;
    if (label < GAME::L_EVT_KAMA) return EventData3_2::DATA;
    if (label < GAME::L_EVT_DVL_B2_1) return EventData3_3::DATA;
    if (label < GAME::L_EVT_WLD_1) return EventData3_4::DATA;
    if (label < GAME::L_EVT_SUI1_1) return EventData3_5::DATA;
    if (label < GAME::L_EVT_MSH_B5_1) return EventData3_6::DATA;
    return EventData3_7::DATA;
}

}  // namespace

Script GetEventData(int label) {
    if (label < 0) return {};
    if (label < GAME::LABEL_MAPNO) return Script(PointData(label));
    // Must precede the division, which would turn a common label into a map number.
    if (label >= GAME::LABEL_FIELD) return Script(CommonData(label));
    return Script(MapData(label / GAME::LABEL_MAPNO));
}
