// The settings window of documents and its number tab.
#include "main/invoicing/frmrenummer.h"

#include "main/invoicing/druckoptionenseiten.h"

#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsobjekt.h"

#include "platform/core/dialogs.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/formbuilder.h"

#include <QCloseEvent>
#include <QLabel>
#include <QTabWidget>

#include <utility>

namespace stavenor {

namespace {

const QString kFrage = QStringLiteral("Änderungen speichern?");

} // namespace

frmRenummer::frmRenummer(QWidget *parent)
    : NummernFenster({QStringLiteral("frmRenummer"), QStringLiteral("ReNummer"), QStringLiteral("Nummernvergabe"),
                      QStringLiteral("txtRenummer"), QStringLiteral("0123"), QStringLiteral("txtRenummerBeispiel"),
                      QStringLiteral("Beipiel für die Rechnungsnummer"), QStringLiteral("Fehlende Rechnungsnummern"),
                      true, true},
                     parent)
{
    for (const char *tab : {"Zahlungsziele", "allgemeine Vorgaben", "Druckoptionen Angebot",
                            "Druckoptionen Bestätigung", "Druckoptionen Rechnung"})
        SSTab1_->addTab(new QWidget, QString::fromUtf8(tab));
    connect(SSTab1_, &QTabWidget::currentChanged, this, [this](int neu) {
        const int verlassen = std::exchange(aktuellerTab_, neu);
        TabVerlassen(verlassen);
    });
    // Wider than the number window of reservations, for the two columns of
    // the print-option tabs.
    plat::setTwipsWidth(this, 10320);
    plat::setTwipsWidth(SSTab1_, 10080);
    plat::setTwipsWidth(lbHilfe_, 9480);
    plat::setTwipsLeft(cmdSchliessen_, 9720);
    DruckoptionenSeitenAufbauen(*this);

    Hilfe(cmdSchliessen_, QStringLiteral("Schließt dieses Formular."));
    const QString frame1 = QStringLiteral(
        "Fehlende Rechnungsnummern (durch Rechnungsstorno) können wahlweise wieder vergeben werden oder frei bleiben. "
        "Die Wiedervergabe ist auf 50 Nummern in der Vergangenheit beschränkt");
    Hilfe(control(QStringLiteral("Frame1")), frame1);
    Hilfe(control(QStringLiteral("opFreie"), 0), frame1);
    Hilfe(control(QStringLiteral("opFreie"), 1), frame1);
    Hilfe(control(QStringLiteral("txtVor")),
          QStringLiteral("Der Eintrag in diesem Feld erscheint vor jeder Rechnungsnummer, z.B. 'Üb' als Abkürzung für "
                         "Übernachtung. Vor diesen Eintrag wird automatisch ein 'R' für Rechnung, ein 'B' für "
                         "Bestätigung und ein 'A' für Angebot vorangestellt."));
    Hilfe(control(QStringLiteral("txtRenummer")),
          QStringLiteral("Die Rechnungsnummer wird automatisch vergeben. Dieses ist nur ein Beispiel"));
    Hilfe(control(QStringLiteral("txtRenummerBeispiel")),
          QStringLiteral("Zeigt ein Beispiel der Rechnungsnummern mit den gewählten Einstellungen. Vor diesen Eintrag "
                         "erscheint zusätzlich der Buchstabe 'R' für Rechnungen, 'B' für Reservierungen oder 'A' für "
                         "Angebote."));
    plat::onClick(cmdSchliessen_, [this] { close(); });

    // The load: the number tab from its row; the other tabs' boxes are
    // filled by their modules, and their flags start cleared; then the
    // print-option boxes, which store nothing while they are set.
    NummernLaden();
    ZahlungszieleGeändert = false;
    TexteGeändert = false;
    setWirdGeladen(true);
    DruckoptionenSeitenLaden(*this);
    setWirdGeladen(false);
}

frmRenummer::~frmRenummer() = default;

QWidget *frmRenummer::Seite(int index) const
{
    return SSTab1_->widget(index);
}

void frmRenummer::Übernehmen(const QString &F1, const QString &F2, const QString &F4, const QString &F5)
{
    clsRechnung &r = objRechnung();
    r.VorNummer = F1;
    r.NachNummer = F2;
    r.FreieFüllen = F4;
    r.FreieFüllenAngebot = F5;
}

void frmRenummer::TabVerlassen(int verlassen)
{
    Falle([&] {
        const auto fragen = [](bool &flag, const std::function<void()> &speichern) {
            if (!flag)
                return;
            if (plat::msgBox(kFrage, plat::vbYesNo, FensterTitel) == plat::vbYes && speichern)
                speichern();
            flag = false;
        };
        if (verlassen == 0) {
            bool geändert = Geändert();
            fragen(geändert, [this] { cmdSpeichern_Click(); });
            setGeändert(false);
            BeispielZeigen();
        } else if (verlassen == 1) {
            fragen(ZahlungszieleGeändert, cmdZahlspeichern);
        } else if (verlassen == 2) {
            fragen(TexteGeändert, Command3);
        }
    });
}

void frmRenummer::closeEvent(QCloseEvent *event)
{
    bool schliessen = true;
    Falle([&] {
        if (!Geändert() && !ZahlungszieleGeändert && !TexteGeändert)
            return;
        const int antwort = plat::msgBox(kFrage, plat::vbYesNoCancel, FensterTitel);
        if (antwort == plat::vbCancel) {
            schliessen = false;
        } else if (antwort == plat::vbYes) {
            if (Geändert())
                cmdSpeichern_Click();
            if (ZahlungszieleGeändert && cmdZahlspeichern)
                cmdZahlspeichern();
            if (TexteGeändert && Command3)
                Command3();
        }
    });
    if (!schliessen) {
        event->ignore();
        return;
    }
    event->accept();
    QDialog::done(QDialog::Rejected);
}

void frmRenummerZeigen()
{
    frmRenummer fenster;
    fenster.exec();
}

} // namespace stavenor
