// The quick address search as the plan opens it: the search while typing,
// the field boxes and their defaults, the column widths, and what the
// buttons open for the highlighted address.
#include "main/guests/adresssuche.h"
#include "main/guests/frmadrsuchen.h"
#include "main/plan/adrsuchenform.h"
#include "tests/support/attrappen/fensterattrappen.h"
#include "main/startup/clsspalten.h"
#include "main/startup/dokumentoptionen.h"
#include "platform/core/heute.h"
#include "platform/gui/flexgrid.h"
#include "platform/ipc/programstarter.h"
#include "tests/guests/gaeste_support.h"
#include "tests/handovers/uebergabe_support.h"

#include <QAbstractButton>

using namespace stavenor;

namespace gasttest {
namespace {

const QDate kHeute(2026, 6, 15);

class AdrSuchen : public GastTest {
protected:
    plat::FesteUhr uhr{kHeute};
    plat::ipc::StartRecorder starter;

    void SetUp() override
    {
        GastTest::SetUp();
        plat::db::Database beispiel = plat::db::Database::open(PfadBeispiel, plat::db::passwordConnect());
        beispiel.execute(QStringLiteral("CREATE TABLE tbSpaltenbreiten (IDSpaltenbreiten INTEGER PRIMARY KEY, "
                                        "Formular TEXT, Steuerelement TEXT, AnzSpalten INTEGER, Breiten TEXT)"));
        beispiel.close();
        sql("INSERT INTO Address (ID, LastName, FirstName, Address, City) VALUES "
            "(40, 'Meier', 'Mia', 'Seeweg 1', 'Köln'), (41, 'Maus', NULL, NULL, 'Bonn'), "
            "(42, 'Schmidt', 'Sepp', NULL, 'Meersburg'), (43, 'O''Brien', 'Sean', NULL, NULL), "
            "(44, 'Abel', NULL, NULL, 'MEPPEN'), (45, '500 Hotel', NULL, NULL, NULL), "
            "(46, 'Mez_a', NULL, NULL, NULL)");
        SucheNachname = 1;
        SucheVorname = SucheStrasse = SucheOrt = 0;
        frmReservierung::WährendOffen() = [](frmReservierung &) {};
        FensterAufrufe().clear();
    }
    void TearDown() override
    {
        AdrSuchenFenster::BeimZeigen() = nullptr;
        FensterAufrufe().clear();
        frmAdrSuchen::Instanz().strSuchwort.clear();
        GastTest::TearDown();
    }

    // Opens the search as the plan does with `anfang` typed and runs `tun`
    // while it is open.
    static void suchen(const QString &anfang, const std::function<void(AdrSuchenFenster &)> &tun)
    {
        AdrSuchenFenster::BeimZeigen() = tun;
        frmAdrSuchen::Instanz().strSuchwort = anfang;
        frmAdrSuchen::Instanz().ZeigenModal();
        AdrSuchenFenster::BeimZeigen() = nullptr;
    }
    static QWidget *e(AdrSuchenFenster &w, const char *name) { return w.Steuerelement(QString::fromUtf8(name)); }
    static void drücken(AdrSuchenFenster &w, const char *name)
    {
        plat::press(qobject_cast<QAbstractButton *>(e(w, name)));
    }
    static void tippen(AdrSuchenFenster &w, const QString &text) { plat::setText(e(w, "txtSuchwort"), text); }
    // The last names the grid lists.
    static QStringList namen(AdrSuchenFenster &w)
    {
        QStringList n;
        for (int r = 1; r < w.ctrFlexAdresse().Rows(); ++r)
            n << w.ctrFlexAdresse().TextMatrix(r, 1);
        return n;
    }
    static QStringList köpfe(AdrSuchenFenster &w)
    {
        QStringList k;
        for (int c = 0; c < w.ctrFlexAdresse().Cols(); ++c)
            k << w.ctrFlexAdresse().TextMatrix(0, c);
        return k;
    }
    static void reservierung(qint32 id, qint32 gast, int tage, const QVariant &rechnung = {})
    {
        restest::Zeile z;
        z.id = id;
        z.gast = gast;
        z.von = kHeute.addDays(tage);
        z.bis = z.von.addDays(2);
        z.kürzel = QStringLiteral("R%1").arg(id);
        speichern(z);
        if (!rechnung.isNull())
            sql("UPDATE tblBelegung SET IDAdressRechnung = ? WHERE ID = ?", {rechnung, id});
    }
    // Types `text`, chooses the address `id` in the grid and presses
    // "Reservierung öffnen".
    void öffnenFür(qint32 id)
    {
        suchen(QString(), [id](AdrSuchenFenster &w) {
            tippen(w, QStringLiteral("%"));
            plat::setText(e(w, "txtIDadresse"), QString::number(id));
            drücken(w, "cmdResOeffnen");
        });
    }
};

TEST_F(AdrSuchen, OneCharacterShowsOnlyTheHeadingsAndTheSecondStartsTheSearch)
{
    suchen(QStringLiteral("m"), [](AdrSuchenFenster &w) {
        EXPECT_EQ(w.windowTitle(), "Adressen suchen");
        EXPECT_EQ(plat::text(e(w, "txtSuchwort")), "m");
        EXPECT_EQ(w.ctrFlexAdresse().Rows(), 1);
        EXPECT_EQ(köpfe(w), (QStringList{"", "Nachname", "Vorname", "Straße", "Ort"}));
        EXPECT_EQ(plat::text(e(w, "txtIDadresse")), "0");
        EXPECT_FALSE(e(w, "cmdResOeffnen")->isEnabled());
        QTest::keyClicks(e(w, "txtSuchwort"), QStringLiteral("e"));
        EXPECT_EQ(namen(w), (QStringList{"Meier", "Mez_a"}));
        EXPECT_EQ(frmAdrSuchen::Instanz().strSuchwort, "me*");
        EXPECT_EQ(plat::text(e(w, "txtIDadresse")), "40");
        EXPECT_TRUE(e(w, "cmdResOeffnen")->isEnabled());
        EXPECT_EQ(w.ctrFlexAdresse().ColWidth(0), 0);
        EXPECT_EQ(w.ctrFlexAdresse().ColWidth(1), 1000);
        // Back to one character: the grid is emptied again.
        QTest::keyClick(e(w, "txtSuchwort"), Qt::Key_Backspace);
        EXPECT_EQ(w.ctrFlexAdresse().Rows(), 1);
        EXPECT_EQ(plat::text(e(w, "txtIDadresse")), "0");
        EXPECT_FALSE(e(w, "cmdResOeffnen")->isEnabled());
    });
    EXPECT_TRUE(frmAdrSuchen::Instanz().strSuchwort.isEmpty());
}

TEST_F(AdrSuchen, TheTickedFieldsAreSearchedByTheirFirstLettersInAnyCase)
{
    SucheOrt = 1;
    suchen(QString(), [](AdrSuchenFenster &w) {
        EXPECT_EQ(plat::checkValue(e(w, "chNachname")), 1);
        EXPECT_EQ(plat::checkValue(e(w, "chOrt")), 1);
        EXPECT_EQ(plat::checkValue(e(w, "chVorname")), 0);
        tippen(w, QStringLiteral("me"));
        EXPECT_EQ(namen(w), (QStringList{"Abel", "Meier", "Mez_a", "Schmidt"}));
        EXPECT_EQ(w.ctrFlexAdresse().Row(), 1);
        EXPECT_EQ(w.ctrFlexAdresse().RowSel(), 1);
        EXPECT_EQ(w.ctrFlexAdresse().ColSel(), 4);
        EXPECT_EQ(plat::text(e(w, "txtIDadresse")), "44");
        EXPECT_EQ(w.ctrFlexAdresse().TextMatrix(1, 4), "MEPPEN");
        // The highlight follows the current row.
        w.ctrFlexAdresse().setRow(2);
        EXPECT_EQ(plat::text(e(w, "txtIDadresse")), "40");
        // The first name: "Se" finds Sean and Sepp, not the Seeweg.
        plat::setCheckValue(e(w, "chNachname"), 0);
        plat::setCheckValue(e(w, "chOrt"), 0);
        plat::setCheckValue(e(w, "chVorname"), 1);
        tippen(w, QStringLiteral("Se"));
        EXPECT_EQ(namen(w), (QStringList{"O'Brien", "Schmidt"}));
        plat::setCheckValue(e(w, "chVorname"), 0);
        plat::setCheckValue(e(w, "chStrasse"), 1);
        tippen(w, QStringLiteral("SE"));
        EXPECT_EQ(namen(w), (QStringList{"Meier"}));
        // No box ticked: last name for this search only.
        plat::setCheckValue(e(w, "chStrasse"), 0);
        tippen(w, QStringLiteral("ma"));
        EXPECT_EQ(namen(w), (QStringList{"Maier", "Maus", "Mayer"}));
        EXPECT_EQ(plat::checkValue(e(w, "chNachname")), 1);
    });
    EXPECT_EQ(SucheNachname, 1);
    EXPECT_EQ(SucheVorname, 0);
    EXPECT_EQ(SucheOrt, 1);
    EXPECT_TRUE(antworten.messages().isEmpty());
}

TEST_F(AdrSuchen, TypedTextIsBoundAndOnlyTheDatabasesOwnWildcardsStandForThemselves)
{
    const struct {
        const char *text;
        QStringList namen;
    } fälle[] = {
        {"O'", {"O'Brien"}},
        {"M*r", {"Maier", "Mayer", "Meier", "Müller"}},
        {"M?i", {"Maier", "Meier"}},
        {"50%", {}},
        {"50", {"500 Hotel"}},
        {"#0", {"500 Hotel"}},
        {"Mez_", {"Mez_a"}},
        {"Me_", {}},
        {"M_", {}},
        {"[ab]b", {"Abel"}},
        {"\\", {}},
    };
    suchen(QString(), [&fälle](AdrSuchenFenster &w) {
        for (const auto &f : fälle) {
            SCOPED_TRACE(f.text);
            tippen(w, QString::fromUtf8(f.text));
            EXPECT_EQ(namen(w), f.namen);
        }
    });
    EXPECT_TRUE(antworten.messages().isEmpty());
    EXPECT_EQ(Suchmuster(QStringLiteral("a%b_c\\")), "a\\%b\\_c\\\\*");
}

TEST_F(AdrSuchen, WithoutATickedBoxLastNameIsTickedAndStoredAndTheDefaultsCanBeStored)
{
    SucheNachname = 0;
    suchen(QString(), [](AdrSuchenFenster &w) {
        EXPECT_EQ(plat::checkValue(e(w, "chNachname")), 1);
        plat::setCheckValue(e(w, "chOrt"), 1);
        plat::setCheckValue(e(w, "chNachname"), 0);
        drücken(w, "cmdVorgabe");
    });
    EXPECT_EQ(zeile("tblParameter", "Satz", QStringLiteral("Such_Nachname")).value("F1").toString(), "Nein");
    EXPECT_EQ(zeile("tblParameter", "Satz", QStringLiteral("Such_Ort")).value("F1").toString(), "Ja");
    EXPECT_EQ(zeile("tblParameter", "Satz", QStringLiteral("Such_Vorname")).value("F1").toString(), "Nein");
    EXPECT_EQ(SucheNachname, 0);
    EXPECT_EQ(SucheOrt, 1);
    SuchfelderEinlesen();
    EXPECT_EQ(SucheNachname, 0);
    EXPECT_EQ(SucheOrt, 1);
    EXPECT_EQ(SucheStrasse, 0);
}

TEST_F(AdrSuchen, TheColumnWidthsAreStoredAndRestoredAroundEverySearch)
{
    suchen(QString(), [](AdrSuchenFenster &w) {
        tippen(w, QStringLiteral("me"));
        w.ctrFlexAdresse().setColWidth(2, 2500);
        tippen(w, QStringLiteral("mei"));
        EXPECT_EQ(w.ctrFlexAdresse().ColWidth(2), 2500);
        w.ctrFlexAdresse().setColWidth(3, 1700);
    });
    suchen(QStringLiteral("m"), [](AdrSuchenFenster &w) {
        // Nothing is stored for a grid with only its heading row.
        tippen(w, QStringLiteral("ma"));
        EXPECT_EQ(w.ctrFlexAdresse().ColWidth(0), 0);
        EXPECT_EQ(w.ctrFlexAdresse().ColWidth(2), 2500);
        EXPECT_EQ(w.ctrFlexAdresse().ColWidth(3), 1700);
        EXPECT_EQ(w.ctrFlexAdresse().ColWidth(4), 1000);
    });
    EXPECT_TRUE(antworten.messages().isEmpty());
}

TEST_F(AdrSuchen, OneReservationWithin31DaysOpensItOtherwiseTheAccountOverview)
{
    reservierung(1, 40, -20);
    öffnenFür(40);
    ASSERT_EQ(frmReservierung::Aufrufe().size(), 1);
    EXPECT_FALSE(frmReservierung::Aufrufe()[0].NeueReservierung);
    EXPECT_EQ(frmReservierung::Aufrufe()[0].lnIdBelegung, 1);
    EXPECT_EQ(frmReservierung::Aufrufe()[0].IDAdresseVorgabe, 0);
    EXPECT_TRUE(FensterAufrufe().isEmpty());

    // Two within the days, one of them by the invoice address: the overview
    // with the first.
    reservierung(2, 10, 5, 40);
    öffnenFür(40);
    ASSERT_EQ(FensterAufrufe().size(), 1);
    EXPECT_EQ(FensterAufrufe()[0].Fenster, "frmZahlungAdr");
    EXPECT_EQ(FensterAufrufe()[0].Werte, (QStringList{"IDBelegung=1", "IDAdresse=40"}));
    EXPECT_EQ(frmReservierung::Aufrufe().size(), 1);

    // Only one 40 days ahead: the overview at once, without a reservation.
    reservierung(3, 41, 40);
    öffnenFür(41);
    ASSERT_EQ(FensterAufrufe().size(), 2);
    EXPECT_EQ(FensterAufrufe()[1].Werte, (QStringList{"IDBelegung=0", "IDAdresse=41"}));
    EXPECT_TRUE(antworten.messages().isEmpty());

    // None at all: asked first.
    antworten.answer(plat::vbNo);
    öffnenFür(42);
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, "Für diese Adresse existieren keine Reservierungen. Möchten Sie "
                                            "Übersicht für die Adresse öffnen?");
    EXPECT_EQ(antworten.messages()[0].buttons, plat::Buttons::YesNo);
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::None);
    EXPECT_EQ(antworten.messages()[0].title, restest::kTitel);
    EXPECT_EQ(FensterAufrufe().size(), 2);
    antworten.answer(plat::vbYes);
    öffnenFür(42);
    ASSERT_EQ(FensterAufrufe().size(), 3);
    EXPECT_EQ(FensterAufrufe()[2].Werte, (QStringList{"IDBelegung=0", "IDAdresse=42"}));
}

TEST_F(AdrSuchen, ArrivalsExactly31DaysAwayAreFoundAnd32AreNot)
{
    reservierung(1, 44, -31);
    reservierung(2, 44, 31);
    reservierung(3, 44, -32);
    reservierung(4, 44, 32);
    reservierung(5, 45, 0, 44);
    sql("UPDATE tblBelegung SET Von = ? WHERE ID = 2", {QDateTime(kHeute.addDays(31), QTime(23, 30))});
    sql("UPDATE tblBelegung SET Belegungsart = 7 WHERE ID = 1"); // a waiting position counts too
    QList<qint32> ids = ReservierungenUmHeute(44, kHeute);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (QList<qint32>{1, 2, 5}));
    EXPECT_TRUE(ReservierungenVorhanden(44));
    EXPECT_FALSE(ReservierungenVorhanden(43));
    EXPECT_EQ(ReservierungenUmHeute(44, kHeute.addDays(100)), QList<qint32>{});
}

TEST_F(AdrSuchen, EnterOpensTheReservationOnlyWhileTheButtonIsEnabled)
{
    reservierung(1, 40, 3);
    suchen(QStringLiteral("x"), [](AdrSuchenFenster &w) {
        QTest::keyClick(e(w, "txtSuchwort"), Qt::Key_Return);
        EXPECT_FALSE(w.Entladen());
        QTest::keyClicks(e(w, "txtSuchwort"), QStringLiteral("y"));
        QTest::keyClick(e(w, "txtSuchwort"), Qt::Key_Return);
        EXPECT_FALSE(w.Entladen());
        tippen(w, QStringLiteral("Meie"));
        QTest::keyClick(e(w, "txtSuchwort"), Qt::Key_Return);
        EXPECT_TRUE(w.Entladen());
    });
    ASSERT_EQ(frmReservierung::Aufrufe().size(), 1);
    EXPECT_EQ(frmReservierung::Aufrufe()[0].lnIdBelegung, 1);
}

TEST_F(AdrSuchen, ANewReservationRunsFromTodayToTomorrowWithTheHighlightedGuest)
{
    suchen(QString(), [](AdrSuchenFenster &w) { drücken(w, "cmdNeueRes"); });
    ASSERT_EQ(frmReservierung::Aufrufe().size(), 1);
    const ReservierungAufruf a = frmReservierung::Aufrufe()[0];
    EXPECT_TRUE(a.NeueReservierung);
    EXPECT_EQ(a.IDAdresseVorgabe, 0);
    EXPECT_EQ(a.lnIdBelegung, 0);
    EXPECT_EQ(a.VorgabeVon, QDateTime(kHeute, QTime(0, 0)));
    EXPECT_EQ(a.VorgabeBis, QDateTime(kHeute.addDays(1), QTime(0, 0)));
    EXPECT_EQ(VorgabeZimmernummer, 0);

    suchen(QString(), [](AdrSuchenFenster &w) {
        tippen(w, QStringLiteral("Sch"));
        drücken(w, "cmdNeueRes");
    });
    ASSERT_EQ(frmReservierung::Aufrufe().size(), 2);
    EXPECT_EQ(frmReservierung::Aufrufe()[1].IDAdresseVorgabe, 42);
    // The overview button needs an address row.
    suchen(QString(), [](AdrSuchenFenster &w) {
        drücken(w, "cmdUebersicht");
        EXPECT_FALSE(w.Entladen());
        tippen(w, QStringLiteral("Sch"));
        drücken(w, "cmdUebersicht");
        EXPECT_TRUE(w.Entladen());
    });
    ASSERT_EQ(FensterAufrufe().size(), 1);
    EXPECT_EQ(FensterAufrufe()[0].Werte, (QStringList{"IDBelegung=0", "IDAdresse=42"}));
}

TEST_F(AdrSuchen, TheAddressProgramStartsOnTheHighlightedAddressAndTheSearchStaysOpen)
{
    suchen(QString(), [this](AdrSuchenFenster &w) {
        antworten.answer(plat::vbOK);
        drücken(w, "cmdVErwaltung");
        ASSERT_EQ(antworten.messages().size(), 1);
        EXPECT_EQ(antworten.messages()[0].text, "Die Adressverwaltung ist als Zusatzmodul erhältlich.");
        EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::None);
        EXPECT_EQ(antworten.messages()[0].title, restest::kTitel);
        EXPECT_TRUE(starter.calls.isEmpty());
    });
    QFile(env.file(QStringLiteral("adress"))).open(QIODevice::WriteOnly);
    uebergabetest::Fensterprogramm offen(QStringLiteral("Adressverwaltung - Meier"));
    ASSERT_TRUE(uebergabetest::warten([] { return FensterSuchen(true, QStringLiteral("adressverwaltung")); }));
    suchen(QString(), [this, &offen](AdrSuchenFenster &w) {
        tippen(w, QStringLiteral("Sch"));
        drücken(w, "cmdVErwaltung");
        EXPECT_FALSE(w.Entladen());
        EXPECT_TRUE(offen.prozess.waitForFinished(30000));
        ASSERT_EQ(starter.calls.size(), 1);
        EXPECT_TRUE(starter.calls[0].binary.endsWith(QStringLiteral("/adress")));
        EXPECT_EQ(starter.calls[0].arguments, "42");
    });
    EXPECT_EQ(antworten.messages().size(), 1);
}

} // namespace
} // namespace gasttest
