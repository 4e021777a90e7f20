// The standard settings of the settings dialog's reset.
#include "main/settings/standardeinstellungen.h"

#include "common/transaktion.h"
#include "main/startup/einstellungsregeln.h"
#include "main/startup/einstellungswerte.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/programmwerte.h"
#include "main/startup/standardwerte.h"
#include "platform/core/error.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"

namespace stavenor {

namespace {

// The room count of the row 'Räumlichkeiten' as the reset keeps it: F1's
// whole number; 9 for 0, a text that is no number, or no row.
int behalteneZimmerzahl(plat::db::Database &db)
{
    plat::db::Recordset rs = parameterZeile(db, QStringLiteral("Räumlichkeiten"));
    if (rs.eof())
        return kStandardZimmerzahl;
    const int n = oderVorgabe<int>([&] { return plat::numberToInteger(rs.value(QStringLiteral("F1"))); }, 0);
    return n > 0 ? n : kStandardZimmerzahl;
}

} // namespace

void StandardwerteAnlegen(const bool &ZimmerzahlBehalten)
{
    try {
        InEinerTransaktion(Hauptdatenbank, [&] {
            plat::db::Database &db = Hauptdatenbank;
            db.execute(QStringLiteral("DELETE FROM tbZusätze"));
            db.execute(QStringLiteral("DELETE FROM tbZimmernummern"));
            StandardzimmerSchreiben(db);
            db.execute(QStringLiteral("DELETE FROM tblTexte"));
            StandardtexteSchreiben(db);
            db.execute(QStringLiteral("DELETE FROM tbBelegArten"));
            StandardbelegartenSchreiben(db);
            const int behalten = behalteneZimmerzahl(db);
            db.execute(QStringLiteral("DELETE FROM tblParameter"));
            const QString räume = QString::number(ZimmerzahlBehalten ? behalten : kStandardZimmerzahl);
            for (const StandardZeile &zeile : standardParameterZeilen(räume))
                parameterZeileAnlegen(db, zeile.Satz, zeile.felder);
        });
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
        return;
    }
    DruckAnzahlVorgabe = 2;
    AnzahlZimmer = kStandardZimmerzahl;
}

} // namespace stavenor
