// The reservation dialog's window: building it, loading the reservation, the
// small fields' handlers, the two forms and the closing.
#include "main/reservation/reservierungsfenster.h"

#include "common/datumstext.h"

#include "common/clsdoppanf.h"
#include "main/guests/gastpanel.h"
#include "main/reservation/adressuebergabe.h"
#include "main/reservation/blockuebergabe.h"
#include "main/reservation/dokumentmenues.h"
#include "main/reservation/dokumentrahmen.h"
#include "main/reservation/frmreservierung.h"
#include "main/reservation/reservierungsformular.h"
#include "main/reservation/reservierungsrahmen.h"
#include "main/reservation/reservierungsregeln.h"
#include "main/reservation/reservierungspeichern.h"
#include "main/startup/artikelliste.h"
#include "main/startup/clspfade.h"
#include "main/startup/datumpruefen.h"
#include "main/startup/einstellungswerte.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/hauptfenster.h"
#include "main/startup/nachschlagen.h"
#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsobjekt.h"
#include "main/startup/zimmerliste.h"
#include "main/startup/zimmervorgaben.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/twips.h"
#include "platform/core/vbdate.h"
#include "platform/core/vbformat.h"
#include "platform/core/vbnumber.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/datacombo.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolButton>

namespace stavenor {

namespace {

using plat::statecolor::ButtonFace;
using plat::statecolor::Green;
using plat::statecolor::Red;
using plat::statecolor::Salmon;

void sanduhr()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void normalerZeiger()
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

QString textVon(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}

bool wahr(const QVariant &v)
{
    return !v.isNull() && v.toBool();
}

// A small icon of our own for a picture button.
QIcon bild(const QString &art)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x20, 0x20, 0x60), 2));
    p.setBrush(QColor(0x20, 0x20, 0x60));
    const auto dreieck = [&p](bool rechts, int x) {
        const QPolygon links{QPoint(x + 6, 3), QPoint(x, 8), QPoint(x + 6, 13)};
        const QPolygon nachRechts{QPoint(x, 3), QPoint(x + 6, 8), QPoint(x, 13)};
        p.drawPolygon(rechts ? nachRechts : links);
    };
    if (art == QLatin1String("erster")) {
        p.drawLine(3, 3, 3, 13);
        dreieck(false, 6);
    } else if (art == QLatin1String("voriger")) {
        dreieck(false, 5);
    } else if (art == QLatin1String("naechster")) {
        dreieck(true, 5);
    } else if (art == QLatin1String("letzter")) {
        dreieck(true, 4);
        p.drawLine(13, 3, 13, 13);
    } else if (art == QLatin1String("groesser")) {
        dreieck(true, 2);
        dreieck(true, 8);
    } else if (art == QLatin1String("kleiner")) {
        dreieck(false, 2);
        dreieck(false, 8);
    } else if (art == QLatin1String("abbrechen")) {
        p.setPen(QPen(QColor(0xB0, 0x10, 0x10), 3));
        p.drawLine(3, 3, 13, 13);
        p.drawLine(13, 3, 3, 13);
    } else if (art == QLatin1String("neu lesen")) {
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRect(3, 3, 10, 10), 90 * 16, 270 * 16);
        p.setBrush(QColor(0x20, 0x20, 0x60));
        p.drawPolygon(QPolygon{QPoint(8, 0), QPoint(12, 3), QPoint(8, 6)});
    } else if (art == QLatin1String("bearbeiten")) {
        p.drawLine(3, 13, 13, 3);
        p.drawLine(3, 13, 6, 13);
    }
    return QIcon(pixmap);
}

const QString kHilfeGrösseRest = QStringLiteral(
    "Sie können unter 'Datei - Formulargröße als Vorgabe speichern' die derzeitige Größe des Formulars "
    "einstellen. Das Reservierungsformular öffnet sich dann in der derzeit gewählten Größe.");

} // namespace

// --- Building ------------------------------------------------------------------

ReservierungsFenster::ReservierungsFenster(frmReservierung &formular, QWidget *parent)
    : QDialog(parent), formular_(formular)
{
    aufbauen();
    handlerVerbinden();
    preise_ = std::make_unique<Preisrahmen>(*this);
    verpflegung_ = std::make_unique<Verpflegungsrahmen>(*this);
    belegnummer_ = std::make_unique<Belegnummernfeld>(*this);
    speicher_ = std::make_unique<Reservierungsspeicher>(*this);
    zeitraum_ = std::make_unique<Zeitraumrahmen>(*this);
    status_ = std::make_unique<Statusrahmen>(*this);
    plat::onClick(c("cmdErster"), [this] { cmdErster_Click(); });
    plat::onClick(c("cmdVoriger"), [this] { cmdVoriger_Click(); });
    plat::onClick(c("cmdNächster"), [this] { cmdNächster_Click(); });
    plat::onClick(c("cmdLetzter"), [this] { cmdLetzter_Click(); });
    block_ = std::make_unique<Blockuebergabe>(*this);
    adressen_ = std::make_unique<Adressuebergabe>(*this);
    dokumente_ = std::make_unique<Dokumentrahmen>(*this);
    menüs_ = std::make_unique<Dokumentmenues>(*this);
    plat::onClick(c("cmdReservieren"), [this] { speicher_->cmdReservieren_Click(); });
    plat::onClick(c("cmdZu"), [this] { speicher_->cmdZu_Click(); });
    plat::setHelpLine(c("cmdReservieren"), c("sspHilfe"),
                      QStringLiteral("Speichert die aktuelle Reservierung und gegebenenfalls Änderungen der Adresse."));
    plat::setHelpLine(c("cmdZu"), c("sspHilfe"), QStringLiteral("Speichert die Daten und schließt das Fenster."));
}

ReservierungsFenster::~ReservierungsFenster() = default;

void ReservierungsFenster::aufbauen()
{
    setObjectName(QStringLiteral("frmReservierung"));
    setWindowTitle(QStringLiteral("Reservierung"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The design's face is an 8-point one, as the plan window's.
    QFont schrift = font();
    schrift.setPointSize(8);
    setFont(schrift);

    menü_ = new QMenuBar(this);
    menü_->setNativeMenuBar(false);
    QMenu *datei = plat::addMenu(menü_, QStringLiteral("mnuDatei"), QStringLiteral("&Datei"));
    plat::addMenuEntry(datei, QStringLiteral("mnuEinstellungenZimmer"), QStringLiteral("&Zimmerauswahl einstellen"));
    plat::addMenuEntry(datei, QStringLiteral("mnuNummerEinstellen"), QStringLiteral("&Nummernvergabe"));
    plat::addMenuEntry(datei, QStringLiteral("mnuGroesse"), QStringLiteral("&Formulargröße als Vorgabe speichern"));
    datei->addSeparator();
    plat::addMenuEntry(datei, QStringLiteral("mnuEnde"), QStringLiteral("&Schließen"));
    QMenu *drucken = plat::addMenu(menü_, QStringLiteral("mnuDrucken"), QStringLiteral("Dr&ucken"));
    plat::addMenuEntry(drucken, QStringLiteral("mnuResDrucken"), QStringLiteral("&Reservierung drucken"));
    QMenu *adressen = plat::addMenu(menü_, QStringLiteral("mnuAdr"), QStringLiteral("&Adressen"));
    plat::addMenuEntry(adressen, QStringLiteral("mnuAdressen"), QStringLiteral("&Adressverwaltung"));
    plat::addMenuEntry(adressen, QStringLiteral("mnuÄhnlich"), QStringLiteral("&Ähnliche Adresse erstellen"));
    plat::addMenuEntry(adressen, QStringLiteral("mnuWeiterePersonen"), QStringLiteral("&Weitere Personen"));
    plat::addMenuEntry(adressen, QStringLiteral("mnuRechnungAdr"), QStringLiteral("Übersicht für die &Reservierungsadresse"));
    plat::addMenuEntry(adressen, QStringLiteral("mnuRechnungsadresse"), QStringLiteral("Übersicht für die R&echnungsadresse"));
    plat::addMenuEntry(adressen, QStringLiteral("mnuStatus"),
                       QStringLiteral("&Status Abgerechnet für alte Reservierungen ändern"));
    QMenu *dokumente = plat::addMenu(menü_, QStringLiteral("mnuWeitere"), QStringLiteral("&Weitere Dokumente"));
    for (int i = 6; i <= 10; ++i)
        plat::addMenuEntry(dokumente, QStringLiteral("mnuDok"), QStringLiteral("Dokument %1").arg(i - 5), i);
    dokumente->addSeparator();
    plat::addMenuEntry(dokumente, QStringLiteral("mnuPfade"), QStringLiteral("&Pfade einrichten"));
    // Hidden in the design, and nothing of this dialog shows it. Its entries
    // are actions of the dialog too, so that their shortcut keys work while
    // the menu is hidden.
    QMenu *vorhanden = plat::addMenu(menü_, QStringLiteral("mnuVorhDatei"), QStringLiteral("Vorhandene Date&ien"));
    vorhanden->menuAction()->setVisible(false);
    const struct {
        const char *name;
        const char *text;
        Qt::Key taste;
    } gespeicherte[] = {{"mnuVorhRechnung", "vorhandene Rechnung öffnen", Qt::Key_E},
                        {"mnuVorhBest", "vorhandene Bestätigung öffnen", Qt::Key_B},
                        {"mnuvorhAngebot", "vorhandener Angebot öffnen", Qt::Key_A}};
    for (const auto &g : gespeicherte) {
        QAction *eintrag = plat::addMenuEntry(vorhanden, QString::fromUtf8(g.name), QString::fromUtf8(g.text));
        eintrag->setShortcut(QKeySequence(Qt::CTRL | g.taste));
        addAction(eintrag);
    }

    // The client area below the menu: the controls stand in it, their twips
    // relative to its corner, as in the design.
    fläche_ = new QWidget(this);
    fläche_->setObjectName(QStringLiteral("Fläche"));
    form_ = plat::buildForm(fläche_, ReservierungsFormular());

    auto *zusatz = qobject_cast<QGroupBox *>(c("frZusatz"));
    zusatz->setFlat(true);
    zusatz->setStyleSheet(QStringLiteral("QGroupBox#frZusatz { border: 0; margin: 0; padding: 0; }"));
    c("lbWarnung")->raise();
    auto *warnung = qobject_cast<QLabel *>(c("lbWarnungSchrift"));
    QFont courier(QStringLiteral("Courier"), 12, QFont::Bold);
    courier.setStyleHint(QFont::TypeWriter);
    warnung->setFont(courier);
    warnung->setWordWrap(true);
    warnung->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // One letter of this face is wider than the design's strip allows for
    // the leading blank and the capital Ü: the label takes the frame's
    // width, so that the letters stand whole in its middle.
    plat::setTwipsLeft(warnung, 60);
    plat::setTwipsWidth(warnung, 420);
    // The strip is idle until the overlap test lights it.
    c("lbWarnung")->setEnabled(false);
    plat::setBackColor(c("lbWarnung"), ButtonFace);
    auto *hilfe = qobject_cast<QLabel *>(c("sspHilfe"));
    hilfe->setWordWrap(true);
    hilfe->setFrameShape(QFrame::Panel);
    hilfe->setFrameShadow(QFrame::Sunken);
    hilfe->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (const char *name : {"lbInfo", "lbBemerkAdr"})
        qobject_cast<QLabel *>(c(name))->setWordWrap(true);
    auto *anrede = qobject_cast<QComboBox *>(c("txtAnrede"));
    anrede->addItems({QStringLiteral("Familie"), QStringLiteral("Firma"), QStringLiteral("Frau"), QStringLiteral("Herr")});
    anrede->setEditText(QStringLiteral("Herr"));
    // "aus allen" is selected in the design.
    qobject_cast<QRadioButton *>(c("OptZiAuswahl1", 0))->setChecked(true);
    qobject_cast<QPushButton *>(c("cmdGroesser", 1))->setFocusPolicy(Qt::NoFocus);
    qobject_cast<QPushButton *>(c("cmdKleiner", 1))->setFocusPolicy(Qt::NoFocus);
    for (const char *name : {"lbChecked", "cmdZu", "cmdReservieren", "cmdLöschen", "cmdAbgerechnet", "cmdBezahlt",
                             "cmdBlockbuchung", "cmdAnmeldung", "cmdRechnung", "cmdZahlDetails", "cmdHeute",
                             "cmdWarten", "cmdBestVorschau", "cmdSaisonpreis", "cmdBemBlock"})
        qobject_cast<QPushButton *>(c(name))->setAutoDefault(false);
    plat::setBackColor(c("cmdLöschen"), Red);
    bilderSetzen();

    const int menühöhe = menü_->sizeHint().height();
    menü_->setGeometry(0, 0, plat::twipsToPixels(12210), menühöhe);
    fläche_->move(0, menühöhe);
    fensterbreiteSetzen(kReservierungBreiteKlein);
}

void ReservierungsFenster::bilderSetzen()
{
    const struct {
        const char *name;
        int index;
        const char *art;
    } bilder[] = {{"cmdErster", -1, "erster"},      {"cmdVoriger", -1, "voriger"},  {"cmdNächster", -1, "naechster"},
                  {"cmdLetzter", -1, "letzter"},    {"cmdGroesser", 0, "groesser"},  {"cmdKleiner", 0, "kleiner"},
                  {"cmdAbbrechen", 0, "abbrechen"}, {"cmdAbbrechen", 1, "abbrechen"}, {"cmdRefresh", -1, "neu lesen"},
                  {"cmdDelete", -1, "bearbeiten"}};
    for (const auto &b : bilder) {
        auto *knopf = qobject_cast<QToolButton *>(c(b.name, b.index));
        knopf->setIcon(bild(QString::fromUtf8(b.art)));
        knopf->setIconSize(QSize(16, 16));
    }
}

void ReservierungsFenster::fensterbreiteSetzen(qint32 breite)
{
    const qint32 client = kReservierungHöhe - kReservierungRahmen;
    const plat::TwipsRect r = plat::twipsRect(this);
    plat::setTwipsRect(this, plat::TwipsRect{r.Left, r.Top, breite, client});
    plat::setTwipsRect(fläche_, plat::TwipsRect{0, plat::pixelsToTwips(menü_->height()), breite,
                                                client - plat::pixelsToTwips(menü_->height())});
    fläche_->move(0, menü_->height());
    menü_->resize(width(), menü_->height());
}

QWidget *ReservierungsFenster::c(const char *name, int index) const
{
    QWidget *w = form_.control(QString::fromUtf8(name), index);
    if (!w)
        throw plat::VbError(730, QStringLiteral("Steuerelement nicht gefunden: %1").arg(QString::fromUtf8(name)));
    return w;
}

QAbstractButton *ReservierungsFenster::knopf(const char *name, int index) const
{
    return qobject_cast<QAbstractButton *>(c(name, index));
}

plat::DataCombo *ReservierungsFenster::kombi(const char *name) const
{
    return qobject_cast<plat::DataCombo *>(c(name));
}

QString ReservierungsFenster::text(const char *name, int index) const
{
    return plat::text(c(name, index));
}

void ReservierungsFenster::setzeText(const char *name, const QString &wert, int index)
{
    plat::setText(c(name, index), wert);
}

QWidget *ReservierungsFenster::Steuerelement(const QString &name, int index) const
{
    return form_.control(name, index);
}

QAction *ReservierungsFenster::Menüeintrag(const QString &name, int index) const
{
    return plat::findMenuEntry(menü_, name, index);
}

// --- Handlers -------------------------------------------------------------------

void ReservierungsFenster::handlerVerbinden()
{
    QWidget *hilfe = c("sspHilfe");
    // Form_MouseMove: the surface clears the help line and drags the window.
    plat::setWindowSurface(fläche_, hilfe);
    feldregelnVerbinden();
    hilfetexteSetzen();
    gastpanel_ = std::make_unique<Gastpanel>(Gastpanel::Anbindung{
        &form_, Menüeintrag(QStringLiteral("mnuÄhnlich")), &NeueAdresse, &AdresseBearbeiten,
        [this] { KürzelVorschlagen(); }, [this] { ereignisseAbarbeiten(); },
        [this](const QString &id) {
            if (adressen_)
                adressen_->AdressverwaltungStarten(id);
        }});

    plat::onChange(c("Änderung"), [this] {
        // A billed reservation never counts as changed.
        if (text("Änderung") == QLatin1String("Ja") && plat::backColor(c("cmdAbgerechnet")) == Green)
            setzeText("Änderung", QStringLiteral("Nein"));
    });

    for (int i : {0, 1}) {
        plat::onClick(c("cmdAbbrechen", i), [this, i] {
            klicks_ << QStringLiteral("cmdAbbrechen(%1)").arg(i);
            // Leaves without saving; the question about unsaved changes
            // belongs to the closing.
            close();
        });
        plat::onClick(c("cmdGroesser", i), [this] {
            bool gross = true;
            FormularGroesseSetzen(gross);
        });
        plat::onClick(c("cmdKleiner", i), [this] {
            bool gross = false;
            FormularGroesseSetzen(gross);
        });
    }

    connect(Menüeintrag(QStringLiteral("mnuGroesse")), &QAction::triggered, this, [this] { mnuGroesse_Click(); });
    connect(Menüeintrag(QStringLiteral("mnuEnde")), &QAction::triggered, this, [this] { close(); });
}

void ReservierungsFenster::warnungAktualisieren()
{
    // Not while the opening fills the fields.
    if (LadenAktiv || !geladen_ || !speicher_ || speicher_->Speichert())
        return;
    speicher_->WarnungAktualisieren(plat::CLng(plat::Val(text("fldID"))));
}

void ReservierungsFenster::änderungMarkieren()
{
    setzeText("Änderung", QStringLiteral("Ja"));
}

void ReservierungsFenster::feldregelnVerbinden()
{
    // The field pattern: a change marks the reservation, entering the field
    // marks its text, the key filter, and the check when it is left.
    const auto muster = [this](const char *name, std::function<int(int, QWidget *)> filter) {
        QWidget *feld = c(name);
        plat::onChange(feld, [this] { änderungMarkieren(); });
        if (auto *zeile = qobject_cast<QLineEdit *>(feld))
            plat::onGotFocus(feld, [zeile] { zeile->setSelection(0, int(zeile->text().size())); });
        if (filter)
            plat::onKeyPress(feld, [feld, filter](int &k) { k = filter(k, feld); });
    };
    const auto ziffern = [](int k, QWidget *) { return ZifferntasteFiltern(k); };
    muster("fldAnzahlGäste", ziffern);
    muster("txtAnz_Kinder", ziffern);
    muster("fldWäsche1", ziffern);
    muster("fldWäsche2", ziffern);
    muster("txtAlter", nullptr);
    muster("txtResDatum", nullptr);
    muster("txtWE", [](int k, QWidget *) { return TexttasteFiltern(k); });
    muster("txtWG", [](int k, QWidget *) { return TexttasteMitApostrophFiltern(k); });
    muster("fldInfo", [](int k, QWidget *feld) { return BemerkungstasteFiltern(k, plat::text(feld).size()); });
    if (auto *info = qobject_cast<QPlainTextEdit *>(c("fldInfo")))
        plat::onGotFocus(info, [info] { info->selectAll(); });

    // Number fields that must not be left empty or 0.
    const auto zahlfeld = [this](const char *name, const QString &titel) {
        plat::onValidate(c(name), [this, name, titel](bool &cancel) {
            try {
                if (!ZahlfeldGültig(text(name))) {
                    plat::msgBox(QStringLiteral("Dieses Feld darf nicht leer bzw. '0' sein."),
                                 plat::vbOKOnly + plat::vbExclamation, titel);
                    cancel = true;
                }
            } catch (const plat::VbError &) {
                // Errors of this check are ignored.
            }
        });
    };
    zahlfeld("fldAnzahlGäste", QStringLiteral("Anzahl der Gäste"));
    zahlfeld("fldWäsche1", QStringLiteral("Wäsche"));
    zahlfeld("fldWäsche2", QStringLiteral("Wäsche"));

    plat::onValidate(c("txtResDatum"), [this](bool &cancel) {
        try {
            QString datum = text("txtResDatum");
            if (!datum.isEmpty() && !DatumPrüfen(datum)) {
                plat::msgBox(QStringLiteral("Bitte überprüfen Sie das Datum"), plat::vbOKOnly + plat::vbExclamation,
                             FensterTitel);
                cancel = true;
            }
        } catch (const plat::VbError &e) {
            FehlerMelden(e);
        }
    });

    plat::onValidate(c("fldInfo"), [this](bool &cancel) {
        try {
            static const clsDoppAnf dopp;
            if (dopp.DoppZeichen(text("fldInfo")))
                setzeText("fldInfo", text("fldInfo") + QLatin1Char('"'));
        } catch (const plat::VbError &e) {
            FehlerMelden(e);
            return;
        }
        try {
            if (text("fldInfo").size() > kBemerkungHöchstens) {
                if (plat::msgBox(QStringLiteral("Die Datenmenge dieses Feldes ist zu groß. Soll die Information ") +
                                     QStringLiteral("abgeschnitten werden?"),
                                 plat::vbYesNo + plat::vbQuestion, FensterTitel) == plat::vbYes)
                    setzeText("fldInfo", text("fldInfo").left(kBemerkungHöchstens));
                else
                    cancel = true;
            }
        } catch (const plat::VbError &) {
            // From here on errors are ignored.
        }
    });

    // The short info.
    QWidget *kürzel = c("fldKürzel");
    plat::onKeyPress(kürzel, [this](int &k) { k = KürzeltasteFiltern(k, text("fldKürzel")); });
    plat::onChange(kürzel, [this] { kürzelGeändert(); });
    plat::onGotFocus(kürzel, [this] {
        auto *feld = qobject_cast<QLineEdit *>(c("fldKürzel"));
        feld->selectAll();
        KürzelVorschlagen();
        feld->selectAll();
    });
    plat::onMouseUp(kürzel, [this](int button, int, double, double) {
        if (button == plat::vbLeftButton)
            KürzelVorschlagen();
    });
}

void ReservierungsFenster::kürzelGeändert()
{
    try {
        if (plat::backColor(c("cmdBlockbuchung")) != Green && plat::backColor(c("cmdAbgerechnet")) == Salmon)
            c("cmdWarten")->setEnabled(true);
        const qint32 id = plat::CLng(plat::Val(text("fldID")));
        plat::setBackColor(c("fldKürzel"), KürzelPrüfen(text("fldKürzel"), id) ? Green : Salmon);
        änderungMarkieren();
    } catch (const plat::VbError &) {
        plat::setBackColor(c("fldKürzel"), Salmon);
    }
}

void ReservierungsFenster::KürzelVorschlagen()
{
    // Errors are passed over: each step goes on with the next.
    try {
        if (!text("fldKürzel").isEmpty())
            return;
    } catch (const plat::VbError &) {
    }
    try {
        const QString vorschlag = KürzelAusGastUndZeitraum(kombi("cboGastNeu")->text(), text("fldVon"), text("fldBis"));
        if (!vorschlag.isEmpty())
            setzeText("fldKürzel", vorschlag);
    } catch (const plat::VbError &) {
    }
    qint32 id = 0;
    try {
        id = plat::CLng(plat::Val(text("fldID")));
    } catch (const plat::VbError &) {
    }
    if (text("fldKürzel").isEmpty()) {
        plat::setBackColor(c("fldKürzel"), Salmon);
        return;
    }
    bool frei = false;
    const QString eindeutig = KürzelEindeutigMachen(text("fldKürzel"), id, frei);
    if (eindeutig != text("fldKürzel"))
        setzeText("fldKürzel", eindeutig);
    // The change handling coloured the field by the text it tested; a text
    // whose test could not run stays salmon.
    plat::setBackColor(c("fldKürzel"), frei ? Green : Salmon);
}

void ReservierungsFenster::hilfetexteSetzen()
{
    QWidget *hilfe = c("sspHilfe");
    const struct {
        const char *name;
        int index;
        QString text;
    } texte[] = {
        {"fldAnzahlGäste", -1, QStringLiteral("Die Anzahl der Gäste wird in den Statistiken ausgewertet.")},
        {"txtAlter", -1, QStringLiteral("Dieses Feld dient Ihrer Information. Es wird nicht ausgewertet.")},
        {"fldKürzel", -1, QStringLiteral("maximal 17 Zeichen")},
        {"txtResDatum", -1, QStringLiteral("Wann wurde die Reservierung angelegt?")},
        {"txtWE", -1, QStringLiteral("Wer hat die Reservierung angelegt?")},
        {"txtWG", -1, QStringLiteral("Wer hat die Reservierung geändert?")},
        {"lbWäsche1", -1, QStringLiteral("Diese Bezeichnung können Sie unter 'Datei - Einstellungen' ändern.")},
        {"lbWäsche2", -1, QStringLiteral("Diese Bezeichnung können Sie unter 'Datei - Einstellungen' ändern.")},
        {"cmdAbbrechen", 0, QStringLiteral("Schließt das Formular.")},
        {"cmdAbbrechen", 1, QStringLiteral("Schließt das Formular.")},
        {"cmdBlockbuchung", -1,
         QStringLiteral("Legt eine neue Blockbuchung an bzw. öffnet eine bestehende Blockbuchung.")},
        {"cmdBemBlock", -1, QStringLiteral("Speichert für alle Blockreservierungen die Reservierungsbemerkung")},
    };
    for (const auto &t : texte)
        plat::setHelpLine(c(t.name, t.index), hilfe, t.text);
    c("txtWE")->setToolTip(QStringLiteral("Wer hat die Reservierung erstellt?"));
    c("txtWG")->setToolTip(QStringLiteral("Wer hat die Reservierung geändert?"));
    const QString grösser =
        QStringLiteral("Erweitert das Formular, um weitere Daten anzuzeigen(ALT+g).") + QChar(13) + kHilfeGrösseRest;
    const QString kleiner = QStringLiteral("Verkleinert das Formular (ALT+k).") + QChar(13) + kHilfeGrösseRest;
    for (int i : {0, 1}) {
        plat::setHelpLine(c("cmdGroesser", i), hilfe, grösser);
        plat::setHelpLine(c("cmdKleiner", i), hilfe, kleiner);
    }
    // The laundry intervals name their item, whose caption the opening sets.
    for (const char *name : {"fldWäsche1", "fldWäsche2"}) {
        const char *label = QByteArray(name) == "fldWäsche1" ? "lbWäsche1" : "lbWäsche2";
        plat::onMouseMove(c(name), [this, label](int, int, double, double) {
            setzeText("sspHilfe", QStringLiteral("Anzahl der Tage bis zum nächsten Wäschewechsel für ") +
                                      text(label) +
                                      QStringLiteral(". Unter 'Datei - Einstellungen' können Sie die Vorgabewerte ändern."));
        });
    }
}

// --- Opening --------------------------------------------------------------------

bool ReservierungsFenster::Form_Load()
{
    NeueReservierung = stavenor::NeueReservierung;
    if (!NeueReservierung)
        LadenAktiv = true;
    subInitialisieren();
    LadenAktiv = false;
    VonÄnderungGesperrt = false;
    geladen_ = true;
    return !leer_;
}

void ReservierungsFenster::ereignisseAbarbeiten()
{
    // Pending events run; a tick of the dialog's own timers waits behind the
    // gate until the load or save has ended.
    QApplication::processEvents();
}

void ReservierungsFenster::subInitialisieren()
{
    const plat::EventGate::Hold halten(tor_);
    try {
        // B
        sanduhr();
        if (&formular_ == &frmReservierung::Instanz() || !ReservierungOffen) {
            ReservierungOffen = true;
            offenGemeldet_ = true;
        }
        setzeText("frPreise", text("frPreise") + WährungText);
        DokumentMenüAktualisieren();

        auto *art = qobject_cast<QComboBox *>(c("cboArt"));
        art->clear();
        for (int i = 0; i < kBelegungsarten; ++i) {
            const BelegungsartEintrag &e = BelegungsartenListe[size_t(i)];
            if (!e.BelegungsArt.trimmed().isEmpty())
                art->addItem(e.BelegungsArt, e.BelegungsID);
        }
        plat::setListIndex(art, -1);

        // Jet's "&" treated Null as empty text; so does COALESCE, so that an
        // address without first name or town still gives an entry.
        const QString adressen = QStringLiteral(
            "SELECT Address.ID, Address.LastName, (COALESCE(Address.LastName, '') || ', ' || "
            "COALESCE(Address.FirstName, '') || ', ' || COALESCE(Address.PostalCode, '') || ' ' || "
            "COALESCE(Address.City, '')) AS sName FROM Address ORDER BY Address.LastName");
        for (const char *name : {"cboGastNeu", "cboAdrRechnung"}) {
            kombi(name)->setRowSource(Hauptdatenbank, adressen);
            kombi(name)->setBoundColumn(QStringLiteral("ID"));
        }
        // The guest box is the last name; the invoice address shows the whole entry.
        kombi("cboGastNeu")->setListField(QStringLiteral("LastName"));
        kombi("cboAdrRechnung")->setListField(QStringLiteral("sName"));
        kombi("cboLand")->setRowSource(
            Hauptdatenbank, QStringLiteral("SELECT tbLänder.Länder, tbLänder.ID FROM tbLänder ORDER BY tbLänder.Länder"));
        kombi("cboLand")->setListField(QStringLiteral("Länder"));
        kombi("cboLand")->setBoundColumn(QStringLiteral("ID"));

        auto *tarif = qobject_cast<QComboBox *>(c("cboTarif"));
        {
            // The list is filled without choosing an entry: the tariff's
            // text stays as it was.
            const QSignalBlocker stumm(tarif);
            const QString bisher = tarif->currentText();
            for (const QString &t : TarifListe)
                tarif->addItem(t);
            tarif->setCurrentIndex(-1);
            tarif->setEditText(bisher);
        }

        auto *zimmer = qobject_cast<QComboBox *>(c("fldZimmer"));
        {
            // Filling the list chooses no room.
            const QSignalBlocker stumm(zimmer);
            zimmer->clear();
            for (int i = 1; i <= 200; ++i) {
                const ZimmerEintrag &z = ZimmerListe[i];
                if (z.Neuenummer.isEmpty())
                    break;
                zimmer->addItem(z.Raucher.isEmpty() ? z.Neuenummer
                                                    : z.Neuenummer + QStringLiteral(" (") + z.Raucher + QLatin1Char(')'),
                                z.Zimmernummer);
            }
            zimmer->setCurrentIndex(-1);
            zimmer->setEditText(QString());
        }

        {
            plat::db::Recordset anreden = Hauptdatenbank.openRecordset(
                QStringLiteral("SELECT tbAnreden.Anrede FROM tbAnreden ORDER BY tbAnreden.Anrede"));
            if (!anreden.eof()) {
                auto *anrede = qobject_cast<QComboBox *>(c("txtAnrede"));
                anrede->clear();
                for (; !anreden.eof(); anreden.moveNext())
                    anrede->addItem(textVon(anreden.value(0)));
            }
        }
        bool gross = ResGroesse == QLatin1String("gross");
        FormularGroesseSetzen(gross);
        plat::setCheckValue(c("chStammkunde"), StammkundeVorgabe ? 1 : 0);

        if (!NeueReservierung) {
            if (!vorhandeneLaden())
                return;
        } else {
            neueReservierungVorbelegen();
        }
        initialisierungAbschliessen();
    } catch (const plat::VbError &e) {
        // The loading stops at the failing step. The fields after it keep
        // their design values, so this reservation must not be written.
        unvollständig_ = true;
        FehlerMelden(e);
        normalerZeiger();
    }
}

bool ReservierungsFenster::vorhandeneLaden()
{
    // C1, C2: the IDs of a waiting list are read as whole numbers and bound.
    QString bedingung;
    QVariantList ids;
    if (!formular_.sUeberhang.isEmpty()) {
        QStringList platzhalter;
        for (const QString &teil : formular_.sUeberhang.split(QLatin1Char(','))) {
            bool ok = false;
            const qint64 id = teil.trimmed().toLongLong(&ok);
            if (!ok)
                throw plat::VbError(plat::err::TypeMismatch);
            ids << id;
            platzhalter << QStringLiteral("?");
        }
        bedingung = QStringLiteral(" IN (") + platzhalter.join(QLatin1Char(',')) + QLatin1Char(')');
    } else {
        bedingung = QStringLiteral(" = ?");
        ids << formular_.lnIdBelegung;
    }
    rsBelegungen = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT ID, Zahlart, Anz_Kinder, AnzahlGäste, WerErstellt, WerGeändert, Fix, Wäsche1, "
                       "Wäsche2, Frühstück, Zimmernummer, Von, Bis, GastID, Belegungsart, Info, Kürzel, Preis, "
                       "PreisProNacht, AnzahlÜbernachtungen, Gelöscht, Checked, WannErstellt, WannGeändert, "
                       "Abgerechnet, Mittag, Abendessen, Alter_Kinder, Belegnummer, Belegnummer_eigen, "
                       "IDAdressRechnung, VerpflegungAusweisen FROM tblBelegung WHERE tblBelegung.ID") +
            bedingung,
        ids);
    if (rsBelegungen.eof()) {
        leer_ = true;
        normalerZeiger();
        return false;
    }
    FelderFüllen();
    if (!formular_.sUeberhang.isEmpty()) {
        setWindowTitle(QStringLiteral("Warteposition für den ") + plat::Format(VorgabeBis, QStringLiteral("dd.mm.yyyy")) +
                       QStringLiteral(" (") + QString::number(rsBelegungen.recordCount()) +
                       QStringLiteral(" vorläufige Reservierungen)"));
        plat::press(knopf("cmdGroesser", 0));
        for (const char *name : {"cmdErster", "cmdLetzter", "cmdNächster", "cmdVoriger"})
            c(name)->setVisible(true);
    }
    if (text("cboArt") == QLatin1String("Angebot") || text("fldZimmer").isEmpty()) {
        setzeText("cmdBestVorschau", QStringLiteral("Angebot (ein&f.)"));
        setzeText("cmdRechnung", QStringLiteral("&Angebot"));
    }
    if (plat::Val(text("fldID")) != 0)
        blockStatusAnzeigen();
    AbgerechnetAnzeigen();
    BezahltAnzeigen();
    return true;
}

void ReservierungsFenster::blockStatusAnzeigen()
{
    plat::db::Recordset block = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT tbBlockbuchung.IDBelegung FROM tbBlockbuchung WHERE tbBlockbuchung.IDBelegung = ?"),
        {plat::CLng(plat::Val(text("fldID")))});
    if (block.eof()) {
        Menüeintrag(QStringLiteral("mnuVorhDatei"))->setVisible(false);
        // A move from a block member shows the reservation outside a block.
        plat::setBackColor(c("cmdBlockbuchung"), ButtonFace);
        c("cmdBemBlock")->setEnabled(false);
    } else {
        plat::setBackColor(c("cmdBlockbuchung"), Green);
        c("cmdBemBlock")->setEnabled(true);
        ereignisseAbarbeiten();
        ereignisseAbarbeiten();
        c("cmdWarten")->setEnabled(false);
    }
}

void ReservierungsFenster::FelderFüllen(bool blättern)
{
    const auto feld = [this](const char *name) { return rsBelegungen.value(QString::fromUtf8(name)); };
    setzeText("fldID", QString::number(plat::CLng(feld("ID"))));
    // Both parts of the room text are computed first: a stored position
    // outside the list stops the loading.
    const int position = plat::CInt(feld("Zimmernummer"));
    const QString zimmertext =
        blättern ? ZimmerListe[position].Neuenummer : ZimmerListe[position].Neuenummer + RaucherText(position);
    setzeText("fldZimmer", wahr(feld("Gelöscht")) ? QString() : zimmertext);
    setzeText("fldVon", plat::Format(feld("Von").toDateTime(), QStringLiteral("dd.mm.yyyy")));
    if (!blättern)
        setzeText("fldCheckDatum", text("fldVon"));
    setzeText("fldBis", plat::Format(feld("Bis").toDateTime(), QStringLiteral("dd.mm.yyyy")));
    if (AlleFreienVorgabe && !blättern)
        plat::setCheckValue(c("OptZiAuswahl1", 1), 1);
    plat::setListIndex(qobject_cast<QComboBox *>(c("cboArt")), plat::CInt(feld("Belegungsart")) - 1);
    // Choosing the guest loads the guest panel.
    kombi("cboGastNeu")->setBoundText(feld("GastID"));
    if (feld("IDAdressRechnung").isNull())
        kombi("cboAdrRechnung")->setBoundText(QVariant());
    else
        kombi("cboAdrRechnung")->setBoundText(feld("IDAdressRechnung"));
    setzeText("cboTarif", feld("PreisProNacht").isNull()
                              ? QStringLiteral("0,00")
                              : plat::Format(plat::CDbl(feld("PreisProNacht")), QStringLiteral("###,##0.00")));
    plat::setCheckValue(c("chNichtAnlegen"), wahr(feld("VerpflegungAusweisen")) ? 1 : 0);
    if (!blättern && !feld("AnzahlÜbernachtungen").isNull())
        setzeText("fldResTage", feld("AnzahlÜbernachtungen").toString());
    setzeText("fldPreis", feld("Preis").isNull() ? QStringLiteral("0,00")
                                                  : plat::Format(plat::CDbl(feld("Preis")), QStringLiteral("###,##0.00")));
    setzeText("txtWE", textVon(feld("WerErstellt")));
    setzeText("txtWG", textVon(feld("WerGeändert")));
    setzeText("fldInfo", textVon(feld("Info")));
    // A Null interval is an error, as it was: the loading stops here.
    setzeText("fldWäsche1", QString::number(plat::CInt(feld("Wäsche1"))));
    setzeText("fldWäsche2", QString::number(plat::CInt(feld("Wäsche2"))));
    plat::setCheckValue(c("chFrühstück"), wahr(feld("Frühstück")) ? 1 : 0);
    plat::setCheckValue(c("chMittag"), wahr(feld("Mittag")) ? 1 : 0);
    plat::setCheckValue(c("chAbend"), wahr(feld("Abendessen")) ? 1 : 0);
    verpflegung_->Voreinstellen();
    setzeText("txtAlter", textVon(feld("Alter_Kinder")));
    setzeText("txtBeNummer", textVon(feld("Belegnummer")));
    setzeText("txtBeNummer_eigen", textVon(feld("Belegnummer_eigen")));
    setzeText("fldAnzahlGäste", !feld("AnzahlGäste").isNull() ? feld("AnzahlGäste").toString()
                                : blättern                    ? QString()
                                                              : QStringLiteral("1"));
    setzeText("txtResDatum", feld("WannErstellt").isNull()
                                 ? QString()
                                 : Datumsfeldtext(feld("WannErstellt").toDateTime().date()));
    setzeText("txtAnz_Kinder", feld("Anz_Kinder").isNull() ? QStringLiteral("0") : feld("Anz_Kinder").toString());
    plat::setCheckValue(c("chFix"), wahr(feld("Fix")) ? 1 : 0);
    if (feld("Kürzel").isNull())
        throw plat::VbError(plat::err::InvalidUseOfNull);
    setzeText("fldKürzel", feld("Kürzel").toString());
    if (!blättern)
        plat::setBackColor(c("fldKürzel"), Green);
    if (wahr(feld("Checked"))) {
        setzeText("lbChecked", QStringLiteral("&Checked in"));
        plat::setBackColor(c("lbChecked"), Green);
        plat::setBackColor(c("cmdHeute"), Green);
        if (!blättern)
            setzeText("fldCheckDatum", text("fldBis"));
    } else {
        setzeText("lbChecked", QStringLiteral("&Checked out"));
        plat::setBackColor(c("lbChecked"), Salmon);
        plat::setBackColor(c("cmdHeute"), Salmon);
        if (!blättern)
            setzeText("fldCheckDatum", text("fldVon"));
    }
}

// --- Moving through a waiting list ------------------------------------------------

void ReservierungsFenster::blättern(const std::function<bool()> &positionieren)
{
    try {
        // At either end there is nothing to show: the click does nothing.
        if (!positionieren())
            return;
        blätternFehler_ = true;
        FelderFüllen(true);
        // The closing steps.
        plat::setBackColor(c("fldKürzel"), Green);
        // The state the opening shows for an existing reservation.
        if (!rsBelegungen.value(QStringLiteral("AnzahlÜbernachtungen")).isNull())
            setzeText("fldResTage", rsBelegungen.value(QStringLiteral("AnzahlÜbernachtungen")).toString());
        else
            preise_->NächteSetzen();
        setzeText("fldCheckDatum", text(wahr(rsBelegungen.value(QStringLiteral("Checked"))) ? "fldBis" : "fldVon"));
        blockStatusAnzeigen();
        AbgerechnetAnzeigen();
        BezahltAnzeigen();
        // Also for a total of 0: the colour of the reservation shown before
        // must not stay.
        preise_->SaisonfarbeSetzen();
        blätternFehler_ = false;
        setzeText("Änderung", QStringLiteral("Nein"));
        setzeText("AdressÄnderung", QStringLiteral("Nein"));
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void ReservierungsFenster::cmdErster_Click()
{
    blättern([this] {
        rsBelegungen.moveFirst();
        return true;
    });
}

void ReservierungsFenster::cmdLetzter_Click()
{
    blättern([this] {
        rsBelegungen.moveLast();
        return true;
    });
}

void ReservierungsFenster::cmdNächster_Click()
{
    blättern([this] {
        if (rsBelegungen.eof())
            return false;
        rsBelegungen.moveNext();
        if (rsBelegungen.eof()) {
            rsBelegungen.movePrevious();
            return false;
        }
        return true;
    });
}

void ReservierungsFenster::cmdVoriger_Click()
{
    blättern([this] {
        if (rsBelegungen.bof())
            return false;
        rsBelegungen.movePrevious();
        if (rsBelegungen.bof()) {
            rsBelegungen.moveNext();
            return false;
        }
        return true;
    });
}

void ReservierungsFenster::neueReservierungVorbelegen()
{
    // D
    if (formular_.lnIDzimmer != 0)
        setzeText("fldZimmer", ZimmerListe[formular_.lnIDzimmer].Neuenummer + RaucherText(formular_.lnIDzimmer));
    else
        setzeText("fldZimmer", QString());
    VonÄnderungGesperrt = true;
    const QDateTime ohne = plat::CDate(QStringLiteral("01.01.1900"));
    if (VorgabeVon != ohne) {
        setzeText("fldVon", plat::Format(VorgabeVon, QStringLiteral("dd.mm.yyyy")));
        setzeText("fldCheckDatum", text("fldVon"));
    } else {
        setzeText("fldVon", QString());
    }
    if (VorgabeBis == VorgabeVon)
        VorgabeBis = plat::DateAdd(QStringLiteral("d"), 1, VorgabeVon);
    setzeText("fldBis", VorgabeBis != ohne ? plat::Format(VorgabeBis, QStringLiteral("dd.mm.yyyy")) : QString());
    if (AlleFreienVorgabe)
        plat::setCheckValue(c("OptZiAuswahl1", 1), 1);
    if (formular_.IDAdresseVorgabe != 0)
        kombi("cboGastNeu")->setBoundText(formular_.IDAdresseVorgabe);
    c("cmdLöschen")->setEnabled(false);
    plat::setBackColor(c("fldKürzel"), Salmon);
    plat::setCheckValue(c("chFrühstück"), FrühstückVorgabe);
    plat::setCheckValue(c("chMittag"), MittagVorgabe);
    plat::setCheckValue(c("chAbend"), AbendVorgabe);
    // D10, D11: the meal-article preset.
    const bool f = plat::checkValue(c("chFrühstück")) != 0;
    const bool m = plat::checkValue(c("chMittag")) != 0;
    const bool a = plat::checkValue(c("chAbend")) != 0;
    if (!f && !m && !a)
        ArtikelListe = {clsArtikel{}};
    verpflegung_->Voreinstellen();
    setzeText("fldWäsche1", QString::number(WäscheIntervall1));
    setzeText("fldWäsche2", QString::number(WäscheIntervall2));
    if (!text("fldZimmer").isEmpty()) {
        const qint32 position = ZimmerTextZuNummer(text("fldZimmer"));
        if (position != 0) {
            setzeText("fldAnzahlGäste", QString::number(ZimmerVorgaben[position].AnzahlGästeDefault));
            setzeText("cboTarif", plat::Format(ZimmerVorgaben[position].PreisDefault, QStringLiteral("##,##0.00")));
            preise_->subSetPreis();
        }
    }
    plat::setListIndex(qobject_cast<QComboBox *>(c("cboArt")), MarkierBelegungsart - 1);
    if (text("cboArt") == QLatin1String("Angebot")) {
        setzeText("cmdBestVorschau", QStringLiteral("Angebot (ein&f.)"));
        setzeText("cmdRechnung", QStringLiteral("&Angebot"));
    }
    setzeText("txtResDatum", Datumsfeldtext(QDate::currentDate()));
}

void ReservierungsFenster::initialisierungAbschliessen()
{
    // F
    const plat::TwipsRect r = plat::twipsRect(this);
    plat::setTwipsRect(this, plat::TwipsRect{0, 0, r.Width, kReservierungHöhe - kReservierungRahmen});
    if (Hauptfenster *plan = GeladenesHauptfenster()) {
        setzeText("Label4", plan->ZimmerÜberschriftText());
        setzeText("lbArt", plan->BelegungsartRahmenText());
    }
    setzeText("lbWäsche1", WäscheText1);
    setzeText("lbWäsche2", WäscheText2);
    if (!BlockbuchungVorhanden)
        c("cmdBlockbuchung")->setEnabled(false);
    ereignisseAbarbeiten();
    if (Hauptfenster *plan = GeladenesHauptfenster(); plan && plan->BeispieldatenAngehakt())
        c("cmdBlockbuchung")->setEnabled(false);
    if (text("fldID").isEmpty())
        setzeText("fldID", QStringLiteral("0"));
    // F8
    if (plat::Val(text("fldPreis")) != 0)
        preise_->SaisonfarbeSetzen();
    setzeText("fldAnzahlGäste", QString::number(plat::CInt(plat::Val(text("fldAnzahlGäste")))));
    if (plat::backColor(c("cmdBlockbuchung")) != ButtonFace)
        Menüeintrag(QStringLiteral("mnuVorhDatei"))->setVisible(false);
    if (!text("fldZimmer").isEmpty() && !text("fldVon").isEmpty() && !text("fldBis").isEmpty())
    {
        // First in the tab order, so it takes the focus when shown.
        plat::setTabIndex(c("cboGastNeu"), 0);
        c("cboGastNeu")->setFocus();
    }
    normalerZeiger();
    setzeText("Änderung", QStringLiteral("Nein"));
    setzeText("AdressÄnderung", QStringLiteral("Nein"));
}

// --- Lock, billing and documents ------------------------------------------------

void ReservierungsFenster::Speicheraktiv(bool JaOderNein)
{
    for (const char *name :
         {"cboGastNeu", "cboAdrRechnung", "fldZimmer", "cboArt", "fldVon", "fldBis", "txtWE", "txtWG",
          "fldAnzahlGäste", "txtResDatum", "txtAnz_Kinder", "chFix", "chFrühstück", "chMittag", "chAbend",
          "txtBeNummer_eigen", "fldWäsche1", "fldWäsche2", "fldInfo", "fldKürzel", "cboTarif", "fldPreis",
          "cmdAuswahl", "cmdReservieren", "cmdZu", "cmdBestVorschau", "cmdLöschen"})
        c(name)->setEnabled(JaOderNein);
    if (!JaOderNein)
        c("cmdWarten")->setEnabled(false);
    for (const char *name : {"cmdSaisonpreis", "cboArtikel", "chNichtAnlegen"})
        c(name)->setEnabled(JaOderNein);
    if (JaOderNein && plat::backColor(c("cmdBlockbuchung")) != Green)
        c("cmdWarten")->setEnabled(true);
}

void ReservierungsFenster::AbgerechnetAnzeigen()
{
    const qint32 id = plat::CLng(QVariant(text("fldID")));
    QWidget *knopf = c("cmdAbgerechnet");
    if (!objRechnung().offenePosten(id, 0, true) && id != 0) {
        setzeText("cmdAbgerechnet", QStringLiteral("Abgerechnet"));
        plat::setBackColor(knopf, Green);
        Speicheraktiv(false);
        return;
    }
    setzeText("cmdAbgerechnet", QStringLiteral("&Offen"));
    plat::setBackColor(knopf, Salmon);
    Speicheraktiv(!(id != 0 && objRechnung().BelegungAbgerechnet(QString::number(id))));
}

void ReservierungsFenster::BezahltAnzeigen()
{
    try {
        const qint32 id = plat::CLng(QVariant(text("fldID")));
        if (objRechnung().NochNichtBezEinzReservierung(id)) {
            setzeText("cmdBezahlt", QStringLiteral("Nicht Bezahlt"));
            plat::setBackColor(c("cmdBezahlt"), Salmon);
        } else {
            setzeText("cmdBezahlt", QStringLiteral("Bezahlt"));
            plat::setBackColor(c("cmdBezahlt"), Green);
        }
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void ReservierungsFenster::Abrechnen(int WieÄndern)
{
    const qint32 id = plat::CLng(plat::Val(text("fldID")));
    Hauptdatenbank.execute(QStringLiteral("UPDATE tblBelegung SET Abgerechnet = ? WHERE ID = ?"), {WieÄndern, id});
    if (WieÄndern == 1) {
        setzeText("cmdAbgerechnet", QStringLiteral("Abgerechnet"));
        Speicheraktiv(false);
    } else {
        setzeText("cmdAbgerechnet", QStringLiteral("&Offen"));
        Speicheraktiv(true);
    }
}

void ReservierungsFenster::DokumentMenüAktualisieren()
{
    // A path object not read yet leaves the design's captions.
    for (int k = 6; k <= 10; ++k) {
        const QString name = objPfade.strMenüName(k);
        if (!name.isEmpty())
            Menüeintrag(QStringLiteral("mnuDok"), k)->setText(name);
    }
}

std::function<bool(ReservierungsFenster &)> &ReservierungsFenster::Speichern()
{
    static std::function<bool(ReservierungsFenster &)> speichern;
    return speichern;
}

bool ReservierungsFenster::Reserv()
{
    const plat::EventGate::Hold halten(tor_);
    if (UnvollständigGeladen()) {
        plat::msgBox(QStringLiteral("Die Reservierung konnte nicht gespeichert werden"), plat::vbOKOnly + plat::vbCritical,
                     QStringLiteral("Speicherkontrolle"));
        return false;
    }
    if (Speichern())
        return Speichern()(*this);
    return speicher_->Reserv();
}

// --- The two forms ---------------------------------------------------------------

void ReservierungsFenster::abbrechenKnopfSetzen(int index)
{
    for (int i : {0, 1})
        c("cmdAbbrechen", i)->setProperty("Cancel", i == index);
}

void ReservierungsFenster::FormularGroesseSetzen(bool &Gross)
{
    QWidget *zusatz = c("frZusatz");
    QWidget *warnung = c("lbWarnung");
    QWidget *abbrechen0 = c("cmdAbbrechen", 0);
    QWidget *abbrechen1 = c("cmdAbbrechen", 1);
    if (Gross) {
        plat::setTwipsLeft(zusatz, plat::twipsRect(abbrechen0).Left);
        zusatz->setEnabled(true);
        fensterbreiteSetzen(plat::twipsRect(zusatz).Left + plat::twipsRect(zusatz).Width + 120);
        const plat::TwipsRect w = plat::twipsRect(warnung);
        plat::setTwipsRect(warnung, plat::TwipsRect{plat::twipsRect(zusatz).Left + plat::twipsRect(abbrechen1).Left, 1395,
                                                   w.Width, 5055});
        setzeText("lbWarnungSchrift", QStringLiteral(" Ü b e r s c h n e i d u n g "));
        plat::setTwipsWidth(c("sspHilfe"), plat::twipsRect(zusatz).Left + plat::twipsRect(abbrechen1).Left +
                                               plat::twipsRect(abbrechen1).Width - 80);
        abbrechen0->setVisible(false);
        abbrechenKnopfSetzen(1);
        c("cmdGroesser", 0)->setEnabled(false);
        c("cmdGroesser", 1)->setEnabled(false);
        for (QWidget *w : form_.withTag(QStringLiteral("gross")))
            w->setEnabled(true);
    } else {
        plat::setTwipsWidth(c("sspHilfe"), kHilfeBreiteKlein);
        fensterbreiteSetzen(kReservierungBreiteKlein);
        plat::setTwipsLeft(zusatz, plat::twipsRect(abbrechen0).Left + plat::twipsRect(abbrechen0).Width + 300);
        zusatz->setEnabled(false);
        const plat::TwipsRect w = plat::twipsRect(warnung);
        plat::setTwipsRect(warnung, plat::TwipsRect{7515, 45, w.Width, 6405});
        setzeText("lbWarnungSchrift", QStringLiteral(" Ü b e r s c h n e i d u n g s w a r n u n g "));
        abbrechen0->setVisible(true);
        abbrechenKnopfSetzen(0);
        c("cmdGroesser", 0)->setEnabled(true);
        c("cmdGroesser", 1)->setEnabled(true);
        for (QWidget *w : form_.withTag(QStringLiteral("gross")))
            w->setEnabled(false);
    }
    // The waiting position: a block member keeps it disabled; otherwise
    // the large form enables it.
    if (plat::backColor(c("cmdBlockbuchung")) == Green)
        c("cmdWarten")->setEnabled(false);
    else if (Gross)
        c("cmdWarten")->setEnabled(true);
    // The strip keeps its place in front of the extra area.
    warnung->raise();
}

void ReservierungsFenster::mnuGroesse_Click()
{
    try {
        FormulargrößeSpeichern(PfadBeispiel, plat::twipsRect(this).Width);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

// --- Closing ---------------------------------------------------------------------

void ReservierungsFenster::reject()
{
    // Esc presses the Cancel button of the form shown.
    for (int i : {0, 1})
        if (c("cmdAbbrechen", i)->property("Cancel").toBool()) {
            plat::press(knopf("cmdAbbrechen", i));
            return;
        }
}

void ReservierungsFenster::OhneFragenSchließen()
{
    ohneFragen_ = true;
    close();
}

void ReservierungsFenster::closeEvent(QCloseEvent *event)
{
    if (!entladen_ && !ohneFragen_ && speicher_) {
        bool cancel = false;
        speicher_->Form_QueryUnload(cancel);
        // A save from the question that discards the reservation (the
        // conflict dialog's "verwerfen") unloads the dialog: its own close
        // cannot run inside this one, so this close goes on.
        if (cancel && !ohneFragen_) {
            event->ignore();
            return;
        }
    }
    // Not QDialog's own closing, which would press the Cancel button again.
    Form_Unload();
    event->accept();
    QDialog::done(QDialog::Rejected);
}

void ReservierungsFenster::Form_Unload()
{
    if (entladen_)
        return;
    entladen_ = true;
    // Closing the dialog stops its timers.
    if (block_) {
        block_->timeBlock.stop();
        block_->timerKontrolle.stop();
    }
    if (adressen_)
        adressen_->timeAdresse.stop();
    try {
        LetzteReservierung = plat::CLng(plat::Val(text("fldID")));
        NeueAdresse = false;
        AdresseBearbeiten = false;
        NeueReservierung = false;
        stavenor::NeueReservierung = false;
        formular_.ResVerwerfen = false;
        formular_.sUeberhang.clear();
        ereignisseAbarbeiten();
        formular_.lnIdBelegung = 0;
        formular_.lnIDzimmer = 0;
        formular_.IDAdresseVorgabe = 0;
        // Only the window that reported a dialog open withdraws it: a second
        // one closing leaves the first reported.
        if (offenGemeldet_)
            ReservierungOffen = false;
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
    rsBelegungen.close();
}

// --- What other windows read and write -------------------------------------------

QString ReservierungsFenster::ID() const { return text("fldID"); }
QString ReservierungsFenster::Kürzel() const { return text("fldKürzel"); }
QString ReservierungsFenster::Von() const { return text("fldVon"); }
QString ReservierungsFenster::Bis() const { return text("fldBis"); }
QString ReservierungsFenster::Zimmer() const { return text("fldZimmer"); }
QString ReservierungsFenster::Preis() const { return text("fldPreis"); }
QString ReservierungsFenster::AnzahlGäste() const { return text("fldAnzahlGäste"); }
QString ReservierungsFenster::Gast() const { return kombi("cboGastNeu")->text(); }
QVariant ReservierungsFenster::GastID() { return kombi("cboGastNeu")->boundText(); }
QString ReservierungsFenster::Vorname() const { return text("txtVorname"); }
QVariant ReservierungsFenster::RechnungsadresseID() { return kombi("cboAdrRechnung")->boundText(); }

QString ReservierungsFenster::Adressfeld(const QString &name) const
{
    static const QStringList felder{QStringLiteral("fldStraße"),  QStringLiteral("fldPLZ"),
                                    QStringLiteral("fldStadt"),   QStringLiteral("fldFirma"),
                                    QStringLiteral("txtAnrede"),  QStringLiteral("fldTelefon"),
                                    QStringLiteral("fldFax"),     QStringLiteral("fldEmail"),
                                    QStringLiteral("cboLand"),    QStringLiteral("txtBemerkAdr"),
                                    QStringLiteral("txtIDadresse")};
    return felder.contains(name) ? plat::text(form_.control(name)) : QString();
}

void ReservierungsFenster::AdresslisteAktualisieren()
{
    kombi("cboGastNeu")->refresh();
    kombi("cboAdrRechnung")->refresh();
}

void ReservierungsFenster::RechnungsadresseSetzen(const QVariant &id) { kombi("cboAdrRechnung")->setBoundText(id); }

bool ReservierungsFenster::ZimmerAusFreien() const
{
    return plat::checkValue(c("OptZiAuswahl1", 1)) != 0;
}

void ReservierungsFenster::ÄnderungSetzen(const QString &wert)
{
    setzeText("Änderung", wert);
}

void ReservierungsFenster::AdressÄnderungSetzen(const QString &wert)
{
    setzeText("AdressÄnderung", wert);
}

QString ReservierungsFenster::fldID() const
{
    return text("fldID");
}

void ReservierungsFenster::cmdBestVorschauAktivieren(bool aktiv)
{
    // Enabled again only where the lock of a billed reservation allows it.
    if (aktiv)
        dokumente_->VorschauFreigeben();
    else
        c("cmdBestVorschau")->setEnabled(false);
}

void ReservierungsFenster::cmdRechnungAktivieren(bool aktiv)
{
    c("cmdRechnung")->setEnabled(aktiv);
}

void ReservierungsFenster::Sanduhr(bool an)
{
    if (an)
        sanduhr();
    else
        normalerZeiger();
}

} // namespace stavenor
