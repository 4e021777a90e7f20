// Saving the payment window's payment: the checks in their order, the invoice
// decision and the questions, over fields held as plain values.
#include "tests/invoicing/rechnungstest.h"

#include "main/payments/zahlungspeichern.h"
#include "main/startup/programmwerte.h"

#include <QDate>
#include <QList>
#include <QMap>

using namespace stavenor;

namespace {

using Feld = Zahlungsfelder::Feld;

struct Felder : Zahlungsfelder {
    QMap<Feld, QString> texte;
    QString bemerkung, wasBezahlt, id;
    qint32 belegung = 5;
    bool rechnungAktiv = false;
    QList<qint32> rechnungen;
    int gewählt = -1;
    QList<Feld> fokus;

    QString Text(Feld feld) const override { return texte.value(feld); }
    QString Bemerkung() const override { return bemerkung; }
    QString WasBezahlt() const override { return wasBezahlt; }
    QString ID() const override { return id; }
    void IDSetzen(const QString &neu) override { id = neu; }
    qint32 GewählteBelegung() const override { return belegung; }
    bool RechnungsfeldAktiv() const override { return rechnungAktiv; }
    int RechnungsEinträge() const override { return int(rechnungen.size()); }
    int GewählteRechnung() const override { return gewählt; }
    qint32 Rechnungsnummer(int index) const override { return rechnungen.at(index); }
    void RechnungWählen(int index) override { gewählt = index; }
    void Fokus(Feld feld) override { fokus << feld; }
    bool FeldPrüfen(Feld) override { return true; }
};

class ZahlungSpeichernTest : public RechnungsTest {
protected:
    Felder f;

    void SetUp() override
    {
        RechnungsTest::SetUp();
        FensterTitel = QStringLiteral("Pension Seeblick");
        f.texte = {{Feld::Datum, QStringLiteral("02.03.26")},
                   {Feld::Zimmer, QStringLiteral("12 (7)")},
                   {Feld::Zahlart, QStringLiteral("Bar")},
                   {Feld::Betrag, QStringLiteral("40,00")}};
        fx.belegung(5);
        fx.belegung(6);
    }
    // Invoice 1 of 100,00 holding reservation 5, which is then billed completely.
    void rechnungEins()
    {
        fx.dokument(1, felder({{"IST_Rechnung", QStringLiteral("R")}, {"BetragBrutto", 100.0}}));
        fx.zeile(1, 5, 0);
    }
    QVariant rechnungDerZahlung(qint32 id)
    {
        return fx.wert(QStringLiteral("SELECT IdRechnung FROM tbZahlung WHERE IDZahlung = ?"), {id});
    }
};

} // namespace

TEST_F(ZahlungSpeichernTest, MissingFieldsAreReportedInOrderWithTheFocusThere)
{
    struct Fall {
        QList<Feld> leer;
        QString betrag;
        Feld fokus;
        const char *name;
    };
    const QList<Fall> fälle = {
        {{Feld::Datum, Feld::Zimmer, Feld::Zahlart, Feld::Betrag}, {}, Feld::Datum, "Zahldatum"},
        {{Feld::Zimmer, Feld::Zahlart, Feld::Betrag}, {}, Feld::Zimmer, "Zimmer"},
        {{Feld::Zahlart, Feld::Betrag}, {}, Feld::Zahlart, "Zahlart"},
        {{Feld::Betrag}, {}, Feld::Betrag, "Betrag"},
        {{}, QStringLiteral("0,00"), Feld::Betrag, "Betrag"},
        {{}, QStringLiteral(" 0 "), Feld::Betrag, "Betrag"},
        {{}, QStringLiteral("0,0"), Feld::Betrag, "Betrag"},
    };
    for (const Fall &fall : fälle) {
        Felder g = f;
        for (Feld leer : fall.leer)
            g.texte[leer].clear();
        if (!fall.betrag.isEmpty())
            g.texte[Feld::Betrag] = fall.betrag;
        antworten.answer(plat::vbOK);
        EXPECT_EQ(ZahlungSpeichern(g), 0);
        ASSERT_EQ(antworten.messages().size(), 1);
        EXPECT_EQ(antworten.messages().last().text,
                  QStringLiteral("Das Feld '%1' darf zum Speichern nicht leer sein").arg(QString::fromUtf8(fall.name)));
        EXPECT_EQ(antworten.messages().last().title, QStringLiteral("Pension Seeblick"));
        EXPECT_EQ(g.fokus, QList<Feld>{fall.fokus}) << fall.name;
        EXPECT_EQ(g.id, QString());
        EXPECT_EQ(fx.anzahl(QStringLiteral("tbZahlung")), 0);
        antworten.clear();
    }
}

TEST_F(ZahlungSpeichernTest, ABilledReservationAsksBeforeStoringWithoutInvoice)
{
    rechnungEins();
    f.rechnungAktiv = true;
    f.rechnungen = {1};

    Felder ja = f;
    antworten.answer(plat::vbYes);
    const qint32 ohne = ZahlungSpeichern(ja);
    ASSERT_NE(ohne, 0);
    EXPECT_TRUE(rechnungDerZahlung(ohne).isNull());
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, QStringLiteral("Möchten Sie diese Zahlung ohne Zuordnung zur Rechnung speichern?"));
    EXPECT_EQ(antworten.messages()[0].title, QStringLiteral("Zahlungen speichern"));
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Question);
    EXPECT_EQ(antworten.messages()[0].buttons, plat::Buttons::YesNo);
    EXPECT_EQ(ja.id, QStringLiteral("0"));

    Felder eine = f;
    antworten.answer(plat::vbNo);
    EXPECT_EQ(rechnungDerZahlung(ZahlungSpeichern(eine)).toInt(), 1);
    EXPECT_EQ(eine.gewählt, 0);

    Felder zwei = f;
    zwei.rechnungen = {1, 2};
    antworten.answer(plat::vbNo);
    EXPECT_EQ(ZahlungSpeichern(zwei), 0);
    EXPECT_EQ(zwei.fokus, QList<Feld>{Feld::Rechnung});
    EXPECT_EQ(zwei.gewählt, -1);
    EXPECT_EQ(fx.anzahl(QStringLiteral("tbZahlung")), 2);
}

TEST_F(ZahlungSpeichernTest, OpenItemsStoreWithoutInvoiceUnasked)
{
    rechnungEins();
    fx.posten(5);
    f.rechnungAktiv = true;
    f.rechnungen = {1};
    const qint32 id = ZahlungSpeichern(f);
    ASSERT_NE(id, 0);
    EXPECT_TRUE(rechnungDerZahlung(id).isNull());
    EXPECT_TRUE(antworten.messages().isEmpty());
}

TEST_F(ZahlungSpeichernTest, ADisabledInvoiceBoxTakesTheReservationsInvoice)
{
    rechnungEins();
    EXPECT_EQ(rechnungDerZahlung(ZahlungSpeichern(f)).toInt(), 1);
    Felder andere = f;
    andere.belegung = 6;
    const qint32 id = ZahlungSpeichern(andere);
    ASSERT_NE(id, 0);
    EXPECT_TRUE(rechnungDerZahlung(id).isNull());
    EXPECT_EQ(fx.wert(QStringLiteral("SELECT IdBelegung FROM tbZahlung WHERE IDZahlung = ?"), {id}).toInt(), 6);
    EXPECT_TRUE(antworten.messages().isEmpty());
}

TEST_F(ZahlungSpeichernTest, AChangedAmountIsAskedForAndAFailedWriteKeepsTheFields)
{
    f.id = QString::number(fx.zahlung(40.0, QDate(2026, 3, 1), QVariant(), 5));
    f.texte[Feld::Betrag] = QStringLiteral("45,00");
    antworten.answer(plat::vbNo);
    EXPECT_EQ(ZahlungSpeichern(f), 0);
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, QStringLiteral("Möchten Sie den Betrag einer vorhandenen Zahlung wirklich ändern?"));
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Critical);
    EXPECT_EQ(antworten.messages()[0].title, QStringLiteral("Pension Seeblick"));
    EXPECT_EQ(fx.wert(QStringLiteral("SELECT Betrag FROM tbZahlung")).toDouble(), 40.0);

    // A remark beyond its field gets the data layer's message; nothing is written.
    antworten.clear();
    f.texte[Feld::Betrag] = QStringLiteral("40,00");
    f.bemerkung = QString(256, QLatin1Char('x'));
    antworten.answer(plat::vbOK);
    EXPECT_EQ(ZahlungSpeichern(f), 0);
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Information);
    EXPECT_TRUE(fx.wert(QStringLiteral("SELECT Zahlung_Bem FROM tbZahlung")).isNull());
    EXPECT_EQ(f.bemerkung.size(), 256);
}
