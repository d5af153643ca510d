// The screen design, asset names, the browser and the fatal stop.
#include "app/DefLib.h"

#include <fmt/format.h>

#include <cstdio>

#include "app/CBinTable.h"
#include "app/CScenaManage.h"
#include "app/GameLib.h"
#include "app/Main.h"
#include "base/GAME.h"
#include "base/UTF8.h"
#include "platform/Browser.h"
#include "platform/Codec.h"
#include "platform/Font.h"
#include "platform/Machine.h"

namespace DefLib {
namespace {

constexpr int IPHONE_TOP_PADDING = 164;
constexpr int MESSAGE_YPOS = 314;

// Works on bytes, not characters: a space becomes %20 and a two-byte é becomes %C3%A9. The cast to
// unsigned char is needed because a plain char may be negative above 0x7F and would then print
// with a minus sign.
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

// Depends on the design, not on the execution mode, and is read on each call, so positions
// computed earlier do not follow a change of design.
int GetTopPadding() {
    return Sys().m_nDesign == Def::DESIGN_IPHONE ? IPHONE_TOP_PADDING : 0;
}

// In the iPhone design a control y of 100 stands at 264 on the stage, and ConvControlYPos takes
// 264 back to 100. Applying either one twice shifts by 328.
double ConvDisplayYPos(double y) {
    return y + GetTopPadding();
}

double ConvControlYPos(double y) {
    return y - GetTopPadding();
}

double GetLiquid_AdvertiseY() {
    return ConvDisplayYPos(Def::GAME_HEIGHT);
}

// No top padding is added here, unlike in GetLiquid_AdvertiseY.
int GetLiquid_MessageY() {
    return MESSAGE_YPOS;
}

int GetScrollBarWidth() {
    return Def::IsWeb() ? GAME::SCROLLBAR_WIDTH_WEB : GAME::SCROLLBAR_WIDTH;
}

int GetAdScale() {
    return Sys().GetAdScale();
}

// The width is a minimum: 7 gives chsym007_mc, while 1234 keeps all four digits. CreateMovieName
// pads to four digits in the same way.
std::string GetSymbolID(int n) {
    return fmt::format("chsym{:03}_mc", n);
}

std::string GetGifFileName(int n) {
    return fmt::format("char{:03}.gif", n);
}

std::string CreateMovieName(std::string_view prefix, int n) {
    return fmt::format("{}{:04}", prefix, n);
}

// The debug request wins over the font setting. The default fonts are indexed by execution mode,
// and at() throws for a mode outside that table.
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

// The name of the query parameter depends on the execution mode. Only the text is escaped; the
// host and the parameter name go in as they are.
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

// The span only refers to the bytes, so it must not outlive them; GetTextData returns a string of
// its own.
std::span<const std::uint8_t> GetBinData(int n) {
    return Sys().m_BinTable->Get(n);
}

std::u16string GetTextData(int n) {
    return Sys().m_BinTable->GetText(n);
}

// The text is stored before the error scene starts, so it is already there when that scene begins.
// The caller has to return soon after, without touching the scene it came from.
void StopError(std::u16string_view text) {
    std::fprintf(stderr, "brisolde: fatal error: %s\n", platform::ToUtf8(text).c_str());
    Sys().m_strStopMessage = text;
    GameLib::StartScena(Def::SCENA_ERROR);
}

// Holds a single text: a later one replaces it, and DebugMessage writes to the same place.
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
