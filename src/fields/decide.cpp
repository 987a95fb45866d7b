#include "fields/decide.h"

namespace rechnado {

namespace detail {

// A fraction's cent by integer arithmetic: floor(|x| * 100 + 1/2), where a value exactly on a half
// cent goes up unless an infinitesimal pulls its magnitude below it.
bool judge(const Exact &x, Decided &d)
{
    if (!x.isKnown())
        return false;
    const Exact::Rational &r = x.value();
    const int sign = r == 0 ? x.infinitesimal() : r.sign();
    // The infinitesimal's direction on the magnitude.
    const int inward = r == 0 ? 0 : -x.infinitesimal() * r.sign();
    const Exact::Integer twice = 200 * abs(numerator(r)) + denominator(r);
    const Exact::Integer below = 2 * denominator(r);
    Exact::Integer cents = twice / below;
    if (inward > 0 && cents * below == twice)
        --cents; // exactly a half cent, less a hair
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
