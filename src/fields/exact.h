#pragma once

#include "fields/amount.h"

#include <boost/multiprecision/cpp_int.hpp>

namespace rechnado {

// A whole number of any size, without expression templates, as Amount: each operation gives its
// value at once.
using BigInteger =
    boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

// A fraction of whole numbers in lowest terms, with a denominator above 0.
class Fraction {
public:
    Fraction(BigInteger numerator = 0, BigInteger denominator = 1) // NOLINT(google-explicit-constructor)
        : m_top(std::move(numerator))
        , m_bottom(std::move(denominator))
    {
        if (m_bottom < 0) {
            m_top = -m_top;
            m_bottom = -m_bottom;
        }
        const BigInteger common = gcd(m_top, m_bottom);
        if (common > 1) {
            m_top /= common;
            m_bottom /= common;
        }
    }
    Fraction(int value) // NOLINT(google-explicit-constructor): a constant
        : m_top(value)
    {}

    friend const BigInteger &numerator(const Fraction &x) { return x.m_top; }
    friend const BigInteger &denominator(const Fraction &x) { return x.m_bottom; }
    int sign() const { return m_top.sign(); }
    double toDouble() const { return m_top.convert_to<double>() / m_bottom.convert_to<double>(); }

    friend Fraction operator-(const Fraction &x) { return {-x.m_top, x.m_bottom}; }
    friend Fraction abs(const Fraction &x) { return {abs(x.m_top), x.m_bottom}; }
    friend Fraction operator+(const Fraction &a, const Fraction &b)
    {
        return {a.m_top * b.m_bottom + b.m_top * a.m_bottom, a.m_bottom * b.m_bottom};
    }
    friend Fraction operator-(const Fraction &a, const Fraction &b) { return a + -b; }
    friend Fraction operator*(const Fraction &a, const Fraction &b)
    {
        return {a.m_top * b.m_top, a.m_bottom * b.m_bottom};
    }
    // b is not 0.
    friend Fraction operator/(const Fraction &a, const Fraction &b)
    {
        return {a.m_top * b.m_bottom, a.m_bottom * b.m_top};
    }
    friend bool operator==(const Fraction &a, const Fraction &b)
    {
        return a.m_top == b.m_top && a.m_bottom == b.m_bottom;
    }
    friend bool operator<(const Fraction &a, const Fraction &b)
    {
        return a.m_top * b.m_bottom < b.m_top * a.m_bottom;
    }
    friend bool operator>(const Fraction &a, const Fraction &b) { return b < a; }
    friend bool operator<=(const Fraction &a, const Fraction &b) { return !(b < a); }

private:
    BigInteger m_top;
    BigInteger m_bottom = 1;
};

// log10 |x|, to a double's precision, for fractions of any size; far below every other where x is 0.
double log10Of(const Fraction &x);

// The most decimal digits a whole power may have in its numerator or denominator: a typed number of
// 33 digits to the 120th, or of 3 digits (1,05) to the 1300th, taken in a few milliseconds. A larger
// power is held as a tail, or by its size.
inline constexpr int kExactDigits = 4000;
// The most any Exact value may have: room for each step of a formula on such powers and typed
// numbers (an amount over a power, its difference from the other amount, the change, of about twice
// a power's digits), so that no step falls to the decimal types for its length. The difference of
// 1,005 and 1,005 over (2^36 - 1)^369, 10^-3999 below a half cent, is judged whole.
inline constexpr int kLongDigits = 3 * kExactDigits;

// The exact value of a formula of typed numbers, where it is a fraction of at most kLongDigits
// digits: sums, differences, products and quotients, whole powers, roots that come out exactly
// (1,21 to the power 0,5 is 1,1), and the quotient of two logarithms where it is a fraction (the
// logarithm of 1,331 over that of 1,1 is 3). Any other value is unknown: irrational, or too large to
// take, and then it is no half cent either, since a half cent is a fraction of denominator 200 and
// the values too large to take here are fractions of far larger denominators (a whole power
// (u/v)^t of a base in lowest terms has the denominator v^t).
//
// A power too small to be held as a fraction (0,1 to the power 50000) is held as a tail beside the
// fraction: its sign, and a bound on its size as a power of ten. 1,005 less such a power lies a hair
// below 1,005, and its cent is 1,00. A power too large to be held (10 to the power 50000) is held by
// its sign and size alone, so that a number divided by it is such a tail. Every operation carries the
// tail's sign where it can be told and its bound, and a cent is decided only where the fraction lies
// farther from every half cent than the tail reaches.
class Exact {
public:
    using Integer = BigInteger;
    using Rational = Fraction;

    // The decimal a typed number spells, exactly.
    explicit Exact(const Amount &decimal);
    Exact(int value = 0); // NOLINT(google-explicit-constructor): a constant in a formula

    bool isKnown() const { return m_state == State::Known; }
    // The fraction, when known.
    const Rational &value() const { return m_value; }
    // The sign of the tail beside the fraction: -1, 0 or 1; and its size is below 10^tailDigits().
    int tail() const { return m_tail; }
    double tailDigits() const { return m_tailDigits; }

    friend Exact operator+(const Exact &a, const Exact &b);
    friend Exact operator-(const Exact &a, const Exact &b);
    friend Exact operator*(const Exact &a, const Exact &b);
    friend Exact operator/(const Exact &a, const Exact &b);
    friend Exact pow(const Exact &base, const Exact &exponent);
    // A logarithm is held by its argument, for a quotient of two logarithms.
    friend Exact ln(const Exact &x);

private:
    enum class State : char { Known, Logarithm, Huge, Unknown };
    static Exact unknown();
    // The fraction with a tail of the given sign (2: of no sign that can be told) below
    // 10^tailDigits, or unknown where either is out of reach.
    static Exact known(Rational value, int tail = 0, double tailDigits = kNoTail);
    // A value of the given sign above 10^digits, too large to be held.
    static Exact huge(int sign, double digits);
    // x to the whole power p, where it is held; a tail where it is too small; huge where too large.
    static Exact wholePower(const Rational &x, const Integer &p);

    static constexpr double kNoTail = -1e300;

    State m_state = State::Known;
    Rational m_value; // for a huge value, its sign
    int m_tail = 0;
    double m_tailDigits = kNoTail; // for a huge value, its size
};

} // namespace rechnado
