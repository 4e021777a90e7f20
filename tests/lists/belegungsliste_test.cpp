// The reservation list's printed lists: the filtered list with its filter
// description, its fields and the size question, printed after applying the
// filter row or exported as last queried; the guests in the house, the
// arrivals and the departures of a day, each followed by the display period.
#include "main/lists/allgemeineliste.h"
#include "main/lists/frmsuchen.h"

#include "tests/lists/listen_support.h"

#include "platform/core/heute.h"
#include "platform/core/vbdate.h"
#include "platform/gui/formbuilder.h"

#include <QAction>

using namespace stavenor;
using namespace listentest;

namespace {

class Belegungsliste : public ListenTest {
protected:
    plat::FesteUhr uhr{kHeute};
    int müller = 0, schmidt = 0, mühlen = 0;

    void SetUp() override
    {
        ListenTest::SetUp();
        AnzeigeSuchenVorgabe = 0;
        plat::setApplicationTitle(QStringLiteral("Stavenor"));
        frmSuchen::Instanz().AbreisedatumMerken.clear();
        zimmer(1, QStringLiteral("101"));
        zimmer(2, QStringLiteral("102"));
        adresse(1, QStringLiteral("Anna"), QStringLiteral("Müller"),
                {QStringLiteral("Müller AG"), QVariant(), QVariant(), QStringLiteral("Berlin")});
        adresse(2, QStringLiteral("Bert"), QStringLiteral("Schmidt"), {QVariant(), QVariant(), QVariant(), QStringLiteral("Berlin")});
        adresse(3, QStringLiteral("Cora"), QStringLiteral("Mühlen"), {QVariant(), QVariant(), QVariant(), QStringLiteral("Bonn")});
        adresse(4, QStringLiteral("Dora"), QStringLiteral("Rechnungsträger"));
        müller = belegung(stay(1, 1, -2, 2, [](Reservierung &r) { r.checked = true; }));
        schmidt = belegung(stay(2, 2, -1, 3, [](Reservierung &r) {
            r.rechnung = 4;
            r.kinder = 2;
            r.info = QStringLiteral("spät");
        }));
        mühlen = belegung(stay(1, 3, 3, 2));
    }
    void TearDown() override
    {
        if (SuchenFenster *f = frmSuchen::Instanz().Fenster()) {
            EXPECT_FALSE(f->Gitter().testAttribute(Qt::WA_SetCursor));
        }
        frmSuchen::Instanz().Schließen();
        plat::setApplicationTitle(QString());
        ListenTest::TearDown();
    }

    Reservierung stay(int raum, int gast, int ab, int nächte, const std::function<void(Reservierung &)> &anders = {})
    {
        Reservierung r;
        r.zimmer = raum;
        r.gast = gast;
        r.von = kHeute.addDays(ab);
        r.bis = r.von.addDays(nächte);
        r.preisProNacht = 55.0;
        r.preis = 55.0 * nächte;
        r.nächte = nächte;
        if (anders)
            anders(r);
        return r;
    }
    static QList<int> ids(const SuchenFenster &f)
    {
        QList<int> l;
        for (int r = 2; r < f.Gitter().Rows(); ++r)
            l << f.Zelle(r, 29).toInt();
        return l;
    }
    static void tippen(SuchenFenster &f, int spalte, const QString &text)
    {
        f.Gitter().setCol(spalte);
        for (QChar ch : text)
            f.FilterTaste(ch.unicode());
    }
    static void wählen(SuchenFenster &f, const char *eintrag) { plat::findMenuEntry(&f, QString::fromUtf8(eintrag))->trigger(); }
    // The ID field of the file's data lines.
    QList<int> dateiIDs()
    {
        QList<int> l;
        const QStringList zeilen = dateiZeilen();
        for (qsizetype i = 2; i < zeilen.size(); ++i)
            l << zeilen[i].split(QLatin1Char(';')).value(29).toInt();
        return l;
    }
    QString exportMeldung() const
    {
        return QStringLiteral("Die Daten wurden exportiert nach ") + ListenDateiPfad() + QStringLiteral(".");
    }
};

TEST_F(Belegungsliste, FilterbeschreibungFelderUndZweiterLauf)
{
    SuchenFenster *f = frmSuchen::Instanz().Öffnen();
    ASSERT_NE(f, nullptr);
    tippen(*f, 12, QStringLiteral("Ber"));
    f->FilterTaste(13);
    tippen(*f, 8, QStringLiteral("Mü"));
    f->FilterTaste(13);
    ASSERT_EQ(ids(*f), QList<int>{müller});
    f->Gitter().setRow(2);
    antworten.answer(plat::vbOK);
    wählen(*f, "mnuDatenMitFilterExport");
    EXPECT_EQ(antworten.messageTexts(), QStringList{exportMeldung()});
    QStringList kopf = felder(1);
    EXPECT_EQ(kopf[30], QStringLiteral("Belegungsdaten"));
    EXPECT_EQ(kopf[31], QString());
    EXPECT_EQ(kopf[32], QStringLiteral("Gesetzte Filter: Nachname: Mü, Ort: Ber"));
    EXPECT_EQ(dateiZeilen().size(), 3);
    const QStringList m = felder(2);
    ASSERT_EQ(m.size(), 34);
    EXPECT_EQ(m[0], QStringLiteral("\"\""));
    EXPECT_EQ(m[1], QStringLiteral("Ja"));
    EXPECT_EQ(m[5], QStringLiteral("101"));
    EXPECT_EQ(m[7], QStringLiteral("Müller"));
    EXPECT_EQ(m[8], QString()) << "the guest's company never appears";
    EXPECT_EQ(m[11], QStringLiteral("Berlin"));
    EXPECT_EQ(m[29], QString::number(müller));
    EXPECT_EQ(m[33], QStringLiteral("0"));
    EXPECT_FALSE(gezeigt.size());

    // Without filters: every row, the invoice name and the children; a
    // second export writes the same rows.
    f->AlleFilterEntfernen(true);
    f->Gitter().setTopRow(4);
    antworten.answer(plat::vbOK).answer(plat::vbOK);
    wählen(*f, "mnuDatenMitFilterExport");
    const QByteArray erste = dateiBytes();
    wählen(*f, "mnuDatenMitFilterExport");
    EXPECT_EQ(dateiBytes(), erste);
    EXPECT_EQ(felder(1)[32], QString());
    EXPECT_EQ(dateiIDs(), (QList<int>{müller, schmidt, mühlen}));
    const QStringList s = felder(3);
    EXPECT_EQ(s[0], QStringLiteral("\"spät\""));
    EXPECT_EQ(s[8], QStringLiteral("Rechnungsträger"));
    EXPECT_EQ(s[22], QStringLiteral("\"spät\""));
    EXPECT_EQ(s[33], QStringLiteral("2"));
}

TEST_F(Belegungsliste, GetippterFilterDruckUndExport)
{
    SuchenFenster *f = frmSuchen::Instanz().Öffnen();
    ASSERT_NE(f, nullptr);
    tippen(*f, 8, QStringLiteral("Mü"));
    // The export writes the rows as last queried.
    antworten.answer(plat::vbOK);
    wählen(*f, "mnuDatenMitFilterExport");
    EXPECT_EQ(dateiIDs(), (QList<int>{müller, schmidt, mühlen}));
    EXPECT_EQ(felder(1)[32], QStringLiteral("Gesetzte Filter: Nachname: Mü"));
    // The print applies the filter row first.
    wählen(*f, "mnuÜbersDrucken");
    EXPECT_EQ(dateiIDs(), (QList<int>{mühlen, müller})) << "sorted by the current column";
    EXPECT_EQ(ids(*f), (QList<int>{mühlen, müller}));
    ASSERT_EQ(gezeigt, QStringList{env.workingFile(QStringLiteral("AusdruckErg.docx"))});
    EXPECT_EQ(antworten.messages().size(), 1);

    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        GTEST_SKIP() << "no word processor installed";
    const QString text = pdfText(env.workingFile(QStringLiteral("AusdruckErg.docx")));
    for (const QString &teil : {QStringLiteral("Belegungsdaten"), QStringLiteral("Gesetzte Filter: Nachname: Mü"),
                                QStringLiteral("Anna Müller"), QStringLiteral("Cora Mühlen"), QStringLiteral("Zimmer")})
        EXPECT_TRUE(text.contains(teil)) << teil.toStdString() << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Schmidt")));
}

TEST_F(Belegungsliste, GrößeUndLeereListe)
{
    for (int i = 0; i < 47; ++i)
        belegung(stay(2, 2, 10 + 3 * i, 1));
    SuchenFenster *f = frmSuchen::Instanz().Öffnen();
    ASSERT_NE(f, nullptr);
    // 50 rows without a question.
    antworten.answer(plat::vbOK);
    wählen(*f, "mnuDatenMitFilterExport");
    EXPECT_EQ(dateiZeilen().size(), 52);
    const QByteArray fünfzig = dateiBytes();
    // 51 rows ask, in print and export alike; Cancel writes nothing.
    belegung(stay(2, 2, 500, 1));
    f->AlleFilterEntfernen(true);
    antworten.answer(plat::vbCancel).answer(plat::vbCancel);
    wählen(*f, "mnuDatenMitFilterExport");
    wählen(*f, "mnuÜbersDrucken");
    EXPECT_EQ(dateiBytes(), fünfzig);
    EXPECT_TRUE(gezeigt.isEmpty());
    ASSERT_EQ(antworten.messages().size(), 3);
    for (int i : {1, 2}) {
        const plat::DialogRecord &m = antworten.messages()[i];
        EXPECT_EQ(m.text, QStringLiteral("Dieser Vorgang druckt 51 Datensätze. Vorgang fortsetzen?"));
        EXPECT_EQ(m.buttons, plat::Buttons::OKCancel);
        EXPECT_EQ(m.icon, plat::Icon::None);
        EXPECT_EQ(m.title, QStringLiteral("Daten drucken"));
    }
    antworten.answer(plat::vbOK).answer(plat::vbOK);
    wählen(*f, "mnuDatenMitFilterExport");
    EXPECT_EQ(dateiZeilen().size(), 53);
    frmSuchen::Instanz().Schließen();

    // An empty list.
    sql(QStringLiteral("DELETE FROM tblBelegung"));
    QFile::remove(ListenDateiPfad());
    f = frmSuchen::Instanz().Öffnen();
    ASSERT_NE(f, nullptr);
    antworten.clear();
    antworten.answer(plat::vbOK);
    wählen(*f, "mnuDatenMitFilterExport");
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, QStringLiteral("Keine Daten"));
    EXPECT_EQ(antworten.messages()[0].title, QStringLiteral("Daten drucken"));
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::None);
    EXPECT_FALSE(QFile::exists(ListenDateiPfad()));
}

TEST_F(Belegungsliste, AbreiseUndAnreiseDesTages)
{
    // Three departures on the 15th (mühlen and two more); two arrivals on
    // the 13th.
    belegung(stay(2, 1, 3, 2));
    belegung(stay(2, 2, 1, 4));
    SuchenFenster *f = frmSuchen::Instanz().Öffnen();
    ASSERT_NE(f, nullptr);
    const int alle = ids(*f).size();
    tippen(*f, 8, QStringLiteral("Schm"));
    f->FilterTaste(13);
    antworten.answerInput(QStringLiteral(" 15.5.26 "));
    wählen(*f, "mnuAbreisedruck");
    ASSERT_EQ(gezeigt, QStringList{env.workingFile(QStringLiteral("AusdruckErg.docx"))});
    ASSERT_EQ(dateiZeilen().size(), 5);
    const QStringList kopf = felder(1);
    EXPECT_EQ(kopf[30], QStringLiteral("Abreise"));
    EXPECT_EQ(kopf[31], QStringLiteral("am 15.5.26"));
    EXPECT_EQ(kopf[32], QString()) << "the views start from cleared filters";
    EXPECT_TRUE(dateiIDs().contains(mühlen));
    // Afterwards the display period in mode "Alle", without filters.
    EXPECT_EQ(f->Listenmodus(), QStringLiteral("Alle"));
    EXPECT_EQ(ids(*f).size(), alle);
    EXPECT_EQ(f->Zelle(1, 8), QString());
    EXPECT_EQ(f->Zelle(0, 0), QString::number(alle));

    // Cancel after the print entry: the reloaded period; after the export
    // entry the rows stay, with the filters cleared. Nothing is written.
    const QByteArray vorher = dateiBytes();
    tippen(*f, 8, QStringLiteral("Schm"));
    f->FilterTaste(13);
    antworten.answerInput(QString());
    wählen(*f, "mnuAbreisedruck");
    EXPECT_EQ(ids(*f).size(), alle);
    tippen(*f, 8, QStringLiteral("Schm"));
    f->FilterTaste(13);
    const QList<int> gefiltert = ids(*f);
    ASSERT_LT(gefiltert.size(), alle);
    antworten.answerInput(QString());
    wählen(*f, "mnuAbreiseExport");
    EXPECT_EQ(ids(*f), gefiltert);
    EXPECT_EQ(f->Zelle(1, 8), QString());
    EXPECT_EQ(dateiBytes(), vorher);

    // The arrivals' export.
    antworten.answerInput(QStringLiteral("13.05.2026")).answer(plat::vbOK);
    wählen(*f, "mnuAnreiseExport");
    EXPECT_EQ(dateiZeilen().size(), 4);
    EXPECT_EQ(felder(1)[30], QStringLiteral("Anreise"));
    EXPECT_EQ(felder(1)[31], QStringLiteral("am 13.05.2026"));
    EXPECT_EQ(antworten.messageTexts().last(), exportMeldung());
    EXPECT_EQ(f->Listenmodus(), QStringLiteral("Alle"));
    EXPECT_EQ(ids(*f).size(), alle);
}

TEST_F(Belegungsliste, GästeImHaus)
{
    SuchenFenster *f = frmSuchen::Instanz().Öffnen();
    ASSERT_NE(f, nullptr);
    // schmidt's stay covers today but is not checked in.
    antworten.answer(plat::vbOK);
    wählen(*f, "mnuGästeInHausExport");
    EXPECT_EQ(dateiIDs(), QList<int>{müller});
    const QStringList kopf = felder(1);
    EXPECT_EQ(kopf[30], QStringLiteral("Alle Gäste im Haus"));
    EXPECT_EQ(kopf[31], QStringLiteral("Datum: 10.05.2026"));
    EXPECT_EQ(f->Listenmodus(), QStringLiteral("Alle"));
    EXPECT_EQ(ids(*f).size(), 3);

    // More than 50 guests in the house: the size question in the export too.
    for (int i = 0; i < 50; ++i)
        belegung(stay(2, 2, -1, 2, [](Reservierung &r) { r.checked = true; }));
    antworten.answer(plat::vbCancel);
    wählen(*f, "mnuGästeInHausExport");
    EXPECT_EQ(antworten.messageTexts().last(), QStringLiteral("Dieser Vorgang druckt 51 Datensätze. Vorgang fortsetzen?"));
    EXPECT_EQ(dateiIDs(), QList<int>{müller});
    // The print: no filter description even with a filter typed.
    tippen(*f, 8, QStringLiteral("Mü"));
    antworten.answer(plat::vbOK);
    wählen(*f, "mnuAlleGästeImHausDruck");
    EXPECT_EQ(dateiZeilen().size(), 53);
    EXPECT_EQ(felder(1)[32], QString());
    EXPECT_EQ(gezeigt, QStringList{env.workingFile(QStringLiteral("AusdruckErg.docx"))});
}

} // namespace
