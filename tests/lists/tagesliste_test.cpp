// The day list: its selection and order, its file byte for byte, the edges of
// the file's writing, the date question and the empty list.
#include "main/lists/tagesliste.h"

#include "tests/lists/listen_support.h"

#include "platform/core/files.h"
#include "platform/core/textfile.h"
#include "platform/word/package.h"

using namespace stavenor;
using namespace listentest;

namespace {

const QString kFelderB = QStringLiteral(
    "ZimBemerkung;Check;Abgerechnet;Gästezahl;Frühstück;Zimmer;Vorname;Nachname;Firma;Strasse;PLZ;Ort;Land;EMail;"
    "Telefon;Fax;BelegArt;Von;Bis;Z1;Z2;AdressBemerkung;ResBemerkung;Kürzel;Einzelpreis;Gesamtpreis;TageAnzahl;"
    "Vorläufig;Zahlart;ID;WasDrucken;VonWann;BisWann;Anz_Kinder;Mittag;Abendessen");

class Tagesliste : public ListenTest {
protected:
    int a = 0, b = 0, c = 0, d = 0, geparkt = 0, angebot = 0;

    // Plan positions 1 to 3 hold the rooms 103, 101 and 102, so that the
    // plan's order differs from the designations'.
    void tageFüllen()
    {
        sql(QStringLiteral("INSERT INTO tbZusätze (ZusatzFeld, Beschriftung) VALUES (1, 'Balkon')"));
        sql(QStringLiteral("INSERT INTO tbZusätze (ZusatzFeld, Beschriftung) VALUES (2, 'Seeseite')"));
        zimmer(1, QStringLiteral("103"), QStringLiteral("Blick auf den Hof"), 1, 2);
        zimmer(2, QStringLiteral("101"));
        zimmer(3, QStringLiteral("102"));
        adresse(1, QStringLiteral("Anna"), QStringLiteral("Jäger"),
                {QStringLiteral("Jäger GmbH"), QStringLiteral("Seestraße 4"), QStringLiteral("23743"),
                 QStringLiteral("Grömitz"), QStringLiteral("Deutschland"), QStringLiteral("anna@groemitz.example"),
                 QStringLiteral("04562 1234"), QVariant(), QStringLiteral("Stammgast")});
        adresse(2, QStringLiteral("Bernd"), QStringLiteral("Ohm"));

        Reservierung r;
        r.zimmer = 1;
        r.von = QDate(2026, 5, 8);
        r.bis = QDate(2026, 5, 10);
        r.checked = true;
        r.frühstück = true;
        r.abend = true;
        r.gäste = 2;
        r.kinder = 1;
        r.info = QStringLiteral("Spätanreise");
        r.kürzel = QStringLiteral("Jäger0805");
        r.preisProNacht = 55.0;
        r.preis = 110.0;
        r.nächte = 2;
        r.zahlart = QStringLiteral("Bar");
        a = belegung(r);

        Reservierung s;
        s.zimmer = 2;
        s.gast = 2;
        s.von = QDate(2026, 5, 9);
        s.bis = QDate(2026, 5, 12);
        b = belegung(s);

        Reservierung t;
        t.zimmer = 1;
        t.gast = 2;
        t.von = QDate(2026, 5, 10);
        t.bis = QDate(2026, 5, 11);
        t.mittag = true;
        c = belegung(t);

        Reservierung u;
        u.zimmer = 3;
        u.von = QDate(2026, 5, 7);
        u.bis = QDate(2026, 5, 9);
        d = belegung(u);

        Reservierung p;
        p.zimmer = 3;
        p.von = QDate(2026, 5, 9);
        p.bis = QDate(2026, 5, 11);
        p.geparkt = true;
        geparkt = belegung(p);

        Reservierung o;
        o.zimmer = 3;
        o.gast = 2;
        o.art = 2;
        o.von = QDate(2026, 5, 9);
        o.bis = QDate(2026, 5, 11);
        angebot = belegung(o);
    }

    void exportieren(const QString &tag = QStringLiteral("10.05.2026"))
    {
        antworten.answerInput(tag).answer(plat::vbOK);
        TageslisteErstellen(gitter, false, kHeute);
    }
};

TEST_F(Tagesliste, ExportSchreibtDieTageDesTagesInPlanreihenfolge)
{
    tageFüllen();
    exportieren();

    const QByteArray bytes = dateiBytes();
    const QStringList zeilen = dateiZeilen();
    ASSERT_EQ(zeilen.size(), 6) << bytes.toStdString();
    EXPECT_EQ(bytes.count("\r\n"), 6);
    EXPECT_EQ(bytes.count('\n'), 6) << "every line ends with CR LF";
    EXPECT_EQ(zeilen[0], kFelderB);
    EXPECT_TRUE(zeilen[1].endsWith(QStringLiteral(";Tagesliste;für den 10.05.2026;;K;M;A"))) << zeilen[1].toStdString();
    EXPECT_EQ(zeilen[1].split(QLatin1Char(';')).value(5), QStringLiteral("Zimmer"));
    EXPECT_EQ(zeilen[1].split(QLatin1Char(';')).value(16), QStringLiteral("Reserviert von:"));

    // The first stay in full: the room's remark first, the extra columns,
    // the address, the prices in German form, the meals as words.
    EXPECT_EQ(zeilen[2], QStringLiteral("\"Blick auf den Hof\";Ja;Nein;2;Ja;103;Anna;Jäger;Jäger GmbH;Seestraße 4;23743;"
                                        "Grömitz;Deutschland;anna@groemitz.example;04562 1234;;Gebucht;08.05.26;10.05.26;"
                                        "Balkon;Seeseite;\"Stammgast\";\"Spätanreise\";Jäger0805;55,00;110,00;2;Nein;"
                                        "Bar;%1;;;;1;Nein;Ja")
                             .arg(a));
    // In plan order, ties by ID; the stay before the day and the parked one
    // are missing, the offer is there.
    QList<int> ids;
    for (int i = 2; i < 6; ++i) {
        const QStringList f = zeilen[i].split(QLatin1Char(';'));
        ASSERT_EQ(f.size(), 36) << zeilen[i].toStdString();
        ids << f[29].toInt();
        EXPECT_EQ(f.mid(30, 3), QStringList(3, QString())) << "WasDrucken, VonWann and BisWann stay empty";
        for (int meal : {4, 34, 35})
            EXPECT_TRUE(f[meal] == QStringLiteral("Ja") || f[meal] == QStringLiteral("Nein")) << f[meal].toStdString();
    }
    EXPECT_EQ(ids, (QList<int>{a, c, b, angebot}));
    EXPECT_TRUE(zeilen[4].startsWith(QStringLiteral("\"\";"))) << "a room without remark gives empty quotes";
    EXPECT_EQ(zeilen[4].split(QLatin1Char(';'))[33], QString()) << "no children stored";
    EXPECT_EQ(zeilen[5].split(QLatin1Char(';'))[16], QStringLiteral("Angebot"));

    EXPECT_TRUE(bytes.contains("J\xe4ger")) << "ä is the byte 0xE4";
    EXPECT_EQ(meldungen(), QStringList{QStringLiteral("Die Daten wurden exportiert nach ")
                                       + env.workingFile(QStringLiteral("allgdat.doc"))
                                       + QStringLiteral(".")});
    const plat::DialogRecord frage = antworten.records().first();
    EXPECT_EQ(frage.text, QStringLiteral("Datum:"));
    EXPECT_EQ(frage.title, QStringLiteral("Tagesliste"));
    EXPECT_EQ(frage.proposed, QStringLiteral("10.05.2026"));
    const plat::DialogRecord meldung = antworten.messages().first();
    EXPECT_EQ(meldung.icon, plat::Icon::None);
    EXPECT_EQ(meldung.title, plat::applicationTitle());
    EXPECT_TRUE(gezeigt.isEmpty());
    EXPECT_GT(gitter.wechsel, 0);
}

TEST_F(Tagesliste, EinLangerAufenthaltVonWeitVorDemTagIstDabei)
{
    zimmer(1, QStringLiteral("101"));
    adresse(1, QStringLiteral("Lang"), QStringLiteral("Gast"));
    Reservierung kurz;
    kurz.von = QDate(2026, 1, 1);
    kurz.bis = QDate(2026, 1, 3);
    belegung(kurz);
    // Read once, so that the longest stay is kept before the long one comes.
    exportieren(QStringLiteral("02.01.2026"));
    Reservierung lang;
    lang.von = QDate(2026, 2, 1);
    lang.bis = QDate(2026, 6, 1);
    const int id = belegung(lang);
    antworten.clear();
    exportieren();
    ASSERT_EQ(dateiZeilen().size(), 3);
    EXPECT_EQ(felder(2).value(29), QString::number(id));
}

TEST_F(Tagesliste, EinAufenthaltDenEinAndererArbeitsplatzVerlängertIstSofortDabei)
{
    zimmer(1, QStringLiteral("101"));
    adresse(1, QStringLiteral("Lang"), QStringLiteral("Gast"));
    Reservierung kurz;
    kurz.von = QDate(2026, 1, 1);
    kurz.bis = QDate(2026, 1, 3);
    const int id = belegung(kurz);
    // Read once, so that the longest stay of two nights is kept.
    exportieren(QStringLiteral("02.01.2026"));
    antworten.clear();

    plat::db::Database andere = plat::db::Database::open(Hauptdatenbank.name(), plat::db::passwordConnect());
    andere.execute(QStringLiteral("UPDATE tblBelegung SET Bis = ? WHERE ID = ?"), {QDate(2026, 6, 1), id});
    andere.close();
    exportieren(QStringLiteral("01.05.2026"));
    EXPECT_FALSE(antworten.messageTexts().contains(QStringLiteral("Keine Daten gefunden")));
    ASSERT_EQ(dateiZeilen().size(), 3);
    EXPECT_EQ(felder(2).value(29), QString::number(id));
}

TEST_F(Tagesliste, DieRänderDerDatei)
{
    zimmer(1, QStringLiteral("101"));
    adresse(1, QStringLiteral("Vor~Nach"), QStringLiteral("Semi"));
    Reservierung r;
    r.von = QDate(2026, 5, 9);
    r.bis = QDate(2026, 5, 11);
    r.info = QStringLiteral("mit; Semikolon und \"Zitat\"");
    belegung(r);
    exportieren(QStringLiteral(" 10.5.26 "));

    const QStringList zeilen = dateiZeilen();
    EXPECT_TRUE(zeilen[1].endsWith(QStringLiteral(";Tagesliste;für den 10.05.2026;;K;M;A"))) << "the answer trimmed";
    ASSERT_EQ(zeilen.size(), 4) << "the ~ in the first name ends the line";
    EXPECT_EQ(zeilen[2], QStringLiteral("\"\";Nein;Nein;2;Nein;101;Vor"));
    EXPECT_TRUE(zeilen[3].startsWith(QStringLiteral("Nach;Semi;;;;;;;;;Gebucht;"))) << zeilen[3].toStdString();
    EXPECT_TRUE(zeilen[3].contains(QStringLiteral(";\"\";\"mit; Semikolon und \"\"Zitat\"\"\";")))
        << "the remark keeps its ; between the quotes and its quotes doubled: " << zeilen[3].toStdString();
}

TEST_F(Tagesliste, AbbruchLässtDieAlteDateiUnberührt)
{
    QFile alt(ListenDateiPfad());
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("alte Liste\r\n");
    alt.close();
    tageFüllen();

    antworten.answerInput(QStringLiteral("31.02.2026")).cancelInput();
    TageslisteErstellen(gitter, false, kHeute);

    EXPECT_EQ(dateiBytes(), QByteArray("alte Liste\r\n"));
    ASSERT_EQ(antworten.records().size(), 2) << "the refused day is asked again, without a message";
    EXPECT_EQ(antworten.records()[1].kind, plat::DialogRecord::Kind::Input);
    EXPECT_EQ(antworten.records()[1].proposed, QStringLiteral("10.05.2026"));
    EXPECT_TRUE(antworten.messages().isEmpty());
}

TEST_F(Tagesliste, OhneReservierungenKeineDatenUndKeineDatei)
{
    zimmer(1, QStringLiteral("101"));
    adresse(1, QStringLiteral("Anna"), QStringLiteral("Jäger"));
    Reservierung r;
    r.von = QDate(2026, 5, 1);
    r.bis = QDate(2026, 5, 3);
    belegung(r);

    antworten.answerInput(QStringLiteral(" 10.5.26 ")).answer(plat::vbOK);
    TageslisteErstellen(gitter, true, kHeute);

    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, QStringLiteral("Keine Daten gefunden"));
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::None);
    EXPECT_EQ(antworten.messages()[0].title, plat::applicationTitle());
    EXPECT_FALSE(QFile::exists(ListenDateiPfad()));
    EXPECT_TRUE(gezeigt.isEmpty());
}

TEST_F(Tagesliste, DruckFülltTagesUndZeigtAusdruckErg)
{
    tageFüllen();
    antworten.answerInput(QStringLiteral("10.05.2026"));
    TageslisteErstellen(gitter, true, kHeute);
    ASSERT_EQ(gezeigt, QStringList{env.workingFile(QStringLiteral("AusdruckErg.docx"))});
    EXPECT_TRUE(antworten.messages().isEmpty());
    EXPECT_EQ(dateiZeilen().size(), 6);
}

TEST_F(Tagesliste, EinFehlerDerAbfrageZeigtDieFalle)
{
    tageFüllen();
    sql(QStringLiteral("DROP TABLE TblHilfeDarstellung"));
    antworten.answerInput(QStringLiteral("10.05.2026")).answer(plat::vbOK);
    TageslisteErstellen(gitter, false, kHeute);
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Information);
    EXPECT_EQ(antworten.messages()[0].title, kTitel);
    EXPECT_FALSE(QFile::exists(ListenDateiPfad()));
}

// Two workstations running from one program folder print and export the day
// list at the same time, each for another day: the one on the 12th (Ohm
// only), the other on the 8th (Jäger only). Each shows, and finds in the
// file its message names, its own guests, and no list file lies in the
// shared program folder.
TEST_F(Tagesliste, JederArbeitsplatzBehältSeineEigeneListe)
{
    tageFüllen();
    testsupport::Workstation zweiter;
    const auto text = [](const QByteArray &bytes) { return QString::fromUtf8(bytes); };
    const auto körper = [&](const QString &pfad) {
        return text(plat::word::Package::read(pfad).part(QStringLiteral("word/document.xml")));
    };
    const auto datei = [](const QString &pfad) {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? plat::fromWindows1252(f.readAll()) : QString();
    };
    const auto druck = [&](const char *tag) {
        antworten.answerInput(QString::fromUtf8(tag));
        TageslisteErstellen(gitter, true, kHeute);
    };
    const auto export_ = [&](const char *tag) {
        exportieren(QString::fromUtf8(tag));
        const QString meldung = antworten.messageTexts().value(antworten.messageTexts().size() - 1);
        const QString anfang = QStringLiteral("Die Daten wurden exportiert nach ");
        EXPECT_TRUE(meldung.startsWith(anfang) && meldung.endsWith(QLatin1Char('.'))) << meldung.toStdString();
        return meldung.mid(anfang.size()).chopped(1);
    };

    druck("12.05.2026");
    {
        testsupport::Workstation::Current am(zweiter);
        druck("08.05.2026");
    }
    ASSERT_EQ(gezeigt.size(), 2);
    EXPECT_NE(gezeigt[0], gezeigt[1]);
    EXPECT_TRUE(körper(gezeigt[0]).contains(QStringLiteral("Ohm")));
    EXPECT_FALSE(körper(gezeigt[0]).contains(QStringLiteral("Jäger"))) << "the first shows its own list";
    EXPECT_TRUE(körper(gezeigt[1]).contains(QStringLiteral("Jäger")));

    const QString erste = export_("12.05.2026");
    QString zweite;
    {
        testsupport::Workstation::Current am(zweiter);
        zweite = export_("08.05.2026");
    }
    EXPECT_NE(erste, zweite);
    EXPECT_EQ(QFileInfo(erste).fileName(), QStringLiteral("allgdat.doc"));
    EXPECT_TRUE(datei(erste).contains(QStringLiteral("Ohm")));
    EXPECT_FALSE(datei(erste).contains(QStringLiteral("Jäger"))) << "the file the message names holds this list";
    EXPECT_TRUE(datei(zweite).contains(QStringLiteral("Jäger")));
    for (const char *name : {"allgdat.doc", "AusdruckErg.docx"})
        EXPECT_FALSE(QFileInfo::exists(env.file(QString::fromUtf8(name)))) << name;
}

} // namespace
