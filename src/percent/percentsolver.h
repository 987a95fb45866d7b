#pragma once

#include "fields/cents.h"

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
        TooLarge,      // a wanted value has more digits before the separator than a field shows
    };
    Kind kind = Kind::NoRow;
    bool von = false; // a von row (13 to 15)
    struct Written {
        Field field;
        Decided value;
    };
    // The computed values, in the order the row writes them. Each fits, but where the share is
    // greater than the whole: then the share is written only where it fits.
    std::vector<Written> written;
    // The share is greater than the whole (von rows): the value is shown, but not as a result.
    bool shareTooLarge = false;
    bool callsProzCalc = false;
    bool callsDiffCalc = false;
    Decided change;     // what ProzCalc shows, when it is called; a value too large leaves its field empty
    Decided difference; // what DiffCalc shows, when it is called; likewise

    // A change or difference that this press computes does not fit: the press writes the rest, then
    // says that the result is too large.
    bool besideTooLarge() const
    {
        return (callsProzCalc && !change.fits()) || (callsDiffCalc && !difference.fits());
    }
};

// Chooses the row for the given values and mode and decides everything the press will show (see
// Amount). Nothing is judged computable unless every value shown, the change and the difference
// included, has a finite real value; a wanted value that does not fit is too large.
PercentOutcome solvePercent(const PercentValues &values, bool vonMode);

} // namespace rechnado
