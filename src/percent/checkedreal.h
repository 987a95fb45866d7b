#pragma once

#include "fields/amount.h"

namespace rechnado {

// An amount that remembers when an operation had no finite real result, and why: no real result at
// all (a division by zero, the logarithm of zero or of a negative number, a negative base raised to
// a fractional power) is not a number; a value beyond the type's range (about 10^67108864) is
// infinite, too large. Such a value stays so through every later operation (even where a division
// by it would give a finite zero), not a number winning over too large, so a formula can be written
// as it reads and judged once at the end. A power too small for the type is kept as 0 but
// remembered, so that dividing by it is too large rather than a division by zero.
class CheckedReal {
public:
    CheckedReal(Amount value = 0) // NOLINT(google-explicit-constructor): reads as a number
        : m_value(std::move(value))
    {}
    CheckedReal(int value) // NOLINT(google-explicit-constructor): a constant in a formula
        : m_value(value)
    {}

    const Amount &value() const { return m_value; }
    bool isFinite() const { return rechnado::isFinite(m_value); }
    bool isNumber() const { return !(boost::multiprecision::isnan)(m_value); }

    friend CheckedReal operator+(const CheckedReal &a, const CheckedReal &b)
    {
        return checked(a, b, a.m_value + b.m_value);
    }
    friend CheckedReal operator-(const CheckedReal &a, const CheckedReal &b)
    {
        return checked(a, b, a.m_value - b.m_value);
    }
    friend CheckedReal operator*(const CheckedReal &a, const CheckedReal &b)
    {
        CheckedReal r = checked(a, b, a.m_value * b.m_value);
        r.m_vanished =
            r.m_value == 0 && ((a.m_vanished && b.m_value != 0) || (b.m_vanished && a.m_value != 0));
        return r;
    }
    // A divisor too small for the type makes the quotient too large, not impossible.
    friend CheckedReal operator/(const CheckedReal &a, const CheckedReal &b)
    {
        if (b.m_value == 0)
            return b.m_vanished && a.isNumber() && a.m_value != 0 ? tooLarge() : invalid();
        return checked(a, b, a.m_value / b.m_value);
    }
    // A negative base has a real power only for a whole exponent, and zero none below zero.
    friend CheckedReal pow(const CheckedReal &base, const CheckedReal &exponent)
    {
        if (base.m_value < 0 && exponent.m_value != trunc(exponent.m_value))
            return invalid();
        if (base.m_value == 0 && exponent.m_value < 0)
            return invalid(); // one divided by zero
        CheckedReal r = checked(base, exponent, boost::multiprecision::pow(base.m_value, exponent.m_value));
        // 0,1 to the power 100000000 is no zero, only smaller than the type holds.
        r.m_vanished = r.m_value == 0 && base.m_value != 0;
        return r;
    }
    friend CheckedReal ln(const CheckedReal &x)
    {
        if (!(x.m_value > 0))
            return invalid();
        return checked(x, x, boost::multiprecision::log(x.m_value));
    }
    // A result as it is kept and written: rounded to its significant digits (see Amount).
    friend CheckedReal result(const CheckedReal &x) { return checked(x, x, roundToResult(x.m_value)); }

private:
    static CheckedReal invalid() { return {std::numeric_limits<Amount>::quiet_NaN()}; }
    static CheckedReal tooLarge() { return {std::numeric_limits<Amount>::infinity()}; }
    static CheckedReal checked(const CheckedReal &a, const CheckedReal &b, Amount value)
    {
        if (!a.isNumber() || !b.isNumber())
            return invalid();
        if (!a.isFinite() || !b.isFinite())
            return tooLarge();
        if ((boost::multiprecision::isnan)(value))
            return invalid();
        if (!rechnado::isFinite(value))
            return tooLarge();
        return {std::move(value)};
    }

    Amount m_value;
    bool m_vanished = false; // a value other than zero that is smaller than the type holds, kept as 0
};

} // namespace rechnado
