// Saving a reservation: the overlap condition, the checks in their order,
// the row written, the conflict dialog, save-and-close and the closing
// questions, and a second workstation writing between test and write.
#include "tests/reservation/reservierung_support.h"

#include "main/reservation/frmcollision.h"
#include "main/reservation/reservierungsrahmen.h"
#include "main/reservation/reservierungspeichern.h"
#include "main/reservation/ueberschneidung.h"
#include "main/startup/zimmerliste.h"
#include "platform/core/heute.h"
#include "platform/core/vbdate.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPointer>
#include <QDir>
#include <QGuiApplication>
#include <QFile>
#include <QProcess>
#include <QScrollBar>
#include <QTest>
#include <QLineEdit>
#include <QComboBox>

using namespace stavenor;
using namespace restest;

namespace {

using plat::statecolor::ButtonFace;
using plat::statecolor::Green;
using plat::statecolor::Red;

QDate mai(int tag)
{
    return QDate(2010, 5, tag);
}

class Speichern : public ReservierungTest {
protected:
    void SetUp() override
    {
        ReservierungTest::SetUp();
        VerpflegungAutomatisch = false;
        KürzelPrüfungAus = false;
        InWarteposition = false;
        KollisionGelöst = false;
        KollisionÄndern = false;
        Kollisionen.clear();
        // A conflict dialog no test expects must not wait for input.
        frmCollision::BeimZeigen() = [](frmCollision &d) {
            ADD_FAILURE() << "unexpected conflict dialog";
            d.cmdÄndern_Click();
        };
        ZwischenTestUndSchreiben() = nullptr;
        plan.suchenOffen = QStringLiteral("0");
        sql("INSERT INTO tbLänder (ID, Länder) VALUES (1, 'Deutschland')");
    }
    void TearDown() override
    {
        frmCollision::BeimZeigen() = nullptr;
        ZwischenTestUndSchreiben() = nullptr;
        VerpflegungAutomatisch = false;
        InWarteposition = false;
        ReservierungTest::TearDown();
    }

    // A new reservation for guest 1 in room `zimmer` ("101" is room 1),
    // every field filled so that it can be saved.
    ReservierungsFenster *neueReservierung(const QDate &von, const QDate &bis, const QString &zimmer = "101")
    {
        ReservierungsFenster *f = neu(von, bis);
        auto *gast = qobject_cast<plat::DataCombo *>(s(f, "cboGastNeu"));
        gast->setBoundText(1);
        plat::setText(s(f, "cboGastNeu"), "Wagner");
        plat::setText(s(f, "fldZimmer"), zimmer);
        plat::setText(s(f, "cboLand"), "Deutschland");
        plat::setText(s(f, "fldAnzahlGäste"), "2");
        plat::setText(s(f, "fldVon"), von.toString("dd.MM.yyyy"));
        plat::setText(s(f, "fldBis"), bis.toString("dd.MM.yyyy"));
        f->KürzelVorschlagen();
        return f;
    }

    static int anzahl(const char *where = "1 = 1", const QVariantList &werte = {})
    {
        plat::db::Recordset rs = Hauptdatenbank.openRecordset(
            QStringLiteral("SELECT COUNT(*) FROM tblBelegung WHERE ") + QString::fromUtf8(where), werte);
        return rs.value(0).toInt();
    }
    static QVariant feld(qint32 id, const char *name)
    {
        plat::db::Recordset rs = Hauptdatenbank.openRecordset(
            QStringLiteral("SELECT ") + QString::fromUtf8(name) + QStringLiteral(" FROM tblBelegung WHERE ID = ?"),
            {id});
        return rs.eof() ? QVariant() : rs.value(0);
    }
    static void zeile(qint32 id, int zimmer, const QDate &von, const QDate &bis, bool geparkt = false,
                      const QString &kürzel = QString())
    {
        Zeile z;
        z.id = id;
        z.zimmer = zimmer;
        z.von = von;
        z.bis = bis;
        z.gelöscht = geparkt;
        z.kürzel = kürzel.isEmpty() ? QStringLiteral("Res%1").arg(id) : kürzel;
        speichern(z);
    }
};

} // namespace

// --- The overlap condition ---------------------------------------------------------

TEST_F(Speichern, EineBedingungFuerTestNachpruefungUndWarnung)
{
    struct Fall {
        const char *name;
        QDate von, bis;          // the stored reservation in room 1
        QDate prüfVon, prüfBis;  // the tested period
        bool geparkt;
        bool überschneidung;
    };
    const Fall fälle[] = {
        {"gleicher Zeitraum", mai(12), mai(15), mai(12), mai(15), false, true},
        {"reist am Anreisetag ab", mai(10), mai(12), mai(12), mai(15), false, false},
        {"reist am Abreisetag an", mai(15), mai(18), mai(12), mai(15), false, false},
        {"liegt innen", mai(13), mai(14), mai(12), mai(15), false, true},
        {"umschließt", mai(1), mai(30), mai(12), mai(15), false, true},
        {"geparkt", mai(12), mai(15), mai(12), mai(15), true, false},
        {"eine Nacht, dieselbe", mai(12), mai(13), mai(12), mai(13), false, true},
        {"eine Nacht, davor", mai(11), mai(12), mai(12), mai(13), false, false},
        {"eine Nacht, danach", mai(13), mai(14), mai(12), mai(13), false, false},
        // Reversed and equal dates, which only the warning meets while typing:
        // the four terms as they stand.
        {"verdreht, innen", mai(13), mai(14), mai(15), mai(12), false, false},
        {"verdreht, Anreise liegt drin", mai(10), mai(20), mai(15), mai(12), false, true},
        {"verdreht, Abreise liegt drin", mai(10), mai(13), mai(15), mai(12), false, true},
        {"gleiche Tage, liegen drin", mai(12), mai(13), mai(12), mai(12), false, true},
    };
    for (const Fall &fall : fälle) {
        sql("DELETE FROM tblBelegung");
        zeile(7, 1, fall.von, fall.bis, fall.geparkt);
        zeile(8, 2, mai(1), mai(30));
        const QList<qint32> ids = ÜberschneidendeBelegungen(Hauptdatenbank, 1, fall.prüfVon, fall.prüfBis);
        EXPECT_EQ(!ids.isEmpty(), fall.überschneidung) << fall.name;
        if (fall.überschneidung) {
            EXPECT_EQ(ids, QList<qint32>{7}) << fall.name;
            EXPECT_TRUE(ÜberschneidendeBelegungen(Hauptdatenbank, 1, fall.prüfVon, fall.prüfBis, 7).isEmpty())
                << fall.name;
        }
    }
}

TEST_F(Speichern, DieSucheGehtUeberDenIndexVonZimmerUndAbreise)
{
    plat::db::Recordset plan = Hauptdatenbank.openRecordset(
        QStringLiteral("EXPLAIN QUERY PLAN ") + Überschneidungsabfrage(), Überschneidungswerte(1, mai(12), mai(15), 0));
    QStringList schritte;
    for (; !plan.eof(); plan.moveNext())
        schritte << plan.value(3).toString();
    ASSERT_FALSE(schritte.isEmpty());
    EXPECT_TRUE(schritte.first().contains(QStringLiteral("Zimmer_Bis (Zimmernummer=? AND Bis>?)")))
        << schritte.join(QStringLiteral(" / ")).toStdString();
}

TEST_F(Speichern, WarnungUndNachpruefungBehandelnDieEigeneZeile)
{
    zeile(7, 1, mai(12), mai(15));
    ReservierungsFenster *f = öffnen(7);
    ASSERT_NE(f, nullptr);
    Reservierungsspeicher &sp = f->Speicher();
    bool treffer = true;
    // The own row as the only hit is no overlap for the warning.
    sp.ÜberschneidungVorhanden(7, 0, treffer);
    EXPECT_FALSE(treffer);
    EXPECT_TRUE(sp.NetzwerkkonfliktTesten("12.05.2010", "15.05.2010", "101", 7));
    zeile(8, 1, mai(14), mai(16));
    sp.ÜberschneidungVorhanden(7, 0, treffer);
    EXPECT_TRUE(treffer);
    EXPECT_FALSE(sp.NetzwerkkonfliktTesten("12.05.2010", "15.05.2010", "101", 7));

    // The strip: red and active, then grey and inactive; a five-character
    // date leaves it; equal dates are told.
    sp.WarnungAktualisieren(7);
    EXPECT_EQ(farbe(f, "lbWarnung"), Red);
    EXPECT_TRUE(s(f, "lbWarnung")->isEnabled());
    EXPECT_TRUE(s(f, "lbWarnungSchrift")->isEnabled());
    sql("DELETE FROM tblBelegung WHERE ID = 8");
    plat::setText(s(f, "fldBis"), "1.5.1");
    EXPECT_EQ(farbe(f, "lbWarnung"), Red);
    plat::setText(s(f, "fldBis"), "15.05.2010");
    EXPECT_EQ(farbe(f, "lbWarnung"), ButtonFace);
    EXPECT_FALSE(s(f, "lbWarnung")->isEnabled());
    EXPECT_FALSE(s(f, "lbWarnungSchrift")->isEnabled());
    antworten.answer(plat::vbOK);
    plat::setText(s(f, "fldBis"), "12.05.2010");
    ASSERT_EQ(antworten.messageTexts(),
              QStringList{"Das Anfangs- und Enddatum sind gleich. Bitte korrigiren Sie die Eingaben."});
    EXPECT_EQ(antworten.messages()[0].title, kTitel);
    plat::setText(s(f, "Änderung"), "Nein");
}

TEST_F(Speichern, KollisionenHabenDiePlaetzeNullBisN)
{
    zeile(7, 1, mai(10), mai(13), false, "Erste");
    zeile(8, 1, mai(14), mai(16), false, "Zweite");
    EXPECT_EQ(KollisionenFüllen(Hauptdatenbank, ÜberschneidendeBelegungen(Hauptdatenbank, 1, mai(12), mai(15))), 2);
    ASSERT_EQ(Kollisionen.size(), 3);
    EXPECT_EQ(Kollisionen[0].ID, 0);
    EXPECT_EQ(Kollisionen[1].Kürzel, "Erste");
    EXPECT_EQ(Kollisionen[2].ID, 8);
    EXPECT_EQ(Kollisionen[2].Von.date(), mai(14));
    EXPECT_FALSE(Kollisionen[2].Warteposition);
}

// --- The save ------------------------------------------------------------------------

TEST_F(Speichern, DieErsteFehlerhafteAngabeWirdGemeldet)
{
    plat::FesteUhr uhr(QDateTime(mai(20), QTime(9, 0)));
    struct Fall {
        const char *name;
        std::function<void(ReservierungsFenster *)> ändern;
        QString meldung;
        QString titel;
        plat::Icon symbol;
        const char *fokus;
    };
    const QString reservierung = QStringLiteral("Reservierung");
    const Fall fälle[] = {
        {"Gast zu kurz", [](ReservierungsFenster *f) { plat::setText(s(f, "cboGastNeu"), " Wa "); },
         "Bitte den Namen des Gastes eingeben oder aus der Liste auswählen. Der Name muss mindestens drei Zeichen "
         "lang sein.",
         reservierung, plat::Icon::Exclamation, nullptr},
        {"kein Zimmer", [](ReservierungsFenster *f) { plat::setText(s(f, "fldZimmer"), "999"); },
         "Bitte Zimmernummer eingeben.", reservierung, plat::Icon::Exclamation, "fldZimmer"},
        {"keine Abreise", [](ReservierungsFenster *f) { plat::setText(s(f, "fldBis"), ""); },
         "Bitte Anfang und Ende der Zimmerbelegung angeben.", reservierung, plat::Icon::Exclamation, nullptr},
        {"kein Land", [](ReservierungsFenster *f) { plat::setText(s(f, "cboLand"), "  "); },
         "Bitte wählen Sie ein Land aus.", reservierung, plat::Icon::Exclamation, "cboLand"},
        {"Angebot von gestern",
         [](ReservierungsFenster *f) {
             plat::setText(s(f, "fldVon"), "19.05.2010");
             plat::setText(s(f, "fldBis"), "22.05.2010");
             qobject_cast<QComboBox *>(s(f, "cboArt"))->setCurrentIndex(1);
         },
         "Ein Angebot kann nicht mit einem Anfangsdatum gespeichert werden, das in der Vergangenheit liegt.",
         "Angebote speichern", plat::Icon::None, "fldVon"},
    };
    for (const Fall &fall : fälle) {
        ReservierungsFenster *f = neueReservierung(mai(22), mai(25));
        // A fault in the room and one in the country: the room is told.
        fall.ändern(f);
        antworten.clear();
        antworten.answer(plat::vbOK);
        EXPECT_FALSE(f->Speicher().Reserv()) << fall.name;
        ASSERT_EQ(antworten.messages().size(), 1) << fall.name << antworten.messageTexts().join(" | ").toStdString();
        EXPECT_EQ(antworten.messages()[0].text, fall.meldung) << fall.name;
        EXPECT_EQ(antworten.messages()[0].title, fall.titel) << fall.name;
        EXPECT_EQ(antworten.messages()[0].icon, fall.symbol) << fall.name;
        if (fall.fokus) {
            EXPECT_EQ(QApplication::focusWidget(), s(f, fall.fokus)) << fall.name;
        }
        EXPECT_EQ(anzahl(), 0) << fall.name;
        frmReservierung::Instanz().Schließen();
    }
    // An offer arriving today passes.
    ReservierungsFenster *f = neueReservierung(mai(20), mai(22));
    qobject_cast<QComboBox *>(s(f, "cboArt"))->setCurrentIndex(1);
    antworten.clear();
    EXPECT_TRUE(f->Speicher().Reserv()) << antworten.messageTexts().join(" | ").toStdString();
    EXPECT_EQ(anzahl(), 1);
}

TEST_F(Speichern, DieNeueZeileMitIhrenWerten)
{
    plat::FesteUhr uhr(QDateTime(mai(1), QTime(9, 0)));
    ReservierungsFenster *f = neueReservierung(mai(15), mai(12));
    plat::setText(s(f, "fldVon"), "15.05.2010");
    plat::setText(s(f, "fldBis"), "12.05.2010");
    plat::setText(s(f, "fldInfo"), " Allergie ");
    plat::setText(s(f, "cboTarif"), "55");
    plat::setText(s(f, "fldPreis"), "165");
    plat::setText(s(f, "fldAnzahlGäste"), "0");
    antworten.clear();
    ASSERT_TRUE(f->Speicher().Reserv()) << antworten.messageTexts().join(" | ").toStdString();
    // The dates were exchanged before any check.
    EXPECT_EQ(text(f, "fldVon"), "12.05.2010");
    EXPECT_EQ(text(f, "fldBis"), "15.05.2010");
    const qint32 id = text(f, "fldID").toInt();
    ASSERT_GT(id, 0);
    EXPECT_EQ(text(f, "Änderung"), "Nein");
    EXPECT_FALSE(f->NeueReservierung);
    EXPECT_EQ(feld(id, "Zimmernummer").toInt(), 1);
    EXPECT_EQ(feld(id, "Von").toDateTime().date(), mai(12));
    EXPECT_EQ(feld(id, "Bis").toDateTime().date(), mai(15));
    EXPECT_EQ(feld(id, "GastID").toInt(), 1);
    EXPECT_EQ(feld(id, "AnzahlGäste").toInt(), 1);
    EXPECT_EQ(feld(id, "AnzahlÜbernachtungen").toInt(), 3);
    EXPECT_DOUBLE_EQ(feld(id, "PreisProNacht").toDouble(), 55.0);
    EXPECT_DOUBLE_EQ(feld(id, "Preis").toDouble(), 165.0);
    EXPECT_EQ(feld(id, "Info").toString(), " Allergie ");
    EXPECT_EQ(feld(id, "Belegungsart").toInt(), 3);
    EXPECT_FALSE(feld(id, "Gelöscht").toBool());
    EXPECT_FALSE(feld(id, "Checked").toBool());
    // Open, and stored as such: a Null billing state counts as billed.
    EXPECT_FALSE(feld(id, "Abgerechnet").isNull());
    EXPECT_EQ(feld(id, "Abgerechnet").toInt(), 0);
    EXPECT_EQ(feld(id, "WannErstellt").toDateTime(), plat::CDate(text(f, "txtResDatum")));
    EXPECT_EQ(feld(id, "Kürzel").toString(), text(f, "fldKürzel"));
    EXPECT_FALSE(feld(id, "Belegnummer").isNull());
    // The guest is marked as used by this installation.
    plat::db::Recordset a = Hauptdatenbank.openRecordset("SELECT BenutztVon1, BenutztVon3 FROM Address WHERE ID = 1");
    EXPECT_EQ(a.value(0).toString(), kTitel);
    EXPECT_TRUE(a.value(1).isNull());

    // The next save updates the row: the remark is trimmed.
    EXPECT_TRUE(f->Speicher().Reserv());
    EXPECT_EQ(anzahl(), 1);
    EXPECT_EQ(feld(id, "Info").toString(), "Allergie");
}

TEST_F(Speichern, InDieWartepositionOhneZimmerUndOhneTest)
{
    zeile(7, 1, mai(12), mai(15));
    ReservierungsFenster *f = neueReservierung(mai(12), mai(15), "");
    InWarteposition = true;
    antworten.clear();
    ASSERT_TRUE(f->Speicher().Reserv()) << antworten.messageTexts().join(" | ").toStdString();
    const qint32 id = text(f, "fldID").toInt();
    EXPECT_EQ(feld(id, "Zimmernummer").toInt(), 1);
    EXPECT_TRUE(feld(id, "Gelöscht").toBool());
    EXPECT_FALSE(feld(id, "Checked").toBool());
    EXPECT_EQ(text(f, "fldZimmer"), "");
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Speichern, DoppelteKurzinfoUndText1SchreibenNichts)
{
    zeile(7, 2, mai(1), mai(3), false, "Belegt");
    ReservierungsFenster *f = neueReservierung(mai(12), mai(15));
    plat::setText(s(f, "fldKürzel"), "Belegt");
    plat::setBackColor(s(f, "fldKürzel"), Green);
    antworten.clear();
    antworten.answer(plat::vbOK);
    EXPECT_FALSE(f->Speicher().Reserv());
    ASSERT_EQ(antworten.messageTexts(), QStringList{"Die Kurzinfo existiert bereits! Bitte ändern Sie sie."});
    EXPECT_EQ(antworten.messages()[0].title, "Neue Reservierung");
    EXPECT_EQ(anzahl(), 1);

    // Silent once with the flag, which is cleared.
    KürzelPrüfungAus = true;
    antworten.clear();
    EXPECT_FALSE(f->Speicher().Reserv());
    EXPECT_TRUE(antworten.records().isEmpty());
    EXPECT_FALSE(KürzelPrüfungAus);

    plat::setText(s(f, "fldKürzel"), "Text1");
    plat::setBackColor(s(f, "fldKürzel"), Green);
    EXPECT_FALSE(f->Speicher().Reserv());
    EXPECT_TRUE(antworten.records().isEmpty());
    EXPECT_EQ(anzahl(), 1);
}

TEST_F(Speichern, RechnungsadresseDerLetztenReservierung)
{
    plat::FesteUhr uhr(QDateTime(mai(20), QTime(9, 0)));
    Zeile frühere;
    frühere.id = 7;
    frühere.zimmer = 2;
    frühere.von = QDate(2010, 1, 2);
    frühere.bis = QDate(2010, 1, 5);
    speichern(frühere);
    sql("UPDATE tblBelegung SET IDAdressRechnung = 2 WHERE ID = 7");
    for (const int antwort : {plat::vbYes, plat::vbNo}) {
        ReservierungsFenster *f = neueReservierung(mai(22 + (antwort == plat::vbNo ? 4 : 0)),
                                                   mai(24 + (antwort == plat::vbNo ? 4 : 0)));
        antworten.clear();
        antworten.answer(antwort);
        ASSERT_TRUE(f->Speicher().Reserv()) << antworten.messageTexts().join(" | ").toStdString();
        ASSERT_EQ(antworten.messageTexts(),
                  QStringList{"Möchten Sie die Rechnungsadresse der letzten Reservierung benutzen?"});
        // The program's own name, not the window title.
        EXPECT_NE(antworten.messages()[0].title, kTitel);
        const qint32 id = text(f, "fldID").toInt();
        if (antwort == plat::vbYes)
            EXPECT_EQ(feld(id, "IDAdressRechnung").toInt(), 2);
        else
            EXPECT_TRUE(feld(id, "IDAdressRechnung").isNull());
        frmReservierung::Instanz().Schließen();
    }
}

TEST_F(Speichern, BeiOffenerReservierungslisteWirdNeuEingefuegtUndVorhandenesGeaendert)
{
    plan.suchenOffen = QStringLiteral("1");
    ReservierungsFenster *f = neueReservierung(mai(12), mai(15));
    antworten.clear();
    ASSERT_TRUE(f->Speicher().Reserv()) << antworten.messageTexts().join(" | ").toStdString();
    EXPECT_EQ(anzahl(), 1);
    plat::setText(s(f, "fldInfo"), "geändert");
    NeueReservierung = true;
    ASSERT_TRUE(f->Speicher().Reserv());
    EXPECT_EQ(anzahl(), 1);
    EXPECT_EQ(feld(text(f, "fldID").toInt(), "Info").toString(), "geändert");
}

TEST_F(Speichern, DasAnlagedatumAb2031BehältSeinJahr)
{
    // A reservation made in 2031, saved again: its creation date, shown in
    // the dialog and read back from it, keeps its century.
    Zeile z;
    speichern(z);
    sql("UPDATE tblBelegung SET WannErstellt = '2031-01-05 00:00:00' WHERE ID = 1");
    ReservierungsFenster *f = öffnen(1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(text(f, "txtResDatum"), "05.01.2031");
    plat::setText(s(f, "cboLand"), "Deutschland");
    plat::setText(s(f, "fldInfo"), "geändert");
    ASSERT_TRUE(f->Speicher().Reserv()) << antworten.messageTexts().join(" | ").toStdString();
    EXPECT_EQ(feld(1, "WannErstellt").toDateTime().date(), QDate(2031, 1, 5));
}

TEST_F(Speichern, VerpflegungAbDemJahr2010)
{
    VerpflegungAutomatisch = true;
    sql("INSERT INTO tbSteuerschluessel (IDSteuerschluessel, Steuersatz) VALUES (1, 7)");
    const auto mahlzeiten = [](const QString &id) {
        QStringList zeilen;
        plat::db::Recordset rs = Hauptdatenbank.openRecordset(
            QStringLiteral("SELECT IstVerpflegung, MengePo, IDArtikel, AbgerechnetPo FROM tbRePosten "
                           "WHERE IDBelegung = ? ORDER BY IDRePosten"),
            {id.toInt()});
        for (; !rs.eof(); rs.moveNext())
            zeilen << QStringLiteral("%1/%2/%3/%4").arg(rs.value(0).toString(), rs.value(1).toString(),
                                                        rs.value(2).toString(), rs.value(3).toString());
        return zeilen;
    };
    for (const QDate &abreise : {QDate(2009, 12, 31), QDate(2010, 1, 1)}) {
        ReservierungsFenster *f =
            neueReservierung(abreise.addDays(-3), abreise, abreise.year() == 2009 ? "101" : "102");
        plat::setCheckValue(s(f, "chFrühstück"), 1);
        antworten.clear();
        ASSERT_TRUE(f->Speicher().Reserv()) << antworten.messageTexts().join(" | ").toStdString();
        if (abreise.year() == 2009) {
            EXPECT_TRUE(mahlzeiten(text(f, "fldID")).isEmpty());
        } else {
            // Three nights for two guests of the chosen meal article (901 to
            // 903 are the board types 1 to 3).
            const qint32 artikel = f->Verpflegung().GewählterArtikel();
            ASSERT_GE(artikel, 901);
            EXPECT_EQ(mahlzeiten(text(f, "fldID")), QStringList{QStringLiteral("%1/6/%2/Nein").arg(artikel - 900).arg(artikel)});
            // "Keine Verpflegung anlegen" removes it at the next save.
            plat::setCheckValue(s(f, "chNichtAnlegen"), 1);
            ASSERT_TRUE(f->Speicher().Reserv()) << antworten.messageTexts().join(" | ").toStdString();
            EXPECT_TRUE(mahlzeiten(text(f, "fldID")).isEmpty());
        }
        EXPECT_TRUE(antworten.messageTexts().isEmpty()) << antworten.messageTexts().join(" | ").toStdString();
        frmReservierung::Instanz().Schließen();
    }
    // Breakfast without a meal article: told, and the save still counts.
    ReservierungsFenster *f = neueReservierung(mai(12), mai(15));
    plat::setCheckValue(s(f, "chFrühstück"), 1);
    qobject_cast<QComboBox *>(s(f, "cboArtikel"))->clear();
    antworten.clear();
    antworten.answer(plat::vbOK);
    EXPECT_TRUE(f->Speicher().Reserv());
    EXPECT_EQ(antworten.messageTexts(),
              QStringList{"Es konnten keine Verpflegungsdaten angelegt werden. Wählen Sie eine Verpflegungsart aus."});
    EXPECT_TRUE(mahlzeiten(text(f, "fldID")).isEmpty());
}

TEST_F(Speichern, FixGiltFuerDieGanzeBlockbuchungNurBeimAendern)
{
    zeile(7, 1, mai(12), mai(15));
    zeile(8, 2, mai(12), mai(15));
    zeile(9, 3, mai(12), mai(15));
    sql("INSERT INTO tbBlockbuchung (IDBlockbuchung, IDBelegung) VALUES (1, 7), (1, 8), (2, 9)");
    ReservierungsFenster *f = öffnen(7);
    ASSERT_NE(f, nullptr);
    plat::setText(s(f, "cboLand"), "Deutschland");
    for (const int fix : {1, 0}) {
        plat::setCheckValue(s(f, "chFix"), fix);
        antworten.clear();
        ASSERT_TRUE(f->Speicher().Reserv()) << antworten.messageTexts().join(" | ").toStdString();
        EXPECT_EQ(feld(7, "FIX").toBool(), fix == 1);
        EXPECT_EQ(feld(8, "FIX").toBool(), fix == 1);
        EXPECT_FALSE(feld(9, "FIX").toBool());
    }
}

// --- The conflict dialog -------------------------------------------------------------

TEST_F(Speichern, KonfliktdialogZeilenUeberschriftUndBildlauf)
{
    for (int i = 0; i < 4; ++i)
        zeile(10 + i, 1, mai(10 + 2 * i), mai(12 + 2 * i), false, QStringLiteral("K%1").arg(i));
    ReservierungsFenster *f = neueReservierung(mai(11), mai(18));
    int zeilen = 0;
    qint32 vorher = 0, nachher = 0;
    QString überschrift;
    frmCollision::BeimZeigen() = [&](frmCollision &d) {
        zeilen = d.Zeilenzahl();
        überschrift = plat::text(d.Steuerelement("lblText"));
        auto *bar = qobject_cast<QScrollBar *>(d.Steuerelement("scrColli"));
        EXPECT_TRUE(bar->isVisibleTo(&d));
        EXPECT_EQ(bar->maximum(), 1);
        vorher = plat::twipsRect(d.Steuerelement("lblKürzel", 1)).Top;
        bar->setValue(1);
        bar->setValue(0);
        bar->setValue(1);
        nachher = plat::twipsRect(d.Steuerelement("lblKürzel", 1)).Top;
        // The new reservation's room is never offered.
        auto *räume = qobject_cast<QComboBox *>(d.Steuerelement("cboBez", 1));
        for (int r = 0; r < räume->count(); ++r)
            EXPECT_NE(räume->itemText(r), "101");
        d.cmdÄndern_Click();
    };
    antworten.clear();
    antworten.answer(plat::vbOK);
    EXPECT_FALSE(f->Speicher().Reserv());
    EXPECT_EQ(zeilen, 4);
    EXPECT_EQ(überschrift, "Die neue Reservierung überschneidet sich mit folgenden 4 bereits vorhandenen Reservierungen:");
    EXPECT_EQ(nachher, vorher - frmCollision::Zeilenabstand);
    EXPECT_EQ(antworten.messageTexts(), QStringList{"Es liegt eine Überschneidung mit anderer Reservierung vor. "
                                                    "Bitte korrigieren Sie Zimmernummer oder Zeiten."});
    EXPECT_TRUE(KollisionÄndern);
    EXPECT_TRUE(f->Speicher().ÜberschneidungGemeldet);
    EXPECT_EQ(anzahl(), 4);
}

TEST_F(Speichern, KonfliktVerschiebenParkenVerwerfen)
{
    // One conflict, moved to another room: the new reservation is written.
    zeile(7, 1, mai(12), mai(15), false, "Alt");
    ReservierungsFenster *f = neueReservierung(mai(12), mai(15));
    QString überschrift;
    frmCollision::BeimZeigen() = [&](frmCollision &d) {
        überschrift = plat::text(d.Steuerelement("lblText"));
        EXPECT_FALSE(d.Steuerelement("scrColli")->isVisibleTo(&d));
        auto *räume = qobject_cast<QComboBox *>(d.Steuerelement("cboBez", 1));
        räume->setCurrentIndex(räume->findText("Suite"));
        d.cmdOK_Click();
    };
    antworten.clear();
    ASSERT_TRUE(f->Speicher().Reserv()) << antworten.messageTexts().join(" | ").toStdString();
    EXPECT_EQ(überschrift, "Die neue Reservierung überschneidet sich mit folgender bereits vorhandenen Reservierung:");
    EXPECT_EQ(feld(7, "Zimmernummer").toInt(), 3);
    EXPECT_EQ(anzahl("Zimmernummer = 1"), 1);
    frmReservierung::Instanz().Schließen();

    // The new reservation parked by the dialog.
    f = neueReservierung(mai(12), mai(15));
    frmCollision::BeimZeigen() = [](frmCollision &d) { d.cmdWarten_Click(); };
    ASSERT_TRUE(f->Speicher().Reserv());
    EXPECT_TRUE(feld(text(f, "fldID").toInt(), "Gelöscht").toBool());
    EXPECT_TRUE(KürzelPrüfungAus);
    KürzelPrüfungAus = false;
    frmReservierung::Instanz().Schließen();

    // Discarded: nothing written, nothing asked when the dialog closes.
    f = neueReservierung(mai(12), mai(15));
    frmCollision::BeimZeigen() = [](frmCollision &d) { d.cmdAbbrechen_Click(); };
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdReservieren")));
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(anzahl(), 3);
}

// Closing a new reservation that overlaps: "Ja" to the closing question
// saves, the conflict dialog opens, and "Neue Reservierung &verwerfen"
// closes the reservation dialog with nothing written and nothing more asked.
TEST_F(Speichern, VerwerfenAusDerSchliessfrageSchliesstDenDialog)
{
    zeile(7, 1, mai(12), mai(15), false, "Alt");
    ReservierungsFenster *f = neueReservierung(mai(12), mai(15));
    QPointer<ReservierungsFenster> offen(f);
    bool gezeigt = false;
    frmCollision::BeimZeigen() = [&](frmCollision &d) {
        gezeigt = true;
        d.cmdAbbrechen_Click();
    };
    plat::setText(s(f, "Änderung"), "Ja");
    antworten.clear();
    antworten.answer(plat::vbYes);
    f->close();
    EXPECT_TRUE(gezeigt);
    EXPECT_EQ(antworten.messageTexts(), QStringList{"Änderungen der Reservierung speichern?"});
    EXPECT_TRUE(!offen || !offen->isVisible());
    EXPECT_EQ(anzahl(), 1);
}

// "Schließ&en" saves under the hourglass; the conflict dialog it opens is
// worked in with the normal pointer.
TEST_F(Speichern, DerKonfliktdialogAusSchliessenHatDenNormalenZeiger)
{
    zeile(7, 1, mai(12), mai(15), false, "Alt");
    ReservierungsFenster *f = neueReservierung(mai(12), mai(15));
    bool gezeigt = false, normal = false;
    frmCollision::BeimZeigen() = [&](frmCollision &d) {
        gezeigt = true;
        normal = QGuiApplication::overrideCursor() == nullptr;
        d.cmdÄndern_Click();
    };
    antworten.clear();
    // "Ändern": the overlap is reported and the save refused.
    antworten.answer(plat::vbOK).answer(plat::vbOK);
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdZu")));
    EXPECT_TRUE(gezeigt);
    EXPECT_TRUE(normal);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(Speichern, KonfliktOhneFreiesZimmerUndAlsBlockmitglied)
{
    // Every room taken in the period of the conflict.
    zeile(7, 1, mai(12), mai(15), false, "Voll1");
    zeile(8, 2, mai(12), mai(15), false, "Voll2");
    zeile(9, 3, mai(12), mai(15), false, "Voll3");
    zeile(10, 4, mai(12), mai(15), false, "Voll4");
    ReservierungsFenster *f = neueReservierung(mai(13), mai(14));
    frmCollision::BeimZeigen() = [](frmCollision &d) {
        QWidget *box = d.Steuerelement("chkLöschen", 1);
        EXPECT_EQ(plat::checkValue(box), 1);
        EXPECT_FALSE(box->isEnabled());
        d.cmdOK_Click();
    };
    // No: refused, the save stops.
    antworten.clear();
    antworten.answer(plat::vbNo).answer(plat::vbOK).answer(plat::vbOK);
    EXPECT_FALSE(f->Speicher().Reserv());
    EXPECT_EQ(antworten.messageTexts(),
              (QStringList{"Möchten Sie die Reservierung mit dem Kürzel Voll1 in die Warteposition verschieben?",
                           "Die Reservierung (Voll1) konnte nicht gespeichert werden, weil kein Zimmer mehr frei war.",
                           "Es liegt eine Überschneidung mit anderer Reservierung vor. Bitte korrigieren Sie "
                           "Zimmernummer oder Zeiten."}));
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Critical);
    EXPECT_EQ(anzahl(), 4);
    // Yes: the conflict goes to the waiting position and the new one is written.
    antworten.clear();
    antworten.answer(plat::vbYes);
    ASSERT_TRUE(f->Speicher().Reserv()) << antworten.messageTexts().join(" | ").toStdString();
    EXPECT_TRUE(feld(7, "Gelöscht").toBool());
    frmReservierung::Instanz().Schließen();

    // As a block member: the block message, no dialog.
    sql("INSERT INTO tbBlockbuchung (IDBlockbuchung, IDBelegung) VALUES (1, 8)");
    f = neueReservierung(mai(13), mai(14), "102");
    bool gezeigt = false;
    frmCollision::BeimZeigen() = [&](frmCollision &) { gezeigt = true; };
    antworten.clear();
    antworten.answer(plat::vbOK).answer(plat::vbOK);
    EXPECT_FALSE(f->Speicher().Reserv());
    EXPECT_FALSE(gezeigt);
    ASSERT_FALSE(antworten.messages().isEmpty());
    EXPECT_EQ(antworten.messages()[0].text,
              "Diese Reservierung kann nicht gespeichert werden. Es existieren Blockbuchugen, die nicht verschoben "
              "werden können. Bitte ändern Sie die aktuelle Reservierung.");
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Critical);
}

TEST_F(Speichern, VerschiebenPrueftDasZimmerErneut)
{
    // Two conflicts given the one free room for overlapping periods: the
    // second is refused.
    zeile(7, 1, mai(12), mai(15), false, "A");
    zeile(8, 1, mai(14), mai(18), false, "B");
    zeile(9, 2, mai(1), mai(30), false, "Z2");
    zeile(10, 3, mai(1), mai(30), false, "Z3");
    ReservierungsFenster *f = neueReservierung(mai(13), mai(17));
    frmCollision::BeimZeigen() = [](frmCollision &d) {
        for (int i : {1, 2}) {
            auto *räume = qobject_cast<QComboBox *>(d.Steuerelement("cboBez", i));
            räume->setCurrentIndex(räume->findText("104"));
        }
        d.cmdOK_Click();
    };
    antworten.clear();
    antworten.answer(plat::vbOK).answer(plat::vbOK);
    EXPECT_FALSE(f->Speicher().Reserv());
    ASSERT_FALSE(antworten.messageTexts().isEmpty());
    EXPECT_EQ(antworten.messageTexts()[0],
              "Die Reservierung (B) konnte nicht gespeichert werden, weil kein Zimmer mehr frei war.");
    EXPECT_EQ(feld(7, "Zimmernummer").toInt(), 4);
    EXPECT_EQ(feld(8, "Zimmernummer").toInt(), 1);
    EXPECT_EQ(anzahl("Zimmernummer = 4"), 1);

    // Another workstation fills the offered room while the dialog is open.
    sql("DELETE FROM tblBelegung WHERE ID IN (7, 8)");
    zeile(11, 1, mai(12), mai(15), false, "C");
    plat::db::Database andere = plat::db::Database::open(env.file(data::kLokal), plat::db::passwordConnect());
    frmCollision::BeimZeigen() = [&](frmCollision &d) {
        auto *räume = qobject_cast<QComboBox *>(d.Steuerelement("cboBez", 1));
        räume->setCurrentIndex(räume->findText("102"));
        andere.execute("UPDATE tblBelegung SET Zimmernummer = 2, Von = ?, Bis = ? WHERE ID = 9",
                       {QDateTime(mai(13), QTime(0, 0)), QDateTime(mai(14), QTime(0, 0))});
        d.cmdOK_Click();
    };
    antworten.clear();
    antworten.answer(plat::vbOK).answer(plat::vbOK);
    EXPECT_FALSE(f->Speicher().Reserv());
    ASSERT_FALSE(antworten.messageTexts().isEmpty());
    EXPECT_EQ(antworten.messageTexts()[0],
              "Die Reservierung (C) konnte nicht gespeichert werden, weil kein Zimmer mehr frei war.");
    EXPECT_EQ(feld(11, "Zimmernummer").toInt(), 1);
    andere.close();
}

// --- Another workstation between the test and the write ---------------------------------

TEST_F(Speichern, EineZwischendurchGeschriebeneReservierungGewinnt)
{
    ReservierungsFenster *f = neueReservierung(mai(12), mai(15));
    plat::db::Database andere = plat::db::Database::open(env.file(data::kLokal), plat::db::passwordConnect());
    ZwischenTestUndSchreiben() = [&] {
        andere.execute("INSERT INTO tblBelegung (Zimmernummer, Von, Bis, Kürzel, Gelöscht, Abgerechnet) "
                       "VALUES (1, ?, ?, 'Andere', 0, 0)",
                       {QDateTime(mai(13), QTime(0, 0)), QDateTime(mai(14), QTime(0, 0))});
    };
    antworten.clear();
    antworten.answer(plat::vbOK);
    EXPECT_FALSE(f->Speicher().Reserv());
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text,
              "Es sind Konflikte im Netzwerkbetrieb aufgetreten: Folgende Reservierung konnte nicht angelegt "
              "werden.\r\nReservierung vom 12.05.2010bis 15.05.2010,Zimmer Nr.:101");
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Critical);
    EXPECT_EQ(anzahl(), 1);
    EXPECT_EQ(anzahl("Kürzel = 'Andere'"), 1);
    EXPECT_EQ(text(f, "fldID").toInt(), 0);
    andere.close();
}

// --- Guard, save-and-close and the closing questions -------------------------------

TEST_F(Speichern, SchaltflaechenUndSchliessfragen)
{
    zeile(7, 1, mai(12), mai(15));
    // A failed save through the guard.
    ReservierungsFenster *f = neueReservierung(mai(13), mai(14), "999");
    antworten.clear();
    antworten.answer(plat::vbOK).answer(plat::vbOK);
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdReservieren")));
    EXPECT_EQ(antworten.messageTexts(),
              (QStringList{"Bitte Zimmernummer eingeben.", "Die Reservierung konnte nicht gespeichert werden"}));
    EXPECT_EQ(antworten.messages()[1].title, "Speicherkontrolle");
    EXPECT_TRUE(s(f, "cmdReservieren")->isEnabled());
    // The same through save-and-close, with a final ".".
    antworten.clear();
    antworten.answer(plat::vbOK).answer(plat::vbOK);
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdZu")));
    EXPECT_EQ(antworten.messageTexts()[1], "Die Reservierung konnte nicht gespeichert werden.");
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(s(f, "cmdZu")->isEnabled());

    // Closing with changes: Cancel keeps it open and asks nothing more.
    plat::setText(s(f, "Änderung"), "Ja");
    plat::setText(s(f, "AdressÄnderung"), "Ja");
    antworten.clear();
    antworten.answer(plat::vbCancel);
    f->close();
    EXPECT_EQ(antworten.messageTexts(), QStringList{"Änderungen der Reservierung speichern?"});
    EXPECT_TRUE(f->isVisible());
    // No, with the address panel open for editing: the address question.
    plat::setBackColor(s(f, "txtVorname"), plat::statecolor::White);
    antworten.clear();
    antworten.answer(plat::vbNo).answer(plat::vbNo);
    f->close();
    EXPECT_EQ(antworten.messageTexts(),
              (QStringList{"Änderungen der Reservierung speichern?", "Änderungen der Adresse speichern?"}));
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(anzahl(), 1);
}

// A country that is no list entry or a date the date check refuses, typed
// last with the focus still in its field, on every road into the save: the
// field's own check refuses it first, nothing is written and the dialog
// stays open with the input.
TEST_F(Speichern, KeinSpeicherwegSpeichertEinenAbgelehntenWert)
{
    struct Feld {
        const char *name;
        const char *getippt;
        const char *meldung;
    } felderListe[] = {
        {"cboLand", "Atlantis", "Bitte wählen Sie einen Eintrag aus der Liste."},
        {"fldVon", "31.02.2010", "Bitte überprüfen Sie das Datum"},
    };
    struct Weg {
        const char *name;
        Qt::Key taste; // the access key, Qt::Key_unknown: the close box
        const char *knopf;
    } wege[] = {
        {"&Speichern", Qt::Key_S, "cmdReservieren"},
        {"Schließ&en", Qt::Key_E, "cmdZu"},
        {"Schließen", Qt::Key_unknown, nullptr},
        {"Adresse s&peichern", Qt::Key_P, "cmdAdresseSpeichern"},
    };
    const QVariant landVorher =
        Hauptdatenbank.openRecordset(QStringLiteral("SELECT Country FROM Address WHERE ID = 1")).value(0);
    for (const Weg &weg : wege)
        for (const Feld &feldFall : felderListe) {
            SCOPED_TRACE(std::string(weg.name) + " / " + feldFall.name);
            ReservierungsFenster *f = neueReservierung(mai(13), mai(14));
            QWidget *w = s(f, feldFall.name);
            w->setFocus();
            QLineEdit *zeile = qobject_cast<QLineEdit *>(w);
            if (!zeile)
                zeile = qobject_cast<QComboBox *>(w)->lineEdit();
            zeile->selectAll();
            QTest::keyClick(zeile, Qt::Key_Delete);
            QTest::keyClicks(zeile, QString::fromUtf8(feldFall.getippt));
            ASSERT_EQ(text(f, feldFall.name), QString::fromUtf8(feldFall.getippt));
            plat::setText(s(f, "Änderung"), "Ja");
            antworten.clear();
            if (!weg.knopf)
                antworten.answer(plat::vbYes);
            // The field's message, then that the reservation was not saved.
            antworten.answer(plat::vbOK);
            if (QByteArray(weg.name) != "Adresse s&peichern")
                antworten.answer(plat::vbOK);
            if (weg.knopf) {
                auto *knopf = qobject_cast<QAbstractButton *>(s(f, weg.knopf));
                QTest::keyClick(f, weg.taste, Qt::AltModifier);
                EXPECT_TRUE(QTest::qWaitFor([knopf] { return !knopf->isDown(); }));
            } else {
                f->close();
            }
            EXPECT_TRUE(antworten.messageTexts().contains(QString::fromUtf8(feldFall.meldung)))
                << antworten.messageTexts().join(" | ").toStdString();
            EXPECT_FALSE(antworten.unexpected()) << antworten.messageTexts().join(" | ").toStdString();
            EXPECT_EQ(anzahl(), 0);
            EXPECT_EQ(Hauptdatenbank.openRecordset(QStringLiteral("SELECT Country FROM Address WHERE ID = 1")).value(0),
                      landVorher);
            EXPECT_TRUE(f->isVisible());
            EXPECT_EQ(text(f, feldFall.name), QString::fromUtf8(feldFall.getippt));
            plat::setText(s(f, "Änderung"), "Nein");
            plat::setText(s(f, "AdressÄnderung"), "Nein");
            frmReservierung::Instanz().Schließen();
        }
}

TEST_F(Speichern, SpeichernUndSchliessen)
{
    zeile(7, 1, mai(12), mai(15), false, "Alt");
    // An overlap reported through the save button, then corrected: the
    // next save-and-close saves and stays open once.
    ReservierungsFenster *f = neueReservierung(mai(13), mai(14));
    frmCollision::BeimZeigen() = [](frmCollision &d) { d.cmdÄndern_Click(); };
    antworten.clear();
    antworten.answer(plat::vbOK).answer(plat::vbOK);
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdReservieren")));
    plat::setText(s(f, "fldZimmer"), "102");
    antworten.clear();
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdZu")));
    EXPECT_TRUE(antworten.records().isEmpty()) << antworten.messageTexts().join(" | ").toStdString();
    ASSERT_TRUE(f->isVisible());
    EXPECT_EQ(anzahl(), 2);
    for (const char *knopf : {"cmdZu", "cmdAbbrechen"})
        EXPECT_TRUE(s(f, knopf, QByteArray(knopf) == "cmdAbbrechen" ? 0 : -1)->isEnabled()) << knopf;
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdZu")));
    EXPECT_FALSE(f->isVisible());
    frmReservierung::Instanz().Schließen();

    // A billed reservation: the billed message first, then save and close.
    f = öffnen(7);
    ASSERT_NE(f, nullptr);
    plat::setText(s(f, "cboLand"), "Deutschland");
    // The billing display as a billed reservation shows it.
    plat::setBackColor(s(f, "cmdAbgerechnet"), Green);
    {
        antworten.clear();
        antworten.answer(plat::vbOK);
        plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdZu")));
        ASSERT_FALSE(antworten.messageTexts().isEmpty());
        EXPECT_EQ(antworten.messageTexts()[0],
                  "Diese Reservierung wurde bereits abgerechnet. Wenn Sie trotzdem noch etwas ändern möchten, "
                  "stornieren Sie zunächst die Rechnung.");
        EXPECT_FALSE(f->isVisible());
    }
}

// --- Two workstations at once ----------------------------------------------------------

namespace {

class ZweiArbeitsplätze : public Speichern {
protected:
    std::unique_ptr<QProcess> starten(const QString &frontend)
    {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(testsupport::testBinFolder() + QStringLiteral("/reservierung_speichern"), {frontend});
        EXPECT_TRUE(p->waitForStarted(30000));
        EXPECT_EQ(antwortLesen(*p), QByteArray("bereit"));
        return p;
    }
    static QByteArray antwortLesen(QProcess &p)
    {
        while (!p.canReadLine())
            if (!p.waitForReadyRead(60000))
                return QByteArray();
        return p.readLine().trimmed();
    }
    // A second workstation's front end, linked to this one's data files.
    QString zweitesFrontend()
    {
        const QString ordner = env.file(QStringLiteral("zweiter"));
        QDir().mkpath(ordner);
        const QString datei = ordner + QStringLiteral("/Lokal.mdb");
        QFile::copy(env.file(data::kLokal), datei);
        plat::db::Database zweites = plat::db::Database::open(datei, plat::db::passwordConnect());
        for (const plat::db::TableDef &def : Hauptdatenbank.tableDefs())
            if (def.isLinked())
                zweites.refreshLink(def.name, QStringLiteral(";DATABASE=") + Hauptdatenbank.linkFile(def.name));
        zweites.close();
        return datei;
    }
    // No two reservations of room 1 in the plan share a night.
    static int doppelbelegungen()
    {
        plat::db::Recordset rs = Hauptdatenbank.openRecordset(
            "SELECT COUNT(*) FROM tblBelegung AS a INNER JOIN tblBelegung AS b ON a.ID < b.ID "
            "WHERE a.Zimmernummer = 1 AND b.Zimmernummer = 1 AND a.Gelöscht = 0 AND b.Gelöscht = 0 "
            "AND a.Von < b.Bis AND b.Von < a.Bis");
        return rs.value(0).toInt();
    }
    // Runs the rounds: each workstation gets its line, both at once; exactly
    // one saves, the other is told once.
    void runden(const std::function<QByteArray(int runde, int platz)> &auftrag, int anzahl)
    {
        const QString erstes = env.file(data::kLokal);
        const QString zweites = zweitesFrontend();
        Hauptdatenbank.close();
        std::unique_ptr<QProcess> a = starten(erstes);
        std::unique_ptr<QProcess> b = starten(zweites);
        QProcess *beide[] = {a.get(), b.get()};
        int fehler = 0;
        int arten[3] = {0, 0, 0};
        for (int r = 0; r < anzahl && fehler < 5; ++r) {
            for (int i = 0; i < 2; ++i)
                beide[i]->write(auftrag(r, i) + "\n");
            for (QProcess *p : beide)
                EXPECT_EQ(antwortLesen(*p), QByteArray("gefüllt"));
            for (QProcess *p : beide)
                p->write("los\n");
            int gespeichert = 0;
            for (QProcess *p : beide) {
                const QString antwort = QString::fromUtf8(antwortLesen(*p));
                if (antwort.startsWith("ergebnis 1")) {
                    ++gespeichert;
                    if (antwort != "ergebnis 1") {
                        ADD_FAILURE() << "runde " << r << ": " << antwort.toStdString();
                        ++fehler;
                    }
                    continue;
                }
                const QString gezeigt = antwort.mid(QStringLiteral("ergebnis 0 ").size());
                const bool dialog = gezeigt == "dialog | " + kÜberschneidungText;
                const bool netz = gezeigt.startsWith("Es sind Konflikte im Netzwerkbetrieb aufgetreten: Folgende "
                                                     "Reservierung konnte nicht angelegt werden.\r\n");
                const bool nachher = gezeigt == kÜberschneidungText;
                ++arten[dialog ? 0 : netz ? 1 : 2];
                if (!dialog && !netz && !nachher) {
                    ADD_FAILURE() << "runde " << r << ": " << antwort.toStdString();
                    ++fehler;
                }
            }
            if (gespeichert != 1) {
                ADD_FAILURE() << "runde " << r << ": " << gespeichert << " gespeichert";
                ++fehler;
            }
        }
        // How the other workstation was told: before its write (the conflict
        // dialog), inside its write transaction, or after an update.
        RecordProperty("dialog", arten[0]);
        RecordProperty("transaktion", arten[1]);
        RecordProperty("nachher", arten[2]);
        for (QProcess *p : beide) {
            p->write("ende\n");
            EXPECT_TRUE(p->waitForFinished(60000));
            EXPECT_EQ(p->exitCode(), 0);
        }
        Hauptdatenbank = plat::db::Database::open(erstes, plat::db::passwordConnect());
    }
    const QString kÜberschneidungText = QStringLiteral(
        "Es liegt eine Überschneidung mit anderer Reservierung vor. Bitte korrigieren Sie Zimmernummer oder Zeiten.");
};

QByteArray tag(const QDate &d)
{
    return d.toString("dd.MM.yyyy").toUtf8();
}

} // namespace

TEST_F(ZweiArbeitsplätze, NeueReservierungenFuerEinZimmer)
{
    const QDate start(2012, 1, 1);
    runden(
        [&](int r, int platz) {
            const QDate von = start.addDays(4 * r + platz);
            return "neu " + tag(von) + " " + tag(von.addDays(3)) + " 101";
        },
        100);
    EXPECT_EQ(anzahl("Zimmernummer = 1"), 100);
    EXPECT_EQ(doppelbelegungen(), 0);
}

TEST_F(ZweiArbeitsplätze, ZweiReservierungenZiehenInEinZimmer)
{
    zeile(1001, 2, QDate(2012, 1, 1), QDate(2012, 1, 4), false, "Zwei");
    zeile(1002, 3, QDate(2012, 1, 2), QDate(2012, 1, 5), false, "Drei");
    const QDate start(2013, 1, 1);
    runden(
        [&](int r, int platz) {
            // Both move back out of the room first, for a fresh round.
            if (platz == 0) {
                plat::db::Database db = plat::db::Database::open(env.file(data::kLokal), plat::db::passwordConnect());
                db.execute("UPDATE tblBelegung SET Zimmernummer = 2 WHERE ID = 1001");
                db.execute("UPDATE tblBelegung SET Zimmernummer = 3 WHERE ID = 1002");
                db.close();
            }
            const QDate von = start.addDays(5 * r + platz);
            return "ändern " + QByteArray::number(1001 + platz) + " " + tag(von) + " " + tag(von.addDays(3)) + " 101";
        },
        100);
    EXPECT_EQ(doppelbelegungen(), 0);
}

TEST_F(Speichern, EinInzwischenVerschobenesZimmerWirdNichtGebucht)
{
    ReservierungsFenster *f = neueReservierung(mai(12), mai(15));
    const int vorher = anzahl();
    plat::db::Database andere = plat::db::Database::open(env.file(data::kLokal), plat::db::passwordConnect());
    // Another workstation renames the rooms after the room text became
    // position 1: position 1 no longer holds "101".
    ZwischenTestUndSchreiben() = [&] {
        andere.execute("UPDATE tbZimmernummern SET NeueNummer = 'X1' WHERE Zimmernummer = 1");
    };
    antworten.clear();
    antworten.answer(plat::vbOK);
    EXPECT_FALSE(f->Speicher().Reserv());
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, kZimmerGeändertNichtGespeichert);
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Exclamation);
    EXPECT_EQ(anzahl(), vorher);
    andere.close();
}

TEST_F(Speichern, EineAbreiseVorDerAnreiseGibtKeinenNegativenAufenthalt)
{
    struct Fall {
        const char *name;
        const char *tarif;
        bool fix;
        const char *preis; // typed total; nullptr: the tariff's
        double gespeichert;
    } fälle[] = {
        {"Tarif", "55,00", false, nullptr, 110.0},
        {"fester Preis", "55,00", true, "99,00", 99.0},
        {"Pauschale", "0,00", false, "150,00", 150.0},
    };
    for (const Fall &fall : fälle) {
        SCOPED_TRACE(fall.name);
        ReservierungsFenster *f = neueReservierung(QDate(2027, 1, 12), QDate(2027, 1, 14), "Suite");
        plat::setText(s(f, "cboTarif"), QString::fromUtf8(fall.tarif));
        if (fall.preis)
            plat::setText(s(f, "fldPreis"), QString::fromUtf8(fall.preis));
        if (fall.fix)
            plat::setCheckValue(s(f, "chFix"), 1);
        const QString vorher = text(f, "fldPreis");
        plat::setText(s(f, "fldBis"), "10.01.2027");
        s(f, "fldBis")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // No total from a negative count of nights.
        EXPECT_FALSE(text(f, "fldPreis").startsWith(QLatin1Char('-'))) << text(f, "fldPreis").toStdString();
        if (fall.preis) {
            EXPECT_EQ(text(f, "fldPreis"), vorher);
        }
        antworten.clear();
        ASSERT_TRUE(f->Speicher().Reserv()) << antworten.messageTexts().join(" | ").toStdString();
        const qint32 id = text(f, "fldID").toInt();
        EXPECT_EQ(feld(id, "Von").toDateTime().date(), QDate(2027, 1, 10));
        EXPECT_EQ(feld(id, "Bis").toDateTime().date(), QDate(2027, 1, 12));
        EXPECT_EQ(feld(id, "AnzahlÜbernachtungen").toInt(), 2);
        EXPECT_DOUBLE_EQ(feld(id, "Preis").toDouble(), fall.gespeichert);
        EXPECT_EQ(text(f, "fldResTage"), "2");
        frmReservierung::Instanz().Schließen();
        sql("DELETE FROM tblBelegung");
    }
}

TEST_F(Speichern, EinAufenthaltOhneNachtWirdNichtGespeichert)
{
    ReservierungsFenster *f = neueReservierung(QDate(2027, 1, 12), QDate(2027, 1, 14), "Suite");
    // The live warning tells of the equal dates as they are typed.
    antworten.answer(plat::vbOK);
    plat::setText(s(f, "fldBis"), "12.01.2027");
    antworten.clear();
    antworten.answer(plat::vbOK);
    EXPECT_FALSE(f->Speicher().Reserv());
    EXPECT_EQ(antworten.messageTexts(),
              QStringList{"Das Anfangs- und Enddatum sind gleich. Bitte korrigiren Sie die Eingaben."});
    EXPECT_EQ(anzahl(), 0);
}
