// The payment window.
#include "main/payments/frmzahlung.h"

#include "common/datumstext.h"
#include "data/katalog.h"

#include "main/invoicing/idliste.h"
#include "main/invoicing/rechnungsbaender.h"
#include "main/invoicing/rechnungslisten.h"
#include "main/payments/zahlungsatz.h"
#include "main/startup/clsspalten.h"
#include "main/startup/datumpruefen.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/gitterzeile.h"
#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsobjekt.h"
#include "main/startup/zahlungsfenster.h"

#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/heute.h"
#include "platform/core/vbformat.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/controlstate.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

namespace stavenor {

namespace {

const QString kFenster = QStringLiteral("frmZahlung");
constexpr int kEingabetaste = 13;
constexpr int kF2 = 113;
constexpr int kRücktaste = 8;

const QString kHilfeRechnungen =
    QStringLiteral("Übersicht der bisher erstellten Rechnungen für die oben angegebenen Zimmer.") + QChar(13)
    + QStringLiteral("Durch Doppelklick in den Bereich einer Rechnung werden die Daten der fehlenden Zahlung in die "
                     "Eingabefelder gefüllt.");
const QString kHilfeZahlungen =
    QStringLiteral("Durch Klicken in eine Zeile werden die Daten zur Bearbeitung in die Eingabefelder gefüllt.") + QChar(13)
    + QStringLiteral("Durch Klicken in die Spaltenüberschrift werden die Daten abwechselnd aufsteigend und absteigend "
                     "sortiert.");

// Default widths of the payments grid's ten columns and of the invoice grid's five.
constexpr int kZahlungsbreiten[10] = {0, 0, 1200, 1200, 800, 800, 800, 800, 2000, 0};
// The date column (2) takes what the bands' own texts need (BanddatumBreite).
constexpr int kRechnungsbreiten[5] = {0, 1200, 1200, 1200, 1500};

bool Falle(const std::function<void()> &f)
{
    return MitFehlerfalle(f);
}

qint32 zahl(const QString &text)
{
    return Schlüsselwert(text);
}

QString betragText(double betrag)
{
    return plat::Format(betrag, QStringLiteral("#,##0.00"));
}

QList<plat::ControlSpec> steuerelemente()
{
    using K = plat::ControlKind;
    return {
        {QStringLiteral("lbCaption"), K::Label, QStringLiteral("Zahlungen und Rechnungen"), {120, 60, 6000, 375}},
        {QStringLiteral("Label1"), K::Label, QStringLiteral("Für folgende Zimmer:"), {120, 510, 1980, 255}},
        {QStringLiteral("txtKERechnung"), K::TextBox, QString(), {2160, 480, 8640, 315}},
        {QStringLiteral("cmdWarnung"), K::CommandButton,
         QStringLiteral("Es existieren noch nicht abgerechnete Zusatzposten für diese Reservierung"),
         {120, 870, 10680, 345}, -1, {}, {}, -1, false},
        {QStringLiteral("Frame1"), K::Frame, QStringLiteral("Zimmer"), {120, 1290, 3300, 735}},
        {QStringLiteral("Label7"), K::Label, QStringLiteral("Zimmer* "), {120, 330, 900, 255}, -1, {}, QStringLiteral("Frame1")},
        {QStringLiteral("cboZimmer"), K::ComboBox, QString(), {1020, 300, 2160, 315}, 1, {}, QStringLiteral("Frame1")},
        {QStringLiteral("Frame3"), K::Frame, QStringLiteral("Rechnung"), {3540, 1290, 7260, 735}},
        {QStringLiteral("Label8"), K::Label, QStringLiteral("Rechnung "), {120, 330, 900, 255}, -1, {}, QStringLiteral("Frame3")},
        {QStringLiteral("cboRechnung"), K::ComboBox, QString(), {1020, 300, 1800, 315}, 2, {}, QStringLiteral("Frame3")},
        {QStringLiteral("txtRechnungsAdresse"), K::TextBox, QString(), {2940, 300, 4200, 315}, -1, {},
         QStringLiteral("Frame3")},
        {QStringLiteral("frDaten"), K::Frame, QString(), {120, 2130, 10680, 1455}},
        {QStringLiteral("Label2"), K::Label, QStringLiteral("Zahldatum* "), {120, 240, 1200, 255}, -1, {}, QStringLiteral("frDaten")},
        {QStringLiteral("txtZahlDatum"), K::TextBox, QString(), {120, 495, 1200, 315}, 3, {}, QStringLiteral("frDaten")},
        {QStringLiteral("Label3"), K::Label, QStringLiteral("Betrag* "), {1440, 240, 1200, 255}, -1, {}, QStringLiteral("frDaten")},
        {QStringLiteral("txtPreis"), K::TextBox, QString(), {1440, 495, 1200, 315}, 4, {}, QStringLiteral("frDaten")},
        {QStringLiteral("Label4"), K::Label, QStringLiteral("Zahlart* "), {2760, 240, 1800, 255}, -1, {}, QStringLiteral("frDaten")},
        {QStringLiteral("cboZahlart"), K::ComboBox, QString(), {2760, 495, 1800, 315}, 5, {}, QStringLiteral("frDaten")},
        {QStringLiteral("Label5"), K::Label, QStringLiteral("Bezahlt als "), {4680, 240, 1800, 255}, -1, {},
         QStringLiteral("frDaten")},
        {QStringLiteral("cboWasBezahlt"), K::ComboBox, QStringLiteral("Gesamtzahlung"), {4680, 495, 1800, 315}, 6, {},
         QStringLiteral("frDaten")},
        {QStringLiteral("Label6"), K::Label, QStringLiteral("Bemerkung "), {6600, 240, 3960, 255}, -1, {},
         QStringLiteral("frDaten")},
        {QStringLiteral("txtBemerkung"), K::MultiLineBox, QString(), {6600, 495, 3960, 855}, 7, {}, QStringLiteral("frDaten")},
        {QStringLiteral("CmdNeueDaten"), K::CommandButton, QStringLiteral("&Neue Zahlung"), {120, 3690, 1800, 375}, 8},
        {QStringLiteral("cmdSpeichern"), K::CommandButton, QStringLiteral("&Speichern"), {2040, 3690, 1500, 375}, 9},
        {QStringLiteral("cmdLöschen"), K::CommandButton, QStringLiteral("Zahlung &löschen"), {3660, 3690, 1800, 375}, 10},
        {QStringLiteral("lbStatus"), K::Label, QStringLiteral("Eingabe einer neuen Zahlung"), {5580, 3690, 4560, 375}},
        {QStringLiteral("cmdSchliessen"), K::CommandButton, QStringLiteral("X"), {10305, 3690, 495, 375}, 11},
        {QStringLiteral("Label9"), K::Label, QStringLiteral("Rechnungen"), {120, 4170, 3000, 255}},
        {QStringLiteral("Label10"), K::Label, QStringLiteral("Zahlungen"), {120, 6150, 3000, 255}},
        {QStringLiteral("FramHilfe"), K::Frame, QStringLiteral("Hilfe"), {120, 8490, 10680, 855}},
        {QStringLiteral("lbHilfe"), K::Label, QString(), {120, 240, 10440, 555}, -1, {}, QStringLiteral("FramHilfe")},
        // The window's state, in hidden text boxes.
        {QStringLiteral("txtID"), K::TextBox, QString(), {0, 0, 600, 315}, -1, {}, {}, -1, false},
        {QStringLiteral("txtKESchliessenMeldung"), K::TextBox, QStringLiteral("0"), {0, 0, 600, 315}, -1, {}, {}, -1, false},
        {QStringLiteral("txtKEIDBelegungen"), K::TextBox, QString(), {0, 0, 600, 315}, -1, {}, {}, -1, false},
        {QStringLiteral("txtKESortMerken"), K::TextBox, QString(), {0, 0, 600, 315}, -1, {}, {}, -1, false},
        {QStringLiteral("txtKESortDesc"), K::TextBox, QStringLiteral("Nein"), {0, 0, 600, 315}, -1, {}, {}, -1, false},
    };
}

} // namespace

ZahlungsfensterWerte &Fensterwerte()
{
    static ZahlungsfensterWerte werte;
    return werte;
}

std::function<void(ZahlungsFenster &)> &ZahlungsFenster::BeimZeigen()
{
    static std::function<void(ZahlungsFenster &)> f;
    return f;
}

// --- building ------------------------------------------------------------------

ZahlungsFenster::ZahlungsFenster(QWidget *parent)
    : QDialog(parent), menu_(new QMenuBar(this)), inhalt_(new QWidget(this)), rechnungen_(new plat::FlexGrid),
      zahlungen_(new plat::FlexGrid), data1_(*zahlungen_)
{
    setObjectName(kFenster);
    setWindowTitle(QStringLiteral("Zahlungen und Rechnungen"));
    setModal(true);

    QMenu *mnuDatei = plat::addMenu(menu_, QStringLiteral("mnuDatei"), QStringLiteral("&Datei"));
    QAction *mnuNeu = plat::addMenuEntry(mnuDatei, QStringLiteral("mnuNeu"), QStringLiteral("&Neu"));
    QAction *mnuSpeichern = plat::addMenuEntry(mnuDatei, QStringLiteral("mnuSpeichern"), QStringLiteral("&Speichern"));
    mnuDatei->addSeparator()->setObjectName(QStringLiteral("mnuTeilung"));
    QAction *mniSchliessen = plat::addMenuEntry(mnuDatei, QStringLiteral("mniSchliessen"), QStringLiteral("Schli&eßen"));
    QMenu *mnuBearbeiten = plat::addMenu(menu_, QStringLiteral("mnuBearbeiten"), QStringLiteral("&Bearbeiten"));
    QAction *mnuLoeschen = plat::addMenuEntry(mnuBearbeiten, QStringLiteral("mnuLoeschen"), QStringLiteral("Zahlung &Löschen"));

    const int menüHöhe = menu_->sizeHint().height();
    form_ = plat::buildForm(inhalt_, steuerelemente());
    plat::setTwipsRect(inhalt_, {0, 0, 10920, 9450});
    inhalt_->move(0, menüHöhe);
    menu_->setGeometry(0, 0, inhalt_->width(), menüHöhe);
    setFixedSize(inhalt_->width(), menüHöhe + inhalt_->height());

    QFont groß = lbStatus()->font();
    groß.setBold(true);
    groß.setPointSizeF(groß.pointSizeF() * 1.3);
    steuerelement(QStringLiteral("lbCaption"))->setFont(groß);
    lbHilfe()->setWordWrap(true);
    lbHilfe()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbStatus()->setAlignment(Qt::AlignCenter);
    plat::setLocked(feld(QStringLiteral("txtKERechnung")), true);
    plat::setLocked(feld(QStringLiteral("txtRechnungsAdresse")), true);
    plat::setTabStop(feld(QStringLiteral("txtKERechnung")), false);
    auto *warnung = knopf(QStringLiteral("cmdWarnung"));
    plat::setBackColor(warnung, plat::statecolor::Salmon);
    plat::setTabStop(warnung, false);
    for (QPushButton *k : inhalt_->findChildren<QPushButton *>()) {
        k->setAutoDefault(false);
        k->setDefault(false);
    }
    box(QStringLiteral("cboWasBezahlt"))
        ->addItems({QStringLiteral("Gesamtzahlung"), QStringLiteral("Anzahlung"), QStringLiteral("Abschlag"),
                    QStringLiteral("Skonto"), QStringLiteral("Restzahlung"), QStringLiteral("Sonstiges")});
    box(QStringLiteral("cboWasBezahlt"))->setCurrentIndex(0);
    for (const char *name : {"cboZimmer", "cboRechnung", "cboZahlart"}) {
        QComboBox *b = box(QString::fromUtf8(name));
        b->setInsertPolicy(QComboBox::NoInsert);
        b->setCurrentIndex(-1);
    }
    box(QStringLiteral("cboZahlart"))
        ->setToolTip(QStringLiteral("Hinzufügen von Listeneinträgen mit der Eingabetaste, Löschen mit F2."));

    // The grids, the payments grid first in the tab order.
    rechnungen_->setParent(inhalt_);
    rechnungen_->setObjectName(QStringLiteral("ctrFlexRechnungen"));
    plat::setTwipsRect(rechnungen_, {120, 4425, 10680, 1620});
    zahlungen_->setParent(inhalt_);
    zahlungen_->setObjectName(QStringLiteral("ctrflexZahlung"));
    plat::setTwipsRect(zahlungen_, {120, 6405, 10680, 1980});
    for (plat::FlexGrid *g : {rechnungen_, zahlungen_}) {
        g->setFixedCols(0);
        g->setRows(1);
        g->setCols(1);
    }
    setTabOrder(zahlungen_, box(QStringLiteral("cboZimmer")));
    setTabOrder(box(QStringLiteral("cboZimmer")), box(QStringLiteral("cboRechnung")));
    setTabOrder(box(QStringLiteral("cboRechnung")), feld(QStringLiteral("txtZahlDatum")));

    // Help lines.
    QWidget *hilfe = lbHilfe();
    plat::setHelpLine(inhalt_, hilfe,
                      QStringLiteral("Hilfe erhalten Sie, wenn Sie die Maus über die Anzeige- bzw. Eingabefelder bewegen."));
    const QList<std::pair<const char *, QString>> hilfen = {
        {"Frame1", QStringLiteral("Auswahl der Zimmer, entweder auf bereits vorhandene Rechnungen oder auf die "
                                  "abzurechnenden Zimmer bezogen.")},
        {"Frame3", QStringLiteral("Auswahl der bereits vorhandenen Rechnungen.")},
        {"frDaten", QStringLiteral("Hilfe erhalten Sie, wenn Sie die Maus über die Elemente des Formulars bewegen.")},
        {"Label2", QStringLiteral("Dieses Feld darf zum Speichern nicht leer sein.")},
        {"txtZahlDatum", QStringLiteral("Dieses Feld darf zum Speichern nicht leer sein.")},
        {"txtBemerkung", QStringLiteral("Feld für Zusatzinformationen.")},
        {"cmdSpeichern", QStringLiteral("Speichert Änderungen bzw. neue Daten.")},
        {"CmdNeueDaten", QStringLiteral("Leert die Eingabefelder, damit neue Daten gespeichert werden können.")
                             + QStringLiteral(" Betätigen Sie diese Schaltfläche, bevor Sie neue Daten eingeben.")},
        {"cmdLöschen", QStringLiteral("Löscht den gewählten Eintrag.")},
        {"cmdSchliessen", QStringLiteral("Schließt dieses Formular.")},
    };
    for (const auto &[name, text] : hilfen)
        plat::setHelpLine(steuerelement(QString::fromUtf8(name)), hilfe, text);
    QLineEdit *rechnungstext = feld(QStringLiteral("txtKERechnung"));
    rechnungstext->setMouseTracking(true);
    plat::onMouseMove(rechnungstext, [this, rechnungstext](int, int, double, double) {
        lbHilfe()->setText(QStringLiteral("Anzeige für folgende Zimmer: ") + rechnungstext->text());
    });

    // The input fields: every change marks the window as changed.
    auto markieren = [this] { Markieren(QStringLiteral("1")); };
    QComboBox *zimmer = box(QStringLiteral("cboZimmer"));
    QComboBox *rechnung = box(QStringLiteral("cboRechnung"));
    plat::onChange(zimmer, [this, markieren] {
        markieren();
        if (!Fensterwerte().RechnungslisteGesperrt)
            RechnungslisteFüllen();
    });
    plat::onClick(zimmer, [this] { RechnungslisteFüllen(); });
    plat::onValidate(zimmer, [this](bool &cancel) { Falle([&] { cancel = !FeldPrüfen(Feld::Zimmer); }); });
    auto rechnungGeändert = [this, markieren] {
        markieren();
        RechnungsadresseAnzeigen();
    };
    plat::onChange(rechnung, rechnungGeändert);
    plat::onClick(rechnung, rechnungGeändert);
    plat::onValidate(rechnung, [this](bool &cancel) { Falle([&] { cancel = !FeldPrüfen(Feld::Rechnung); }); });
    for (const char *name : {"cboZahlart", "cboWasBezahlt"}) {
        QComboBox *b = box(QString::fromUtf8(name));
        plat::onChange(b, markieren);
        plat::onGotFocus(b, [b] {
            if (b->lineEdit())
                b->lineEdit()->selectAll();
        });
    }
    plat::onGotFocus(zimmer, [zimmer] { zimmer->lineEdit()->selectAll(); });
    plat::onKeyDown(box(QStringLiteral("cboZahlart")), [this](int &taste, int) { zahlartTaste(taste); });
    auto ohneAnführung = [](int &zeichen) {
        if (zeichen == '"' || zeichen == ';')
            zeichen = 0;
    };
    for (const char *name : {"txtZahlDatum", "txtPreis"}) {
        QLineEdit *f = feld(QString::fromUtf8(name));
        plat::onChange(f, markieren);
        plat::onGotFocus(f, [f] { f->selectAll(); });
    }
    auto *bemerkung = form_.get<QPlainTextEdit>(QStringLiteral("txtBemerkung"));
    plat::onChange(bemerkung, markieren);
    // The boxes the save writes take no more characters than their fields.
    for (const auto &[box, feld] : {std::pair{"txtBemerkung", "Zahlung_Bem"}, std::pair{"cboWasBezahlt", "WasBezahlt"},
                                    std::pair{"cboZahlart", "Zahlart"}})
        plat::setMaxChars(form_.control(QString::fromUtf8(box)),
                          data::Textlänge(QStringLiteral("tbZahlung"), QString::fromUtf8(feld)));
    plat::onGotFocus(bemerkung, [bemerkung] { bemerkung->selectAll(); });
    plat::onKeyPress(bemerkung, ohneAnführung);
    plat::onKeyPress(feld(QStringLiteral("txtZahlDatum")), ohneAnführung);
    plat::onValidate(feld(QStringLiteral("txtZahlDatum")),
                     [this](bool &cancel) { Falle([&] { cancel = !FeldPrüfen(Feld::Datum); }); });
    QLineEdit *preis = feld(QStringLiteral("txtPreis"));
    plat::onKeyPress(preis, [](int &zeichen) {
        if (zeichen != kRücktaste && !QStringLiteral("1234567890,.-").contains(QChar(zeichen)))
            zeichen = 0;
    });
    plat::onValidate(preis, [this](bool &cancel) { cancel = !FeldPrüfen(Feld::Betrag); });
    plat::onLostFocus(preis, [preis] {
        if (plat::isNumericText(preis->text()))
            plat::setText(preis, betragText(plat::parseGermanNumber(preis->text().trimmed())));
    });
    plat::onChange(feld(QStringLiteral("txtID")), [this] { statusZeigen(); });

    // Buttons, menus and the status line.
    auto speichern = [this] { Falle([this] { SpeichernAusführen(); }); };
    auto neu = [this] {
        Falle([this] {
            ZahlungModus = QStringLiteral("IDBelegung");
            NeueZahlung();
        });
    };
    auto löschen = [this] { Falle([this] { ZahlungLöschen(); }); };
    plat::onClick(knopf(QStringLiteral("cmdSpeichern")), speichern);
    plat::onClick(knopf(QStringLiteral("CmdNeueDaten")), neu);
    plat::onClick(knopf(QStringLiteral("cmdLöschen")), löschen);
    plat::onClick(knopf(QStringLiteral("cmdSchliessen")), [this] { close(); });
    connect(mnuNeu, &QAction::triggered, this, [this] { Falle([this] { NeueZahlung(); }); });
    connect(mnuSpeichern, &QAction::triggered, this, speichern);
    connect(mniSchliessen, &QAction::triggered, this, [this] { close(); });
    connect(mnuLoeschen, &QAction::triggered, this, löschen);
    plat::onClick(lbStatus(), [this, neu] {
        if (plat::backColor(lbStatus()) == plat::statecolor::Salmon)
            neu();
    });

    // The grids' events.
    connect(rechnungen_, &plat::FlexGrid::DblClick, this, [this] { Falle([this] { ctrFlexRechnungen_DblClick(); }); });
    connect(rechnungen_, &plat::FlexGrid::MouseMove, this,
            [this](int, int, double, double) { lbHilfe()->setText(kHilfeRechnungen); });
    connect(zahlungen_, &plat::FlexGrid::GotFocus, this, [this] { Falle([this] { ctrflexZahlung_GotFocus(); }); });
    connect(zahlungen_, &plat::FlexGrid::MouseDown, this,
            [this](int, int, double x, double y) { Falle([&] { ctrflexZahlung_MouseDown(x, y); }); });
    connect(zahlungen_, &plat::FlexGrid::MouseUp, this,
            [this](int, int, double, double) { Falle([this] { ctrflexZahlung_MouseUp(); }); });
    connect(zahlungen_, &plat::FlexGrid::MouseMove, this, [this](int, int, double, double y) {
        lbHilfe()->setText(kHilfeZahlungen);
        Fensterwerte().MausY = qint16(std::clamp(std::lround(y), -32768L, 32767L));
    });
    connect(zahlungen_, &plat::FlexGrid::SelChange, this, [this] { Falle([this] { ctrflexZahlung_SelChange(); }); });
}

ZahlungsFenster::~ZahlungsFenster() = default;

QLineEdit *ZahlungsFenster::feld(const QString &name) const
{
    return form_.get<QLineEdit>(name);
}

QComboBox *ZahlungsFenster::box(const QString &name) const
{
    return form_.get<QComboBox>(name);
}

QPushButton *ZahlungsFenster::knopf(const QString &name) const
{
    return form_.get<QPushButton>(name);
}

QLabel *ZahlungsFenster::lbStatus() const
{
    return form_.get<QLabel>(QStringLiteral("lbStatus"));
}

QLabel *ZahlungsFenster::lbHilfe() const
{
    return form_.get<QLabel>(QStringLiteral("lbHilfe"));
}

int ZahlungsFenster::gewählt(const QComboBox *b)
{
    const int i = b->currentIndex();
    return i >= 0 && b->itemText(i) == b->currentText() ? i : -1;
}

void ZahlungsFenster::eintragWählen(QComboBox *b, int index)
{
    {
        const QSignalBlocker still(b);
        b->setCurrentIndex(-1);
    }
    b->setCurrentIndex(index);
}

void ZahlungsFenster::Markieren(const QString &wert)
{
    feld(QStringLiteral("txtKESchliessenMeldung"))->setText(wert);
}

QString ZahlungsFenster::Merker() const
{
    return feld(QStringLiteral("txtKESchliessenMeldung"))->text();
}

void ZahlungsFenster::statusZeigen()
{
    const QString id = feld(QStringLiteral("txtID"))->text();
    if (id.isEmpty() || id == QLatin1String("0")) {
        plat::setBackColor(lbStatus(), plat::statecolor::Green);
        lbStatus()->setText(QStringLiteral("Eingabe einer neuen Zahlung"));
    } else {
        plat::setBackColor(lbStatus(), plat::statecolor::Salmon);
        lbStatus()->setText(QStringLiteral("Achtung: Sie ändern die Daten der gewählten Zahlung."));
    }
}

// --- the fields as the save reads them ---------------------------------------------

QString ZahlungsFenster::Text(Feld f) const
{
    switch (f) {
    case Feld::Datum:
        return feld(QStringLiteral("txtZahlDatum"))->text();
    case Feld::Zimmer:
        return box(QStringLiteral("cboZimmer"))->currentText();
    case Feld::Zahlart:
        return box(QStringLiteral("cboZahlart"))->currentText();
    case Feld::Rechnung:
        return box(QStringLiteral("cboRechnung"))->currentText();
    case Feld::Betrag:
        return feld(QStringLiteral("txtPreis"))->text();
    }
    return QString();
}

QString ZahlungsFenster::Bemerkung() const
{
    return form_.get<QPlainTextEdit>(QStringLiteral("txtBemerkung"))->toPlainText();
}

QString ZahlungsFenster::WasBezahlt() const
{
    return box(QStringLiteral("cboWasBezahlt"))->currentText();
}

QString ZahlungsFenster::ID() const
{
    return feld(QStringLiteral("txtID"))->text();
}

void ZahlungsFenster::IDSetzen(const QString &id)
{
    plat::setText(feld(QStringLiteral("txtID")), id);
}

qint32 ZahlungsFenster::GewählteBelegung() const
{
    const QComboBox *b = box(QStringLiteral("cboZimmer"));
    const int i = gewählt(b);
    return i < 0 ? 0 : b->itemData(i).toInt();
}

bool ZahlungsFenster::RechnungsfeldAktiv() const
{
    return box(QStringLiteral("cboRechnung"))->isEnabled();
}

int ZahlungsFenster::RechnungsEinträge() const
{
    return box(QStringLiteral("cboRechnung"))->count();
}

int ZahlungsFenster::GewählteRechnung() const
{
    return gewählt(box(QStringLiteral("cboRechnung")));
}

qint32 ZahlungsFenster::Rechnungsnummer(int index) const
{
    return box(QStringLiteral("cboRechnung"))->itemData(index).toInt();
}

void ZahlungsFenster::RechnungWählen(int index)
{
    eintragWählen(box(QStringLiteral("cboRechnung")), index);
}

void ZahlungsFenster::Fokus(Feld f)
{
    static const char *const namen[] = {"txtZahlDatum", "cboZimmer", "cboZahlart", "cboRechnung", "txtPreis"};
    steuerelement(QString::fromUtf8(namen[int(f)]))->setFocus();
}

bool ZahlungsFenster::FeldPrüfen(Feld f)
{
    bool abgelehnt = false;
    switch (f) {
    case Feld::Datum: {
        QString text = feld(QStringLiteral("txtZahlDatum"))->text();
        if (!text.trimmed().isEmpty() && !DatumPrüfen(text)) {
            plat::msgBox(QStringLiteral("Bitte überprüfen Sie das Datum"), plat::vbExclamation, FensterTitel);
            abgelehnt = true;
        }
        break;
    }
    case Feld::Betrag: {
        const QString text = feld(QStringLiteral("txtPreis"))->text();
        if (!text.trimmed().isEmpty() && !plat::isNumericText(text)) {
            plat::msgBox(QStringLiteral("Bitte überprüfen Sie den Betrag."), plat::vbInformation);
            abgelehnt = true;
        }
        break;
    }
    case Feld::Zimmer:
        listePrüfen(box(QStringLiteral("cboZimmer")), true, abgelehnt);
        break;
    case Feld::Rechnung:
        listePrüfen(box(QStringLiteral("cboRechnung")), false, abgelehnt);
        break;
    case Feld::Zahlart:
        break;
    }
    // A Validate keeps the focus anyway; a save puts it there.
    if (abgelehnt)
        Fokus(f);
    return !abgelehnt;
}

// --- loading ---------------------------------------------------------------------

void ZahlungsFenster::Form_Load()
{
    const frmZahlung &öffner = frmZahlung::Instanz();
    übergabe_ = {QStringLiteral("ZahlungIDListe=") + ZahlungIDListe, QStringLiteral("ZahlungModus=") + ZahlungModus,
                 QStringLiteral("ZahlungMerker2=") + (ZahlungMerker2 ? QStringLiteral("True") : QStringLiteral("False")),
                 QStringLiteral("ZahlungMerker1=%1").arg(ZahlungMerker1),
                 QStringLiteral("IDBelegungbeiTeilzahlung=%1").arg(öffner.IDBelegungbeiTeilzahlung),
                 QStringLiteral("Zahlart=") + öffner.Zahlart};
    Falle([&] {
        ZahlungsfensterWerte &w = Fensterwerte();
        if (!ZahlungIDListe.isEmpty() && ZahlungIDListe != QLatin1String("0")) {
            plat::setText(feld(QStringLiteral("txtKERechnung")), ZimmertextErmitteln(ZahlungIDListe));
            plat::setText(feld(QStringLiteral("txtKEIDBelegungen")), ZahlungIDListe);
        }
        plat::setText(feld(QStringLiteral("txtKESortMerken")), QStringLiteral("1"));
        data1_.setDatabase(&Hauptdatenbank);
        RechnungsListeLeeren();

        QComboBox *zahlart = box(QStringLiteral("cboZahlart"));
        zahlart->clear();
        auto arten = Hauptdatenbank.openRecordset(
            QStringLiteral(" SELECT distinct tbZahlart.Zahlarten  From tbZahlart ORDER BY tbZahlart.Zahlarten; "));
        {
            const QSignalBlocker still(zahlart);
            for (; !arten.eof(); arten.moveNext())
                zahlart->addItem(arten.value(0).toString());
            zahlart->setCurrentIndex(-1);
        }
        statusZeigen();
        plat::setText(zahlart, QStringLiteral("Bar"));
        plat::setText(feld(QStringLiteral("txtZahlDatum")), Datumsfeldtext(plat::Heute()));
        Markieren(QStringLiteral("0"));

        if (ZahlungMerker1 != 0) {
            FlexgridFüllenZahlung(ZahlungMerker1);
            Markieren(QStringLiteral("0"));
            ZahlungModus = QStringLiteral("IDBelegung");
            NeueZahlung();
        } else {
            int ohneNummer = 0;
            for (;;) {
                FlexgridFüllenZahlung(0);
                if (ZahlungMerker2) {
                    // A new payment for the reservations.
                    QComboBox *zimmer = box(QStringLiteral("cboZimmer"));
                    if (zimmer->count() == 1) {
                        eintragWählen(zimmer, 0);
                    } else if (zimmer->count() > 1) {
                        const int i = zimmer->findData(frmZahlung::Instanz().IDBelegungbeiTeilzahlung);
                        if (i >= 0)
                            eintragWählen(zimmer, i);
                    } else {
                        plat::setText(zimmer, QString());
                    }
                    const QString &vorgabe = frmZahlung::Instanz().Zahlart;
                    if (!vorgabe.isEmpty())
                        plat::setText(zahlart, vorgabe);
                    plat::setText(box(QStringLiteral("cboWasBezahlt")), QStringLiteral("Teilzahlung"));
                    Markieren(QStringLiteral("0"));
                    break;
                }
                if (zahlungen_->Rows() == 1) {
                    ZahlungMerker1 = 0;
                    break;
                }
                const QString erste = zahlungen_->TextMatrix(zahlungen_->Row(), 0);
                if (!erste.isEmpty()) {
                    ZahlungMerker1 = zahl(erste);
                    Markieren(QStringLiteral("0"));
                    DatenübergabeZahlung(ZahlungMerker1);
                    break;
                }
                // Stored payments without number get theirs before the first
                // is loaded (once more when another workstation numbered them
                // meanwhile; a row that stays without number ends the search).
                if (ZahlungdatenErgaenzen(Hauptdatenbank) == 0 && ++ohneNummer > 1)
                    break;
            }
        }

        if (ZahlungModus == QLatin1String("IDBelegung")) {
            objRechnung().AlleRechnungen(ZahlungIDListe);
            w.OffeneAbrechnung = OffeneAbrechnungErmitteln(ZahlungIDListe);
        }
        const bool mehrere = ZahlungIDListe.contains(QLatin1Char(','));
        QString warnung;
        if (w.OffeneAbrechnung == QLatin1String("Zusatzposten"))
            warnung = mehrere ? QStringLiteral("Für mindestens eines der Mitglieder der Blockbuchung existieren noch offene Zusatzposten")
                              : QStringLiteral("Für diese Reservierung existieren noch offene Zusatzposten");
        else if (w.OffeneAbrechnung == QLatin1String("Reservierung"))
            warnung = mehrere ? QStringLiteral("Mindestens eines der Mitglieder der Blockbuchung ist noch nicht vollständig abgerechnet")
                              : QStringLiteral("Die Reservierung wurde noch nicht abgerechnet.");
        else if (w.OffeneAbrechnung == QLatin1String("ReservierungZusatzposten"))
            warnung = mehrere
                          ? QStringLiteral("Für die Blockbuchung existieren noch nicht abgerechnete Reservierungen und Zusatzposten.")
                          : QStringLiteral("Die Reservierung und Zusatzposten wurden noch nicht abgerechnet.");
        if (!warnung.isEmpty()) {
            QPushButton *k = knopf(QStringLiteral("cmdWarnung"));
            k->setText(warnung);
            k->setVisible(true);
        }
        FlexgridFüllenRechnungen();
        Markieren(QStringLiteral("0"));
    });
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

void ZahlungsFenster::ZeigenModal()
{
    zahlungen_->setFocus();
    std::exception_ptr fehler;
    if (BeimZeigen()) {
        // The function runs once the payments grid's focus has completed the
        // opening (the window has to be shown and active first). What it
        // throws closes the window and reaches the opener.
        auto warten = std::make_shared<std::function<void(int)>>();
        *warten = [this, warten, &fehler](int runde) {
            if (!geöffnet_ && runde < 200) {
                if (isActiveWindow() && !zahlungen_->hasFocus())
                    zahlungen_->setFocus();
                QTimer::singleShot(5, this, [warten, runde] { (*warten)(runde + 1); });
                return;
            }
            try {
                BeimZeigen()(*this);
            } catch (...) {
                fehler = std::current_exception();
                Markieren(QStringLiteral("0"));
            }
            if (isVisible())
                close();
            *warten = nullptr;
        };
        QTimer::singleShot(0, this, [warten] { (*warten)(0); });
    }
    exec();
    if (fehler)
        std::rethrow_exception(fehler);
}

// --- record logic ------------------------------------------------------------------

bool ZahlungsFenster::Speichern()
{
    const qint32 id = ZahlungSpeichern(*this);
    if (id == 0)
        return false;
    Markieren(QStringLiteral("0"));
    ZahlungenNeuLesen();
    ZahlungszeileMarkieren(id);
    return true;
}

// The payments, the invoices and the rooms as stored now, and a new payment
// begun: what the refused save was for no longer exists.
void ZahlungsFenster::AnderswoGeändert()
{
    FlexgridFüllenZahlung(0);
    objRechnung().AlleRechnungen(ZahlungIDListe);
    FlexgridFüllenRechnungen();
    Markieren(QStringLiteral("0"));
    NeueZahlung();
}

void ZahlungsFenster::DatenübergabeZahlung(qint32 i)
{
    Falle([&] {
        if (Merker() == QLatin1String("1")) {
            const int antwort = plat::msgBox(QStringLiteral("Änderung bzw. neue Daten speichern?"), plat::vbYesNoCancel);
            if (antwort == plat::vbCancel || (antwort == plat::vbYes && !Speichern())) {
                // The window stays on the current payment with its input.
                Markieren(QStringLiteral("0"));
                ZahlungszeileMarkieren(zahl(ID()));
                Markieren(QStringLiteral("1"));
                return;
            }
            if (antwort == plat::vbYes) {
                Markieren(QStringLiteral("0"));
                ZahlungszeileMarkieren(i);
            }
        }
        auto rs = Hauptdatenbank.openRecordset(QStringLiteral("SELECT * FROM tbZahlung WHERE IDZahlung = ?"), {i});
        if (rs.eof())
            return;
        auto text = [&](const char *name) { return rs.value(QString::fromUtf8(name)).toString(); };
        const QVariant datum = rs.value(QStringLiteral("ZahlDatum"));
        const QVariant betrag = rs.value(QStringLiteral("Betrag"));
        const QVariant idRechnung = rs.value(QStringLiteral("IdRechnung"));
        const QVariant idBelegung = rs.value(QStringLiteral("IdBelegung"));
        IDSetzen(text("IDZahlung"));
        plat::setText(feld(QStringLiteral("txtZahlDatum")),
                      datum.isNull() ? QString() : plat::Format(datum.toDateTime(), QStringLiteral("dd.mm.yyyy")));
        plat::setText(feld(QStringLiteral("txtPreis")), betrag.isNull() ? QString() : betragText(betrag.toDouble()));
        plat::setText(steuerelement(QStringLiteral("txtBemerkung")), text("Zahlung_Bem"));
        plat::setText(box(QStringLiteral("cboZahlart")), text("Zahlart"));
        plat::setText(box(QStringLiteral("cboWasBezahlt")), text("WasBezahlt"));

        QComboBox *zimmer = box(QStringLiteral("cboZimmer"));
        if (!idRechnung.isNull())
            ZimmerlisteFüllen(QStringLiteral("IDRechnung"), idRechnung.toString());
        else if (!idBelegung.isNull())
            ZimmerlisteFüllen(QStringLiteral("IDBelegung"), idBelegung.toString());
        else
            ZimmerlisteFüllen(QStringLiteral("IDBelegung"), feld(QStringLiteral("txtKEIDBelegungen"))->text());
        if (!idBelegung.isNull() && zimmer->count() > 0) {
            const int k = zimmer->findData(idBelegung.toInt());
            if (k >= 0)
                eintragWählen(zimmer, k);
        } else {
            plat::setText(zimmer, QString());
        }
        QComboBox *rechnung = box(QStringLiteral("cboRechnung"));
        if (!idRechnung.isNull() && rechnung->isEnabled()) {
            const int k = rechnung->findData(idRechnung.toInt());
            if (k >= 0)
                eintragWählen(rechnung, k);
        } else {
            plat::setText(rechnung, QString());
            plat::setText(feld(QStringLiteral("txtRechnungsAdresse")), QString());
        }
        Markieren(QStringLiteral("0"));
    });
}

void ZahlungsFenster::GewählteZahlungLaden()
{
    Falle([&] {
        if (zahlungen_->Rows() != 1) {
            ZahlungMerker1 = zahl(zahlungen_->TextMatrix(zahlungen_->Row(), 0));
            DatenübergabeZahlung(ZahlungMerker1);
        } else {
            ZahlungMerker1 = 0;
        }
        Markieren(QStringLiteral("0"));
    });
}

bool ZahlungsFenster::NeueZahlung()
{
    bool weiter = true;
    Falle([&] {
        if ((!feld(QStringLiteral("txtZahlDatum"))->text().isEmpty() || !feld(QStringLiteral("txtPreis"))->text().isEmpty())
            && Merker() == QLatin1String("1")) {
            if (plat::msgBox(QStringLiteral("Änderungen oder neue Daten speichern?"), plat::vbYesNo,
                             QStringLiteral("Änderungen speichern"))
                    == plat::vbYes
                && !Speichern()) {
                // The save refused and has put the focus where the fault is.
                weiter = false;
                return;
            }
        }
        EingabefelderLeeren();
        QComboBox *zimmer = box(QStringLiteral("cboZimmer"));
        ZimmerlisteFüllen(QStringLiteral("IDBelegung"), feld(QStringLiteral("txtKEIDBelegungen"))->text());
        if (zimmer->count() == 1)
            eintragWählen(zimmer, 0);
        QComboBox *rechnung = box(QStringLiteral("cboRechnung"));
        if (Fensterwerte().OffeneAbrechnung.isEmpty() && rechnung->count() == 1)
            eintragWählen(rechnung, 0);
        plat::setText(box(QStringLiteral("cboZahlart")), QStringLiteral("Bar"));
        Markieren(QStringLiteral("0"));
        zimmer->setFocus();
    });
    return weiter;
}

void ZahlungsFenster::EingabefelderLeeren()
{
    for (QWidget *w : form_.controls()) {
        const QString name = w->objectName();
        if (name.mid(3, 2) == QLatin1String("KE"))
            continue;
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QPlainTextEdit *>(w))
            plat::setText(w, QString());
    }
    plat::setText(feld(QStringLiteral("txtZahlDatum")), Datumsfeldtext(plat::Heute()));
    plat::setText(box(QStringLiteral("cboWasBezahlt")), QStringLiteral("Gesamtzahlung"));
    plat::setText(box(QStringLiteral("cboZahlart")), QStringLiteral("Bar"));
    QComboBox *zimmer = box(QStringLiteral("cboZimmer"));
    if (zimmer->count() > 0)
        eintragWählen(zimmer, 0);
}

void ZahlungsFenster::SpeichernAusführen()
{
    Falle([&] {
        if (!Speichern())
            return;
        ZahlungMerker2 = true;
        Markieren(QStringLiteral("0"));
        objRechnung().AlleRechnungen(ZahlungIDListe);
        FlexgridFüllenRechnungen();
        ZahlungModus = QStringLiteral("IDBelegung");
        NeueZahlung();
        Markieren(QStringLiteral("0"));
    });
}

void ZahlungsFenster::ZahlungLöschen()
{
    Falle([&] {
        if (zahlungen_->Rows() == 1)
            return;
        const qint32 n = zahl(zahlungen_->TextMatrix(zahlungen_->Row(), 0));
        if (plat::msgBox(QStringLiteral("Soll dieser Datensatz endgültig gelöscht werden??"), plat::vbYesNo | plat::vbQuestion,
                         FensterTitel)
            != plat::vbYes)
            return;
        ZahlungEntfernen(Hauptdatenbank, n);
        ZahlungenNeuLesen();
        EingabefelderLeeren();
        Markieren(QStringLiteral("0"));
        if (zahlungen_->Rows() == 1)
            ZahlungszeileMarkieren(0);
        FlexgridFüllenRechnungen();
        ZahlungModus = QStringLiteral("IDBelegung");
        NeueZahlung();
    });
}

bool ZahlungsFenster::SchliessenAbfrage()
{
    ZahlungsbreitenSpeichern();
    if (Merker() == QLatin1String("0"))
        return true;
    if (feld(QStringLiteral("txtZahlDatum"))->text().trimmed().isEmpty()
        && feld(QStringLiteral("txtPreis"))->text().trimmed().isEmpty())
        return true;
    const int antwort = plat::msgBox(QStringLiteral("Änderungen oder neue Daten speichern?"),
                                     plat::vbYesNoCancel | plat::vbQuestion, plat::emptyTitle);
    if (antwort == plat::vbYes)
        return Speichern();
    return antwort == plat::vbNo;
}

void ZahlungsFenster::reject()
{
    close();
}

void ZahlungsFenster::closeEvent(QCloseEvent *event)
{
    bool schliessen = false;
    Falle([&] {
        schliessen = SchliessenAbfrage();
        if (schliessen) {
            objSpalten().BreitenSpeichern(kFenster, FlexGitterBreiten(*rechnungen_));
            ZahlungsbreitenSpeichern();
        }
    });
    ZahlungMerker2 = false;
    if (!schliessen) {
        event->ignore();
        return;
    }
    event->accept();
    QDialog::done(QDialog::Rejected);
}

// --- the input fields --------------------------------------------------------------

void ZahlungsFenster::RechnungslisteFüllen()
{
    ZahlungsfensterWerte &w = Fensterwerte();
    QComboBox *rechnung = box(QStringLiteral("cboRechnung"));
    w.RechnungsAuswahl.clear();
    {
        const QSignalBlocker still(rechnung);
        rechnung->clear();
    }
    const qint32 r = GewählteBelegung();
    if (r != 0) {
        const QString spalten = QStringLiteral("SELECT tbRechnungen.ReNummer, tbRechnungen.ReNummer_eigen, Address.FirstName, "
                                               "Address.City, Address.LastName FROM ");
        auto rs = Hauptdatenbank.openRecordset(
            spalten
                + QStringLiteral("((tbRePosten INNER JOIN tbRechnungen_zu_Posten ON tbRePosten.IDRePosten = "
                                 "tbRechnungen_zu_Posten.IDPostenRe) INNER JOIN tbRechnungen ON "
                                 "tbRechnungen_zu_Posten.IDRechnung = tbRechnungen.ReNummer) INNER JOIN Address ON "
                                 "tbRechnungen.IDAdresseRe = Address.ID WHERE tbRePosten.IDBelegung = ? AND "
                                 "tbRechnungen.IST_Rechnung = 'R' UNION ")
                + spalten
                + QStringLiteral("(tbRechnungen_zu_Posten INNER JOIN tbRechnungen ON tbRechnungen_zu_Posten.IDRechnung = "
                                 "tbRechnungen.ReNummer) INNER JOIN Address ON tbRechnungen.IDAdresseRe = Address.ID "
                                 "WHERE tbRechnungen_zu_Posten.IDBelegung = ? AND tbRechnungen.IST_Rechnung = 'R'"),
            {r, r});
        rechnung->setEnabled(!rs.eof());
        const QSignalBlocker still(rechnung);
        for (; !rs.eof(); rs.moveNext()) {
            const qint32 nummer = plat::CLng(rs.value(0));
            if (rechnung->findData(nummer) >= 0)
                continue;
            w.RechnungsAuswahl.append({nummer, rs.value(1).toString(), rs.value(2).toString(), rs.value(4).toString(),
                                       rs.value(3).toString()});
            rechnung->addItem(rs.value(1).toString(), nummer);
        }
        rechnung->setCurrentIndex(-1);
        rechnung->clearEditText();
    }
    if (w.OffeneAbrechnung.isEmpty() && rechnung->count() == 1)
        eintragWählen(rechnung, 0);
}

void ZahlungsFenster::RechnungsadresseAnzeigen()
{
    const int i = gewählt(box(QStringLiteral("cboRechnung")));
    const QList<Rechnungsauswahl> &liste = Fensterwerte().RechnungsAuswahl;
    QString text;
    if (i >= 0 && i < liste.size()) {
        const Rechnungsauswahl &a = liste[i];
        text = a.FirstName.isEmpty() ? a.LastName : a.FirstName + QLatin1Char(' ') + a.LastName;
        if (!a.City.isEmpty())
            text += QStringLiteral(" ,") + a.City;
    }
    plat::setText(feld(QStringLiteral("txtRechnungsAdresse")), text);
}

void ZahlungsFenster::listePrüfen(QComboBox *b, bool genau, bool &cancel)
{
    const QString text = b->currentText();
    if (text.isEmpty() || gewählt(b) >= 0)
        return;
    if (b->count() == 0) {
        plat::setText(b, QString());
        return;
    }
    // The room exactly; the invoice without regard to case and blanks.
    const QString gesucht = genau ? text : text.trimmed().toLower();
    for (int i = 0; i < b->count(); ++i) {
        if ((genau ? b->itemText(i) : b->itemText(i).trimmed().toLower()) == gesucht) {
            eintragWählen(b, i);
            return;
        }
    }
    plat::msgBox(QStringLiteral("Bitte wählen Sie einen Eintrag aus der Liste."));
    cancel = true;
}

void ZahlungsFenster::zahlartTaste(int &taste)
{
    if (taste != kEingabetaste && taste != kF2)
        return;
    const int gedrückt = taste;
    taste = 0;
    Falle([&] {
        QComboBox *b = box(QStringLiteral("cboZahlart"));
        const QString text = b->currentText();
        const QString t = text.trimmed();
        if (t.isEmpty())
            return;
        if (gedrückt == kEingabetaste) {
            if (b->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
                return;
            if (!ZahlartHinzufügen(Hauptdatenbank, t))
                return;
            plat::setText(b, t);
            const QSignalBlocker still(b);
            b->addItem(t);
            b->setCurrentIndex(b->count() - 1);
            return;
        }
        int eintrag = -1;
        for (int i = 0; i < b->count() && eintrag < 0; ++i)
            if (b->itemText(i).trimmed() == t)
                eintrag = i;
        if (eintrag < 0)
            return;
        if (plat::msgBox(QStringLiteral("Soll dieser Eintrag aus der Liste entfernt werden?"), plat::vbYesNo | plat::vbQuestion,
                         QStringLiteral("Listeneinträge löschen"))
            != plat::vbYes)
            return;
        if (ZahlartEntfernen(Hauptdatenbank, t)) {
            const QSignalBlocker still(b);
            b->removeItem(eintrag);
            b->setEditText(text);
        }
    });
}

// --- the grids ---------------------------------------------------------------------

void ZahlungsFenster::ZahlungsbreitenSpeichern()
{
    objSpalten().BreitenSpeichern(kFenster, FlexGitterBreiten(*zahlungen_));
}

void ZahlungsFenster::FlexgridFüllenRechnungen()
{
    plat::FlexGrid &g = *rechnungen_;
    if (g.Cols() == 5)
        objSpalten().BreitenSpeichern(kFenster, FlexGitterBreiten(g));
    g.setRedraw(false);
    g.Clear();
    g.setRows(1);
    g.setFormatString(QStringLiteral("<ID |<Re-Nummer |<Datum |>Summe|<Adresse "));
    g.setCols(5);
    objSpalten().BreitenAbrufen(kFenster, FlexGitterBreiten(g));
    if (SpaltenbreitenListe.size() - 1 == 0) {
        for (int c = 0; c < 5; ++c)
            g.setColWidth(c, c == 2 ? BanddatumBreite(g) : kRechnungsbreiten[c]);
    } else {
        g.setColWidth(0, 0);
        for (int c = 1; c < 5; ++c)
            g.setColWidth(c, zahl(SpaltenbreitenListe.value(c)));
    }
    g.setColAlignment(3, plat::FlexGrid::flexAlignRightCenter);

    RechnungsbänderFüllen(g, QStringLiteral("dd.mm.yyyy"));
    g.setRedraw(true);
}

void ZahlungsFenster::ctrFlexRechnungen_DblClick()
{
    const plat::FlexGrid &g = *rechnungen_;
    if (g.Rows() <= 1) {
        plat::msgBox(QStringLiteral("Es ist keine Rechnung vorhanden."), plat::vbInformation, FensterTitel);
        return;
    }
    const int r = g.Row();
    int erste = r, saldo = r + 2;
    if (r % 3 == 0) {
        saldo = r;
        erste = r - 2;
    } else if ((r + 1) % 3 == 0) {
        saldo = r + 1;
        erste = r - 1;
    }
    const QString betrag = g.TextMatrix(saldo, 3);
    const QString nummer = g.TextMatrix(erste, 0);
    const QString eigene = g.TextMatrix(erste, 1);
    if (betrag == QLatin1String("0,00"))
        return;
    if (!NeueZahlung())
        return;
    QComboBox *zimmer = box(QStringLiteral("cboZimmer"));
    ZimmerlisteFüllen(QStringLiteral("IDRechnung"), nummer);
    Fensterwerte().RechnungslisteGesperrt = true;
    if (zimmer->count() > 0)
        eintragWählen(zimmer, 0);
    else
        plat::setText(zimmer, QString());
    Fensterwerte().RechnungslisteGesperrt = false;
    QComboBox *rechnung = box(QStringLiteral("cboRechnung"));
    const int k = rechnung->findText(eigene, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (k >= 0)
        eintragWählen(rechnung, k);
    rechnung->setEnabled(false);
    plat::setText(feld(QStringLiteral("txtPreis")), betrag);
}

void ZahlungsFenster::ZahlungenNeuLesen()
{
    data1_.Refresh();
    plat::FlexGrid &g = *zahlungen_;
    if (g.Cols() >= 10) {
        g.setTextMatrix(0, 3, QStringLiteral("Zi.Nr."));
        g.setTextMatrix(0, 5, QStringLiteral("Betrag"));
        g.setColAlignment(5, plat::FlexGrid::flexAlignRightCenter);
        // Room and date read as texts, not as numbers.
        g.setColAlignment(3, plat::FlexGrid::flexAlignLeftCenter);
        g.setColAlignment(4, plat::FlexGrid::flexAlignLeftCenter);
        g.setColWidth(0, 0);
        g.setColWidth(1, 0);
        g.setColWidth(9, 0);
    }
}

void ZahlungsFenster::FlexgridFüllenZahlung(qint32 ID)
{
    plat::FlexGrid &g = *zahlungen_;
    ZahlungsbreitenSpeichern();
    QString ordnung;
    switch (zahl(feld(QStringLiteral("txtKESortMerken"))->text())) {
    case 2:
        ordnung = QStringLiteral(" ORDER BY 2");
        break;
    case 4:
        ordnung = QStringLiteral(" ORDER BY  tbZahlung.ZahlDatum");
        break;
    case 5:
        ordnung = QStringLiteral(" ORDER BY  tbZahlung.Betrag");
        break;
    case 6:
        ordnung = QStringLiteral(" ORDER BY  tbZahlung.Zahlart");
        break;
    case 7:
        ordnung = QStringLiteral(" ORDER BY  tbZahlung.WasBezahlt");
        break;
    default:
        ordnung = QStringLiteral(" ORDER BY tbZimmernummern.NeueNummer");
        break;
    }
    if (feld(QStringLiteral("txtKESortDesc"))->text() == QLatin1String("Ja"))
        ordnung += QStringLiteral(" desc");
    ZimmerlisteFüllen(ZahlungModus, ZahlungIDListe);

    const IdListe ids = IdListeLesen(feld(QStringLiteral("txtKEIDBelegungen"))->text());
    data1_.setRecordSource(
        QStringLiteral("SELECT tbZahlung.IDZahlung, tbZahlung.IdRechnung, "
                       "iif(tbZahlung.IdRechnung IS NULL, 'nicht zugeordnet', tbRechnungen.ReNummer_eigen) AS [Re-Nummer], "
                       "(coalesce(tbZimmernummern.NeueNummer, '') || iif(tblBelegung.BelegNummer_eigen IS NOT NULL, "
                       "' (' || tblBelegung.BelegNummer_eigen || ')', '')) AS Zimmernummer, "
                       "tbZahlung.ZahlDatum AS Datum, format(tbZahlung.Betrag, '#,##0.00') AS Zahlbetrag, tbZahlung.Zahlart, "
                       "tbZahlung.WasBezahlt AS [Bezahlt als], tbZahlung.Zahlung_Bem AS Bemerkung, tbZahlung.IdBelegung "
                       "FROM ((tbZahlung LEFT JOIN tblBelegung ON tbZahlung.IdBelegung = tblBelegung.ID) "
                       "LEFT JOIN tbZimmernummern ON tblBelegung.Zimmernummer = tbZimmernummern.Zimmernummer) "
                       "LEFT JOIN tbRechnungen ON tbRechnungen.ReNummer = tbZahlung.IdRechnung "
                       "WHERE tbZahlung.IdBelegung IN (%1)")
                .arg(ids.platzhalter)
            + ordnung,
        ids.werte);
    g.setRedraw(false);
    ZahlungenNeuLesen();
    if (g.Rows() > 1) {
        objSpalten().BreitenAbrufen(kFenster, FlexGitterBreiten(g));
        if (SpaltenbreitenListe.size() - 1 == 0) {
            for (int c = 0; c < 10; ++c)
                g.setColWidth(c, kZahlungsbreiten[c]);
        } else {
            for (int c = 2; c <= 8; ++c)
                g.setColWidth(c, zahl(SpaltenbreitenListe.value(c)));
        }
        g.setRedraw(true);
        ZahlungszeileMarkieren(ID);
    }
    g.setRedraw(true);
}

void ZahlungsFenster::ZahlungszeileMarkieren(qint32 ID)
{
    ZahlungsfensterWerte &w = Fensterwerte();
    w.MarkierungAktiv = true;
    // The remark column and the hidden last one are not marked.
    GitterzeileMarkieren(*zahlungen_, ID, std::min(7, zahlungen_->Cols() - 1));
    ZahlungMerker1 = ID;
    w.MarkierungAktiv = false;
}

void ZahlungsFenster::ZimmerlisteFüllen(const QString &modus, const QString &IDs)
{
    QComboBox *zimmer = box(QStringLiteral("cboZimmer"));
    const bool hatteText = !zimmer->currentText().isEmpty();
    {
        const QSignalBlocker still(zimmer);
        zimmer->clear();
        zimmer->clearEditText();
    }
    // Emptying the text is a change of the box.
    if (hatteText) {
        Markieren(QStringLiteral("1"));
        if (!Fensterwerte().RechnungslisteGesperrt)
            RechnungslisteFüllen();
    }
    plat::db::Recordset rs;
    const QString spalten = QStringLiteral("tbZimmernummern.NeueNummer, tblBelegung.BelegNummer_eigen ");
    if (modus == QLatin1String("IDBelegung")) {
        const IdListe ids = IdListeLesen(IDs);
        rs = Hauptdatenbank.openRecordset(
            QStringLiteral("SELECT tblBelegung.ID, ") + spalten
                + QStringLiteral("FROM tblBelegung LEFT JOIN tbZimmernummern ON tblBelegung.Zimmernummer = "
                                 "tbZimmernummern.Zimmernummer WHERE tblBelegung.ID IN (%1) ORDER BY tbZimmernummern.NeueNummer")
                      .arg(ids.platzhalter),
            ids.werte);
    } else if (modus == QLatin1String("IDRechnung")) {
        const qint32 rechnung = zahl(IDs);
        rs = Hauptdatenbank.openRecordset(
            QStringLiteral("SELECT tbRechnungen_zu_Posten.IDBelegung, ") + spalten
                + QStringLiteral("FROM (tbRechnungen_zu_Posten INNER JOIN tblBelegung ON tbRechnungen_zu_Posten.IDBelegung = "
                                 "tblBelegung.ID) INNER JOIN tbZimmernummern ON tblBelegung.Zimmernummer = "
                                 "tbZimmernummern.Zimmernummer WHERE tbRechnungen_zu_Posten.IDRechnung = ? UNION "
                                 "SELECT tbRePosten.IDBelegung, ")
                + spalten
                + QStringLiteral("FROM ((tbRechnungen_zu_Posten INNER JOIN tbRePosten ON tbRechnungen_zu_Posten.IDPostenRe = "
                                 "tbRePosten.IDRePosten) INNER JOIN tblBelegung ON tbRePosten.IDBelegung = tblBelegung.ID) "
                                 "INNER JOIN tbZimmernummern ON tblBelegung.Zimmernummer = tbZimmernummern.Zimmernummer "
                                 "WHERE tbRechnungen_zu_Posten.IDRechnung = ?"),
            {rechnung, rechnung});
    } else {
        return;
    }
    const QSignalBlocker still(zimmer);
    for (; !rs.eof(); rs.moveNext()) {
        if (rs.value(1).isNull())
            continue;
        const qint32 id = plat::CLng(rs.value(0));
        if (zimmer->findData(id) >= 0)
            continue;
        const QString eigene = rs.value(2).toString();
        zimmer->addItem(rs.value(1).toString() + (eigene.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(eigene)), id);
    }
    zimmer->setCurrentIndex(-1);
    zimmer->clearEditText();
}

void ZahlungsFenster::ctrflexZahlung_GotFocus()
{
    geöffnet_ = true;
    if (ZahlungMerker2) {
        QComboBox *zimmer = box(QStringLiteral("cboZimmer"));
        if (zimmer->count() > 0 && frmZahlung::Instanz().IDBelegungbeiTeilzahlung == 0)
            eintragWählen(zimmer, 0);
        feld(QStringLiteral("txtPreis"))->setFocus();
        Markieren(QStringLiteral("0"));
        ZahlungMerker2 = false;
    } else if (zahl(Merker()) == 0 && zahl(ID()) == 0) {
        GewählteZahlungLaden();
    } else if (zahl(Merker()) == 1 && zahlungen_->Rows() == 2 && ID().isEmpty()) {
        ctrflexZahlung_SelChange();
    }
}

void ZahlungsFenster::ctrflexZahlung_MouseDown(double X, double Y)
{
    ZahlungsfensterWerte &w = Fensterwerte();
    const qint32 geladen = zahl(ID());
    if (Y >= 240) {
        w.SortierID = 0;
        return;
    }
    w.MarkierungAktiv = true;
    const plat::FlexGrid &g = *zahlungen_;
    int spalte = 9;
    for (int k = 0; k <= 9 && k < g.Cols(); ++k) {
        if (g.ColPos(k) > X) {
            spalte = k - 1;
            break;
        }
    }
    if (spalte == 8) {
        w.SortierID = 0;
        return;
    }
    QLineEdit *merken = feld(QStringLiteral("txtKESortMerken"));
    QLineEdit *absteigend = feld(QStringLiteral("txtKESortDesc"));
    if (spalte != zahl(merken->text())) {
        plat::setText(merken, QString::number(spalte));
        plat::setText(absteigend, QStringLiteral("Nein"));
    } else {
        plat::setText(absteigend, absteigend->text() == QLatin1String("Nein") ? QStringLiteral("Ja") : QStringLiteral("Nein"));
    }
    w.SortierID = geladen;
}

void ZahlungsFenster::ctrflexZahlung_MouseUp()
{
    ZahlungsfensterWerte &w = Fensterwerte();
    if (w.SortierID != 0) {
        ZahlungsbreitenSpeichern();
        // The payment in the fields keeps its room: the refill empties the room
        // box, which then shows its entry again, the invoice box untouched.
        QComboBox *zimmer = box(QStringLiteral("cboZimmer"));
        const qint32 belegung = GewählteBelegung();
        const QString merker = Merker();
        w.RechnungslisteGesperrt = true;
        try {
            FlexgridFüllenZahlung(w.SortierID);
        } catch (...) {
            w.RechnungslisteGesperrt = false;
            throw;
        }
        w.RechnungslisteGesperrt = false;
        if (const int k = zimmer->findData(belegung); belegung != 0 && k >= 0) {
            const QSignalBlocker still(zimmer);
            zimmer->setCurrentIndex(k);
        }
        Markieren(merker);
    }
    w.MarkierungAktiv = false;
}

void ZahlungsFenster::ctrflexZahlung_SelChange()
{
    const ZahlungsfensterWerte &w = Fensterwerte();
    if (w.MarkierungAktiv || w.MausY < 240)
        return;
    if (zahlungen_->Rows() == 1) {
        ZahlungMerker1 = 0;
        return;
    }
    const qint32 id = zahl(zahlungen_->TextMatrix(zahlungen_->Row(), 0));
    ZahlungMerker1 = id;
    if (zahl(ID()) != id)
        DatenübergabeZahlung(id);
    else
        ZahlungszeileMarkieren(id);
}

// --- the showing behind frmZahlung -------------------------------------------------

void ZahlungsfensterEinrichten()
{
    frmZahlung::Anzeige() = [](frmZahlung &) {
        ZahlungsFenster fenster;
        fenster.Form_Load();
        fenster.ZeigenModal();
    };
}

} // namespace stavenor
