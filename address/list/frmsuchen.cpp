// The address list window.
#include "address/list/frmsuchen.h"

#include "address/list/listenfilter.h"
#include "address/list/massenaenderung.h"
#include "address/list/adressexport.h"
#include "address/list/auswahl.h"
#include "address/records/fehlerfalle.h"
#include "address/records/frmadressdetail.h"
#include "address/records/frmdatenbank.h"
#include "address/records/hilfemenue.h"
#include "address/records/programmstart.h"
#include "address/records/programmwerte.h"
#include "common/datumstext.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/twips.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/flexgrid.h"
#include "platform/gui/mauszeiger.h"
#include "platform/gui/flexgriddata.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace vovizu {

QPointer<frmSuchen> frmSuchen::instanz_;

namespace {

using plat::ControlKind;

constexpr int kNachname = 6;
// The design's size of a letter button and its place inside frBuch.
constexpr plat::TwipsRect kBuchA{60, 120, 330, 300};

QList<plat::ControlSpec> SuchenFormular()
{
    const QString f4 = QStringLiteral("Frame4"), f3 = QStringLiteral("Frame3"), f2 = QStringLiteral("Frame2"),
                  f1 = QStringLiteral("Frame1");
    return {
        {f4, ControlKind::Frame, QStringLiteral("Adressen"), {100, 60, 1500, 1100}},
        {QStringLiteral("cmdNeu"), ControlKind::CommandButton, QStringLiteral("&Neu"), {120, 280, 1260, 330}, 1, {}, f4},
        {QStringLiteral("cmdOeffnen"), ControlKind::CommandButton, QStringLiteral("&Öffnen"), {120, 660, 1260, 330}, 2,
         {}, f4},
        {f3, ControlKind::Frame, QStringLiteral("Filter"), {1700, 60, 1500, 1100}},
        {QStringLiteral("Command2"), ControlKind::CommandButton, QStringLiteral("Entfe&rnen"), {120, 280, 1260, 330}, 3,
         {}, f3},
        {QStringLiteral("Command1"), ControlKind::CommandButton, QStringLiteral("An&wenden"), {120, 660, 1260, 330}, 4,
         {}, f3},
        {f2, ControlKind::Frame, QStringLiteral("Ansprechpartner"), {3300, 60, 2900, 1100}},
        {QStringLiteral("Label1"), ControlKind::Label, QStringLiteral("Name"), {120, 320, 500, 255}, -1, {}, f2},
        {QStringLiteral("txtAnsprechpartner"), ControlKind::TextBox, {}, {650, 280, 2100, 315}, 5, {}, f2},
        {QStringLiteral("cmsdAnsprechpartner"), ControlKind::CommandButton, QStringLiteral("Ansprech&partner suchen"),
         {650, 660, 2100, 330}, 6, {}, f2},
        {f1, ControlKind::Frame, QStringLiteral("aktive Auswahl"), {6300, 60, 7800, 1100}},
        {QStringLiteral("txtAuswahlName"), ControlKind::TextBox, QStringLiteral("Keine"), {120, 280, 1780, 315}, 7,
         {}, f1},
        {QStringLiteral("cmdAdresse"), ControlKind::PictureButton, {}, {1950, 260, 420, 360}, 8, {}, f1},
        {QStringLiteral("cmdAuswahlHoch"), ControlKind::CommandButton, QStringLiteral("Auswahl na&ch oben"),
         {2450, 280, 1800, 330}, 9, {}, f1},
        {QStringLiteral("cmdNeuAsuwahl"), ControlKind::CommandButton, QStringLiteral("Neue Au&swahl"),
         {4300, 280, 1450, 330}, 10, {}, f1},
        {QStringLiteral("cmdAuswahlerg"), ControlKind::CommandButton, QStringLiteral("A&uswahl deaktivieren"),
         {5800, 280, 1850, 330}, 11, {}, f1},
        {QStringLiteral("cmdVErwerfen"), ControlKind::CommandButton, QStringLiteral("Änderungen &verwerfen"),
         {2450, 660, 1800, 330}, 12, {}, f1},
        {QStringLiteral("cmdErgebnisÄnderung"), ControlKind::CommandButton,
         QStringLiteral("&Änderungen der Auswahl speichern"), {4300, 660, 3350, 330}, 13, {}, f1, -1, true, false},
        {QStringLiteral("frBuch"), ControlKind::Frame, {}, {100, 6450, 9000, 480}},
        {QStringLiteral("cmdBuch"), ControlKind::CommandButton, QStringLiteral("A"), kBuchA, 15, {},
         QStringLiteral("frBuch"), 0},
        // Three lines high: the help texts of the grid and the selection run
        // over two or three lines of the window's width.
        {QStringLiteral("lbHilfe"), ControlKind::Label, frmSuchen::Hilfetext(), {100, 7000, 12600, 600}},
        {QStringLiteral("cmdSchliessen"), ControlKind::CommandButton, QStringLiteral("Schließen"),
         {12900, 7000, 1200, 330}, 16},
        {QStringLiteral("txtAktiveAuswahl"), ControlKind::TextBox, QStringLiteral("0"), {0, 0, 500, 285}, -1, {}, {},
         -1, false},
        {QStringLiteral("txtAllgFilter"), ControlKind::TextBox, {}, {0, 0, 500, 285}, -1, {}, {}, -1, false},
        {QStringLiteral("txtDatumMerken"), ControlKind::TextBox, {}, {0, 0, 500, 285}, -1, {}, {}, -1, false},
    };
}

// A handler that runs `schritt` and shows its failure, as every command of
// the window does.
template <typename F> auto Gefangen(F schritt)
{
    return [schritt](auto &&...) {
        try {
            schritt();
        } catch (const plat::VbError &e) {
            FehlerMelden(e);
        }
    };
}

} // namespace

QString frmSuchen::Hilfetext()
{
    return QStringLiteral("Hilfe erhalten Sie, wenn Sie die Maus über die Elemente des Formulars bewegen.");
}

frmSuchen *frmSuchen::Instanz() { return ÜbersichtGeladen ? instanz_.data() : nullptr; }

// --- Building ------------------------------------------------------------------

frmSuchen::frmSuchen() { Aufbauen(); }

frmSuchen::~frmSuchen() = default;

void frmSuchen::Aufbauen()
{
    setObjectName(QStringLiteral("frmSuchen"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Adressverwaltung Version 4.01"));
    QFont schrift = font();
    schrift.setPointSize(8);
    setFont(schrift);
    menü_ = new QMenuBar(this);
    menü_->setNativeMenuBar(false);
    fläche_ = new QWidget(this);
    fläche_->setObjectName(QStringLiteral("Fläche"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(menü_);
    layout->addWidget(fläche_);
    form_ = plat::buildForm(fläche_, SuchenFormular());
    lbHilfe_ = form_.get<QLabel>(QStringLiteral("lbHilfe"));
    lbHilfe_->setWordWrap(true);
    lbHilfe_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cmdErgebnisÄnderung_ = form_.get<QPushButton>(QStringLiteral("cmdErgebnisÄnderung"));

    MSFlexSuchen_ = new plat::FlexGrid(fläche_);
    MSFlexSuchen_->setObjectName(QStringLiteral("MSFlexSuchen"));
    plat::setTwipsRect(MSFlexSuchen_, {100, 1250, 14000, 5150});
    MSFlexSuchen_->setCols(kListenSpalten + 1);
    MSFlexSuchen_->setRows(3);
    MSFlexSuchen_->setFixedRows(2);
    MSFlexSuchen_->setFixedCols(1);
    // Row 1 is the filter row: a click into it chooses the column typed into.
    MSFlexSuchen_->setFilterRow(1);
    MSFlexSuchen_->setAllowUserResizing(plat::FlexGrid::flexResizeColumns);
    MSFlexSuchen_->installEventFilter(this);
    form_.add({QStringLiteral("MSFlexSuchen")}, MSFlexSuchen_);
    QWidget::setTabOrder(form_.control(QStringLiteral("cmdErgebnisÄnderung")), MSFlexSuchen_);
    adoLokal_ = std::make_unique<plat::FlexGridData>(*MSFlexSuchen_);

    MenüsAufbauen();
    MassenbefehleVerbinden(*this);
    GitterVerbinden();
    FilterVerbinden();
    AuswahlVerbinden(*this);
    ExportVerbinden(*this);

    auto knopf = [this](const char *name, auto handler) {
        connect(form_.get<QAbstractButton>(QString::fromUtf8(name)), &QAbstractButton::clicked, this, handler);
    };
    knopf("cmdNeu", [this] {
        Sanduhr(true);
        AdresseÖffnen(true);
        Sanduhr(false);
    });
    knopf("cmdOeffnen", [this] {
        Sanduhr(true);
        AdresseÖffnen(false);
        Sanduhr(false);
    });
    knopf("cmdSchliessen", [this] { close(); });
    knopf("cmdAuswahlHoch", [this] { AuswahlNachOben(); });

    plat::setHelpLine(control(QStringLiteral("cmdNeu")), lbHilfe_,
                      QStringLiteral("Öffnet ein leeres Formular zur Eingabe von Adressdaten."));
    plat::setHelpLine(control(QStringLiteral("cmdOeffnen")), lbHilfe_,
                      QStringLiteral("Öffnet das Formular mit den Adressdaten der ausgewählten Adresse."));
    plat::setHelpLine(control(QStringLiteral("cmdSchliessen")), lbHilfe_, QStringLiteral("Schließt dieses Formular."));
    for (QWidget *w : {fläche_, control(QStringLiteral("Frame3")), control(QStringLiteral("Frame4"))}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    resize(plat::twipsToPixels(14500), plat::twipsToPixels(9000));
}

void frmSuchen::MenüsAufbauen()
{
    auto eintrag = [this](QMenu *m, const char *name, const char *text, auto handler) {
        QAction *a = plat::addMenuEntry(m, QString::fromUtf8(name), QString::fromUtf8(text));
        if constexpr (!std::is_same_v<decltype(handler), std::nullptr_t>)
            connect(a, &QAction::triggered, this, handler);
        return a;
    };
    auto menü = [this](const char *name, const char *text) {
        return plat::addMenu(menü_, QString::fromUtf8(name), QString::fromUtf8(text));
    };
    const auto gefangen = [](auto schritt) { return Gefangen(schritt); };
    auto mitSanduhr = [this](auto schritt) {
        return [this, schritt] {
            Sanduhr(true);
            schritt();
            Sanduhr(false);
        };
    };
    const auto öffnen = mitSanduhr([this] { AdresseÖffnen(false); });
    const auto neu = mitSanduhr([this] { AdresseÖffnen(true); });
    const auto schliessen = [this] { close(); };
    const auto alle = mitSanduhr(gefangen([this] { AlleMarkieren(true); }));
    const auto keine = gefangen([this] { AlleMarkieren(false); });
    const auto oben = [this] { AuswahlNachOben(); };
    const auto ausblenden = gefangen([this] { SpalteAusblenden(); });
    const auto einblenden = gefangen([this] { SpaltenEinblenden(); });
    const auto speichern = [this] { LayoutSpeichern(); };
    const auto anwenden = [this] { FilterTaste(*this, 13); };
    const auto entfernen = gefangen([this] { AlleFilterEntfernen(*this); });
    const auto aufsteigend = [this] { ListeSortieren(*this, false); };
    const auto absteigend = [this] { ListeSortieren(*this, true); };
    const auto geburtstage = [this] { GeburtstageFiltern(*this); };

    QMenu *m = menü("mnuDatei", "&Datei");
    eintrag(m, "mnuNeuAdresse", "&Neue Adresse", neu);
    eintrag(m, "mnuAdressen", "&Adresse öffnen", öffnen);
    m->addSeparator();
    eintrag(m, "mnuLöschen", "Gewählte Adressen &löschen", nullptr);
    m->addSeparator();
    eintrag(m, "mnuFormSchliessen", "Schli&eßen", schliessen);

    m = menü("mnuÄndern", "&Bearbeiten");
    eintrag(m, "mnuAnredenÄndern", "&Anreden zuordnen", nullptr);
    eintrag(m, "mnuLandÄndern", "&Land zuordnen", nullptr);
    m->addSeparator();
    eintrag(m, "mnuKlassifizierung", "&Klassifizierung zuordnen", nullptr);
    eintrag(m, "mnuStatusÄndern", "&Status zuordnen", nullptr);
    eintrag(m, "mnuBewertung", "&Bewertung zuordnen", nullptr);
    m->addSeparator();
    eintrag(m, "mnuKategorien", "Kategorien &einrichten", nullptr);
    eintrag(m, "mnuKategorienZuordnen", "&Kategorien &zuordnen", nullptr);
    m->addSeparator();
    eintrag(m, "mnuDoppAdresse", "&Doppelte Adressen zusammenlegen", nullptr);

    m = menü("mnuBearbeiten", "&Layout");
    eintrag(m, "mnuSpaltenAusblenden", "Spalten &ausblenden", ausblenden);
    eintrag(m, "mnuSpaltenEinblenden", "Alle Spalten &einblenden", einblenden);
    m->addSeparator();
    eintrag(m, "mnuLayout", "Spaltenbreiten &speichern", speichern);

    kontext_ = menü("mnuKontext1", "kontext");
    kontext_->menuAction()->setVisible(false);
    m = kontext_;
    eintrag(m, "mnuReservierung", "Adresse &öffnen", [this] { AdresseÖffnen(false); });
    eintrag(m, "mnuKontExportEinzeln", "Ei&nzelne Adresse exportieren", nullptr);
    m->addSeparator();
    eintrag(m, "mnuKonAnwenden", "Filter an&wenden", anwenden);
    eintrag(m, "mnuFilterWegKont", "alle &Filter entfernen ", entfernen);
    m->addSeparator();
    eintrag(m, "mnuABISZ", "Sortieren &A - Z", aufsteigend);
    eintrag(m, "mnuZBISA", "Sortieren &Z - A", absteigend);
    m->addSeparator();
    eintrag(m, "mnuAlleAuswählenKont", "Alle Aus&wählen", alle);
    eintrag(m, "mnuKeineWahlKont", "Wahl a&ufheben", keine);
    eintrag(m, "mnuKontAuswahlNachOben", "Auswahl nach &oben", oben);
    m->addSeparator();
    eintrag(m, "mnuSpalteausblendenKontext", "S&palte ausblenden", ausblenden);
    eintrag(m, "mnuSpaltenEinblendenKontext", "alle Spalten &einblenden", einblenden);
    m->addSeparator();
    eintrag(m, "mnuLayoutKon", "Spalten&breiten speichern", speichern);
    m->addSeparator();
    eintrag(m, "mnuSchliessenKont", "&Schließen", schliessen);

    m = menü("mnuExport1", "E&xport");
    eintrag(m, "mnuEinz", "Ei&nzelne Adresse exportieren", nullptr);
    eintrag(m, "mnuExportFilter", "&gefilterte Adressen exportieren", nullptr);
    m->addSeparator();
    eintrag(m, "mnuExport", "Adressen der Auswahl &exportieren", nullptr);

    m = menü("mnuFilter", "&Filter");
    eintrag(m, "mnuAnwenden", "Filter &anwenden", anwenden);
    eintrag(m, "mnuFilterEntfernen", "Alle &Filter entfernen", entfernen);
    eintrag(m, "mnuAuswahlFilter", "&gespeicherte Auswahl filtern", nullptr);
    m->addSeparator();
    eintrag(m, "mnuGeburtstag", "&Geburtstage filtern", geburtstage);

    m = menü("mnuAuswahl", "&Auswahl");
    eintrag(m, "mnuNeueAuswahl", "&neue Auswahl festlegen", nullptr);
    m->addSeparator();
    eintrag(m, "mnuAlleAuswählen", "Alle ausw&ählen", alle);
    eintrag(m, "mnuKeineWahl", "Aus&wahl aufheben", mitSanduhr(keine));
    m->addSeparator();
    eintrag(m, "mnuAuswahlOben", "Auswahl nach &oben", oben);
    m->addSeparator();
    eintrag(m, "mnuAuswahlAktiv", "Auswahl &aktivieren", nullptr);
    eintrag(m, "mnuAuswahlWeg", "Auswahl &deaktivieren", nullptr);

    m = menü("mnuDokumente", "&Ordner Öffnen");
    eintrag(m, "mnuWordÖffnen", "Ordner für &Word-Dokumente öffnen", nullptr);
    eintrag(m, "mnuDatenquellen", "Ordner für &Datenquellen öffnen", nullptr);
    eintrag(m, "mnuOrdnerEinstellen", "Ordner &einstellen …", [this] {
        frmDatenbank dialog(this);
        dialog.exec();
    });

    m = menü("mnuExtras", "&Extras");
    eintrag(m, "mnuKatÜbernehmen", "&Kategorien übernehmen", nullptr);
    eintrag(m, "mnuLänderAktuell", "Länder aktualisieren", nullptr);
    eintrag(m, "mnuAnreden", "&Anreden aktualisieren", nullptr);

    m = menü("mnuHilfe", "&Hilfe");
    eintrag(m, "mnuHandbuch", "&Handbuch", [] { HandbuchÖffnen(); });
    eintrag(m, "mnuInfo", "&Info", [this] { InfoZeigen(this); });
}

void frmSuchen::GitterVerbinden()
{
    plat::FlexGrid *g = MSFlexSuchen_;
    const auto gefangen = [](auto schritt) { return Gefangen(schritt); };
    connect(g, &plat::FlexGrid::Click, this, [this, g] {
        // A click into the filter row only chooses the column typed into.
        if (g->Col() == 1 && g->MouseRow() != g->FilterRow())
            MarkierungUmschalten();
    });
    connect(g, &plat::FlexGrid::DblClick, this, gefangen([this, g] {
        Sanduhr(true);
        if (g->Col() >= 2)
            AdresseÖffnen(false);
        Sanduhr(false);
    }));
    connect(g, &plat::FlexGrid::MouseDown, this, [this](int knopf, int, double, double y) {
        if (knopf == 2)
            kontext_->popup(QCursor::pos());
        else
            MausY = int(std::lround(y));
    });
    connect(g, &plat::FlexGrid::SelChange, this, [this] { AktuelleZelleFärben(); });
    connect(g, &plat::FlexGrid::LeaveCell, this, gefangen([this, g] {
        if (!MarkierungLäuft && g->Row() >= 2 && g->Col() != 1)
            g->setCellBackColor(plat::vbcolor::HighlightText);
    }));
}

void frmSuchen::FilterVerbinden()
{
    auto klick = [this](const char *name, auto handler) {
        connect(form_.get<QAbstractButton>(QString::fromUtf8(name)), &QAbstractButton::clicked, this, handler);
    };
    klick("Command1", [this] { FilterTaste(*this, 13); });
    klick("Command2", Gefangen([this] { AlleFilterEntfernen(*this); }));
    klick("cmsdAnsprechpartner", [this] { AnsprechpartnerSuchen(*this); });
    QWidget *ansprech = control(QStringLiteral("txtAnsprechpartner"));
    plat::onKeyDown(ansprech, [this](int &taste, int) {
        if (taste == 13)
            plat::press(form_.get<QAbstractButton>(QStringLiteral("cmsdAnsprechpartner")));
    });
    plat::onChange(ansprech, [this, ansprech] {
        if (OhneRandLeerzeichen(plat::text(ansprech)).isEmpty())
            ZusatzBedingung = {};
    });
    plat::setHelpLine(control(QStringLiteral("Command1")), lbHilfe_,
                      QStringLiteral("Zum Filtern von Daten setzen Sie in der Übersicht den Curser in die gewünschte "
                                     "Spalte und geben dann die zu suchenden Buchstaben bzw. Zahlen ein, und klicken "
                                     "danach auf diese Schaltfläche."));
    plat::setHelpLine(control(QStringLiteral("Command2")), lbHilfe_,
                      QStringLiteral("Entfernt die Filter, es werden dann wieder alle Daten angezeigt."));
    plat::setHelpLine(MSFlexSuchen_, lbHilfe_,
                      QStringLiteral("Filtern = In die gewünschte Spalte klicken, Buchstaben bzw. Zahlen eingeben und "
                                     "die Eingabetaste drücken.\rIn Spalten mit Datum können auch die Zeichen '>' "
                                     "(größer als) und '<' (kleiner als) als Filter benutzt werden.\rAuswählen = "
                                     "Klicken in die Spalte 'Auswahl'. Öffnen der Adresse mit Doppelklick."));
    plat::setHelpLine(ansprech, lbHilfe_,
                      QStringLiteral("Geben Sie hier den gesuchten Namen des Ansprechpartners ein. Es werden alle "
                                     "Daten gesucht, die den Text im Nachnamen enthalten."));
    plat::setHelpLine(control(QStringLiteral("cmsdAnsprechpartner")), lbHilfe_,
                      QStringLiteral("Es werden nur die Daten angezeigt, die den entsprechenden Ansprechpartner haben."));
}

// --- Loading and closing -----------------------------------------------------

bool frmSuchen::Öffnen()
{
    if (frmSuchen *offen = Instanz()) {
        offen->show();
        return true;
    }
    auto *fenster = new frmSuchen;
    instanz_ = fenster;
    if (!fenster->Form_Load())
        return false;
    fenster->show();
    return true;
}

bool frmSuchen::Form_Load()
{
    Sanduhr(true);
    try {
        if (!objPfade)
            objPfade = std::make_unique<clsPfade>();
        adoLokal_->setDatabase(&DBLokal());
        MarkenTabelleAnlegen(DBLokal());
    } catch (const plat::VbError &e) {
        Sanduhr(false);
        FehlerMelden(e);
    }
    if (!objPfade || !Datensuchen()) {
        // No address to show: the detail window takes over with a new one.
        Sanduhr(false);
        ÜbersichtGeladen = false;
        frmAdressDetail::ZeigenNichtModal();
        Form_Unload();
        deleteLater();
        return false;
    }
    try {
        Sortieren(kNachname, plat::FlexGrid::flexSortGenericAscending);
        if (AktuelleAdressID != 0) {
            AktuelleAdresseZeigen(kNachname);
        } else {
            MSFlexSuchen_->setRow(2);
            MSFlexSuchen_->setCellBackColor(listenfarbe::Hellgrün);
        }
        DBLokal().execute(QStringLiteral("UPDATE Address SET BemerkAdr = '' WHERE BemerkAdr IS NULL"));
        AuswahlKnöpfeEinstellen(*this, false, true);
        BuchstabenAnlegen();
    } catch (const plat::VbError &e) {
        Sanduhr(false);
        FehlerMelden(e);
    }
    ÜbersichtGeladen = true;
    Sanduhr(false);
    return true;
}

bool frmSuchen::AuswahlAktiv() const
{
    return plat::Val(plat::text(control(QStringLiteral("txtAktiveAuswahl")))) != 0;
}

bool frmSuchen::AuswahlÄnderungenFragen(const QString &frage)
{
    if (!cmdErgebnisÄnderung_->isEnabled())
        return true;
    if (!MarkierungVorhanden()) {
        cmdErgebnisÄnderung_->setEnabled(false);
        return true;
    }
    switch (plat::msgBox(frage, plat::vbYesNoCancel, MeldungsTitel)) {
    case plat::vbCancel: return false;
    case plat::vbYes:
        if (!AuswahlAktiv())
            AuswahlNeuAngelegt = AuswahlSpeichern(*this);
        else
            AuswahlZuordnungenSpeichern(*this);
        break;
    default: cmdErgebnisÄnderung_->setEnabled(false);
    }
    return true;
}

bool frmSuchen::Form_Unload()
{
    if (entladen_)
        return true;
    try {
        if (cmdErgebnisÄnderung_->isEnabled()) {
            Sanduhr(true);
            const bool neu = AuswahlNeuAngelegt;
            const bool weiter = AuswahlÄnderungenFragen(QStringLiteral("Änderungen in der Auswahl speichern?"));
            AuswahlNeuAngelegt = neu;
            if (!weiter) {
                Sanduhr(false);
                return false;
            }
        }
        const plat::FlexGrid &g = *MSFlexSuchen_;
        AktuelleAdressID = g.Row() >= 2 ? plat::CLng(plat::Val(g.TextMatrix(g.Row(), kIDSpalte))) : 0;
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
        AktuelleAdressID = 0;
    }
    Sanduhr(false);
    entladen_ = true;
    ÜbersichtGeladen = false;
    QCoreApplication::processEvents();
    ProgrammEnde();
    return true;
}

void frmSuchen::closeEvent(QCloseEvent *event)
{
    if (Form_Unload())
        event->accept();
    else
        event->ignore();
}

void frmSuchen::Sanduhr(bool an)
{
    // The program's one pointer: the default also ends an hourglass that a
    // command running around this one set.
    if (an)
        plat::sanduhr();
    else
        plat::normalerZeiger();
}

bool frmSuchen::event(QEvent *ereignis)
{
    if (ereignis->type() == QEvent::WindowActivate)
        Sanduhr(false);
    return QWidget::event(ereignis);
}

void frmSuchen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

void frmSuchen::FormResize()
{
    if (!MSFlexSuchen_)
        return;
    // The rules are written for the window's outer size; the controls stand
    // on the surface below the menu bar.
    const qint32 w = plat::pixelsToTwips(frameGeometry().width());
    const qint32 h = plat::pixelsToTwips(frameGeometry().height());
    plat::TwipsRect g = plat::twipsRect(MSFlexSuchen_);
    g.Width = w - 400;
    g.Left = 100;
    g.Height = h - 1700 - g.Top - 500;
    if (g.Width <= 0 || g.Height <= 0)
        return;
    plat::setTwipsRect(MSFlexSuchen_, g);
    const qint32 unten = g.Top + g.Height;
    QWidget *buch = control(QStringLiteral("frBuch"));
    QWidget *schliessen = control(QStringLiteral("cmdSchliessen"));
    plat::setTwipsTop(buch, unten + 50);
    const qint32 hilfeBreite = w - 520 - plat::twipsRect(schliessen).Width;
    if (hilfeBreite > 0)
        plat::setTwipsWidth(lbHilfe_, hilfeBreite);
    plat::setTwipsTop(lbHilfe_, unten + 600);
    plat::setTwipsTop(schliessen, unten + 600);
    plat::setTwipsLeft(schliessen, g.Left + g.Width - plat::twipsRect(schliessen).Width);
}

bool frmSuchen::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (objekt == MSFlexSuchen_ && ereignis->type() == QEvent::KeyPress) {
        // Every typed key belongs to the filter row, Tab included: the grid
        // never edits a cell and the focus does not move on.
        auto *k = static_cast<QKeyEvent *>(ereignis);
        const bool tab = k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab;
        const int taste = tab ? 9 : plat::keyAsciiOf(k->key(), k->text());
        if (taste != 0 && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            try {
                FilterTaste(*this, taste);
            } catch (const plat::VbError &e) {
                FehlerMelden(e);
            }
            return true;
        }
    } else if (ereignis->type() == QEvent::MouseMove && objekt != MSFlexSuchen_) {
        // Over the bare surface or frame only: a move passed on from a
        // control inside keeps that control's help text.
        auto *w = static_cast<QWidget *>(objekt);
        if (!w->childAt(static_cast<QMouseEvent *>(ereignis)->position().toPoint()))
            lbHilfe_->setText(Hilfetext());
    } else if (ereignis->type() == QEvent::MouseButtonPress && objekt == fläche_) {
        if (static_cast<QMouseEvent *>(ereignis)->button() == Qt::RightButton)
            kontext_->popup(QCursor::pos());
    }
    return QWidget::eventFilter(objekt, ereignis);
}

// --- The list ------------------------------------------------------------------

void frmSuchen::Sortieren(int spalte, int richtung)
{
    MSFlexSuchen_->setCol(spalte);
    MSFlexSuchen_->setSort(richtung);
}

bool frmSuchen::Datensuchen(const QString &, int)
{
    try {
        bool bedingung = true;
        for (;;) {
            QVariantList werte;
            adoLokal_->setRecordSource(ListenAbfrage(bedingung, werte), werte);
            adoLokal_->Refresh();
            if (adoLokal_->RecordCount() == 0 && bedingung) {
                bedingung = false;
                continue;
            }
            break;
        }
        if (adoLokal_->RecordCount() == 0)
            return false;
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        Spaltenbreiten();
        MSFlexSuchen_->setTextMatrix(0, 0, QString::number(adoLokal_->RecordCount()));
        if (bedingung)
            MSFlexSuchen_->setTextMatrix(1, kNachname, QStringLiteral("A"));
        return true;
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
        return false;
    }
}

void frmSuchen::Abfragen()
{
    adoLokal_->Refresh();
    MSFlexSuchen_->setTextMatrix(0, 0, QString::number(adoLokal_->RecordCount()));
}

void frmSuchen::AktuelleAdresseZeigen(int Spalte)
{
    plat::FlexGrid *g = MSFlexSuchen_;
    if (AktuelleAdressID != 0) {
        const QString id = QString::number(AktuelleAdressID);
        int gefunden = -1;
        for (int r = 0; r < g->Rows() && gefunden < 0; ++r)
            if (g->TextMatrix(r, kIDSpalte) == id)
                gefunden = r;
        if (gefunden < 0) {
            AktuelleAdressID = 0;
            return;
        }
        g->setRow(gefunden);
    } else if (g->Rows() >= 3) {
        g->setRow(2);
    }
    g->setCol(Spalte);
    g->setCellBackColor(listenfarbe::Hellgrün);
    try {
        const int sichtbar = std::max(1, g->viewport()->height() / std::max(1, plat::twipsToPixels(240)) - 2);
        const bool zuSehen = g->Row() >= g->TopRow() && g->Row() < g->TopRow() + sichtbar;
        if (g->Row() > 10 && !zuSehen)
            g->setTopRow(g->Row() - 3);
        if (AktuelleAdressID == 0 && g->Rows() >= 3 && !zuSehen)
            g->setTopRow(2);
    } catch (const plat::VbError &) {
        // Scrolling is a courtesy: the row is current either way.
    }
}

// --- Column layout -----------------------------------------------------------

int frmSuchen::Spaltenbreiten()
{
    try {
        GespeicherteBreitenLesen(DBLokal(), Spaltenbreite);
        Spaltenbreite[kIDSpalte] = 0;
        Spaltenbreite[1] = 800;
        MSFlexSuchen_->setColWidth(0, 1300);
        for (int i = 1; i <= 25; ++i)
            MSFlexSuchen_->setColWidth(i, Spaltenbreite[size_t(i)]);
        MSFlexSuchen_->setColWidth(kIDSpalte, 0);
        MarkierteZeilenFärben(false);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
    return 0;
}

void frmSuchen::LayoutSpeichern()
{
    try {
        QList<int> breiten;
        for (int i = 1; i <= 25; ++i)
            breiten << MSFlexSuchen_->ColWidth(i);
        BreitenSpeichern(DBLokal(), breiten);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void frmSuchen::SpalteAusblenden()
{
    if (MSFlexSuchen_->Col() != 1)
        MSFlexSuchen_->setColWidth(MSFlexSuchen_->Col(), 0);
}

void frmSuchen::SpaltenEinblenden()
{
    for (int i = 1; i <= 25; ++i)
        if (MSFlexSuchen_->ColWidth(i) < 20)
            MSFlexSuchen_->setColWidth(i, 1200);
    MSFlexSuchen_->setColWidth(kIDSpalte, 0);
}

// --- Marks ---------------------------------------------------------------------

bool ZeileMarkiert(const plat::FlexGrid &g, int zeile)
{
    return g.TextMatrix(zeile, 1).contains(QLatin1Char('X'));
}

void frmSuchen::ZeileMarkieren(int zeile, bool markieren)
{
    plat::FlexGrid *g = MSFlexSuchen_;
    g->setCellBackColorAt(zeile, 1, markieren ? listenfarbe::Gelb : plat::vbcolor::WindowBackground);
    g->setTextMatrix(zeile, 1, markieren ? kMarke : QString());
    g->setTextMatrix(zeile, 0, markieren ? kMarke : QString());
}

bool frmSuchen::MarkierungVorhanden() const
{
    for (int r = 2; r < MSFlexSuchen_->Rows(); ++r)
        if (ZeileMarkiert(*MSFlexSuchen_, r))
            return true;
    return false;
}

void frmSuchen::MarkierteZeilenFärben(bool Entfernen)
{
    plat::FlexGrid *g = MSFlexSuchen_;
    MarkierungLäuft = true;
    const bool zeichnen = g->Redraw();
    g->setRedraw(false);
    Sortieren(1, plat::FlexGrid::flexSortGenericDescending);
    int letzte = -1;
    for (int r = 2; r < g->Rows() && ZeileMarkiert(*g, r); ++r) {
        if (Entfernen) {
            ZeileMarkieren(r, false);
        } else {
            g->setCellBackColorAt(r, 1, listenfarbe::Gelb);
            g->setTextMatrix(r, 0, kMarke);
        }
        letzte = r;
    }
    if (letzte >= 0)
        g->setRow(letzte);
    g->setRedraw(zeichnen);
    KlickÜbergehen = true;
    MarkierungLäuft = false;
}

void frmSuchen::AlleMarkieren(bool Markieren)
{
    plat::FlexGrid *g = MSFlexSuchen_;
    const bool zeichnen = g->Redraw();
    g->setRedraw(false);
    g->setCol(1);
    if (!Markieren)
        g->setSort(plat::FlexGrid::flexSortGenericDescending);
    int letzte = -1;
    for (int r = 2; r < g->Rows(); ++r) {
        if (!Markieren && !ZeileMarkiert(*g, r))
            break;
        ZeileMarkieren(r, Markieren);
        letzte = r;
    }
    if (letzte >= 0) {
        g->setRow(letzte);
        cmdErgebnisÄnderung_->setEnabled(true);
    }
    if (!Markieren)
        Sortieren(kNachname, plat::FlexGrid::flexSortGenericAscending);
    g->setRedraw(zeichnen);
    KlickÜbergehen = true;
    if (!Markieren && !AuswahlAktiv())
        cmdErgebnisÄnderung_->setEnabled(false);
}

void frmSuchen::MarkierungUmschalten()
{
    if (KlickÜbergehen) {
        KlickÜbergehen = false;
        return;
    }
    try {
        plat::FlexGrid *g = MSFlexSuchen_;
        if (g->Row() == 0 || g->Col() != 1)
            return;
        const bool markiert = ZeileMarkiert(*g, g->Row());
        ZeileMarkieren(g->Row(), !markiert);
        AuswahlKnöpfeEinstellen(*this, !markiert, false);
        cmdErgebnisÄnderung_->setEnabled(true);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void frmSuchen::AktuelleZelleFärben()
{
    if (MausY < 490)
        return;
    try {
        QCoreApplication::processEvents();
        plat::FlexGrid *g = MSFlexSuchen_;
        if (MarkierungLäuft || g->Row() <= 1 || g->Col() == 1)
            return;
        g->setCellBackColor(listenfarbe::Hellgrün);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void frmSuchen::MarkierungenMerken()
{
    plat::FlexGrid *g = MSFlexSuchen_;
    MarkierungLäuft = true;
    try {
        Sortieren(1, plat::FlexGrid::flexSortGenericDescending);
        for (int r = 2; r < g->Rows() && ZeileMarkiert(*g, r); ++r)
            MarkeEintragen(DBLokal(), g->TextMatrix(r, kIDSpalte), kMarke);
    } catch (...) {
        KlickÜbergehen = true;
        MarkierungLäuft = false;
        throw;
    }
    KlickÜbergehen = true;
    MarkierungLäuft = false;
}

bool frmSuchen::AbfrageLeer(const QString &SQL, const QVariantList &werte)
{
    return DBLokal().openRecordset(SQL, werte).eof();
}

void frmSuchen::AuswahlNachOben()
{
    try {
        const int spalte = MSFlexSuchen_->Col();
        Sortieren(1, plat::FlexGrid::flexSortGenericDescending);
        MSFlexSuchen_->setCol(spalte);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

// --- Opening -----------------------------------------------------------------

void frmSuchen::AdresseÖffnen(bool Neu)
{
    try {
        AuswahlNeuAngelegt = false;
        plat::FlexGrid *g = MSFlexSuchen_;
        const int spalte = g->Col();
        const qint32 id = plat::CLng(plat::Val(g->TextMatrix(g->Row(), kIDSpalte)));
        lbHilfe_->setText(Hilfetext());
        Sanduhr(true);
        if (!AuswahlÄnderungenFragen(QStringLiteral("Möchten Sie zunächst die Änderungen in der Auswahl speichern?"))) {
            Sanduhr(false);
            return;
        }
        if (Neu || id == 0) {
            Sanduhr(false);
            AktuelleAdressID = 0;
            frmAdressDetail::ZeigenModal(this);
            Sanduhr(true);
            Abfragen();
            g->setTextMatrix(1, 0, QStringLiteral("Markierung/Filter"));
            AktuelleAdresseZeigen(spalte);
            Sanduhr(false);
            return;
        }
        AktuelleAdressID = id;
        Sanduhr(false);
        ÜbersichtAktualisieren = false;
        frmAdressDetail::ZeigenModal(this);
        if (!ÜbersichtAktualisieren)
            return;
        Sanduhr(true);
        Abfragen();
        g->setTextMatrix(1, 0, QStringLiteral("Markierung/Filter"));
        Spaltenbreiten();
        QCoreApplication::processEvents();
        FilterEinFügen(*this, spalte);
        if (AuswahlNeuAngelegt) {
            if (plat::msgBox(QStringLiteral("Möchten Sie die gerade erstellt Auswahl anzeigen?"), plat::vbYesNoCancel,
                             MeldungsTitel) == plat::vbYes) {
                Sanduhr(true);
                FilterVorbereiten(*this, kNachname, true, true, false);
            } else {
                plat::setText(control(QStringLiteral("txtAktiveAuswahl")), QStringLiteral("0"));
                plat::setText(control(QStringLiteral("txtAuswahlName")), QStringLiteral("Keine"));
            }
        }
        AktuelleAdresseZeigen(spalte);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
    Sanduhr(false);
}

// --- Letters -------------------------------------------------------------------

void frmSuchen::BuchstabenAnlegen()
{
    QWidget *buch = control(QStringLiteral("frBuch"));
    QWidget *vorige = control(QStringLiteral("cmdBuch"), 0);
    for (int i = 1; i <= 25; ++i) {
        QWidget *knopf = control(QStringLiteral("cmdBuch"), i);
        if (!knopf) {
            auto *neu = new QPushButton(QString(QChar(u'A' + i)), buch);
            neu->setObjectName(QStringLiteral("cmdBuch"));
            neu->setProperty("Index", i);
            form_.add({QStringLiteral("cmdBuch"), i}, neu);
            knopf = neu;
        }

        const plat::TwipsRect davor = plat::twipsRect(vorige);
        plat::setTwipsRect(knopf, {davor.Left + kBuchA.Width + 10, davor.Top, kBuchA.Width, kBuchA.Height});
        knopf->setVisible(true);
        vorige = knopf;
    }
    const plat::TwipsRect letzte = plat::twipsRect(vorige);
    plat::setTwipsWidth(buch, letzte.Left + letzte.Width + 50);
    for (int i = 0; i <= 25; ++i) {
        auto *k = qobject_cast<QAbstractButton *>(control(QStringLiteral("cmdBuch"), i));
        if (k && !k->property("Verbunden").toBool()) {
            connect(k, &QAbstractButton::clicked, this, [this, i] { BuchstabenFilter(*this, i); });
            k->setProperty("Verbunden", true);
        }
    }
    QWidget::setTabOrder(vorige, control(QStringLiteral("cmdSchliessen")));
}

} // namespace vovizu
