// The backup window.
#include "main/startup/frmdatensicherung.h"

#include "main/startup/clsdateien.h"
#include "main/startup/datensicherung.h"
#include "main/startup/installation.h"
#include "main/startup/programmwerte.h"
#include "main/startup/wiederherstellung.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/core/programidentity.h"
#include "platform/core/settingsstore.h"
#include "platform/core/vbrt.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/ipc/programstarter.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace stavenor {

namespace files = plat::files;

namespace {

const QString kTitel = QStringLiteral("Datensicherung");
const QString kSatz = QStringLiteral("AnzSicherung");
const QString kNichtDurchgefuehrt = QStringLiteral("Die Datensicherung konnte nicht durchgeführt werden.");
const QString kFehlgeschlagen = QStringLiteral("Die Wiederherstellung ist fehlgeschlagen.");

// The number to keep from a stored or typed text: a whole number from 1 to
// 32767 (the field is an Integer); anything else counts as the default 10,
// so that a damaged row can never make the retention delete every backup.
int anzahlAusText(const QString &text)
{
    bool ok = false;
    const qlonglong n = text.trimmed().toLongLong(&ok);
    if (!ok || n < 1)
        return 10;
    return n > 32767 ? 32767 : int(n);
}

QPushButton *knopf(const QString &name, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    // The window has no default button: Return in a field must not press the
    // first button of the window (the path dialog).
    b->setAutoDefault(false);
    return b;
}

QLineEdit *feld(const QString &name, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    return e;
}

QLabel *beschriftung(const QString &text, QWidget *parent)
{
    return new QLabel(text, parent);
}

} // namespace

frmDatensicherung::frmDatensicherung(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDatensicherung"));
    setWindowTitle(QStringLiteral("Datensicherung"));
    setModal(true);

    auto *haupt = new QVBoxLayout(this);
    auto *menue = new QMenuBar(this);
    QMenu *mnuDatei = menue->addMenu(QStringLiteral("&Datei"));
    mnuDatei->setObjectName(QStringLiteral("mnuDatei"));
    QAction *mnuEnde = mnuDatei->addAction(QStringLiteral("Schli&eßen"));
    mnuEnde->setObjectName(QStringLiteral("mnuEnde"));
    connect(mnuEnde, &QAction::triggered, this, [this] { close(); });
    haupt->setMenuBar(menue);

    auto *lblDatenbankpfad = new QLabel(QStringLiteral("Datensicherung"), this);
    lblDatenbankpfad->setObjectName(QStringLiteral("lblDatenbankpfad"));
    haupt->addWidget(lblDatenbankpfad);

    haupt->addWidget(beschriftung(QStringLiteral(" Pfad für die Datensicherung"), this));
    auto *pfadZeile = new QHBoxLayout;
    txtExcelSicherung_ = feld(QStringLiteral("txtExcelSicherung"), this);
    txtExcelSicherung_->setReadOnly(true);
    cmdAendernExcel_ = knopf(QStringLiteral("cmdÄndernExcel"), QStringLiteral("Datenbankpfad wählen"), this);
    pfadZeile->addWidget(txtExcelSicherung_, 1);
    pfadZeile->addWidget(cmdAendernExcel_);
    haupt->addLayout(pfadZeile);

    SSTab1_ = new QTabWidget(this);
    SSTab1_->setObjectName(QStringLiteral("SSTab1"));
    haupt->addWidget(SSTab1_, 1);

    // Tab 0: settings and backup.
    auto *seite0 = new QWidget(SSTab1_);
    auto *l0 = new QVBoxLayout(seite0);
    l0->addWidget(beschriftung(QStringLiteral(" Anzahl der vorhandenen Datensicherungen für Datenbanken"), seite0));
    txtAnzDSVorhanden_ = feld(QStringLiteral("txtAnzDSVorhanden"), seite0);
    txtAnzDSVorhanden_->setReadOnly(true);
    l0->addWidget(txtAnzDSVorhanden_);
    l0->addWidget(beschriftung(QStringLiteral(" Anzahl der zu speichernden Datensicherungen für Datenbanken"), seite0));
    txtAnzDS_ = feld(QStringLiteral("txtAnzDS"), seite0);
    l0->addWidget(txtAnzDS_);
    cmdAnzSpeichern_ = knopf(QStringLiteral("cmdAnzSpeichern"), QStringLiteral("An&zahl der Datensicherungen speichern"), seite0);
    cmdSchliessen_ = knopf(QStringLiteral("cmdSchliessen"), QStringLiteral("Pfad für die Datensicherung &Speichern"), seite0);
    cmdDBSicherung_ = knopf(QStringLiteral("cmdDBSicherung"), QStringLiteral("D&atenbanken sichern"), seite0);
    cmdWordSicherung_ = knopf(QStringLiteral("cmdWordSicherung"), QStringLiteral("&Word-Dokumente sichern"), seite0);
    cmdKomplett_ = knopf(QStringLiteral("cmdKomplett"), QStringLiteral("&Komplette Datensicherung"), seite0);
    for (QPushButton *b : {cmdAnzSpeichern_, cmdSchliessen_, cmdDBSicherung_, cmdWordSicherung_, cmdKomplett_})
        l0->addWidget(b);
    l0->addStretch(1);
    SSTab1_->addTab(seite0, QStringLiteral("Einstellungen + Datensicherung"));

    // Tab 1: restore.
    auto *seite1 = new QWidget(SSTab1_);
    auto *l1 = new QVBoxLayout(seite1);
    auto *listen = new QHBoxLayout;
    auto *links = new QVBoxLayout;
    links->addWidget(beschriftung(QStringLiteral(" vorhandene Datensicherungen"), seite1));
    List1_ = new QListWidget(seite1);
    List1_->setObjectName(QStringLiteral("List1"));
    links->addWidget(List1_);
    auto *rechts = new QVBoxLayout;
    rechts->addWidget(beschriftung(QStringLiteral(" Inhalt des Ordners"), seite1));
    lstFile_ = new QListWidget(seite1);
    lstFile_->setObjectName(QStringLiteral("lstFile"));
    lstFile_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    rechts->addWidget(lstFile_);
    listen->addLayout(links);
    listen->addLayout(rechts);
    l1->addLayout(listen, 1);
    l1->addWidget(beschriftung(QStringLiteral(" Kontrolle der Auswahl"), seite1));
    auto *auswahl = new QHBoxLayout;
    txtAuswahl_ = feld(QStringLiteral("txtAuswahl"), seite1);
    txtAuswahl_->setReadOnly(true);
    txtDatum_ = feld(QStringLiteral("txtDatum"), seite1);
    txtDatum_->setReadOnly(true);
    {
        // Wide enough for the longest date text, "dd.mm.yyyy hh:mm:ss".
        QStyleOptionFrame option;
        option.initFrom(txtDatum_);
        option.lineWidth = txtDatum_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, txtDatum_);
        const QFontMetrics fm = txtDatum_->fontMetrics();
        const QSize inhalt(fm.horizontalAdvance(QStringLiteral("00.00.0000 00:00:00")) + fm.averageCharWidth(),
                           fm.height());
        txtDatum_->setMinimumWidth(
            txtDatum_->style()->sizeFromContents(QStyle::CT_LineEdit, &option, inhalt, txtDatum_).width());
    }
    auswahl->addWidget(txtAuswahl_, 1);
    auswahl->addWidget(txtDatum_);
    l1->addLayout(auswahl);
    cmdLoeschen_ = knopf(QStringLiteral("cmdLoeschen"), QStringLiteral("Ordner &löschen"), seite1);
    l1->addWidget(cmdLoeschen_);
    auto *rahmen = new QGroupBox(QStringLiteral("Wiederherstellung von"), seite1);
    auto *lr = new QHBoxLayout(rahmen);
    opDB0_ = new QRadioButton(QStringLiteral("Datenbanken"), rahmen);
    opDB0_->setObjectName(QStringLiteral("opDB_0"));
    opDB1_ = new QRadioButton(QStringLiteral("Word-Dokumenten"), rahmen);
    opDB1_->setObjectName(QStringLiteral("opDB_1"));
    lr->addWidget(opDB0_);
    lr->addWidget(opDB1_);
    l1->addWidget(rahmen);
    cmdRueckSichern_ = knopf(QStringLiteral("cmdRueckSichern"), QStringLiteral("Wieder&herstellen (Inhalt des gesamten Ordners)"), seite1);
    cmdEinzWord_ = knopf(QStringLiteral("cmdEinzWord"), QStringLiteral("Wiederherstellen ein&zelner Dateien"), seite1);
    l1->addWidget(cmdRueckSichern_);
    l1->addWidget(cmdEinzWord_);
    SSTab1_->addTab(seite1, QStringLiteral("Wiederherstellung von Daten"));

    lbHilfe_ = new QLabel(this);
    lbHilfe_->setObjectName(QStringLiteral("lbHilfe"));
    lbHilfe_->setWordWrap(true);
    // Room for the longest help text, so that a change of the text never
    // moves the controls above it under the mouse.
    lbHilfe_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbHilfe_->setMinimumHeight(4 * lbHilfe_->fontMetrics().lineSpacing() + 2 * lbHilfe_->margin());
    haupt->addWidget(lbHilfe_);
    cmdAbbrechen_ = knopf(QStringLiteral("cmdAbbrechen"), QStringLiteral("Schließen"), this);
    cmdAbbrechen_->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    haupt->addWidget(cmdAbbrechen_, 0, Qt::AlignRight);

    // The database restore is chosen when the window opens.
    opDB0_->setChecked(true);
    cmdEinzWord_->setEnabled(false);
    connect(opDB1_, &QRadioButton::toggled, this, [this](bool an) { cmdEinzWord_->setEnabled(an); });

    connect(cmdAendernExcel_, &QPushButton::clicked, this, &frmDatensicherung::cmdÄndernExcel_Click);
    connect(cmdSchliessen_, &QPushButton::clicked, this, &frmDatensicherung::cmdSchliessen_Click);
    connect(cmdAnzSpeichern_, &QPushButton::clicked, this, &frmDatensicherung::cmdAnzSpeichern_Click);
    connect(cmdDBSicherung_, &QPushButton::clicked, this, &frmDatensicherung::cmdDBSicherung_Click);
    connect(cmdWordSicherung_, &QPushButton::clicked, this, &frmDatensicherung::cmdWordSicherung_Click);
    connect(cmdKomplett_, &QPushButton::clicked, this, &frmDatensicherung::cmdKomplett_Click);
    connect(cmdLoeschen_, &QPushButton::clicked, this, &frmDatensicherung::cmdLoeschen_Click);
    connect(cmdRueckSichern_, &QPushButton::clicked, this, &frmDatensicherung::cmdRueckSichern_Click);
    connect(cmdEinzWord_, &QPushButton::clicked, this, &frmDatensicherung::cmdEinzWord_Click);
    connect(cmdAbbrechen_, &QPushButton::clicked, this, &frmDatensicherung::cmdAbbrechen_Click);
    // A line chosen with the keyboard is chosen as a click chooses it.
    connect(List1_, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    connect(List1_, &QListWidget::currentRowChanged, this, [this] { List1_Click(); });
    connect(txtExcelSicherung_, &QLineEdit::textChanged, this, [this] { PfadGeändert = true; });
    connect(txtAnzDS_, &QLineEdit::textChanged, this, [this] { AnzahlGeändert = true; });
    txtExcelSicherung_->installEventFilter(this);
    txtAnzDS_->installEventFilter(this);

    hilfe(cmdAendernExcel_, QStringLiteral("Öffnet den Dialog zum Ändern des Pfades."));
    hilfe(txtExcelSicherung_,
          QStringLiteral("Zeigt den Pfad für die Datensicherung an. ")
              + QStringLiteral("Sie können mit der Schaltfläche rehts einen anderen Pfad wählen, ")
              + QStringLiteral("damit die Unterordner für die Rücksicherung angezeigt werden, falls sich die "
                               "Datensicherungen ")
              + QStringLiteral("nicht in dem Sicherungsordner befinden."));
    hilfe(cmdDBSicherung_, QStringLiteral("Sichert die Datenbanken in einen neu zu erstellenden Ordner unterhalb des "
                                          "oben gewählten Ordners für die Datensicherung."));
    hilfe(cmdWordSicherung_,
          QStringLiteral("Sichert alle Word-Dokumente des Ordners 'Stavenor' in einen neu zu erstellenden Ordner "
                         "unterhalb des oben gewählten Ordners für die Datensicherung. Die Word-Dokumente dienen als "
                         "Vorlagen für die Ausdrucke (Rechnungen, Listen etc.)"));
    hilfe(cmdKomplett_, QStringLiteral("Sichert sowohl die Datenbanken als auch die Word-Dokumente."));
    hilfe(txtAnzDS_, QStringLiteral("Anzahl der Datensicherungen für Datenbanken, die Sie aufbewahren möchten."));
    hilfe(txtAnzDSVorhanden_, QStringLiteral("Anzahl der tatsächlich vorhandenen kompltten Datensicherung der "
                                             "Datenbanken in dem oben gewählten Verzeichnis."));
    hilfe(List1_, QStringLiteral("Wählen Sie hier aus, welche Datensicherung wiederhergestellt werden soll. Die Daten "
                                 "sind absteigend nach Datum sortiert (neueste Datensicherung steht oben)."));
    hilfe(lstFile_, QStringLiteral("Auswahl von mehreren Dateien mit gedrückter 'Strg' Taste."));
    hilfe(txtAuswahl_, QStringLiteral("Anzeige des Ordners, in dem sich die Daten der Datensicherung befinden."));
    hilfe(cmdLoeschen_, QStringLiteral("Löscht den ausgewählten Ordner vollständig."));
    const QString opDBText = QStringLiteral("Wählen Sie hier aus, ob Sie die Datenbanken oder die Word-Dokumente "
                                            "wiederherstellen möchten.");
    hilfe(opDB0_, opDBText);
    hilfe(opDB1_, opDBText);
    hilfe(cmdRueckSichern_, QStringLiteral("Startet den Prozess der Wiederherstellung. Zunächst wird eine "
                                           "Datensicherung durchgeführt, danach werden die ausgewählten Daten "
                                           "wiederhergestellt."));
    hilfe(cmdEinzWord_, QStringLiteral("Stellt die in der rechten Liste ausgewählten Dateien (nur Word-Dokumente) "
                                       "wieder her."));
    SSTab1_->tabBar()->setMouseTracking(true);
    SSTab1_->tabBar()->installEventFilter(this);

    laden();
}

frmDatensicherung::~frmDatensicherung()
{
    mauszeiger(false);
}

void frmDatensicherung::hilfe(QWidget *w, const QString &text)
{
    hilfeTexte_.insert(w, text);
    w->setMouseTracking(true);
    w->installEventFilter(this);
    if (auto *liste = qobject_cast<QListWidget *>(w)) {
        liste->viewport()->setMouseTracking(true);
        liste->viewport()->installEventFilter(this);
        hilfeTexte_.insert(liste->viewport(), text);
    }
}

void frmDatensicherung::mauszeiger(bool sanduhr)
{
    if (sanduhr == sanduhr_)
        return;
    sanduhr_ = sanduhr;
    if (sanduhr)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void frmDatensicherung::zeigeFehler(const QString &beschreibung)
{
    plat::msgBox(beschreibung, plat::vbInformation, FensterTitel);
}

// --- Loading -------------------------------------------------------------------------

void frmDatensicherung::laden()
{
    try {
        QString anzahl;
        {
            plat::db::Recordset rs =
                Hauptdatenbank.openRecordset(QStringLiteral("SELECT F1 FROM tblParameter WHERE Satz = ?"), {kSatz});
            if (rs.eof()) {
                Hauptdatenbank.execute(QStringLiteral("INSERT INTO tblParameter (Satz, F1) VALUES (?, ?)"),
                                       {kSatz, QStringLiteral("10")});
                anzahl = QStringLiteral("10");
            } else {
                anzahl = rs.value(0).toString();
            }
        }
        AnzahlBehalten = anzahlAusText(anzahl);
        txtAnzDS_->setText(QString::number(AnzahlBehalten));

        QString wert = plat::getSetting(kAnwendung, kAbschnitt, SchlüsselSicherung);
        if (wert.isEmpty()) {
            wert = SicherungsWurzel(QString());
            plat::saveSetting(kAnwendung, kAbschnitt, SchlüsselSicherung, wert);
        }
        txtExcelSicherung_->setText(SicherungsWurzel(wert));
        VerzeichnisEinFuellen(txtExcelSicherung_->text());
    } catch (const plat::VbError &e) {
        zeigeFehler(e.description());
    }
    PfadGeändert = false;
    AnzahlGeändert = false;
}

// --- The backup list --------------------------------------------------------------

void frmDatensicherung::dateiListeSetzen(const QString &pfad)
{
    if (!files::isFolder(pfad))
        throw plat::VbError(plat::err::PathNotFound);
    dateiListePfad_ = plat::files::withoutTrailingSeparators(pfad);
    dateiListeAuffrischen();
}

void frmDatensicherung::dateiListeAuffrischen()
{
    lstFile_->clear();
    if (dateiListePfad_.isEmpty())
        return;
    lstFile_->addItems(files::list(files::joinPath(dateiListePfad_, QStringLiteral("*.*"))));
}

void frmDatensicherung::VerzeichnisEinFuellen(const QString &Sicherpfad)
{
    mauszeiger(true);
    try {
        objDateien().VerzeichnisseEinlesen(Sicherpfad);
        txtAnzDSVorhanden_->setText(QString::number(AnzahlDBSicherungen));
        // Filling chooses nothing: the chosen folder's fields keep their text.
        const QSignalBlocker still(List1_);
        List1_->clear();
        if (SicherungsListe.value(0).Name.isEmpty()) {
            dateiListeSetzen(Sicherpfad);
        } else {
            // Descending by date, as the list's help line says, across the
            // kinds; a name without a time stamp goes last.
            QList<int> folge;
            for (int i = int(SicherungsListe.size()) - 1; i >= 0; --i)
                folge << i;
            const auto zeit = [](const SicherungEintrag &e) {
                return QDateTime::fromString(e.DatumText, QStringLiteral("dd.MM.yyyy HH:mm:ss"));
            };
            std::stable_sort(folge.begin(), folge.end(), [&](int a, int b) {
                const QDateTime za = zeit(SicherungsListe[a]), zb = zeit(SicherungsListe[b]);
                if (za.isValid() != zb.isValid())
                    return za.isValid();
                return za > zb;
            });
            for (const int i : folge) {
                auto *item = new QListWidgetItem(SicherungsListe[i].Anzeige, List1_);
                item->setData(Qt::UserRole, i);
            }
            const int erster = List1_->item(0)->data(Qt::UserRole).toInt();
            dateiListeSetzen(files::joinPath(Sicherpfad, SicherungsListe[erster].Name));
        }
    } catch (const plat::VbError &e) {
        if (e.number() == plat::err::PathNotFound) {
            plat::msgBox(QStringLiteral("Der Pfad für die Datensicherung ist nicht korrekt oder steht zur Zeit nicht "
                                        "zur Verfügung. Korrigieren Sie die Eingaben."),
                         plat::vbOKOnly + plat::vbInformation, FensterTitel);
            dateiListeAuffrischen();
        } else {
            zeigeFehler(e.description());
        }
    }
    mauszeiger(false);
}

void frmDatensicherung::List1_Click()
{
    QListWidgetItem *item = List1_->currentItem();
    if (!item)
        return;
    try {
        const SicherungEintrag e = SicherungsListe.value(item->data(Qt::UserRole).toInt());
        txtDatum_->setText(e.DatumText);
        dateiListeSetzen(files::joinPath(txtExcelSicherung_->text(), e.Name));
        txtAuswahl_->setText(dateiListePfad_ + QLatin1Char('/'));
    } catch (const plat::VbError &e) {
        zeigeFehler(e.description());
    }
}

// --- The root and the number to keep ------------------------------------------------

void frmDatensicherung::cmdÄndernExcel_Click()
{
    try {
        plat::FileRequest r;
        r.save = true;
        r.fileName = QStringLiteral("Nicht ausfüllen");
        r.initialFolder = txtExcelSicherung_->text().isEmpty() ? SicherungsWurzel(QString()) : txtExcelSicherung_->text();
        const std::optional<QString> gewaehlt = plat::fileDialog(r);
        if (!gewaehlt || gewaehlt->isEmpty())
            return;
        QString pfad = *gewaehlt;
        if (!plat::files::endsWithSeparator(pfad) && (pfad.contains(QLatin1Char('/')) || pfad.contains(QLatin1Char('\\'))))
            pfad = SicherungsWurzel(pfad);
        if (SicherungsortEnthaeltDaten(pfad)) {
            plat::msgBox(kSicherungsortEnthaeltDaten, plat::vbOKOnly + plat::vbExclamation, kTitel);
            return;
        }
        if (pfad != txtExcelSicherung_->text()) {
            txtExcelSicherung_->setText(pfad);
            VerzeichnisEinFuellen(pfad);
        }
    } catch (const plat::VbError &e) {
        zeigeFehler(e.description());
    }
}

void frmDatensicherung::cmdSchliessen_Click()
{
    try {
        pfadSpeichern();
    } catch (const plat::VbError &e) {
        if (e.number() != plat::err::ObjectUnloaded)
            zeigeFehler(e.description());
    }
    mauszeiger(false);
}

void frmDatensicherung::anzahlSpeichern()
{
    const QString anzahl = QString::number(anzahlAusText(txtAnzDS_->text()));
    if (Hauptdatenbank.execute(QStringLiteral("UPDATE tblParameter SET F1 = ? WHERE Satz = ?"), {anzahl, kSatz}) == 0)
        Hauptdatenbank.execute(QStringLiteral("INSERT INTO tblParameter (Satz, F1) VALUES (?, ?)"), {kSatz, anzahl});
    if (txtAnzDS_->text() != anzahl)
        txtAnzDS_->setText(anzahl);
    AnzahlGeändert = false;
}

void frmDatensicherung::cmdAnzSpeichern_Click()
{
    try {
        anzahlSpeichern();
    } catch (const plat::VbError &e) {
        zeigeFehler(e.description());
    }
}

void frmDatensicherung::txtAnzDS_LostFocus()
{
    const QString text = txtAnzDS_->text();
    bool zahl = false;
    text.toLongLong(&zahl);
    if (!zahl) {
        if (plat::msgBox(QStringLiteral("Bitte geben Sie die Anzahl der zu speichernden Datensicherungen an"),
                         plat::vbOKCancel)
            == plat::vbCancel)
            txtAnzDS_->setText(QStringLiteral("10"));
        else
            txtAnzDS_->setFocus();
        return;
    }
    if (text == QLatin1String("0"))
        txtAnzDS_->setText(QStringLiteral("10"));
}

bool frmDatensicherung::geaendertenPfadSpeichern()
{
    if (!PfadGeändert)
        return true;
    const int antwort = plat::msgBox(QStringLiteral("Möchten Sie den geänderten Pfad für die Datensicherung speichern?"),
                                     plat::vbYesNoCancel + plat::vbQuestion, kTitel);
    if (antwort == plat::vbCancel)
        return false;
    if (antwort == plat::vbYes)
        return pfadSpeichern();
    PfadGeändert = false;
    return true;
}

bool frmDatensicherung::pfadSpeichern()
{
    if (SicherungsortEnthaeltDaten(txtExcelSicherung_->text())) {
        plat::msgBox(kSicherungsortEnthaeltDaten, plat::vbOKOnly + plat::vbExclamation, kTitel);
        return false;
    }
    plat::saveSetting(kAnwendung, kAbschnitt, SchlüsselSicherung, txtExcelSicherung_->text());
    PfadGeändert = false;
    return true;
}

// --- Backups ----------------------------------------------------------------------------

void frmDatensicherung::cmdDBSicherung_Click()
{
    try {
        if (!geaendertenPfadSpeichern())
            return;
        mauszeiger(true);
        const QString ergebnis = DatenSichern(QStringLiteral("Datenbank"), false);
        const bool gesichert = !ergebnis.isEmpty() && ergebnis != QLatin1String("Zugriff");
        if (!gesichert)
            plat::msgBox(kNichtDurchgefuehrt, plat::vbOKOnly + plat::vbExclamation, kTitel);
        else
            plat::msgBox(QStringLiteral("Die Daten wurden erfolgreich gesichert nach ") + ergebnis + QLatin1Char('.'),
                         plat::vbOKOnly, kTitel);
        HauptdatenbankOeffnen(false);
        // Older backups go only once a new one is complete.
        if (gesichert)
            objDateien().DS_Loeschen(txtExcelSicherung_->text());
        VerzeichnisEinFuellen(txtExcelSicherung_->text());
        mauszeiger(false);
    } catch (const plat::VbError &e) {
        zeigeFehler(e.description());
    }
}

void frmDatensicherung::cmdWordSicherung_Click()
{
    try {
        mauszeiger(true);
        if (!geaendertenPfadSpeichern()) {
            mauszeiger(false);
            return;
        }
        const QString ergebnis = DatenSichern(QStringLiteral("Word"), false);
        if (ergebnis.isEmpty() || ergebnis == QLatin1String("Zugriff"))
            plat::msgBox(kNichtDurchgefuehrt, plat::vbOKOnly + plat::vbExclamation, kTitel);
        else
            plat::msgBox(QStringLiteral("Die Word-Dokumente wurden erfolgreich gesichert nach ") + ergebnis
                             + QLatin1Char('.'),
                         plat::vbOKOnly, kTitel);
        HauptdatenbankOeffnen(false);
        VerzeichnisEinFuellen(txtExcelSicherung_->text());
        mauszeiger(false);
    } catch (const plat::VbError &e) {
        zeigeFehler(e.description());
    }
}

void frmDatensicherung::cmdKomplett_Click()
{
    try {
        mauszeiger(true);
        if (plat::msgBox(QStringLiteral("Datensicherung jetzt durchführen?"), plat::vbYesNo + plat::vbQuestion, kTitel)
                != plat::vbYes
            || !geaendertenPfadSpeichern()) {
            mauszeiger(false);
            return;
        }
        const QString word = DatenSichern(QStringLiteral("Word"), false);
        if (word.isEmpty() || word == QLatin1String("Zugriff"))
            plat::msgBox(QStringLiteral("Die Datensicherung der Word-Dokumente konnte nicht durchgeführt werden."),
                         plat::vbOKOnly + plat::vbExclamation, kTitel);
        else
            plat::msgBox(QStringLiteral("Die Word-Dokumente wurden erfolgreich gesichert nach ") + word + QLatin1Char('.'),
                         plat::vbOKOnly, kTitel);
        const QString db = DatenSichern(QStringLiteral("Datenbank"), false);
        if (db.isEmpty() || db == QLatin1String("Zugriff"))
            plat::msgBox(QStringLiteral("Die Datensicherung der Datenbanken konnte nicht durchgeführt werden."),
                         plat::vbOKOnly + plat::vbExclamation, kTitel);
        else
            plat::msgBox(QStringLiteral("Die Datenbanken wurden erfolgreich gesichert nach ") + db + QLatin1Char('.'),
                         plat::vbOKOnly, kTitel);
        HauptdatenbankOeffnen(false);
        VerzeichnisEinFuellen(txtExcelSicherung_->text());
        mauszeiger(false);
    } catch (const plat::VbError &e) {
        zeigeFehler(e.description());
    }
}

QString frmDatensicherung::SicherungAusfuehren(const QString &Art, bool OhneMeldung)
{
    mauszeiger(true);
    const QString ergebnis = DatenSichern(Art, true);
    QString antwort;
    if (ergebnis.isEmpty()) {
        if (!OhneMeldung)
            plat::msgBox(kNichtDurchgefuehrt, plat::vbOKOnly + plat::vbExclamation, kTitel);
        antwort = QStringLiteral("False");
    } else if (ergebnis == QLatin1String("Zugriff")) {
        antwort = ergebnis;
    } else {
        plat::msgBox(QStringLiteral("Die Daten wurden erfolgreich gesichert nach ") + ergebnis + QLatin1Char('.'),
                     plat::vbOKOnly, kTitel);
        antwort = QStringLiteral("True");
    }
    mauszeiger(false);
    return antwort;
}

void frmDatensicherung::cmdLoeschen_Click()
{
    try {
        if (plat::msgBox(QStringLiteral("Möchten Sie diesen Ordner löschen?"),
                         plat::vbYesNo + plat::vbCritical + plat::vbDefaultButton2, QStringLiteral("Datensicherungen löschen"))
            != plat::vbYes)
            return;
        QString ordner = plat::files::withoutTrailingSeparators(txtAuswahl_->text());
        objDateien().OrdnerLoeschen(ordner);
        VerzeichnisEinFuellen(txtExcelSicherung_->text());
    } catch (const plat::VbError &e) {
        zeigeFehler(e.description());
    }
}

// --- Restore ------------------------------------------------------------------------------

void frmDatensicherung::cmdRueckSichern_Click()
{
    mauszeiger(true);
    try {
        if (txtAuswahl_->text().isEmpty()) {
            plat::msgBox(QStringLiteral("Wählen Sie zunächst die Datensicherung aus, die wiederhergestellt werden soll."),
                         plat::vbOKOnly + plat::vbInformation, FensterTitel);
            mauszeiger(false);
            return;
        }
        const QString ordner = txtAuswahl_->text();
        if (opDB0_->isChecked())
            datenbankenWiederherstellen(ordner);
        else
            wordWiederherstellen(ordner);
        HauptdatenbankOeffnen(false);
    } catch (const plat::VbError &e) {
        zeigeFehler(e.description());
    }
    mauszeiger(false);
}

void frmDatensicherung::datenbankenWiederherstellen(const QString &ordner)
{
    if (!files::exists(files::joinPath(ordner, DateiQuelldaten))) {
        plat::msgBox(QStringLiteral("Die Datenbank 'Stavenor.mdb' konnte nicht gefunden werden. Eine Wiederherstellung "
                                    "ist nicht möglich."),
                     plat::vbOKOnly);
        return;
    }
    if (!files::exists(files::joinPath(ordner, DateiZentral))) {
        plat::msgBox(QStringLiteral("Die Datenbank 'Zentral.mdb' konnte nicht gefunden werden. Eine Wiederherstellung "
                                    "ist nicht möglich."),
                     plat::vbOKOnly);
        return;
    }
    auto abschliessen = [&] {
        VerzeichnisEinFuellen(txtExcelSicherung_->text());
        HauptdatenbankOeffnen(true);
    };
    // The restore writes over files that other programs would keep using.
    if (AndereProgrammeLaufen()) {
        plat::msgBox(QStringLiteral("Bitte schließen Sie zuerst alle anderen Programme, die mit diesen Daten arbeiten."),
                     plat::vbOKOnly + plat::vbExclamation, FensterTitel);
        abschliessen();
        return;
    }
    plat::msgBox(QStringLiteral("Vor der Wiederherstellung muss das Programm auf allen anderen Arbeitsplätzen beendet "
                                "werden."),
                 plat::vbOKOnly + plat::vbInformation, FensterTitel);
    const QString datum = txtDatum_->text().isEmpty() ? QString() : QStringLiteral("vom ") + txtDatum_->text();
    if (plat::msgBox(QStringLiteral("Dieser Vorgang führt eine Datensicherung der aktuellen Daten durch und stellt danach "
                                    "den gewünschten alten Datenbestand ")
                         + datum + QStringLiteral(" wieder her.") + QLatin1Char('\r')
                         + QStringLiteral("Möchen Sie den Vorgang fortsetzen?"),
                     plat::vbYesNo + plat::vbCritical, QStringLiteral("Datenwiederhersellung"))
        != plat::vbYes)
        return;

    QString sicherung = SicherungAusfuehren(QStringLiteral("Datenbank"), true);
    // A damaged live file cannot be backed up, but it is no refused access:
    // restoring it is what the user came for.
    if (sicherung == QLatin1String("Zugriff") && LiveDateiBeschaedigt())
        sicherung = QStringLiteral("False");
    if (sicherung == QLatin1String("Zugriff")) {
        plat::msgBox(QStringLiteral("Es sind Probleme beim Zugriff auf die Dateien aufgetreten. Schließen Sie auf allen "
                                    "Computern (bis auf diesen) den Stavenor und versuchen es dann noch einemal. Unter "
                                    "Umständen ist ein Neustart aller Computer nötig."),
                     plat::vbOKOnly + plat::vbInformation, FensterTitel);
        abschliessen();
        return;
    }
    if (sicherung == QLatin1String("False")
        && plat::msgBox(QStringLiteral("Die Datensicherung konnte nicht durchgeführt werden. Möchten Sie die "
                                       "Wiederherstellung trotzdem durhführen?")
                            + QLatin1Char('\r') + QStringLiteral("Die aktuellen Daten gehen bei diesem Vorgang verloren."),
                        plat::vbYesNo + plat::vbCritical + plat::vbDefaultButton2,
                        QStringLiteral("Wiederherstellung eines alten Datenbestandes"))
            != plat::vbYes) {
        abschliessen();
        return;
    }

    switch (DatenWiederherstellen(ordner)) {
    case Wiederherstellungsergebnis::Erfolgreich: {
        plat::msgBox(QStringLiteral("Die Daten wurden wiederhergestellt. Das Datenbankupdate wird gestartet."),
                     plat::vbOKOnly);
        ProgNeuStarten = true;
        const int fehler =
            plat::ipc::tryStartProgramFile(ImProgrammordner(QStringLiteral("Feltrix.exe")), QStringLiteral("KeinWord"));
        if (fehler != 0)
            zeigeFehler(plat::VbError::standardDescription(fehler));
        break;
    }
    case Wiederherstellungsergebnis::Zurueckgesetzt:
        plat::msgBox(kFehlgeschlagen + QStringLiteral(" Der vorherige Datenbestand wurde wiederhergestellt."),
                     plat::vbOKOnly);
        break;
    case Wiederherstellungsergebnis::Fehlgeschlagen:
        plat::msgBox(kFehlgeschlagen, plat::vbOKOnly);
        break;
    }
    abschliessen();
}

void frmDatensicherung::wordWiederherstellen(const QString &ordner)
{
    if (!objDateien().DateiVorhandenApi(ordner, QStringLiteral("*.doc"))) {
        plat::msgBox(QStringLiteral("Dieser Ordner enthält keine Word-Dokumente."), plat::vbOKOnly + plat::vbInformation,
                     FensterTitel);
        return;
    }
    const QString datum = txtDatum_->text().isEmpty() ? QString() : QStringLiteral("vom ") + txtDatum_->text();
    if (plat::msgBox(QStringLiteral("Dieser Vorgang führt eine Datensicherung der aktuellen Word-Dateien durch und kopiert "
                                    "danach die Word-Dateien der Datensicherung ")
                         + datum + QStringLiteral(" in den Ordner des Radiridev.") + QLatin1Char('\r')
                         + QStringLiteral("Möchen Sie den Vorgang fortsetzen?"),
                     plat::vbYesNo + plat::vbCritical, QStringLiteral("Widerherstellung von Word-Vorlagen"))
        != plat::vbYes)
        return;
    const QString sicherung = SicherungAusfuehren(QStringLiteral("Word"), true);
    bool weiter = true;
    if (sicherung == QLatin1String("Zugriff")) {
        plat::msgBox(QStringLiteral("Es sind Probleme beim Zugriff auf die Dateien aufgetreten. Schließen Sie auf allen "
                                    "Computern (bis auf diesen) den Stavenor und versuchen es dann noch einemal. Unter "
                                    "Umständen ist ein Neustart aller Computer nötig."),
                     plat::vbOKOnly + plat::vbInformation, FensterTitel);
        weiter = false;
    } else if (sicherung == QLatin1String("False")) {
        weiter = plat::msgBox(QStringLiteral("Die Datensicherung konnte nicht durchgeführt werden. Möchten Sie die "
                                             "Wiederherstellung trotzdem durhführen?")
                                  + QLatin1Char('\r')
                                  + QStringLiteral("Die aktuellen Daten gehen bei diesem Vorgang verloren."),
                              plat::vbYesNo + plat::vbCritical + plat::vbDefaultButton2,
                              QStringLiteral("Wiederherstellung eines alten Datenbestandes"))
            == plat::vbYes;
    }
    if (weiter) {
        if (WordDateienWiederherstellen(ordner))
            plat::msgBox(QStringLiteral("Die Daten wurden wiederhergestellt."), plat::vbOKOnly);
        else
            plat::msgBox(kFehlgeschlagen, plat::vbOKOnly);
    }
    VerzeichnisEinFuellen(txtExcelSicherung_->text());
}

void frmDatensicherung::cmdEinzWord_Click()
{
    try {
        if (plat::msgBox(QStringLiteral("Möchten Sie die gewählten Dateien wiederherstellen?"),
                         plat::vbOKCancel + plat::vbQuestion, FensterTitel)
            == plat::vbCancel)
            return;
        QStringList gewaehlt;
        for (int i = 0; i < lstFile_->count(); ++i) {
            const QListWidgetItem *item = lstFile_->item(i);
            const QString name = item->text().toLower();
            // The system's Word documents carry ".docx".
            if (item->isSelected() && (name.endsWith(QLatin1String(".doc")) || name.endsWith(QLatin1String(".docx"))))
                gewaehlt << item->text();
        }
        if (gewaehlt.isEmpty()) {
            plat::msgBox(QStringLiteral("Es wurden keine Word-Dateien gewählt."), plat::vbOKOnly + plat::vbInformation,
                         FensterTitel);
            return;
        }
        if (!SicherungsordnerPruefen(txtAuswahl_->text()))
            return;
        const QString programmordner = plat::programFolder();
        for (const QString &name : gewaehlt)
            files::copyFileOrThrow(files::joinPath(txtAuswahl_->text(), name), files::joinPath(programmordner, name),
                                   false);
        plat::msgBox(QStringLiteral("Die Dateien wurden wiederhergestellt."), plat::vbOKOnly + plat::vbInformation,
                     FensterTitel);
    } catch (const plat::VbError &e) {
        zeigeFehler(e.description());
    }
}

// --- Closing and events ---------------------------------------------------------------------

void frmDatensicherung::cmdAbbrechen_Click()
{
    close();
}

void frmDatensicherung::reject()
{
    close();
}

void frmDatensicherung::closeEvent(QCloseEvent *event)
{
    if (!PfadGeändert && !AnzahlGeändert) {
        event->accept();
        QDialog::done(QDialog::Rejected);
        return;
    }
    const int antwort =
        plat::msgBox(QStringLiteral("Änderungen speichern?"), plat::vbYesNoCancel + plat::vbQuestion, QStringLiteral("Kontrolle"));
    if (antwort == plat::vbCancel) {
        event->ignore();
        return;
    }
    if (antwort == plat::vbYes) {
        try {
            if (!pfadSpeichern()) {
                event->ignore();
                return;
            }
            anzahlSpeichern();
        } catch (const plat::VbError &e) {
            zeigeFehler(e.description());
        }
    }
    event->accept();
    QDialog::done(QDialog::Rejected);
}

bool frmDatensicherung::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        if (watched == SSTab1_->tabBar()) {
            lbHilfe_->setText(SSTab1_->currentIndex() == 1
                                  ? QStringLiteral("Hier können Sie vorhandene Datensicherungen der Datenbanken und der "
                                                   "Word-Vorlagen wiederherstellen.")
                                        + QStringLiteral("Es erfolgt vor dem Wiederherstellen eine Datensicherung. "
                                                         "Beachten Sie bitte, dass bei der Wiederherstellung der alten "
                                                         "Datenbanken neuere Daten nicht mehr angezeigt werden.")
                                  : QStringLiteral("Hier können Sie die Reservierungsdaten des Radiridev und die "
                                                   "Wordvorlagen sichern."));
        } else if (hilfeTexte_.contains(watched)) {
            lbHilfe_->setText(hilfeTexte_.value(watched));
        }
        break;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (watched == txtExcelSicherung_ && key->key() == Qt::Key_F2) {
            txtExcelSicherung_->setReadOnly(false);
            return true;
        }
        if (watched == txtAnzDS_) {
            const QString text = key->text();
            const bool zeichen = !text.isEmpty() && text.at(0).isPrint();
            if (zeichen && !(text.size() == 1 && text.at(0).isDigit() && text.at(0).unicode() < 128))
                return true;
        }
        break;
    }
    case QEvent::FocusIn:
        if (watched == txtAnzDS_)
            QTimer::singleShot(0, txtAnzDS_, [this] { txtAnzDS_->selectAll(); });
        break;
    case QEvent::FocusOut:
        if (watched == txtAnzDS_)
            txtAnzDS_LostFocus();
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace stavenor
