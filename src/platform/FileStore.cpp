/*
 * Keeps each named set of values as a text file of key=value lines. Open locks the folder, and the
 * store holds that descriptor until it is destroyed. A write fills and syncs a temporary file and
 * then renames it over the real one, so a failure midway leaves the old values whole. Read tells
 * an absent file from an unreadable one, and KeepDamaged moves a file aside under a free name.
 */
#include "platform/FileStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string_view>

namespace platform {

namespace {

// Hundreds of times the largest object: anything longer is not ours.
constexpr off_t LARGEST_FILE = 1 << 20;

// Owns one open file and closes it at the end of the scope. Copies are barred, as two owners would
// close the same number twice.
class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : m_nFile(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) close(m_nFile);
    }

    bool IsOpen() const { return m_nFile >= 0; }
    int Get() const { return m_nFile; }

private:
    int m_nFile = -1;
};

// Must be called straight after the call that failed, while errno is still its own.
Store::Outcome Failure(const std::string& path) {
    return {false, path + ": " + std::strerror(errno)};
}

Store::Outcome WriteDurably(const std::string& path, std::string_view text) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen()) return Failure(path);
    // write may take only a part or be interrupted by a signal. If 60 of 100 bytes are taken, the
    // next round offers the other 40.
    while (!text.empty()) {
        const ssize_t written = write(file.Get(), text.data(), text.size());
        if (written < 0 && errno != EINTR) return Failure(path);
        if (written > 0) text.remove_prefix(written);
    }
    // The sync has to come before the caller's rename, or a power cut could leave the real name on
    // a file without its content.
    return fsync(file.Get()) == 0 ? Store::Outcome{} : Failure(path);
}

// Makes a rename last through a power cut. Not every file system can, and the file is whole either way.
void SyncFolder(const std::string& path) {
    const Descriptor folder(path, O_RDONLY | O_DIRECTORY);
    if (folder.IsOpen()) fsync(folder.Get());
}

bool Exists(const std::string& path) {
    struct stat status = {};
    // lstat does not follow links, so a link that leads nowhere still counts as a name in use.
    return lstat(path.c_str(), &status) == 0;
}

}  // namespace

std::unique_ptr<FileStore> FileStore::Open(const std::string& folder, std::string& reason) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The lock is on the folder itself, so it needs no file and holds in a folder that is full or read-only.
    const int lock = error ? -1 : open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock < 0) {
        reason = "cannot make the save folder '" + folder + "': " + (error ? error.message() : std::strerror(errno));
        return nullptr;
    }
    // The store owns the descriptor from here on, so the early return below closes it too.
    std::unique_ptr<FileStore> store(new FileStore(folder, lock));
    // Other failures, as on a file system without locks, do not stop the store from opening.
    if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        reason = "another copy of the game is already using the save folder '" + folder + "'";
        return nullptr;
    }
    return store;
}

std::string FileStore::DefaultFolder(const std::string& application) {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative path is passed over, as the XDG standard asks. With /data and an application
    // named game the result is /data/game.
    if (data != nullptr && data[0] == '/') return data + ("/" + application);
    const char* home = std::getenv("HOME");
    return home != nullptr && home[0] != '\0' ? home + ("/.local/share/" + application) : "";
}

FileStore::~FileStore() {
    // Closing the descriptor also gives up the lock.
    close(m_nLock);
}

Store::Reading FileStore::Read(const std::string& name) const {
    // O_NONBLOCK keeps a FIFO of this name from holding up the open; the test for a regular file
    // then refuses it.
    const Descriptor file(PathOf(name), O_RDONLY | O_NONBLOCK);
    if (!file.IsOpen()) return {errno == ENOENT ? Status::Absent : Status::Unreadable};
    struct stat status = {};
    if (fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > LARGEST_FILE) {
        return {Status::Unreadable};
    }
    std::string text(status.st_size, '\0');
    if (read(file.Get(), text.data(), text.size()) != status.st_size) return {Status::Unreadable};

    Reading reading = {Status::Ok};
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // The first equals sign divides the line, so a=b=c gives the key a and the value b=c.
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos) reading.values.emplace(line.substr(0, equals), line.substr(equals + 1));
    }
    // Text without a single pair is damage, but an empty file is what Write makes of no values,
    // and reads as Ok.
    return reading.values.empty() && !text.empty() ? Reading{Status::Unreadable} : reading;
}

Store::Outcome FileStore::Write(const std::string& name, const Values& values) {
    const std::string path = PathOf(name);
    std::string text;
    for (const auto& [key, value] : values) {
        // Checked before a file is touched. An equals sign in a key would move the split when read
        // back, and a newline would break the pair in two.
        if (key.find_first_of("=\n") != std::string::npos || value.find('\n') != std::string::npos) {
            return {false, path + ": a key or value does not fit on one line"};
        }
        text.append(key).append("=").append(value).append("\n");
    }

    const std::string temporary = path + ".tmp";
    Outcome outcome = WriteDurably(temporary, text);
    if (outcome.ok && rename(temporary.c_str(), path.c_str()) != 0) outcome = Failure(path);
    if (outcome.ok) {
        SyncFolder(m_strFolder);
    } else {
        // The outcome already holds the error text, so this call may change errno.
        unlink(temporary.c_str());
    }
    return outcome;
}

Store::Outcome FileStore::KeepDamaged(const std::string& name) {
    const std::string path = PathOf(name);
    std::string kept = path + ".damaged";
    // Earlier damaged copies stay: after x.damaged come x.2.damaged and x.3.damaged.
    for (int number = 2; Exists(kept); number++) kept = path + "." + std::to_string(number) + ".damaged";
    if (Exists(path) && rename(path.c_str(), kept.c_str()) != 0) return Failure(path);
    SyncFolder(m_strFolder);
    return {};
}

}  // namespace platform
