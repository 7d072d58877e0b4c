#pragma once
// The text of one record of a database file (.klc, .kls), shared by the configuration and the
// system files.

#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/AnsiString.h"
#include "platform/core/CommaText.h"

// The fields of one record as read; a field asked for beyond the end of the line reads as empty.
class RecordFields {
public:
    explicit RecordFields(std::vector<AnsiString> fields) : fields_(std::move(fields)) {}

    const AnsiString& operator[](size_t index) const
    {
        static const AnsiString empty;
        return index < fields_.size() ? fields_[index] : empty;
    }
    // A field stripped of blanks and control bytes at both ends.
    AnsiString Trimmed(size_t index) const { return Trim((*this)[index]); }

private:
    std::vector<AnsiString> fields_;
};

// A joined record: the keyword and its fields joined by commas without the quoting of comma
// text. A field that the split would cut (a blank, a comma, a quote or a control byte in it)
// is quoted all the same, so that an odd value cannot shift the fields after it; every value
// that the converters produce goes out bare.
class JoinedRecord {
public:
    explicit JoinedRecord(std::string_view keyword) : text_(keyword) {}
    JoinedRecord& operator<<(std::string_view field)
    {
        text_ += ',';
        text_ += QuoteCommaField(field);
        return *this;
    }
    // A field that is already in file form with its own quoting.
    JoinedRecord& Literal(std::string_view field)
    {
        text_ += ',';
        text_ += field;
        return *this;
    }
    const AnsiString& Text() const { return text_; }

private:
    AnsiString text_;
};
