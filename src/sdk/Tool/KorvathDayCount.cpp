#include "sdk/Tool/KorvathDayCount.h"

#include "sdk/core/KorvathSystem.h"

int daysInYear(int year) {
    return ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0) ? 366 : 365;
}

int daysInMonth(int year, int month) {
    switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    case 2:
        return daysInYear(year) == 366 ? 29 : 28;
    default:
        return 30;
    }
}

int daysTo19000101(int year, int month) {
    int days = 0;
    for (int y = 1900; y < year; ++y)
        days += daysInYear(y);
    for (int m = 1; m < month; ++m)
        days += daysInMonth(year, m);
    return days;
}

int localDayTo19000101(std::time_t moment) {
    const std::tm local = KorvathSystem::localTime(moment);
    return daysTo19000101(local.tm_year + 1900, 0) + local.tm_yday;
}

int todayTo19000101() {
    return localDayTo19000101(static_cast<std::time_t>(KorvathSystem::wallClock()));
}
