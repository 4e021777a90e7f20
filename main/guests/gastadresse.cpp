// The guest panel's window-less rules.
#include "main/guests/gastadresse.h"
#include "common/textzeichen.h"

#include "common/likepraefix.h"
#include "main/startup/programmwerte.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

namespace stavenor {

namespace {

QString textVon(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}

} // namespace

bool GastAdresse::Stammkunde() const
{
    return !OwnerID.isNull() && OwnerID.toLongLong() == 0;
}

QString GastAdresse::Anrede() const
{
    return textVon(AnredeListe.isNull() ? AnredeText : AnredeListe);
}

QString GastAdresse::Land() const
{
    return textVon(IDLand.isNull() ? Country : Länder);
}

std::optional<GastAdresse> GastAdresseLesen(qint32 id)
{
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral(" SELECT Address.ID, Address.Anrede, tbAnreden.Anrede, Address.FirstName, Address.OwnerID, "
                       "Address.Address, Address.PostalCode, Address.CompanyName, Address.IDLand, Address.Country, "
                       "tbLänder.Länder, Address.BemerkAdr, Address.EMAIL, Address.City, Address.Phone, "
                       "Address.\"Tele-Fax\", Address.Raucher, Address.IDAnrede"
                       " FROM (Address LEFT JOIN tbLänder ON Address.IDLand = tbLänder.ID) "
                       " LEFT JOIN tbAnreden ON Address.IDAnrede = tbAnreden.IDAnrede "
                       " WHERE Address.ID = ?"),
        {id});
    if (rs.eof()) {
        rs.close();
        return std::nullopt;
    }
    GastAdresse a;
    a.ID = rs.value(0).toInt();
    a.AnredeText = rs.value(1);
    a.AnredeListe = rs.value(2);
    a.FirstName = rs.value(3);
    a.OwnerID = rs.value(4);
    a.Straße = rs.value(5);
    a.PostalCode = rs.value(6);
    a.CompanyName = rs.value(7);
    a.IDLand = rs.value(8);
    a.Country = rs.value(9);
    a.Länder = rs.value(10);
    a.BemerkAdr = rs.value(11);
    a.EMAIL = rs.value(12);
    a.City = rs.value(13);
    a.Phone = rs.value(14);
    a.TeleFax = rs.value(15);
    a.Raucher = rs.value(16);
    a.IDAnrede = rs.value(17);
    rs.close();
    return a;
}

qint32 NachnameSuchen(const QString &suchtext, QString &nachname)
{
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT Address.ID, Address.LastName FROM Address WHERE Address.LastName LIKE ? ESCAPE '\\' "
                       "ORDER BY Address.LastName, Address.ID LIMIT 1"),
        {LikePräfix(suchtext)});
    if (rs.eof())
        return 0;
    nachname = textVon(rs.value(1));
    return rs.value(0).toInt();
}

bool StammkundeAusEinstellungen()
{
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT tblParameter.Satz, tblParameter.F1 FROM tblParameter WHERE tblParameter.Satz = ?"),
        {QStringLiteral("Stammkunden")});
    const bool ja = rs.eof() || textVon(rs.value(1)) == QLatin1String("Ja");
    rs.close();
    return ja;
}

QString SuchtextBilden(const QString &text, int p, int &keyAscii)
{
    if (keyAscii != 8) {
        if (p <= 0)
            return QString(QChar(keyAscii));
        const QString suchtext = text.left(p) + QChar(keyAscii);
        keyAscii = 0;
        return suchtext;
    }
    if (p > 1) {
        keyAscii = 0;
        return text.left(p - 1);
    }
    return QString(QChar(8));
}

int AdresstasteFiltern(int keyAscii)
{
    return TextzeichenVerweigert(keyAscii) ? 0 : keyAscii;
}

int AdressbemerkungstasteFiltern(int keyAscii, qsizetype textLänge)
{
    if (textLänge >= kAdressbemerkungTastenstopp || keyAscii == 34)
        return 0;
    return AdresstasteFiltern(keyAscii);
}

} // namespace stavenor
