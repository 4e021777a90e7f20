#include "main/masterdata/stammdatenfenster.h"

#include "common/transaktion.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/gitterzeile.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/twips.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStyle>

#include <cmath>

namespace stavenor {

namespace {

// The frame's geometry in twips: the list at the top left, the buttons to its
// right, the input fields below and the help line at the bottom.
constexpr int kGitterLinks = 120, kGitterOben = 480, kGitterBreite = 4500, kGitterHöhe = 1995;
constexpr int kKnopfHöhe = 375;
constexpr int kDatenOben = 2640, kDatenHöhe = 1215, kBreite = 6975;
constexpr int kHilfeOben = 3960, kHilfeHöhe = 900;

const QString kHilfeNeu = QStringLiteral("Leert die Eingabefelder, damit neue Daten gespeichert werden können.")
    + QStringLiteral(" Betätigen Sie diese Schaltfläche, bevor Sie neue Daten eingeben.");
const QString kHilfeGitter1 =
    QStringLiteral("Durch Klicken in eine Zeile werden die Daten zur Bearbeitung in die Eingabefelder gefüllt.");
const QString kHilfeGitter2 = QStringLiteral(
    "Durch Klicken in die Spaltenüberschrift werden die Daten abwechselnd aufsteigend und absteigend sortiert.");

// The whole-number value of a key text, 0 for an empty or non-numeric one
// (VB's Val of the text).
qint32 zahl(const QString &text)
{
    const double v = plat::Val(text);
    if (v > 2147483647.0 || v < -2147483648.0)
        return 0;
    return qint32(v);
}

QPushButton *knopf(QWidget *parent, const QString &name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QAction *eintrag(QMenu *menu, const QString &name, const QString &text)
{
    QAction *a = menu->addAction(text);
    a->setObjectName(name);
    return a;
}

} // namespace

bool StammdatenFenster::Falle(const std::function<void()> &f)
{
    return MitFehlerfalle(f);
}

void StammdatenFenster::platzieren(QWidget *w, int left, int top, int width, int height)
{
    w->setGeometry(plat::twipsToPixels(left), plat::twipsToPixels(top), plat::twipsToPixels(width),
                   plat::twipsToPixels(height));
}

StammdatenFenster::StammdatenFenster(const StammdatenWerte &werte, QWidget *parent)
    : QDialog(parent), w_(werte), gitter_(new plat::FlexGrid), data1_(*gitter_)
{
    setObjectName(w_.Fenster);
    setWindowTitle(w_.Caption);
    setModal(true);

    menu_ = new QMenuBar(this);
    mnuDatei_ = menu_->addMenu(QStringLiteral("&Datei"));
    mnuDatei_->setObjectName(QStringLiteral("mnuDatei"));
    QAction *mnuNeu = eintrag(mnuDatei_, QStringLiteral("mnuNeu"), w_.mnuNeuCaption);
    QAction *mnuSpeichern = eintrag(mnuDatei_, QStringLiteral("mnuSpeichern"), QStringLiteral("&Speichern"));
    mnuDatei_->addSeparator()->setObjectName(QStringLiteral("mnuTeilung"));
    mniSchliessen_ = eintrag(mnuDatei_, QStringLiteral("mniSchliessen"), w_.SchliessenCaption);
    QMenu *mnuBearbeiten = menu_->addMenu(QStringLiteral("&Bearbeiten"));
    mnuBearbeiten->setObjectName(QStringLiteral("mnuBearbeiten"));
    QAction *mnuLoeschen = eintrag(mnuBearbeiten, QStringLiteral("mnuLoeschen"), QStringLiteral("&Löschen"));

    inhalt_ = new QWidget(this);
    const int menüHöhe = menu_->sizeHint().height();
    menu_->setGeometry(0, 0, plat::twipsToPixels(kBreite), menüHöhe);
    inhalt_->setGeometry(0, menüHöhe, plat::twipsToPixels(kBreite), plat::twipsToPixels(kHilfeOben + kHilfeHöhe + 120));
    setFixedSize(plat::twipsToPixels(kBreite), menüHöhe + inhalt_->height());

    lbCaption_ = new QLabel(w_.lbCaption, inhalt_);
    lbCaption_->setObjectName(QStringLiteral("lbCaption"));
    QFont groß = lbCaption_->font();
    groß.setBold(true);
    groß.setPointSizeF(groß.pointSizeF() * 1.3);
    lbCaption_->setFont(groß);
    platzieren(lbCaption_, kGitterLinks, 60, kGitterBreite, 375);

    gitter_->setParent(inhalt_);
    gitter_->setObjectName(w_.Gitter);
    // The list starts with its heading row alone, so that the widths stored
    // before the first fill are none.
    gitter_->setFixedCols(0);
    gitter_->setRows(1);
    platzieren(gitter_, kGitterLinks, kGitterOben, kGitterBreite, kGitterHöhe);
    data1_.setDatabase(&Hauptdatenbank);

    CmdNeueDaten_ = knopf(inhalt_, QStringLiteral("CmdNeueDaten"), w_.NeuCaption);
    cmdSpeichern_ = knopf(inhalt_, QStringLiteral("cmdSpeichern"), QStringLiteral("&Speichern"));
    cmdLöschen_ = knopf(inhalt_, QStringLiteral("cmdLöschen"), QStringLiteral("&Löschen"));
    cmdSchliessen_ = knopf(inhalt_, QStringLiteral("cmdSchliessen"), QString());
    cmdSchliessen_->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    platzieren(CmdNeueDaten_, kKnopfLinks, kGitterOben, kKnopfBreite, kKnopfHöhe);
    platzieren(cmdSpeichern_, kKnopfLinks, kGitterOben + 420, kKnopfBreite, kKnopfHöhe);
    platzieren(cmdLöschen_, kKnopfLinks, kGitterOben + 840, kKnopfBreite, kKnopfHöhe);
    platzieren(cmdSchliessen_, kKnopfLinks + kKnopfBreite - 495, kDatenOben - 495, 495, 420);

    frDaten_ = new QGroupBox(inhalt_);
    frDaten_->setObjectName(QStringLiteral("frDaten"));
    platzieren(frDaten_, kGitterLinks, kDatenOben, kBreite - 2 * kGitterLinks, kDatenHöhe);

    FramHilfe_ = new QGroupBox(QStringLiteral("Hilfe"), inhalt_);
    FramHilfe_->setObjectName(QStringLiteral("FramHilfe"));
    platzieren(FramHilfe_, kGitterLinks, kHilfeOben, kBreite - 2 * kGitterLinks, kHilfeHöhe);
    lbHilfe_ = new QLabel(FramHilfe_);
    lbHilfe_->setObjectName(QStringLiteral("lbHilfe"));
    lbHilfe_->setWordWrap(true);
    lbHilfe_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    platzieren(lbHilfe_, 120, 240, kBreite - 2 * kGitterLinks - 240, kHilfeHöhe - 300);

    Hilfe(CmdNeueDaten_, kHilfeNeu);
    Hilfe(cmdSpeichern_, QStringLiteral("Speichert Änderungen bzw. neue Daten."));
    Hilfe(cmdLöschen_, QStringLiteral("Löscht den gewählten Eintrag."));
    Hilfe(cmdSchliessen_, QStringLiteral("Schließt dieses Formular."));
    Hilfe(frDaten_, QStringLiteral("Hilfe erhalten Sie, wenn Sie die Maus über die Elemente des Formulars bewegen."));
    Hilfe(inhalt_, w_.HilfeFläche);
    Hilfe(gitter_->viewport(), w_.GitterHilfeKurz ? kHilfeGitter1 : kHilfeGitter1 + QChar(13) + kHilfeGitter2);

    connect(CmdNeueDaten_, &QPushButton::clicked, this, [this] { Falle([this] { NeueDatenVorbereiten(); }); });
    connect(mnuNeu, &QAction::triggered, this, [this] { Falle([this] { NeueDatenVorbereiten(); }); });
    connect(cmdSpeichern_, &QPushButton::clicked, this, [this] { Falle([this] { SpeichernUndAnzeigen(); }); });
    connect(mnuSpeichern, &QAction::triggered, this, [this] { Falle([this] { SpeichernUndAnzeigen(); }); });
    connect(cmdLöschen_, &QPushButton::clicked, this, [this] { Falle([this] { DatensatzLöschen(); }); });
    connect(mnuLoeschen, &QAction::triggered, this, [this] { Falle([this] { DatensatzLöschen(); }); });
    connect(cmdSchliessen_, &QPushButton::clicked, this, &QWidget::close);
    connect(mniSchliessen_, &QAction::triggered, this, &QWidget::close);
    connect(gitter_, &plat::FlexGrid::MouseDown, this, [this](int b, int, double x, double y) {
        letzteMausY_ = int(std::lround(y));
        Falle([&] { Gitter_MouseDown(b, x, y); });
    });
    connect(gitter_, &plat::FlexGrid::MouseMove, this,
            [this](int, int, double, double y) { letzteMausY_ = int(std::lround(y)); });
    connect(gitter_, &plat::FlexGrid::MouseUp, this, [this](int, int, double, double) { Falle([this] { Gitter_MouseUp(); }); });
    connect(gitter_, &plat::FlexGrid::GotFocus, this, [this] { Falle([this] { Gitter_GotFocus(); }); });
    connect(gitter_, &plat::FlexGrid::Click, this, [this] { Falle([this] { GitterKlick(); }); });
    connect(gitter_, &plat::FlexGrid::SelChange, this, [this] { Falle([this] { GitterAuswahl(); }); });
}

StammdatenFenster::~StammdatenFenster() = default;

QString StammdatenFenster::hilfe() const { return plat::text(lbHilfe_); }

void StammdatenFenster::DatenbereichHöhe(int höhe)
{
    const int mehr = höhe - kDatenHöhe;
    platzieren(frDaten_, kGitterLinks, kDatenOben, kBreite - 2 * kGitterLinks, höhe);
    platzieren(FramHilfe_, kGitterLinks, kHilfeOben + mehr, kBreite - 2 * kGitterLinks, kHilfeHöhe);
    inhalt_->resize(inhalt_->width(), plat::twipsToPixels(kHilfeOben + mehr + kHilfeHöhe + 120));
    setFixedSize(width(), menu_->height() + inhalt_->height());
}

void StammdatenFenster::Hilfe(QWidget *w, const QString &text)
{
    plat::setHelpLine(w, lbHilfe_, text);
}

QLineEdit *StammdatenFenster::Eingabefeld(const QString &name, const QString &labelName, const QString &label, int left,
                                          int top, int width)
{
    auto *l = new QLabel(label, frDaten_);
    l->setObjectName(labelName);
    platzieren(l, left, top, width, 240);
    if (labelName.startsWith(QLatin1String("Label2")))
        Hilfe(l, QStringLiteral("Dieses Feld darf zum Speichern nicht leer sein."));
    auto *f = new QLineEdit(frDaten_);
    f->setObjectName(name);
    platzieren(f, left, top + 255, width, 315);
    l->setBuddy(f);
    plat::onChange(f, [this] { schliessenMeldung_ = QStringLiteral("1"); });
    plat::onGotFocus(f, [f] { f->selectAll(); });
    return f;
}

// --- filling and selecting -------------------------------------------------

void StammdatenFenster::FlexgridFüllen(qint32 ID)
{
    Falle([&] {
        QString ordnung = Sortierung(zahl(sortMerken_));
        if (sortDesc_ == QLatin1String("Ja"))
            ordnung += QStringLiteral(" desc");
        VorDemFüllen();
        data1_.setRecordSource(ListenAbfrage() + ordnung);
        data1_.Refresh();
        if (gitter_->Rows() <= 1) {
            gitter_->setColWidth(0, 0);
            return;
        }
        SpaltenEinrichten();
        gitter_->setColWidth(0, 0);
        ZeileMarkieren(ID);
    });
}

void StammdatenFenster::ZeileMarkieren(qint32 ID)
{
    Falle([&] {
        GitterzeileMarkieren(*gitter_, ID, gitter_->Cols() - 1);
        *w_.LetzteID = ID;
    });
}

void StammdatenFenster::GeklickteZeileAnzeigen()
{
    Falle([&] {
        if (mausGedrückt_)
            return;
        if (gitter_->Rows() > 1) {
            const qint32 id = zahl(gitter_->TextMatrix(gitter_->Row(), 0));
            *w_.LetzteID = id;
            if (zahl(txtID_) != id)
                Datenübergabe(id);
            else
                ZeileMarkieren(id);
        } else {
            *w_.LetzteID = 0;
        }
    });
}

void StammdatenFenster::GeklickteZeileAnzeigenGeschützt()
{
    if (mausGedrückt_ || zeileWirdGeladen_ || letzteMausY_ < 240)
        return;
    zeileWirdGeladen_ = true;
    GeklickteZeileAnzeigen();
    zeileWirdGeladen_ = false;
}

void StammdatenFenster::AktuelleZeileLaden()
{
    Falle([&] {
        if (gitter_->Rows() > 1) {
            const qint32 id = zahl(gitter_->TextMatrix(gitter_->Row(), 0));
            *w_.LetzteID = id;
            Datenübergabe(id);
        } else {
            *w_.LetzteID = 0;
        }
        schliessenMeldung_ = QStringLiteral("0");
    });
}

void StammdatenFenster::Datenübergabe(qint32 i)
{
    Falle([&] {
        if (schliessenMeldung_ == QLatin1String("1")) {
            const int antwort = plat::msgBox(QStringLiteral("Änderung bzw. neue Daten speichern?"), plat::vbYesNoCancel);
            if (antwort == plat::vbYes) {
                if (GeprüftSpeichern().value_or(false)) {
                    ZeileMarkieren(i);
                    schliessenMeldung_ = QStringLiteral("0");
                } else {
                    // The save has shown its message: the window stays on the
                    // typed entries, as after Cancel.
                    schliessenMeldung_ = QStringLiteral("0");
                    ZeileMarkieren(zahl(txtID_));
                    schliessenMeldung_ = QStringLiteral("1");
                    return;
                }
            } else if (antwort == plat::vbCancel) {
                schliessenMeldung_ = QStringLiteral("0");
                ZeileMarkieren(zahl(txtID_));
                schliessenMeldung_ = QStringLiteral("1");
                return;
            }
        }
        if (ZeileInFelder(i)) {
            txtID_ = QString::number(i);
            schliessenMeldung_ = QStringLiteral("0");
        }
    });
}

// --- save, new, delete -----------------------------------------------------

std::optional<bool> StammdatenFenster::GeprüftSpeichern()
{
    if (!plat::checkFocusedControl(this))
        return std::nullopt;
    return Speichern();
}

void StammdatenFenster::SpeichernUndAnzeigen()
{
    Falle([&] {
        if (GeprüftSpeichern().value_or(false)) {
            schliessenMeldung_ = QStringLiteral("0");
            AktuelleZeileLaden();
            schliessenMeldung_ = QStringLiteral("0");
        }
    });
}

void StammdatenFenster::NeueDatenVorbereiten()
{
    Falle([&] {
        if (!Hauptfeld()->text().isEmpty() && schliessenMeldung_ == QLatin1String("1")) {
            // A refused save has shown its message and keeps the entries.
            if (plat::msgBox(QStringLiteral("Änderungen oder neue Daten speichern?"), plat::vbYesNo,
                             QStringLiteral("Änderungen speichern")) == plat::vbYes &&
                !GeprüftSpeichern().value_or(false))
                return;
        }
        EingabefelderLeeren();
        NeuVorschlagen();
        schliessenMeldung_ = QStringLiteral("0");
        Hauptfeld()->setFocus();
    });
}

void StammdatenFenster::DatensatzLöschen()
{
    Falle([&] {
        if (gitter_->Rows() <= 1)
            return;
        const qint32 id = zahl(gitter_->TextMatrix(gitter_->Row(), 0));
        if (plat::msgBox(w_.Löschfrage, plat::vbYesNo + plat::vbQuestion, FensterTitel) != plat::vbYes)
            return;
        if (!LöschenErlaubt(id))
            return;
        Hauptdatenbank.execute(QStringLiteral(" DELETE  From ") + w_.Tabelle + QStringLiteral(" WHERE ((( ") + w_.Schlüssel
                                   + QStringLiteral(")= ?))"),
                               {id});
        data1_.Refresh();
        EingabefelderLeeren();
        schliessenMeldung_ = QStringLiteral("0");
        AktuelleZeileLaden();
        if (gitter_->Rows() <= 1)
            ZeileMarkieren(0);
    });
}

void StammdatenFenster::EingabefelderLeeren()
{
    for (QComboBox *c : frDaten_->findChildren<QComboBox *>())
        c->setCurrentIndex(-1);
    for (QLineEdit *f : frDaten_->findChildren<QLineEdit *>())
        f->clear();
    for (QRadioButton *o : frDaten_->findChildren<QRadioButton *>())
        if (o->objectName().endsWith(QLatin1String("_0")))
            o->setChecked(true);
    txtID_.clear();
}

// --- the grid's mouse and focus ----------------------------------------------

void StammdatenFenster::Gitter_MouseDown(int, double X, double Y)
{
    if (Y < 240 || DatenDruckMerken())
        mausGedrückt_ = true;
    if (Y >= 240 || !w_.KopfSortiert) {
        SortierID = 0;
        return;
    }
    const plat::FlexGrid &g = *gitter_;
    int spalte = g.Cols() - 1;
    for (int k = 0; k < g.Cols(); ++k) {
        if (g.ColPos(k) > X) {
            spalte = k - 1;
            break;
        }
    }
    if (!SpalteSortierbar(spalte)) {
        SortierID = 0;
        return;
    }
    if (QString::number(spalte) != sortMerken_) {
        sortMerken_ = QString::number(spalte);
        sortDesc_ = QStringLiteral("Nein");
    } else {
        sortDesc_ = sortDesc_ == QLatin1String("Nein") ? QStringLiteral("Ja") : QStringLiteral("Nein");
    }
    SortierID = zahl(txtID_);
}

void StammdatenFenster::Gitter_MouseUp()
{
    if (SortierID != 0)
        FlexgridFüllen(SortierID);
    mausGedrückt_ = false;
    NachMausAuf();
}

void StammdatenFenster::NachMausAuf()
{
    GeklickteZeileAnzeigen();
    mausGedrückt_ = false;
}

void StammdatenFenster::Gitter_GotFocus()
{
    VorGitterFokus();
    if (zahl(txtID_) == 0 && schliessenMeldung_ == QLatin1String("0"))
        AktuelleZeileLaden();
    else if (gitter_->Rows() == 2 && txtID_.isEmpty() && schliessenMeldung_ == QLatin1String("1"))
        GitterFokusZeile();
}

// --- the key repair ------------------------------------------------------------

bool StammdatenFenster::FehlendeSchlüsselVergeben(qint32 höchster)
{
    return Falle([&] {
        // The free keys are read and written in one write transaction, so that
        // another workstation's repair cannot hand out the same ones.
        InEinerTransaktion(Hauptdatenbank, [&] {
            plat::db::Recordset rs = Hauptdatenbank.openRecordset(
                QStringLiteral("SELECT %1 From %2 WHERE %1 Is Null").arg(w_.Schlüssel, w_.Tabelle));
            // The keys in use, read once; each row gets the lowest number from 1
            // that none has.
            QSet<qint32> vergeben;
            plat::db::Recordset alle = Hauptdatenbank.openRecordset(
                QStringLiteral("SELECT %1 From %2 WHERE %1 >= 1").arg(w_.Schlüssel, w_.Tabelle));
            for (; !alle.eof(); alle.moveNext())
                vergeben.insert(plat::CLng(alle.value(0)));
            qint32 n = 1;
            for (; !rs.eof(); rs.moveNext()) {
                while (vergeben.contains(n)) {
                    if (n >= höchster)
                        throw plat::VbError(plat::err::Overflow);
                    ++n;
                }
                vergeben.insert(n);
                rs.edit();
                rs.setValue(0, n);
                rs.update();
            }
        });
    });
}

void StammdatenFenster::SchlüsselReparieren(qint32 höchster)
{
    for (;;) {
        FlexgridFüllen(0);
        if (gitter_->Rows() <= 1) {
            *w_.LetzteID = 0;
            return;
        }
        if (!gitter_->TextMatrix(gitter_->Row(), 0).isEmpty())
            return;
        if (!FehlendeSchlüsselVergeben(höchster))
            return;
    }
}

// --- load and unload -----------------------------------------------------------

void StammdatenFenster::Form_Load()
{
    Falle([&] {
        sortMerken_ = w_.SortVorgabe;
        data1_.setDatabase(&Hauptdatenbank);
        qint32 &letzte = *w_.LetzteID;
        if (letzte != 0) {
            const qint32 id = letzte;
            FlexgridFüllen(id);
            Datenübergabe(id);
        } else {
            FlexgridFüllen(0);
            if (gitter_->Rows() > 1) {
                letzte = zahl(gitter_->TextMatrix(gitter_->Row(), 0));
                Datenübergabe(letzte);
            } else {
                letzte = 0;
            }
        }
        schliessenMeldung_ = QStringLiteral("0");
    });
}

bool StammdatenFenster::SchliessenPrüfen()
{
    bool schliessen = true;
    Falle([&] {
        VorDerSchliessfrage();
        if (schliessenMeldung_ != QLatin1String("0") && SchliessfrageNötig()) {
            const QString text = QStringLiteral("Änderungen oder neue Daten speichern?");
            const int stil = plat::vbYesNoCancel + plat::vbQuestion;
            const int antwort = SchliessfrageMitFensterTitel() ? plat::msgBox(text, stil, FensterTitel)
                                                                : plat::msgBox(text, stil, plat::emptyTitle);
            if (antwort == plat::vbYes)
                schliessen = GeprüftSpeichern().value_or(false);
            else if (antwort == plat::vbCancel)
                schliessen = false;
        }
    });
    return schliessen;
}

void StammdatenFenster::reject()
{
    close();
}

void StammdatenFenster::closeEvent(QCloseEvent *event)
{
    const bool schliessen = SchliessenPrüfen();
    NachDemEntladen();
    if (!schliessen) {
        event->ignore();
        return;
    }
    event->accept();
    QDialog::done(QDialog::Rejected);
}

} // namespace stavenor
