// Address usage marks and references.
#include "main/startup/adressbenutzung.h"

#include "common/adressverweise.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/installation.h"
#include "main/startup/programmwerte.h"
#include "platform/db/recordset.h"

#include <QString>

namespace stavenor {

namespace {

// The installation's use mark and origin mark.
struct Markenplatz {
    QString benutzt;
    QString herkunft;
};

// Throws VbError 9 for an installation number without a slot.
Markenplatz markenplatz()
{
    switch (Installationsnummer) {
    case 0:
        return {QStringLiteral("BenutztVon1"), QStringLiteral("Herkunft1")};
    case 1:
        return {QStringLiteral("BenutztVon3"), QStringLiteral("Herkunft3")};
    case 2:
        return {QStringLiteral("BenutztVon4"), QStringLiteral("Herkunft4")};
    default:
        throw plat::VbError(plat::err::SubscriptOutOfRange);
    }
}

bool hatZeile(const QString &sql, qint32 id)
{
    return !Hauptdatenbank.openRecordset(sql, {id}).eof();
}

} // namespace

void AdresseBenutztVon(qint32 adressId, bool benutzt)
{
    if (!benutzt && GastHatBelegungen(adressId))
        return;
    try {
        const Markenplatz platz = markenplatz();
        plat::db::Recordset rs = Hauptdatenbank.openRecordset(
            QStringLiteral("SELECT ID, %1, %2 FROM Address WHERE ID = ?").arg(platz.benutzt, platz.herkunft),
            {adressId});
        rs.edit();
        if (benutzt) {
            rs.setValue(platz.benutzt, FensterTitel);
            if (rs.value(platz.herkunft).isNull())
                rs.setValue(platz.herkunft, FensterTitel);
        } else {
            rs.setValue(platz.benutzt, QVariant());
        }
        rs.update();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void AdressenOhneBelegung()
{
    try {
        const Markenplatz platz = markenplatz();
        Hauptdatenbank.execute(QStringLiteral("UPDATE Address SET %1 = NULL WHERE NOT EXISTS "
                                              "(SELECT 1 FROM tblBelegung WHERE tblBelegung.GastID = Address.ID)")
                                   .arg(platz.benutzt));
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

bool GastHatBelegungen(qint32 adressId)
{
    try {
        return hatZeile(QStringLiteral("SELECT GastID FROM tblBelegung WHERE GastID = ? LIMIT 1"), adressId);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
        return false;
    }
}

bool AdresseFrei(qint32 adressId)
{
    try {
        return !AdresseReferenziert(Hauptdatenbank, adressId);
    } catch (const plat::VbError &e) {
        FehlerMeldenOhneSymbol(e);
        return false;
    }
}

bool AdresseLöschen(qint32 adressId)
{
    try {
        return AdresseLöschenWennUnbenutzt(Hauptdatenbank, adressId,
                                          {{QStringLiteral("Address"), QStringLiteral("ID")}});
    } catch (const plat::VbError &e) {
        FehlerMeldenOhneSymbol(e);
        return false;
    }
}

} // namespace stavenor
