#pragma once
// Local day numbers counted from 1 January 1900 (day 0), Gregorian calendar: the day index of
// the per-user statistics. Only the local date enters; a change of time zone can move the day
// number by one.

#include <ctime>

// 366 for years divisible by 4 and not by 100, or by 400; else 365.
int daysInYear(int year);
// 31, 28 or 29, 30; any month outside 1 to 12 has 30 days.
int daysInMonth(int year, int month);
// The days of the years 1900 to year - 1 and of the months 1 to month - 1 of the year.
int daysTo19000101(int year, int month);
// Today's day number in local time.
int todayTo19000101();
// The day number of the moment (seconds since 1970) in local time.
int localDayTo19000101(std::time_t moment);
