// Writes numbers as the windows write them, for the exact oracle in cents_oracle.py. One request a
// line on standard input, one answer a line on standard output, under German settings:
//   v <decimal with a point>              -> the value in "0.00"
//   r <von 0|1> <B1> <B2> <%> <LZ> <ZS>  -> what a press writes: "Field=text ..." ("-" is an empty
//                                          field), with change= and diff= where the press shows them,
//                                          "share" where the share exceeds the whole; or why it
//                                          writes nothing: "norow", "impossible", "toolarge"
//   s <Sparrate> <per year> <years> <%>  -> what a savings plan writes: "A=... E=... G=... P=...",
//                                          or "missing", "deposits", "impossible", "toolarge"
#include "fields/numbertext.h"
#include "percent/percentsolver.h"
#include "savings/savingssolver.h"

#include <iostream>
#include <sstream>
#include <string>

using namespace rechnado;

namespace {

Amount typed(std::istream &in, const QLocale &locale)
{
    std::string text;
    in >> text;
    return toNumber(QString::fromStdString(text), locale).value_or(Amount(0));
}

QString press(std::istream &in, const QLocale &german)
{
    const char *names[] = {"B1", "B2", "P", "LZ", "ZS"};
    int von = 0;
    in >> von;
    PercentValues v;
    for (Amount *value : {&v.anlagebetrag, &v.endbetrag, &v.prozent, &v.laufzeit, &v.zinssatz})
        *value = typed(in, german);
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
        parts << QString::fromLatin1(names[int(w.field)]) + u'=' + formatFixed2(w.value, german);
    if (out.callsProzCalc)
        parts << QStringLiteral("change=") + formatSigned(out.change, german);
    if (out.callsDiffCalc)
        parts << QStringLiteral("diff=") + formatSigned(out.difference, german);
    if (out.shareTooLarge)
        parts << QStringLiteral("share");
    return parts.join(u' ');
}

QString plan(std::istream &in, const QLocale &german)
{
    SavingsInputs v;
    for (Amount *value : {&v.sparrate, &v.malProJahr, &v.laufzeit, &v.prozent})
        *value = typed(in, german);
    const SavingsOutcome out = solveSavings(v);
    switch (out.kind) {
    case SavingsOutcome::Kind::MissingInput:
        return QStringLiteral("missing");
    case SavingsOutcome::Kind::TooManyDeposits:
        return QStringLiteral("deposits");
    case SavingsOutcome::Kind::NotComputable:
        return QStringLiteral("impossible");
    case SavingsOutcome::Kind::TooLarge:
        return QStringLiteral("toolarge");
    case SavingsOutcome::Kind::Solved:
        break;
    }
    return QStringList{QStringLiteral("A=") + formatFixed2(out.anlagesumme, german),
                       QStringLiteral("E=") + formatFixed2(out.endsumme, german),
                       QStringLiteral("G=") + formatFixed2(out.absGewinn, german),
                       QStringLiteral("P=") + formatFixed2(out.prozGewinn, german)}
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
