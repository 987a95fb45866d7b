#include "fields/amount.h"

#include <QtGlobal>
#include <limits>

namespace rechnado {

namespace {

// A positive value as its decimal digits: d0.d1d2... times ten to the exponent.
struct Digits {
    std::string digits;
    long exponent = 0;
};

// Every digit a positive finite value holds, exactly: the type keeps more than its 50 digits, and
// max_digits10 shows them all.
Digits digitsOf(const Amount &magnitude)
{
    const std::string text =
        magnitude.str(std::numeric_limits<Amount>::max_digits10 - 1, std::ios_base::scientific);
    const std::size_t e = text.find('e');
    Q_ASSERT(text.size() > 2 && text[1] == '.' && e != std::string::npos);
    Digits d;
    d.digits = text.substr(0, 1) + text.substr(2, e - 2);
    d.exponent = std::stol(text.substr(e + 1));
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// Keeps the first count digits, a half going up (away from zero, since the sign stands apart). A
// carry past the first digit raises the exponent; nothing left means zero.
void keepDigits(Digits &d, long count)
{
    if (count >= static_cast<long>(d.digits.size()))
        return;
    if (count < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits[static_cast<std::size_t>(count)] >= '5';
    d.digits.resize(static_cast<std::size_t>(count));
    if (!up)
        return;
    for (auto i = d.digits.size(); i-- > 0;) {
        if (d.digits[i] != '9') {
            ++d.digits[i];
            return;
        }
        d.digits[i] = '0';
    }
    // All nines, or no digit kept: a one in the place before the first.
    d.digits.insert(d.digits.begin(), '1');
    d.digits.pop_back();
    if (d.digits.empty())
        d.digits = "1";
    ++d.exponent;
}

} // namespace

Amount roundToResult(const Amount &value)
{
    if (value == 0 || !isFinite(value))
        return value;
    Digits d = digitsOf(abs(value));
    keepDigits(d, kResultDigits);
    const std::string text = (value < 0 ? "-" : "") + d.digits.substr(0, 1) + '.' + d.digits.substr(1) + 'e' +
                             std::to_string(d.exponent);
    return Amount(text);
}

std::string centsOf(const Amount &value)
{
    Q_ASSERT(isFinite(value));
    if (value == 0)
        return "0";
    Digits d = digitsOf(abs(value));
    keepDigits(d, kResultDigits);
    // The digit at index i stands for 10^(exponent - i); the cents are the digits down to 10^-2.
    keepDigits(d, d.exponent + 3);
    if (d.digits.empty())
        return "0";
    const long zeros = d.exponent + 3 - static_cast<long>(d.digits.size());
    return d.digits + std::string(static_cast<std::size_t>(zeros), '0');
}

} // namespace rechnado
