// A folder of the test's own, removed afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

// Makes a uniquely named directory under the system's temporary folder and deletes it with its
// contents when destroyed; copying is barred because two owners would both remove the same folder.
class TempFolder {
public:
    TempFolder() : m_strPath(std::filesystem::temp_directory_path() / "brisolde-XXXXXX") {
        if (mkdtemp(m_strPath.data()) == nullptr) std::abort();
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(m_strPath); }

    const std::string& Path() const { return m_strPath; }
    std::string operator/(const std::string& name) const { return m_strPath + "/" + name; }

private:
    std::string m_strPath;
};
