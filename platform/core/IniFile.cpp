#include "platform/core/IniFile.h"

#include <algorithm>

#include "platform/core/AtomicFile.h"
#include "platform/core/StringList.h"

TMemIniFile::TMemIniFile(std::string fileName) : fileName_(std::move(fileName))
{
    std::string bytes;
    std::string error;
    if (ReadWholeFile(fileName_, bytes, error)) SetText(bytes);
}

const TMemIniFile::Section* TMemIniFile::FindSection(std::string_view name) const
{
    for (const Section& section : sections_)
        if (SameText(section.name, name)) return &section;
    return nullptr;
}

TMemIniFile::Section* TMemIniFile::FindSection(std::string_view name)
{
    return const_cast<Section*>(static_cast<const TMemIniFile*>(this)->FindSection(name));
}

AnsiString TMemIniFile::ReadString(std::string_view section, std::string_view ident,
                                   std::string_view fallback) const
{
    if (const Section* found = FindSection(section))
        for (const Key& key : found->keys)
            if (SameText(key.name, ident)) return key.value;
    return AnsiString(fallback);
}

void TMemIniFile::WriteString(std::string_view section, std::string_view ident, std::string_view value)
{
    Section* found = FindSection(section);
    if (!found) {
        sections_.push_back(Section{AnsiString(section), {}});
        found = &sections_.back();
    }
    for (Key& key : found->keys) {
        if (SameText(key.name, ident)) {
            key.value = AnsiString(value);
            return;
        }
    }
    found->keys.push_back(Key{AnsiString(ident), AnsiString(value)});
}

bool TMemIniFile::SectionExists(std::string_view section) const { return FindSection(section) != nullptr; }

bool TMemIniFile::ValueExists(std::string_view section, std::string_view ident) const
{
    if (const Section* found = FindSection(section))
        for (const Key& key : found->keys)
            if (SameText(key.name, ident)) return true;
    return false;
}

void TMemIniFile::EraseSection(std::string_view section)
{
    sections_.erase(std::remove_if(sections_.begin(), sections_.end(),
                                   [&](const Section& s) { return SameText(s.name, section); }),
                    sections_.end());
}

void TMemIniFile::SetText(std::string_view text)
{
    sections_.clear();
    TStringList lines;
    lines.SetText(text);
    Section* current = nullptr;
    for (const AnsiString& raw : lines) {
        const AnsiString line = Trim(raw);
        if (line.empty() || line[0] == ';') continue;
        if (line.front() == '[' && line.back() == ']' && line.size() >= 2) {
            const AnsiString name = Trim(std::string_view(line).substr(1, line.size() - 2));
            current = FindSection(name);
            if (!current) {
                sections_.push_back(Section{name, {}});
                current = &sections_.back();
            }
            continue;
        }
        const size_t equals = line.find('=');
        if (!current || equals == AnsiString::npos) continue;
        const AnsiString name = Trim(std::string_view(line).substr(0, equals));
        const AnsiString value = Trim(std::string_view(line).substr(equals + 1));
        const bool known = std::any_of(current->keys.begin(), current->keys.end(),
                                       [&](const Key& k) { return SameText(k.name, name); });
        if (!known) current->keys.push_back(Key{name, value});
    }
}

AnsiString TMemIniFile::Text() const
{
    AnsiString text;
    for (const Section& section : sections_) {
        text += "[" + section.name + "]\r\n";
        for (const Key& key : section.keys) text += key.name + "=" + key.value + "\r\n";
        text += "\r\n";
    }
    return text;
}

bool TMemIniFile::UpdateFile(std::string& error) const { return WriteFileAtomic(fileName_, Text(), error); }
