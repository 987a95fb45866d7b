// Number text and key filters, without widgets: what the fields let through, what they read, how
// they write.
#include "fields/keyfilter.h"
#include "fields/numbertext.h"

#include <QtTest>

using namespace rechnado;

namespace {
// Tests pass a fresh locale to each call that takes one. Nothing here changes the process default
// locale.
QLocale german()
{
    return QLocale(QLocale::German, QLocale::Germany);
}
QLocale english()
{
    return QLocale(QLocale::English, QLocale::UnitedStates);
}
// sv_SE and fi_FI have U+2212 as their own minus sign, which no keyboard types; de_CH writes a
// decimal point.
QLocale localeNamed(const char *name)
{
    return QLocale(QString::fromLatin1(name));
}
} // namespace

// Only free functions are tested, so the runner at the end starts no widget application.
class TestNumberText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void numeric_test_follows_the_locale_data();
    void numeric_test_follows_the_locale();
    void a_failing_text_leaves_the_variable_alone();
    void writes_two_decimals_without_grouping_data();
    void writes_two_decimals_without_grouping();
    void signed_text_follows_the_unrounded_value_data();
    void signed_text_follows_the_unrounded_value();
    void key_filter_lets_through_data();
    void key_filter_lets_through();
    void key_filter_refuses_every_other_code();
    void whole_text_passes_only_if_every_character_does();
    void pasted_text_reads_as_a_person_of_the_locale_means_data();
    void pasted_text_reads_as_a_person_of_the_locale_means();
};

void TestNumberText::numeric_test_follows_the_locale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<QString>("value"); // the decimal it spells; "long" for one with too many digits

    const QLocale de = german();
    const QLocale en = english();
    // clang-format off
    QTest::newRow("de integer") << de << "100" << true << "100";
    QTest::newRow("de comma") << de << "1,5" << true << "1.5";
    QTest::newRow("de negative") << de << "-3,25" << true << "-3.25";
    QTest::newRow("de leading comma") << de << ",5" << true << "0.5";
    // A trailing comma reads as the whole number 5, and a leading comma as 0.5.
    QTest::newRow("de trailing comma") << de << "5," << true << "5";
    QTest::newRow("de zero") << de << "0" << true << "0";
    QTest::newRow("de minus zero") << de << "-0" << true << "0";
    // For rows that are not numeric, the value column is never read, because it is compared only
    // when the kind is Number.
    QTest::newRow("de empty") << de << "" << false << "0";
    QTest::newRow("de lone comma") << de << "," << false << "0";
    QTest::newRow("de lone minus") << de << "-" << false << "0";
    QTest::newRow("de minus between digits") << de << "5-5" << false << "0";
    QTest::newRow("de trailing minus") << de << "5-" << false << "0";
    QTest::newRow("de two commas") << de << "1,,5" << false << "0";
    QTest::newRow("de comma and comma") << de << "1,2,3" << false << "0";
    // In German a point is refused even where it would group thousands: a typed number carries no
    // grouping.
    QTest::newRow("de point is grouping, refused") << de << "1.000" << false << "0";
    QTest::newRow("de blank") << de << "1 0" << false << "0";
    QTest::newRow("de exponent") << de << "1e5" << false << "0";
    // The program's own result texts, with a percent or plus sign, are not numbers to this test.
    // Only a paste reduces them.
    QTest::newRow("de result text with percent") << de << "19,00%" << false << "0";
    QTest::newRow("de result text with plus") << de << "+19,00" << false << "0";
    QTest::newRow("en point") << en << "1.5" << true << "1.5";
    QTest::newRow("en comma refused") << en << "1,5" << false << "0";
    QTest::newRow("en negative") << en << "-2.5" << true << "-2.5";
    QTest::newRow("sv typed minus") << localeNamed("sv_SE") << "-5" << true << "-5";
    QTest::newRow("sv own minus") << localeNamed("sv_SE") << QString(QChar(0x2212)) + QStringLiteral("5,5") << true << "-5.5";
    QTest::newRow("fi typed minus") << localeNamed("fi_FI") << "-0,25" << true << "-0.25";
    QTest::newRow("ch point") << localeNamed("de_CH") << "7.7" << true << "7.7";
    QTest::newRow("de exactly what it spells") << de << "1,1" << true << "1.1";
    // 13 digits before the comma and 20 after it are still accepted. The trailing zero does not
    // matter, because both sides are compared through Amount.
    QTest::newRow("de thirteen digits and twenty") << de << "-1234567890123,12345678901234567890" << true << "-1234567890123.1234567890123456789";
    // Leading and trailing zeros do not count. 16 digits before the comma are 13 once the three
    // leading zeros go, and 24 places are 9 once the trailing zeros go.
    QTest::newRow("de zeros around them do not count") << de << "0001234567890123,123456789000000000000000" << true << "1234567890123.123456789";
    QTest::newRow("de eleven places, as the savings fields take them") << de << "0,12345678901" << true << "0.12345678901";
    // 14 significant digits before the separator are one too many. The text still counts as
    // numeric but reads as TooManyDigits.
    QTest::newRow("de fourteen digits are too many") << de << "12345678901234" << true << "long";
    QTest::newRow("de twenty-one places are too many") << de << "0,000000000000000000001" << true << "long";
    QTest::newRow("de four hundred digits") << de << QString(400, u'9') << true << "long";
    QTest::newRow("ch comma refused") << localeNamed("de_CH") << "7,7" << false << "0";
    // clang-format on
}

void TestNumberText::numeric_test_follows_the_locale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(bool, numeric);
    QFETCH(QString, value);

    // isNumeric and readNumber must agree. A text is numeric exactly when its reading is not
    // NoNumber, so a number with too many digits still counts as numeric.
    QCOMPARE(isNumeric(text, locale), numeric);
    const Reading read = readNumber(text, locale);
    QCOMPARE(read.kind != Reading::Kind::NoNumber, numeric);
    QCOMPARE(read.kind == Reading::Kind::TooManyDigits, value == u"long");
    // Both sides go through Amount and str, so equal values compare equal however they are
    // spelled. For example, "5," read as 5 matches Amount("5").
    if (read.kind == Reading::Kind::Number)
        QCOMPARE(read.value.str(), Amount(value.toStdString()).str());
}

void TestNumberText::a_failing_text_leaves_the_variable_alone()
{
    // readField changes the variable only when it reads a Number. Failing and too-long texts leave
    // 42 in place, and the kind read is returned.
    Amount variable = 42;
    readField(QStringLiteral("1,,5"), variable, german());
    QCOMPARE(variable, Amount(42));
    readField(QString(), variable, german());
    QCOMPARE(variable, Amount(42));
    QCOMPARE(readField(QStringLiteral("0,000000000000000000001"), variable, german()),
             Reading::Kind::TooManyDigits);
    QCOMPARE(variable, Amount(42));
    readField(QStringLiteral("7,25"), variable, german());
    QCOMPARE(variable, Amount("7.25"));
}

void TestNumberText::writes_two_decimals_without_grouping_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("writable"); // at most 13 digits before the separator

    const QLocale de = german();
    const QLocale en = english();
    // clang-format off
    QTest::newRow("de grouping omitted") << de << "1234.5" << "1234,50" << true;
    QTest::newRow("de millions") << de << "1000000.05" << "1000000,05" << true;
    QTest::newRow("de negative") << de << "-3" << "-3,00" << true;
    // 2.499999 rounds at the second place to 2,50.
    QTest::newRow("de rounds up") << de << "2.499999" << "2,50" << true;
    QTest::newRow("de small") << de << "0.004" << "0,00" << true;
    // -0.004 rounds to zero, and the written zero carries no minus.
    QTest::newRow("de negative rounding to zero has no sign") << de << "-0.004" << "0,00" << true;
    QTest::newRow("en grouping omitted") << en << "1234.5" << "1234.50" << true;
    QTest::newRow("en negative") << en << "-33.333333" << "-33.33" << true;
    QTest::newRow("sv negative with a typed minus") << localeNamed("sv_SE") << "-5" << "-5,00" << true;
    QTest::newRow("fi negative with a typed minus") << localeNamed("fi_FI") << "-1234.5" << "-1234,50" << true;
    QTest::newRow("ch grouping omitted") << localeNamed("de_CH") << "12345.678" << "12345.68" << true;
    // 2.675 must be handled as the decimal it spells. As a binary double it lies just below the
    // tie and would round down to 2,67.
    QTest::newRow("de tie goes away from zero") << de << "2.675" << "2,68" << true;
    QTest::newRow("de negative tie goes away from zero") << de << "-2.675" << "-2,68" << true;
    QTest::newRow("de tie carries into the units") << de << "9.995" << "10,00" << true;
    QTest::newRow("de a hair below a tie") << de << "0.9949999999995" << "0,99" << true;
    QTest::newRow("ch tie") << localeNamed("de_CH") << "1.005" << "1.01" << true;
    QTest::newRow("de a half cent alone") << de << "0.005" << "0,01" << true;
    // Digits far past the second place still decide the rounding: here the 42nd decides down and
    // the 50th decides up.
    QTest::newRow("de a hair below a tie in the 42nd digit") << de << "2.67499999999999999999999999999999999999999" << "2,67" << true;
    QTest::newRow("de a hair above a tie in the 50th digit") << de << "2.675000000000000000000000000000000000000000000001" << "2,68" << true;
    QTest::newRow("de thirteen digits") << de << "-9999999999999.994" << "-9999999999999,99" << true;
    // Rounding carries 9999999999999.995 to 14 digits. The text is still written, but isWritable
    // is false, so writability is judged after rounding.
    QTest::newRow("de fourteen once rounded") << de << "9999999999999.995" << "10000000000000,00" << false;
    QTest::newRow("de huge") << de << "1e20" << "100000000000000000000,00" << false;
    // clang-format on
}

void TestNumberText::writes_two_decimals_without_grouping()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, value);
    QFETCH(QString, text);
    QFETCH(bool, writable);
    QCOMPARE(formatFixed2(Amount(value.toStdString()), locale), text);
    QCOMPARE(isWritable(Amount(value.toStdString())), writable);
}

void TestNumberText::signed_text_follows_the_unrounded_value_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("increase") << "50" << "+50,00";
    // A tiny positive value gets a plus although it writes as 0,00. A tiny negative one gets no
    // minus, like a negative value rounding to zero.
    QTest::newRow("tiny increase") << "1e-45" << "+0,00";
    QTest::newRow("no change") << "0" << "0,00";
    QTest::newRow("decrease") << "-33.3333" << "-33,33";
    QTest::newRow("tiny decrease") << "-0.001" << "0,00";
    // clang-format on
}

void TestNumberText::signed_text_follows_the_unrounded_value()
{
    QFETCH(QString, value);
    QFETCH(QString, text);
    QCOMPARE(formatSigned(Amount(value.toStdString()), german()), text);
}

void TestNumberText::key_filter_lets_through_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("accepted");

    const int dec = int(KeyFilter::Decimal);
    const int sig = int(KeyFilter::SignedDecimal);
    // clang-format off
    QTest::newRow("decimal") << german() << dec << QStringLiteral("0123456789,\b");
    QTest::newRow("signed decimal") << german() << sig << QStringLiteral("0123456789,-\b");
    QTest::newRow("whole number") << german() << int(KeyFilter::WholeNumber) << QStringLiteral("0123456789\b");
    QTest::newRow("ch decimal takes the point") << localeNamed("de_CH") << dec << QStringLiteral("0123456789,.\b");
    QTest::newRow("ch signed takes the point") << localeNamed("de_CH") << sig << QStringLiteral("0123456789,.-\b");
    QTest::newRow("ch whole refuses the point") << localeNamed("de_CH") << int(KeyFilter::WholeNumber) << QStringLiteral("0123456789\b");
    QTest::newRow("sv signed") << localeNamed("sv_SE") << sig << QStringLiteral("0123456789,-\b");
    QTest::newRow("fi signed") << localeNamed("fi_FI") << sig << QStringLiteral("0123456789,-\b");
    // clang-format on
}

void TestNumberText::key_filter_lets_through()
{
    QFETCH(QLocale, locale);
    QFETCH(int, filter);
    QFETCH(QString, accepted);
    const auto kind = static_cast<KeyFilter>(filter);
    // Every code from -200 to 399 is tried. A refused key comes back as 0, and an accepted one
    // comes back unchanged. Code 0 is expected to read as refused.
    for (int code = -200; code < 400; ++code) {
        auto keyAscii = static_cast<std::int16_t>(code);
        filterKeyPress(kind, keyAscii, locale);
        // The backspace code 8 is in every accepted set, so deleting works in every filter.
        const bool expected = code >= 0 && accepted.contains(QChar(code));
        QVERIFY2((keyAscii != 0) == expected, qPrintable(QStringLiteral("code %1").arg(code)));
        if (expected)
            QCOMPARE(keyAscii, static_cast<std::int16_t>(code));
    }
}

void TestNumberText::key_filter_refuses_every_other_code()
{
    // SignedDecimal refuses a German point, blanks, letters, umlauts, control keys, plus, percent
    // and the euro sign. KeyFilter::None lets every one of them through.
    for (const char16_t c : {u'.', u' ', u'a', u'Z', u'\r', u'\t', u'\x1b', u'+', u'%', u'ä', u'ß', u'€'}) {
        QVERIFY(!filterAccepts(KeyFilter::SignedDecimal, c, german()));
        QVERIFY(filterAccepts(KeyFilter::None, c));
    }
    // U+FF10 is a digit in Unicode, but only the ASCII digits pass.
    QVERIFY(!filterAccepts(KeyFilter::Decimal, char16_t(0xFF10), german())); // a full-width digit
}

void TestNumberText::whole_text_passes_only_if_every_character_does()
{
    QVERIFY(filterAcceptsAll(KeyFilter::Decimal, u"1,5"));
    // The point fails in German but passes in de_CH, where it is the decimal separator.
    QVERIFY(!filterAcceptsAll(KeyFilter::Decimal, u"1.5", german()));
    QVERIFY(filterAcceptsAll(KeyFilter::Decimal, u"1.5", localeNamed("de_CH")));
    QVERIFY(!filterAcceptsAll(KeyFilter::Decimal, u"-1"));
    QVERIFY(filterAcceptsAll(KeyFilter::SignedDecimal, u"-1,5"));
    QVERIFY(!filterAcceptsAll(KeyFilter::WholeNumber, u"12,0"));
    // A line end fails a whole-number text even after valid digits.
    QVERIFY(!filterAcceptsAll(KeyFilter::WholeNumber, u"12\n"));
    // An empty text passes, since it has no character that fails.
    QVERIFY(filterAcceptsAll(KeyFilter::WholeNumber, u""));
}

// What a person of the locale reads in a pasted text, written down by hand: the plain number that
// could have been typed, or "" where a person sees no number, or could mean two.
void TestNumberText::pasted_text_reads_as_a_person_of_the_locale_means_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("rate"); // a percentage or rate field, where a point or comma never groups
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("means");

    const QLocale de = german();
    const QLocale en = english();
    const QLocale at = localeNamed("de_AT");
    const QLocale ch = localeNamed("de_CH");
    const QLocale se = localeNamed("sv_SE");
    const QLocale fr = localeNamed("fr_FR");
    // U+202F groups digits in sv_SE and fr_FR. The last rows use it between the thousands.
    const QString narrow(QChar(0x202F)); // a narrow no-break space
    // clang-format off
    QTest::newRow("de grouped, euro after") << de << false << "1.234,56 €" << "1234,56";
    QTest::newRow("de euro before, blanks around") << de << false << "  € 1.234,56 " << "1234,56";
    QTest::newRow("de ISO code") << de << false << "EUR 12,50" << "12,50";
    QTest::newRow("de ISO code after") << de << false << "12,50 EUR" << "12,50";
    // A point after four digits cannot group thousands, so a person could read two numbers into it
    // and the text is refused.
    QTest::newRow("de first group of four") << de << false << "1234.567,89" << "";
    QTest::newRow("de point before any digit") << de << false << ".234,56" << "";
    QTest::newRow("de millions") << de << false << "-1.234.567,89" << "-1234567,89";
    // In a money field, "1.000" reads as 1000. In a rate field a point never groups, so "1.000 %"
    // is refused further down.
    QTest::newRow("de whole thousands") << de << false << "1.000" << "1000";
    QTest::newRow("de plus sign") << de << false << "+5" << "5";
    // A single plus is dropped, but a plus followed by a minus has no clear sign and is refused.
    QTest::newRow("de plus then minus") << de << false << "+-5" << "";
    QTest::newRow("de point as decimal") << de << false << "12.34" << "";
    QTest::newRow("de group of four") << de << false << "1.2345,6" << "";
    QTest::newRow("de group after the comma") << de << false << "1,234.5" << "";
    QTest::newRow("de leading zero group") << de << false << "0.500" << "";
    QTest::newRow("de two points, no group") << de << false << "1.23.4" << "";
    QTest::newRow("de trailing point") << de << false << "1.234." << "";
    // A foreign currency sign such as the dollar is refused, while the euro and EUR are dropped in
    // German.
    QTest::newRow("de dollar") << de << false << "$5" << "";
    QTest::newRow("de range") << de << false << "5-5" << "";
    QTest::newRow("de sign alone") << de << false << " € " << "";
    QTest::newRow("de rate with percent") << de << true << "3,125 %" << "3,125";
    QTest::newRow("de rate is no 3125 %") << de << true << "3.125" << "";
    QTest::newRow("de rate grouped") << de << true << "1.000 %" << "";
    QTest::newRow("at euro before, point groups") << at << false << "€ 1.234,56" << "1234,56";
    QTest::newRow("at own blank grouping") << at << false << "1 234,56" << "1234,56";
    // In de_CH the apostrophe groups thousands and CHF is the locale's own currency code.
    QTest::newRow("ch apostrophe, francs") << ch << false << "CHF 1'234.50" << "1234.50";
    QTest::newRow("ch comma is no decimal") << ch << false << "12,5" << "";
    QTest::newRow("en dollars") << en << false << "$1,234.56" << "1234.56";
    QTest::newRow("en comma no group") << en << false << "1,23" << "";
    // The euro is foreign in en_US, so the text is refused rather than reduced.
    QTest::newRow("en euro is foreign") << en << false << "1.234,56 €" << "";
    QTest::newRow("se own minus, kronor") << se << false << QChar(0x2212) + QStringLiteral("1 234,50 kr") << "-1234,50";
    QTest::newRow("se plus then own minus") << se << false << u'+' + QChar(0x2212) + QStringLiteral("5") << "";
    QTest::newRow("se narrow blank groups") << se << false << u'1' + narrow + QStringLiteral("234,50 kr") << "1234,50";
    QTest::newRow("fr narrow blank groups") << fr << false << u'1' + narrow + QStringLiteral("234,56 €") << "1234,56";
    // clang-format on
}

void TestNumberText::pasted_text_reads_as_a_person_of_the_locale_means()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, rate);
    QFETCH(QString, pasted);
    QFETCH(QString, means);
    // value_or turns no reading into "", which matches the rows where a person sees no number.
    QCOMPARE(reducePastedNumber(pasted, rate ? Holds::Rate : Holds::Money, locale).value_or(QString()),
             means);
}

QTEST_GUILESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
