/*
 * Writes sample buffers with WriteWaveFile or BuildWaveBytes and checks the header, the samples,
 * the play request and the handling of the file name. Each test works in its own temporary
 * directory. The fake sound is never passed to the writer; it notes the play requests made while
 * the fixture exists, so tests can check that playing happens once or not at all.
 */
#include "link/Wavplay.h"
#include "tests/support/FakeSound.h"
#include "tests/support/VirtualClock.h"
#include "tests/support/WaveReader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/AtomicFile.h"

namespace {

namespace fs = std::filesystem;

class WaveFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X characters in place, so the string must be writable and is
        // only a usable path after the call. A failed ASSERT here makes gtest skip the test body.
        std::string pattern = (fs::temp_directory_path() / "kald-wave-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Path(const char* name) const { return (dir_ / name).string(); }

    fs::path dir_;
    VirtualClock clock_;
    FakeSound sound_;
};

std::vector<int16_t> Ramp(int n)
{
    std::vector<int16_t> s(static_cast<size_t>(n));
    // The cast wraps once the value passes 32767, which first happens at i = 8967 (32769 becomes
    // -32767). As 7 is odd, values repeat only after 65536 samples, so a lost or swapped sample
    // cannot go unnoticed.
    for (int i = 0; i < n; ++i) s[static_cast<size_t>(i)] = static_cast<int16_t>(i * 7 - 30000);
    return s;
}

struct SizeCase {
    const char* name;
    int count;
};

// WithParamInterface adds the parameter only; TestWithParam would bring in a second testing::Test
// base beside the fixture's.
class WaveSizes : public WaveFileTest, public testing::WithParamInterface<SizeCase> {};

TEST_P(WaveSizes, HeaderAndSamplesReadBack)
{
    const int n = GetParam().count;
    const auto samples = Ramp(n);
    FskParams params;
    std::string error;
    const std::string path = Path("a.wav");
    // For the "Empty" case data() may be null, and the writer must still produce a bare 44-byte
    // header.
    ASSERT_TRUE(WriteWaveFile(n, samples.data(), params, false, path, error)) << error;
    EXPECT_EQ(fs::file_size(path), 44u + 2u * static_cast<unsigned>(n));

    WaveFile wave;
    ASSERT_TRUE(ReadWave(path, wave, error)) << error;
    // The RIFF size leaves out the first 8 of the 44 header bytes: 100 samples give a file of 244
    // bytes, a RIFF size of 236 and a data size of 200.
    EXPECT_EQ(wave.riffSize, 36u + 2u * static_cast<unsigned>(n));
    EXPECT_EQ(wave.dataSize, 2u * static_cast<unsigned>(n));
    EXPECT_EQ(wave.dataOffset, 44u);
    EXPECT_EQ(wave.format, 1);
    EXPECT_EQ(wave.channels, 1);
    EXPECT_EQ(wave.sampleRate, 44100u);
    EXPECT_EQ(wave.byteRate, 88200u);
    EXPECT_EQ(wave.blockAlign, 2);
    EXPECT_EQ(wave.bitsPerSample, 16);
    EXPECT_EQ(wave.samples, samples);
    EXPECT_TRUE(sound_.requests.empty());
}

INSTANTIATE_TEST_SUITE_P(BySampleCount, WaveSizes,
                         testing::Values(SizeCase{"Empty", 0}, SizeCase{"Hundred", 100},
                                         SizeCase{"OnePiece", 16384}, SizeCase{"TwoPieces", 16385}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WaveFileTest, HeaderBytesAreLittleEndian)
{
    const int16_t samples[] = {0x0102, -2};
    FskParams params;
    params.SampleRate = 0x00ABCDEF;
    const std::string bytes = BuildWaveBytes(2, samples, params);
    // The length 48 is passed because the literal contains zero bytes. 0x28 is 36 plus 4 data
    // bytes, and the byte rate 0x01579BDE is twice the sample rate.
    const std::string expected("RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\xEF\xCD\xAB\0"
                               "\xDE\x9B\x57\x01\x02\0\x10\0data\x04\0\0\0\x02\x01\xFE\xFF",
                               48);
    EXPECT_EQ(bytes, expected);
}

TEST_F(WaveFileTest, PlayStartsTheCompleteFileOnce)
{
    const auto samples = Ramp(441);
    std::string error;
    const std::string path = Path("play.wav");
    ASSERT_TRUE(WriteWaveFile(441, samples.data(), FskParams{}, true, path, error)) << error;
    ASSERT_EQ(sound_.requests.size(), 1u);
    EXPECT_EQ(sound_.requests[0].path, path);
    EXPECT_FALSE(sound_.requests[0].loop);
    EXPECT_FALSE(sound_.requests[0].noStop);
    EXPECT_TRUE(sound_.requests[0].started);  // the fake parsed the whole file at play time
}

TEST_F(WaveFileTest, ReplacesAnOldFileAndNeverFollowsALinkAtTheName)
{
    const std::string target = Path("elsewhere.txt");
    std::string error;
    ASSERT_TRUE(WriteFileAtomic(target, "keep me", error));
    const std::string path = Path("~FSK_sound_temp0.wav");
    // Opening the name for writing would follow the link and overwrite its target, so the link
    // itself has to be replaced.
    ASSERT_EQ(::symlink(target.c_str(), path.c_str()), 0);
    const auto samples = Ramp(10);
    ASSERT_TRUE(WriteWaveFile(10, samples.data(), FskParams{}, false, path, error)) << error;
    EXPECT_FALSE(fs::is_symlink(path));
    std::string kept;
    ASSERT_TRUE(ReadWholeFile(target, kept, error));
    EXPECT_EQ(kept, "keep me");
}

TEST_F(WaveFileTest, AFileThatCannotBeWrittenIsReportedAndNotPlayed)
{
    const auto samples = Ramp(10);
    std::string error;
    EXPECT_FALSE(
        WriteWaveFile(10, samples.data(), FskParams{}, true, Path("missing/x.wav"), error));
    // The directory was never created, and the message has to name the path that failed.
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
    EXPECT_TRUE(sound_.requests.empty());
}

}  // namespace
