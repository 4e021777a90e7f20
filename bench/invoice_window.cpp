// How long the invoice window takes to open in the block view, from Laden
// until it is ready to show, for a reservation with 30 items in a block
// booking of 10 reservations: on the benchmark installation with 100,000
// reservations, 300,000 items, 60,000 documents with 200,000 lines and
// 50,000 addresses (the address box lists them all), and for comparison on
// one with 10,000 reservations. The median of 20 openings.
//
// Then, on the large installation, one of the 30 items gets another price
// and is saved from the Save button: the write, the refill, the row
// selection and the control-state refresh; the median of 20 saves.
//
// Then "Rechnung ohne Druck" for the block, all its rows billed to one
// address: from the click until the window is refreshed, with the core's
// creation and the document body but without the merge data and the word
// processor; the document is cancelled again after each run. The median of
// 20 runs, "bench invoice_create ms=<x>".
//
// Prints "bench invoice_item_save ms=<x>", "bench invoice_window_open ms=<x>" and
// "bench invoice_window_open_10000 ms=<x>"; on the large installation also
// the own number's uniqueness test and proposal, "bench invoice_own_number
// ms=<x>" for the slower of the two.
#include "bench/benchdaten.h"

#include "main/invoicewindow/frmrechnungpo.h"
#include "main/invoicing/clsrechnungdetail.h"
#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsobjekt.h"
#include "platform/core/dialogs.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/flexgrid.h"

#include <QPushButton>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace stavenor;

namespace {

constexpr int kBlock = 10;
constexpr int kPosten = 30;

// Builds the installation and the block booking; returns its base reservation.
qint32 bauen(const QString &ordner, benchdaten::Umfang &u)
{
    Hauptdatenbank = benchdaten::bauen(ordner, QStringLiteral(VELMORA_SOURCE_DIR "/data/shipped/plz-de.csv"), u);
    plat::db::Database &db = Hauptdatenbank;
    db.beginTrans();
    for (int z = 1; z <= 70; ++z)
        db.execute(QStringLiteral("INSERT INTO tbZimmernummern (Zimmernummer, NeueNummer) VALUES (?, ?)"),
                   {z, QString::number(100 + z)});
    db.execute(QStringLiteral("INSERT INTO tbSteuerschluessel (IDSteuerschluessel, Steuersatz, Standard) VALUES (1, 19, -1)"));
    db.execute(QStringLiteral("INSERT INTO tbSteuerschluessel (IDSteuerschluessel, Steuersatz, Standard) VALUES (2, 7, 0)"));
    db.execute(QStringLiteral("UPDATE tbRePosten SET IDSteuerschlüssel = 2"));
    for (const char *art : {"Bar", "EC-Karte", "Überweisung"})
        db.execute(QStringLiteral("INSERT INTO tbZahlart (Zahlarten) VALUES (?)"), {QString::fromUtf8(art)});
    const qint32 basis = u.reservierungen + 1;
    const QDate von(2026, 3, 2);
    for (int i = 0; i < kBlock; ++i) {
        db.execute(QStringLiteral("INSERT INTO tblBelegung (ID, Zimmernummer, Von, Bis, GastID, IDAdressRechnung, "
                                  "Gelöscht, Kürzel, Belegungsart, Abgerechnet, AnzahlGäste, AnzahlÜbernachtungen, "
                                  "PreisProNacht, Preis) VALUES (?, ?, ?, ?, ?, ?, 0, ?, 1, 0, 2, 3, 80, 240)"),
                   {basis + i, i + 1, von, von.addDays(3), i + 1, i == 0 ? QVariant(1) : QVariant(),
                    QStringLiteral("Block%1").arg(i)});
        db.execute(QStringLiteral("INSERT INTO tbBlockbuchung (IDBlockbuchung, IDBelegung, Master) VALUES (1, ?, ?)"),
                   {basis + i, i == 0 ? -1 : 0});
    }
    for (int p = 0; p < kPosten; ++p)
        db.execute(QStringLiteral("INSERT INTO tbRePosten (IDBelegung, ArtikelPo, MengePo, PreisPo, AbgerechnetPo, "
                                  "IDSteuerschlüssel, DatumPo) VALUES (?, 'Frühstück', 2, 9.5, 'Nein', 2, ?)"),
                   {basis, von.addDays(p % 3)});
    db.execute(QStringLiteral("UPDATE tbRePosten SET IDAdressePo = 1 WHERE IDBelegung = ?"), {basis});
    db.commitTrans();
    objRechnung().AngebotsID = 3;
    return basis;
}

// The milliseconds `lauf` takes.
double messen(const std::function<void()> &lauf)
{
    QElapsedTimer uhr;
    uhr.start();
    lauf();
    return double(uhr.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> zeiten)
{
    std::sort(zeiten.begin(), zeiten.end());
    return zeiten[zeiten.size() / 2];
}

double öffnen(qint32 belegung)
{
    Rechnungsfenster &fenster = Rechnungsfenster::Objekt();
    std::vector<double> zeiten;
    for (int n = 0; n < 1 + benchlauf::laeufe(20); ++n) {
        fenster.IDBelegung = belegung;
        fenster.Ist_Angebot = false;
        const double ms = messen([&] { fenster.Laden(); });
        if (n > 0)
            zeiten.push_back(ms);
        if (n == 0 && fenster.ctrPosten()->Rows() != 1 + kBlock + kPosten)
            benchlauf::fehlschlag(QStringLiteral("the window lists %1 rows instead of %2")
                                      .arg(fenster.ctrPosten()->Rows() - 1)
                                      .arg(kBlock + kPosten));
        fenster.Entladen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return median(zeiten);
}

// Saves one item of the reservation with a new price 20 times.
double speichern(qint32 belegung)
{
    Rechnungsfenster &fenster = Rechnungsfenster::Objekt();
    fenster.IDBelegung = belegung;
    fenster.Ist_Angebot = false;
    fenster.Laden();
    const qint32 id = Hauptdatenbank
                          .openRecordset(QStringLiteral("SELECT min(IDRePosten) FROM tbRePosten WHERE IDBelegung = ?"),
                                         {belegung})
                          .value(0)
                          .toInt();
    auto *knopf = qobject_cast<QPushButton *>(fenster.Steuerelement(QStringLiteral("cmdSpeichern")));
    std::vector<double> zeiten;
    for (int n = 0; n < 1 + benchlauf::laeufe(20); ++n) {
        fenster.FlexgridAuswählenPosten(id);
        fenster.TextSetzen(QStringLiteral("txtPreis"), QStringLiteral("%1,50").arg(10 + n));
        const double ms = messen([&] { plat::press(knopf); });
        if (n > 0)
            zeiten.push_back(ms);
    }
    const double preis = Hauptdatenbank
                             .openRecordset(QStringLiteral("SELECT PreisPo FROM tbRePosten WHERE IDRePosten = ?"), {id})
                             .value(0)
                             .toDouble();
    if (preis != 10 + benchlauf::laeufe(20) + 0.5)
        benchlauf::fehlschlag(QStringLiteral("the item holds %1 instead of %2,50").arg(preis).arg(10 + benchlauf::laeufe(20)));
    fenster.TextSetzen(QStringLiteral("txtSchliessenMeldung"), QStringLiteral("0"));
    fenster.Entladen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return median(zeiten);
}

// Creates the block's invoice without printing 20 times, each cancelled
// again afterwards.
double erstellen(qint32 belegung)
{
    Rechnungsfenster &fenster = Rechnungsfenster::Objekt();
    Rechnungsfenster::BelegdruckAufrufe().Drucken = [](bool Bestätigung, bool, qint32 nummer) {
        clsRechnungDetail detail;
        detail.Reservierungsdetail(nummer, Bestätigung);
        return detail.Erfolgreich()           ? Belegdaten::Geschrieben
               : detail.BeträgeGespeichert() ? Belegdaten::OhneDatei
                                             : Belegdaten::OhneBeträge;
    };
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge(antworten);
    std::vector<double> zeiten;
    for (int n = 0; n < 1 + benchlauf::laeufe(20); ++n) {
        fenster.IDBelegung = belegung;
        fenster.Ist_Angebot = false;
        fenster.Laden();
        auto *knopf = qobject_cast<QPushButton *>(fenster.Steuerelement(QStringLiteral("cmdEinzelRechnung"), 0));
        const double ms = messen([&] { plat::press(knopf); });
        if (n > 0)
            zeiten.push_back(ms);
        qint32 nummer = plat::CLng(QVariant(fenster.txtRenummer()));
        const int zeilen = Hauptdatenbank
                               .openRecordset(QStringLiteral("SELECT count(*) FROM tbRechnungen_zu_Posten WHERE "
                                                             "IDRechnung = ?"),
                                              {nummer})
                               .value(0)
                               .toInt();
        if (zeilen != kBlock + kPosten)
            benchlauf::fehlschlag(QStringLiteral("the invoice has %1 lines instead of %2").arg(zeilen).arg(kBlock + kPosten));
        objRechnung().ReZuordnungen(true, 0, QDateTime(), nummer, QString(), false, true);
        fenster.Entladen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return median(zeiten);
}

// The own number's uniqueness test of one keystroke and the proposal of a
// double click (reuse setting "Alle" without a gap and "Freilassen"), each
// the median of 200 runs; the slower of the two.
double eigeneNummer(qint32 dokumente)
{
    Hauptdatenbank.execute(QStringLiteral("UPDATE tbRechnungen SET Renummer_eigen = 'R ' || ReNummer"));
    const auto median = [](const std::function<void()> &lauf) {
        std::vector<double> zeiten;
        for (int n = 0; n < 1 + benchlauf::laeufe(200); ++n) {
            QElapsedTimer uhr;
            uhr.start();
            lauf();
            if (n > 0)
                zeiten.push_back(double(uhr.nsecsElapsed()) / 1e6);
        }
        std::sort(zeiten.begin(), zeiten.end());
        return zeiten[zeiten.size() / 2];
    };
    int n = 0;
    const double prüfen = median([&] {
        if (!Rechnungsfenster::EigeneNummerVergeben(QStringLiteral("R %1").arg(dokumente / 2 + n++ % 100), 0))
            benchlauf::fehlschlag(QStringLiteral("the own number was not found"));
    });
    double vorschlag = 0;
    for (const char *freie : {"Alle", "Freilassen"}) {
        objRechnung().FreieFüllen = QString::fromUtf8(freie);
        vorschlag = std::max(vorschlag, median([dokumente] {
            if (Rechnungsfenster::NummerVorschlag(0) != dokumente + 1)
                benchlauf::fehlschlag(QStringLiteral("the proposal is not %1").arg(dokumente + 1));
        }));
    }
    // For comparison: "Alle" with the only free number near the end, which
    // the proposal finds by walking the numbers.
    const qint32 frei = dokumente - 10;
    Hauptdatenbank.execute(QStringLiteral("DELETE FROM tbRechnungen WHERE ReNummer = ?"), {frei});
    objRechnung().FreieFüllen = QStringLiteral("Alle");
    const double lücke = median([frei] {
        if (Rechnungsfenster::NummerVorschlag(0) != frei)
            benchlauf::fehlschlag(QStringLiteral("the proposal is not %1").arg(frei));
    });
    std::printf("bench invoice_own_number_test ms=%.3f\n", prüfen);
    std::printf("bench invoice_own_number_proposal ms=%.3f\n", vorschlag);
    std::printf("bench invoice_own_number_proposal_late_gap ms=%.3f\n", lücke);
    return std::max(prüfen, vorschlag);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The program's one invoice window, put in place as the program's start does.
    frmRechnungPo::Einsetzen(&Rechnungsfenster::Objekt());

    benchdaten::Umfang gross;
    gross.dokumente = 60000;
    gross.zeilen = 200000;
    QTemporaryDir ordner;
    // The detail files of the document body go into the installation's folder.
    qputenv("STAVENOR_PROGRAMMORDNER", QFile::encodeName(ordner.path()));
    const qint32 basis = bauen(ordner.path(), gross);
    const double ms = öffnen(basis);
    const double msSpeichern = speichern(basis);
    const double msErstellen = erstellen(basis);
    const double msNummer = eigeneNummer(gross.dokumente);
    Hauptdatenbank.close();

    benchdaten::Umfang klein;
    klein.reservierungen = 10000;
    klein.posten = 30000;
    klein.dokumente = 6000;
    klein.zeilen = 20000;
    QTemporaryDir ordnerKlein;
    const double msKlein = öffnen(bauen(ordnerKlein.path(), klein));
    Hauptdatenbank.close();

    std::printf("bench invoice_item_save ms=%.2f\n", msSpeichern);
    std::printf("bench invoice_create ms=%.2f\n", msErstellen);
    std::printf("bench invoice_window_open ms=%.2f\n", ms);
    std::printf("bench invoice_window_open_10000 ms=%.2f\n", msKlein);
    std::printf("bench invoice_own_number ms=%.3f\n", msNummer);
    return 0;
}
