#pragma once

// A timer in seconds of the wall clock, so it runs on while the game is closed.

#include <cstdint>
#include <string>

#include "player/CPObj_Base.h"

struct CDate;

class CPObj_Time : public CPObj_Base {
public:
    static constexpr int TIME_NONE = 0;

    void Init();
    void Create() { Init(); }
    void Start(int term);
    // Halves the time that is left.
    void SetHalf();

    bool IsExist() const { return m_nStart != TIME_NONE; }
    int GetTerm() const { return m_nTime; }
    int GetRest() const;
    bool IsFinish() const { return GetRest() == 0; }
    // How much of the term has passed, in percent.
    int GetRatio() const;
    CDate GetFinish() const;
    std::u16string GetFinishString() const;
    // Whether it was started on this calendar day.
    bool IsToday() const;

    void Save(CBaseSave& slot) const override;
    bool Load(CBaseSave& slot) override;

private:
    std::int64_t m_nStart = TIME_NONE;
    int m_nTime = 0;
};
