/*
 * Tests AudioEngine against generated WAV files, both with an SDL device and in silent mode. The
 * fixture writes the sounds to a temporary root, points FileUtils at it and borrows the shared
 * engine. Most tests make calls and then look at the ids, the active state or the call log, while
 * the last one reads the samples that SDL's disk driver wrote. The engine and FileUtils outlive a
 * test, so TearDown returns the engine to normal mode, empties the log and purges the file
 * settings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <thread>

#include "platform/audio/AudioEngine.h"
#include "platform/files/FileUtils.h"
#include "platform/scene/Director.h"
#include "tests/support/TempDir.h"

using eng::AudioEngine;
using testsupport::exists;
using testsupport::readFile;
using testsupport::TempDir;

namespace {

// A mono 16-bit PCM WAV of a sine tone.
std::string makeWav(double seconds, double hertz) {
    const int rate = 22050;
    const int samples = static_cast<int>(seconds * rate);
    // Appends the lowest byte first whatever the host's byte order, as WAV needs: 22050 is 0x5622
    // and becomes 22 56 00 00 in four bytes.
    auto le = [](std::string& s, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    std::string w = "RIFF";
    // The size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for
    // the data header and then 2 per sample. Two seconds give 44100 samples, so 88200 bytes of
    // data and a size of 88236.
    le(w, 36 + samples * 2, 4);
    w += "WAVEfmt ";
    le(w, 16, 4);
    le(w, 1, 2);  // PCM
    le(w, 1, 2);  // mono
    le(w, rate, 4);
    // Bytes per second, then below it the bytes per sample frame and the bits per sample. With one
    // channel of 16 bits a frame is 2 bytes.
    le(w, rate * 2, 4);
    le(w, 2, 2);
    le(w, 16, 2);
    w += "data";
    le(w, samples * 2, 4);
    for (int i = 0; i < samples; ++i) {
        // The peak of 20000 stays inside the 16-bit range of 32767, so the casts below lose
        // nothing but the fraction. The mixing test relies on this amplitude.
        double v = std::sin(2.0 * M_PI * hertz * i / rate) * 20000.0;
        le(w, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)), 2);
    }
    return w;
}

class AudioEngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Without a driver named, SDL tries the sound card, which test machines lack.
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        root.mkdir("sounds");
        root.mkdir("music");
        root.write("sounds/laser.wav", makeWav(0.3, 880.0));
        root.write("music/menu.wav", makeWav(2.0, 220.0));
        auto* files = eng::FileUtils::getInstance();
        // Drops what an earlier test left in the shared FileUtils before the new root and search
        // paths go in.
        files->purge();
        files->setDefaultResourceRootPath(root.path());
        files->addSearchPath("sounds");
        files->addSearchPath("music");
        audio = AudioEngine::getInstance();
    }
    void TearDown() override {
        audio->setSilent(false);
        audio->clearCallLog();
        eng::FileUtils::getInstance()->purge();
    }

    // The same calls in either mode; returns the ids handed out, relative to the first.
    std::vector<unsigned> script() {
        std::vector<unsigned> ids;
        audio->preloadEffect("laser.wav");
        audio->playBackgroundMusic("menu.wav", true);
        audio->setBackgroundMusicVolume(0.5f);
        EXPECT_TRUE(audio->isBackgroundMusicPlaying());
        audio->pauseBackgroundMusic();
        EXPECT_FALSE(audio->isBackgroundMusicPlaying());
        audio->resumeBackgroundMusic();
        EXPECT_TRUE(audio->isBackgroundMusicPlaying());

        unsigned loop = audio->playEffect("laser.wav", true, 1.0f, 0.0f, 1.0f);
        unsigned once = audio->playEffect("laser.wav", false, 1.0f, -0.5f, 0.5f);
        // A missing file gets an id like any other play, though the effect is never active. This
        // keeps the numbering the same whether or not a sound is found.
        unsigned missing = audio->playEffect("nothing.wav");
        EXPECT_TRUE(audio->isEffectActive(loop));
        EXPECT_FALSE(audio->isEffectActive(missing));
        audio->pauseEffect(loop);
        EXPECT_TRUE(audio->isEffectActive(loop));  // paused is still there
        audio->resumeEffect(loop);
        audio->stopEffect(loop);
        EXPECT_FALSE(audio->isEffectActive(loop));
        audio->stopEffect(loop);  // twice is harmless

        unsigned a = audio->playEffect("laser.wav", true);
        unsigned b = audio->playEffect("laser.wav", true);
        audio->pauseAllEffects();
        audio->resumeAllEffects();
        EXPECT_TRUE(audio->isEffectActive(a));
        EXPECT_TRUE(audio->isEffectActive(b));
        audio->stopAllEffects();
        EXPECT_FALSE(audio->isEffectActive(a));
        EXPECT_FALSE(audio->isEffectActive(b));

        audio->stopBackgroundMusic(false);
        EXPECT_FALSE(audio->isBackgroundMusicPlaying());
        // Subtracting the first id makes two runs comparable, since the engine goes on counting
        // between them. Five plays in a row give 0, 1, 2, 3, 4.
        for (unsigned id : {loop, once, missing, a, b}) ids.push_back(id - loop);
        return ids;
    }

    TempDir root;
    AudioEngine* audio = nullptr;
};

std::vector<std::string> names(const std::vector<AudioEngine::Call>& calls) {
    std::vector<std::string> out;
    for (const auto& c : calls) out.push_back(c.name);
    return out;
}

TEST_F(AudioEngineTest, WithADeviceAndSilentTheSameCallsGiveTheSameIds) {
    // SetUp keeps a driver that is already named in the environment, so this stops the test at
    // once when that is not the dummy one.
    ASSERT_STREQ(std::getenv("SDL_AUDIODRIVER"), "dummy");
    audio->setSilent(false);
    ASSERT_TRUE(audio->hasDevice());
    audio->clearCallLog();
    std::vector<unsigned> withDevice = script();
    // Has to be a copy, because the log is cleared before the silent run.
    std::vector<AudioEngine::Call> deviceCalls = audio->getCallLog();

    audio->setSilent(true);
    EXPECT_FALSE(audio->hasDevice());
    audio->clearCallLog();
    std::vector<unsigned> silent = script();

    EXPECT_EQ(withDevice, (std::vector<unsigned>{0, 1, 2, 3, 4}));
    EXPECT_EQ(silent, withDevice);
    // Compares the names alone, since the ids in the two logs differ.
    EXPECT_EQ(names(audio->getCallLog()), names(deviceCalls));
}

TEST_F(AudioEngineTest, IdsAreFreshAndTheCallLogTellsWhatWasAsked) {
    audio->setSilent(false);
    audio->clearCallLog();
    unsigned first = audio->playEffect("laser.wav", false, 1.0f, 0.0f, 1.0f);
    unsigned second = audio->playEffect("laser.wav", true, 1.5f, 0.25f, 0.75f);
    EXPECT_GT(first, 0u);
    EXPECT_EQ(second, first + 1);
    // Volumes are kept between 0 and 1, so 2 becomes 1 here and -1 becomes 0 below.
    audio->setEffectsVolume(2.0f);  // clamped
    EXPECT_EQ(audio->getEffectsVolume(), 1.0f);
    audio->setBackgroundMusicVolume(-1.0f);
    EXPECT_EQ(audio->getBackgroundMusicVolume(), 0.0f);
    audio->playBackgroundMusic("menu.wav", false);
    audio->stopBackgroundMusic(true);
    audio->stopEffect(second);

    const auto& log = audio->getCallLog();
    // The two plays are entries 0 and 1, the volume setters 2 and 3, the music calls 4 and 5, and
    // stopEffect is 6. The volume getters leave no entry.
    ASSERT_EQ(log.size(), 7u);
    EXPECT_EQ(log[1].name, "playEffect");
    EXPECT_EQ(log[1].path, "laser.wav");
    EXPECT_TRUE(log[1].flag);
    EXPECT_EQ(log[1].pitch, 1.5f);
    EXPECT_EQ(log[1].pan, 0.25f);
    EXPECT_EQ(log[1].value, 0.75f);
    EXPECT_TRUE(log[1].found);
    EXPECT_EQ(log[1].id, second);
    EXPECT_EQ(log[4].name, "playBackgroundMusic");
    EXPECT_FALSE(log[4].flag);
    EXPECT_EQ(log[4].value, 0.0f);  // the volume in force
    EXPECT_EQ(log[5].name, "stopBackgroundMusic");
    EXPECT_TRUE(log[5].flag);  // releaseData
    EXPECT_EQ(log[6].id, second);
}

TEST_F(AudioEngineTest, TheCallLogRecordsTheFrameOfEachCall) {
    eng::Director& director = eng::Director::getInstance();
    director.reset();  // frame 0
    audio->setSilent(true);
    audio->clearCallLog();
    audio->playEffect("laser.wav");
    // Three loops take the frame from 0 to 3, so the stop below is logged with frame 3, and one
    // more loop gives 4 for the music.
    for (int i = 0; i < 3; ++i) director.mainLoop(1.0f / 60.0f);
    audio->stopAllEffects();
    director.mainLoop(1.0f / 60.0f);
    audio->playBackgroundMusic("menu.wav");
    const auto& log = audio->getCallLog();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].frame, 0u);
    EXPECT_EQ(log[1].frame, 3u);
    EXPECT_EQ(log[2].frame, 4u);
    // The director is shared, so its frame count goes back to the start for later tests.
    director.reset();
}

TEST_F(AudioEngineTest, EndClosesAndTheNextCallOpensAgain) {
    audio->setSilent(false);
    unsigned before = audio->playEffect("laser.wav", true);
    // Closing the engine ends the looping effect, which would not stop on its own. No call reopens
    // it by hand: the next play does so.
    audio->end();
    EXPECT_FALSE(audio->isEffectActive(before));
    unsigned after = audio->playEffect("laser.wav", true);
    EXPECT_GT(after, before);  // ids are not reused
    EXPECT_TRUE(audio->hasDevice());
    EXPECT_TRUE(audio->isEffectActive(after));
    audio->stopAllEffects();
}

// A single play of a short effect ends by itself when sound really mixes.
TEST_F(AudioEngineTest, AShortEffectEndsOnItsOwnWithADevice) {
    audio->setSilent(false);
    ASSERT_TRUE(audio->hasDevice());
    unsigned id = audio->playEffect("laser.wav");
    EXPECT_TRUE(audio->isEffectActive(id));
    // Polls for up to 300 * 10 ms, or 3 s, for an effect of 0.3 s. It leaves the loop as soon as
    // the effect is over, so the long limit costs time only on failure.
    for (int i = 0; i < 300 && audio->isEffectActive(id); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(audio->isEffectActive(id));
}

// With SDL's disk driver the mixed output lands in a file (16-bit stereo): the effect is
// really heard, at the gain and on the side asked for.
TEST_F(AudioEngineTest, EffectsReallyMixWithTheGainAndPanGiven) {
    std::string raw = root / "mixed.raw";
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    audio->setSilent(false);
    bool device = audio->hasDevice();
    // A plain if and not an ASSERT, because a fatal assertion returns from the test at once and
    // would skip the clean-up below. The result is asserted after the environment is back in
    // order.
    if (device) {
        // Left only, half gain; the effect is over once the mixer has taken all of it.
        const unsigned id = audio->playEffect("laser.wav", false, 1.0f, -1.0f, 0.5f);
        for (int i = 0; i < 300 && audio->isEffectActive(id); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_FALSE(audio->isEffectActive(id));
    }
    // Closes the device before the file is read, so that the output is complete.
    audio->end();
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::unsetenv("SDL_DISKAUDIOFILE");
    ASSERT_TRUE(device);

    std::string bytes = readFile(raw);
    // At 4 bytes for a stereo frame this asks for more than 1000 frames, so the peaks below are
    // not taken from an empty or cut-off file.
    ASSERT_GT(bytes.size(), 4000u);
    int peak[2] = {0, 0};
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // Joins two bytes, the low one first: 10 27 gives 0x2710, which is 10000. The casts to
        // unsigned char keep a byte of 0x80 or more from spreading its sign into the high byte.
        auto sample = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                                (static_cast<unsigned char>(bytes[i + 1]) << 8));
        // Samples alternate between the sides. Bytes 0 and 1 give index 0, the left, bytes 2 and 3
        // give index 1, the right, and bytes 4 and 5 are left again.
        int& p = peak[(i / 2) % 2];
        p = std::max(p, std::abs(static_cast<int>(sample)));
    }
    // The tone's amplitude is 20000; half gain gives about 10000 on the left.
    EXPECT_NEAR(peak[0], 10000, 1500);
    // A pan of -1 should leave the right side almost silent; the small allowance is for what
    // mixing may add.
    EXPECT_LT(peak[1], 200);
}

}  // namespace
