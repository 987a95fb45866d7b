// Long seeded runs of user actions through the real windows, with a model of what the program must do
// beside them. After every action the invariants are checked: one window visible, well-formed field
// texts, the fields a press must fill and no other, result flags and styles in step, counters rising
// one by one, no field half-written after a message, and no message box the rules do not name. The
// numbers themselves are left to the exact oracle (tests/fields/cents_oracle.py).
//
// Every run prints its seed. Replay or lengthen one with
//     RECHNADO_SEED=1234 RECHNADO_ACTIONS=100000 tests/tst_randomized
#include "app/controls.h"
#include "fields/amountfield.h"
#include "fields/numbertext.h"
#include "support/testsupport.h"
#include "support/typing.h"

#include <QClipboard>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <array>

using namespace rechnado;
using namespace rechnado::test;

namespace {

constexpr int kMainFields = 5; // Betrag 1, Betrag 2, Prozent, Laufzeit, Zinssatz
// Ordered as the enum below and as the program's Field values: index i is cast to Field when the
// form is read.
const char *const kMainNames[kMainFields] = {"txtAnlagebetrag", "txtEndbetrag", "txtProzent", "txtLaufzeit",
                                             "txtZinssatz"};
// Ordered as pressSavings binds the values: rate, deposits per year, years, percentage.
const char *const kSavingsInputs[4] = {"txtSparrate", "txtMalProJahr", "txtLaufzeit", "txtProzent"};
// Index 3 is the percentage result, the one written with a % suffix.
const char *const kSavingsResults[4] = {"txtAnlagesumme", "txtEndsumme", "txtAbsGewinn", "txtProzGewinn"};
// Indices into kMainNames and into the model's arrays.
enum { B1, B2, P, LZ, ZS };

// The error texts are compared verbatim with the boxes the platform records.
const QString kWerteFehlen = QStringLiteral("Werte fehlen, oder sind falsch !");
const QString kAnteil = QStringLiteral("Sie wollen einen größeren Anteil von einem kleineren berechnen !");
const QString kUnmoeglich = QStringLiteral("Mit diesen Werten ist keine Berechnung möglich !");
const QString kZuGross = QStringLiteral("Das Ergebnis ist zu groß !");
const QString kAlleLinken = QStringLiteral("Alle linken Felder müssen ausgefüllt sein !");
const QString kZuViele = QStringLiteral("Zu viele Einzahlungen: höchstens 32767 sind möglich !");
const QString kStellen = QStringLiteral("Eine Zahl hat zu viele Stellen !");

// The model's own reading of a German number text.
std::optional<Amount> readGerman(const QString &text)
{
    // Accepts an optional minus, digits and at most one comma, with at least one digit somewhere;
    // anything else, the empty text included, reads as no number.
    static const QRegularExpression number(QStringLiteral("^-?[0-9]*,?[0-9]*$"));
    if (!number.match(text).hasMatch() || !text.contains(QRegularExpression(QStringLiteral("[0-9]"))))
        return std::nullopt;
    // Turned into the dotted form Amount takes: ",5" becomes "0.5", "-,5" becomes "-0.5" and "12,"
    // becomes "12".
    QString c = text;
    c.replace(u',', u'.');
    if (c.endsWith(u'.'))
        c.chop(1);
    if (c.startsWith(u'.') || c.startsWith(QStringLiteral("-.")))
        c.insert(c.indexOf(u'.'), u'0');
    return Amount(c.toStdString());
}

// A number with more than 13 digits before the comma or 20 after it, zeros around them aside.
bool tooManyDigits(const QString &text)
{
    // A text that reads as no number does not count as too long.
    if (!readGerman(text))
        return false;
    // The sign and leading zeros are dropped before counting, and trailing zeros of the decimals
    // too: "-000123,4500" counts 3 and 2 digits; without a comma the decimals are empty.
    const QString whole =
        text.section(u',', 0, 0).remove(u'-').remove(QRegularExpression(QStringLiteral("^0+")));
    const QString decimals = text.section(u',', 1).remove(QRegularExpression(QStringLiteral("0+$")));
    // So "12345678901234", 14 digits, is too long and "1234567890123,5" is not.
    return whole.size() > 13 || decimals.size() > 20;
}

// A result as the program writes it: "0.00" in German, no grouping, with the allowed sign and suffix.
bool isResultText(const QString &text, bool plusAllowed, bool percent)
{
    // Two decimals exactly, at least one whole digit, a comma and no grouping; group 1 catches a
    // leading "+", group 2 a trailing "%".
    static const QRegularExpression result(QStringLiteral("^([+]?)-?[0-9]+,[0-9][0-9](%?)$"));
    const QRegularExpressionMatch m = result.match(text);
    if (!m.hasMatch())
        return false;
    // The percent sign must be there exactly when percent is asked for: "+12,50%" passes with
    // plusAllowed and percent, "12,50%" fails without percent, and "12,5" fails in any call.
    return (plusAllowed || m.captured(1).isEmpty()) && (m.captured(2).isEmpty() != percent);
}

struct Expected {
    QList<Box> boxes;
};

// The title carries the count, the text and icon depend on it; counts other than 15, 30 and 50
// take the last text, and isJokeCount lets only 100 reach it.
Box joke(int count)
{
    const QString title = QStringLiteral("Berechnungen: %1").arg(count);
    switch (count) {
    case 15:
        return {QStringLiteral(
                    "Freut mich, dass Dir das Programm so gut gefällt !\r\n\n\r              ... und das "
                    "ist auch gut so !"),
                title, MsgIcon::None, MsgButtons::OkHelp};
    case 30:
        return {QStringLiteral("Du bist aber ganz schön eifrig !"), title, MsgIcon::Information,
                MsgButtons::OkHelp};
    case 50:
        return {QStringLiteral("OK, ich denke langsam solltest Du statt mit der\r\nTomate lieber mit etwas "
                               "Anständigem spielen ;-)"),
                title, MsgIcon::Question, MsgButtons::OkHelp};
    default:
        return {QStringLiteral("Achtung !\r\nDie Tomate wird langsam matschig !"), title,
                MsgIcon::Exclamation, MsgButtons::OkHelp};
    }
}

bool isJokeCount(int count)
{
    // The press counts at which a joke box comes before the press's own outcome.
    return count == 15 || count == 30 || count == 50 || count == 100;
}

Box error(const QString &text)
{
    // Every error box shares this title, icon and button.
    return {text, QStringLiteral("Fehler !"), MsgIcon::Information, MsgButtons::Ok};
}

// The tomato's walk, leg by leg, in the model's own closed form: from whole twips each leg ends one
// unit beyond its bound, or stays where it is when it already stands beyond it.
struct TomatoModel {
    // Where the tomato stands when its window is laid out, in twips.
    double left = 2300;
    double top = 570;
    // The next leg, 0 to 3; reload does not reset it, so the cycle carries on across trips.
    int phase = 0;
    void press()
    {
        // After the fourth leg the cycle starts again.
        if (phase > 3)
            phase = 0;
        // From 2300/570, four presses give left 919, then top 229, then left 2301, then top 571; a
        // fifth press sets left to 919 again.
        switch (phase) {
        case 0:
            left = left >= 920 ? 919 : left;
            break;
        case 1:
            top = top >= 230 ? 229 : top;
            break;
        case 2:
            left = left <= 2300 ? 2301 : left;
            break;
        default:
            top = top <= 570 ? 571 : top;
            break;
        }
        ++phase;
    }
    void reload()
    {
        left = 2300;
        top = 570;
    }
};

struct MainModel {
    // The model's reading of each main field, compared with form.value in checkMain.
    std::array<Amount, kMainFields> vars{};
    // Whether the form marks the field as a result of a press.
    std::array<bool, kMainFields> flags{};
    std::array<bool, kMainFields> typed{}; // the user changed the text since the program wrote it
    // The von mode, flipped by the mode label; in it only B1, B2 and P take part.
    bool von = false;
    // Presses of Berechnen, compared with the form's counter; clear keeps it, and so do neu and
    // the mode switch.
    int presses = 0;
    TomatoModel tomato;
    // Empties values, flags and typed marks but keeps the mode, the press count and the tomato.
    void clear()
    {
        vars.fill(0);
        flags.fill(false);
        typed.fill(false);
    }
};

struct SavingsModel {
    // Rate, deposits per year, years and percentage, as in kSavingsInputs.
    std::array<Amount, 4> vars{};
    int presses = 0;
    TomatoModel tomato;
};

} // namespace

class TestRandomized : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void runs_of_user_actions_keep_every_rule_data();
    void runs_of_user_actions_keep_every_rule();

private:
    // The actions.
    void typeInto();
    void pasteInto();
    void clearField();
    void press();
    // A press by the button, or by Enter in a field.
    void pressMain(QWidget *enterIn = nullptr);
    void pressSavings(QWidget *enterIn = nullptr);
    void neu();
    void modeClick();
    void clockOrDifferenceClick();
    void clockTick();
    void tripToOtherCalculator();
    void tripThroughAbout();

    // Runs after each action: the visible window, the program's end, boxes nobody accounted for,
    // then the visible calculator's invariants.
    void check(const QString &action);
    void checkMain();
    void checkSavings();
    void expectBoxes(const QList<Box> &boxes);
    // The boxes a press shows: the joke of its count where there is one, then the outcome's error,
    // where it has one; it may be any of those the outcome allows.
    QString pressBoxes(const QList<Box> &jokes, const QStringList &errors);

    // The form of whichever calculator the model expects to be visible.
    Form &calculator() const;
    AmountField *mainField(int i) const { return control<AmountField>(m_program->rechnado, kMainNames[i]); }
    AmountField *savingsField(const char *name) const
    {
        return control<AmountField>(m_program->sparplan, name);
    }
    AmountField *randomInputField() const;
    // Notes in the model that the user changed a main-window field's text.
    void noteEdit(const AmountField *field, const QString &before);
    QString randomText(int maxLength, bool mostlyNumbers);
    // Every random choice comes from the seeded generator, so a seed replays the same run.
    int pick(int n) { return static_cast<int>(m_random.bounded(n)); }

    QRandomGenerator m_random;
    std::unique_ptr<RecordingPlatform> m_platform;
    std::unique_ptr<Program> m_program;
    QString m_window; // the window the model expects to be visible
    MainModel m_main;
    SavingsModel m_savings;
    // How many of the platform's recorded boxes have been checked; each check looks only at those
    // after them.
    int m_boxesSeen = 0;
    // The first broken rule, prefixed with its action; once set, it ends the run.
    QString m_failure;
    QMap<QString, int> m_seen; // what the run reached, for its summary
};

void TestRandomized::runs_of_user_actions_keep_every_rule_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("actions");
    bool customSeed = false;
    // With RECHNADO_SEED set and readable as a number, only that seed runs, for RECHNADO_ACTIONS
    // actions or else 5000.
    const quint32 envSeed = qEnvironmentVariable("RECHNADO_SEED").toUInt(&customSeed);
    const int envActions = qEnvironmentVariableIntValue("RECHNADO_ACTIONS");
    if (customSeed) {
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(envSeed)))
            << envSeed << (envActions ? envActions : 5000);
        return;
    }
    // The fixed seeds CI runs: 40 runs of 1000 actions. A run is short because each calculator window
    // takes at most 124 presses before the program would end.
    for (quint32 seed = 1; seed <= 40; ++seed)
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed)))
            << seed << (envActions ? envActions : 1000);
}

void TestRandomized::runs_of_user_actions_keep_every_rule()
{
    QFETCH(quint32, seed);
    QFETCH(int, actions);
    qInfo("seed %u, %d actions", seed, actions);

    // The German locale becomes the default for the run, so locale-dependent number texts follow
    // German rules.
    QLocale::setDefault(german());
    m_random.seed(seed);
    m_platform = std::make_unique<RecordingPlatform>();
    m_program = std::make_unique<Program>();
    // Both models, the box count and the failure start from scratch for each seed.
    m_main = {};
    m_savings = {};
    m_boxesSeen = 0;
    m_failure.clear();
    m_program->rechnado.show();
    m_window = QStringLiteral("Rechnado");
    check(QStringLiteral("start"));

    for (int i = 0; i < actions && m_failure.isEmpty(); ++i) {
        // A roll of 0 to 99 weighs the actions: typing 30, pasting 7, clearing 8, Berechnen 25,
        // Neu 5, mode 6, clock or difference 5, clock tick 4, trip to the other calculator 5, trip
        // through About 5.
        const int roll = pick(100);
        QString name;
        if (roll < 30) {
            name = QStringLiteral("type");
            typeInto();
        } else if (roll < 37) {
            name = QStringLiteral("paste");
            pasteInto();
        } else if (roll < 45) {
            name = QStringLiteral("clear field");
            clearField();
        } else if (roll < 70) {
            name = QStringLiteral("Berechnen");
            press();
        } else if (roll < 75) {
            name = QStringLiteral("Neu");
            neu();
        } else if (roll < 81) {
            name = QStringLiteral("mode label");
            modeClick();
        } else if (roll < 86) {
            name = QStringLiteral("clock or difference");
            clockOrDifferenceClick();
        } else if (roll < 90) {
            name = QStringLiteral("clock tick");
            clockTick();
        } else if (roll < 95) {
            name = QStringLiteral("trip to the other calculator");
            tripToOtherCalculator();
        } else {
            name = QStringLiteral("trip through About");
            tripThroughAbout();
        }
        // Each action is checked at once, so a failure names the action that caused it.
        check(QStringLiteral("action %1 (%2)").arg(i).arg(name));
        // Every 200 actions the deferred deletions of unloaded windows are delivered.
        if (i % 200 == 0)
            Program::flushDeletes();
    }
    QStringList summary;
    for (auto it = m_seen.cbegin(); it != m_seen.cend(); ++it)
        summary << it.key() + u' ' + QString::number(it.value());
    qInfo("seed %u reached: %s", seed, qPrintable(summary.join(QStringLiteral(", "))));
    m_seen.clear();
    // Torn down before the verdict, since a failed QVERIFY2 returns at once.
    m_program.reset();
    m_platform.reset();
    QVERIFY2(m_failure.isEmpty(), qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(m_failure)));
}

Form &TestRandomized::calculator() const
{
    // m_window holds only Rechnado or Sparplan between actions, so anything but Sparplan means the
    // main window.
    return m_window == u"Sparplan" ? static_cast<Form &>(m_program->sparplan) : m_program->rechnado;
}

AmountField *TestRandomized::randomInputField() const
{
    // pick advances the generator, hence the const_cast in this const function.
    auto *self = const_cast<TestRandomized *>(this);
    if (m_window == u"Sparplan")
        return savingsField(kSavingsInputs[self->pick(4)]);
    // Laufzeit and Zinssatz are disabled in the von mode; a click there does nothing.
    return mainField(self->pick(m_main.von ? 3 : kMainFields));
}

QString TestRandomized::randomText(int maxLength, bool mostlyNumbers)
{
    static const QString digits = QStringLiteral("0123456789");
    static const QString others = QStringLiteral(",,,--.aZ äöüß€+% \t\x01\b");
    QString text;
    // A length of 1 to maxLength.
    const int length = 1 + pick(maxLength);
    for (int i = 0; i < length; ++i) {
        // With mostlyNumbers, 8 characters in 10 are digits, otherwise half; the rest come from
        // others, where the comma appears three times among letters, umlauts, signs, blanks and
        // control characters.
        if (mostlyNumbers ? pick(10) < 8 : pick(2) == 0)
            text += digits[pick(10)];
        else
            text += others[pick(static_cast<int>(others.size()))];
    }
    return text;
}

void TestRandomized::typeInto()
{
    AmountField *field = randomInputField();
    click(field);
    // From 123 presses on, typing never ends with Enter; below that, one typing in eight does.
    const bool lastPressNear = (m_window == u"Sparplan" ? m_savings.presses : m_main.presses) >= 123;
    // Deposits per year and years are short numbers, or nearly every plan has too many deposits.
    const bool shortNumber = field->keyFilter() == KeyFilter::WholeNumber;
    // A whole-number field gets 1 to 40 three times in four, else a random text of up to six
    // characters.
    const QString text = shortNumber && pick(4) != 0 ? QString::number(1 + pick(40)) : randomText(6, true);
    const QString before = field->text();
    // One character per call, as typed key by key.
    for (const QChar c : text)
        typeText(field, QString(c));
    noteEdit(field, before);
    // Enter in a field presses "Berechnen !".
    if (!lastPressNear && pick(8) == 0) {
        field->setFocus();
        if (m_window == u"Sparplan")
            pressSavings(field);
        else
            pressMain(field);
    }
}

void TestRandomized::pasteInto()
{
    // Texts as people copy them, with the number each stands for in an amount field and in a
    // percentage or rate field under German settings; "" where it stands for none.
    struct Copied {
        const char *text, *amount, *rate;
    };
    // Each row pairs a copied text with what an amount field and what a rate field should end up
    // holding.
    static const Copied copied[] = {{"119,00\n", "119,00", "119,00"},
                                    {" 100 ", "100", "100"},
                                    {"1.234,56 €", "1234,56", ""},
                                    {"-19 %", "-19", "-19"},
                                    {"+5,5%", "5,5", "5,5"},
                                    {"1.23.4", "", ""},
                                    {"12a", "", ""},
                                    {"0.500", "", ""},
                                    {"$5", "", ""},
                                    {"3.125", "3125", ""},
                                    {"5-5", "", ""},
                                    {"1,2,3", "", ""},
                                    {"1234568359567,13", "1234568359567,13", "1234568359567,13"}};
    AmountField *field = randomInputField();
    click(field);
    const QString before = field->text();
    const Copied &c = copied[pick(int(std::size(copied)))];
    // Goes through the real clipboard and the platform's Paste key sequence.
    QGuiApplication::clipboard()->setText(QString::fromUtf8(c.text));
    QTest::keySequence(field, QKeySequence::Paste);
    noteEdit(field, before);
    // A paste goes in as the plain number it stands for, or not at all.
    const QString number = QString::fromUtf8(field->holds() == Holds::Rate ? c.rate : c.amount);
    // Rate fields take the rate column, others the amount column; a changed text must contain that
    // number, and where none is given any change fails, so "1.234,56 €" pasted into a rate field
    // must leave the text as it was.
    if (field->text() != before && (number.isEmpty() || !field->text().contains(number)))
        m_failure =
            QStringLiteral("pasting \"%1\" left \"%2\"").arg(QString::fromUtf8(c.text), field->text());
}

void TestRandomized::clearField()
{
    AmountField *field = randomInputField();
    click(field);
    const QString before = field->text();
    // Select all, then Delete, empties the field through the keyboard.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    noteEdit(field, before);
}

void TestRandomized::noteEdit(const AmountField *field, const QString &before)
{
    // Only main-window edits are tracked, and only when the text really changed; pressSavings
    // treats every non-number input alike.
    if (m_window == u"Sparplan" || field->text() == before)
        return;
    for (int i = 0; i < kMainFields; ++i)
        if (mainField(i) == field)
            m_main.typed[i] = true;
}

void TestRandomized::press()
{
    if (m_window == u"Sparplan")
        pressSavings();
    else
        pressMain();
}

// One press of "Berechnen !" in the main window, predicted by the model and then made.
void TestRandomized::pressMain(QWidget *enterIn)
{
    if (m_main.presses >= 124)
        return; // the 125th press would end the program
    MainModel &m = m_main;
    // The texts before the press; the model adjusts them and then compares the fields with them.
    QStringList texts;
    for (int i = 0; i < kMainFields; ++i)
        texts << mainField(i)->text();
    // The press is made only once the model has its prediction; Enter in a field is sent as Return
    // here.
    const auto make = [&] {
        if (enterIn)
            QTest::keyClick(enterIn, Qt::Key_Return);
        else
            control<QPushButton>(m_program->rechnado, "cmdBerechnen")->click();
    };

    QList<Box> jokes;
    // Counter and tomato move on at every press, whatever its outcome.
    ++m.presses;
    m.tomato.press();
    if (isJokeCount(m.presses))
        jokes << joke(m.presses);
    // Former results are emptied first, with their values, flags and typed marks, as the press
    // does before reading.
    for (const int i : {B1, B2, ZS, LZ, P}) {
        if (m.flags[i]) {
            m.vars[i] = 0;
            m.flags[i] = false;
            m.typed[i] = false;
            texts[i].clear();
        }
    }
    bool tooLong = false;
    // A text that reads as a number within the digit limit replaces the model's value; any other
    // text leaves the value as it was.
    for (int i = 0; i < kMainFields; ++i) {
        tooLong = tooLong || tooManyDigits(texts[i]);
        if (const std::optional<Amount> v = readGerman(texts[i]); v && !tooManyDigits(texts[i]))
            m.vars[i] = *v;
    }
    // A number with too many digits, then typed text that is no number, stops the press once the
    // former results and the difference are gone.
    const auto noDifference = [&](const QString &why) {
        const QString diff = control<AmountField>(m_program->rechnado, "txtDiff")->text();
        if (!diff.isEmpty())
            m_failure = QStringLiteral("%1: the difference of an earlier press shows \"%2\"").arg(why, diff);
    };
    if (tooLong) {
        m_seen[QStringLiteral("too many digits")]++;
        make();
        expectBoxes(jokes << error(kStellen));
        noDifference(kStellen);
        return;
    }
    // Only text the user typed counts here.
    bool typedNoNumber = false;
    for (int i = 0; i < kMainFields; ++i)
        typedNoNumber = typedNoNumber || (m.typed[i] && !texts[i].isEmpty() && !readGerman(texts[i]));
    if (typedNoNumber) {
        m_seen[QStringLiteral("typed no number")]++;
        make();
        expectBoxes(jokes << error(kWerteFehlen));
        noDifference(kWerteFehlen);
        for (int i = 0; i < kMainFields; ++i)
            if (mainField(i)->text() != texts[i])
                m_failure = QStringLiteral("typed no number: %1 shows \"%2\"")
                                .arg(QString::fromLatin1(kMainNames[i]), mainField(i)->text());
        return;
    }

    auto &v = m.vars;
    const auto given = [&](int i) { return v[i] != 0; };
    int row = 0;
    if (!m.von) {
        // One bit per given field, B1 highest: B1 and P given make 0b10100, row 2, which fills B2;
        // a mask not listed gives row 0.
        const int mask =
            (given(B1) << 4) | (given(B2) << 3) | (given(P) << 2) | (given(LZ) << 1) | int(given(ZS));
        static const QHash<int, int> rows{{0b11000, 1}, {0b10100, 2},  {0b01100, 3},  {0b10011, 4},
                                          {0b11010, 5}, {0b01011, 6},  {0b11001, 7},  {0b00110, 8},
                                          {0b00011, 9}, {0b00101, 10}, {0b10110, 11}, {0b01110, 12}};
        row = rows.value(mask);
    } else {
        // In von mode B1 and B2 give row 13, B2 and P row 14, and B1 and P row 15.
        const int mask = (given(B1) << 2) | (given(B2) << 1) | int(given(P));
        row = mask == 0b110 ? 13 : mask == 0b011 ? 14 : mask == 0b101 ? 15 : 0;
    }
    // Which fields the row fills, in the model's own table; the values are the oracle's matter.
    static const QList<int> fills[16] = {{},   {},  {B2}, {B1},     {B2},     {ZS}, {B1}, {LZ},
                                         {ZS}, {P}, {LZ}, {ZS, B2}, {ZS, B1}, {P},  {B1}, {B2}};
    // Indexed by row; row 1 gets nothing from the table, its P coming from prozCalc.
    const QList<int> computed = fills[row];
    // Rows that also write a change in P.
    const bool prozCalc = row == 1 || (row >= 4 && row <= 7);
    // A share above the whole: Betrag 1 beyond Betrag 2 in the direction of its sign, or a given
    // percentage above 100.
    const bool share = row == 13 ? v[B1] != v[B2] && (v[B1] > v[B2]) == (v[B2] > 0) : row >= 14 && v[P] > 100;
    // The difference belongs to every row but 0, 8 to 10 and a share; in row 13, B1 150 and B2 100
    // give true == true, a share, and B1 −150 and B2 −100 give false == false, a share too.
    const bool diffCalc = row != 0 && !(row >= 8 && row <= 10) && !share;

    m_seen[row == 0 ? QStringLiteral("no row") : QStringLiteral("row %1").arg(row, 2)]++;
    make();
    // Row 0 allows only the missing-values error; the other rows allow success, the impossible and
    // the too-large error, and for a share its own message.
    const QString outcome = row == 0
                                ? pressBoxes(jokes, {kWerteFehlen})
                                : pressBoxes(jokes, {share ? kAnteil : QString(), kUnmoeglich, kZuGross});
    if (!m_failure.isEmpty())
        return;
    const QString diff = control<AmountField>(m_program->rechnado, "txtDiff")->text();
    // Too large: nothing written where a wanted value does not fit, else everything but the change
    // or difference that does not.
    const bool wantedWritten =
        !computed.isEmpty() && mainField(computed.front())->text() != texts[computed.front()];
    // Nothing is written when the press fails outright, or when it is too large and the first
    // wanted field still holds its earlier text.
    if (row == 0 || outcome == kUnmoeglich || (outcome == kZuGross && !wantedWritten)) {
        // Nothing written: the fields hold what the press left after emptying the former results,
        // and no difference of an earlier press stands beside them.
        if (row != 0)
            m_seen[outcome == kZuGross ? QStringLiteral("too large") : QStringLiteral("not computable")]++;
        for (int i = 0; i < kMainFields; ++i)
            if (mainField(i)->text() != texts[i])
                m_failure = QStringLiteral("row %1, %2: %3 shows \"%4\"")
                                .arg(row)
                                .arg(outcome, QString::fromLatin1(kMainNames[i]), mainField(i)->text());
        noDifference(QStringLiteral("row %1, %2").arg(row).arg(outcome));
        return;
    }
    // A figure beside the wanted ones too large to show leaves its place empty: the change, the
    // difference, or a share greater than the whole.
    const bool besideTooLarge = outcome == kZuGross;
    if (besideTooLarge)
        m_seen[QStringLiteral("too large beside")]++;
    // Places that may stay empty or unchanged: P when a figure beside the wanted ones was too
    // large, and a share's own field.
    const auto mayBeEmpty = [&](int i) {
        return (besideTooLarge && i == P && prozCalc) || (share && i == computed.front());
    };
    const frmRechnado &form = m_program->rechnado;
    // The model takes the new values from the form itself and marks them as results, except in a
    // share, which is written without the result flag.
    for (const int i : computed) {
        v[i] = form.value(static_cast<Field>(i));
        m.flags[i] = !share;
        m.typed[i] = false;
    }
    if (prozCalc) {
        // A change too large to show leaves the field empty and wanted.
        v[P] = form.value(Field::Prozent);
        // P counts as a result only when text was written into it.
        m.flags[P] = !mainField(P)->text().isEmpty();
        m.typed[P] = false;
    }
    QList<int> shownFields = computed;
    if (prozCalc)
        shownFields << P;
    for (int i = 0; i < kMainFields; ++i) {
        const QString text = mainField(i)->text();
        // A "+" is allowed only on a change: P in a percentage row, or in row 13 without a share;
        // P and ZS carry "%".
        const bool signedPercent = i == P && (prozCalc || row == 13) && !share;
        // Fields the press writes must show a result text, or be empty or unchanged where
        // mayBeEmpty allows; every other field keeps its text.
        if (shownFields.contains(i) ? !isResultText(text, signedPercent, i == P || i == ZS) &&
                                          !((text.isEmpty() || text == texts[i]) && mayBeEmpty(i))
                                    : text != texts[i])
            m_failure = QStringLiteral("row %1: %2 shows \"%3\"")
                            .arg(row)
                            .arg(QString::fromLatin1(kMainNames[i]), text);
    }
    // Where a difference belongs it must be a signed result text, or empty beside a too-large
    // figure; elsewhere it must be empty.
    if (diffCalc ? !isResultText(diff, true, false) && !(diff.isEmpty() && besideTooLarge) : !diff.isEmpty())
        m_failure = QStringLiteral("row %1: the difference shows \"%2\"").arg(row).arg(diff);
    // Too large must leave some figure out: an empty P in a percentage row, or an empty
    // difference.
    if (besideTooLarge && !(prozCalc && mainField(P)->text().isEmpty()) && !diff.isEmpty())
        m_failure = QStringLiteral("row %1: too large, but every figure shown").arg(row);
}

void TestRandomized::pressSavings(QWidget *enterIn)
{
    SavingsModel &m = m_savings;
    // The same cap of 124 presses as the main window.
    if (m.presses >= 124)
        return;
    QList<Box> jokes;
    ++m.presses;
    m.tomato.press();
    if (isJokeCount(m.presses))
        jokes << joke(m.presses);
    // Only the user writes what is no number into an input of the plan: it stops the press as a
    // field not filled in.
    bool typedNoNumber = false;
    bool tooLong = false;
    for (const char *name : kSavingsInputs) {
        const QString text = savingsField(name)->text();
        // Unlike the main window, any input that is no number stops the press, typed or not.
        typedNoNumber = typedNoNumber || (!text.isEmpty() && !readGerman(text));
        tooLong = tooLong || tooManyDigits(text);
    }
    for (int i = 0; i < 4; ++i) {
        const QString text = savingsField(kSavingsInputs[i])->text();
        if (const std::optional<Amount> v = readGerman(text); v && !tooManyDigits(text))
            m.vars[i] = *v;
    }

    // Bound by position: rate, deposits per year, years, percentage.
    const auto &[rate, perYear, years, percent] = m.vars;
    QStringList errors;
    // Errors by precedence: too many digits, then a missing or zero input, then too many deposits,
    // as 12 a year over 2731 years makes 32772; only then may the press succeed or fail on its
    // numbers, and each earlier case offers one error and no success.
    if (tooLong) {
        errors << kStellen;
    } else if (typedNoNumber || rate == 0 || perYear == 0 || years == 0 || percent == 0) {
        errors << kAlleLinken;
    } else if (perYear * years > 32767) {
        errors << kZuViele;
    } else {
        errors << QString() << kUnmoeglich << kZuGross;
    }

    // Enter in a field is sent as Key_Enter here, as Key_Return in the main window.
    if (enterIn)
        QTest::keyClick(enterIn, Qt::Key_Enter);
    else
        control<QPushButton>(m_program->sparplan, "cmdBerechnen")->click();
    const QString outcome = pressBoxes(jokes, errors);
    if (!m_failure.isEmpty())
        return;
    // Too large: each result that fits is written, and one is left empty; any other message leaves
    // all four empty and disabled.
    const bool written = outcome.isEmpty() || outcome == kZuGross;
    // written is true on success or too large, the only outcomes that fill results.
    m_seen[outcome.isEmpty() ? QStringLiteral("savings solved") : QStringLiteral("savings: ") + outcome]++;
    bool anyEmpty = false;
    for (int i = 0; i < 4; ++i) {
        const QString text = savingsField(kSavingsResults[i])->text();
        anyEmpty = anyEmpty || text.isEmpty();
        // Written results must be result texts, with % only on the fourth, and may be empty only
        // beside a message; otherwise all four must be empty.
        if (written ? !isResultText(text, false, i == 3) && !(text.isEmpty() && !outcome.isEmpty())
                    : !text.isEmpty())
            m_failure = QStringLiteral("savings, %1: %2 shows \"%3\"")
                            .arg(outcome, QString::fromLatin1(kSavingsResults[i]), text);
    }
    // When results were written, one is empty exactly when a message came.
    if (written && anyEmpty != !outcome.isEmpty())
        m_failure =
            QStringLiteral("savings, %1: an empty result without a message, or the reverse").arg(outcome);
}

void TestRandomized::neu()
{
    // Neu clears the model's values and keeps its press count; in the main window the mode returns
    // to zu.
    click(control<QPushButton>(calculator(), "cmdNeu"));
    if (m_window == u"Sparplan") {
        m_savings.vars.fill(0);
    } else {
        m_main.clear();
        m_main.von = false;
    }
}

void TestRandomized::modeClick()
{
    if (m_window == u"Sparplan")
        return;
    // The model empties its values and flips the mode, and checkMain then holds the form to that.
    click(control<Label>(m_program->rechnado, "lblVonZu"));
    m_main.clear();
    m_main.von = !m_main.von;
}

void TestRandomized::clockOrDifferenceClick()
{
    if (m_window == u"Sparplan")
        return;
    auto *clock = control<Label>(m_program->rechnado, "lblDateTime");
    // The clock is clicked while shown, else the difference field; the model expects no change, so
    // checkMain proves neither click alters a field.
    if (clock->isVisible())
        click(clock);
    else
        click(control<AmountField>(m_program->rechnado, "txtDiff"));
}

void TestRandomized::clockTick()
{
    // Up to 99 999 seconds forward on the platform clock, and one run of the main window's timer
    // handler when it is the visible one.
    m_platform->clock = m_platform->clock.addSecs(pick(100000));
    if (m_window == u"Rechnado")
        m_program->rechnado.Timer1_Timer();
}

void TestRandomized::tripToOtherCalculator()
{
    if (m_window == u"Rechnado") {
        // Leaving the main window empties its model, keeping the mode until the return; both
        // tomatoes go back to their start, their leg phases kept.
        click(control<QPushButton>(m_program->rechnado, "cmdSparplan"));
        m_main.clear();
        m_main.tomato.reload();
        m_savings.tomato.reload();
        m_window = QStringLiteral("Sparplan");
    } else {
        // Coming back empties the plan's values and sets the main window back to zu mode.
        click(control<QPushButton>(m_program->sparplan, "cmdBack"));
        m_savings.vars.fill(0);
        m_savings.tomato.reload();
        m_main.tomato.reload();
        m_main.von = false;
        m_window = QStringLiteral("Rechnado");
    }
}

void TestRandomized::tripThroughAbout()
{
    Form &caller = calculator();
    QStringList before;
    // Every field's name, text and enabled state, to prove afterwards that the trip changed
    // nothing.
    for (AmountField *f : caller.window()->findChildren<AmountField *>())
        before << f->objectName() + u'=' + f->text() + u'/' + QString::number(f->isEnabled());
    click(control<QPushButton>(caller, "cmdAbout"));
    if (m_program->visibleWindow() != u"About") {
        m_failure = QStringLiteral("About did not open");
        return;
    }
    frmAbout &about = m_program->about;
    auto *tomato = control<Picture>(about, "imgTomate");
    QList<Box> boxes;
    // Zero to five random steps in About: drag over the tomato, drop it on the photo, click the
    // photo, or up to 59 timer steps.
    for (int steps = pick(6); steps > 0; --steps) {
        switch (pick(4)) {
        case 0:
            about.imgTomate_DragOver(tomato);
            break;
        case 1:
            about.imgIch_DragDrop(tomato);
            // Each drop expects the same three boxes, in order.
            boxes << Box{QStringLiteral("Findest Du das etwa in Ordnung ?"), QStringLiteral("Hey !"),
                         MsgIcon::Question, MsgButtons::Ok}
                  << Box{QStringLiteral("Ich jedenfalls nicht !"), QStringLiteral("Was soll das ?"),
                         MsgIcon::Information, MsgButtons::Ok}
                  << Box{frmAbout::mailText(), QStringLiteral("Mail me !"), MsgIcon::Information,
                         MsgButtons::Ok};
            break;
        case 2:
            click(control<Picture>(about, "imgIch"));
            break;
        default:
            for (int t = pick(60); t > 0; --t)
                about.Timer1_Timer();
            break;
        }
    }
    expectBoxes(boxes);
    // About is left by OK, Return, Esc or the close box, chosen at random.
    switch (pick(4)) {
    case 0:
        click(control<QPushButton>(about, "cmdOK"));
        break;
    case 1:
        QTest::keyClick(about.window(), Qt::Key_Return);
        break;
    case 2:
        QTest::keyClick(about.window(), Qt::Key_Escape);
        break;
    default:
        about.window()->close();
        break;
    }
    QStringList after;
    for (AmountField *f : caller.window()->findChildren<AmountField *>())
        after << f->objectName() + u'=' + f->text() + u'/' + QString::number(f->isEnabled());
    if (after != before)
        m_failure = QStringLiteral("the trip through About changed the calculator window");
}

QString TestRandomized::pressBoxes(const QList<Box> &jokes, const QStringList &errors)
{
    // The boxes shown since the last check.
    const QList<Box> shown = m_platform->boxes.mid(m_boxesSeen);
    // The text of the final box beyond the jokes, or empty when no more boxes came than jokes; it
    // is returned as the outcome.
    const QString last = shown.size() > jokes.size() ? shown.back().text : QString();
    QList<Box> expected = jokes;
    // An allowed error is expected as its box after the jokes; without one, and with success not
    // allowed, the first error is expected, so a missing or wrong box fails; errors {"",
    // kUnmoeglich, kZuGross} and a kZuGross box shown give one error box and the outcome kZuGross.
    if (!last.isEmpty() && errors.contains(last))
        expected << error(last);
    else if (!errors.contains(QString()))
        expected << error(errors.front());
    expectBoxes(expected);
    return last;
}

void TestRandomized::expectBoxes(const QList<Box> &boxes)
{
    const QList<Box> shown = m_platform->boxes.mid(m_boxesSeen);
    // Moves past the shown boxes even on a mismatch, so the next check does not report them again.
    m_boxesSeen = static_cast<int>(m_platform->boxes.size());
    if (shown.size() != boxes.size()) {
        QStringList titles;
        for (const Box &b : shown)
            titles << b.title + u':' + b.text;
        m_failure = QStringLiteral("expected %1 boxes, saw: %2").arg(boxes.size()).arg(titles.join(u" | "));
        return;
    }
    for (int i = 0; i < boxes.size(); ++i) {
        // A mismatch in any of the four parts fails; with several, the last one's message stands.
        if (shown[i].text != boxes[i].text || shown[i].title != boxes[i].title ||
            shown[i].icon != boxes[i].icon || shown[i].buttons != boxes[i].buttons)
            m_failure = QStringLiteral("box %1 was \"%2\" titled \"%3\"; expected \"%4\" titled \"%5\"")
                            .arg(i)
                            .arg(shown[i].text, shown[i].title, boxes[i].text, boxes[i].title);
    }
}

void TestRandomized::check(const QString &action)
{
    // A failure set inside the action only gets the action's name in front.
    if (!m_failure.isEmpty()) {
        m_failure = action + QStringLiteral(": ") + m_failure;
        return;
    }
    if (m_program->visibleWindow() != m_window) {
        m_failure = QStringLiteral("%1: visible is \"%2\", expected \"%3\"")
                        .arg(action, m_program->visibleWindow(), m_window);
        return;
    }
    if (m_platform->ends != 0) {
        m_failure = action + QStringLiteral(": the program ended");
        return;
    }
    // No box may have come beyond those the action itself accounted for.
    expectBoxes({});
    if (m_window == u"Sparplan")
        checkSavings();
    else
        checkMain();
    if (!m_failure.isEmpty())
        m_failure = action + QStringLiteral(": ") + m_failure;
}

void TestRandomized::checkMain()
{
    const frmRechnado &form = m_program->rechnado;
    // The form's press counter must equal the model's.
    if (form.tomato().berechnungen != m_main.presses) {
        m_failure = QStringLiteral("counter %1, the model says %2")
                        .arg(form.tomato().berechnungen)
                        .arg(m_main.presses);
        return;
    }
    auto *tomato = control<Picture>(form, "imgTomate");
    // Compared exactly; the model holds whole twips such as 919 or 2301.
    if (tomato->left() != m_main.tomato.left || tomato->top() != m_main.tomato.top) {
        m_failure = QStringLiteral("tomato at %1/%2, the model says %3/%4")
                        .arg(tomato->left())
                        .arg(tomato->top())
                        .arg(m_main.tomato.left)
                        .arg(m_main.tomato.top);
        return;
    }
    // The form reports both modes; exactly one must be on, and it must match the model.
    if (form.isVonMode() != m_main.von || form.isZuMode() == m_main.von) {
        m_failure = QStringLiteral("the mode differs from the model's");
        return;
    }
    for (int i = 0; i < kMainFields; ++i) {
        AmountField *f = mainField(i);
        const QString text = f->text();
        const Field field = static_cast<Field>(i);
        // Bold marks the result style, which must come with a read-only, frameless field.
        const bool resultStyle = f->font().bold();
        if (text.contains(u"inf", Qt::CaseInsensitive) || text.contains(u"nan", Qt::CaseInsensitive))
            m_failure = QStringLiteral("%1 shows %2").arg(QString::fromLatin1(kMainNames[i]), text);
        if (resultStyle && (!f->isReadOnly() || f->hasFrame()))
            m_failure = QStringLiteral("%1 looks like a result but is not locked")
                            .arg(QString::fromLatin1(kMainNames[i]));
        if (form.isResult(field) != m_main.flags[i])
            m_failure = QStringLiteral("%1: result flag %2, the model says %3")
                            .arg(QString::fromLatin1(kMainNames[i]))
                            .arg(form.isResult(field))
                            .arg(m_main.flags[i]);
        if (m_main.flags[i] && (!resultStyle || !isResultText(text, i == P, i == P || i == ZS)))
            m_failure = QStringLiteral("%1 holds a result but shows \"%2\"")
                            .arg(QString::fromLatin1(kMainNames[i]), text);
        const KeyFilter filter = i == P || i == ZS ? KeyFilter::SignedDecimal : KeyFilter::Decimal;
        // Typing stops at 11 characters; a pasted number goes in whole.
        const bool typed = filterAcceptsAll(filter, text) && (text.size() <= 11 || isNumeric(text));
        // Each text must be one the user could enter within the field's key filter, or a result
        // shown in result style.
        if (!typed && !(resultStyle && isResultText(text, i == P, i == P || i == ZS)))
            m_failure = QStringLiteral("%1 shows \"%2\", neither typed nor a result")
                            .arg(QString::fromLatin1(kMainNames[i]), text);
        // Values are compared exactly as Amounts.
        if (form.value(field) != m_main.vars[i])
            m_failure = QStringLiteral("%1 holds %2, the model says %3")
                            .arg(QString::fromLatin1(kMainNames[i]))
                            .arg(QString::fromStdString(form.value(field).str()))
                            .arg(QString::fromStdString(m_main.vars[i].str()));
    }
    const QString diff = control<AmountField>(form, "txtDiff")->text();
    if (!diff.isEmpty() && !isResultText(diff, true, false))
        m_failure = QStringLiteral("the difference shows \"%1\"").arg(diff);
}

void TestRandomized::checkSavings()
{
    const frmSparplan &form = m_program->sparplan;
    if (form.tomato().berechnungen != m_savings.presses) {
        m_failure = QStringLiteral("savings counter %1, the model says %2")
                        .arg(form.tomato().berechnungen)
                        .arg(m_savings.presses);
        return;
    }
    auto *tomato = control<Picture>(form, "imgTomate");
    if (tomato->left() != m_savings.tomato.left || tomato->top() != m_savings.tomato.top)
        m_failure = QStringLiteral("savings tomato at %1/%2").arg(tomato->left()).arg(tomato->top());
    for (int i = 0; i < 4; ++i) {
        const QString text = savingsField(kSavingsInputs[i])->text();
        // Deposits per year and years take whole numbers only.
        const KeyFilter filter = i == 1 || i == 2 ? KeyFilter::WholeNumber : KeyFilter::Decimal;
        if (!filterAcceptsAll(filter, text))
            m_failure = QStringLiteral("%1 shows \"%2\"").arg(QString::fromLatin1(kSavingsInputs[i]), text);
        const QString result = savingsField(kSavingsResults[i])->text();
        if (!result.isEmpty() && !isResultText(result, false, i == 3))
            m_failure =
                QStringLiteral("%1 shows \"%2\"").arg(QString::fromLatin1(kSavingsResults[i]), result);
        // A result field is enabled exactly when it holds text.
        if (!result.isEmpty() != savingsField(kSavingsResults[i])->isEnabled())
            m_failure =
                QStringLiteral("%1 enabled without a result").arg(QString::fromLatin1(kSavingsResults[i]));
    }
}

QTEST_MAIN(TestRandomized)
#include "tst_randomized.moc"
