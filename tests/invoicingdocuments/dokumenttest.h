// The base of the document tests: the invoicing fixture, the invoice
// window's double filled as the window holds a new document, and the calls
// of the window that create, re-save and cancel documents.
#pragma once

#include "tests/invoicing/rechnungstest.h"

#include "main/invoicing/dokumentsaetze.h"
#include "tests/support/attrappen/fensterattrappen.h"
#include "main/startup/rechnungsobjekt.h"

#include <QList>

class DokumentTest : public RechnungsTest {
protected:
    stavenor::RechnungsfensterAttrappe &f = stavenor::TestRechnungsfenster();

    void SetUp() override
    {
        RechnungsTest::SetUp();
        stavenor::clsRechnung &r = stavenor::objRechnung();
        r.FreieFüllen = QStringLiteral("Alle");
        r.FreieFüllenAngebot = QStringLiteral("Alle");
        neuesDokument();
    }

    void TearDown() override
    {
        stavenor::RechnungsZuordnungen.clear();
        RechnungsTest::TearDown();
    }

    // The window's fields as for a new document of 12.12.2026.
    void neuesDokument()
    {
        f.txtRenummerSetzen(QStringLiteral("0"));
        f.txtReNummer_EigenSetzen(QString());
        f.txtDatumRechnungSetzen(QStringLiteral("12.12.2026"));
        f.txtDatumSetzen(QStringLiteral("12.12.26"));
        f.cboZahlartSetzen(QStringLiteral("Bar"));
        f.cboGastNeuSetzen(QStringLiteral("3"));
        f.txtMWSTSetzen(QStringLiteral("19,00"));
        f.txtBruttoSetzen(QStringLiteral("119,00"));
        f.txtNettoSetzen(QStringLiteral("100,00"));
        f.cboRabattSetzen(QString());
        f.cboRabattTextSetzen(QStringLiteral("Rabatt"));
        f.cboRabatt_betragSetzen(QString());
    }

    // Creates (nummer 0) or re-saves a document with these lines as the
    // window does; the number of the document, or -1 when it failed.
    qint32 erstellen(const QList<stavenor::ZuordnungEintrag> &zeilen, bool keinAusdruck = false, bool istRechnung = true,
                     qint32 nummer = 0)
    {
        stavenor::RechnungsZuordnungen = zeilen;
        const bool ok = stavenor::objRechnung().ReZuordnungen(false, 3, QDateTime(), nummer, QStringLiteral("Bar"),
                                                              keinAusdruck, istRechnung);
        return ok ? nummer : -1;
    }

    bool stornieren(qint32 nummer)
    {
        return stavenor::objRechnung().ReZuordnungen(true, 0, QDateTime(), nummer, QString(), false, true);
    }

    QVariant kopf(qint32 nummer, const QString &feld)
    {
        return fx.wert(QStringLiteral("SELECT %1 FROM tbRechnungen WHERE ReNummer = ?").arg(feld), {nummer});
    }
};
