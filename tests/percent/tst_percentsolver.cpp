// The main window's fifteen cases and their failures, without widgets.
#include "fields/numbertext.h"
#include "percent/percentsolver.h"

#include <QtTest>

using namespace rechnado;
using Kind = PercentOutcome::Kind;

// Registering both types as metatypes lets QTest::addColumn and QFETCH carry them in the data
// rows; without the registration the typed columns below do not compile.
Q_DECLARE_METATYPE(PercentValues)
Q_DECLARE_METATYPE(PercentOutcome::Kind)

namespace {

// Turns a Field into the label used in the expected strings, so Anlagebetrag prints as Betrag1 and
// Endbetrag as Betrag2.
QString fieldName(Field field)
{
    switch (field) {
    case Field::Anlagebetrag:
        return QStringLiteral("Betrag1");
    case Field::Endbetrag:
        return QStringLiteral("Betrag2");
    case Field::Prozent:
        return QStringLiteral("Prozent");
    case Field::Laufzeit:
        return QStringLiteral("Laufzeit");
    // Zinssatz breaks out of the switch so that the single return after it covers this case, and
    // the function returns a value on every path.
    case Field::Zinssatz:
        break;
    }
    return QStringLiteral("Zinssatz");
}

// Prints a value with two decimals in the C locale, so the expected strings always use a decimal
// point whatever the system locale is; a value that does not fit prints as "toolarge" instead of a
// number.
QString text(const Decided &d)
{
    return d.fits() ? formatFixed2(d, QLocale::c()) : QStringLiteral("toolarge");
}

// What a press shows, in a compact text: "Betrag2=119.00 diff=19.00"; "toolarge" for a value left
// empty as too large.
QString shown(const PercentOutcome &out)
{
    QStringList parts;
    // The order of the parts follows the solver's written list, then change, difference and the
    // share flag; row 11 therefore reads "Zinssatz=7.18 Betrag2=2000.00", because the rate is
    // written before the amount that depends on it.
    for (const PercentOutcome::Written &w : out.written)
        parts << fieldName(w.field) + u'=' + text(w.value);
    if (out.callsProzCalc)
        parts << QStringLiteral("change=") + text(out.change);
    if (out.callsDiffCalc)
        parts << QStringLiteral("diff=") + text(out.difference);
    if (out.shareTooLarge)
        parts << QStringLiteral("share too large");
    return parts.join(u' ');
}

// The five values as typed, with a decimal point.
PercentValues v(const char *b1, const char *b2, const char *p, const char *lz = "0", const char *zs = "0")
{
    // Fields are given in the order first amount, second amount, percentage, term, rate. Term and
    // rate default to "0", which stands for an empty field, so v("100", "0", "19") means a net of
    // 100 at 19 % with nothing else filled.
    return {Amount(b1), Amount(b2), Amount(p), Amount(lz), Amount(zs)};
}

} // namespace

class TestPercentSolver : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void every_row_computes_what_it_lists_data();
    void every_row_computes_what_it_lists();
    void no_row_fits_data();
    void no_row_fits();
    void impossible_values_are_refused_before_anything_is_shown_data();
    void impossible_values_are_refused_before_anything_is_shown();
};

// The von flag selects the share cases 13 to 15; every other row leaves it false. Each row name
// begins with the number of the case it is expected to hit.
void TestPercentSolver::every_row_computes_what_it_lists_data()
{
    QTest::addColumn<bool>("von");
    QTest::addColumn<PercentValues>("values");
    QTest::addColumn<QString>("expected");

    // clang-format off
    QTest::newRow("1 change of two amounts") << false << v("100", "150", "0") << "change=50.00 diff=50.00";
    // The change is taken relative to the first amount: (100 − 150) / 150 · 100 = −33.33, while
    // the difference is 100 − 150 = −50.
    QTest::newRow("1 decrease") << false << v("150", "100", "0") << "change=-33.33 diff=-50.00";
    QTest::newRow("1 equal amounts") << false << v("100", "100", "0") << "change=0.00 diff=0.00";
    QTest::newRow("2 gross from net") << false << v("100", "0", "19") << "Betrag2=119.00 diff=19.00";
    QTest::newRow("3 net from gross") << false << v("0", "119", "19") << "Betrag1=100.00 diff=19.00";
    // 1000 · 1.05^10 = 1628.89, so the total change over the term is 62.89 % and the difference is
    // 628.89.
    QTest::newRow("4 compound interest") << false << v("1000", "0", "0", "10", "5")
                                         << "Betrag2=1628.89 change=62.89 diff=628.89";
    // The rate is the tenth root of 2000 / 1000, minus 1: 2^(1/10) = 1.0718, which shows as 7.18
    // %.
    QTest::newRow("5 rate") << false << v("1000", "2000", "0", "10") << "Zinssatz=7.18 change=100.00 diff=1000.00";
    QTest::newRow("6 present value") << false << v("0", "2000", "0", "10", "5")
                                     << "Betrag1=1227.83 change=62.89 diff=772.17";
    // The term is ln 2 / ln 1.05 = 14.21 years.
    QTest::newRow("7 term") << false << v("1000", "2000", "0", "0", "5") << "Laufzeit=14.21 change=100.00 diff=1000.00";
    // With both amounts empty, the percentage is treated as total growth, so 100 % means doubling,
    // and the rate is again 2^(1/10) − 1.
    QTest::newRow("8 rate from total") << false << v("0", "0", "100", "10") << "Zinssatz=7.18";
    QTest::newRow("9 total from rate") << false << v("0", "0", "0", "10", "5") << "Prozent=62.89";
    QTest::newRow("10 term from total") << false << v("0", "0", "100", "0", "5") << "Laufzeit=14.21";
    QTest::newRow("11 rate then gross") << false << v("1000", "0", "100", "10")
                                        << "Zinssatz=7.18 Betrag2=2000.00 diff=1000.00";
    QTest::newRow("12 rate then net") << false << v("0", "2000", "100", "10")
                                      << "Zinssatz=7.18 Betrag1=1000.00 diff=1000.00";
    QTest::newRow("13 share") << true << v("50", "200", "0") << "Prozent=25.00 diff=150.00";
    QTest::newRow("13 ignores term and rate") << true << v("50", "200", "0", "7", "3") << "Prozent=25.00 diff=150.00";
    QTest::newRow("13 share of the whole is allowed") << true << v("200", "200", "0") << "Prozent=100.00 diff=0.00";
    // A share above 100 % is still Solved; the outcome only sets shareTooLarge, so the value is
    // written and the flag is shown next to it.
    QTest::newRow("13 share larger than the whole") << true << v("300", "200", "0")
                                                    << "Prozent=150.00 share too large";
    QTest::newRow("14 part") << true << v("0", "200", "25") << "Betrag1=50.00 diff=150.00";
    QTest::newRow("15 whole") << true << v("50", "0", "25") << "Betrag2=200.00 diff=150.00";
    // The whole is the part divided by the share: 50 / 1.25 = 40. A given share above 100 raises
    // the same flag.
    QTest::newRow("15 given share above 100") << true << v("50", "0", "125") << "Betrag2=40.00 share too large";
    QTest::newRow("4 rate of -100 % gives 0, a result like any other") << false << v("1000", "0", "0", "10", "-100")
                                                                       << "Betrag2=0.00 change=-100.00 diff=-1000.00";
    // 1000 · 0.9² = 810, so a negative rate shrinks the amount like any other rate.
    QTest::newRow("negative rate") << false << v("1000", "0", "0", "2", "-10") << "Betrag2=810.00 change=-19.00 diff=-190.00";
    QTest::newRow("13 a third") << true << v("1", "3", "0") << "Prozent=33.33 diff=2.00";
    // (1000001.05 − 1) / 1 · 100 = 100000005.00, so the difference is kept exactly to the cent.
    QTest::newRow("1 the difference exactly") << false << v("1", "1000001.05", "0") << "change=100000005.00 diff=1000000.05";
    QTest::newRow("13 a hair above the whole") << true << v("200.0000000000000000000000000000000000000001", "200", "0") << "Prozent=100.00 share too large";
    // 5000 / (1 − 0.999999999) = 5·10^12, which has thirteen integer digits and is still accepted;
    // compare the fourteen-digit row in the refused list.
    QTest::newRow("3 thirteen digits") << false << v("0", "5000", "-99.9999999") << "Betrag1=5000000000000.00 diff=-4999999995000.00";
    QTest::newRow("6 a tiny present value, a change too large") << false << v("0", "2000", "0", "1e9", "0.5")
        << "Betrag1=0.00 change=toolarge diff=2000.00";
    // The change here is about 10^15 % and prints as "toolarge", yet the outcome stays Solved and
    // the difference next to it is still printed.
    QTest::newRow("1 the change has fifteen, the difference is written") << false << v("0.01", "99999999999", "0")
        << "change=toolarge diff=99999999998.99";
    QTest::newRow("13 a share of 10^23 % is named as a share") << true << v("99999999999", "0.0000000001", "0")
        << "Prozent=toolarge share too large";
    QTest::newRow("14 a part too large beside a share above 100") << true << v("0", "99999999999", "1000000000000")
        << "Betrag1=toolarge share too large";
    // Roots and logarithms that come out exactly, on a half cent: 1.0001000025 is 1.00005 squared, and
    // 2.14358881 is 1.1 to the 8th.
    QTest::newRow("8 21 % is exactly 10 % a half-year") << false << v("0", "0", "21", "2") << "Zinssatz=10.00";
    // 1.0001000025^(1/2) = 1.00005, a rate of exactly 0.005 %, which this row expects to round up
    // to 0.01.
    QTest::newRow("8 an exact root on a half cent") << false << v("0", "0", "0.01000025", "2") << "Zinssatz=0.01";
    QTest::newRow("5 an exact root on a half cent") << false << v("1", "1.0001000025", "0", "2")
        << "Zinssatz=0.01 change=0.01 diff=0.00";
    // ln 1.1 / ln 2.14358881 = 1/8 = 0.125, again exactly on a half cent, and it shows as 0.13.
    QTest::newRow("7 a quotient of logarithms on a half cent") << false << v("100", "110", "0", "0", "114.358881")
        << "Laufzeit=0.13 change=10.00 diff=10.00";
    QTest::newRow("10 a quotient of logarithms on a half cent") << false << v("0", "0", "10", "0", "114.358881") << "Laufzeit=0.13";
    // 2 · 1.21^0.5 = 2.2, so a fractional term takes an exact root rather than an approximate one.
    QTest::newRow("4 a fractional term that is an exact root") << false << v("2", "0", "0", "0.5", "21") << "Betrag2=2.20 change=10.00 diff=0.20";
    // A whole power a hair below a half cent: 8826722968943.644999...9997.
    QTest::newRow("4 a hair below a half cent") << false << v("2560376799582.2186924656", "0", "0", "2", "85.67259468")
        << "Betrag2=8826722968943.64 change=244.74 diff=6266346169361.43";
    // 1,005 less 0,1 to the power 10^8 is a hair below 1,005 in magnitude.
    QTest::newRow("4 a power too small for any fraction") << false << v("1.005", "0", "0", "100000000", "-90")
        << "Betrag2=0.00 change=-100.00 diff=-1.00";
    // Powers of 50000 too small, or too large, for a fraction; one beyond the decimal type's range.
    QTest::newRow("4 0,1^50000 below a half cent") << false << v("1.005", "0", "0", "50000", "-90")
        << "Betrag2=0.00 change=-100.00 diff=-1.00";
    QTest::newRow("6 10^50000 leaves a hair below a half cent") << false << v("0", "1.005", "0", "50000", "900")
        << "Betrag1=0.00 change=toolarge diff=1.00";
    QTest::newRow("6 2^1000000000, a present value of 0") << false << v("0", "1000", "0", "1000000000", "100")
        << "Betrag1=0.00 change=toolarge diff=1000.00";
    QTest::newRow("6 1,05^99999999999, a present value of 0") << false << v("0", "2000", "0", "99999999999", "5")
        << "Betrag1=0.00 change=toolarge diff=2000.00";
    // Differences of more than 4000 digits, 10^-1518 and 10^-3981 from a half cent.
    QTest::newRow("6 a fraction too long for the exact step") << false << v("0", "99999.995", "0", "1898", "535")
        << "Betrag1=0.00 change=toolarge diff=99999.99";
    QTest::newRow("4 a fraction too long for the exact step") << false
        << v("1234567890123.005", "0", "0", "458", "-99.99999980926513671875")
        << "Betrag2=0.00 change=-100.00 diff=-1234567890123.00";
    QTest::newRow("6 an amount over a power of 3999 digits") << false << v("0", "1.005", "0", "369", "6871947673400")
        << "Betrag1=0.00 change=toolarge diff=1.00";
    // Logarithms of a quotient a hair above 1: a term of 0,0001 years, and of 10^-14.
    QTest::newRow("7 amounts a half cent apart") << false << v("1000", "1000.005", "0", "0", "5")
        << "Laufzeit=0.00 change=0.00 diff=0.01";
    QTest::newRow("7 thirteen digits a half cent apart") << false << v("9999999999999", "9999999999999.005", "0", "0", "5")
        << "Laufzeit=0.00 change=0.00 diff=0.01";
    // clang-format on
}

// Each row must be Solved, must echo the von flag it was given, and must show exactly the listed
// text.
void TestPercentSolver::every_row_computes_what_it_lists()
{
    QFETCH(bool, von);
    QFETCH(PercentValues, values);
    QFETCH(QString, expected);

    const PercentOutcome out = solvePercent(values, von);
    QCOMPARE(out.kind, Kind::Solved);
    QCOMPARE(out.von, von);
    QCOMPARE(shown(out), expected);
}

// These rows fill combinations of fields that match none of the fifteen cases, such as all five
// fields, or three values in share mode.
void TestPercentSolver::no_row_fits_data()
{
    QTest::addColumn<bool>("von");
    QTest::addColumn<PercentValues>("values");

    // clang-format off
    QTest::newRow("all empty") << false << v("0", "0", "0");
    QTest::newRow("all empty, von") << true << v("0", "0", "0");
    QTest::newRow("one amount only") << false << v("100", "0", "0");
    QTest::newRow("amounts and percentage") << false << v("100", "119", "19");
    QTest::newRow("all five") << false << v("1", "2", "3", "4", "5");
    QTest::newRow("amounts, term and rate") << false << v("1000", "2000", "0", "10", "5");
    QTest::newRow("percentage, term and rate") << false << v("0", "0", "100", "10", "5");
    QTest::newRow("von with three values") << true << v("50", "200", "25");
    QTest::newRow("von with one value") << true << v("0", "200", "0");
    QTest::newRow("term alone") << false << v("0", "0", "0", "10");
    // clang-format on
}

void TestPercentSolver::no_row_fits()
{
    QFETCH(bool, von);
    QFETCH(PercentValues, values);
    const PercentOutcome out = solvePercent(values, von);
    QCOMPARE(out.kind, Kind::NoRow);
    // When no case applies, nothing may be written to any field.
    QVERIFY(out.written.empty());
}

void TestPercentSolver::impossible_values_are_refused_before_anything_is_shown_data()
{
    QTest::addColumn<bool>("von");
    QTest::addColumn<PercentValues>("values");
    QTest::addColumn<Kind>("kind");

    // The short aliases keep each row on a single line.
    const Kind none = Kind::NotComputable;
    const Kind large = Kind::TooLarge;
    // clang-format off
    QTest::newRow("3 divides by zero at -100 %") << false << v("0", "119", "-100") << none;
    QTest::newRow("6 divides by zero at a rate of -100 %") << false << v("0", "2000", "0", "10", "-100") << none;
    // Equal amounts give ln 1 = 0 as the quotient's result, so no term can be derived from them.
    QTest::newRow("7 equal amounts give no term") << false << v("1000", "1000", "0", "0", "5") << none;
    QTest::newRow("7 logarithm of zero") << false << v("1000", "2000", "0", "0", "-100") << none;
    QTest::newRow("7 logarithm of a negative number") << false << v("1000", "2000", "0", "0", "-150") << none;
    QTest::newRow("10 logarithm of zero") << false << v("0", "0", "-100", "0", "5") << none;
    // A rate of −150 % makes the base −0.5, and a fractional term would need a root of a negative
    // number.
    QTest::newRow("4 negative base, fractional term") << false << v("1000", "0", "0", "0.5", "-150") << none;
    QTest::newRow("8 negative base, fractional power") << false << v("0", "0", "-200", "2") << none;
    QTest::newRow("9 negative base") << false << v("0", "0", "0", "2.5", "-300") << none;
    QTest::newRow("11 negative base") << false << v("100", "0", "-300", "3") << none;
    QTest::newRow("12 divides by zero") << false << v("0", "100", "-100", "3") << none;
    // 1.05^99999999999 exceeds the decimal type's range, which is reported as TooLarge rather than
    // NotComputable.
    QTest::newRow("4 beyond the range of the type") << false << v("1000", "0", "0", "99999999999", "5") << large;
    QTest::newRow("9 beyond the range of the type") << false << v("0", "0", "0", "99999999999", "99") << large;
    QTest::newRow("6 divided by a power below the type") << false << v("0", "1", "0", "100000000", "-90") << large;
    QTest::newRow("15 huge whole") << true << v("99999999999", "0", "1e-300") << large;
    // 99999999999 · (1 + 10000 / 100) = 10099999999899 has fourteen integer digits and is refused,
    // while thirteen digits are accepted.
    QTest::newRow("2 fourteen digits") << false << v("99999999999", "0", "10000") << large;
    // clang-format on
}

void TestPercentSolver::impossible_values_are_refused_before_anything_is_shown()
{
    QFETCH(bool, von);
    QFETCH(PercentValues, values);
    QFETCH(Kind, kind);

    const PercentOutcome out = solvePercent(values, von);
    QCOMPARE(out.kind, kind);
    QVERIFY(out.written.empty());
    // A refusal must leave every field untouched and must not report a change or a difference.
    QVERIFY(!out.callsProzCalc && !out.callsDiffCalc);
}

// This runs under a QCoreApplication with no widgets. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestPercentSolver)
#include "tst_percentsolver.moc"
