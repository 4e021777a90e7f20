// The reservation list window.
#include "main/lists/frmsuchen.h"

#include "main/lists/allgemeineliste.h"
#include "main/lists/essenslisten.h"
#include "main/lists/frmvorgabedatum.h"
#include "main/lists/tagesliste.h"
#include "main/lists/waescheliste.h"
#include "main/lists/listenlauf.h"

#include "main/guests/clsadresse.h"
#include "main/guests/weiteredokumente.h"
#include "main/lists/listenpflege.h"
#include "main/lists/listenspalten.h"
#include "main/lists/reservierungsabfrage.h"
#include "main/lists/tagesfrage.h"
#include "main/reservation/frmreservierung.h"
#include "main/startup/einstellungswerte.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/hauptfenster.h"
#include "main/startup/adressprogramm.h"
#include "main/startup/kontofenster.h"
#include "platform/ipc/programstarter.h"
#include "main/startup/installation.h"
#include "main/startup/nachschlagen.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/heute.h"
#include "platform/core/vbnumber.h"
#include "platform/core/vbdate.h"
#include "platform/core/vbformat.h"
#include "platform/db/recordset.h"
#include "platform/db/sqlfunctions.h"
#include "platform/gui/aktivierung.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/mauszeiger.h"
#include "platform/gui/printer.h"
#include "platform/gui/textpruefung.h"
#include "platform/core/programidentity.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

namespace stavenor {

namespace {

constexpr qint32 kGrün = 0xADFF95;
constexpr qint32 kWeiß = 0xFFFFFF;
constexpr int kIDSpalte = 29;
const QString kBelegungsdaten = QStringLiteral("Belegungsdaten");
const QString kGästeImHaus = QStringLiteral("Alle Gäste im Haus");

using plat::ControlKind;

QList<plat::ControlSpec> SuchenFormular()
{
    return {
        {QStringLiteral("Frame1"), ControlKind::Frame, QStringLiteral("Anzeige"), {100, 60, 8000, 560}, 0},
        {QStringLiteral("Label1"), ControlKind::Label, QStringLiteral("Abreisedatum nicht mehr als:"),
         {120, 240, 2500, 255}, -1, {}, QStringLiteral("Frame1")},
        {QStringLiteral("cboAnzeige"), ControlKind::ComboBox, {}, {2640, 200, 1500, 315}, 1, {}, QStringLiteral("Frame1")},
        {QStringLiteral("Label2"), ControlKind::Label, QStringLiteral(" in der Vergangenheit"), {4200, 240, 1750, 255},
         -1, {}, QStringLiteral("Frame1")},
        {QStringLiteral("cmdVorgabe"), ControlKind::CommandButton, QStringLiteral("als &Vorgabe speichern"),
         {6000, 180, 1900, 340}, 2, {}, QStringLiteral("Frame1")},
        {QStringLiteral("cmdFilter"), ControlKind::CommandButton, QStringLiteral("&Filter ausführen"),
         {8250, 180, 1500, 440}, 3},
        {QStringLiteral("cmdAktualisieren"), ControlKind::CommandButton, QStringLiteral("A&ktua- lisieren"),
         {9850, 180, 1400, 440}, 4},
        {QStringLiteral("cmdAbbrechen"), ControlKind::PictureButton, QStringLiteral("Schließen"), {11350, 180, 900, 440}, 5},
        {QStringLiteral("txtHilfe"), ControlKind::TextBox, {}, {100, 7000, 14000, 285}, -1},
    };
}

} // namespace

// --- Building ------------------------------------------------------------------

SuchenFenster::SuchenFenster(frmSuchen &formular, QWidget *parent) : QDialog(parent), formular_(formular)
{
    aufbauen();
    // Activation: the normal pointer on the screen and on the grid.
    plat::onActivate(this, [this] { Sanduhr(false); });
}

SuchenFenster::~SuchenFenster() = default;

void SuchenFenster::aufbauen()
{
    setObjectName(QStringLiteral("frmSuchen"));
    setWindowTitle(QStringLiteral("Daten suchen"));
    // The design's face is an 8-point one, as the plan window's.
    QFont schrift = font();
    schrift.setPointSize(8);
    setFont(schrift);
    menü_ = new QMenuBar(this);
    menü_->setNativeMenuBar(false);
    auto eintrag = [this](QMenu *m, const char *name, const QString &text, auto handler) {
        QAction *a = plat::addMenuEntry(m, QString::fromUtf8(name), text);
        if constexpr (!std::is_same_v<decltype(handler), std::nullptr_t>)
            connect(a, &QAction::triggered, this, handler);
        return a;
    };
    auto schliessen = [this] { close(); };
    QMenu *datei = plat::addMenu(menü_, QStringLiteral("mnuDatei"), QStringLiteral("&Datei"));
    eintrag(datei, "mnuFormSchliessen", QStringLiteral("&Schließen"), schliessen)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    QMenu *bearb = plat::addMenu(menü_, QStringLiteral("mnuBearbeiten"), QStringLiteral("&Bearbeiten"));
    auto filterWeg = [this] { Gefangen([this] { AlleFilterEntfernen(true); }); };
    eintrag(bearb, "mnuFilterEntfernen", QStringLiteral("Alle &Filter entfernen"), filterWeg)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    eintrag(bearb, "mnuÜberschriften", QStringLiteral("&Überschriften ändern"), [this] { ÜberschriftÄndern(); });
    eintrag(bearb, "mnuSpaltenAusblenden", QStringLiteral("&Spalten ausblenden"), [this] { SpalteAusblenden(); });
    eintrag(bearb, "mnuSpaltenEinblenden", QStringLiteral("&Alle Spalten einblenden"),
            [this] { AlleSpaltenEinblenden(); });
    eintrag(bearb, "mnuLayout", QStringLiteral("&Layout speichern"), [this] { SpaltenbreitenSpeichern(); });
    bearb->addSeparator();
    eintrag(bearb, "mnuCheckout", QStringLiteral("Gäste mit Reservierungen in der &Vergangenheit auschecken"),
            [this] { mnuCheckout_Click(); });
    eintrag(bearb, "mnuAbgerechnet", QStringLiteral("Status alter &Reservierungen auf 'Abgerechnet' setzen"),
            [this] { mnuAbgerechnet_Click(); });
    eintrag(bearb, "mnuUrsprung", QStringLiteral("Status alter Reservierungen in den &ursprünglichen Zustand setzen"),
            [this] { mnuUrsprung_Click(); });
    kontext_ = plat::addMenu(menü_, QStringLiteral("mnuKontext1"), QStringLiteral("kontext"));
    kontext_->menuAction()->setVisible(false);
    eintrag(kontext_, "mnuABISZ", QStringLiteral("Sortieren &A - Z"), [this] { Sortieren(false); });
    eintrag(kontext_, "mnuZBISA", QStringLiteral("Sortieren &Z - A"), [this] { Sortieren(true); });
    eintrag(kontext_, "mnuReservierung", QStringLiteral("&Reservierung öffnen"), [this] { ReservierungÖffnen(); });
    eintrag(kontext_, "mnuKontResAdresse", QStringLiteral("&Übersicht für Reservierungsadresse"),
            [this] { AdressÜbersichtÖffnen(); });
    eintrag(kontext_, "mnuFilterWegKont", QStringLiteral("alle &Filter entfernen "), filterWeg);
    eintrag(kontext_, "mnuSchliessenKont", QStringLiteral("&Schließen"), schliessen);
    eintrag(kontext_, "mnuSpalteausblendenKontext", QStringLiteral("S&palte ausblenden"), [this] { SpalteAusblenden(); });
    eintrag(kontext_, "mnuSpaltenEinblendenKontext", QStringLiteral("alle Spalten &einblenden"),
            [this] { AlleSpaltenEinblenden(); });
    eintrag(kontext_, "mnuÜberschriftenKontext", QStringLiteral("&Überschriften ändern"), [this] { ÜberschriftÄndern(); });
    eintrag(kontext_, "mnuLayoutKon", QStringLiteral("&Layout speichern"), [this] { SpaltenbreitenSpeichern(); });
    QMenu *daten = plat::addMenu(menü_, QStringLiteral("mnuDatenAnzeigen"), QStringLiteral("Daten &anzeigen"));
    eintrag(daten, "mnuReservierungN", QStringLiteral("&Reservierung öffnen"), [this] { ReservierungÖffnen(); });
    eintrag(daten, "mnuAdrUebersichtRes", QStringLiteral("&Übersicht für Reservierungsadresse"),
            [this] { AdressÜbersichtÖffnen(); });
    eintrag(daten, "mnuAdressverwaltung", QStringLiteral("A&dressverwaltung"), [this] { mnuAdressverwaltung_Click(); });
    eintrag(daten, "mnuAlleChecked", QStringLiteral("&Alle Gäste im Haus"),
            [this] { Gefangen([this] { GästeImHausAnzeigen(); }); });
    eintrag(daten, "mnuAnreise", QStringLiteral("A&nreise"), [this] {
        QApplication::processEvents();
        AnreiseAnzeigen();
    });
    eintrag(daten, "mnuAbreise", QStringLiteral("A&breise"), [this] {
        QApplication::processEvents();
        AbreiseAnzeigen();
    });
    eintrag(daten, "mnuKundennummer", QStringLiteral("Nach &Kundennummer suchen"), [this] {
        AlleFilterEntfernen(false);
        QApplication::processEvents();
        KundennummerSuchen();
    });
    eintrag(daten, "mnuOffenPosten", QStringLiteral("Nicht abgerechnete Reser&vierungen"), [this] {
        if (plat::msgBox(QStringLiteral("Dieser Vorgang filtert alle Reservierungen, die noch nicht abgerechnet sind, "
                                        "oder die noch nicht abgerechnete Posten enthalten. Es werden nur "
                                        "Reservierungen berücksichtigt, deren Anreisedatum nicht in der Zukunft liegt. "
                                        "Möchten Sie den Vorgang fortsetzen?"),
                         plat::vbOKCancel) == plat::vbOK)
            OffeneAnzeigen();
    });
    QMenu *druck = plat::addMenu(menü_, QStringLiteral("mnuDruckenAllg"), QStringLiteral("Dr&ucken"));
    eintrag(druck, "mnuFrühstück", QStringLiteral("&Frühstücksliste"), [this] { FrühstückslisteErstellen(*this, true, plat::Heute()); });
    eintrag(druck, "mnuHalpension", QStringLiteral("&Liste für Mittagessen"),
            [this] { EssenslisteErstellen(*this, QStringLiteral("Mittag"), plat::Heute()); });
    eintrag(druck, "mnuVollpension", QStringLiteral("Liste für &Abendessen"),
            [this] { EssenslisteErstellen(*this, QStringLiteral("Abendessen"), plat::Heute()); });
    eintrag(druck, "mnuVorgabedatum", QStringLiteral("&Vorgabedatum für Essenslisten"), [this] { VorgabedatumZeigen(this); });
    eintrag(druck, "mnuAlleGästeImHausDruck", QStringLiteral("alle &Gäste im Haus"), [this] { GästeImHausListe(true); });
    eintrag(druck, "mnuAnreiseDruck", QStringLiteral("&Anreisedaten"), [this] { TagesListe(true, true); });
    eintrag(druck, "mnuAbreisedruck", QStringLiteral("A&breisedaten "), [this] { TagesListe(false, true); });
    eintrag(druck, "mnuWäsche1", QStringLiteral("&Wäschelisten"), [this] { WäschelisteErstellen(*this, true, plat::Heute()); });
    eintrag(druck, "mnuTagesliste", QStringLiteral("&Tagesliste"), [this] { TageslisteErstellen(*this, true, plat::Heute()); });
    eintrag(druck, "mnuÜbersDrucken", QStringLiteral("B&elegungsdaten (mit Filter)"), [this] { mnuÜbersDrucken_Click(); });
    eintrag(druck, "mnuDrucken", QStringLiteral("Sichtbaren Bereich des Bildschirms &drucken"),
            [this] { mnuDrucken_Click(); });
    QMenu *export_ = plat::addMenu(menü_, QStringLiteral("mnuExport"), QStringLiteral("Daten &exportieren (allgdat.doc)"));
    eintrag(export_, "mnuFrühstückExport", QStringLiteral("&Frühstücksliste"),
            [this] { FrühstückslisteErstellen(*this, false, plat::Heute()); });
    eintrag(export_, "mnuGästeInHausExport", QStringLiteral("alle &Gäste im Haus"), [this] { GästeImHausListe(false); });
    eintrag(export_, "mnuAnreiseExport", QStringLiteral("&Anreisedaten"), [this] { TagesListe(true, false); });
    eintrag(export_, "mnuAbreiseExport", QStringLiteral("A&breisedaten"), [this] { TagesListe(false, false); });
    eintrag(export_, "mnuWäscheEsport", QStringLiteral("&Wäscheliste"), [this] { WäschelisteErstellen(*this, false, plat::Heute()); });
    eintrag(export_, "mnuTageslisteExport", QStringLiteral("&Tagesliste"), [this] { TageslisteErstellen(*this, false, plat::Heute()); });
    eintrag(export_, "mnuDatenMitFilterExport", QStringLiteral("B&elegungsdaten (mit Filter)"),
            [this] { AllgemeineListeErstellen(kBelegungsdaten, QString(), false); });
    QMenu *weitere = plat::addMenu(menü_, QStringLiteral("mnuWeitere"), QStringLiteral("&Weitere Dokumente"));
    for (int i = 1; i <= 5; ++i)
        connect(plat::addMenuEntry(weitere, QStringLiteral("mnuDok"), QStringLiteral("Dokument %1").arg(i), i),
                &QAction::triggered, this, [this, i] { mnuDok_Click(i); });
    weitere->addSeparator();
    eintrag(weitere, "mnuPfade", QStringLiteral("&Pfade festlegen"), [this] { mnuPfade_Click(); });

    fläche_ = new QWidget(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(menü_);
    layout->addWidget(fläche_);
    form_ = plat::buildForm(fläche_, SuchenFormular());
    cboAnzeige_ = form_.get<QComboBox>(QStringLiteral("cboAnzeige"));

    MSFlexSuchen_ = new plat::FlexGrid(fläche_);
    // Texts sort as the database orders them: German, case-insensitive.
    MSFlexSuchen_->setTextCompare([](const QString &a, const QString &b) { return plat::db::compareText(a, b); });
    MSFlexSuchen_->setObjectName(QStringLiteral("MSFlexSuchen"));
    plat::setTwipsRect(MSFlexSuchen_, {100, 720, 14000, 6200});
    MSFlexSuchen_->setCols(32);
    MSFlexSuchen_->setRows(3);
    MSFlexSuchen_->setFixedRows(2);
    MSFlexSuchen_->setFixedCols(1);
    // Row 1 is the filter row: a click into it chooses the column typed into.
    MSFlexSuchen_->setFilterRow(1);
    MSFlexSuchen_->installEventFilter(this);
    adoLokal_ = std::make_unique<plat::FlexGridData>(*MSFlexSuchen_);
    form_.add({QStringLiteral("MSFlexSuchen")}, MSFlexSuchen_);
    resize(plat::twipsRect(MSFlexSuchen_).Width / 15 + 40, 560);

    qobject_cast<QWidget *>(form_.control(QStringLiteral("cmdFilter")))
        ->setToolTip(QStringLiteral("Filter ausführen auch mit der Return Taste"));
    connect(cboAnzeige_, &QComboBox::activated, this, [this] { cboAnzeige_Click(); });
    // Leaving the box for another control checks its text; a text that
    // matches no entry keeps the focus there.
    plat::onValidate(cboAnzeige_, [this](bool &abbrechen) { abbrechen = !cboAnzeige_Validate(); });
    connect(form_.get<QAbstractButton>(QStringLiteral("cmdVorgabe")), &QAbstractButton::clicked, this,
            [this] { cmdVorgabe_Click(); });
    connect(form_.get<QAbstractButton>(QStringLiteral("cmdFilter")), &QAbstractButton::clicked, this,
            [this] { cmdFilter_Click(); });
    connect(form_.get<QAbstractButton>(QStringLiteral("cmdAktualisieren")), &QAbstractButton::clicked, this,
            [this] { cmdAktualisieren_Click(); });
    connect(form_.get<QAbstractButton>(QStringLiteral("cmdAbbrechen")), &QAbstractButton::clicked, this,
            [this] { close(); });

    plat::FlexGrid *g = MSFlexSuchen_;
    connect(g, &plat::FlexGrid::RowColChange, this, [this, g] {
        gemerkteID_ = g->Row() >= 2 && adoLokal_->RecordCount() > 0 ? g->TextMatrix(g->Row(), kIDSpalte).toInt() : 0;
    });
    connect(g, &plat::FlexGrid::DblClick, this, [this] { ReservierungÖffnen(); });
    connect(g, &plat::FlexGrid::EnterCell, this, [g] {
        if (g->Row() >= 2 && g->Col() != 0)
            g->setCellBackColor(kGrün);
    });
    connect(g, &plat::FlexGrid::LeaveCell, this, [g] {
        if (g->Row() >= 2 && g->Col() != 0)
            g->setCellBackColor(kWeiß);
    });
    connect(g, &plat::FlexGrid::MouseDown, this, [this](int knopf, int, double, double) {
        if (knopf == 2)
            kontext_->popup(QCursor::pos());
    });
    connect(g, &plat::FlexGrid::MouseMove, this, [this](int, int, double, double) {
        // Written as code writes a text box: it shows from its start.
        if (QWidget *hilfe = form_.control(QStringLiteral("txtHilfe")))
            plat::setText(hilfe, QStringLiteral(
                "Filtern durch Auswahl der Spalte und Eingabe von Buchstaben/Zahlen und Bestätigen mit der 'Return' "
                "Taste. Fehlende Buchstaben oder Zahlen können durch '%' ersetzt werden."));
    });
}

// --- Loading and closing -----------------------------------------------------

bool SuchenFenster::Form_Load()
{
    if (Hauptfenster *plan = GeladenesHauptfenster())
        plan->SuchenIstOffenSetzen(QStringLiteral("1"));
    adoLokal_->setDatabase(&Hauptdatenbank);
    try {
        if (!formular_.AbreisedatumMerken.isEmpty()) {
            txtAllgFilter_ = QStringLiteral("Abreise");
            txtDatumMerken_ = formular_.AbreisedatumMerken;
        }
        DokumentMenüBeschriften();
        ladenLäuft_ = true;
        cboAnzeige_->clear();
        const QStringList einträge = AnzeigeEinträge();
        for (int i = 0; i < einträge.size(); ++i)
            cboAnzeige_->addItem(einträge[i], AnzeigeLänge(i));
        cboAnzeige_->setCurrentIndex(AnzeigeSuchenVorgabe >= 0 && AnzeigeSuchenVorgabe < 27 ? AnzeigeSuchenVorgabe : -1);
        ladenLäuft_ = false;
        AbrechnungsstatusAktualisieren();
        if (!formular_.AbreisedatumMerken.isEmpty()) {
            txtAllgFilter_ = QStringLiteral("Abreise");
            const QString tag = formular_.AbreisedatumMerken;
            if (!FilterAusführen(MSFlexSuchen_->Col()))
                return false;
            MSFlexSuchen_->setTextMatrix(0, 0, QStringLiteral("Abreise"));
            MSFlexSuchen_->setTextMatrix(1, 0, tag);
        } else {
            Datensuchen(AnzeigeSuchenVorgabe);
            plat::FlexGrid *g = MSFlexSuchen_;
            int c = g->Col();
            if (c >= 1 && c <= ListenSpalten && g->ColWidth(c) <= 0) {
                for (int schritt = 0; schritt < ListenSpalten; ++schritt) {
                    c = c >= ListenSpalten ? 1 : c + 1;
                    if (g->ColWidth(c) > 0) {
                        g->setCol(c);
                        g->setColSel(c);
                        g->setRowSel(g->Row());
                        break;
                    }
                }
            }
            if (g->Row() >= 2)
                g->setCellBackColor(kGrün);
        }
    } catch (const plat::VbError &e) {
        ladenLäuft_ = false;
        FehlerMelden(e);
    }
    if (const Hauptfenster *plan = GeladenesHauptfenster(); plan && plan->BeispieldatenAngehakt()) {
        plat::findMenuEntry(this, QStringLiteral("mnuDruckenAllg"))->setVisible(false);
        plat::findMenuEntry(this, QStringLiteral("mnuExport"))->setVisible(false);
    }
    return !entladen_;
}

void SuchenFenster::DokumentMenüBeschriften()
{
    pfade_.Pfadfinden();
    for (int k = 1; k <= 5; ++k)
        if (QAction *a = plat::findMenuEntry(this, QStringLiteral("mnuDok"), k))
            a->setText(pfade_.strMenüName(k));
}

void SuchenFenster::Entladen()
{
    if (entladen_)
        return;
    entladen_ = true;
    formular_.AbreisedatumMerken.clear();
    if (Hauptfenster *plan = GeladenesHauptfenster()) {
        plan->SuchenIstOffenSetzen(QStringLiteral("0"));
        plan->Aktualisieren();
    }
}

void SuchenFenster::done(int r)
{
    Entladen();
    QDialog::done(r);
}

void SuchenFenster::closeEvent(QCloseEvent *event)
{
    Entladen();
    QDialog::closeEvent(event);
}

void SuchenFenster::GitterSanduhr(bool an)
{
    if (an)
        MSFlexSuchen_->setCursor(Qt::WaitCursor);
    else
        MSFlexSuchen_->unsetCursor();
}

void SuchenFenster::Sanduhr(bool an)
{
    // The screen's pointer is the program's one: the normal pointer also
    // takes away the hourglass the plan set before it showed the list.
    if (an)
        plat::sanduhr();
    else
        plat::normalerZeiger();
    GitterSanduhr(an);
}

void SuchenFenster::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    FormResize();
}

void SuchenFenster::FormResize()
{
    if (!MSFlexSuchen_ || !fläche_)
        return;
    const qint32 breite = qint32(fläche_->width()) * 15, höhe = qint32(fläche_->height()) * 15;
    plat::TwipsRect g = plat::twipsRect(MSFlexSuchen_);
    if (breite - 400 <= 0 || höhe - 1300 - g.Top <= 0)
        return;
    g.Width = breite - 400;
    g.Left = 100;
    g.Height = höhe - 1300 - g.Top;
    plat::setTwipsRect(MSFlexSuchen_, g);
    if (QWidget *hilfe = form_.control(QStringLiteral("txtHilfe")))
        plat::setTwipsRect(hilfe, {g.Left, g.Top + g.Height + 30, g.Width, plat::twipsRect(hilfe).Height});
    Sanduhr(false);
}

void SuchenFenster::contextMenuEvent(QContextMenuEvent *event)
{
    kontext_->popup(event->globalPos());
}

// --- The list ------------------------------------------------------------------

void SuchenFenster::ÜberschriftenEinrichten()
{
    plat::FlexGrid *g = MSFlexSuchen_;
    // Each reading traps its own errors: the headings stay as they were, and
    // a value that is no width stops the widths at that field, the later
    // columns keeping theirs.
    try {
        überschriften_ = SpaltenBeschriftung();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
    QList<int> breiten;
    for (int i = 1; i <= ListenSpalten; ++i)
        breiten << g->ColWidth(i);
    try {
        SpaltenbreitenLesen(breiten);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
    g->setTextMatrix(0, 0, QString());
    g->setColWidth(0, 800);
    g->setTextMatrix(1, 0, QStringLiteral("Filter"));
    plat::markProgramTexts(g, {QStringLiteral("Filter")});
    for (int i = 1; i <= ListenSpalten; ++i) {
        g->setTextMatrix(0, i, überschriften_.value(i - 1));
        g->setColWidth(i, breiten.value(i - 1));
    }
    g->setColWidth(29, 0);
    g->setColWidth(30, 0);
    g->setColWidth(31, 0);
    g->setTextMatrix(0, 0, QString::number(adoLokal_->RecordCount()));
    g->setColAlignment(25, 7); // right, vertically centred
    g->setColAlignment(26, 7);
}

void SuchenFenster::Datensuchen(int anzeige)
{
    const int c = MSFlexSuchen_->Col();
    try {
        const ListenAnweisung a = UngefilterteListe(anzeige, plat::Heute());
        // The file the list reads: the front end, or the sample file while
        // the sample data are shown (the database-paths dialog's check box
        // mirrors the switch).
        PfadHauptdatenbank = Beispieldaten ? PfadBeispiel : PfadLokal();
        adoLokal_->setRecordSource(a.sql, a.werte);
        adoLokal_->Refresh();
        ÜberschriftenEinrichten();
        MSFlexSuchen_->setTextMatrix(0, 0, QString::number(adoLokal_->RecordCount()));
        ZeileWiederfinden(c);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

bool SuchenFenster::DatenFiltern(const QStringList &bed, int spalte)
{
    bool ergebnis = false;
    Sanduhr(true);
    QApplication::processEvents();
    try {
        ListenFilter f;
        f.texte = bed;
        f.spalte = spalte;
        f.modus = txtAllgFilter_;
        f.datumMerken = txtDatumMerken_;
        f.anzeigeText = cboAnzeige_->currentText();
        f.anzeigeIndex = cboAnzeige_->currentIndex();
        f.heute = plat::Heute();
        // The statement runs once: its rows become the list, or none leave
        // the list as it was.
        const ListenAnweisung a = GefilterteListe(f);
        if (adoLokal_->RefreshWhenRows(a.sql, a.werte)) {
            ÜberschriftenEinrichten();
            ZeileWiederfinden(spalte);
            MSFlexSuchen_->setTextMatrix(0, 0, QString::number(adoLokal_->RecordCount()));
            ergebnis = true;
        }
    } catch (const plat::VbError &e) {
        Sanduhr(false);
        FehlerMelden(e);
        return false;
    }
    Sanduhr(false);
    return ergebnis;
}

QStringList SuchenFenster::Filterzeile() const
{
    QStringList l;
    for (int i = 1; i <= ListenSpalten; ++i)
        l << MSFlexSuchen_->TextMatrix(1, i);
    return l;
}

void SuchenFenster::FilterEinFügen(const QStringList &texte)
{
    MSFlexSuchen_->setTextMatrix(1, 0, QStringLiteral("Filter"));
    for (int i = 1; i <= ListenSpalten; ++i)
        MSFlexSuchen_->setTextMatrix(1, i, texte.value(i - 1));
}

bool SuchenFenster::FilterAusführen(int spalte)
{
    Sanduhr(true);
    const bool abreise = !formular_.AbreisedatumMerken.isEmpty();
    const QStringList bed = abreise ? QStringList(ListenSpalten, QString()) : Filterzeile();
    bool ok = DatenFiltern(bed, spalte);
    if (ok) {
        FilterEinFügen(bed);
        filterMerken_ = bed;
    } else {
        Sanduhr(false);
        plat::msgBox(QStringLiteral("Keine Daten gefunden"), plat::vbInformation);
        if (abreise) {
            Entladen();
            hide();
        } else {
            FilterEinFügen(filterMerken_);
        }
    }
    Sanduhr(false);
    return ok;
}

void SuchenFenster::ZeileWiederfinden(int spalte)
{
    plat::FlexGrid *g = MSFlexSuchen_;
    if (gemerkteID_ != 0) {
        const QString id = QString::number(gemerkteID_);
        int gefunden = -1;
        for (int r = 0; r < g->Rows() && gefunden < 0; ++r)
            if (g->TextMatrix(r, kIDSpalte) == id)
                gefunden = r;
        if (gefunden >= 0)
            g->setRow(gefunden);
        else
            gemerkteID_ = 0;
    } else if (g->Rows() >= 3) {
        g->setRow(2);
    }
    if (spalte >= 0 && spalte < g->Cols())
        g->setCol(spalte);
    if (g->Row() >= 2 && g->Col() != 0)
        g->setCellBackColor(kGrün);
    QApplication::processEvents();
    if (g->Rows() >= 3)
        g->setTopRow(g->Row() > 5 ? g->Row() - 3 : std::max(g->Row(), 2));
    if (gemerkteID_ == 0 && g->Rows() >= 3)
        g->setTopRow(2);
}

// --- Keys --------------------------------------------------------------------

bool SuchenFenster::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (ereignis->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(ereignis);
        if (objekt == MSFlexSuchen_) {
            int taste = 0;
            switch (k->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                taste = 13;
                break;
            case Qt::Key_Backspace:
                taste = 8;
                break;
            case Qt::Key_Tab:
                taste = 9;
                break;
            default:
                if (!k->text().isEmpty() && k->text().at(0).isPrint() && !(k->modifiers() & Qt::ControlModifier))
                    taste = k->text().at(0).unicode();
            }
            if (taste != 0) {
                FilterTaste(taste);
                return true;
            }
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}

void SuchenFenster::FilterTaste(int taste)
{
    plat::FlexGrid *g = MSFlexSuchen_;
    const int c = g->Col();
    if (taste == 39)
        return;
    if (taste == 13) {
        Sanduhr(true);
        FilterAusführen(c);
    } else if (taste == 8) {
        QString t = g->TextMatrix(1, c);
        if (!t.isEmpty()) {
            t.chop(1);
            g->setTextMatrix(1, c, t);
        }
    } else if (taste == 9) {
        int neu = c;
        if (c == g->Cols() - 2) {
            neu = 1;
        } else {
            int s = c;
            for (int schritt = 0; schritt < ListenSpalten; ++schritt) {
                s = s >= ListenSpalten ? 1 : s + 1;
                if (g->ColWidth(s) > 0) {
                    neu = s;
                    break;
                }
            }
        }
        if (neu != c) {
            g->setCol(neu);
            g->setLeftCol(neu);
        }
    } else if (c >= 1 && c <= ListenSpalten) {
        g->setTextMatrix(1, c, g->TextMatrix(1, c) + QChar(taste));
    }
    Sanduhr(false);
}

// --- Controls ------------------------------------------------------------------

void SuchenFenster::cboAnzeige_Click()
{
    if (ladenLäuft_)
        return;
    Sanduhr(true);
    FilterAusführen(MSFlexSuchen_->Col());
    Sanduhr(false);
}

bool SuchenFenster::cboAnzeige_Validate()
{
    try {
        if (cboAnzeige_->currentText().isEmpty())
            cboAnzeige_->setEditText(QStringLiteral("0"));
        const QString text = cboAnzeige_->currentText();
        for (int i = 0; i < cboAnzeige_->count(); ++i)
            if (cboAnzeige_->itemText(i).compare(text, Qt::CaseInsensitive) == 0) {
                cboAnzeige_->setCurrentIndex(i);
                cboAnzeige_Click();
                return true;
            }
        plat::msgBox(QStringLiteral("Bitte wählen Sie einen Eintrag aus der Liste."), plat::vbOKOnly, FensterTitel);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
    return false;
}

void SuchenFenster::cmdVorgabe_Click()
{
    try {
        AnzeigeVorgabeSpeichern(cboAnzeige_->currentIndex());
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void SuchenFenster::cmdAktualisieren_Click()
{
    plat::FlexGrid *g = MSFlexSuchen_;
    const int c = g->Col(), r = g->Row();
    if (r < 2 || g->TextMatrix(r, kIDSpalte).toInt() == 0)
        return;
    try {
        const QStringList filter = Filterzeile();
        gemerkteID_ = g->TextMatrix(r, kIDSpalte).toInt();
        AbrechnungsstatusAktualisieren();
        adoLokal_->Refresh();
        ÜberschriftenEinrichten();
        QApplication::processEvents();
        FilterEinFügen(filter);
        ZeileWiederfinden(c);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
    Sanduhr(false);
}

void SuchenFenster::ÜberschriftÄndern()
{
    try {
        const int c = MSFlexSuchen_->Col();
        const QString h = MSFlexSuchen_->TextMatrix(0, c);
        const QString antwort = plat::inputBox(
            QStringLiteral("Geben Sie die neue Bezeichnung für die %1. Spalte (%2) ein").arg(c).arg(h), FensterTitel);
        if (antwort.isEmpty())
            return;
        ÜberschriftSpeichern(c, antwort);
        MSFlexSuchen_->setTextMatrix(0, c, antwort);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void SuchenFenster::SpalteAusblenden()
{
    MSFlexSuchen_->setColWidth(MSFlexSuchen_->Col(), 0);
}

void SuchenFenster::AlleSpaltenEinblenden()
{
    for (int i = 1; i <= ListenSpalten; ++i)
        if (MSFlexSuchen_->ColWidth(i) <= 0)
            MSFlexSuchen_->setColWidth(i, StandardSpaltenbreite);
    MSFlexSuchen_->setColWidth(29, 0);
}

void SuchenFenster::SpaltenbreitenSpeichern()
{
    try {
        QList<int> b;
        for (int i = 1; i <= ListenSpalten; ++i)
            b << MSFlexSuchen_->ColWidth(i);
        SpaltenbreitenSchreiben(b);
        MSFlexSuchen_->setColWidth(30, 0);
        MSFlexSuchen_->setColWidth(31, 0);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

// --- Views ---------------------------------------------------------------------

void SuchenFenster::Gefangen(const std::function<void()> &schritt)
{
    try {
        schritt();
    } catch (const plat::VbError &e) {
        Sanduhr(false);
        FehlerMelden(e);
    }
}

void SuchenFenster::AlleFilterEntfernen(bool neuLaden)
{
    Gefangen([&] {
        Sanduhr(true);
        filterMerken_ = QStringList(ListenSpalten, QString());
        txtAllgFilter_ = QStringLiteral("Alle");
        txtDatumMerken_.clear();
        formular_.AbreisedatumMerken.clear();
        FilterEinFügen(filterMerken_);
        if (neuLaden)
            Datensuchen(cboAnzeige_->currentIndex());
        Sanduhr(false);
    });
}

bool SuchenFenster::TagAnzeigen(bool anreise)
{
    bool ergebnis = false;
    Gefangen([&] {
        const QString art = anreise ? QStringLiteral("Anreise") : QStringLiteral("Abreise");
        QString tag;
        if (!TagErfragen(
                QStringLiteral("Für welchen Tag sollen die %1daten angezeigt bzw. gedruckt werden?").arg(art),
                anreise ? QStringLiteral("Alle Reservierungen, die an einem bestimmten Tag beginnen.")
                        : QStringLiteral("Alle Reservierungen, die an einem bestimmten Tag enden."),
                tag, [&] { AlleFilterEntfernen(anreise); }))
            return;
        txtDatumMerken_ = tag;
        const int spalte = anreise ? 7 : MSFlexSuchen_->Col();
        txtAllgFilter_ = art;
        if (FilterAusführen(spalte)) {
            MSFlexSuchen_->setTextMatrix(0, 0, art);
            MSFlexSuchen_->setTextMatrix(1, 0, tag);
            ergebnis = true;
        }
    });
    return ergebnis;
}

bool SuchenFenster::AbreiseAnzeigen()
{
    return TagAnzeigen(false);
}

bool SuchenFenster::AnreiseAnzeigen()
{
    return TagAnzeigen(true);
}

bool SuchenFenster::GästeImHausAnzeigen()
{
    AlleFilterEntfernen(false);
    QApplication::processEvents();
    txtAllgFilter_ = QStringLiteral("AlleMitChecked");
    return FilterAusführen(MSFlexSuchen_->Col());
}

// --- The filtered list and the lists of the views ---------------------------------

void SuchenFenster::AllgemeineListeErstellen(const QString &titel, const QString &zeitraum, bool drucken)
{
    QString filter;
    if (titel != kGästeImHaus) {
        QStringList köpfe;
        for (int i = 1; i <= ListenSpalten; ++i)
            köpfe << MSFlexSuchen_->TextMatrix(0, i);
        filter = FilterBeschreibung(köpfe, Filterzeile());
    }
    // The rows of the list's last query, as the grid holds them from its
    // first data row (grid column = query position + 1), whatever is
    // scrolled into view.
    const plat::FlexGrid &g = *MSFlexSuchen_;
    const Listenzeilen zeilen{adoLokal_->RecordCount() > 0 ? g.Rows() - 2 : 0,
                              [&g](int zeile, int position) { return g.TextMatrix(zeile + 2, position + 1); }};
    stavenor::AllgemeineListeErstellen(*this, zeilen, titel, zeitraum, filter, drucken);
}

void SuchenFenster::mnuÜbersDrucken_Click()
{
    const int spalte = MSFlexSuchen_->Col();
    ListenlaufAusführen(*this, [&] { FilterAusführen(spalte); });
    AllgemeineListeErstellen(kBelegungsdaten, QString(), true);
}

void SuchenFenster::AnsichtAusgeben(const std::function<bool()> &ansicht, const std::function<QString()> &titel,
                                    const std::function<QString()> &zeitraum, bool drucken)
{
    ListenlaufAusführen(*this, [&] {
        if (!ansicht())
            return;
        QApplication::processEvents();
        AllgemeineListeErstellen(titel(), zeitraum(), drucken);
        AlleFilterEntfernen(true);
    });
}

void SuchenFenster::GästeImHausListe(bool drucken)
{
    AnsichtAusgeben([this] { return GästeImHausAnzeigen(); }, [] { return kGästeImHaus; },
                    [] { return QStringLiteral("Datum: ") + plat::Format(plat::Heute(), QStringLiteral("dd.mm.yyyy")); },
                    drucken);
}

void SuchenFenster::TagesListe(bool anreise, bool drucken)
{
    AnsichtAusgeben(
        [&] {
            // The departures' print loads the whole period before the
            // question; the arrivals' view reloads it itself. The exports
            // keep the rows shown and only clear the filters.
            if (!drucken || !anreise)
                AlleFilterEntfernen(drucken);
            return anreise ? AnreiseAnzeigen() : AbreiseAnzeigen();
        },
        [anreise] { return anreise ? QStringLiteral("Anreise") : QStringLiteral("Abreise"); },
        [this] { return QStringLiteral("am ") + txtDatumMerken_; }, drucken);
}

void SuchenFenster::KundennummerSuchen()
{
    Gefangen([this] {
        const QString muster =
            plat::inputBox(QStringLiteral("Geben Sie bitte die Kundennummer an (benutzen Sie * für fehlnde Nummernteile)."),
                           QStringLiteral("Kundennummer suchen"));
        if (muster.isEmpty())
            return;
        // The pattern is bound: "*" stays the wildcard, an apostrophe is a
        // character like any other.
        txtDatumMerken_ = muster;
        txtAllgFilter_ = QStringLiteral("Kundennummer");
        FilterAusführen(MSFlexSuchen_->Col());
        MSFlexSuchen_->setTextMatrix(0, 0, QStringLiteral("Kundennummer"));
    });
}

void SuchenFenster::OffeneAnzeigen()
{
    Gefangen([this] {
        AlleFilterEntfernen(true);
        txtAllgFilter_ = QStringLiteral("Offene");
        FilterAusführen(MSFlexSuchen_->Col());
        MSFlexSuchen_->setTextMatrix(0, 0, QStringLiteral("Offene"));
    });
}

void SuchenFenster::Sortieren(bool absteigend)
{
    Gefangen([&] {
        plat::FlexGrid *g = MSFlexSuchen_;
        const int c = g->Col();
        if (g->Row() >= 2 && c != 0)
            g->setCellBackColor(kWeiß);
        // The day columns sort by their hidden "yyyymmdd" twins.
        // The selected reservation stays selected, though moving the cursor
        // over the sorted rows would note the one now in its row.
        const qint32 gewählt = gemerkteID_;
        const int sortspalte = c == 18 ? 30 : c == 19 ? 31 : c;
        g->setCol(sortspalte);
        g->setSort(absteigend ? plat::FlexGrid::flexSortGenericDescending : plat::FlexGrid::flexSortGenericAscending);
        g->setCol(c);
        gemerkteID_ = gewählt;
        ZeileWiederfinden(c);
    });
}

void SuchenFenster::ÜbersichtAktualisieren(bool abrechnungsstand, bool wiederherstellen, int spalte)
{
    Gefangen([&] {
        const ListenAnweisung a{adoLokal_->recordSource(), adoLokal_->recordParams()};
        if (!KeineDaten(a)) {
            if (abrechnungsstand)
                AbrechnungsstatusAktualisieren();
            const QStringList filter = Filterzeile();
            adoLokal_->Refresh();
            ÜberschriftenEinrichten();
            if (wiederherstellen) {
                QApplication::processEvents();
                FilterEinFügen(filter);
                ZeileWiederfinden(spalte);
            }
        } else if (plat::msgBox(QStringLiteral("Die Aktualisierung der Übersicht ergibt keine Daten. Möchten Sie "
                                               "stattdessen alle Filter entfernen?"),
                                plat::vbOKCancel, QStringLiteral("Datenanzeige aktualisieren")) == plat::vbOK) {
            AlleFilterEntfernen(true);
        }
        if (wiederherstellen)
            Sanduhr(false);
    });
}

void SuchenFenster::ReservierungÖffnen()
{
    Gefangen([this] {
        const int c = MSFlexSuchen_->Col(), r = MSFlexSuchen_->Row();
        NeueReservierung = false;
        const qint32 id = MSFlexSuchen_->TextMatrix(r, kIDSpalte).toInt();
        if (id == 0 || r == 0)
            return;
        KürzelPrüfungAus = true;
        frmReservierung &dialog = frmReservierung::Instanz();
        dialog.IDAdresseVorgabe = 0;
        dialog.lnIdBelegung = id;
        dialog.ZeigenModal();
        ÜbersichtAktualisieren(true, true, c);
    });
}

void SuchenFenster::AdressÜbersichtÖffnen()
{
    Gefangen([this] {
        const int c = MSFlexSuchen_->Col(), r = MSFlexSuchen_->Row();
        NeueReservierung = false;
        const qint32 id = MSFlexSuchen_->TextMatrix(r, kIDSpalte).toInt();
        if (id == 0 || r == 0)
            return;
        plat::db::Recordset rs = Hauptdatenbank.openRecordset(
            QStringLiteral("SELECT tblBelegung.ID, tblBelegung.GastID FROM tblBelegung WHERE tblBelegung.ID = ?"), {id});
        const qint32 adresse = rs.eof() ? 0 : qint32(rs.value(1).toInt());
        rs.close();
        if (adresse == 0)
            return;
        KürzelPrüfungAus = true;
        frmZahlungAdr &konto = frmZahlungAdr::Instanz();
        konto.IDBelegung = id;
        konto.IDAdresse = adresse;
        konto.ZeigenModal();
        ÜbersichtAktualisieren(true, true, c);
    });
}

void SuchenFenster::mnuAdressverwaltung_Click()
{
    Gefangen([this] {
        const int c = MSFlexSuchen_->Col(), r = MSFlexSuchen_->Row();
        const qint32 id = MSFlexSuchen_->TextMatrix(r, kIDSpalte).toInt();
        if (id == 0 || r == 0)
            return;
        if (adoLokal_->RecordCount() != 0)
            AdressverwaltungStarten(QString::number(GastIDVonBelegung(id)));
        ÜbersichtAktualisieren(true, true, c);
    });
}

void SuchenFenster::AdressverwaltungStarten(const QString &id)
{
    AdressprogrammStarten(id, [] { QApplication::processEvents(); });
}

// --- Bulk changes ----------------------------------------------------------------

void SuchenFenster::mnuAbgerechnet_Click()
{
    Gefangen([this] {
        const QString kDatenpflege = QStringLiteral("Datenpflege");
        if (plat::msgBox(QStringLiteral("Das Update 2.0 des Radiridev arbeitet mit einer neu gestalteten "
                                        "Rechnungsverwaltung. An dieser Stelle ist es sinnvoll, den Status alter "
                                        "Reservierungen auf 'abgerechnet' zu setzen, damit die Kontrollanzeigen "
                                        "einwandfrei funktionieren. \rMöchten Sie die alten Reservierungen jetzt auf "
                                        "'abgerechnet' setzen?"),
                         plat::vbOKCancel, kDatenpflege) != plat::vbOK)
            return;
        const QString tage = plat::inputBox(
            QStringLiteral("Vorgang fortsetzen für Reservierungen, die älter sind als (Angabe in Tagen):"), kDatenpflege,
            QStringLiteral("30"));
        if (tage.isEmpty())
            return;
        const Pflegeanzahl n = AlteAbrechnen(plat::DateAdd(QStringLiteral("d"), -int(plat::Val(tage)), plat::Heute()));
        QString bericht;
        if (n.reservierungen > 0 && n.posten == 0)
            bericht = QStringLiteral(" Es wurden %1 Reservierungen geändert.").arg(n.reservierungen);
        else if (n.reservierungen > 0)
            bericht = QStringLiteral(" Es wurden %1 Reservierungen und %2 Zusatzposten geändert.")
                          .arg(n.reservierungen)
                          .arg(n.posten);
        else if (n.posten > 0)
            bericht = QStringLiteral(" Es wurden %1 Zusatzposten geändert.").arg(n.posten);
        if (bericht.isEmpty()) {
            plat::msgBox(QStringLiteral("Vor dem angegbenen Datum gab es keine nicht abgerechneten Daten."),
                         plat::vbInformation);
            return;
        }
        plat::msgBox(bericht, plat::vbInformation);
        ÜbersichtAktualisieren(true, false, 0);
    });
}

void SuchenFenster::mnuCheckout_Click()
{
    Gefangen([this] {
        QString tage;
        for (;;) {
            tage = plat::inputBox(QStringLiteral("Geben Sie Mindestanzahl von Tagen seit der Abreise an. Für alle "
                                                 "entsprechenden Reservierungen wird der Status auf 'Checked out' "
                                                 "gesetzt."),
                                  QStringLiteral("Datenpflege"), QStringLiteral("10"));
            if (tage.isEmpty())
                return;
            if (plat::isNumericText(tage))
                break;
            if (plat::msgBox(QStringLiteral("Bitte wiederholen Sie die Eingabe."), plat::vbOKCancel) != plat::vbOK)
                return;
        }
        const int n = Auschecken(plat::DateAdd(QStringLiteral("d"), -qRound(plat::CDbl(tage)), plat::Heute()));
        plat::msgBox(QStringLiteral("Es wurden %1 Reservierungen geändert.").arg(n));
        ÜbersichtAktualisieren(false, false, 0);
    });
}

void SuchenFenster::mnuUrsprung_Click()
{
    Gefangen([this] {
        if (plat::msgBox(QStringLiteral("Dieser Vorgang vergibt allen Reservierungen den derzeit gültigen Status "
                                        "'Abgerechnet' bzw. 'offen'. Möchten Sie den Vorgang fortsetzen?"),
                         plat::vbOKCancel, QStringLiteral("Datenpflege")) != plat::vbOK)
            return;
        const int k = StatusKorrigieren();
        plat::msgBox(k > 0 ? QStringLiteral(" Es wurden %1 Reservierungen geändert.").arg(k)
                           : QStringLiteral("Alle Daten haben den richtigen Status."),
                     plat::vbInformation);
        ÜbersichtAktualisieren(true, false, 0);
    });
}

// --- Further documents and the screen print ---------------------------------------

void SuchenFenster::mnuDok_Click(int k)
{
    Gefangen([&] {
        plat::FlexGrid *g = MSFlexSuchen_;
        const qint32 adresse = adoLokal_->RecordCount() != 0 && g->Row() >= 2
                                   ? GastIDVonBelegung(g->TextMatrix(g->Row(), kIDSpalte).toInt())
                                   : 0;
        if (k >= 1 && k <= 5)
            WeiteresDokumentÖffnen(pfade_.strPfad(k), pfade_.bExport(k) == QLatin1String("Ja"),
                                   [adresse] { return adresse; });
        else
            plat::msgBox(QStringLiteral("Die gewünschte Datei konnte nicht geöffnet werden. Bitte richten Sie den Pfad "
                                        "neu ein."),
                         plat::vbExclamation, FensterTitel);
    });
}

void SuchenFenster::mnuPfade_Click()
{
    Gefangen([this] {
        const QString eintrag = plat::inputBox(
            QStringLiteral("Für welchen Eintrag möchten Sie den Pfad festlegen. Wählen Sie 1 für den ersten Eintrag, 2 "
                           "für  den zweiten Eintrag usw."),
            QStringLiteral("Weitere Dokumente öffnen"), QStringLiteral("1"));
        const double nummer = plat::Val(eintrag);
        if (eintrag.isEmpty() || nummer <= 0 || nummer >= 6)
            return;
        if (WeiteresDokumentFestlegen(pfade_, int(nummer)))
            DokumentMenüBeschriften();
    });
}

void SuchenFenster::mnuDrucken_Click()
{
    try {
        plat::Printer &drucker = plat::printer();
        drucker.setLandscape(true);
        drucker.printWidget(MSFlexSuchen_, 200, 200);
        drucker.endDoc();
    } catch (const plat::VbError &e) {
        plat::printer().killDoc();
        plat::msgBox(QStringLiteral("Die Liste konnte nicht gedruckt werden.\n") + e.description(),
                     plat::vbOKOnly + plat::vbExclamation, FensterTitel);
    }
}

// --- The public face -----------------------------------------------------------

frmSuchen &frmSuchen::Instanz()
{
    static frmSuchen f;
    return f;
}

std::function<void(SuchenFenster &)> &frmSuchen::BeimZeigen()
{
    static std::function<void(SuchenFenster &)> f;
    return f;
}

SuchenFenster *frmSuchen::Öffnen()
{
    fenster_ = std::make_unique<SuchenFenster>(*this);
    if (!fenster_->Form_Load()) {
        fenster_.reset();
        return nullptr;
    }
    fenster_->show();
    return fenster_.get();
}

void frmSuchen::Schließen()
{
    if (fenster_) {
        fenster_->close();
        fenster_.reset();
    }
}

QStringList &frmSuchen::Aufrufe()
{
    static QStringList l;
    return l;
}

std::function<void(frmSuchen &)> &frmSuchen::WährendOffen()
{
    static std::function<void(frmSuchen &)> f;
    return f;
}

void frmSuchen::ZeigenModal()
{
    Aufrufe() << AbreisedatumMerken;
    if (WährendOffen()) {
        WährendOffen()(*this);
        AbreisedatumMerken.clear();
        if (Hauptfenster *plan = GeladenesHauptfenster())
            plan->Aktualisieren();
        return;
    }
    fenster_ = std::make_unique<SuchenFenster>(*this);
    if (!fenster_->Form_Load()) {
        fenster_.reset();
        throw plat::VbError(plat::err::ObjectUnloaded);
    }
    if (BeimZeigen()) {
        fenster_->show();
        BeimZeigen()(*fenster_);
        if (fenster_)
            fenster_->close();
    } else {
        fenster_->exec();
    }
    fenster_.reset();
}

} // namespace stavenor
