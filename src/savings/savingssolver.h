#pragma once

#include "fields/numbertext.h"

namespace rechnado {

// The savings plan, free of widgets.
//
// A deposit (sparrate) is paid malProJahr times a year for laufzeit years at the start of each
// period; the yearly rate prozent is turned into its compound equivalent per period. With N deposits
// and the growth factor q per period the balance is sparrate * q * (q^N - 1) / (q - 1); the loop
// below is the rule and the closed form the check. The arithmetic is decimal (see Amount).

struct SavingsInputs {
    Amount sparrate = 0;
    Amount malProJahr = 0;
    Amount laufzeit = 0;
    Amount prozent = 0;
};

struct SavingsOutcome {
    enum class Kind {
        Solved,
        MissingInput,    // an input is 0
        TooManyDeposits, // more deposits than the deposit counter holds
        NotComputable,   // a result is not finite
        TooLarge,        // a result has more digits before the separator than its field shows
    };
    Kind kind = Kind::MissingInput;
    // Each rounded to its significant digits (see Amount).
    Amount anlagesumme = 0; // total paid in
    Amount endsumme = 0;    // balance at the end of the term
    Amount absGewinn = 0;   // endsumme - anlagesumme
    Amount prozGewinn = 0;  // the gain in percent of anlagesumme
};

constexpr int kMaxDeposits = 32767;

SavingsOutcome solveSavings(const SavingsInputs &in);

} // namespace rechnado
