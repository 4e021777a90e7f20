// Document options, search fields and yes/no rows.
#include "main/startup/dokumentoptionen.h"

#include "main/startup/feldwerte.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/programmwerte.h"
#include "platform/db/recordset.h"

#include <optional>

namespace stavenor {

namespace {

const QString kJa = QStringLiteral("Ja");
const QString kNein = QStringLiteral("Nein");

struct Option {
    const char *satz;
    QString *wert;
    const char *vorgabe;
};

// The document options in the order they are read.
const Option kOptionen[] = {
    {"MitGästezahlA", &strMitGästezahlA, "Ja"},
    {"MitGästezahlB", &strMitGästezahlB, "Ja"},
    {"MitGästezahlR", &strMitGästezahlR, "Ja"},
    {"GastnameA", &strGastnameA, "Ja"},
    {"GastnameB", &strGastnameB, "Ja"},
    {"GastnameR", &strGastnameR, "Ja"},
    {"BlockbezB", &strBlockbezB, "Nein"},
    {"BlockbezR", &strBlockbezR, "Nein"},
    {"ZwischenA", &strZwischenA, "Ja"},
    {"ZwischenB", &strZwischenB, "Ja"},
    {"ZwischenR", &strZwischenR, "Ja"},
    {"ZimmerbemerkungA", &strZimmerbemerkungA, "Ja"},
    {"ZimmerbemerkungB", &strZimmerbemerkungB, "Ja"},
    {"ZimmerbemerkungR", &strZimmerbemerkungR, "Ja"},
    {"TextMitFrühstückA", &strTextMitFrühstückA, "Ja"},
    {"TextMitFrühstückB", &strTextMitFrühstückB, "Ja"},
    {"TextMitFrühstückR", &strTextMitFrühstückR, "Ja"},
    {"SaisonaufteilungA", &strSaisonaufteilungA, "Ja"},
    {"SaisonaufteilungB", &strSaisonaufteilungB, "Ja"},
    {"SaisonaufteilungR", &strSaisonaufteilungR, "Ja"},
    {"TextZimmerNummerA", &strTextZimmerNummerA, "Ja"},
    {"TextZimmerNummerB", &strTextZimmerNummerB, "Ja"},
    {"TextZimmerNummerR", &strTextZimmerNummerR, "Ja"},
    {"Artikel_BemerkungA", &strArtikel_BemerkungA, "Ja"},
    {"Artikel_BemerkungB", &strArtikel_BemerkungB, "Ja"},
    {"Artikel_BemerkungR", &strArtikel_BemerkungR, "Ja"},
    {"Keine_MWSTA", &strKeine_MWSTA, "Ja"},
    {"Keine_MWSTB", &strKeine_MWSTB, "Ja"},
    {"TextÜbernachtung", &strTextÜbernachtung, "Übernachtung"},
    {"TextÜbernachtungMZ", &strTextÜbernachtungMZ, "Übernachtungen"},
    {"ZahlungB", &strZahlungB, "Ja"},
    {"ZahlungR", &strZahlungR, "Ja"},
    {"DatumZusatzpostenA", &strDatumZusatzpostenA, "Ja"},
    {"DatumZusatzpostenB", &strDatumZusatzpostenB, "Ja"},
    {"DatumZusatzpostenR", &strDatumZusatzpostenR, "Ja"},
};

// F1 of the row `satz`; nothing when the row is missing.
std::optional<plat::db::Value> zeileLesen(const QString &satz)
{
    plat::db::Recordset rs =
        Hauptdatenbank.openRecordset(QStringLiteral("SELECT Satz, F1 FROM tblParameter WHERE Satz = ?"), {satz});
    if (rs.eof())
        return std::nullopt;
    return rs.value(1);
}

int suchfeld(const char *satz)
{
    const auto f1 = zeileLesen(QString::fromUtf8(satz));
    return (!f1 || (!f1->isNull() && f1->toString() == kJa)) ? 1 : 0;
}

} // namespace

void DokumentOptionenEinlesen()
{
    for (const Option &option : kOptionen) {
        const auto f1 = zeileLesen(QString::fromUtf8(option.satz));
        *option.wert = f1 ? alsText(*f1) : QString::fromUtf8(option.vorgabe);
    }
    if (const auto f1 = zeileLesen(QStringLiteral("RechnungAnzahlung")))
        strRechnungAnzahlung = (!f1->isNull() && f1->toString() == kJa) ? kJa : kNein;
}

void SuchfelderEinlesen()
{
    SucheNachname = suchfeld("Such_Nachname");
    SucheVorname = suchfeld("Such_Vorname");
    SucheStrasse = suchfeld("Such_Strasse");
    SucheOrt = suchfeld("Such_Ort");
}

void ParameterJaNeinSpeichern(const QString &satz, short wert)
{
    try {
        plat::db::Recordset rs =
            Hauptdatenbank.openRecordset(QStringLiteral("SELECT Satz, F1 FROM tblParameter WHERE Satz = ?"), {satz});
        if (rs.eof()) {
            rs.addNew();
            rs.setValue(QStringLiteral("Satz"), satz);
        } else {
            rs.edit();
        }
        rs.setValue(QStringLiteral("F1"), wert == 1 ? kJa : kNein);
        rs.update();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

} // namespace stavenor
