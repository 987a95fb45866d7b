#pragma once

#include "fields/cents.h"

namespace rechnado {

// The savings plan, free of widgets.
//
// A deposit (sparrate) is paid malProJahr times a year for laufzeit years at the start of each
// period; the yearly rate prozent is turned into its compound equivalent per period. The rule is a
// loop over the deposits: the balance starts as the first deposit with one period's interest, and
// each further deposit adds itself and the period's interest: with N deposits and the growth factor
// q per period, sparrate * (q + q^2 + ... + q^N) = sparrate * q * (q^N - 1) / (q - 1). The arithmetic
// is decimal, and each result decided exactly (see Amount).

struct SavingsInputs {
    Amount sparrate = 0;
    Amount malProJahr = 0;
    Amount laufzeit = 0;
    Amount prozent = 0;
};

struct SavingsOutcome {
    enum class Kind {
        Solved,          // the four results are decided; each shows where it fits
        MissingInput,    // an input is 0
        TooManyDeposits, // more deposits than the deposit counter holds
        NotComputable,   // a result has no finite real value
    };
    Kind kind = Kind::MissingInput;
    // Each decided (see Amount); a value too large leaves its field empty.
    Decided anlagesumme; // total paid in
    Decided endsumme;    // balance at the end of the term
    Decided absGewinn;   // endsumme - anlagesumme
    Decided prozGewinn;  // the gain in percent of anlagesumme
};

constexpr int kMaxDeposits = 32767;

SavingsOutcome solveSavings(const SavingsInputs &in);

} // namespace rechnado
