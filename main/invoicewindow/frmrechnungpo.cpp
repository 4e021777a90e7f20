// The invoice window: its load and unload, the menus, the tab switch and the
// caption; the grid's fill and reactions are in postenraster.cpp.
#include "main/invoicewindow/frmrechnungpo.h"

#include "common/datumstext.h"

#include "main/invoicewindow/fensterfalle.h"

#include "main/invoicewindow/postenstatus.h"
#include "main/invoicewindow/rechnungsdialog.h"
#include "main/invoicewindow/rechnungsformular.h"

#include "main/invoicing/frmrenummer.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/hauptfenster.h"
#include "main/startup/objmwst.h"
#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsobjekt.h"
#include "main/startup/tabstopnachtag.h"

#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/heute.h"
#include "platform/core/programidentity.h"
#include "platform/core/vbformat.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/datacombo.h"
#include "platform/gui/flexgrid.h"
#include "platform/ipc/programstarter.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>

namespace stavenor {

namespace {

QString heute()
{
    return Datumsfeldtext(plat::Heute());
}

} // namespace

Rechnungsfenster &Rechnungsfenster::Objekt()
{
    static Rechnungsfenster fenster;
    return fenster;
}

Rechnungsfenster::Rechnungsfenster() = default;

// A window still loaded when the program ends goes with the application.
Rechnungsfenster::~Rechnungsfenster() = default;

std::function<void(Rechnungsfenster &)> &Rechnungsfenster::BeimZeigen()
{
    static std::function<void(Rechnungsfenster &)> f;
    return f;
}

QDialog *Rechnungsfenster::Dialog() const
{
    return dialog_.data();
}

QWidget *Rechnungsfenster::Steuerelement(const QString &name, int index) const
{
    return dialog_ ? form_.control(name, index) : nullptr;
}

QLineEdit *Rechnungsfenster::feld(const QString &name) const
{
    return dialog_ ? form_.get<QLineEdit>(name) : nullptr;
}

QRadioButton *Rechnungsfenster::option(const QString &name, int index) const
{
    return dialog_ ? form_.get<QRadioButton>(name, index) : nullptr;
}

QPushButton *Rechnungsfenster::knopf(const QString &name, int index) const
{
    return dialog_ ? form_.get<QPushButton>(name, index) : nullptr;
}

plat::DataCombo *Rechnungsfenster::gastNeu() const
{
    return dialog_ ? form_.get<plat::DataCombo>(QStringLiteral("cboGastNeu")) : nullptr;
}

QString Rechnungsfenster::Text(const QString &name) const
{
    QWidget *w = Steuerelement(name);
    return w ? plat::text(w) : QString();
}

void Rechnungsfenster::TextSetzen(const QString &name, const QString &text)
{
    if (QWidget *w = Steuerelement(name))
        plat::setText(w, text);
}

// --- Creating, loading, unloading -------------------------------------------------------

void Rechnungsfenster::erzeugen()
{
    auto *d = new RechnungsDialog(*this);
    dialog_ = d;
    // The window's own flags start afresh with every load.
    TitelZimmer.clear();
    programmBewegung_ = AngebotBestätigungLäuft = FilterAuswahlAus = false;
    AnsichtGesperrt = FilterGesperrt = false;
    d->setObjectName(QStringLiteral("frmRechnungPo"));
    d->setWindowTitle(QStringLiteral("Rechnungen"));
    d->setModal(true);

    auto *leiste = new QMenuBar(d);
    leiste->setObjectName(QStringLiteral("Menüleiste"));
    kontext_ = RechnungsfensterMenüs(leiste);
    auto *fläche = new QWidget(d);
    fläche->setObjectName(QStringLiteral("Fläche"));
    auto *layout = new QVBoxLayout(d);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(leiste);
    layout->addWidget(fläche);
    plat::setTwipsRect(fläche, {0, 0, kRechnungsfensterBreite, kRechnungsfensterHöhe});
    fläche->setMinimumSize(fläche->size());

    grid_ = new plat::FlexGrid(fläche);
    grid_->setObjectName(QStringLiteral("ctrPosten"));
    grid_->setFixedRows(1);
    grid_->setFixedCols(0);
    grid_->setAllowUserResizing(plat::FlexGrid::flexResizeColumns);
    plat::setTwipsRect(grid_, {135, 120, 11640, 2550});

    tab_ = new QTabWidget(fläche);
    tab_->setObjectName(QStringLiteral("SSTab1"));
    plat::setTwipsRect(tab_, {5625, 2700, 6180, 4020});
    auto *seite0 = new QWidget;
    auto *seite1 = new QWidget;
    tab_->addTab(seite0, QStringLiteral("Rechnung/Bestätigung"));
    tab_->addTab(seite1, QStringLiteral("Rechnungsadresse ändern"));
    tab_->setFocusPolicy(Qt::NoFocus);

    form_ = plat::buildForm(fläche, RechnungsfensterSteuerelemente());
    // The two page frames stand in their pages.
    for (auto [name, seite] : {std::pair{QStringLiteral("frRechnung"), seite0}, {QStringLiteral("frAdressse"), seite1}}) {
        QWidget *rahmen = form_.control(name);
        const plat::TwipsRect r = plat::twipsRect(rahmen);
        rahmen->setParent(seite);
        plat::setTwipsRect(rahmen, r);
        rahmen->show();
    }
    grid_->lower();

    auto *schliessen = form_.get<QAbstractButton>(QStringLiteral("cmdSchliessen"));
    schliessen->setIcon(d->style()->standardIcon(QStyle::SP_DialogCloseButton));
    schliessen->setToolTip(QStringLiteral("Schließen"));
    for (QPushButton *b : d->findChildren<QPushButton *>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    form_.get<QLineEdit>(QStringLiteral("txtRenummer"))->setReadOnly(true);
    plat::setBackColor(form_.control(QStringLiteral("txtRenummer")), qint32(0xC0C0C0));
    plat::setBackColor(form_.control(QStringLiteral("cmdEinzelRechnung"), 1), plat::statecolor::Red);
    form_.get<QComboBox>(QStringLiteral("cboRabatt"))->addItems({QStringLiteral("Betrag"), QStringLiteral("Prozent")});
    for (const char *name : {"frDatumBis", "frAnzGaeste"}) {
        auto *rahmen = form_.get<QGroupBox>(QString::fromUtf8(name));
        rahmen->setFlat(true);
        rahmen->setStyleSheet(QStringLiteral("QGroupBox { border: 0; margin: 0; padding: 0; }"));
    }

    form_.control(QStringLiteral("opAnzeige"), 0)
        ->setToolTip(QStringLiteral("Posten und Übernachtungen  für alle zur Blockbuchung gehörenden Reservierungen"));
    form_.control(QStringLiteral("opAnzeige"), 1)->setToolTip(QStringLiteral("Posten und Übernachtung für ein Zimmer"));
    form_.control(QStringLiteral("cboArtikel"))->setToolTip(QStringLiteral("Löschen von Artikelvorgaben mit F2."));
    form_.control(QStringLiteral("cboMwSt"))
        ->setToolTip(QStringLiteral("Ändern und Hinzufügen der MwSt Sätze in den Einstellungen der Hauptübersicht."));
    form_.control(QStringLiteral("cboZahlart"))
        ->setToolTip(QStringLiteral("Hinzufügen von Listeneinträgen mit der Eingabetaste, Löschen mit F2."));
    form_.control(QStringLiteral("cboRabatt"))
        ->setToolTip(QStringLiteral("Skonto wird vom Bruttowert berechnet, sonst wird der Nettowert zu Grunde gelegt"));
    form_.control(QStringLiteral("cboRabattText"))
        ->setToolTip(QStringLiteral("Hinzufügen von Listeneinträgen mit der Eingabetaste, Löschen mit F2. (Text für die "
                                    "Rechnung, z.B. Skonto oder Rabatt)"));
    form_.control(QStringLiteral("cboRabatt_betrag"))
        ->setToolTip(QStringLiteral("Hinzufügen von Listeneinträgen mit der Eingabetaste, Löschen mit F2."));
    form_.control(QStringLiteral("cboGastNeu"))->setToolTip(QStringLiteral("Erste Buchstaben eingeben zum Suchen"));
    qobject_cast<QLabel *>(form_.control(QStringLiteral("lbHilfe")))->setWordWrap(true);

    ereignisseVerbinden();
    hilfezeilenSetzen(fläche);
    mitFalle([this] { Form_Load(); });
}

void Rechnungsfenster::Form_Load()
{
    RechnungsfensterGeladen = true;
    QCoreApplication::processEvents();
    auto *zahlart = form_.get<QComboBox>(QStringLiteral("cboZahlart"));
    zahlart->clear();
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT DISTINCT tbZahlart.Zahlarten FROM tbZahlart ORDER BY tbZahlart.Zahlarten"));
    for (; !rs.eof(); rs.moveNext())
        zahlart->addItem(rs.value(0).toString());
    TextSetzen(QStringLiteral("txtSchliessenMeldung"), QStringLiteral("0"));
}

bool Rechnungsfenster::Laden()
{
    if (RechnungsfensterGeladen)
        return true;
    RechnungsfensterGeladen = true;
    const plat::EventGate::Hold halten(tor_);
    try {
        if (!dialog_)
            erzeugen();

        // Deposit and payment-term defaults.
        const QVariant anzahlung = RechnungsParameter(QStringLiteral("RechnungAnzahlung"));
        if (!anzahlung.isNull())
            plat::setCheckValue(Steuerelement(QStringLiteral("chAnzahlung")),
                                anzahlung.toString() == QStringLiteral("Ja") ? 1 : 0);
        const QVariant berechnung = RechnungsParameter(QStringLiteral("RechnungAnzBerechnung"));
        int wahl = 1;
        if (!berechnung.isNull())
            wahl = berechnung.toString() == QStringLiteral("0") ? 0 : berechnung.toString() == QStringLiteral("1") ? 1 : 2;
        optionSetzen(QStringLiteral("opBerechnung"), wahl);
        objRechnung().BezugZahlungsziel = wahl == 0   ? QStringLiteral("Rechnungsdatum")
                                          : wahl == 1 ? QStringLiteral("Reiseantritt")
                                                      : QStringLiteral("Geteilt");

        RabattListenFüllen();
        TextSetzen(QStringLiteral("cboRabattText"), QStringLiteral("Rabatt"));

        plat::DataCombo *gast = gastNeu();
        gast->setRowSource(Hauptdatenbank,
                           QStringLiteral("SELECT Address.ID, Address.LastName FROM Address ORDER BY Address.LastName"));
        gast->setListField(QStringLiteral("LastName"));
        gast->setBoundColumn(QStringLiteral("ID"));
        gast->refresh();

        TextSetzen(QStringLiteral("txtIDBelegung"), QString::number(IDBelegung));

        // The view the window opens with.
        const QVariant auchBlock = RechnungsParameter(QStringLiteral("AuchBlock"));
        if (auchBlock.isNull())
            RechnungsParameterSetzen(QStringLiteral("AuchBlock"), QStringLiteral("Nein"));
        const bool einzel = !auchBlock.isNull() && auchBlock.toString() != QStringLiteral("Nein");
        AnsichtGesperrt = true;
        optionSetzen(QStringLiteral("opAnzeige"), einzel ? 1 : 0);
        AnsichtGesperrt = false;

        TextSetzen(QStringLiteral("txtDatumRechnung"), heute());
        MWSTFüllen();
        ArtKategorie();
        QCoreApplication::processEvents();

        FlexgridFüllenPosten(0, 0, einzel);
        const qint32 id = plat::CLng(QVariant(Text(QStringLiteral("txtIDBelegung"))));
        FlexgridAuswählenPosten(id);
        qint32 kopie = id;
        TextSetzen(QStringLiteral("txtAlleBelegungen"), objRechnung().AlleBelegungenAufListen(kopie, 0));
        const int r = grid_->Row();
        const QString renummer = QString::number(objRechnung().RechnungFinden(id, 0));
        TextSetzen(QStringLiteral("txtRenummer"), renummer);
        StatusRegel(r);
        TextSetzen(QStringLiteral("txtZimmer"), zelle(r, 9));
        cboGastNeuSetzen(zelle(r, 2));
        TextSetzen(QStringLiteral("txtIDadresse"), zelle(r, 2));
        plat::press(knopf(QStringLiteral("CmdNeueDaten")));
        TextSetzen(QStringLiteral("txtDatum"), heute());
        TextSetzen(QStringLiteral("txtSchliessenMeldung"), QStringLiteral("0"));
        SteuerelementeAktualisieren();
        if (Hauptfenster *plan = GeladenesHauptfenster(); plan && plan->BeispieldatenAngehakt())
            plat::findMenuEntry(dialog_, QStringLiteral("mnuAuswertung"))->setEnabled(false);
    } catch (...) {
        freigeben();
        throw;
    }
    return false;
}

void Rechnungsfenster::ZeigenModal()
{
    if (zeigend_ || (dialog_ && dialog_->isVisible()))
        throw plat::VbError(400, QStringLiteral("Formular wird bereits angezeigt; kann nicht modal angezeigt werden"));
    if (!dialog_)
        erzeugen();
    zeigend_ = true;
    // An error of the hook ends the showing and reaches the caller, as an
    // error inside the window's own code would.
    std::exception_ptr fehler;
    if (BeimZeigen()) {
        QTimer::singleShot(0, dialog_, [this, &fehler] {
            try {
                BeimZeigen()(*this);
            } catch (...) {
                fehler = std::current_exception();
                freigeben();
                return;
            }
            if (dialog_ && !Entladen())
                freigeben();
        });
    }
    QPointer<RechnungsDialog> d = dialog_;
    d->exec();
    zeigend_ = false;
    if (dialog_ == d && d)
        freigeben();
    if (fehler)
        std::rethrow_exception(fehler);
}

bool Rechnungsfenster::Angezeigt() const
{
    return dialog_ && dialog_->isVisible();
}

bool Rechnungsfenster::Entladen()
{
    if (!dialog_)
        return true;
    if (!EntladenPrüfen())
        return false;
    freigeben();
    return true;
}

bool Rechnungsfenster::EntladenPrüfen()
{
    bool weiter = true;
    mitFalle([&] { weiter = RechnungsadresseGeprüft() && PostenSpeichernFragen() && Schliesspruefung(); });
    return weiter;
}

bool Rechnungsfenster::Schliesspruefung()
{
    const QString meldung = QStringLiteral("txtSchliessenMeldung");
    if (Text(meldung) == QStringLiteral("1") && !knopf(QStringLiteral("cmdSpeichern"))->isEnabled())
        TextSetzen(meldung, QStringLiteral("0"));
    if (Text(meldung) == QStringLiteral("0"))
        return true;
    if (Text(QStringLiteral("cboArtikel")).isEmpty())
        return true;
    switch (plat::msgBox(QStringLiteral("Änderungen oder neue Daten speichern?"), plat::vbYesNoCancel | plat::vbQuestion,
                         FensterTitel)) {
    case plat::vbYes:
        return plat::checkFocusedControl(dialog_) && PostenSchreiben(plat::Val(Text(QStringLiteral("txtID"))) == 0);
    case plat::vbNo:
        return true;
    default:
        return false;
    }
}

void Rechnungsfenster::freigeben()
{
    objMwStFreigeben();
    DruckModusRechnung = false;
    RechnungsfensterGeladen = false;
    // A window that is not loaded works on no offer; the other public values
    // stay for the next opening.
    Ist_Angebot = false;
    RechnungsDialog *d = dialog_.data();
    dialog_ = nullptr;
    form_ = plat::Form();
    grid_ = nullptr;
    tab_ = nullptr;
    kontext_ = nullptr;
    AnsichtGesperrt = FilterGesperrt = false;
    if (timeAdresse_)
        timeAdresse_->stop();
    timeAdresse_ = nullptr;
    objAbrechnen.reset();
    if (d) {
        d->entladen();
        d->deleteLater();
    }
}

void Rechnungsfenster::Form_Activate()
{
    if (!dialog_)
        return;
    try {
        if (QWidget *artikel = Steuerelement(QStringLiteral("cboArtikel")); artikel && artikel->isVisible())
            artikel->setFocus();
        TextSetzen(QStringLiteral("txtSchliessenMeldung"), QStringLiteral("0"));
    } catch (const plat::VbError &) {
        // The activation ignores its errors.
    }
}

// --- Events ---------------------------------------------------------------------------------

void Rechnungsfenster::ereignisseVerbinden()
{
    plat::onClick(form_.control(QStringLiteral("cmdSchliessen")), [this] { Entladen(); });
    for (int i = 0; i < 2; ++i) {
        plat::onClick(form_.control(QStringLiteral("opAnzeige"), i), [this, i] { opAnzeige_Click(i); });
        plat::onKeyDown(form_.control(QStringLiteral("opAnzeige"), i), [this](int &taste, int) {
            if (taste == 113)
                VorgabeDialog();
        });
        plat::onMouseUp(form_.control(QStringLiteral("opAnzeige"), i), [this](int knopf, int, double, double) {
            if (knopf == plat::vbRightButton)
                VorgabeDialog();
        });
        plat::onClick(form_.control(QStringLiteral("opRePosten"), i), [this, i] { opRePosten_Click(i); });
    }
    plat::onClick(form_.control(QStringLiteral("CmdNeueDaten")), [this] { CmdNeueDaten_Click(); });
    plat::onClick(form_.control(QStringLiteral("cmdSpeichern")), [this] { cmdSpeichern_Click(); });
    plat::onChange(form_.control(QStringLiteral("txtRenummer")), [this] { txtRenummer_Change(); });
    kopfVerbinden();
    kopfeingabeVerbinden();
    postenfelderVerbinden();
    artikelvorgabenVerbinden();
    mwstVerbinden();
    belegeVerbinden();
    plat::onChange(form_.control(QStringLiteral("txtID")), [this] {
        if (Text(QStringLiteral("txtID")).isEmpty())
            TextSetzen(QStringLiteral("txtID"), QStringLiteral("0"));
    });
    plat::onChange(form_.control(QStringLiteral("txtZimmer")), [this] { mitFalle([this] { TitelAnpassen(); }); });
    QObject::connect(tab_, &QTabWidget::currentChanged, dialog_, [this](int index) { TabWechsel(index); });

    auto menü = [this](const char *name, std::function<void()> tun) {
        QAction *a = plat::findMenuEntry(dialog_, QString::fromUtf8(name));
        if (!a && kontext_)
            a = plat::findMenuEntry(kontext_, QString::fromUtf8(name));
        QObject::connect(a, &QAction::triggered, dialog_, std::move(tun));
    };
    menü("mnuEinstellungen", [this] { EinstellungenZeigen(); });
    menü("mnuSchließen", [this] { Entladen(); });
    menü("mnuSpalten", [this] { mitFalle([this] { SpaltenbreitenSpeichern(); }); });
    menü("mnuStatus", [this] { StatusKontrollieren(); });
    menü("mnuReStatistik", [this] { StatistikStarten(); });
    menü("mnuBezÄndern", [this] { mitFalle([this] { BezeichnungÄndern(); }); });

    QObject::connect(grid_, &plat::FlexGrid::SelChange, dialog_, [this] { Auswahlwechsel(); });
    QObject::connect(grid_, &plat::FlexGrid::Click, dialog_, [this] { Klickreaktion(); });
    QObject::connect(grid_, &plat::FlexGrid::EnterCell, dialog_, [this] { ZelleBetreten(); });
    QObject::connect(grid_, &plat::FlexGrid::LeaveCell, dialog_, [this] { ZelleVerlassen(); });
    QObject::connect(grid_, &plat::FlexGrid::MouseUp, dialog_, [this](int, int, double, double) { Umschalten(); });
    QObject::connect(grid_, &plat::FlexGrid::MouseDown, dialog_,
                     [this](int knopf, int, double, double) { RechteMaustaste(knopf); });
    QObject::connect(grid_, &plat::FlexGrid::MouseMove, dialog_, [this](int, int, double, double) {
        if (QWidget *hilfe = Steuerelement(QStringLiteral("lbHilfe")))
            plat::setText(hilfe,
                          QStringLiteral("Markieren mehrerer Einträge durch Ziehen mit der Maus. Achten Sie auf die "
                                         "gewählten Ansichten ('nur Einzelreservierung', 'auch Blockbuchungen', 'alle "
                                         "Posten' , 'Posten für diese Rechnungsadresse'). ") +
                              QStringLiteral("Ändern der Bezeichnung 'Übernachtung' für die Rechnung mit der rechten "
                                             "Maustaste."));
    });
    rechnungsadresseVerbinden();
    zahlungsknoepfeVerbinden();
}

void Rechnungsfenster::MenüWählen(const QString &name)
{
    QAction *a = dialog_ ? plat::findMenuEntry(dialog_, name) : nullptr;
    if (!a && kontext_)
        a = plat::findMenuEntry(kontext_, name);
    if (a && a->isEnabled())
        a->trigger();
}

void Rechnungsfenster::optionSetzen(const QString &name, int index)
{
    plat::setCheckValue(option(name, index), 1);
}

// --- Menus ------------------------------------------------------------------------------------

void Rechnungsfenster::EinstellungenZeigen()
{
    mitFalle([] { frmRenummerZeigen(); });
    // The window is active again once the settings window has closed.
    Form_Activate();
}

void Rechnungsfenster::SpaltenbreitenSpeichern()
{
    QList<int> breiten;
    for (int i = 0; i < grid_->Cols(); ++i)
        breiten << grid_->ColWidth(i);
    RechnungsspaltenSpeichern(breiten);
}

void Rechnungsfenster::StatistikStarten()
{
    try {
        plat::ipc::startProgramFile(plat::programFolder() + QStringLiteral("\\Quorrel.exe"),
                                    QStringLiteral("RechnungInstanz") + QString::number(Installationsnummer));
    } catch (const plat::VbError &e) {
        if (e.number() == plat::err::FileNotFound)
            plat::msgBox(QStringLiteral("Die Auswertung benötigt das Zusatzmdul 'Statistik'."), plat::vbOKOnly,
                         FensterTitel);
        else
            FehlerMelden(e);
    }
}

void Rechnungsfenster::BezeichnungÄndern()
{
    const QString id = Text(QStringLiteral("txtIDBelegung"));
    if (plat::Val(id) == 0)
        return;
    const int r = grid_->Row();
    if (zelle(r, 5) != QStringLiteral("Ja")) {
        const QString antwort = plat::inputBox(QStringLiteral("Bitte geben Sie die neue Bezeichnung der Reservierung ein."),
                                               QStringLiteral("Bezeichnung der Reservierung in der Rechnung"),
                                               QStringLiteral("Seminaraufenthalt"));
        if (!antwort.trimmed().isEmpty()) {
            BezeichnungSpeichern(plat::CLng(QVariant(id)), antwort);
            grid_->setTextMatrix(r, 10, antwort);
        }
    }
    TextSetzen(QStringLiteral("txtSchliessenMeldung"), QStringLiteral("0"));
}

void Rechnungsfenster::TabWechsel(int index)
{
    mitFalle([&] {
        const bool seite0 = index == 0;
        TabStopNachTag(seite0 ? QStringLiteral("tab0") : QStringLiteral("tab1"), *dialog_);
    });
}

void Rechnungsfenster::TitelAnpassen()
{
    const QString titel = dialog_->windowTitle();
    if (titel.isEmpty())
        return;
    const QString teil = titel.split(QLatin1Char(':')).last();
    if (teil.isEmpty())
        return;
    QString zimmer = Text(QStringLiteral("txtZimmer"));
    zimmer.remove(QLatin1Char(':'));
    QString neu = titel;
    neu.replace(teil, QLatin1Char(' ') + zimmer);
    dialog_->setWindowTitle(neu);
}

// --- Fields the invoicing core reads and writes ------------------------------------------

QString Rechnungsfenster::txtRenummer() const { return Text(QStringLiteral("txtRenummer")); }
void Rechnungsfenster::txtRenummerSetzen(const QString &text) { TextSetzen(QStringLiteral("txtRenummer"), text); }
QString Rechnungsfenster::txtReNummer_Eigen() const { return Text(QStringLiteral("txtReNummer_Eigen")); }
void Rechnungsfenster::txtReNummer_EigenSetzen(const QString &text) { TextSetzen(QStringLiteral("txtReNummer_Eigen"), text); }
QString Rechnungsfenster::txtDatumRechnung() const { return Text(QStringLiteral("txtDatumRechnung")); }
void Rechnungsfenster::txtDatumRechnungSetzen(const QString &text) { TextSetzen(QStringLiteral("txtDatumRechnung"), text); }
QString Rechnungsfenster::cboZahlart() const { return Text(QStringLiteral("cboZahlart")); }
void Rechnungsfenster::cboZahlartSetzen(const QString &text) { TextSetzen(QStringLiteral("cboZahlart"), text); }
QString Rechnungsfenster::txtReText() const { return Text(QStringLiteral("txtReText")); }
void Rechnungsfenster::txtReTextSetzen(const QString &text) { TextSetzen(QStringLiteral("txtReText"), text); }
QString Rechnungsfenster::txtMWST() const { return Text(QStringLiteral("txtMWST")); }
void Rechnungsfenster::txtMWSTSetzen(const QString &text) { TextSetzen(QStringLiteral("txtMWST"), text); }
QString Rechnungsfenster::txtBrutto() const { return Text(QStringLiteral("txtBrutto")); }
void Rechnungsfenster::txtBruttoSetzen(const QString &text) { TextSetzen(QStringLiteral("txtBrutto"), text); }
QString Rechnungsfenster::txtNetto() const { return Text(QStringLiteral("txtNetto")); }
void Rechnungsfenster::txtNettoSetzen(const QString &text) { TextSetzen(QStringLiteral("txtNetto"), text); }
QString Rechnungsfenster::cboRabatt() const { return Text(QStringLiteral("cboRabatt")); }
void Rechnungsfenster::cboRabattSetzen(const QString &text) { TextSetzen(QStringLiteral("cboRabatt"), text); }
QString Rechnungsfenster::cboRabattText() const { return Text(QStringLiteral("cboRabattText")); }
void Rechnungsfenster::cboRabattTextSetzen(const QString &text) { TextSetzen(QStringLiteral("cboRabattText"), text); }
QString Rechnungsfenster::cboRabatt_betrag() const { return Text(QStringLiteral("cboRabatt_betrag")); }
void Rechnungsfenster::cboRabatt_betragSetzen(const QString &text) { TextSetzen(QStringLiteral("cboRabatt_betrag"), text); }
QString Rechnungsfenster::txtDatum() const { return Text(QStringLiteral("txtDatum")); }
void Rechnungsfenster::txtDatumSetzen(const QString &text) { TextSetzen(QStringLiteral("txtDatum"), text); }
QString Rechnungsfenster::txtIDBelegung() const { return Text(QStringLiteral("txtIDBelegung")); }
void Rechnungsfenster::txtIDBelegungSetzen(const QString &text) { TextSetzen(QStringLiteral("txtIDBelegung"), text); }

QString Rechnungsfenster::cboGastNeu() const
{
    plat::DataCombo *box = gastNeu();
    if (!box)
        return QString();
    const QVariant wert = box->boundText();
    return wert.isNull() ? QString() : wert.toString();
}

void Rechnungsfenster::cboGastNeuSetzen(const QString &wert)
{
    plat::DataCombo *box = gastNeu();
    if (!box)
        return;
    bool zahl = false;
    const qint64 id = wert.trimmed().toLongLong(&zahl);
    box->setBoundText(zahl ? QVariant(id) : QVariant());
}

bool Rechnungsfenster::chAnzahlung() const
{
    QWidget *w = Steuerelement(QStringLiteral("chAnzahlung"));
    return w && plat::checkValue(w) == 1;
}

void Rechnungsfenster::chAnzahlungSetzen(bool an)
{
    if (QWidget *w = Steuerelement(QStringLiteral("chAnzahlung")))
        plat::setCheckValue(w, an ? 1 : 0);
}

int Rechnungsfenster::opBerechnung() const
{
    for (int i = 0; i < 3; ++i)
        if (QRadioButton *o = option(QStringLiteral("opBerechnung"), i); o && o->isChecked())
            return i;
    return 0;
}

void Rechnungsfenster::opBerechnungSetzen(int index)
{
    if (option(QStringLiteral("opBerechnung"), index))
        optionSetzen(QStringLiteral("opBerechnung"), index);
}

bool Rechnungsfenster::chFruestueckUnterdruecken() const
{
    QWidget *w = Steuerelement(QStringLiteral("chFruestueckUnterdruecken"));
    return w && plat::checkValue(w) == 1;
}

void Rechnungsfenster::chFruestueckUnterdrueckenSetzen(bool an)
{
    if (QWidget *w = Steuerelement(QStringLiteral("chFruestueckUnterdruecken")))
        plat::setCheckValue(w, an ? 1 : 0);
}

} // namespace stavenor
