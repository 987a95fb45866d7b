// The About window: its look, the tomato throw, the tomato's fall and the way back.
#include "app/controls.h"
#include "assets/assets.h"
#include "support/testsupport.h"

#include <QDate>
#include <QPushButton>

using namespace rechnado;
using namespace rechnado::test;

// Drives the About form's handlers directly (DragOver, DragDrop, Click, Timer1_Timer) or through
// simulated clicks and keys, and reads the outcome back from its controls and from the fixture's
// recording platform; positions are compared in twips, at 15 twips to a pixel, so the laid-out
// 3120/600 is pixel 208/40.
class TestFrmAbout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void looks_as_laid_out_data();
    void looks_as_laid_out();
    void is_a_fixed_dialog_with_only_ok_taking_the_focus();
    void tomato_lies_above_the_title_and_the_text();
    void drag_over_the_tomato_hides_it();
    void drop_on_the_photo_swaps_it_and_answers_three_times();
    void drop_elsewhere_leaves_the_tomato_invisible();
    void the_photo_starts_the_fall();
    void a_second_click_during_the_fall_changes_nothing();
    void the_invisible_tomato_still_falls();
    void second_click_sinks_it_and_brings_it_back_from_the_top();
    void closing_stops_the_fall_and_the_next_opening_starts_afresh();
    void ok_enter_esc_and_close_box_bring_back_the_caller_data();
    void ok_enter_esc_and_close_box_bring_back_the_caller();

private:
    Picture *picture(const char *name) const { return control<Picture>(m_fx->program.about, name); }
    // A drawing as this screen shows it: from the one at twice the size where it scales above 100 %.
    QImage drawing(const char *name) const
    {
        return assets::pixmap(name, picture("imgIch")->devicePixelRatioF()).toImage();
    }
    // Looked up on each call rather than kept, because closing and reopening About gives it a new
    // window, and the timer lives in that window.
    QTimer *timer() const
    {
        return m_fx->program.about.window()->findChild<QTimer *>(QStringLiteral("Timer1"));
    }
    // The tomato's position in twips, as reals, so steps smaller than a pixel are compared
    // exactly.
    QPointF tomatoAt() const { return {picture("imgTomate")->left(), picture("imgTomate")->top()}; }
    void tick(int times) const;
    void openAbout() const;

    std::unique_ptr<Fixture> m_fx;
};

void TestFrmAbout::init()
{
    // A fresh fixture per test, so the program, its forms and the platform's recorded boxes and
    // counters all start anew.
    m_fx = std::make_unique<Fixture>();
    m_fx->program.rechnado.show();
    // The main window is shown first, so that About is opened the way the user opens it, from its
    // button.
    openAbout();
}

void TestFrmAbout::cleanup()
{
    // finish takes the fixture over and returns the name of any real modal dialog it met; a
    // non-empty name fails the test, so every message must go through the recording platform.
    const QString modal = Fixture::finish(std::move(m_fx));
    QVERIFY2(modal.isEmpty(), qPrintable(QStringLiteral("a real modal dialog opened: ") + modal));
}

void TestFrmAbout::openAbout() const
{
    // Opened through the button, as a user would; the comparison then proves About became the one
    // visible window.
    control<QPushButton>(m_fx->program.rechnado, "cmdAbout")->click();
    QCOMPARE(m_fx->program.visibleWindow(), QStringLiteral("About"));
}

void TestFrmAbout::tick(int times) const
{
    // Calls the form's timer handler by hand instead of waiting 30 ms per step, so a fall runs in
    // a fixed number of steps; the loop stops early once the handler turns the timer off, so
    // tick(100) means "until the movement ends" for any movement of fewer than 100 steps.
    for (int i = 0; i < times && timer()->isActive(); ++i)
        m_fx->program.about.Timer1_Timer();
}

void TestFrmAbout::looks_as_laid_out_data()
{
    // Each row gives a label's object name and its exact text; looks_as_laid_out finds the label
    // by that name.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // clang-format off
    // The release date of CMakeLists.txt, written the German way.
    QTest::newRow("date") << "lblDatum"
                          << QDate::fromString(QStringLiteral(RECHNADO_RELEASE_DATE), Qt::ISODate).toString(u"dd.MM.yyyy");
    // "von " and the publisher macro are joined by string-literal concatenation at compile time.
    QTest::newRow("author") << "lblBy" << "von " RECHNADO_PUBLISHER;
    QTest::newRow("Der") << "lblDer" << "Der";
    // The two spaces before the "v" are part of the expected title.
    QTest::newRow("title") << "lblRechnado" << RECHNADO_DISPLAY_NAME "  v" RECHNADO_SHOWN_VERSION;
    QTest::newRow("heading") << "lblBeschreibung" << "Beschreibung:";
    QTest::newRow("description")
        << "lblBText"
        << "Der \"Rechnado\"  ist ein Rechenwerkzeug für Leute, die oft mit Prozent-, Zins-, Zinseszins- und "
           "Steuer-Berechnungen zu kämpfen haben. Oftmals hat man ja dafür gerade nicht die richtige Formel zur "
           "Hand...  Einfach das gesuchte Feld leer lassen, und anschließend auf \"Berechnen !\" klicken. Viel "
           "Spaß ! Das Programm ist Freeware!";
    // clang-format on
}

void TestFrmAbout::looks_as_laid_out()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    // A missing label yields null, which QVERIFY turns into a failure before text() is read.
    auto *label = m_fx->program.about.window()->findChild<QLabel *>(name);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
}

void TestFrmAbout::is_a_fixed_dialog_with_only_ok_taking_the_focus()
{
    FormWindow *w = m_fx->program.about.window();
    QCOMPARE(w->windowTitle(), QStringLiteral("About..."));
    // At 15 twips to a pixel, 5100/15 = 340 and 3000/15 = 200.
    QCOMPARE(w->size(), QSize(340, 200)); // 5100 x 3000 twips
    QVERIFY(w->windowFlags() & Qt::Dialog);
    // Neither minimize nor maximize is offered, while the close box stays.
    QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
    // value(0) gives an empty QSize when the icon has no sizes, so a missing icon fails the
    // comparison instead of reading past the end.
    QCOMPARE(w->windowIcon().availableSizes().value(0), QSize(16, 16));
    auto *ok = control<QPushButton>(m_fx->program.about, "cmdOK");
    // OK is both the default and the cancel button, so Enter and Esc both act as OK, as the last
    // test shows.
    QCOMPARE(w->defaultButton(), ok);
    QCOMPARE(w->cancelButton(), ok);
    // Exactly one child takes focus: for each child, a policy other than NoFocus must go together
    // with being the OK button.
    for (QWidget *child : w->findChildren<QWidget *>())
        QCOMPARE(child->focusPolicy() != Qt::NoFocus, child == ok);
    // At load the second photo is hidden and the tomato is visible at its laid-out place.
    QVERIFY(!picture("imgIch2")->isVisible());
    QVERIFY(picture("imgTomate")->isVisible());
    QCOMPARE(tomatoAt(), QPointF(3120, 600));
    QCOMPARE(picture("imgIch")->toolTip(), QStringLiteral("Richtig, das bin ich (der Autor) !"));
    QCOMPARE(picture("imgTomate")->toolTip(), QStringLiteral("Was könnte das wohl sein ?"));
    auto *disclaimer = w->findChild<QLabel *>(QStringLiteral("lblDisclaimer"));
    QVERIFY(disclaimer->text().startsWith(
        QStringLiteral("Für Schäden durch Benutzung dieser Software haftet der Autor nicht !") +
        QString(20, u' ') + QStringLiteral("(c) ")));
    // The copyright runs to the release's year.
    const int year = QDate::fromString(QStringLiteral(RECHNADO_RELEASE_DATE), Qt::ISODate).year();
    QVERIFY(disclaimer->text().endsWith(QString::number(year) + QStringLiteral(" " RECHNADO_PUBLISHER)));
    // mailText is static and is usable without a loaded form; the third box of a drop shows it.
    QVERIFY(frmAbout::mailText().endsWith(QStringLiteral("!\r\n\r\n" RECHNADO_PUBLISHER_EMAIL)));
}

void TestFrmAbout::tomato_lies_above_the_title_and_the_text()
{
    // children() lists the window's direct children in stacking order; the lambda gives a named
    // control's index in that list.
    const QObjectList stack = m_fx->program.about.window()->children();
    const auto at = [&](const char *name) {
        return stack.indexOf(m_fx->program.about.window()->findChild<QWidget *>(QString::fromLatin1(name)));
    };
    // Later children are drawn over earlier ones.
    for (const char *below : {"lblRechnado", "lblBText", "lblDisclaimer", "lblBy", "lblDer"})
        QVERIFY2(at("imgTomate") > at(below), below);
    // The photo, too, must lie above the description text.
    QVERIFY(at("imgIch") > at("lblBText"));
    // The tomato takes its 50 x 50 pixels of the layout, one to one in the screen's pixels: above
    // 100 % the drawing at twice the size set down smoothly (CI runs these tests at QT_SCALE_FACTOR
    // 1.25, 1.5 and 2 too).
    const QPixmap tomato = picture("imgTomate")->pixmap();
    const qreal ratio = picture("imgTomate")->devicePixelRatioF();
    // The side in device pixels: at 1.25 it is qRound(62.5) = 63, at 1.5 it is 75, at 2 it is 100.
    const int side = qRound(50 * ratio);
    QCOMPARE(tomato.size(), QSize(side, side));
    QCOMPARE(tomato.devicePixelRatio(), ratio);
    // Built by the same route as the picture, so the comparison can be pixel-exact; at ratio 1 the
    // plain drawing is taken unscaled.
    QImage drawn = ratio > 1 ? assets::pixmap("tomato", 2)
                                   .toImage()
                                   .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             : assets::pixmap("tomato").toImage();
    // The expected image is given the same device pixel ratio as the shown pixmap.
    drawn.setDevicePixelRatio(ratio);
    QCOMPARE(tomato.toImage(), drawn);
}

void TestFrmAbout::drag_over_the_tomato_hides_it()
{
    // The handler is called with the tomato as the dragged source; dragging it over itself is
    // enough to hide it.
    m_fx->program.about.imgTomate_DragOver(picture("imgTomate"));
    QVERIFY(!picture("imgTomate")->isVisible());
}

void TestFrmAbout::drop_on_the_photo_swaps_it_and_answers_three_times()
{
    QList<bool> photoSwappedAtBox;
    // The hook runs as each box is shown, so the list records, box by box, whether the photo had
    // already been swapped; three trues prove the swap comes before the first box.
    m_fx->platform.onBox = [&](const Box &) {
        photoSwappedAtBox << (picture("imgIch")->pixmap().toImage() == drawing("ich2"));
    };
    m_fx->program.about.imgTomate_DragOver(picture("imgTomate"));
    m_fx->program.about.imgIch_DragDrop(picture("imgTomate"));
    // The tomato stays hidden after the drop.
    QVERIFY(!picture("imgTomate")->isVisible());
    QCOMPARE(photoSwappedAtBox, (QList<bool>{true, true, true}));

    // Three boxes in order: a question, then two informations, all with OK only.
    QCOMPARE(m_fx->platform.boxes.size(), 3);
    QCOMPARE(m_fx->platform.boxes[0].text, QStringLiteral("Findest Du das etwa in Ordnung ?"));
    QCOMPARE(m_fx->platform.boxes[0].title, QStringLiteral("Hey !"));
    QCOMPARE(m_fx->platform.boxes[0].icon, MsgIcon::Question);
    QCOMPARE(m_fx->platform.boxes[1].text, QStringLiteral("Ich jedenfalls nicht !"));
    QCOMPARE(m_fx->platform.boxes[1].title, QStringLiteral("Was soll das ?"));
    QCOMPARE(m_fx->platform.boxes[1].icon, MsgIcon::Information);
    QCOMPARE(m_fx->platform.boxes[2].title, QStringLiteral("Mail me !"));
    QCOMPARE(m_fx->platform.boxes[2].icon, MsgIcon::Information);
    QVERIFY(m_fx->platform.boxes[2].text.startsWith(QStringLiteral(
        "Wenn Dir etwas nicht gefällt,\r\nDu einen Bug gefunden hast,\r\nDir etwas besonders gut "
        "gefällt,\r\nDu Verbesserungsvorschläge hast,\r\ndann mail mir einfach !\r\n\r\n")));
    for (const Box &box : m_fx->platform.boxes)
        QCOMPARE(box.buttons, MsgButtons::Ok);
    // The form keeps the text of its last box, here the mail text.
    QCOMPARE(m_fx->program.about.lastMessage(), m_fx->platform.boxes[2].text);

    // Opened again, the window is as it was laid out; a second hit answers again.
    m_fx->program.about.cmdOK_Click();
    // cmdOK_Click, just above, unloaded About; reopening it through the button rebuilds the
    // window.
    openAbout();
    QVERIFY(picture("imgTomate")->isVisible());
    QCOMPARE(picture("imgIch")->pixmap().toImage(), drawing("ich"));
    m_fx->program.about.imgIch_DragDrop(picture("imgTomate"));
    // Recorded boxes pile up across the reopening: three more make six, and the fourth starts the
    // sequence again.
    QCOMPARE(m_fx->platform.boxes.size(), 6);
    QCOMPARE(m_fx->platform.boxes[3].title, QStringLiteral("Hey !"));
}

void TestFrmAbout::drop_elsewhere_leaves_the_tomato_invisible()
{
    m_fx->program.about.imgTomate_DragOver(picture("imgTomate"));
    // Nothing takes a drop but the photo; a drop elsewhere does nothing.
    QVERIFY(!m_fx->program.about.window()->acceptDrops());
    // Only the drag's effect remains: the tomato hidden, the first photo still shown, no box.
    QVERIFY(!picture("imgTomate")->isVisible());
    QCOMPARE(picture("imgIch")->pixmap().toImage(), drawing("ich"));
    QVERIFY(m_fx->platform.boxes.isEmpty());
}

void TestFrmAbout::the_photo_starts_the_fall()
{
    // The photo is clicked as a user would click it; the timer then runs at 30 ms.
    click(picture("imgIch"));
    QVERIFY(timer()->isActive());
    QCOMPARE(timer()->interval(), 30);
    // From 3120/600 to 2520/1560 in 24 steps is −25 and +40 twips a step; after the 24th the
    // tomato has landed, but the timer still runs.
    tick(24);
    QCOMPARE(tomatoAt(), QPointF(2520, 1560));
    QVERIFY(timer()->isActive());
    // The 25th step only stops the timer; the position stays.
    tick(1);
    QVERIFY(!timer()->isActive());
    QCOMPARE(tomatoAt(), QPointF(2520, 1560));
    // In pixels, 2520/15 = 168 and 1560/15 = 104.
    QCOMPARE(picture("imgTomate")->pos(), QPoint(168, 104));
}

void TestFrmAbout::a_second_click_during_the_fall_changes_nothing()
{
    // Two further clicks after five steps of falling: the end position equals a single fall's and
    // tomateGefallen marks the landing, so clicks during the fall neither restart nor reverse it.
    m_fx->program.about.imgIch_Click();
    tick(5);
    m_fx->program.about.imgIch_Click();
    m_fx->program.about.imgIch_Click();
    tick(100);
    QCOMPARE(tomatoAt(), QPointF(2520, 1560));
    QVERIFY(m_fx->program.about.fall().tomateGefallen);
}

void TestFrmAbout::the_invisible_tomato_still_falls()
{
    // Hidden by a drag first; the fall runs on the positions whether or not the tomato is visible.
    m_fx->program.about.imgTomate_DragOver(picture("imgTomate"));
    m_fx->program.about.imgIch_Click();
    tick(100);
    QCOMPARE(tomatoAt(), QPointF(2520, 1560));
    QVERIFY(!picture("imgTomate")->isVisible());
}

void TestFrmAbout::second_click_sinks_it_and_brings_it_back_from_the_top()
{
    m_fx->program.about.imgIch_Click();
    tick(100);
    m_fx->program.about.imgIch_Click();
    // Sinking goes straight down at 10 twips a step: 1560 + 54 × 10 = 2100.
    tick(54);
    QCOMPARE(tomatoAt(), QPointF(2520, 2100));
    tick(1);
    // The next step puts it above the window at 2930/−500, right of where it sank.
    QCOMPARE(tomatoAt(), QPointF(2930, -500));
    // It falls back in at 40 twips a step: −500 + 23 × 40 = 420.
    tick(23);
    QCOMPARE(tomatoAt(), QPointF(2930, 420));
    QVERIFY(timer()->isActive());
    tick(1);
    // One more step stops the timer and clears both flags, ending the cycle.
    QVERIFY(!timer()->isActive());
    QVERIFY(!m_fx->program.about.fall().tomateGefallen && !m_fx->program.about.fall().tomateRueckkehr);
    m_fx->program.about.imgIch_Click(); // the cycle again, from where it stands
    tick(1);
    // The first step of a new fall from 2930/420 is −25 and +40, giving 2905/460: the new cycle
    // starts from where the tomato stands, not from 3120/600.
    QCOMPARE(tomatoAt(), QPointF(2905, 460));
}

void TestFrmAbout::closing_stops_the_fall_and_the_next_opening_starts_afresh()
{
    m_fx->program.about.imgIch_Click();
    tick(100);
    m_fx->program.about.imgIch_Click();
    // Stopped three steps into the sinking, with the timer still active.
    tick(3);
    QVERIFY(timer()->isActive());
    m_fx->program.about.cmdOK_Click();
    // OK unloads the form at once.
    QVERIFY(!m_fx->program.about.isLoaded());
    QTest::qWait(80); // a timer left running would tick into the unloaded window here
    // The reopened window is laid out afresh: timer idle, tomato at 3120/600, no landing flag.
    openAbout();
    QVERIFY(!timer()->isActive());
    QCOMPARE(tomatoAt(), QPointF(3120, 600));
    QVERIFY(!m_fx->program.about.fall().tomateGefallen);
    m_fx->program.about.imgIch_Click();
    tick(100);
    QCOMPARE(tomatoAt(), QPointF(2520, 1560)); // the first fall again
}

void TestFrmAbout::ok_enter_esc_and_close_box_bring_back_the_caller_data()
{
    // The five ways out; the test turns each tag into its action, and any tag not matched there
    // closes the window.
    QTest::addColumn<QString>("how");
    // clang-format off
    QTest::newRow("OK") << "ok";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("keypad Enter") << "keypad";
    QTest::newRow("Esc") << "esc";
    QTest::newRow("close box") << "close";
    // clang-format on
}

void TestFrmAbout::ok_enter_esc_and_close_box_bring_back_the_caller()
{
    QFETCH(QString, how);
    FormWindow *w = m_fx->program.about.window();
    // Enter and Esc are sent to the window, not to the button, so they reach OK only as the
    // default and the cancel button; keypad Enter carries the KeypadModifier.
    if (how == u"ok")
        click(control<QPushButton>(m_fx->program.about, "cmdOK"));
    else if (how == u"enter")
        QTest::keyClick(w, Qt::Key_Return);
    else if (how == u"keypad")
        QTest::keyClick(w, Qt::Key_Enter, Qt::KeypadModifier);
    else if (how == u"esc")
        QTest::keyClick(w, Qt::Key_Escape);
    else
        w->close();
    // Every way unloads About, shows the main window again, leaves the program running and leaves
    // modGlobals::aufrufer naming the main window.
    QVERIFY(!m_fx->program.about.isLoaded());
    QCOMPARE(m_fx->program.visibleWindow(), QStringLiteral("Rechnado"));
    QCOMPARE(m_fx->platform.ends, 0);
    QCOMPARE(modGlobals::aufrufer, QStringLiteral("Rechnado"));
}

QTEST_MAIN(TestFrmAbout)
#include "tst_frmabout.moc"
