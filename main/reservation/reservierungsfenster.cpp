// The reservation dialog's window: building it from the design table, the
// controls by their names, and the wiring of the handlers, the field rules
// and the help lines. Loading, the lock and billing indicators, the two
// forms with the closing, and what other windows read and write stand in
// files of their own beside this one.
#include "main/reservation/reservierungsfenster.h"

#include "common/clsdatenaufbereitung.h"
#include "common/clsdoppanf.h"
#include "main/guests/gastpanel.h"
#include "main/reservation/adressuebergabe.h"
#include "main/reservation/blockuebergabe.h"
#include "main/reservation/dokumentmenues.h"
#include "main/reservation/dokumentrahmen.h"
#include "main/reservation/reservierungsformular.h"
#include "main/reservation/reservierungsrahmen.h"
#include "main/reservation/reservierungsregeln.h"
#include "main/reservation/reservierungspeichern.h"
#include "main/startup/datumpruefen.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/twips.h"
#include "platform/core/vbnumber.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/datacombo.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace stavenor {

namespace {

using plat::statecolor::ButtonFace;
using plat::statecolor::Green;
using plat::statecolor::Red;
using plat::statecolor::Salmon;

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
    anrede->addItems(StandardAnreden());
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

} // namespace stavenor
