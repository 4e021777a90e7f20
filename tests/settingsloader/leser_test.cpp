// The reading steps of the settings loader: each field with its rule, the
// value of a missing row, and the value used when a field cannot be
// converted.
#include "tests/settingsloader/ladertest.h"

#include "common/clsmwst.h"
#include "main/startup/beschriftunglesen.h"
#include "main/startup/rechnungsobjekt.h"
#include "main/startup/tarifewaesche.h"
#include "platform/core/heute.h"

#include <functional>

using namespace stavenor;

namespace ladertest {
namespace {

struct Fall {
    const char *beschreibung;
    std::function<void(plat::db::Database)> vorbereiten; // on the front end
    std::function<QString()> beobachten;
    QString erwartet;
};

std::function<void(plat::db::Database)> setze(const char *satz, const char *name, const QVariant &wert)
{
    return [=](plat::db::Database db) { setzen(db, QString::fromUtf8(satz), QString::fromUtf8(name), wert); };
}

std::function<void(plat::db::Database)> entferne(const char *satz)
{
    return [=](plat::db::Database db) {
        db.execute(QStringLiteral("DELETE FROM tblParameter WHERE Satz = ?"), {QString::fromUtf8(satz)});
    };
}

std::function<void(plat::db::Database)> sql(const QString &anweisung)
{
    return [=](plat::db::Database db) { db.execute(anweisung); };
}

QString janein(bool wert) { return wert ? QStringLiteral("True") : QStringLiteral("False"); }
QString zahl(double wert) { return QString::number(wert); }

class Leser : public LaderTest {};

TEST_F(Leser, jedesFeldNachSeinerRegelMitDemWertDerFehlendenZeileAlsRueckfall)
{
    const QList<Fall> faelle{
        {"ErsterTag: führende Zahl", setze("ErsterTag", "F1", QStringLiteral("45abc")),
         [] { return zahl(ErsterTagDifferenz); }, QStringLiteral("45")},
        {"ErsterTag: keine Zahl", setze("ErsterTag", "F1", QStringLiteral("abc")),
         [] { return zahl(ErsterTagDifferenz); }, QStringLiteral("0")},
        {"ErsterTag: fehlt", entferne("ErsterTag"), [] { return zahl(ErsterTagDifferenz); }, QStringLiteral("60")},
        {"ErsterTag: Überlauf", setze("ErsterTag", "F1", QStringLiteral("99999")),
         [] { return zahl(ErsterTagDifferenz); }, QStringLiteral("60")},
        {"ErsterTag: leer", setze("ErsterTag", "F1", QVariant()), [] { return zahl(ErsterTagDifferenz); },
         QStringLiteral("60")},
        {"DruckenHardcopy: Wahr", setze("DruckenHardcopy", "F1", QStringLiteral("Wahr")),
         [] { return janein(HardcopyDrucken); }, QStringLiteral("True")},
        {"DruckenHardcopy: wahr", setze("DruckenHardcopy", "F1", QStringLiteral("wahr")),
         [] { return janein(HardcopyDrucken); }, QStringLiteral("False")},
        {"DruckenHardcopy: Ja", setze("DruckenHardcopy", "F1", QStringLiteral("Ja")),
         [] { return janein(HardcopyDrucken); }, QStringLiteral("False")},
        {"DruckenHardcopy: fehlt", entferne("DruckenHardcopy"), [] { return janein(HardcopyDrucken); },
         QStringLiteral("True")},
        {"DruckenHardcopy: leer", setze("DruckenHardcopy", "F1", QVariant()), [] { return janein(HardcopyDrucken); },
         QStringLiteral("True")},
        {"Stammkunden: Ja", setze("Stammkunden", "F1", QStringLiteral("Ja")),
         [] { return janein(StammkundeVorgabe); }, QStringLiteral("True")},
        {"Stammkunden: ja", setze("Stammkunden", "F1", QStringLiteral("ja")),
         [] { return janein(StammkundeVorgabe); }, QStringLiteral("False")},
        {"Stammkunden: JA", setze("Stammkunden", "F1", QStringLiteral("JA")),
         [] { return janein(StammkundeVorgabe); }, QStringLiteral("False")},
        {"Stammkunden: leer", setze("Stammkunden", "F1", QVariant()), [] { return janein(StammkundeVorgabe); },
         QStringLiteral("False")},
        {"Stammkunden: fehlt", entferne("Stammkunden"), [] { return janein(StammkundeVorgabe); },
         QStringLiteral("True")},
        {"AlleFreien: Ja", setze("AlleFreien", "F1", QStringLiteral("Ja")), [] { return janein(AlleFreienVorgabe); },
         QStringLiteral("True")},
        {"VorgabeDatum: 1", setze("VorgabeDatum", "F1", QStringLiteral("1")),
         [] { return zahl(VorgabeDatumListen); }, QStringLiteral("1")},
        {"VorgabeDatum: x", setze("VorgabeDatum", "F1", QStringLiteral("x")),
         [] { return zahl(VorgabeDatumListen); }, QStringLiteral("0")},
        {"VorgabeDatum: leer", setze("VorgabeDatum", "F1", QVariant()), [] { return zahl(VorgabeDatumListen); },
         QStringLiteral("0")},
        {"AnzeigeSuchen: 2", setze("AnzeigeSuchen", "F1", QStringLiteral("2")),
         [] { return zahl(AnzeigeSuchenVorgabe); }, QStringLiteral("2")},
        {"AnzeigeSuchen: 2x", setze("AnzeigeSuchen", "F1", QStringLiteral("2x")),
         [] { return zahl(AnzeigeSuchenVorgabe); }, QStringLiteral("0")},
        {"Aktualisieren: 7x", setze("Aktualisieren", "F1", QStringLiteral("7x")),
         [] { return zahl(AktualisierenAngefordert); }, QStringLiteral("7")},
        {"Aktualisieren: leer", setze("Aktualisieren", "F1", QVariant()),
         [] { return zahl(AktualisierenAngefordert); }, QStringLiteral("0")},
        {"titel: Haus Nord", setze("titel", "F1", QStringLiteral("Haus Nord")), [] { return FensterTitel; },
         QStringLiteral("Haus Nord")},
        {"titel: leer", setze("titel", "F1", QVariant()), [] { return FensterTitel; }, QStringLiteral("Stavenor")},
        {"Währung: CHF", setze("Währung", "F1", QStringLiteral("CHF")), [] { return WährungText; },
         QStringLiteral("CHF")},
        {"Währung: leer", setze("Währung", "F1", QVariant()), [] { return WährungText; }, QStringLiteral("€")},
        {"DruckAnzahl: 3",
         sql(QStringLiteral("UPDATE tblTexte SET Inhalt = '3' WHERE Textbaustein = 'DruckAnzahl'")),
         [] { return zahl(DruckAnzahlVorgabe); }, QStringLiteral("3")},
        {"DruckAnzahl: abc",
         sql(QStringLiteral("UPDATE tblTexte SET Inhalt = 'abc' WHERE Textbaustein = 'DruckAnzahl'")),
         [] { return zahl(DruckAnzahlVorgabe); }, QStringLiteral("2")},
        {"Zahlungsziele: fehlt", entferne("Zahlungsziele"), [] { return objRechnung().BezugZahlungsziel; },
         QStringLiteral("Reiseantritt")},
        {"Zahlungsziele: F1 leer", setze("Zahlungsziele", "F2", QStringLiteral("14")),
         [] { return objRechnung().BezugZahlungsziel; }, QStringLiteral("0")},
        {"Zahlungsziele: F2 14", setze("Zahlungsziele", "F2", QStringLiteral("14")),
         [] { return zahl(objRechnung().ZahlungszielvR); }, QStringLiteral("14")},
        {"Zahlungsziele: F2 abc", setze("Zahlungsziele", "F2", QStringLiteral("abc")),
         [] { return zahl(objRechnung().ZahlungszielvR); }, QStringLiteral("0")},
        {"Zahlungsziele: F5 zwölfeinhalb", setze("Zahlungsziele", "F5", QStringLiteral("12,5")),
         [] { return zahl(objRechnung().AnzProzentvR); }, QStringLiteral("12.5")},
        {"Zahlungsziele: F6 5", setze("Zahlungsziele", "F6", QStringLiteral("5")),
         [] { return zahl(objRechnung().ZahlungsZielnR); }, QStringLiteral("5")},
        {"Zahlungsziele: F8 x", setze("Zahlungsziele", "F8", QStringLiteral("x")),
         [] { return zahl(objRechnung().AnzProzentnR); }, QStringLiteral("0")},
        {"ReNummer: F1 RE-", setze("ReNummer", "F1", QStringLiteral("RE-")), [] { return objRechnung().VorNummer; },
         QStringLiteral("RE-")},
        {"ReNummer: F4 leer", setze("ReNummer", "F4", QVariant()), [] { return objRechnung().FreieFüllen; },
         QStringLiteral("Alle")},
        {"ReNummer: F5 Freilassen", setze("ReNummer", "F5", QStringLiteral("Freilassen")),
         [] { return objRechnung().FreieFüllenAngebot; }, QStringLiteral("Freilassen")},
        {"BeNummer: F1 B-", setze("BeNummer", "F1", QStringLiteral("B-")), [] { return BeNummerPräfix; },
         QStringLiteral("B-")},
        {"BeNummer: F2 leer", setze("BeNummer", "F2", QVariant()), [] { return BeNummerDatumsformat; },
         QString()},
        {"Belegungsarten: 20 Zeichen",
         setze("Belegungsarten", "F3", QStringLiteral("Zwanzig Zeichen Name")),
         [] { return BelegungsartNamen[2]; }, QStringLiteral("Zwanzig Zeichen")},
        {"Belegungsarten: kurz, mit Blanks",
         setze("Belegungsarten", "F3", QStringLiteral("  Kurz ")), [] { return BelegungsartNamen[2]; },
         QStringLiteral("Kurz           ")},
        {"Belegungsarten: leer", setze("Belegungsarten", "F3", QVariant()), [] { return BelegungsartNamen[2]; },
         QString(15, QLatin1Char(' '))},
        {"tbBelegArten: Angebot bei 4", sql(QStringLiteral("SELECT 1")), [] { return zahl(objRechnung().AngebotsID); },
         QStringLiteral("4")},
        {"tbBelegArten: kein Angebot",
         sql(QStringLiteral("UPDATE tbBelegArten SET BelegungsArt = 'Option' WHERE BelegungsID = 4")),
         [] { return zahl(objRechnung().AngebotsID); }, QStringLiteral("100")},
        {"tbBelegArten: Angebot mit Blank",
         sql(QStringLiteral("UPDATE tbBelegArten SET BelegungsArt = ' Angebot' WHERE BelegungsID = 4")),
         [] { return zahl(objRechnung().AngebotsID); }, QStringLiteral("100")},
        {"tbBelegArten: ANGEBOT bei 2",
         sql(QStringLiteral("UPDATE tbBelegArten SET BelegungsArt = 'ANGEBOT' WHERE BelegungsID = 2")),
         [] { return zahl(objRechnung().AngebotsID); }, QStringLiteral("4")},
        {"tbBelegArten: namenlose Art hält ihren Platz",
         sql(QStringLiteral("UPDATE tbBelegArten SET BelegungsArt = NULL WHERE BelegungsID = 2")),
         [] { return zahl(BelegungsartenListe[1].BelegungsID) + QLatin1Char('/') + zahl(BelegungsartenListe[2].BelegungsID); },
         QStringLiteral("0/3")},
    };

    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.beschreibung);
        neueDateien();
        einrichten();
        f.vorbereiten(lokal());
        ASSERT_TRUE(laden());
        EXPECT_EQ(f.beobachten(), f.erwartet);
        EXPECT_TRUE(antworten.messages().isEmpty()) << meldungen().join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(Leser, zehnteBelegungsartWirdUebergangen)
{
    einrichten();
    plat::db::Database db = lokal();
    db.execute(QStringLiteral("INSERT INTO tbBelegArten (BelegungsID, BelegungsArt) VALUES (9, 'Neun')"));
    db.execute(QStringLiteral("INSERT INTO tbBelegArten (BelegungsID, BelegungsArt) VALUES (10, 'Angebot')"));
    ASSERT_TRUE(laden());
    EXPECT_EQ(BelegungsartenListe[8].BelegungsID, 9);
    EXPECT_EQ(BelegungsartenListe[8].BelegungsArt, QStringLiteral("Neun"));
    EXPECT_EQ(objRechnung().AngebotsID, 4);
    EXPECT_EQ(fenster.gewaehlteOption, 1);
}

TEST_F(Leser, mehrwertsteuerDesHeutigenTagesNachDerUhrDesProgramms)
{
    einrichten();
    plat::db::Database db = lokal();
    db.execute(QStringLiteral("DELETE FROM tbSteuerschluessel"));
    db.execute(QStringLiteral("INSERT INTO tbSteuerschluessel (IDSteuerschluessel, Steuersatz, GUeltigBis, "
                              "IDNachfolger, Standard, StandardGueltigBis) VALUES (11, 19, ?, 12, ?, ?)"),
               {QDate(2020, 6, 30), true, QDate(2020, 7, 1)});
    db.execute(QStringLiteral("INSERT INTO tbSteuerschluessel (IDSteuerschluessel, Steuersatz, GUeltigseit, Standard) "
                              "VALUES (12, 16, ?, ?)"),
               {QDate(2020, 7, 1), true});
    {
        plat::FesteUhr uhr(QDate(2020, 6, 30));
        ASSERT_TRUE(laden());
        EXPECT_DOUBLE_EQ(AktuellerMwStSatz, 19);
    }
    neuerStart();
    {
        plat::FesteUhr uhr(QDate(2020, 7, 1));
        ASSERT_TRUE(laden());
        EXPECT_DOUBLE_EQ(AktuellerMwStSatz, 16);
    }
    EXPECT_EQ(anzahl(lokal(), QStringLiteral("SELECT count(*) FROM tbSteuerschluessel")), 2);
    EXPECT_TRUE(antworten.messages().isEmpty()) << meldungen().join(QLatin1Char('\n')).toStdString();
}

TEST_F(Leser, fehlendesF5DerRechnungsnummernWirdMitAlleGeschrieben)
{
    einrichten();
    setzen(lokal(), QStringLiteral("ReNummer"), QStringLiteral("F5"), QVariant());
    ASSERT_TRUE(laden());
    EXPECT_EQ(feld(lokal(), QStringLiteral("ReNummer"), QStringLiteral("F5")), QVariant(QStringLiteral("Alle")));
    EXPECT_EQ(objRechnung().FreieFüllenAngebot, QStringLiteral("Alle"));
}

TEST_F(Leser, tarifeWerdenAlsDeutscheZahlenNachIhremWertSortiert)
{
    struct Tariffall {
        const char *beschreibung;
        QVariantList tarife;
        QStringList erwartet;
    };
    const QList<Tariffall> faelle{
        {"Tausender und Null",
         {QStringLiteral("55,00"), QStringLiteral("0,00"), QStringLiteral("1.234,50"), QStringLiteral("9,50")},
         {QStringLiteral("9,50"), QStringLiteral("55,00"), QStringLiteral("1.234,50"), QString()}},
        {"ganze Zahlen", {QStringLiteral("55"), QStringLiteral("0"), QStringLiteral("40")},
         {QStringLiteral("40,00"), QStringLiteral("55,00"), QString()}},
        {"leere Tabelle", {}, {QString()}},
        {"leer und keine Zahl", {QStringLiteral("55,00"), QVariant(), QStringLiteral("abc")},
         {QStringLiteral("55,00"), QString(), QString()}},
    };
    einrichten();
    ASSERT_TRUE(laden());
    for (const Tariffall &f : faelle) {
        SCOPED_TRACE(f.beschreibung);
        Hauptdatenbank.execute(QStringLiteral("DELETE FROM tblTarife"));
        for (const QVariant &t : f.tarife)
            Hauptdatenbank.execute(QStringLiteral("INSERT INTO tblTarife (Tarif) VALUES (?)"), {t});
        TarifeEinlesen();
        EXPECT_EQ(TarifListe, f.erwartet);
    }
}

TEST_F(Leser, farbenUndWochenendtoene)
{
    struct Farbfall {
        const char *beschreibung;
        QList<std::pair<const char *, QVariant>> felder;
        qint32 wochenende, wochenende2, farbe2;
    };
    // 9399613 is red 61, green 109, blue 143.
    const qint32 plus60 = 121 + 169 * 256 + 203 * 65536;
    const qint32 plus30 = 91 + 139 * 256 + 173 * 65536;
    const QList<Farbfall> faelle{
        {"aus dem Hintergrund abgeleitet", {}, plus60, plus30, 16762112},
        {"weißer Hintergrund", {{"F1", QStringLiteral("16777215")}}, 16777215, 16777215, 16762112},
        {"eigene Töne", {{"F10", QStringLiteral("123")}, {"F11", QStringLiteral("456")}}, 123, 456, 16762112},
        {"leeres Feld lässt die Farbe", {{"F3", QVariant()}}, plus60, plus30, 0},
    };
    for (const Farbfall &f : faelle) {
        SCOPED_TRACE(f.beschreibung);
        neueDateien();
        einrichten();
        for (const auto &[name, wert] : f.felder)
            setzen(lokal(), QStringLiteral("Farben"), QString::fromUtf8(name), wert);
        ASSERT_TRUE(laden());
        EXPECT_EQ(WochenendFarbe, f.wochenende);
        EXPECT_EQ(WochenendFarbe2, f.wochenende2);
        EXPECT_EQ(BelegungsartFarben[2], f.farbe2);
        EXPECT_EQ(BelegungsartFarben[0], f.felder.isEmpty() || f.beschreibung[0] != 'w' ? 9399613 : 16777215);
    }
}

TEST_F(Leser, teilbelegtWirdErkanntUndGekuerzt)
{
    einrichten();
    setzen(lokal(), QStringLiteral("Belegungsarten"), QStringLiteral("F3"), QStringLiteral("Teilbelegt Zimmer"));
    ASSERT_TRUE(laden());
    EXPECT_EQ(BelegungsartNamen[2], QStringLiteral("Teilbelegt Zimm"));
    EXPECT_TRUE(TeilbelegtVorhanden);
    EXPECT_EQ(TeilbelegtFarbe, 16762112);
}

TEST_F(Leser, optionenDerBelegungsartenUndErsteWahl)
{
    einrichten();
    ASSERT_TRUE(laden());
    const QStringList namen{QString(), QStringLiteral("Berger"), QStringLiteral("Lehmann"), QStringLiteral("Tresen"),
                            QStringLiteral("Angebot"), QString(), QString(), QString(), QString()};
    const QList<qint32> farben{9399613, 16742405, 16762112, 16773888, 16056285, 0, 0, 0, 0};
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(fenster.optionen[size_t(k)].beschriftung, namen[k]);
        EXPECT_EQ(fenster.optionen[size_t(k)].sichtbar, !namen[k].isEmpty());
        EXPECT_EQ(fenster.optionen[size_t(k)].farbe, farben[k]);
    }
    EXPECT_EQ(fenster.aufrufe.last(), QStringLiteral("optBelArt(1) = True"));
    EXPECT_EQ(MarkierFarbe, 16742405);
    EXPECT_EQ(MarkierBelegungsart, 1);
}

TEST_F(Leser, sichtbareZimmerUndKaestchenhoeheDesArbeitsplatzes)
{
    struct Raumfall {
        const char *beschreibung;
        QVariant zimmer, f2, f3;
        int sichtbar, hoehe;
    };
    const QList<Raumfall> faelle{
        {"mehr sichtbar als Zimmer", QStringLiteral("8"), QStringLiteral("12"), QStringLiteral("320"), 10, 320},
        {"weniger sichtbar", QStringLiteral("8"), QStringLiteral("6"), QStringLiteral("400"), 6, 400},
        {"leere Felder", QStringLiteral("20"), QVariant(), QVariant(), 10, 320},
        {"Überlauf", QStringLiteral("20"), QStringLiteral("70000"), QStringLiteral("70000"), 10, 320},
    };
    for (const Raumfall &f : faelle) {
        SCOPED_TRACE(f.beschreibung);
        neueDateien();
        einrichten();
        setzen(lokal(), QStringLiteral("Räumlichkeiten"), QStringLiteral("F1"), f.zimmer);
        setzen(beispiel(), QStringLiteral("Räumlichkeiten"), QStringLiteral("F2"), f.f2);
        setzen(beispiel(), QStringLiteral("Räumlichkeiten"), QStringLiteral("F3"), f.f3);
        ASSERT_TRUE(laden());
        EXPECT_EQ(ZimmerSichtbar, f.sichtbar);
        EXPECT_EQ(KästchenHöhe, f.hoehe);
    }
}

TEST_F(Leser, waescheZeileWirdAngelegtUndGelesen)
{
    einrichten();
    EXPECT_EQ(WäscheText1, QString()); // a new start, nothing read yet
    ASSERT_TRUE(laden());
    EXPECT_EQ(WäscheText1, QStringLiteral("Handtücher"));
    EXPECT_EQ(WäscheIntervall1, 7);
    EXPECT_EQ(WäscheText2, QStringLiteral("Bettwäsche"));
    EXPECT_EQ(WäscheIntervall2, 3);
    EXPECT_EQ(FrühstückVorgabe, 1);
    EXPECT_EQ(MittagVorgabe, 0);
    EXPECT_EQ(AbendVorgabe, 0);
    EXPECT_EQ(RechteMaustaste, QStringLiteral("false"));
    EXPECT_TRUE(ZahlstatusAnzeigen);
    EXPECT_FALSE(VerpflegungAutomatisch);

    neuerStart();
    setzen(lokal(), QStringLiteral("Wäsche"), QStringLiteral("F8"), QStringLiteral("Wahr"));
    setzen(lokal(), QStringLiteral("Wäsche"), QStringLiteral("F9"), QStringLiteral("Falsch"));
    setzen(lokal(), QStringLiteral("Wäsche"), QStringLiteral("F10"), QStringLiteral("1"));
    ASSERT_TRUE(laden());
    EXPECT_EQ(RechteMaustaste, QStringLiteral("Wahr"));
    EXPECT_FALSE(ZahlstatusAnzeigen);
    EXPECT_TRUE(VerpflegungAutomatisch);
}

TEST_F(Leser, waescheBrichtAnEinemFalschenFeldMitMeldungAb)
{
    einrichten();
    setzen(lokal(), QStringLiteral("Wäsche"), QStringLiteral("F4"), QStringLiteral("drei"));
    antworten.answer(plat::vbOK);
    ASSERT_TRUE(laden());
    EXPECT_EQ(meldungen(), QStringList{QStringLiteral("Stavenor: Typen unverträglich")});
    EXPECT_EQ(antworten.messages().first().icon, plat::Icon::Information);
    EXPECT_EQ(WäscheText2, QStringLiteral("Bettwäsche"));
    EXPECT_EQ(WäscheIntervall2, 0);
    EXPECT_EQ(FrühstückVorgabe, 0);
    EXPECT_EQ(fenster.gewaehlteOption, 1); // the loader went on
}

TEST_F(Leser, groesseDesReservierungsdialogs)
{
    einrichten();
    ASSERT_TRUE(laden());
    EXPECT_EQ(ResGroesse, QStringLiteral("gross"));
    EXPECT_EQ(anzahl(beispiel(), QStringLiteral("SELECT COUNT(*) FROM tblParameter WHERE Satz = 'Res_Groesse'")), 0);

    setzen(beispiel(), QStringLiteral("Res_Groesse"), QStringLiteral("F1"), QStringLiteral("klein"));
    ResGroesseEinlesen();
    EXPECT_EQ(ResGroesse, QStringLiteral("klein"));

    setzen(beispiel(), QStringLiteral("Res_Groesse"), QStringLiteral("F1"), QVariant());
    antworten.answer(plat::vbOK);
    ResGroesseEinlesen();
    EXPECT_EQ(ResGroesse, QStringLiteral("klein"));
    EXPECT_EQ(meldungen(), QStringList{QStringLiteral("Stavenor: Unzulässige Verwendung von Null")});
}

TEST_F(Leser, beschriftungenUndKommaTest)
{
    einrichten();
    ASSERT_TRUE(laden());
    setzen(lokal(), QStringLiteral("Beschriftungen"), QStringLiteral("F3"), QStringLiteral(""));
    const QList<std::pair<QString, QString>> faelle{
        {QStringLiteral("F1"), QStringLiteral("Reserviert von:")},
        {QStringLiteral("F2"), QStringLiteral("Zimmer")},
        {QStringLiteral("F3"), QString()},
        {QStringLiteral("F4"), QStringLiteral("Bezeichnung")},
    };
    for (const auto &[name, erwartet] : faelle)
        EXPECT_EQ(BeschriftungLesen(name), erwartet) << name.toStdString();

    antworten.answer(plat::vbOK);
    EXPECT_EQ(BeschriftungLesen(QStringLiteral("F6")), QString());
    EXPECT_EQ(antworten.messages().size(), 1);

    loeschen(lokal(), QStringLiteral("Beschriftungen"));
    EXPECT_EQ(BeschriftungLesen(QStringLiteral("F2")), QStringLiteral("Bezeichnung"));

    EXPECT_FALSE(KommaVorhanden(QString()));
    EXPECT_TRUE(KommaVorhanden(QStringLiteral("1,2,3")));
    EXPECT_FALSE(KommaVorhanden(QStringLiteral("1.5")));
}

} // namespace

} // namespace ladertest
