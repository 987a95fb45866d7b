// The main window as a user meets it: offscreen, driven by keys and clicks, with every message box
// and every end of the program recorded.
#include "app/controls.h"
#include "fields/amountfield.h"
#include "fields/styles.h"
#include "support/testsupport.h"
#include "support/typing.h"

#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>

using namespace rechnado;
using namespace rechnado::test;
using namespace Qt::StringLiterals;

namespace {
// The five amount fields in the order used by every input, expected and texts() list: Betrag 1,
// Betrag 2, Prozent, Laufzeit, Zinssatz. fill() indexes this array by position, so a list passed
// to it holds at most five values. txtDiff is left out because it only ever shows a result.
const char *const kAmountFields[] = {"txtAnlagebetrag", "txtEndbetrag", "txtProzent", "txtLaufzeit",
                                     "txtZinssatz"};
}

// Each private slot is one Qt Test function, and a slot ending in _data supplies the rows for its
// namesake. init() and cleanup() run around every function and around every data row, so each
// check starts from a freshly built and shown program. The program state is reached through m_fx.
class TestFrmRechnado : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Builds a new fixture and brings the main window up, active and focused, before each test or
    // row.
    void init();
    // Hands the fixture over for teardown and fails the test if a real modal dialog was opened
    // instead of a recorded one.
    void cleanup();

    void opens_in_its_layout_look_data();
    void opens_in_its_layout_look();
    void window_is_fixed_and_centred();
    void fields_are_named_for_screen_readers();
    void tab_order_in_zu_mode();
    void tab_order_in_von_mode_skips_term_and_rate();
    void enter_in_any_field_presses_berechnen_data();
    void enter_in_any_field_presses_berechnen();

    void mode_label_switches_and_clears();
    void mode_key_switches_from_any_field_and_is_spoken();
    void two_mode_clicks_return_to_zu_with_everything_cleared();
    void neu_after_von_returns_to_zu();
    void clock_reads_moment_mal_until_the_first_tick();
    void clock_shows_short_date_and_long_time_data();
    void clock_shows_short_date_and_long_time();
    void clock_and_difference_toggle();

    void press_shows_results_data();
    void press_shows_results();
    void results_show_whole_data();
    void results_show_whole();
    void results_follow_the_locale_data();
    void results_follow_the_locale();
    void press_again_recomputes_a_former_result();
    void second_press_after_a_result_data();
    void second_press_after_a_result();
    void share_error_leaves_the_value_unflagged_and_the_next_press_finds_too_many();
    void a_refused_press_leaves_no_figure_of_an_earlier_one_data();
    void a_refused_press_leaves_no_figure_of_an_earlier_one();
    void an_open_box_blocks_every_press_data();
    void an_open_box_blocks_every_press();
    void result_style_stays_until_clear();

    void tomato_walks_one_leg_per_press();
    void tomato_moves_once_per_press_on_screen();
    void joke_boxes_come_at_their_counts();
    void press_125_ends_the_program_without_calculating();
    void neu_and_mode_reset_neither_counter_nor_tomato();

    void exit_ends_the_program_at_once();
    void close_box_ends_the_program();
    void members_survive_a_trip_to_the_savings_plan();
    void tomato_comes_back_at_its_start_and_walks_on();
    void about_trip_leaves_everything_as_it_was();

private:
    // Each helper looks a control up by object name under the main form each time it is called, so
    // it finds the live widget even after the window was unloaded and built again.
    AmountField *field(const char *name) const { return control<AmountField>(m_fx->program.rechnado, name); }
    Label *label(const char *name) const { return control<Label>(m_fx->program.rechnado, name); }
    QPushButton *button(const char *name) const { return control<QPushButton>(m_fx->program.rechnado, name); }
    Picture *tomato() const { return control<Picture>(m_fx->program.rechnado, "imgTomate"); }
    void enter(const char *name, const QString &text) const;
    void fill(const QStringList &texts) const;
    // Clicks the button directly, with no focus change or key. It therefore works whichever field
    // has focus.
    void press() const { button("cmdBerechnen")->click(); }
    QStringList texts() const;
    static bool inResultStyle(const AmountField *f);
    static bool inInputStyle(const AmountField *f);

    // Owns the fixture for one test or row. cleanup() moves it out, so it is null between
    // cleanup() and the next init().
    std::unique_ptr<Fixture> m_fx;
};

void TestFrmRechnado::init()
{
    // A new fixture per test keeps counters, the tomato position, recorded boxes and program ends
    // from leaking between tests.
    m_fx = std::make_unique<Fixture>();
    m_fx->program.rechnado.show();
    QVERIFY(m_fx->program.rechnado.isVisible());
    // Activation is awaited because several tests check the focus widget or send key clicks, and
    // these reach only an active window.
    m_fx->program.rechnado.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_fx->program.rechnado.window()));
}

void TestFrmRechnado::cleanup()
{
    // finish() takes ownership and returns the name of any real modal dialog it met; an empty text
    // means none opened.
    const QString modal = Fixture::finish(std::move(m_fx));
    QVERIFY2(modal.isEmpty(), qPrintable(QStringLiteral("a real modal dialog opened: ") + modal));
}

// Types the text; one longer than a field takes from typing is pasted.
void TestFrmRechnado::enter(const char *name, const QString &text) const
{
    // Text up to the length the field accepts from typing goes in key by key through replaceText.
    // Longer text, such as the twenty-place decimals in the data rows, would be cut off by typing,
    // so it is pasted instead.
    if (text.size() <= field(name)->typedMaxLength()) {
        replaceText(field(name), text);
        return;
    }
    field(name)->setFocus(Qt::TabFocusReason);
    // Everything is selected first so that the paste replaces the old text rather than inserting
    // into it.
    field(name)->selectAll();
    QGuiApplication::clipboard()->setText(text);
    QTest::keySequence(field(name), QKeySequence::Paste);
}

// Value i goes into field i of kAmountFields. Fields greyed out in von mode are skipped, so
// Laufzeit and Zinssatz values are ignored there. An empty string is still entered and so clears
// its field. Fields past the end of the list are left untouched.
void TestFrmRechnado::fill(const QStringList &values) const
{
    for (int i = 0; i < values.size(); ++i)
        if (field(kAmountFields[i])->isEnabled())
            enter(kAmountFields[i], values[i]);
}

// Gives the five amount fields' texts in kAmountFields order, without txtDiff, for comparison
// against expected lists.
QStringList TestFrmRechnado::texts() const
{
    QStringList out;
    for (const char *name : kAmountFields)
        out << field(name)->text();
    return out;
}

// A result needs all six conditions: pale yellow background, no border, a nominal 14-point size,
// an actual font of at most 14 points, bold, and locked against editing.
bool TestFrmRechnado::inResultStyle(const AmountField *f)
{
    // 14 points as the look asks; a text too wide for them is shown smaller, still bold.
    return f->backColour() == QColor(255, 255, 192) && !f->hasBorder() && f->fontSize() == 14.0 &&
           f->font().pointSizeF() <= 14.0 && f->font().bold() && f->isLocked();
}

// Input style also requires the field to be enabled. A field greyed out in von mode therefore
// never counts as an input field, even if its colours match.
bool TestFrmRechnado::inInputStyle(const AmountField *f)
{
    return f->backColour() == styles::windowBackground() && f->hasBorder() &&
           f->font().pointSizeF() == 12.0 && !f->font().bold() && !f->isLocked() && f->isEnabled();
}

// One row per control, giving its object name, the caption it shows on opening and its tooltip; an
// empty tooltip column means no tooltip at all. The clock row expects the text shown before the
// timer first fires.
void TestFrmRechnado::opens_in_its_layout_look_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("toolTip");

    // clang-format off
    QTest::newRow("Der") << "lblDer" << "Der" << "";
    QTest::newRow("Rechnado") << "lblRechnado" << "Rechnado" << "";
    // The version macro is joined to the literal at compile time, so the expected caption follows
    // whatever version is built in.
    QTest::newRow("Version") << "lblVersion" << "Version " RECHNADO_SHOWN_VERSION << "";
    QTest::newRow("Betrag 1") << "lblBetrag1" << "Betrag 1" << "";
    QTest::newRow("clock caption") << "lblDiff" << "Datum / Uhrzeit" << "";
    QTest::newRow("clock") << "lblDateTime" << " Moment mal ..." << "Aktuelle Zeit und Datum";
    QTest::newRow("Betrag 2") << "lblBetrag2" << "Betrag 2" << "";
    QTest::newRow("Laufzeit") << "lblLaufzeit" << "Laufzeit" << "";
    QTest::newRow("Prozent") << "lblProzent" << "% Prozent" << "";
    QTest::newRow("Zinssatz") << "lblZinssatz" << "Zinssatz" << "";
    QTest::newRow("mode") << "lblVonZu" << "1  zu  2"
                          << "Klicken, wenn  \" Betrag 1 \"  VON  \" Betrag 2 \"  berechnet werden soll.";
    QTest::newRow("Sparplan") << "cmdSparplan" << "Sparplan" << "zum Sparplan-Modus";
    QTest::newRow("About") << "cmdAbout" << "About" << "Über...";
    QTest::newRow("Neu") << "cmdNeu" << "Neu" << "Felder löschen";
    QTest::newRow("Berechnen") << "cmdBerechnen" << "Berechnen !" << "Berechnen";
    QTest::newRow("Exit") << "cmdExit" << "Exit" << "Beenden";
    QTest::newRow("txtAnlagebetrag") << "txtAnlagebetrag" << "" << "Basisbetrag / Anlagesumme / Netto";
    QTest::newRow("txtEndbetrag") << "txtEndbetrag" << "" << "Zielbetrag / Brutto";
    QTest::newRow("txtProzent") << "txtProzent" << ""
                                << "Prozentsatz (gesamt) / Steuersatz / prozentuale Veränderung";
    QTest::newRow("txtLaufzeit") << "txtLaufzeit" << "" << "Laufzeit (Jahre, Monate... )";
    QTest::newRow("txtZinssatz") << "txtZinssatz" << "" << "Zinssatz pro Laufzeit-Einheit ( pro Jahr / pro Monat )";
    QTest::newRow("txtDiff") << "txtDiff" << "" << "Differenz zwischen Betrag 1 und Betrag 2";
    // clang-format on
}

// The lookup runs over the whole window, not just the main form's named controls, so labels,
// buttons and fields are all found by object name. shownText reads whatever kind of caption the
// widget has.
void TestFrmRechnado::opens_in_its_layout_look()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, toolTip);

    QWidget *w = m_fx->program.rechnado.window()->findChild<QWidget *>(name);
    QVERIFY(w);
    QCOMPARE(shownText(w), caption);
    QCOMPARE(w->toolTip(), toolTip);
}

void TestFrmRechnado::window_is_fixed_and_centred()
{
    FormWindow *w = m_fx->program.rechnado.window();
    QCOMPARE(w->windowTitle(), QStringLiteral(RECHNADO_PRODUCT_NAME));
    // Twips convert at 15 per pixel here: 3990 / 15 = 266 and 4140 / 15 = 276.
    QCOMPARE(w->size(), QSize(266, 276)); // 3990 x 4140 twips
    // Equal minimum and maximum sizes leave the user no way to resize the window.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!w->windowIcon().isNull());
    // The centre is compared within one pixel because halving an odd free space rounds.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(qAbs(w->geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(w->geometry().center().y() - screen.center().y()) <= 1);

    // Controls in the frame are placed relative to it: txtProzent at (60 + 180, 2760) twips.
    QCOMPARE(field("txtProzent")->mapTo(w, QPoint(0, 0)), QPoint(16, 184));
    QCOMPARE(field("txtAnlagebetrag")->geometry(), QRect(16, 88, 105, 25));
    QVERIFY(!field("txtDiff")->isVisible());
    // left() and top() report the tomato's position in twips, not pixels.
    QCOMPARE(tomato()->left(), 2300.0);
    QCOMPARE(tomato()->top(), 570.0);
    // The tomato lies over the title block; the frame behind everything.
    QWidget *frame = w->findChild<QWidget *>(QStringLiteral("fraEingabe"));
    // Qt paints later children over earlier ones. The tomato being the frame's last child puts it
    // on top, and the frame being the window's first direct child puts it beneath every sibling.
    QCOMPARE(frame->children().last(), tomato());
    QCOMPARE(w->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).first(), frame);
    // Green marks zu mode; the mode tests check the switch to red in von mode and back.
    QCOMPARE(label("lblVonZu")->palette().color(QPalette::Window), QColor(0, 192, 0));
}

// Each field carries the caption of its label as its accessible name, and the Zinssatz field
// carries its tooltip text as its description. The label's buddy link lets a screen reader and
// mnemonic navigation tie the caption to its field.
void TestFrmRechnado::fields_are_named_for_screen_readers()
{
    QCOMPARE(field("txtAnlagebetrag")->accessibleName(), QStringLiteral("Betrag 1"));
    QCOMPARE(field("txtProzent")->accessibleName(), QStringLiteral("% Prozent"));
    QCOMPARE(field("txtZinssatz")->accessibleDescription(),
             QStringLiteral("Zinssatz pro Laufzeit-Einheit ( pro Jahr / pro Monat )"));
    QCOMPARE(field("txtDiff")->accessibleName(), QStringLiteral("Betrag 2 - Betrag 1"));
    QCOMPARE(label("lblBetrag2")->buddy(), field("txtEndbetrag"));
}

namespace {
// Gives focus to start as if by Tab, then records the focused widget's name before each Tab press.
// The first name is therefore the start, and `steps` names cover steps - 1 moves.
QStringList tabWalk(QWidget *start, int steps)
{
    QStringList names;
    start->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < steps; ++i) {
        names << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return names;
}
} // namespace

void TestFrmRechnado::tab_order_in_zu_mode()
{
    // The window must open with focus already in Betrag 1, before any Tab.
    QCOMPARE(QApplication::focusWidget(), field("txtAnlagebetrag"));
    // Eleven steps over ten focusable controls end back at Betrag 1, which shows that the order
    // wraps round.
    QCOMPARE(
        tabWalk(field("txtAnlagebetrag"), 11),
        (QStringList{"txtAnlagebetrag", "txtEndbetrag", "txtProzent", "txtLaufzeit", "txtZinssatz",
                     "cmdBerechnen", "cmdNeu", "cmdSparplan", "cmdExit", "cmdAbout", "txtAnlagebetrag"}));
}

void TestFrmRechnado::tab_order_in_von_mode_skips_term_and_rate()
{
    // Von mode disables Laufzeit and Zinssatz, so Tab passes over them. Nine steps over eight
    // controls wrap back to the start.
    m_fx->program.rechnado.lblVonZu_Click();
    QCOMPARE(tabWalk(field("txtAnlagebetrag"), 9),
             (QStringList{"txtAnlagebetrag", "txtEndbetrag", "txtProzent", "cmdBerechnen", "cmdNeu",
                          "cmdSparplan", "cmdExit", "cmdAbout", "txtAnlagebetrag"}));
}

// One row per amount field with Return, plus one row with the keypad's Enter key on txtProzent,
// which arrives with KeypadModifier set.
void TestFrmRechnado::enter_in_any_field_presses_berechnen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("keypad");
    for (const char *name : kAmountFields)
        QTest::newRow(name) << QString::fromLatin1(name) << false;
    QTest::newRow("keypad Enter") << QStringLiteral("txtProzent") << true;
}

void TestFrmRechnado::enter_in_any_field_presses_berechnen()
{
    QFETCH(QString, name);
    QFETCH(bool, keypad);
    enter("txtAnlagebetrag", QStringLiteral("100"));
    enter("txtProzent", QStringLiteral("19"));
    // The row's field is found by name among all AmountFields, so even txtEndbetrag, where the
    // result lands, takes the key.
    AmountField *f = m_fx->program.rechnado.window()->findChild<AmountField *>(name);
    f->setFocus();
    if (keypad)
        QTest::keyClick(f, Qt::Key_Enter, Qt::KeypadModifier);
    else
        QTest::keyClick(f, Qt::Key_Return);
    // A counter of exactly 1 shows the key caused one press and no more. 100 plus 19 % gives
    // 119,00.
    QCOMPARE(m_fx->program.rechnado.tomato().berechnungen, std::int16_t(1));
    QCOMPARE(field("txtEndbetrag")->text(), QStringLiteral("119,00"));
}

// A press first gives fields, a result style and a difference, so that the click can be seen to
// clear all of them. Afterwards von mode shows its own caption, colour and tooltip, greys the term
// and rate fields with their labels, and leaves Prozent enabled.
void TestFrmRechnado::mode_label_switches_and_clears()
{
    fill({QStringLiteral("100"), QString(), QStringLiteral("19")});
    press();
    click(label("lblVonZu"));
    QVERIFY(m_fx->program.rechnado.isVonMode());
    QVERIFY(!m_fx->program.rechnado.isZuMode());
    QCOMPARE(label("lblVonZu")->text(), QStringLiteral("1 von 2"));
    QCOMPARE(label("lblVonZu")->palette().color(QPalette::Window), QColor(255, 128, 128));
    QCOMPARE(label("lblVonZu")->toolTip(),
             QStringLiteral("Klicken, wenn  von \" Betrag 1 \"  ZU  \" Betrag 2 \"  berechnet werden soll."));
    for (const char *name : {"txtLaufzeit", "txtZinssatz"})
        QVERIFY(!field(name)->isEnabled());
    QVERIFY(!label("lblLaufzeit")->isEnabled());
    QVERIFY(!label("lblZinssatz")->isEnabled());
    QVERIFY(label("lblProzent")->isEnabled());
    QCOMPARE(texts(), QStringList(5, QString()));
    QVERIFY(inInputStyle(field("txtEndbetrag")));
    QVERIFY(!field("txtDiff")->isVisible());
    QCOMPARE(label("lblDiff")->text(), QStringLiteral("Datum / Uhrzeit"));
}

void TestFrmRechnado::mode_key_switches_from_any_field_and_is_spoken()
{
    enter("txtProzent", QStringLiteral("19"));
    // Ctrl+M is sent to a field rather than to the label, so the shortcut reaches the window from
    // wherever focus is. It also clears the 19 just typed, while focus stays in txtProzent.
    QTest::keyClick(field("txtProzent"), Qt::Key_M, Qt::ControlModifier);
    QVERIFY(m_fx->program.rechnado.isVonMode());
    // A greyed field takes no screen reader's edit either.
    QAccessible::queryAccessibleInterface(field("txtZinssatz"))
        ->editableTextInterface()
        ->insertText(0, u"-"_s);
    QCOMPARE(field("txtZinssatz")->text(), QString());
    QCOMPARE(field("txtProzent")->text(), QString());
    QVERIFY(field("txtProzent")->hasFocus());
    QCOMPARE(announced(m_fx->program.rechnado), QStringLiteral("Modus 1 von 2"));
    // A screen reader reads the key in the label's description and can press the label itself.
    QAccessibleInterface *mode = QAccessible::queryAccessibleInterface(label("lblVonZu"));
    QVERIFY(mode->text(QAccessible::Description).endsWith(QStringLiteral(" Tastenkürzel: Strg+M")));
    // The label's press action switches back to zu mode just as a mouse click would, and announces
    // the new mode.
    mode->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(m_fx->program.rechnado.isZuMode());
    QCOMPARE(announced(m_fx->program.rechnado), QStringLiteral("Modus 1  zu  2"));
    // Held down, the key repeats, marked as a repeat or, as an X server repeats it, as a release and a
    // press of the same moment; the mode switches once.
    for (const bool repeat : {false, true, true})
        QTest::simulateEvent(field("txtProzent"), true, Qt::Key_M, Qt::ControlModifier, QString(), repeat);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_M, Qt::ControlModifier);
    release.setTimestamp(5000);
    QApplication::sendEvent(field("txtProzent"), &release);
    qt_sendShortcutOverrideEvent(field("txtProzent"), 5000, Qt::Key_M, Qt::ControlModifier);
    QVERIFY(m_fx->program.rechnado.isVonMode());
}

// One press with 100 and 19 % leaves a result, a difference, a counter of 1 and a moved tomato.
// Two mode clicks then have to clear all the fields, values, result flags and the difference, and
// restore black text in Prozent. The counter and the tomato position must stay as they were.
void TestFrmRechnado::two_mode_clicks_return_to_zu_with_everything_cleared()
{
    fill({QStringLiteral("100"), QString(), QStringLiteral("19")});
    press();
    const double left = tomato()->left();
    m_fx->program.rechnado.lblVonZu_Click();
    m_fx->program.rechnado.lblVonZu_Click();
    QVERIFY(m_fx->program.rechnado.isZuMode());
    QCOMPARE(label("lblVonZu")->text(), QStringLiteral("1  zu  2"));
    QCOMPARE(label("lblVonZu")->palette().color(QPalette::Window), QColor(0, 192, 0));
    for (const char *name : kAmountFields)
        QVERIFY2(inInputStyle(field(name)) && field(name)->text().isEmpty(), name);
    QCOMPARE(field("txtProzent")->foreColour(), QColor(0, 0, 0));
    for (Field f :
         {Field::Anlagebetrag, Field::Endbetrag, Field::Prozent, Field::Laufzeit, Field::Zinssatz}) {
        QCOMPARE(m_fx->program.rechnado.value(f), 0.0);
        QVERIFY(!m_fx->program.rechnado.isResult(f));
    }
    QCOMPARE(m_fx->program.rechnado.lastDifference(), 0.0);
    QCOMPARE(m_fx->program.rechnado.tomato().berechnungen, std::int16_t(1));
    QCOMPARE(tomato()->left(), left);
}

void TestFrmRechnado::neu_after_von_returns_to_zu()
{
    // Neu in von mode resets to zu and enables the term and rate fields and their labels again.
    m_fx->program.rechnado.lblVonZu_Click();
    click(button("cmdNeu"));
    QVERIFY(m_fx->program.rechnado.isZuMode());
    QCOMPARE(label("lblVonZu")->text(), QStringLiteral("1  zu  2"));
    QVERIFY(field("txtLaufzeit")->isEnabled() && field("txtZinssatz")->isEnabled());
    QVERIFY(label("lblLaufzeit")->isEnabled() && label("lblZinssatz")->isEnabled());
}

void TestFrmRechnado::clock_reads_moment_mal_until_the_first_tick()
{
    // The clock timer is found by name in the window and must already be running at one-second
    // intervals.
    QTimer *timer = m_fx->program.rechnado.window()->findChild<QTimer *>(QStringLiteral("Timer1"));
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    QCOMPARE(label("lblDateTime")->text(), QStringLiteral(" Moment mal ..."));
    // The wait allows up to 1500 ms, so that one 1000 ms tick can come in. The expected text then
    // has date and time on two lines separated by CR LF.
    QVERIFY(QTest::qWaitFor([this] { return label("lblDateTime")->text() != u" Moment mal ..."; }, 1500));
    QCOMPARE(label("lblDateTime")->text(), QStringLiteral("07.12.26\r\n09:05:03"));
    QCOMPARE(label("lblDateTime")->font().pointSizeF(), 8.25); // two lines in its own font
}

// Each row sets a locale and a time of day and gives the two-line text the clock must show, in
// both 24-hour and 12-hour forms.
void TestFrmRechnado::clock_shows_short_date_and_long_time_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("text");
    QTest::newRow("de") << german() << QTime(9, 5, 3) << "07.12.26\r\n09:05:03";
    QTest::newRow("en") << english() << QTime(9, 5, 3) << "12/7/26\r\n9:05:03 AM";
    QTest::newRow("en evening") << english() << QTime(22, 59, 41) << "12/7/26\r\n10:59:41 PM";
    QTest::newRow("uz without the zone's brackets")
        << QLocale(u"uz_UZ"_s) << QTime(22, 59, 41) << "07/12/26\r\n22:59:41";
}

void TestFrmRechnado::clock_shows_short_date_and_long_time()
{
    QFETCH(QLocale, locale);
    QFETCH(QTime, time);
    QFETCH(QString, text);
    // The locale applies only for this row's scope.
    LocaleScope scope(locale);
    // The time is set and the timer handler called directly, so no real second has to pass.
    m_fx->platform.clock.setTime(time);
    m_fx->program.rechnado.Timer1_Timer();
    QLabel *clock = label("lblDateTime");
    // Qt's locale data from CLDR 42 on (Qt 6.8 here, not Qt 6.4) puts a narrow no-break space before
    // AM and PM (CLDR-14032): to a reader the same space.
    QCOMPARE(QString(clock->text()).replace(u'\u202F', u' '), text);
    // Whole, in its two lines.
    const QFontMetrics metrics(clock->font());
    // The text is measured with word wrap inside the label's contents rectangle. Fitting the
    // width, and staying under three line heights and within the height, means both lines show in
    // full with nothing clipped.
    const QRect needed = metrics.boundingRect(clock->contentsRect(),
                                              int(clock->alignment()) | Qt::TextWordWrap, clock->text());
    QVERIFY(needed.width() <= clock->contentsRect().width());
    QVERIFY(needed.height() < 3 * metrics.height() && needed.height() <= clock->contentsRect().height());
}

void TestFrmRechnado::clock_and_difference_toggle()
{
    // Clicking the clock swaps it for the difference field and changes the caption above. The
    // difference is empty because nothing has been calculated.
    click(label("lblDateTime"));
    QVERIFY(!label("lblDateTime")->isVisible());
    QVERIFY(field("txtDiff")->isVisible());
    QCOMPARE(field("txtDiff")->text(), QString());
    QCOMPARE(label("lblDiff")->text(), QStringLiteral("Betrag 2 - Betrag 1"));
    // Moving the platform clock on a minute and firing the timer while the clock is hidden shows,
    // once the clock comes back, that it was updated while out of sight: 09:05:03 becomes
    // 09:06:03.
    m_fx->platform.clock = m_fx->platform.clock.addSecs(60);
    m_fx->program.rechnado.Timer1_Timer(); // the hidden clock goes on
    click(field("txtDiff"));
    QVERIFY(label("lblDateTime")->isVisible());
    QVERIFY(!field("txtDiff")->isVisible());
    QCOMPARE(label("lblDiff")->text(), QStringLiteral("Datum / Uhrzeit"));
    QCOMPARE(label("lblDateTime")->text(), QStringLiteral("07.12.26\r\n09:06:03"));
}

// A row gives the mode, up to five typed values, the five texts expected after one press, the
// difference, Prozent's text colour and the text of the error box; an empty box column means no
// box. Examples: 1000 at 5 % for 10 periods gives 1000 × 1,05^10 = 1628,89, a total change of
// 62,89 %. Doubling in 10 periods needs 2^(1/10) − 1 = 7,18 % per period. At 5 %, doubling takes
// ln 2 / ln 1,05 = 14,21 periods.
void TestFrmRechnado::press_shows_results_data()
{
    QTest::addColumn<bool>("von");
    QTest::addColumn<QStringList>("input");    // Betrag 1, Betrag 2, Prozent, Laufzeit, Zinssatz
    QTest::addColumn<QStringList>("expected"); // the five texts after the press
    QTest::addColumn<QString>("diff");         // txtDiff, "" when DiffCalc does not run
    QTest::addColumn<QString>("prozentColour");
    QTest::addColumn<QString>("box");

    const QString werteFehlen = QStringLiteral("Werte fehlen, oder sind falsch !");
    const QString anteil = QStringLiteral("Sie wollen einen größeren Anteil von einem kleineren berechnen !");
    const QString unmoeglich = QStringLiteral("Mit diesen Werten ist keine Berechnung möglich !");
    const QString zuGross = QStringLiteral("Das Ergebnis ist zu groß !");
    using L = QStringList;
    // clang-format off
    QTest::newRow("gross from net") << false << L{"100", "", "19"} << L{"100", "119,00", "19", "", ""} << "+19,00"
                                    << "black" << "";
    QTest::newRow("net from gross") << false << L{"", "119", "19"} << L{"100,00", "119", "19", "", ""} << "+19,00"
                                    << "black" << "";
    QTest::newRow("compound interest") << false << L{"1000", "", "", "10", "5"}
                                       << L{"1000", "1628,89", "+62,89%", "10", "5"} << "+628,89" << "green" << "";
    QTest::newRow("rate") << false << L{"1000", "2000", "", "10", ""} << L{"1000", "2000", "+100,00%", "10", "7,18%"}
                          << "+1000,00" << "green" << "";
    QTest::newRow("present value") << false << L{"", "2000", "", "10", "5"}
                                   << L{"1227,83", "2000", "+62,89%", "10", "5"} << "+772,17" << "green" << "";
    QTest::newRow("term") << false << L{"1000", "2000", "", "", "5"} << L{"1000", "2000", "+100,00%", "14,21", "5"}
                          << "+1000,00" << "green" << "";
    QTest::newRow("rate from total") << false << L{"", "", "100", "10", ""} << L{"", "", "100", "10", "7,18%"} << ""
                                     << "black" << "";
    QTest::newRow("total from rate") << false << L{"", "", "", "10", "5"} << L{"", "", "62,89%", "10", "5"} << ""
                                     << "black" << "";
    QTest::newRow("term from total") << false << L{"", "", "100", "", "5"} << L{"", "", "100", "14,21", "5"} << ""
                                     << "black" << "";
    QTest::newRow("rate then gross") << false << L{"1000", "", "100", "10", ""}
                                     << L{"1000", "2000,00", "100", "10", "7,18%"} << "+1000,00" << "black" << "";
    QTest::newRow("rate then net") << false << L{"", "2000", "100", "10", ""}
                                   << L{"1000,00", "2000", "100", "10", "7,18%"} << "+1000,00" << "black" << "";
    // A computed change is green when positive and red when zero or negative: 150 to 100 is −50 /
    // 150 = −33,33 %. A typed Prozent stays black.
    QTest::newRow("increase") << false << L{"100", "150"} << L{"100", "150", "+50,00%", "", ""} << "+50,00" << "green"
                              << "";
    QTest::newRow("decrease") << false << L{"150", "100"} << L{"150", "100", "-33,33%", "", ""} << "-50,00" << "red"
                              << "";
    QTest::newRow("no change is red") << false << L{"100", "100"} << L{"100", "100", "0,00%", "", ""} << "0,00"
                                      << "red" << "";
    QTest::newRow("tiny increase is green") << false << L{"100", "100,001"} << L{"100", "100,001", "+0,00%", "", ""}
                                            << "+0,00" << "green" << "";
    QTest::newRow("difference in double precision") << false << L{"1", "1000001,05"}
                                                    << L{"1", "1000001,05", "+100000005,00%", "", ""}
                                                    << "+1000000,05" << "green" << "";
    // A typed 0 in Betrag 2 is treated like an empty field and is computed over: 100 + 10 % =
    // 110,00.
    QTest::newRow("zero counts as wanted") << false << L{"100", "0", "10"} << L{"100", "110,00", "10", "", ""}
                                           << "+10,00" << "black" << "";
    // 2,50 × 1,07 = 2,675, and the exact half cent rounds up to 2,68.
    QTest::newRow("half cent of VAT rounds up") << false << L{"2,50", "", "7"} << L{"2,50", "2,68", "7", "", ""}
                                               << "+0,18" << "black" << "";
    QTest::newRow("half cent of interest rounds up") << false << L{"100,50", "", "1"}
                                                     << L{"100,50", "101,51", "1", "", ""} << "+1,01" << "black" << "";
    // 1234567,125 × 1000001 = 1234568359567,125, and the exact half rounds up to ,13 even beyond a
    // billion.
    QTest::newRow("exact tie beyond a billion") << false << L{"1234567,125", "", "100000000"}
        << L{"1234567,125", "1234568359567,13", "100000000", "", ""} << "+1234567125000,00" << "black" << "";
    // The exact product is 101056248487,3045. It must round once, to ,30, and not to ,305 first
    // and then ,31.
    QTest::newRow("no second rounding") << false << L{"89867717641", "", "12,45"}
        << L{"89867717641", "101056248487,30", "12,45", "", ""} << "+11188530846,30" << "black" << "";
    QTest::newRow("difference of a half cent") << false << L{"1,50", "", "1"} << L{"1,50", "1,52", "1", "", ""}
        << "+0,02" << "black" << "";
    QTest::newRow("difference of a half cent past 100 %") << false << L{"35,3", "", "585"}
        << L{"35,3", "241,81", "585", "", ""} << "+206,51" << "black" << "";
    // The difference agrees with the amounts shown: 10,17 − 9,50 = 0,67.
    QTest::newRow("difference reads as the amounts") << false << L{"9,50", "", "7"} << L{"9,50", "10,17", "7", "", ""}
        << "+0,67" << "black" << "";
    QTest::newRow("von half cent") << true << L{"", "100,50", "1"} << L{"1,01", "100,50", "1", "", ""} << "+99,50"
                                   << "black" << "";
    QTest::newRow("von share") << true << L{"50", "200"} << L{"50", "200", "+25,00%", "", ""} << "+150,00" << "green"
                               << "";
    QTest::newRow("von part") << true << L{"", "200", "25"} << L{"50,00", "200", "25", "", ""} << "+150,00" << "black"
                              << "";
    QTest::newRow("von whole") << true << L{"50", "", "25"} << L{"50", "200,00", "25", "", ""} << "+150,00" << "black"
                               << "";
    QTest::newRow("von exactly 100") << true << L{"200", "200"} << L{"200", "200", "+100,00%", "", ""} << "0,00"
                                     << "green" << "";
    // In von mode 300 of 200 is 150 %. The share is shown, but the box explains that the part
    // exceeds the whole and no difference appears.
    QTest::newRow("von share too large") << true << L{"300", "200"} << L{"300", "200", "150,00%", "", ""} << ""
                                         << "black" << anteil;
    QTest::newRow("all empty") << false << L{} << L{"", "", "", "", ""} << "" << "black" << werteFehlen;
    QTest::newRow("too many values") << false << L{"100", "119", "19"} << L{"100", "119", "19", "", ""} << ""
                                     << "black" << werteFehlen;
    QTest::newRow("two commas read as nothing") << false << L{"1,,5", "", "19"} << L{"1,,5", "", "19", "", ""} << ""
                                                << "black" << werteFehlen;
    QTest::newRow("minus between digits") << false << L{"100", "", "1-9"} << L{"100", "", "1-9", "", ""} << ""
                                          << "black" << werteFehlen;
    // −100 % makes the factor 1 − 1 = 0, so there is nothing to divide Betrag 2 by.
    QTest::newRow("divisor of zero") << false << L{"", "119", "-100"} << L{"", "119", "-100", "", ""} << ""
                                     << "black" << unmoeglich;
    QTest::newRow("equal amounts have no term") << false << L{"1000", "1000", "", "", "5"}
                                                << L{"1000", "1000", "", "", "5"} << "" << "black" << unmoeglich;
    QTest::newRow("beyond the type") << false << L{"1000", "", "", "99999999999", "5"}
                                     << L{"1000", "", "", "99999999999", "5"} << "" << "black" << zuGross;
    // 99999999999 × (1 + 100) = 10099999999899, which has fourteen digits before the separator,
    // one more than a result may show.
    QTest::newRow("fourteen digits") << false << L{"99999999999", "", "10000"}
                                     << L{"99999999999", "", "10000", "", ""} << "" << "black" << zuGross;
    QTest::newRow("a hair below a half cent, pasted") << false << L{"2560376799582,2186924656", "", "", "2", "85,67259468"}
        << L{"2560376799582,2186924656", "8826722968943,64", "+244,74%", "2", "85,67259468"} << "+6266346169361,43" << "green" << "";
    // Twenty decimal places are still read: 0,00499… doubled rounds to 0,01. Twenty-one places
    // bring the "too many digits" box instead.
    QTest::newRow("twenty places, pasted") << false << L{"0,00499999999999999999", "", "100"}
        << L{"0,00499999999999999999", "0,01", "100", "", ""} << "+0,00" << "black" << "";
    QTest::newRow("twenty-one places, pasted") << false << L{"0,000000000000000000001", "", "19"}
        << L{"0,000000000000000000001", "", "19", "", ""} << "" << "black" << QStringLiteral("Eine Zahl hat zu viele Stellen !");
    QTest::newRow("the term beside a change too large") << false << L{"0,01", "99999999999", "", "", "100"}
        << L{"0,01", "99999999999", "", "43,19", "100"} << "+99999999998,99" << "black" << zuGross;
    QTest::newRow("a share of 10^23 % is named as a share") << true << L{"99999999999", "0,0000000001"}
        << L{"99999999999", "0,0000000001", "", "", ""} << "" << "black" << anteil;
    // −99,9999999 % leaves a factor of 0,000000001, so 5000 / 0,000000001 = 5000000000000,00.
    QTest::newRow("a hair from -100 %") << false << L{"", "5000", "-99,9999999"}
                                        << L{"5000000000000,00", "5000", "-99,9999999", "", ""} << "-4999999995000,00"
                                        << "black" << "";
    // clang-format on
}

void TestFrmRechnado::press_shows_results()
{
    QFETCH(bool, von);
    QFETCH(QStringList, input);
    QFETCH(QStringList, expected);
    QFETCH(QString, diff);
    QFETCH(QString, prozentColour);
    QFETCH(QString, box);

    // The mode is set by clicking before filling, because switching modes clears every field.
    if (von)
        click(label("lblVonZu"));
    fill(input);
    press();

    QCOMPARE(texts(), expected);
    // A screen reader hears each result of a press that computes, by its field's name.
    const QString told = box.isEmpty() ? announced(m_fx->program.rechnado) : QString();
    for (int i = 0; i < 5; ++i) {
        // A field counts as computed when its expected text differs from what was typed into it,
        // with an empty string standing for a field the row never typed. For example, a typed
        // "100" that stays "100" is not computed.
        const bool computed = expected[i] != (i < input.size() ? input[i] : QString());
        // Result style must appear on exactly the computed fields, and the announcement must name
        // exactly those fields with their texts.
        QVERIFY2(inResultStyle(field(kAmountFields[i])) == computed, kAmountFields[i]);
        const QString result = field(kAmountFields[i])->accessibleName() + u' ' + expected[i];
        QVERIFY2(told.contains(result) == (computed && box.isEmpty()), qPrintable(told));
    }
    // The announcement closes with the difference only when one is shown and no box came.
    QCOMPARE(told.endsWith(QStringLiteral("Differenz ") + diff), box.isEmpty() && !diff.isEmpty());
    QCOMPARE(field("txtDiff")->isVisible(), !diff.isEmpty());
    QCOMPARE(field("txtDiff")->text(), diff);
    if (!diff.isEmpty()) {
        QCOMPARE(label("lblDiff")->text(), QStringLiteral("Betrag 2 - Betrag 1"));
        QCOMPARE(field("txtDiff")->foreColour(), diff.startsWith(u'+') ? styles::green() : styles::red());
    }
    const QColor colour = prozentColour == u"green" ? styles::green()
                          : prozentColour == u"red" ? styles::red()
                                                    : styles::black();
    QCOMPARE(field("txtProzent")->foreColour(), colour);

    // A refused press records exactly one information box titled "Fehler !" with an OK button
    // only.
    if (box.isEmpty()) {
        QVERIFY(m_fx->platform.boxes.isEmpty());
    } else {
        QCOMPARE(m_fx->platform.boxes.size(), 1);
        QCOMPARE(m_fx->platform.boxes[0].text, box);
        QCOMPARE(m_fx->platform.boxes[0].title, QStringLiteral("Fehler !"));
        QCOMPARE(m_fx->platform.boxes[0].icon, MsgIcon::Information);
        QCOMPARE(m_fx->platform.boxes[0].buttons, MsgButtons::Ok);
    }
    // No field may show an infinity or a NaN spelled out by a number formatter, whatever the row.
    for (const QString &text : texts())
        QVERIFY2(!text.contains(u"inf", Qt::CaseInsensitive) && !text.contains(u"nan", Qt::CaseInsensitive),
                 qPrintable(text));
}

// Rows whose results come close to the widest text a result may take, up to thirteen digits before
// the separator with a sign and percent.
void TestFrmRechnado::results_show_whole_data()
{
    QTest::addColumn<QStringList>("input");
    using L = QStringList;
    QTest::newRow("eleven digits and a sign") << L{"10000000", "", "19"};
    QTest::newRow("a trillion and its change") << L{"12345678901", "", "10000"};
    QTest::newRow("a negative difference of trillions") << L{"", "1234567890", "-99,9"};
    QTest::newRow("the widest change") << L{"0,001", "100000000"};
    QTest::newRow("thirteen digits and the widest difference") << L{"", "9999999999", "-99,9"};
}

void TestFrmRechnado::results_show_whole()
{
    QFETCH(QStringList, input);
    fill(input);
    press();
    QVERIFY(m_fx->platform.boxes.isEmpty());
    int shown = 0;
    for (const char *name :
         {"txtAnlagebetrag", "txtEndbetrag", "txtProzent", "txtLaufzeit", "txtZinssatz", "txtDiff"}) {
        AmountField *f = field(name);
        // Only visible results count. Locked, shown, non-empty fields are exactly the ones a press
        // filled, txtDiff included.
        if (!f->isLocked() || !f->isVisible() || f->text().isEmpty())
            continue;
        ++shown;
        QVERIFY(f->font().bold());
        // Up to "+1234567890123,45%": a result has at most 13 digits before the separator.
        QVERIFY2(showsWhole(f), qPrintable(f->text()));
    }
    // At least two checked results show that the row really produced wide figures to measure.
    QVERIFY(shown >= 2);
}

// Rows type each value key by key under the given locale and check which separators are read and
// how results are written. In English a typed grouping comma or a decimal comma makes the value
// unreadable. Swiss German reads and writes a point as the decimal separator.
void TestFrmRechnado::results_follow_the_locale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("input"); // typed key by key
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("diff");
    QTest::addColumn<QString>("box");
    using L = QStringList;
    const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
    const QLocale swiss(QLocale::German, QLocale::Switzerland);
    // clang-format off
    QTest::newRow("en") << english() << L{"1000", "", "", "10", "5"} << L{"1000", "1628.89", "+62.89%", "10", "5"}
                        << "+628.89" << "";
    QTest::newRow("en grouped typing is not replaced") << english() << L{"1,000", "2200", "10"}
                                                       << L{"1,000", "2200", "10", "", ""} << ""
                                                       << "Werte fehlen, oder sind falsch !";
    QTest::newRow("en comma reads as nothing") << english() << L{"1,5", "", "10"} << L{"1,5", "", "10", "", ""} << ""
                                               << "Werte fehlen, oder sind falsch !";
    QTest::newRow("sv typed minus") << swedish << L{"100", "", "-5"} << L{"100", "95,00", "-5", "", ""} << "-5,00" << "";
    QTest::newRow("sv negative change") << swedish << L{"150", "100"} << L{"150", "100", "-33,33%", "", ""}
                                        << "-50,00" << "";
    QTest::newRow("ch typed point") << swiss << L{"100", "", "7.7"} << L{"100", "107.70", "7.7", "", ""} << "+7.70"
                                    << "";
    // clang-format on
}

void TestFrmRechnado::results_follow_the_locale()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, input);
    QFETCH(QStringList, expected);
    QFETCH(QString, diff);
    QFETCH(QString, box);
    // The locale applies only for this row, so later tests read German separators again.
    LocaleScope scope(locale);
    fill(input);
    press();
    QCOMPARE(texts(), expected);
    QCOMPARE(field("txtDiff")->text(), diff);
    // Only the last box's text is compared, and an empty expected box means none was recorded.
    QCOMPARE(m_fx->platform.boxes.isEmpty() ? QString() : m_fx->platform.boxes.last().text, box);
}

// After 100 + 10 % gave 110,00, typing 20 and pressing again recomputes Betrag 2 as 120,00. The
// earlier result does not count as a third typed value, so no "too many values" box appears.
void TestFrmRechnado::press_again_recomputes_a_former_result()
{
    fill({QStringLiteral("100"), QString(), QStringLiteral("10")});
    press();
    QCOMPARE(field("txtEndbetrag")->text(), QStringLiteral("110,00"));
    enter("txtProzent", QStringLiteral("20"));
    press();
    QCOMPARE(field("txtEndbetrag")->text(), QStringLiteral("120,00"));
    QVERIFY(m_fx->program.rechnado.isResult(Field::Endbetrag));
    QVERIFY(m_fx->platform.boxes.isEmpty());
}

// Each row types new Betrag 1 and Prozent texts after a first press of 100 and 10 % gave 110,00.
// The betrag1 column is the value behind Betrag 1 afterwards, which may differ from its shown
// text.
void TestFrmRechnado::second_press_after_a_result_data()
{
    QTest::addColumn<QStringList>("second"); // Betrag 1 and Prozent typed after 100 and 10 gave 110,00
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("betrag1"); // the number behind Betrag 1 afterwards
    QTest::addColumn<QString>("box");
    using L = QStringList;
    // clang-format off
    QTest::newRow("an emptied field counts with its remembered value") << L{"", "10"} << L{"", "110,00", "10", "", ""}
                                                                       << "100" << "";
    QTest::newRow("typed text that is no number: no old result beside it") << L{"200", "1,,9"}
                                                                           << L{"200", "", "1,,9", "", ""} << "200"
                                                                           << "Werte fehlen, oder sind falsch !";
    // clang-format on
}

// An emptied Betrag 1 keeps the remembered value 100 and gives 110,00 again while still showing
// empty. A Prozent that is not a number brings the box and empties the earlier result, and the 200
// typed into Betrag 1 becomes its value.
void TestFrmRechnado::second_press_after_a_result()
{
    QFETCH(QStringList, second);
    QFETCH(QStringList, expected);
    QFETCH(QString, betrag1);
    QFETCH(QString, box);
    fill({QStringLiteral("100"), QString(), QStringLiteral("10")});
    press();
    QCOMPARE(field("txtEndbetrag")->text(), QStringLiteral("110,00"));
    enter("txtAnlagebetrag", second[0]);
    enter("txtProzent", second[1]);
    press();
    QCOMPARE(texts(), expected);
    // The expected value is built from its decimal text, so the comparison is exact.
    QCOMPARE(m_fx->program.rechnado.value(Field::Anlagebetrag), Amount(betrag1.toStdString()));
    QCOMPARE(m_fx->platform.boxes.isEmpty() ? QString() : m_fx->platform.boxes.last().text, box);
}

// A share error shows 150,00 % in result style but leaves Prozent unflagged as a result, with
// value 150. The next press therefore finds three values, 300, 200 and 150, and reports missing or
// wrong values while the 150,00 % stays on screen.
void TestFrmRechnado::share_error_leaves_the_value_unflagged_and_the_next_press_finds_too_many()
{
    m_fx->program.rechnado.lblVonZu_Click();
    fill({QStringLiteral("300"), QStringLiteral("200")});
    press();
    QCOMPARE(field("txtProzent")->text(), QStringLiteral("150,00%"));
    QVERIFY(inResultStyle(field("txtProzent")));
    QVERIFY(!m_fx->program.rechnado.isResult(Field::Prozent));
    QCOMPARE(m_fx->program.rechnado.value(Field::Prozent), 150.0);
    QVERIFY(!field("txtDiff")->isVisible());
    press();
    QCOMPARE(m_fx->platform.boxes.size(), 2);
    QCOMPARE(m_fx->platform.boxes[1].text, QStringLiteral("Werte fehlen, oder sind falsch !"));
    QCOMPARE(field("txtProzent")->text(), QStringLiteral("150,00%"));
}

void TestFrmRechnado::a_refused_press_leaves_no_figure_of_an_earlier_one_data()
{
    QTest::addColumn<QString>("prozent");
    QTest::addColumn<QString>("box");
    // clang-format off
    QTest::newRow("typed text that is no number") << "1,,9" << "Werte fehlen, oder sind falsch !";
    QTest::newRow("nothing to divide by") << "-100" << "Mit diesen Werten ist keine Berechnung möglich !";
    QTest::newRow("a number of too many digits") << "19,000000000000000000001" << "Eine Zahl hat zu viele Stellen !";
    // clang-format on
}

// The first press computes Betrag 1 as 100,00 from 119 and 19 %. The second press needs that
// result recomputed, but the new Prozent makes it fail. The snapshot taken as the box opens shows
// that the old result and the difference are emptied before the message appears. The counter of 2
// shows that the refused press still counts.
void TestFrmRechnado::a_refused_press_leaves_no_figure_of_an_earlier_one()
{
    QFETCH(QString, prozent);
    QFETCH(QString, box);
    fill({QString(), QStringLiteral("119"), QStringLiteral("19")});
    press();
    QCOMPARE(field("txtAnlagebetrag")->text(), QStringLiteral("100,00"));
    QCOMPARE(field("txtDiff")->text(), QStringLiteral("+19,00"));
    // The former result is wanted again, and this press ends in a message.
    enter("txtProzent", prozent);
    QStringList atBox;
    // The hook runs while the box is being shown, so it sees the fields at that moment rather than
    // after the press returns.
    m_fx->platform.onBox = [&](const Box &) { atBox = texts() << field("txtDiff")->text(); };
    press();
    QCOMPARE(m_fx->platform.boxes.size(), 1);
    QCOMPARE(m_fx->platform.boxes.last().text, box);
    QCOMPARE(atBox, (QStringList{"", "119", prozent, "", "", ""}));
    QVERIFY(!field("txtDiff")->isVisible());
    QCOMPARE(label("lblDiff")->text(), QStringLiteral("Datum / Uhrzeit"));
    QCOMPARE(m_fx->program.rechnado.tomato().berechnungen, std::int16_t(2));
}

// After a second press recomputes Betrag 2, neither unreadable text in Prozent nor emptying Betrag
// 1 and Betrag 2 returns Betrag 2 to input style. Only Neu does.
void TestFrmRechnado::result_style_stays_until_clear()
{
    fill({QStringLiteral("100"), QString(), QStringLiteral("10")});
    press();
    enter("txtAnlagebetrag", QStringLiteral("1"));
    enter("txtProzent", QStringLiteral("1"));
    press(); // emptied and computed again
    QVERIFY(inResultStyle(field("txtEndbetrag")));
    enter("txtProzent", QStringLiteral("1,,"));
    fill({QString(), QString()});
    QVERIFY(inResultStyle(field("txtEndbetrag")));
    click(button("cmdNeu"));
    QVERIFY(inInputStyle(field("txtEndbetrag")));
}

void TestFrmRechnado::tomato_walks_one_leg_per_press()
{
    // Each press moves the tomato one leg: left to x 919, up to y 229, right to x 2301, down to y
    // 571 and left again. The fifth position is (919, 571), one twip lower than the first.
    const QList<QPointF> expected{{919, 570}, {919, 229}, {2301, 229}, {2301, 571}, {919, 571}};
    for (const QPointF &at : expected) {
        press();
        QCOMPARE(QPointF(tomato()->left(), tomato()->top()), at);
    }
    QCOMPARE(tomato()->pos(), QPoint(61, 38)); // 919 and 571 twips, rounded to pixels
}

namespace {
// Counts Move events on the object it watches. It returns false, so every event still reaches the
// tomato.
class MoveCounter : public QObject {
public:
    int moves = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Move)
            ++moves;
        return false;
    }
};
} // namespace

void TestFrmRechnado::tomato_moves_once_per_press_on_screen()
{
    MoveCounter counter;
    tomato()->installEventFilter(&counter);
    press();
    // Posted events are delivered first, so a move queued by the press is also counted. Exactly
    // one means the leg is a single jump on screen, not a series of steps.
    QCoreApplication::processEvents();
    QCOMPARE(counter.moves, 1);
}

// A hundred successful presses of 100 at 19 %. The hook records the press number at each box and
// checks the OK-and-Help buttons and a title with the current count. The boxes come after presses
// 15, 30, 50 and 100, the first with no icon, and none ends the program.
void TestFrmRechnado::joke_boxes_come_at_their_counts()
{
    fill({QStringLiteral("100"), QString(), QStringLiteral("19")});
    QList<int> boxedAt;
    int presses = 0;
    // presses is captured by reference, so the hook reads the count of the press that is running.
    m_fx->platform.onBox = [&](const Box &box) {
        boxedAt << presses;
        QCOMPARE(box.buttons, MsgButtons::OkHelp);
        QCOMPARE(box.title, QStringLiteral("Berechnungen: %1").arg(presses));
    };
    for (presses = 1; presses <= 100; ++presses)
        press();
    QCOMPARE(boxedAt, (QList<int>{15, 30, 50, 100}));
    QCOMPARE(m_fx->platform.boxes[0].icon, MsgIcon::None);
    QCOMPARE(m_fx->platform.boxes[1].text, QStringLiteral("Du bist aber ganz schön eifrig !"));
    // Every press after a joke still calculates.
    QCOMPARE(field("txtEndbetrag")->text(), QStringLiteral("119,00"));
    QCOMPARE(m_fx->platform.ends, 0);
}

// 123 presses, then a 124th with 200 that gives 238,00. At the 125th press a critical box titled
// with the count opens before any calculation. Its snapshot still holds the former 238,00 although
// Prozent is now 10, but the tomato has already moved. The program then ends once and the form is
// unloaded.
void TestFrmRechnado::press_125_ends_the_program_without_calculating()
{
    fill({QStringLiteral("100"), QString(), QStringLiteral("19")});
    for (int i = 1; i < 124; ++i)
        press();
    fill({QStringLiteral("200")});
    press(); // 124th
    QCOMPARE(field("txtEndbetrag")->text(), QStringLiteral("238,00"));
    enter("txtProzent", QStringLiteral("10"));
    const QPointF before(tomato()->left(), tomato()->top());
    QStringList atBox;
    QPointF tomatoAtBox;
    m_fx->platform.onBox = [&](const Box &) {
        atBox = texts();
        tomatoAtBox = QPointF(tomato()->left(), tomato()->top());
    };
    press();
    QCOMPARE(m_fx->platform.boxes.last().title, QStringLiteral("Berechnungen: 125"));
    QCOMPARE(m_fx->platform.boxes.last().icon, MsgIcon::Critical);
    QCOMPARE(atBox, (QStringList{"200", "238,00", "10", "", ""})); // the former result not even emptied
    QVERIFY(tomatoAtBox != before);
    QCOMPARE(m_fx->platform.ends, 1);
    QVERIFY(!m_fx->program.rechnado.isLoaded());
}

// After two presses the counter and the tomato phase are both 2 and the tomato sits at its second
// corner. Neither Neu nor a mode switch resets them.
void TestFrmRechnado::neu_and_mode_reset_neither_counter_nor_tomato()
{
    press();
    press();
    click(button("cmdNeu"));
    click(label("lblVonZu"));
    QCOMPARE(m_fx->program.rechnado.tomato().berechnungen, std::int16_t(2));
    QCOMPARE(m_fx->program.rechnado.tomato().tomatePhase, std::int16_t(2));
    QCOMPARE(QPointF(tomato()->left(), tomato()->top()), QPointF(919, 229));
}

void TestFrmRechnado::exit_ends_the_program_at_once()
{
    // Exit ends the program at once, with no confirmation box.
    click(button("cmdExit"));
    QVERIFY(!m_fx->program.rechnado.isLoaded());
    QCOMPARE(m_fx->platform.ends, 1);
    QVERIFY(m_fx->platform.boxes.isEmpty());
}

void TestFrmRechnado::close_box_ends_the_program()
{
    // A typed value shows the close box ends the program even with unsaved input.
    fill({QStringLiteral("100")});
    m_fx->program.rechnado.window()->close();
    QVERIFY(!m_fx->program.rechnado.isLoaded());
    QCOMPARE(m_fx->platform.ends, 1);
    // The close box does not clear: the members keep what they had.
    QCOMPARE(m_fx->program.visibleWindow(), QString());
}

// Ten presses on empty fields each give a "Werte fehlen" box and count. The savings-plan trip
// unloads the main form, and flushDeletes lets the deleted window go. Back in the main window the
// clock and mode start afresh, but five more presses bring the counter to 15. That gives sixteen
// boxes, and the joke at index 14 comes before that press's own error box.
void TestFrmRechnado::members_survive_a_trip_to_the_savings_plan()
{
    for (int i = 0; i < 10; ++i)
        press();
    click(button("cmdSparplan"));
    QCOMPARE(m_fx->program.visibleWindow(), QStringLiteral("Sparplan"));
    QVERIFY(!m_fx->program.rechnado.isLoaded());
    // Deferred deletes run now, so the main window is really gone before it is loaded again.
    Program::flushDeletes();
    m_fx->program.sparplan.cmdBack_Click();
    QCOMPARE(m_fx->program.visibleWindow(), QStringLiteral("Rechnado"));
    QCOMPARE(label("lblDateTime")->text(), QStringLiteral(" Moment mal ..."));
    QVERIFY(m_fx->program.rechnado.isZuMode());
    for (int i = 0; i < 5; ++i)
        press();
    QCOMPARE(m_fx->platform.boxes.size(), 16); // fifteen "Werte fehlen" and the joke
    QCOMPARE(m_fx->platform.boxes[14].title, QStringLiteral("Berechnungen: 15"));
    QCOMPARE(m_fx->platform.ends, 0);
}

// After two presses and a typed 5, the trip and return place the tomato back at its start and
// clear fields and values. The third press moves only x, to 2301, and keeps y at 570, so the walk
// goes on from the remembered phase rather than from its first leg.
void TestFrmRechnado::tomato_comes_back_at_its_start_and_walks_on()
{
    press();
    press();
    fill({QStringLiteral("5")});
    m_fx->program.rechnado.cmdSparplan_Click();
    m_fx->program.sparplan.cmdBack_Click();
    QCOMPARE(QPointF(tomato()->left(), tomato()->top()), QPointF(2300, 570));
    QCOMPARE(texts(), QStringList(5, QString()));
    QCOMPARE(m_fx->program.rechnado.value(Field::Anlagebetrag), 0.0);
    press();
    QCOMPARE(QPointF(tomato()->left(), tomato()->top()), QPointF(2301, 570));
}

// A von-mode result of 50 of 200 is made first. Opening About keeps the main form loaded and
// records it as the caller. Closing About restores the same texts, the green result, the mode
// caption, the visible difference and the tomato position.
void TestFrmRechnado::about_trip_leaves_everything_as_it_was()
{
    m_fx->program.rechnado.lblVonZu_Click();
    fill({QStringLiteral("50"), QStringLiteral("200")});
    press();
    const QStringList before = texts();
    const QPointF tomatoBefore(tomato()->left(), tomato()->top());
    click(button("cmdAbout"));
    QCOMPARE(m_fx->program.visibleWindow(), QStringLiteral("About"));
    QCOMPARE(modGlobals::aufrufer, QStringLiteral("Rechnado"));
    QVERIFY(m_fx->program.rechnado.isLoaded());
    m_fx->program.about.cmdOK_Click();
    QCOMPARE(m_fx->program.visibleWindow(), QStringLiteral("Rechnado"));
    QCOMPARE(texts(), before);
    QCOMPARE(field("txtProzent")->foreColour(), styles::green());
    QVERIFY(inResultStyle(field("txtProzent")));
    QCOMPARE(label("lblVonZu")->text(), QStringLiteral("1 von 2"));
    QCOMPARE(field("txtDiff")->text(), QStringLiteral("+150,00"));
    QVERIFY(field("txtDiff")->isVisible());
    QCOMPARE(QPointF(tomato()->left(), tomato()->top()), tomatoBefore);
}

// Each row opens one window, then lists controls that a screen reader presses or edits while a box
// is open over it. Fields take an inserted "7" and other controls take the press action.
void TestFrmRechnado::an_open_box_blocks_every_press_data()
{
    QTest::addColumn<QString>("window");
    // Pressed, or edited, by a screen reader while the box is open; "Rechnado/" names a control of
    // the main window hidden behind the About window.
    QTest::addColumn<QStringList>("pressed");
    using L = QStringList;
    QTest::newRow("Fehler ! over the main window")
        << "Rechnado" << L{"cmdSparplan",  "cmdAbout", "cmdExit",     "cmdNeu",
                           "cmdBerechnen", "lblVonZu", "lblDateTime", "txtAnlagebetrag"};
    QTest::newRow("Fehler ! over the savings plan")
        << "Sparplan" << L{"cmdBack", "cmdAbout", "cmdExit", "cmdNeu", "txtSparrate"};
    QTest::newRow("Hey ! over the About window, the main window hidden")
        << "About..."
        << L{"cmdOK", "imgIch", "Rechnado/cmdSparplan", "Rechnado/cmdBerechnen", "Rechnado/txtProzent"};
}

// First only hidden controls are pressed, with the recording platform in place, and nothing may
// change. Then the real desktop's message boxes are used. A press of Berechnen on empty fields, or
// a drop of the tomato on imgIch in About, opens one. A 10 ms timer finds the open box inside its
// own event loop, presses every listed control once, records the title and clicks OK. The state
// must be unchanged afterwards and the program must not have ended.
void TestFrmRechnado::an_open_box_blocks_every_press()
{
    QFETCH(QString, window);
    QFETCH(QStringList, pressed);
    Program &p = m_fx->program;
    Form *form = &p.rechnado;
    if (window == u"Sparplan") {
        p.rechnado.cmdSparplan_Click();
        form = &p.sparplan;
    } else if (window != u"Rechnado") {
        p.rechnado.cmdAbout_Click();
        form = &p.about;
    }
    Program::flushDeletes();
    // The snapshot joins the visible window, whether the savings plan is loaded, the mode, the
    // form's last announcement and every amount field's text in the main window and the chosen
    // form. When the form is the main window, its fields simply appear twice.
    const auto state = [&] {
        QStringList seen{p.visibleWindow(), QString::number(p.sparplan.isLoaded()),
                         QString::number(p.rechnado.isVonMode()), announced(*form)};
        for (const Form *shown : {static_cast<Form *>(&p.rechnado), form})
            if (shown->window())
                for (const AmountField *f : shown->window()->findChildren<AmountField *>())
                    seen << f->text();
        return seen.join(u'|');
    };
    const QString before = state();
    const auto pressAll = [&](bool hiddenOnly) {
        for (const QString &name : pressed) {
            const bool hidden = name.startsWith(u"Rechnado/");
            // A "Rechnado/" prefix looks the control up in the hidden main window and uses only
            // the part after the slash as its name.
            QWidget *control =
                (hidden ? &p.rechnado : form)->window()->findChild<QWidget *>(name.section(u'/', -1));
            QAccessibleInterface *told = QAccessible::queryAccessibleInterface(control);
            if (hiddenOnly && !hidden)
                continue;
            // A control with editable text takes an inserted "7" and any other control gets the
            // press action, the same way a screen reader would act on it.
            if (QAccessibleEditableTextInterface *edit = told->editableTextInterface())
                edit->insertText(0, u"7"_s);
            else
                told->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
        Program::flushDeletes(); // what an unload let go of goes now
    };
    pressAll(true); // a hidden window takes no press, box or not
    QCOMPARE(state(), before);
    // The real desktop's boxes; each is pressed through from inside its own event loop, then closed.
    Platform *recording = setPlatform(nullptr);
    QStringList titles;
    QTimer inside;
    connect(&inside, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // All controls are pressed only at the first box. Any further box is just recorded and
        // closed.
        if (titles.isEmpty())
            pressAll(false);
        titles << box->windowTitle();
        box->button(QMessageBox::Ok)->click();
    });
    inside.start(10);
    // The watchdog is paused while the real modal loop blocks the test, and resumed after it
    // returns.
    m_fx->watchdog.suspend(true);
    if (form == &p.about)
        p.about.imgIch_DragDrop(form->window()->findChild<QWidget *>(QStringLiteral("imgTomate")));
    else
        form->window()->findChild<QPushButton *>(QStringLiteral("cmdBerechnen"))->click();
    setPlatform(recording);
    m_fx->watchdog.suspend(false);
    // The first box decides the outcome: "Hey !" from the About drop, "Fehler !" otherwise.
    QCOMPARE(titles.value(0), form == &p.about ? QStringLiteral("Hey !") : QStringLiteral("Fehler !"));
    QCOMPARE(state(), before);
    QCOMPARE(m_fx->platform.ends, 0);
    // In About, its own Timer1 must have stopped after the box.
    if (form == &p.about)
        QVERIFY(!form->window()->findChild<QTimer *>(QStringLiteral("Timer1"))->isActive());
    m_fx->watchdog.takeSeen();
}

// QTEST_MAIN supplies main() with the application object. The moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestFrmRechnado)
#include "tst_frmrechnado.moc"
