// On-Air writes through the program's transmitter: every frame is heard by a simulated scanner
// that decodes it from the sound file and answers over the serial line once the frame is over.
#include "tests/link/WriteRig.h"
#include "link/ConfigCommands.h"
#include "link/SystemCommands.h"
#include "tests/support/ListeningScanner.h"
#include "tests/support/MemoryScannerPort.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Strings = std::vector<std::string>;

// Joins the real command link, transmitter and session to a scanner that listens to sound. Frames
// go out as sound files and answers come in through the memory port, so the two directions can be
// checked apart.
class OnAirWriteRig : public testing::Test {
protected:
    // The transmitter is built before the session it reports to. Its callbacks only capture this,
    // which holds as long as none of them is called during construction.
    OnAirWriteRig()
        : transmitter(link, [this](const AnsiString& t) { rec.log.push_back(t); },
                      [this](int code, const AnsiString& reply) {
                          session.OnScannerReply(static_cast<uint8_t>(code), reply);
                      },
                      folder.Path(), OnAirSettings{}),
          session(link, transmitter, Services())
    {
        TLinkClients clients = linkRec.Clients();
        // Serial replies reach the session through this client; the transmitter has a reply
        // callback of its own. Both end in OnScannerReply.
        clients.WriteToScanReply = [this](uint8_t code, const AnsiString& reply) {
            session.OnScannerReply(code, reply);
        };
        link.SetClients(clients);
        std::filesystem::copy_file(std::string(KALD_TEST_DATA_DIR) +
                                       "/../../model/data/conventional.kls",
                                   folder.Path() + "conv.kls");
        std::filesystem::copy_file(std::string(KALD_TEST_DATA_DIR) + "/../../model/data/ltr.kls",
                                   folder.Path() + "ltr.kls");
    }

    // Called from the constructor's initialiser list, so rec and folder must stay declared above
    // session; otherwise they would be used before they exist.
    TWriteServices Services()
    {
        rec.folder = folder.Path();
        TWriteServices s = rec.Services();
        // The program's own command builders replace the recorder's, so the frames carry real
        // commands.
        s.BuildConfigCommands = [](const TKALD_config& config, TStringList& commands) {
            BuildConfigCommands(config, commands);
        };
        s.BuildSystemCommands = [](const TKALD_system& system, TStringList& commands) {
            BuildSystemCommands(system, commands);
        };
        return s;
    }

    // Returns false only when StartWrite refuses. True means that the run is over, not that it
    // succeeded, so callers check WriteState() as well.
    bool Write(const Strings& systems)
    {
        session.Reset();
        AnsiString error;
        session.LoadConfiguration(ConfigLines(systems), error);
        // Set after the load, because Reset() switches On-Air off again.
        session.OnAir = true;
        session.UpdateEstimates();
        if (!session.StartWrite()) return false;
        // Bounds the loop, so a session that never leaves states 3 and 6 makes the test fail
        // instead of hang.
        for (int guard = 0; guard < 1000000; ++guard) {
            const int state = session.WriteState();
            if (state != 3 && state != 6) break;
            // The scanner answers once the frame has been heard whole.
            if (!sound.pending.empty() && transmitter.OaP_Timer.Running()) {
                // A silent scanner's answer is dropped but still cleared below. Otherwise this
                // branch would be taken again and again, and the clock would never reach the
                // time-out.
                if (!sound.silent) port.Inject(sound.pending + "\r");
                sound.pending.clear();
                // The reply may end the write, so the state is looked at again before any further
                // timer fires.
                port.Deliver();
                continue;
            }
            if (!clock.FireNext()) break;
        }
        return true;
    }

    VirtualClock clock;
    ListeningScanner sound;
    LinkRecorder linkRec;
    WriteRecorder rec;
    TempFolder folder;
    MemoryScannerPort port;
    TCommandLink link{port, linkRec.Services()};
    TOaP_Transmitter transmitter;
    TWriteSession session;
};

TEST_F(OnAirWriteRig, RunsToTheEndWithEveryFrameHeard)
{
    ASSERT_TRUE(Write({"conv", "ltr"}));
    EXPECT_EQ(session.WriteState(), 4);
    EXPECT_EQ(rec.statuses.back(), "WEND");
    EXPECT_EQ(session.Messages().back(), "On-Air programming successfully finished.");
    EXPECT_EQ(sound.faults, Strings{});
    // Guards the range of five below, and leaves room for a closing frame besides them.
    ASSERT_GE(sound.heard.size(), 6u);
    EXPECT_EQ(Strings(sound.heard.begin(), sound.heard.begin() + 5),
              (Strings{"oaa", "oam", "oas", "clr", "VER"}));
    EXPECT_EQ(sound.heard.back(), "oae");
    EXPECT_EQ(sound.memory.SystemCount(), 2);
    EXPECT_FALSE(link.IsOpen());
    EXPECT_TRUE(rec.storedCounts.empty());
    // Nothing was sent over the serial line; the replies came back over it.
    EXPECT_TRUE(port.sent.empty());
}

TEST_F(OnAirWriteRig, SilentScannerEndsWithNoResponse)
{
    sound.silent = true;
    ASSERT_TRUE(Write({"conv"}));
    EXPECT_EQ(session.WriteState(), 5);
    EXPECT_EQ(session.Messages().back(), "Error : No response from Scanner.");
    EXPECT_EQ(rec.statuses.back(), "CEW");
    // The opening "oam" goes out once and is repeated ten times before the session gives up.
    EXPECT_EQ(std::count(sound.heard.begin(), sound.heard.end(), "oam"), 11);
    // This is the only command on the serial line; a write that succeeds sends none there.
    EXPECT_EQ(port.sent, (Strings{"oar"}));
}

}  // namespace
