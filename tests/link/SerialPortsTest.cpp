/*
 * Checks how serial ports are found in a device directory and how a COM number is turned into one
 * of them. Each test works on a fake device tree and a matching tree of device information under
 * the temporary directory, both passed in as paths, so the machine's real ports play no part. The
 * COM numbers count positions in the list, so a change to its order also changes what they resolve
 * to.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "link/SerialPorts.h"

namespace fs = std::filesystem;

namespace {

// The directory name contains the test's name, so tests do not share a tree.
class SerialPortsTest : public ::testing::Test {
protected:
    SerialPortsTest()
        : root(fs::path(testing::TempDir()) /
               (std::string("fake-dev-") +
                testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        // Clears what an interrupted earlier run may have left.
        fs::remove_all(root);
        fs::create_directories(root / "serial/by-id");
        // Plain files stand for device nodes; the device information says ttyS0 is no UART, so
        // it is left out.
        for (const char* name : {"ttyS0", "ttyUSB10", "ttyUSB2", "ttyACM0", "ttyUSBx", "tty1"})
            std::ofstream(root / name) << "";
        std::ofstream(root / "serial/by-id/usb-Halvex_QM740C-if00") << "";
        fs::remove_all(sys);
        // ttyS1 gets device information but no node here. The tests that do not add the node show
        // that information alone does not put a port in the list.
        for (const auto& [name, type] : {std::pair{"ttyS0", "0"}, {"ttyS1", "4"}}) {
            fs::create_directories(sys / "class/tty" / name);
            std::ofstream(sys / "class/tty" / name / "type") << type << "\n";
        }
    }
    ~SerialPortsTest() override
    {
        fs::remove_all(root);
        fs::remove_all(sys);
    }

    std::string Dev(const char* name) const { return (root / name).string(); }

    fs::path root;
    // Built from root, so it has to be declared after it.
    fs::path sys{root.string() + "-sys"};
};

// A plain file cannot answer a serial ioctl, so only a list that takes the type from the
// system's device information, without opening the node, holds it.
TEST_F(SerialPortsTest, AUartIsKnownByItsTypeInTheDeviceInformationWithoutOpeningIt)
{
    std::ofstream(root / "ttyS1") << "";
    EXPECT_EQ(ListSerialPorts(root.string(), sys.string()),
              (std::vector<std::string>{Dev("ttyS1"), Dev("ttyUSB2"), Dev("ttyUSB10"),
                                        Dev("ttyACM0"), Dev("serial/by-id/usb-Halvex_QM740C-if00")}));
}

TEST_F(SerialPortsTest, ListsAdaptersInNumericOrderThenTheStableLinks)
{
    // ttyUSB2 comes before ttyUSB10, where plain text order would reverse them. ttyUSBx, which has
    // no number, and tty1 are left out.
    EXPECT_EQ(ListSerialPorts(root.string(), sys.string()),
              (std::vector<std::string>{Dev("ttyUSB2"), Dev("ttyUSB10"), Dev("ttyACM0"),
                                        Dev("serial/by-id/usb-Halvex_QM740C-if00")}));
}

TEST_F(SerialPortsTest, ComNamesStandForTheNthDevice)
{
    // Counting starts at 1 and ignores case: the list begins ttyUSB2, ttyUSB10, ttyACM0, so "com3"
    // is ttyACM0. COM9 lies past the four entries and gives an empty string.
    EXPECT_EQ(ResolvePortName("COM1", root.string(), sys.string()), Dev("ttyUSB2"));
    EXPECT_EQ(ResolvePortName("com3", root.string(), sys.string()), Dev("ttyACM0"));
    EXPECT_EQ(ResolvePortName("COM9", root.string(), sys.string()), "");
}

TEST_F(SerialPortsTest, OtherNamesStandAsTyped)
{
    // Only COM with a number from 1 up is looked up; COM0 and COMX come back unchanged, as a path
    // does.
    EXPECT_EQ(ResolvePortName("/dev/pts/7", root.string()), "/dev/pts/7");
    EXPECT_EQ(ResolvePortName("COM0", root.string()), "COM0");
    EXPECT_EQ(ResolvePortName("COMX", root.string()), "COMX");
}

}  // namespace
