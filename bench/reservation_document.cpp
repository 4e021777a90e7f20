// How long a reservation confirmation takes, from the first query of its
// merge data to the saved .docx (the show function records only): the
// fixture's reservation with 10 payment days, on a shared-data file with
// 100,000 reservations and 150,000 payments indexed by reservation, and for
// comparison on one with 10,000 and 15,000. The median of 20 runs.
//
// Prints "bench reservation_document ms=<x>" and
// "bench reservation_document_10000 ms=<x>".
#include "bench/benchdaten.h"
#include "data/databasefiles.h"
#include "data/grunddateien.h"
#include "main/documents/dokumentdialog.h"
#include "main/documents/dokumentwerte.h"
#include "main/documents/reservierungsdaten.h"
#include "main/invoicing/rechnungsposten.h"
#include "main/startup/programmwerte.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/word/engine.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace stavenor;

namespace {

constexpr int kZimmer = 70;

class Dialog : public DokumentDialog {
public:
    QString id;
    QString fldID() const override { return id; }
    void cmdBestVorschauAktivieren(bool) override {}
    void cmdRechnungAktivieren(bool) override {}
    void Sanduhr(bool) override {}
};

// The files of a program folder with `anzahl` reservations and one and a
// half times as many payments, the fixture's reservation last, with its 10
// payment days. Returns its ID.
qint32 ordnerBauen(const QString &ordner, int anzahl)
{
    // The data model indexes the payments by reservation.
    benchdaten::installationAnlegen(ordner);
    benchdaten::arbeitsplatzdateiAnlegen(ordner);

    plat::db::Database db = plat::db::Database::open(QDir(ordner).filePath(data::kLokal), plat::db::passwordConnect());
    QRandomGenerator zufall(20260302);
    db.beginTrans();
    for (int i = 1; i <= kZimmer; ++i)
        db.execute(QStringLiteral("INSERT INTO tbZimmernummern (Zimmernummer, NeueNummer, Bemerkungen) VALUES (?, ?, ?)"),
                   {i, QString::number(100 + i), QStringLiteral("Seeblick")});
    db.execute(QStringLiteral("INSERT INTO tbBelegArten (BelegungsID, BelegungsArt) VALUES (1, 'Gebucht')"));
    for (int id = 1; id <= 2000; ++id)
        db.execute(QStringLiteral("INSERT INTO Address (ID, Anrede, FirstName, LastName, Address, PostalCode, City, Country) "
                                  "VALUES (?, 'Frau', ?, ?, 'Seestraße 4', '78462', 'Konstanz', 'Deutschland')"),
                   {id, QStringLiteral("Vorname%1").arg(id), QStringLiteral("Nachname%1").arg(id)});
    const QDate start(2010, 1, 1);
    for (int n = 0; n < anzahl; ++n) {
        const QDate von = start.addDays(n / kZimmer * 3);
        db.execute(QStringLiteral("INSERT INTO tblBelegung (Zimmernummer, Von, Bis, GastID, Belegungsart, Kürzel, AnzahlGäste, "
                                  "AnzahlÜbernachtungen, Preis, PreisProNacht, Info, Frühstück, Mittag, Abendessen) "
                                  "VALUES (?, ?, ?, ?, 1, ?, 2, 3, 238.5, 79.5, 'Bemerkung', 1, 0, 1)"),
                   {1 + n % kZimmer, von, von.addDays(3), 1 + int(zufall.bounded(2000)), QStringLiteral("K%1").arg(n)});
    }
    for (int n = 0; n < anzahl * 3 / 2; ++n)
        db.execute(QStringLiteral("INSERT INTO tbZahlung (ZahlDatum, Betrag, IdBelegung) VALUES (?, ?, ?)"),
                   {start.addDays(int(zufall.bounded(6000))), 10.0 + zufall.bounded(500), 1 + int(zufall.bounded(anzahl))});
    db.execute(QStringLiteral("INSERT INTO tblBelegung (Zimmernummer, Von, Bis, GastID, Belegungsart, Kürzel, AnzahlGäste, "
                              "AnzahlÜbernachtungen, Preis, PreisProNacht, Info, Frühstück, Mittag, Abendessen, BelegNummer_eigen) "
                              "VALUES (1, ?, ?, 1, 1, 'Wagner02_03-05_03', 2, 3, 238.5, 79.5, ?, 1, 0, 1, '1012')"),
               {QDate(2026, 3, 2), QDate(2026, 3, 5), QStringLiteral("Allergie: Nüsse; \"bitte\" beachten")});
    plat::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT max(ID) FROM tblBelegung"));
    const qint32 id = rs.value(0).toInt();
    for (int tag = 0; tag < 10; ++tag)
        db.execute(QStringLiteral("INSERT INTO tbZahlung (ZahlDatum, Betrag, IdBelegung) VALUES (?, 25, ?)"),
                   {QDate(2026, 2, 1).addDays(tag), id});
    for (const char *name : {"Absender1", "Absender2", "Absender3", "Absender5", "PLZ", "EMAIL", "FAX", "Internet", "Telefon", "Bank"})
        db.execute(QStringLiteral("INSERT INTO tblTexte (Textbaustein, Inhalt) VALUES (?, ?)"),
                   {QString::fromLatin1(name), QStringLiteral("Text %1").arg(QString::fromLatin1(name))});
    db.execute(QStringLiteral("INSERT INTO tblParameter (Satz, F2) VALUES ('Beschriftungen', 'Einheiten')"));
    db.commitTrans();
    db.close();
    QDir(ordner).mkdir(QStringLiteral("Bestätigungen"));
    QFile::copy(QStringLiteral(VELMORA_AUSGELIEFERT_DIR "/ResBestätigung.docx"), QDir(ordner).filePath(QStringLiteral("ResBestätigung.docx")));
    return id;
}

double messen(int anzahl)
{
    QTemporaryDir ordner;
    qputenv("STAVENOR_PROGRAMMORDNER", QFile::encodeName(ordner.path()));
    Dialog dialog;
    dialog.id = QString::number(ordnerBauen(ordner.path(), anzahl));
    Hauptdatenbank = plat::db::Database::open(QDir(ordner.path()).filePath(data::kLokal), plat::db::passwordConnect());
    DokumentWährung = QStringLiteral("€");
    ZusatzTelefonBetrag = QStringLiteral("3,00");
    ZusatzTelefonText = QStringLiteral("Telefon");
    ZusatzSumme = QStringLiteral("241,50");
    ZusatzSumme3 = QStringLiteral("38,56");
    AnzahlAusdrucke = 2;
    DokumentVorschau = true;
    int gezeigt = 0;
    plat::word::setShowFunction([&gezeigt](const QString &) { ++gezeigt; });
    std::vector<double> zeiten;
    for (int lauf = 0; lauf < 2 + benchlauf::laeufe(20); ++lauf) {
        QElapsedTimer uhr;
        uhr.start();
        DruckenReservierung(dialog, false, false);
        const double ms = double(uhr.nsecsElapsed()) / 1e6;
        if (lauf >= 2) // the first runs warm the caches
            zeiten.push_back(ms);
    }
    plat::word::setShowFunction(nullptr);
    Hauptdatenbank.close();
    DBBeispielDokumente.close();
    if (gezeigt != 2 + benchlauf::laeufe(20))
        benchlauf::fehlschlag(QStringLiteral("only %1 of %2 documents were stored").arg(gezeigt).arg(2 + benchlauf::laeufe(20)));
    std::sort(zeiten.begin(), zeiten.end());
    return zeiten[zeiten.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const double gross = messen(benchlauf::umfang(100000, 5000));
    const double klein = messen(benchlauf::umfang(10000, 1000));
    std::printf("bench reservation_document ms=%.2f\n", gross);
    std::printf("bench reservation_document_10000 ms=%.2f\n", klein);
    return 0;
}
