// Loads the game's random table, so that a test decides what Rand gives for limits below 1000.
#pragma once

#include <initializer_list>

#include "app/Main.h"

// The next draws give these values in turn, over and over; each must be below the limit of its draw.
inline void LoadDice(std::initializer_list<int> draws) {
    std::vector<int>& table = Sys().m_aRandT;
    // The pointer advances before it reads.
    for (std::size_t i = 0; i < table.size(); ++i) table[(i + 1) % table.size()] = std::data(draws)[i % draws.size()];
    Sys().m_nRandTPtr = 0;
}

inline int DiceDrawn() {
    return Sys().m_nRandTPtr;
}
