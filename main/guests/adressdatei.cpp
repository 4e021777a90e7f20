// The address file.
#include "main/guests/adressdatei.h"

#include "main/startup/programmwerte.h"
#include "platform/core/textfile.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/word/datasource.h"

namespace stavenor {

namespace {

const QString kKopf = QStringLiteral("Name;Vorname;Telefon;Fax;Strasse;PLZ;Ort;Land;Bemerkungen;Email;Anrede;Firma");

} // namespace

std::optional<QStringList> AdressdateiWerte(qint32 adresseId)
{
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT Address.LastName, Address.FirstName, Address.Phone, Address.\"Tele-Fax\", "
                       "Address.Address, Address.PostalCode, Address.City, Address.Country, Address.BemerkAdr, "
                       "Address.EMAIL, Address.Anrede, Address.CompanyName FROM Address WHERE Address.ID = ?"),
        {adresseId});
    if (rs.eof())
        return std::nullopt;
    QStringList werte;
    for (int i = 0; i < 12; ++i) {
        const QVariant v = rs.value(i);
        const QString text = v.isNull() ? QString() : v.toString();
        werte << text;
    }
    rs.close();
    return werte;
}

void AdressdateiSchreiben(const QString &pfad, const QStringList &werte, Adressdateiform form)
{
    QStringList felder;
    for (qsizetype i = 0; i < werte.size(); ++i)
        felder << (i == 8 ? plat::word::quotedDataFieldText(werte[i]) : plat::word::dataFieldText(werte[i]));
    const QString satz = felder.join(QLatin1Char(';'));
    const QString crlf = QStringLiteral("\r\n");
    plat::replaceTextFile(pfad, form == Adressdateiform::Einzeilig
                                    ? kKopf + QLatin1Char('~') + satz + QLatin1Char('~') + crlf
                                    : kKopf + crlf + satz + crlf);
}

} // namespace stavenor
