// The database-paths dialog.
#include "main/startup/frmdatenbank.h"

#include "main/startup/frmmaskeaufbauen.h"
#include "main/startup/hauptfenster.h"
#include "main/startup/installation.h"
#include "main/startup/programmstart.h"
#include "main/startup/verknuepfungen.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/core/programidentity.h"
#include "platform/core/settingsstore.h"
#include "platform/db/recordset.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace stavenor {

namespace {

frmDatenbank *instanz = nullptr;

const QString kPfadFalsch =
    QStringLiteral("Der Datenbankpfad ist nicht korrekt. Bitte überprüfen Sie die Einstellungen.");

QString lesen(const QString &name)
{
    return plat::getSetting(kAnwendung, kAbschnitt, name);
}

void schreiben(const QString &name, const QString &wert)
{
    plat::saveSetting(kAnwendung, kAbschnitt, name, wert);
}

// The filter of the file choices: the installation's file by its name, then
// every database file.
QString dateifilter(const QString &dateiname)
{
    return dateiname + QStringLiteral("(") + dateiname + QStringLiteral(")|") + dateiname +
           QStringLiteral("|Access Datenbanken (*.mdb)|*.mdb|");
}

// The folder of the current source-data file: the field's text without as
// many characters as the installation's file name has. A shorter text is an
// invalid argument (VB's Left with a negative length).
QString ordnerDerQuelldaten(const QString &text)
{
    if (text.length() < DateiQuelldaten.length())
        throw plat::VbError(plat::err::InvalidProcedureCall);
    return text.left(text.length() - DateiQuelldaten.length());
}

QLineEdit *pfadfeld(const QString &name, const QString &tipp, QWidget *parent)
{
    auto *feld = new QLineEdit(parent);
    feld->setObjectName(name);
    feld->setToolTip(tipp);
    feld->setReadOnly(true);
    feld->setMinimumWidth(360);
    return feld;
}

QToolButton *wählknopf(const QString &name, QWidget *parent)
{
    auto *knopf = new QToolButton(parent);
    knopf->setObjectName(name);
    knopf->setToolTip(QStringLiteral("Datenbankpfad wählen"));
    knopf->setIcon(parent->style()->standardIcon(QStyle::SP_DirOpenIcon));
    return knopf;
}

} // namespace

frmDatenbank::frmDatenbank()
{
    setObjectName(QStringLiteral("frmDatenbank"));
    setWindowTitle(QStringLiteral("Pfade einstellen"));

    lblDatenbankpfad_ = new QLabel(QStringLiteral("Aktuelle Dateipfade"), this);
    lblDatenbankpfad_->setObjectName(QStringLiteral("lblDatenbankpfad"));
    lbQuelldaten_ = new QLabel(QStringLiteral("Quelldatenbank"), this);
    lbQuelldaten_->setObjectName(QStringLiteral("lbQuelldaten"));
    lbQuelldaten_->setToolTip(QStringLiteral(
        "Access Datenbank mit demselben Namen wie das aktuelle Programm und der Endung .mdb."));
    txtDatenbankAktuell_ =
        pfadfeld(QStringLiteral("txtDatenbankAktuell"), QStringLiteral("z.B. C:\\Stavenor\\Stavenor.mdb"), this);
    cmdÄndern_ = wählknopf(QStringLiteral("cmdÄndern"), this);
    lbZentral_ = new QLabel(QStringLiteral("Gemeinsame Daten (Zentral.mdb)"), this);
    lbZentral_->setObjectName(QStringLiteral("lbZentral"));
    lbZentral_->setToolTip(QStringLiteral("Zentral.mdb"));
    txtZentrale_ = pfadfeld(QStringLiteral("txtZentrale"), QStringLiteral("z.B. C:\\Stavenor\\Zentral.mdb"), this);
    cmdÄndernZentral_ = wählknopf(QStringLiteral("cmdÄndernZentral"), this);
    Label1_ = new QLabel(QStringLiteral("Datensicherung"), this);
    Label1_->setObjectName(QStringLiteral("Label1"));
    Label1_->setToolTip(
        QStringLiteral("Wählen Sie ein Verzeichnis, in das die Datenbanken gesichert werden sollen"));
    txtExcelSicherung_ = pfadfeld(QStringLiteral("txtExcelSicherung"),
                                  QStringLiteral("z.B. C:\\Programme\\Stavenor\\Sicherungen\\Stavenor.mdb"), this);
    cmdÄndernExcel_ = wählknopf(QStringLiteral("cmdÄndernExcel"), this);
    chBeispieldaten_ = new QCheckBox(QStringLiteral("Beispieldaten anzeigen"), this);
    chBeispieldaten_->setObjectName(QStringLiteral("chBeispieldaten"));
    cmdName_ = new QPushButton(QStringLiteral("&Namen für diese Anwendung vergeben"), this);
    cmdName_->setObjectName(QStringLiteral("cmdName"));
    cmdSchliessen_ = new QPushButton(QStringLiteral("&Speichern und Programm öffnen"), this);
    cmdSchliessen_->setObjectName(QStringLiteral("cmdSchliessen"));
    cmdEnde_ = new QPushButton(QStringLiteral("Programm be&enden"), this);
    cmdEnde_->setObjectName(QStringLiteral("cmdEnde"));
    cmdAbbrechen_ = new QToolButton(this);
    cmdAbbrechen_->setObjectName(QStringLiteral("cmdAbbrechen"));
    cmdAbbrechen_->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    for (QPushButton *knopf : {cmdName_, cmdSchliessen_, cmdEnde_})
        knopf->setAutoDefault(false);

    auto *raster = new QGridLayout(this);
    raster->addWidget(lblDatenbankpfad_, 0, 0, 1, 2);
    raster->addWidget(lbQuelldaten_, 1, 0, 1, 2);
    raster->addWidget(txtDatenbankAktuell_, 2, 0);
    raster->addWidget(cmdÄndern_, 2, 1);
    raster->addWidget(lbZentral_, 3, 0, 1, 2);
    raster->addWidget(txtZentrale_, 4, 0);
    raster->addWidget(cmdÄndernZentral_, 4, 1);
    raster->addWidget(Label1_, 5, 0, 1, 2);
    raster->addWidget(txtExcelSicherung_, 6, 0);
    raster->addWidget(cmdÄndernExcel_, 6, 1);
    raster->addWidget(chBeispieldaten_, 7, 0, 1, 2);
    auto *knöpfe = new QHBoxLayout();
    knöpfe->addWidget(cmdName_);
    knöpfe->addStretch();
    knöpfe->addWidget(cmdSchliessen_);
    knöpfe->addWidget(cmdEnde_);
    knöpfe->addWidget(cmdAbbrechen_);
    raster->addLayout(knöpfe, 8, 0, 1, 2);

    for (QLineEdit *feld : {txtDatenbankAktuell_, txtZentrale_, txtExcelSicherung_})
        feld->installEventFilter(this);
    connect(cmdÄndern_, &QToolButton::clicked, this, [this] { cmdÄndern_Click(); });
    connect(cmdÄndernZentral_, &QToolButton::clicked, this, [this] { cmdÄndernZentral_Click(); });
    connect(cmdÄndernExcel_, &QToolButton::clicked, this, [this] { cmdÄndernExcel_Click(); });
    connect(cmdName_, &QPushButton::clicked, this, [this] { cmdName_Click(); });
    connect(cmdSchliessen_, &QPushButton::clicked, this, [this] { cmdSchliessen_Click(); });
    connect(cmdEnde_, &QPushButton::clicked, this, [this] { cmdEnde_Click(); });
    connect(cmdAbbrechen_, &QToolButton::clicked, this, [this] { cmdAbbrechen_Click(); });
}

frmDatenbank &frmDatenbank::Laden()
{
    if (!instanz) {
        instanz = new frmDatenbank();
        instanz->Form_Load();
    }
    return *instanz;
}

frmDatenbank *frmDatenbank::Instanz()
{
    return instanz;
}

void frmDatenbank::Entladen()
{
    frmDatenbank *dialog = instanz;
    if (!dialog)
        return;
    instanz = nullptr;
    dialog->Form_Unload();
    dialog->hide();
    dialog->deleteLater();
}

int frmDatenbank::Beispieldaten()
{
    Laden();
    return stavenor::Beispieldaten ? 1 : 0;
}

void frmDatenbank::BeispieldatenSetzen(int wert)
{
    frmDatenbank &dialog = Laden();
    stavenor::Beispieldaten = wert != 0;
    dialog.chBeispieldaten_->setChecked(stavenor::Beispieldaten);
}

void frmDatenbank::ZeigenModal()
{
    Laden().exec();
}

void frmDatenbank::ZeigenNichtModal()
{
    frmDatenbank &dialog = Laden();
    dialog.setModal(false);
    dialog.ohneWartenGezeigt_ = true;
    dialog.show();
}

QString frmDatenbank::DatenbankAktuell() const { return txtDatenbankAktuell_->text(); }
void frmDatenbank::DatenbankAktuellSetzen(const QString &pfad) { txtDatenbankAktuell_->setText(pfad); }
QString frmDatenbank::Zentrale() const { return txtZentrale_->text(); }
void frmDatenbank::ZentraleSetzen(const QString &pfad) { txtZentrale_->setText(pfad); }
QString frmDatenbank::ExcelSicherung() const { return txtExcelSicherung_->text(); }
void frmDatenbank::ExcelSicherungSetzen(const QString &pfad) { txtExcelSicherung_->setText(pfad); }

void frmDatenbank::Form_Load()
{
    DatenbankFensterGeladen = true;
    // The box shows the program-wide switch, which keeps its value for the
    // run whether the dialog is loaded or not.
    chBeispieldaten_->setChecked(stavenor::Beispieldaten);
    try {
        const QString quelldaten = lesen(SchlüsselPfad);
        if (TarifDBTesten(quelldaten))
            txtDatenbankAktuell_->setText(quelldaten);
        const QString zentral = lesen(SchlüsselZentral);
        if (BelegungDBTesten(zentral))
            txtZentrale_->setText(zentral);
        txtExcelSicherung_->setText(lesen(SchlüsselSicherung));
    } catch (const plat::VbError &e) {
        plat::msgBox(e.description(), plat::vbInformation, FensterTitel);
    }
    lbQuelldaten_->setText(QStringLiteral("Quelldaten (") + DateiQuelldaten + QStringLiteral(")"));
    lbZentral_->setText(QStringLiteral("Gemeinsame Daten (") + DateiZentral + QStringLiteral(")"));
}

void frmDatenbank::Form_Unload()
{
    DatenbankFensterGeladen = false;
}

void frmDatenbank::closeEvent(QCloseEvent *event)
{
    event->accept();
    Entladen();
}

void frmDatenbank::reject()
{
    Entladen();
}

bool frmDatenbank::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F2)
        if (auto *feld = qobject_cast<QLineEdit *>(watched))
            feld->setReadOnly(false);
    return QDialog::eventFilter(watched, event);
}

void frmDatenbank::datendateiWählen(QLineEdit *feld, const QString &dateiname, bool (*test)(const QString &),
                                    bool startordnerImmer)
{
    try {
        plat::FileRequest anfrage;
        anfrage.filter = dateifilter(dateiname);
        anfrage.fileName = dateiname;
        if (!txtDatenbankAktuell_->text().isEmpty())
            anfrage.initialFolder = ordnerDerQuelldaten(txtDatenbankAktuell_->text());
        else if (startordnerImmer)
            anfrage.initialFolder = plat::programFolder();
        const std::optional<QString> gewählt = plat::fileDialog(anfrage);
        if (!gewählt)
            throw plat::VbError(plat::err::CancelPressed);
        if (gewählt->contains(DateiLokal, Qt::CaseInsensitive) || !test(*gewählt)) {
            plat::msgBox(kPfadFalsch, plat::vbExclamation);
            feld->clear();
            return;
        }
        feld->setText(*gewählt);
    } catch (const plat::VbError &e) {
        if (e.number() != plat::err::CancelPressed)
            plat::msgBox(e.description(), plat::vbInformation, FensterTitel);
    }
}

void frmDatenbank::cmdÄndern_Click()
{
    datendateiWählen(txtDatenbankAktuell_, DateiQuelldaten, &TarifDBTesten, true);
}

void frmDatenbank::cmdÄndernZentral_Click()
{
    datendateiWählen(txtZentrale_, DateiZentral, &BelegungDBTesten, false);
}

void frmDatenbank::cmdÄndernExcel_Click()
{
    try {
        plat::FileRequest anfrage;
        anfrage.save = true;
        anfrage.filter = dateifilter(DateiQuelldaten);
        anfrage.fileName = DateiQuelldaten;
        anfrage.initialFolder = ImProgrammordner(QStringLiteral("Sicherungen"));
        const std::optional<QString> gewählt = plat::fileDialog(anfrage);
        if (!gewählt)
            throw plat::VbError(plat::err::CancelPressed);
        txtExcelSicherung_->setText(*gewählt);
    } catch (const plat::VbError &e) {
        if (e.number() != plat::err::CancelPressed)
            plat::msgBox(e.description(), plat::vbInformation, FensterTitel);
    }
}

void frmDatenbank::cmdName_Click()
{
    const QString nummer = QString::number(Installationsnummer);
    QString titel = plat::inputBox(QStringLiteral("Bitte wählen Sie einem Namen für diese Anwendung:"),
                                   QStringLiteral("Namen vergeben"), nummer + QStringLiteral(". Instanz"));
    if (titel.isEmpty())
        titel = QStringLiteral("Stavenor ") + nummer;
    FensterTitel = titel;
    try {
        plat::db::Database frontend = plat::db::Database::open(PfadLokal(), plat::db::passwordConnect());
        plat::db::Recordset rs = frontend.openRecordset(QStringLiteral(
            "SELECT tblParameter.Satz, tblParameter.F1 ,tblParameter.F2 From tblParameter WHERE "
            "(((tblParameter.Satz)='titel'));"));
        if (rs.eof())
            rs.addNew();
        else
            rs.edit();
        rs.setValue(QStringLiteral("Satz"), QStringLiteral("titel"));
        rs.setValue(QStringLiteral("F1"), titel);
        rs.update();
        rs.close();
        frontend.close();
    } catch (const plat::VbError &e) {
        plat::msgBox(e.description(), plat::vbInformation, FensterTitel);
    }
}

void frmDatenbank::cmdSchliessen_Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        const QString zentral = txtZentrale_->text();
        const QString quelldaten = txtDatenbankAktuell_->text();
        if (BelegungDBTesten(zentral) && TarifDBTesten(quelldaten)) {
            AlleVerknüpfungenErneuern(quelldaten, zentral);
            schreiben(SchlüsselPfad, quelldaten);
            schreiben(SchlüsselSicherung, txtExcelSicherung_->text());
            schreiben(SchlüsselZentral, zentral);
            if (HauptfensterGeladen) {
                HauptfensterNeuLaden = true;
                HauptfensterEntladen();
                Entladen();
                frmMaskeAufbauen::Laden();
                HauptfensterNeuLaden = false;
            } else if (ohneWartenGezeigt_) {
                // Shown without waiting while no plan window is loaded: a
                // rebuild whose link test failed unloaded the plan window and
                // left its start window, and nobody waits to build the plan
                // once the paths are right. It is built anew through a new
                // start window.
                HauptfensterNeuLaden = false;
                Entladen();
                frmMaskeAufbauen::Entladen();
                frmMaskeAufbauen::Laden();
            } else {
                Entladen();
            }
        } else {
            plat::msgBox(QStringLiteral("Bitte überprüfen Sie die Datenbankpfade."), plat::vbExclamation);
            txtDatenbankAktuell_->clear();
            txtZentrale_->clear();
            txtDatenbankAktuell_->setFocus();
        }
    } catch (const plat::VbError &e) {
        if (e.number() != plat::err::ObjectUnloaded)
            plat::msgBox(e.description(), plat::vbInformation, FensterTitel);
    }
    QApplication::restoreOverrideCursor();
}

void frmDatenbank::cmdAbbrechen_Click()
{
    if (VerknüpfungTesten())
        Entladen();
    else if (!HauptfensterGeladen)
        ProgrammEnde();
    else
        Entladen();
}

void frmDatenbank::cmdEnde_Click()
{
    ProgrammEnde();
}

} // namespace stavenor
