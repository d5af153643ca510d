// The start-up load queue. Pictures are made a few to a frame; a data file holds the queue up until its bytes arrive.
// Entries are numbered by their order among those of their kind, whatever their names.
#pragma once

#include <string>
#include <vector>

#include "platform/DataLoader.h"

class CBinTable;
class CBmpTable;

class CLoadManage {
public:
    enum Type { TYPE_BMP, TYPE_BIN };

    CLoadManage(CBmpTable& pictures, CBinTable& data) : m_Bmp(pictures), m_Bin(data) {}

    void Entry(std::string name, Type type) { m_aFile.push_back({std::move(name), type}); }
    int GetCount() const { return static_cast<int>(m_aFile.size()); }
    const std::string& GetFileName(int n) const { return m_aFile.at(n).name; }

    void LoadStart() { LoadFile(); }
    void Frame();
    // Between frames: completes a data file that has arrived.
    void TakeEvents();

    bool IsFinish() const { return m_nLoaded == GetCount(); }
    int GetPer() const { return IsFinish() ? 100 : m_nLoaded * 100 / GetCount(); }

private:
    struct File {
        std::string name;
        Type type = TYPE_BMP;
    };

    bool IsNext(Type type) const { return !IsFinish() && m_aFile[m_nLoaded].type == type; }
    void LoadFile();
    void Loaded();

    CBmpTable& m_Bmp;
    CBinTable& m_Bin;
    platform::DataLoader m_BinLoader;
    std::vector<File> m_aFile;
    int m_nLoaded = 0;
    int m_nBmpCount = 0;
    int m_nBinCount = 0;
};
