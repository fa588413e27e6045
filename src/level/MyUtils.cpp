/*
 * Rounds numbers and picks the word form for a count.
 */
#include "level/MyUtils.h"

#include "engine/Invariant.h"

double MyUtils::RoundTo(double value, int digits) { return engine::Invariant::RoundHalfEven(value, digits); }

const std::string& MyUtils::GetUnits(long long n, const std::string& one, const std::string& two,
                                     const std::string& five) {
    if (n < 0) return five;  // C#'s remainder keeps the sign, so no rule below matches
    long long h = n % 100;
    long long t = n % 10;
    // Tested before the last digit: 111 gives h = 11 and so five, though t = 1 alone would choose
    // one.
    if (h >= 11 && h <= 19) return five;
    if (t >= 2 && t <= 4) return two;
    if (t == 1) return one;
    return five;
}
