// The write transaction of a reservation row.
#include "main/reservation/belegungschreiben.h"

#include "common/gebuchtezahlungen.h"
#include "common/transaktion.h"
#include "main/reservation/preisregeln.h"
#include "main/reservation/ueberschneidung.h"
#include "main/startup/nachschlagen.h"
#include "main/startup/programmwerte.h"
#include "main/startup/zimmerliste.h"
#include "platform/core/heute.h"
#include "platform/db/recordset.h"

namespace stavenor {

namespace {

void werteSetzen(plat::db::Recordset &rs, const Belegungszeile &z)
{
    auto setzen = [&rs](const char *feld, const QVariant &wert) { rs.setValue(QString::fromUtf8(feld), wert); };
    if (z.Zimmernummer)
        setzen("Zimmernummer", *z.Zimmernummer);
    else if (z.neu)
        setzen("Zimmernummer", 1);
    setzen("Von", z.Von);
    setzen("Bis", z.Bis);
    setzen("GastID", z.GastID);
    setzen("IDAdressRechnung", z.IDAdressRechnung);
    setzen("Belegungsart", z.Belegungsart);
    setzen("VerpflegungAusweisen", z.VerpflegungAusweisen);
    setzen("Wäsche1", z.Wäsche1);
    setzen("Wäsche2", z.Wäsche2);
    setzen("Frühstück", z.Frühstück);
    setzen("Mittag", z.Mittag);
    setzen("Abendessen", z.Abendessen);
    setzen("Alter_Kinder", z.Alter_Kinder);
    setzen("Belegnummer", z.Belegnummer);
    setzen("BelegNummer_eigen", z.BelegNummer_eigen);
    setzen("AnzahlGäste", z.AnzahlGäste);
    if (z.WannErstellt)
        setzen("WannErstellt", *z.WannErstellt);
    setzen("Anz_Kinder", z.Anz_Kinder);
    setzen("Fix", z.Fix);
    setzen("WerErstellt", z.WerErstellt);
    setzen("WerGeändert", z.WerGeändert);
    setzen("Info", z.Info);
    setzen("Kürzel", z.Kürzel);
    setzen("PreisProNacht", z.PreisProNacht);
    setzen("Preis", z.Preis);
    setzen("AnzahlÜbernachtungen", z.AnzahlÜbernachtungen);
    setzen("Checked", z.Checked);
    setzen("Gelöscht", z.Gelöscht);
}

// A running number another reservation carries is drawn anew.
void nummerSichern(Belegungszeile &z, const Nummernmuster &muster)
{
    bool ok = false;
    const qint32 nummer = z.Belegnummer.toString().toInt(&ok);
    if (!ok || nummer <= 0 || !BelegNummerVorhanden(nummer, z.neu ? 0 : z.ID))
        return;
    const qint32 neu = NächsteBelegNummer(muster.Modus);
    const QDateTime datum = z.Von.isValid() ? z.Von : QDateTime(plat::Heute(), QTime(0, 0));
    z.Belegnummer = neu;
    z.BelegNummer_eigen = BelegNummerText(neu, muster.Präfix, muster.Datumsformat, datum);
}

} // namespace

Schreibergebnis BelegungSchreiben(Belegungszeile &zeile, qint32 prüfZimmer, const Nummernmuster &muster,
                                  std::optional<plat::VbError> &fixFehler)
{
    fixFehler.reset();
    Belegungszeile z = zeile;
    // A result other than the write leaves the transaction as an exception,
    // so that it rolls back.
    try {
        InEinerTransaktion(Hauptdatenbank, [&] {
        if (!z.Gelöscht && z.Zimmernummer && !z.Zimmertext.isEmpty() &&
            !ZimmerNochAnPosition(z.Zimmertext, *z.Zimmernummer))
            throw Schreibergebnis::ZimmerGeändert;
        if (!z.Gelöscht &&
            !ÜberschneidendeBelegungen(Hauptdatenbank, prüfZimmer, z.Von.date(), z.Bis.date(), z.neu ? 0 : z.ID)
                 .isEmpty())
            throw Schreibergebnis::Überschneidung;
        if (z.neu) {
            plat::db::Recordset gleich = Hauptdatenbank.openRecordset(
                QStringLiteral("SELECT ID FROM tblBelegung WHERE Kürzel = ?"), {z.Kürzel});
            if (!gleich.eof())
                throw Schreibergebnis::KürzelVorhanden;
        }
        nummerSichern(z, muster);
        if (z.neu) {
            plat::db::Recordset rs =
                Hauptdatenbank.openRecordset(QStringLiteral("SELECT * FROM tblBelegung WHERE ID = 0"));
            rs.addNew();
            werteSetzen(rs, z);
            // A new reservation is open: the billing state is 0, never Null,
            // which the billing look-ups would take for billed.
            rs.setValue(QStringLiteral("Abgerechnet"), 0);
            rs.update();
            rs.moveToLastModified();
            z.ID = qint32(rs.value(QStringLiteral("ID")).toLongLong());
        } else {
            plat::db::Recordset rs =
                Hauptdatenbank.openRecordset(QStringLiteral("SELECT * FROM tblBelegung WHERE ID = ?"), {z.ID});
            if (rs.eof())
                throw Schreibergebnis::NichtGefunden;
            rs.edit();
            werteSetzen(rs, z);
            rs.update();
            try {
                FixFürBlockSetzen(z.ID, z.Fix);
            } catch (const plat::VbError &e) {
                fixFehler = e;
            }
        }
        });
    } catch (Schreibergebnis ergebnis) {
        fixFehler.reset();
        return ergebnis;
    }
    zeile = z;
    return Schreibergebnis::Geschrieben;
}

void BelegungEntfernen(qint32 id)
{
    Hauptdatenbank.execute(QStringLiteral("DELETE FROM tblBelegung WHERE ID = ?"), {id});
}

QString GespeichertesDokument(const QString &rechnungSpalte)
{
    return QStringLiteral("EXISTS (SELECT 1 FROM tbRechnungen r WHERE r.ReNummer = %1)").arg(rechnungSpalte);
}

QString PostenEinesGespeichertenDokuments(const QString &postenSpalte)
{
    return QStringLiteral("EXISTS (SELECT 1 FROM tbRechnungen_zu_Posten z INNER JOIN tbRechnungen r "
                          "ON r.ReNummer = z.IDRechnung WHERE z.IDPostenRe = %1)")
        .arg(postenSpalte);
}

bool BelegungLöschen(qint32 id)
{
    bool gelöscht = false;
    InEinerTransaktion(Hauptdatenbank, [id, &gelöscht] {
        if (ZahlungenGebucht(Hauptdatenbank, id))
            return;
        gelöscht = true;
        Hauptdatenbank.execute(QStringLiteral("DELETE FROM tblBelegung WHERE ID = ?"), {id});
        Hauptdatenbank.execute(QStringLiteral("DELETE FROM tbRePosten WHERE IDBelegung = ? AND NOT ") +
                                   PostenEinesGespeichertenDokuments(QStringLiteral("tbRePosten.IDRePosten")),
                               {id});
        Hauptdatenbank.execute(QStringLiteral("DELETE FROM tbRechnungen_zu_Posten WHERE IDBelegung = ? AND NOT ") +
                                   GespeichertesDokument(QStringLiteral("tbRechnungen_zu_Posten.IDRechnung")),
                               {id});
    });
    return gelöscht;
}

void FixFürBlockSetzen(qint32 id, bool fix)
{
    Hauptdatenbank.execute(QStringLiteral("UPDATE tblBelegung SET FIX = ? WHERE ") + BlockmitgliederBedingung(), {fix, id});
}

QString BlockmitgliederBedingung()
{
    return QStringLiteral("ID IN (SELECT b.IDBelegung FROM tbBlockbuchung AS b WHERE b.IDBlockbuchung IN "
                          "(SELECT IDBlockbuchung FROM tbBlockbuchung WHERE IDBelegung = ?))");
}

} // namespace stavenor
