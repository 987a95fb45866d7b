#include "percent/percentsolver.h"

#include "percent/checkedreal.h"

#include <QtGlobal>
#include <algorithm>
#include <utility>

namespace rechnado {

namespace {

enum class Need : char { Given, Wanted, Any };
constexpr Need X = Need::Given;
constexpr Need O = Need::Wanted;
constexpr Need A = Need::Any;

struct Row {
    int number;
    bool von;
    // Anlagebetrag, Endbetrag, Prozent, Laufzeit, Zinssatz
    std::array<Need, 5> pattern;
    bool prozCalc;
    bool diffCalc;
};

// clang-format off
constexpr std::array<Row, 15> kRows{{
    //  #  von    B1 B2  %  LZ ZS   ProzCalc DiffCalc
    { 1, false, {X, X, O, O, O}, true,  true},
    { 2, false, {X, O, X, O, O}, false, true},
    { 3, false, {O, X, X, O, O}, false, true},
    { 4, false, {X, O, O, X, X}, true,  true},
    { 5, false, {X, X, O, X, O}, true,  true},
    { 6, false, {O, X, O, X, X}, true,  true},
    { 7, false, {X, X, O, O, X}, true,  true},
    { 8, false, {O, O, X, X, O}, false, false},
    { 9, false, {O, O, O, X, X}, false, false},
    {10, false, {O, O, X, O, X}, false, false},
    {11, false, {X, O, X, X, O}, false, true},
    {12, false, {O, X, X, X, O}, false, true},
    {13, true,  {X, X, O, A, A}, false, true},
    {14, true,  {O, X, X, A, A}, false, true},
    {15, true,  {X, O, X, A, A}, false, true},
}};
// clang-format on

bool fits(const Row &row, const PercentValues &v, bool vonMode)
{
    if (row.von != vonMode)
        return false;
    const std::array<const Amount *, 5> values{&v.anlagebetrag, &v.endbetrag, &v.prozent, &v.laufzeit,
                                               &v.zinssatz};
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (row.pattern[i] == Need::Given && *values[i] == 0)
            return false;
        if (row.pattern[i] == Need::Wanted && *values[i] != 0)
            return false;
    }
    return true;
}

// The formulas, each evaluated in the order it is written.
struct Formulas {
    CheckedReal anlagebetrag, endbetrag, prozent, laufzeit, zinssatz;

    CheckedReal zinssatzFromProzent() const { return (pow(prozent / 100 + 1, 1 / laufzeit) - 1) * 100; }
    CheckedReal endbetragFromProzent() const { return prozent / 100 * anlagebetrag + anlagebetrag; }
    CheckedReal anlagebetragFromProzent() const { return endbetrag / (prozent / 100 + 1); }
};

// Betrag 2 against Betrag 1 in percent. It is endbetrag * 100 / anlagebetrag - 100, computed from the
// exact difference, so that equal amounts give exactly 0 and its sign is always the exact one.
CheckedReal percentChange(const CheckedReal &anlagebetrag, const CheckedReal &endbetrag)
{
    return result((endbetrag - anlagebetrag) * 100 / anlagebetrag);
}

} // namespace

PercentOutcome solvePercent(const PercentValues &values, bool vonMode)
{
    PercentOutcome out;
    const auto row =
        std::find_if(kRows.begin(), kRows.end(), [&](const Row &r) { return fits(r, values, vonMode); });
    if (row == kRows.end())
        return out;
    out.von = row->von;

    Formulas f{values.anlagebetrag, values.endbetrag, values.prozent, values.laufzeit, values.zinssatz};
    std::vector<std::pair<Field, CheckedReal>> computed;
    // A computed value is written rounded to its significant digits; what follows counts with all
    // the digits it has, so that a change computed from it misses the exact one by no more than its
    // own rounding (Betrag 2 608,58 at 26,125 % over one period is a change of exactly 26,125 %).
    const auto compute = [&](Field field, CheckedReal &variable, const CheckedReal &value) {
        variable = value;
        computed.emplace_back(field, result(value));
    };
    switch (row->number) {
    case 1:
        break;
    case 2:
        compute(Field::Endbetrag, f.endbetrag, f.endbetragFromProzent());
        break;
    case 3:
        compute(Field::Anlagebetrag, f.anlagebetrag, f.anlagebetragFromProzent());
        break;
    case 4:
        compute(Field::Endbetrag, f.endbetrag, pow(f.zinssatz / 100 + 1, f.laufzeit) * f.anlagebetrag);
        break;
    case 5:
        compute(Field::Zinssatz, f.zinssatz, (pow(f.endbetrag / f.anlagebetrag, 1 / f.laufzeit) - 1) * 100);
        break;
    case 6:
        compute(Field::Anlagebetrag, f.anlagebetrag, f.endbetrag / pow(f.zinssatz / 100 + 1, f.laufzeit));
        break;
    case 7:
        compute(Field::Laufzeit, f.laufzeit,
                1 / (ln(f.zinssatz / 100 + 1) / ln(f.endbetrag / f.anlagebetrag)));
        break;
    case 8:
        compute(Field::Zinssatz, f.zinssatz, f.zinssatzFromProzent());
        break;
    case 9:
        compute(Field::Prozent, f.prozent, (pow(f.zinssatz / 100 + 1, f.laufzeit) - 1) * 100);
        break;
    case 10:
        compute(Field::Laufzeit, f.laufzeit, 1 / (ln(f.zinssatz / 100 + 1) / ln(f.prozent / 100 + 1)));
        break;
    case 11:
        compute(Field::Zinssatz, f.zinssatz, f.zinssatzFromProzent());
        compute(Field::Endbetrag, f.endbetrag, f.endbetragFromProzent());
        break;
    case 12:
        compute(Field::Zinssatz, f.zinssatz, f.zinssatzFromProzent());
        compute(Field::Anlagebetrag, f.anlagebetrag, f.anlagebetragFromProzent());
        break;
    case 13:
        compute(Field::Prozent, f.prozent, f.anlagebetrag * 100 / f.endbetrag);
        break;
    case 14:
        compute(Field::Anlagebetrag, f.anlagebetrag, f.endbetrag * f.prozent / 100);
        break;
    case 15:
        compute(Field::Endbetrag, f.endbetrag, f.anlagebetrag * 100 / f.prozent);
        break;
    default:
        Q_UNREACHABLE();
    }

    // The share may not exceed the whole; then neither the difference nor a result flag follows. A
    // computed share is judged by the amounts themselves, exactly: Betrag 1 differs from Betrag 2 in
    // the direction of Betrag 2's sign.
    out.shareTooLarge =
        row->von && (row->number == 13 ? ((f.anlagebetrag - f.endbetrag) / f.endbetrag).value() > 0
                                       : f.prozent.value() > 100);
    out.callsProzCalc = row->prozCalc;
    out.callsDiffCalc = row->diffCalc && !out.shareTooLarge;

    // Everything the press would show: not a number anywhere makes it not computable, and then a
    // value too large for the type or for its field makes it too large.
    std::vector<CheckedReal> shown;
    shown.reserve(computed.size() + 2);
    for (const auto &c : computed)
        shown.push_back(c.second);
    if (out.callsProzCalc)
        shown.push_back(percentChange(f.anlagebetrag, f.endbetrag));
    if (out.callsDiffCalc)
        shown.push_back(result(f.endbetrag - f.anlagebetrag));
    const auto fails = [&](PercentOutcome::Kind kind) {
        out.kind = kind;
        out.callsProzCalc = out.callsDiffCalc = false;
        return out;
    };
    if (!std::all_of(shown.begin(), shown.end(), [](const CheckedReal &v) { return v.isNumber(); }))
        return fails(PercentOutcome::Kind::NotComputable);
    if (!std::all_of(shown.begin(), shown.end(), [](const CheckedReal &v) { return isWritable(v.value()); }))
        return fails(PercentOutcome::Kind::TooLarge);
    if (out.callsDiffCalc)
        out.difference = shown.back().value();
    if (out.callsProzCalc)
        out.change = shown[computed.size()].value();
    out.kind = PercentOutcome::Kind::Solved;
    for (const auto &[field, value] : computed)
        out.written.push_back({field, value.value()});
    return out;
}

} // namespace rechnado
