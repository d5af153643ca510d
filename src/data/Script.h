// An event script: a flat run of numbers and texts, in which each command (Cmd.h) is followed by its operands.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <utility>

class ScriptElement {
public:
    // Both are implicit, so that a script can be written as a plain list.
    constexpr ScriptElement(int number) : m_nNumber(number) {}
    constexpr ScriptElement(const char16_t* text) : m_pText(text) {}

    constexpr bool IsText() const { return m_pText != nullptr; }
    // A text equals no number.
    constexpr bool Is(int number) const { return !IsText() && m_nNumber == number; }
    constexpr int GetNumber() const { return m_nNumber; }
    constexpr std::u16string_view GetText() const { return IsText() ? m_pText : u""; }

private:
    const char16_t* m_pText = nullptr;
    int m_nNumber = 0;
};

// A handle, cheap to copy. A script built at run time lives for as long as any handle to it.
class Script {
public:
    Script() = default;  // no script at all
    explicit Script(std::span<const ScriptElement> elements, std::shared_ptr<const void> owner = nullptr)
        : m_aElements(elements), m_pOwner(std::move(owner)) {}

    explicit operator bool() const { return !m_aElements.empty(); }
    std::span<const ScriptElement> GetElements() const { return m_aElements; }

    // The element at a position, or null outside the script.
    const ScriptElement* At(int position) const;
    // The position of the first command after a label, or -1.
    int FindLabel(int label) const;
    // The first position from `start` on that holds the number, or -1.
    int Find(int number, int start) const;

private:
    std::span<const ScriptElement> m_aElements;
    std::shared_ptr<const void> m_pOwner;
};
