// The fixture of the document body's tests: a document of 06.03.2026 with a
// stay in room 12 (its meal posting and a telephone item with a remark) and
// a stay in room 14 billed to another address, every print option "Ja", no
// season prices and a plan window whose room caption is "Zimmer".
#pragma once

#include "tests/invoicing/rechnungstest.h"

#include "main/invoicing/clsrechnungdetail.h"
#include "main/invoicing/detailtexte.h"
#include "main/invoicing/druckoptionen.h"

#include "main/startup/einstellungswerte.h"
#include "main/startup/hauptfenster.h"
#include "main/startup/programmwerte.h"

#include "platform/core/heute.h"
#include "platform/core/vbdate.h"

#include <QStringList>

using namespace stavenor;

inline const QString Q = QStringLiteral("\"");
inline const QString LF = QStringLiteral("\n");

// The plan window as the body reads it: the caption of its room heading.
class Plan : public Hauptfenster {
public:
    void Laden() override {}
    void Entladen() override {}
    void MenüeintragAusblenden(const QString &) override {}
    void Aktualisieren() override {}
    QString ZimmerÜberschriftText() const override { return QStringLiteral("Zimmer"); }
};

// Every option copy of the document being produced.
inline void alleOptionen(const QString &wert)
{
    for (QString *o : {&strAktMitGästezahl, &strAktGastname, &strAktZimmerbemerkung, &strAktZwischen,
                       &strAktTextZimmerNummer, &strAktBlockbez, &strAktTextMitFrühstück, &strAktSaisonaufteilung,
                       &strAktArtikel_Bemerkung, &strAktDatumZusatzposten, &strAktKeine_MWST, &strAktZahlung})
        *o = wert;
}

inline QDateTime tag(int t, int m, int j)
{
    return QDateTime(QDate(j, m, t), QTime(0, 0));
}

// The document of 06.03.2026 with a stay in room 12 (its meal posting and a
// telephone item with a remark) and a stay in room 14 billed to another
// address.
class DetailTest : public RechnungsTest {
protected:
    Plan plan;
    clsRechnungDetail detail;
    qint32 halbpension = 0;
    qint32 telefon = 0;
    // The stay the season price was last asked for.
    QString saisonVon, saisonBis;

    void SetUp() override
    {
        RechnungsTest::SetUp();
        fx.mwstSätze();
        for (const char *t : {"tbZimmernummern", "Address", "tblParameter"})
            fx.db().execute(QStringLiteral("DELETE FROM %1").arg(QString::fromUtf8(t)));
        fx.einfügen(QStringLiteral("tblParameter"),
                    felder({{"Satz", "Belegungsarten"}, {"F1", "Reserviert"}, {"F2", "Gebucht"}}));
        raum(1, QStringLiteral("12"), QStringLiteral("Seeblick"));
        raum(2, QStringLiteral("14"), QVariant());
        adresse(1, "Anna", "Wagner", "Bonn", 1001);
        adresse(2, "Bernd", "Kuhn", "Kassel", 1048);
        adresse(3, "Carla", "Firma Kuhn", "Kassel", 1049);
        fx.belegung(5, felder({{"Zimmernummer", 1},
                               {"Von", QDate(2026, 3, 2)},
                               {"Bis", QDate(2026, 3, 5)},
                               {"AnzahlÜbernachtungen", 3},
                               {"PreisProNacht", 79.5},
                               {"Preis", 238.5},
                               {"AnzahlGäste", 2},
                               {"Anz_Kinder", 0},
                               {"Frühstück", true},
                               {"Mittag", false},
                               {"Abendessen", true},
                               {"Info", "Allergie: Nüsse"},
                               {"Kürzel", "Wagner02_03"},
                               {"Zahlart", "Bar"},
                               {"GastID", 1},
                               {"Belegungsart", 1},
                               {"Abgerechnet", 0}}));
        halbpension = fx.posten(5, felder({{"ArtikelPo", "Halbpension"},
                                           {"MengePo", 6.0},
                                           {"PreisPo", 18.0},
                                           {"IDSteuerschlüssel", 20},
                                           {"DatumPo", QDate(2026, 3, 2)},
                                           {"DatumPoBis", QDate(2026, 3, 5)},
                                           {"KeinDatum", false},
                                           {"IDAdressePo", 1}}));
        telefon = fx.posten(5, felder({{"ArtikelPo", "Telefon"},
                                       {"MengePo", 2.0},
                                       {"PreisPo", 1.5},
                                       {"IDSteuerschlüssel", 13},
                                       {"DatumPo", QDate(2026, 3, 3)},
                                       {"KeinDatum", false},
                                       {"BemerkungPo", "Ortsgespräche\r\n  "},
                                       {"IDAdressePo", 1}}));
        fx.belegung(6, felder({{"Zimmernummer", 2},
                               {"Von", QDate(2026, 3, 15)},
                               {"Bis", QDate(2026, 3, 17)},
                               {"AnzahlÜbernachtungen", 2},
                               {"PreisProNacht", 95.0},
                               {"Preis", 190.0},
                               {"AnzahlGäste", 1},
                               {"Frühstück", false},
                               {"Mittag", false},
                               {"Abendessen", false},
                               {"GastID", 2},
                               {"IDAdressRechnung", 3},
                               {"Belegungsart", 1},
                               {"Abgerechnet", 0}}));
        fx.dokument(1, felder({{"DatumRe", QDate(2026, 3, 6)}, {"IST_Rechnung", "R"}, {"IDAdresseRe", 1}}));
        fx.zeile(1, 5, 0);
        fx.zeile(1, 0, halbpension);
        fx.zeile(1, 0, telefon);
        fx.zeile(1, 6, 0);

        strTextÜbernachtung = QStringLiteral("Übernachtung");
        strTextÜbernachtungMZ = QStringLiteral("Übernachtungen");
        WährungText = QStringLiteral("€");
        alleOptionen(QStringLiteral("Ja"));
        // No season prices unless a test gives them.
        detail.Saisonpreis = [](qint32, const QString &, const QString &, short &teile) {
            teile = 0;
            return 0.0;
        };
        HauptfensterFabrikSetzen([this]() -> Hauptfenster * { return &plan; });
        HauptfensterLaden();
    }

    void TearDown() override
    {
        HauptfensterEntladen();
        HauptfensterFabrikSetzen(nullptr);
        alleOptionen(QString());
        strTextÜbernachtung.clear();
        strTextÜbernachtungMZ.clear();
        WährungText.clear();
        MitHeutigemDatum = false;
        DruckModusRechnung = false;
        SaisonAnteile = {};
        EXPECT_FALSE(antworten.unexpected()) << antworten.failures().join(LF).toStdString();
        RechnungsTest::TearDown();
    }

    void raum(qint32 zimmer, const QString &nummer, const QVariant &bemerkung, const QVariant &kategorie = QVariant())
    {
        fx.einfügen(QStringLiteral("tbZimmernummern"), felder({{"Zimmernummer", zimmer},
                                                                {"NeueNummer", nummer},
                                                                {"Bemerkungen", bemerkung},
                                                                {"katBlockBuchung", kategorie}}));
    }
    void adresse(qint32 id, const char *vorname, const char *nachname, const char *ort, qint32 nummer)
    {
        fx.einfügen(QStringLiteral("Address"), felder({{"ID", id},
                                                        {"FirstName", QString::fromUtf8(vorname)},
                                                        {"LastName", QString::fromUtf8(nachname)},
                                                        {"City", QString::fromUtf8(ort)},
                                                        {"AdressNummer", nummer}}));
    }
    void ändern(const char *tabelle, const char *schlüssel, qint32 id, const QVariantMap &werte)
    {
        for (auto it = werte.cbegin(); it != werte.cend(); ++it)
            fx.db().execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                                .arg(QString::fromUtf8(tabelle), it.key(), QString::fromUtf8(schlüssel)),
                            {it.value(), id});
    }
    void belegungÄndern(qint32 id, const QVariantMap &werte) { ändern("tblBelegung", "ID", id, werte); }
    void postenÄndern(qint32 id, const QVariantMap &werte) { ändern("tbRePosten", "IDRePosten", id, werte); }

    // Builds the body of document `nummer`.
    void bauen(qint32 nummer = 1, bool bestätigung = false)
    {
        EXPECT_EQ(detail.Reservierungsdetail(nummer, bestätigung), QString());
    }
    // The kinds of the rows, one letter each ("-" for an empty kind).
    QString arten() const
    {
        QString s;
        for (const DetailZeile &z : detail.DetailZeilen)
            s += z.Zeilenart.isEmpty() ? QStringLiteral("-") : z.Zeilenart;
        return s;
    }
    const DetailZeile &zeile(int i) const { return detail.DetailZeilen.at(i); }
    // The seam of the season price: the price with its season parts.
    void saisons(double preis, const QList<SaisonAnteil> &teile)
    {
        detail.Saisonpreis = [this, preis, teile](qint32 zimmer, const QString &von, const QString &bis, short &anzahl) {
            anzahl = 0;
            if (zimmer != 1)
                return 0.0;
            saisonVon = von;
            saisonBis = bis;
            SaisonAnteile = {};
            const QStringList namen = {QStringLiteral("Hauptsaison"), QStringLiteral("Zwischensaison"),
                                       QStringLiteral("Nebensaison"), QStringLiteral("Sondersaison"),
                                       QStringLiteral("Ohne Saison")};
            for (const SaisonAnteil &t : teile) {
                const qsizetype i = namen.indexOf(t.Saison);
                SaisonAnteile[size_t(i)] = t;
                ++anzahl;
            }
            return preis;
        };
    }
};

inline void erwartePreis(const DetailZeile &z, double menge, double einzel, double gesamt, double satz)
{
    EXPECT_DOUBLE_EQ(z.Menge, menge);
    EXPECT_DOUBLE_EQ(z.Einzelpreis, einzel);
    EXPECT_DOUBLE_EQ(z.Gesamtpreis, gesamt);
    EXPECT_DOUBLE_EQ(z.Steuersatz, satz);
}

