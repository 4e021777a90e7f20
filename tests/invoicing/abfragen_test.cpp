// The invoice object's payment lists, document look-ups, invoice lists and
// reservation look-ups.
#include "tests/invoicing/rechnungstest.h"

#include "main/invoicing/rechnungslisten.h"
#include "platform/core/vbdate.h"

using namespace stavenor;

namespace {

QList<qint32> rechnungsNummern()
{
    QList<qint32> n;
    for (int i = 0; i <= RechnungsAnzahl; ++i)
        n << RechnungsListe[i].ReNr;
    return n;
}

class AbfragenTest : public RechnungsTest {
protected:
    void SetUp() override
    {
        RechnungsTest::SetUp();
        ZahlungsListeLeeren();
        RechnungsListeLeeren();
    }
    void raum(qint32 zimmer, const QString &nummer)
    {
        fx.einfügen(QStringLiteral("tbZimmernummern"),
                    felder({{"Zimmernummer", zimmer}, {"NeueNummer", nummer}}));
    }
    void adresse(qint32 id, const QString &vorname, const QString &nachname, const QString &ort)
    {
        fx.einfügen(QStringLiteral("Address"),
                    felder({{"ID", id}, {"FirstName", vorname}, {"LastName", nachname}, {"City", ort}}));
    }
    void rechnung(qint32 nummer, const QDate &datum, const QString &art = QStringLiteral("R"), qint32 adresse = 1)
    {
        fx.dokument(nummer, felder({{"DatumRe", datum}, {"IST_Rechnung", art}, {"IDAdresseRe", adresse}}));
    }
};

} // namespace

TEST_F(AbfragenTest, EveryPaymentOfADocumentIsListedByRoomAndDate)
{
    raum(3, QStringLiteral("12"));
    raum(4, QStringLiteral("14"));
    fx.belegung(7, felder({{"Zimmernummer", 3}}));
    fx.belegung(8, felder({{"Zimmernummer", 4}}));
    // A payment of a reservation whose room is gone has no designation either.
    fx.belegung(9, felder({{"Zimmernummer", 99}}));
    fx.dokument(20, felder({{"BetragBrutto", 300.0}}));
    fx.zahlung(100.0, QDate(2026, 3, 5), 20, 8, QStringLiteral("EC-Karte"));
    fx.zahlung(150.0, QDate(2026, 3, 3), 20, 7, QStringLiteral("Bar"), felder({{"WasBezahlt", QStringLiteral("Anzahlung")}}));
    fx.zahlung(50.0, QDate(2026, 3, 4), 20, QVariant(), QStringLiteral("Überweisung"));
    fx.zahlung(9.0, QDate(2026, 3, 4), 21, 7);

    objRechnung().ZahlungenAuflisten(20);
    ASSERT_EQ(ZahlungsAnzahl, 2);
    ASSERT_EQ(ZahlungenGelistet, 3);
    ASSERT_EQ(ZahlungsListe.size(), 3);
    EXPECT_EQ(ZahlungsListe[0].Neuenummer, QString());
    EXPECT_EQ(ZahlungsListe[0].Zahlart, QStringLiteral("Überweisung"));
    EXPECT_DOUBLE_EQ(ZahlungsListe[0].Betrag, 50.0);
    EXPECT_EQ(ZahlungsListe[0].WasBezahlt, QString());
    EXPECT_EQ(ZahlungsListe[1].Neuenummer, QStringLiteral("12"));
    EXPECT_EQ(ZahlungsListe[1].ZahlDatum.date(), QDate(2026, 3, 3));
    EXPECT_EQ(ZahlungsListe[1].WasBezahlt, QStringLiteral("Anzahlung"));
    EXPECT_DOUBLE_EQ(ZahlungsListe[1].Betrag, 150.0);
    EXPECT_EQ(ZahlungsListe[2].Neuenummer, QStringLiteral("14"));
    EXPECT_EQ(ZahlungsListe[2].Zahlart, QStringLiteral("EC-Karte"));

    fx.zahlung(1.0, QDate(2026, 3, 1), 20, 9);
    objRechnung().ZahlungenAuflisten(20);
    EXPECT_EQ(ZahlungenGelistet, 4);
    EXPECT_EQ(ZahlungsListe[0].Neuenummer, QString());

    // A document without payments: no entry, one blank element.
    objRechnung().ZahlungenAuflisten(22);
    EXPECT_EQ(ZahlungsAnzahl, 0);
    EXPECT_EQ(ZahlungenGelistet, 0);
    ASSERT_EQ(ZahlungsListe.size(), 1);
    EXPECT_EQ(ZahlungsListe[0].IdZahlung, 0);
    EXPECT_DOUBLE_EQ(ZahlungsListe[0].Betrag, 0.0);
}

TEST_F(AbfragenTest, PaymentsOfAReservationAreSummedPerDay)
{
    struct Fall {
        const char *name;
        QList<std::pair<double, QDate>> zahlungen;
        QList<std::pair<double, QDate>> liste;
    } fälle[] = {
        {"Storno am selben Tag",
         {{100.0, QDate(2026, 3, 1)}, {-100.0, QDate(2026, 3, 1)}, {50.0, QDate(2026, 3, 2)}},
         {{50.0, QDate(2026, 3, 2)}}},
        {"Zwei Tage",
         {{19.99, QDate(2026, 3, 2)}, {120.0, QDate(2026, 3, 1)}, {80.50, QDate(2026, 3, 1)}},
         {{200.50, QDate(2026, 3, 1)}, {19.99, QDate(2026, 3, 2)}}},
        {"Cent-Reste heben sich auf", {{0.1, QDate(2026, 3, 1)}, {0.2, QDate(2026, 3, 1)}, {-0.3, QDate(2026, 3, 1)}}, {}},
        {"Keine Zahlung", {}, {}},
    };
    qint32 belegung = 0;
    for (const Fall &f : fälle) {
        SCOPED_TRACE(f.name);
        ++belegung;
        for (const auto &[betrag, datum] : f.zahlungen)
            fx.zahlung(betrag, datum, QVariant(), belegung);
        objRechnung().ZahlungenAuflisten_Belegung(belegung);
        EXPECT_EQ(ZahlungenGelistet, f.liste.size());
        EXPECT_EQ(ZahlungsAnzahl, std::max<qsizetype>(f.liste.size() - 1, 0));
        for (int i = 0; i < f.liste.size(); ++i) {
            EXPECT_DOUBLE_EQ(ZahlungsListe[i].Betrag, f.liste[i].first);
            EXPECT_EQ(ZahlungsListe[i].ZahlDatum.date(), f.liste[i].second);
            EXPECT_EQ(ZahlungsListe[i].IdZahlung, 0);
            EXPECT_EQ(ZahlungsListe[i].Zahlart, QString());
        }
    }
}

TEST_F(AbfragenTest, TheDocumentOfAReservationOrItemLoadsItsHeader)
{
    fx.belegung(5);
    fx.belegung(6);
    const qint32 posten = fx.posten(6);
    fx.dokument(9, felder({{"DatumRe", QDate(2026, 3, 6)}, {"BetragBrutto", 238.5}, {"BetragMWST", 38.08},
                           {"Zahlart", QStringLiteral("Bar")}, {"ReNummer_eigen", QStringLiteral("R 9")},
                           {"Anzahlung", QStringLiteral("Y")}, {"IST_Rechnung", QStringLiteral("A")}}));
    fx.zeile(9, 5, 0);
    fx.zeile(9, 0, posten);
    clsRechnung &r = objRechnung();

    EXPECT_EQ(r.RechnungFinden(5, 0), 9);
    EXPECT_EQ(r.RechDatum.date(), QDate(2026, 3, 6));
    EXPECT_DOUBLE_EQ(r.RechBrutto, 238.5);
    EXPECT_EQ(r.Renummer_eigen, QStringLiteral("R 9"));
    r.RechBrutto = 0;
    EXPECT_EQ(r.RechnungFinden(0, posten), 9);
    EXPECT_DOUBLE_EQ(r.RechBrutto, 238.5);

    // Nothing found: part of the header is reset, the rest kept.
    r.RE_TEXT = QStringLiteral("bleibt");
    r.Ist_Rechnung = true;
    const struct {
        qint32 belegung, posten;
    } leer[] = {{6, 0}, {0, 0}, {0, 999}};
    for (const auto &f : leer) {
        SCOPED_TRACE(f.belegung * 1000 + f.posten);
        EXPECT_EQ(r.RechnungFinden(5, 0), 9);
        EXPECT_EQ(r.RechnungFinden(f.belegung, f.posten), 0);
        EXPECT_EQ(r.RechZahlart, QString());
        EXPECT_EQ(r.RechDatum, plat::zeroDate());
        EXPECT_DOUBLE_EQ(r.RechBrutto, 0.0);
        EXPECT_DOUBLE_EQ(r.RechMWST, 0.0);
        EXPECT_EQ(r.Renummer_eigen, QStringLiteral("0"));
        EXPECT_EQ(r.RechAnzahlung, QStringLiteral("N"));
        EXPECT_FALSE(r.Ist_Rechnung); // from the load of 9, an offer
    }
    r.RechnungFinden(6, 0);
    EXPECT_EQ(r.RE_TEXT, QString()); // the load of 9 had no text; the reset keeps it
}

TEST_F(AbfragenTest, TheInvoiceOfAReservationIsOnlyAnRInvoiceWithItsReservationLine)
{
    fx.belegung(5);
    const qint32 posten = fx.posten(5);
    // A reservation is a line of one document at most: each kind in turn.
    qint32 nummer = 0;
    for (const char *art : {"Y", "A", "B"}) {
        SCOPED_TRACE(art);
        rechnung(++nummer, QDate(2026, 3, 1), QString::fromLatin1(art));
        fx.zeile(nummer, 5, 0);
        EXPECT_EQ(objRechnung().RechnungFindenBelegung(5), 0);
        fx.db().execute(QStringLiteral("DELETE FROM tbRechnungen_zu_Posten"));
    }
    // An invoice with an item of the reservation only.
    rechnung(4, QDate(2026, 3, 1));
    fx.zeile(4, 0, posten);
    EXPECT_EQ(objRechnung().RechnungFindenBelegung(5), 0);
    rechnung(6, QDate(2026, 3, 2));
    fx.zeile(6, 5, 0);
    EXPECT_EQ(objRechnung().RechnungFindenBelegung(5), 6);
}

TEST_F(AbfragenTest, TheReservationsOfADocument)
{
    fx.belegung(7);
    fx.belegung(8);
    const qint32 a = fx.posten(7);
    const qint32 b = fx.posten(7);
    const qint32 c = fx.posten(8);
    fx.dokument(30);
    fx.zeile(30, 0, a);
    fx.zeile(30, 7, 0);
    fx.zeile(30, 0, b);
    EXPECT_EQ(objRechnung().AlleBelegungenFindenFuerRechnung(30), QStringLiteral("7"));
    // A line of a deleted item names nothing.
    fx.zeile(30, 0, 999);
    EXPECT_EQ(objRechnung().AlleBelegungenFindenFuerRechnung(30), QStringLiteral("7"));
    fx.zeile(30, 0, c);
    EXPECT_EQ(objRechnung().AlleBelegungenFindenFuerRechnung(30), QStringLiteral("7,8"));
    EXPECT_EQ(objRechnung().AlleBelegungenFindenFuerRechnung(31), QString());
}

TEST_F(AbfragenTest, InvoiceListsOfReservationsAndOfDocuments)
{
    adresse(1, QStringLiteral("Anna"), QStringLiteral("Müller"), QStringLiteral("Kiel"));
    fx.belegung(5);
    const qint32 p1 = fx.posten(5);
    const qint32 p2 = fx.posten(5);
    const qint32 p3 = fx.posten(5);
    const qint32 p4 = fx.posten(5);
    rechnung(9, QDate(2026, 3, 6));
    rechnung(11, QDate(2026, 3, 1));
    rechnung(14, QDate(2026, 3, 2));
    rechnung(15, QDate(2026, 2, 1), QStringLiteral("A"));
    fx.db().execute(QStringLiteral("UPDATE tbRechnungen SET BetragBrutto = 238.5, Rabatt_Proz = 5, "
                                   "Rabatt_Bezeichnung = 'Treue', ReNummer_eigen = 'R 9' WHERE ReNummer = 9"));
    fx.zeile(9, 5, 0);
    fx.zeile(11, 0, p1);
    fx.zeile(14, 0, p2);
    fx.zeile(9, 0, p3);
    fx.zeile(15, 0, p4);
    clsRechnung &r = objRechnung();

    EXPECT_EQ(r.AlleRechnungen(QStringLiteral("5")), QString());
    EXPECT_EQ(rechnungsNummern(), (QList<qint32>{9, 11, 14}));
    EXPECT_EQ(RechnungsAnzahl, 2);
    const RechnungsEintrag &e = RechnungsListe[0];
    EXPECT_EQ(e.ReVorname, QStringLiteral("Anna"));
    EXPECT_EQ(e.ReNachname, QStringLiteral("Müller"));
    EXPECT_EQ(e.ReOrt, QStringLiteral("Kiel"));
    EXPECT_EQ(e.ReVom.date(), QDate(2026, 3, 6));
    EXPECT_DOUBLE_EQ(e.ReBrutto, 238.5);
    EXPECT_DOUBLE_EQ(e.ReRabattProz, 5.0);
    EXPECT_DOUBLE_EQ(e.ReRabattBetrag, 0.0);
    EXPECT_EQ(e.ReRabattBez, QStringLiteral("Treue"));
    EXPECT_EQ(e.ReNrEigen, QStringLiteral("R 9"));

    QString liste = QStringLiteral("14,9,11,15");
    r.AlleRechnungenADR(liste);
    EXPECT_EQ(rechnungsNummern(), (QList<qint32>{9, 14, 11}));
    EXPECT_EQ(liste, QStringLiteral("14,9,11,15"));

    // An older invoice "Y" counts for the addresses' list.
    rechnung(16, QDate(2026, 1, 1), QStringLiteral("Y"));
    liste = QStringLiteral("16, 11");
    r.AlleRechnungenADR(liste);
    EXPECT_EQ(rechnungsNummern(), (QList<qint32>{11, 16}));

    // Nothing found: one blank entry.
    for (const QString &leer : {QString(), QStringLiteral("15")}) {
        liste = leer;
        r.AlleRechnungenADR(liste);
        EXPECT_EQ(liste, leer.isEmpty() ? QStringLiteral("0") : leer);
        EXPECT_EQ(RechnungsAnzahl, 0);
        ASSERT_EQ(RechnungsListe.size(), 1);
        EXPECT_EQ(RechnungsListe[0].ReNr, 0);
        EXPECT_EQ(RechnungsListe[0].ReNachname, QString());
    }
    r.AlleRechnungen(QStringLiteral("6,7"));
    EXPECT_EQ(rechnungsNummern(), QList<qint32>{0});

    // A list is bound as numbers; text in it is refused.
    EXPECT_THROW(r.AlleRechnungen(QStringLiteral("5) OR (1=1")), plat::VbError);
}

TEST_F(AbfragenTest, BlockMembersAndTheReservationsOfItemsAndInvoices)
{
    for (qint32 id : {12, 13, 14, 20})
        fx.belegung(id);
    for (qint32 id : {14, 12, 13})
        fx.block(3, id, id == 12);
    const qint32 posten = fx.posten(13);
    const qint32 ohne = fx.posten(0);
    fx.db().execute(QStringLiteral("UPDATE tbRePosten SET IDBelegung = NULL WHERE IDRePosten = ?"), {ohne});
    clsRechnung &r = objRechnung();

    for (qint32 id : {12, 13, 14}) {
        qint32 belegung = id;
        EXPECT_EQ(r.AlleBelegungenAufListen(belegung, 0), QStringLiteral("12,13,14"));
        EXPECT_EQ(belegung, id);
    }
    qint32 belegung = 0;
    EXPECT_EQ(r.AlleBelegungenAufListen(belegung, posten), QStringLiteral("12,13,14"));
    EXPECT_EQ(belegung, 13);
    belegung = 20;
    EXPECT_EQ(r.AlleBelegungenAufListen(belegung, 0), QStringLiteral("20"));
    EXPECT_EQ(r.AlleBelegungenAufListen(belegung, 999), QStringLiteral("20"));
    EXPECT_THROW(r.AlleBelegungenAufListen(belegung, ohne), plat::VbError);

    EXPECT_EQ(r.IDBelegungFinden(posten), 13);
    EXPECT_EQ(r.IDBelegungFinden(ohne), 0);
    EXPECT_EQ(r.IDBelegungFinden(999), 0);

    // The first line naming a reservation decides.
    fx.dokument(40, felder({{"ReZaehler", 1040}}));
    fx.zeile(40, 0, ohne);
    fx.zeile(40, 0, posten);
    fx.zeile(40, 12, 0);
    fx.dokument(41, felder({{"ReZaehler", 1041}}));
    fx.zeile(41, 14, 0);
    fx.zeile(41, 0, fx.posten(13));
    EXPECT_EQ(r.IDBelegungFindenVOnIDRechnung(40), 13);
    EXPECT_EQ(r.IDBelegungFindenVOnIDRechnung(41), 14);
    EXPECT_EQ(r.IDBelegungFindenVOnIDRechnung(42), 0);
    EXPECT_EQ(r.IDBelegungFindenVOnReZaehler(1041), 14);
    EXPECT_EQ(r.IDBelegungFindenVOnReZaehler(1040), 13);
    EXPECT_EQ(r.IDBelegungFindenVOnReZaehler(41), 0);
}
