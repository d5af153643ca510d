// Uses a bag of AP on any member, even one who can hold no more.
#pragma once

#include "screen/CWin_UseOnMember.h"

class CWin_GetAP : public CWin_UseOnMember {
public:
    bool GetAP(int place) { return UseAt(place); }

private:
    int GetHelpFontSize() const override { return FONT_SIZE; }
    std::u16string FormatCount(int held) const override;
    Values GetValues(const CPObj_Mons& member) const override;
    bool CanUse(const CPObj_Mons& /*member*/) const override { return true; }
    void Use(CPObj_Mons& member, int power) override;
};
