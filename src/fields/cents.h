#pragma once

#include "fields/amount.h"

#include <cstdint>

namespace rechnado {

// A result as a field writes it: whether it has a value a field shows whole, and then the sign of
// the exact result and its magnitude in whole cents, a half cent going away from zero.
struct Decided {
    enum class Kind : char {
        Value,
        TooLarge,   // more than kWholeDigits digits before the separator, or beyond every type
        Impossible, // no finite real result
    };
    Kind kind = Kind::Value;
    int sign = 0;            // the exact result's: -1, 0 or 1
    std::uint64_t cents = 0; // |exact result| in cents
    Amount value = 0;        // the result as computed in 50 digits: what a window keeps behind the field

    bool fits() const { return kind == Kind::Value; }
};

// The most cents a field shows whole: kWholeDigits digits before the separator.
inline constexpr std::uint64_t kMaxCents = 999'999'999'999'999;

// An exact decimal, decided: a typed number, or a value the tests spell.
Decided decideDecimal(const Amount &exact);

} // namespace rechnado
