// A simulated scanner that listens to the On-Air sound: every frame played is decoded from its
// sound file, checked against the command layouts, and answered from the scanner's memory. The
// test hands `pending` to the serial line once the frame is over.
#pragma once

#include "tests/support/CommandLayouts.h"
#include "tests/support/FakeSound.h"
#include "tests/support/OnAirDemodulator.h"
#include "tests/support/ScannerMemory.h"

#include <string>
#include <vector>

class ListeningScanner : public FakeSound {
public:
    bool PlayFile(const std::string& path, bool loop, bool noStop, std::string& error) override
    {
        if (path.find("~FSK_sound_temp") != std::string::npos) {
            DecodedFrame frame;
            std::string decodeError;
            if (!DecodeFrameFile(path, frame, decodeError)) {
                faults.push_back(path + " : " + decodeError);
            } else {
                std::string command = frame.command;
                if (!command.empty() && command.back() == '\r') command.pop_back();
                heard.push_back(command);
                // The lead-in only wakes the scanner up.
                if (command != "oaa") pending = Answer(command);
            }
        }
        return FakeSound::PlayFile(path, loop, noStop, error);
    }

    std::string Answer(const std::string& command)
    {
        if (command == "oam") return "OAM,OK";
        if (command == "oas") return "OAS,OK";
        if (command == "oae") return "OAE,OK";
        if (command == "clr") return memory.Answer("CLR");
        const std::string fault = CommandLayoutFault(command);
        if (!fault.empty()) faults.push_back(command + " : " + fault);
        return memory.Answer(command);
    }

    ScannerMemory memory;
    std::vector<std::string> heard;
    std::vector<std::string> faults;
    std::string pending;
    bool silent = false;
};
