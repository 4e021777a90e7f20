// The print options of the document being produced.
#include "main/invoicing/druckoptionen.h"

#include "main/startup/programmwerte.h"

namespace stavenor {

void DruckoptionenÜbernehmen(const QString &Art, bool VerpflegungUnterdrücken)
{
    const QString nein = QStringLiteral("Nein");
    QString frühstück;
    if (Art == QLatin1String("A")) {
        strAktMitGästezahl = strMitGästezahlA;
        strAktZimmerbemerkung = strZimmerbemerkungA;
        strAktZwischen = strZwischenA;
        strAktGastname = strGastnameA;
        frühstück = strTextMitFrühstückA;
        strAktSaisonaufteilung = strSaisonaufteilungA;
        strAktArtikel_Bemerkung = strArtikel_BemerkungA;
        strAktKeine_MWST = strKeine_MWSTA;
        strAktTextZimmerNummer = strTextZimmerNummerA;
        strAktZahlung = nein;
        strAktDatumZusatzposten = strDatumZusatzpostenA;
        strAktBlockbez = nein;
    } else if (Art == QLatin1String("B")) {
        strAktMitGästezahl = strMitGästezahlB;
        strAktZimmerbemerkung = strZimmerbemerkungB;
        strAktZwischen = strZwischenB;
        strAktGastname = strGastnameB;
        frühstück = strTextMitFrühstückB;
        strAktSaisonaufteilung = strSaisonaufteilungB;
        strAktArtikel_Bemerkung = strArtikel_BemerkungB;
        strAktKeine_MWST = strKeine_MWSTB;
        strAktTextZimmerNummer = strTextZimmerNummerB;
        strAktZahlung = strZahlungB;
        strAktDatumZusatzposten = strDatumZusatzpostenB;
        strAktBlockbez = strBlockbezB;
    } else {
        strAktMitGästezahl = strMitGästezahlR;
        strAktZimmerbemerkung = strZimmerbemerkungR;
        strAktZwischen = strZwischenR;
        strAktGastname = strGastnameR;
        frühstück = strTextMitFrühstückR;
        strAktSaisonaufteilung = strSaisonaufteilungR;
        strAktArtikel_Bemerkung = strArtikel_BemerkungR;
        strAktKeine_MWST.clear();
        strAktTextZimmerNummer = strTextZimmerNummerR;
        strAktZahlung = strZahlungR;
        strAktDatumZusatzposten = strDatumZusatzpostenR;
        strAktBlockbez = strBlockbezR;
    }
    strAktTextMitFrühstück = VerpflegungUnterdrücken ? nein : frühstück;
}

bool OptionAn(const QString &wert)
{
    return wert == QLatin1String("Ja");
}

bool OptionNichtAus(const QString &wert)
{
    return wert != QLatin1String("Nein");
}

} // namespace stavenor
