// The plan's period query: which reservations it reads, in which order,
// through which index, and how one bad row is handled.
#include "tests/plan/plan_support.h"

#include <algorithm>

using namespace stavenor;
using namespace plantest;

namespace {

// The reservations of a period as one statement reads them: every row that
// arrives from the earliest to the latest arrival and leaves on or after
// the earliest departure.
const QString kZeitraum = QStringLiteral(
    "SELECT tblBelegung.ID, tblBelegung.Zimmernummer, tblBelegung.Von, tblBelegung.Bis, tblBelegung.Kürzel "
    "FROM tblBelegung "
    "WHERE tblBelegung.Von >= ? AND tblBelegung.Von <= ? AND tblBelegung.Bis >= ?");

class AbfrageTest : public PlanTest {
protected:
    void SetUp() override
    {
        PlanTest::SetUp();
        zimmerAnlegen(4);
    }

    QList<int> gelesen(int tage = 28)
    {
        QList<int> ids;
        for (const PlanReservierung &r : PlanBelegungenLesen(db(), tag(0), tage))
            ids << r.lnIdBelegung;
        return ids;
    }
};

TEST_F(AbfrageTest, DieAnreisenKommenAusDemAnreiseIndexAllein)
{
    plat::db::Recordset plan =
        db().openRecordset(QStringLiteral("EXPLAIN QUERY PLAN ") + PlanAnreisezeilen(), {tag(-100), tag(28)});
    QStringList schritte;
    for (; !plan.eof(); plan.moveNext())
        schritte << plan.value(3).toString();
    // A search of the arrival index bounded on both sides, without the table.
    EXPECT_EQ(schritte, QStringList{QStringLiteral("SEARCH tblBelegung USING COVERING INDEX tblBelegung.Von "
                                                   "(Von>? AND Von<?)")});
}

TEST_F(AbfrageTest, DieLangenAufenthalteKommenÜberIhreZeilen)
{
    plat::db::Recordset plan =
        db().openRecordset(QStringLiteral("EXPLAIN QUERY PLAN ") + PlanLangeZeilen(),
                           {QStringLiteral("[1,2]"), tag(-400), tag(28), tag(-19), tag(28)});
    QStringList schritte;
    for (; !plan.eof(); plan.moveNext())
        schritte << plan.value(3).toString();
    const QString alle = schritte.join(QStringLiteral(" / "));
    EXPECT_TRUE(alle.contains(QStringLiteral("USING INTEGER PRIMARY KEY (rowid=?)"))) << alle.toStdString();
    EXPECT_FALSE(alle.contains(QStringLiteral("SCAN tblBelegung"))) << alle.toStdString();
}

// With long stays stored, the query reads the same rows as the search
// through the arrival index as wide as the longest stay: stays of every
// length around the bounds, dates with times and zones, and dates that are
// not plainly dates.
TEST_F(AbfrageTest, MitLangenAufenthaltenWirdDasselbeGelesen)
{
    const QDateTime anfang = tag(0);
    const int tage = 28;
    int zimmer = 0;
    for (int länge : {1, 5, 10, 11, 12, 13, 14, 15, 16, 17, 20, 40, 150}) {
        for (int ende = -9; ende <= 0; ++ende)
            belegung({.zimmer = 1 + zimmer++ % 4, .von = -5 + ende - länge, .bis = -5 + ende});
        belegung({.zimmer = 1 + zimmer++ % 4, .von = tage - länge / 2, .bis = tage + länge});
    }
    // Days without time, times of day on the dates of a few of them, a zone
    // on a few others, and dates that are no dates.
    const QList<int> ids = [&] {
        QList<int> l;
        plat::db::Recordset rs = db().openRecordset(QStringLiteral("SELECT ID FROM tblBelegung ORDER BY ID"));
        for (; !rs.eof(); rs.moveNext())
            l << rs.value(0).toInt();
        return l;
    }();
    sql(QStringLiteral("UPDATE tblBelegung SET Von = substr(Von, 1, 10) WHERE julianday(Bis) - julianday(Von) = ?"),
        {kKurzerAufenthalt});
    for (int i = 0; i < ids.size(); i += 7)
        sql(QStringLiteral("UPDATE tblBelegung SET Von = substr(Von, 1, 10) || ' 23:59:59', Bis = substr(Bis, 1, 10) "
                           "|| ' 00:00:01' WHERE ID = ?"),
            {ids[i]});
    for (int i = 2; i < ids.size(); i += 9)
        sql(QStringLiteral("UPDATE tblBelegung SET Bis = substr(Bis, 1, 10) || 'T00:00:01+13:00' WHERE ID = ?"),
            {ids[i]});
    for (int i = 3; i < ids.size(); i += 11)
        sql(QStringLiteral("UPDATE tblBelegung SET Von = substr(Von, 1, 10) || 'x' WHERE ID = ?"), {ids[i]});
    for (int i = 5; i < ids.size(); i += 13)
        sql(QStringLiteral("UPDATE tblBelegung SET Bis = substr(Bis, 1, 4) || '-99-99' WHERE ID = ?"), {ids[i]});

    // The rows of the one wide search, by the plain statement, whose dates
    // read as dates (the others are named, not read).
    const QDate start = anfang.date();
    const QDateTime ende(start.addDays(tage), QTime(0, 0));
    const QDateTime abreiseAb(start.addDays(-5), QTime(0, 0));
    const QDateTime anreiseAb = abreiseAb.addDays(-LängsterAufenthalt(db()));
    ASSERT_GT(LängsterAufenthalt(db()), kKurzerAufenthalt);
    QList<int> erwartet;
    int unlesbar = 0;
    plat::db::Recordset rs = db().openRecordset(kZeitraum, {anreiseAb, ende, abreiseAb});
    for (; !rs.eof(); rs.moveNext()) {
        if (rs.value(2).typeId() == QMetaType::QDateTime && rs.value(3).typeId() == QMetaType::QDateTime)
            erwartet << rs.value(0).toInt();
        else
            ++unlesbar;
    }
    std::sort(erwartet.begin(), erwartet.end());
    ASSERT_GT(erwartet.size(), 20);
    ASSERT_GT(unlesbar, 2);

    QString fehler;
    QList<int> gelesen;
    for (const PlanReservierung &r : PlanBelegungenLesen(db(), anfang, tage, &fehler))
        gelesen << r.lnIdBelegung;
    EXPECT_EQ(gelesen, erwartet);
    EXPECT_FALSE(fehler.isEmpty());
}

// Period after period, moved forwards and back, with writes in between by
// this workstation, by another one and inside a transaction: each reading
// gives what the one statement gives at that moment, though the rows read
// before are kept while nothing is written.
TEST_F(AbfrageTest, ZeitraumNachZeitraumWirdGelesenWasDieAbfrageLiest)
{
    int zimmer = 0;
    for (int von = -60; von < 90; von += 3)
        belegung({.zimmer = 1 + zimmer++ % 4, .von = von, .bis = von + 1 + (von / 3) % 4});
    belegung({.zimmer = 1, .von = -200, .bis = 40}); // longer than a short stay
    // Departures around the day that the earliest departure passes, not
    // all of them plain date texts: a time of day, no time, a zone, no date,
    // a number, bytes, none.
    const QList<QPair<int, QString>> abreisen = {
        {belegung({.zimmer = 2, .von = -17, .bis = -14}), QStringLiteral("'%1 23:59:59'")},
        {belegung({.zimmer = 2, .von = -17, .bis = -14}), QStringLiteral("'%1'")},
        {belegung({.zimmer = 2, .von = -16, .bis = -14}), QStringLiteral("'%1T00:00:01+13:00'")},
        {belegung({.zimmer = 3, .von = -16, .bis = -14}), QStringLiteral("'%1 kaputt'")},
        {belegung({.zimmer = 3, .von = -16, .bis = -14}), QStringLiteral("20270215")},
        {belegung({.zimmer = 4, .von = -15, .bis = -14}), QStringLiteral("CAST('%1 00:00:00' AS BLOB)")},
        {belegung({.zimmer = 4, .von = -15, .bis = -14}), QStringLiteral("NULL")},
    };
    for (const auto &[id, ausdruck] : abreisen)
        sql(QStringLiteral("UPDATE tblBelegung SET Bis = %1 WHERE ID = ?")
                .arg(ausdruck.arg(kS.addDays(-14).toString(Qt::ISODate))),
            {id});

    // What the one statement reads for the period from `start`: the ID,
    // departure and short info of each row whose dates are dates, and
    // whether a row could not be read.
    const int tage = 28;
    auto erwartet = [&](int start) {
        const QDateTime abreiseAb = tag(start - 5);
        const QDateTime anreiseAb = abreiseAb.addDays(-LängsterAufenthalt(db()));
        QStringList zeilen;
        bool unlesbar = false;
        plat::db::Recordset rs = db().openRecordset(kZeitraum + QStringLiteral(" ORDER BY tblBelegung.ID"),
                                                    {anreiseAb, tag(start + tage), abreiseAb});
        for (; !rs.eof(); rs.moveNext()) {
            if (rs.value(2).typeId() != QMetaType::QDateTime || rs.value(3).typeId() != QMetaType::QDateTime) {
                unlesbar = true;
                continue;
            }
            zeilen << QStringLiteral("%1 %2 %3")
                          .arg(rs.value(0).toInt())
                          .arg(rs.value(3).toDateTime().toString(Qt::ISODate))
                          .arg(rs.value(4).toString());
        }
        return std::make_pair(zeilen, unlesbar);
    };
    auto gelesenAb = [&](int start) {
        QString fehler;
        QStringList zeilen;
        for (const PlanReservierung &r : PlanBelegungenLesen(db(), tag(start), tage, &fehler))
            zeilen << QStringLiteral("%1 %2 %3").arg(r.lnIdBelegung).arg(r.dtmBis.toString(Qt::ISODate)).arg(r.sKuerzel);
        return std::make_pair(zeilen, !fehler.isEmpty());
    };

    plat::db::Database andere = plat::db::Database::open(db().name(), plat::db::passwordConnect());
    const int verschoben = belegung({.zimmer = 1, .von = 45, .bis = 47});
    int start = -20;
    int bisher = 0;
    for (const int schritt : {0, 1, 1, 2, 1, -6, 3, 0, 14, -30, 1, 1, 9, 20, -7, 1, 1, 40, -45, 1}) {
        start += schritt;
        ++bisher;
        SCOPED_TRACE(testing::Message() << "Schritt " << bisher << ", ab Tag " << start);
        switch (bisher) {
        case 4: // this workstation moves a stay into the period and renames one
            sql(QStringLiteral("UPDATE tblBelegung SET Von = ?, Bis = ? WHERE ID = ?"),
                {tag(start + 2), tag(start + 4), verschoben});
            sql(QStringLiteral("UPDATE tblBelegung SET Kürzel = 'Neu' WHERE ID = (SELECT min(ID) FROM tblBelegung "
                               "WHERE Von >= ?)"),
                {tag(start)});
            break;
        case 8: // another one shortens a stay, removes one and adds one
            andere.execute(QStringLiteral("UPDATE tblBelegung SET Bis = ? WHERE ID = ?"), {tag(start - 6), verschoben});
            andere.execute(QStringLiteral("DELETE FROM tblBelegung WHERE ID = (SELECT max(ID) FROM tblBelegung "
                                          "WHERE Von >= ? AND Von < ?)"),
                           {tag(start), tag(start + 10)});
            andere.execute(QStringLiteral("INSERT INTO tblBelegung (Zimmernummer, Von, Bis, Kürzel) VALUES (2, ?, ?, "
                                          "'Fremd')"),
                           {tag(start + 1), tag(start + 3)});
            break;
        case 12: // a departure of the one form moves to just before the bound
            andere.execute(QStringLiteral("UPDATE tblBelegung SET Bis = ? WHERE ID = (SELECT min(ID) FROM "
                                          "tblBelegung WHERE Bis = ?)"),
                           {tag(start - 5).addSecs(-1), tag(start - 5)});
            break;
        case 16: // inside a transaction, and after its rollback
            db().beginTrans();
            sql(QStringLiteral("UPDATE tblBelegung SET Bis = ? WHERE ID = ?"), {tag(start + 20), verschoben});
            EXPECT_EQ(gelesenAb(start), erwartet(start));
            db().rollback();
            break;
        default:
            break;
        }
        EXPECT_EQ(gelesenAb(start), erwartet(start));
    }
    andere.close();
}

TEST_F(AbfrageTest, GelesenWirdWasDenZeitraumBerührtInIDReihenfolge)
{
    const int später = belegung({.zimmer = 2, .von = 3, .bis = 6});
    const int früher = belegung({.zimmer = 1, .von = 1, .bis = 2});
    const int vorher = belegung({.zimmer = 1, .von = -30, .bis = -6});
    const int geradeNoch = belegung({.zimmer = 1, .von = -9, .bis = -5});
    const int amEnde = belegung({.zimmer = 3, .von = 28, .bis = 30});
    const int danach = belegung({.zimmer = 3, .von = 29, .bis = 31});
    const int geparkt = belegung({.zimmer = QVariant(), .von = 2, .bis = 3, .geloescht = true});

    const QList<int> ids = gelesen();
    EXPECT_EQ(ids, (QList<int>{später, früher, geradeNoch, amEnde, geparkt}));
    EXPECT_FALSE(ids.contains(vorher));
    EXPECT_FALSE(ids.contains(danach));
}

TEST_F(AbfrageTest, EinLangerAufenthaltWirdAuchLangeNachSeinerAnreiseGelesen)
{
    const int lang = belegung({.zimmer = 1, .von = -400, .bis = 10});
    belegung({.zimmer = 2, .von = -3, .bis = 2});
    EXPECT_TRUE(gelesen().contains(lang));

    // The longest stay is kept; a longer one added since, and one made
    // longer through the same connection, are read all the same.
    const int länger = belegung({.zimmer = 3, .von = -900, .bis = 5});
    EXPECT_TRUE(gelesen().contains(länger));
    const int kurz = belegung({.zimmer = 4, .von = -2, .bis = -1});
    sql(QStringLiteral("UPDATE tblBelegung SET Von = ? WHERE ID = ?"), {tag(-2000), kurz});
    sql(QStringLiteral("UPDATE tblBelegung SET Bis = ? WHERE ID = ?"), {tag(3), kurz});
    EXPECT_TRUE(gelesen().contains(kurz));
}

TEST_F(AbfrageTest, EinAufenthaltDenEinAndererArbeitsplatzVerlängertWirdSofortGelesen)
{
    const int kurz = belegung({.zimmer = 1, .von = -12, .bis = -10});
    belegung({.zimmer = 2, .von = -4, .bis = 2});
    // Read once, so that the longest stay of six nights is kept.
    EXPECT_FALSE(gelesen().contains(kurz));

    // Another workstation's connection to the same file stretches the short
    // stay far beyond the longest one into the period.
    plat::db::Database andere = plat::db::Database::open(db().name(), plat::db::passwordConnect());
    andere.execute(QStringLiteral("UPDATE tblBelegung SET Von = ?, Bis = ? WHERE ID = ?"), {tag(-300), tag(4), kurz});
    andere.close();
    EXPECT_TRUE(gelesen().contains(kurz));
}

TEST_F(AbfrageTest, NebenLangenAufenthaltenWirdEinVonEinemAnderenArbeitsplatzVerlängerterGelesen)
{
    belegung({.zimmer = 1, .von = -200, .bis = -150});
    const int kurz = belegung({.zimmer = 2, .von = -12, .bis = -10});
    // Read once, so that the long stays are kept.
    EXPECT_FALSE(gelesen().contains(kurz));

    plat::db::Database andere = plat::db::Database::open(db().name(), plat::db::passwordConnect());
    andere.execute(QStringLiteral("UPDATE tblBelegung SET Von = ?, Bis = ? WHERE ID = ?"), {tag(-40), tag(4), kurz});
    andere.close();
    EXPECT_TRUE(gelesen().contains(kurz));
}

// The guests' names are those a join of the reservations with the addresses
// gives, whatever the stored guest number holds.
TEST_F(AbfrageTest, DieGastnamenSindDieDerAdressen)
{
    sql(QStringLiteral("INSERT INTO Address (ID, FirstName, LastName) VALUES (2, 'Bruno', NULL), (3, NULL, NULL), "
                       "(4, 'Ölf', 'Übel')"));
    for (const QVariant &gast : {QVariant(1), QVariant(2), QVariant(3), QVariant(4), QVariant(1), QVariant(99),
                                 QVariant(), QVariant(2.5), QVariant(4.0), QVariant(QStringLiteral("4"))})
        belegung({.von = 1, .bis = 3, .gast = gast});
    QList<QStringList> erwartet;
    plat::db::Recordset rs = db().openRecordset(
        QStringLiteral("SELECT Address.FirstName, Address.LastName FROM tblBelegung LEFT JOIN Address ON "
                       "tblBelegung.GastID = Address.ID ORDER BY tblBelegung.ID"));
    for (; !rs.eof(); rs.moveNext())
        erwartet << QStringList{rs.value(0).toString(), rs.value(1).toString()};
    ASSERT_EQ(erwartet.size(), 10);

    // Twice: from the addresses and from what the first reading kept.
    for (int mal = 0; mal < 2; ++mal) {
        SCOPED_TRACE(mal);
        QList<QStringList> namen;
        for (const PlanReservierung &r : PlanBelegungenLesen(db(), tag(0), 28))
            namen << QStringList{r.sVorname, r.sNachname};
        EXPECT_EQ(namen, erwartet);
    }
    EXPECT_EQ(erwartet[3], (QStringList{QStringLiteral("Ölf"), QStringLiteral("Übel")}));
    EXPECT_EQ(erwartet[8], erwartet[3]);
}

// A name changed since the last reading, by this workstation, inside its
// transaction or by another one, is the name read next.
TEST_F(AbfrageTest, EinGeänderterGastnameWirdBeimNächstenLesenGelesen)
{
    belegung({.von = 1, .bis = 3, .gast = 1});
    const auto nachname = [&] {
        const std::vector<PlanReservierung> liste = PlanBelegungenLesen(db(), tag(0), 28);
        return liste.size() == 1 ? liste[0].sNachname : QStringLiteral("?");
    };
    EXPECT_EQ(nachname(), QStringLiteral("Adler"));

    sql(QStringLiteral("UPDATE Address SET LastName = 'Amsel' WHERE ID = 1"));
    EXPECT_EQ(nachname(), QStringLiteral("Amsel"));

    plat::db::Database andere = plat::db::Database::open(db().name(), plat::db::passwordConnect());
    andere.execute(QStringLiteral("UPDATE Address SET LastName = 'Auerhahn' WHERE ID = 1"));
    andere.close();
    EXPECT_EQ(nachname(), QStringLiteral("Auerhahn"));

    db().beginTrans();
    sql(QStringLiteral("UPDATE Address SET LastName = 'Elster' WHERE ID = 1"));
    EXPECT_EQ(nachname(), QStringLiteral("Elster"));
    db().rollback();
    EXPECT_EQ(nachname(), QStringLiteral("Auerhahn"));

    // An address that another workstation adds for a guest without one.
    belegung({.von = 1, .bis = 3, .gast = 7});
    EXPECT_EQ(PlanBelegungenLesen(db(), tag(0), 28).at(1).sNachname, QString());
    andere = plat::db::Database::open(db().name(), plat::db::passwordConnect());
    andere.execute(QStringLiteral("INSERT INTO Address (ID, FirstName, LastName) VALUES (7, 'Gerd', 'Gans')"));
    andere.close();
    EXPECT_EQ(PlanBelegungenLesen(db(), tag(0), 28).at(1).sNachname, QStringLiteral("Gans"));
}

TEST_F(AbfrageTest, LeereFelderWerdenZuLeerenWertenUndUnbekanntesBleibtLesbar)
{
    const int id = belegung({.zimmer = QVariant(), .von = 1, .bis = 3, .art = QVariant(), .geloescht = QVariant(),
                             .checked = QVariant(), .gast = QVariant(), .gaeste = QVariant(), .kuerzel = QVariant()});
    const std::vector<PlanReservierung> liste = PlanBelegungenLesen(db(), tag(0), 28);
    ASSERT_EQ(liste.size(), 1u);
    const PlanReservierung &r = liste[0];
    EXPECT_EQ(r.lnIdBelegung, id);
    EXPECT_EQ(r.ZiNr, 0);
    EXPECT_FALSE(r.ArtBekannt);
    EXPECT_FALSE(r.bGelöscht);
    EXPECT_FALSE(r.Check);
    EXPECT_EQ(r.lnIDAdresse, 0);
    EXPECT_EQ(r.lnIdAdrRechnung, 0);
    EXPECT_EQ(r.iAnzGaeste, 0);
    EXPECT_EQ(r.BElegDiff, 0);
    EXPECT_EQ(r.sVorname, QString());
    EXPECT_EQ(r.sNachname, QString());
    EXPECT_EQ(r.sKuerzel, QString());
    EXPECT_FALSE(r.BAngebot);
}

TEST_F(AbfrageTest, ZimmerbezeichnungGästedifferenzUndBelegungsartKommenAusIhrenTabellen)
{
    // Rooms 1 to 4 hold two guests by default (5 is the waiting row); room
    // 6 has no default, room 9 is not in the room table; type 5 is not among
    // the booking types.
    sql(QStringLiteral("UPDATE tbZimmernummern SET NeueNummer = 'Suite', AnzahlGästeDefault = 3 WHERE Zimmernummer = 3"));
    zimmer(6, QStringLiteral("Dach"), QVariant(), QVariant(), QVariant());
    sql(QStringLiteral("UPDATE tbBelegArten SET BelegungsArt = 'ANGEBOT' WHERE BelegungsID = 3"));
    struct Fall {
        const char *name;
        QVariant zimmer;
        QVariant art;
        QVariant gäste;
        QString bezeichnung;
        int differenz;
        bool artBekannt;
        bool angebot;
    };
    const QList<Fall> fälle = {
        {"Standardzimmer, ein Gast weniger", 1, 1, 1, QStringLiteral("101"), 1, true, false},
        {"mehr Gäste als der Standard", 2, 2, 4, QStringLiteral("102"), -2, true, true},
        {"umbenanntes Zimmer, Angebot in Großbuchstaben", 3, 3, 2, QStringLiteral("Suite"), 1, true, true},
        {"Zimmer ohne Standardzahl", 6, 1, 1, QStringLiteral("Dach"), 0, true, false},
        {"Zimmer fehlt in der Zimmertabelle", 9, 1, 1, QString(), 0, true, false},
        {"Belegungsart fehlt", 1, 5, 2, QStringLiteral("101"), 0, false, false},
        {"ohne Gästezahl", 4, QVariant(), QVariant(), QStringLiteral("104"), 0, false, false},
    };
    QList<int> ids;
    for (const Fall &f : fälle)
        ids << belegung({.zimmer = f.zimmer, .von = 1, .bis = 3, .art = f.art, .gaeste = f.gäste});

    const std::vector<PlanReservierung> liste = PlanBelegungenLesen(db(), tag(0), 28);
    ASSERT_EQ(liste.size(), size_t(fälle.size()));
    for (int i = 0; i < fälle.size(); ++i) {
        SCOPED_TRACE(fälle[i].name);
        const PlanReservierung &r = liste[size_t(i)];
        EXPECT_EQ(r.lnIdBelegung, ids[i]);
        EXPECT_EQ(r.SZimmerBez, fälle[i].bezeichnung);
        EXPECT_EQ(r.BElegDiff, fälle[i].differenz);
        EXPECT_EQ(r.ArtBekannt, fälle[i].artBekannt);
        EXPECT_EQ(r.BAngebot, fälle[i].angebot);
    }
}

TEST_F(AbfrageTest, EineUnlesbareZeileHältDieAnderenNichtAuf)
{
    const int vorher = belegung({.zimmer = 1, .von = 1, .bis = 3});
    const int kaputt = belegung({.zimmer = 2, .von = 1, .bis = 3});
    const int nachher = belegung({.zimmer = 3, .von = 1, .bis = 3});
    sql(QStringLiteral("UPDATE tblBelegung SET Bis = '2027-03-04 kaputt' WHERE ID = ?"), {kaputt});
    antworten.answer(plat::vbOK);
    aufbauen(4);

    EXPECT_EQ(spaltenMit(1, vorher), (QList<int>{2, 3}));
    EXPECT_EQ(spaltenMit(2, kaputt), QList<int>{});
    EXPECT_EQ(spaltenMit(3, nachher), (QList<int>{2, 3}));
    const QList<plat::DialogRecord> boxen = antworten.messages();
    ASSERT_EQ(boxen.size(), 1);
    EXPECT_EQ(boxen[0].icon, plat::Icon::Information);
    EXPECT_EQ(boxen[0].title, kTitel);
}

} // namespace
