/*
 * Defines the power and natural logarithm for each Decimal width once, through
 * Boost.Multiprecision's pow and log, and instantiates them for 50, 100, 300 and 1000 digits.
 */
#include "fields/real.h"

namespace rechnado {

template <unsigned Digits>
Decimal<Digits> powerOf(const Decimal<Digits> &base, const Decimal<Digits> &exponent)
{
    return boost::multiprecision::pow(base, exponent);
}

template <unsigned Digits> Decimal<Digits> logarithmOf(const Decimal<Digits> &x)
{
    return boost::multiprecision::log(x);
}

#define RECHNADO_DECIMAL_FUNCTIONS(Digits)                                                                   \
    template Decimal<Digits> powerOf(const Decimal<Digits> &, const Decimal<Digits> &);                      \
    template Decimal<Digits> logarithmOf(const Decimal<Digits> &);
// Each width declared extern in real.h must be instantiated here, or its calls fail to link.
RECHNADO_DECIMAL_FUNCTIONS(50)
RECHNADO_DECIMAL_FUNCTIONS(100)
RECHNADO_DECIMAL_FUNCTIONS(300)
RECHNADO_DECIMAL_FUNCTIONS(1000)

} // namespace rechnado
