// The address look-ups and recipient data.
#include "main/guests/clsadresse.h"

#include "common/abrechnungsmeldung.h"
#include "common/transaktion.h"
#include "main/guests/adressdatei.h"
#include "main/guests/gastadresse.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/heute.h"
#include "platform/core/vbformat.h"
#include "platform/core/vbnumber.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include <QDateTime>

#include <algorithm>

namespace stavenor {

namespace {

QString textVon(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}

QString inAnführungszeichen(const QVariant &v)
{
    return v.isNull() ? QString() : QLatin1Char('"') + v.toString() + QLatin1Char('"');
}

QString kurzesDatum(const QVariant &v)
{
    return v.isNull() ? QString() : plat::Format(v.toDateTime(), QStringLiteral("dd.mm.yyyy"));
}

const QString kTagePrompt = QStringLiteral(
    "Mit diesem Vorgang erhalten Reservierungen und Zusatzposten mit dieser Adresse den Status 'Abgerechnet', damit "
    "die Kontrollanzeige für 'Abgerechnet' im Übersichtsformular korrekt arbeitet. Die Korrekturen sind nötig, um "
    "Daten aus früheren Versionen des Radiridev anzupassen.");

} // namespace

void clsADresse::AlteReservierungenAendern(qint32 IDAdresse)
{
    try {
        if (IDAdresse == 0) {
            plat::msgBox(QStringLiteral("Wählen Sie zunächst eine Adresse aus."), plat::vbInformation, FensterTitel);
            return;
        }
        const QString antwort = plat::inputBox(
            kTagePrompt + QChar(13) + QChar(13) +
                QStringLiteral("Sollen alle Reservierungen und deren Zusatzposten, deren Anfangsdatum mehr als "
                               "(Angabe in Tagen) zurückliegt, auf 'Abgerechnet' gesetzt werden?"),
            QStringLiteral("Korrektur vorhandener Reservierungsdaten"), QStringLiteral("30"));
        if (!plat::isNumericText(antwort)) {
            if (!antwort.isEmpty())
                plat::msgBox(QStringLiteral("Geben Sie eine Anzahl Tage ein."), plat::vbOKOnly);
            return;
        }
        const int tage = plat::CInt(plat::parseGermanNumber(antwort));
        const QDateTime stichtag(plat::Heute().addDays(-tage), QTime(0, 0));
        qint64 reservierungen = 0, posten = 0;
        InEinerTransaktion(Hauptdatenbank, [&] {
            reservierungen = Hauptdatenbank.execute(
                QStringLiteral("UPDATE tblBelegung SET Abgerechnet = 1 WHERE tblBelegung.Von < ? AND "
                               "tblBelegung.GastID = ?"),
                {stichtag, IDAdresse});
            posten = Hauptdatenbank.execute(
                QStringLiteral("UPDATE tbRePosten SET AbgerechnetPo = 'Ja' WHERE tbRePosten.IDAdressePo = ? AND "
                               "EXISTS (SELECT 1 FROM tblBelegung WHERE tblBelegung.ID = tbRePosten.IDBelegung AND "
                               "tblBelegung.Von < ?)"),
                {IDAdresse, stichtag});
        });
        plat::msgBox(AbrechnungsKorrekturMeldung(reservierungen, posten), plat::vbInformation);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

qint32 clsADresse::AdrSuchen(const QString &sName)
{
    if (sName.trimmed().isEmpty())
        return 0;
    QString nachname;
    const qint32 id = NachnameSuchen(sName, nachname);
    if (id != 0)
        Suchname = nachname;
    return id;
}

bool clsADresse::AdrSuchenID(qint32 IDAdresse)
{
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT Address.ID, Address.LastName FROM Address WHERE Address.ID = ?"), {IDAdresse});
    const bool da = !rs.eof();
    rs.close();
    return da;
}

void clsADresse::Adressdaten(qint32 idRechnung)
{
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral(
            "SELECT tbRechnungen.ReNummer, tbRechnungen.Renummer_eigen, tbRechnungen.DatumRe, tbRechnungen.Zahlart, "
            "Address.Country, Address.Anrede, Address.ID, Address.FirstName, Address.LastName, Address.CompanyName, "
            "Address.Address, Address.PostalCode, Address.City, tbLänder.Länder, Address.EMAIL, Address.KKNummer, "
            "Address.KKGültigBis, Address.BemerkAdr, Address.\"Tele-Fax\" AS FAX, Address.PLZPostfach, "
            "Address.Postfach, tbKreditkarte.Kreditkarte, Address.AdressNummer, tbRechnungen.Re_TEXT1, "
            "tbRechnungen.RE_TEXT2, tbRechnungen.BezahltDatumRe "
            "FROM ((tbRechnungen INNER JOIN Address ON tbRechnungen.IDAdresseRe = Address.ID) "
            "LEFT JOIN tbLänder ON Address.IDLand = tbLänder.ID) "
            "LEFT JOIN tbKreditkarte ON Address.IDKreditkarte = tbKreditkarte.IDKreditkarte "
            "WHERE tbRechnungen.ReNummer = ?"),
        {idRechnung});
    if (rs.eof()) {
        const QString suchname = Suchname;
        *this = clsADresse{};
        Suchname = suchname;
        return;
    }
    const auto f = [&rs](const char *name) { return rs.value(QString::fromUtf8(name)); };
    AdressNummer = f("AdressNummer").isNull() ? textVon(f("ID")) : textVon(f("AdressNummer"));
    Anrede = textVon(f("Anrede"));
    Bemerkungen = inAnführungszeichen(f("BemerkAdr"));
    EMAIL = textVon(f("EMAIL"));
    FAX = textVon(f("FAX"));
    GültigBIS = kurzesDatum(f("KKGültigBis"));
    KKNummer = textVon(f("KKNummer"));
    Kreditkarte = textVon(f("Kreditkarte"));
    Land = f("Länder").isNull() ? textVon(f("Country")) : textVon(f("Länder"));
    Nachname = textVon(f("LastName"));
    Name2 = textVon(f("CompanyName"));
    Ort = textVon(f("City"));
    PLZ = textVon(f("PostalCode"));
    PLZPostfach = textVon(f("PLZPostfach"));
    Postfach = textVon(f("Postfach"));
    Strasse = textVon(f("Address"));
    Vorname = textVon(f("FirstName"));
    RE_TEXT1 = inAnführungszeichen(f("Re_TEXT1"));
    BezahltAm = kurzesDatum(f("BezahltDatumRe"));
    Renummer_eigen = textVon(f("Renummer_eigen"));
    RechnungsDatum = kurzesDatum(f("DatumRe"));
    RechnungsNummer = f("ReNummer").isNull() ? QString() : QString::number(f("ReNummer").toLongLong());
    Zahlart = textVon(f("Zahlart"));
    rs.close();
}

QString clsADresse::Adress_Export(qint32 IDAdress, QString &sPfad)
{
    try {
        if (IDAdress == 0)
            return QString();
        if (sPfad.isEmpty())
            throw plat::VbError(plat::err::BadFileNameOrNumber);
        const qsizetype trenner = std::max(sPfad.lastIndexOf(QLatin1Char('/')), sPfad.lastIndexOf(QLatin1Char('\\')));
        const QString ordner = sPfad.left(trenner + 1);
        sPfad = ordner + kAdressdateiName;
        const std::optional<QStringList> werte = AdressdateiWerte(IDAdress);
        if (!werte)
            return QString();
        AdressdateiSchreiben(sPfad, *werte, Adressdateiform::Zweizeilig);
        return ordner;
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
        return QString();
    }
}

} // namespace stavenor
