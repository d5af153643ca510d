/*
 * Checks that the game stays playable and its files stay whole while their folder cannot be
 * written to. Each obstacle is a function that puts one cause in place or removes it, and Survive
 * takes every obstacle through the same course: first it appears during play, then it is there
 * before the game starts. A counter in the slot tells which save is in the folder. Obstacles
 * change the process or the folder itself, so one has to be removed before the next is tried.
 */
#include <fmt/format.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "app/GameLib.h"
#include "app/Main.h"
#include "base/UTF8.h"
#include "player/CConfigData.h"
#include "player/CUserData.h"
#include "soak/Trials.h"
#include "support/TempFolder.h"

namespace soak {
namespace {

// Half a second is enough for the message to open, and five more seconds for it to be gone.
constexpr int SLIP_OPEN_FRAMES = Def::SYSTEM_FRAME / 2;
constexpr int SLIP_GONE_FRAMES = 5 * Def::SYSTEM_FRAME;
// A number that is stored with the slot. Raising it by one tells a new save from the old one.
constexpr int MARK = GAME::SAVEPRM_BATTLE_COUNT;

// Puts something in the way of writing to a folder, or takes it away again.
using Obstacle = void (*)(const std::string& folder, bool present);

// Reads errno, so it has to wrap the call directly, with no other call in between.
void Check(int result, const char* call) {
    Require(result == 0, fmt::format("{}: {}", call, std::strerror(errno)));
}

void NoPermission(const std::string& folder, bool present) {
    constexpr uid_t NOBODY = 65534;
    // This asks for the real user, which seteuid leaves alone, so the answer is the same when the
    // obstacle is removed. Root has to take its rights back before chmod and may give them up only
    // after it.
    const bool root = getuid() == 0;  // whom permissions do not bind
    if (root && !present) Check(seteuid(0), "seteuid");
    Check(chmod(folder.c_str(), present ? 0555 : 0755), "chmod");
    if (root && present) Check(seteuid(NOBODY), "seteuid");
}

// The write gets part of the way, as on a disk that is nearly full.
void SizeLimit(const std::string& /*folder*/, bool present) {
    constexpr rlim_t BYTES = 10;
    rlimit limit{};
    Check(getrlimit(RLIMIT_FSIZE, &limit), "getrlimit");
    // Only the soft limit is lowered, so it can be raised to the hard one again.
    limit.rlim_cur = present ? BYTES : limit.rlim_max;
    // By default this signal ends the process. Ignored, it lets the write fail with an error after
    // the first 10 bytes.
    std::signal(SIGXFSZ, SIG_IGN);
    Check(setrlimit(RLIMIT_FSIZE, &limit), "setrlimit");
}

void Full(const std::string& folder, bool present) {
    const std::string ballast = folder + "/ballast";
    if (!present) return Check(unlink(ballast.c_str()), "unlink");
    // Writes until the stream fails. The flush after each word brings the error out at once, and
    // the loop ends soon only on a small file system.
    for (std::ofstream file(ballast); file;) file << "ballast" << std::flush;
}

void ReadOnly(const std::string& folder, bool present) {
    // A remount changes the flags of an existing mount, so the folder has to be a mount point.
    Check(mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | (present ? MS_RDONLY : 0), nullptr), "mount");
}

class SmallFileSystem {
public:
    explicit SmallFileSystem(std::string folder) : m_strFolder(std::move(folder)) {
        Check(mount("brisolde", m_strFolder.c_str(), "tmpfs", 0, "size=64k"), "mount");
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;
    // Detaching works even if a file in the folder is still open.
    ~SmallFileSystem() { umount2(m_strFolder.c_str(), MNT_DETACH); }

private:
    std::string m_strFolder;
};

std::map<std::string, std::string> Contents(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        // Reading up to a NUL takes the whole file as long as its text has none. Paths are the
        // keys, so an added or missing file also shows in a comparison.
        std::getline(std::ifstream(file.path()), files[file.path()], '\0');
    }
    return files;
}

// Loads into a slot of its own, so the answer comes from the store and not from the running game's
// memory.
int StoredMark() {
    CUserData slot;
    slot.SetFileNo(0);
    Require(slot.LoadCookie(), "the slot does not load");
    return slot.GetPrm(MARK);
}

void ExpectRefusal(Driver& game, const std::function<void()>& saving) {
    saving();
    game.Wait(SLIP_OPEN_FRAMES);
    Require(game.Shows(UTF8::SAVE_FAILED), "the player was not told");
    game.Wait(SLIP_GONE_FRAMES);
    Require(!game.Shows(UTF8::SAVE_FAILED) && GameLib::IsPlayGame(), "play did not go on");
}

void Survive(const Save& save, const std::string& folder, const char* name, Obstacle obstacle) {
    auto store = OpenFolder(folder);
    WriteSlot(*store, AsObject(save.text));
    {
        Session session(*store, Def::EXECMODE_WEB, 1);
        session.Continue();
        session.Wait(SLIP_GONE_FRAMES);
        GameLib::SaveConfig();
        const int mark = StoredMark();

        obstacle(folder, true);
        // Taken after the obstacle is in place, because a full file system gains the ballast file.
        const auto before = Contents(folder);
        // From here on memory is one ahead of the folder: with 7 stored, the game holds 8 and each
        // failed save must leave 7.
        GameLib::SetSavePrm(MARK, mark + 1);
        ExpectRefusal(session.Game(), [] { GameLib::Save(); });
        ExpectRefusal(session.Game(), [] { GameLib::Save(true); });
        ExpectRefusal(session.Game(), [] { GameLib::SetConfigFlag(GAME::CFG_WINDOW_ALPHA); });
        Require(Contents(folder) == before && StoredMark() == mark, "a failed save changed the folder");

        obstacle(folder, false);
        // The failed saves must have left the slot marked as modified, or nothing would be written
        // here.
        GameLib::SaveModified();
        session.Game().Wait(SLIP_OPEN_FRAMES);
        Require(StoredMark() == mark + 1, "the next occasion did not save");
        Require(!session.Game().Shows(UTF8::SAVE_FAILED), "the player was told of a failure that was none");
    }

    // A game that is started on such a folder can be played, and its end saves.
    store.reset();
    obstacle(folder, true);
    store = OpenFolder(folder);
    // The mark is read before the session ends, and the obstacle is gone by then, so the save at
    // the session's end can succeed.
    const int mark = [&] {
        Session session(*store, Def::EXECMODE_WEB, 1);
        ExpectRefusal(session.Game(), [&] { session.Continue(); });
        GameLib::SetSavePrm(MARK, StoredMark() + 1);
        obstacle(folder, false);
        return GameLib::GetSavePrm(MARK);
    }();
    const Driver game(*store, Def::EXECMODE_WEB, 1);
    Require(StoredMark() == mark, "closing the game did not save");
    fmt::print("{}: the player was told, every file stayed as it was, and saving worked again\n", name);
}

}  // namespace

void SurviveBadFolders(const Save& save, bool mounts) {
    const TempFolder folder;
    if (mounts) {
        // Unmounted at the end of this block, before the temporary folder is removed.
        const SmallFileSystem fileSystem(folder.Path());
        Survive(save, folder.Path(), "a full file system", Full);
        Survive(save, folder.Path(), "a read-only file system", ReadOnly);
    } else {
        Survive(save, folder.Path(), "no permission to write", NoPermission);
        Survive(save, folder.Path(), "a write that is cut short", SizeLimit);
    }
}

}  // namespace soak
