// The savings plan, without widgets.
#include "fields/numbertext.h"
#include "savings/savingssolver.h"

#include <QtTest>
#include <cmath>

using namespace rechnado;
using Kind = SavingsOutcome::Kind;

// Lets SavingsInputs be a QTest data column; addColumn<SavingsInputs> needs the type registered.
Q_DECLARE_METATYPE(SavingsInputs)

class TestSavingsSolver : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void worked_examples_come_out_to_the_cent_data();
    void worked_examples_come_out_to_the_cent();
    void loop_agrees_with_the_closed_form_data();
    void loop_agrees_with_the_closed_form();
    void fractional_deposit_counts_round_half_to_even_data();
    void fractional_deposit_counts_round_half_to_even();
    void refusals_data();
    void refusals();
};

void TestSavingsSolver::worked_examples_come_out_to_the_cent_data()
{
    QTest::addColumn<SavingsInputs>("in");
    QTest::addColumn<QString>("results");

    // clang-format off
    QTest::newRow("yearly") << SavingsInputs{1000, 1, 3, 10} << "3000.00 3641.00 641.00 21.37";
    QTest::newRow("monthly, ten years") << SavingsInputs{100, 12, 10, 5} << "12000.00 15499.21 3499.21 29.16";
    QTest::newRow("monthly, one year") << SavingsInputs{50, 12, 1, 6} << "600.00 619.33 19.33 3.22";
    QTest::newRow("one deposit in total") << SavingsInputs{100, 1, 1, 5} << "100.00 105.00 5.00 5.00";
    // 32767 deposits in one year, the most allowed, at 1% give a gain of 163,57, or 0,50%.
    QTest::newRow("most deposits") << SavingsInputs{1, 32767, 1, 1} << "32767.00 32930.57 163.57 0.50";
    // 1,1025 is 1,05 squared: two deposits of 2 grow to exactly 4,305, a half cent.
    QTest::newRow("0,005 less 0,005 times 0,5^32000") << SavingsInputs{Amount("0.005"), 4, 8000, Amount("-93.75")}
                                                      << "160.00 0.00 -160.00 -100.00";
    QTest::newRow("a factor below 10^-4000, a gain a hair inside a half cent")
        << SavingsInputs{Amount("1234567.125"), Amount("0.005"), 200, Amount("-99.99999999999999999999")}
        << "1234567.13 0.00 -1234567.12 -100.00";
    // q is the square root of 1,1025, exactly 1,05; the gain of 0,305 on 4 paid in is 7,625%,
    // another half that rounds up to 7,63.
    QTest::newRow("an exact root, on half cents") << SavingsInputs{2, 2, 1, Amount("10.25")} << "4.00 4.31 0.31 7.63";
    QTest::newRow("a hair below a half cent") << SavingsInputs{Amount("448512051561.1353149485"), 1, 2, Amount("75.7613318103")}
        << "897024103122.27 2173856237215.26 1276832134092.99 142.34";
    // Each result is decided on its own: the sum paid in and the balance are too large while both
    // gains still come out, and the outcome stays Solved.
    QTest::newRow("the balance too large, beside the rest") << SavingsInputs{Amount("99999999999"), 12, 10, 5}
        << "toolarge toolarge 3499205592789.34 29.16";
    QTest::newRow("a huge rate") << SavingsInputs{100, 1, 1000, Amount("1e300")} << "100000.00 toolarge toolarge toolarge";
    QTest::newRow("a balance of 144 digits") << SavingsInputs{1, 1, 32767, 1} << "32767.00 toolarge toolarge toolarge";
    // All four are too large, yet the kind must still be Solved, as the test body requires of
    // every row.
    QTest::newRow("beyond the type") << SavingsInputs{Amount("1e67108000"), 1, 32767, 5} << "toolarge toolarge toolarge toolarge";
    // clang-format on
}

void TestSavingsSolver::worked_examples_come_out_to_the_cent()
{
    QFETCH(SavingsInputs, in);
    QFETCH(QString, results);

    const SavingsOutcome out = solveSavings(in);
    QCOMPARE(out.kind, Kind::Solved);
    QStringList shown;
    // formatFixed2 with QLocale::c() gives two places and a point; any result whose fits() is
    // false shows as "toolarge".
    for (const Decided *value : {&out.anlagesumme, &out.endsumme, &out.absGewinn, &out.prozGewinn})
        shown << (value->fits() ? formatFixed2(*value, QLocale::c()) : QStringLiteral("toolarge"));
    QCOMPARE(shown.join(u' '), results);
}

void TestSavingsSolver::loop_agrees_with_the_closed_form_data()
{
    QTest::addColumn<SavingsInputs>("in");
    // clang-format off
    QTest::newRow("monthly") << SavingsInputs{100, 12, 10, 5};
    QTest::newRow("quarterly") << SavingsInputs{250, 4, 30, Amount("3.5")};
    QTest::newRow("weekly") << SavingsInputs{20, 52, 20, 7};
    // clang-format on
}

void TestSavingsSolver::loop_agrees_with_the_closed_form()
{
    QFETCH(SavingsInputs, in);
    const SavingsOutcome out = solveSavings(in);
    // The closed form in doubles: a check of the loop's shape, not of its last digits.
    const auto d = [](const Amount &a) { return a.convert_to<double>(); };
    // The per-deposit factor is the yearly factor's malProJahr-th root, so m deposits a year
    // compound to exactly one year's interest.
    const double q = std::pow(1 + d(in.prozent) / 100, 1 / d(in.malProJahr));
    const double deposits = d(in.malProJahr) * d(in.laufzeit);
    // Deposits at the start of each period: s·q·(qⁿ − 1)/(q − 1). For 100 monthly at 5% over 10
    // years this is about 15499,21.
    const double closed = d(in.sparrate) * q * (std::pow(q, deposits) - 1) / (q - 1);
    // A relative tolerance of 1e-9 allows for double rounding but still catches one compounding
    // step too many or too few, which changes the balance by a factor of q.
    QVERIFY2(std::abs(d(out.endsumme.value) - closed) < 1e-9 * closed,
             qPrintable(QString::number(d(out.endsumme.value) - closed)));
}

void TestSavingsSolver::fractional_deposit_counts_round_half_to_even_data()
{
    QTest::addColumn<QString>("laufzeit");
    QTest::addColumn<int>("endsumme");
    // clang-format off
    QTest::newRow("2.5 deposits compound three") << "2.5" << 3641;
    QTest::newRow("3.5 deposits compound three") << "3.5" << 3641;
    QTest::newRow("3.4 deposits compound three") << "3.4" << 3641;
    QTest::newRow("0.5 deposits compound one") << "0.5" << 1100;
    // clang-format on
}

void TestSavingsSolver::fractional_deposit_counts_round_half_to_even()
{
    QFETCH(QString, laufzeit);
    QFETCH(int, endsumme);
    const Amount years(laufzeit.toStdString());
    const SavingsOutcome out = solveSavings({1000, 1, years, 10});
    QCOMPARE(out.kind, Kind::Solved);
    QCOMPARE(out.endsumme.value, Amount(endsumme));
    // The sum paid in uses the term as given, e.g. 2500 for 2.5 years, not the whole number of
    // deposits.
    QCOMPARE(out.anlagesumme.value, 1000 * years); // the unrounded product
}

void TestSavingsSolver::refusals_data()
{
    QTest::addColumn<SavingsInputs>("in");
    QTest::addColumn<int>("kind");

    // clang-format off
    QTest::newRow("no deposit") << SavingsInputs{0, 12, 10, 5} << int(Kind::MissingInput);
    QTest::newRow("no deposits per year") << SavingsInputs{100, 0, 10, 5} << int(Kind::MissingInput);
    QTest::newRow("no term") << SavingsInputs{100, 12, 0, 5} << int(Kind::MissingInput);
    // Zero interest is refused as missing, not computed as plain saving.
    QTest::newRow("zero interest counts as missing") << SavingsInputs{100, 12, 10, 0} << int(Kind::MissingInput);
    // 32768 is one over the most deposits allowed.
    QTest::newRow("one deposit too many") << SavingsInputs{1, 32768, 1, 1} << int(Kind::TooManyDeposits);
    QTest::newRow("far too many") << SavingsInputs{1, 365, 100, 1} << int(Kind::TooManyDeposits);
    // -300% gives a yearly factor of 1 − 3 = −2, which has no real twelfth root.
    QTest::newRow("a negative yearly factor has no monthly root") << SavingsInputs{1, 12, 1, -300} << int(Kind::NotComputable);
    // clang-format on
}

void TestSavingsSolver::refusals()
{
    QFETCH(SavingsInputs, in);
    QFETCH(int, kind);
    const SavingsOutcome out = solveSavings(in);
    QCOMPARE(int(out.kind), kind);
    // Each refusal here leaves the balance at 0.
    QCOMPARE(out.endsumme.value, Amount(0));
}

QTEST_GUILESS_MAIN(TestSavingsSolver)
#include "tst_savingssolver.moc"
