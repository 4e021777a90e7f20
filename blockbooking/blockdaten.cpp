// The block-booking program's reads and writes.
#include "blockbooking/blockdaten.h"

#include "common/betraege.h"
#include "common/gebuchtezahlungen.h"
#include "common/transaktion.h"
#include "platform/core/vbdate.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"

#include <QDateTime>

#include <algorithm>

namespace talverin {

qint32 BasisAusBefehlszeile(const QString &argument)
{
    const QString text = argument.trimmed();
    for (const QChar ch : text)
        if (!ch.isDigit())
            return 0;
    bool ok = false;
    const qint32 id = text.toInt(&ok);
    return ok && id > 0 ? id : 0;
}

QVariant MwStSatz(plat::db::Database &db)
{
    plat::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT F1 FROM tblParameter WHERE Satz = 'MWST'"));
    if (rs.eof() || rs.value(QStringLiteral("F1")).isNull())
        return QVariant();
    const QString text = rs.value(QStringLiteral("F1")).toString();
    if (!plat::isNumericText(text))
        return QVariant();
    return plat::parseGermanNumber(text);
}

qint64 Reservierung::Nächte() const
{
    return Von.isValid() && Bis.isValid() ? plat::DateDiff(QStringLiteral("d"), Von, Bis) : 0;
}

Block::Block(plat::db::Database db, qint32 basisId) : db_(std::move(db)), basisId_(basisId) {}

QList<Reservierung> Block::lesen(const QString &bedingung, const QVariantList &werte)
{
    QList<Reservierung> ergebnis;
    plat::db::Recordset rs = db_.openRecordset(
        QStringLiteral("SELECT b.ID, b.Kürzel, b.Von, b.Bis, b.PreisProNacht, b.Preis, b.Fix, b.Checked, z.NeueNummer "
                       "FROM tblBelegung AS b LEFT JOIN tbZimmernummern AS z ON b.Zimmernummer = z.Zimmernummer WHERE ") +
            bedingung + QStringLiteral(" ORDER BY b.ID"),
        werte);
    const auto wahr = [](const QVariant &v) { return !v.isNull() && v.toBool(); };
    for (; !rs.eof(); rs.moveNext()) {
        Reservierung r;
        r.ID = plat::CLng(rs.value(QStringLiteral("ID")));
        r.Kürzel = rs.value(QStringLiteral("Kürzel")).toString();
        r.Zimmer = rs.value(QStringLiteral("NeueNummer")).toString();
        r.Von = rs.value(QStringLiteral("Von")).toDateTime().date();
        r.Bis = rs.value(QStringLiteral("Bis")).toDateTime().date();
        r.PreisProNacht = rs.value(QStringLiteral("PreisProNacht"));
        r.Preis = rs.value(QStringLiteral("Preis"));
        r.Fix = wahr(rs.value(QStringLiteral("Fix")));
        r.Checked = wahr(rs.value(QStringLiteral("Checked")));
        ergebnis.append(r);
    }
    return ergebnis;
}

bool Block::Laden()
{
    MwSt = MwStSatz(db_);
    const QList<Reservierung> basis = lesen(QStringLiteral("b.ID = ?"), {basisId_});
    IDBlockbuchung = 0;
    Mitglieder.clear();
    if (basis.isEmpty())
        return false;
    Basis = basis.first();
    plat::db::Recordset block = db_.openRecordset(
        QStringLiteral("SELECT IDBlockbuchung FROM tbBlockbuchung WHERE IDBelegung = ?"), {basisId_});
    if (!block.eof() && !block.value(QStringLiteral("IDBlockbuchung")).isNull()) {
        IDBlockbuchung = plat::CLng(block.value(QStringLiteral("IDBlockbuchung")));
        Mitglieder = lesen(QStringLiteral("b.ID IN (SELECT IDBelegung FROM tbBlockbuchung WHERE IDBlockbuchung = ?)"),
                           {IDBlockbuchung});
    }
    return true;
}

void Block::BlockAnlegen()
{
    InEinerTransaktion(db_, [this] {
        plat::db::Recordset vorhanden = db_.openRecordset(
            QStringLiteral("SELECT IDBlockbuchung FROM tbBlockbuchung WHERE IDBelegung = ?"), {basisId_});
        if (!vorhanden.eof())
            return;
        plat::db::Recordset gast = db_.openRecordset(
            QStringLiteral("SELECT a.FirstName, a.LastName FROM tblBelegung AS b INNER JOIN Address AS a "
                           "ON b.GastID = a.ID WHERE b.ID = ?"),
            {basisId_});
        const QVariant vorname = gast.eof() ? QVariant() : gast.value(QStringLiteral("FirstName"));
        const QVariant nachname = gast.eof() ? QVariant() : gast.value(QStringLiteral("LastName"));
        db_.execute(QStringLiteral("INSERT INTO tbBlockbuchung (IDBlockbuchung, IDBelegung, Master, WannAngelegt, "
                                   "BlVorname, BlNachname) SELECT COALESCE(MAX(IDBlockbuchung), 0) + 1, ?, ?, ?, ?, ? "
                                   "FROM tbBlockbuchung"),
                    {basisId_, true, QDateTime::currentDateTime(), vorname, nachname});
    });
    Laden();
}

void Block::GemeinsamerPreis(double preisProNacht)
{
    // The price per night to the cent, and each stay's price its nights
    // times that price, so that the prices shown add up.
    const double preis = stavenor::Gerundet(preisProNacht);
    InEinerTransaktion(db_, [this, preis] {
        for (const Reservierung &m : std::as_const(Mitglieder))
            db_.execute(QStringLiteral("UPDATE tblBelegung SET PreisProNacht = ?, Preis = ?, Fix = ? WHERE ID = ?"),
                        {preis, stavenor::Gerundet(preis * double(m.Nächte())), true, m.ID});
    });
    Laden();
}

void Block::CheckedSetzen(bool checked)
{
    InEinerTransaktion(db_, [this, checked] {
        for (const Reservierung &m : std::as_const(Mitglieder))
            db_.execute(QStringLiteral("UPDATE tblBelegung SET Checked = ? WHERE ID = ?"), {checked, m.ID});
    });
    Laden();
}

bool Block::AlleEingecheckt() const
{
    return !Mitglieder.isEmpty() &&
           std::all_of(Mitglieder.cbegin(), Mitglieder.cend(), [](const Reservierung &m) { return m.Checked; });
}

bool Block::BasisHatZahlungen()
{
    return ZahlungenGebucht(db_, basisId_);
}

bool Block::BasisLöschen()
{
    const bool gelöscht = InEinerTransaktion(db_, [this] {
        if (BasisHatZahlungen())
            return false;
        db_.execute(QStringLiteral("DELETE FROM tbBlockbuchung WHERE IDBelegung = ?"), {basisId_});
        db_.execute(QStringLiteral("DELETE FROM tblBelegung WHERE ID = ?"), {basisId_});
        return true;
    });
    Laden();
    return gelöscht;
}

} // namespace talverin
