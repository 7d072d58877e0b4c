#include "link/forms/CommPorts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdlib.h>

#include "platform/qt/Form.h"
#include "platform/qt/StdCtrls.h"

namespace {

namespace fs = std::filesystem;

class CommPortsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "kald-dev-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dev = pattern;
        for (const char* name : {"ttyUSB1", "ttyUSB0", "ttyACM0", "null"}) std::ofstream(dev + "/" + name);
        combo = new TComboBox(form.get());
    }
    void TearDown() override { fs::remove_all(dev); }

    std::vector<AnsiString> Items() const
    {
        std::vector<AnsiString> items;
        for (int i = 0; i < combo->Items().Count(); ++i) items.push_back(combo->Items().Strings(i));
        return items;
    }

    std::string dev;
    TOwned<TForm> form{NewForm<TForm>(nullptr)};
    TComboBox* combo = nullptr;
};

TEST_F(CommPortsTest, NtFamilyAppendsEachPresentPortOnce)
{
    combo->Items().Add(dev + "/ttyUSB0");
    GetCommPorts("WinNT", &combo->Items(), dev);
    GetCommPorts("WinNT", &combo->Items(), dev);
    EXPECT_EQ(Items(), (std::vector<AnsiString>{dev + "/ttyUSB0", dev + "/ttyUSB1", dev + "/ttyACM0"}));
}

TEST_F(CommPortsTest, OtherFamilies)
{
    GetCommPorts("Win98", &combo->Items(), dev);
    GetCommPorts("Win98", &combo->Items(), dev);
    EXPECT_EQ(Items().size(), 6u);
    combo->Items().Clear();
    GetCommPorts("Win3.1", &combo->Items(), dev);
    EXPECT_TRUE(Items().empty());
}

}  // namespace
