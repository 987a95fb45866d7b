// The savings-plan window as a user meets it, and the switching between the calculator windows.
#include "app/controls.h"
#include "fields/amountfield.h"
#include "fields/styles.h"
#include "support/testsupport.h"
#include "support/typing.h"

#include <QPushButton>

using namespace rechnado;
using namespace rechnado::test;

namespace {
// Inputs in the order every four-value input list in this file follows. Loops pair kInputs[i] with
// inputs[i], so reordering this array misreads every data row.
const char *const kInputs[] = {"txtSparrate", "txtMalProJahr", "txtLaufzeit", "txtProzent"};
// Results in the order results() reads them and the expected lists and announcement arguments name
// them: sum paid in, balance, absolute gain, percent gain.
const char *const kResults[] = {"txtAnlagesumme", "txtEndsumme", "txtAbsGewinn", "txtProzGewinn"};
} // namespace

// QtTest runs init and cleanup around every test function and every data row, so each starts from
// a fresh Fixture with no presses, boxes or ends counted. Message boxes are recorded in
// platform.boxes and program ends counted in platform.ends, and the tests read both back.
class TestFrmSparplan : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void opens_with_twelve_deposits_and_disabled_results();
    void captions_and_tool_tips_data();
    void captions_and_tool_tips();
    void result_fields_have_their_fixed_look();
    void tab_order_never_stops_on_a_result();
    void fields_filter_as_their_kind_data();
    void fields_filter_as_their_kind();
    void enter_in_any_input_calculates_data();
    void enter_in_any_input_calculates();
    void worked_examples_data();
    void worked_examples();
    void results_follow_an_english_locale();
    void neu_keeps_the_deposits_per_year();
    void a_refusal_leaves_no_earlier_result_data();
    void a_refusal_leaves_no_earlier_result();
    void emptied_deposit_is_remembered();
    void counts_its_own_presses();
    void press_125_ends_without_calculating();
    void back_clears_and_returns_to_the_main_window();
    void a_return_trip_brings_the_default_back();
    void exit_and_close_box_end_the_program();
    void about_and_its_close_box_bring_the_savings_plan_back();

private:
    // Reaches the window through the fixture's program, so it is only usable between init and
    // cleanup while m_fx is set.
    frmSparplan &form() const { return m_fx->program.sparplan; }
    AmountField *field(const char *name) const { return control<AmountField>(form(), name); }
    QPushButton *button(const char *name) const { return control<QPushButton>(form(), name); }
    // Goes through replaceText so the field's own character filter applies;
    // fields_filter_as_their_kind depends on it.
    void enter(const char *name, const QString &text) const;
    // Each call is one press for the window's counter, whether or not the inputs are accepted, as
    // counts_its_own_presses shows.
    void press() const { button("cmdBerechnen")->click(); }
    QStringList results() const;

    // Owned here until cleanup moves it into Fixture::finish, which leaves it null until the next
    // init.
    std::unique_ptr<Fixture> m_fx;
};

void TestFrmSparplan::init()
{
    m_fx = std::make_unique<Fixture>();
    m_fx->program.rechnado.show();
    // Opens the savings window the way the main window's button does, and the check below confirms
    // the switch.
    m_fx->program.rechnado.cmdSparplan_Click();
    QCOMPARE(m_fx->program.visibleWindow(), QStringLiteral("Sparplan"));
    // Without an active window QApplication::focusWidget() is null, which would break the Tab and
    // Enter tests that send keys to it.
    form().window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form().window()));
}

void TestFrmSparplan::cleanup()
{
    // finish consumes the fixture and returns the name of any real modal dialog that opened; an
    // empty name means none did.
    const QString modal = Fixture::finish(std::move(m_fx));
    QVERIFY2(modal.isEmpty(), qPrintable(QStringLiteral("a real modal dialog opened: ") + modal));
}

void TestFrmSparplan::enter(const char *name, const QString &text) const
{
    replaceText(field(name), text);
}

QStringList TestFrmSparplan::results() const
{
    QStringList out;
    // Reading in kResults order lines the list up with the expected lists.
    for (const char *name : kResults)
        out << field(name)->text();
    return out;
}

void TestFrmSparplan::opens_with_twelve_deposits_and_disabled_results()
{
    // Only the deposits-per-year field starts filled.
    QCOMPARE(field("txtMalProJahr")->text(), QStringLiteral("12"));
    for (const char *name : {"txtSparrate", "txtLaufzeit", "txtProzent"})
        QCOMPARE(field(name)->text(), QString());
    for (const char *name : kResults) {
        QCOMPARE(field(name)->text(), QString());
        QVERIFY(!field(name)->isEnabled());
    }
    QCOMPARE(form().window()->windowTitle(), QStringLiteral(RECHNADO_PRODUCT_NAME));
    QCOMPARE(form().window()->size(), QSize(266, 324)); // 3990 x 4860 twips
    auto *tomato = control<Picture>(form(), "imgTomate");
    // Positions are compared in the picture's own left/top units; a return trip must bring back
    // this same 2300,570 start.
    QCOMPARE(QPointF(tomato->left(), tomato->top()), QPointF(2300, 570));
    // Last among its parent's children, which is the top of Qt's stacking order among siblings, so
    // it draws over the other controls.
    QCOMPARE(tomato->parentWidget()->children().last(), tomato);
}

void TestFrmSparplan::captions_and_tool_tips_data()
{
    // An empty caption or tool tip means the widget must carry none. shownText reads the caption
    // of labels, buttons and fields alike, so all share one row shape.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("toolTip");
    // clang-format off
    QTest::newRow("txtSparrate") << "txtSparrate" << "" << "periodischer Anlagebetrag (z.B. pro Monat)";
    QTest::newRow("txtMalProJahr") << "txtMalProJahr" << "12" << "Einzahlungen pro Jahr";
    QTest::newRow("txtLaufzeit") << "txtLaufzeit" << "" << "Anspardauer (Jahre)";
    QTest::newRow("txtProzent") << "txtProzent" << "" << "angenommene Verzinsung pro Jahr";
    QTest::newRow("txtAnlagesumme") << "txtAnlagesumme" << "" << "real eingezahlter Betrag";
    QTest::newRow("txtEndsumme") << "txtEndsumme" << "" << "Sparergebnis am Laufzeitende";
    QTest::newRow("txtAbsGewinn") << "txtAbsGewinn" << "" << "realer Gewinn durch Verzinsung (z.B. in DM / Euro)";
    QTest::newRow("txtProzGewinn") << "txtProzGewinn" << "" << "realer Gewinn durch Verzinsung (in Prozent)";
    QTest::newRow("cmdBerechnen") << "cmdBerechnen" << "Berechnen !" << "Berechnen";
    QTest::newRow("cmdNeu") << "cmdNeu" << "Neu" << "Felder löschen";
    QTest::newRow("cmdBack") << "cmdBack" << "<- Back" << "zurück zum Standard-Modus";
    QTest::newRow("cmdExit") << "cmdExit" << "Exit" << "Beenden";
    QTest::newRow("cmdAbout") << "cmdAbout" << "About" << "Über...";
    QTest::newRow("lblSparrate") << "lblSparrate" << "Sparrate" << "";
    QTest::newRow("lblMalProJahr") << "lblMalProJahr" << "Anz. Raten pro Jahr" << "";
    QTest::newRow("lblLaufzeit") << "lblLaufzeit" << "Laufzeit (Jahre)" << "";
    QTest::newRow("lblProzent") << "lblProzent" << "% pro Jahr" << "";
    QTest::newRow("lblAnlagesumme") << "lblAnlagesumme" << "Anlagesumme" << "";
    QTest::newRow("lblEndsumme") << "lblEndsumme" << "Endsumme" << "";
    QTest::newRow("lblAbsGewinn") << "lblAbsGewinn" << "Gewinn (abs.)" << "";
    QTest::newRow("lblProzGewinn") << "lblProzGewinn" << "Gewinn (%)" << "";
    // Joined to the literal by preprocessor string concatenation, so RECHNADO_SHOWN_VERSION must
    // expand to a string literal.
    QTest::newRow("lblVersion") << "lblVersion" << "Version " RECHNADO_SHOWN_VERSION << "";
    // clang-format on
}

void TestFrmSparplan::captions_and_tool_tips()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, toolTip);
    // Looked up by object name from the top-level window, so a renamed widget fails the QVERIFY
    // below instead of being dereferenced as null.
    QWidget *w = form().window()->findChild<QWidget *>(name);
    QVERIFY(w);
    QCOMPARE(shownText(w), caption);
    QCOMPARE(w->toolTip(), toolTip);
}

void TestFrmSparplan::result_fields_have_their_fixed_look()
{
    for (const char *name : kResults) {
        AmountField *f = field(name);
        QCOMPARE(f->backColour(), QColor(255, 255, 192));
        QCOMPARE(f->font().pointSizeF(), 13.5);
        QVERIFY(f->font().bold());
        QVERIFY(f->hasBorder());
        QVERIFY(f->isLocked());
        // ClickFocus is what keeps these fields out of the Tab chain checked in the next test.
        QCOMPARE(f->focusPolicy(), Qt::ClickFocus);
        // Only txtAbsGewinn takes the window-text colour from styles; the other three are fixed
        // black.
        QCOMPARE(f->foreColour(), QString::fromLatin1(name) == u"txtAbsGewinn"
                                      ? styles::colour(styles::kWindowText)
                                      : QColor(0, 0, 0));
    }
    QCOMPARE(field("txtAnlagesumme")->accessibleName(), QStringLiteral("Anlagesumme"));
}

void TestFrmSparplan::tab_order_never_stops_on_a_result()
{
    // Calculated first so the results are enabled. Disabled widgets are skipped by Tab anyway,
    // which would prove nothing.
    enter("txtSparrate", QStringLiteral("100"));
    enter("txtLaufzeit", QStringLiteral("10"));
    enter("txtProzent", QStringLiteral("5"));
    press(); // the results are enabled now, and still skipped
    QStringList names;
    field("txtSparrate")->setFocus(Qt::TabFocusReason);
    // Ten steps over nine stops: the tenth name shows the chain wraps from cmdAbout back to
    // txtSparrate.
    for (int i = 0; i < 10; ++i) {
        names << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(names, (QStringList{"txtSparrate", "txtMalProJahr", "txtLaufzeit", "txtProzent", "cmdBerechnen",
                                 "cmdNeu", "cmdBack", "cmdExit", "cmdAbout", "txtSparrate"}));
}

void TestFrmSparplan::fields_filter_as_their_kind_data()
{
    QTest::addColumn<QString>("name");
    // typed is what the user types; text is what the field keeps once its filter has dropped
    // refused characters.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("deposit takes a comma") << "txtSparrate" << "12,50" << "12,50";
    // Both the minus and the point are dropped, so "-1.5" keeps "15".
    QTest::newRow("deposit refuses minus and point") << "txtSparrate" << "-1.5" << "15";
    QTest::newRow("deposit has no length limit") << "txtSparrate" << "1234567890123456" << "1234567890123456";
    // Whole-number fields drop the comma, so "1,2" keeps "12".
    QTest::newRow("deposits per year: whole numbers") << "txtMalProJahr" << "1,2" << "12";
    QTest::newRow("term: whole numbers") << "txtLaufzeit" << "2,5-" << "25";
    QTest::newRow("interest takes a comma, no minus") << "txtProzent" << "-3,5" << "3,5";
    // clang-format on
}

void TestFrmSparplan::fields_filter_as_their_kind()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    // The data columns are QString but field() takes a C string, hence toLatin1. The temporary
    // lives to the end of the statement, which is long enough for the lookup.
    enter(name.toLatin1().constData(), typed);
    QCOMPARE(field(name.toLatin1().constData())->text(), text);
}

void TestFrmSparplan::enter_in_any_input_calculates_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("modifier");
    // One row per input with plain Enter, and a last row with keypad Enter, which Qt reports as
    // Key_Enter with KeypadModifier.
    for (const char *name : kInputs)
        QTest::newRow(name) << QString::fromLatin1(name) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << QStringLiteral("txtProzent") << int(Qt::KeypadModifier);
}

void TestFrmSparplan::enter_in_any_input_calculates()
{
    QFETCH(QString, name);
    QFETCH(int, modifier);
    // The yearly example: 1000 paid at the start of each of 3 years at 10% grows to 1100 + 1210 +
    // 1331 = 3641. That is a gain of 641 on 3000 paid in, 21,37%.
    enter("txtSparrate", QStringLiteral("1000"));
    enter("txtMalProJahr", QStringLiteral("1"));
    enter("txtLaufzeit", QStringLiteral("3"));
    enter("txtProzent", QStringLiteral("10"));
    QWidget *f = form().window()->findChild<QWidget *>(name);
    // The key goes to this field, so the same results for every row show that Enter calculates
    // from any input, not only from the last.
    f->setFocus();
    QTest::keyClick(f, Qt::Key_Enter, Qt::KeyboardModifiers(modifier));
    QCOMPARE(results(), (QStringList{"3000,00", "3641,00", "641,00", "21,37%"}));
}

void TestFrmSparplan::worked_examples_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("expected");
    // clang-format off
    QTest::newRow("yearly") << QStringList{"1000", "1", "3", "10"}
                            << QStringList{"3000,00", "3641,00", "641,00", "21,37%"};
    QTest::newRow("monthly, ten years") << QStringList{"100", "12", "10", "5"}
                                        << QStringList{"12000,00", "15499,21", "3499,21", "29,16%"};
    QTest::newRow("monthly, one year") << QStringList{"50", "12", "1", "6"}
                                       << QStringList{"600,00", "619,33", "19,33", "3,22%"};
    QTest::newRow("one deposit") << QStringList{"100", "1", "1", "2,5"}
                                 << QStringList{"100,00", "102,50", "2,50", "2,50%"};
    // 12,50 at 5% is 13,125 and the gain is 0,625; both halves round up, to 13,13 and 0,63.
    QTest::newRow("half cents round up") << QStringList{"12,50", "1", "1", "5"}
                                         << QStringList{"12,50", "13,13", "0,63", "5,00%"};
    // 130 at 13% over two yearly deposits gives 146,90 + 165,997 = 312,897, a gain of 52,897.
    // 52,897 / 260 is exactly 20,345%, which rounds up to 20,35%.
    QTest::newRow("a gain of a half percent cent") << QStringList{"130", "1", "2", "13"}
                                                   << QStringList{"260,00", "312,90", "52,90", "20,35%"};
    QTest::newRow("millions show whole") << QStringList{"10000", "12", "40", "8"}
                                         << QStringList{"4800000,00", "32418038,67", "27618038,67", "575,38%"};
    // 120 deposits of 0,12345678901 sum to 14,8148..., shown as 14,81.
    QTest::newRow("eleven places") << QStringList{"0,12345678901", "12", "10", "5"}
                                   << QStringList{"14,81", "19,13", "4,32", "29,16%"};
    QTest::newRow("a hair below a half cent") << QStringList{"448512051561,1353149485", "1", "2", "75,7613318103"}
                                              << QStringList{"897024103122,27", "2173856237215,26", "1276832134092,99", "142,34%"};
    // clang-format on
}

void TestFrmSparplan::worked_examples()
{
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, expected);
    for (int i = 0; i < 4; ++i)
        enter(kInputs[i], inputs[i]);
    press();
    QCOMPARE(results(), expected);
    for (const char *name : kResults) {
        QVERIFY(field(name)->isEnabled());
        // Must hold for every result, the millions row included, where the texts are widest.
        QVERIFY2(showsWhole(field(name)), name);
    }
    // The announcement names the four captions with the same formatted texts, in kResults order.
    QCOMPARE(announced(m_fx->program.sparplan),
             QStringLiteral("Anlagesumme %1, Endsumme %2, Gewinn (abs.) %3, Gewinn (%) %4")
                 .arg(expected[0], expected[1], expected[2], expected[3]));
    // A calculation with valid input raises no message box.
    QVERIFY(m_fx->platform.boxes.isEmpty());
}

void TestFrmSparplan::results_follow_an_english_locale()
{
    // While scope lives the english() locale is in force, so the monthly example's results show a
    // decimal point instead of a comma.
    LocaleScope scope(english());
    for (int i = 0; i < 4; ++i)
        enter(kInputs[i], QStringList{"100", "12", "10", "5"}[i]);
    press();
    QCOMPARE(results(), (QStringList{"12000.00", "15499.21", "3499.21", "29.16%"}));
}

void TestFrmSparplan::neu_keeps_the_deposits_per_year()
{
    // A value other than the default 12, so keeping it after Neu can be told apart from a fresh
    // window.
    enter("txtMalProJahr", QStringLiteral("4"));
    for (const char *name : {"txtSparrate", "txtLaufzeit", "txtProzent"})
        enter(name, QStringLiteral("10"));
    press();
    click(button("cmdNeu"));
    QCOMPARE(field("txtMalProJahr")->text(), QStringLiteral("4"));
    for (const char *name : {"txtSparrate", "txtLaufzeit", "txtProzent"})
        QCOMPARE(field(name)->text(), QString());
    for (const char *name : kResults) {
        QCOMPARE(field(name)->text(), QString());
        QVERIFY(!field(name)->isEnabled());
    }
    // The stored deposits-per-year value is 0 even though its field still shows 4, and the stored
    // balance is 0 as well.
    QCOMPARE(form().values().malProJahr, 0.0);
    QCOMPARE(form().values().endsumme, 0.0);
}

void TestFrmSparplan::a_refusal_leaves_no_earlier_result_data()
{
    QTest::addColumn<bool>("neuFirst"); // "Neu" between the earlier calculation and these inputs
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("shown"); // the results after the press; each enabled where it shows
    QTest::addColumn<QString>("sparrate");  // the deposit the window counts with after the press
    // Messages shared by several rows; none means no result shows beside the box.
    const QString missing = QStringLiteral("Alle linken Felder müssen ausgefüllt sein !");
    const QString digits = QStringLiteral("Eine Zahl hat zu viele Stellen !");
    const QStringList none(4, QString());
    // clang-format off
    QTest::newRow("no interest") << false << QStringList{"100", "12", "10", "0"} << missing << none << "100";
    // The stored deposit follows the 0 typed here, unlike the rows whose number is refused.
    QTest::newRow("no deposit") << false << QStringList{"0", "12", "10", "5"} << missing << none << "0";
    // After Neu there is no earlier interest, so the unreadable one has nothing behind it.
    QTest::newRow("unreadable interest after Neu") << true << QStringList{"100", "12", "10", ",,"} << missing << none << "100";
    // Even without Neu, the unreadable interest brings back neither the earlier 6 nor its results.
    QTest::newRow("unreadable interest is no earlier one") << false << QStringList{"100", "12", "10", "5,,5"} << missing << none << "100";
    // 365 deposits a year for 90 years makes 32850, above the 32767 the message names.
    QTest::newRow("too many deposits") << false << QStringList{"100", "365", "90", "5"}
                                       << QStringLiteral("Zu viele Einzahlungen: höchstens 32767 sind möglich !") << none << "100";
    // The 51-digit deposit is refused, so the stored deposit stays at the earlier 50.
    QTest::newRow("fifty-one digits are never stored") << false << QStringList{QString(51, u'9'), "12", "10", "5"}
                                                       << digits << none << "50";
    // The over-long interest is refused, while the deposit 7 from the same press is stored.
    QTest::newRow("twenty-one places are never stored") << false << QStringList{"7", "12", "10", "5,000000000000000000001"}
                                                        << digits << none << "7";
    // The one row where a result shows: the sum paid in, 1 times 32767, appears beside the
    // message, and the other three stay empty and disabled.
    QTest::newRow("a balance of 144 digits beside the sum paid in") << false << QStringList{"1", "1", "32767", "1"}
                                             << QStringLiteral("Das Ergebnis ist zu groß !") << QStringList{"32767,00", "", "", ""} << "1";
    // clang-format on
}

void TestFrmSparplan::a_refusal_leaves_no_earlier_result()
{
    QFETCH(bool, neuFirst);
    QFETCH(QStringList, inputs);
    QFETCH(QString, box);
    QFETCH(QStringList, shown);
    QFETCH(QString, sparrate);
    for (int i = 0; i < 4; ++i)
        enter(kInputs[i], QStringList{"50", "12", "1", "6"}[i]);
    press();
    if (neuFirst)
        click(button("cmdNeu"));
    for (int i = 0; i < 4; ++i)
        enter(kInputs[i], inputs[i]);
    QStringList atBox;
    // Runs while the box is up, capturing what the user sees beside it rather than what remains
    // after the press returns.
    m_fx->platform.onBox = [&](const Box &) { atBox = results(); };
    press();
    QCOMPARE(m_fx->platform.boxes.size(), 1);
    QCOMPARE(m_fx->platform.boxes[0].text, box);
    QCOMPARE(m_fx->platform.boxes[0].title, QStringLiteral("Fehler !"));
    QCOMPARE(m_fx->platform.boxes[0].icon, MsgIcon::Information);
    QCOMPARE(m_fx->platform.boxes[0].buttons, MsgButtons::Ok);
    QCOMPARE(atBox, shown); // what the user sees beside the message
    // A result field is enabled exactly when it shows text.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(field(kResults[i])->isEnabled(), !shown[i].isEmpty());
    // All four are read before the press stops: the term is this one, not the earlier; a number
    // with too many digits is never stored.
    QCOMPARE(form().values().laufzeit, Amount(inputs[2].toStdString()));
    QCOMPARE(form().values().sparrate, Amount(sparrate.toStdString()));
}

void TestFrmSparplan::emptied_deposit_is_remembered()
{
    for (int i = 0; i < 4; ++i)
        enter(kInputs[i], QStringList{"100", "12", "10", "5"}[i]);
    press();
    // The emptied field raises no box and gives the same results, so the earlier deposit is still
    // counted with. Typing 0 is refused instead.
    enter("txtSparrate", QString());
    press();
    QVERIFY(m_fx->platform.boxes.isEmpty());
    QCOMPARE(results(), (QStringList{"12000,00", "15499,21", "3499,21", "29,16%"}));
}

void TestFrmSparplan::counts_its_own_presses()
{
    // Every press here has empty inputs and is refused, yet each still counts.
    for (int i = 0; i < 15; ++i)
        press();
    // The counter belongs to this window; the main window's own counter stays 0.
    QCOMPARE(form().tomato().berechnungen, std::int16_t(15));
    QCOMPARE(m_fx->program.rechnado.tomato().berechnungen, std::int16_t(0));
    // The count title sits at index 14 and the missing-input refusal right after it at 15, so on
    // the fifteenth press the count box comes before the refusal.
    QCOMPARE(m_fx->platform.boxes[14].title, QStringLiteral("Berechnungen: 15"));
    QCOMPARE(m_fx->platform.boxes[15].text, QStringLiteral("Alle linken Felder müssen ausgefüllt sein !"));
    auto *tomato = control<Picture>(form(), "imgTomate");
    QCOMPARE(QPointF(tomato->left(), tomato->top()), QPointF(2301, 229)); // 15 legs: 3 of the fourth circuit
}

void TestFrmSparplan::press_125_ends_without_calculating()
{
    // 124 refused presses, then valid inputs, so the 125th press would calculate if it got that
    // far.
    for (int i = 0; i < 124; ++i)
        press();
    for (int i = 0; i < 4; ++i)
        enter(kInputs[i], QStringList{"100", "12", "10", "5"}[i]);
    QStringList atBox;
    m_fx->platform.onBox = [&](const Box &) { atBox = results(); };
    // Cleared so that the only box left is the one from the 125th press.
    m_fx->platform.boxes.clear();
    press();
    QCOMPARE(m_fx->platform.boxes.size(), 1);
    QCOMPARE(m_fx->platform.boxes[0].title, QStringLiteral("Berechnungen: 125"));
    // The fields are still empty while the count box is up, and the stored balance stays 0: this
    // press ends the program before calculating.
    QCOMPARE(atBox, QStringList(4, QString()));
    QVERIFY(!form().isLoaded());
    QCOMPARE(m_fx->platform.ends, 1);
    QCOMPARE(form().values().endsumme, 0.0);
}

void TestFrmSparplan::back_clears_and_returns_to_the_main_window()
{
    for (int i = 0; i < 4; ++i)
        enter(kInputs[i], QStringList{"100", "12", "10", "5"}[i]);
    press();
    click(button("cmdBack"));
    QCOMPARE(m_fx->program.visibleWindow(), QStringLiteral("Rechnado"));
    QVERIFY(!form().isLoaded());
    // Going back clears the stored values, yet the counter keeps its one press.
    QCOMPARE(form().values().sparrate, 0.0);
    QCOMPARE(form().values().prozGewinn, 0.0);
    QCOMPARE(form().tomato().berechnungen, std::int16_t(1));
}

void TestFrmSparplan::a_return_trip_brings_the_default_back()
{
    enter("txtMalProJahr", QStringLiteral("4"));
    press();
    press();
    form().cmdBack_Click();
    // Pending deletions run before the window is reopened, so the reopened window starts from a
    // new load.
    Program::flushDeletes();
    m_fx->program.rechnado.cmdSparplan_Click();
    // The 4 typed before is gone; the default 12 and the picture's start position are back.
    QCOMPARE(field("txtMalProJahr")->text(), QStringLiteral("12"));
    auto *tomato = control<Picture>(form(), "imgTomate");
    QCOMPARE(QPointF(tomato->left(), tomato->top()), QPointF(2300, 570));
    press();
    QCOMPARE(QPointF(tomato->left(), tomato->top()), QPointF(2301, 570));
    // Two presses before the trip and one after make 3: the counter survives the unload while the
    // picture's position does not.
    QCOMPARE(form().tomato().berechnungen, std::int16_t(3));
}

void TestFrmSparplan::exit_and_close_box_end_the_program()
{
    // Exit ends the program once and unloads the window.
    click(button("cmdExit"));
    QCOMPARE(m_fx->platform.ends, 1);
    QVERIFY(!form().isLoaded());
    // Reopened to check that the window's close box also ends the program, raising ends to 2 and
    // leaving no window visible.
    m_fx->program.rechnado.show();
    m_fx->program.rechnado.cmdSparplan_Click();
    form().window()->close();
    QCOMPARE(m_fx->platform.ends, 2);
    QCOMPARE(m_fx->program.visibleWindow(), QString());
}

void TestFrmSparplan::about_and_its_close_box_bring_the_savings_plan_back()
{
    for (int i = 0; i < 4; ++i)
        enter(kInputs[i], QStringList{"100", "12", "10", "5"}[i]);
    press();
    click(button("cmdAbout"));
    QCOMPARE(m_fx->program.visibleWindow(), QStringLiteral("About"));
    // About records "Sparplan" as its caller, and closing About returns to that window.
    QCOMPARE(modGlobals::aufrufer, QStringLiteral("Sparplan"));
    m_fx->program.about.window()->close();
    QCOMPARE(m_fx->program.visibleWindow(), QStringLiteral("Sparplan"));
    // Coming back keeps the inputs and results, and ends stays 0: closing About does not end the
    // program the way the savings window's own close box does.
    QCOMPARE(results(), (QStringList{"12000,00", "15499,21", "3499,21", "29,16%"}));
    QCOMPARE(field("txtSparrate")->text(), QStringLiteral("100"));
    QCOMPARE(m_fx->platform.ends, 0);
}

QTEST_MAIN(TestFrmSparplan)
#include "tst_frmsparplan.moc"
