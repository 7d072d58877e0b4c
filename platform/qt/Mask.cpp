/*
 * Translates an edit mask into QLineEdit's input mask and notes which places are literals.
 * SetEditMask stores both results, and Text uses the notes to leave the literals out when the mask
 * asks for it.
 */
#include "platform/qt/Mask.h"

#include <QLineEdit>

#include "platform/qt/QtText.h"

namespace {

// The class library's mask characters in Qt's terms (Qt's 9 is a required digit, 0 an optional
// one: the other way round).
char QtMaskChar(char c)
{
    switch (c) {
    case '0': return '9';
    case '9': return '0';
    case 'L': return 'A';
    case 'l': return 'a';
    case 'A': return 'N';
    case 'a': return 'n';
    case 'C': return 'X';
    case 'c': return 'x';
    default: return 0;
    }
}

struct ParsedMask {
    QString qtMask;
    AnsiString literalPlaces;
    bool keepLiterals = true;
    char blank = '_';
};

// Splits the mask at its first two semicolons and translates the first part place by place.
// "00/00;0; " becomes "99\/99; " for Qt, with literalPlaces "  L  ", literals dropped and a space
// as the blank. Parts left out keep the defaults: literals kept, "_" as the blank.
ParsedMask Parse(std::string_view mask)
{
    ParsedMask parsed;
    const size_t first = mask.find(';');
    const std::string_view places = mask.substr(0, first);
    if (first != std::string_view::npos) {
        const std::string_view rest = mask.substr(first + 1);
        if (!rest.empty()) parsed.keepLiterals = rest[0] != '0';
        const size_t second = rest.find(';');
        if (second != std::string_view::npos && second + 1 < rest.size()) parsed.blank = rest[second + 1];
    }
    QString qt;
    for (size_t i = 0; i < places.size(); ++i) {
        const char c = places[i];
        // A backslash at the very end has nothing to escape and is itself taken as a literal
        // below.
        if (c == '\\' && i + 1 < places.size()) {
            qt += '\\';
            qt += QChar(static_cast<uchar>(places[++i]));
            parsed.literalPlaces += 'L';
        } else if (const char q = QtMaskChar(c)) {
            qt += QChar(q);
            parsed.literalPlaces += ' ';
        } else {
            // Qt gives its own meaning to more characters: escape every literal.
            qt += '\\';
            qt += QChar(static_cast<uchar>(c));
            parsed.literalPlaces += 'L';
        }
    }
    // An empty mask gets no blank character, so that Qt receives an empty string and switches
    // masking off.
    if (!qt.isEmpty()) qt += ';' + QString(QChar(static_cast<uchar>(parsed.blank)));
    parsed.qtMask = qt;
    return parsed;
}

}  // namespace

TMaskEdit::TMaskEdit(TWinControl* parent) : TEdit(parent) {}

void TMaskEdit::SetEditMask(std::string_view mask)
{
    mask_ = AnsiString(mask);
    const ParsedMask parsed = Parse(mask);
    keepLiterals_ = parsed.keepLiterals;
    literalPlaces_ = parsed.literalPlaces;
    static_cast<QLineEdit*>(Widget())->setInputMask(parsed.qtMask);
}

AnsiString TMaskEdit::Text() const
{
    const auto* edit = static_cast<const QLineEdit*>(Widget());
    if (mask_.empty()) return TEdit::Text();
    // displayText keeps the blanks of empty places, which QLineEdit's text() strips; the places
    // would no longer match literalPlaces. With "00/00;0", a shown "12/34" gives "1234".
    const AnsiString shown = FromQString(edit->displayText());
    if (keepLiterals_) return shown;
    AnsiString text;
    for (size_t i = 0; i < shown.size(); ++i)
        if (i >= literalPlaces_.size() || literalPlaces_[i] != 'L') text += shown[i];
    return text;
}
