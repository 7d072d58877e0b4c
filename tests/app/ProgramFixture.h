#pragma once
// A program run for tests: the program file lies in a fresh temporary folder, which also holds
// the user's configuration and data folders ($XDG_CONFIG_HOME, $XDG_DATA_HOME), so the settings
// file, the log and the program folder are the test's own; time is virtual, message boxes are scripted, the shell records,
// the work area is fixed and a session end only records its exit code.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <stdlib.h>
#include <string>
#include <utility>
#include <vector>

#include "app/FormPlacement.h"
#include "platform/core/AtomicFile.h"
#include "platform/qt/Application.h"
#include "platform/qt/Screen.h"
#include "platform/qt/SessionEnd.h"
#include "tests/support/RecordingShell.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/VirtualClock.h"

class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / "kald-app-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern + "/";
        SaveEnvironment("XDG_CONFIG_HOME", folder + "config");
        SaveEnvironment("XDG_DATA_HOME", folder + "data");
        for (AnsiString& text : FormPlacements) text.clear();
        SetWorkAreaOverride(TRect{0, 0, 1024, 738});
        SetProcessEnder([this](int code) { endedWith = code; });
        application = std::make_unique<TApplication>();
        application->SetExeName(folder + "QM740C_KALD");
    }

    void TearDown() override
    {
        application.reset();  // frees the windows: the settings file and log are written
        SetProcessEnder(nullptr);
        SetWorkAreaOverride(std::nullopt);
        for (const auto& [name, value] : savedEnvironment_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        std::filesystem::remove_all(folder);
    }

    // Frees the windows now, as the program's end does.
    void EndProgram() { application.reset(); }

    // Where the program keeps its settings and log, and its program folder.
    std::string SettingsFolder() const { return folder + "config/qm740c-kald/"; }
    std::string DataFolder() const { return folder + "data/qm740c-kald/"; }
    std::string IniPath() const { return SettingsFolder() + "QM740C_KALD.INI"; }
    std::string LogPath() const { return SettingsFolder() + "KALD.log"; }

    // Creates the folders above the file as needed.
    void WriteFile(const std::string& path, const std::string& bytes)
    {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::string error;
        ASSERT_TRUE(WriteFileAtomic(path, bytes, error)) << error;
    }
    std::string ReadFile(const std::string& path)
    {
        std::string bytes;
        std::string error;
        return ReadWholeFile(path, bytes, error) ? bytes : std::string("<missing>");
    }
    std::string Fixture(const std::string& name) { return ReadFile(std::string(KALD_TEST_DATA_DIR) + "/" + name); }

    std::string folder;
    VirtualClock clock;
    ScriptedMessageBoxes boxes;
    RecordingShell shell;
    int endedWith = -1;
    std::unique_ptr<TApplication> application;

private:
    void SaveEnvironment(const std::string& name, const std::string& value)
    {
        const char* old = getenv(name.c_str());
        savedEnvironment_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        setenv(name.c_str(), value.c_str(), 1);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> savedEnvironment_;
};
