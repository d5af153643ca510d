#pragma once

// A part of a save slot that writes itself to the slot's stream and reads itself back.

class CBaseSave;

class CPObj_Base {
public:
    virtual ~CPObj_Base() = default;

    virtual void Save(CBaseSave& slot) const = 0;
    // False if the record is damaged: it has a wrong header, or is not in range.
    virtual bool Load(CBaseSave& slot) = 0;
};
