// The updater's window and its update run.
#include "updater/frmhaupt.h"

#include "data/schemaschritte.h"
#include "platform/core/files.h"
#include "platform/db/database.h"
#include "platform/gui/printer.h"
#include "updater/clsdaten.h"
#include "updater/clszahlung.h"
#include "updater/fehlerfalle.h"
#include "updater/installdialoge.h"
#include "updater/mauszeiger.h"
#include "updater/reservierungen.h"
#include "updater/wordvorlagen.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace feltrix {

namespace {

const QString kInstall = QStringLiteral("Install");
const QString kKeinWord = QStringLiteral("KeinWord");

} // namespace

frmHaupt::frmHaupt(const QString &argument, const data::UpdatePfade &pfade, QWidget *parent)
    : QMainWindow(parent), argument_(argument), pfade_(pfade)
{
    setObjectName(QStringLiteral("frmHaupt"));
    setWindowTitle(QStringLiteral("Update der Datenbank Version 4.06"));
    if (installModus()) {
        installDialoge_ = std::make_unique<InstallDialoge>();
        installDialogeAktiv_ = std::make_unique<plat::ScopedDialogs>(*installDialoge_);
    }

    auto *mnuDatei = menuBar()->addMenu(QStringLiteral("&Datei"));
    mnuDatei->setObjectName(QStringLiteral("mnuDatei"));
    mnuReservierungen = mnuDatei->addAction(QStringLiteral("&Reservierungen bearbeiten"));
    mnuReservierungen->setObjectName(QStringLiteral("mnuReservierungen"));
    mnuDatei->addSeparator()->setObjectName(QStringLiteral("mnuTeilung"));
    mnuEnde = mnuDatei->addAction(QStringLiteral("&Schließen"));
    mnuEnde->setObjectName(QStringLiteral("mnuEnde"));

    auto *mitte = new QWidget(this);
    auto *spalte = new QVBoxLayout(mitte);
    txtFortschritt = new QPlainTextEdit(mitte);
    txtFortschritt->setObjectName(QStringLiteral("txtFortschritt"));
    txtFortschritt->setReadOnly(true);
    txtFortschritt->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtFortschritt->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtFortschritt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    spalte->addWidget(txtFortschritt);
    chWord = new QCheckBox(QStringLiteral("Word-Dokumente bearbeiten"), mitte);
    chWord->setObjectName(QStringLiteral("chWord"));
    chWord->setToolTip(QStringLiteral("Kann deaktiviert werden, wenn nicht genügend Speicher vorhanden ist."));
    spalte->addWidget(chWord);
    auto *knoepfe = new QHBoxLayout;
    cmdStart = new QPushButton(QStringLiteral("&Update der Datenbank starten"), mitte);
    cmdStart->setObjectName(QStringLiteral("cmdStart"));
    cmdPrint = new QPushButton(QStringLiteral("&Kontrolle drucken"), mitte);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdSchliessen = new QPushButton(QStringLiteral("&Schließen"), mitte);
    cmdSchliessen->setObjectName(QStringLiteral("cmdSchliessen"));
    knoepfe->addWidget(cmdStart);
    knoepfe->addWidget(cmdPrint);
    knoepfe->addStretch();
    knoepfe->addWidget(cmdSchliessen);
    spalte->addLayout(knoepfe);
    setCentralWidget(mitte);
    resize(640, 480);

    connect(cmdStart, &QPushButton::clicked, this, &frmHaupt::cmdStart_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmHaupt::cmdPrint_Click);
    connect(cmdSchliessen, &QPushButton::clicked, this, &frmHaupt::cmdSchliessen_Click);
    connect(mnuEnde, &QAction::triggered, this, &frmHaupt::cmdSchliessen_Click);
    connect(mnuReservierungen, &QAction::triggered, this, &frmHaupt::mnuReservierungen_Click);
}

frmHaupt::~frmHaupt() = default;

bool frmHaupt::installModus() const
{
    return argument_ == kInstall;
}

data::clsTabFelder &frmHaupt::tabFelder()
{
    if (!tabFelder_)
        tabFelder_ = std::make_unique<data::clsTabFelder>(*this, pfade_, &FehlernummerSpeicher);
    return *tabFelder_;
}

void frmHaupt::anhaengen(const QString &text)
{
    protokoll_ += text;
    QString anzeige = text;
    anzeige.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    txtFortschritt->moveCursor(QTextCursor::End);
    txtFortschritt->insertPlainText(anzeige);
    // Keeping the cursor visible can stop a line short of the end; the newest
    // entry is to be read whole.
    QScrollBar *leiste = txtFortschritt->verticalScrollBar();
    leiste->setValue(leiste->maximum());
    if (installModus())
        aufStandardfehler(text);
}

void frmHaupt::ereignisseVerarbeiten()
{
    QCoreApplication::processEvents();
}

void frmHaupt::Form_Load()
{
    if (installModus()) {
        show();
        cmdStart_Click();
    } else if (argument_ == kKeinWord) {
        chWord->setChecked(false);
        show();
        cmdStart_Click();
        QCoreApplication::processEvents();
    }
}

void frmHaupt::cmdStart_Click()
{
    protokoll_.clear();
    txtFortschritt->clear();
    sanduhr();
    cmdSchliessen->setEnabled(false);
    cmdStart->setEnabled(false);

    mitFalle([this] { lauf(); },
             [this](const Fehler &f) { laufFehlgeschlagen(f.nummer, f.beschreibung, f.speicherFehler()); });
    // An installer is never left waiting, also not after a failure of the run.
    if (installModus() && !beendet_)
        Beenden(1);
    if (beendet_)
        return;
    cmdSchliessen->setEnabled(true);
    cmdStart->setEnabled(true);
    normalerZeiger();
}

void frmHaupt::lauf()
{
    if (chWord->isChecked()) {
        for (const QString &name : vorlagenNamen()) {
            if (WordDokumentUmstellen(name, pfade_.lokal, FehlernummerSpeicher))
                anhaengen(QStringLiteral("\r\n    Word-Dokument ") + name + QStringLiteral(" wurde bearbeitet. "));
            else
                anhaengen(QStringLiteral("\r\n    Word-Dokument ") + name +
                          QStringLiteral(" konnte nicht bearbeitet werden. "));
            ereignisseVerarbeiten();
        }
    }

    data::clsTabFelder &tf = tabFelder();
    if (!daten_)
        daten_ = std::make_unique<clsDaten>(tf);
    const bool alleSchritte = data::DatenbankenAktualisieren(tf, *daten_);
    if (installModus()) {
        Beenden(alleSchritte && !tf.ErfolgLos ? 0 : 1);
        return;
    }

    if (!zahlung_)
        zahlung_ = std::make_unique<clsZahlung>(tf);
    zahlung_->ZahlungenBelegungErgaenzen(pfade_.lokal);
    zahlung_->ZahlungenBelegungErgaenzen(pfade_.beispiel);

    OrdnerWordAusdruckeAnlegen(pfade_.lokal);
    OrdnerDatenQuellenAnlegen(pfade_.lokal);

    plat::db::Database db = plat::db::Database::open(pfade_.lokal, plat::db::passwordConnect());
    daten_->ÜberAdresseLöschen(db);
    daten_->AdressZuAdressFüllen(db);
    daten_->VorhandeneKategorienEinrichten(db);
    daten_->VorhandeneAnredenEinrichten(db);
    db.close();

    if (FehlernummerSpeicher == data::kFehlerSpeicher) {
        neustartHinweis(false);
    } else if (tf.ErfolgLos) {
        plat::msgBox(QStringLiteral("Beim Datenbank-Update sind Fehler aufgetretem. Bitte drucken Sie eine "
                                    "Kontrolle aus."),
                     plat::vbOKOnly, QStringLiteral("Datenbank-Update"));
        tf.ErfolgLos = false;
    } else {
        plat::msgBox(QStringLiteral("Alle Tabellen und Felder wurden angelegt."));
    }
}

void frmHaupt::laufFehlgeschlagen(int nummer, const QString &beschreibung, bool speicherFehler)
{
    plat::msgBox(beschreibung + QStringLiteral(", ") + QString::number(nummer));
    if (speicherFehler)
        FehlernummerSpeicher = data::kFehlerSpeicher;
    if (FehlernummerSpeicher == data::kFehlerSpeicher)
        neustartHinweis(true);
    else
        plat::msgBox(QStringLiteral("Das Datenbank-Upate war nicht erfolgreich. Schließen Sie alle Anwendungen und "
                                    "versuchen es dann noch einmal."));
}

void frmHaupt::neustartHinweis(bool kurz)
{
    // The front end's folder as the directory search gives it: the path
    // without the name found for it, its separator kept.
    const QString gefunden = plat::files::list(pfade_.lokal).value(0);
    const QString ordner = pfade_.lokal.left(pfade_.lokal.size() - gefunden.size());
    QStringList zeilen{
        QStringLiteral("Starten Sie den Computer neu. "),
        QStringLiteral("Öffnen Sie die Datei (") + ordner + QStringLiteral("Feltrix)"),
        QStringLiteral("Entfernen Sie das Häkchen bei 'Word-Dokumente bearbeiten'"),
        QStringLiteral("Klicken Sie auf 'Update der Datenbank starten'."),
    };
    if (!kurz)
        zeilen << QStringLiteral("Falls das Datenbank-Upate in Zusammenhang mit einem Update des Radiridev benutzt "
                                 "wird, ")
               << QStringLiteral("wird der Rest des Updates zunächst zu Ende geführt.");
    const QString hinweis = zeilen.join(QStringLiteral("\r\n"));
    if (plat::msgBox(hinweis + QStringLiteral("\r\n Möchten Sie den Hinweis drucken?"), plat::vbYesNo) == plat::vbYes)
        drucken(hinweis);
}

void frmHaupt::drucken(const QString &text)
{
    mitFalle(
        [&] {
            plat::Printer &p = plat::printer();
            p.setCurrentX(1000);
            p.setCurrentY(1000);
            p.print(text);
            p.endDoc();
        },
        [this](const Fehler &f) {
            plat::msgBox(f.beschreibung + QStringLiteral(", ") + QString::number(f.nummer));
            if (f.speicherFehler())
                FehlernummerSpeicher = data::kFehlerSpeicher;
        });
}

void frmHaupt::cmdPrint_Click()
{
    drucken(protokoll_);
}

void frmHaupt::cmdSchliessen_Click()
{
    close();
}

void frmHaupt::mnuReservierungen_Click()
{
    ReservierungenAbrechnen(pfade_.lokal, QDate::currentDate());
}

void frmHaupt::Beenden(int exitCode)
{
    beendet_ = true;
    normalerZeiger();
    hide();
    emit programmEnde(exitCode);
}

void frmHaupt::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (!beendet_) {
        beendet_ = true;
        emit programmEnde(0);
    }
}

} // namespace feltrix
