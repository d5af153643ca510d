// The data files of the load queue. Each is a ZIP archive, of which the first member is kept.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class CBinTable {
public:
    using Bytes = std::span<const std::uint8_t>;

    // Data that is short, bad or absurdly large gives an empty entry.
    void Load(int n, Bytes file);
    int GetCount() const { return static_cast<int>(m_aEntry.size()); }
    // Both are empty for an entry that is not there.
    Bytes Get(int n) const;
    std::u16string GetText(int n) const;

private:
    struct Entry {
        std::vector<std::uint8_t> data;
        std::u16string text;
    };

    bool Has(int n) const { return n >= 0 && n < GetCount(); }

    std::vector<Entry> m_aEntry;
};
