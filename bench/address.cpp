// How long the address program's record logic takes on a full data set
// (50,000 addresses with their contact persons, categories, a saved
// selection, 100,000 reservations, 300,000 items, 30,000 documents and
// 10,000 further guests; see benchdaten.h), and, for comparison, on a tenth
// of it: loading an address with 3 contact persons and 4 categories into the
// detail window, saving a change of it (column comparison and transaction),
// and the seven-reference test of an unused address. The median of many runs.
//
// Prints "bench address_load ms=<x>", "bench address_save ms=<x>",
// "bench address_in_use ms=<x>" and the same with "_5000" for the small set.
#include "address/records/clsadressdaten.h"
#include "address/records/programmwerte.h"
#include "bench/benchdaten.h"
#include "tests/address/fakefenster.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

void messen(benchdaten::Umfang umfang, const char *endung)
{
    QTemporaryDir ordner;
    plat::db::Database db =
        benchdaten::bauen(ordner.path(), QStringLiteral(VELMORA_SOURCE_DIR "/data/shipped/plz-de.csv"), umfang);
    // An address with 3 contact persons and 4 categories, of the unused half.
    const int adresse = umfang.adressen - 10;
    for (int i = 0; i < 3; ++i)
        db.execute(QStringLiteral("INSERT INTO tbAnsprechpartner (IDAdresse, Nachname) VALUES (?, 'Kontakt')"), {adresse});
    db.execute(QStringLiteral("DELETE FROM tbAdress_zu_Adresskategorie WHERE IDAdresse = ?"), {adresse});
    for (int k = 1; k <= 4; ++k)
        db.execute(QStringLiteral("INSERT INTO tbAdress_zu_Adresskategorie (IDAdresse, IDAdressKategorie) VALUES (?, ?)"),
                   {adresse, k});
    vovizu::BenutzerName = QStringLiteral("bench");
    vovizu::clsAdressDaten daten(db);
    adresstest::FakeFenster fenster(db);

    const double laden = benchdaten::median(200, [&](int) { daten.FelderFüllen(fenster, adresse); });
    if (fenster.Text(QStringLiteral("txtIDAdresse")) != QString::number(adresse) || vovizu::KategorieListe.size() != 4)
        benchlauf::fehlschlag(QStringLiteral("the address did not load"));
    const double speichern = benchdaten::median(200, [&](int i) {
        fenster.TextSetzen(QStringLiteral("txtTelefon"), QStringLiteral("0711 %1").arg(i));
        daten.AdressSpeichern(adresse, fenster);
    });
    if (fenster.Text(QStringLiteral("txtTelefon")) != QStringLiteral("0711 %1").arg(benchlauf::laeufe(200) - 1))
        benchlauf::fehlschlag(QStringLiteral("the change did not reach the window"));
    bool frei = true;
    const double verwendung = benchdaten::median(500, [&](int) { frei = daten.AdressenLöschMoeglich(adresse) && frei; });
    if (!frei)
        benchlauf::fehlschlag(QStringLiteral("the address was expected to be unused"));
    std::printf("bench address_load%s ms=%.3f\n", endung, laden);
    std::printf("bench address_save%s ms=%.3f\n", endung, speichern);
    std::printf("bench address_in_use%s ms=%.3f\n", endung, verwendung);
    vovizu::GemeinsameObjekteFreigeben();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    messen({}, "");
    benchdaten::Umfang klein;
    klein.adressen = 5000;
    klein.adressenMitAnsprechpartnern = 1000;
    klein.ansprechpartner = 2000;
    klein.kategorieLinks = 10000;
    klein.auswahlMitglieder = 200;
    klein.reservierungen = 10000;
    klein.posten = 30000;
    klein.dokumente = 3000;
    klein.weitereGaeste = 1000;
    messen(klein, "_5000");
    return 0;
}
