/*
 * Reads and writes the saves that the trials work on, and runs a game frame by frame while
 * watching for a stop or a failed save. The session and the game exchange two canvases: the one
 * without pixels is in the game by default, and the real one goes in for a frame that is to be
 * seen. Every such exchange is undone before the method returns.
 */
#include "soak/Session.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/CScenaManage.h"
#include "app/GameLib.h"
#include "app/Main.h"
#include "base/GAME.h"
#include "display/CBmpWall.h"
#include "platform/Codec.h"
#include "player/PlayerLib.h"

namespace soak {
namespace {

const std::string STORE_KEY = "savedata";

}  // namespace

void Require(bool condition, const std::string& otherwise) {
    if (!condition) throw Failure(otherwise);
}

std::vector<Save> ReadSaves(const std::string& folder) {
    std::vector<Save> saves;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty walk, which ends in the
    // failure about missing saves below.
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder, error)) {
        const std::string path = file.path();
        if (!path.ends_with(".sav") || path.ends_with("_bak.sav") || file.path().stem() == SettingsName()) continue;
        std::string line;
        std::getline(std::ifstream(path), line);
        Require(line.starts_with(STORE_KEY + '='), path + " is no save");
        // Skips the key and its equals sign: "savedata=abc" gives "abc".
        saves.push_back({path, line.substr(STORE_KEY.size() + 1)});
    }
    Require(!saves.empty(), "there are no saves in " + folder);
    // The order of a directory walk is unspecified, and a session's number must pick the same save
    // each time.
    std::ranges::sort(saves, {}, &Save::path);
    return saves;
}

std::string SlotName(int slot, bool backup) {
    // The main copy of slot 0 ends in "0_", its backup in "0__bak".
    return fmt::format("{}{}_{}", platform::ToUtf8(GAME::COOKIE_NAME), slot, backup ? "_bak" : "");
}

std::string SettingsName() {
    return platform::ToUtf8(GAME::CONFIG_NAME);
}

platform::Store::Values AsObject(const std::string& text) {
    return {{STORE_KEY, text}};
}

std::unique_ptr<platform::FileStore> OpenFolder(const std::string& folder) {
    std::string reason;
    auto store = platform::FileStore::Open(folder, reason);
    Require(store != nullptr, reason);
    return store;
}

void WriteSlot(platform::Store& store, const platform::Store::Values& object) {
    const platform::Store::Outcome outcome = store.Write(SlotName(0), object);
    Require(outcome.ok, outcome.reason);
}

Session::Session(platform::Store& store, int execMode, std::uint64_t seed) : m_Driver(store, execMode, seed) {
    while (Sys().m_nMode != Main::MODE_SCENA) m_Driver.Wait(1);
    // From here on m_Canvas holds the game's real screen, and the game draws into the empty one.
    std::swap(m_Canvas, Sys().m_WallPaper->GetScreen());
}

void Session::Continue() {
    Require(GameLib::IsExistSaveData(0), "the slot does not load");
    PlayerLib::SetSaveFileNo(0);
    GameLib::ResetSysFlag(Def::SYS_NEW_GAME);
    GameLib::StartScena(Def::SCENA_MAINMENU);
}

void Session::RunFrame(bool draw) {
    if (!draw) return m_Driver.Wait(1);
    std::swap(m_Canvas, Sys().m_WallPaper->GetScreen());
    m_Driver.Wait(1);
    m_Driver.Picture();
    std::swap(m_Canvas, Sys().m_WallPaper->GetScreen());
}

void Session::Wait(int frames) {
    for (; frames > 0; --frames) {
        // The interval is tested first, since 0 cannot divide. With 47, the frames that start at
        // 47, 94 and so on are drawn.
        RunFrame(m_nDrawInterval != 0 && Now() % m_nDrawInterval == 0);
        if (Sys().m_Scena->GetID() == Def::SCENA_ERROR) {
            throw Failure("the game stopped: " + platform::ToUtf8(Sys().m_strStopMessage));
        }
        if (Sys().m_winSaveError) throw Failure("the game could not save");
    }
}

void Session::Shot(const std::string& path) {
    std::swap(m_Canvas, Sys().m_WallPaper->GetScreen());
    // The real canvas has missed the undrawn frames, so one is run to fill it. Going past
    // Session::Wait keeps its checks from throwing while a failure is being reported.
    m_Driver.Wait(1);
    m_Driver.Shot(path);
    std::swap(m_Canvas, Sys().m_WallPaper->GetScreen());
}

}  // namespace soak
