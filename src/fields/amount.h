#pragma once

#include <boost/multiprecision/cpp_dec_float.hpp>

namespace rechnado {

// Every amount, percentage, term and rate is a decimal floating-point number: "1,1" is exactly
// 11/10, and every number a field holds is exact. Expression templates are off, so a formula's value
// is computed as it is written, step by step.
//
// Why the written cent is the cent of the exact result, rounded once:
//  1. Every written value is a formula of the typed numbers, which are exact (at most 13 digits
//     before the separator and 20 after it: 33 digits, fewer than the 50 the type holds).
//  2. The formula is computed in 50 digits as a Real (fields/real.h): each operation adds its own
//     rounding and the effect of its operands' errors to a bound, so that the exact result lies
//     within the bound of the computed value. Where every value within the bound has the same cent,
//     that is the exact result's cent (fields/decide.h). This settles nearly every press.
//  3. Where the bound reaches across a half cent, the same formula is computed as an Exact
//     (fields/exact.h): a fraction wherever the result is rational and its size stays small, whole
//     powers, exact roots ("21 % a year is 10 % a half-year") and logarithms whose quotient is a
//     fraction included, with a bounded tail for a power too small or too large for a fraction. A
//     fraction's cent is integer arithmetic.
//  4. Otherwise the result is irrational, or a fraction too large to take, and cannot be a half cent
//     (a half cent is a fraction of denominator 200, and a fraction that large has a larger one): it
//     is computed again in 100, 300 and 1000 digits until its bound is clear of the half cent.
//  5. The 1000-digit value decides what is left: an irrational result (a root or a logarithm that
//     is no fraction) within 10^-990 of a half cent, or a rational one so close whose fraction grew
//     past the exact step's size in a chain of operations. None such is known; the inputs spell
//     fewer than 10^140 different presses, and the exact step keeps every built one found (a half
//     cent less a power of 10^-3999) to itself.
template <unsigned Digits>
using Decimal = boost::multiprecision::number<boost::multiprecision::cpp_dec_float<Digits>,
                                              boost::multiprecision::et_off>;
using Amount = Decimal<50>;

// The most digits before the decimal separator that a written result may have: every field shows a
// result of that size whole. A number read from a field may have as many, so that every result can
// be pasted back.
inline constexpr int kWholeDigits = 13;
// The most digits after the separator that a number read from a field may have, typed or pasted.
inline constexpr int kDecimalPlaces = 20;

template <unsigned Digits> bool isFinite(const Decimal<Digits> &value)
{
    return (boost::multiprecision::isfinite)(value);
}

} // namespace rechnado
