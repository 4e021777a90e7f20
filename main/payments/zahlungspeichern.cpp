// Saving the payment of the payment window.
#include "main/payments/zahlungspeichern.h"

#include "main/invoicing/rechnungslisten.h"
#include "main/payments/zahlungsatz.h"
#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsobjekt.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"

namespace stavenor {

namespace {

using Feld = Zahlungsfelder::Feld;

const QString kReservierungGelöscht =
    QStringLiteral("Die Reservierung dieser Zahlung wurde inzwischen an einem anderen Arbeitsplatz gelöscht. Die "
                   "Zahlung wurde nicht gespeichert.");
const QString kZahlungGelöscht =
    QStringLiteral("Diese Zahlung wurde inzwischen an einem anderen Arbeitsplatz gelöscht. Die Änderung wurde nicht "
                   "gespeichert.");

// The message of an empty field, with the focus moved there; false then.
bool FeldVorhanden(Zahlungsfelder &f, Feld feld, bool leer, const char *name)
{
    if (!leer)
        return true;
    plat::msgBox(QStringLiteral("Das Feld '%1' darf zum Speichern nicht leer sein").arg(QString::fromUtf8(name)),
                 plat::vbOKOnly, FensterTitel);
    f.Fokus(feld);
    return false;
}

} // namespace

qint32 ZahlungSpeichern(Zahlungsfelder &f)
{
    try {
        if (!FeldVorhanden(f, Feld::Datum, f.Text(Feld::Datum).isEmpty(), "Zahldatum") || !f.FeldPrüfen(Feld::Datum)
            || !f.FeldPrüfen(Feld::Zimmer)
            || !FeldVorhanden(f, Feld::Zimmer, f.Text(Feld::Zimmer).isEmpty() || f.GewählteBelegung() == 0, "Zimmer")
            || !FeldVorhanden(f, Feld::Zahlart, f.Text(Feld::Zahlart).isEmpty(), "Zahlart")
            || (f.RechnungsfeldAktiv() && !f.FeldPrüfen(Feld::Rechnung)))
            return 0;

        // The invoice decision, when the box could take one and holds none.
        bool ohneRechnung = false;
        if (f.RechnungsfeldAktiv() && f.GewählteRechnung() < 0) {
            const qint32 belegung = f.GewählteBelegung();
            const QString offen = OffeneAbrechnungErmitteln(QString::number(belegung));
            if (!offen.isEmpty()) {
                objRechnung().AlleRechnungen(QString::number(belegung));
                if (RechnungsAnzahl > 0 || offen.contains(QLatin1String("Zusatzposten")))
                    ohneRechnung = true;
                else if (f.RechnungsEinträge() > 0)
                    f.RechnungWählen(0);
            } else if (plat::msgBox(QStringLiteral("Möchten Sie diese Zahlung ohne Zuordnung zur Rechnung speichern?"),
                                    plat::vbYesNo | plat::vbQuestion, QStringLiteral("Zahlungen speichern"))
                       == plat::vbYes) {
                ohneRechnung = true;
            } else if (f.RechnungsEinträge() == 1) {
                f.RechnungWählen(0);
            } else {
                f.Fokus(Feld::Rechnung);
                return 0;
            }
        }

        if (!FeldVorhanden(f, Feld::Betrag, BetragFehlt(f.Text(Feld::Betrag)), "Betrag") || !f.FeldPrüfen(Feld::Betrag))
            return 0;
        if (f.ID().isEmpty())
            f.IDSetzen(QStringLiteral("0"));

        Zahlungsdaten d;
        d.IDZahlung = qint32(f.ID().toLongLong());
        d.IdBelegung = f.GewählteBelegung();
        if (ohneRechnung) {
            d.Zuordnung = Rechnungszuordnung::Ohne;
        } else if (const int gewählt = f.GewählteRechnung(); gewählt >= 0) {
            d.Zuordnung = Rechnungszuordnung::Gewählt;
            d.IdRechnung = f.Rechnungsnummer(gewählt);
        } else {
            d.Zuordnung = Rechnungszuordnung::Suchen;
        }
        d.Betrag = f.Text(Feld::Betrag);
        d.ZahlDatum = f.Text(Feld::Datum);
        d.Bemerkung = f.Bemerkung();
        d.Zahlart = f.Text(Feld::Zahlart);
        d.WasBezahlt = f.WasBezahlt();
        return ZahlungSchreiben(Hauptdatenbank, d, [] {
            return plat::msgBox(QStringLiteral("Möchten Sie den Betrag einer vorhandenen Zahlung wirklich ändern?"),
                                plat::vbYesNo | plat::vbCritical, FensterTitel)
                   == plat::vbYes;
        });
    } catch (const plat::VbError &e) {
        plat::msgBox(e.description(), plat::vbInformation, FensterTitel);
        return 0;
    } catch (AnderswoGelöscht gelöscht) {
        plat::msgBox(gelöscht == AnderswoGelöscht::Reservierung ? kReservierungGelöscht : kZahlungGelöscht,
                     plat::vbOKOnly | plat::vbExclamation, FensterTitel);
        f.AnderswoGeändert();
        return 0;
    }
}

} // namespace stavenor
