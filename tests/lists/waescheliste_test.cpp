// The laundry list: the change rule over a stay, the selection, the day's
// texts, the file's fields, the two messages and the print through its
// template.
#include "main/lists/waescheliste.h"

#include "tests/lists/listen_support.h"

#include "platform/core/vbformat.h"

using namespace stavenor;
using namespace listentest;

namespace {

class Waescheliste : public ListenTest {
protected:
    void SetUp() override
    {
        ListenTest::SetUp();
        zimmer(1, QStringLiteral("101"));
        zimmer(2, QStringLiteral("102"));
        zimmer(3, QStringLiteral("103"));
        adresse(1, QStringLiteral("Anna"), QStringLiteral("Jäger"));
        adresse(2, QStringLiteral("Bernd"), QStringLiteral("Ohm"));
    }

    int aufenthalt(int raum, const QDate &von, const QDate &bis, const QVariant &w1, const QVariant &w2,
                   const std::function<void(Reservierung &)> &anders = {})
    {
        Reservierung r;
        r.zimmer = raum;
        r.von = von;
        r.bis = bis;
        if (anders)
            anders(r);
        const int id = belegung(r);
        sql(QStringLiteral("UPDATE tblBelegung SET Wäsche1 = ?, Wäsche2 = ? WHERE ID = ?"), {w1, w2, id});
        return id;
    }

    // Exports the list of `tag`; the lines of the file (empty when none
    // was written).
    QStringList exportieren(const QString &tag)
    {
        QFile::remove(ListenDateiPfad());
        antworten.answerInput(tag).answer(plat::vbOK);
        WäschelisteErstellen(gitter, false, kHeute);
        return QFile::exists(ListenDateiPfad()) ? dateiZeilen() : QStringList();
    }
};

TEST_F(Waescheliste, DieRegelÜberEinenAufenthalt)
{
    // Intervals 3 and 7, from the 1st to the 10th.
    struct Fall {
        int tag;
        QString w1, w2;
    };
    const QList<Fall> fälle = {{2, {}, {}}, {3, {}, {}}, {4, QStringLiteral("X"), {}}, {5, {}, {}},
                               {6, {}, {}}, {7, QStringLiteral("X"), {}}, {8, {}, QStringLiteral("X")},
                               {9, {}, {}}, {10, QStringLiteral("XX"), QStringLiteral("XX")}};
    const QDate von(2026, 6, 1), bis(2026, 6, 10);
    for (const Fall &f : fälle) {
        const Wäschemarken m = WäscheFällig(von, bis, QDate(2026, 6, f.tag), 3, 7);
        EXPECT_EQ(m.Wäsche1, f.w1) << f.tag;
        EXPECT_EQ(m.Wäsche2, f.w2) << f.tag;
    }
    // Arriving and leaving on the day; an interval of 0 only on the
    // departure day.
    EXPECT_EQ(WäscheFällig(von, von, von, 3, 7).Wäsche1, QStringLiteral("XX"));
    EXPECT_FALSE(WäscheFällig(von, bis, QDate(2026, 6, 4), 0, 0).fällig());
    EXPECT_EQ(WäscheFällig(von, bis, bis, 0, 0).Wäsche2, QStringLiteral("XX"));

    // The same through the list: one line on the days due, none otherwise.
    aufenthalt(1, von, bis, 3, 7);
    for (const Fall &f : fälle) {
        const QString tag = plat::Format(QDate(2026, 6, f.tag), QStringLiteral("dd.mm.yyyy"));
        const QStringList zeilen = exportieren(tag);
        if (f.w1.isEmpty() && f.w2.isEmpty()) {
            EXPECT_TRUE(zeilen.isEmpty()) << f.tag;
            continue;
        }
        ASSERT_EQ(zeilen.size(), 3) << f.tag;
        const QStringList z = zeilen[2].split(QLatin1Char(';'));
        ASSERT_EQ(z.size(), 32);
        EXPECT_EQ(z[29], f.w1) << f.tag;
        EXPECT_EQ(z[30], f.w2) << f.tag;
    }
    // The arrival day alone gives "Kein Wäschewechsel." (not selected).
    exportieren(QStringLiteral("01.06.2026"));
    const QStringList texte = antworten.messageTexts();
    EXPECT_EQ(texte.count(QStringLiteral("Kein Wäschewechsel.")), 1);
    EXPECT_EQ(texte.count(QStringLiteral("Kein Wäschewechsel")), 5);
}

TEST_F(Waescheliste, AuswahlFelderUndKopf)
{
    const QDate tag(2010, 2, 1);
    const int heute = aufenthalt(2, tag, tag, 3, 7, [](Reservierung &r) {
        r.checked = true;
        r.frühstück = true;
        r.info = QStringLiteral("Spätanreise");
        r.kürzel = QStringLiteral("JG");
        r.preisProNacht = 55.0;
        r.preis = 110.0;
        r.nächte = 2;
        r.gäste = 3;
    });
    // Interval 0 and an empty one: due only on the departure day; the other
    // rows of the day are listed.
    const int null = aufenthalt(3, tag.addDays(-4), tag, 0, QVariant(), [](Reservierung &r) { r.gast = 2; });
    aufenthalt(1, tag.addDays(-3), tag.addDays(4), 0, 0);
    // Never listed: an offer, a booking type without a row, a parked stay.
    aufenthalt(1, tag.addDays(-1), tag, 1, 1, [](Reservierung &r) { r.art = 2; });
    aufenthalt(1, tag.addDays(-1), tag, 1, 1, [](Reservierung &r) { r.art = 9; });
    aufenthalt(1, tag.addDays(-1), tag, 1, 1, [](Reservierung &r) { r.geparkt = true; });

    const QStringList zeilen = exportieren(QStringLiteral("1.2.10"));
    ASSERT_EQ(zeilen.size(), 4) << zeilen.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(zeilen[0].split(QLatin1Char(';')).size(), 32);
    const QStringList kopf = zeilen[1].split(QLatin1Char(';'));
    EXPECT_EQ(kopf[26], QStringLiteral("Wäschewechsel: am 01.02.2010"));
    EXPECT_EQ(kopf[27], QStringLiteral("01.02.2010"));
    EXPECT_TRUE(zeilen[1].endsWith(
        QStringLiteral(";\"W1 = Handtücher\nW2 = Bettwäsche\";Handtücher;Bettwäsche;F")));
    EXPECT_EQ(zeilen[2],
              QStringLiteral("\"Spätanreise\";Ja;Anna;Jäger;;;;;;;;Gebucht;01.02.10;01.02.10;102;;;\"Spätanreise\";JG;"
                             "55,00;110,00;2;Nein;%1;\"\";3;;;;XX;XX;Wahr")
                  .arg(heute));
    const QStringList z = zeilen[3].split(QLatin1Char(';'));
    ASSERT_EQ(z.size(), 32);
    EXPECT_EQ(z[23], QString::number(null));
    EXPECT_EQ(z[29], QStringLiteral("XX"));
    EXPECT_EQ(z[31], QStringLiteral("Falsch"));
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text,
              QStringLiteral("Die Daten wurden exportiert nach ") + ListenDateiPfad() + QStringLiteral("."));
    EXPECT_TRUE(gezeigt.isEmpty());
}

TEST_F(Waescheliste, MeldungenFrageUndDruck)
{
    // A refused day is asked again without a message; an empty answer ends.
    antworten.answerInput(QStringLiteral("32.13.2026")).answerInput(QString());
    WäschelisteErstellen(gitter, false, kHeute);
    EXPECT_TRUE(antworten.messages().isEmpty());
    ASSERT_EQ(antworten.records().size(), 2);
    EXPECT_EQ(antworten.records()[1].kind, plat::DialogRecord::Kind::Input);
    EXPECT_EQ(antworten.records()[1].text, QStringLiteral("Datum:"));
    EXPECT_EQ(antworten.records()[1].title, QStringLiteral("Wäscheliste"));
    EXPECT_EQ(antworten.records()[1].proposed, QStringLiteral("10.05.2026"));

    // No stay on the day; stays but nothing due.
    aufenthalt(1, QDate(2026, 5, 8), QDate(2026, 5, 12), 3, 7);
    antworten.answerInput(QStringLiteral("20.05.2026")).answer(plat::vbOK);
    antworten.answerInput(QStringLiteral("10.05.2026")).answer(plat::vbOK);
    WäschelisteErstellen(gitter, true, kHeute);
    WäschelisteErstellen(gitter, true, kHeute);
    ASSERT_EQ(antworten.messages().size(), 2);
    EXPECT_EQ(antworten.messages()[0].text, QStringLiteral("Kein Wäschewechsel."));
    EXPECT_EQ(antworten.messages()[0].title, plat::applicationTitle());
    EXPECT_EQ(antworten.messages()[1].text, QStringLiteral("Kein Wäschewechsel"));
    EXPECT_EQ(antworten.messages()[1].title, QStringLiteral("Wäsche"));
    for (const auto &m : antworten.messages())
        EXPECT_EQ(m.icon, plat::Icon::None);
    EXPECT_FALSE(QFile::exists(ListenDateiPfad()));

    // The print writes the same file as the export and shows "wascherg".
    adresse(3, QStringLiteral("Clara"), QStringLiteral("Brandt"));
    aufenthalt(2, QDate(2026, 5, 8), QDate(2026, 5, 11), 3, 3, [](Reservierung &r) { r.gast = 3; });
    aufenthalt(3, QDate(2026, 5, 9), QDate(2026, 5, 11), 1, 7);
    const QStringList export_ = exportieren(QStringLiteral("11.05.2026"));
    const QByteArray bytes = dateiBytes();
    antworten.answerInput(QStringLiteral("11.05.2026"));
    WäschelisteErstellen(gitter, true, kHeute);
    EXPECT_EQ(dateiBytes(), bytes);
    EXPECT_EQ(export_.size(), 5);
    ASSERT_EQ(gezeigt, QStringList{env.workingFile(QStringLiteral("wascherg.docx"))});

    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        GTEST_SKIP() << "no word processor installed";
    const QString text = pdfText(env.workingFile(QStringLiteral("wascherg.docx")));
    for (const QString &teil :
         {QStringLiteral("Wäschewechsel: am 11.05.2026"), QStringLiteral("11.05.2026"), QStringLiteral("Jäger"),
          QStringLiteral("Brandt"), QStringLiteral("XX"), QStringLiteral("W1 = Handtücher"),
          QStringLiteral("W2 = Bettwäsche"), QStringLiteral("Handtücher"), QStringLiteral("Bettwäsche")})
        EXPECT_TRUE(text.contains(teil)) << teil.toStdString() << "\n" << text.toStdString();
}

} // namespace
