// Writes numbers as the windows write them, for the exact oracle in cents_oracle.py. One request a
// line on standard input, one answer a line on standard output, under German settings:
//   v <decimal with a point>              -> the value in "0.00"
//   r <von 0|1> <B1> <B2> <%> <LZ> <ZS>  -> what a press writes: "Field=text ..." ("-" is an empty
//                                          field), with change= and diff= where the press shows them
//                                          ("toolarge" for a value left empty as too large),
//                                          "share" where the share exceeds the whole; or why it
//                                          writes nothing: "toolong", "norow", "impossible", "toolarge"
//   s <Sparrate> <per year> <years> <%>  -> what a savings plan writes: "A=... E=... G=... P=...",
//                                          or "toolong", "missing", "deposits", "impossible"
#include "fields/numbertext.h"
#include "percent/percentsolver.h"
#include "savings/savingssolver.h"

#include <iostream>
#include <sstream>
#include <string>

using namespace rechnado;

namespace {

// A typed number; "-" is an empty field. Sets tooLong for a number with too many digits.
Amount typed(std::istream &in, const QLocale &locale, bool &tooLong)
{
    std::string text;
    in >> text;
    const Reading r = readNumber(QString::fromStdString(text), locale);
    tooLong = tooLong || r.kind == Reading::Kind::TooManyDigits;
    return r.value;
}

QString text(const Decided &d, const QLocale &locale, bool sign = false)
{
    if (!d.fits())
        return QStringLiteral("toolarge");
    return sign ? formatSigned(d, locale) : formatFixed2(d, locale);
}

QString press(std::istream &in, const QLocale &german)
{
    const char *names[] = {"B1", "B2", "P", "LZ", "ZS"};
    int von = 0;
    in >> von;
    PercentValues v;
    bool tooLong = false;
    for (Amount *value : {&v.anlagebetrag, &v.endbetrag, &v.prozent, &v.laufzeit, &v.zinssatz})
        *value = typed(in, german, tooLong);
    if (tooLong)
        return QStringLiteral("toolong");
    const PercentOutcome out = solvePercent(v, von != 0);
    switch (out.kind) {
    case PercentOutcome::Kind::NoRow:
        return QStringLiteral("norow");
    case PercentOutcome::Kind::NotComputable:
        return QStringLiteral("impossible");
    case PercentOutcome::Kind::TooLarge:
        return QStringLiteral("toolarge");
    case PercentOutcome::Kind::Solved:
        break;
    }
    QStringList parts;
    for (const PercentOutcome::Written &w : out.written)
        parts << QString::fromLatin1(names[int(w.field)]) + u'=' + text(w.value, german);
    if (out.callsProzCalc)
        parts << QStringLiteral("change=") + text(out.change, german, true);
    if (out.callsDiffCalc)
        parts << QStringLiteral("diff=") + text(out.difference, german, true);
    if (out.shareTooLarge)
        parts << QStringLiteral("share");
    return parts.join(u' ');
}

QString plan(std::istream &in, const QLocale &german)
{
    SavingsInputs v;
    bool tooLong = false;
    for (Amount *value : {&v.sparrate, &v.malProJahr, &v.laufzeit, &v.prozent})
        *value = typed(in, german, tooLong);
    if (tooLong)
        return QStringLiteral("toolong");
    const SavingsOutcome out = solveSavings(v);
    switch (out.kind) {
    case SavingsOutcome::Kind::MissingInput:
        return QStringLiteral("missing");
    case SavingsOutcome::Kind::TooManyDeposits:
        return QStringLiteral("deposits");
    case SavingsOutcome::Kind::NotComputable:
        return QStringLiteral("impossible");
    case SavingsOutcome::Kind::Solved:
        break;
    }
    return QStringList{QStringLiteral("A=") + text(out.anlagesumme, german),
                       QStringLiteral("E=") + text(out.endsumme, german),
                       QStringLiteral("G=") + text(out.absGewinn, german),
                       QStringLiteral("P=") + text(out.prozGewinn, german)}
        .join(u' ');
}

} // namespace

int main()
{
    const QLocale german(QLocale::German, QLocale::Germany);
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string kind;
        in >> kind;
        QString answer;
        if (kind == "v") {
            std::string decimal;
            in >> decimal;
            answer = formatFixed2(Amount(decimal), german);
        } else if (kind == "s") {
            answer = plan(in, german);
        } else {
            answer = press(in, german);
        }
        std::cout << answer.toStdString() << '\n';
    }
    return 0;
}
