#pragma once
// A temporary folder for one test, removed with everything in it at the end, and small helpers
// to put files and shell scripts into it.

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kald-installer-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempFolder()
    {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder, ending with "/".
    std::string Path() const { return path_ + "/"; }

    // Writes a file (its folders made as needed) and gives its path.
    std::string Put(const std::string& name, const std::string& text) const
    {
        const std::filesystem::path file = std::filesystem::path(path_) / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file.string();
    }
    // A shell script that may be executed.
    std::string PutScript(const std::string& name, const std::string& body) const
    {
        const std::string file = Put(name, "#!/bin/sh\n" + body);
        chmod(file.c_str(), 0755);
        return file;
    }
    std::string Read(const std::string& name) const
    {
        std::ifstream in(std::filesystem::path(path_) / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::string path_;
};
