/*
 * The About window, described by a static table of controls in twips with their fonts and
 * captions, which the Form base builds and bind then wires. Pressing the tomato starts a drag that
 * hides it at once; dropping it on the author's photo swaps in the hidden second photo and shows
 * three message boxes in turn. Clicking the photo starts Timer1, whose ticks move the tomato along
 * a TomatoFall until the fall reports its end. Unloading shows again whichever window
 * modGlobals::aufrufer names.
 */
#include "about/frmabout.h"

#include "app/controls.h"
#include "app/layout.h"
#include "app/modglobals.h"
#include "app/platform.h"
#include "app/windows.h"
#include "fields/styles.h"

#include <QPushButton>
#include <QTimer>

namespace rechnado {

namespace {

// The author, his address, the copyright and the release date are CMakeLists.txt's, set there once.
constexpr const char *kAuthorMail = RECHNADO_PUBLISHER_EMAIL;

// Adjacent string literals join with the display-name macro at compile time, so the whole
// description is one constant caption for lblBText.
constexpr const char *kDescription =
    "Der \"" RECHNADO_DISPLAY_NAME
    "\"  ist ein Rechenwerkzeug für Leute, die oft mit Prozent-, Zins-, Zinseszins- und "
    "Steuer-Berechnungen zu kämpfen haben. Oftmals hat man ja dafür gerade nicht die richtige Formel zur "
    "Hand...  Einfach das gesuchte Feld leer lassen, und anschließend auf \"Berechnen !\" klicken. Viel Spaß ! "
    "Das Programm ist Freeware!";

constexpr const char *kDisclaimer = "Für Schäden durch Benutzung dieser Software haftet der Autor nicht !"
                                    "                    " RECHNADO_COPYRIGHT;

// Shared fonts: kBold serves "Der" and the publisher line, kSmall the release date and the
// disclaimer.
constexpr FontSpec kBold{"MS Sans Serif", 8.25, true};
constexpr FontSpec kSmall{"Arial", 6.75};

// clang-format off
constexpr ControlSpec kControls[] = {
    {.name = "Timer1", .kind = Kind::Timer, .enabled = false, .interval = 30},
    {.name = "cmdOK", .kind = Kind::Button, .left = 3720, .top = 2580, .width = 1260, .height = 345,
     .caption = "OK", .tabIndex = 0, .isDefault = true, .isCancel = true},
    {.name = "imgTomate", .kind = Kind::Picture, .left = 3120, .top = 600, .width = 750, .height = 750,
     .toolTip = "Was könnte das wohl sein ?", .accessibleName = "Tomate", .picture = "tomato"},
    {.name = "lblDatum", .kind = Kind::Label, .left = 4025, .top = 135, .width = 675, .height = 135,
     .caption = RECHNADO_RELEASE_DATE_SHOWN, .font = kSmall},
    {.name = "lblDer", .kind = Kind::Label, .left = 1020, .top = 120, .width = 975, .height = 195,
     .caption = "Der", .font = kBold},
    {.name = "lblRechnado", .kind = Kind::Label, .left = 1020, .top = 240, .width = 3945, .height = 480,
     .caption = RECHNADO_DISPLAY_NAME "  v" RECHNADO_SHOWN_VERSION, .font = {"Times New Roman", 21.75, true}, .fore = styles::kBlack},
    {.name = "imgIch2", .kind = Kind::Picture, .left = 4500, .top = 720, .width = 450, .height = 615,
     .visible = false, .picture = "ich2", .stretch = true},
    {.name = "imgIch", .kind = Kind::Picture, .left = 180, .top = 120, .width = 705, .height = 975,
     .toolTip = "Richtig, das bin ich (der Autor) !", .accessibleName = "Der Autor", .picture = "ich",
     .stretch = true},
    {.name = "lblBText", .kind = Kind::Label, .left = 180, .top = 1380, .width = 4755, .height = 975,
     .caption = kDescription},
    {.name = "linGrau", .kind = Kind::Line, .left = 90, .top = 2445, .width = 4973, .height = 2445,
     .fore = 0x00808080U},
    {.name = "lblBeschreibung", .kind = Kind::Label, .left = 180, .top = 1140, .width = 4785, .height = 210,
     .caption = "Beschreibung:", .font = {"MS Sans Serif", 8.25, true, true}, .fore = styles::kBlack},
    {.name = "linWeiss", .kind = Kind::Line, .left = 105, .top = 2460, .width = 4973, .height = 2460,
     .fore = 0x00FFFFFFU},
    {.name = "lblBy", .kind = Kind::Label, .left = 1020, .top = 720, .width = 3945, .height = 225,
     .caption = "von " RECHNADO_PUBLISHER, .font = kBold},
    {.name = "lblDisclaimer", .kind = Kind::Label, .left = 180, .top = 2580, .width = 3315, .height = 375,
     .caption = kDisclaimer, .font = kSmall},
};
// clang-format on

constexpr LayoutSpec kLayout{
    .caption = "About...",
    .clientWidth = 5100,
    .clientHeight = 3000,
    .font = {"MS Sans Serif", 8.25},
    .icon = "abouticon",
    .dialogBorder = true,
    .controls = kControls,
};

} // namespace

frmAbout::frmAbout()
    : Form(windows::kAbout)
{}

// Five fixed German lines with CRLF breaks, then a blank line, then the author's address from the
// build; it is the text of the third box a drop shows.
QString frmAbout::mailText()
{
    return QStringLiteral("Wenn Dir etwas nicht gefällt,\r\n"
                          "Du einen Bug gefunden hast,\r\n"
                          "Dir etwas besonders gut gefällt,\r\n"
                          "Du Verbesserungsvorschläge hast,\r\n"
                          "dann mail mir einfach !\r\n\r\n") +
           QString::fromUtf8(kAuthorMail);
}

const LayoutSpec &frmAbout::layout() const
{
    return kLayout;
}

// The names looked up here must match the .name entries of kControls.
void frmAbout::bind(const BuiltWindow &built)
{
    ui.imgTomate = built.get<Picture>("imgTomate");
    ui.imgIch = built.get<Picture>("imgIch");
    ui.imgIch2 = built.get<Picture>("imgIch2");
    ui.Timer1 = built.timer("Timer1");

    // With drags automatic and drops accepted, pressing the tomato emits dragOver for itself
    // before the drag runs, so imgTomate_DragOver hides it even after a quick flick.
    ui.imgTomate->setDragAutomatic(true);
    ui.imgTomate->setAcceptsControlDrops(true);
    // The photo accepts drops so that the tomato can land on it and fire imgIch_DragDrop.
    ui.imgIch->setAcceptsControlDrops(true);

    connect(built.get<QPushButton>("cmdOK"), &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(ui.imgTomate, &Picture::dragOver, this, &frmAbout::imgTomate_DragOver);
    connect(ui.imgIch, &Picture::dragDrop, this, &frmAbout::imgIch_DragDrop);
    connect(ui.imgIch, &Picture::clicked, this, &frmAbout::imgIch_Click);
    connect(ui.Timer1, &QTimer::timeout, this, &frmAbout::Timer1_Timer);
}

void frmAbout::unbind()
{
    // Replaces ui with a default Ui, dropping every control pointer bind took.
    ui = Ui{};
}

void frmAbout::Form_Load()
{
    // A fresh TomatoFall for each load, so a reopened window does not continue an earlier fall.
    m_fall = TomatoFall{};
}

void frmAbout::Form_Unload()
{
    // Only the main window and the savings window are shown again; any other caller leaves every
    // window as it is.
    if (modGlobals::aufrufer == windows::kRechnado)
        windows::get(windows::kRechnado).setVisible(true);
    else if (modGlobals::aufrufer == windows::kSparplan)
        windows::get(windows::kSparplan).setVisible(true);
}

void frmAbout::cmdOK_Click()
{
    unload();
}

void frmAbout::imgTomate_DragOver(QWidget * /*source*/)
{
    ui.imgTomate->setVisible(false);
}

void frmAbout::imgIch_DragDrop(QWidget *source)
{
    // Only the tomato can be dragged.
    source->setVisible(false);
    // The photo takes imgIch2's pixmap; imgIch2 itself stays hidden, as its layout entry sets.
    ui.imgIch->setPixmap(ui.imgIch2->pixmap());

    // Each text is stored in meldung before its box; the three boxes come one after another, in
    // this order.
    meldung = QStringLiteral("Findest Du das etwa in Ordnung ?");
    platform().messageBox(meldung, QStringLiteral("Hey !"), MsgIcon::Question, MsgButtons::Ok);
    meldung = QStringLiteral("Ich jedenfalls nicht !");
    platform().messageBox(meldung, QStringLiteral("Was soll das ?"), MsgIcon::Information, MsgButtons::Ok);
    meldung = mailText();
    platform().messageBox(meldung, QStringLiteral("Mail me !"), MsgIcon::Information, MsgButtons::Ok);
}

void frmAbout::imgIch_Click()
{
    // A running timer is left alone, because start() on an active QTimer would restart its
    // interval.
    if (!ui.Timer1->isActive())
        ui.Timer1->start();
}

void frmAbout::Timer1_Timer()
{
    // The fall works on float copies of the tomato's twip position.
    auto left = static_cast<float>(ui.imgTomate->left());
    auto top = static_cast<float>(ui.imgTomate->top());
    // tick receives the current position and reports whether the fall goes on.
    const bool goesOn = m_fall.tick(left, top);
    // The move comes before the stop, so the position left by the last tick is still shown.
    ui.imgTomate->moveTwips(left, top);
    if (!goesOn)
        ui.Timer1->stop();
}

} // namespace rechnado
