// The frame of the document body: the run, the line loop, the room groups
// and what follows the last line.
#include "main/invoicing/clsrechnungdetail.h"

#include "main/invoicing/betraege.h"

#include "main/startup/beschriftunglesen.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/objmwst.h"
#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsobjekt.h"

#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/heute.h"
#include "platform/core/vbdate.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"

namespace stavenor {

QString clsRechnungDetail::DatumVonIDRechnung(qint32 idRechnung)
{
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT tbRechnungen.ReNummer, tbRechnungen.DatumRe FROM tbRechnungen "
                       "WHERE tbRechnungen.ReNummer = ?"),
        {idRechnung});
    if (rs.eof())
        return plat::CStr(plat::Heute());
    const QVariant datum = rs.value(QStringLiteral("DatumRe"));
    if (datum.isNull())
        throw plat::VbError(plat::err::InvalidUseOfNull);
    return plat::CStr(datum.toDateTime());
}

void clsRechnungDetail::Aufbauen(qint32 idRechnung)
{
    DetailZeilen = {DetailZeile()};
    Lauf = Laufwerte();
    Lauf.Anreisedatum = plat::zeroDate();
    erfolgreich_ = false;
    beträgeGespeichert_ = false;
    überschrift_.reset();
    saisonpreis_.reset();
    Lauf.DokumentDatum = DatumVonIDRechnung(idRechnung);
    Lauf.StandardSatz = objMwSt().MwSTSSatztandardVonDatum(Lauf.DokumentDatum);

    plat::db::Recordset zeilen = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT IDPostenRe, IDBelegung, Reihenfolge FROM tbRechnungen_zu_Posten "
                       "WHERE IDRechnung = ? ORDER BY tbRechnungen_zu_Posten.Reihenfolge"),
        {idRechnung});
    for (; !zeilen.eof(); zeilen.moveNext()) {
        const QVariant posten = zeilen.value(QStringLiteral("IDPostenRe"));
        if (plat::CLng(posten) == 0)
            Reservierungszeile(plat::CLng(zeilen.value(QStringLiteral("IDBelegung"))));
        else
            Postenzeile(plat::CLng(posten), plat::CLng(zeilen.value(QStringLiteral("Reihenfolge"))));
    }
    zeilen.close();

    // After the last line: the header of the document, and the closing sum
    // row of the last room group when the document has a discount or more
    // than one group. It is the last row before the totals.
    clsRechnung &rechnung = objRechnung();
    rechnung.RechnungsdatumZahlartFinden(idRechnung);
    if (rechnung.Rabatt_betrag > 0 || Lauf.Zimmerwechsel > 0)
        Gruppensumme(true);

    Summenblock(idRechnung);
}

void clsRechnungDetail::SummenBerechnen(qint32 idRechnung)
{
    nurSummen_ = true;
    try {
        Aufbauen(idRechnung);
    } catch (...) {
        nurSummen_ = false;
        objMwStFreigeben();
        saisonpreis_.reset();
        throw;
    }
    nurSummen_ = false;
    objRechnung().RechBrutto = Lauf.Bruttosumme;
    objRechnung().RechMWST = Lauf.SteuerGesamt;
    objMwStFreigeben();
    saisonpreis_.reset();
}

QString clsRechnungDetail::Reservierungsdetail(qint32 idRechnung, bool BBestätigung)
{
    Q_UNUSED(BBestätigung);
    try {
        Aufbauen(idRechnung);
        Zahlungszeilen(idRechnung);
        clsRechnung &rechnung = objRechnung();
        rechnung.RechBrutto = Lauf.Bruttosumme;
        rechnung.RechMWST = Lauf.SteuerGesamt;

        // A detail file still in use by a print: the user may wait and have
        // the files written again; the rows are not built again.
        for (;;) {
            try {
                DetaildateienSchreiben();
                erfolgreich_ = true;
                break;
            } catch (const plat::VbError &e) {
                if (e.number() != plat::err::PermissionDenied && e.number() != plat::err::PathFileAccess)
                    throw;
                if (plat::msgBox(QStringLiteral("Warten Sie, bis der Druck beendet ist?"), plat::vbOKCancel,
                                 FensterTitel) != plat::vbOK)
                    break;
            }
        }
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
    objMwStFreigeben();
    saisonpreis_.reset();
    objRechnung().RabattBrutto = 0;
    return QString();
}

DetailZeile &clsRechnungDetail::Zeile()
{
    if (DetailZeilen.size() <= Lauf.ZeilenNr)
        DetailZeilen.resize(Lauf.ZeilenNr + 1);
    return DetailZeilen[Lauf.ZeilenNr];
}

void clsRechnungDetail::Gruppensumme(bool mitÜberschrift)
{
    DetailZeile &summe = Zeile();
    summe.Artikel = QStringLiteral("Summe für ") +
                    (mitÜberschrift ? Zimmerüberschrift() + QLatin1Char(' ') : QString()) + Lauf.LetztesZimmer;
    summe.Gesamtpreis = Gerundet(Lauf.Zimmersumme);
    summe.Zeilenart = QStringLiteral("W");
}

void clsRechnungDetail::Zimmergruppe(const QString &zimmer, double betrag, bool mitÜberschrift)
{
    if (!Lauf.LetztesZimmer.isEmpty() && Lauf.LetztesZimmer != zimmer) {
        Gruppensumme(mitÜberschrift);
        Lauf.Zimmersumme = betrag;
        ++Lauf.Zimmerwechsel;
        ++Lauf.ZeilenNr;
        Zeile();
    } else {
        Lauf.Zimmersumme = Gerundet(Lauf.Zimmersumme + betrag);
    }
    Lauf.LetztesZimmer = zimmer;
}

const QString &clsRechnungDetail::Zimmerüberschrift()
{
    if (!überschrift_) {
        überschrift_ = ZimmerÜberschrift();
    }
    return *überschrift_;
}

double clsRechnungDetail::SaisonpreisAusrechnen(qint32 zimmer, const QString &von, const QString &bis,
                                                short &NurOhneSaison)
{
    if (Saisonpreis)
        return Saisonpreis(zimmer, von, bis, NurOhneSaison);
    if (!saisonpreis_)
        saisonpreis_.emplace(Hauptdatenbank);
    const double preis = saisonpreis_->Saisonpreis_Ausrechnen(zimmer, von, bis, false);
    NurOhneSaison = saisonpreis_->NurOhneSaison;
    return preis;
}

} // namespace stavenor
