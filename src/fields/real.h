#pragma once

#include "fields/amount.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rechnado {

// A bound on an error: a number >= 0 as a double's mantissa and a decimal exponent of its own, so
// that it holds the bound of a value of any size the decimal types hold. Its arithmetic is a
// double's: it errs by a few units in its 16th digit, far less than the room the decision leaves
// (twice the bound).
class Bound {
public:
    Bound() = default; // 0
    static Bound of(double x, long exponent = 0) { return normal(x, exponent); }
    // At least |x| (above) or at most |x| (below), from its leading digits.
    template <class T> static Bound above(const T &x) { return part(x, 1 + 1e-12); }
    template <class T> static Bound below(const T &x) { return part(x, 1 - 1e-12); }

    bool isZero() const { return m_mantissa == 0; }
    template <class T> T value() const
    {
        using Exponent = typename T::backend_type::exponent_type;
        if (m_exponent > std::numeric_limits<T>::max_exponent10)
            return std::numeric_limits<T>::infinity();
        return T(typename T::backend_type(
            m_mantissa,
            static_cast<Exponent>(std::max<long>(m_exponent, std::numeric_limits<T>::min_exponent10))));
    }

    friend Bound operator+(const Bound &a, const Bound &b)
    {
        if (a.isZero() || b.isZero())
            return a.isZero() ? b : a;
        const Bound &big = a.m_exponent >= b.m_exponent ? a : b;
        const Bound &small = a.m_exponent >= b.m_exponent ? b : a;
        return normal(big.m_mantissa + small.m_mantissa * tenth(big.m_exponent - small.m_exponent),
                      big.m_exponent);
    }
    friend Bound operator*(const Bound &a, const Bound &b)
    {
        if (a.isZero() || b.isZero())
            return {};
        return normal(a.m_mantissa * b.m_mantissa, a.m_exponent + b.m_exponent);
    }
    friend Bound operator/(const Bound &a, const Bound &b)
    {
        return a.isZero() ? Bound{} : normal(a.m_mantissa / b.m_mantissa, a.m_exponent - b.m_exponent);
    }
    // a - b where a > b; 0 otherwise.
    friend Bound operator-(const Bound &a, const Bound &b)
    {
        if (!(b < a))
            return {};
        if (b.isZero())
            return a;
        return normal(a.m_mantissa - b.m_mantissa * tenth(a.m_exponent - b.m_exponent), a.m_exponent);
    }
    friend bool operator<(const Bound &a, const Bound &b)
    {
        if (a.isZero() || b.isZero())
            return a.isZero() && !b.isZero();
        return a.m_exponent != b.m_exponent ? a.m_exponent < b.m_exponent : a.m_mantissa < b.m_mantissa;
    }

private:
    static Bound normal(double mantissa, long exponent)
    {
        Bound b;
        if (!(mantissa > 0))
            return b;
        for (; mantissa >= 10; ++exponent)
            mantissa /= 10;
        for (; mantissa < 1; --exponent)
            mantissa *= 10;
        b.m_mantissa = mantissa;
        b.m_exponent = exponent;
        return b;
    }
    // 10^-gap for gap >= 0 (the caller's larger exponent comes first); beyond a double's digits, a unit in
    // its last place, which still rounds the sum up.
    static double tenth(long gap)
    {
        static constexpr double kTenths[] = {1,    1e-1,  1e-2,  1e-3,  1e-4,  1e-5,  1e-6,  1e-7,  1e-8,
                                             1e-9, 1e-10, 1e-11, 1e-12, 1e-13, 1e-14, 1e-15, 1e-16, 1e-17};
        return gap < 18 ? kTenths[gap] : 1e-17;
    }
    template <class T> static Bound part(const T &x, double factor)
    {
        double mantissa = 0;
        typename T::backend_type::exponent_type exponent = 0;
        x.backend().extract_parts(mantissa, exponent);
        return normal(std::abs(mantissa) * factor, static_cast<long>(exponent));
    }

    double m_mantissa = 0; // in [1, 10), or 0
    long m_exponent = 0;
};

// The power and the natural logarithm of the decimal types a Real counts in, compiled once (in
// real.cpp) rather than in every file that computes with them.
template <unsigned Digits>
Decimal<Digits> powerOf(const Decimal<Digits> &base, const Decimal<Digits> &exponent);
template <unsigned Digits> Decimal<Digits> logarithmOf(const Decimal<Digits> &x);
#define RECHNADO_DECIMAL_FUNCTIONS(Digits)                                                                   \
    extern template Decimal<Digits> powerOf(const Decimal<Digits> &, const Decimal<Digits> &);               \
    extern template Decimal<Digits> logarithmOf(const Decimal<Digits> &);
RECHNADO_DECIMAL_FUNCTIONS(50)
RECHNADO_DECIMAL_FUNCTIONS(100)
RECHNADO_DECIMAL_FUNCTIONS(300)
RECHNADO_DECIMAL_FUNCTIONS(1000)
#undef RECHNADO_DECIMAL_FUNCTIONS

// A value computed in the decimal type T, with a bound on how far it may lie from the exact value
// of its formula: |value - exact| <= bound. Each operation adds its own rounding (one unit in the
// 48th digit of a 50-digit type; more for powers and logarithms, whose error grows with their
// arguments) and carries its operands' bounds through, to first order with room to spare. Where an
// operand's bound reaches its value, so that a divisor or a logarithm's argument might be 0, the
// result is uncertain: only more digits can tell.
//
// It also remembers when an operation has no finite real result, and why: no real result at all (a
// division by zero, the logarithm of zero or of a negative number, a negative base raised to a
// fractional power) is not a number; a value beyond the type's range (about 10^67108864) is infinite,
// too large. Such a value stays so through every later operation, not a number winning over too
// large, so a formula is written as it reads and judged once at the end. A power too small for the
// type is kept as 0 but remembered, so that dividing by it is too large rather than a division by
// zero.
//
// Whether a divisor is 0, a base negative or an exponent whole is read off the computed values, and
// is exact: the typed numbers have at most 33 digits, so a quotient or power of them that is not 0
// or whole differs from it in far fewer digits than the type holds.
template <class T> class Real {
public:
    Real(T value = 0) // NOLINT(google-explicit-constructor): reads as a number
        : m_value(std::move(value))
    {}
    Real(int value) // NOLINT(google-explicit-constructor): a constant in a formula
        : m_value(value)
    {}

    const T &value() const { return m_value; }
    const Bound &bound() const { return m_bound; }
    bool isFinite() const { return rechnado::isFinite(m_value); }
    bool isNumber() const { return !(boost::multiprecision::isnan)(m_value); }
    bool isUncertain() const { return m_uncertain; }

    friend Real operator+(const Real &a, const Real &b)
    {
        Real r = checked(a, b, a.m_value + b.m_value);
        r.addBound(a.m_bound + b.m_bound);
        return r;
    }
    friend Real operator-(const Real &a, const Real &b)
    {
        Real r = checked(a, b, a.m_value - b.m_value);
        r.addBound(a.m_bound + b.m_bound);
        return r;
    }
    friend Real operator*(const Real &a, const Real &b)
    {
        Real r = checked(a, b, a.m_value * b.m_value);
        r.m_vanished =
            r.m_value == 0 && ((a.m_vanished && b.m_value != 0) || (b.m_vanished && a.m_value != 0));
        if (r.isFinite())
            r.addBound(Bound::above(a.m_value) * b.m_bound + Bound::above(b.m_value) * a.m_bound +
                       a.m_bound * b.m_bound);
        return r;
    }
    // A divisor too small for the type makes the quotient too large, not impossible; one too large,
    // a quotient too small.
    friend Real operator/(const Real &a, const Real &b)
    {
        if (b.m_value == 0)
            return b.m_vanished && a.isNumber() && a.m_value != 0 ? tooLarge() : invalid();
        if (a.isFinite() && b.isNumber() && !b.isFinite())
            return a.m_value == 0 ? Real(0) : vanished(a.m_uncertain);
        Real r = checked(a, b, a.m_value / b.m_value);
        if (!r.isFinite())
            return r;
        // a/b - a'/b' = (a - a') / b + a' (b' - b) / (b b'), and |b| >= |b'| - its bound.
        const Bound divisor = Bound::below(b.m_value);
        const Bound least = divisor - b.m_bound;
        if (least.isZero())
            return r.uncertain();
        r.addBound((Bound::above(b.m_value) * a.m_bound + Bound::above(a.m_value) * b.m_bound) /
                   (divisor * least));
        return r;
    }
    // A negative base has a real power only for a whole exponent, and zero none below zero.
    friend Real pow(const Real &base, const Real &exponent)
    {
        if (base.m_value < 0 && exponent.m_value != trunc(exponent.m_value))
            return invalid();
        if (base.m_value == 0 && exponent.m_value < 0)
            return invalid(); // one divided by zero
        Real r = checked(base, exponent, powerOf(base.m_value, exponent.m_value));
        // 0,1 to the power 100000000 is no zero, only smaller than the type holds.
        if (r.m_value == 0 && base.m_value != 0)
            return vanished(r.m_uncertain);
        if (!r.isFinite() || r.m_value == 0)
            return r;
        // The base's error, relative, times the exponent (to first order, so only while that is
        // small); the exponent's error times ln |base|; and the power's own: repeated squaring
        // doubles a relative error at every step, and a power through exp and log loses as many
        // digits as its logarithm has before the point.
        const Bound e = Bound::above(exponent.m_value);
        const Bound baseError = e * base.m_bound / Bound::below(base.m_value);
        if (Bound::of(1e-6) < baseError)
            return r.uncertain();
        const Bound own = Bound::of(kTranscendental) * (Bound::of(1) + e + lnMagnitude(r.m_value));
        r.m_bound = Bound::above(r.m_value) *
                    (Bound::of(2) * baseError + Bound::of(2) * lnMagnitude(base.m_value) * exponent.m_bound +
                     own * unit());
        return r;
    }
    friend Real ln(const Real &x)
    {
        if (!(x.m_value > 0))
            return invalid();
        Real r = checked(x, x, logarithmOf(x.m_value));
        const Bound least = Bound::below(x.m_value) - x.m_bound;
        if (least.isZero())
            return r.uncertain();
        // |ln x - ln x'| <= |x - x'| / min(x, x'); the logarithm's own error is absolute.
        r.m_bound =
            x.m_bound / least + Bound::of(kTranscendental) * (Bound::of(1) + lnMagnitude(x.m_value)) * unit();
        return r;
    }

private:
    // How much a power or logarithm of the type may err, in units of unit(): Boost's series keep
    // every digit but their last few.
    static constexpr double kTranscendental = 64;

    // One unit in the second-to-last of the type's guaranteed digits: what one rounding costs.
    static Bound unit() { return Bound::of(1, 2 - std::numeric_limits<T>::digits10); }
    // An upper bound of |ln |x||, from x's decimal exponent.
    static Bound lnMagnitude(const T &x)
    {
        return Bound::of(2.31 * (std::abs(static_cast<double>(x.backend().order())) + 1));
    }

    static Real invalid() { return {std::numeric_limits<T>::quiet_NaN()}; }
    static Real tooLarge() { return {std::numeric_limits<T>::infinity()}; }
    // Kept as 0, with a bound that leaves its sign to more digits.
    static Real vanished(bool uncertain)
    {
        Real r;
        r.m_vanished = true;
        r.m_uncertain = uncertain;
        r.m_bound = Bound::of(1, std::numeric_limits<T>::min_exponent10);
        return r;
    }
    static Real checked(const Real &a, const Real &b, T value)
    {
        if (!a.isNumber() || !b.isNumber())
            return invalid();
        if (!a.isFinite() || !b.isFinite())
            return tooLarge();
        if ((boost::multiprecision::isnan)(value))
            return invalid();
        if (!rechnado::isFinite(value))
            return tooLarge();
        Real r{std::move(value)};
        r.m_uncertain = a.m_uncertain || b.m_uncertain;
        return r;
    }
    Real uncertain()
    {
        m_uncertain = true;
        return *this;
    }
    // The operands' error carried through, and the rounding of this operation.
    void addBound(const Bound &carried)
    {
        if (isFinite())
            m_bound = carried + Bound::above(m_value) * unit();
    }

    T m_value;
    Bound m_bound;
    bool m_vanished = false;  // a value other than zero that is smaller than the type holds, kept as 0
    bool m_uncertain = false; // the bound could not be kept at this number of digits
};

} // namespace rechnado
