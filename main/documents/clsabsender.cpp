// The sender block.
#include "main/documents/clsabsender.h"

#include "common/transaktion.h"
#include "main/startup/programmwerte.h"
#include "main/startup/standardwerte.h"
#include "platform/core/error.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"

#include <QStringList>

namespace stavenor {

namespace {

// The message for a sender block with too few rows: the first standard
// block the table lacks, and where the user sets it up.
QString FehlenderTextbaustein(const QStringList &namen)
{
    QString fehlt;
    for (const StandardText &t : standardTextbausteine()) {
        if (!namen.contains(t.Textbaustein, Qt::CaseInsensitive)) {
            fehlt = t.Textbaustein;
            break;
        }
    }
    return QStringLiteral("Der Textbaustein \"") + fehlt +
           QStringLiteral("\" fehlt in den Texten für die Ausdrucke, das Dokument wurde nicht erstellt. Bitte "
                          "speichern Sie in den Einstellungen die Seite \"Texte für die Ausdrucke\", dann werden "
                          "die fehlenden Textbausteine angelegt.");
}

} // namespace

clsAbsender::clsAbsender()
{
    InEinerTransaktion(Hauptdatenbank, [] {
        Hauptdatenbank.execute(QStringLiteral("UPDATE tblTexte SET Inhalt = '' WHERE Inhalt IS NULL"));
        plat::db::Recordset rs = Hauptdatenbank.openRecordset(
            QStringLiteral("SELECT Inhalt, Textbaustein FROM tblTexte WHERE Textbaustein = ?"),
            {QStringLiteral("Steuernummer")});
        if (rs.eof())
            Hauptdatenbank.execute(QStringLiteral("INSERT INTO tblTexte (Textbaustein, Inhalt) VALUES (?, ?)"),
                                   {QStringLiteral("Steuernummer"), QString()});
    });

    QStringList zeilen;
    QStringList namen;
    plat::db::Recordset rs =
        Hauptdatenbank.openRecordset(QStringLiteral("SELECT Inhalt, Textbaustein FROM tblTexte ORDER BY ID"));
    for (; !rs.eof(); rs.moveNext()) {
        if (zeilen.size() < 19)
            zeilen << rs.value(0).toString();
        namen << rs.value(1).toString();
    }
    rs.close();
    if (zeilen.size() < 17)
        throw plat::VbError(plat::err::NoCurrentRecord, FehlenderTextbaustein(namen));
    const auto zeile = [&zeilen](int position) { return zeilen.at(position - 1); };

    Anrede = zeile(1);
    Name = zeile(2);
    Strasse = zeile(3);
    Ort = zeile(5);
    Grußformael = zeile(6);
    Brieftext = QLatin1Char('"') + zeile(7) + QLatin1Char('"');
    Betreff = zeile(8);
    PLZ = zeile(11);
    EMAIL = zeile(12);
    FAX = zeile(13);
    Internet = zeile(14);
    Telefon = zeile(15);
    Bankverbindung = zeile(16);
    Druckanzahl = plat::printCount(zeile(17));
    if (zeilen.size() >= 19 && !zeile(19).isEmpty())
        StNummer = QStringLiteral("Steuernummer: ") + zeile(19);
}

} // namespace stavenor
