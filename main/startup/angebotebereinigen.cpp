// The clean-up of past offers.
#include "main/startup/angebotebereinigen.h"

#include "common/gebuchtezahlungen.h"
#include "main/startup/hauptfenster.h"
#include "main/startup/installation.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/vbdate.h"
#include "platform/core/vbformat.h"
#include "platform/db/recordset.h"

#include <QList>

namespace stavenor {

namespace {

const QString kTitel = QStringLiteral("Angebotskonflikte");

// The offers beginning on or before the day, not parked, with (imBlock) or
// without a row in tbBlockbuchung; each reservation once. Those of a block,
// which are deleted, without the offers that carry a payment: they stay to
// be handled by hand.
QList<QVariant> angebote(const QDate &bis, bool imBlock)
{
    const QString sql =
        QStringLiteral("SELECT DISTINCT tblBelegung.ID FROM (tblBelegung INNER JOIN tbBelegArten ON "
                       "tblBelegung.Belegungsart = tbBelegArten.BelegungsID) LEFT JOIN tbBlockbuchung ON "
                       "tblBelegung.ID = tbBlockbuchung.IDBelegung WHERE tblBelegung.Von <= ? AND "
                       "tblBelegung.Gelöscht = 0 AND tbBelegArten.BelegungsArt = ? AND tbBlockbuchung.IDBelegung IS ") +
        (imBlock ? QStringLiteral("NOT NULL AND NOT ") + ZahlungGebuchtBedingung(QStringLiteral("tblBelegung.ID"))
                 : QStringLiteral("NULL"));
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(sql, {bis, QStringLiteral("Angebot")});
    QList<QVariant> ids;
    while (!rs.eof()) {
        ids << rs.value(0);
        rs.moveNext();
    }
    return ids;
}

} // namespace

bool AngeboteBereinigen(const QString &datum, Hauptfenster *fenster)
{
    bool result = false;
    try {
        const QDate tag = plat::CDate(datum).date();
        const QString anzeige = plat::Format(tag.addDays(1), QStringLiteral("dd.mm.yyyy"));

        const QList<QVariant> einzeln = angebote(tag, false);
        if (!einzeln.isEmpty()) {
            const int antwort = plat::msgBox(
                QStringLiteral("Es gibt noch Angebote, deren Anfangsdatum vor dem ") + anzeige +
                    QStringLiteral(" beginnen. Wählen Sie 'Ja', wenn diese Angebote in die Warteposition geschoben "
                                   "werden sollen, wählen Sie 'Nein', wenn die Angebote per Hand bearbeitet werden "
                                   "sollen."),
                plat::vbYesNo, kTitel);
            if (antwort == plat::vbYes) {
                for (const QVariant &id : einzeln)
                    Hauptdatenbank.execute(QStringLiteral("UPDATE tblBelegung SET Gelöscht = ? WHERE ID = ?"),
                                           {true, id});
                if (fenster)
                    fenster->Aktualisieren();
            } else {
                result = true;
            }
        }

        const QList<QVariant> imBlock = angebote(tag, true);
        if (!imBlock.isEmpty()) {
            const int antwort = plat::msgBox(
                QStringLiteral("Es gibt noch Angebote, deren Anfangsdatum vor dem ") + anzeige +
                    QStringLiteral(" beginnen und zu ") +
                    QStringLiteral("einer Blockbuchung gehören. Wählen Sie 'Ja', wenn diese Angebote endgültig "
                                   "gelöscht werden sollen,") +
                    QStringLiteral(" wählen Sie 'Nein', wenn die Angebote per Hand bearbeitet werden sollen."),
                plat::vbYesNo + plat::vbCritical, kTitel);
            if (antwort == plat::vbYes) {
                const int ok = plat::msgBox(QStringLiteral("Achtung. Dieser Vorgang löscht ") +
                                                QString::number(imBlock.size()) +
                                                QStringLiteral(" Angebote, die zu einer Blockbuchung gehören.") +
                                                QStringLiteral(" Möchten Sie fortfahren?"),
                                            plat::vbOKCancel + plat::vbCritical, kTitel);
                if (ok == plat::vbOK) {
                    for (const QVariant &id : imBlock)
                        Hauptdatenbank.execute(QStringLiteral("DELETE FROM tblBelegung WHERE ID = ?"), {id});
                    if (fenster)
                        fenster->Aktualisieren();
                }
            } else {
                result = true;
            }
        }
    } catch (const plat::VbError &e) {
        plat::msgBox(e.description(), plat::vbInformation, FensterTitel);
    }
    return result;
}

} // namespace stavenor
