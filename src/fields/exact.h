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

// The most decimal digits the numerator or denominator of an Exact value may have: a whole power of
// a typed number to the 500th, or the savings plan's sum of 500 deposits, taken in a few milliseconds.
inline constexpr int kExactDigits = 20000;

// The exact value of a formula of typed numbers, where it is a fraction of at most kExactDigits
// digits: sums, differences, products and quotients, whole powers, roots that come out exactly
// (1,21 to the power 0,5 is 1,1), and the quotient of two logarithms where it is a fraction (the
// logarithm of 1,331 over that of 1,1 is 3). Any other value is unknown: irrational, or too large to
// take, and then it is no half cent either, since a half cent is a fraction of denominator 200 and
// the values too large to take here are fractions of far larger denominators (a whole power
// (u/v)^t of a base in lowest terms has the denominator v^t).
//
// A power too small to be held as a fraction (below 10^-160000) is held as an infinitesimal of known
// sign beside the fraction: 1,005 less 0,1 to the power 10^8 lies a hair below 1,005, and its cent is
// 1,00. Two fractions held differ by at least 10^-40000 where they differ at all, so the
// infinitesimal only ever decides which side of a value the result lies on.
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
    // The sign of the infinitesimal beside the fraction: -1, 0 or 1.
    int infinitesimal() const { return m_tail; }

    friend Exact operator+(const Exact &a, const Exact &b);
    friend Exact operator-(const Exact &a, const Exact &b);
    friend Exact operator*(const Exact &a, const Exact &b);
    friend Exact operator/(const Exact &a, const Exact &b);
    friend Exact pow(const Exact &base, const Exact &exponent);
    // A logarithm is held by its argument, for a quotient of two logarithms.
    friend Exact ln(const Exact &x);

private:
    enum class State : char { Known, Logarithm, Unknown };
    static Exact unknown();
    // The fraction with an infinitesimal of the given sign (2: of no sign that can be told), or
    // unknown where either is out of reach.
    static Exact known(Rational value, int tail = 0);
    // x to the whole power p, where it is held; an infinitesimal where it is too small.
    static Exact wholePower(const Rational &x, const Integer &p);

    State m_state = State::Known;
    Rational m_value;
    int m_tail = 0;
};

} // namespace rechnado
