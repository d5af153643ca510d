/*
 * Answers questions about the rows of a list, with a fallback for a row that does not exist.
 */
#include "base/CSelObject.h"

#include <algorithm>

#include "base/StrLib.h"

std::u16string_view CSelObject::GetString(int row) const {
    if (!HasRow(row)) return {};
    return m_aRow[row].text;
}

int CSelObject::GetLabel(int row) const {
    return HasRow(row) ? m_aRow[row].label : -1;
}

int CSelObject::GetLength() const {
    int widest = 0;
    for (const Row& row : m_aRow) widest = std::max(widest, StrLib::GetLength(row.text));
    // Two half-width units make a cell, so a width of 5 gives 3.
    return (widest + 1) / 2;
}
