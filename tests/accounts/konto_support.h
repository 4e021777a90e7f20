// The fixture of the account window's tests: the reservation dialog's
// program folder (rooms 101, 102, Suite, 104; the real dialog) with booking
// types, further guests and the per-workstation column widths, address A
// Erika Muster, Bonn (10) and B Max Meier, Köln (11), a fixed today, and
// driving the window offscreen by its object names.
#pragma once

#include "tests/reservation/reservierung_support.h"
#include "tests/support/attrappen/fensterattrappen.h"
#include "tests/support/eingabe.h"

#include "main/accounts/frmzahlungadr.h"
#include "main/accounts/kontoabfragen.h"
#include "main/startup/clsspalten.h"
#include "main/startup/kontofenster.h"
#include "platform/core/heute.h"
#include "platform/core/twips.h"
#include "platform/gui/formbuilder.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>

#include <memory>

namespace kontotest {

using namespace stavenor;

constexpr qint32 A = 10;
constexpr qint32 B = 11;

class KontoTest : public restest::ReservierungTest {
protected:
    plat::FesteUhr uhr{QDate(2026, 3, 10)};
    std::unique_ptr<Kontofenster> k;

    QStringList weitereTabellen() const override
    {
        return {QStringLiteral("tbBelegArten"), QStringLiteral("WeitereGäste"), QStringLiteral("tbZahlart")};
    }

    void SetUp() override
    {
        restest::ReservierungTest::SetUp();
        plat::setApplicationTitle(QStringLiteral("Stavenor"));
        sql("INSERT INTO tbBelegArten (BelegungsID, BelegungsArt) VALUES (1, 'Belegt'), (2, 'Angebot'), (3, 'Reserviert')");
        sql("INSERT INTO Address (ID, LastName, FirstName, City) VALUES (10, 'Muster', 'Erika', 'Bonn'), "
            "(11, 'Meier', 'Max', 'Köln'), (12, 'Muster', NULL, 'Bonn'), (13, 'Muster', 'Erika', NULL)");
        auto beispiel = plat::db::Database::open(PfadBeispiel, plat::db::passwordConnect());
        beispiel.execute(QStringLiteral("CREATE TABLE tbSpaltenbreiten (IDSpaltenbreiten INTEGER PRIMARY KEY, Formular TEXT, "
                                        "Steuerelement TEXT, AnzSpalten INTEGER, Breiten TEXT)"));
        beispiel.close();
        frmReservierung::WährendOffen() = [](frmReservierung &) {};
    }

    void TearDown() override
    {
        if (k) {
            k->close();
            k.reset();
        }
        Kontofenster::BeimZeigen() = nullptr;
        TestKontofensterEinsetzen();
        plat::setApplicationTitle(QString());
        PfadBeispiel.clear();
        EXPECT_EQ(antworten.remaining(), 0) << "unused answers";
        EXPECT_TRUE(antworten.failures().isEmpty()) << antworten.failures().join("\n").toStdString();
        restest::ReservierungTest::TearDown();
    }

    // A reservation of guest `gast` in room 101 (booking type "Belegt") from
    // `von` for three nights at `preis`, with further fields.
    static void reservierung(qint32 id, QVariant gast, const QDate &von, double preis, const QVariantMap &weitere = {})
    {
        restest::Zeile z;
        z.id = id;
        z.gast = gast;
        z.von = von;
        z.bis = von.addDays(3);
        z.preis = preis;
        z.preisProNacht = preis / 3;
        z.kürzel = QStringLiteral("K%1").arg(id);
        speichern(z);
        sql("UPDATE tblBelegung SET AnzahlÜbernachtungen = 3 WHERE ID = ?", {id});
        for (auto it = weitere.cbegin(); it != weitere.cend(); ++it)
            stavenor::Hauptdatenbank.execute(QStringLiteral("UPDATE tblBelegung SET %1 = ? WHERE ID = ?").arg(it.key()),
                                             {it.value(), id});
    }
    static void posten(qint32 belegung, qint32 adresse)
    {
        sql("INSERT INTO tbRePosten (IDBelegung, IDAdressePo, AbgerechnetPo) VALUES (?, ?, 'Nein')", {belegung, adresse});
    }
    static void weitererGast(qint32 belegung, qint32 adresse)
    {
        sql("INSERT INTO WeitereGäste (ID_Belegung, ID_Adresse, Name) VALUES (?, ?, 'Muster')", {belegung, adresse});
    }
    static QVariant wert(const char *abfrage, const QVariantList &werte = {})
    {
        auto rs = stavenor::Hauptdatenbank.openRecordset(QString::fromUtf8(abfrage), werte);
        return rs.eof() ? QVariant() : rs.value(0);
    }
    static QVariant vorgabe() { return wert("SELECT F1 FROM tblParameter WHERE Satz = 'Vorgabe_Weitere'"); }
    static int vorgabeZeilen() { return wert("SELECT count(*) FROM tblParameter WHERE Satz = 'Vorgabe_Weitere'").toInt(); }

    Kontofenster &öffnen(qint32 adresse = A, qint32 belegung = 0)
    {
        k = std::make_unique<Kontofenster>();
        k->Form_Load(adresse, belegung);
        k->show();
        k->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(k.get()));
        return *k;
    }
    void schliessen()
    {
        k->close();
        k.reset();
    }

    // --- controls ---
    QString feld(const char *name) { return k->feld(QString::fromUtf8(name))->text(); }
    plat::FlexGrid &belegungen() { return *k->ctrFlexBelegung(); }
    QStringList spalte(plat::FlexGrid &g, int c)
    {
        QStringList out;
        for (int r = 1; r < g.Rows(); ++r)
            out << g.TextMatrix(r, c);
        return out;
    }
    QStringList ids() { return spalte(belegungen(), 0); }
    bool freigegeben(const char *name) { return plat::findMenuEntry(k.get(), QString::fromUtf8(name))->isEnabled(); }
    // The four entries of "&Bearbeiten": Reservierung, Zahlung, Rechnung, AlteRes.
    QList<bool> menüs()
    {
        return {freigegeben("mnuReservierung"), freigegeben("mnuZahlung"), freigegeben("mnuRechnung"),
                freigegeben("mnuAlteRes")};
    }
    void menüWählen(const char *name) { plat::findMenuEntry(k.get(), QString::fromUtf8(name))->trigger(); }
    void tab(int t) { k->SSTab1()->setCurrentIndex(t); }

    // --- input ---
    // A left click at twips (x, y) of a grid, the pointer moved there first.
    void klickTwips(plat::FlexGrid &g, int x, int y, bool doppelt = false) { testsupport::gitterKlicken(g, x, y, doppelt); }
    void zeileKlicken(plat::FlexGrid &g, int row, bool doppelt = false)
    {
        klickTwips(g, g.ColPos(2) + 100, g.RowPos(row) + g.RowHeight(row) / 2, doppelt);
    }
    void kopfKlicken(plat::FlexGrid &g, int col) { klickTwips(g, g.ColPos(col) + g.ColWidth(col) / 2, 120); }
    void taste(plat::FlexGrid &g, Qt::Key t)
    {
        g.setFocus();
        QTest::keyClick(&g, t);
    }
};

} // namespace kontotest
