#include "savings/savingssolver.h"

#include "fields/decide.h"

#include <algorithm>
#include <bit>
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

// 1 + q + ... + q^(count - 1), by doubling: from (G(k), q^k) to (G(2k), q^2k) = (G(k) (1 + q^k), q^k q^k)
// and on to (G(k + 1), q^(k + 1)) = (G(k) + q^k, q^k q). It is the loop's sum in 2 log2(count) steps
// rather than count, and for a growth factor above 0 every term is positive, so its error bound grows
// with the steps alone.
template <class R> R geometricSum(const R &q, int count)
{
    R sum = 0;
    R power = 1;
    for (int bit = static_cast<int>(std::bit_width(static_cast<unsigned>(count))) - 1; bit >= 0; --bit) {
        sum = sum * (power + 1);
        power = power * power;
        if ((count >> bit & 1) != 0) {
            sum = sum + power;
            power = power * q;
        }
    }
    return sum;
}

// Exactly, the closed form (q^count - 1)/(q - 1): its power stays a tail of known size where it is
// too small for a fraction (0,5 to the power 32000), where the doubling's products would grow too long.
Exact geometricSum(const Exact &q, int count)
{
    if (q.isKnown() && q.value() == 1 && q.tail() == 0)
        return count;
    return (pow(q, Exact(count)) - 1) / (q - 1);
}

// The four results of a plan of `deposits` deposits, in any number type R (see decideAll).
template <class R> std::array<R, 4> plan(const std::array<R, 4> &in, int deposits)
{
    const R &sparrate = in[0];
    const R &malProJahr = in[1];
    const R &laufzeit = in[2];
    const R &prozent = in[3];
    const R anlagesumme = malProJahr * sparrate * laufzeit;
    // ratenZins = ((1 + prozent / 100)^(1 / malProJahr) - 1) * 100 is the rate per deposit period,
    // and ratenFaktor = ratenZins / 100 + 1 is the power itself.
    const R ratenFaktor = pow(1 + prozent / 100, 1 / malProJahr);
    // endsumme = ratenFaktor * sparrate, then for each further deposit
    // endsumme = (sparrate + endsumme) * ratenFaktor.
    const R endsumme = ratenFaktor * sparrate * geometricSum(ratenFaktor, deposits);
    return {anlagesumme, endsumme, endsumme - anlagesumme, endsumme * 100 / anlagesumme - 100};
}

} // namespace

SavingsOutcome solveSavings(const SavingsInputs &in)
{
    SavingsOutcome out;
    if (in.sparrate == 0 || in.malProJahr == 0 || in.laufzeit == 0 || in.prozent == 0)
        return out;

    // The deposits are counted in 16 bits. The count's inputs have at most 33 digits each, so their
    // product is exact.
    const Amount deposits = in.malProJahr * in.laufzeit;
    if (deposits > kMaxDeposits) {
        out.kind = SavingsOutcome::Kind::TooManyDeposits;
        return out;
    }
    // A fractional count can only come from text that was not typed: ties go to the even neighbour.
    // The count is at most kMaxDeposits here, and at least 0 for the inputs a field takes; below 1
    // the loop does not run, and one deposit is paid.
    const Amount n = nearestEven(deposits - 1);
    const int passes = static_cast<std::int16_t>(n < 1 ? 0 : n.convert_to<int>());

    const std::array<Decided, 4> results =
        decideAll([&](const auto &v) { return plan(v, passes + 1); },
                  std::array<Amount, 4>{in.sparrate, in.malProJahr, in.laufzeit, in.prozent});
    if (std::any_of(results.begin(), results.end(),
                    [](const Decided &d) { return d.kind == Decided::Kind::Impossible; })) {
        out.kind = SavingsOutcome::Kind::NotComputable;
        return out;
    }
    out.kind = SavingsOutcome::Kind::Solved;
    out.anlagesumme = results[0];
    out.endsumme = results[1];
    out.absGewinn = results[2];
    out.prozGewinn = results[3];
    return out;
}

} // namespace rechnado
