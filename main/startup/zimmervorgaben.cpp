// Room defaults, room remarks and the displayed room range.
#include "main/startup/zimmervorgaben.h"

#include "main/startup/feldwerte.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/programmwerte.h"
#include "platform/db/recordset.h"

namespace stavenor {

void VorgabeZimmerEinlesen()
{
    try {
        plat::db::Recordset rs = Hauptdatenbank.openRecordset(QStringLiteral(
            "SELECT PreisDefault, AnzahlGästeDefault FROM tbZimmernummern ORDER BY Zimmernummer"));
        if (rs.eof())
            return;
        ZimmerVorgaben.neuAnlegen(rs.recordCount());
        for (int i = 1; !rs.eof(); ++i) {
            ZimmerVorgabe &eintrag = ZimmerVorgaben[i];
            const plat::db::Value preis = rs.value(0);
            eintrag.PreisDefault = preis.isNull() ? 0.0 : plat::CDbl(preis);
            const plat::db::Value gaeste = rs.value(1);
            eintrag.AnzahlGästeDefault = gaeste.isNull() ? short(1) : alsInteger(gaeste);
            rs.moveNext();
        }
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

QString ZimmerBemerkungLesen(const QString &bezeichnung)
{
    try {
        plat::db::Recordset rs = Hauptdatenbank.openRecordset(
            QStringLiteral("SELECT Bemerkungen FROM tbZimmernummern WHERE NeueNummer = ?"), {bezeichnung});
        return rs.eof() ? QString() : alsTextOderLeer(rs.value(0));
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
        return QString();
    }
}

bool ZimVonBisFehlt()
{
    try {
        return Hauptdatenbank
            .openRecordset(QStringLiteral("SELECT Satz FROM tblParameter WHERE Satz = 'ZimvonBis'"))
            .eof();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
        return false;
    }
}

void ZimVonBisSpeichern(short ersterRaum, short letzterRaum)
{
    try {
        plat::db::Recordset rs = Hauptdatenbank.openRecordset(
            QStringLiteral("SELECT Satz, F1, F2, F3 FROM tblParameter WHERE Satz = 'ZimVonBis'"));
        if (rs.eof()) {
            rs.addNew();
            rs.setValue(QStringLiteral("Satz"), QStringLiteral("ZimVonBis"));
        } else {
            rs.edit();
        }
        rs.setValue(QStringLiteral("F1"), QString::number(ersterRaum));
        rs.setValue(QStringLiteral("F2"), QString::number(letzterRaum));
        rs.update();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

} // namespace stavenor
