// The reservation list's statements: the period limits, the filters with
// their Null rules and bound values, the order, the modes and the billing
// state.
#include "main/lists/reservierungsabfrage.h"

#include "tests/lists/listen_support.h"

#include "platform/core/vbdate.h"

using namespace stavenor;
using namespace listentest;

namespace {

TEST(Reservierungsliste, PeriodeUndGrenze)
{
    const QStringList e = AnzeigeEinträge();
    ASSERT_EQ(e.size(), 27);
    EXPECT_EQ(e.at(0), QStringLiteral("Alle"));
    EXPECT_EQ(e.at(4), QStringLiteral("4 Wochen"));
    EXPECT_EQ(e.at(5), QStringLiteral("1 Monat"));
    EXPECT_EQ(e.at(16), QStringLiteral("12 Monate"));
    EXPECT_EQ(e.at(17), QStringLiteral("1 Jahr"));
    EXPECT_EQ(e.at(26), QStringLiteral("10 Jahre"));
    EXPECT_FALSE(AnzeigeGrenze(0, QDate(2026, 3, 15)));
    const struct {
        int index;
        QDate heute, grenze;
    } fälle[] = {
        {1, QDate(2026, 3, 15), QDate(2026, 3, 8)},   {4, QDate(2026, 3, 15), QDate(2026, 2, 15)},
        {5, QDate(2026, 3, 31), QDate(2026, 2, 28)},  {17, QDate(2024, 2, 29), QDate(2023, 2, 28)},
        {26, QDate(2026, 3, 15), QDate(2016, 3, 15)},
    };
    for (const auto &f : fälle)
        EXPECT_EQ(AnzeigeGrenze(f.index, f.heute), f.grenze) << f.index;
}

class Abfrage : public ListenTest {
protected:
    void SetUp() override
    {
        ListenTest::SetUp();
        zimmer(1, QStringLiteral("101"));
        zimmer(2, QStringLiteral("102"));
        adresse(1, QStringLiteral("Anna"), QStringLiteral("Müller"));
        adresse(2, QStringLiteral("Bert"), QStringLiteral("müller"));
        adresse(3, QStringLiteral("Carl"), QStringLiteral("Mueller"));
        adresse(4, QStringLiteral("Dora"), QStringLiteral("Ober"));
        adresse(5, QStringLiteral("Emil"), QString());
    }

    Reservierung voll(int gast, const QDate &von, int nächte)
    {
        Reservierung r;
        r.gast = gast;
        r.von = von;
        r.bis = von.addDays(nächte);
        r.preisProNacht = 55.0;
        r.preis = 55.0 * nächte;
        r.nächte = nächte;
        return r;
    }

    // The steps of the engine's plan for a statement, joined by " / ".
    static QString abfrageplan(const QString &sql, const QVariantList &werte = {})
    {
        plat::db::Recordset plan = Hauptdatenbank.openRecordset(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, werte);
        QStringList schritte;
        for (; !plan.eof(); plan.moveNext())
            schritte << plan.value(3).toString();
        return schritte.join(QStringLiteral(" / "));
    }

    // The IDs (column 29) of the filtered list.
    QList<int> ids(const ListenFilter &f)
    {
        const ListenAnweisung a = GefilterteListe(f);
        plat::db::Recordset rs = Hauptdatenbank.openRecordset(a.sql, a.werte);
        QList<int> l;
        for (; !rs.eof(); rs.moveNext())
            l << rs.value(28).toInt();
        return l;
    }
    QList<int> mit(int spalte, const QString &text, int sortierung = 0)
    {
        ListenFilter f;
        f.texte = QStringList(28, QString());
        f.texte[spalte - 1] = text;
        f.spalte = sortierung;
        f.modus = QStringLiteral("Alle");
        f.anzeigeText = QStringLiteral("Alle");
        f.heute = kHeute;
        return ids(f);
    }
};

TEST_F(Abfrage, FilterDerSpalten)
{
    Reservierung r1 = voll(1, QDate(2010, 5, 1), 2);
    r1.frühstück = true;
    const int a = belegung(r1);
    Reservierung r2 = voll(2, QDate(2010, 4, 30), 1);
    r2.preisProNacht = 120.5;
    r2.preis = 120.5;
    const int b = belegung(r2);
    const int c = belegung(voll(3, QDate(2011, 5, 1), 3));
    const int d = belegung(voll(4, QDate(2010, 5, 2), 1));
    sql(QStringLiteral("UPDATE tblBelegung SET BelegNummer_eigen = ? WHERE ID = ?"), {QStringLiteral("A-0123"), a});
    sql(QStringLiteral("UPDATE tblBelegung SET BelegNummer_eigen = ? WHERE ID = ?"), {QStringLiteral("B-9912"), c});

    EXPECT_EQ(mit(8, QStringLiteral("mü")), (QList<int>{b, a}));
    EXPECT_EQ(mit(8, QStringLiteral("%er"), 8).size(), 4);
    EXPECT_EQ(mit(2, QStringLiteral("12")), (QList<int>{a, c}));
    EXPECT_EQ(mit(5, QStringLiteral("n")), (QList<int>{b, d, c}));
    EXPECT_EQ(mit(5, QStringLiteral("Ja")), (QList<int>{a}));
    EXPECT_EQ(mit(5, QStringLiteral("x")).size(), 4);
    EXPECT_EQ(mit(18, QStringLiteral("<1.5.2010")), (QList<int>{b}));
    EXPECT_EQ(mit(18, QStringLiteral(">1.5.2010")), (QList<int>{d, c}));
    EXPECT_EQ(mit(18, QStringLiteral("1.5.2010")), (QList<int>{a}));
    EXPECT_TRUE(mit(18, QStringLiteral("<abc")).isEmpty());
    EXPECT_EQ(mit(18, QStringLiteral("01.05")), (QList<int>{a, c}));
    EXPECT_EQ(mit(26, QStringLiteral("120,5")), (QList<int>{b}));
    EXPECT_EQ(mit(25, QStringLiteral("55")), (QList<int>{a, d, c}));
    EXPECT_TRUE(mit(24, QStringLiteral("a\"; --")).isEmpty());
    EXPECT_TRUE(mit(24, QStringLiteral("a'; DROP TABLE tblBelegung; --")).isEmpty());
    EXPECT_EQ(wert(QStringLiteral("SELECT count(*) FROM tblBelegung")).toInt(), 4);
    // Ordered by the last name in column 8, by arrival in column 0.
    const QList<int> nachName = mit(8, QString(), 8);
    ASSERT_EQ(nachName.size(), 4);
    EXPECT_EQ(nachName.first(), c);
    EXPECT_EQ(nachName.last(), d);
    EXPECT_EQ(mit(8, QString(), 0), (QList<int>{b, a, d, c}));
}

TEST_F(Abfrage, NullRegelnUndUngefilterteListe)
{
    // Empty values that pass the empty filters: a guest without last name
    // and town, no booking type row, no remark, no guest count.
    zimmer(3, QStringLiteral("x"));
    sql(QStringLiteral("UPDATE tbZimmernummern SET NeueNummer = NULL WHERE Zimmernummer = 3"));
    Reservierung leer = voll(5, QDate(2026, 5, 1), 2);
    leer.art = 9;
    leer.gäste = QVariant();
    const int offen = belegung(leer);
    const int voll1 = belegung(voll(1, QDate(2026, 5, 2), 2));
    // Empty values that never pass.
    QList<int> fehlt;
    for (int i = 0; i < 5; ++i) {
        Reservierung r = voll(1, QDate(2026, 5, 3 + i), 2);
        switch (i) {
        case 0: r.zimmer = 3; break; // no room designation
        case 1: break; // the short info emptied below
        case 2: r.preisProNacht = QVariant(); break;
        case 3: r.preis = QVariant(); break;
        case 4: r.nächte = QVariant(); break;
        }
        fehlt << belegung(r);
    }
    sql(QStringLiteral("UPDATE tblBelegung SET Kürzel = NULL WHERE ID = ?"), {fehlt[1]});
    // Without room row or address a reservation is in no list.
    Reservierung ohneZimmer = voll(1, QDate(2026, 5, 4), 2);
    ohneZimmer.zimmer = 9;
    belegung(ohneZimmer);
    belegung(voll(77, QDate(2026, 5, 4), 2));

    EXPECT_EQ(mit(1, QString()), (QList<int>{offen, voll1}));
    const ListenAnweisung u = UngefilterteListe(0, kHeute);
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(u.sql, u.werte);
    QList<int> l;
    for (; !rs.eof(); rs.moveNext())
        l << rs.value(28).toInt();
    EXPECT_EQ(l, (QList<int>{offen, voll1} + fehlt));
}

TEST_F(Abfrage, PeriodeUndModi)
{
    const int tag21 = belegung(voll(1, kHeute.addDays(-23), 2));
    const int tag22 = belegung(voll(2, kHeute.addDays(-24), 2));
    Reservierung geparkt = voll(3, kHeute.addDays(-1), 1);
    geparkt.geparkt = true;
    const int g = belegung(geparkt);
    Reservierung angebot = voll(4, kHeute.addDays(-1), 1);
    angebot.art = 2;
    belegung(angebot);
    const int heute = belegung(voll(1, kHeute.addDays(-1), 1));

    const ListenAnweisung u = UngefilterteListe(3, kHeute);
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(u.sql, u.werte);
    QList<int> l;
    for (; !rs.eof(); rs.moveNext())
        l << rs.value(28).toInt();
    EXPECT_TRUE(l.contains(tag21));
    EXPECT_FALSE(l.contains(tag22));

    ListenFilter f;
    f.modus = QStringLiteral("Abreise");
    f.datumMerken = plat::CStr(kHeute);
    f.anzeigeText = QStringLiteral("Alle");
    f.heute = kHeute;
    EXPECT_EQ(ids(f), (QList<int>{heute}));
    f.anzeigeText = QStringLiteral("3 Wochen");
    f.anzeigeIndex = 3;
    f.datumMerken = plat::CStr(kHeute.addDays(-22));
    EXPECT_TRUE(ids(f).isEmpty());
    f.modus = QStringLiteral("Alle");
    EXPECT_TRUE(ids(f).contains(g));
    EXPECT_FALSE(ids(f).contains(tag22));
    EXPECT_TRUE(KeineDaten(GefilterteListe(ListenFilter{{QStringLiteral("x")}, 0, {}, {}, QStringLiteral("Alle"), 0, kHeute})));
}

TEST_F(Abfrage, Abrechnungsstatus)
{
    sql(QStringLiteral("INSERT INTO tbBelegArten (BelegungsID, BelegungsArt) VALUES (3, 'Belegt')"));
    struct Fall {
        int abgerechnet;
        bool gelöscht;
        QVariant art;
        QVariantList posten;
        QString abg;
    };
    const QVariant kein;
    const Fall fälle[] = {
        {0, false, 3, {}, QStringLiteral("Nein")},
        {1, false, 3, {QStringLiteral("Warten")}, QStringLiteral("Nein")},
        {1, false, 3, {QStringLiteral("Ja"), kein}, QStringLiteral("Ja")},
        {2, false, 3, {}, QStringLiteral("Ja")},
        {0, true, 3, {}, QStringLiteral("Ja")},
        {0, false, 2, {}, QStringLiteral("Ja")},
        {0, false, 2, {QStringLiteral("Nein")}, QStringLiteral("Nein")},
        {0, false, 9, {QStringLiteral("Nein")}, QStringLiteral("Ja")},
    };
    QList<int> ids;
    for (const Fall &f : fälle) {
        Reservierung r = voll(1, kHeute, 1);
        r.art = f.art;
        r.geparkt = f.gelöscht;
        r.abg = QStringLiteral("x");
        const int id = belegung(r);
        sql(QStringLiteral("UPDATE tblBelegung SET Abgerechnet = ? WHERE ID = ?"), {f.abgerechnet, id});
        for (const QVariant &po : f.posten)
            sql(QStringLiteral("INSERT INTO tbRePosten (IDBelegung, AbgerechnetPo) VALUES (?, ?)"), {id, po});
        ids << id;
    }
    AbrechnungsstatusAktualisieren();
    for (int i = 0; i < ids.size(); ++i)
        EXPECT_EQ(wert(QStringLiteral("SELECT Abg_Temp FROM tblBelegung WHERE ID = ?"), {ids[i]}).toString(),
                  fälle[i].abg)
            << i;
    EXPECT_FALSE(Hauptdatenbank.inTransaction());
    // Run again with nothing to change (a row written in between), it writes
    // no row; with nothing written in between, it does not even run.
    sql(QStringLiteral("UPDATE tblBelegung SET Info = 'y' WHERE ID = ?"), {ids[0]});
    AbrechnungsstatusAktualisieren();
    EXPECT_EQ(Hauptdatenbank.recordsAffected(), 0);
    sql(QStringLiteral("UPDATE tblBelegung SET Abg_Temp = 'x' WHERE ID = ?"), {ids[0]});
    AbrechnungsstatusAktualisieren();
    EXPECT_EQ(Hauptdatenbank.recordsAffected(), 1);
    const QString stand = Hauptdatenbank.changeStamp();
    AbrechnungsstatusAktualisieren();
    EXPECT_EQ(Hauptdatenbank.changeStamp(), stand);

    // Every reservation's items are looked up by the reservation, their
    // billed marks read from the index alone.
    const QString plan = abfrageplan(AbrechnungsstatusAnweisung());
    EXPECT_TRUE(plan.contains(QStringLiteral("SEARCH tbRePosten USING COVERING INDEX"))) << plan.toStdString();
}

TEST_F(Abfrage, GästeImHausÜberDenIndexDerAnmeldungInZimmerfolge)
{
    Reservierung zwei = voll(1, kHeute.addDays(-1), 3);
    zwei.zimmer = 2;
    zwei.checked = true;
    const int inZwei = belegung(zwei);
    Reservierung eins = voll(2, kHeute.addDays(-2), 4);
    eins.checked = true;
    const int inEins = belegung(eins);
    belegung(voll(3, kHeute, 2));
    Reservierung geparkt = voll(4, kHeute, 1);
    geparkt.checked = true;
    geparkt.geparkt = true;
    belegung(geparkt);

    ListenFilter f;
    f.modus = QStringLiteral("AlleMitChecked");
    f.anzeigeText = QStringLiteral("Alle");
    f.heute = kHeute;
    EXPECT_EQ(ids(f), (QList<int>{inEins, inZwei}));

    // The few checked-in rows among all stays are found through the index of
    // the check-in mark, not by walking every reservation.
    const ListenAnweisung a = GefilterteListe(f);
    const QString plan = abfrageplan(a.sql, a.werte);
    EXPECT_TRUE(plan.contains(QStringLiteral("SEARCH tblBelegung USING INDEX tblBelegung.Checked"))) << plan.toStdString();
}

} // namespace
