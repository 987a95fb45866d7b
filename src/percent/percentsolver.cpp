#include "percent/percentsolver.h"

#include "fields/decide.h"

#include <QtGlobal>
#include <algorithm>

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
    int computes; // how many values the row computes, in its order (see evaluate)
    bool prozCalc;
    bool diffCalc;
};

// clang-format off
constexpr std::array<Row, 15> kRows{{
    //  #  von    B1 B2  %  LZ ZS  computes ProzCalc DiffCalc
    { 1, false, {X, X, O, O, O}, 0, true,  true},
    { 2, false, {X, O, X, O, O}, 1, false, true},
    { 3, false, {O, X, X, O, O}, 1, false, true},
    { 4, false, {X, O, O, X, X}, 1, true,  true},
    { 5, false, {X, X, O, X, O}, 1, true,  true},
    { 6, false, {O, X, O, X, X}, 1, true,  true},
    { 7, false, {X, X, O, O, X}, 1, true,  true},
    { 8, false, {O, O, X, X, O}, 1, false, false},
    { 9, false, {O, O, O, X, X}, 1, false, false},
    {10, false, {O, O, X, O, X}, 1, false, false},
    {11, false, {X, O, X, X, O}, 2, false, true},
    {12, false, {O, X, X, X, O}, 2, false, true},
    {13, true,  {X, X, O, A, A}, 1, false, true},
    {14, true,  {O, X, X, A, A}, 1, false, true},
    {15, true,  {X, O, X, A, A}, 1, false, true},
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

// What a row shows, in the order it writes: its computed values (fields in `fields`), then the
// change in percent where ProzCalc follows, then the difference where DiffCalc does. Each formula
// is evaluated in the order it is written, in whichever number type R the caller asks for (see
// decideAll); the error bounds come with the type's operations, so each value's bound is the sum of
// its steps' roundings carried through the formula. Where a power or logarithm enters, its bound
// grows with the exponent and the logarithm's size (fields/real.h).
template <class R>
std::array<R, 3> evaluate(const Row &row, const std::array<R, 5> &in, std::array<Field, 2> &fields)
{
    R anlagebetrag = in[0];
    R endbetrag = in[1];
    const R &prozent = in[2];
    const R &laufzeit = in[3];
    const R &zinssatz = in[4];
    std::array<R, 3> out;
    std::size_t n = 0;
    const auto compute = [&](Field field, const R &value) -> const R & {
        fields[n] = field;
        return out[n++] = value;
    };
    const auto zinssatzFromProzent = [&] { return (pow(prozent / 100 + 1, 1 / laufzeit) - 1) * 100; };
    switch (row.number) {
    case 1:
        break;
    case 2:
    case 11:
        if (row.number == 11)
            compute(Field::Zinssatz, zinssatzFromProzent());
        endbetrag = compute(Field::Endbetrag, prozent / 100 * anlagebetrag + anlagebetrag);
        break;
    case 3:
    case 12:
        if (row.number == 12)
            compute(Field::Zinssatz, zinssatzFromProzent());
        anlagebetrag = compute(Field::Anlagebetrag, endbetrag / (prozent / 100 + 1));
        break;
    case 4:
        endbetrag = compute(Field::Endbetrag, pow(zinssatz / 100 + 1, laufzeit) * anlagebetrag);
        break;
    case 5:
        compute(Field::Zinssatz, (pow(endbetrag / anlagebetrag, 1 / laufzeit) - 1) * 100);
        break;
    case 6:
        anlagebetrag = compute(Field::Anlagebetrag, endbetrag / pow(zinssatz / 100 + 1, laufzeit));
        break;
    case 7:
        compute(Field::Laufzeit, 1 / (ln(zinssatz / 100 + 1) / ln(endbetrag / anlagebetrag)));
        break;
    case 8:
        compute(Field::Zinssatz, zinssatzFromProzent());
        break;
    case 9:
        compute(Field::Prozent, (pow(zinssatz / 100 + 1, laufzeit) - 1) * 100);
        break;
    case 10:
        compute(Field::Laufzeit, 1 / (ln(zinssatz / 100 + 1) / ln(prozent / 100 + 1)));
        break;
    case 13:
        compute(Field::Prozent, anlagebetrag * 100 / endbetrag);
        break;
    case 14:
        anlagebetrag = compute(Field::Anlagebetrag, endbetrag * prozent / 100);
        break;
    case 15:
        endbetrag = compute(Field::Endbetrag, anlagebetrag * 100 / prozent);
        break;
    default:
        Q_UNREACHABLE();
    }
    // Betrag 2 against Betrag 1 in percent, endbetrag * 100 / anlagebetrag - 100, computed from the
    // difference: equal amounts give exactly 0, and the bound is that of the difference over
    // Betrag 1.
    if (row.prozCalc)
        out[n++] = (endbetrag - anlagebetrag) * 100 / anlagebetrag;
    if (row.diffCalc)
        out[n++] = endbetrag - anlagebetrag;
    return out;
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

    std::array<Field, 2> fields{};
    // The change and the difference show their sign, and so does the share of row 13.
    const auto computes = static_cast<unsigned>(row->computes);
    unsigned needsSign = (row->prozCalc ? 1U << computes : 0U) |
                         (row->diffCalc ? 1U << (computes + (row->prozCalc ? 1 : 0)) : 0U);
    if (row->number == 13)
        needsSign |= 1U;
    const std::array<Decided, 3> shown =
        decideAll([&](const auto &in) { return evaluate(*row, in, fields); },
                  std::array<Amount, 5>{values.anlagebetrag, values.endbetrag, values.prozent,
                                        values.laufzeit, values.zinssatz},
                  needsSign);

    // The share may not exceed the whole; then neither the difference nor a result flag follows,
    // whatever the size of the share. A computed share is judged by the amounts themselves,
    // exactly: Betrag 1 differs from Betrag 2 in the direction of Betrag 2's sign.
    out.shareTooLarge =
        row->von && (row->number == 13 ? (values.anlagebetrag - values.endbetrag) / values.endbetrag > 0
                                       : values.prozent > 100);
    out.callsProzCalc = row->prozCalc;
    out.callsDiffCalc = row->diffCalc && !out.shareTooLarge;
    std::size_t n = 0;
    for (; n < computes; ++n)
        out.written.push_back({fields[n], shown[n]});
    if (out.callsProzCalc)
        out.change = shown[n++];
    if (row->diffCalc)
        out.difference = shown[n];

    // No real value anywhere makes the press not computable; then a wanted value that does not fit
    // makes it too large, but for a share greater than the whole, which says so first.
    const auto fails = [&](PercentOutcome::Kind kind) {
        out.kind = kind;
        out.written.clear();
        out.callsProzCalc = out.callsDiffCalc = false;
        return out;
    };
    const auto impossible = [](const Decided &d) { return d.kind == Decided::Kind::Impossible; };
    if (std::any_of(out.written.begin(), out.written.end(),
                    [&](const auto &w) { return impossible(w.value); }) ||
        (out.callsProzCalc && impossible(out.change)) || (out.callsDiffCalc && impossible(out.difference)))
        return fails(PercentOutcome::Kind::NotComputable);
    if (!out.shareTooLarge &&
        !std::all_of(out.written.begin(), out.written.end(), [](const auto &w) { return w.value.fits(); }))
        return fails(PercentOutcome::Kind::TooLarge);
    out.kind = PercentOutcome::Kind::Solved;
    return out;
}

} // namespace rechnado
