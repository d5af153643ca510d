// Strips the decoration codes ("@rd" red, "@BD" bold, ...) from a line and reports what they ask for.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class CDeco {
public:
    explicit CDeco(std::u16string_view text = {}) { Create(text); }

    // Each code is taken out once. Of several colours the last in the table wins, not the last in the text.
    void Create(std::u16string_view text);

    const std::u16string& GetText() const { return m_strText; }
    std::uint32_t GetColor() const { return m_nColor; }
    bool IsBold() const { return m_bBold; }

private:
    std::u16string m_strText;
    std::uint32_t m_nColor = 0;
    bool m_bBold = false;
};
