#pragma once

#include "fields/amount.h"

#include <cmath>
#include <limits>

namespace rechnado {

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
    const T &bound() const { return m_bound; }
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
        r.addBound(abs(a.m_value) * b.m_bound + abs(b.m_value) * a.m_bound + a.m_bound * b.m_bound);
        return r;
    }
    // A divisor too small for the type makes the quotient too large, not impossible.
    friend Real operator/(const Real &a, const Real &b)
    {
        if (b.m_value == 0)
            return b.m_vanished && a.isNumber() && a.m_value != 0 ? tooLarge() : invalid();
        Real r = checked(a, b, a.m_value / b.m_value);
        const T divisor = abs(b.m_value);
        if (b.m_bound >= divisor)
            return r.uncertain();
        // a/b - a'/b' = (a - a') / b + a' (b' - b) / (b b')
        r.addBound((divisor * a.m_bound + abs(a.m_value) * b.m_bound) / (divisor * (divisor - b.m_bound)));
        return r;
    }
    // A negative base has a real power only for a whole exponent, and zero none below zero.
    friend Real pow(const Real &base, const Real &exponent)
    {
        if (base.m_value < 0 && exponent.m_value != trunc(exponent.m_value))
            return invalid();
        if (base.m_value == 0 && exponent.m_value < 0)
            return invalid(); // one divided by zero
        Real r = checked(base, exponent, boost::multiprecision::pow(base.m_value, exponent.m_value));
        // 0,1 to the power 100000000 is no zero, only smaller than the type holds.
        r.m_vanished = r.m_value == 0 && base.m_value != 0;
        if (!r.isFinite() || r.m_value == 0)
            return r;
        // The base's error, relative, times the exponent (to first order, so only while that is
        // small); the exponent's error times ln |base|; and the power's own: repeated squaring
        // doubles a relative error at every step, and a power through exp and log loses as many
        // digits as its logarithm has before the point.
        const T e = magnitude(exponent.m_value);
        const T baseError = e * base.m_bound / abs(base.m_value);
        if (baseError > T(1e-6))
            return r.uncertain();
        const T own = kTranscendental * (1 + e + lnMagnitude(r.m_value));
        r.m_bound = abs(r.m_value) *
                    (2 * baseError + 2 * lnMagnitude(base.m_value) * exponent.m_bound + own * unit());
        return r;
    }
    friend Real ln(const Real &x)
    {
        if (!(x.m_value > 0))
            return invalid();
        Real r = checked(x, x, boost::multiprecision::log(x.m_value));
        if (x.m_bound >= x.m_value)
            return r.uncertain();
        // |ln x - ln x'| <= |x - x'| / min(x, x'); the logarithm's own error is absolute.
        r.m_bound =
            x.m_bound / (x.m_value - x.m_bound) + kTranscendental * (1 + lnMagnitude(x.m_value)) * unit();
        return r;
    }

private:
    // How much a power or logarithm of the type may err, in units of unit(): Boost's series keep
    // every digit but their last few.
    static constexpr int kTranscendental = 64;

    // One unit in the second-to-last of the type's guaranteed digits: what one rounding costs.
    static const T &unit()
    {
        static const T u = scalbn(T(1), 2 - std::numeric_limits<T>::digits10);
        return u;
    }
    // Upper bounds of |x| and of |ln |x||, from x's decimal exponent.
    static T magnitude(const T &x) { return scalbn(T(1), x.backend().order() + 1); }
    static T lnMagnitude(const T &x) { return T(231) / 100 * (std::abs(x.backend().order()) + 1); }

    static Real invalid() { return {std::numeric_limits<T>::quiet_NaN()}; }
    static Real tooLarge() { return {std::numeric_limits<T>::infinity()}; }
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
    void addBound(const T &carried)
    {
        if (isFinite())
            m_bound = carried + abs(m_value) * unit();
    }

    T m_value;
    T m_bound = 0;
    bool m_vanished = false;  // a value other than zero that is smaller than the type holds, kept as 0
    bool m_uncertain = false; // the bound could not be kept at this number of digits
};

} // namespace rechnado
