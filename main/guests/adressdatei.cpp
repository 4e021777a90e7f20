// The address file.
#include "main/guests/adressdatei.h"

#include "main/startup/programmwerte.h"
#include "platform/core/textfile.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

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
        werte << (i == 8 ? QLatin1Char('"') + text + QLatin1Char('"') : text);
    }
    rs.close();
    return werte;
}

void AdressdateiSchreiben(const QString &pfad, const QStringList &werte, Adressdateiform form)
{
    plat::TextFile datei(pfad, plat::TextFile::Mode::Output);
    if (form == Adressdateiform::Einzeilig) {
        datei.printLine(kKopf + QLatin1Char('~') + werte.join(QLatin1Char(';')) + QLatin1Char('~'));
    } else {
        datei.printLine(kKopf);
        datei.printLine(werte.join(QLatin1Char(';')));
    }
    datei.close();
}

} // namespace stavenor
