// The fixture of the reservation dialog's tests: a program folder whose main
// database holds rooms, addresses and reservations the tests write, a sample
// file for the per-workstation rows, the settings the dialog reads at known
// values, and helpers that open the real dialog offscreen and find its
// controls by their object names.
#pragma once

#include "data/databasefiles.h"
#include "main/reservation/frmreservierung.h"
#include "main/reservation/reservierungsfenster.h"
#include "main/startup/einstellungswerte.h"
#include "tests/support/attrappen/fensterattrappen.h"
#include "main/startup/hauptfenster.h"
#include "main/startup/installation.h"
#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsobjekt.h"
#include "main/startup/zimmerliste.h"
#include "main/startup/zimmervorgaben.h"
#include "platform/core/dialogs.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/datacombo.h"
#include "platform/gui/formbuilder.h"
#include "tests/support/teilinstallation.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QString>
#include <QTest>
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

namespace restest {

inline const QString kTitel = QStringLiteral("Pension Seeblick");

// The plan window as the dialog reads it.
class PlanAttrappe : public stavenor::Hauptfenster {
public:
    void Laden() override {}
    void Entladen() override {}
    void MenüeintragAusblenden(const QString &) override {}
    void Aktualisieren() override {}
    QString BelegungsartRahmenText() const override { return QStringLiteral("Belegungsart"); }
    QString ZimmerÜberschriftText() const override { return QStringLiteral("Ferienwohnung"); }
    bool BeispieldatenAngehakt() const override { return beispieldaten; }
    QString SuchenIstOffen() const override { return suchenOffen; }
    void SuchenIstOffenSetzen(const QString &wert) override { suchenOffen = wert; }
    bool beispieldaten = false;
    QString suchenOffen = QStringLiteral("0");
};

// One stored reservation; Nulls where a test leaves a value out.
struct Zeile {
    qint32 id = 1;
    QVariant zimmer = 1;
    QDate von{2010, 3, 12};
    QDate bis{2010, 3, 15};
    QVariant gast = 1;
    QVariant art = 1;
    QVariant kürzel = QStringLiteral("Wagner12_03-15_03");
    QVariant wäsche1 = 7;
    QVariant wäsche2 = 3;
    QVariant gelöscht = false;
    QVariant checked = false;
    QVariant preis = 165.0;
    QVariant preisProNacht = 55.0;
    QVariant gäste = 2;
    QVariant kinder = 0;
};

class ReservierungTest : public ::testing::Test {
protected:
    testsupport::TestEnvironment env;
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge{antworten};
    PlanAttrappe plan;

    void SetUp() override
    {
        using namespace stavenor;
        ASSERT_TRUE(testsupport::teilinstallationKopieren(
            env, ohneDoppelte(QStringList{QStringLiteral("tblBelegung"), QStringLiteral("tbZimmernummern"), QStringLiteral("Address"),
                  QStringLiteral("tbAnreden"), QStringLiteral("tblTarife"), QStringLiteral("tbLänder"),
                  QStringLiteral("tbBlockbuchung"), QStringLiteral("tblParameter"), QStringLiteral("tbZusätze"),
                  QStringLiteral("tbRechnungen"), QStringLiteral("tbRechnungen_zu_Posten"), QStringLiteral("tbRePosten"),
                  QStringLiteral("tbZahlung"), QStringLiteral("tbArtKategorie"), QStringLiteral("tbSaisonzeiten"),
                  QStringLiteral("tbSteuerschluessel")} +
                                  weitereTabellen())));
        Hauptdatenbank = plat::db::Database::open(env.file(data::kLokal), plat::db::passwordConnect());
        FensterTitel = kTitel;
        InstallationsnamenSetzen(0);
        PfadBeispiel = env.file(QStringLiteral("Beispiel.mdb"));
        plat::db::Database beispiel = plat::db::Database::create(PfadBeispiel, plat::db::passwordConnect());
        beispiel.execute(QStringLiteral("CREATE TABLE tblParameter (Satz TEXT, F1 TEXT)"));
        beispiel.close();
        werteSetzen();
        sql("INSERT INTO tbZimmernummern (Zimmernummer, NeueNummer, Raucher, AnzahlGästeDefault, PreisDefault) "
            "VALUES (1, '101', 1, 1, 40), (2, '102', 0, 2, 50), (3, 'Suite', 0, 2, 55), (4, '104', NULL, 1, 30)");
        ZimmerTabelleLaden();
        VorgabeZimmerEinlesen();
        sql("INSERT INTO Address (ID, LastName, FirstName, PostalCode, City) VALUES "
            "(1, 'Wagner', 'Anna', '12345', 'Berlin'), (2, 'Adler', NULL, NULL, NULL)");
        // One standard meal article per board type, so that the meal boxes
        // of a new reservation find their article.
        sql("INSERT INTO tbArtKategorie (IDArtKategorie, ArtKategorie, Preis, MWST_SL, istVerpflegung, IstStandard) "
            "VALUES (901, 'Frühstück', 9, 1, 1, 1), (902, 'Halbpension', 19, 1, 2, 1), "
            "(903, 'Vollpension', 29, 1, 3, 1)");
        HauptfensterFabrikSetzen([this]() -> Hauptfenster * { return &plan; });
        HauptfensterLaden();
    }

    // Tables a test group needs beyond the dialog's own.
    virtual QStringList weitereTabellen() const { return {}; }
    static QStringList ohneDoppelte(QStringList tabellen)
    {
        tabellen.removeDuplicates();
        return tabellen;
    }

    void TearDown() override
    {
        using namespace stavenor;
        frmReservierung::Instanz().Schließen();
        HauptfensterAbmelden(&plan);
        HauptfensterFabrikSetzen(nullptr);
        Hauptdatenbank.close();
        FensterTitel.clear();
        werteSetzen();
        ZimmerListe.leeren();
        frmReservierung::Instanz() = frmReservierung{};
    }

    static void werteSetzen()
    {
        using namespace stavenor;
        BelegungsartenListe = {};
        BelegungsartenListe[0] = {1, QStringLiteral("Belegt")};
        BelegungsartenListe[1] = {2, QStringLiteral("Angebot")};
        BelegungsartenListe[2] = {3, QStringLiteral("Reserviert")};
        MarkierBelegungsart = 3;
        FrühstückVorgabe = 1;
        MittagVorgabe = 0;
        AbendVorgabe = 1;
        WäscheText1 = QStringLiteral("Handtücher");
        WäscheText2 = QStringLiteral("Bettwäsche");
        WäscheIntervall1 = 7;
        WäscheIntervall2 = 3;
        WährungText = QStringLiteral("EUR");
        ResGroesse = QStringLiteral("gross");
        TarifListe.clear();
        BlockbuchungVorhanden = true;
        StammkundeVorgabe = false;
        AlleFreienVorgabe = false;
        NeueReservierung = false;
        VorgabeVon = VorgabeBis = QDateTime();
        ReservierungOffen = false;
        LetzteReservierung = 0;
        frmReservierung::WährendOffen() = nullptr;
        frmReservierung::BeimZeigen() = nullptr;
        frmReservierung::Aufrufe().clear();
        ReservierungsFenster::Speichern() = nullptr;
        FensterAufrufe().clear();
        FensterWährendOffen() = nullptr;
        TestRechnungsfenster().Entladen();
    }

    static void sql(const char *text, const QVariantList &werte = {})
    {
        stavenor::Hauptdatenbank.execute(QString::fromUtf8(text), werte);
    }

    static void speichern(const Zeile &z)
    {
        sql("INSERT INTO tblBelegung (ID, Zimmernummer, Von, Bis, GastID, Belegungsart, Kürzel, Wäsche1, Wäsche2, "
            "Gelöscht, Checked, Preis, PreisProNacht, AnzahlGäste, Anz_Kinder, WannErstellt, WerErstellt, Abgerechnet) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)",
            {z.id, z.zimmer, QDateTime(z.von, QTime(0, 0)), QDateTime(z.bis, QTime(0, 0)), z.gast, z.art, z.kürzel,
             z.wäsche1, z.wäsche2, z.gelöscht, z.checked, z.preis, z.preisProNacht, z.gäste, z.kinder,
             QDateTime(QDate(2010, 1, 5), QTime(0, 0)), QStringLiteral("Rita")});
    }

    // Opens reservation `id` in the program's instance and returns its window.
    stavenor::ReservierungsFenster *öffnen(qint32 id, stavenor::frmReservierung &f = stavenor::frmReservierung::Instanz())
    {
        stavenor::NeueReservierung = false;
        f.lnIdBelegung = id;
        return aktiv(f.Öffnen());
    }

    stavenor::ReservierungsFenster *neu(const QDate &von = QDate::currentDate(),
                                        const QDate &bis = QDate::currentDate().addDays(1), qint32 zimmer = 0)
    {
        stavenor::NeueReservierung = true;
        stavenor::VorgabeVon = QDateTime(von, QTime(0, 0));
        stavenor::VorgabeBis = QDateTime(bis, QTime(0, 0));
        stavenor::frmReservierung::Instanz().lnIDzimmer = zimmer;
        return aktiv(stavenor::frmReservierung::Instanz().Öffnen());
    }

    static stavenor::ReservierungsFenster *aktiv(stavenor::ReservierungsFenster *f)
    {
        if (f) {
            f->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        }
        return f;
    }

    static QString text(stavenor::ReservierungsFenster *f, const char *name, int index = -1)
    {
        return plat::text(f->Steuerelement(QString::fromUtf8(name), index));
    }
    static QWidget *s(stavenor::ReservierungsFenster *f, const char *name, int index = -1)
    {
        QWidget *w = f->Steuerelement(QString::fromUtf8(name), index);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static qint32 farbe(stavenor::ReservierungsFenster *f, const char *name, int index = -1)
    {
        return plat::backColor(s(f, name, index));
    }
    static plat::TwipsRect twips(stavenor::ReservierungsFenster *f, const char *name, int index = -1)
    {
        return plat::twipsRect(s(f, name, index));
    }
};

} // namespace restest
