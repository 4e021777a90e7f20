// How long the meal posting of one reservation takes when the reservation is
// saved, on the benchmark installation with 100,000 reservations, 300,000
// items and 60,000 documents with 200,000 lines: the update of an existing
// posting (guests changed, no question), and the replacement of a posting
// by one of another kind (the question answered Yes: delete and create in
// one transaction). The median of many runs.
//
// Prints "bench meal_posting_update ms=<x>" and "bench meal_posting_replace ms=<x>".
#include "bench/benchdaten.h"

#include "common/verpflegung.h"
#include "platform/core/dialogs.h"
#include "platform/db/recordset.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double median(const std::function<void(int)> &lauf)
{
    std::vector<double> zeiten;
    for (int n = 0; n < 45; ++n) {
        QElapsedTimer uhr;
        uhr.start();
        lauf(n);
        if (n >= 5)
            zeiten.push_back(double(uhr.nsecsElapsed()) / 1e6);
    }
    std::sort(zeiten.begin(), zeiten.end());
    return zeiten[zeiten.size() / 2];
}

// Answers Yes to the question whether to adjust the meal postings; any
// other box is unscripted.
class ImmerJa : public plat::ScriptedAnswerer {
public:
    int message(const plat::MessageRequest &request) override
    {
        if (!request.text.contains(QStringLiteral("Möchten Sie die Verpflegungsdaten anpassen?")))
            return plat::ScriptedAnswerer::message(request);
        answer(plat::vbYes);
        return plat::ScriptedAnswerer::message(request);
    }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);

    benchdaten::Umfang u;
    u.dokumente = 60000;
    u.zeilen = 200000;
    QTemporaryDir ordner;
    plat::db::Database db =
        benchdaten::bauen(ordner.path(), QStringLiteral(VELMORA_SOURCE_DIR "/data/shipped/plz-de.csv"), u);

    const qint32 belegung = u.reservierungen + 1;
    db.execute(QStringLiteral("INSERT INTO tbSteuerschluessel (IDSteuerschluessel, Steuersatz, GUeltigBis, "
                              "IDNachfolger) VALUES (20, 7, ?, 21)"),
               {QDate(2020, 6, 30)});
    db.execute(QStringLiteral("INSERT INTO tbSteuerschluessel (IDSteuerschluessel, Steuersatz, GUeltigseit) "
                              "VALUES (21, 7, ?)"),
               {QDate(2020, 7, 1)});
    db.execute(QStringLiteral("INSERT INTO tbArtKategorie (IDArtKategorie, ArtKategorie, Preis, istVerpflegung, "
                              "MWST_SL, KeinDatum) VALUES (1, 'Frühstück', 12.5, 1, 20, 0), "
                              "(2, 'Halbpension', 18, 2, 20, 0)"));
    db.execute(QStringLiteral("INSERT INTO tblBelegung (ID, Zimmernummer, Von, Bis, GastID, AnzahlGäste, Frühstück, "
                              "Abendessen, Belegungsart, Abgerechnet, Gelöscht, Kürzel) VALUES (?, 1, ?, ?, 1, 2, -1, 0, 1, 0, 0, "
                              "'Bench')"),
               {belegung, QDate(2026, 3, 2), QDate(2026, 3, 5)});
    ImmerJa ja;
    plat::ScopedDialogs dialoge(ja);
    VerpflegungAnlegen(db, QStringLiteral("Bench"), belegung, 1, false);

    const double ändern = median([&](int n) {
        db.execute(QStringLiteral("UPDATE tblBelegung SET AnzahlGäste = ? WHERE ID = ?"), {2 + n % 2, belegung});
        VerpflegungAnlegen(db, QStringLiteral("Bench"), belegung, 1, false);
    });
    const double ersetzen = median([&](int n) {
        db.execute(QStringLiteral("UPDATE tblBelegung SET Abendessen = ? WHERE ID = ?"),
                   {n % 2 == 0 ? -1 : 0, belegung});
        VerpflegungAnlegen(db, QStringLiteral("Bench"), belegung, n % 2 == 0 ? 2 : 1, false);
    });
    // Every run went the intended way: one posting left, only questions asked.
    const QStringList fragen = ja.messageTexts().filter(QStringLiteral("Möchten Sie die Verpflegungsdaten anpassen?"));
    plat::db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT COUNT(*) FROM tbRePosten WHERE IDBelegung = ? AND IstVerpflegung > 0"), {belegung});
    if (rs.value(0).toInt() != 1 || fragen.size() != 45 || ja.messageTexts().size() != 45) {
        benchlauf::fehlschlag(QStringLiteral("meal posting benchmark: unexpected path"));
        return 1;
    }
    rs.close();
    std::printf("bench meal_posting_update ms=%.3f\n", ändern);
    std::printf("bench meal_posting_replace ms=%.3f\n", ersetzen);
    db.close();
    return 0;
}
