#pragma once

#include <boost/multiprecision/cpp_dec_float.hpp>

#include <string>

namespace rechnado {

// Every amount, percentage, term and rate is a decimal floating-point number of 50 significant
// digits: "1,1" is exactly 11/10, and a sum, difference or product of typed numbers, or a whole power
// of them, is exact. Division, roots and logarithms are not always exact in their last digits, so
// every result is rounded to 40 significant digits before it is used or written; a value that is no
// half cent lies far farther from one than that (a quotient of typed numbers of eleven characters at
// least about 1e-29 of its size), so the written cent is the cent of the exact result.
//
// Expression templates are off: a formula's value is computed as it is written, step by step.
using Amount =
    boost::multiprecision::number<boost::multiprecision::cpp_dec_float<50>, boost::multiprecision::et_off>;

// How many significant digits a typed number may have to be held exactly.
inline constexpr int kExactDigits = 50;
// How many significant digits a result keeps.
inline constexpr int kResultDigits = 40;
// The most digits before the decimal separator that a written result may have: every field shows a
// result of that size whole, and the type's digits hold it with cents to spare.
inline constexpr int kWholeDigits = 13;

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
