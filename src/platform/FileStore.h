// The store on disk: one file to an object, `<name>.sav`, of `key=value` lines.
#pragma once

#include <memory>

#include "platform/Store.h"

namespace platform {

class FileStore : public Store {
public:
    // Makes the folder and locks it against other copies of the game. Null, with the reason, when it cannot.
    static std::unique_ptr<FileStore> Open(const std::string& folder, std::string& reason);
    // `$XDG_DATA_HOME/<application>`, by that standard's default where the variable is not set; empty without a home.
    static std::string DefaultFolder(const std::string& application);

    FileStore(const FileStore&) = delete;
    FileStore& operator=(const FileStore&) = delete;
    ~FileStore() override;

    Reading Read(const std::string& name) const override;
    Outcome Write(const std::string& name, const Values& values) override;
    Outcome KeepDamaged(const std::string& name) override;

private:
    FileStore(std::string folder, int lock) : m_strFolder(std::move(folder)), m_nLock(lock) {}
    std::string PathOf(const std::string& name) const { return m_strFolder + "/" + name + ".sav"; }

    std::string m_strFolder;
    int m_nLock = -1;
};

}  // namespace platform
