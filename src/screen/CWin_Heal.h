// Uses a healing item on the members who are hurt.
#pragma once

#include "screen/CWin_UseOnMember.h"

class CWin_Heal : public CWin_UseOnMember {
public:
    bool Heal(int place) { return UseAt(place); }

private:
    int GetHelpFontSize() const override { return SMALL_FONT_SIZE; }
    std::u16string FormatCount(int held) const override;
    Values GetValues(const CPObj_Mons& member) const override;
    bool CanUse(const CPObj_Mons& member) const override;
    void Use(CPObj_Mons& member, int power) override;
};
