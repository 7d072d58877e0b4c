#include "platform/core/IniFile.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/StringList.h"

TMemIniFile::TMemIniFile(std::string fileName) : fileName_(std::move(fileName))
{
    std::string bytes;
    std::string error;
    if (ReadWholeFile(fileName_, bytes, error)) SetText(bytes);
}

namespace {

std::string Folded(std::string_view name)
{
    std::string folded(name);
    for (char& c : folded)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return folded;
}

}  // namespace

const TMemIniFile::Key* TMemIniFile::Section::Find(std::string_view ident) const
{
    const auto found = keyIndex.find(Folded(ident));
    return found == keyIndex.end() ? nullptr : &keys[found->second];
}

TMemIniFile::Key* TMemIniFile::Section::Find(std::string_view ident)
{
    return const_cast<Key*>(static_cast<const Section*>(this)->Find(ident));
}

void TMemIniFile::Section::Add(std::string_view ident, std::string_view value)
{
    keyIndex.emplace(Folded(ident), keys.size());
    keys.push_back(Key{AnsiString(ident), AnsiString(value)});
}

const TMemIniFile::Section* TMemIniFile::FindSection(std::string_view name) const
{
    const auto found = sectionIndex_.find(Folded(name));
    return found == sectionIndex_.end() ? nullptr : &sections_[found->second];
}

TMemIniFile::Section* TMemIniFile::FindSection(std::string_view name)
{
    return const_cast<Section*>(static_cast<const TMemIniFile*>(this)->FindSection(name));
}

TMemIniFile::Section& TMemIniFile::AddSection(std::string_view name)
{
    sectionIndex_.emplace(Folded(name), sections_.size());
    sections_.push_back(Section{AnsiString(name), {}, {}});
    return sections_.back();
}

void TMemIniFile::Clear()
{
    sections_.clear();
    sectionIndex_.clear();
}

AnsiString TMemIniFile::ReadString(std::string_view section, std::string_view ident,
                                   std::string_view fallback) const
{
    if (const Section* found = FindSection(section))
        if (const Key* key = found->Find(ident)) return key->value;
    return AnsiString(fallback);
}

void TMemIniFile::WriteString(std::string_view section, std::string_view ident, std::string_view value)
{
    Section* found = FindSection(section);
    if (!found) found = &AddSection(section);
    if (Key* key = found->Find(ident))
        key->value = AnsiString(value);
    else
        found->Add(ident, value);
}

bool TMemIniFile::SectionExists(std::string_view section) const { return FindSection(section) != nullptr; }

bool TMemIniFile::ValueExists(std::string_view section, std::string_view ident) const
{
    const Section* found = FindSection(section);
    return found && found->Find(ident);
}

void TMemIniFile::EraseSection(std::string_view section)
{
    const auto found = sectionIndex_.find(Folded(section));
    if (found == sectionIndex_.end()) return;
    const size_t erased = found->second;
    sections_.erase(sections_.begin() + static_cast<std::ptrdiff_t>(erased));
    sectionIndex_.erase(found);
    for (auto& [name, index] : sectionIndex_)
        if (index > erased) --index;
}

void TMemIniFile::SetText(std::string_view text)
{
    Clear();
    TStringList lines;
    lines.SetText(text);
    Section* current = nullptr;
    for (const AnsiString& raw : lines) {
        const AnsiString line = Trim(raw);
        if (line.empty() || line[0] == ';') continue;
        if (line.front() == '[' && line.back() == ']' && line.size() >= 2) {
            const AnsiString name = Trim(std::string_view(line).substr(1, line.size() - 2));
            current = FindSection(name);
            if (!current) current = &AddSection(name);
            continue;
        }
        const size_t equals = line.find('=');
        if (!current || equals == AnsiString::npos) continue;
        const AnsiString name = Trim(std::string_view(line).substr(0, equals));
        if (!current->Find(name)) current->Add(name, Trim(std::string_view(line).substr(equals + 1)));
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
