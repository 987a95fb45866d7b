// A real drag of the tomato onto the author's photo, on a real X server, moved by the X pointer
// (xdotool) rather than by synthetic Qt events. Run with the xcb platform under Xvfb.
#include "app/controls.h"
#include "assets/assets.h"
#include "support/testsupport.h"

#include <QProcess>
#include <QPushButton>

using namespace rechnado;
using namespace rechnado::test;

class TestAboutDrag : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void throwing_the_tomato_data();
    void throwing_the_tomato();
};

void TestAboutDrag::throwing_the_tomato_data()
{
    // The pointer's way from the tomato, in steps of (fraction of the way to the photo, x offset,
    // pause in seconds before the step); the button goes down on the tomato and up at the last step.
    QTest::addColumn<QList<QPointF>>("way");
    QTest::addColumn<QList<double>>("pauses");
    QTest::addColumn<bool>("hit");
    QTest::newRow("slowly onto the photo")
        << QList<QPointF>{{0.5, 0}, {1, 0}, {1, 2}} << QList<double>{0.3, 0.3, 0.3} << true;
    // Off the tomato in the same instant the button goes down, and let go beside the photo.
    QTest::newRow("a quick flick, dropped beside the photo")
        << QList<QPointF>{{0.5, -120}, {0.5, -121}} << QList<double>{0, 0.3} << false;
}

void TestAboutDrag::throwing_the_tomato()
{
    QFETCH(QList<QPointF>, way);
    QFETCH(QList<double>, pauses);
    QFETCH(bool, hit);
    if (QGuiApplication::platformName() != u"xcb")
        QSKIP("needs a real X server");
    QLocale::setDefault(german());
    RecordingPlatform platform;
    Program program;
    program.rechnado.show();
    control<QPushButton>(program.rechnado, "cmdAbout")->click();
    QVERIFY(QTest::qWaitForWindowExposed(program.about.window()));

    auto *tomato = control<Picture>(program.about, "imgTomate");
    auto *photo = control<Picture>(program.about, "imgIch");
    const QPoint from = tomato->mapToGlobal(tomato->rect().center());
    const QPoint to = photo->mapToGlobal(photo->rect().center());
    QStringList steps{
        "mousemove", QString::number(from.x()), QString::number(from.y()), "sleep", "0.3", "mousedown", "1"};
    for (qsizetype i = 0; i < way.size(); ++i) {
        const QPoint at = from + (to - from) * way[i].x() + QPoint(int(way[i].y()), int(way[i].y()));
        if (pauses[i] > 0)
            steps << "sleep" << QString::number(pauses[i]);
        steps << "mousemove" << QString::number(at.x()) << QString::number(at.y());
    }
    steps << "sleep"
          << "0.3"
          << "mouseup"
          << "1";
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), steps);

    // The tomato leaves its place as the drag starts, whatever the pointer does next, and stays away.
    // (QTest::qWaitFor, since Qt 6.8's QTRY_ macros turn their timeout from long to int, which
    // -Wconversion makes an error; no report found.)
    QVERIFY(QTest::qWaitFor([&] { return !tomato->isVisible(); }, 5000));
    // xdotool may have ended while the lines above ran the event loop; waitForFinished() then
    // returns false, though nothing failed.
    QVERIFY(xdotool.state() == QProcess::NotRunning || xdotool.waitForFinished(10000));
    QCOMPARE(xdotool.exitCode(), 0);
    if (hit)
        QVERIFY(QTest::qWaitFor([&] { return platform.boxes.size() == 3; }, 15000));
    QTest::qWait(500);
    QCOMPARE(platform.boxes.size(), hit ? 3 : 0);
    if (hit)
        QCOMPARE(platform.boxes.first().title, QStringLiteral("Hey !"));
    QVERIFY(!tomato->isVisible());
    QCOMPARE(photo->pixmap().toImage(), assets::pixmap(hit ? "ich2" : "ich").toImage());
}

QTEST_MAIN(TestAboutDrag)
#include "tst_about_drag.moc"
