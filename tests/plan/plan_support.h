// The fixture of the plan tests: a program folder with a front end whose
// links lead to a shared-data file and a source-data file holding the tables
// the plan reads, open as Stavenor's main database; the plan's settings at
// known values; and a plan model built the way the window's load builds it,
// for rooms and reservations the tests write.
#pragma once

#include "data/databasefiles.h"
#include "data/katalog.h"
#include "main/reservation/frmreservierung.h"
#include "main/plan/hauptfensterlayout.h"
#include "main/plan/planabfrage.h"
#include "main/plan/planbeschriftung.h"
#include "main/plan/plandarstellung.h"
#include "main/plan/planscrollen.h"
#include "main/plan/planwerte.h"
#include "main/plan/planzellen.h"
#include "main/startup/installation.h"
#include "main/startup/programmwerte.h"
#include "main/startup/zimmerliste.h"
#include "platform/core/dialogs.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "tests/support/teilinstallation.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList &l, std::ostream *os)
{
    *os << '{' << l.join(QStringLiteral(" | ")).toStdString() << '}';
}

namespace plantest {

inline const QString kTitel = QStringLiteral("Pension Seeblick");

// A Monday: the first shown day of most tests.
inline const QDate kS(2027, 3, 1);
// A "today" far from every period, so that no day line is white unless a
// test asks for it.
inline const QDate kFernesHeute(2000, 1, 1);

inline constexpr qint32 kHintergrund = 0xE0FFFF;
inline constexpr qint32 kSamstag = 0xD0D0D0;
inline constexpr qint32 kSonntag = 0xB0B0B0;
inline constexpr qint32 kBelegt = 0x0000FF;  // type 1
inline constexpr qint32 kAngebot = 0x00FF00; // type 2
inline constexpr qint32 kReserviert = 0xFF0000; // type 3
inline constexpr qint32 kTeilbelegt = 0x00FFFF; // type 4, named "teilbelegt" in some tests

inline const QStringList kTabellen = {
    QStringLiteral("tbZimmernummern"), QStringLiteral("tbZusätze"), QStringLiteral("tblBelegung"),
    QStringLiteral("Address"),         QStringLiteral("tbBelegArten"), QStringLiteral("tbFeiertage"),
    QStringLiteral("tblParameter"),    QStringLiteral("tbAnreden"),    QStringLiteral("tbBlockbuchung"),
    QStringLiteral("tbRechnungen"),    QStringLiteral("tbRechnungen_zu_Posten"), QStringLiteral("tbRePosten"),
    QStringLiteral("tbZahlung"),
    QStringLiteral("tbLänder"),
};

// One reservation as a test writes it; days counted from kS.
struct Res {
    QVariant zimmer = 1;
    int von = 0;
    int bis = 1;
    QVariant art = 1;
    QVariant geloescht = false;
    QVariant checked = false;
    QVariant gast = 1;
    QVariant gaeste = 2;
    // The short info, unique among reservations; "*" gives "K1", "K2", ...
    QVariant kuerzel = QStringLiteral("*");
    QVariant rechnung = QVariant();
};

class PlanTest : public ::testing::Test {
protected:
    testsupport::TestEnvironment env;
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge{antworten};
    stavenor::PlanAnsicht a;
    stavenor::HauptfensterGeometrie g;

    void SetUp() override
    {
        ASSERT_TRUE(testsupport::teilinstallationKopieren(env, kTabellen));
        stavenor::Hauptdatenbank = plat::db::Database::open(env.file(data::kLokal), plat::db::passwordConnect());
        stavenor::FensterTitel = kTitel;
        stavenor::InstallationsnamenSetzen(0);
        werteSetzen();
        sql(QStringLiteral("INSERT INTO Address (ID, FirstName, LastName) VALUES (1, 'Anna', 'Adler')"));
        sql(QStringLiteral("INSERT INTO tbBelegArten (BelegungsID, BelegungsArt) VALUES (0, 'frei'), (1, 'Belegt'), "
                           "(2, 'Angebot'), (3, 'Reserviert'), (4, 'teilbelegt')"));
    }

    void TearDown() override
    {
        stavenor::Hauptdatenbank.close();
        stavenor::FensterTitel.clear();
        werteSetzen();
        stavenor::ZimmerListe.leeren();
    }

    // The program-wide values the plan reads, at the tests' values.
    static void werteSetzen()
    {
        using namespace stavenor;
        AnzahlZimmer = 0;
        ZimmerSichtbar = 10;
        KästchenHöhe = 320;
        AnzahlTage = 28;
        MarkierterWochentag = 2;
        BelegungsartFarben = {kHintergrund, kBelegt, kAngebot, kReserviert, kTeilbelegt, 0x808000, 0x800080,
                              0x008080, 0x000080};
        WochenendFarbe = kSamstag;
        WochenendFarbe2 = kSonntag;
        TeilbelegtVorhanden = false;
        TeilbelegtFarbe = kTeilbelegt;
        ErsterTagDifferenz = 60;
        MarkierBelegungsart = 1;
        AnzeigeStart = QDateTime();
        PlanRechterRand = 0;
        ScrollMaximum = 0;
        MarkierungAktiv = false;
        KollisionAbgebrochen = false;
        NeueReservierung = false;
        VorgabeVon = VorgabeBis = QDateTime();
        VorgabeZimmernummer = 0;
        ReservierungOffen = false;
        LetzteReservierung = 0;
        frmReservierung::Aufrufe().clear();
        frmReservierung::WährendOffen() = [](frmReservierung &) {};
        frmReservierung::BeimZeigen() = nullptr;
        frmReservierung::Instanz() = frmReservierung{};
        LängsteAufenthalteVergessen();
        ZimmerListe.leeren();
    }

    plat::db::Database &db() { return stavenor::Hauptdatenbank; }
    void sql(const QString &anweisung, const QVariantList &werte = {}) { db().execute(anweisung, werte); }

    QVariant wert(const QString &abfrage, const QVariantList &werte = {})
    {
        plat::db::Recordset rs = db().openRecordset(abfrage, werte);
        return rs.eof() ? QVariant() : rs.value(0);
    }

    static QDateTime tag(int versatz) { return QDateTime(kS.addDays(versatz), QTime(0, 0)); }

    // Rooms 1 ... n ("101", "102", ...) and the waiting row n + 1.
    void zimmerAnlegen(int n)
    {
        for (int i = 1; i <= n; ++i)
            zimmer(i, QString::number(100 + i));
        zimmer(n + 1, QStringLiteral("Warteliste"));
    }

    void zimmer(int nummer, const QString &bezeichnung, const QVariant &bemerkung = QVariant(),
                const QVariant &raucher = QVariant(), const QVariant &gaeste = 2, const QVariant &zusatz1 = QVariant(),
                const QVariant &zusatz2 = QVariant())
    {
        sql(QStringLiteral("INSERT INTO tbZimmernummern (Zimmernummer, NeueNummer, Bemerkungen, Raucher, "
                           "AnzahlGästeDefault, Zusatz1, Zusatz2) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {nummer, bezeichnung, bemerkung, raucher, gaeste, zusatz1, zusatz2});
    }

    // A reservation; returns its ID.
    int belegung(const Res &r)
    {
        sql(QStringLiteral("INSERT INTO tblBelegung (Zimmernummer, Von, Bis, Belegungsart, Gelöscht, Checked, GastID, "
                           "AnzahlGäste, Kürzel, IDAdressRechnung) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {r.zimmer, tag(r.von), tag(r.bis), r.art, r.geloescht, r.checked, r.gast, r.gaeste,
             r.kuerzel == QVariant(QStringLiteral("*")) ? QVariant(QStringLiteral("K%1").arg(++kürzel_)) : r.kuerzel,
             r.rechnung});
        return wert(QStringLiteral("SELECT max(ID) FROM tblBelegung")).toInt();
    }

    // Builds the plan as the window's load does, for `n` rooms (already in
    // the room table) and `tage` days from `start`, and shows that period.
    void aufbauen(int n, int tage = 28, const QDate &start = kS, const QDate &heute = kFernesHeute)
    {
        using namespace stavenor;
        const qint32 K = KästchenHöhe;
        AnzahlTage = tage;
        ZimmerTabelleLaden();
        g = HauptfensterGeometrie{};
        LayoutVorlagenhöhen(g, K);
        LayoutVorlagenzeilen(g);
        const short spalten = ZusatzspaltenBelegt();
        LayoutZusatzspalten(g, spalten, K);
        const qint32 länge = SUBSetLabels(a, n, spalten, g);
        AnzeigeStart = QDateTime(start, QTime(0, 0));
        PlanRechterRand = subGenTage(a, n, tage, länge, g);
        subZeigeDatum(a, AnzeigeStart, tage, heute);
        if (AnzahlZimmer < ZimmerSichtbar)
            ZimmerSichtbar = AnzahlZimmer;
        a.Felder.txtLetztesZimmer =
            QString::number(AnzahlZimmer > ZimmerSichtbar ? ZimmerSichtbar : ZimmerSichtbar + 1);
        LayoutScrollbalken(g, AnzahlZimmer, ZimmerSichtbar, K, PlanRechterRand);
        if (g.ScrollSichtbar)
            ScrollMaximum = g.ScrollMaximum;
        LayoutTeilungslinien(g, ZimmerSichtbar, K);
        PlanGeometrieÜbernehmen(a, g);
    }

    // Shows the period from kS again (after new reservations).
    void zeigen(const QDate &start = kS, const QDate &heute = kFernesHeute)
    {
        stavenor::subZeigeDatum(a, QDateTime(start, QTime(0, 0)), a.Tage, heute);
    }

    // The record and the look of the box of grid row `zeile` (from 1) and
    // column `spalte` (from 0: the box of the date AnzeigeStart + spalte).
    const stavenor::PlanZelle &satz(int zeile, int spalte) const
    {
        return a.PlanZellen.at(size_t(stavenor::ZellenIndex(a, zeile, spalte + 1)));
    }
    const stavenor::PlanZellbild &bild(int zeile, int spalte) const
    {
        return a.Zellen.at(size_t(stavenor::ZellenIndex(a, zeile, spalte + 1)));
    }

    // The columns (0 ... T - 1, the box of the date kS + column) of row
    // `zeile` whose box holds reservation `id`.
    QList<int> spaltenMit(int zeile, int id) const
    {
        QList<int> spalten;
        for (int d = 0; d < a.Tage; ++d)
            if (satz(zeile, d).ResID == id)
                spalten << d;
        return spalten;
    }

    QStringList meldungen()
    {
        const QStringList texte = antworten.messageTexts();
        antworten.clear();
        return texte;
    }

private:
    int kürzel_ = 0;
};

} // namespace plantest
