// A list to choose from: each row is a text to show and a label whose meaning is the builder's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CSelObject {
public:
    void Clear() { m_aRow.clear(); }
    void Add(std::u16string_view text, int label) { m_aRow.push_back({std::u16string(text), label}); }

    int GetCount() const { return static_cast<int>(m_aRow.size()); }
    // A row that is not there has no text and the label -1.
    std::u16string_view GetString(int row) const;
    int GetLabel(int row) const;
    // The width of the widest text in full-width cells, rounded up.
    int GetLength() const;

private:
    struct Row {
        std::u16string text;
        int label = 0;
    };

    bool HasRow(int row) const { return row >= 0 && row < GetCount(); }

    std::vector<Row> m_aRow;
};
