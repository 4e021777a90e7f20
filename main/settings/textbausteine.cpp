// The text blocks of the printed documents.
#include "main/settings/textbausteine.h"

#include "common/transaktion.h"
#include "main/settings/anzeigezeilen.h"
#include "main/startup/standardwerte.h"
#include "platform/core/error.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"

namespace stavenor {

namespace {

const QString kSteuernummer = QStringLiteral("Steuernummer");
const QString kWordProgramm = QStringLiteral("WordProgramm");

} // namespace

const QStringList &SeitenTextbausteine()
{
    static const QStringList namen{
        QStringLiteral("Absender1"), QStringLiteral("Absender2"),  QStringLiteral("Absender3"),
        QStringLiteral("PLZ"),       QStringLiteral("Absender5"),  QStringLiteral("Telefon"),
        QStringLiteral("FAX"),       QStringLiteral("EMAIL"),      QStringLiteral("Internet"),
        QStringLiteral("Bank"),      kSteuernummer,                QStringLiteral("Brieftext"),
        QStringLiteral("DruckAnzahl")};
    return namen;
}

QHash<QString, QString> TextbausteineLesen(plat::db::Database &haupt)
{
    QHash<QString, QString> texte;
    plat::db::Recordset rs =
        haupt.openRecordset(QStringLiteral("SELECT Textbaustein, Inhalt FROM tblTexte ORDER BY ID"));
    for (; !rs.eof(); rs.moveNext()) {
        const QString name = rs.value(0).toString();
        if (SeitenTextbausteine().contains(name))
            texte.insert(name, rs.value(1).toString());
    }
    return texte;
}

int DruckAnzahlUmwandeln(QString &text)
{
    if (text.isEmpty())
        text = QStringLiteral("2");
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            throw plat::VbError(plat::err::TypeMismatch);
    bool ok = false;
    const qlonglong wert = text.toLongLong(&ok);
    if (!ok || wert > 32767)
        throw plat::VbError(plat::err::Overflow);
    return int(wert);
}

void TextbausteineSchreiben(plat::db::Database &haupt, const QHash<QString, QString> &texte)
{
    InEinerTransaktion(haupt, [&] {
        // A block whose row is missing gets it first, in its place among the
        // standard blocks, so that what was typed is stored.
        StandardtexteErgänzen(haupt);
        if (haupt.openRecordset(QStringLiteral("SELECT ID FROM tblTexte WHERE Textbaustein = ?"), {kSteuernummer})
                .eof())
            haupt.execute(QStringLiteral("INSERT INTO tblTexte (Textbaustein, Inhalt) VALUES (?, ?)"),
                          {kSteuernummer, texte.value(kSteuernummer)});
        QList<std::pair<qint32, QString>> zeilen;
        {
            plat::db::Recordset rs = haupt.openRecordset(QStringLiteral("SELECT ID, Textbaustein FROM tblTexte"));
            for (; !rs.eof(); rs.moveNext()) {
                const QString name = rs.value(1).toString();
                if (texte.contains(name))
                    zeilen.append({rs.value(0).toInt(), name});
            }
        }
        for (const auto &[id, name] : zeilen)
            haupt.execute(QStringLiteral("UPDATE tblTexte SET Inhalt = ? WHERE ID = ?"), {texte.value(name), id});
    });
}

void WordProgrammSetzen(plat::db::Database &haupt, bool aktiv)
{
    const QString inhalt = aktiv ? QStringLiteral("Ja") : QStringLiteral("Nein");
    plat::db::Recordset rs = haupt.openRecordset(
        QStringLiteral("SELECT Textbaustein, Inhalt FROM tblTexte WHERE Textbaustein = ?"), {kWordProgramm});
    if (rs.eof()) {
        rs.close();
        haupt.execute(QStringLiteral("INSERT INTO tblTexte (Textbaustein, Inhalt) VALUES (?, ?)"),
                      {kWordProgramm, inhalt});
        return;
    }
    rs.edit();
    rs.setValue(QStringLiteral("Textbaustein"), kWordProgramm);
    rs.setValue(QStringLiteral("Inhalt"), inhalt);
    rs.update();
}

void MitAdresseSchreiben(bool mitAbsender)
{
    const QString satz = QStringLiteral("mitAdresse");
    const QString wert = mitAbsender ? QStringLiteral("0") : QStringLiteral("1");
    plat::db::Database arbeitsplatz = ArbeitsplatzdateiÖffnen();
    if (arbeitsplatz.openRecordset(QStringLiteral("SELECT Satz FROM tblParameter WHERE Satz = ?"), {satz}).eof())
        arbeitsplatz.execute(QStringLiteral("INSERT INTO tblParameter (Satz, F1) VALUES (?, ?)"), {satz, wert});
    else
        arbeitsplatz.execute(QStringLiteral("UPDATE tblParameter SET F1 = ? WHERE Satz = ?"), {wert, satz});
}

} // namespace stavenor
