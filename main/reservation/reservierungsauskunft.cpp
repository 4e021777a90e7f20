// What other windows read and write of the reservation dialog: the short
// getters and setters of its typed interfaces.
#include "main/reservation/reservierungsfenster.h"

#include "main/reservation/dokumentrahmen.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/datacombo.h"

namespace stavenor {

// --- What other windows read and write -------------------------------------------

QString ReservierungsFenster::ID() const { return text("fldID"); }
QString ReservierungsFenster::Kürzel() const { return text("fldKürzel"); }
QString ReservierungsFenster::Von() const { return text("fldVon"); }
QString ReservierungsFenster::Bis() const { return text("fldBis"); }
QString ReservierungsFenster::Zimmer() const { return text("fldZimmer"); }
QString ReservierungsFenster::Preis() const { return text("fldPreis"); }
QString ReservierungsFenster::AnzahlGäste() const { return text("fldAnzahlGäste"); }
QString ReservierungsFenster::Gast() const { return kombi("cboGastNeu")->text(); }
QVariant ReservierungsFenster::GastID() { return kombi("cboGastNeu")->boundText(); }
QString ReservierungsFenster::Vorname() const { return text("txtVorname"); }
QVariant ReservierungsFenster::RechnungsadresseID() { return kombi("cboAdrRechnung")->boundText(); }

QString ReservierungsFenster::Adressfeld(const QString &name) const
{
    static const QStringList felder{QStringLiteral("fldStraße"),  QStringLiteral("fldPLZ"),
                                    QStringLiteral("fldStadt"),   QStringLiteral("fldFirma"),
                                    QStringLiteral("txtAnrede"),  QStringLiteral("fldTelefon"),
                                    QStringLiteral("fldFax"),     QStringLiteral("fldEmail"),
                                    QStringLiteral("cboLand"),    QStringLiteral("txtBemerkAdr"),
                                    QStringLiteral("txtIDadresse")};
    return felder.contains(name) ? plat::text(form_.control(name)) : QString();
}

void ReservierungsFenster::AdresslisteAktualisieren()
{
    kombi("cboGastNeu")->refresh();
    kombi("cboAdrRechnung")->refresh();
}

void ReservierungsFenster::RechnungsadresseSetzen(const QVariant &id) { kombi("cboAdrRechnung")->setBoundText(id); }

bool ReservierungsFenster::ZimmerAusFreien() const
{
    return plat::checkValue(c("OptZiAuswahl1", 1)) != 0;
}

void ReservierungsFenster::ÄnderungSetzen(const QString &wert)
{
    setzeText("Änderung", wert);
}

void ReservierungsFenster::AdressÄnderungSetzen(const QString &wert)
{
    setzeText("AdressÄnderung", wert);
}

QString ReservierungsFenster::fldID() const
{
    return text("fldID");
}

void ReservierungsFenster::cmdBestVorschauAktivieren(bool aktiv)
{
    // Enabled again only where the lock of a billed reservation allows it.
    if (aktiv)
        dokumente_->VorschauFreigeben();
    else
        c("cmdBestVorschau")->setEnabled(false);
}

void ReservierungsFenster::cmdRechnungAktivieren(bool aktiv)
{
    c("cmdRechnung")->setEnabled(aktiv);
}

} // namespace stavenor
