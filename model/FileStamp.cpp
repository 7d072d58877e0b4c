#include "model/FileStamp.h"

namespace {

AnsiString Format(const char* format, const std::tm& time)
{
    char text[128];
    const size_t n = std::strftime(text, sizeof text, format, &time);
    return AnsiString(text, n);
}

std::tm LocalNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace

AnsiString ShortDateText(const std::tm& time) { return Format("%x", time); }

AnsiString LongTimeText(const std::tm& time) { return Format("%X", time); }

AnsiString FileStampLine(const TFileStamp& stamp)
{
    const std::tm time = stamp.LocalTime ? stamp.LocalTime() : LocalNow();
    return "// " + stamp.ProductTag + " " + stamp.VersionText + " " + ShortDateText(time) + " " +
           LongTimeText(time);
}
