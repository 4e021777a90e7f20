// The house's first bookings, dragged with the mouse over free nights of its
// plan: a new guest for three nights at 78,50 with breakfast, then the same
// guest returning for two nights later, found by the typed name.
#include "tests/frontdesk/haus/haus_support.h"
#include "tests/frontdesk/tag_fenster.h"
#include "tests/frontdesk/tag_plan.h"

#include "main/plan/planwidget.h"
#include "main/reservation/frmreservierung.h"
#include "main/reservation/reservierungsfenster.h"
#include "main/reservation/reservierungspeichern.h"
#include "main/startup/programmwerte.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/datacombo.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace stavenor;

namespace frontdesk {
namespace {

class Buchen : public HausSchritt {
protected:
    void TearDown() override
    {
        frmReservierung::BeimZeigen() = nullptr;
        frmReservierung::Instanz().Schließen();
    }
    QString meldungen() const { return antworten.messageTexts().join(QStringLiteral(" | ")); }

    // A stay dragged over a free row of the plan from `von` to `bis`; the
    // dialog the drag opens gets its guest from `gast`, the price per night
    // 78,50 and, when `frühstück`, the breakfast; saved. The stay's key, 0
    // when it was not saved.
    qint32 ziehenUndBuchen(const QDate &von, const QDate &bis, const std::function<void(ReservierungsFenster *)> &gast,
                           bool frühstück)
    {
        PlanWidget *plan = planAuf(von, bis);
        EXPECT_NE(plan, nullptr);
        if (!plan)
            return 0;
        const FreieReihe reihe = freieReihe(plan, von, bis, kHausdaten);
        EXPECT_GT(reihe.zimmer, 0) << "no free room row on the plan";
        if (reihe.zimmer == 0)
            return 0;
        qint32 id = 0;
        QStringList imDialog;
        frmReservierung::BeimZeigen() = [&](ReservierungsFenster &fenster) {
            ReservierungsFenster *f = &fenster;
            f->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(f));
            imDialog << plat::text(f->Steuerelement(QStringLiteral("fldVon")))
                     << plat::text(f->Steuerelement(QStringLiteral("fldBis")))
                     << plat::text(f->Steuerelement(QStringLiteral("fldZimmer")));
            gast(f);
            // The user clicks back into the dialog once the guest panel of a
            // new address has gone.
            QCoreApplication::processEvents();
            f->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(f));
            ASSERT_EQ(QApplication::activeWindow(), f);
            // The price per night typed into the tariff box, as the house has
            // no tariffs yet.
            auto *tarif = qobject_cast<QComboBox *>(f->Steuerelement(QStringLiteral("cboTarif")));
            ASSERT_NE(tarif, nullptr);
            plat::setText(tarif, QString());
            tarif->setFocus();
            QTest::keyClicks(tarif->lineEdit(), QStringLiteral("78,50"));
            f->Steuerelement(QStringLiteral("fldAnzahlGäste"))->setFocus();
            // New stays come with breakfast ticked; the returning guest
            // takes none.
            QWidget *haken = f->Steuerelement(QStringLiteral("chFrühstück"));
            ASSERT_NE(haken, nullptr);
            if ((plat::checkValue(haken) != 0) != frühstück)
                drücken(haken);
            if (frühstück) {
                auto *artikel = qobject_cast<QComboBox *>(f->Steuerelement(QStringLiteral("cboArtikel")));
                ASSERT_NE(artikel, nullptr);
                const int platz = artikel->findText(QStringLiteral("Frühstück"));
                ASSERT_GE(platz, 0) << "the meal articles offered: " << artikel->count();
                plat::setListIndex(artikel, platz);
            }
            f->KürzelVorschlagen();
            antworten.clear();
            ASSERT_TRUE(f->Speicher().Reserv()) << meldungen().toStdString();
            id = plat::text(f->Steuerelement(QStringLiteral("fldID"))).toInt();
        };
        ziehen(plan, reihe, von, bis);
        frmReservierung::BeimZeigen() = nullptr;
        frmReservierung::Instanz().Schließen();
        // The dialog opens on the dragged dates and room (the room with its
        // features behind its name).
        EXPECT_EQ(imDialog.mid(0, 2), (QStringList{von.toString(QStringLiteral("dd.MM.yyyy")),
                                                   bis.toString(QStringLiteral("dd.MM.yyyy"))}));
        EXPECT_TRUE(imDialog.value(2).startsWith(reihe.zimmerText)) << imDialog.value(2).toStdString();
        EXPECT_EQ(wert(kHausdaten, QStringLiteral("SELECT Zimmernummer FROM tblBelegung WHERE ID = ?"), {id}).toInt(),
                  reihe.zimmer);
        return id;
    }
};

TEST_F(Buchen, D_EinNeuerGastMitFruehstueckUndErKommtWieder)
{
    const QDate von = QDate::currentDate().addDays(20);
    const qint32 erste = ziehenUndBuchen(
        von, von.addDays(3),
        [&](ReservierungsFenster *f) { neuenGastEintippen(f, antworten, QStringLiteral("Tiedemann"), QStringLiteral("Jana")); },
        true);
    ASSERT_GT(erste, 0);

    // What is stored: three nights at 78,50 for the new guest, breakfast
    // posted for nights times guests with the article's price and rate.
    plat::db::Database db = plat::db::Database::open(datei(kHausdaten), plat::db::passwordConnect());
    plat::db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT b.Von, b.Bis, b.Preis, b.PreisProNacht, b.Frühstück, a.LastName, a.FirstName, b.GastID "
                       "FROM tblBelegung b JOIN Address a ON a.ID = b.GastID WHERE b.ID = ?"),
        {erste});
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.value(0).toDateTime().date(), von);
    EXPECT_EQ(rs.value(1).toDateTime().date(), von.addDays(3));
    EXPECT_DOUBLE_EQ(rs.value(2).toDouble(), 235.5);
    EXPECT_DOUBLE_EQ(rs.value(3).toDouble(), 78.5);
    EXPECT_TRUE(rs.value(4).toBool());
    EXPECT_EQ(rs.value(5).toString(), "Tiedemann");
    EXPECT_EQ(rs.value(6).toString(), "Jana");
    const qint32 gast = rs.value(7).toInt();
    rs.close();
    plat::db::Recordset p = db.openRecordset(
        QStringLiteral("SELECT p.ArtikelPo, p.MengePo, p.PreisPo, p.IDSteuerschlüssel, p.AbgerechnetPo, a.Preis, a.MWST_SL "
                       "FROM tbRePosten p JOIN tbArtKategorie a ON a.IDArtKategorie = p.IDArtikel WHERE p.IDBelegung = ?"),
        {erste});
    ASSERT_FALSE(p.eof()) << "no breakfast posted";
    EXPECT_EQ(p.value(0).toString(), "Frühstück");
    EXPECT_EQ(p.value(1).toInt(), 3 * 2);
    EXPECT_DOUBLE_EQ(p.value(2).toDouble(), p.value(5).toDouble());
    EXPECT_EQ(p.value(3).toInt(), p.value(6).toInt());
    EXPECT_EQ(p.value(4).toString(), "Nein");
    p.close();

    // The guest comes again: the typed name finds the address, no new one.
    const QDate später = von.addDays(10);
    const qint32 zweite = ziehenUndBuchen(
        später, später.addDays(2),
        [&](ReservierungsFenster *f) {
            auto *box = qobject_cast<plat::DataCombo *>(f->Steuerelement(QStringLiteral("cboGastNeu")));
            ASSERT_NE(box, nullptr);
            plat::setText(box, QString());
            box->setFocus();
            QTest::keyClicks(box->lineEdit(), QStringLiteral("Tiedemann"));
            f->Steuerelement(QStringLiteral("fldAnzahlGäste"))->setFocus();
            EXPECT_TRUE(antworten.records().isEmpty()) << meldungen().toStdString();
            EXPECT_EQ(box->boundText().toString(), QString::number(gast));
            EXPECT_FALSE(f->NeueAdresse);
            EXPECT_EQ(plat::text(f->Steuerelement(QStringLiteral("txtVorname"))), "Jana");
        },
        false);
    ASSERT_GT(zweite, 0);
    EXPECT_EQ(wert(kHausdaten, QStringLiteral("SELECT GastID FROM tblBelegung WHERE ID = ?"), {zweite}).toInt(), gast);
    EXPECT_EQ(wert(kHausdaten, QStringLiteral("SELECT COUNT(*) FROM Address WHERE LastName = 'Tiedemann'")).toInt(), 1);
    EXPECT_DOUBLE_EQ(wert(kHausdaten, QStringLiteral("SELECT Preis FROM tblBelegung WHERE ID = ?"), {zweite}).toDouble(),
                     157.0);
    EXPECT_EQ(wert(kHausdaten, QStringLiteral("SELECT COUNT(*) FROM tbRePosten WHERE IDBelegung = ?"), {zweite}).toInt(), 0);
    tagWerte().ersteBuchung = erste;
    tagWerte().zweiteBuchung = zweite;
}

} // namespace
} // namespace frontdesk
