// The slot's clear times and counters, shown until the script that opened it closes it.
#pragma once

#include "window/CWin_Base.h"

class CWin_Score : public CWin_Base {
public:
    enum Line { TEXT_TITLE, TEXT_TIME1, TEXT_TIME2, TEXT_BATTLE, TEXT_LOSE, TEXT_ROCK, TEXT_LOT, TEXT_COUNT };

    void OpenWindow();

private:
    void CreateList();
    void SetRow(Line line, std::u16string_view label, std::u16string_view value);
};
