// The window framework: lifetimes of a window instance, the layout builder and the registry.
#include "app/controls.h"
#include "app/form.h"
#include "app/layout.h"
#include "app/windows.h"
#include "fields/amountfield.h"
#include "support/testsupport.h"

#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QVersionNumber>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

using namespace rechnado;
using namespace rechnado::test;
using namespace Qt::StringLiterals;

namespace {

// clang-format off
constexpr ControlSpec kControls[] = {
    {.name = "lblOver", .kind = Kind::Label, .in = "fra", .left = 0, .top = 0, .width = 300, .height = 300,
     .caption = "over", .labelFor = "txtB"},
    {.name = "lblUnder", .kind = Kind::Label, .in = "fra", .left = 150, .top = 150, .width = 300, .height = 300,
     .caption = "under"},
    {.name = "imgTop", .kind = Kind::Picture, .in = "fra", .left = 10, .top = 10, .width = 150, .height = 150,
     .picture = "tomato", .stretch = true, .onTop = true},
    {.name = "shpBack", .kind = Kind::Shape, .in = "fra", .left = 0, .top = 0, .width = 600, .height = 600,
     .back = 0x00C0E0FFU},
    {.name = "txtA", .kind = Kind::TextField, .left = 22, .top = 37, .width = 1500, .height = 300, .border = true,
     .tabIndex = 2},
    {.name = "txtB", .kind = Kind::TextField, .in = "fra", .left = 100, .top = 700, .width = 1500, .height = 300,
     .border = true, .tabIndex = 0},
    {.name = "txtShown", .kind = Kind::TextField, .left = 100, .top = 1100, .width = 1500, .height = 300,
     .tabIndex = 1, .tabStop = false},
    {.name = "cmdGo", .kind = Kind::Button, .in = "fra", .left = 100, .top = 1500, .width = 900, .height = 300,
     .caption = "Go", .tabIndex = 3, .isDefault = true},
    {.name = "cmdOther", .kind = Kind::Button, .left = 1100, .top = 1500, .width = 900, .height = 300,
     .caption = "Other", .tabIndex = 4, .isCancel = true},
    {.name = "lblWraps", .kind = Kind::Label, .left = 2500, .top = 100, .width = 450, .height = 900,
     .caption = "eins zwei drei", .font = {"Arial", 8.25}},
    {.name = "lblOneWord", .kind = Kind::Label, .left = 2500, .top = 1100, .width = 300, .height = 900,
     .caption = "Donaudampfschifffahrt", .font = {"Arial", 8.25}},
    {.name = "fra", .kind = Kind::Frame, .left = 60, .top = 30, .width = 2400, .height = 2000},
    {.name = "tmrTick", .kind = Kind::Timer, .interval = 500},
    {.name = "tmrIdle", .kind = Kind::Timer, .enabled = false, .interval = 30},
};
// clang-format on

constexpr LayoutSpec kLayout{
    .caption = "Probe", .clientWidth = 3000, .clientHeight = 2250, .controls = kControls};

// A minimal form over kLayout, whose table places controls in twips, puts a control into the frame
// with in = "fra" though the frame's own row comes later, and gives tab indices out of order; the
// form counts its loads, unloads and button presses, and member is a plain field that shows data
// members outliving the window.
class ProbeForm final : public Form {
public:
    explicit ProbeForm(const QString &name = QStringLiteral("Probe"))
        : Form(name)
    {}
    int loads = 0;
    int unloads = 0;
    int goClicks = 0;
    int otherClicks = 0;
    double member = 0;

protected:
    const LayoutSpec &layout() const override { return kLayout; }
    // Called with the freshly built controls; the connections count presses of cmdGo and cmdOther
    // and end with those buttons when their window is destroyed.
    void bind(const BuiltWindow &built) override
    {
        connect(built.get<QPushButton>("cmdGo"), &QPushButton::clicked, this, [this] { ++goClicks; });
        connect(built.get<QPushButton>("cmdOther"), &QPushButton::clicked, this, [this] { ++otherClicks; });
    }
    void unbind() override {}
    // loads and unloads count the handler calls, which the tests compare to prove each ran exactly
    // once.
    void Form_Load() override { ++loads; }
    void Form_Unload() override { ++unloads; }
};

// Finds a control by object name in the form's current window, for reading the built controls in
// the tests below.
template <typename T> T *child(const Form &form, const char *name)
{
    return form.window()->findChild<T *>(QString::fromLatin1(name));
}

} // namespace

class TestForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The message box test expects the standard Help button to read "Hilfe".
    void initTestCase() { QVERIFY(installGermanToolkitTexts()); }
    // Each test gets its own recording platform; its ends counter is what the close box test
    // reads.
    void init() { m_platform = std::make_unique<RecordingPlatform>(); }
    void cleanup() { m_platform.reset(); }

    void show_loads_once_and_runs_form_load();
    void unload_destroys_the_controls_and_keeps_the_members();
    void hiding_keeps_everything_and_setting_visible_loads_when_needed();
    void builder_maps_fifteen_twips_to_a_pixel();
    void earlier_rows_lie_over_later_ones();
    void tab_order_follows_the_tab_index();
    void enter_presses_the_default_or_the_focused_button_and_esc_the_cancel_button();
    void timers_start_as_laid_out();
    void labels_name_their_fields();
    void screen_readers_see_a_window_its_groups_and_hear_announcements();
    void a_wide_caption_wraps_in_its_font_and_only_a_long_word_shrinks();
    void close_box_of_the_last_window_ends_the_program();
    void registry_finds_windows_by_name_and_forgets_them();
    void desktop_message_box_shows_the_asked_icon_and_buttons_data();
    void desktop_message_box_shows_the_asked_icon_and_buttons();

private:
    std::unique_ptr<RecordingPlatform> m_platform;
};

void TestForm::show_loads_once_and_runs_form_load()
{
    ProbeForm form;
    QVERIFY(!form.isLoaded());
    form.show();
    QVERIFY(form.isLoaded() && form.isVisible());
    // Showing a loaded form again runs no second Form_Load.
    form.show();
    QCOMPARE(form.loads, 1);
    QCOMPARE(form.window()->windowTitle(), QStringLiteral("Probe"));
}

void TestForm::unload_destroys_the_controls_and_keeps_the_members()
{
    ProbeForm form;
    form.show();
    form.member = 42;
    // The QPointer turns null once the window object is deleted, which shows that unload really
    // destroys it.
    QPointer<QWidget> window = form.window();
    child<AmountField>(form, "txtA")->setText(QStringLiteral("typed"));
    form.unload();
    QVERIFY(!form.isLoaded());
    QCOMPARE(form.unloads, 1);
    // The window goes through deferred deletion, so the pending delete events are delivered before
    // the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());
    // Showing again builds a new window, so txtA is empty, while member, a field of the form
    // object, still holds 42.
    form.show();
    QCOMPARE(form.loads, 2);
    QCOMPARE(child<AmountField>(form, "txtA")->text(), QString());
    QCOMPARE(form.member, 42.0);
}

void TestForm::hiding_keeps_everything_and_setting_visible_loads_when_needed()
{
    ProbeForm form;
    // setVisible(true) loads an unloaded form, as show() does.
    form.setVisible(true);
    QCOMPARE(form.loads, 1);
    child<AmountField>(form, "txtA")->setText(QStringLiteral("kept"));
    // hide keeps the window and its controls, so the typed text survives and no second load
    // happens.
    form.hide();
    QVERIFY(form.isLoaded() && !form.isVisible());
    form.setVisible(true);
    QCOMPARE(form.loads, 1);
    QCOMPARE(child<AmountField>(form, "txtA")->text(), QStringLiteral("kept"));
}

void TestForm::builder_maps_fifteen_twips_to_a_pixel()
{
    ProbeForm form;
    form.show();
    // A client area of 3000 × 2250 twips at 15 twips to a pixel gives 200 × 150; equal minimum and
    // maximum sizes fix the window's size.
    QCOMPARE(form.window()->size(), QSize(200, 150));
    QCOMPARE(form.window()->minimumSize(), form.window()->maximumSize());
    // 22/15 ≈ 1.47 rounds to 1 and 37/15 ≈ 2.47 to 2, while 1500 × 300 twips are 100 × 20 pixels;
    // for txtB below, the frame's 60/30 twips give 4/2 pixels and txtB's own 100/700 give 7/47
    // after rounding 6.67 and 46.67.
    QCOMPARE(child<QWidget>(form, "txtA")->geometry(), QRect(1, 2, 100, 20)); // 22 and 37 twips round
    // In the frame, positions are relative to it.
    QCOMPARE(child<QWidget>(form, "txtB")->mapTo(form.window(), QPoint()), QPoint(4 + 7, 2 + 47));
    auto *picture = child<Picture>(form, "imgTop");
    picture->moveTwips(17, 10); // less than a pixel: the twips are kept exactly
    QCOMPARE(picture->left(), 17.0);
    // 17/15 and 10/15 both round to pixel 1.
    QCOMPARE(picture->pos(), QPoint(1, 1));
    // One twip more lands on 18 exactly; positions kept in pixels would lose such small steps.
    picture->setLeft(picture->left() + 1);
    QCOMPARE(picture->left(), 18.0);
}

void TestForm::earlier_rows_lie_over_later_ones()
{
    ProbeForm form;
    form.show();
    // The frame's children in stacking order: a higher index is drawn later, on top.
    const QObjectList stack = child<QWidget>(form, "fra")->children();
    const auto at = [&](const char *name) { return stack.indexOf(child<QWidget>(form, name)); };
    // lblOver's row comes first in the table, so it lies over lblUnder.
    QVERIFY(at("lblOver") > at("lblUnder"));
    QVERIFY(at("imgTop") > at("lblOver"));   // marked to lie on top
    QVERIFY(at("shpBack") < at("lblUnder")); // a shape is a background
    const QObjectList top = form.window()->children();
    // On the window itself, the frame's row comes after txtA's, so the frame lies below the field.
    QVERIFY(top.indexOf(child<QWidget>(form, "fra")) < top.indexOf(child<QWidget>(form, "txtA")));
}

void TestForm::tab_order_follows_the_tab_index()
{
    ProbeForm form;
    form.show();
    // The window is made active and awaited, so that focusWidget() reports the focus and Tab moves
    // it.
    form.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.window()));
    // Focus starts on tabIndex 0, txtB, though it sits inside the frame.
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtB"));
    QStringList names;
    for (int i = 0; i < 5; ++i) {
        names << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // txtShown has tabIndex 1 but tabStop false, so Tab goes 0, 2, 3, 4 and wraps to 0; the field
    // still takes focus by a click.
    QCOMPARE(names, (QStringList{"txtB", "txtA", "cmdGo", "cmdOther", "txtB"}));
    QCOMPARE(child<QWidget>(form, "txtShown")->focusPolicy(), Qt::ClickFocus);
}

void TestForm::enter_presses_the_default_or_the_focused_button_and_esc_the_cancel_button()
{
    ProbeForm form;
    form.show();
    auto *field = child<AmountField>(form, "txtA");
    // Return in a field presses the default button, cmdGo.
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(form.goClicks, 1);
    auto *other = child<QPushButton>(form, "cmdOther");
    other->setFocus();
    // Enter on a focused button presses that button, not the default.
    QTest::keyClick(other, Qt::Key_Enter);
    QCOMPARE(form.otherClicks, 1);
    // Escape in the field presses the cancel button; goClicks staying 1 shows that Enter on
    // cmdOther did not also press cmdGo.
    QTest::keyClick(field, Qt::Key_Escape);
    QCOMPARE(form.otherClicks, 2);
    QCOMPARE(form.goClicks, 1);
}

void TestForm::timers_start_as_laid_out()
{
    ProbeForm form;
    form.show();
    auto *tick = child<QTimer>(form, "tmrTick");
    auto *idle = child<QTimer>(form, "tmrIdle");
    // tmrTick runs from the load with its 500 ms interval; tmrIdle was laid out disabled.
    QVERIFY(tick->isActive());
    QCOMPARE(tick->interval(), 500);
    QVERIFY(!idle->isActive());
    form.unload();
    QVERIFY(!tick->isActive()); // silenced at once, before the window is deleted
    // Delivers the deferred delete, so the window is gone before the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestForm::labels_name_their_fields()
{
    ProbeForm form;
    form.show();
    // labelFor makes lblOver the buddy of txtB and gives txtB the label's caption as its
    // accessible name.
    QCOMPARE(child<QLabel>(form, "lblOver")->buddy(), child<QWidget>(form, "txtB"));
    QCOMPARE(child<QWidget>(form, "txtB")->accessibleName(), QStringLiteral("over"));
}

void TestForm::screen_readers_see_a_window_its_groups_and_hear_announcements()
{
    ProbeForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(form.window()));
    const QAccessibleInterface *window = QAccessible::queryAccessibleInterface(form.window());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Probe"));
    QCOMPARE(QAccessible::queryAccessibleInterface(child<QWidget>(form, "fra"))->role(),
             QAccessible::Grouping);
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused);
    // What reaches the bridge of a desktop platform (offscreen has none): the announcer appearing,
    // and for UI Automation, which speaks a text value change, the message as a value.
    static QStringList told;
    // installUpdateHandler takes a plain function pointer, so the lambda below cannot capture and
    // writes to this static list; it is cleared in case the test runs more than once.
    told.clear();
    QPlatformAccessibility *bridge = QGuiApplicationPrivate::platformIntegration()->accessibility();
    // Where the platform offers an accessibility bridge it is switched on for this test and off
    // again before the comparison; with none, the comparison is skipped.
    if (bridge)
        bridge->setActive(true);
    // Three kinds of events are noted: the Announcer being shown, value changes, and, from Qt 6.8,
    // announcements with their message.
    QAccessible::installUpdateHandler([](QAccessibleEvent *event) {
        if (event->type() == QAccessible::ObjectShow && qobject_cast<Announcer *>(event->object()))
            told << QStringLiteral("shown");
        if (event->type() == QAccessible::ValueChanged)
            told << static_cast<QAccessibleValueChangeEvent *>(event)->value().toString();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (event->type() == QAccessible::Announcement)
            told << u"announced "_s + static_cast<QAccessibleAnnouncementEvent *>(event)->message();
#endif
    });
    // The text is announced through the window; the Announcer child found next has the
    // Notification role, no size, and leaves the focus where it was.
    form.window()->announce(QStringLiteral("Betrag 2 119,00"));
    auto *announcer = form.window()->findChild<Announcer *>();
    QCOMPARE(QAccessible::queryAccessibleInterface(announcer)->role(), QAccessible::Notification);
    QCOMPARE(announced(form), QStringLiteral("Betrag 2 119,00"));
    QVERIFY(announcer->size().isEmpty());
    QCOMPARE(QApplication::focusWidget(), focused);
    // Told once: not again when the window comes back.
    form.hide();
    form.show();
    // The handler is removed before the early return, so later tests run without it.
    QAccessible::installUpdateHandler(nullptr);
    if (!bridge)
        return;
    bridge->setActive(false);
    // One way only: the announcement where the Qt that runs has it, the notification before.
    QStringList expected{u"shown"_s};
#ifdef Q_OS_WIN
    // On Windows the message also reaches the bridge as a value change.
    expected << u"Betrag 2 119,00"_s;
#endif
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // The compile-time check keeps the 6.8 event type out of older builds; the run-time check
    // follows the Qt library actually loaded.
    if (QLibraryInfo::version() >= QVersionNumber(6, 8))
        expected = {u"announced Betrag 2 119,00"_s};
#endif
    QCOMPARE(told, expected);
}

void TestForm::a_wide_caption_wraps_in_its_font_and_only_a_long_word_shrinks()
{
    ProbeForm form;
    form.show();
    auto *wraps = child<QLabel>(form, "lblWraps");
    // 450 twips make the label 30 pixels wide; word wrap is on and the font keeps its 8.25 points.
    QVERIFY(wraps->wordWrap());
    QCOMPARE(wraps->font().pointSizeF(), 8.25);
    // The text is wider than the label in that font, so the caption really has to wrap.
    QVERIFY(QFontMetrics(wraps->font()).horizontalAdvance(wraps->text()) > wraps->width());
    // lblOneWord is 300 twips, 20 pixels, wide and holds a single word that cannot break, so its
    // font is made smaller than 8.25.
    QVERIFY(child<QLabel>(form, "lblOneWord")->font().pointSizeF() < 8.25);
}

void TestForm::close_box_of_the_last_window_ends_the_program()
{
    ProbeForm first(QStringLiteral("First"));
    ProbeForm second(QStringLiteral("Second"));
    // Both forms are registered, so the registry can tell whether another one is still loaded.
    windows::add(first);
    windows::add(second);
    first.show();
    second.show();
    // Closing the first unloads it, but the second stays loaded, so the program goes on.
    first.window()->close();
    QVERIFY(!first.isLoaded());
    QCOMPARE(m_platform->ends, 0); // another window is still loaded
    // The second is hidden but still loaded; its close box unloads it, no loaded window remains,
    // and the program ends once.
    second.hide();
    second.window()->close();
    QCOMPARE(m_platform->ends, 1);
    QCOMPARE(first.unloads, 1);
    QCOMPARE(second.unloads, 1);
}

void TestForm::registry_finds_windows_by_name_and_forgets_them()
{
    {
        ProbeForm form(QStringLiteral("Somewhere"));
        // add registers the form under its name, and find returns it by that name.
        windows::add(form);
        QCOMPARE(windows::find(QStringLiteral("Somewhere")), &form);
        // anyLoaded follows loading, not registration: it stays false until show.
        QVERIFY(!windows::anyLoaded());
        form.show();
        QVERIFY(windows::anyLoaded());
    }
    // After the form is destroyed at the end of the block, find returns null under either
    // spelling.
    QCOMPARE(windows::find(QStringLiteral("Somewhere")), nullptr);
    QCOMPARE(windows::find(QStringLiteral("somewhere")), nullptr);
}

void TestForm::desktop_message_box_shows_the_asked_icon_and_buttons_data()
{
    // The enums travel as ints and are cast back in the test; each row pairs the program's icon
    // and buttons with the QMessageBox icon expected, Exclamation becoming Warning.
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("qtIcon");
    QTest::newRow("joke at 15: no icon, OK and Hilfe")
        << int(MsgIcon::None) << int(MsgButtons::OkHelp) << int(QMessageBox::NoIcon);
    QTest::newRow("error: information, OK")
        << int(MsgIcon::Information) << int(MsgButtons::Ok) << int(QMessageBox::Information);
    QTest::newRow("question") << int(MsgIcon::Question) << int(MsgButtons::Ok) << int(QMessageBox::Question);
    QTest::newRow("exclamation") << int(MsgIcon::Exclamation) << int(MsgButtons::OkHelp)
                                 << int(QMessageBox::Warning);
    QTest::newRow("critical") << int(MsgIcon::Critical) << int(MsgButtons::OkHelp)
                              << int(QMessageBox::Critical);
}

void TestForm::desktop_message_box_shows_the_asked_icon_and_buttons()
{
    QFETCH(int, icon);
    QFETCH(int, buttons);
    QFETCH(int, qtIcon);

    // The real box, inspected and closed from inside its own event loop.
    QString seen;
    // messageBox blocks in the box's own event loop; the zero timer queued before it runs inside
    // that loop, finds the box as the active modal widget, records title, text, icon and buttons,
    // then closes it.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Without a box, seen stays empty and the comparison below fails.
        if (!box)
            return;
        seen = box->windowTitle() + u'|' + box->text() + u'|' + QString::number(box->icon());
        QAbstractButton *help = box->button(QMessageBox::Help);
        seen += help ? QStringLiteral("|%1 %2, default %3")
                           .arg(box->button(QMessageBox::Ok)->text(), help->text())
                           .arg(box->defaultButton() == help)
                     : QStringLiteral("|ok only");
        // Help names no help file: it closes the box like OK.
        (help ? help : box->button(QMessageBox::Ok))->click();
    });
    DesktopPlatform desktop;
    // The text carries \r\n and tags; the expected string shows both reach the box unchanged.
    desktop.messageBox(QStringLiteral("Text\r\nzweite Zeile <b>roh</b>"), QStringLiteral("Titel !"),
                       static_cast<MsgIcon>(icon), static_cast<MsgButtons>(buttons));
    // With Help, the expected ending is "OK Hilfe, default 1": the German toolkit texts, and Help
    // as the default button, the bool printing as 1.
    const bool withHelp = static_cast<MsgButtons>(buttons) == MsgButtons::OkHelp;
    QCOMPARE(seen, QStringLiteral("Titel !|Text\r\nzweite Zeile <b>roh</b>|%1|%2")
                       .arg(qtIcon)
                       .arg(withHelp ? QStringLiteral("OK Hilfe, default 1") : QStringLiteral("ok only")));
}

QTEST_MAIN(TestForm)
#include "tst_form.moc"
