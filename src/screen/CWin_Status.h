// Shows the member under the carousel's cursor on one of three pages: values and equipment, jewels and the abilities
// to learn, or the abilities held. It switches the member's limit mode itself; every other change is a request that
// its caller carries out, and then follows with UpdatePrm.
#pragma once

#include <string>
#include <vector>

#include "screen/CWin_Paged.h"

class CPObj_Mons;

class CWin_Status : public CWin_Paged {
public:
    enum Page { ACTMODE_STATUS, ACTMODE_MAGA, ACTMODE_ABILITY };
    enum Button {
        BTN_CLOSE,
        BTN_WEAPON,
        BTN_ARMOR,
        BTN_RING,
        BTN_ACCESSORY,
        BTN_CH_MAGA,
        BTN_LIMIT,
        BTN_L_ABI,
        BTN_L_MAGA,
        BTN_CH_STS,
        BTN_ABI_1,
        BTN_ABI_2,
        BTN_ABI_3,
        BTN_HELP,
        BTN_ABILITY,
        BTN_HELP_PAGE,
        BTN_IMAGE,
        MAX_BTN,
    };
    static constexpr int NO_REQUEST = -1;

    void Open();
    void Frame() override;

    // Once: an equipment slot, or BTN_LIMIT, BTN_L_ABI, BTN_L_MAGA or BTN_HELP; else NO_REQUEST.
    int GetEquip();
    Page GetActMode() const { return m_nActMode; }
    CPObj_Mons* GetWork() const { return m_pMons; }
    void UpdatePrm();

    // The picture that explains the present page.
    void OpenHelp();
    void CloseHelp();

private:
    void CheckUpdate();
    void Push(int button);
    void ChangeLimit();
    void LimitBlink();

    void SetAllFontSize();
    void SetChr(CPObj_Mons& member);
    void ClearBmp();
    void DrawPicture(int picture, int frame, int x, int y);
    void SetPage_Status();
    void DrawEquip(int slot);
    void SetPage_Maga();
    void SetPage_Ability();
    void DrawAbility(int tab);

    CPObj_Mons* m_pMons = nullptr;
    int m_nEquip = NO_REQUEST;
    Page m_nActMode = ACTMODE_STATUS;
    int m_nAbiPage = 0;
    std::vector<std::u16string> m_aAbiList;  // name, help, name, help...
    int m_nBlink = 0;
};
