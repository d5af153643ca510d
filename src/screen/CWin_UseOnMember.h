// The base of the windows in which each tap on a member uses up one item on them. Such a window closes itself, and
// saves nothing.
#pragma once

#include <string>
#include <vector>

#include "window/CWin_Base.h"

class CPObj_Mons;

class CWin_UseOnMember : public CWin_Base {
public:
    // The members' buttons run in the party's order, row by row.
    enum Button { BTN_CLOSE, BTN_LIST_START, BTN_LIST_END = 12, BTN_COUNT };

    void Open(int item);
    void Frame() override;

protected:
    // A member's button shows a value and, below it in small type, a note.
    struct Values {
        std::u16string value;
        std::u16string note;
    };

    // Spends one item on the member whose button is at this place, from 0. False if that cannot be done.
    bool UseAt(int place);

    virtual int GetHelpFontSize() const = 0;
    virtual std::u16string FormatCount(int held) const = 0;
    virtual Values GetValues(const CPObj_Mons& member) const = 0;
    virtual bool CanUse(const CPObj_Mons& member) const = 0;
    // The effect and the sound of an item of this strength.
    virtual void Use(CPObj_Mons& member, int power) = 0;

private:
    bool CanUseAt(int place) const;
    void CreateList();
    void UpdateItemCount();
    void SetButtonDisabled();

    int m_nUseItem = 0;
    std::vector<CPObj_Mons*> m_aMons;
};
