#include "savings/savingssolver.h"

#include "percent/checkedreal.h"

#include <algorithm>
#include <cstdint>

namespace rechnado {

namespace {

// A whole number nearest to a value, a tie going to the even neighbour.
Amount nearestEven(const Amount &value)
{
    Amount below = floor(value);
    const Amount rest = value - below;
    if (rest > Amount("0.5") || (rest == Amount("0.5") && fmod(below, Amount(2)) != 0))
        return below + 1;
    return below;
}

} // namespace

SavingsOutcome solveSavings(const SavingsInputs &in)
{
    SavingsOutcome out;
    if (in.sparrate == 0 || in.malProJahr == 0 || in.laufzeit == 0 || in.prozent == 0)
        return out;

    const CheckedReal sparrate = in.sparrate;
    const CheckedReal malProJahr = in.malProJahr;
    const CheckedReal laufzeit = in.laufzeit;
    const CheckedReal prozent = in.prozent;
    // The deposits are counted in 16 bits. A count with more digits than a number is held with (its
    // field takes whole numbers only) is too many as well.
    const CheckedReal deposits = malProJahr * laufzeit;
    if (!deposits.isFinite() || deposits.value() > kMaxDeposits) {
        out.kind = SavingsOutcome::Kind::TooManyDeposits;
        return out;
    }

    // A number that could not be read exactly is no input to count with.
    if (!sparrate.isNumber() || !prozent.isNumber()) {
        out.kind = SavingsOutcome::Kind::NotComputable;
        return out;
    }

    const CheckedReal anlagesumme = result(malProJahr * sparrate * laufzeit);
    const CheckedReal ratenZins = (pow(1 + prozent / 100, 1 / malProJahr) - 1) * 100;
    const CheckedReal ratenFaktor = ratenZins / 100 + 1;
    CheckedReal endsumme = ratenFaktor * sparrate;
    // A fractional count can only come from text that was not typed: ties go to the even neighbour.
    // The count is at most kMaxDeposits here, and at least 0 for the inputs a field takes; below 1
    // the loop does not run.
    const Amount n = nearestEven(deposits.value() - 1);
    const auto passes = static_cast<std::int16_t>(n < 1 ? 0 : n.convert_to<int>());
    for (std::int16_t k = 1; k <= passes; ++k)
        endsumme = (sparrate + endsumme) * ratenFaktor;
    endsumme = result(endsumme);
    const CheckedReal absGewinn = result(endsumme - anlagesumme);
    const CheckedReal prozGewinn = result(endsumme * 100 / anlagesumme - 100);

    // Not a number anywhere makes the plan not computable, and then a result too large for the type
    // or for its field makes it too large.
    const std::initializer_list<const CheckedReal *> results{&anlagesumme, &endsumme, &absGewinn,
                                                             &prozGewinn};
    out.kind = SavingsOutcome::Kind::Solved;
    if (!std::all_of(results.begin(), results.end(), [](const CheckedReal *v) { return v->isNumber(); }))
        out.kind = SavingsOutcome::Kind::NotComputable;
    else if (!std::all_of(results.begin(), results.end(),
                          [](const CheckedReal *v) { return isWritable(v->value()); }))
        out.kind = SavingsOutcome::Kind::TooLarge;
    if (out.kind != SavingsOutcome::Kind::Solved)
        return out;
    out.anlagesumme = anlagesumme.value();
    out.endsumme = endsumme.value();
    out.absGewinn = absGewinn.value();
    out.prozGewinn = prozGewinn.value();
    return out;
}

} // namespace rechnado
