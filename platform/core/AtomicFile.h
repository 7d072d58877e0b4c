#pragma once
// File reads and the atomic write that every file the program writes goes through: the bytes go
// to a temporary file in the same folder, which is flushed and renamed over the old file, so a
// failed write never destroys what was there.

#include <string>

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error);
// The step at which an atomic write failed: the temporary file could not be created, the bytes
// could not be written and flushed, or the temporary file could not replace the old one.
enum class AtomicWriteStep { Create, Write, Replace };

bool WriteFileAtomic(const std::string& path, const std::string& bytes, std::string& error,
                     AtomicWriteStep* failedStep = nullptr);
// Appends bytes to the end of the file, creating it when missing (for logs written line by line).
bool AppendToFile(const std::string& path, const std::string& bytes, std::string& error);
