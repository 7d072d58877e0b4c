#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "link/SerialPorts.h"

namespace fs = std::filesystem;

namespace {

class SerialPortsTest : public ::testing::Test {
protected:
    SerialPortsTest()
        : root(fs::path(testing::TempDir()) /
               (std::string("fake-dev-") +
                testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        fs::remove_all(root);
        fs::create_directories(root / "serial/by-id");
        // Plain files stand for device nodes; ttyS0 is no UART, so it is left out.
        for (const char* name : {"ttyS0", "ttyUSB10", "ttyUSB2", "ttyACM0", "ttyUSBx", "tty1"})
            std::ofstream(root / name) << "";
        std::ofstream(root / "serial/by-id/usb-Halvex_QM740C-if00") << "";
    }
    ~SerialPortsTest() override { fs::remove_all(root); }

    std::string Dev(const char* name) const { return (root / name).string(); }

    fs::path root;
};

TEST_F(SerialPortsTest, ListsAdaptersInNumericOrderThenTheStableLinks)
{
    EXPECT_EQ(ListSerialPorts(root.string()),
              (std::vector<std::string>{Dev("ttyUSB2"), Dev("ttyUSB10"), Dev("ttyACM0"),
                                        Dev("serial/by-id/usb-Halvex_QM740C-if00")}));
}

TEST_F(SerialPortsTest, ComNamesStandForTheNthDevice)
{
    EXPECT_EQ(ResolvePortName("COM1", root.string()), Dev("ttyUSB2"));
    EXPECT_EQ(ResolvePortName("com3", root.string()), Dev("ttyACM0"));
    EXPECT_EQ(ResolvePortName("COM9", root.string()), "");
}

TEST_F(SerialPortsTest, OtherNamesStandAsTyped)
{
    EXPECT_EQ(ResolvePortName("/dev/pts/7", root.string()), "/dev/pts/7");
    EXPECT_EQ(ResolvePortName("COM0", root.string()), "COM0");
    EXPECT_EQ(ResolvePortName("COMX", root.string()), "COMX");
}

}  // namespace
