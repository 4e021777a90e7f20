// Stand-in for the guest address object's export.
#include "main/lists/adressexport_standin.h"

#include "main/startup/feldwerte.h"
#include "main/startup/programmwerte.h"
#include "platform/core/textfile.h"
#include "platform/db/recordset.h"

#include <QFile>
#include <QStringList>

namespace stavenor {

QString Adress_Export(qint32 id, QString &pfad)
{
    if (id == 0)
        return QString();
    const qsizetype trenner = std::max(pfad.lastIndexOf(QLatin1Char('\\')), pfad.lastIndexOf(QLatin1Char('/')));
    pfad = pfad.left(trenner + 1) + QStringLiteral("adresse.doc");
    plat::db::Recordset rs =
        Hauptdatenbank.openRecordset(QStringLiteral("SELECT Address.*, Address.ID AS AdID FROM Address WHERE Address.ID = ?"), {id});
    if (rs.eof())
        return QString();
    QStringList werte;
    for (const char *feld : {"LastName", "FirstName", "Phone", "Tele-Fax", "Address", "PostalCode", "City", "Country",
                             "BemerkAdr", "EMAIL", "Anrede", "CompanyName"})
        werte << alsTextOderLeer(rs.value(QString::fromUtf8(feld)));
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    f.write(plat::toWindows1252(QStringLiteral("Name;Vorname;Telefon;Fax;Strasse;PLZ;Ort;Land;Bemerkungen;Email;Anrede;Firma\r\n") +
                                werte.join(QLatin1Char(';')) + QStringLiteral("\r\n")));
    return pfad.left(trenner + 1);
}

} // namespace stavenor
