// The main window: its controls, its menu, its load and its unload.
#include "main/plan/frmmain.h"

#include "main/plan/adrsuchenform.h"
#include "main/reservation/frmreservierung.h"
#include "main/plan/hauptfensterende.h"
#include "main/plan/ladedienste.h"
#include "main/plan/planbereich.h"
#include "main/plan/plandruck.h"
#include "main/plan/planmenue.h"
#include "main/plan/planwerte.h"
#include "main/plan/planwidget.h"
#include "main/plan/reorganisation.h"
#include "main/plan/zeitnavigation.h"
#include "main/settings/frmparameter.h"
#include "main/startup/dokumentordner.h"
#include "main/startup/frmdatenbank.h"
#include "main/startup/frmmaskeaufbauen.h"
#include "main/startup/installation.h"
#include "main/startup/loaderfenster.h"
#include "main/startup/programmstart.h"
#include "main/startup/programmwerte.h"
#include "main/startup/zimmerliste.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/settingsstore.h"
#include "platform/core/twips.h"
#include "platform/core/vbformat.h"
#include "platform/ipc/programstarter.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>

#include <optional>
#include <QToolButton>

#include <algorithm>

namespace stavenor {

namespace {

// The plan window's place (frame's top left) and size while it is built anew
// for the settings dialog: the new window opens where the old one stood.
std::optional<QRect> &lageÜberDenNeuaufbau()
{
    static std::optional<QRect> lage;
    return lage;
}

void mauszeigerNormal()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

int px(qint32 twips)
{
    return plat::twipsToPixels(twips);
}

void platzieren(QWidget *w, const Rechteck &r)
{
    w->setGeometry(px(r.Left), px(r.Top), std::max(0, px(r.Width)), std::max(0, px(r.Height)));
}

// The screen's usable height, in twips.
qint32 bildschirmhöhe()
{
    const QScreen *bildschirm = QGuiApplication::primaryScreen();
    return bildschirm ? plat::pixelsToTwips(bildschirm->availableGeometry().height()) : 0;
}

QString farbeAlsCss(qint32 farbe)
{
    const QColor c = plat::colorFromVb(farbe);
    return (c.isValid() ? c : QColor(Qt::lightGray)).name();
}

// The width a line edit has for its text: inside its frame and text margins,
// less the two pixels it keeps free at either side.
int textbreite(const QLineEdit *feld)
{
    QStyleOptionFrame option;
    option.initFrom(feld);
    option.lineWidth = feld->hasFrame() ? feld->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, feld) : 0;
    const QRect innen =
        feld->style()->subElementRect(QStyle::SE_LineEditContents, &option, feld).marginsRemoved(feld->textMargins());
    return innen.width() - 4;
}

// A field of the design's width was made for a narrower face than many
// systems have; a text wider than the field would scroll and lose its start.
// The field's text gets smaller, by half points down to 6, until `muster`
// fits.
void schriftEinpassen(QLineEdit *feld, const QString &muster)
{
    QFont schrift = feld->parentWidget() ? feld->parentWidget()->font() : feld->font();
    const int platz = textbreite(feld);
    while (schrift.pointSizeF() > 6.0 && QFontMetrics(schrift).horizontalAdvance(muster) > platz)
        schrift.setPointSizeF(schrift.pointSizeF() - 0.5);
    feld->setFont(schrift);
}

} // namespace

// --- The windows the settings loader drives ------------------------------------

// The real database-paths dialog, start window, settings dialog and this
// window's caption and booking-type options.
class frmMain::Fensterwege : public LoaderWindows {
public:
    explicit Fensterwege(frmMain &fenster) : fenster_(fenster) {}

    void setTxtDatenbankAktuell(const QString &pfad) override { frmDatenbank::Laden().DatenbankAktuellSetzen(pfad); }
    QString txtDatenbankAktuell() override { return frmDatenbank::Laden().DatenbankAktuell(); }
    void showFrmDatenbank() override { frmDatenbank::ZeigenNichtModal(); }
    void setMainCaption(const QString &titel) override { fenster_.setWindowTitle(titel); }
    void unloadMain() override { fenster_.Entladen(); }
    void dressOptBelArt(int k, qint32 farbe, const QString &beschriftung, bool sichtbar) override
    {
        if (k < 1 || k > 8)
            return;
        QPushButton *knopf = fenster_.optBelArt_[size_t(k)];
        fenster_.optBelArtFarbe_[size_t(k)] = farbe;
        knopf->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; } "
                                            "QPushButton:checked { border: 2px inset gray; }")
                                 .arg(farbeAlsCss(farbe)));
        knopf->setText(beschriftung);
        knopf->setVisible(sichtbar);
        fenster_.geometrie_.optBelArtSichtbar[size_t(k)] = sichtbar;
    }
    void selectOptBelArt(int k) override
    {
        if (k >= 1 && k <= 8)
            fenster_.optBelArt_[size_t(k)]->setChecked(true);
    }
    qint32 optBelArtColour(int k) override
    {
        return (k >= 1 && k <= 8) ? fenster_.optBelArtFarbe_[size_t(k)] : 0;
    }
    void unloadStartWindow() override { frmMaskeAufbauen::Entladen(); }
    void loadStartWindow() override { frmMaskeAufbauen::Laden(); }
    void showFrmParameter() override
    {
        // The window being loaded opened the dialog: a cancel does not
        // rebuild it from inside its own load.
        fenster_.EinstellungenZeigen(false);
    }
    void endProgram() override { fenster_.ende_.ProgrammEnde(); }

private:
    frmMain &fenster_;
};

// --- Construction ------------------------------------------------------------------

frmMain::frmMain() : frmMain(ProgrammLadedienste(), ProgrammEndedienste()) {}

frmMain::frmMain(Ladedienste &lade, Endedienste &ende)
    : lade_(lade), ende_(ende), wege_(std::make_unique<Fensterwege>(*this))
{
    setObjectName(QStringLiteral("frmMain"));
    // The design's sizes were made for 8-point text.
    QFont schrift = font();
    schrift.setPointSize(8);
    setFont(schrift);
    menüAnlegen();
    steuerelementeAnlegen();
    geometrieAnwenden();
}

frmMain::~frmMain()
{
    if (!entladen_)
        HauptfensterAbmelden(this);
}

void frmMain::menüAnlegen()
{
    struct Eintrag {
        const char *name;
        const char *text; // nullptr: a separator
    };
    auto menü = [this](const char *name, const QString &text, std::initializer_list<Eintrag> einträge) {
        QMenu *m = menuBar()->addMenu(text);
        m->setObjectName(QString::fromUtf8(name));
        m->menuAction()->setObjectName(QString::fromUtf8(name));
        for (const Eintrag &e : einträge) {
            QAction *a = e.text ? m->addAction(QString::fromUtf8(e.text)) : m->addSeparator();
            a->setObjectName(QString::fromUtf8(e.name));
        }
        return m;
    };
    menü("mnuDatei", QStringLiteral("&Datei"),
         {{"mnuDateiParameter", "Eins&tellungen"},
          {"mnuSaisonzeiten", "Saison&zeiten festlegen"},
          {"mnuBeispiedaten", "&Beispieldaten anzeigen"},
          {"mnuTrennng5", nullptr},
          {"mnuDateiDrucken", "Stavenor &drucken"},
          {"mnuDateiBorder1", nullptr},
          {"mnuDatenbank", "D&atenbankpfad einstellen"},
          {"mnuSicherPfad", "&Datensicherung"},
          {"mnuTeilung19", nullptr},
          {"mnuFeiertage", "&Feiertage"},
          {"mnuDateiBeenden", "Be&enden   Alt+F4"}});
    menü("mnuBearbeiten", QStringLiteral("&Bearbeiten"),
         {{"mnuBearbeitenReservierung", "Neue &Reservierung"},
          {"mnuDatenAB", "&Daten anzeigen ab:"},
          {"mnuReorgTeilung", nullptr},
          {"mnuDateiReorganisation", "Re&organisation"},
          {"mnuAufbereiten", "Daten &aufbereiten"},
          {"mnuTeilung", nullptr},
          {"mnuFeltrix", "Datenbank &Update"}});
    menü("mnuInternet", QStringLiteral("Inter&net "), {{"MnuInternetÜT", "Internet - &Auftritt"}});
    menü("mnuExtras", QStringLiteral("E&xtras"),
         {{"mnuAdress", "&Adressverwaltung"},
          {"mnuArtikel", "A&rtikel"},
          {"mnuteilung2", nullptr},
          {"mnuAuswert", "&Statistik"},
          {"mnuDatenexport", "&Datenexport"},
          {"mnuDatenimport", "Da&tenimport"}});
    menü("mnuDaten", QStringLiteral("Datenübersicht"),
         {{"mnuSuchen", "Daten &suchen, Listen erstellen"},
          {"mnuSchnellsuche", "Schnellsuche A&dressen"},
          {"mnuteilung44", nullptr},
          {"mnurechnungsNummern", "Suche nach &Rechnungsnummern"},
          {"mnuAbreiseSuche", "Suche nach &Abreisedatum"},
          {"mnuTeilung45", nullptr},
          {"mnuLetzte", "Zuletzt geöffnete Reservierung"}});
    menü("mnuHilfe", QStringLiteral("&Info"),
         {{"mnuHandbuch", "H&andbuch"},
          {"mnuInternetHilfe", "Erste &Schritte für den Internet - Auftritt"},
          {"mnuTrenung10", nullptr},
          {"mnuStavenor", "&Stavenor"}});

    Menüeintrag(QStringLiteral("mnuBeispiedaten"))->setCheckable(true);
    Menüeintrag(QStringLiteral("mnuSuchen"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    Menüeintrag(QStringLiteral("mnuSchnellsuche"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+A")));
    connect(Menüeintrag(QStringLiteral("mnuDateiBeenden")), &QAction::triggered, this, [this] { close(); });
}

void frmMain::steuerelementeAnlegen()
{
    flaeche_ = new QWidget(this);
    setCentralWidget(flaeche_);

    // The plan lies under everything that overlaps its edges.
    plan_ = PlanbereichErzeugen(flaeche_);

    auto benannt = [](QWidget *w, const char *name) {
        w->setObjectName(QString::fromUtf8(name));
        return w;
    };

    sspAktDatum_ = new QGroupBox(QStringLiteral("Reservierungsdatum"), flaeche_);
    benannt(sspAktDatum_, "sspAktDatum");
    fldDatum_ = new QLineEdit(sspAktDatum_);
    benannt(fldDatum_, "fldDatum");
    fldWochentag_ = new QLineEdit(sspAktDatum_);
    benannt(fldWochentag_, "fldWochentag");
    txtFeiertag_ = new QLineEdit(sspAktDatum_);
    benannt(txtFeiertag_, "txtFeiertag");
    txtZimmerKontrolle_ = new QLineEdit(sspAktDatum_);
    benannt(txtZimmerKontrolle_, "txtZimmerKontrolle");
    for (QLineEdit *feld : {fldDatum_, fldWochentag_, txtFeiertag_, txtZimmerKontrolle_})
        feld->setReadOnly(true);
    txtFeiertag_->hide();

    fraBelegungsart_ = new QGroupBox(QStringLiteral("Belegungsart"), flaeche_);
    benannt(fraBelegungsart_, "fraBelegungsart");
    for (size_t k = 1; k <= 8; ++k) {
        auto *knopf = new QPushButton(fraBelegungsart_);
        knopf->setObjectName(QStringLiteral("optBelArt_%1").arg(k));
        knopf->setCheckable(true);
        knopf->setAutoExclusive(true);
        knopf->setVisible(geometrie_.optBelArtSichtbar[k]);
        optBelArt_[k] = knopf;
        // New reservations take the chosen booking type and its colour.
        connect(knopf, &QPushButton::clicked, this, [this, k] {
            MarkierFarbe = optBelArtFarbe_[k];
            MarkierBelegungsart = int(k);
        });
    }

    static const char *const navigationsnamen[kNavigationsknoepfe] = {
        "cmdPrev3Months", "cmdPrevMonth", "cmdPrevWeek", "cmdPrevDay",    "cmdHeute",
        "cmdNextDay",     "cmdNextWeek",  "cmdNextMonth", "cmdNext3Months"};
    static const char *const navigationstexte[kNavigationsknoepfe] = {
        "-3 Monate", "-1 Monat", "-1 Woche", "-1 Tag", "Heute", "+1 Tag", "+1 Woche", "+1 Monat", "+3 Monate"};
    for (size_t i = 0; i < navigation_.size(); ++i) {
        navigation_[i] = new QPushButton(QString::fromUtf8(navigationstexte[i]), flaeche_);
        benannt(navigation_[i], navigationsnamen[i]);
    }

    lbZimmerÜberschrift_ = new QLabel(QStringLiteral("Einheiten"), flaeche_);
    benannt(lbZimmerÜberschrift_, "lbZimmerÜberschrift");

    VScroll1_ = new QScrollBar(Qt::Vertical, flaeche_);
    benannt(VScroll1_, "VScroll1");
    cmdErster_ = new QToolButton(flaeche_);
    benannt(cmdErster_, "cmdErster");
    cmdErster_->setArrowType(Qt::UpArrow);
    cmdLetzter_ = new QToolButton(flaeche_);
    benannt(cmdLetzter_, "cmdLetzter");
    cmdLetzter_->setArrowType(Qt::DownArrow);

    lblHilfe_ = new QPlainTextEdit(flaeche_);
    benannt(lblHilfe_, "lblHilfe");
    lblHilfe_->setReadOnly(true);

    lbWarnung_ = new QLabel(QStringLiteral("Sie sehen zur Zeit die Beispieldaten"), flaeche_);
    benannt(lbWarnung_, "lbWarnung");
    lbWarnung_->setAlignment(Qt::AlignCenter);
    lbWarnung_->setStyleSheet(QStringLiteral("QLabel { color: white; background-color: red; }"));
    lbWarnung_->hide();

    cmdAktualisieren_ = new QPushButton(QStringLiteral("&Aktualisieren"), flaeche_);
    benannt(cmdAktualisieren_, "cmdAktualisieren");
    cmdAktualisieren_->setToolTip(QStringLiteral("Geänderte Daten einlesen (Netzwerk, Blockbuchungen)"));
    cmdReservierung_ = new QPushButton(QStringLiteral("&Neu"), flaeche_);
    benannt(cmdReservierung_, "cmdReservierung");
    cmdBezahlt_ = new QLabel(flaeche_);
    benannt(cmdBezahlt_, "cmdBezahlt");
    cmdSchliessen_ = new QToolButton(flaeche_);
    benannt(cmdSchliessen_, "cmdSchliessen");
    cmdSchliessen_->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    connect(cmdSchliessen_, &QToolButton::clicked, this, [this] { close(); });
    connect(cmdAktualisieren_, &QPushButton::clicked, this, [this] { neuLaden(); });
    connect(cmdReservierung_, &QPushButton::clicked, this, [this] { NeueReservierungÖffnen(); });
    cmdDrucken_ = new QPushButton(QStringLiteral("Stavenor dr&ucken"), flaeche_);
    benannt(cmdDrucken_, "cmdDrucken");
    connect(cmdDrucken_, &QPushButton::clicked, this, [this] { gefangen([this] { PlanDrucken(); }); });

    verborgen_ = new QFrame(flaeche_);
    benannt(verborgen_, "fraVerborgen");
    verborgen_->hide();
    txtLetztesZimmer_ = new QLineEdit(verborgen_);
    benannt(txtLetztesZimmer_, "txtLetztesZimmer");

    // Its behaviour belongs to the plan; it runs from the window's creation.
    TimerAktualisieren_ = new QTimer(this);
    TimerAktualisieren_->setObjectName(QStringLiteral("TimerAktualisieren"));
    TimerAktualisieren_->setInterval(60000);
    connect(TimerAktualisieren_, &QTimer::timeout, this, [this] { TimerAktualisierenTick(); });
    TimerAktualisieren_->start();

    werkzeugleisteVerbinden();
}

void frmMain::werkzeugleisteVerbinden()
{
    for (size_t i = 0; i < navigation_.size(); ++i) {
        const auto schritt = static_cast<Zeitschritt>(i);
        connect(navigation_[i], &QPushButton::clicked, this, [this, schritt] { ZeitschrittAusführen(schritt); });
        navigation_[i]->setProperty("hilfe", ZeitschrittHilfe(schritt));
    }
    cmdAktualisieren_->setProperty("hilfe", QStringLiteral("Liest die Reservierungsdaten neu ein."));
    cmdReservierung_->setProperty("hilfe",
                                  QStringLiteral("Öffnet ein Formular für die Eingabe einer neuen Reservierung"));
    cmdSchliessen_->setProperty("hilfe", QStringLiteral("Beendet das Programm."));
    cmdBezahlt_->setProperty(
        "hilfe", QStringLiteral("Dieses Feld wird nur grün gekennzeichnet, wenn alle Posten abgerechnet wurden und wenn "
                                "keine unbezahlten Rechnungen vorhanden sind ") +
                     QStringLiteral(" - weder für die betroffene Reservierungsadresse, noch für die betroffene "
                                    "Rechnungsadresse."));
    fldDatum_->setProperty("hilfe", QStringLiteral("Aktuelles Datum an der Mauszeiger-Position"));
    fldWochentag_->setProperty("hilfe", QStringLiteral("Aktueller Wochentag an der Mauszeiger-Position"));
    txtFeiertag_->setProperty("hilfe", QStringLiteral("Anzeige der Feiertage"));
    txtZimmerKontrolle_->setProperty("hilfe", QStringLiteral("Aktuelles Zimmer an der Mauszeiger-Position"));
    QList<QWidget *> mitHilfe(navigation_.begin(), navigation_.end());
    mitHilfe << cmdAktualisieren_ << cmdReservierung_ << cmdSchliessen_ << cmdBezahlt_ << fldDatum_
             << fldWochentag_ << txtFeiertag_ << txtZimmerKontrolle_;
    for (QWidget *w : mitHilfe) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
}

bool frmMain::eventFilter(QObject *objekt, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(objekt);
    if (w && event->type() == QEvent::MouseMove) {
        const QVariant hilfe = w->property("hilfe");
        if (hilfe.isValid())
            lblHilfe_->setPlainText(hilfe.toString());
    } else if ((w == fldDatum_ || w == txtZimmerKontrolle_) && event->type() == QEvent::KeyPress &&
               static_cast<QKeyEvent *>(event)->text().size() == 1 &&
               static_cast<QKeyEvent *>(event)->text().at(0).isPrint()) {
        // The read-only field would pass the character on to the window,
        // which would open the quick search with it; it is dropped here
        // (Tab and the other keys without a character still work).
        return true;
    } else if (w && event->type() == QEvent::MouseButtonPress &&
               static_cast<QMouseEvent *>(event)->button() == Qt::RightButton &&
               std::find(navigation_.begin(), navigation_.end(), w) != navigation_.end()) {
        gefangen([this] {
            ZeitleisteVerschieben([this](const QDateTime &start) { plan_->subZeigeDatum(start, AnzahlTage); });
        });
        return true;
    }
    return QMainWindow::eventFilter(objekt, event);
}

bool frmMain::PlanDrucken()
{
    if (!HardcopyDrucken) {
        // The shell's own reaction is all the user sees.
        plat::ipc::openDocument(frmDatenbank::Laden().DatenbankAktuell());
        return false;
    }
    auto *widget = dynamic_cast<PlanWidget *>(plan_->Widget());
    if (!widget)
        return false;
    const std::vector<Druckbeschriftung> beschriftungen = DruckbeschriftungenLegen(
        widget->Ansicht(), DruckReservierungenLesen(Hauptdatenbank, AnzeigeStart.date(), AnzahlTage),
        AnzeigeStart.date());
    for (size_t i = 0; i < lblBeschriftung_.size(); ++i) {
        if (lblBeschriftung_[i])
            continue;
        lblBeschriftung_[i] = new QLabel(flaeche_);
        lblBeschriftung_[i]->setObjectName(QStringLiteral("lblBeschriftung_%1").arg(i));
        lblBeschriftung_[i]->setStyleSheet(
            QStringLiteral("QLabel { background-color: %1; }").arg(farbeAlsCss(kDruckbeschriftungFarbe)));
        lblBeschriftung_[i]->resize(px(kDruckbeschriftungBreite), px(kDruckbeschriftungHöhe));
        lblBeschriftung_[i]->hide();
    }
    return PlanHardcopyDrucken(
        *this,
        [&] {
            for (size_t i = 0; i < beschriftungen.size() && i < lblBeschriftung_.size(); ++i) {
                QLabel *l = lblBeschriftung_[i];
                l->setText(beschriftungen[i].Text);
                l->move(px(beschriftungen[i].Left), px(beschriftungen[i].Top));
                l->raise();
                l->show();
            }
        },
        [this] {
            for (QLabel *l : lblBeschriftung_)
                l->hide();
        });
}

void frmMain::keyPressEvent(QKeyEvent *event)
{
    const QString zeichen = event->text();
    // A letter with Alt held is an access key, not typing; AltGr, which
    // some systems report as Ctrl+Alt, still types its character.
    const Qt::KeyboardModifiers umschalter = event->modifiers();
    const bool zugriffstaste = umschalter.testFlag(Qt::AltModifier) && !umschalter.testFlag(Qt::ControlModifier);
    if (zeichen.size() != 1 || !zeichen.at(0).isPrint() || zugriffstaste) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    frmAdrSuchen::Instanz().strSuchwort = zeichen;
    try {
        SchnellsucheZeigen();
    } catch (const plat::VbError &e) {
        plat::msgBox(e.description());
    }
}

void frmMain::ZeitschrittAusführen(Zeitschritt schritt)
{
    gefangen([this, schritt] {
        plan_->subZeigeDatum(ZeitschrittAnfang(schritt, AnzeigeStart, QDateTime::currentDateTime()), AnzahlTage);
        mauszeigerNormal();
    });
}

QAction *frmMain::Menüeintrag(const QString &name) const
{
    for (QAction *a : menuBar()->findChildren<QAction *>())
        if (a->objectName() == name)
            return a;
    for (QMenu *m : menuBar()->findChildren<QMenu *>())
        if (m->objectName() == name)
            return m->menuAction();
    return nullptr;
}

void frmMain::MenüeintragAusblenden(const QString &name)
{
    if (QAction *a = Menüeintrag(name))
        a->setVisible(false);
}

void frmMain::Aktualisieren()
{
    cmdAktualisieren_->click();
}

bool frmMain::BeispieldatenAngehakt() const
{
    const QAction *a = Menüeintrag(QStringLiteral("mnuBeispiedaten"));
    return a && a->isChecked();
}

void frmMain::AktualisierenAuslösen()
{
    if (!lädt_)
        Aktualisieren();
}

// --- The toolbar, the timer and the menu ---------------------------------------------

void frmMain::gefangen(const std::function<void()> &tun)
{
    try {
        tun();
    } catch (const plat::VbError &e) {
        mauszeigerNormal();
        plat::msgBox(e.description(), plat::vbInformation, FensterTitel);
    } catch (const std::exception &e) {
        mauszeigerNormal();
        plat::msgBox(QString::fromUtf8(e.what()), plat::vbInformation, FensterTitel);
    }
}

void frmMain::neuLaden()
{
    // Another workstation changed the rooms: the plan is built anew, the
    // menu's way, unless another window of the program is open.
    bool neuAufbauen = false;
    gefangen([&] { neuAufbauen = ZimmerlageGeändert() && !andereFensterOffen(); });
    if (neuAufbauen) {
        QTimer::singleShot(0, this, [this] { NeuAufbauen(); });
        return;
    }
    gefangen([this] {
        plan_->subZeigeDatum(AnzeigeStart, AnzahlTage);
        mauszeigerNormal();
    });
}

bool frmMain::andereFensterOffen() const
{
    const QWidgetList fenster = QApplication::topLevelWidgets();
    return std::any_of(fenster.begin(), fenster.end(), [this](const QWidget *w) {
        return w != this && w->isVisible() && w->isWindow() && w->windowType() != Qt::ToolTip &&
               w->windowType() != Qt::Popup;
    });
}

void frmMain::TimerAktualisierenTick()
{
    // A backup or a restore releases the data files and asks its questions
    // meanwhile, so the timer strikes while they are closed: the strike is
    // left out, and the plan reloads at the first one after they are open
    // again.
    if (!Hauptdatenbank.isOpen())
        return;
    AktualisierenTick([this] { Aktualisieren(); });
}

QString frmMain::BelegungsartRahmenText() const
{
    return fraBelegungsart_ ? fraBelegungsart_->title() : QString();
}

QString frmMain::ZimmerÜberschriftText() const
{
    return lbZimmerÜberschrift_ ? lbZimmerÜberschrift_->text() : QString();
}

void frmMain::NeueReservierungÖffnen()
{
    gefangen([this] {
        VorgabeZimmernummer = 0;
        const QDateTime heute(QDate::currentDate(), QTime(0, 0));
        VorgabeVon = heute;
        VorgabeBis = heute.addDays(1);
        NeueReservierung = true;
        // A marking made on the background is done with once the dialog
        // takes a new reservation.
        MarkierungAktiv = false;
        frmReservierung &dialog = frmReservierung::Instanz();
        dialog.lnIDzimmer = 0;
        dialog.IDAdresseVorgabe = 0;
        dialog.lnIdBelegung = 0;
        QApplication::processEvents();
        dialog.ZeigenModal();
        plan_->subZeigeDatum(AnzeigeStart, AnzahlTage);
    });
}

void frmMain::NeuAufbauen()
{
    HauptfensterNeuLaden = true;
    lageÜberDenNeuaufbau() = QRect(frameGeometry().topLeft(), size());
    Entladen();
    QApplication::processEvents();
    if (!MaskeGeladen)
        MaskeLaden();
    lageÜberDenNeuaufbau().reset();
    HauptfensterNeuLaden = false;
}

void frmMain::EinstellungenZeigen(bool neuAufbauen)
{
    EinstellungenDienste dienste;
    dienste.plan = this;
    if (neuAufbauen)
        dienste.planNeuAufbauen = [this] { NeuAufbauen(); };
    dienste.programmEnde = [this] { ende_.ProgrammEnde(); };
    stavenor::EinstellungenZeigen(dienste);
}

// --- What the settings dialog reads and sets -------------------------------------------

void frmMain::ScrollbalkenAktivieren(bool aktiv)
{
    VScroll1_->setEnabled(aktiv);
}

void frmMain::ScrollbereichSetzen(qint32 maximum, qint32 kleinerSchritt, qint32 großerSchritt)
{
    ScrollMaximum = maximum;
    geometrie_.ScrollMaximum = maximum;
    geometrie_.ScrollKlein = kleinerSchritt;
    geometrie_.ScrollGross = großerSchritt;
    VScroll1_->setRange(0, maximum);
    VScroll1_->setSingleStep(kleinerSchritt);
    VScroll1_->setPageStep(großerSchritt);
}

void frmMain::ScrollpositionSetzen(qint32 wert)
{
    VScroll1_->setValue(wert);
}

void frmMain::SprungknöpfeZeigen(bool sichtbar)
{
    cmdErster_->setVisible(sichtbar);
    cmdLetzter_->setVisible(sichtbar);
}

void frmMain::ErstesZimmerSetzen(const QString &text)
{
    if (kontext_ && kontext_->ansicht)
        kontext_->ansicht->Felder.txtZimmer1 = text;
}

void frmMain::LetztesZimmerSetzen(const QString &text)
{
    txtLetztesZimmer_->setText(text);
}

qint32 frmMain::KopfHöhe() const
{
    return geometrie_.Tag1.Top;
}

qint32 frmMain::HilfeHöhe() const
{
    return geometrie_.lblHilfe.Height;
}

void frmMain::menüVerbinden()
{
    if (menüdienste_)
        return;
    kontext_ = std::make_unique<PlanKontext>();
    kontext_->fenster = this;
    kontext_->neuZeichnen = [this] { plan_->subZeigeDatum(AnzeigeStart, AnzahlTage); };
    if (auto *widget = dynamic_cast<PlanWidget *>(plan_->Widget()))
        kontext_->ansicht = &widget->Ansicht();

    menüdienste_ = std::make_unique<PlanMenüDienste>();
    PlanMenüDienste &d = *menüdienste_;
    // Without the plan's model there is no reservation to open.
    d.kontext = kontext_->ansicht ? kontext_.get() : nullptr;
    d.ersterPressen = [this] { cmdErster_->click(); };
    d.neuAufbauen = [this] { NeuAufbauen(); };
    d.neueReservierung = [this] { cmdReservierung_->click(); };
    d.zeigen = [this](const QDateTime &start) { plan_->subZeigeDatum(start, AnzahlTage); };
    d.schliessen = [this] { ProgrammBeenden(ende_); };
    d.reorganisieren = [] { Reorganisation(ProgrammReorganisationDienste()); };
    d.einstellungenZeigen = [this] { EinstellungenZeigen(true); };
    PlanMenüVerbinden(*this, d);
}

// --- Geometry ------------------------------------------------------------------------

void frmMain::geometrieAnwenden()
{
    const HauptfensterGeometrie &g = geometrie_;
    platzieren(sspAktDatum_, g.sspAktDatum);
    platzieren(fldDatum_, g.fldDatum);
    // The widest date the field shows.
    schriftEinpassen(fldDatum_, QStringLiteral("00.00.00"));
    platzieren(fldWochentag_, g.fldWochentag);
    platzieren(txtFeiertag_, g.txtFeiertag);
    platzieren(txtZimmerKontrolle_, g.txtZimmerKontrolle);
    platzieren(fraBelegungsart_, g.fraBelegungsart);
    for (size_t k = 1; k <= 8; ++k)
        platzieren(optBelArt_[k], g.optBelArt[k]);
    for (size_t i = 0; i < navigation_.size(); ++i)
        platzieren(navigation_[i], g.Navigation[i]);
    platzieren(lbZimmerÜberschrift_, g.lbZimmerÜberschrift);

    platzieren(VScroll1_, g.VScroll1);
    platzieren(cmdErster_, g.cmdErster);
    platzieren(cmdLetzter_, g.cmdLetzter);
    VScroll1_->setRange(0, g.ScrollMaximum);
    VScroll1_->setSingleStep(g.ScrollKlein);
    VScroll1_->setPageStep(g.ScrollGross);
    for (QWidget *w : {static_cast<QWidget *>(VScroll1_), static_cast<QWidget *>(cmdErster_),
                       static_cast<QWidget *>(cmdLetzter_)})
        w->setVisible(g.ScrollSichtbar);

    platzieren(lblHilfe_, g.lblHilfe);
    platzieren(lbWarnung_, g.lbWarnung);
    platzieren(cmdAktualisieren_, g.cmdAktualisieren);
    platzieren(cmdReservierung_, g.cmdReservierung);
    platzieren(cmdBezahlt_, g.cmdBezahlt);
    platzieren(cmdSchliessen_, g.cmdSchliessen);
    // The print button has no place of its own in the layout: it lies under
    // the close button, ending where that ends, as wide as its caption needs
    // (the space above the close button is too narrow for the caption).
    const qint32 druckbreite =
        std::max<qint32>(g.cmdSchliessen.Width, plat::pixelsToTwips(cmdDrucken_->sizeHint().width()));
    platzieren(cmdDrucken_, Rechteck{g.cmdSchliessen.Rechts() - druckbreite, g.cmdSchliessen.Unten() + 60,
                                     druckbreite, g.cmdAktualisieren.Height});

    platzieren(plan_->Widget(), Planrechteck(g));
    plan_->GeometrieÜbernehmen(g);

    // The design's window size holds the whole design; the load sets it.
    const int rahmen = isVisible() ? std::max(0, frameGeometry().height() - geometry().height()) : 0;
    const int breite = g.Fenster.Width > 0 ? px(g.Fenster.Width) : px(g.lblHilfe.Rechts() + 300);
    int höhe = g.Fenster.Height > 0 ? px(g.Fenster.Height) - rahmen : px(g.lblHilfe.Unten() + 900);
    // Room for the print button under the close button, as far as the screen
    // allows.
    const int druckUnten = menuBar()->sizeHint().height() + cmdDrucken_->geometry().bottom() + px(60);
    const int bildschirm = screen() ? screen()->availableGeometry().height() - rahmen : höhe;
    höhe = std::max(höhe, std::min(druckUnten, bildschirm));
    if (const std::optional<QRect> &lage = lageÜberDenNeuaufbau()) {
        move(lage->topLeft());
        resize(lage->size());
        return;
    }
    move(px(g.Fenster.Left), px(g.Fenster.Top));
    resize(std::max(1, breite), std::max(1, höhe));
}

// --- The load ------------------------------------------------------------------------

void frmMain::Laden()
{
    try {
        lädt_ = true;
        HauptfensterNeuLaden = false;
        menüVerbinden();
        if (!ladenBisZumZeigen()) {
            mauszeigerNormal();
            return;
        }
        ladenNachDemZeigen();
        mauszeigerNormal();
        plat::saveSetting(kAnwendung, kAbschnitt, SchlüsselLokalDB, PfadLokal());
        lädt_ = false;
    } catch (const plat::VbError &e) {
        ladefehler(e.number(), e.description());
    } catch (const std::exception &e) {
        ladefehler(0, QString::fromUtf8(e.what()));
    }
}

bool frmMain::ladenBisZumZeigen()
{
    const QDate heute = QDate::currentDate();
    fldDatum_->setText(plat::Format(heute, QStringLiteral("dd.mm.yy")));
    QApplication::processEvents();
    fldWochentag_->setText(plat::Format(heute, QStringLiteral("Ddd")));
    QApplication::processEvents();
    HauptfensterGeladen = true;

    LayoutFensterrahmen(geometrie_, bildschirmhöhe());
    if (const std::optional<QRect> &lage = lageÜberDenNeuaufbau()) {
        move(lage->topLeft());
        resize(lage->size());
    } else {
        move(px(geometrie_.Fenster.Left), px(geometrie_.Fenster.Top));
        resize(width(), std::max(1, px(geometrie_.Fenster.Height)));
    }

    if (!lade_.ParameterEinlesen(*wege_))
        return false;
    // The loader may have unloaded this window for a rebuild on the sample
    // data; what follows would work on a window that is gone.
    if (entladen_)
        throw plat::VbError(plat::err::ObjectUnloaded);

    plat::saveSetting(kAnwendung, kAbschnitt, QStringLiteral("Version"), QStringLiteral("3.0"));

    const qint32 K = KästchenHöhe;
    LayoutVorlagenhöhen(geometrie_, K);
    lade_.ZimmerTabelleLaden();
    const short zusatzspalten = lade_.ZusatzspaltenBelegt();
    if (!HauptfensterAbbrechen) {
        LayoutVorlagenzeilen(geometrie_);
        LayoutZusatzspalten(geometrie_, zusatzspalten, K);
    }
    if (lade_.ZimVonBisFehlt())
        lade_.ZimVonBisSpeichern(1, short(AnzahlZimmer));

    const qint32 linienlänge = plan_->SUBSetLabels(AnzahlZimmer, geometrie_);
    AnzeigeStart = QDateTime(heute.addDays(-2), QTime(0, 0));
    PlanRechterRand = plan_->subGenTage(AnzahlZimmer, AnzahlTage, linienlänge, geometrie_);
    plan_->subZeigeDatum(QDateTime::currentDateTime().addDays(-2), AnzahlTage);

    if (AnzahlZimmer < ZimmerSichtbar)
        ZimmerSichtbar = AnzahlZimmer;
    txtLetztesZimmer_->setText(QString::number(AnzahlZimmer > ZimmerSichtbar ? ZimmerSichtbar : ZimmerSichtbar + 1));

    LayoutScrollbalken(geometrie_, AnzahlZimmer, ZimmerSichtbar, K, PlanRechterRand);
    if (geometrie_.ScrollSichtbar)
        ScrollMaximum = geometrie_.ScrollMaximum;
    LayoutTeilungslinien(geometrie_, ZimmerSichtbar, K);

    fraBelegungsart_->setTitle(lade_.BeschriftungLesen(QStringLiteral("F1")));
    lbZimmerÜberschrift_->setText(lade_.BeschriftungLesen(QStringLiteral("F2")));

    geometrieAnwenden();
    show();
    gezeigt_ = true;
    if (MaskeGeladen)
        frmMaskeAufbauen::Entladen();
    return true;
}

void frmMain::ladenNachDemZeigen()
{
    QAction *beispieldaten = Menüeintrag(QStringLiteral("mnuBeispiedaten"));
    if (lade_.Beispieldatenschalter() == 1) {
        beispieldaten->setChecked(true);
        lade_.BemerkAdrAnlegen();
        lade_.BlockbuchungFelderAnlegen(true);
        lade_.KategorieFeldAnlegen(true);
        lade_.ZahlartTabelleAnlegen(true);
        lade_.ParameterFelderAnlegen(true);
        lade_.ZahlartFeldAnlegen(true);
    } else {
        beispieldaten->setChecked(false);
        lade_.ParameterFelderAnlegen(false);
    }

    const QDate heute = QDate::currentDate();
    txtFeiertag_->setText(plan_->FeiertagsName(heute));
    if (!txtFeiertag_->text().isEmpty())
        txtFeiertag_->show();

    Menüeintrag(QStringLiteral("mnuStavenor"))->setText(FensterTitel);
    HauptfensterAbbrechen = false;

    lade_.StandardLandAnlegen();
    for (const QString &ordner : Systemordner())
        lade_.SystemordnerAnlegen(ordner);
    lade_.ZusatzprogrammePrüfen(*this);
    lade_.VorgabeZimmerEinlesen();

    if (beispieldaten->isChecked()) {
        lbWarnung_->show();
        MenüeintragAusblenden(QStringLiteral("mnuAuswert"));
    }

    lade_.BlockbuchungFelderAnlegen(false);
    lade_.KategorieFeldAnlegen(false);
    lade_.ZahlartTabelleAnlegen(false);
    lade_.ZahlartFeldAnlegen(false);

    lade_.AngeboteBereinigen(plat::Format(heute, QStringLiteral("dd.mm.yyyy")), *this);
    plan_->AdressListeLaden();

    LayoutBelegungsartRahmen(geometrie_);
    LayoutHilfebereich(geometrie_);
    LayoutFenstergröße(geometrie_, bildschirmhöhe());
    geometrieAnwenden();
}

void frmMain::ladefehler(int nummer, const QString &beschreibung)
{
    if (nummer == plat::err::PropertyNotFound)
        MenüeintragAusblenden(QStringLiteral("mnuExtras"));
    else if (nummer != plat::err::ObjectUnloaded)
        plat::msgBox(beschreibung, plat::vbInformation, FensterTitel);
    lädt_ = false;
    mauszeigerNormal();
    if (!gezeigt_ && nummer != plat::err::ObjectUnloaded && !entladen_)
        ladenGescheitert();
}

void frmMain::ladenGescheitert()
{
    // No hidden window stays behind.
    const bool neuLaden = HauptfensterNeuLaden;
    HauptfensterNeuLaden = true;
    Entladen();
    HauptfensterNeuLaden = neuLaden;

    const int antwort = plat::msgBox(
        QStringLiteral("Die Datenbankpfade sind nicht korrekt oder die Verbindung des Netzwerkes steht nicht mehr "
                       "zur Verfügung. Möchten Sie die Datenbankpfade zu den Quelldatenbanken neu einrichten?"),
        plat::vbQuestion + plat::vbOKCancel + plat::vbDefaultButton1, FensterTitel);
    if (antwort != plat::vbOK) {
        frmMaskeAufbauen::Entladen();
        ende_.ProgrammEnde();
        return;
    }
    frmDatenbank::ZeigenModal();
    if (EndeAngefordert)
        return;
    frmMaskeAufbauen::Entladen();
    MaskeLaden();
}

// --- The unload ------------------------------------------------------------------------

void frmMain::Entladen()
{
    if (entladen_)
        return;
    if (HauptfensterSchließen(ende_))
        freigeben();
}

void frmMain::closeEvent(QCloseEvent *event)
{
    if (entladen_ || HauptfensterSchließen(ende_)) {
        freigeben();
        event->accept();
    } else {
        event->ignore();
    }
}

void frmMain::freigeben()
{
    if (entladen_)
        return;
    entladen_ = true;
    HauptfensterGeladen = false;
    HauptfensterAbmelden(this);
    TimerAktualisieren_->stop();
    hide();
    deleteLater();
}

void FrmMainEinrichten()
{
    HauptfensterFabrikSetzen([]() -> Hauptfenster * { return new frmMain(); });
}

} // namespace stavenor
