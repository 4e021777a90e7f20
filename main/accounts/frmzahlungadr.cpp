// The address account window: its frame, the shared selection state and the
// reservations tab.
#include "main/accounts/frmzahlungadr.h"

#include "main/accounts/kontoabfragen.h"
#include "main/guests/clsadresse.h"
#include "main/invoicing/betraege.h"
#include "main/invoicing/rechnungsbaender.h"
#include "main/invoicing/rechnungslisten.h"
#include "main/reservation/frmreservierung.h"
#include "main/startup/clsspalten.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/gitterzeile.h"
#include "main/startup/kontofenster.h"
#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsfenster.h"
#include "main/startup/rechnungsobjekt.h"
#include "main/startup/tabstopnachtag.h"
#include "main/startup/zahlungsfenster.h"

#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/vbformat.h"
#include "platform/core/vbnumber.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/controlstate.h"
#include "platform/gui/textpruefung.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <exception>

namespace stavenor {

namespace {

const QString kFenster = QStringLiteral("frmZahlungAdr");
const QString kCaption = QStringLiteral("Reservierungen, Rechnungen, Zahlungen, nicht abgerechnete Posten für: ");
constexpr int kEingabetaste = 13;
constexpr int kKopfhöhe = 240;

const QString kHilfeBelegung =
    QStringLiteral("Es werden alle Reservierungen aufgeführt, die als Reservierungsadresse oder als Rechnungsadresse die ")
    + QStringLiteral("ausgewählte Adresse haben, und zusätzlich Reservierungen, die mindestens einen Zusatzposten haben, "
                     "der als Rechnungsadresse ")
    + QStringLiteral("die ausgewählte Adresse hat.") + QChar(13)
    + QStringLiteral("Durch einen Doppelklick in eine Zeile wird das  Reservierungsformular geöffnet.") + QChar(13)
    + QStringLiteral("Durch Klicken in die Spaltenüberschrift werden die Daten abwechselnd aufsteigend und absteigend "
                     "sortiert.");

const QString kHilfeRechnungen =
    QStringLiteral("Übersicht der bisher erstellten Rechnungen für die oben angegebene Adresse.")
    + QStringLiteral(" Durch einen Doppelklick in die Zeilen einer Rechnung, wird die Übersicht der Rechnungen geöffnet.");
const QString kHilfeOffene =
    QStringLiteral("Die Übersicht stellt alle offenen Posten dar, die entweder als Rechnungsanschrift die gewählte Anschrift "
                   "haben, oder deren zugehörige Reservierung als Reservierungsadresse die gewählte Anschrift hat.")
    + QChar(13) + QStringLiteral("Durch einen Doppelklick in eine Zeile wird die Rechnungsübersicht zum Bearbeiten geöffnet.")
    + QChar(13)
    + QStringLiteral("Durch Klicken in die Spaltenüberschrift werden die Daten abwechselnd aufsteigend und absteigend "
                     "sortiert.");
const QString kHilfeZahlungEnde =
    QString(QChar(13)) + QStringLiteral("Durch einen Doppelklick in eine Zeile wird das Formular mit den zugehörigen "
                                        "Zahlungen zum Bearbeiten geöffnet.")
    + QChar(13)
    + QStringLiteral("Durch Klicken in die Spaltenüberschrift werden die Daten abwechselnd aufsteigend und absteigend "
                     "sortiert.");
const QString kHilfeZahlungMit =
    QStringLiteral("Die Übersicht stellt alle Zahlungen dar, deren zugehörige Reservierung sich auf die gewählte Adresse "
                   "bezieht und alle Zahlungen, die zu einer Rechnung mit entsprechender Rechnungsanschrift gehören.")
    + kHilfeZahlungEnde;
const QString kHilfeZahlungOhne =
    QStringLiteral("Die Übersicht stellt alle Zahlungen dar, deren zugehörige Reservierung sich auf die gewählte Adresse "
                   "bezieht und die nicht zu einer Rechnung zugeordnet sind.")
    + kHilfeZahlungEnde;
const QString kRechnungsformularOffen = QStringLiteral("Das Rechnungsformular ist bereits geöffnet.");

// The background outside the cells of the focused payment grid (the active
// window border) and of the other one (the application workspace).
constexpr qint32 kAktiverRahmen = qint32(0x8000000Au);
constexpr qint32 kArbeitsbereich = qint32(0x8000000Cu);

// The standard widths of the invoices grid and of the two payment grids.
// The date column (2) takes what the bands' own texts need (BanddatumBreite).
constexpr int kRechnungsbreiten[5] = {0, 1200, 1200, 1200, 1500};
constexpr int kZahlungMitBreiten[10] = {0, 0, 1200, 1200, 800, 800, 800, 800, 2000, 2000};
constexpr int kZahlungOhneBreiten[8] = {0, 1000, 1200, 1200, 800, 800, 800, 800};

// The reservations grid's standard widths, columns 0 to 12.
constexpr int kBelegungsbreiten[13] = {0, 1000, 1200, 1200, 800, 800, 800, 800, 2000, 2000, 1000, 1000, 1000};

// The row-selection table.
constexpr Zeilenauswahl kBelegungWahl{0, 12, 7};
constexpr Zeilenauswahl kZahlungMitWahl{0, 9, 7};
constexpr Zeilenauswahl kZahlungOhneWahl{0, 8, 13};
constexpr Zeilenauswahl kOffeneWahl{1, 12, 7};
constexpr Zeilenauswahl kRechnungWahl{0, 4, 13};

bool Falle(const std::function<void()> &f)
{
    return MitFehlerfalle(f);
}

QString betragText(double betrag)
{
    return plat::Format(betrag, QStringLiteral("#,##0.00"));
}

// A grid cell's amount as a number: 0 for an empty or non-numeric text.
double betragAus(const QString &text)
{
    const QString t = text.trimmed();
    return plat::isNumericText(t) ? plat::parseGermanNumber(t) : 0.0;
}

// The amounts of column c of every data row as the grid shows them (an empty
// text counts 0), rounded to cents.
double spaltensumme(const plat::FlexGrid &g, int c)
{
    qint64 summe = 0;
    for (int r = 1; c < g.Cols() && r < g.Rows(); ++r)
        summe += InCent(betragAus(g.TextMatrix(r, c)));
    return AusCent(summe);
}

QList<plat::ControlSpec> steuerelemente()
{
    using K = plat::ControlKind;
    const QString s0 = QStringLiteral("frSeite0"), s1 = QStringLiteral("frSeite1"), s2 = QStringLiteral("frSeite2"),
                  s3 = QStringLiteral("frSeite3");
    return {
        {QStringLiteral("lbCaption"), K::Label, kCaption, {120, 60, 11760, 555}},
        // The pages' contents; each frame stands in its page of SSTab1.
        {s0, K::Frame, QString(), {0, 0, 11640, 5460}},
        {QStringLiteral("chWeitere"), K::CheckBox, QStringLiteral("Weitere Personen berücksichtigen"),
         {120, 4890, 3600, 315}, 1, QStringLiteral("0"), s0},
        {QStringLiteral("cmdVorgabe"), K::CommandButton, QStringLiteral("als &Vorgabe speichern"), {3840, 4860, 2160, 375}, 2,
         QStringLiteral("0"), s0},
        {QStringLiteral("Label1"), K::Label, QStringLiteral("Summe:"), {8520, 4920, 1200, 255}, -1, {}, s0},
        {QStringLiteral("txtSumBelegungen"), K::TextBox, QString(), {9840, 4890, 1680, 315}, 3, QStringLiteral("0"), s0},
        {s1, K::Frame, QString(), {0, 0, 11640, 5460}},
        {QStringLiteral("frSummen"), K::Frame, QStringLiteral("Summen"), {8160, 120, 3360, 1815}, -1, {}, s1},
        {QStringLiteral("Label2"), K::Label, QStringLiteral(" Rechnungen"), {120, 330, 1440, 255}, -1, {},
         QStringLiteral("frSummen")},
        {QStringLiteral("txtSumRechnung"), K::TextBox, QString(), {1680, 300, 1560, 315}, 11, QStringLiteral("1"),
         QStringLiteral("frSummen")},
        {QStringLiteral("Label3"), K::Label, QStringLiteral(" Zahlungen"), {120, 780, 1440, 255}, -1, {},
         QStringLiteral("frSummen")},
        {QStringLiteral("txtSumZahlRechnung"), K::TextBox, QString(), {1680, 750, 1560, 315}, 12, QStringLiteral("1"),
         QStringLiteral("frSummen")},
        {QStringLiteral("Label4"), K::Label, QStringLiteral(" Differenz"), {120, 1230, 1440, 255}, -1, {},
         QStringLiteral("frSummen")},
        {QStringLiteral("txtDiffRechZahl"), K::TextBox, QString(), {1680, 1200, 1560, 315}, 13, QStringLiteral("1"),
         QStringLiteral("frSummen")},
        {s2, K::Frame, QString(), {0, 0, 11640, 5460}},
        // Each sum of the payments and open items stands in a frame "Summe" below its grid.
        {QStringLiteral("Label5"), K::Label, QStringLiteral(" Zahlungen für Rechnungen"), {120, 60, 4000, 255}, -1, {}, s2},
        {QStringLiteral("frSummeMit"), K::Frame, QStringLiteral("Summe"), {6480, 1980, 5040, 615}, -1, {}, s2},
        {QStringLiteral("Label8"), K::Label, QStringLiteral(" Zahlungen für Rechnungen"), {120, 270, 3000, 255}, -1, {},
         QStringLiteral("frSummeMit")},
        {QStringLiteral("txtSumZahlungRechnung"), K::TextBox, QStringLiteral("0,00"), {3240, 240, 1680, 315}, 22,
         QStringLiteral("2"), QStringLiteral("frSummeMit")},
        {QStringLiteral("Label6"), K::Label, QStringLiteral(" Zahlungen ohne Rechnungen"), {120, 2640, 4000, 255}, -1, {}, s2},
        {QStringLiteral("frSummeOhne"), K::Frame, QStringLiteral("Summe"), {6480, 4740, 5040, 615}, -1, {}, s2},
        {QStringLiteral("Label9"), K::Label, QStringLiteral("Zahlungen ohne Rechnung"), {120, 270, 3000, 255}, -1, {},
         QStringLiteral("frSummeOhne")},
        {QStringLiteral("txtSumZahlungOhne"), K::TextBox, QStringLiteral("0,00"), {3240, 240, 1680, 315}, 24,
         QStringLiteral("2"), QStringLiteral("frSummeOhne")},
        {s3, K::Frame, QString(), {0, 0, 11640, 5460}},
        {QStringLiteral("frSummeOffen"), K::Frame, QStringLiteral("Summe"), {6480, 4740, 5040, 615}, -1, {}, s3},
        {QStringLiteral("Label7"), K::Label, QStringLiteral(" offene Posten"), {120, 270, 3000, 255}, -1, {},
         QStringLiteral("frSummeOffen")},
        {QStringLiteral("txtSumOffenPosten"), K::TextBox, QStringLiteral("0,00"), {3240, 240, 1680, 315}, 31,
         QStringLiteral("3"), QStringLiteral("frSummeOffen")},
        {QStringLiteral("FramHilfe"), K::Frame, QStringLiteral("Hilfe"), {120, 6720, 10200, 975}},
        {QStringLiteral("lbHilfe"), K::Label, QString(), {120, 240, 9960, 675}, -1, {}, QStringLiteral("FramHilfe")},
        {QStringLiteral("cmdSchliessen"), K::CommandButton, QStringLiteral("&Schließen"), {10440, 6960, 1440, 375}, 40},
        // The selection state, in hidden text boxes.
        {QStringLiteral("txtIDBelegungEinz"), K::TextBox, QString(), {0, 0, 600, 315}, -1, {}, {}, -1, false},
        {QStringLiteral("txtIDRechnung"), K::TextBox, QString(), {0, 0, 600, 315}, -1, {}, {}, -1, false},
        {QStringLiteral("txtIdrechnungEinz"), K::TextBox, QString(), {0, 0, 600, 315}, -1, {}, {}, -1, false},
        {QStringLiteral("txtAlleBelegungen"), K::TextBox, QString(), {0, 0, 600, 315}, -1, {}, {}, -1, false},
        {QStringLiteral("txtIDZahlungMit"), K::TextBox, QString(), {0, 0, 600, 315}, -1, {}, {}, -1, false},
        {QStringLiteral("txtIDZahlungOhne"), K::TextBox, QString(), {0, 0, 600, 315}, -1, {}, {}, -1, false},
        {QStringLiteral("txtKESortMerken"), K::TextBox, QStringLiteral("0"), {0, 0, 600, 315}, -1, {}, {}, -1, false},
        {QStringLiteral("txtKESortDesc"), K::TextBox, QStringLiteral("Nein"), {0, 0, 600, 315}, -1, {}, {}, -1, false},
    };
}

} // namespace

std::function<void(Kontofenster &)> &Kontofenster::BeimZeigen()
{
    static std::function<void(Kontofenster &)> f;
    return f;
}

// --- building ------------------------------------------------------------------

Kontofenster::Kontofenster(QWidget *parent)
    : QDialog(parent), menu_(new QMenuBar(this)), inhalt_(new QWidget(this)), tab_(new QTabWidget(inhalt_)),
      belegung_(new plat::FlexGrid), rechnungen_(new plat::FlexGrid), zahlungMit_(new plat::FlexGrid),
      zahlungOhne_(new plat::FlexGrid), offene_(new plat::FlexGrid), dtaBelegung_(*belegung_), data1_(*zahlungMit_),
      dtaZAhlungOhne_(*zahlungOhne_), dtaOffene_(*offene_)
{
    setObjectName(kFenster);
    setWindowTitle(QStringLiteral("Übersicht"));
    setModal(true);

    QMenu *mnuDatei = plat::addMenu(menu_, QStringLiteral("mnuDatei"), QStringLiteral("&Datei"));
    QAction *mniSchliessen = plat::addMenuEntry(mnuDatei, QStringLiteral("mniSchliessen"), QStringLiteral("Schli&eßen"));
    QMenu *mnuBearbeiten = plat::addMenu(menu_, QStringLiteral("mnuBearbeiten"), QStringLiteral("&Bearbeiten"));
    QAction *mnuReservierung =
        plat::addMenuEntry(mnuBearbeiten, QStringLiteral("mnuReservierung"), QStringLiteral("&Reservierung öffnen"));
    QAction *mnuRechnung =
        plat::addMenuEntry(mnuBearbeiten, QStringLiteral("mnuRechnung"), QStringLiteral("R&echnungsübersicht öffnen"));
    QAction *mnuZahlung =
        plat::addMenuEntry(mnuBearbeiten, QStringLiteral("mnuZahlung"), QStringLiteral("&Zahungsübersicht öffnen"));
    mnuBearbeiten->addSeparator()->setObjectName(QStringLiteral("mnuTeilung"));
    QAction *mnuAlteRes = plat::addMenuEntry(mnuBearbeiten, QStringLiteral("mnuAlteRes"),
                                             QStringLiteral("&Status Abgerechnet für alte Reservierungen ändern"));

    const int menüHöhe = menu_->sizeHint().height();
    plat::setTwipsRect(tab_, {120, 720, 11760, 5940});
    tab_->setObjectName(QStringLiteral("SSTab1"));
    tab_->setFocusPolicy(Qt::NoFocus);
    const QStringList titel = {QStringLiteral("Reservierungen"), QStringLiteral("Rechnungen"), QStringLiteral("Zahlungen"),
                               QStringLiteral("nicht abgerechnete Posten")};
    QList<QWidget *> seiten;
    for (const QString &t : titel) {
        auto *seite = new QWidget;
        seiten << seite;
        tab_->addTab(seite, t);
    }
    form_ = plat::buildForm(inhalt_, steuerelemente());
    for (int i = 0; i < 4; ++i) {
        QWidget *rahmen = form_.control(QStringLiteral("frSeite%1").arg(i));
        const plat::TwipsRect r = plat::twipsRect(rahmen);
        rahmen->setParent(seiten[i]);
        plat::setTwipsRect(rahmen, r);
        rahmen->setStyleSheet(QStringLiteral("QGroupBox { border: 0; margin: 0; padding: 0; }"));
        rahmen->show();
    }
    plat::setTwipsRect(inhalt_, {0, 0, 12000, 7800});
    inhalt_->move(0, menüHöhe);
    menu_->setGeometry(0, 0, inhalt_->width(), menüHöhe);
    setFixedSize(inhalt_->width(), menüHöhe + inhalt_->height());

    lbHilfe()->setWordWrap(true);
    lbHilfe()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbCaption()->setWordWrap(true);
    QFont groß = lbCaption()->font();
    groß.setBold(true);
    lbCaption()->setFont(groß);
    for (const char *name : {"txtSumBelegungen", "txtSumRechnung", "txtSumZahlRechnung", "txtDiffRechZahl",
                             "txtSumZahlungRechnung", "txtSumZahlungOhne", "txtSumOffenPosten"}) {
        QLineEdit *f = feld(QString::fromUtf8(name));
        plat::setLocked(f, true);
        f->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    for (QPushButton *k : findChildren<QPushButton *>()) {
        k->setAutoDefault(false);
        k->setDefault(false);
    }

    // The grids, each tagged with its page.
    struct Gitter {
        plat::FlexGrid *g;
        const char *name;
        int seite;
        plat::TwipsRect r;
    };
    for (const Gitter &e : {Gitter{belegung_, "ctrFlexBelegung", 0, {120, 120, 11400, 4620}},
                            Gitter{rechnungen_, "ctrFlexRechnungen", 1, {120, 120, 7920, 2700}},
                            Gitter{zahlungMit_, "ctrflexZahlung", 2, {120, 330, 11400, 1620}},
                            Gitter{zahlungOhne_, "ctrFlexZahlungOhne", 2, {120, 2910, 11400, 1800}},
                            Gitter{offene_, "flexOffene", 3, {120, 120, 11400, 4620}}}) {
        e.g->setParent(form_.control(QStringLiteral("frSeite%1").arg(e.seite)));
        e.g->setObjectName(QString::fromUtf8(e.name));
        plat::setTwipsRect(e.g, e.r);
        e.g->setFixedCols(0);
        e.g->setRows(1);
        e.g->setCols(1);
        e.g->setAllowUserResizing(plat::FlexGrid::flexResizeColumns);
        stavenor::setTag(e.g, QString::number(e.seite));
    }

    // Help lines.
    QWidget *hilfe = lbHilfe();
    plat::setHelpLine(inhalt_, hilfe,
                      QStringLiteral("Hilfe erhalten Sie, wenn Sie die Maus über die Anzeige- bzw. Eingabefelder bewegen."));
    plat::setHelpLine(steuerelement(QStringLiteral("cmdSchliessen")), hilfe, QStringLiteral("Schließt dieses Formular."));
    plat::setHelpLine(
        chWeitere(), hilfe,
        QStringLiteral("Wenn auch weitere Personen (Reservierungsformular - Menü Adressen - Weitere Personen) "
                       "berücksichtigt werden sollen, aktivieren Sie diese Option. Die Register Rechnungen, Zahlungen "
                       "und nicht abgerechnete Posten können dann nicht mehr aufgerufen werden."));
    plat::setHelpLine(feld(QStringLiteral("txtSumBelegungen")), hilfe,
                      QStringLiteral("Berechnet die Summe der Zimmerpreise. Angebote werden nicht berücksichtigt."));

    // The frame's handlers.
    auto schliessen = [this] { close(); };
    plat::onClick(steuerelement(QStringLiteral("cmdSchliessen")), schliessen);
    connect(mniSchliessen, &QAction::triggered, this, schliessen);
    connect(tab_, &QTabWidget::currentChanged, this, [this](int t) { Falle([&] { SSTab1_Click(t); }); });
    plat::onClick(chWeitere(), [this] { Falle([this] { chWeitere_Click(); }); });
    plat::onClick(steuerelement(QStringLiteral("cmdVorgabe")),
                  [this] { Falle([this] { VorgabeWeitereSpeichern(plat::checkValue(chWeitere()) == 1); }); });
    connect(mnuReservierung, &QAction::triggered, this, [this] { ReservierungÖffnen(); });
    connect(mnuRechnung, &QAction::triggered, this, [this] {
        Falle([this] {
            qint32 id = zahlFeld("txtIDBelegungEinz");
            RechnungsübersichtÖffnen(id);
        });
    });
    connect(mnuZahlung, &QAction::triggered, this, [this] { Falle([this] { ZahlungsübersichtÖffnen(); }); });
    connect(mnuAlteRes, &QAction::triggered, this, [this] { Falle([this] { AlteReservierungenKorrigieren(); }); });

    // The reservations grid.
    plat::FlexGrid *g = belegung_;
    connect(g, &plat::FlexGrid::GotFocus, this, [this] { Falle([this] { ctrFlexBelegung_GotFocus(); }); });
    connect(g, &plat::FlexGrid::SelChange, this, [this] { Falle([this] { ctrFlexBelegung_SelChange(); }); });
    connect(g, &plat::FlexGrid::MouseDown, this,
            [this](int, int, double x, double y) { Falle([&] { ctrFlexBelegung_MouseDown(x, y); }); });
    connect(g, &plat::FlexGrid::MouseUp, this, [this](int, int, double, double) { Falle([this] { ctrFlexBelegung_MouseUp(); }); });
    connect(g, &plat::FlexGrid::MouseMove, this, [this](int, int, double, double y) {
        lbHilfe()->setText(kHilfeBelegung);
        mausBewegt(y);
    });
    connect(g, &plat::FlexGrid::DblClick, this, [this] { ReservierungÖffnen(); });
    connect(g, &plat::FlexGrid::KeyDown, this, [this](int &taste, int) {
        if (taste == kEingabetaste)
            ReservierungÖffnen();
    });
    reiterVerbinden();
}

Kontofenster::~Kontofenster() = default;

QLineEdit *Kontofenster::feld(const QString &name) const
{
    return form_.get<QLineEdit>(name);
}

QCheckBox *Kontofenster::chWeitere() const
{
    return form_.get<QCheckBox>(QStringLiteral("chWeitere"));
}

QLabel *Kontofenster::lbHilfe() const
{
    return form_.get<QLabel>(QStringLiteral("lbHilfe"));
}

QLabel *Kontofenster::lbCaption() const
{
    return form_.get<QLabel>(QStringLiteral("lbCaption"));
}

qint32 Kontofenster::zahlFeld(const char *name) const
{
    return Schlüsselwert(feld(QString::fromUtf8(name))->text());
}

void Kontofenster::feldSetzen(const char *name, const QString &text)
{
    plat::setText(feld(QString::fromUtf8(name)), text);
}

void Kontofenster::mausBewegt(double y)
{
    mausY_ = int(std::clamp(std::lround(y), -32768L, 32767L));
}

void Kontofenster::breitenSpeichern(const plat::FlexGrid &g)
{
    objSpalten().BreitenSpeichern(kFenster, FlexGitterBreiten(g));
}

bool Kontofenster::breitenGespeichert(const plat::FlexGrid &g)
{
    objSpalten().BreitenAbrufen(kFenster, FlexGitterBreiten(g));
    return SpaltenbreitenListe.size() - 1 != 0;
}

int Kontofenster::gespeicherteBreite(int c)
{
    return Schlüsselwert(SpaltenbreitenListe.value(c));
}

int Kontofenster::sortierspalte() const
{
    return zahlFeld("txtKESortMerken");
}

bool Kontofenster::absteigend() const
{
    return feld(QStringLiteral("txtKESortDesc"))->text() == QLatin1String("Ja");
}

void Kontofenster::gitterLesen(plat::FlexGrid &g, plat::FlexGridData &d, const Abfrage &a,
                               const std::function<void()> &danach)
{
    breitenSpeichern(g);
    d.setRecordSource(a.sql, a.werte);
    g.setRedraw(false);
    try {
        d.Refresh();
        if (danach)
            danach();
    } catch (...) {
        g.setRedraw(true);
        throw;
    }
    g.setRedraw(true);
}

// --- opening, tabs, closing ---------------------------------------------------------

void Kontofenster::Form_Load(qint32 IDAdresse, qint32 IDBelegung)
{
    idAdresse_ = IDAdresse;
    Falle([&] {
        feldSetzen("txtIDBelegungEinz", QString::number(IDBelegung));
        for (plat::FlexGridData *d : {&data1_, &dtaZAhlungOhne_, &dtaOffene_, &dtaBelegung_})
            d->setDatabase(&Hauptdatenbank);
        lbCaption()->setText(lbCaption()->text() + QChar(10) + QChar(13) + AdressBezeichnung(idAdresse_));
        mausY_ = 500;
        if (tab_->currentIndex() != 0)
            tab_->setCurrentIndex(0);
        feldSetzen("txtKESortMerken", QStringLiteral("0"));
        plat::setCheckValue(chWeitere(), VorgabeWeitereLesen() == 1 ? 1 : 0);
        RechnungsListeLeeren();
        feldSetzen("txtIDRechnung", RechnungenDerAdresse(idAdresse_));
        QString rechnungen = feld(QStringLiteral("txtIDRechnung"))->text();
        objRechnung().AlleRechnungenADR(rechnungen);
        FlexgridFüllenBelegung(zahlFeld("txtIDBelegungEinz"));
        MenüsFreigeben(false, false, true, false);
        TabStopNachTag(QString::number(tab_->currentIndex()), *this);
    });
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

void Kontofenster::ZeigenModal()
{
    std::exception_ptr fehler;
    if (BeimZeigen()) {
        QTimer::singleShot(0, this, [this, &fehler] {
            try {
                BeimZeigen()(*this);
            } catch (...) {
                fehler = std::current_exception();
            }
            if (isVisible())
                close();
        });
    }
    exec();
    if (fehler)
        std::rethrow_exception(fehler);
}

void Kontofenster::SSTab1_Click(int t)
{
    if (t != 0 && plat::checkValue(chWeitere()) == 1) {
        tab_->setCurrentIndex(0);
        if (!meldungGezeigt_) {
            plat::msgBox(QStringLiteral("Wenn auch weitere Personen angezeigt werden, können keine weiteren "
                                        "Registerkarten angezeigt werden."));
            meldungGezeigt_ = true;
        } else {
            meldungGezeigt_ = false;
        }
        return;
    }
    switch (t) {
    case 0:
        FlexgridFüllenBelegung(zahlFeld("txtIDBelegungEinz"));
        MenüsFreigeben(true, false, false, false);
        break;
    case 1: {
        RechnungsListeLeeren();
        feldSetzen("txtIDRechnung", RechnungenDerAdresse(idAdresse_));
        QString rechnungen = feld(QStringLiteral("txtIDRechnung"))->text();
        objRechnung().AlleRechnungenADR(rechnungen);
        FlexgridFüllenRechnungen(0);
        MenüsFreigeben(false, false, true, false);
        break;
    }
    case 2:
        FlexgridFüllenZahlungOhne(0);
        FlexgridFüllenZahlung(0);
        MenüsFreigeben(false, true, false, false);
        break;
    case 3:
        FlexgridFüllenOffene(zahlFeld("txtIDBelegungEinz"));
        MenüsFreigeben(false, false, true, true);
        break;
    default:
        break;
    }
    TabStopNachTag(QString::number(tab_->currentIndex()), *this);
}

void Kontofenster::chWeitere_Click()
{
    FlexgridFüllenBelegung(zahlFeld("txtIDBelegungEinz"));
    MenüsFreigeben(true, false, false, false);
}

void Kontofenster::MenüsFreigeben(bool Reservierung, bool Zahlung, bool Rechnung, bool AlteRes)
{
    plat::findMenuEntry(this, QStringLiteral("mnuReservierung"))->setEnabled(Reservierung);
    plat::findMenuEntry(this, QStringLiteral("mnuZahlung"))->setEnabled(Zahlung);
    plat::findMenuEntry(this, QStringLiteral("mnuRechnung"))->setEnabled(Rechnung);
    plat::findMenuEntry(this, QStringLiteral("mnuAlteRes"))->setEnabled(AlteRes);
}

void Kontofenster::reject()
{
    close();
}

void Kontofenster::closeEvent(QCloseEvent *event)
{
    Falle([this] { SpaltenbreitenAlleSpeichern(); });
    event->accept();
    QDialog::done(QDialog::Rejected);
}

void Kontofenster::SpaltenbreitenAlleSpeichern()
{
    for (const plat::FlexGrid *g : {zahlungMit_, offene_, rechnungen_, zahlungOhne_, belegung_})
        breitenSpeichern(*g);
}

// --- the windows opened from here ------------------------------------------------------

void Kontofenster::ReservierungÖffnen()
{
    Falle([this] {
        const bool warOffen = ReservierungOffen;
        const qint32 R = zahlFeld("txtIDBelegungEinz");
        if (R == 0)
            return;
        NeueReservierung = false;
        SpaltenbreitenAlleSpeichern();
        if (!warOffen) {
            frmReservierung &dialog = frmReservierung::Instanz();
            dialog.lnIdBelegung = R;
            dialog.ZeigenModal();
        } else {
            // A reservation dialog is open behind this window: a second one,
            // discarded afterwards; the first stays reported open.
            frmReservierung zweiter;
            zweiter.lnIdBelegung = R;
            zweiter.ZeigenModal();
        }
        feldSetzen("txtIDRechnung", RechnungenDerAdresse(idAdresse_));
        mausY_ = 500;
        if (tab_->currentIndex() == 0) {
            feldSetzen("txtIDBelegungEinz", QString::number(R));
            FlexgridFüllenBelegung(R);
        }
    });
}

void Kontofenster::AlteReservierungenKorrigieren()
{
    const qint32 behalten = offene_->Rows() > 1 ? Schlüsselwert(offene_->TextMatrix(offene_->Row(), 0)) : 0;
    clsADresse adresse;
    adresse.AlteReservierungenAendern(idAdresse_);
    if (offene_->Cols() > 1 && !dtaOffene_.recordSource().isEmpty())
        dtaOffene_.Refresh();
    OffenenPostenAuswählen(behalten);
}

void Kontofenster::BelegungenDerRechnung(qint32 idRechnung)
{
    qint32 belegung = objRechnung().IDBelegungFindenVOnIDRechnung(idRechnung);
    feldSetzen("txtAlleBelegungen", objRechnung().AlleBelegungenAufListen(belegung, 0));
}

// --- row selection ---------------------------------------------------------------------

int Kontofenster::ZeileAuswählen(plat::FlexGrid &g, qint32 ID, const Zeilenauswahl &a)
{
    return GitterzeileWählen(g, ID, a.spalte, a.bisSpalte, a.abZeilen);
}

void Kontofenster::BelegungAuswählen(qint32 ID)
{
    const int r = ZeileAuswählen(*belegung_, ID, kBelegungWahl);
    feldSetzen("txtIDBelegungEinz", r == 0 ? QStringLiteral("0") : belegung_->TextMatrix(r, 0));
}

void Kontofenster::ZahlungMitAuswählen(qint32 IDZahlung)
{
    plat::FlexGrid &g = *zahlungMit_;
    const int r = ZeileAuswählen(g, IDZahlung, kZahlungMitWahl);
    if (r == 0) {
        for (const char *name : {"txtIDZahlungMit", "txtIdrechnungEinz", "txtIDBelegungEinz", "txtAlleBelegungen"})
            feldSetzen(name, QStringLiteral("0"));
    } else {
        feldSetzen("txtIDZahlungMit", g.TextMatrix(r, 0));
        feldSetzen("txtIdrechnungEinz", g.TextMatrix(r, 1));
        feldSetzen("txtIDBelegungEinz", g.TextMatrix(r, 10));
        BelegungenDerRechnung(zahlFeld("txtIdrechnungEinz"));
    }
    feldSetzen("txtSumZahlungRechnung", betragText(spaltensumme(g, 6)));
}

void Kontofenster::ZahlungOhneAuswählen(qint32 IDZahlung)
{
    plat::FlexGrid &g = *zahlungOhne_;
    const int r = ZeileAuswählen(g, IDZahlung, kZahlungOhneWahl);
    feldSetzen("txtIDZahlungOhne", r == 0 ? QStringLiteral("0") : g.TextMatrix(r, 0));
    feldSetzen("txtIDBelegungEinz", r == 0 ? QStringLiteral("0") : g.TextMatrix(r, 8));
    feldSetzen("txtIDZahlungMit", QStringLiteral("0"));
    feldSetzen("txtIdrechnungEinz", QStringLiteral("0"));
    feldSetzen("txtSumZahlungOhne", betragText(spaltensumme(g, 4)));
}

void Kontofenster::OffenenPostenAuswählen(qint32 ID)
{
    plat::FlexGrid &g = *offene_;
    const int r = ZeileAuswählen(g, ID, kOffeneWahl);
    if (r == 0)
        feldSetzen("txtIDBelegungEinz", QStringLiteral("0"));
    else if (g.TextMatrix(r, 1) == QLatin1String("Reservierung"))
        feldSetzen("txtIDBelegungEinz", g.TextMatrix(r, 0));
    else
        feldSetzen("txtIDBelegungEinz",
                   QString::number(objRechnung().IDBelegungFinden(Schlüsselwert(g.TextMatrix(r, 0)))));
    // The sum of the amounts the list shows (column 12), not of the hidden
    // unrounded ones.
    feldSetzen("txtSumOffenPosten", betragText(spaltensumme(g, 12)));
}

// --- the reservations tab --------------------------------------------------------------

void Kontofenster::FlexgridFüllenBelegung(qint32 ID)
{
    plat::FlexGrid &g = *belegung_;
    gitterLesen(g, dtaBelegung_, BelegungsAbfrage(idAdresse_, plat::checkValue(chWeitere()) == 1,
                                               BelegungsSortierung(sortierspalte(), absteigend())),
                [this] { AngeboteKennzeichnen(); });
    g.setRedraw(false);
    if (g.Rows() > 1) {
        const bool gespeichert = breitenGespeichert(g);
        for (int c = 0; c <= 12; ++c)
            g.setColWidth(c, c == 0 ? 0 : gespeichert ? gespeicherteBreite(c) : kBelegungsbreiten[c]);
        for (int c = 13; c <= 16 && c < g.Cols(); ++c)
            g.setColWidth(c, 0);
        g.setColAlignment(11, plat::FlexGrid::flexAlignRightCenter);
        g.setColAlignment(12, plat::FlexGrid::flexAlignRightCenter);
        g.setColAlignment(9, plat::FlexGrid::flexAlignLeftCenter);
        g.setColAlignment(10, plat::FlexGrid::flexAlignLeftCenter);
        g.setTextMatrix(0, 6, QStringLiteral("Bis"));
        g.setRedraw(true);
        BelegungAuswählen(ID);
    } else {
        g.setColWidth(0, 0);
        g.setColWidth(1, 0);
    }
    g.setRedraw(true);
}

void Kontofenster::AngeboteKennzeichnen()
{
    plat::FlexGrid &g = *belegung_;
    QList<qint32> ids;
    for (int r = 1; r < g.Rows(); ++r)
        ids << Schlüsselwert(g.TextMatrix(r, 0));
    const QSet<qint32> angebote = AngeboteUnter(ids);
    plat::markProgramTexts(&g, {QStringLiteral("Ja"), QStringLiteral("Nein")});
    // The sum of the prices the list shows (column 12).
    qint64 summe = 0;
    for (int r = 1; r < g.Rows(); ++r) {
        if (angebote.contains(ids[r - 1])) {
            g.setTextMatrix(r, 1, QStringLiteral("Ja"));
        } else {
            g.setTextMatrix(r, 1, QStringLiteral("Nein"));
            summe += InCent(betragAus(g.TextMatrix(r, 12)));
        }
    }
    feldSetzen("txtSumBelegungen", betragText(AusCent(summe)));
}

void Kontofenster::ctrFlexBelegung_GotFocus()
{
    feldSetzen("txtKESortMerken", QStringLiteral("0"));
    mausY_ = 500;
    ctrFlexBelegung_SelChange();
}

void Kontofenster::ctrFlexBelegung_SelChange()
{
    if (mausY_ < kKopfhöhe)
        return;
    const plat::FlexGrid &g = *belegung_;
    feldSetzen("txtIDBelegungEinz", g.Rows() > 1 ? g.TextMatrix(g.Row(), 0) : QStringLiteral("0"));
}

void Kontofenster::ctrFlexBelegung_MouseDown(double X, double Y)
{
    const qint32 vorbereitet = zahlFeld("txtIDBelegungEinz");
    if (Y >= kKopfhöhe) {
        sortierID_ = 0;
        return;
    }
    // The column under the pointer; the two prices sort by their numbers in
    // the hidden columns 13 and 14.
    const plat::FlexGrid &g = *belegung_;
    int c = 0;
    if (g.Cols() > 12 && X >= g.ColPos(12)) {
        c = 14;
    } else {
        for (int k = 0; k <= 12 && k < g.Cols(); ++k) {
            if (g.ColPos(k) > X)
                break;
            c = k;
        }
        if (c == 11)
            c = 13;
    }
    sortierspalteWählen(c, vorbereitet);
}

void Kontofenster::sortierspalteWählen(int c, qint32 gemerkt)
{
    QLineEdit *merken = feld(QStringLiteral("txtKESortMerken"));
    QLineEdit *absteigend = feld(QStringLiteral("txtKESortDesc"));
    if (c != Schlüsselwert(merken->text())) {
        plat::setText(merken, QString::number(c));
        plat::setText(absteigend, QStringLiteral("Nein"));
    } else {
        plat::setText(absteigend, absteigend->text() == QLatin1String("Nein") ? QStringLiteral("Ja") : QStringLiteral("Nein"));
    }
    sortierID_ = gemerkt;
}

void Kontofenster::ctrFlexBelegung_MouseUp()
{
    if (sortierID_ != 0)
        FlexgridFüllenBelegung(sortierID_);
}

// --- the invoices tab ------------------------------------------------------------------

void Kontofenster::reiterVerbinden()
{
    plat::FlexGrid *r = rechnungen_;
    connect(r, &plat::FlexGrid::GotFocus, this, [this] { Falle([this] { ctrFlexRechnungen_GotFocus(); }); });
    connect(r, &plat::FlexGrid::SelChange, this, [this] { Falle([this] { ctrFlexRechnungen_SelChange(); }); });
    auto rechnungÖffnen = [this] {
        qint32 id = zahlFeld("txtIDBelegungEinz");
        RechnungsübersichtÖffnen(id);
    };
    connect(r, &plat::FlexGrid::DblClick, this, rechnungÖffnen);
    connect(r, &plat::FlexGrid::KeyDown, this, [rechnungÖffnen](int &taste, int) {
        if (taste == kEingabetaste)
            rechnungÖffnen();
    });
    connect(r, &plat::FlexGrid::MouseMove, this, [this](int, int, double, double y) {
        lbHilfe()->setText(kHilfeRechnungen);
        mausBewegt(y);
    });

    plat::FlexGrid *o = offene_;
    connect(o, &plat::FlexGrid::MouseDown, this,
            [this](int, int, double x, double y) { Falle([&] { flexOffene_MouseDown(x, y); }); });
    connect(o, &plat::FlexGrid::MouseUp, this, [this](int, int, double, double) {
        Falle([this] {
            if (sortierID_ != 0)
                FlexgridFüllenOffene(sortierID_);
        });
    });
    connect(o, &plat::FlexGrid::SelChange, this, [this] { Falle([this] { flexOffene_SelChange(); }); });
    connect(o, &plat::FlexGrid::DblClick, this, [this] { OffenenPostenAbrechnen(); });
    connect(o, &plat::FlexGrid::KeyDown, this, [this](int &taste, int) {
        if (taste == kEingabetaste)
            OffenenPostenAbrechnen();
    });
    connect(o, &plat::FlexGrid::MouseMove, this, [this](int, int, double, double y) {
        lbHilfe()->setText(kHilfeOffene);
        mausBewegt(y);
    });

    for (bool mit : {true, false}) {
        plat::FlexGrid *z = mit ? zahlungMit_ : zahlungOhne_;
        connect(z, &plat::FlexGrid::GotFocus, this, [this, mit] { Falle([&] { zahlung_GotFocus(mit); }); });
        connect(z, &plat::FlexGrid::SelChange, this, [this, mit] { Falle([&] { zahlung_SelChange(mit); }); });
        connect(z, &plat::FlexGrid::MouseDown, this,
                [this, mit](int, int, double x, double y) { Falle([&] { zahlung_MouseDown(mit, x, y); }); });
        connect(z, &plat::FlexGrid::MouseUp, this, [this, mit](int, int, double, double) {
            Falle([&] {
                if (sortierID_ == 0)
                    return;
                if (mit)
                    FlexgridFüllenZahlung(sortierID_);
                else
                    FlexgridFüllenZahlungOhne(sortierID_);
            });
        });
        connect(z, &plat::FlexGrid::MouseMove, this, [this, mit](int, int, double, double y) {
            lbHilfe()->setText(mit ? kHilfeZahlungMit : kHilfeZahlungOhne);
            mausBewegt(y);
        });
        // The grid without invoice opens the payment window only for a payment.
        auto öffnen = [this, z, mit] {
            if (mit || z->Rows() > 1)
                ZahlungsübersichtÖffnen();
        };
        connect(z, &plat::FlexGrid::DblClick, this, öffnen);
        connect(z, &plat::FlexGrid::KeyDown, this, [öffnen](int &taste, int) {
            if (taste == kEingabetaste)
                öffnen();
        });
    }
}

void Kontofenster::FlexgridFüllenRechnungen(qint32 ID)
{
    plat::FlexGrid &g = *rechnungen_;
    if (g.Cols() == 5)
        breitenSpeichern(g);
    g.setRedraw(false);
    g.Clear();
    g.setRows(1);
    g.setFormatString(QStringLiteral("<ID |<Re-Nummer |>Datum |>Summe|<Adresse "));
    g.setCols(5);
    const bool gespeichert = breitenGespeichert(g);
    for (int c = 0; c < 5; ++c)
        g.setColWidth(c, c == 0 ? 0 : gespeichert ? gespeicherteBreite(c) : c == 2 ? BanddatumBreite(g) : kRechnungsbreiten[c]);
    g.setColAlignment(3, plat::FlexGrid::flexAlignRightCenter);
    Bandsummen summen;
    try {
        summen = RechnungsbänderFüllen(g, QStringLiteral("dd.mm.yy"));
    } catch (...) {
        g.setRedraw(true);
        throw;
    }
    g.setRedraw(true);
    feldSetzen("txtSumRechnung", betragText(summen.rechnungen));
    feldSetzen("txtSumZahlRechnung", betragText(summen.zahlungen));
    feldSetzen("txtDiffRechZahl", betragText(summen.rechnungen - summen.zahlungen));
    RechnungAuswählen(ID);
}

void Kontofenster::RechnungAuswählen(qint32 ID)
{
    plat::FlexGrid &g = *rechnungen_;
    const int r = ZeileAuswählen(g, ID, kRechnungWahl);
    if (r == 0) {
        for (const char *name : {"txtIdrechnungEinz", "txtIDBelegungEinz", "txtAlleBelegungen"})
            feldSetzen(name, QStringLiteral("0"));
        return;
    }
    feldSetzen("txtIdrechnungEinz", g.TextMatrix(r, 0));
    const qint32 nummer = zahlFeld("txtIdrechnungEinz");
    feldSetzen("txtIDBelegungEinz", QString::number(objRechnung().IDBelegungFindenVOnIDRechnung(nummer)));
    BelegungenDerRechnung(nummer);
}

void Kontofenster::ctrFlexRechnungen_GotFocus()
{
    feldSetzen("txtKESortMerken", QStringLiteral("0"));
    mausY_ = 500;
    ctrFlexRechnungen_SelChange();
}

void Kontofenster::ctrFlexRechnungen_SelChange()
{
    const plat::FlexGrid &g = *rechnungen_;
    if (g.Rows() <= 1) {
        feldSetzen("txtAlleBelegungen", QStringLiteral("0"));
        feldSetzen("txtIdrechnungEinz", QStringLiteral("0"));
        return;
    }
    // The band's first row names the invoice; the highlight stays.
    const int r = g.Row();
    const int erste = r % 3 == 0 ? r - 2 : (r + 1) % 3 == 0 ? r - 1 : r;
    feldSetzen("txtIdrechnungEinz", QString::number(Schlüsselwert(g.TextMatrix(erste, 0))));
    const qint32 nummer = zahlFeld("txtIdrechnungEinz");
    BelegungenDerRechnung(nummer);
    feldSetzen("txtIDBelegungEinz", QString::number(objRechnung().IDBelegungFindenVOnIDRechnung(nummer)));
}

void Kontofenster::RechnungsübersichtÖffnen(qint32 &IDBelegung)
{
    Falle([&] {
        const bool offenePosten = tab_->currentIndex() == 3;
        if (offenePosten) {
            if (IDBelegung == 0)
                return;
        } else {
            if (zahlFeld("txtIdrechnungEinz") == 0)
                return;
            if (IDBelegung == 0)
                IDBelegung = objRechnung().IDBelegungFindenVOnIDRechnung(zahlFeld("txtIdrechnungEinz"));
        }
        frmRechnungPo &fenster = frmRechnungPo::Instanz();
        // The invoice window this window was opened from is left as it is.
        if (fenster.Angezeigt()) {
            plat::msgBox(kRechnungsformularOffen, plat::vbInformation, FensterTitel);
            return;
        }
        fenster.Ist_Angebot = false;
        fenster.IDBelegung = IDBelegung;
        const qint32 gewählt = zahlFeld("txtIdrechnungEinz");
        fenster.Laden();
        SpaltenbreitenAlleSpeichern();
        try {
            fenster.ZeigenModal();
        } catch (const plat::VbError &e) {
            if (e.number() != 400)
                throw;
            plat::msgBox(kRechnungsformularOffen, plat::vbInformation, FensterTitel);
            return;
        }
        if (tab_->currentIndex() == 1) {
            feldSetzen("txtIDRechnung", RechnungenDerAdresse(idAdresse_));
            RechnungsListeLeeren();
            QString rechnungen = feld(QStringLiteral("txtIDRechnung"))->text();
            objRechnung().AlleRechnungenADR(rechnungen);
            FlexgridFüllenRechnungen(gewählt);
        }
    });
}

// --- the open-items tab ----------------------------------------------------------------

void Kontofenster::FlexgridFüllenOffene(qint32 ID)
{
    plat::FlexGrid &g = *offene_;
    gitterLesen(g, dtaOffene_, OffeneAbfrage(idAdresse_, OffeneSortierung(sortierspalte(), absteigend())));
    g.setRedraw(false);
    if (g.Rows() > 1) {
        const bool gespeichert = breitenGespeichert(g);
        for (int c = 2; c <= 12; ++c)
            g.setColWidth(c, gespeichert ? gespeicherteBreite(c) : 1000);
        for (int c : {0, 1, 13, 14, 15, 16})
            if (c < g.Cols())
                g.setColWidth(c, 0);
        offeneKopfSetzen();
    } else {
        g.setColWidth(0, 0);
        if (g.Cols() > 1)
            g.setColWidth(1, 0);
    }
    g.setRedraw(true);
    OffenenPostenAuswählen(ID);
}

void Kontofenster::offeneKopfSetzen()
{
    plat::FlexGrid &g = *offene_;
    if (g.Cols() <= 12)
        return;
    g.setTextMatrix(0, 8, QStringLiteral("Bis"));
    g.setColAlignment(9, plat::FlexGrid::flexAlignLeftCenter);
    g.setColAlignment(10, plat::FlexGrid::flexAlignLeftCenter);
    g.setColAlignment(11, plat::FlexGrid::flexAlignRightCenter);
    g.setColAlignment(12, plat::FlexGrid::flexAlignRightCenter);
}

qint32 Kontofenster::offeneBelegung(int r) const
{
    const plat::FlexGrid &g = *offene_;
    const qint32 n = Schlüsselwert(g.TextMatrix(r, 0));
    return g.TextMatrix(r, 1) == QLatin1String("Reservierung") ? n : objRechnung().IDBelegungFinden(n);
}

void Kontofenster::flexOffene_MouseDown(double X, double Y)
{
    if (Y >= kKopfhöhe) {
        sortierID_ = 0;
        return;
    }
    // Right of column 12's left edge the total, exactly on it 0; the unit
    // price sorts by its number in column 13.
    const plat::FlexGrid &g = *offene_;
    int c = 0;
    if (g.Cols() > 12 && X > g.ColPos(12)) {
        c = 14;
    } else {
        for (int k = 0; k <= 12 && k < g.Cols(); ++k) {
            if (g.ColPos(k) > X) {
                c = k - 1;
                break;
            }
        }
        if (c == 11)
            c = 13;
    }
    sortierspalteWählen(c, zahlFeld("txtIDBelegungEinz"));
}

void Kontofenster::flexOffene_SelChange()
{
    if (mausY_ < kKopfhöhe)
        return;
    const plat::FlexGrid &g = *offene_;
    feldSetzen("txtIDBelegungEinz", g.Rows() > 1 ? QString::number(offeneBelegung(g.Row())) : QStringLiteral("0"));
}

void Kontofenster::OffenenPostenAbrechnen()
{
    Falle([this] {
        plat::FlexGrid &g = *offene_;
        if (g.Rows() <= 1)
            return;
        const qint32 n = Schlüsselwert(g.TextMatrix(g.Row(), 0));
        qint32 belegung = offeneBelegung(g.Row());
        RechnungsübersichtÖffnen(belegung);
        dtaOffene_.Refresh();
        OffenenPostenAuswählen(n);
        if (g.Rows() > 1)
            offeneKopfSetzen();
    });
}

// --- the payments tab ------------------------------------------------------------------

void Kontofenster::FlexgridFüllenZahlung(qint32 ID)
{
    plat::FlexGrid &g = *zahlungMit_;
    const QString sortierung = ZahlungMitSortierung(sortierspalte(), absteigend());
    if (feld(QStringLiteral("txtIDRechnung"))->text().isEmpty())
        feldSetzen("txtIDRechnung", QStringLiteral("0"));
    gitterLesen(g, data1_, ZahlungMitAbfrage(feld(QStringLiteral("txtIDRechnung"))->text(), sortierung));
    if (g.Rows() > 1) {
        const bool gespeichert = breitenGespeichert(g);
        for (int c = 0; c <= 9; ++c)
            g.setColWidth(c, c <= 1 ? 0 : gespeichert ? gespeicherteBreite(c) : kZahlungMitBreiten[c]);
        g.setColWidth(10, 0);
        g.setColWidth(11, 0);
        g.setColAlignment(6, plat::FlexGrid::flexAlignRightCenter);
        ZahlungMitAuswählen(ID);
    } else {
        for (int c : {0, 1, 10, 11})
            g.setColWidth(c, 0);
    }
}

void Kontofenster::FlexgridFüllenZahlungOhne(qint32 ID)
{
    plat::FlexGrid &g = *zahlungOhne_;
    gitterLesen(g, dtaZAhlungOhne_, ZahlungOhneAbfrage(idAdresse_, ZahlungOhneSortierung(sortierspalte(), absteigend())));
    if (g.Rows() > 1) {
        const bool gespeichert = breitenGespeichert(g);
        for (int c = 0; c <= 7; ++c)
            g.setColWidth(c, c == 0 ? 0 : gespeichert ? gespeicherteBreite(c) : kZahlungOhneBreiten[c]);
        g.setColWidth(8, 0);
        g.setColWidth(9, 0);
        g.setColAlignment(4, plat::FlexGrid::flexAlignRightCenter);
        g.setColAlignment(3, plat::FlexGrid::flexAlignLeftCenter);
        ZahlungOhneAuswählen(ID);
    } else {
        for (int c : {0, 8, 9})
            g.setColWidth(c, 0);
    }
}

void Kontofenster::zahlung_GotFocus(bool mitRechnung)
{
    (mitRechnung ? zahlungMit_ : zahlungOhne_)->setBackColorBkg(kAktiverRahmen);
    (mitRechnung ? zahlungOhne_ : zahlungMit_)->setBackColorBkg(kArbeitsbereich);
    feldSetzen("txtKESortMerken", QStringLiteral("0"));
    mausY_ = 500;
    zahlung_SelChange(mitRechnung);
}

void Kontofenster::zahlung_SelChange(bool mitRechnung)
{
    if (mausY_ < kKopfhöhe)
        return;
    if (mitRechnung) {
        const plat::FlexGrid &g = *zahlungMit_;
        if (g.Rows() > 1) {
            const int r = g.Row();
            feldSetzen("txtIDZahlungMit", g.TextMatrix(r, 0));
            feldSetzen("txtIdrechnungEinz", QString::number(Schlüsselwert(g.TextMatrix(r, 1))));
            feldSetzen("txtIDBelegungEinz", g.TextMatrix(r, 10));
            BelegungenDerRechnung(zahlFeld("txtIdrechnungEinz"));
        } else {
            for (const char *name : {"txtIDZahlungMit", "txtAlleBelegungen", "txtIdrechnungEinz", "txtIDBelegungEinz"})
                feldSetzen(name, QStringLiteral("0"));
        }
        feldSetzen("txtIDZahlungOhne", QStringLiteral("0"));
    } else {
        const plat::FlexGrid &g = *zahlungOhne_;
        const bool zeilen = g.Rows() > 1;
        feldSetzen("txtIDZahlungOhne", zeilen ? g.TextMatrix(g.Row(), 0) : QStringLiteral("0"));
        feldSetzen("txtIDBelegungEinz", zeilen ? g.TextMatrix(g.Row(), 8) : QStringLiteral("0"));
        feldSetzen("txtIDZahlungMit", QStringLiteral("0"));
        feldSetzen("txtIdrechnungEinz", QStringLiteral("0"));
    }
}

void Kontofenster::zahlung_MouseDown(bool mitRechnung, double X, double Y)
{
    const qint32 gemerkt = zahlFeld(mitRechnung ? "txtIDZahlungMit" : "txtIDZahlungOhne");
    if (Y >= kKopfhöhe) {
        sortierID_ = 0;
        return;
    }
    const plat::FlexGrid &g = mitRechnung ? *zahlungMit_ : *zahlungOhne_;
    const int letzte = mitRechnung ? 9 : 7;
    int c = letzte;
    for (int i = 0; i <= letzte && i < g.Cols(); ++i) {
        if (g.ColPos(i) > X) {
            c = i - 1;
            break;
        }
    }
    sortierspalteWählen(c, gemerkt);
}

void Kontofenster::ZahlungsübersichtÖffnen()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto normal = [] {
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    };
    Falle([&] {
        // A field that holds no number counts as no selection.
        const qint32 M = zahlFeld("txtIDZahlungMit");
        const qint32 O = zahlFeld("txtIDZahlungOhne");
        if (feld(QStringLiteral("txtIDBelegungEinz"))->text().isEmpty())
            feldSetzen("txtIDBelegungEinz", QStringLiteral("0"));
        qint32 belegung = zahlFeld("txtIDBelegungEinz");
        if (belegung != 0) {
            ZahlungIDListe = objRechnung().AlleBelegungenAufListen(belegung, 0);
            ZahlungMerker2 = true;
            ZahlungModus = QStringLiteral("IDBelegung");
            normal();
            ZahlungMerker1 = M != 0 ? M : O;
            SpaltenbreitenAlleSpeichern();
            frmZahlung::Instanz().ZeigenModal();
        }
        ZahlungenAktualisieren(O, M);
    });
    normal();
}

void Kontofenster::ZahlungenAktualisieren(qint32 IDOhne, qint32 IDMit)
{
    const auto neuLesen = [](plat::FlexGridData &d) {
        if (!d.recordSource().isEmpty())
            d.Refresh();
    };
    if (IDOhne != 0) {
        neuLesen(dtaZAhlungOhne_);
        ZahlungOhneAuswählen(IDOhne);
        neuLesen(data1_);
    } else {
        neuLesen(dtaZAhlungOhne_);
        neuLesen(data1_);
    }
    if (zahlungMit_->Cols() > 6)
        zahlungMit_->setColAlignment(6, plat::FlexGrid::flexAlignRightCenter);
    if (IDOhne == 0)
        ZahlungMitAuswählen(IDMit);
}

// --- the showing behind frmZahlungAdr ---------------------------------------------------

void KontofensterEinrichten()
{
    frmZahlungAdr::Anzeige() = [](frmZahlungAdr &f) {
        Kontofenster fenster;
        fenster.Form_Load(f.IDAdresse, f.IDBelegung);
        fenster.ZeigenModal();
    };
}

} // namespace stavenor
