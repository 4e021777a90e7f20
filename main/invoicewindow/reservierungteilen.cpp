// Splitting the window's reservation into billable parts "Übernachtungen",
// each with its share of the price, rounded to the cent, the last part
// taking the rest, and removing the parts again.
//
// The count is asked before anything is locked; the writes then run in one
// write transaction without window events, so that the reservation's marks
// and its parts change together and no other workstation waits on a
// question. A split reservation split again gets its open parts replaced.
#include "main/invoicewindow/frmrechnungpo.h"

#include "main/invoicewindow/fensterfalle.h"

#include "common/transaktion.h"
#include "main/invoicing/betraege.h"
#include "main/startup/objmwst.h"
#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsobjekt.h"

#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/vbdate.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"
#include "platform/gui/flexgrid.h"

#include <utility>

namespace stavenor {

namespace {

const QString kMarke = QStringLiteral("txtSchliessenMeldung");

qint32 zahl(const QString &text)
{
    return plat::isNumericText(text) ? plat::CLng(QVariant(text)) : 0;
}

double betrag(const QString &text)
{
    return text.trimmed().isEmpty() ? 0 : plat::CDbl(QVariant(text));
}

// Whether a part of the reservation is billed.
bool teilAbgerechnet(qint32 id)
{
    return !Hauptdatenbank
                .openRecordset(QStringLiteral("SELECT IDRePosten FROM tbRePosten WHERE IST_Belegung = 'Y' AND "
                                              "IDBelegung = ? AND AbgerechnetPo = 'Ja' LIMIT 1"),
                               {id})
                .eof();
}

void markieren(qint32 id, bool geteilt)
{
    Hauptdatenbank.execute(QStringLiteral("UPDATE tblBelegung SET IST_Geteilt = ?, Abgerechnet = ? WHERE ID = ?"),
                           {geteilt ? QStringLiteral("Y") : QStringLiteral("N"), geteilt ? 1 : 0, id});
}

const QString kTeilAbgerechnet = QStringLiteral("Eine oder mehrere der aufgeteilten Reservierungen wurden bereits "
                                                "abgerechnet. Stornieren Sie zum Ändern zunächst die Rechnung.");

// The period of a grid row from its record: the grid shows its dates with
// two-digit years, which would read back into the wrong century from 2031 on.
std::pair<QDateTime, QDateTime> zeitraum(qint32 id, bool belegung, const QString &von, const QString &bis)
{
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        belegung ? QStringLiteral("SELECT Von, Bis FROM tblBelegung WHERE ID = ?")
                 : QStringLiteral("SELECT DatumPo, DatumPoBis FROM tbRePosten WHERE IDRePosten = ?"),
        {id});
    if (rs.eof() || rs.value(0).isNull() || rs.value(1).isNull())
        return {plat::CDate(von), plat::CDate(bis)};
    return {rs.value(0).toDateTime(), rs.value(1).toDateTime()};
}

} // namespace

bool Rechnungsfenster::ReservierungTeilen(bool bTeilen, double dblEinzelpreis, double dblGesamtpreis, int intMenge,
                                          const QDateTime &datVon, const QDateTime &datBis)
{
    try {
        int teile = 0;
        if (bTeilen) {
            const QString antwort = plat::inputBox(
                QStringLiteral("Wieviele Einzelreservierungen sollen erstellt werden?") + QStringLiteral("\r\n") +
                    QStringLiteral("Hinweis: Ändern Sie nach der Aufteilung die Rechnungsadressen der aufgeteilten "
                                   "Reservierungen."),
                QStringLiteral("Reservierung teilen"), QStringLiteral("2"));
            teile = plat::numberToInteger(QVariant(antwort));
            if (teile <= 0) {
                plat::msgBox(QStringLiteral("Es wurde keine Teilung vorgenommen."), plat::vbOKOnly, FensterTitel);
                return true;
            }
        }
        const qint32 id = zahl(txtIDBelegung());
        const qint32 adresse = zahl(Text(QStringLiteral("txtIDadresse")));
        const QVariant adressePo = adresse == 0 ? QVariant() : QVariant(adresse);
        const qint32 schlüssel = bTeilen ? objMwSt().IDMwSTStandardVonDatum(plat::CStr(datBis.date())) : 0;
        const double menge = dblEinzelpreis == 0 ? 1 : intMenge;
        // Each part's price (per night, or the whole price) is the share
        // rounded to the cent, and the last part takes the rest, so that the
        // parts add up to the price.
        const QList<qint64> preise = Anteile(InCent(dblEinzelpreis == 0 ? dblGesamtpreis : dblEinzelpreis),
                                             QList<double>(teile, 1.0));

        bool verweigert = false;
        InEinerTransaktion(Hauptdatenbank, [&] {
            if (!bTeilen || objRechnung().IstGeteilt(QVariant(id)) == QStringLiteral("Y")) {
                if (teilAbgerechnet(id)) {
                    verweigert = true;
                    return;
                }
                Hauptdatenbank.execute(QStringLiteral("DELETE FROM tbRePosten WHERE IST_Belegung = 'Y' AND "
                                                      "IDBelegung = ? AND AbgerechnetPo <> 'Ja'"),
                                       {id});
            }
            markieren(id, bTeilen);
            for (int i = 0; i < teile; ++i)
                Hauptdatenbank.execute(
                    QStringLiteral("INSERT INTO tbRePosten (IDBelegung, ArtikelPo, MengePo, PreisPo, AnzGästePo, "
                                   "IDSteuerschlüssel, IST_Belegung, DatumPo, DatumPoBis, IDAdressePo, AbgerechnetPo) "
                                   "VALUES (?, ?, ?, ?, 1, ?, 'Y', ?, ?, ?, 'Nein')"),
                    {id, QStringLiteral("Übernachtungen"), menge, AusCent(preise[i]), schlüssel, datVon.date(),
                     datBis.date(), adressePo});
        });
        if (verweigert)
            plat::msgBox(kTeilAbgerechnet, plat::vbOKOnly, FensterTitel);
        return true;
    } catch (const plat::VbError &e) {
        plat::msgBox(e.description(), plat::vbOKOnly | plat::vbInformation, FensterTitel);
        return false;
    }
}

void Rechnungsfenster::mnuTeilen_Click()
{
    if (!grid_)
        return;
    mitFalle([this] {
        const int r = grid_->Row();
        const QString geteilt = objRechnung().IstGeteilt(QVariant(txtIDBelegung()));
        if (zelle(r, 5) == QStringLiteral("Ja") && geteilt != QStringLiteral("Y")) {
            plat::msgBox(QStringLiteral("Diese Reservierung wurde bereits abgerechnet. Stornieren Sie zunächst die "
                                        "Rechnung um fortzufahren."),
                         plat::vbOKOnly, FensterTitel);
            return;
        }
        const qint32 id = zahl(zelle(r, 0));
        const auto [von, bis] = zeitraum(id, zelle(r, 1) == QStringLiteral("B"), zelle(r, 6), zelle(r, 7));
        ReservierungTeilen(true, betrag(zelle(r, 12)), betrag(zelle(r, 13)), plat::CInt(QVariant(zelle(r, 11))), von,
                           bis);
        RasterNeuFüllen();
        FlexgridAuswählenPosten(id);
    });
    SteuerelementeAktualisieren();
    TextSetzen(kMarke, QStringLiteral("0"));
}

void Rechnungsfenster::mnuKeineTeilung_Click()
{
    if (!grid_)
        return;
    mitFalle([this] {
        if (objRechnung().IstGeteilt(QVariant(txtIDBelegung())) != QStringLiteral("Y")) {
            plat::msgBox(QStringLiteral("Diese Reservierung ist nicht aufgeteilt."), plat::vbOKOnly, FensterTitel);
            return;
        }
        const qint32 id = zahl(zelle(grid_->Row(), 0));
        if (ReservierungTeilen(false, 0, 0, 0, QDateTime(), QDateTime())) {
            RasterNeuFüllen();
            FlexgridAuswählenPosten(id);
        } else {
            plat::msgBox(QStringLiteral("Der Vorgang konnte nicht ausgeführt werden."), plat::vbOKOnly, FensterTitel);
        }
    });
    SteuerelementeAktualisieren();
    TextSetzen(kMarke, QStringLiteral("0"));
}

} // namespace stavenor
