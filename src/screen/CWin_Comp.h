// Shows a recipe and asks how many to make. OK takes the materials at once; adding the products is the caller's part.
#pragma once

#include "screen/CWin_ItemDetail.h"

class CWin_Comp : public CWin_ItemDetail {
public:
    enum Result { RES_NONE = -1, RES_OK, RES_CLOSE };

    // The product must be in the present list of recipes.
    void Open(int product);
    void Close() override;
    void Frame() override;

    // Once.
    int GetDecide();
    // Readable until the next opening.
    int GetCompCount() const { return m_nItemCount; }

private:
    static constexpr int MAX_MATERIALS = 4;
    enum Text {
        TEXT_COMP = TEXT_OWN_START,
        TEXT_MATE_START,
        TEXT_CNT_START = TEXT_MATE_START + MAX_MATERIALS,
        TEXT_COUNT = TEXT_CNT_START + MAX_MATERIALS,
    };

    int GetMaxMaterial() const;
    int GetNeed(int n) const;
    void UpdateMaterial();
    void UseMaterial();

    int m_nListNo = 0;
    int m_nMaxComp = 0;
    Result m_nDecide = RES_NONE;
};
