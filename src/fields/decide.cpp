#include "fields/decide.h"

namespace rechnado {

namespace detail {

// A fraction's cent by integer arithmetic: floor(|x| * 100 + 1/2), where a value exactly on a half
// cent goes up unless its tail pulls its magnitude below it. A tail that might carry the value across
// a half cent, or past 0, leaves it to the decimal types.
bool judge(const Exact &x, Decided &d)
{
    if (!x.isKnown())
        return false;
    const Exact::Rational &r = x.value();
    const int tail = x.tail();
    if (tail != 0 && (tail == 2 || x.tailDigits() > -2.5 || (r != 0 && x.tailDigits() > log10Of(r) - 0.5)))
        return false;
    const int sign = r == 0 ? tail : r.sign();
    const Exact::Integer twice = 200 * abs(numerator(r)) + denominator(r);
    const Exact::Integer below = 2 * denominator(r);
    Exact::Integer cents = twice / below;
    const Exact::Integer rest = twice - cents * below;
    if (tail != 0 && rest == 0 && tail * sign < 0)
        --cents; // exactly a half cent, less a hair
    else if (tail != 0 && rest != 0 &&
             log10Of(Exact::Rational(std::min(rest, below - rest), 100 * below)) < x.tailDigits() + 0.5)
        return false; // the tail may reach the half cent
    d.sign = sign;
    d.kind = cents > kMaxCents ? Decided::Kind::TooLarge : Decided::Kind::Value;
    d.cents = d.fits() ? cents.convert_to<std::uint64_t>() : kMaxCents + 1;
    return true;
}

} // namespace detail

Decided decideDecimal(const Amount &exact)
{
    Decided d;
    d.value = exact;
    if (!isFinite(exact))
        d.kind = (boost::multiprecision::isnan)(exact) ? Decided::Kind::Impossible : Decided::Kind::TooLarge;
    else if (abs(exact) > scalbn(Amount(1), kWholeDigits + 1))
        d.kind = Decided::Kind::TooLarge;
    else
        detail::judge(Exact(exact), d);
    return d;
}

} // namespace rechnado
