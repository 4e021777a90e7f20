// The window-less rules of the reservation dialog's price, meal and number
// frames.
#include "main/reservation/preisregeln.h"

#include "common/clssaisonpreis.h"
#include "main/invoicing/betraege.h"
#include "main/startup/programmwerte.h"
#include "platform/core/vbformat.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"

#include <QList>
#include <QVariant>

#include <optional>

namespace stavenor {

namespace {

const QString kCentFormat = QStringLiteral("###,##0.00");

// A stored tariff text as a number by the German rule; nothing for an empty
// field or a text that is no number.
std::optional<double> gespeicherterTarif(const QVariant &feld)
{
    if (feld.isNull())
        return std::nullopt;
    const QString text = feld.toString();
    if (!plat::isNumericText(text))
        return std::nullopt;
    return plat::parseGermanNumber(text);
}

} // namespace

double FührendeZahl(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    QString zahl;
    bool punkt = false;
    for (; i < text.size(); ++i) {
        const QChar z = text[i];
        if (z.isDigit() && z.unicode() < 128) {
            zahl += z;
        } else if (z == QLatin1Char('.') && !punkt) {
            punkt = true;
            zahl += z;
        } else {
            break;
        }
    }
    bool ok = false;
    const double wert = zahl.toDouble(&ok);
    return ok ? wert : 0.0;
}

int BetragstasteFiltern(int keyAscii, const QString &text)
{
    if (keyAscii == ',')
        return text.contains(QLatin1Char(',')) ? 0 : keyAscii;
    if ((keyAscii >= '0' && keyAscii <= '9') || keyAscii == 8)
        return keyAscii;
    return 0;
}

bool GleicherBetrag(double a, double b)
{
    return InCent(a) == InCent(b);
}

bool TarifGespeichert(double tarif)
{
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(QStringLiteral("SELECT Tarif FROM tblTarife"));
    for (; !rs.eof(); rs.moveNext()) {
        const std::optional<double> wert = gespeicherterTarif(rs.value(0));
        if (wert && GleicherBetrag(*wert, tarif))
            return true;
    }
    return false;
}

void TarifSpeichern(double tarif)
{
    Hauptdatenbank.execute(QStringLiteral("INSERT INTO tblTarife (Tarif) VALUES (?)"),
                           {plat::Format(tarif, kCentFormat)});
}

bool TarifEntfernen(double tarif)
{
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(QStringLiteral("SELECT Tarif FROM tblTarife"));
    for (; !rs.eof(); rs.moveNext()) {
        const std::optional<double> wert = gespeicherterTarif(rs.value(0));
        if (wert && GleicherBetrag(*wert, tarif)) {
            rs.deleteRecord();
            return true;
        }
    }
    return false;
}

double SaisonpreisBerechnen(qint32 zimmer, const QString &von, const QString &bis, bool mitMeldung)
{
    clsSaisonpreis saison(Hauptdatenbank);
    return saison.Saisonpreis_Ausrechnen(zimmer, von, bis, mitMeldung);
}

int Verpflegungsart(bool frühstück, bool mittag, bool abend, bool frühstückGeklickt)
{
    if (!frühstück)
        return mittag || abend ? kArtikellisteLassen : kArtikellisteLeeren;
    if (mittag && abend)
        return 3;
    if (abend)
        return 2;
    if (mittag)
        return frühstückGeklickt ? 2 : 1;
    return 1;
}

QString KeinVerpflegungsartikelText(int art)
{
    switch (art) {
    case 1:
        return QStringLiteral("Bitte legen Sie in den Artikeldaten einen Artikel Frühstück als Standard an.");
    case 2:
        return QStringLiteral("Bitte legen Sie in den Artikeldaten einen Artikel Halbpension als Standard an.");
    case 3:
        return QStringLiteral("Bitte legen Sie in den Artikeldaten einen Artikel Vollpension als Standard an.");
    default:
        return QStringLiteral("Bitte legen Sie in den Artikeldaten Daten für die Verpflegung an.");
    }
}

qint32 NächsteBelegNummer(const QString &modus)
{
    // The highest number from its index; when the numbers from 1 to it are
    // all taken (as many distinct numbers as the highest), the next one is
    // the highest + 1 in every mode, and the numbers are not walked.
    {
        plat::db::Recordset stand = Hauptdatenbank.openRecordset(
            QStringLiteral("SELECT (SELECT max(BelegNummer) FROM tblBelegung WHERE BelegNummer > 0), "
                           "(SELECT count(*) FROM (SELECT DISTINCT BelegNummer FROM tblBelegung WHERE BelegNummer > 0))"));
        if (stand.value(0).isNull())
            return 1;
        const qint32 höchste = plat::CLng(stand.value(0));
        if (modus != QLatin1String("Alle") || stand.value(1).toLongLong() == höchste)
            return höchste + 1;
    }
    QList<qint32> nummern;
    {
        plat::db::Recordset rs = Hauptdatenbank.openRecordset(
            QStringLiteral("SELECT DISTINCT BelegNummer_eigen, BelegNummer FROM tblBelegung "
                           "WHERE BelegNummer > 0 ORDER BY BelegNummer"));
        for (; !rs.eof(); rs.moveNext())
            nummern << plat::CLng(rs.value(1));
    }
    if (nummern.isEmpty())
        return 1;
    if (modus == QLatin1String("Alle")) {
        qint32 kandidat = 1;
        for (qint32 nummer : nummern) {
            if (nummer == kandidat) {
                ++kandidat;
                continue;
            }
            plat::db::Recordset belegt = Hauptdatenbank.openRecordset(
                QStringLiteral("SELECT BelegNummer FROM tblBelegung WHERE BelegNummer = ?"), {kandidat});
            if (belegt.eof())
                return kandidat;
            ++kandidat;
        }
    }
    return nummern.last() + 1;
}

QString BelegNummerText(qint32 nummer, const QString &präfix, const QString &datumsformat, const QDateTime &datum)
{
    const QString datumsteil = datumsformat.isEmpty() ? QString() : plat::Format(datum, datumsformat);
    return präfix + QLatin1Char(' ') + plat::Format(double(nummer), QStringLiteral("0000")) + QLatin1Char(' ') +
           datumsteil;
}

} // namespace stavenor
