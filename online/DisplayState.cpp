#include "online/DisplayState.h"

namespace {

const AnsiString kBlankLine(kLcdColumns, ' ');

// The body's characters from a 1-based position, as many as there are up to count.
AnsiString BodyPart(const AnsiString& body, size_t position, size_t count)
{
    if (position < 1 || position > body.size()) return {};
    return body.substr(position - 1, count);
}

}  // namespace

bool SplitStatus(const AnsiString& reply, TStringList& lines, AnsiString& statusChar)
{
    lines.Clear();
    const AnsiString body = reply.size() > 4 ? reply.substr(4) : AnsiString();
    const size_t comma = body.find(',');
    const size_t b = comma == AnsiString::npos ? 0 : comma + 1;
    if (b < 5 || b > 9) {
        lines.Add("1111");
        for (int i = 0; i < 8; ++i) lines.Add(kBlankLine);
        statusChar = '0';
        return true;
    }
    const AnsiString form = body.substr(0, b - 1);
    lines.Add(form);
    size_t o = 1;
    for (size_t digit = 0; digit < form.size(); ++digit) {
        lines.Add(BodyPart(body, b + o, kLcdColumns));
        if (BodyPart(body, b + o + 17, 1) == ",") {
            lines.Add(kBlankLine);
            o += 18;
        } else {
            lines.Add(BodyPart(body, b + o + 17, kLcdColumns));
            o += 34;
        }
    }
    // One character that changes with the scanner's state; what stands there is the
    // scanner's, so a body too short for it counts as the state before any reply.
    const AnsiString status = BodyPart(body, 34 * b - 30, 1);
    statusChar = status.empty() ? AnsiString("0") : status;
    return !form.empty();
}

void TDisplayState::ParseStatus(const AnsiString& reply)
{
    StatusLines.Clear();
    if (!SplitStatus(reply, StatusLines, StatusChar) || StatusLines.Count() == 0) return;
    LineCount = static_cast<int>(StatusLines.Strings(0).size());
    DisplayForm = StatusLines.Strings(0);
    if (LineCount < 4 || LineCount > kMaxDisplayLines) return;
    for (int k = 1; k <= LineCount; ++k) {
        DisplayText[static_cast<size_t>(k - 1)] = StatusLines.Strings(2 * k - 1);
        DisplayAttr[static_cast<size_t>(k - 1)] = StatusLines.Strings(2 * k);
    }
}

bool TDisplayState::IsLargeLine(int line) const
{
    return line >= 1 && static_cast<size_t>(line) <= DisplayForm.size() &&
           DisplayForm[static_cast<size_t>(line - 1)] == '1';
}

int TDisplayState::LineHeight(int line) const
{
    if (line < 1 || static_cast<size_t>(line) > DisplayForm.size()) return 0;
    const char digit = DisplayForm[static_cast<size_t>(line - 1)];
    if (digit == '1') return 24;
    if (digit == '0' || digit < '0' || digit > '9') return 12;
    return 0;
}

int TDisplayState::LineTop(int line) const
{
    int top = 5;
    for (int above = 1; above < line; ++above) top += LineHeight(above);
    return top;
}
