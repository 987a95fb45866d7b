#pragma once

#include "fields/cents.h"

#include <QLocale>
#include <QString>
#include <optional>

namespace rechnado {

// Number text by the user's regional settings (the default QLocale).
//
// The numeric test passes an optional leading minus sign ("-" or the locale's own), digits and at
// most one decimal separator of the locale, with at least one digit; no digit grouping, no blanks,
// no exponent.
bool isNumeric(const QString &text, const QLocale &locale = QLocale());

// What a field's text gives a calculation: the decimal it spells, when it passes the numeric test
// and has at most kWholeDigits digits before the separator and kDecimalPlaces after it (leading and
// trailing zeros aside); no number; or a number with more digits than that, which no calculation
// counts with.
struct Reading {
    enum class Kind { Number, NoNumber, TooManyDigits };
    Kind kind = Kind::NoNumber;
    Amount value = 0;
};
Reading readNumber(const QString &text, const QLocale &locale = QLocale());

// The number a text spells, when it is one a calculation counts with.
std::optional<Amount> toNumber(const QString &text, const QLocale &locale = QLocale());

// Reading a field: the variable takes the text's value only when it is a number a calculation
// counts with; otherwise it keeps the value it had. Returns what the text gave.
Reading::Kind readField(const QString &text, Amount &variable, const QLocale &locale = QLocale());

// What a field holds, for reading a paste: an amount, or a percentage or rate, where "3.125" is no
// plausible 3125 % and a point or comma is never digit grouping.
enum class Holds { Money, Rate };

// A number as people copy it from a spreadsheet, a bank statement or a web page, reduced to the
// plain number that could have been typed: surrounding white space, a "+" before it, the locale's
// currency (its symbol or ISO code, before or after it) and a percent sign after it dropped, the
// locale's own minus sign written as "-", and in an amount the locale's digit grouping removed where
// a person of that locale could mean nothing else ("1.234,56 €" under German settings is 1234,56, and
// so is "€ 1.234,56" under Austrian ones, whose own grouping is a space).
// Nothing when the text does not stand for a plain number: "0.500", "$5", "1.23.4", "5-5".
std::optional<QString> reducePastedNumber(const QString &pasted, Holds holds = Holds::Money,
                                          const QLocale &locale = QLocale());

// The pattern "0.00": "-" for negative values under every locale, no grouping, the locale's decimal
// separator, exactly two decimals: the decided cent of the exact result (see Amount). A negative value
// that rounds to zero is written without its sign. Only values that fit are written.
QString formatFixed2(const Decided &value, const QLocale &locale = QLocale());
// An exact decimal, written the same way.
QString formatFixed2(const Amount &exact, const QLocale &locale = QLocale());

// A change or difference: "0.00" with a leading "+" when the exact value is greater than 0, so that a
// tiny increase shows as "+0,00".
QString formatSigned(const Decided &value, const QLocale &locale = QLocale());
QString formatSigned(const Amount &exact, const QLocale &locale = QLocale());

// Whether an exact decimal can be written whole: at most kWholeDigits digits before the separator
// once it is rounded to the cent.
bool isWritable(const Amount &exact);

} // namespace rechnado
