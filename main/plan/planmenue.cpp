// The plan window's main menu actions.
#include "main/plan/planmenue.h"

#include "main/guests/datenneu.h"
#include "main/lists/frmsuchen.h"
#include "main/lists/tagesfrage.h"
#include "main/masterdata/frmartikel.h"
#include "main/masterdata/frmfeiertag.h"
#include "main/masterdata/frmsaison.h"
#include "main/plan/adrsuchenform.h"
#include "main/reservation/frmreservierung.h"
#include "main/plan/programmaufrufe.h"
#include "main/plan/rechnungsobjekt.h"
#include "main/plan/zeitnavigation.h"
#include "main/settings/einstellungsstatus.h"
#include "main/startup/beispieldatenverschieben.h"
#include "main/startup/datumpruefen.h"
#include "main/startup/frmadresse.h"
#include "main/startup/frmdatenbank.h"
#include "main/startup/frmdatensicherung.h"
#include "main/startup/hauptfenster.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/vbdate.h"
#include "platform/core/vbnumber.h"

#include <QAction>
#include <QCursor>
#include <QDate>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QVariant>

namespace stavenor {

namespace {

void normalerZeiger()
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

// Whether an entry's trap passes over run-time error 364 (a window that
// unloaded itself while it loaded) without a message.
enum class Fehler364 { Melden, Übergehen };

// The entries' trap: the description with the information icon. The pointer
// is normal afterwards, so that no hourglass outlasts a failed entry.
void falle(const std::function<void()> &f, Fehler364 fehler364)
{
    try {
        f();
    } catch (const plat::VbError &e) {
        if (e.number() != plat::err::ObjectUnloaded || fehler364 == Fehler364::Melden)
            plat::msgBox(e.description(), plat::vbInformation, FensterTitel);
    } catch (const std::exception &e) {
        plat::msgBox(QString::fromUtf8(e.what()), plat::vbInformation, FensterTitel);
    }
    normalerZeiger();
}

} // namespace

void AbreiseSuchen()
{
    QString tag;
    if (!TagErfragen(QStringLiteral("Für welchen Tag sollen die Abreisedaten angezeigt bzw. gedruckt werden?"),
                     QStringLiteral("Alle Reservierungen, die an einem bestimmten Tag enden."), tag))
        return;
    frmSuchen::Instanz().AbreisedatumMerken = tag;
    frmSuchen::Instanz().ZeigenModal();
}

void RechnungsnummerSuchen()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    for (;;) {
        const QString text = plat::inputBox(QStringLiteral("Bitte geben Sie die laufende Rechnungsnummer an?"),
                                            QStringLiteral("Rechnungen suchen"));
        if (text.isEmpty())
            break;
        if (!plat::isNumericText(text)) {
            if (plat::msgBox(QStringLiteral("Bitte geben Sie nur Ziffern ein. Möchten Sie die Eingabe wiederholen?"),
                             plat::vbYesNo + plat::vbExclamation) == plat::vbYes)
                continue;
            break;
        }
        // The whole text is the number, as the numeric test read it
        // ("1.234" is 1234).
        const qint32 id = objRechnung().IDBelegungFindenVOnReZaehler(plat::CLng(QVariant(text)));
        if (id != 0) {
            QGuiApplication::restoreOverrideCursor();
            RechnungenÖffnen(id);
            return;
        }
        plat::msgBox(QStringLiteral("Diese Rechnungsnummer existiert nicht."));
        break;
    }
    QGuiApplication::restoreOverrideCursor();
}

void LetzteReservierungÖffnen(PlanKontext &k)
{
    if (LetzteReservierung == 0) {
        plat::msgBox(QStringLiteral("Es wurde noch keine Reservierung geöffnet."));
        return;
    }
    k.ansicht->Felder.txtIDBelegung = QString::number(LetzteReservierung);
    ReservierungÖffnen(k, 0);
}

void EinstellungenÖffnen(const PlanMenüDienste &d)
{
    if (plat::msgBox(QStringLiteral("Wenn die Standardeinstellungen geändert werden, muss das Programm ") + FensterTitel +
                         QStringLiteral(" auf allen Computern im Netzwerkbetrieb neu gestartet werden."),
                     plat::vbOKCancel + plat::vbExclamation) != plat::vbOK)
        return;
    if (d.ersterPressen)
        d.ersterPressen();
    if (d.einstellungenZeigen)
        d.einstellungenZeigen();
    normalerZeiger();
    if (EinstellungenStatus != 1 && d.neuAufbauen)
        d.neuAufbauen();
    EinstellungenStatus = 0;
}

void BeispieldatenUmschalten(QAction &eintrag, const PlanMenüDienste &d)
{
    BeispieldatenAktiv = true;
    // The entry's check mark says what the plan shows, and so which way the
    // switch goes: the dialog's box may have been cleared meanwhile by the
    // dialog's unload. The mark of a checkable entry has already flipped
    // when its handler runs.
    const bool warAngehakt = !eintrag.isChecked();
    if (!warAngehakt) {
        frmDatenbank::BeispieldatenSetzen(1);
        eintrag.setChecked(true);
        BeispieldatenVerschieben(QDate::currentDate());
    } else {
        frmDatenbank::BeispieldatenSetzen(0);
        eintrag.setChecked(false);
    }
    if (d.neuAufbauen)
        d.neuAufbauen();
}

void DatensicherungÖffnen(const PlanMenüDienste &d)
{
    bool neuStarten = false;
    {
        frmDatensicherung fenster;
        fenster.exec();
        neuStarten = fenster.ProgNeuStarten;
        fenster.ProgNeuStarten = false;
    }
    normalerZeiger();
    if (neuStarten && d.neuAufbauen)
        d.neuAufbauen();
}

void SchnellsucheZeigen()
{
    frmAdrSuchen::Instanz().ZeigenModal();
}

void PlanMenüVerbinden(QMainWindow &fenster, const PlanMenüDienste &d)
{
    auto bei = [&](const char *name, std::function<void()> tun, Fehler364 fehler364 = Fehler364::Melden) {
        for (QAction *a : fenster.menuBar()->findChildren<QAction *>())
            if (a->objectName() == QString::fromUtf8(name)) {
                QObject::connect(a, &QAction::triggered, &fenster, [tun, fehler364] { falle(tun, fehler364); });
                return;
            }
    };
    const PlanMenüDienste *dp = &d;
    bei("mnuDateiParameter", [dp] { EinstellungenÖffnen(*dp); }, Fehler364::Übergehen);
    bei("mnuSaisonzeiten", frmSaisonZeigen);
    bei("mnuDateiDrucken", PlanDruckprogrammStarten);
    bei("mnuFeiertage", frmFeiertagZeigen);
    bei("mnuBearbeitenReservierung", [dp] {
        if (dp->neueReservierung)
            dp->neueReservierung();
    });
    bei("mnuDatenAB", [dp] { ZeitleisteVerschieben(dp->zeigen); });
    bei("mnuDateiReorganisation", [dp] {
        if (dp->reorganisieren)
            dp->reorganisieren();
    });
    bei("mnuAufbereiten", [] {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        DatenNeu();
        QGuiApplication::restoreOverrideCursor();
    });
    bei("mnuFeltrix", [dp] { DatenbankUpdateStarten(dp->schliessen); });
    bei("MnuInternetÜT", InternetAuftrittStarten);
    bei("mnuAdress", AdressverwaltungStarten);
    bei("mnuArtikel", frmArtikelZeigen);
    bei("mnuAuswert", [] { StatistikStarten(GeladenesHauptfenster()); });
    bei("mnuDatenexport", DatenexportStarten);
    bei("mnuDatenimport", DatenimportStarten);
    bei("mnuSuchen", [] {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        frmSuchen::Instanz().ZeigenModal();
        QGuiApplication::restoreOverrideCursor();
    });
    bei("mnuSchnellsuche", [] {
        try {
            SchnellsucheZeigen();
        } catch (const plat::VbError &e) {
            plat::msgBox(e.description());
        }
    });
    bei("mnurechnungsNummern", RechnungsnummerSuchen);
    bei("mnuAbreiseSuche", AbreiseSuchen, Fehler364::Übergehen);
    bei("mnuLetzte", [dp] {
        if (dp->kontext)
            LetzteReservierungÖffnen(*dp->kontext);
    });
    QAction *beispieldaten = nullptr;
    for (QAction *a : fenster.menuBar()->findChildren<QAction *>())
        if (a->objectName() == QLatin1String("mnuBeispiedaten"))
            beispieldaten = a;
    if (beispieldaten)
        bei("mnuBeispiedaten", [dp, beispieldaten] { BeispieldatenUmschalten(*beispieldaten, *dp); },
            Fehler364::Übergehen);
    bei("mnuDatenbank", frmDatenbank::ZeigenModal);
    bei("mnuSicherPfad", [dp] { DatensicherungÖffnen(*dp); }, Fehler364::Übergehen);
    bei("mnuStavenor", [] { frmAdresse(FensterTitel).exec(); });
    bei("mnuHandbuch", HandbuchÖffnen);
    bei("mnuInternetHilfe", InternetHilfeÖffnen);
}

} // namespace stavenor
