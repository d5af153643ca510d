/*
 * Drives the platform services one by one, without a running game, and checks what they refuse as
 * well as what they do. Input events end up as one string in EventLog, so a single comparison
 * covers both their content and their order. The file tests use real files in a temporary folder
 * and need a Linux system, since one of them writes to /dev/full.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>

#include "platform/Assets.h"
#include "platform/Codec.h"
#include "platform/FileStore.h"
#include "platform/headless/HeadlessHost.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class EventLog : public App {
public:
    // Shifts the y that Frame receives by 100, so a move to (5,6) arrives as (5,106).
    int ViewTop() const override { return 100; }
    void Frame(double x, double y) override { log += fmt::format("({},{}) ", x, y); }
    void KeyDown(int key, int /*charCode*/) override { log += fmt::format("+{} ", key); }
    void KeyUp(int key, int /*charCode*/) override { log += fmt::format("-{} ", key); }
    void PointerDown() override { log += "down "; }
    void PointerUp() override { log += "up "; }
    void Click() override { log += "click "; }
    void Zoom(double /*scaleX*/, double /*scaleY*/, double /*offsetX*/, double /*offsetY*/) override {}
    void FocusGained() override {}
    void FocusLost() override {}
    void Activate() override {}
    void Deactivate() override {}

    std::string log;
};

TEST(InputQueue, WhatFallsBetweenTwoFramesIsStillSeen) {
    InputQueue input;
    EventLog app;
    input.Move(5, 6);
    input.Press();
    input.Release();
    input.KeyDown(13, 0);
    input.KeyUp(13, 0);
    input.Move(70, 80);
    for (int frame = 0; frame < 4; frame++) input.RunFrame(app);
    // The press and its release, and likewise the two events of the key, are split by a Frame call
    // although all came before the first RunFrame. The final move to (70,80) is held back until
    // the earlier events are out.
    EXPECT_EQ(app.log, "(5,106) down (5,106) up click +13 (5,106) -13 (70,180) ");
}

TEST(FileStore, WritesWholeOrNotAtAll) {
    const TempFolder folder;
    std::string reason;
    const auto store = FileStore::Open(folder / "new/saves", reason);
    ASSERT_TRUE(store) << reason;
    EXPECT_EQ(store->Read("slot").status, Store::Status::Absent);

    const Store::Values values = {{"a", "1=2"}, {"b", ""}};
    ASSERT_TRUE(store->Write("slot", values).ok);
    EXPECT_FALSE(store->Write("slot", {{"a", "two\nlines"}}).ok);
    // The store writes through this temporary name, so the link sends the data to a device that is
    // always full. The old values must survive that, and the next write must succeed although the
    // link was in the way.
    std::filesystem::create_symlink("/dev/full", folder / "new/saves/slot.sav.tmp");
    EXPECT_THAT(store->Write("slot", {{"a", "3"}}).reason, HasSubstr("No space"));
    EXPECT_EQ(store->Read("slot").values, values);
    EXPECT_TRUE(store->Write("slot", {{"a", "3"}}).ok);
}

TEST(FileStore, KeepsEveryDamagedFile) {
    const TempFolder folder;
    std::string reason;
    const auto store = FileStore::Open(folder.Path(), reason);
    for (const char* rubbish : {"x", "yy"}) {
        // The two contents differ in length, so the sizes below tell which file got which name: 1
        // byte for the first, 2 for the numbered one.
        std::ofstream(folder / "slot.sav") << rubbish;
        EXPECT_EQ(store->Read("slot").status, Store::Status::Unreadable);
        EXPECT_TRUE(store->KeepDamaged("slot").ok);
        EXPECT_EQ(store->Read("slot").status, Store::Status::Absent);
    }
    EXPECT_EQ(std::filesystem::file_size(folder / "slot.sav.damaged"), 1U);
    EXPECT_EQ(std::filesystem::file_size(folder / "slot.sav.2.damaged"), 2U);
}

TEST(FileStore, ServesOneGameAtATime) {
    const TempFolder folder;
    std::string reason;
    auto first = FileStore::Open(folder.Path(), reason);
    EXPECT_FALSE(FileStore::Open(folder.Path(), reason));
    EXPECT_THAT(reason, HasSubstr("another copy"));
    first.reset();
    EXPECT_TRUE(FileStore::Open(folder.Path(), reason));
}

TEST(Browser, OpensOnlyWebAddresses) {
    RecordingBrowser browser;
    for (const char* address :
         {"", "file:///etc/passwd", "--help", "javascript:1", "http://a\nb", "https://a.test/?q=1"}) {
        browser.Open(address);
    }
    EXPECT_THAT(browser.opened, ElementsAre("https://a.test/?q=1"));
}

TEST(SilentMixer, KeepsTimeByTheFrame) {
    const double length = OggMilliseconds(FindAsset("se_0006.wav")->Bytes());
    ASSERT_GT(length, 500);
    SilentMixer mixer;
    const Channel twice = mixer.Play("se_0006.wav", 100, 2, 1);
    mixer.Advance(length);
    // Started at 100, the sound ends after length - 100 and then plays on for another 100, so the
    // second pass begins at 0 and not at the starting position.
    EXPECT_NEAR(mixer.Position(twice), 100, 1e-6);
    mixer.Advance(length);
    EXPECT_FALSE(mixer.IsPlaying(twice));
    EXPECT_EQ(mixer.Play("no such sound", 0, 1, 1), NO_CHANNEL);
}

TEST(Codec, RefusesOrReplacesBadInput) {
    const std::vector<std::uint8_t> tenAs = {0x4B, 0x4C, 0x84, 0x01, 0x00};
    EXPECT_EQ(Inflate(tenAs, 10), std::vector<std::uint8_t>(10, 'a'));
    EXPECT_FALSE(Inflate(tenAs, 9));
    EXPECT_FALSE(Inflate(std::span(tenAs).first(3), 10));
    EXPECT_FALSE(DecodePng(FindAsset("char003.gif")->Bytes().first(60)));
    EXPECT_EQ(FromUtf8("勇\xFF𠮷"), u"勇\uFFFD𠮷");
    // 300 characters of 3 bytes give 900, and the unpaired surrogate adds the 3 bytes of its
    // replacement.
    EXPECT_EQ(ToUtf8(std::u16string(300, u'あ') + char16_t{0xD800}).size(), 903U);
}

}  // namespace
}  // namespace platform
