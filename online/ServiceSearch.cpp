#include "online/ServiceSearch.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/CommaText.h"

namespace {
template <class F, class... A>
void Call(const F& f, A&&... args)
{
    if (f) f(std::forward<A>(args)...);
}

struct StepChoice {
    Hz Step;
    const char* Code;
};
const StepChoice kSteps[TServiceSearch::kStepCount - 1] = {
    {5000, "500"},   {6250, "625"},   {7500, "750"},   {10000, "1000"},  {12500, "1250"},
    {15000, "1500"}, {20000, "2000"}, {25000, "2500"}, {50000, "5000"}, {100000, "10000"}};

// Differences as "0.0000" shows them: in 100 Hz, rounded half up.
Hz Shown(Hz f) { return (f + 50) / 100; }

constexpr Hz k7k5Base = 150815000;
constexpr Hz k7k5Top = 154625000;

Hz Round7k5Grid(Hz f)
{
    const Hz k = (f - k7k5Base) / 7500;
    const Hz lo = k * 7500 + k7k5Base;
    const Hz hi = lo + 7500;
    return (f - lo > hi - f) ? hi : lo;
}
}  // namespace

Hz ParseMHz(const AnsiString& text)
{
    const AnsiString t = Trim(text);
    Hz whole = 0;
    Hz fraction = 0;
    int decimals = -1;
    size_t digits = 0;
    for (char c : t) {
        if (c == '.' && decimals < 0) {
            decimals = 0;
        } else if (c >= '0' && c <= '9') {
            ++digits;
            if (decimals < 0) {
                if (whole > 100000) return 0;
                whole = whole * 10 + (c - '0');
            } else if (decimals < 6) {
                fraction = fraction * 10 + (c - '0');
                ++decimals;
            }
        } else {
            return 0;
        }
    }
    if (digits == 0) return 0;
    for (int d = decimals < 0 ? 0 : decimals; d < 6; ++d) fraction *= 10;
    return whole * 1000000 + fraction;
}

TServiceSearch::TServiceSearch(TServiceSearchEvents events) : events_(std::move(events)) {}

void TServiceSearch::Changed() { Call(events_.ControlsChanged); }
void TServiceSearch::Queue(const AnsiString& command) { Call(events_.QueueCommand, command); }

void TServiceSearch::Show()
{
    rangeIndex_ = 0;
    SearchStopped = true;
    running_ = false;
    Tolerance = kShownTolerance;
    Changed();
}

void TServiceSearch::ServiceRangeChange(int index)
{
    SearchPaused = false;
    rangeIndex_ = index < 0 || index > kServiceBandCount ? 0 : index;
    if (rangeIndex_ == 0) {
        Lower = Upper = 0;
    } else {
        Lower = ServiceBand(rangeIndex_).Lower;
        Upper = ServiceBand(rangeIndex_).Upper;
    }
    Changed();
}

void TServiceSearch::StepsClick(int index)
{
    if (index < 0 || index >= kStepCount) return;
    StepIndex = index;
    if (index == kAutoStep) {
        FixedStep = AutoStep(CurFreq, Tolerance);
        SearchStepCode = "AUTO";
    } else {
        FixedStep = kSteps[index].Step;
        SearchStepCode = kSteps[index].Code;
    }
}

Hz TServiceSearch::RoundToStep(Hz f) const
{
    const Hz s = StepIndex == kAutoStep ? AutoStep(f, Tolerance) : FixedStep;
    Hz r = f;
    if (s > 0) {
        // The quotient rounded to four decimals before its integer part is taken.
        const Hz n = (f * 10000 + s / 2) / s / 10000;
        const Hz lo = n * s;
        const Hz hi = lo + s;
        const Hz dLo = f - lo;
        const Hz dHi = hi - f;
        r = Shown(dLo) == Shown(dHi) ? hi : (dLo <= dHi ? lo : hi);
    } else {
        r = 0;
    }
    if (f >= k7k5Base && f <= k7k5Top && StepIndex == 2) r = Round7k5Grid(f);
    if (r >= MHz(224.995) && r <= MHz(225)) return MHz(224.995);
    if (r > MHz(823.987) && r <= MHz(824)) return MHz(823.9875);
    if (r > MHz(868.987) && r <= MHz(869)) return MHz(868.9875);
    if (r > MHz(150.787) && r <= MHz(150.7999)) return MHz(150.7875);
    if (r >= MHz(512) && r <= MHz(806)) return MHz(512);
    return r;
}

AnsiString TServiceSearch::RangeEditExit(bool lower, const AnsiString& text)
{
    Hz v = ParseMHz(text);
    if (InCoverageGap(v)) return FormatMHz(lower ? Lower : Upper);
    v = RoundToStep(v);
    if (lower) {
        if (v == 0) {
            Lower = 0;
            return FormatMHz(0);
        }
        if (v < Upper || Upper == 0) Lower = v;
        return FormatMHz(Lower);
    }
    if (v == 0) {
        Upper = 0;
        return FormatMHz(0);
    }
    if (v > Lower || Lower == 0) Upper = v;
    return FormatMHz(Upper);
}

bool TServiceSearch::Scan(AnsiString& lowerText, AnsiString& upperText)
{
    lowerText = RangeEditExit(true, lowerText);
    upperText = RangeEditExit(false, upperText);
    if (Upper == 0 || Lower == 0) return false;
    if (SearchResume)
        SearchResume = false;
    else
        CurFreq = Lower;
    SearchStopped = false;
    running_ = true;
    CurStep = StepIndex == kAutoStep ? AutoStep(CurFreq, Tolerance) : FixedStep;
    if (SearchPaused)
        ExtSearchCMD();
    else
        SendAlertCommand();
    Changed();
    return true;
}

void TServiceSearch::SendAlertCommand()
{
    Queue("QSH," + CommandDigits(Lower) + "," + SearchStepCode + ",,,,,,,");
    SearchState = 1;
}

AnsiString TServiceSearch::ExtSearchCMD()
{
    Hz n = 0;
    if (StepIndex != kAutoStep) {
        CurStep = FixedStep;
        n = CurFreq + CurStep;
        if (StepIndex == 2 && CurFreq > k7k5Top - Tolerance && CurFreq < k7k5Top + Tolerance)
            n = MHz(154.6275);
        if (InCoverageGap(n)) n = NextSerFreq(n);
    } else {
        n = CurFreq + CurStep;
        if (InCoverageGap(n)) n = NextSerFreq(n);
        const Hz a = AutoStep(n, Tolerance);
        if (a != CurStep) {
            n = NextSerStep(n, Tolerance);
            CurStep = a;
        }
    }
    // A step of 0 (outside every band) can never reach the end of the range.
    if (n > CurFreq && n <= Upper + 240) {
        CurFreq = n;
        if (StepIndex == kAutoStep) SearchStepCode = std::to_string(AutoStep(CurFreq, Tolerance) / 10);
        const AnsiString command = "QSH," + CommandDigits(n) + "," + SearchStepCode + ",,,,,,,";
        Queue(command);
        SearchState = 1;
        return command;
    }
    CurFreq = n > CurFreq ? n : CurFreq;
    Stop();
    return {};
}

void TServiceSearch::Pause()
{
    SearchStopped = true;
    running_ = false;
    SearchPaused = true;
    SearchResume = true;
    Changed();
}

void TServiceSearch::Stop()
{
    SearchStopped = true;
    running_ = false;
    SearchPaused = false;
    SearchResume = false;
    Changed();
}

bool TServiceSearch::TakeStsFrequency(const AnsiString& reply)
{
    if (reply.size() < 108 || reply[107] != '1') return false;
    HitText = reply.substr(38, 12);
    return true;
}

void TServiceSearch::ExtSrcRXDat(const AnsiString& reply)
{
    if (reply.find("STS") == AnsiString::npos || reply.find("MHz") == AnsiString::npos) return;
    AnsiString t = TrimLeft(HitText);
    const size_t mhz = t.find("MHz");
    t = mhz == AnsiString::npos ? AnsiString() : t.substr(0, mhz);
    if (t.empty()) return;
    for (const AnsiString& hit : hits_)
        if (hit == t) return;
    hits_.push_back(t);
    Call(events_.HitsChanged);
}

void TServiceSearch::ClearHits()
{
    hits_.clear();
    Call(events_.HitsChanged);
}

AnsiString TServiceSearch::HitsFileText() const
{
    AnsiString list;
    for (const AnsiString& hit : hits_) list += hit + "\r\n";
    AnsiString text = "Frequency\r\n";
    for (const std::string& item : SplitCommaText(list)) text += item + "\r\n";
    return text;
}

bool TServiceSearch::SaveHits(const AnsiString& path, AnsiString& error) const
{
    return WriteFileAtomic(path, HitsFileText(), error);
}
