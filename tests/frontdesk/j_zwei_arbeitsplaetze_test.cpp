// Two workstations at the end of the day: two further Stavenor processes on
// the day's sample data file, each with its own program folder and the real
// windows, booking, billing and paying at the same moment. They meet where it
// matters: both bookings have passed the room test before either writes, both
// invoice windows and both payment windows are open before either presses.
// One stay of a room and night is saved and the other workstation told; no
// number is given twice; both payments are kept; no lock is left behind.
#include "tests/frontdesk/tag_support.h"

#include "main/payments/frmzahlung.h"
#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsobjekt.h"
#include "main/startup/zimmerliste.h"
#include "platform/core/vbformat.h"
#include "platform/db/recordset.h"
#include "platform/gui/flexgrid.h"
#include "tests/documents/druckbild.h"
#include "tests/support/helferprozess.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

using namespace stavenor;

namespace frontdesk {
namespace {

// What a workstation reports at the end of a command.
struct Ergebnis {
    bool ok = false;
    qint32 nummer = 0;
    QString meldungen;
    // The documents it opened in the word processor.
    QStringList dokumente;
};

// One workstation: a program folder of its own, whose database files are
// the day's files themselves, its own copy of the day's settings and its own
// runtime folder, and the helper process with Stavenor started in it.
class Arbeitsplatz {
public:
    Arbeitsplatz()
    {
        const QDir tagesordner(tag().programFolder());
        for (const char *name : {"programm", "einstellungen", "laufzeit"})
            EXPECT_TRUE(QDir(ordner_.path()).mkpath(QString::fromUtf8(name)));
        const QString programm = ordner_.filePath(QStringLiteral("programm"));
        for (const QFileInfo &f : tagesordner.entryInfoList(QDir::Files)) {
            const QString ziel = programm + QLatin1Char('/') + f.fileName();
            if (f.suffix().compare(QLatin1String("mdb"), Qt::CaseInsensitive) == 0)
                EXPECT_TRUE(QFile::link(f.absoluteFilePath(), ziel)) << ziel.toStdString();
            else
                EXPECT_TRUE(QFile::copy(f.absoluteFilePath(), ziel)) << ziel.toStdString();
        }
        const QString einstellungen = ordner_.filePath(QStringLiteral("einstellungen"));
        QDirIterator it(tag().configFolder(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString quelle = it.next();
            const QString ziel = einstellungen + quelle.mid(tag().configFolder().size());
            QDir().mkpath(QFileInfo(ziel).path());
            EXPECT_TRUE(QFile::copy(quelle, ziel)) << ziel.toStdString();
        }
        const QString laufzeit = ordner_.filePath(QStringLiteral("laufzeit"));
        QFile::setPermissions(laufzeit, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("STAVENOR_PROGRAMMORDNER"), programm);
        umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), einstellungen);
        umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), laufzeit);
        umgebung.insert(QStringLiteral("VELMORA_DRUCK_PDF"), programm + QStringLiteral("/druck.pdf"));
        p_ = testsupport::helferStarten(QStringLiteral("tag_arbeitsplatz"), {}, umgebung);
    }

    void senden(const QString &zeile) { p_->write((zeile + QLatin1Char('\n')).toUtf8()); }
    QString zeile() { return QString::fromUtf8(testsupport::helferZeile(*p_)); }
    Ergebnis ergebnis()
    {
        Ergebnis e;
        QString z = zeile();
        for (; z.startsWith(QStringLiteral("dokument ")); z = zeile())
            e.dokumente << z.mid(9);
        EXPECT_TRUE(z.startsWith(QStringLiteral("ergebnis "))) << z.toStdString();
        e.ok = z.section(QLatin1Char(' '), 1, 1) == QLatin1String("1");
        e.nummer = z.section(QLatin1Char(' '), 2, 2).toInt();
        e.meldungen = z.section(QLatin1Char(' '), 3);
        return e;
    }
    // Ends the program; its exit code.
    int beenden()
    {
        senden(QStringLiteral("ende"));
        p_->closeWriteChannel();
        if (!p_->waitForFinished(120000)) {
            p_->kill();
            p_->waitForFinished();
            return -1;
        }
        return p_->exitStatus() == QProcess::NormalExit ? p_->exitCode() : -1;
    }

private:
    QTemporaryDir ordner_;
    std::unique_ptr<QProcess> p_;
};

class ZweiArbeitsplaetze : public ::testing::Test {
protected:
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge{antworten};

    static std::array<std::unique_ptr<Arbeitsplatz>, 2> &plätze()
    {
        static std::array<std::unique_ptr<Arbeitsplatz>, 2> p;
        return p;
    }
    // What one test leaves for the next: the two stays saved at once in two
    // rooms, and the invoice of the first.
    static QList<qint32> &aufenthalte()
    {
        static QList<qint32> a;
        return a;
    }
    // The stay saved of the two booked in one room.
    static QList<qint32> &imSelbenZimmer()
    {
        static QList<qint32> a;
        return a;
    }
    static QList<qint32> &rechnungen()
    {
        static QList<qint32> r;
        return r;
    }

    void SetUp() override
    {
        ASSERT_TRUE(bereit());
        ASSERT_TRUE(stavenorLäuft(antworten));
        if (plätze()[0])
            return;
        // Both start at once, as two workstations switched on together.
        for (auto &p : plätze())
            p = std::make_unique<Arbeitsplatz>();
        for (auto &p : plätze())
            ASSERT_EQ(p->zeile(), "bereit");
    }
    static void TearDownTestSuite()
    {
        for (auto &p : plätze())
            if (p)
                p->beenden();
    }

    Arbeitsplatz &platz(int i) { return *plätze()[size_t(i)]; }

    // Sends each workstation its command, waits until both stand at their
    // meeting point (`treffpunkt`), lets both go on at once and returns what
    // each reports.
    std::array<Ergebnis, 2> zugleich(const std::array<QString, 2> &befehle, const char *treffpunkt)
    {
        for (int i = 0; i < 2; ++i)
            platz(i).senden(befehle[size_t(i)]);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(platz(i).zeile(), QString::fromUtf8(treffpunkt)) << befehle[size_t(i)].toStdString();
        for (int i = 0; i < 2; ++i)
            platz(i).senden(QStringLiteral("weiter"));
        return {platz(0).ergebnis(), platz(1).ergebnis()};
    }

    int zahl(const QString &sql, const QVariantList &werte = {}) { return wert(kBeispieldaten, sql, werte).toInt(); }

    // Nothing is left locked: a write transaction on the data file begins at
    // once without waiting, and no journal of an unfinished one is left.
    void nichtsGesperrt()
    {
        EXPECT_FALSE(QFile::exists(datei(kBeispieldaten) + QStringLiteral("-journal")));
        const bool gesetzt = qEnvironmentVariableIsSet("VELMORA_BUSY_TIMEOUT_MS");
        const QByteArray vorher = qgetenv("VELMORA_BUSY_TIMEOUT_MS");
        qputenv("VELMORA_BUSY_TIMEOUT_MS", "0");
        try {
            plat::db::Database db = plat::db::Database::open(datei(kBeispieldaten), plat::db::passwordConnect());
            db.beginTrans();
            db.execute(QStringLiteral("UPDATE tblBelegung SET Kürzel = Kürzel WHERE ID = ?"), {tagWerte().ersteBuchung});
            db.commitTrans();
        } catch (const plat::VbError &e) {
            ADD_FAILURE() << "the data file is locked: " << e.description().toStdString();
        }
        if (gesetzt)
            qputenv("VELMORA_BUSY_TIMEOUT_MS", vorher);
        else
            qunsetenv("VELMORA_BUSY_TIMEOUT_MS");
    }
};

QString iso(const QDate &d) { return d.toString(Qt::ISODate); }

// The first rooms of the room list, by their positions.
QList<qint32> ersteZimmer(int anzahl)
{
    QList<qint32> z;
    for (int i = 1; i <= 200 && z.size() < anzahl; ++i)
        if (!ZimmerListe[i].IstWartezeile && ZimmerListe[i].Zimmernummer > 0)
            z << ZimmerListe[i].Zimmernummer;
    return z;
}

// The text the room at position `zimmer` is shown with.
QString zimmertext(qint32 zimmer)
{
    for (int i = 1; i <= 200; ++i)
        if (ZimmerListe[i].Zimmernummer == zimmer && !ZimmerListe[i].IstWartezeile)
            return ZimmerListe[i].Neuenummer;
    return QString();
}

TEST_F(ZweiArbeitsplaetze, J_ZweiNeueAufenthalteZugleich)
{
    // Far enough ahead that the day's stays leave the rooms free.
    const QDate von = QDate::currentDate().addDays(120);
    const QDate bis = von.addDays(2);
    const QList<qint32> zimmer = ersteZimmer(4);
    ASSERT_EQ(zimmer.size(), 4);
    const QString imZimmer = QStringLiteral("SELECT COUNT(*) FROM tblBelegung WHERE Zimmernummer = ? AND Von < ? AND "
                                            "Bis > ? AND (Gelöscht = 0 OR Gelöscht IS NULL)");
    const QVariantList zeitraum{QDateTime(bis, QTime(0, 0)), QDateTime(von, QTime(0, 0))};
    for (qint32 z : zimmer)
        ASSERT_EQ(zahl(imZimmer, QVariantList{z} + zeitraum), 0) << z;

    struct Fall {
        const char *name;
        qint32 zimmer[2];
        const char *gast[2];
        bool beideGespeichert;
    };
    const Fall fälle[] = {
        {"dasselbe Zimmer: einer wird gespeichert, der andere erfährt es", {zimmer[0], zimmer[0]},
         {"Feddersen", "Carstensen"}, false},
        {"zwei Zimmer: beide werden gespeichert, jeder mit eigener Nummer", {zimmer[1], zimmer[2]},
         {"Jessen", "Paulsen"}, true},
    };
    for (const Fall &f : fälle) {
        SCOPED_TRACE(f.name);
        std::array<QString, 2> befehle;
        for (int i = 0; i < 2; ++i)
            befehle[size_t(i)] = QStringLiteral("buchen %1 %2 %3 %4 Anke")
                                     .arg(iso(von), iso(bis))
                                     .arg(f.zimmer[i])
                                     .arg(QString::fromUtf8(f.gast[i]));
        const std::array<Ergebnis, 2> e = zugleich(befehle, "geprüft");
        QStringList gespeichert;
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(e[size_t(i)].meldungen.toStdString());
            // Each guest's address was created, whatever became of the stay.
            EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM Address WHERE LastName = ?"), {QString::fromUtf8(f.gast[i])}), 1);
            const int stays = zahl(QStringLiteral("SELECT COUNT(*) FROM tblBelegung b JOIN Address a ON a.ID = b.GastID "
                                                  "WHERE a.LastName = ? AND b.Zimmernummer = ?"),
                                   {QString::fromUtf8(f.gast[i]), f.zimmer[i]});
            EXPECT_EQ(stays, e[size_t(i)].ok ? 1 : 0);
            if (e[size_t(i)].ok) {
                EXPECT_GT(e[size_t(i)].nummer, 0);
                gespeichert << QString::fromUtf8(f.gast[i]);
                (f.beideGespeichert ? aufenthalte() : imSelbenZimmer()) << e[size_t(i)].nummer;
                continue;
            }
            EXPECT_TRUE(e[size_t(i)].meldungen.contains(
                QStringLiteral("Es sind Konflikte im Netzwerkbetrieb aufgetreten: Folgende Reservierung konnte "
                               "nicht angelegt werden.")));
            // The told workstation still has the stay in its dialog and
            // books it in a free room.
            platz(i).senden(QStringLiteral("zimmer ") + zimmertext(zimmer[3]));
            const Ergebnis anders = platz(i).ergebnis();
            EXPECT_TRUE(anders.ok) << anders.meldungen.toStdString();
            EXPECT_EQ(zahl(QStringLiteral("SELECT Zimmernummer FROM tblBelegung b JOIN Address a ON a.ID = b.GastID "
                                          "WHERE a.LastName = ?"),
                           {QString::fromUtf8(f.gast[i])}),
                      zimmer[3]);
            EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM Address WHERE LastName = ?"), {QString::fromUtf8(f.gast[i])}), 1);
        }
        EXPECT_EQ(gespeichert.size(), f.beideGespeichert ? 2 : 1);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(zahl(imZimmer, QVariantList{f.zimmer[i]} + zeitraum), 1);
        if (f.beideGespeichert) {
            // Their running and their own reservation numbers are their own.
            for (const char *spalte : {"Belegnummer", "BelegNummer_eigen"}) {
                const QString sql = QStringLiteral("SELECT COUNT(*) FROM tblBelegung WHERE %1 = (SELECT %1 FROM "
                                                   "tblBelegung WHERE ID = ?)")
                                        .arg(QString::fromUtf8(spalte));
                for (qint32 id : aufenthalte())
                    EXPECT_EQ(zahl(sql, {id}), 1) << spalte << " " << id;
            }
        }
    }
    nichtsGesperrt();
}

TEST_F(ZweiArbeitsplaetze, J_ZweiRechnungenZugleich)
{
    ASSERT_EQ(aufenthalte().size(), 2) << "the booking test did not run";
    const QList<qint32> stays = aufenthalte();
    const qint32 höchste = zahl(QStringLiteral("SELECT MAX(ReNummer) FROM tbRechnungen"));
    const qint32 zähler = zahl(QStringLiteral("SELECT MAX(ReZaehler) FROM tbRechnungen"));
    const std::array<Ergebnis, 2> e =
        zugleich({QStringLiteral("rechnung %1").arg(stays[0]), QStringLiteral("rechnung %1").arg(stays[1])}, "offen");
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(e[size_t(i)].meldungen.toStdString());
        EXPECT_TRUE(e[size_t(i)].ok);
        EXPECT_EQ(e[size_t(i)].meldungen, "Rechnung schreiben?");
    }

    // Each stay is on an invoice of its own; the numbering goes on from
    // where it stood, and no number is given twice.
    QList<qint32> nummern;
    for (qint32 id : stays) {
        EXPECT_EQ(zahl(QStringLiteral("SELECT Abgerechnet FROM tblBelegung WHERE ID = ?"), {id}), 1);
        const QStringList auf = spalte(kBeispieldaten, QStringLiteral("SELECT DISTINCT IDRechnung FROM tbRechnungen_zu_Posten "
                                                                      "WHERE IDBelegung = ?"),
                                       {id});
        ASSERT_EQ(auf.size(), 1) << id;
        nummern << auf[0].toInt();
        EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(DISTINCT IDBelegung) FROM tbRechnungen_zu_Posten WHERE IDRechnung = ? "
                                      "AND IDBelegung > 0"),
                       {nummern.last()}),
                  1);
    }
    std::sort(nummern.begin(), nummern.end());
    EXPECT_EQ(nummern, (QList<qint32>{höchste + 1, höchste + 2}));
    EXPECT_EQ(spalte(kBeispieldaten, QStringLiteral("SELECT ReZaehler FROM tbRechnungen WHERE ReNummer > ? ORDER BY ReZaehler"),
                     {höchste}),
              (QStringList{QString::number(zähler + 1), QString::number(zähler + 2)}));
    for (const char *spalte : {"ReNummer", "ReZaehler", "Renummer_eigen"}) {
        const QString s = QString::fromUtf8(spalte);
        EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(%1) FROM tbRechnungen").arg(s)),
                  zahl(QStringLiteral("SELECT COUNT(DISTINCT %1) FROM tbRechnungen").arg(s)))
            << spalte;
    }
    // The windows showed the numbers they stored.
    QList<qint32> gezeigt{e[0].nummer, e[1].nummer};
    std::sort(gezeigt.begin(), gezeigt.end());
    EXPECT_EQ(gezeigt, nummern);
    // Each workstation's printed invoice is a file of its own that names its
    // own guest and number, not the other's.
    struct Druck {
        QString dokument, gast, nummer;
    };
    QList<Druck> drucke;
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(e[size_t(i)].dokumente.size(), 1);
        EXPECT_TRUE(QFile::exists(e[size_t(i)].dokumente[0]));
        drucke.append({e[size_t(i)].dokumente[0],
                       wert(kBeispieldaten, QStringLiteral("SELECT a.LastName FROM tblBelegung b JOIN Address a ON a.ID = b.GastID "
                                                           "WHERE b.ID = ?"),
                            {stays[i]})
                           .toString(),
                       wert(kBeispieldaten, QStringLiteral("SELECT Renummer_eigen FROM tbRechnungen WHERE ReNummer = ?"),
                            {e[size_t(i)].nummer})
                           .toString()
                           .simplified()});
    }
    EXPECT_NE(drucke[0].dokument, drucke[1].dokument);
    rechnungen() = {spalte(kBeispieldaten,
                           QStringLiteral("SELECT IDRechnung FROM tbRechnungen_zu_Posten WHERE IDBelegung = ?"),
                           {stays[0]})
                        .value(0)
                        .toInt()};
    nichtsGesperrt();

    druckbild::Drucker drucker;
    if (!drucker.vorhanden())
        GTEST_SKIP() << "LibreOffice (soffice) oder pdftotext ist nicht installiert";
    for (int i = 0; i < 2; ++i) {
        const Druck &d = drucke[i];
        const Druck &andere = drucke[1 - i];
        SCOPED_TRACE(d.gast.toStdString());
        const QString inhalt = drucker.text(d.dokument).simplified();
        EXPECT_TRUE(inhalt.contains(d.gast)) << inhalt.toStdString();
        EXPECT_TRUE(inhalt.contains(d.nummer)) << d.nummer.toStdString() << "\n" << inhalt.toStdString();
        EXPECT_FALSE(inhalt.contains(andere.gast)) << inhalt.toStdString();
    }
}

TEST_F(ZweiArbeitsplaetze, J_EinAufenthaltAnZweiArbeitsplaetzenZugleichAbgerechnet)
{
    ASSERT_EQ(imSelbenZimmer().size(), 1) << "the booking test did not run";
    const qint32 id = imSelbenZimmer()[0];
    const qint32 höchste = zahl(QStringLiteral("SELECT MAX(ReNummer) FROM tbRechnungen"));
    const int vorher = zahl(QStringLiteral("SELECT COUNT(*) FROM tbRechnungen"));
    const std::array<Ergebnis, 2> e =
        zugleich({QStringLiteral("rechnung %1").arg(id), QStringLiteral("rechnung %1").arg(id)}, "offen");

    // One workstation bills the stay; the other is told that nothing is
    // left to bill, and no document is made twice.
    const QString nichts = QStringLiteral("Es wurden keine Einträge gefunden, die abgerechnet werden können.");
    int abgerechnet = 0;
    for (const Ergebnis &r : e) {
        SCOPED_TRACE(r.meldungen.toStdString());
        if (r.meldungen.contains(nichts)) {
            EXPECT_TRUE(r.dokumente.isEmpty());
            continue;
        }
        ++abgerechnet;
        EXPECT_EQ(r.meldungen, "Rechnung schreiben?");
        EXPECT_EQ(r.nummer, höchste + 1);
        EXPECT_EQ(r.dokumente.size(), 1);
    }
    EXPECT_EQ(abgerechnet, 1);
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM tbRechnungen")), vorher + 1);
    EXPECT_EQ(spalte(kBeispieldaten, QStringLiteral("SELECT DISTINCT IDRechnung FROM tbRechnungen_zu_Posten WHERE IDBelegung = ?"),
                     {id}),
              QStringList{QString::number(höchste + 1)});
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM tbRechnungen_zu_Posten WHERE IDBelegung = ?"), {id}), 1);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Abgerechnet FROM tblBelegung WHERE ID = ?"), {id}), 1);
    nichtsGesperrt();
}

// What the payment window shows still to pay on invoice `nummer` of the stay.
QString nochZuZahlen(qint32 stay, qint32 nummer)
{
    QString offen;
    ZahlungsFenster::BeimZeigen() = [&](ZahlungsFenster &z) {
        const plat::FlexGrid &g = *z.ctrFlexRechnungen();
        for (int r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, 0).toInt() == nummer && g.TextMatrix(r, 2) == QLatin1String("noch zu zahlen:"))
                offen = g.TextMatrix(r, 3);
        z.close();
    };
    kontextmenüAusführen(stay, "mnuKontZahlungen");
    ZahlungsFenster::BeimZeigen() = nullptr;
    return offen;
}

TEST_F(ZweiArbeitsplaetze, J_ZweiZahlungenEinerRechnungZugleich)
{
    ASSERT_EQ(rechnungen().size(), 1) << "the invoice test did not run";
    const qint32 stay = aufenthalte()[0];
    const qint32 nummer = rechnungen()[0];
    const double betrag =
        wert(kBeispieldaten, QStringLiteral("SELECT BetragBrutto FROM tbRechnungen WHERE ReNummer = ?"), {nummer}).toDouble();
    ASSERT_GT(betrag, 30);
    // Two part payments at once, then the rest in two parts at once.
    const double rest = betrag - 30;
    const double hälfte = std::floor(rest / 2);
    const struct {
        double beträge[2];
        bool bezahlt;
    } runden[] = {{{10, 20}, false}, {{hälfte, rest - hälfte}, true}};
    QStringList gespeichert;
    double gezahlt = 0;
    for (const auto &runde : runden) {
        SCOPED_TRACE(runde.bezahlt ? "der Rest" : "zwei Teilzahlungen");
        const int vorher = zahl(QStringLiteral("SELECT COUNT(*) FROM tbZahlung"));
        std::array<QString, 2> befehle;
        for (int i = 0; i < 2; ++i) {
            befehle[size_t(i)] = QStringLiteral("zahlen %1 %2")
                                     .arg(stay)
                                     .arg(plat::Format(runde.beträge[i], QStringLiteral("0.00")));
            gespeichert << QString::number(runde.beträge[i]);
            gezahlt += runde.beträge[i];
        }
        const std::array<Ergebnis, 2> e = zugleich(befehle, "offen");
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(e[size_t(i)].meldungen.toStdString());
            EXPECT_TRUE(e[size_t(i)].ok);
            EXPECT_TRUE(e[size_t(i)].meldungen.isEmpty());
            // Each workstation's payment is its own row, against the invoice.
            EXPECT_EQ(wert(kBeispieldaten, QStringLiteral("SELECT Betrag FROM tbZahlung WHERE IDZahlung = ?"),
                           {e[size_t(i)].nummer})
                          .toDouble(),
                      runde.beträge[i]);
            EXPECT_EQ(zahl(QStringLiteral("SELECT IdRechnung FROM tbZahlung WHERE IDZahlung = ?"), {e[size_t(i)].nummer}),
                      nummer);
        }
        EXPECT_NE(e[0].nummer, e[1].nummer);

        // Both payments are kept, and what is still to pay is what they left.
        EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM tbZahlung")), vorher + 2);
        QStringList erwartet = gespeichert;
        std::sort(erwartet.begin(), erwartet.end(), [](const QString &a, const QString &b) { return a.toDouble() < b.toDouble(); });
        EXPECT_EQ(spalte(kBeispieldaten, QStringLiteral("SELECT Betrag FROM tbZahlung WHERE IdRechnung = ? ORDER BY Betrag"), {nummer}),
                  erwartet);
        EXPECT_EQ(nochZuZahlen(stay, nummer), plat::Format(betrag - gezahlt, QStringLiteral("#,##0.00")));
        EXPECT_EQ(objRechnung().NochNichtBezEinzReservierung(stay), !runde.bezahlt);
    }
    nichtsGesperrt();
}

TEST_F(ZweiArbeitsplaetze, J_NachDenArbeitsplaetzenIstNichtsGesperrt)
{
    // Both workstations close normally; the files take a further write at
    // once, in a new connection and in this process's own Stavenor.
    for (auto &p : plätze()) {
        ASSERT_TRUE(p);
        EXPECT_EQ(p->beenden(), 0);
        p.reset();
    }
    nichtsGesperrt();
    Hauptdatenbank.beginTrans();
    Hauptdatenbank.execute(QStringLiteral("UPDATE tblBelegung SET Kürzel = Kürzel WHERE ID = ?"), {aufenthalte().value(0)});
    Hauptdatenbank.commitTrans();
    for (const QString &rest : QDir(tag().programFolder()).entryList({QStringLiteral("*-journal")}, QDir::Files))
        ADD_FAILURE() << "left behind: " << rest.toStdString();
}

} // namespace
} // namespace frontdesk
