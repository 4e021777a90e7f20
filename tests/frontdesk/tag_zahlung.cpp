// The payments of a day's invoice and the guest's account.
#include "tests/frontdesk/tag_zahlung.h"

#include "main/accounts/frmzahlungadr.h"
#include "main/payments/frmzahlung.h"
#include "main/reservation/frmreservierung.h"
#include "main/reservation/reservierungsfenster.h"
#include "main/startup/programmwerte.h"
#include "platform/core/vbformat.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/flexgrid.h"
#include "tests/frontdesk/tag_support.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <cmath>

using namespace stavenor;

namespace frontdesk {

QStringList inZweiTeilenZahlen(qint32 id, double betrag)
{
    const double teil = std::floor(betrag / 2);
    QStringList rechnungGewählt;
    ZahlungsFenster::BeimZeigen() = [&](ZahlungsFenster &z) {
        for (double summe : {teil, betrag - teil}) {
            rechnungGewählt << plat::text(z.box(QStringLiteral("cboRechnung")));
            plat::setText(z.feld(QStringLiteral("txtPreis")), plat::Format(summe, QStringLiteral("0.00")));
            plat::press(z.knopf(QStringLiteral("cmdSpeichern")));
        }
        z.close();
    };
    kontextmenüAusführen(id, "mnuKontZahlungen");
    ZahlungsFenster::BeimZeigen() = nullptr;
    return rechnungGewählt;
}

Kontostand kontoDesGastes(qint32 id, qint32 nummer)
{
    Kontostand k;
    NeueReservierung = false;
    frmReservierung::Instanz().lnIdBelegung = id;
    ReservierungsFenster *f = frmReservierung::Instanz().Öffnen();
    EXPECT_NE(f, nullptr);
    if (!f)
        return k;
    Kontofenster::BeimZeigen() = [&](Kontofenster &konto) {
        k.titel = konto.lbCaption()->text();
        konto.SSTab1()->setCurrentIndex(1);
        plat::FlexGrid *g = konto.ctrFlexRechnungen();
        for (int r = 1; r < g->Rows(); ++r)
            if (g->TextMatrix(r, 0) == QString::number(nummer))
                k.rechnung << g->TextMatrix(r, 1) + QLatin1Char('|') + g->TextMatrix(r, 2) + QLatin1Char('|') +
                                  g->TextMatrix(r, 3);
        k.summe = konto.feld(QStringLiteral("txtSumRechnung"))->text();
        k.gezahlt = konto.feld(QStringLiteral("txtSumZahlRechnung"))->text();
        k.differenz = konto.feld(QStringLiteral("txtDiffRechZahl"))->text();
        konto.SSTab1()->setCurrentIndex(3);
        plat::FlexGrid *o = konto.flexOffene();
        for (int r = o->FixedRows(); r < o->Rows(); ++r)
            k.offen << o->TextMatrix(r, 0);
    };
    QAction *eintrag = f->Menüeintrag(QStringLiteral("mnuRechnungAdr"));
    EXPECT_NE(eintrag, nullptr);
    if (eintrag)
        eintrag->trigger();
    Kontofenster::BeimZeigen() = nullptr;
    return k;
}

} // namespace frontdesk
