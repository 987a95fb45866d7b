#pragma once

#include <boost/multiprecision/cpp_dec_float.hpp>

#include <string>

namespace rechnado {

// Every amount, percentage, term and rate is a decimal floating-point number of 50 significant
// digits: "1,1" is exactly 11/10, and a sum, difference or product of typed numbers, or a whole power
// of them, is exact. Division, roots and logarithms are not always exact in their last digits, so
// every result is rounded to 40 significant digits before it is written; a value that is no
// half cent lies far farther from one than that (see kDecimalPlaces), so the written cent is the cent
// of the exact result.
//
// Expression templates are off: a formula's value is computed as it is written, step by step.
using Amount =
    boost::multiprecision::number<boost::multiprecision::cpp_dec_float<50>, boost::multiprecision::et_off>;

// How many significant digits a result keeps.
inline constexpr int kResultDigits = 40;
// The most digits before the decimal separator that a written result may have: every field shows a
// result of that size whole, and the type's digits hold it with cents to spare. A number read from a
// field may have as many, so that every result can be pasted back.
inline constexpr int kWholeDigits = 13;
// The most digits after the separator that a number read from a field may have: ten, as many as a
// field of eleven characters takes from typing (",1234567890"). With at most 13 digits before and 10
// after, a sum, difference or product of two such numbers is exact in the type's digits and keeps its
// sign however small it is; a result that can be written (below 10^13) has at most 36 places down to
// its last digit (10^-22, with the hundredth of a percentage), fewer than the 40 digits it keeps; and
// a quotient that is no half cent lies more than 10^-39 of its size away from one. So rounding to 40
// digits moves no result across a cent.
inline constexpr int kDecimalPlaces = 10;

inline bool isFinite(const Amount &value)
{
    return (boost::multiprecision::isfinite)(value);
}

// The value rounded to kResultDigits significant digits, a half going away from zero. Zero and
// values that are not finite come back as they are.
Amount roundToResult(const Amount &value);

// The magnitude of a finite value in whole cents, as decimal digits (at least "0"): first rounded to
// kResultDigits significant digits, then to the cent, a half cent going away from zero.
std::string centsOf(const Amount &value);

} // namespace rechnado
