// The address data preparation. Every text from the data is a bound
// parameter, and the statements that change rows by another table's rows
// use sub-selects.
#include "common/clsdatenaufbereitung.h"

#include "platform/db/recordset.h"

#include <QCursor>
#include <QGuiApplication>

using plat::db::Database;
using plat::db::Recordset;

namespace {

// The ten marks an address can carry a category name in.
const QStringList &alleMarken()
{
    static const QStringList marken = [] {
        QStringList m;
        for (int i = 1; i <= 5; ++i)
            m << QStringLiteral("BenutztVon%1").arg(i);
        for (int i = 1; i <= 5; ++i)
            m << QStringLiteral("Herkunft%1").arg(i);
        return m;
    }();
    return marken;
}

// VB's Screen.MousePointer 11 and 0, where a window system is there at all.
void sanduhrZeigen()
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()) && !QGuiApplication::overrideCursor())
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void normalerZeiger()
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
}

} // namespace

clsDatenaufbereitung::clsDatenaufbereitung(Database db) : db_(std::move(db)) {}

void clsDatenaufbereitung::ÜberAdresseLöschen()
{
    db_.execute(QStringLiteral("UPDATE Address SET IDÜberAdresse = NULL WHERE IDÜberAdresse IS NOT NULL "
                               "AND IDÜberAdresse NOT IN (SELECT ID FROM Address WHERE ID IS NOT NULL)"));
}

void clsDatenaufbereitung::AdressZuAdressFüllen()
{
    db_.execute(QStringLiteral(
        "INSERT INTO tbAdress_zu_Adress (IDAdresseOber, idAdresseUnter) "
        "SELECT a.IDÜberAdresse, a.ID FROM Address AS a "
        "WHERE a.IDÜberAdresse IS NOT NULL AND a.IDÜberAdresse <> a.ID "
        "AND NOT EXISTS (SELECT 1 FROM tbAdress_zu_Adress AS z "
        "WHERE z.IDAdresseOber = a.IDÜberAdresse AND z.idAdresseUnter = a.ID)"));
    db_.execute(QStringLiteral("UPDATE Address SET IDÜberAdresse = NULL WHERE IDÜberAdresse IS NOT NULL"));
}

void clsDatenaufbereitung::VorhandeneKategorienEinrichten()
{
    QStringList teile;
    for (int i = 1; i <= 5; ++i)
        teile << QStringLiteral("SELECT BenutztVon%1 FROM Address WHERE BenutztVon%1 IS NOT NULL").arg(i);
    Recordset texte = db_.openRecordset(teile.join(QStringLiteral(" UNION ")) + QStringLiteral(" ORDER BY 1"));
    while (!texte.eof()) {
        const QString t = texte.value(0).toString();
        // Looked up row by row, so that a text differing from an earlier one
        // only in case finds the category just created for it.
        Recordset vorhanden = db_.openRecordset(
            QStringLiteral("SELECT AdressKatName FROM tbAdresskategorie WHERE AdressKatName = ?"), {t});
        if (vorhanden.eof())
            db_.execute(QStringLiteral("INSERT INTO tbAdresskategorie (AdressKatName, AdressKatBemerkung) "
                                       "VALUES (?, 'importiert')"),
                        {t});
        texte.moveNext();
    }
}

void clsDatenaufbereitung::VerknüpfungenAnpassen(const QString &sKat, qint32 SIDKAt)
{
    QStringList vergleiche;
    QVariantList werte{SIDKAt};
    for (const QString &marke : alleMarken()) {
        vergleiche << QStringLiteral("a.") + marke + QStringLiteral(" = ?");
        werte << sKat;
    }
    werte << sKat;
    db_.execute(QStringLiteral("INSERT INTO tbAdress_zu_Adresskategorie (IDAdressKategorie, IDAdresse) "
                               "SELECT ?, a.ID FROM Address AS a WHERE (") +
                    vergleiche.join(QStringLiteral(" OR ")) +
                    QStringLiteral(") AND NOT EXISTS (SELECT 1 FROM tbAdress_zu_Adresskategorie AS z "
                                   "INNER JOIN tbAdresskategorie AS k ON z.IDAdressKategorie = k.IDAdresskategorie "
                                   "WHERE z.IDAdresse = a.ID AND k.AdressKatName = ?)"),
                werte);
}

void clsDatenaufbereitung::VerknüpfungenAnpassen_neu(const QString &sKat, qint32 SIDKAt)
{
    VerknüpfungenAnpassen(sKat, SIDKAt);
}

void clsDatenaufbereitung::UpdateKategorien()
{
    sanduhrZeigen();
    Recordset kategorien =
        db_.openRecordset(QStringLiteral("SELECT IDAdresskategorie, AdressKatName FROM tbAdresskategorie"));
    while (!kategorien.eof()) {
        const QVariant name = kategorien.value(1);
        // A category without a name (the table refuses only an empty text)
        // names no mark.
        if (!name.isNull())
            VerknüpfungenAnpassen(name.toString(), kategorien.value(0).toInt());
        kategorien.moveNext();
    }
    normalerZeiger();
}

void clsDatenaufbereitung::NichtVorhandeneKategorienZuordnungLöschen()
{
    db_.execute(QStringLiteral("DELETE FROM tbAdress_zu_Adresskategorie WHERE IDAdresse IS NULL "
                               "OR IDAdresse NOT IN (SELECT ID FROM Address WHERE ID IS NOT NULL)"));
}

void clsDatenaufbereitung::NichtVorhandeneAuswahlZuordnungLöschen()
{
    db_.execute(QStringLiteral("DELETE FROM tbAdress_zu_Ergebnis WHERE IDAdresse IS NULL "
                               "OR IDAdresse NOT IN (SELECT ID FROM Address WHERE ID IS NOT NULL)"));
}

void clsDatenaufbereitung::NichtVorhandeneAnsprechpartnerZuordnungLöschen()
{
    db_.execute(QStringLiteral("DELETE FROM tbAnsprechpartner WHERE IDAdresse IS NULL "
                               "OR IDAdresse NOT IN (SELECT ID FROM Address WHERE ID IS NOT NULL)"));
}

const QStringList &StandardAnreden()
{
    static const QStringList anreden{QStringLiteral("Familie"), QStringLiteral("Firma"), QStringLiteral("Frau"),
                                     QStringLiteral("Herr")};
    return anreden;
}

void clsDatenaufbereitung::VorhandeneAnredenEinrichten()
{
    if (db_.openRecordset(QStringLiteral("SELECT IDAnrede FROM tbAnreden")).eof())
        for (const QString &anrede : StandardAnreden())
            db_.execute(QStringLiteral("INSERT INTO tbAnreden (Anrede) VALUES (?)"), {anrede});
    Recordset texte = db_.openRecordset(QStringLiteral("SELECT DISTINCT Anrede FROM Address WHERE Anrede <> ''"));
    while (!texte.eof()) {
        const QString t = texte.value(0).toString();
        Recordset vorhanden =
            db_.openRecordset(QStringLiteral("SELECT IDAnrede FROM tbAnreden WHERE Anrede = ?"), {t});
        if (vorhanden.eof())
            db_.execute(QStringLiteral("INSERT INTO tbAnreden (Anrede) VALUES (?)"), {t});
        texte.moveNext();
    }
    UpdateAnreden();
}

void clsDatenaufbereitung::UpdateAnreden()
{
    Recordset anreden = db_.openRecordset(QStringLiteral("SELECT Anrede, IDAnrede FROM tbAnreden"));
    if (anreden.eof())
        return;
    while (!anreden.eof()) {
        db_.execute(QStringLiteral("UPDATE Address SET IDAnrede = ? WHERE Anrede = ? AND IDAnrede IS NULL"),
                    {anreden.value(1), anreden.value(0)});
        anreden.moveNext();
    }
    db_.execute(QStringLiteral("UPDATE Address SET Anrede = (SELECT t.Anrede FROM tbAnreden AS t "
                               "WHERE t.IDAnrede = Address.IDAnrede) "
                               "WHERE (Anrede IS NULL OR Anrede = '') AND EXISTS (SELECT 1 FROM tbAnreden AS t "
                               "WHERE t.IDAnrede = Address.IDAnrede AND t.Anrede IS NOT NULL AND t.Anrede <> '')"));
}
