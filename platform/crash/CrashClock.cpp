#include "CrashClock.h"

namespace {

// Days since 1970-01-01 to a proleptic Gregorian date (Howard Hinnant's civil_from_days).
void civilFromDays(long long days, long long& year, unsigned& month, unsigned& day) {
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned dayOfEra = static_cast<unsigned>(days - era * 146097);
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned monthPrime = (5 * dayOfYear + 2) / 153;
    day = dayOfYear - (153 * monthPrime + 2) / 5 + 1;
    month = monthPrime < 10 ? monthPrime + 3 : monthPrime - 9;
    year = static_cast<long long>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0);
}

char* putDigits(char* p, long long value, int width) {
    for (int i = width - 1; i >= 0; --i) {
        p[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return p + width;
}

} // namespace

long CrashClock::currentUtcOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) {
        return 0;
    }
    return local.tm_gmtoff;
}

bool CrashClock::formatDumpFileName(std::time_t utc, long offsetSeconds, char* out, std::size_t outSize) {
    if (out == nullptr || outSize < fileNameSize) {
        return false;
    }
    long long seconds = static_cast<long long>(utc) + offsetSeconds;
    long long days = seconds / 86400;
    long long secondOfDay = seconds % 86400;
    if (secondOfDay < 0) {
        secondOfDay += 86400;
        --days;
    }
    long long year = 0;
    unsigned month = 0;
    unsigned day = 0;
    civilFromDays(days, year, month, day);
    if (year < 0 || year > 9999) {
        year = 0;
    }
    char* p = out;
    p = putDigits(p, year, 4);
    *p++ = '_';
    p = putDigits(p, month, 2);
    *p++ = '_';
    p = putDigits(p, day, 2);
    *p++ = '_';
    p = putDigits(p, secondOfDay / 3600, 2);
    *p++ = '_';
    p = putDigits(p, secondOfDay / 60 % 60, 2);
    *p++ = '_';
    p = putDigits(p, secondOfDay % 60, 2);
    const char suffix[] = ".dmp";
    for (char c : suffix) {
        *p++ = c;
    }
    return true;
}
