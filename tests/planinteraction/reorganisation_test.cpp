// The reorganisation: which reservations go, its questions, and the clean-up
// of orphans and block-booking assignments that runs also after a Cancel.
#include "main/plan/rechnungsobjekt.h"
#include "main/plan/reorganisation.h"
#include "data/grunddateien.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/db/recordset.h"
#include "tests/support/testenv.h"

#include <QCursor>
#include <QDir>
#include <QGuiApplication>

#include <gtest/gtest.h>

using namespace stavenor;

namespace {

class ReorganisationTest : public ::testing::Test {
protected:
    testsupport::TestEnvironment env;
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge{antworten};
    ReorganisationDienste dienste;
    int aktualisiert = 0;
    int sicherungen = 0;
    int adressen = 0;
    QString sicherungsordner = QStringLiteral("/sicherungen/DB2024_12_12/");

    void SetUp() override
    {
        FensterTitel = QStringLiteral("Pension Seeblick");
        Hauptdatenbank = plat::db::Database::create(env.file(QStringLiteral("Lokal.mdb")));
        for (const char *sql : {
                 "CREATE TABLE tblBelegung (ID INTEGER PRIMARY KEY, Bis DATETIME, Gelöscht BOOLEAN)",
                 "CREATE TABLE tbBlockbuchung (IDBlockbuchung INTEGER, IDBelegung INTEGER, WannAngelegt DATETIME)",
                 "CREATE TABLE tbRechnungen (ReNummer INTEGER PRIMARY KEY, ReZaehler INTEGER)",
                 "CREATE TABLE tbRechnungen_zu_Posten (IDRechnung INTEGER, Reihenfolge INTEGER, IDPostenRe INTEGER, IDBelegung INTEGER)",
                 "CREATE TABLE tbZahlung (IDZahlung INTEGER PRIMARY KEY, IdRechnung INTEGER, Betrag DOUBLE, IdBelegung INTEGER)",
                 "CREATE TABLE WeitereGäste (ID_Gast INTEGER PRIMARY KEY, ID_Belegung INTEGER, Name TEXT)",
                 "CREATE TABLE tbRePosten (IDRePosten INTEGER PRIMARY KEY, IDBelegung INTEGER, ArtikelPo TEXT)",
             })
            Hauptdatenbank.execute(QString::fromUtf8(sql));
        dienste.sichern = [this] {
            ++sicherungen;
            return sicherungsordner;
        };
        dienste.aktualisieren = [this] { ++aktualisiert; };
        dienste.adressenOhneBelegung = [this] { ++adressen; };
        dienste.jetzt = [] { return QDateTime(QDate(2024, 12, 12), QTime(9, 0)); };
    }
    void TearDown() override { Hauptdatenbank.close(); }

    void belegung(int id, const QVariant &bis, bool geparkt = false)
    {
        Hauptdatenbank.execute(QStringLiteral("INSERT INTO tblBelegung (ID, Bis, Gelöscht) VALUES (?, ?, ?)"),
                               {id, bis, geparkt});
    }
    void ausführen(const QString &sql, const QVariantList &werte = {}) { Hauptdatenbank.execute(sql, werte); }
    QList<qint64> spalte(const QString &sql)
    {
        QList<qint64> werte;
        plat::db::Recordset rs = Hauptdatenbank.openRecordset(sql);
        for (; !rs.eof(); rs.moveNext())
            werte << (rs.value(0).isNull() ? -1 : rs.value(0).toLongLong());
        return werte;
    }
    QList<qint64> reservierungen() { return spalte(QStringLiteral("SELECT ID FROM tblBelegung ORDER BY ID")); }
};

QDateTime tag(int j, int m, int t)
{
    return QDateTime(QDate(j, m, t), QTime());
}

// Answers from the script, but first lets the test act while a box is open.
struct MitEingriff : plat::ScriptedAnswerer {
    std::function<void(const plat::MessageRequest &)> beiMeldung;
    int message(const plat::MessageRequest &r) override
    {
        if (beiMeldung)
            beiMeldung(r);
        return plat::ScriptedAnswerer::message(r);
    }
};

bool istZählfrage(const QString &text)
{
    return text.startsWith(QStringLiteral("Es werden ")) && text.endsWith(QStringLiteral("Datensätze gelöscht. Vorgang fortsetzen?"));
}

} // namespace

TEST(ReorganisationMonate, ZahlAmAnfangDerAntwortGeradeGerundet)
{
    struct Fall {
        const char *antwort;
        int monate;
    };
    const Fall fälle[] = {{"6", 6}, {" 12 Monate", 12}, {"2.5", 2}, {"3.5", 4}, {"", 0}, {"abc", 0}, {"0", 0}, {"-3", 0}, {"1 2", 12}, {"1\t8", 18}};
    for (const Fall &f : fälle)
        EXPECT_EQ(ReorganisationMonate(QString::fromUtf8(f.antwort)), f.monate) << f.antwort;
}

TEST_F(ReorganisationTest, KalendermonateZählenNichtDieTage)
{
    belegung(1, tag(2024, 6, 30));
    belegung(2, tag(2024, 7, 1));
    belegung(3, tag(2023, 1, 5), true); // waiting position
    belegung(4, QVariant());            // no departure
    antworten.answerInput(QStringLiteral("6")).answer(plat::vbNo).answer(plat::vbYes).answer(plat::vbOK).answer(plat::vbOK);
    Reorganisation(dienste);
    EXPECT_EQ(reservierungen(), (QList<qint64>{2, 4}));
    const QStringList texte = antworten.messageTexts();
    ASSERT_EQ(texte.size(), 4);
    EXPECT_EQ(texte[1], QStringLiteral("Es werden nun alle Reservierungen und dazugehörige Daten gelöscht, die älter als 6 "
                                       "Monate sind. Fortfahren?"));
    EXPECT_EQ(texte[2], QStringLiteral("Es werden 2 Datensätze gelöscht. Vorgang fortsetzen?"));
    EXPECT_EQ(antworten.messages()[2].title, QStringLiteral("Datenpflege"));
    EXPECT_EQ(antworten.messages()[2].defaultButton, 2);
    EXPECT_EQ(texte[3], QStringLiteral("Vorgang abgeschlossen"));
    EXPECT_EQ(adressen, 1);
    EXPECT_EQ(aktualisiert, 1);
    EXPECT_EQ(sicherungen, 0);
    ASSERT_FALSE(antworten.records().isEmpty());
    EXPECT_EQ(antworten.records()[0].title, QStringLiteral("Löschen von alten Reservierungen"));
    EXPECT_EQ(antworten.records()[0].proposed, QStringLiteral("6"));
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(ReorganisationTest, AbbruchBeiDerAnzahlBehältAllesRäumtAberAuf)
{
    belegung(1, tag(2024, 1, 10));
    belegung(2, tag(2024, 11, 10));
    ausführen(QStringLiteral("INSERT INTO WeitereGäste (ID_Belegung, Name) VALUES (99, 'Waise'), (2, 'Gast')"));
    ausführen(QStringLiteral("INSERT INTO tbBlockbuchung VALUES (7, 2, NULL), (7, 2, NULL)"));
    antworten.answerInput(QStringLiteral("6")).answer(plat::vbNo).answer(plat::vbYes).answer(plat::vbCancel);
    Reorganisation(dienste);
    EXPECT_EQ(reservierungen(), (QList<qint64>{1, 2}));
    EXPECT_EQ(spalte(QStringLiteral("SELECT ID_Belegung FROM WeitereGäste")), (QList<qint64>{2}));
    EXPECT_EQ(spalte(QStringLiteral("SELECT IDBelegung FROM tbBlockbuchung")), (QList<qint64>{2}));
    EXPECT_EQ(adressen, 0);
    EXPECT_EQ(aktualisiert, 1);
    EXPECT_FALSE(Hauptdatenbank.inTransaction());
}

TEST_F(ReorganisationTest, OhneMonateOderMitAbbruchWirdNurAufgeräumt)
{
    struct Fall {
        const char *name;
        std::function<void(plat::ScriptedAnswerer &)> antworten;
        int aktualisiert;
    };
    const Fall fälle[] = {
        {"Eingabe abgebrochen", [](plat::ScriptedAnswerer &a) { a.cancelInput(); }, 0},
        {"null Monate", [](plat::ScriptedAnswerer &a) { a.answerInput(QStringLiteral("0")); }, 0},
        {"Sicherungsfrage abgebrochen",
         [](plat::ScriptedAnswerer &a) { a.answerInput(QStringLiteral("6")).answer(plat::vbCancel); }, 1},
        {"Fortfahren verneint",
         [](plat::ScriptedAnswerer &a) { a.answerInput(QStringLiteral("6")).answer(plat::vbNo).answer(plat::vbNo); }, 1},
    };
    for (const Fall &f : fälle) {
        SCOPED_TRACE(f.name);
        ausführen(QStringLiteral("DELETE FROM tblBelegung"));
        ausführen(QStringLiteral("DELETE FROM tbRePosten"));
        belegung(1, tag(2020, 1, 1));
        ausführen(QStringLiteral("INSERT INTO tbRePosten (IDBelegung, ArtikelPo) VALUES (1, 'bleibt'), (55, 'weg')"));
        aktualisiert = 0;
        antworten.clear();
        f.antworten(antworten);
        Reorganisation(dienste);
        EXPECT_EQ(reservierungen(), (QList<qint64>{1}));
        EXPECT_EQ(spalte(QStringLiteral("SELECT IDBelegung FROM tbRePosten")), (QList<qint64>{1}));
        EXPECT_EQ(aktualisiert, f.aktualisiert);
        EXPECT_FALSE(antworten.unexpected());
    }
}

TEST_F(ReorganisationTest, SicherungZuerstUndIhrScheitern)
{
    belegung(1, tag(2020, 1, 1));
    antworten.answerInput(QStringLiteral("6")).answer(plat::vbYes).answer(plat::vbOK).answer(plat::vbNo);
    Reorganisation(dienste);
    EXPECT_EQ(sicherungen, 1);
    EXPECT_EQ(antworten.messageTexts().value(1),
              QStringLiteral("Die Daten wurden in folgendes Verzeichnis gesichert: /sicherungen/DB2024_12_12/"));
    EXPECT_EQ(reservierungen(), (QList<qint64>{1}));

    for (const QString &ergebnis : {QString(), QStringLiteral("Zugriff")}) {
        antworten.clear();
        sicherungsordner = ergebnis;
        antworten.answerInput(QStringLiteral("6")).answer(plat::vbYes).answer(plat::vbYes).answer(plat::vbYes).answer(plat::vbOK).answer(plat::vbOK);
        Reorganisation(dienste);
        EXPECT_EQ(antworten.messageTexts().value(1), QStringLiteral("Die Datensicherung konnte nicht durchgeführt werden. "
                                                                    "Möchten Sie den Vorgang trotzdem fortsetzen?"));
        EXPECT_TRUE(reservierungen().isEmpty());
        belegung(1, tag(2020, 1, 1));
    }

    antworten.clear();
    antworten.answerInput(QStringLiteral("6")).answer(plat::vbYes).answer(plat::vbNo);
    Reorganisation(dienste);
    EXPECT_EQ(reservierungen(), (QList<qint64>{1}));
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(ReorganisationTest, GeänderteAnzahlWirdNeuBestätigt)
{
    belegung(1, tag(2020, 1, 1));
    belegung(2, tag(2024, 12, 1));
    // While the count question waits, another workstation moves reservation
    // 2's departure back so that it matches too.
    int frage = 0;
    struct Einschub : plat::ScriptedAnswerer {
        std::function<void()> beiZählfrage;
        int message(const plat::MessageRequest &r) override
        {
            if (r.text.startsWith(QStringLiteral("Es werden ")) && r.text.contains(QStringLiteral("Datensätze")) && beiZählfrage)
                beiZählfrage();
            return plat::ScriptedAnswerer::message(r);
        }
    } einschub;
    plat::ScopedDialogs andere{einschub};
    einschub.beiZählfrage = [&] {
        if (++frage == 1)
            ausführen(QStringLiteral("UPDATE tblBelegung SET Bis = ? WHERE ID = 2"), {tag(2021, 1, 1)});
    };
    einschub.answerInput(QStringLiteral("6")).answer(plat::vbNo).answer(plat::vbYes).answer(plat::vbOK).answer(plat::vbOK).answer(plat::vbOK);
    Reorganisation(dienste);
    const QStringList texte = einschub.messageTexts();
    ASSERT_GE(texte.size(), 4);
    EXPECT_EQ(texte[2], QStringLiteral("Es werden 1 Datensätze gelöscht. Vorgang fortsetzen?"));
    EXPECT_EQ(texte[3], QStringLiteral("Es werden 2 Datensätze gelöscht. Vorgang fortsetzen?"));
    EXPECT_TRUE(reservierungen().isEmpty());
    EXPECT_FALSE(einschub.unexpected());
}

TEST_F(ReorganisationTest, GespeicherteRechnungBehältZeilenPostenUndZahlung)
{
    // Reservation 5 is gone; invoice 300 was stored for it and paid.
    belegung(1, tag(2024, 12, 1));
    ausführen(QStringLiteral("INSERT INTO tbRechnungen (ReNummer, ReZaehler) VALUES (300, 1)"));
    ausführen(QStringLiteral("INSERT INTO tbRePosten (IDRePosten, IDBelegung, ArtikelPo) VALUES "
                             "(10, 5, 'abgerechnet'), (11, 5, 'offen'), (12, 0, 'ohne Reservierung'), (13, NULL, 'leer')"));
    ausführen(QStringLiteral("INSERT INTO tbRechnungen_zu_Posten VALUES (300, 1, 10, 5), (400, 1, 11, 5), (0, 1, 12, 0), (401, 1, 13, NULL)"));
    ausführen(QStringLiteral("INSERT INTO tbZahlung (IDZahlung, IdRechnung, Betrag, IdBelegung) VALUES "
                             "(1, 300, 80, 5), (2, 0, 20, 5), (3, 0, 15, 0), (4, 0, 5, NULL)"));
    VerwaisteDatenEntfernen(Hauptdatenbank);
    EXPECT_EQ(spalte(QStringLiteral("SELECT IDRePosten FROM tbRePosten ORDER BY 1")), (QList<qint64>{10, 12, 13}));
    EXPECT_EQ(spalte(QStringLiteral("SELECT IDRechnung FROM tbRechnungen_zu_Posten ORDER BY 1")), (QList<qint64>{0, 300, 401}));
    EXPECT_EQ(spalte(QStringLiteral("SELECT IDZahlung FROM tbZahlung ORDER BY 1")), (QList<qint64>{1, 3, 4}));
}

TEST_F(ReorganisationTest, BlockbuchungenOhneDoppelteUndNurDieNeuesteZuordnung)
{
    belegung(1, tag(2024, 12, 1));
    belegung(2, tag(2024, 12, 1));
    belegung(3, tag(2024, 12, 1));
    ausführen(QStringLiteral("INSERT INTO tbBlockbuchung VALUES (?, 1, ?), (?, 1, ?), (?, 1, ?), (?, 2, ?), (?, 2, ?), (?, 3, NULL), (?, NULL, NULL), (?, NULL, NULL)"),
              {10, tag(2024, 1, 1), 11, tag(2024, 3, 1), 12, tag(2024, 2, 1), 20, tag(2024, 1, 1), 20, tag(2024, 1, 1), 30, 40, 41});
    VerwaisteDatenEntfernen(Hauptdatenbank);
    EXPECT_EQ(spalte(QStringLiteral("SELECT IDBlockbuchung FROM tbBlockbuchung WHERE IDBelegung = 1")), (QList<qint64>{11}));
    EXPECT_EQ(spalte(QStringLiteral("SELECT IDBlockbuchung FROM tbBlockbuchung WHERE IDBelegung = 2")), (QList<qint64>{20}));
    EXPECT_EQ(spalte(QStringLiteral("SELECT IDBlockbuchung FROM tbBlockbuchung WHERE IDBelegung = 3")), (QList<qint64>{30}));
    EXPECT_EQ(spalte(QStringLiteral("SELECT IDBlockbuchung FROM tbBlockbuchung WHERE IDBelegung IS NULL ORDER BY 1")),
              (QList<qint64>{40, 41}));
}

TEST_F(ReorganisationTest, AlleBelegungenAufListenNenntDenGanzenBlock)
{
    ausführen(QStringLiteral("INSERT INTO tbBlockbuchung VALUES (?, 7, ?), (?, 3, ?), (?, 5, ?), (?, 9, ?), (?, 9, ?)"),
              {1, tag(2024, 1, 1), 1, tag(2024, 1, 1), 1, tag(2024, 1, 1), 2, tag(2024, 1, 1), 1, tag(2024, 2, 1)});
    const auto liste = [](qint32 id) { return objRechnung().AlleBelegungenAufListen(id, 0); };
    EXPECT_EQ(liste(4), QStringLiteral("4"));
    EXPECT_EQ(liste(3), QStringLiteral("3,5,7,9"));
    // Reservation 9's newest assignment is to block 1.
    EXPECT_EQ(liste(9), QStringLiteral("3,5,7,9"));
}

TEST_F(ReorganisationTest, FragenUndMeldungenMitIhrenKnöpfenSymbolenUndTiteln)
{
    belegung(1, tag(2020, 1, 1));
    sicherungsordner = QString();
    antworten.answerInput(QStringLiteral("6")).answer(plat::vbYes).answer(plat::vbYes).answer(plat::vbYes).answer(plat::vbOK).answer(plat::vbOK);
    Reorganisation(dienste);
    EXPECT_FALSE(antworten.unexpected());
    const QList<plat::DialogRecord> r = antworten.records();
    ASSERT_EQ(r.size(), 6);
    EXPECT_EQ(r[0].kind, plat::DialogRecord::Kind::Input);
    EXPECT_EQ(r[0].text.toStdString(), "Welche Reservierungen sollen gelöscht werden?\r(Älter als x Monate):");
    struct Erwartet {
        QString text;
        plat::Buttons knöpfe;
        plat::Icon symbol;
        int vorgabe;
        QString titel;
    };
    const Erwartet erwartet[] = {
        {QStringLiteral("Dieser Vorgang ändert Reservierungsdaten.\rSoll eine Datensicherung durchgeführt werden?"),
         plat::Buttons::YesNoCancel, plat::Icon::Question, 1, plat::applicationTitle()},
        {QStringLiteral("Die Datensicherung konnte nicht durchgeführt werden. Möchten Sie den Vorgang trotzdem fortsetzen?"),
         plat::Buttons::YesNo, plat::Icon::Question, 1, QStringLiteral("Datenpflege")},
        {QStringLiteral("Es werden nun alle Reservierungen und dazugehörige Daten gelöscht, die älter als 6 Monate sind. "
                        "Fortfahren?"),
         plat::Buttons::YesNo, plat::Icon::Question, 2, FensterTitel},
        {QStringLiteral("Es werden 1 Datensätze gelöscht. Vorgang fortsetzen?"), plat::Buttons::OKCancel, plat::Icon::Question, 2,
         QStringLiteral("Datenpflege")},
        {QStringLiteral("Vorgang abgeschlossen"), plat::Buttons::OK, plat::Icon::Information, 1, FensterTitel},
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(erwartet[i].text.toStdString());
        EXPECT_EQ(r[i + 1].text.toStdString(), erwartet[i].text.toStdString());
        EXPECT_EQ(r[i + 1].buttons, erwartet[i].knöpfe);
        EXPECT_EQ(r[i + 1].icon, erwartet[i].symbol);
        EXPECT_EQ(r[i + 1].defaultButton, erwartet[i].vorgabe);
        EXPECT_EQ(r[i + 1].title, erwartet[i].titel);
    }

    // The backup's folder is shown with OK alone, no icon and no title of its own.
    antworten.clear();
    sicherungsordner = QStringLiteral("/sicherungen/DB2024_12_12/");
    antworten.answerInput(QStringLiteral("6")).answer(plat::vbYes).answer(plat::vbOK).answer(plat::vbNo);
    Reorganisation(dienste);
    ASSERT_GE(antworten.messages().size(), 2);
    const plat::DialogRecord ordner = antworten.messages()[1];
    EXPECT_EQ(ordner.buttons, plat::Buttons::OK);
    EXPECT_EQ(ordner.icon, plat::Icon::None);
    EXPECT_EQ(ordner.title, plat::applicationTitle());
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(ReorganisationTest, SanduhrVonDerSicherungBisZurAktualisierung)
{
    struct Fall {
        const char *name;
        int sicherungsantwort;
        bool sanduhrBeiFragen;
    };
    const Fall fälle[] = {{"mit Sicherung", plat::vbYes, true}, {"ohne Sicherung", plat::vbNo, false}};
    for (const Fall &f : fälle) {
        SCOPED_TRACE(f.name);
        belegung(1, tag(2020, 1, 1));
        MitEingriff a;
        plat::ScopedDialogs d{a};
        QList<bool> sanduhr; // at each box after the backup question, and at the refresh
        auto merken = [&sanduhr] {
            const QCursor *c = QGuiApplication::overrideCursor();
            sanduhr << (c && c->shape() == Qt::WaitCursor);
        };
        a.beiMeldung = [&](const plat::MessageRequest &r) {
            if (!r.text.startsWith(QStringLiteral("Dieser Vorgang")))
                merken();
        };
        dienste.aktualisieren = merken;
        a.answerInput(QStringLiteral("6")).answer(f.sicherungsantwort);
        if (f.sicherungsantwort == plat::vbYes)
            a.answer(plat::vbOK);
        a.answer(plat::vbYes).answer(plat::vbOK).answer(plat::vbOK);
        Reorganisation(dienste);
        EXPECT_TRUE(reservierungen().isEmpty());
        EXPECT_EQ(sanduhr, QList<bool>(f.sicherungsantwort == plat::vbYes ? 5 : 4, f.sanduhrBeiFragen));
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_FALSE(a.unexpected());
    }
}

TEST_F(ReorganisationTest, ZweiterArbeitsplatzFügtWährendDerFrageEineAlteReservierungHinzu)
{
    // The real installation: reservations and documents in the shared-data
    // file, block bookings in the source-data file, both linked into the
    // front end that a second workstation opens too. A short busy timeout
    // makes a lock still held during the question fail at once.
    struct KurzesWarten {
        KurzesWarten() { qputenv("VELMORA_BUSY_TIMEOUT_MS", "200"); }
        ~KurzesWarten() { qunsetenv("VELMORA_BUSY_TIMEOUT_MS"); }
    } kurzesWarten;
    struct Fall {
        const char *name;
        int zweiteAntwort;
        QList<qint64> bleiben;
    };
    const Fall fälle[] = {{"neue Anzahl bestätigt", plat::vbOK, {3}}, {"neue Anzahl abgebrochen", plat::vbCancel, {1, 2, 3}}};
    int nr = 0;
    for (const Fall &f : fälle) {
        SCOPED_TRACE(f.name);
        const QString ordner = env.file(QStringLiteral("installation%1").arg(++nr));
        QDir().mkpath(ordner);
        data::teilinstallationAnlegen(ordner, {QStringLiteral("tblBelegung"), QStringLiteral("tbBlockbuchung"),
                                               QStringLiteral("tbRechnungen"), QStringLiteral("tbRechnungen_zu_Posten"),
                                               QStringLiteral("tbZahlung"), QStringLiteral("WeitereGäste"),
                                               QStringLiteral("tbRePosten")});
        const QString frontend = ordner + QStringLiteral("/Lokal.mdb");
        Hauptdatenbank.close();
        Hauptdatenbank = plat::db::Database::open(frontend, plat::db::passwordConnect());
        plat::db::Database andere = plat::db::Database::open(frontend, plat::db::passwordConnect());
        belegung(1, tag(2020, 1, 1));
        belegung(3, tag(2024, 12, 1));
        ausführen(QStringLiteral("INSERT INTO tbBlockbuchung (IDBlockbuchung, IDBelegung) VALUES (5, 3), (5, 77)"));
        ausführen(QStringLiteral("INSERT INTO tbZahlung (IdRechnung, Betrag, IdBelegung) VALUES (0, 10, 77)"));

        MitEingriff a;
        plat::ScopedDialogs d{a};
        int zählfragen = 0;
        a.beiMeldung = [&](const plat::MessageRequest &r) {
            if (istZählfrage(r.text) && ++zählfragen == 1)
                andere.execute(QStringLiteral("INSERT INTO tblBelegung (ID, Bis, Gelöscht) VALUES (?, ?, ?)"),
                               {2, tag(2021, 3, 1), false});
        };
        a.answerInput(QStringLiteral("6")).answer(plat::vbNo).answer(plat::vbYes).answer(plat::vbOK).answer(f.zweiteAntwort);
        if (f.zweiteAntwort == plat::vbOK)
            a.answer(plat::vbOK);
        Reorganisation(dienste);
        QStringList zähl;
        for (const QString &t : a.messageTexts())
            if (istZählfrage(t))
                zähl << t;
        EXPECT_EQ(zähl.join(QLatin1Char('|')).toStdString(),
                  "Es werden 1 Datensätze gelöscht. Vorgang fortsetzen?|Es werden 2 Datensätze gelöscht. Vorgang fortsetzen?");
        EXPECT_EQ(reservierungen(), f.bleiben);
        EXPECT_EQ(spalte(QStringLiteral("SELECT IDBelegung FROM tbBlockbuchung")), (QList<qint64>{3}));
        EXPECT_TRUE(spalte(QStringLiteral("SELECT IDZahlung FROM tbZahlung")).isEmpty());
        EXPECT_FALSE(Hauptdatenbank.inTransaction());
        EXPECT_FALSE(a.unexpected());
        andere.close();
    }
}

TEST_F(ReorganisationTest, ÄltereZeileOhneBlockGehtMitDenÄlterenZuordnungen)
{
    belegung(1, tag(2024, 12, 1));
    belegung(2, tag(2024, 12, 1));
    ausführen(QStringLiteral("INSERT INTO tbBlockbuchung VALUES (NULL, 1, ?), (?, 1, ?), (?, 1, ?), (?, 2, ?), (NULL, 2, ?)"),
              {tag(2023, 1, 1), 10, tag(2024, 1, 1), 11, tag(2024, 2, 1), 20, tag(2024, 1, 1), tag(2024, 5, 1)});
    VerwaisteDatenEntfernen(Hauptdatenbank);
    // Reservation 1 was in two blocks: its rows go oldest first until one
    // block is left, the older row without a block among them.
    EXPECT_EQ(spalte(QStringLiteral("SELECT IDBlockbuchung FROM tbBlockbuchung WHERE IDBelegung = 1")), (QList<qint64>{11}));
    // Reservation 2 was in one block only: its rows stay.
    EXPECT_EQ(spalte(QStringLiteral("SELECT IDBlockbuchung FROM tbBlockbuchung WHERE IDBelegung = 2 ORDER BY 1")),
              (QList<qint64>{-1, 20}));
}
