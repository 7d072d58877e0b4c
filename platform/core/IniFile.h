#pragma once
// The class library's in-memory INI file: sections in brackets, one name=value line per key,
// read whole when opened and written whole by UpdateFile through the atomic write.
//
// Reading: each line is trimmed; empty lines and lines beginning with ";" are skipped; "[name]"
// starts a section; a line with "=" is a key (name and value trimmed); lines before the first
// section are ignored. Section and key names ignore ASCII case; the first of two equal keys
// wins; a section named twice continues the first. Writing: sections in the order of their
// first key, keys in the order they were written, a blank line after each section, CR LF.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/AnsiString.h"

class TMemIniFile {
public:
    // A missing or unreadable file gives an empty INI file.
    explicit TMemIniFile(std::string fileName);

    const std::string& FileName() const { return fileName_; }
    AnsiString ReadString(std::string_view section, std::string_view ident,
                          std::string_view fallback) const;
    void WriteString(std::string_view section, std::string_view ident, std::string_view value);
    bool SectionExists(std::string_view section) const;
    bool ValueExists(std::string_view section, std::string_view ident) const;
    void EraseSection(std::string_view section);
    void Clear();

    void SetText(std::string_view text);
    AnsiString Text() const;
    // Writes Text() to the file; false with the reason when it could not.
    bool UpdateFile(std::string& error) const;

private:
    struct Key {
        AnsiString name;
        AnsiString value;
    };
    // Keys and sections are also found by their case-folded names, so reading a file of n keys
    // takes time in proportion to n.
    struct Section {
        AnsiString name;
        std::vector<Key> keys;
        std::unordered_map<std::string, size_t> keyIndex;
        const Key* Find(std::string_view ident) const;
        Key* Find(std::string_view ident);
        void Add(std::string_view ident, std::string_view value);
    };
    const Section* FindSection(std::string_view name) const;
    Section* FindSection(std::string_view name);
    Section& AddSection(std::string_view name);

    std::string fileName_;
    std::vector<Section> sections_;
    std::unordered_map<std::string, size_t> sectionIndex_;
};
