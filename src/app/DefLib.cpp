#include "app/DefLib.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "app/CBinTable.h"
#include "app/CScenaManage.h"
#include "app/GameLib.h"
#include "app/Main.h"
#include "base/GAME.h"
#include "base/UTF8.h"
#include "input/CKeyInput.h"
#include "platform/Browser.h"
#include "platform/Codec.h"
#include "platform/Font.h"
#include "platform/Machine.h"
#include "platform/Random.h"
#include "player/PlayerLib.h"
#include "sound/CSoundList.h"

namespace DefLib {
namespace {

constexpr int IPHONE_TOP_PADDING = 164;
constexpr int MESSAGE_YPOS = 314;

bool TakeKey(int code) {
    if (!IsKeyDown(code)) return false;
    SetKeyUsed(code);
    return true;
}

std::string EscapeQueryValue(std::string_view utf8) {
    constexpr std::string_view PLAIN = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char byte : utf8) {
        if (PLAIN.find(byte) != std::string_view::npos) {
            escaped += byte;
        } else {
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return escaped;
}

}  // namespace

int Rand(int n) {
    if (n <= 0) return 0;
    Main& sys = Sys();
    if (n >= Main::RND_TABLE_SIZE || sys.m_aRandT.empty()) return static_cast<int>(sys.m_Machine.random.Next() * n);
    return sys.GetRandTable() % n;
}

int Rand100() {
    return Sys().GetRandTable() % 100;
}
int Rand1000() {
    return Sys().GetRandTable();
}

int GetRandTable(std::span<const int> pairs) {
    int total = 0;
    for (std::size_t weight = 1; weight < pairs.size(); weight += 2) total += pairs[weight];
    int draw = Rand(total);
    for (std::size_t weight = 1; weight < pairs.size(); weight += 2) {
        draw -= pairs[weight];
        if (draw < 0) return pairs[weight - 1];
    }
    return pairs.empty() ? 0 : pairs[0];
}

bool Percent(int p) {
    std::array<bool, 100> lots{};
    std::fill_n(lots.begin(), std::clamp(p, 0, 100), true);
    ShuffleArray(lots);
    ShuffleArray(lots);
    return lots[50];
}

int PlaySound(int sound) {
    return Sys().m_Sound->Play(sound);
}
void StopSoundID(int id) {
    Sys().m_Sound->StopSoundID(id);
}

void PlayBGM(int piece) {
    Sys().m_Sound->PlayBGM(piece);
    PlayerLib::SetPrmBGM(piece);
}

void StopBGM() {
    Sys().m_Sound->StopBGM();
    PlayerLib::SetPrmBGM(CSoundList::NONE);
}

void FadeBGM(int next) {
    Sys().m_Sound->FadeBGM(next);
    PlayerLib::SetPrmBGM(next);
}

void FadeBattleBGM() {
    Sys().m_Sound->FadeBGM();
}
int GetBGM() {
    return Sys().m_Sound->GetBGM();
}
void PauseSound() {
    Sys().m_Sound->Pause();
}
void RestartSound() {
    Sys().m_Sound->Restart();
}

bool IsKeyDown(int code) {
    return Sys().m_Key->IsDown(code);
}
bool IsKeyDowned(int code) {
    return Sys().m_Key->IsDowned(code);
}
int IsKeyDownAll() {
    return Sys().m_Key->IsKeyDownAll();
}
void SetKeyUsed(int code) {
    Sys().m_Key->Used(code);
}
void KeyClear() {
    Sys().m_Key->Clear();
}
void KeyAllUsed() {
    Sys().m_Key->AllUsed();
}
bool IsEnter() {
    return TakeKey(KeyCodes::KEYCODE_ENTER);
}
bool IsSpace() {
    return TakeKey(KeyCodes::KEYCODE_SPACE);
}
bool CheckKeyboardUp() {
    return IsKeyDowned(KeyCodes::KEYCODE_UP) || IsKeyDowned(KeyCodes::KEYCODE_W);
}
bool CheckKeyboardRight() {
    return IsKeyDowned(KeyCodes::KEYCODE_RIGHT) || IsKeyDowned(KeyCodes::KEYCODE_D);
}
bool CheckKeyboardLeft() {
    return IsKeyDowned(KeyCodes::KEYCODE_LEFT) || IsKeyDowned(KeyCodes::KEYCODE_A);
}
bool CheckKeyboardDown() {
    return IsKeyDowned(KeyCodes::KEYCODE_DOWN) || IsKeyDowned(KeyCodes::KEYCODE_S);
}

bool IsMouseDown() {
    return Sys().IsMouseDown();
}
bool IsMouseDowned() {
    return Sys().IsMouseDowned();
}
bool IsMouseUp() {
    return Sys().IsMouseUp();
}
void UseMouseButton() {
    Sys().UseMouseButton();
}
void ResetMouseButton() {
    Sys().ResetMouseButton();
}
bool IsMouseDblClick() {
    return Sys().IsMouseDblClick();
}
bool IsMouseOutSide() {
    return Sys().m_bMouseOutSide;
}

bool GetFlag(int bit) {
    return Sys().GetFlag(bit);
}
void SetFlag(int bit) {
    Sys().SetFlag(bit);
}
void ResetFlag(int bit) {
    Sys().ResetFlag(bit);
}
void SetLastCtrl_Key() {
    SetFlag(Def::SYS_LAST_KEYBOARD);
}
void SetLastCtrl_Mouse() {
    ResetFlag(Def::SYS_LAST_KEYBOARD);
}
bool IsLastCtrl_Key() {
    return GetFlag(Def::SYS_LAST_KEYBOARD);
}
bool IsDeactivate() {
    return GetFlag(Def::SYS_DEACTIVATE);
}
void ResetDeactivate() {
    ResetFlag(Def::SYS_DEACTIVATE);
}

int GetTopPadding() {
    return Sys().m_nDesign == Def::DESIGN_IPHONE ? IPHONE_TOP_PADDING : 0;
}
double ConvDisplayYPos(double y) {
    return y + GetTopPadding();
}
double ConvControlYPos(double y) {
    return y - GetTopPadding();
}
double GetLiquid_AdvertiseY() {
    return ConvDisplayYPos(Def::GAME_HEIGHT);
}
int GetLiquid_MessageY() {
    return MESSAGE_YPOS;
}
int GetScrollBarWidth() {
    return Def::EXECMODE == Def::EXECMODE_WEB ? GAME::SCROLLBAR_WIDTH_WEB : GAME::SCROLLBAR_WIDTH;
}
int GetAdScale() {
    return Sys().GetAdScale();
}

std::string GetSymbolID(int n) {
    return fmt::format("chsym{:03}_mc", n);
}
std::string GetGifFileName(int n) {
    return fmt::format("char{:03}.gif", n);
}
std::string CreateMovieName(std::string_view prefix, int n) {
    return fmt::format("{}{:04}", prefix, n);
}

std::u16string GetFont(bool debug) {
    if (debug) return std::u16string(UTF8::DEBUG_FONT);
    if (GameLib::IsDefaultFont()) return std::u16string(UTF8::DEF_FONT.at(Def::EXECMODE));
    return platform::FromUtf8(platform::FONT_ASSET);
}

void JumpURL(std::string_view address) {
    Sys().m_Machine.browser.Open(address);
}
void JumpURL(std::u16string_view address) {
    JumpURL(platform::ToUtf8(address));
}

void SendTwitter(std::u16string_view text) {
    const std::string_view key = Def::EXECMODE == Def::EXECMODE_IPHONE ? "status" : "text";
    JumpURL(fmt::format("{}/intent/tweet?{}={}", Sys().m_Machine.addresses.tweetHost, key,
                        EscapeQueryValue(platform::ToUtf8(text))));
}

platform::Node& GetStage() {
    return *Sys().m_Parent;
}
CBmpTable& GetBmpTable() {
    return *Sys().m_Bmp;
}
int GetScenaID() {
    return Sys().m_Scena->GetID();
}
std::span<const std::uint8_t> GetBinData(int n) {
    return Sys().m_BinTable->Get(n);
}
std::u16string GetTextData(int n) {
    return Sys().m_BinTable->GetText(n);
}

void StopError(std::u16string_view text) {
    std::fprintf(stderr, "brisolde: fatal error: %s\n", platform::ToUtf8(text).c_str());
    Sys().m_strStopMessage = text;
    GameLib::StartScena(Def::SCENA_ERROR);
}

void SetError(std::u16string_view text) {
    if (Def::DEBUG_MODE) Sys().m_strError = text;
}

void DebugMessage(std::u16string_view text) {
    SetError(text);
}

void DebugRotateMessage(std::u16string_view text) {
    constexpr std::size_t LENGTH = 60;
    constexpr int LINE = 4;
    if (!Def::DEBUG_MODE) return;
    std::u16string& rolling = Sys().m_strRotate;
    rolling.insert(0, text);
    if (rolling.size() > LENGTH) rolling.erase(0, rolling.size() - LENGTH);
    GameLib::SetDebugText(LINE, rolling);
}

}  // namespace DefLib
