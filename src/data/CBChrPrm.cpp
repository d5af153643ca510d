/*
 * Reads the sprite kind table by column number and maps kinds to stat rows and back.
 */
#include "data/CBChrPrm.h"

#include <algorithm>

namespace CBChrPrm {

int GetPrm(int kind, int column) {
    // Must stay in the order of the P_ constants: P_SPEED is 7, so speed stands eighth.
    static constexpr std::array COLUMNS = {&Row::picture, &Row::frame, &Row::algo,  &Row::anim, &Row::hurt,
                                           &Row::attack,  &Row::aria,  &Row::speed, &Row::stat, &Row::flags};
    return DATA_TABLE[kind].*COLUMNS[column];
}

int BtlPrmToBChrPrm(int stat) {
    const auto found = std::ranges::find(DATA_TABLE, stat, &Row::stat);
    return found == DATA_TABLE.end() ? 0 : static_cast<int>(found - DATA_TABLE.begin());
}

int BChrPrmToBtlPrm(int kind) {
    return DATA_TABLE[kind].stat;
}

}  // namespace CBChrPrm
