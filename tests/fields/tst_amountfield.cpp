// The amount field as a user meets it: typing key by key, pasting whole, the typed length limit,
// select-all on focus and the two looks.
#include "app/accessibility.h"
#include "app/translation.h"
#include "fields/amountfield.h"
#include "fields/styles.h"
#include "support/typing.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QVBoxLayout>
#include <QtTest>

using namespace rechnado;

namespace {
// A flag bit packed into the int filter column next to the KeyFilter value. Each row test masks it
// off with ~kRate before setKeyFilter and reads it with & kRate to choose Holds::Rate over
// Holds::Money.
constexpr int kRate = 0x100;
}

// Each test gets a new window from init with two amount fields. m_field is the one under test.
// m_first stands before it and is only a place for focus to come from or go to.
class TestAmountField : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void typed_key_by_key_data() { textRows(); }
    void typed_key_by_key();
    void pasted_whole_data() { textRows(); }
    void pasted_whole();
    void inserted_whole_data() { textRows(); }
    void inserted_whole();
    void backspace_and_editing_keys_work();
    void enter_is_not_inserted_and_keypad_decimal_types_the_separator();
    void twelfth_character_is_refused_but_program_text_is_not_cut();
    void paste_over_a_selection_counts_the_resulting_length();
    void paste_once_as_one_undo_step_data();
    void paste_once_as_one_undo_step();
    void context_menu_reads_german_and_pastes_the_plain_number();
    void tab_selects_the_whole_text();
    void mouse_focus_selects_the_whole_text();
    void empty_field_gets_an_empty_selection();
    void locked_field_still_selects_on_focus_and_copies();
    void input_and_result_styles();
    void screen_reader_edits_data();
    void screen_reader_edits();

private:
    // Each row is exercised typed key by key, pasted and inserted whole.
    static void textRows();

    // Owns both fields as their parent, so deleting it in cleanup frees them too. m_first and
    // m_field are not reset and point at freed widgets until the next init assigns them.
    QWidget *m_window = nullptr;
    AmountField *m_first = nullptr;
    AmountField *m_field = nullptr;
};

void TestAmountField::init()
{
    installAccessibility(); // before any field exists, as the program does
    // German is the default for every test without a locale column. The row tests replace it with
    // their row's locale. Because setDefault lasts for the whole process, init sets German again
    // before each test.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    m_window = new QWidget;
    auto *layout = new QVBoxLayout(m_window);
    m_first = new AmountField(m_window);
    m_field = new AmountField(m_window);
    m_field->setObjectName(QStringLiteral("field"));
    layout->addWidget(m_first);
    layout->addWidget(m_field);
    m_window->show();
    // Both waits fail the test inside init if the window is not shown and active in time. Without
    // an active window, setFocus and the simulated keys and clicks below would not reach the
    // field.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void TestAmountField::cleanup()
{
    // Only the window is torn down. The clipboard keeps whatever the last test put there, so each
    // test that pastes sets the clipboard text itself first.
    delete m_window;
    m_window = nullptr;
}

// One input is checked against two expectations: what typing leaves and what a paste leaves.
// inserted_whole reuses the typed column. An empty pasted column means the paste is refused and
// the field stays empty.
void TestAmountField::textRows()
{
    QTest::addColumn<int>("filter"); // with kRate: a percentage or rate field
    // 0 in the whole-number and no-filter rows. The row "whole has no limit" shows that 0 lets 13
    // typed digits through.
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("typed");  // what typing it key by key leaves
    QTest::addColumn<QString>("pasted"); // what a paste of it leaves
    QTest::addColumn<QLocale>("locale");

    // KeyFilter values are cast to int so they fit an int column and can be or-ed with kRate.
    const int dec = int(KeyFilter::Decimal);
    const int sig = int(KeyFilter::SignedDecimal);
    const int whole = int(KeyFilter::WholeNumber);
    const int none = int(KeyFilter::None);
    const int rate = dec | kRate;
    const QLocale de(QLocale::German, QLocale::Germany);
    const QLocale sv(QLocale::Swedish, QLocale::Sweden);
    const QLocale ch(QLocale::German, QLocale::Switzerland);
    const QLocale at(QLocale::German, QLocale::Austria);
    // clang-format off
    QTest::newRow("decimal digits and comma") << dec << 11 << "1234,56" << "1234,56" << "1234,56" << de;
    // Typing judges each key alone, so only the point is dropped and "15" is left. The paste must
    // read as one German number, and "1.5" is none, so nothing goes in.
    QTest::newRow("decimal refuses the point") << dec << 11 << "1.5" << "15" << "" << de;
    QTest::newRow("decimal refuses minus") << dec << 11 << "-5" << "5" << "" << de;
    // Typing lets both commas through one at a time. A paste of "1,,5" has no single reading, so
    // it is refused.
    QTest::newRow("decimal takes two commas, a paste of them is no number") << dec << 11 << "1,,5" << "1,,5" << "" << de;
    QTest::newRow("decimal refuses letters and umlauts") << dec << 11 << "1a2ä3ß" << "123" << "" << de;
    QTest::newRow("decimal refuses blanks") << dec << 11 << "1 000" << "1000" << "" << de;
    // As a key, the minus is let through wherever the caret stands. In pasted text it counts only
    // in front of the digits, so a paste of "5-5" is refused.
    QTest::newRow("signed takes minus anywhere, a paste only before") << sig << 11 << "5-5" << "5-5" << "" << de;
    QTest::newRow("signed: plus and percent typed refused, pasted dropped") << sig << 11 << "+5%" << "5" << "5" << de;
    QTest::newRow("whole refuses comma") << whole << 0 << "12,5" << "125" << "" << de;
    QTest::newRow("whole has no limit") << whole << 0 << "1234567890123" << "1234567890123" << "1234567890123" << de;
    // Typing stops after the 11th character, so 12 keys leave the first 11. A paste is not held to
    // the typed limit and goes in with all 12 digits.
    QTest::newRow("typing limited to 11, a paste whole") << dec << 11 << "123456789012" << "12345678901" << "123456789012" << de;
    QTest::newRow("exactly 11") << dec << 11 << "12345678901" << "12345678901" << "12345678901" << de;
    QTest::newRow("no filter takes anything") << none << 0 << "ab.c" << "ab.c" << "ab.c" << de;
    QTest::newRow("de decimal mixed") << dec << 11 << "1.5a-,2" << "15,2" << "" << de;
    QTest::newRow("ch decimal takes the point") << dec << 11 << "7.7" << "7.7" << "7.7" << ch;
    QTest::newRow("ch signed mixed") << sig << 11 << "-1.5a,2" << "-1.5,2" << "" << ch;
    QTest::newRow("pasted with a line end") << dec << 11 << "119,00\n" << "119,00" << "119,00" << de;
    QTest::newRow("pasted with blanks") << dec << 11 << " 100 " << "100" << "100" << de;
    // A paste drops the euro sign and blank. It removes the points because each one stands before
    // a group of three digits. "1234,56" is left, a number that could have been typed.
    QTest::newRow("pasted grouped with a currency") << dec << 11 << "1.234,56 €" << "1234,56" << "1234,56" << de;
    QTest::newRow("pasted with a percent sign") << sig << 11 << "-19 %" << "-19" << "-19" << de;
    // The program's own signed result, with plus and percent sign, reduces to its plain number. A
    // result can therefore be pasted back into a signed field.
    QTest::newRow("pasted result of the program") << sig << 11 << "+19,00%" << "19,00" << "19,00" << de;
    QTest::newRow("pasted grouping in wrong places") << dec << 11 << "1.23.4" << "1234" << "" << de;
    QTest::newRow("pasted letters stay refused") << dec << 11 << "12a" << "12" << "" << de;
    QTest::newRow("pasted minus into a decimal field") << dec << 11 << "-1.000" << "1000" << "" << de;
    QTest::newRow("ch pasted grouping") << dec << 11 << "1'234.50 CHF" << "1234.50" << "1234.50" << ch;
    // A point after a lone zero cannot group thousands, so the paste is refused. Typing still
    // keeps the digits "0500".
    QTest::newRow("pasted grouping after a zero is no number") << dec << 11 << "0.500" << "0500" << "" << de;
    QTest::newRow("pasted zeros before grouping") << dec << 11 << "00.123" << "00123" << "" << de;
    QTest::newRow("pasted foreign currency") << dec << 11 << "$5" << "5" << "" << de;
    QTest::newRow("pasted own currency code") << dec << 11 << "100,50 EUR" << "100,50" << "100,50" << de;
    // In a rate field a point never groups, so "3.125" is not read as 3125 and the paste is
    // refused.
    QTest::newRow("pasted point in a rate is no grouping") << rate << 11 << "3.125" << "3125" << "" << de;
    QTest::newRow("pasted rate") << rate << 11 << "3,125 %" << "3,125" << "3,125" << de;
    QTest::newRow("pasted two minus signs") << sig << 11 << "--5" << "--5" << "" << de;
    QTest::newRow("pasted plus before minus") << sig << 11 << "+-5" << "-5" << "" << de;
    // The Swedish minus U+2212 is no key the filter passes, so typing leaves only "5". A paste
    // reads it as the locale's minus and writes the typed one, giving "-5".
    QTest::newRow("sv pasted own minus") << sig << 11 << QString(QChar(0x2212)) + u'5' << "5" << "-5" << sv;
    QTest::newRow("at pasted as banks write it") << dec << 11 << "1.234,56" << "1234,56" << "1234,56" << at;
    QTest::newRow("at pasted with the euro before") << dec << 11 << "€ 1.234,56" << "1234,56" << "1234,56" << at;
    QTest::newRow("at pasted with its own no-break space") << dec << 11 << "1\u00A0234,56" << "1234,56" << "1234,56" << at;
    // A point and a blank both group in de_AT, but two different groupings in one number are
    // refused.
    QTest::newRow("at two groupings in one number") << dec << 11 << "1.234 567,89" << "1234567,89" << "" << at;
    QTest::newRow("at point in a rate is no grouping") << rate << 11 << "1.234" << "1234" << "" << at;
    QTest::newRow("at grouping after a zero") << dec << 11 << "0.500" << "0500" << "" << at;
    // 16 characters pasted go in whole. Typing them key by key stops at the 11-character limit.
    QTest::newRow("pasted result beyond the typed limit") << dec << 11 << "1234568359567,13" << "12345683595"
                                                           << "1234568359567,13" << de;
    // clang-format on
}

void TestAmountField::typed_key_by_key()
{
    QFETCH(int, filter);
    QFETCH(int, maxLength);
    QFETCH(QString, input);
    QFETCH(QString, typed);
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    // The rate bit is stripped before the cast so that only a KeyFilter value is set. The bit
    // instead picks what the field holds, which changes how a paste is read.
    m_field->setKeyFilter(static_cast<KeyFilter>(filter & ~kRate));
    m_field->setHolds(filter & kRate ? Holds::Rate : Holds::Money);
    m_field->setTypedMaxLength(maxLength);
    m_field->setFocus();
    // The row's locale reaches the field only as the process default set above.
    test::typeText(m_field, input);
    QCOMPARE(m_field->text(), typed);
}

void TestAmountField::pasted_whole()
{
    QFETCH(int, filter);
    QFETCH(int, maxLength);
    QFETCH(QString, input);
    QFETCH(QString, pasted);
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    m_field->setKeyFilter(static_cast<KeyFilter>(filter & ~kRate));
    m_field->setHolds(filter & kRate ? Holds::Rate : Holds::Money);
    m_field->setTypedMaxLength(maxLength);
    m_field->setFocus();
    QGuiApplication::clipboard()->setText(input);
    // The platform's paste shortcut sends the clipboard text through the field's own paste
    // handling, not through setText.
    QTest::keySequence(m_field, QKeySequence::Paste);
    QCOMPARE(m_field->text(), pasted);
}

void TestAmountField::inserted_whole()
{
    QFETCH(int, filter);
    QFETCH(int, maxLength);
    QFETCH(QString, input);
    QFETCH(QString, typed);
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    m_field->setKeyFilter(static_cast<KeyFilter>(filter & ~kRate));
    m_field->setHolds(filter & kRate ? Holds::Rate : Holds::Money);
    m_field->setTypedMaxLength(maxLength);
    // Worked cases: for "1.5", typing leaves "15", which is not the input, so the insert is
    // expected to leave the field empty. For "1,,5", typing keeps every character, so it goes in
    // whole, although a paste of the same text is refused.
    m_field->insert(input);
    // Text inserted by the program's own hand is not reduced: it goes in whole where typing keeps
    // every character of it.
    QCOMPARE(m_field->text(), typed == input ? input : QString());
}

void TestAmountField::backspace_and_editing_keys_work()
{
    m_field->setKeyFilter(KeyFilter::Decimal);
    m_field->setFocus();
    QTest::keyClicks(m_field, QStringLiteral("1234"));
    // Trace: "1234" and Backspace give "123". Home and Delete remove the 1, giving "23". Right
    // moves past the 2 and the comma gives "2,3". One Undo then takes back only the comma, so "23"
    // remains.
    QTest::keyClick(m_field, Qt::Key_Backspace);
    QCOMPARE(m_field->text(), QStringLiteral("123"));
    QTest::keyClick(m_field, Qt::Key_Home);
    QTest::keyClick(m_field, Qt::Key_Delete);
    QTest::keyClick(m_field, Qt::Key_Right);
    QTest::keyClicks(m_field, QStringLiteral(","));
    QCOMPARE(m_field->text(), QStringLiteral("2,3"));
    QTest::keySequence(m_field, QKeySequence::Undo);
    QCOMPARE(m_field->text(), QStringLiteral("23"));
}

void TestAmountField::enter_is_not_inserted_and_keypad_decimal_types_the_separator()
{
    m_field->setKeyFilter(KeyFilter::Decimal);
    m_field->setFocus();
    QTest::keyClicks(m_field, QStringLiteral("12"));
    // Neither Return nor Escape may change the text or put a character into it.
    QTest::keyClick(m_field, Qt::Key_Return);
    QTest::keyClick(m_field, Qt::Key_Escape);
    QCOMPARE(m_field->text(), QStringLiteral("12"));
    // The keypad's decimal key types the locale's separator, whatever the layout puts on it.
    QTest::keyClick(m_field, Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClick(m_field, Qt::Key_5, Qt::KeypadModifier);
    QCOMPARE(m_field->text(), QStringLiteral("12,5"));
}

void TestAmountField::twelfth_character_is_refused_but_program_text_is_not_cut()
{
    m_field->setKeyFilter(KeyFilter::Decimal);
    m_field->setTypedMaxLength(11);
    // A program-set result longer than 11 characters, full of characters the decimal filter
    // refuses, must stay exactly as given. The filter and the typed limit apply only to typing.
    const QString result = QStringLiteral("+100000000000,00%");
    m_field->setText(result);
    QCOMPARE(m_field->text(), result);
    m_field->setText(QStringLiteral("12345678901"));
    m_field->setFocus();
    // The caret goes after the 11 digits without a selection. The "2" would be a 12th character
    // and is refused.
    m_field->end(false);
    QTest::keyClicks(m_field, QStringLiteral("2"));
    QCOMPARE(m_field->text(), QStringLiteral("12345678901"));
}

void TestAmountField::paste_over_a_selection_counts_the_resulting_length()
{
    m_field->setKeyFilter(KeyFilter::Decimal);
    m_field->setTypedMaxLength(11);
    m_field->setText(QStringLiteral("12345678901"));
    m_field->setFocus();
    // With everything selected, the two pasted characters replace all 11, so the resulting length
    // of 2 is what counts.
    m_field->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("99"));
    QTest::keySequence(m_field, QKeySequence::Paste);
    QCOMPARE(m_field->text(), QStringLiteral("99"));
    // A pasted number longer than typing allows can be corrected, and once left shows its start.
    // Narrower than the number in whatever font the machine gives the field.
    m_field->setFixedWidth(
        QFontMetrics(m_field->font()).horizontalAdvance(QStringLiteral("1234568359567,1")) / 2);
    m_field->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("1234568359567,13"));
    QTest::keySequence(m_field, QKeySequence::Paste);
    // After the 16-character paste, Backspace brings the text to 15 characters. That is still over
    // 11 but is allowed because it shortens the text. The "9" that follows would lengthen it and
    // is refused.
    QTest::keyClick(m_field, Qt::Key_Backspace);
    QCOMPARE(m_field->text(), QStringLiteral("1234568359567,1"));
    QTest::keyClicks(m_field, QStringLiteral("9"));
    QCOMPARE(m_field->text(), QStringLiteral("1234568359567,1"));
    m_first->setFocus();
    QCOMPARE(m_field->cursorPosition(), 0);
}

void TestAmountField::paste_once_as_one_undo_step_data()
{
    QTest::addColumn<QString>("path");
    // Five routes by which the same text can arrive, named with German key labels. Each must
    // insert it once and as a single undo step.
    for (const char *path : {"Strg+V", "Umschalt+Einfg", "middle button", "drop", "screen reader"})
        QTest::newRow(path) << QString::fromLatin1(path);
}

void TestAmountField::paste_once_as_one_undo_step()
{
    QFETCH(QString, path);
    QClipboard *clipboard = QGuiApplication::clipboard();
    // The middle button pastes from the selection clipboard, which some platforms lack.
    if (path == u"middle button" && !clipboard->supportsSelection())
        QSKIP("no selection to paste on this platform");
    m_field->setKeyFilter(KeyFilter::Decimal);
    m_field->setFocus();
    // The field first holds "5", so a single Undo can show that the paste did not merge with the
    // typing before it.
    QTest::keyClicks(m_field, QStringLiteral("5"));
    const QString copied = QStringLiteral("100");
    clipboard->setText(copied);
    // Both the clipboard and the selection get the text, so whichever one a route reads, it finds
    // "100".
    clipboard->setText(copied, QClipboard::Selection);
    if (path == u"Strg+V") {
        QTest::keyClick(m_field, Qt::Key_V, Qt::ControlModifier);
    } else if (path == u"Umschalt+Einfg") {
        QTest::keyClick(m_field, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (path == u"middle button") {
        // Clicking near the right edge puts the caret after the "5", so the paste appends and
        // gives "5100".
        QTest::mouseClick(m_field, Qt::MiddleButton, {}, QPoint(m_field->width() - 3, m_field->height() / 2));
    } else if (path == u"drop") {
        QMimeData dragged;
        dragged.setText(copied);
        const QPoint at(m_field->width() - 3, m_field->height() / 2);
        // Enter comes before the drop, in the order a real drag delivers them, at the same point
        // near the end of the text.
        QDragEnterEvent enter(at, Qt::CopyAction, &dragged, Qt::LeftButton, {});
        QApplication::sendEvent(m_field, &enter);
        QDropEvent drop(at, Qt::CopyAction, &dragged, Qt::LeftButton, {});
        QApplication::sendEvent(m_field, &drop);
    } else {
        // Offset 1 is just after the "5".
        QAccessible::queryAccessibleInterface(m_field)->editableTextInterface()->insertText(1, copied);
    }
    QCOMPARE(m_field->text(), QStringLiteral("5100"));
    // A single Undo must return to "5". A paste made of several edits would need more steps.
    QTest::keySequence(m_field, QKeySequence::Undo);
    QCOMPARE(m_field->text(), QStringLiteral("5"));
}

void TestAmountField::context_menu_reads_german_and_pastes_the_plain_number()
{
    // The menu entries are compared in German, so the toolkit's own texts must be installed first.
    QVERIFY(installGermanToolkitTexts());
    m_field->setKeyFilter(KeyFilter::Decimal);
    m_field->setFocus();
    QTest::keyClicks(m_field, QStringLiteral("5"));
    QGuiApplication::clipboard()->setText(QStringLiteral("100"));
    // A keyboard-origin request at a point inside the field opens the standard edit menu as the
    // active popup.
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(2, 2), m_field->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(m_field, &request);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QStringList entries;
    QAction *paste = nullptr;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        // The shortcut after the tab and the accelerator ampersands are removed, so the comparison
        // sees only the visible words.
        entries << action->text().section(u'\t', 0, 0).remove(u'&');
        if (entries.back() == u"Einfügen")
            paste = action;
    }
    QCOMPARE(
        entries.join(u'|'),
        QStringLiteral("Rückgängig|Wiederherstellen|Ausschneiden|Kopieren|Einfügen|Löschen|Alles auswählen"));
    QVERIFY(paste);
    paste->trigger();
    // The popup is closed so it does not stay open into the next step or into cleanup.
    menu->close();
    // Pasted once, as one undo step.
    QCOMPARE(m_field->text(), QStringLiteral("5100"));
    QTest::keySequence(m_field, QKeySequence::Undo);
    QCOMPARE(m_field->text(), QStringLiteral("5"));
}

void TestAmountField::tab_selects_the_whole_text()
{
    m_field->setText(QStringLiteral("100"));
    m_first->setFocus();
    // Focus arrives by Tab from m_first, the way a user moves between fields.
    QTest::keyClick(m_first, Qt::Key_Tab);
    QVERIFY(m_field->hasFocus());
    QCOMPARE(m_field->selectedText(), QStringLiteral("100"));
    // A screen reader is told the same, and the text's one attribute run covers all of it.
    QAccessibleTextInterface *told = QAccessible::queryAccessibleInterface(m_field)->textInterface();
    int start = -1, end = -1;
    told->selection(0, &start, &end);
    QCOMPARE(told->text(start, end), QStringLiteral("100"));
    // Asking at offset 2, inside the text, must return a single run from 0 to 3.
    told->attributes(2, &start, &end);
    QCOMPARE(QPair(start, end), QPair(0, 3));
    // Typing replaces the whole selection, so one key leaves "5".
    QTest::keyClicks(m_field, QStringLiteral("5"));
    QCOMPARE(m_field->text(), QStringLiteral("5"));
}

void TestAmountField::mouse_focus_selects_the_whole_text()
{
    m_field->setText(QStringLiteral("250,5"));
    m_first->setFocus();
    // The click lands near the left edge, yet the whole text ends up selected, not a caret at the
    // click.
    QTest::mouseClick(m_field, Qt::LeftButton, {}, QPoint(3, m_field->height() / 2));
    QVERIFY(m_field->hasFocus());
    QCOMPARE(m_field->selectedText(), QStringLiteral("250,5"));
    // A second click inside the focused field places the caret as usual.
    QTest::mouseClick(m_field, Qt::LeftButton, {}, QPoint(3, m_field->height() / 2));
    QVERIFY(!m_field->hasSelectedText());
}

void TestAmountField::empty_field_gets_an_empty_selection()
{
    m_first->setFocus();
    // Tabbing into an empty field leaves no selection and puts the caret at 0.
    QTest::keyClick(m_first, Qt::Key_Tab);
    QVERIFY(m_field->hasFocus());
    QVERIFY(!m_field->hasSelectedText());
    QCOMPARE(m_field->cursorPosition(), 0);
}

void TestAmountField::locked_field_still_selects_on_focus_and_copies()
{
    m_field->setText(QStringLiteral("119,00"));
    // The result style locks the field. It still selects on focus and copies, but refuses typing.
    m_field->applyResultStyle();
    m_first->setFocus();
    QTest::keyClick(m_first, Qt::Key_Tab);
    QCOMPARE(m_field->selectedText(), QStringLiteral("119,00"));
    QTest::keyClicks(m_field, QStringLiteral("9"));
    QCOMPARE(m_field->text(), QStringLiteral("119,00"));
    QGuiApplication::clipboard()->clear();
    QTest::keySequence(m_field, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("119,00"));
}

void TestAmountField::input_and_result_styles()
{
    m_field->setText(QStringLiteral("119,00"));
    m_field->setForeColour(styles::green());
    // The field is disabled first to check that the result style neither enables it nor disables
    // it.
    m_field->setEnabled(false);
    m_field->applyResultStyle();
    QCOMPARE(m_field->backColour(), QColor(255, 255, 192));
    QVERIFY(!m_field->hasBorder());
    QCOMPARE(m_field->font().pointSizeF(), 14.0);
    QVERIFY(m_field->font().bold());
    QVERIFY(m_field->isLocked());
    QVERIFY(!m_field->isEnabled()); // the result style leaves enabled alone
    QCOMPARE(m_field->text(), QStringLiteral("119,00"));

    // Input style empties the text, enables the field, restores border and background, and sets a
    // 12-point regular font.
    m_field->applyInputStyle(false);
    QCOMPARE(m_field->text(), QString());
    QVERIFY(m_field->isEnabled());
    QCOMPARE(m_field->backColour(), styles::windowBackground());
    QCOMPARE(m_field->foreColour(), styles::green()); // only the percentage field turns black
    QVERIFY(m_field->hasBorder());
    QCOMPARE(m_field->font().pointSizeF(), 12.0);
    QVERIFY(!m_field->font().bold());
    QVERIFY(!m_field->isLocked());

    m_field->applyInputStyle(true);
    QCOMPARE(m_field->foreColour(), QColor(0, 0, 0));
}

void TestAmountField::screen_reader_edits_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected"); // the field held "1234" with "23" selected
    QTest::newRow("typed at an offset") << 2 << 2 << "5"
                                        << "12534";
    QTest::newRow("deleted range") << 1 << 3 << ""
                                   << "14";
    // Replacing 0 to 4 with grouped text and a euro sign reduces it as a paste would, giving
    // "1234,56".
    QTest::newRow("pasted text reduced") << 0 << 4 << "1.234,56 €"
                                         << "1234,56";
    // "5-5" reads as no number, so even an insert at 0 changes nothing.
    QTest::newRow("pasted no number") << 0 << 0 << "5-5"
                                      << "1234";
    // Offset 5 lies beyond the 4-character text, so the edit is refused and both text and
    // selection stay.
    QTest::newRow("offset beyond the text") << 5 << 5 << "9"
                                            << "1234";
    QTest::newRow("offset before the text") << -1 << 0 << "9"
                                            << "1234";
    QTest::newRow("start after end") << 3 << 1 << ""
                                     << "1234";
}

void TestAmountField::screen_reader_edits()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    m_field->setKeyFilter(KeyFilter::Decimal);
    m_field->setText(QStringLiteral("1234"));
    // Start 1 and length 2 select "23".
    m_field->setSelection(1, 2);
    QAccessibleInterface *field = QAccessible::queryAccessibleInterface(m_field);
    field->textInterface()->setSelection(0, 4, 1); // start after end: nothing
    field->editableTextInterface()->replaceText(start, end, text);
    QCOMPARE(m_field->text(), expected);
    if (expected == u"1234") // refused: the selection stays too
        QCOMPARE(m_field->selectedText(), QStringLiteral("23"));
    // The one attribute run ends with the text, wherever it is asked for.
    int runStart = -1, runEnd = -1;
    // Offset 40 lies far past the text, yet the answer is still the single run from 0 to the
    // text's length.
    field->textInterface()->attributes(40, &runStart, &runEnd);
    QCOMPARE(QPair(runStart, runEnd), QPair(0, int(expected.size())));
    // A text scrolled to its end: its last character is in the field, its first one out of it.
    m_field->setText(QString(40, u'8'));
    m_field->end(false);
    QTest::qWait(20);
    // Screen-reader character rectangles are in screen coordinates, so the field's rectangle is
    // mapped to the screen before comparing.
    const QRect shown(m_field->mapToGlobal(QPoint(0, 0)), m_field->size());
    QVERIFY(shown.contains(field->textInterface()->characterRect(39)));
    QVERIFY(field->textInterface()->characterRect(0).left() < shown.left());
}

QTEST_MAIN(TestAmountField)
#include "tst_amountfield.moc"
