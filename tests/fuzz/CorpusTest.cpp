// Runs the fuzz targets' corpus as a plain test, so every build checks what the fuzzers found.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ReplyFuzzing.h"

namespace {

namespace fs = std::filesystem;

// Sorted because directory_iterator yields entries in no fixed order, so without it failures could
// be listed differently from run to run. A missing target folder makes the iterator throw.
std::vector<fs::path> CorpusFiles(const char* target)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(fs::path(KALD_FUZZ_CORPUS_DIR) / target))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::string Contents(const fs::path& path)
{
    // Binary mode keeps line endings and other bytes exactly as stored.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void RunCorpus(const char* target, std::string (*fuzz)(const uint8_t*, size_t))
{
    const auto files = CorpusFiles(target);
    // An empty corpus must fail here, since the loop would otherwise pass without testing a single
    // input. Inside the loop EXPECT_EQ lets the remaining files run after a failure.
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        const std::string data = Contents(file);
        EXPECT_EQ(fuzz(reinterpret_cast<const uint8_t*>(data.data()), data.size()), "")
            << file.filename();
    }
}

TEST(FuzzCorpus, SystemReplies) { RunCorpus("system_reply", FuzzSystemReplies); }

TEST(FuzzCorpus, ConfigReplies) { RunCorpus("config_reply", FuzzConfigReplies); }

}  // namespace
