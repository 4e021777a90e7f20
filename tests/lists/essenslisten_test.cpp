// The meal lists: which stays each lists, their texts, their lines, the
// counts and summary, the proposed day, and the printouts.
#include "main/lists/essenslisten.h"
#include "main/lists/tagesliste.h"

#include "tests/lists/listen_support.h"

#include "platform/word/package.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <set>

using namespace stavenor;
using namespace listentest;

namespace {

const QDate D = kHeute;

class Essenslisten : public ListenTest {
protected:
    void SetUp() override
    {
        ListenTest::SetUp();
        zimmer(1, QStringLiteral("201"), QStringLiteral("Zimmerbemerkung"));
        zimmer(2, QStringLiteral("105"));
    }

    // A guest with the last name `name` and a stay with every meal booked.
    int aufenthalt(const QString &name, int von, int bis, const std::function<void(Reservierung &)> &anders = {})
    {
        static int adressen = 100;
        adresse(++adressen, QStringLiteral("Vorname"), name);
        Reservierung r;
        r.gast = adressen;
        r.von = D.addDays(von);
        r.bis = D.addDays(bis);
        r.frühstück = r.mittag = r.abend = true;
        if (anders)
            anders(r);
        return belegung(r);
    }

    // Runs a list for D; the data file's lines.
    QStringList frühstück()
    {
        antworten.answerInput(QStringLiteral("10.05.2026")).answer(plat::vbOK);
        FrühstückslisteErstellen(gitter, false, kHeute);
        return dateiZeilen();
    }
    QStringList essen(const QString &mahlzeit)
    {
        antworten.answerInput(QStringLiteral("10.05.2026"));
        EssenslisteErstellen(gitter, mahlzeit, kHeute);
        return dateiZeilen();
    }

    static std::set<QString> namen(const QStringList &zeilen, int spalte)
    {
        std::set<QString> n;
        for (int i = 2; i < zeilen.size(); ++i)
            n.insert(zeilen[i].split(QLatin1Char(';')).value(spalte));
        return n;
    }
};

TEST_F(Essenslisten, DieAuswahlJeMahlzeit)
{
    aufenthalt(QStringLiteral("Abreise"), -2, 0);
    aufenthalt(QStringLiteral("Anreise"), 0, 2);
    aufenthalt(QStringLiteral("Bleibt"), -1, 1);
    aufenthalt(QStringLiteral("Angebot"), -1, 1, [](Reservierung &r) { r.art = 2; });
    aufenthalt(QStringLiteral("Geparkt"), -1, 1, [](Reservierung &r) { r.geparkt = true; });
    aufenthalt(QStringLiteral("OhneArt"), -1, 1, [](Reservierung &r) { r.art = 9; });
    aufenthalt(QStringLiteral("Nichts"), -1, 1,
               [](Reservierung &r) { r.frühstück = r.mittag = r.abend = false; });
    aufenthalt(QStringLiteral("NurMittag"), -1, 1, [](Reservierung &r) { r.frühstück = r.abend = false; });

    EXPECT_EQ(namen(frühstück(), 7), (std::set<QString>{QStringLiteral("Abreise"), QStringLiteral("Bleibt")}));
    EXPECT_EQ(namen(essen(QStringLiteral("Mittag")), 6),
              (std::set<QString>{QStringLiteral("Anreise"), QStringLiteral("Bleibt"), QStringLiteral("Angebot"),
                                 QStringLiteral("OhneArt"), QStringLiteral("NurMittag")}));
    EXPECT_EQ(namen(essen(QStringLiteral("Abendessen")), 6),
              (std::set<QString>{QStringLiteral("Anreise"), QStringLiteral("Bleibt"), QStringLiteral("Angebot"),
                                 QStringLiteral("OhneArt")}));
}

struct Texte {
    QString mahlzeit; // "" for breakfast
    QString fragetitel;
    QString titel;
    QString zeitraum;
    QString keine;
    int zimmerfeld;
};

TEST_F(Essenslisten, TexteUndZeilenJeListe)
{
    const int id = aufenthalt(QStringLiteral("Gast"), -1, 1, [](Reservierung &r) {
        r.info = QStringLiteral("vegetarisch");
        r.zahlart = QStringLiteral("Bar");
        r.kinder = 2;
    });
    const QList<Texte> fälle = {
        {QString(), QStringLiteral("Frühstücksliste"), QStringLiteral("Frühstücksliste"),
         QStringLiteral("für den 10.05.2026"), QStringLiteral("Keine Gäste zum Frühstück."), 5},
        {QStringLiteral("Mittag"), QStringLiteral("Mittag"), QStringLiteral("Mittagessen"),
         QStringLiteral(" für den 10.05.2026"), QStringLiteral("Keine Gäste zum Mittag."), 18},
        {QStringLiteral("Abendessen"), QStringLiteral("Abendessen"), QStringLiteral("Abendessen"),
         QStringLiteral(" für den 10.05.2026"), QStringLiteral("Keine Gäste zum Abendessen."), 18},
    };
    for (const Texte &f : fälle) {
        SCOPED_TRACE(f.titel.toStdString());
        antworten.clear();
        const QStringList zeilen = f.mahlzeit.isEmpty() ? frühstück() : essen(f.mahlzeit);
        ASSERT_EQ(zeilen.size(), 3);
        EXPECT_EQ(antworten.records()[0].title, f.fragetitel);
        const QStringList kopf = zeilen[1].split(QLatin1Char(';'));
        EXPECT_EQ(kopf.value(30), f.titel);
        EXPECT_EQ(kopf.value(31), f.zeitraum);
        EXPECT_EQ(kopf.value(f.zimmerfeld), QStringLiteral("Zimmer"));
        const QStringList zeile = zeilen[2].split(QLatin1Char(';'));
        ASSERT_EQ(zeile.size(), 34);
        EXPECT_EQ(zeile[0], QStringLiteral("\"vegetarisch\"")) << "the reservation's remark, not the room's";
        EXPECT_EQ(zeile[22], QStringLiteral("\"vegetarisch\""));
        EXPECT_EQ(zeile[f.zimmerfeld], QStringLiteral("201"));
        EXPECT_EQ(zeile[28], QString()) << "Zahlart stays empty";
        EXPECT_EQ(zeile[29], QString::number(id));
        EXPECT_EQ(zeile.mid(30, 3), QStringList(3, QString()));
        EXPECT_EQ(zeile[33], QStringLiteral("2"));

        // A day without guests: the list's message, no icon, no title of its own.
        antworten.clear();
        antworten.answerInput(QStringLiteral("01.01.2026")).answer(plat::vbOK);
        if (f.mahlzeit.isEmpty())
            FrühstückslisteErstellen(gitter, true, kHeute);
        else
            EssenslisteErstellen(gitter, f.mahlzeit, kHeute);
        ASSERT_EQ(antworten.messages().size(), 1);
        EXPECT_EQ(antworten.messages()[0].text, f.keine);
        EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::None);
        EXPECT_EQ(antworten.messages()[0].title, plat::applicationTitle());
    }
    EXPECT_TRUE(gezeigt.size() == 2) << "lunch and dinner are printed";
}

TEST_F(Essenslisten, DieZusammenfassungImBeschriftungssatz)
{
    aufenthalt(QStringLiteral("A"), -1, 1);
    aufenthalt(QStringLiteral("B"), -1, 1, [](Reservierung &r) { r.kinder = 1; });
    aufenthalt(QStringLiteral("C"), -1, 1);
    aufenthalt(QStringLiteral("Gruppe"), -1, 1, [](Reservierung &r) {
        r.gäste = 12;
        r.kinder = 3;
    });
    aufenthalt(QStringLiteral("Leer"), -1, 1, [](Reservierung &r) { r.gäste = QVariant(); });
    const QStringList zeilen = frühstück();
    ASSERT_EQ(zeilen.size(), 7) << "the reservation without guest count is listed";
    EXPECT_EQ(zeilen[1].split(QLatin1Char(';')).value(32),
              QStringLiteral("Gäste insgesamt: 18 (davon 4 Kind(er))\r3 x 2 Personen (davon 1 Kind(er)), "
                             "1 x mehr als 10 Personen (davon 3 Kind(er))"));
    EXPECT_EQ(antworten.messages().size(), 1) << "the list ended normally with its export message";
}

struct Zählfall {
    QList<std::pair<QVariant, QVariant>> reservierungen; // guests, children
    QString erwartet;
};

TEST(Essenszählung, ZusammenfassungNachGröße)
{
    const QList<Zählfall> fälle = {
        {{{1, QVariant()}}, QStringLiteral("Gäste insgesamt: 1 (davon 0 Kind(er))\r1 x 1 Person, ")},
        {{{3, 0}, {3, QVariant()}, {2, 1}},
         QStringLiteral("Gäste insgesamt: 8 (davon 1 Kind(er))\r1 x 2 Personen (davon 1 Kind(er)), 2 x 3 Personen, ")},
        {{{10, 2}, {11, 0}}, QStringLiteral("Gäste insgesamt: 21 (davon 2 Kind(er))\r1 x 10 Personen (davon 2 Kind(er)), "
                                            "1 x mehr als 10 Personen")},
        // No guest count, or none: listed, counted in the total, in no class.
        {{{QVariant(), 1}, {0, QVariant()}, {2, QVariant()}},
         QStringLiteral("Gäste insgesamt: 2 (davon 1 Kind(er))\r1 x 2 Personen, ")},
        // A fractional number of children is rounded as CInt rounds.
        {{{2, 2.5}, {4, 3.5}}, QStringLiteral("Gäste insgesamt: 6 (davon 6 Kind(er))\r1 x 2 Personen (davon 2 Kind(er)), "
                                              "1 x 4 Personen (davon 4 Kind(er)), ")},
    };
    for (const Zählfall &f : fälle) {
        Essenszählung z;
        for (const auto &[gäste, kinder] : f.reservierungen)
            z.Zählen(gäste, kinder);
        EXPECT_EQ(z.Zusatz(), f.erwartet);
    }
}

TEST_F(Essenslisten, DasVorgeschlageneDatum)
{
    for (const auto &[vorgabe, vorschlag] :
         {std::pair{0, QStringLiteral("10.05.2026")}, std::pair{1, QStringLiteral("11.05.2026")},
          std::pair{2, QStringLiteral("11.05.2026")}}) {
        VorgabeDatumListen = vorgabe;
        antworten.clear();
        antworten.cancelInput().cancelInput();
        FrühstückslisteErstellen(gitter, false, kHeute);
        EssenslisteErstellen(gitter, QStringLiteral("Mittag"), kHeute);
        ASSERT_EQ(antworten.records().size(), 2);
        EXPECT_EQ(antworten.records()[0].proposed, vorschlag);
        EXPECT_EQ(antworten.records()[1].proposed, vorschlag);
    }
    EXPECT_FALSE(QFile::exists(ListenDateiPfad()));
}

TEST_F(Essenslisten, DruckErsetztFrueherg)
{
    aufenthalt(QStringLiteral("Erster"), -1, 1);
    essen(QStringLiteral("Mittag"));
    const QString ergebnis = env.workingFile(QStringLiteral("frueherg.docx"));
    ASSERT_EQ(gezeigt, QStringList{ergebnis});
    EXPECT_TRUE(plat::word::Package::read(ergebnis).part(QStringLiteral("word/document.xml")).contains("Erster"));

    sql(QStringLiteral("DELETE FROM tblBelegung"));
    aufenthalt(QStringLiteral("Zweiter"), -1, 1);
    antworten.answerInput(QStringLiteral("10.05.2026"));
    FrühstückslisteErstellen(gitter, true, kHeute);
    ASSERT_EQ(gezeigt, (QStringList{ergebnis, ergebnis}));
    const QByteArray dokument = plat::word::Package::read(ergebnis).part(QStringLiteral("word/document.xml"));
    EXPECT_TRUE(dokument.contains("Zweiter"));
    EXPECT_FALSE(dokument.contains("Erster"));
    EXPECT_TRUE(antworten.messages().isEmpty());
}

TEST_F(Essenslisten, OhneVorlageDieMeldungDerDokumentmaschine)
{
    aufenthalt(QStringLiteral("Gast"), -1, 1);
    ASSERT_TRUE(QFile::remove(env.file(QStringLiteral("frühdru.docx"))));
    antworten.answerInput(QStringLiteral("10.05.2026")).answer(plat::vbOK);
    FrühstückslisteErstellen(gitter, true, kHeute);
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_TRUE(antworten.messages()[0].text.contains(QStringLiteral("frühdru"))) << antworten.messages()[0].text.toStdString();
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Information);
    EXPECT_EQ(antworten.messages()[0].title, kTitel);
    EXPECT_TRUE(gezeigt.isEmpty());
    EXPECT_EQ(dateiZeilen().size(), 3) << "the data file is written";
}

TEST_F(Essenslisten, DieAusdruckeÖffnetEinTextprogramm)
{
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        GTEST_SKIP() << "no word processor installed";
    aufenthalt(QStringLiteral("Jäger"), -1, 1, [](Reservierung &r) { r.kinder = 1; });
    aufenthalt(QStringLiteral("Ohm"), -1, 0);
    aufenthalt(QStringLiteral("Gruppe"), -2, 3, [](Reservierung &r) { r.gäste = 12; });
    antworten.answerInput(QStringLiteral("10.05.2026"));
    FrühstückslisteErstellen(gitter, true, kHeute);
    const QString frühstück = pdfText(env.workingFile(QStringLiteral("frueherg.docx")));
    for (const QString &teil : {QStringLiteral("Frühstücksliste"), QStringLiteral("für den 10.05.2026"),
                                QStringLiteral("Jäger"), QStringLiteral("Ohm"), QStringLiteral("Gruppe"),
                                QStringLiteral("Gäste insgesamt: 16 (davon 1 Kind(er))"),
                                QStringLiteral("2 x 2 Personen (davon 1 Kind(er)), 1 x mehr als 10 Personen")})
        EXPECT_TRUE(frühstück.contains(teil)) << teil.toStdString() << "\n" << frühstück.toStdString();

    antworten.answerInput(QStringLiteral("10.05.2026"));
    TageslisteErstellen(gitter, true, kHeute);
    const QString tag = pdfText(env.workingFile(QStringLiteral("AusdruckErg.docx")));
    for (const QString &teil : {QStringLiteral("Tagesliste"), QStringLiteral("für den 10.05.2026"),
                                QStringLiteral("Jäger"), QStringLiteral("Ohm"), QStringLiteral("Gruppe"),
                                QStringLiteral("Zimmer")})
        EXPECT_TRUE(tag.contains(teil)) << teil.toStdString() << "\n" << tag.toStdString();
}

} // namespace
