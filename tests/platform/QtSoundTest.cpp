// The Qt sound player's refusals; nothing here reaches a real audio device (the device probe is
// the test's, and every case is refused before Qt would play).
#include "platform/qt/QtSound.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "link/Fskgen.h"
#include "link/Wavplay.h"
#include "platform/core/AtomicFile.h"

namespace {

namespace fs = std::filesystem;

// Gives a test its own temporary folder, which TearDown removes with all that was written to it.
class QtSoundTest : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X's in place with a unique ending, so the buffer must be
        // writable, and afterwards pattern holds the real folder name.
        std::string pattern = (fs::temp_directory_path() / "kald-qtsound-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern + "/";
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Writes the given number of equal samples and returns the full path. A failed write is
    // reported with EXPECT, as gtest's ASSERT macros cannot be used in a function that returns a
    // value.
    std::string WriteTone(const char* name, int samples)
    {
        std::vector<int16_t> s(static_cast<size_t>(samples), 100);
        std::string error;
        const std::string path = dir_ + name;
        EXPECT_TRUE(WriteWaveFile(samples, s.data(), FskParams{}, false, path, error)) << error;
        return path;
    }

    std::string dir_;
};

TEST_F(QtSoundTest, NoAudioDeviceIsRefusedWithAClearMessage)
{
    QtSoundPlayer player([] { return false; });
    EXPECT_EQ(&CurrentSoundService(), &player);
    std::string error;
    // The file is a good one here, which leaves the missing device as the reason for the refusal.
    EXPECT_FALSE(player.PlayFile(WriteTone("t.wav", 4410), true, false, error));
    EXPECT_EQ(error, QtSoundPlayer::NoDeviceText());
    EXPECT_FALSE(player.Playing());
}

TEST_F(QtSoundTest, AMissingOrBrokenFileIsRefused)
{
    QtSoundPlayer player([] { return false; });
    std::string error;
    EXPECT_FALSE(player.PlayFile(dir_ + "none.wav", false, false, error));
    EXPECT_NE(error.find("none.wav"), std::string::npos) << error;
    ASSERT_TRUE(WriteFileAtomic(dir_ + "text.wav", "not a sound at all, but long enough to read"
                                                   " a header from it",
                                error));
    // The probe would refuse as well, but the error names the file, so its header is checked
    // before the device.
    EXPECT_FALSE(player.PlayFile(dir_ + "text.wav", false, false, error));
    EXPECT_EQ(error, "Cannot play \"" + dir_ + "text.wav\": not a WAVE file.");
}

TEST_F(QtSoundTest, LengthComesFromTheHeader)
{
    qint64 ms = 0;
    std::string error;
    ASSERT_TRUE(WaveFileLengthMs(WriteTone("a.wav", 44100), ms, error)) << error;
    // 44100 samples last 1000 ms, so 587 samples last 13.3 ms; the 14 expected below shows that a
    // part of a millisecond counts as a whole one.
    EXPECT_EQ(ms, 1000);
    ASSERT_TRUE(WaveFileLengthMs(WriteTone("b.wav", 587), ms, error)) << error;
    EXPECT_EQ(ms, 14);
}

TEST_F(QtSoundTest, UninstallsItselfWhenGone)
{
    {
        // The inner block ends the player's life, so the call below reaches whatever service
        // remains once it is gone.
        QtSoundPlayer player([] { return false; });
    }
    std::string error;
    EXPECT_FALSE(CurrentSoundService().PlayFile(WriteTone("c.wav", 10), false, false, error));
    EXPECT_EQ(error, "No sound output is available.");
}

}  // namespace
