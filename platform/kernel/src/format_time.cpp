// Formatting of a time stamp as a civil date and time.
#include "zrkernel/format_time.h"

#include <cwchar>

namespace {

struct CivilDate {
    long long year;
    unsigned month;
    unsigned day;
};

// The proleptic Gregorian date of a day count from 1970-01-01 (Howard Hinnant, "chrono-compatible
// low-level date algorithms", civil_from_days).
CivilDate CivilFromDays(long long days)
{
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned dayOfEra = static_cast<unsigned>(days - era * 146097);
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned shiftedMonth = (5 * dayOfYear + 2) / 153;  // March = 0
    const unsigned day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const unsigned month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    return {static_cast<long long>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

}  // namespace

bool ZrFormatTime(unsigned int seconds, int format, ZrString& out)
{
    if (seconds == 0 || format != 0) return false;
    constexpr unsigned kSecondsPerDay = 86400;
    const CivilDate date = CivilFromDays(seconds / kSecondsPerDay);
    const unsigned secondOfDay = seconds % kSecondsPerDay;
    wchar_t text[32];
    std::swprintf(text, sizeof text / sizeof text[0], L"%04lld-%02u-%02u %02u:%02u:%02u", date.year, date.month, date.day, secondOfDay / 3600,
                  secondOfDay / 60 % 60, secondOfDay % 60);
    out = text;
    return true;
}
