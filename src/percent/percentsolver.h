#pragma once

#include "fields/numbertext.h"

#include <array>
#include <vector>

namespace rechnado {

// The main window's calculation, free of widgets.
//
// The five values are tied in the zu mode by
//     endbetrag = anlagebetrag * (1 + prozent / 100)
//     1 + prozent / 100 = (1 + zinssatz / 100) ^ laufzeit
// and in the von mode by anlagebetrag = prozent % of endbetrag, in decimal arithmetic (see Amount).
// A value of exactly 0 is the wanted one. Fifteen fixed cases (rows) know which values to compute from which;
// the values that a row does not list must be 0 in the zu mode, and laufzeit and zinssatz play no part in the
// von mode.

enum class Field { Anlagebetrag, Endbetrag, Prozent, Laufzeit, Zinssatz };

struct PercentValues {
    Amount anlagebetrag = 0;
    Amount endbetrag = 0;
    Amount prozent = 0;
    Amount laufzeit = 0;
    Amount zinssatz = 0;
};

struct PercentOutcome {
    enum class Kind {
        Solved,        // the row's values are computed
        NoRow,         // no row fits: values missing, too many, or in a pattern no row knows
        NotComputable, // the row has no finite real result for these values
        TooLarge,      // a value to be shown has more digits before the separator than a field shows
    };
    Kind kind = Kind::NoRow;
    bool von = false; // a von row (13 to 15)
    struct Written {
        Field field;
        Amount value; // rounded to its significant digits (see Amount)
    };
    std::vector<Written> written; // the computed values, in the order the row writes them
    // The share is greater than the whole (von rows): the value is shown, but not as a result.
    bool shareTooLarge = false;
    bool callsProzCalc = false;
    bool callsDiffCalc = false;
    Amount change = 0;     // what ProzCalc will show, when it is called
    Amount difference = 0; // what DiffCalc will show, when it is called
};

// Chooses the row for the given values and mode and computes everything the press will show.
// Nothing is judged computable unless every value shown, the change and the difference included,
// is finite, and nothing is solved unless each of them can be written whole.
PercentOutcome solvePercent(const PercentValues &values, bool vonMode);

} // namespace rechnado
