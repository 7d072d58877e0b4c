#pragma once
// File reads and the atomic write that every file the program writes goes through: the bytes go
// to a temporary file in the same folder, which is flushed and renamed over the old file, so a
// failed write never destroys what was there.

#include <string>

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error);
// The step at which an atomic write failed: the temporary file could not be created (or the path
// is no file that may be replaced), the bytes could not be written and flushed, or the temporary
// file could not replace the old one.
enum class AtomicWriteStep { Create, Write, Replace };

// What a write does with a path that is a symbolic link: replace the file at the end of its
// chain and keep the link (the user's files), or replace the link itself (the program's own
// scratch files, which must never write through a link planted at their name).
enum class AtomicLinks { Follow, ReplaceLink };

// A path that is neither a regular file nor absent (a folder, a device, a pipe) is refused at
// the Create step and left alone.
bool WriteFileAtomic(const std::string& path, const std::string& bytes, std::string& error,
                     AtomicWriteStep* failedStep = nullptr, AtomicLinks links = AtomicLinks::Follow);
// Appends bytes to the end of the file, creating it when missing (for logs written line by line).
bool AppendToFile(const std::string& path, const std::string& bytes, std::string& error);

// A fault seam for tests: while one lives, the named step of the reads and writes above fails
// with errorNumber, as if the operating system had refused it, for every path that ends with
// pathSuffix (every path when it is empty). One at a time, on one thread.
enum class FileFaultStep { Read, Create, Write, Flush, Replace };

class ScopedFileFault {
public:
    explicit ScopedFileFault(FileFaultStep step, int errorNumber = 5 /* EIO */,
                             std::string pathSuffix = {});
    ~ScopedFileFault();
    ScopedFileFault(const ScopedFileFault&) = delete;
    ScopedFileFault& operator=(const ScopedFileFault&) = delete;
};
