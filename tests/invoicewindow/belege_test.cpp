// Creating, printing and cancelling invoices, confirmations and offers from
// the invoice window, on the small hotel with item 101 billed to address 1,
// the real invoicing core and a recorder around the document engine's calls.
#include "tests/invoicewindow/rechnungsfenstertest.h"

#include "data/databasefiles.h"
#include "main/invoicing/druckoptionen.h"
#include "main/invoicing/frmabrechnen.h"
#include "main/startup/installation.h"
#include "tests/support/shippedfolder.h"
#include "main/startup/zahlungsfenster.h"

#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QPushButton>
#include <QRadioButton>

using namespace stavenor;

namespace {

constexpr qint32 kLachs = 0xA4BBFF;

class Belege : public RechnungsfensterTest {
protected:
    Rechnungsfenster::Belegdruck echt = Rechnungsfenster::BelegdruckAufrufe();
    // The engine's calls in order: "Drucken(True,False,3)", "Vorlage(\rechnung.doc)".
    QStringList aufrufe;
    // What the next merge-data calls answer; empty: the real engine's answer.
    std::optional<bool> druckErgebnis;
    // The documents the settle dialog was opened for; it is closed unanswered.
    QList<qint32> abgerechnet;
    QTimer wächter;

    void SetUp() override
    {
        RechnungsfensterTest::SetUp();
        wächter.setInterval(1);
        QObject::connect(&wächter, &QTimer::timeout, [this] {
            if (auto *dialog = dynamic_cast<frmAbrechnen *>(QApplication::activeModalWidget())) {
                abgerechnet << dialog->idRechnung;
                dialog->cmdAbrrechen()->click();
            }
        });
        wächter.start();
        frmRechnungPo::Einsetzen(&fenster);
        // What the merge data read: the workstation's database and the sender.
        ASSERT_TRUE(QFile::copy(testsupport::shippedFolder() + QLatin1Char('/') + data::kBeispiel,
                                env.file(data::kBeispiel)));
        QFile::setPermissions(env.file(data::kBeispiel), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        InstallationsnamenSetzen(0);
        einstellung(QStringLiteral("Belegungsarten"), QStringLiteral("Reserviert"));
        // The sender's text blocks in the order the standard settings make them.
        for (const char *name : {"Absender1", "Absender2", "Absender3", "Absender4", "Absender5", "Grußformel",
                                 "Brieftext", "Betreff", "Adresse", "Anrede", "PLZ", "EMAIL", "FAX", "Internet",
                                 "Telefon", "Bank", "DruckAnzahl", "WordProgramm"})
            fx.einfügen(QStringLiteral("tblTexte"),
                        felder({{"Textbaustein", QString::fromUtf8(name)}, {"Inhalt", QStringLiteral("Text")}}));
        fx.db().execute(QStringLiteral("UPDATE tbRePosten SET IDAdressePo = 1 WHERE IDRePosten = 101"));
        Rechnungsfenster::BelegdruckAufrufe() = {
            [this](bool b, bool a, qint32 n) {
                aufrufe << QStringLiteral("Drucken(%1,%2,%3)").arg(b ? "True" : "False", a ? "True" : "False").arg(n);
                const bool ok = echt.Drucken(b, a, n);
                return druckErgebnis ? *druckErgebnis : ok;
            },
            [this](const QString &vorlage) { aufrufe << QStringLiteral("Vorlage(") + vorlage + QLatin1Char(')'); }};
    }
    void TearDown() override
    {
        Rechnungsfenster::BelegdruckAufrufe() = echt;
        frmZahlung::Anzeige() = nullptr;
        DBBeispielDokumente.close();
        RechnungsfensterTest::TearDown();
        frmRechnungPo::Einsetzen(nullptr);
        strZahlungR.clear();
        MitHeutigemDatum = false;
    }

    QWidget *w(const char *name, int index = -1) { return fenster.Steuerelement(QString::fromUtf8(name), index); }
    QString text(const char *name) { return fenster.Text(QString::fromUtf8(name)); }
    void drücken(const char *name, int index = -1)
    {
        auto *k = qobject_cast<QPushButton *>(w(name, index));
        ASSERT_TRUE(k);
        emit k->clicked();
    }
    bool gewählt(const char *name, int index)
    {
        return qobject_cast<QRadioButton *>(w(name, index))->isChecked();
    }
    // Makes the row of the reservation or item `id` current, as a click does.
    void klicken(qint32 id)
    {
        for (int r = 1; r < grid().Rows(); ++r)
            if (grid().TextMatrix(r, 0) == QString::number(id)) {
                grid().setRow(r);
                grid().setCol(3);
                emit grid().Click();
                return;
            }
        ADD_FAILURE() << "no row " << id;
    }
    QString stand(qint32 id)
    {
        for (int r = 1; r < grid().Rows(); ++r)
            if (grid().TextMatrix(r, 0) == QString::number(id))
                return grid().TextMatrix(r, 5);
        return QStringLiteral("-");
    }
    QVariant dokumentfeld(const char *feld, qint32 nummer)
    {
        return wert(QStringLiteral("SELECT %1 FROM tbRechnungen WHERE ReNummer = ?").arg(QString::fromUtf8(feld)),
                    {nummer});
    }
    // The lines of a document: "B5", "P101" … by Reihenfolge.
    QStringList zeilenVon(qint32 nummer)
    {
        QStringList z;
        plat::db::Recordset rs = fx.db().openRecordset(
            QStringLiteral("SELECT IDBelegung, IDPostenRe FROM tbRechnungen_zu_Posten WHERE IDRechnung = ? "
                           "ORDER BY Reihenfolge"),
            {nummer});
        for (; !rs.eof(); rs.moveNext())
            z << (rs.value(0).toInt() != 0 ? QStringLiteral("B") + rs.value(0).toString()
                                           : QStringLiteral("P") + rs.value(1).toString());
        return z;
    }
    int dokumente() { return fx.anzahl(QStringLiteral("tbRechnungen")); }
    qint32 neuesteNummer() { return wert(QStringLiteral("SELECT max(ReNummer) FROM tbRechnungen")).toInt(); }
    // Offer 3 ("A 0003") holding 5, 101 and 8.
    void angebot3()
    {
        fx.dokument(3, felder({{"DatumRe", QDate(2026, 3, 1)}, {"Renummer_eigen", "A 0003"}, {"IST_Rechnung", "A"},
                               {"BesZaehler", 3}, {"IDAdresseRe", 1}}));
        fx.zeile(3, 5, 0);
        fx.zeile(3, 0, 101);
        fx.zeile(3, 8, 0);
    }
    QStringList meldungen() { return antworten.messageTexts(); }
};

TEST_F(Belege, RechnungImBlockMitAllenPosten)
{
    laden(5);
    ASSERT_EQ(fenster.cboGastNeu(), QStringLiteral("1"));
    drücken("cmdDrucken");
    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join(QLatin1Char('|')).toStdString();

    ASSERT_EQ(dokumente(), 1);
    const qint32 n = neuesteNummer();
    EXPECT_EQ(zeilenVon(n), (QStringList{"B5", "P101", "B8"}));
    EXPECT_EQ(dokumentfeld("IST_Rechnung", n).toString(), QStringLiteral("R"));
    EXPECT_DOUBLE_EQ(dokumentfeld("BetragBrutto", n).toDouble(), 466.5);
    EXPECT_NEAR(dokumentfeld("BetragMWST", n).toDouble(), 64.3, 0.005);
    for (qint32 id : {5, 101, 8})
        EXPECT_EQ(stand(id), QStringLiteral("Ja")) << id;
    EXPECT_EQ(stand(102), QStringLiteral("Warten"));
    EXPECT_EQ(stand(6), QStringLiteral("Nein"));
    EXPECT_TRUE(gewählt("opRePosten", 0)) << gewählt("opRePosten", 1);
    EXPECT_TRUE(gewählt("opAnzeige", 0)) << gewählt("opAnzeige", 1);
    EXPECT_EQ(fenster.txtReNummer_Eigen(), dokumentfeld("Renummer_eigen", n).toString());
    EXPECT_FALSE(fenster.txtReNummer_Eigen().isEmpty());
    EXPECT_EQ(aufrufe, (QStringList{QStringLiteral("Drucken(False,False,%1)").arg(n),
                                    QStringLiteral("Vorlage(\\rechnung.doc)")}));
    EXPECT_FALSE(DruckModusRechnung);
    EXPECT_TRUE(w("cmdDrucken")->isEnabled());
}

} // namespace
