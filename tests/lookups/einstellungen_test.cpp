// Document options, search fields, yes/no rows and the further-documents
// entries of the path object.
#include "tests/lookups/lookups_support.h"

#include "main/startup/clspfade.h"
#include "main/startup/dokumentoptionen.h"
#include "platform/core/settingsstore.h"

using namespace stavenor;

namespace {

using EinstellungenTest = lookuptest::LookupTest;

// Every document option text with its row name, in reading order.
QList<std::pair<QString, QString *>> optionen()
{
    return {
        {"MitGästezahlA", &strMitGästezahlA}, {"MitGästezahlB", &strMitGästezahlB},
        {"MitGästezahlR", &strMitGästezahlR}, {"GastnameA", &strGastnameA},
        {"GastnameB", &strGastnameB}, {"GastnameR", &strGastnameR},
        {"BlockbezB", &strBlockbezB}, {"BlockbezR", &strBlockbezR},
        {"ZwischenA", &strZwischenA}, {"ZwischenB", &strZwischenB},
        {"ZwischenR", &strZwischenR}, {"ZimmerbemerkungA", &strZimmerbemerkungA},
        {"ZimmerbemerkungB", &strZimmerbemerkungB}, {"ZimmerbemerkungR", &strZimmerbemerkungR},
        {"TextMitFrühstückA", &strTextMitFrühstückA}, {"TextMitFrühstückB", &strTextMitFrühstückB},
        {"TextMitFrühstückR", &strTextMitFrühstückR}, {"SaisonaufteilungA", &strSaisonaufteilungA},
        {"SaisonaufteilungB", &strSaisonaufteilungB}, {"SaisonaufteilungR", &strSaisonaufteilungR},
        {"TextZimmerNummerA", &strTextZimmerNummerA}, {"TextZimmerNummerB", &strTextZimmerNummerB},
        {"TextZimmerNummerR", &strTextZimmerNummerR}, {"Artikel_BemerkungA", &strArtikel_BemerkungA},
        {"Artikel_BemerkungB", &strArtikel_BemerkungB}, {"Artikel_BemerkungR", &strArtikel_BemerkungR},
        {"Keine_MWSTA", &strKeine_MWSTA}, {"Keine_MWSTB", &strKeine_MWSTB},
        {"TextÜbernachtung", &strTextÜbernachtung}, {"TextÜbernachtungMZ", &strTextÜbernachtungMZ},
        {"ZahlungB", &strZahlungB}, {"ZahlungR", &strZahlungR},
        {"DatumZusatzpostenA", &strDatumZusatzpostenA}, {"DatumZusatzpostenB", &strDatumZusatzpostenB},
        {"DatumZusatzpostenR", &strDatumZusatzpostenR},
    };
}

TEST_F(EinstellungenTest, LeereParametertabelleGibtDieVorgaben)
{
    for (auto &[satz, text] : optionen())
        *text = QStringLiteral("alt");
    strRechnungAnzahlung.clear();
    SucheNachname = SucheVorname = SucheStrasse = SucheOrt = 0;

    DokumentOptionenEinlesen();
    SuchfelderEinlesen();

    ASSERT_EQ(optionen().size(), 35);
    for (auto &[satz, text] : optionen()) {
        QString erwartet = QStringLiteral("Ja");
        if (satz.startsWith(QStringLiteral("Blockbez")))
            erwartet = QStringLiteral("Nein");
        else if (satz == QStringLiteral("TextÜbernachtung"))
            erwartet = QStringLiteral("Übernachtung");
        else if (satz == QStringLiteral("TextÜbernachtungMZ"))
            erwartet = QStringLiteral("Übernachtungen");
        EXPECT_EQ(*text, erwartet) << satz.toStdString();
    }
    EXPECT_EQ(strRechnungAnzahlung, QString());
    EXPECT_EQ(SucheNachname, 1);
    EXPECT_EQ(SucheVorname, 1);
    EXPECT_EQ(SucheStrasse, 1);
    EXPECT_EQ(SucheOrt, 1);
    EXPECT_EQ(anzahl(QStringLiteral("tblParameter")), 0);
}

TEST_F(EinstellungenTest, VorhandeneZeilenWerdenUebernommen)
{
    parameter(QStringLiteral("ZahlungR"), QStringLiteral("Nein"));
    parameter(QStringLiteral("TextÜbernachtungMZ"), QStringLiteral("Nächte"));
    parameter(QStringLiteral("BlockbezB"), QStringLiteral("Ja"));
    DokumentOptionenEinlesen();
    EXPECT_EQ(strZahlungR, QStringLiteral("Nein"));
    EXPECT_EQ(strTextÜbernachtungMZ, QStringLiteral("Nächte"));
    EXPECT_EQ(strBlockbezB, QStringLiteral("Ja"));
    EXPECT_EQ(strZahlungB, QStringLiteral("Ja"));
}

TEST_F(EinstellungenTest, RechnungAnzahlungNurBeiGenauJa)
{
    struct Fall {
        QVariant f1;
        const char *ergebnis;
    };
    const Fall faelle[] = {
        {QStringLiteral("Ja"), "Ja"},
        {QStringLiteral("ja"), "Nein"},
        {QStringLiteral("Wahr"), "Nein"},
        {QVariant(), "Nein"},
    };
    for (const Fall &f : faelle) {
        sql(QStringLiteral("DELETE FROM tblParameter"));
        parameter(QStringLiteral("RechnungAnzahlung"), f.f1);
        strRechnungAnzahlung = QStringLiteral("alt");
        DokumentOptionenEinlesen();
        EXPECT_EQ(strRechnungAnzahlung, QString::fromUtf8(f.ergebnis)) << f.f1.toString().toStdString();
    }
    // A missing row keeps the value.
    sql(QStringLiteral("DELETE FROM tblParameter"));
    strRechnungAnzahlung = QStringLiteral("Ja");
    DokumentOptionenEinlesen();
    EXPECT_EQ(strRechnungAnzahlung, QStringLiteral("Ja"));
}

TEST_F(EinstellungenTest, LeeresOptionsfeldGehtAnDenAufrufer)
{
    parameter(QStringLiteral("ZwischenA"), QVariant());
    strMitGästezahlA = QStringLiteral("alt");
    strZwischenB = QStringLiteral("alt");
    EXPECT_THROW(DokumentOptionenEinlesen(), plat::VbError);
    EXPECT_EQ(strMitGästezahlA, QStringLiteral("Ja")); // read before the failing row
    EXPECT_EQ(strZwischenB, QStringLiteral("alt"));
}

TEST_F(EinstellungenTest, SuchfelderNurBeiGenauJaOderFehlenderZeile)
{
    parameter(QStringLiteral("Such_Nachname"), QStringLiteral("Ja"));
    parameter(QStringLiteral("Such_Vorname"), QStringLiteral("Nein"));
    parameter(QStringLiteral("Such_Strasse"), QVariant());
    parameter(QStringLiteral("Such_Ort"), QStringLiteral("ja"));
    SuchfelderEinlesen();
    EXPECT_EQ(SucheNachname, 1);
    EXPECT_EQ(SucheVorname, 0);
    EXPECT_EQ(SucheStrasse, 0);
    EXPECT_EQ(SucheOrt, 0);
    EXPECT_EQ(anzahl(QStringLiteral("tblParameter")), 4);
}

TEST_F(EinstellungenTest, JaNeinZeileWirdGeschriebenUndBeiBedarfAngelegt)
{
    const auto f1 = [this](const char *satz) {
        return wert(QStringLiteral("SELECT F1 FROM tblParameter WHERE Satz = ?"), {QString::fromUtf8(satz)});
    };
    ParameterJaNeinSpeichern(QStringLiteral("ZahlungR"), 2);
    EXPECT_EQ(f1("ZahlungR"), QStringLiteral("Nein"));
    ParameterJaNeinSpeichern(QStringLiteral("ZahlungR"), 1);
    EXPECT_EQ(f1("ZahlungR"), QStringLiteral("Ja"));
    ParameterJaNeinSpeichern(QStringLiteral("ZahlungR"), 0);
    EXPECT_EQ(f1("ZahlungR"), QStringLiteral("Nein"));
    ParameterJaNeinSpeichern(QStringLiteral("Such_O'Ort"), 1);
    EXPECT_EQ(f1("Such_O'Ort"), QStringLiteral("Ja"));
    EXPECT_EQ(anzahl(QStringLiteral("tblParameter")), 2);
    EXPECT_TRUE(meldungen().isEmpty());
}

class PfadeTest : public lookuptest::LookupTest {
protected:
    QString feld(const char *satz, int k)
    {
        return wert(QStringLiteral("SELECT F%1 FROM tblParameter WHERE Satz = ?").arg(k), {QString::fromUtf8(satz)})
            .toString();
    }
};

TEST_F(PfadeTest, NeueDatenbankGibtDieStandardeintraege)
{
    clsPfade pfade;
    pfade.Pfadfinden();
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(pfade.strMenüName(k), QStringLiteral("Dokument %1").arg(k <= 5 ? k : k - 5));
        EXPECT_EQ(pfade.bExport(k), QStringLiteral("Nein"));
        EXPECT_EQ(pfade.strPfad(k), QString());
    }
    EXPECT_THROW(pfade.strPfad(11), plat::VbError);
    EXPECT_EQ(anzahl(QStringLiteral("tblParameter")), 0);
}

TEST_F(PfadeTest, PfadsetzenSpeichertEinenEintrag)
{
    clsPfade pfade, andere;
    andere.Pfadfinden();
    pfade.Pfadsetzen(3, QStringLiteral("Meldeschein"), QStringLiteral("/daten/melde.docx"), QStringLiteral("Ja"));

    EXPECT_EQ(feld("Menünamen", 3), QStringLiteral("Meldeschein"));
    EXPECT_EQ(feld("Menü_Export", 3), QStringLiteral("Ja"));
    EXPECT_TRUE(wert(QStringLiteral("SELECT F1 FROM tblParameter WHERE Satz = 'Menünamen'")).isNull());
    EXPECT_EQ(plat::getSetting(QStringLiteral("Velmora"), QStringLiteral("Startup"), QStringLiteral("0strpfad3")),
              QStringLiteral("/daten/melde.docx"));

    EXPECT_EQ(pfade.strMenüName(3), QStringLiteral("Meldeschein"));
    EXPECT_EQ(pfade.bExport(3), QStringLiteral("Ja"));
    EXPECT_EQ(pfade.strPfad(3), QStringLiteral("/daten/melde.docx"));
    EXPECT_EQ(pfade.strMenüName(4), QStringLiteral("Dokument 4"));
    EXPECT_EQ(pfade.bExport(4), QStringLiteral("Nein"));
    // Another object shows the change only after its own Pfadfinden.
    EXPECT_EQ(andere.strMenüName(3), QStringLiteral("Dokument 3"));
    andere.Pfadfinden();
    EXPECT_EQ(andere.strMenüName(3), QStringLiteral("Meldeschein"));

    pfade.Pfadsetzen(5, QStringLiteral("Brief"), QString(), QStringLiteral("Nein"));
    EXPECT_EQ(wert(QStringLiteral("SELECT count(*) FROM tblParameter")).toInt(), 2);
    EXPECT_EQ(pfade.strMenüName(3), QStringLiteral("Meldeschein"));
    EXPECT_EQ(pfade.strMenüName(5), QStringLiteral("Brief"));
}

TEST_F(PfadeTest, JedeInstallationHatIhreEigenenPfadeUndTeiltNamenUndExport)
{
    clsPfade pfade;
    pfade.Pfadsetzen(1, QStringLiteral("Brief"), QStringLiteral("/a/brief.docx"), QStringLiteral("Ja"));
    InstallationsnamenSetzen(1);
    pfade.Pfadsetzen(2, QStringLiteral("Karte"), QStringLiteral("/b/karte.docx"), QStringLiteral("Nein"));

    EXPECT_EQ(pfade.strMenüName(1), QStringLiteral("Brief"));
    EXPECT_EQ(pfade.bExport(1), QStringLiteral("Ja"));
    EXPECT_EQ(pfade.strPfad(1), QString());
    EXPECT_EQ(pfade.strPfad(2), QStringLiteral("/b/karte.docx"));
    EXPECT_EQ(plat::getSetting(QStringLiteral("Velmora"), QStringLiteral("Startup"), QStringLiteral("1strpfad2")),
              QStringLiteral("/b/karte.docx"));

    InstallationsnamenSetzen(0);
    pfade.Pfadfinden();
    EXPECT_EQ(pfade.strPfad(1), QStringLiteral("/a/brief.docx"));
    EXPECT_EQ(pfade.strPfad(2), QString());
}

TEST_F(PfadeTest, EintragAusserhalbDerFelderWirdGemeldet)
{
    clsPfade pfade;
    antworten.answer(plat::vbOK);
    pfade.Pfadsetzen(21, QStringLiteral("x"), QStringLiteral("/x"), QStringLiteral("Ja"));
    EXPECT_EQ(meldungen(), QStringList{plat::VbError::standardDescription(plat::err::ItemNotFound)});
    EXPECT_EQ(anzahl(QStringLiteral("tblParameter")), 0);

    // Entries 11 to 20 are stored but never read.
    pfade.Pfadsetzen(12, QStringLiteral("zwölf"), QStringLiteral("/z"), QStringLiteral("Ja"));
    EXPECT_EQ(feld("Menünamen", 12), QStringLiteral("zwölf"));
    EXPECT_EQ(pfade.strMenüName(2), QStringLiteral("Dokument 2"));
}

TEST_F(PfadeTest, DBPfadLiestDenGenanntenWert)
{
    plat::saveSetting(QStringLiteral("Velmora"), QStringLiteral("Startup"), QStringLiteral("Zentral"),
                      QStringLiteral("/srv/Zentral.mdb"));
    clsPfade pfade;
    pfade.WelcherPfad = QStringLiteral("zentral");
    EXPECT_EQ(pfade.DBPfad(), QStringLiteral("/srv/Zentral.mdb"));
    pfade.WelcherPfad = QStringLiteral("Gibtsnicht");
    EXPECT_EQ(pfade.DBPfad(), QString());
}

} // namespace
