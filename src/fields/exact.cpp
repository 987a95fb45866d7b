#include "fields/exact.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace rechnado {

namespace {

using Integer = Exact::Integer;
using Rational = Exact::Rational;

// log10 2: digits per bit.
constexpr double kDigitsPerBit = 0.30103;
// A power below 10^-kTiny is an infinitesimal: far below the smallest distance of two fractions held.
constexpr double kTiny = 8.0 * kExactDigits;

int signOf(const Rational &x)
{
    return x.sign();
}

// Decimal digits of |n|, at least 1.
double digitsOf(const Integer &n)
{
    return n == 0 ? 1 : static_cast<double>(msb(abs(n)) + 1) * kDigitsPerBit;
}

double sizeOf(const Rational &x)
{
    return std::max(digitsOf(numerator(x)), digitsOf(denominator(x)));
}

// The natural logarithm of n > 0, to a double's precision, for numbers of any size.
double lnOf(const Integer &n)
{
    const auto bits = msb(n);
    const unsigned shift = bits > 60 ? static_cast<unsigned>(bits - 60) : 0;
    return std::log((n >> shift).convert_to<double>()) + shift * std::log(2.0);
}

double lnOf(const Rational &x)
{
    return lnOf(numerator(x)) - lnOf(denominator(x));
}

// The sign of a sum of two infinitesimals; 2 where it cannot be told.
int sumSign(int a, int b)
{
    if (a == 2 || b == 2)
        return 2;
    return a == 0 ? b : (b == 0 || a == b ? a : 2);
}

// The whole q-th root of n >= 0, where there is one (Newton's method on integers, from above).
std::optional<Integer> wholeRoot(const Integer &n, unsigned q)
{
    if (n < 2)
        return n;
    const auto bits = msb(n) + 1;
    if (q >= bits) // 2^q > n: no root of 2 or more
        return std::nullopt;
    Integer x = Integer(1) << ((bits + q - 1) / q);
    for (;;) {
        const Integer y = ((q - 1) * x + n / pow(x, q - 1)) / q;
        if (y >= x)
            break;
        x = y;
    }
    if (pow(x, q) != n)
        return std::nullopt;
    return x;
}

// The q-th root of a fraction, where it is one.
std::optional<Rational> rationalRoot(const Rational &x, unsigned q)
{
    const std::optional<Integer> top = wholeRoot(abs(numerator(x)), q);
    if (!top)
        return std::nullopt;
    const std::optional<Integer> bottom = wholeRoot(denominator(x), q);
    if (!bottom)
        return std::nullopt;
    return Rational(x < 0 ? Integer(-*top) : *top, *bottom);
}

} // namespace

// x to the whole power p, where it is held; an infinitesimal where it is too small.
Exact Exact::wholePower(const Rational &x, const Integer &p)
{
    if (x == 1 || p == 0)
        return known(1, 0);
    if (x == -1)
        return known((p & 1) != 0 ? -1 : 1, 0);
    if (x == 0)
        return p > 0 ? known(0, 0) : known(0, 2);
    const double power = p.convert_to<double>();
    const int sign = x < 0 && (p & 1) != 0 ? -1 : 1;
    if (power * lnOf(abs(x)) / std::log(10.0) < -kTiny)
        return known(0, sign);
    if (std::abs(power) * sizeOf(x) > kExactDigits)
        return known(0, 2);
    const auto n = abs(p).convert_to<unsigned>();
    const Rational r(pow(numerator(x), n), pow(denominator(x), n));
    return known(p > 0 ? r : 1 / r, 0);
}

namespace {

// The whole numerator and denominator of a continued fraction's convergents of x, up to a
// denominator of limit.
template <class Check> bool anyConvergent(double x, int limit, Check check)
{
    long long p0 = 1, q0 = 0, p1 = static_cast<long long>(std::floor(x)), q1 = 1;
    double rest = x - std::floor(x);
    for (;;) {
        if (check(p1, q1))
            return true;
        if (rest < 1e-12)
            return false;
        const double inverse = 1 / rest;
        const auto a = static_cast<long long>(std::floor(inverse));
        rest = inverse - std::floor(inverse);
        const long long p2 = a * p1 + p0, q2 = a * q1 + q0;
        if (q2 > limit)
            return false;
        p0 = p1, q0 = q1, p1 = p2, q1 = q2;
    }
}

} // namespace

Exact::Exact(const Amount &decimal)
{
    // Every digit the value holds: "d.ddd...e+x".
    const std::string text =
        decimal.str(std::numeric_limits<Amount>::max_digits10 - 1, std::ios_base::scientific);
    const std::size_t e = text.find('e');
    const bool minus = text.front() == '-';
    const std::string mantissa = text.substr(minus ? 1 : 0, e - (minus ? 1 : 0));
    std::string digits = mantissa.substr(0, 1) + mantissa.substr(2);
    const long exponent = std::stol(text.substr(e + 1)) - static_cast<long>(digits.size()) + 1;
    if (std::abs(exponent) > kExactDigits) {
        m_state = State::Unknown;
        return;
    }
    const Integer whole(digits);
    const Integer scale = pow(Integer(10), static_cast<unsigned>(std::abs(exponent)));
    m_value = exponent >= 0 ? Rational(whole * scale) : Rational(whole, scale);
    if (minus)
        m_value = -m_value;
}

Exact::Exact(int value)
    : m_value(value)
{}

Exact Exact::unknown()
{
    Exact x;
    x.m_state = State::Unknown;
    return x;
}

Exact Exact::known(Rational value, int tail)
{
    if (tail == 2 || sizeOf(value) > kExactDigits)
        return unknown();
    Exact x;
    x.m_value = std::move(value);
    x.m_tail = tail;
    return x;
}

Exact operator+(const Exact &a, const Exact &b)
{
    if (!a.isKnown() || !b.isKnown())
        return Exact::unknown();
    return Exact::known(a.m_value + b.m_value, sumSign(a.m_tail, b.m_tail));
}

Exact operator-(const Exact &a, const Exact &b)
{
    if (!a.isKnown() || !b.isKnown())
        return Exact::unknown();
    return Exact::known(a.m_value - b.m_value, sumSign(a.m_tail, -b.m_tail));
}

// (a + s e)(b + t e) = ab + (a t + b s) e + s t e^2.
Exact operator*(const Exact &a, const Exact &b)
{
    if (!a.isKnown() || !b.isKnown())
        return Exact::unknown();
    int tail = sumSign(signOf(a.m_value) * b.m_tail, signOf(b.m_value) * a.m_tail);
    if (a.m_value == 0 && b.m_value == 0)
        tail = a.m_tail * b.m_tail;
    return Exact::known(a.m_value * b.m_value, tail);
}

// (a + s e)/(b + t e) = a/b + (s/b - a t/b^2) e; the quotient of two logarithms where it is a
// fraction.
Exact operator/(const Exact &a, const Exact &b)
{
    if (a.m_state == Exact::State::Logarithm && b.m_state == Exact::State::Logarithm) {
        // ln x / ln y = p/q exactly when x^q = y^p. Then x = r^p and y = r^q for a fraction r other
        // than 1, and its numerator or denominator, 2 or more, to the power |p| (or q) is at most x's
        // (or y's): so |p| and q are at most log2 of them, and a convergent of the quotient.
        const Rational &x = a.m_value;
        const Rational &y = b.m_value;
        if (y == 1)
            return Exact::unknown();
        if (x == 1)
            return Exact(0);
        const int limit = static_cast<int>(std::max(sizeOf(x), sizeOf(y)) / kDigitsPerBit) + 2;
        Rational found;
        const bool fraction =
            limit < 1000 && anyConvergent(lnOf(x) / lnOf(y), limit, [&](long long p, long long q) {
                const auto up = static_cast<unsigned>(std::llabs(p));
                const Rational yp(pow(numerator(y), up), pow(denominator(y), up));
                const Rational xq(pow(numerator(x), static_cast<unsigned>(q)),
                                  pow(denominator(x), static_cast<unsigned>(q)));
                if (xq != (p >= 0 ? yp : 1 / yp))
                    return false;
                found = Rational(p, q);
                return true;
            });
        return fraction ? Exact::known(found) : Exact::unknown();
    }
    if (!a.isKnown() || !b.isKnown() || b.m_value == 0)
        return Exact::unknown();
    const int tail = sumSign(a.m_tail * signOf(b.m_value), -signOf(a.m_value) * b.m_tail);
    return Exact::known(a.m_value / b.m_value, tail);
}

// A fractional power is a root, taken where it comes out exactly; (r + s e)^x = r^x + x r^(x-1) s e.
Exact pow(const Exact &base, const Exact &exponent)
{
    if (!base.isKnown() || !exponent.isKnown() || exponent.m_tail != 0)
        return Exact::unknown();
    const Rational &r = base.m_value;
    const Integer &p = numerator(exponent.m_value);
    const Integer &q = denominator(exponent.m_value);
    if (r == 0 && base.m_tail != 0)
        return Exact::unknown();
    Rational root = r;
    if (q != 1) {
        if ((r < 0 && (q & 1) == 0) || q > 100000)
            return Exact::unknown();
        const std::optional<Rational> exact = rationalRoot(r, q.convert_to<unsigned>());
        if (!exact) {
            // No fraction, unless too small to matter.
            const double power = exponent.m_value.toDouble();
            if (r > 0 && power * lnOf(r) / std::log(10.0) < -kTiny)
                return Exact::known(0, 1);
            return Exact::unknown();
        }
        root = *exact;
    }
    Exact power = Exact::wholePower(root, p);
    if (!power.isKnown() || base.m_tail == 0)
        return power;
    if (power.m_tail != 0)
        return Exact::unknown();
    // The sign of x r^(x-1): r^(x-1) has r^x's sign over r's.
    const int slope = signOf(exponent.m_value) * (r > 0 ? 1 : -signOf(power.m_value));
    power.m_tail = slope * base.m_tail;
    return power;
}

Exact ln(const Exact &x)
{
    if (!x.isKnown() || x.m_tail != 0 || x.m_value <= 0)
        return Exact::unknown();
    Exact l = x;
    l.m_state = Exact::State::Logarithm;
    return l;
}

} // namespace rechnado
