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
// Room for a double's rounding in a logarithm of a power, in digits: relative, and at least this.
constexpr double kSlack = 0.01;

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

// n > 0 as m 2^e, with m a double.
double headOf(const Integer &n, long &exponent)
{
    const auto bits = static_cast<long>(msb(n));
    exponent = std::max(bits - 60, 0L);
    return Integer(n >> static_cast<unsigned>(exponent)).convert_to<double>();
}

// The natural logarithm of n > 0, to a double's precision, for numbers of any size.
double lnOf(const Integer &n)
{
    long exponent = 0;
    const double head = headOf(n, exponent);
    return std::log(head) + static_cast<double>(exponent) * std::log(2.0);
}

// a / b as a double, for whole numbers of any size, b > 0.
double quotientOf(const Integer &a, const Integer &b)
{
    if (a == 0)
        return 0;
    long top = 0;
    long bottom = 0;
    const double q = headOf(abs(a), top) / headOf(b, bottom);
    return std::ldexp(a < 0 ? -q : q, static_cast<int>(std::clamp(top - bottom, -100000L, 100000L)));
}

// ln x for x > 0, to a double's precision also near 1, where a difference of two logarithms would
// lose its digits.
double lnOf(const Rational &x)
{
    const Integer change = numerator(x) - denominator(x);
    if (2 * abs(change) < denominator(x))
        return std::log1p(quotientOf(change, denominator(x)));
    return lnOf(numerator(x)) - lnOf(denominator(x));
}

// Room for a double's rounding in a logarithm, in digits.
double slack(double digits)
{
    return std::abs(digits) * 1e-12 + kSlack;
}

// The sign of a product of two signs, each -1, 0, 1 or 2 (a sign that cannot be told).
int productSign(int a, int b)
{
    if (a == 0 || b == 0)
        return 0;
    return a == 2 || b == 2 ? 2 : a * b;
}

// The bound of a sum of two tails, in digits.
double sumDigits(double a, double b)
{
    return std::max(a, b) + kDigitsPerBit;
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

double log10Of(const Fraction &x)
{
    return x == 0 ? -1e300 : lnOf(abs(x)) / std::log(10.0);
}

// x to the whole power p, where it is held; an infinitesimal where it is too small.
Exact Exact::wholePower(const Rational &x, const Integer &p)
{
    if (x == 1 || p == 0)
        return known(1, 0);
    if (x == -1)
        return known((p & 1) != 0 ? -1 : 1, 0);
    if (x == 0)
        return p > 0 ? known(0, 0) : unknown();
    const double power = p.convert_to<double>();
    const int sign = x < 0 && (p & 1) != 0 ? -1 : 1;
    if (std::abs(power) * sizeOf(x) > kExactDigits) {
        const double digits = power * log10Of(x);
        return digits < 0 ? known(0, sign, digits + slack(digits)) : huge(sign, digits - slack(digits));
    }
    const auto n = abs(p).convert_to<unsigned>();
    const Rational r(pow(numerator(x), n), pow(denominator(x), n));
    return known(p > 0 ? r : 1 / r, 0);
}

namespace {

// The whole numerator and denominator of a continued fraction's convergents of x, each up to limit
// in size.
template <class Check> bool anyConvergent(double x, long limit, Check check)
{
    if (!std::isfinite(x) || std::abs(x) > static_cast<double>(limit))
        return false;
    long long p0 = 1, q0 = 0, p1 = static_cast<long long>(std::floor(x)), q1 = 1;
    double rest = x - std::floor(x);
    for (;;) {
        if (check(p1, q1))
            return true;
        if (rest < 1e-12)
            return false;
        const double inverse = 1 / rest;
        if (inverse > static_cast<double>(limit) + 1)
            return false;
        const auto a = static_cast<long long>(std::floor(inverse));
        rest = inverse - std::floor(inverse);
        const long long p2 = a * p1 + p0, q2 = a * q1 + q0;
        if (q2 > limit || std::llabs(p2) > limit)
            return false;
        p0 = p1, q0 = q1, p1 = p2, q1 = q2;
    }
}

// The sign of x with its tail: the fraction's, unless the tail may reach it.
int signWithTail(const Exact &x)
{
    if (x.value() == 0)
        return x.tail();
    return x.tail() == 0 || x.tailDigits() < log10Of(x.value()) - 0.5 ? x.value().sign() : 2;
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

Exact Exact::known(Rational value, int tail, double tailDigits)
{
    if (sizeOf(value) > kLongDigits)
        return unknown();
    Exact x;
    x.m_value = std::move(value);
    x.m_tail = tail;
    x.m_tailDigits = tail == 0 ? kNoTail : tailDigits;
    return x;
}

Exact Exact::huge(int sign, double digits)
{
    Exact x;
    x.m_state = State::Huge;
    x.m_value = sign;
    x.m_tailDigits = digits;
    return x;
}

Exact operator+(const Exact &a, const Exact &b)
{
    if (!a.isKnown() || !b.isKnown())
        return Exact::unknown();
    return Exact::known(a.m_value + b.m_value, sumSign(a.m_tail, b.m_tail),
                        sumDigits(a.m_tailDigits, b.m_tailDigits));
}

Exact operator-(const Exact &a, const Exact &b)
{
    if (!a.isKnown() || !b.isKnown())
        return Exact::unknown();
    return Exact::known(a.m_value - b.m_value, sumSign(a.m_tail, productSign(-1, b.m_tail)),
                        sumDigits(a.m_tailDigits, b.m_tailDigits));
}

// (a + s)(b + t) = ab + a t + s (b + t).
Exact operator*(const Exact &a, const Exact &b)
{
    if (!a.isKnown() || !b.isKnown())
        return Exact::unknown();
    const int tail =
        sumSign(productSign(signOf(a.m_value), b.m_tail), productSign(a.m_tail, signWithTail(b)));
    const double digits = std::max({log10Of(a.m_value) + b.m_tailDigits, log10Of(b.m_value) + a.m_tailDigits,
                                    a.m_tailDigits + b.m_tailDigits}) +
                          0.5;
    return Exact::known(a.m_value * b.m_value, tail, digits);
}

// (a + s)/(b + t) = a/b + (s b - a t)/(b (b + t)), where the tail t is below a tenth of b; the
// quotient of two logarithms where it is a fraction; a number over a huge one, a tail.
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
        const auto limit = static_cast<long>(std::max(sizeOf(x), sizeOf(y)) / kDigitsPerBit) + 2;
        Rational found;
        const auto powersMeet = [&](long long p, long long q) {
            const auto up = static_cast<unsigned>(std::llabs(p));
            const Rational yp(pow(numerator(y), up), pow(denominator(y), up));
            const Rational xq(pow(numerator(x), static_cast<unsigned>(q)),
                              pow(denominator(x), static_cast<unsigned>(q)));
            if (xq != (p >= 0 ? yp : 1 / yp))
                return false;
            found = Rational(p, q);
            return true;
        };
        const bool fraction = limit < 1000 && anyConvergent(lnOf(x) / lnOf(y), limit, powersMeet);
        return fraction ? Exact::known(found) : Exact::unknown();
    }
    if (a.isKnown() && b.m_state == Exact::State::Huge) {
        const int sign = productSign(signWithTail(a), signOf(b.m_value));
        if (sign == 0)
            return Exact(0);
        return Exact::known(0, sign, sumDigits(log10Of(a.m_value), a.m_tailDigits) - b.m_tailDigits);
    }
    if (!a.isKnown() || !b.isKnown() || b.m_value == 0)
        return Exact::unknown();
    const double bottom = log10Of(b.m_value);
    if (b.m_tail != 0 && b.m_tailDigits > bottom - 1)
        return Exact::unknown();
    const int tail =
        sumSign(productSign(a.m_tail, signOf(b.m_value)), productSign(-signOf(a.m_value), b.m_tail));
    const double digits =
        std::max(a.m_tailDigits - bottom, log10Of(a.m_value) + b.m_tailDigits - 2 * bottom) + 0.5;
    return Exact::known(a.m_value / b.m_value, tail, digits);
}

// A fractional power is a root, taken where it comes out exactly. With a tail s on the base r,
// (r + s)^x = r^x (1 + u)^x for u = s/r, and |(1 + u)^x - 1| <= 3 |x u| while |x u| <= 1/10.
Exact pow(const Exact &base, const Exact &exponent)
{
    if (!base.isKnown() || !exponent.isKnown() || exponent.m_tail != 0)
        return Exact::unknown();
    const Rational &r = base.m_value;
    const Integer &p = numerator(exponent.m_value);
    const Integer &q = denominator(exponent.m_value);
    if (r == 0 && base.m_tail != 0) {
        // A power too small for a fraction (s below 10^d), itself to a positive power x: s^x lies
        // below 10^(x d); a whole power has the sign of s to that power, a root that of a positive s.
        if (exponent.m_value <= 0 || (q != 1 && base.m_tail != 1))
            return Exact::unknown();
        const bool even = q == 1 && (p & 1) == 0 && base.m_tail != 2;
        const double digits = exponent.m_value.toDouble() * base.m_tailDigits;
        return Exact::known(0, even ? 1 : base.m_tail, digits + slack(digits));
    }
    Rational root = r;
    if (q != 1) {
        if ((r < 0 && (q & 1) == 0) || q > 100000)
            return Exact::unknown();
        const std::optional<Rational> exact = rationalRoot(r, q.convert_to<unsigned>());
        if (!exact) {
            // No fraction, unless far too small to matter.
            const double digits = exponent.m_value.toDouble() * log10Of(r);
            if (r > 0 && base.m_tail == 0 && digits < -100)
                return Exact::known(0, 1, digits + slack(digits));
            return Exact::unknown();
        }
        root = *exact;
    }
    Exact power = Exact::wholePower(root, p);
    if (base.m_tail == 0)
        return power;
    const double growth = log10Of(exponent.m_value) + base.m_tailDigits - log10Of(r);
    if (!power.isKnown() || power.m_tail != 0 || growth > -1)
        return Exact::unknown();
    // The sign of x r^(x-1): r^(x-1) has r^x's sign over r's.
    const int slope = signOf(exponent.m_value) * (r > 0 ? 1 : -signOf(power.m_value));
    power.m_tail = productSign(slope, base.m_tail);
    power.m_tailDigits = power.m_tail == 0 ? Exact::kNoTail : log10Of(power.m_value) + growth + 0.5;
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
