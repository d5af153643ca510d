/*
 * Tests the game's sound list by what arrives at a silent mixer: which voices there are, how loud,
 * and from which position. The fixture launches the game in Android mode before each test. Sounds
 * are then started through DefLib and frames are run between the steps, since both the refusal of
 * repeated effects and the fading of music are counted in frames.
 */
#include "app/DefLib.h"
#include "app/GameLib.h"
#include "app/Main.h"
#include "platform/App.h"
#include "sound/CSoundList.h"
#include "support/GameTest.h"

namespace {

constexpr int TOWN = Def::SE_BGM_TOWN;
constexpr int CAVE = Def::SE_BGM_CAVE;
constexpr int LONG_SOUND = Def::SE_BGM_STAFF;  // outlasts every test here
constexpr double DEFAULT_VOLUME = 0.65;

class Sound : public GameTest {
protected:
    void SetUp() override { Launch(Def::EXECMODE_ANDROID); }

    static CSoundList& List() { return *Sys().m_Sound; }
    const std::vector<platform::SilentMixer::Voice>& Voices() { return game->Host().mixer.Voices(); }

    // Three frames apart is the closest at which the same sound is accepted again, so every play
    // here gets a real id. The last play is followed by three frames as well.
    std::vector<int> PlayEveryThirdFrame(int count) {
        std::vector<int> ids;
        for (int n = 0; n < count; ++n) {
            ids.push_back(DefLib::PlaySound(LONG_SOUND));
            game->Wait(3);
        }
        return ids;
    }
};

TEST_F(Sound, ASoundIsRefusedForThreeFrames) {
    for (int frame = 0; frame <= 6; ++frame) {
        // Accepted in frames 0, 3 and 6, refused in 1, 2, 4 and 5.
        EXPECT_EQ(DefLib::PlaySound(Def::SE_SELECT) != -1, frame % 3 == 0) << frame;
        game->Wait(1);
    }
    EXPECT_EQ(DefLib::PlaySound(-1), -1);
    EXPECT_EQ(DefLib::PlaySound(Def::MAX_SE_LIST), -1);
}

TEST_F(Sound, AFourthPlayCutsTheFirstAndAnIdStopsOnlyItsOwn) {
    const std::vector<int> ids = PlayEveryThirdFrame(4);
    // This voice was already cut by the fourth play, so its id must stop nothing, just like -1.
    DefLib::StopSoundID(ids[0]);
    DefLib::StopSoundID(-1);
    EXPECT_EQ(Voices().size(), 3U);
    DefLib::StopSoundID(ids[2]);
    EXPECT_EQ(Voices().size(), 2U);
}

TEST_F(Sound, AFadeStepsDownAndHandsOverInItsThirtiethFrame) {
    DefLib::FadeBGM(TOWN);
    DefLib::FadeBGM(CAVE);
    game->Wait(2);
    // Two of thirty steps are done, so 28/30 of 0.65 is left, about 0.607.
    EXPECT_DOUBLE_EQ(Voices().at(0).volume, DEFAULT_VOLUME * 28 / 30);

    GameLib::SetSysVolume(4);
    EXPECT_DOUBLE_EQ(Voices().at(0).volume, DEFAULT_VOLUME * 28 / 30) << "a fading piece must not jump up";
    // Makes 29 frames in all, the last in which the old piece is still the current one.
    game->Wait(27);
    EXPECT_EQ(DefLib::GetBGM(), TOWN);

    game->Wait(1);
    ASSERT_EQ(Voices().size(), 1U);
    EXPECT_EQ(Voices()[0].sound, "se_0047.wav");
    // The level set during the fade applies to the new piece from its start.
    EXPECT_EQ(Voices()[0].volume, 1);
    EXPECT_GT(Voices()[0].times, 1000);
}

TEST_F(Sound, TheCurrentPieceIsNeverRestartedButAPoppedOneIs) {
    DefLib::PlayBGM(TOWN);
    const platform::Channel first = Voices().at(0).channel;
    List().PushBGM();
    List().PopBGM();
    DefLib::FadeBGM(TOWN);
    game->Wait(40);
    EXPECT_EQ(Voices().at(0).channel, first);

    DefLib::FadeBGM(CAVE);
    DefLib::PlayBGM(Def::SE_BGM_BATTLE);  // cuts the fade
    // Longer than the thirty frames of a fade, so one that had survived would have handed over by
    // now.
    game->Wait(40);
    EXPECT_EQ(DefLib::GetBGM(), Def::SE_BGM_BATTLE);
    List().PopBGM();
    ASSERT_EQ(Voices().size(), 1U);
    EXPECT_EQ(Voices()[0].sound, "se_0045.wav");
}

TEST_F(Sound, InSilenceOnlyMusicStartsAndIsHeardLater) {
    GameLib::SetSysVolume(0);
    EXPECT_NE(DefLib::PlaySound(LONG_SOUND), -1);
    DefLib::PlayBGM(TOWN);
    // The effect got an id but no voice. The music has one at volume 0, which is why raising the
    // level is enough to make it heard.
    ASSERT_EQ(Voices().size(), 1U);
    EXPECT_EQ(Voices()[0].volume, 0);
    GameLib::SetSysVolume(2);
    EXPECT_EQ(Voices()[0].volume, 0.3);
}

TEST_F(Sound, AfterTheBackgroundEffectsResumeUnderTheirIdsAndMusicStartsOver) {
    DefLib::PlayBGM(TOWN);
    const std::vector<int> ids = PlayEveryThirdFrame(4);
    const double newest = Voices().back().positionMs;

    game->App().Deactivate();
    DefLib::PlaySound(Def::SE_INN);
    EXPECT_TRUE(Voices().empty());

    game->App().Activate();
    // The music and the three effects that were left. The one played in the background is not made
    // up for.
    EXPECT_EQ(Voices().size(), 4U);
    DefLib::StopSoundID(ids[1]);
    DefLib::StopSoundID(ids[2]);
    ASSERT_EQ(Voices().size(), 2U);
    // The music comes first and starts from 0, while the fourth effect goes on from where it was.
    EXPECT_EQ(Voices()[0].positionMs, 0);
    EXPECT_EQ(Voices()[1].positionMs, newest);
}

TEST_F(Sound, TheWebModePlaysOnInTheBackground) {
    Launch(Def::EXECMODE_WEB);
    DefLib::PlayBGM(TOWN);
    game->App().Deactivate();
    EXPECT_EQ(Voices().size(), 1U);
}

}  // namespace
