// Marking old reservations and their items billed.
#include "updater/reservierungen.h"

#include "common/abrechnungsmeldung.h"
#include "platform/core/dialogs.h"
#include "platform/core/vbnumber.h"
#include "platform/db/database.h"
#include "updater/fehlerfalle.h"

#include <QDateTime>

namespace feltrix {

void ReservierungenAbrechnen(const QString &pfadLokal, const QDate &heute)
{
    const QString frage =
        QStringLiteral("Das Update 2.0 des Radiridev arbeitet mit einer neu gestalteten Rechnungsverwaltung. An "
                       "dieser Stelle ist es sinnvoll, den Status alter Reservierungen auf 'abgerechnet' zu setzen, "
                       "damit die Kontrollanzeigen einwandfrei funktionieren. \rMöchten Sie die alten "
                       "Reservierungen jetzt auf 'abgerechnet' setzen?");
    if (plat::msgBox(frage, plat::vbOKCancel, QStringLiteral("Datenpflege")) != plat::vbOK)
        return;
    mitFalle(
        [&] {
            plat::db::Database db = plat::db::Database::open(pfadLokal, plat::db::passwordConnect());
            const QString antwort = plat::inputBox(
                QStringLiteral("Vorgang fortsetzen für Reservierungen, die älter sind als (Angabe in Tagen):"),
                QStringLiteral("Datenpflege"), QStringLiteral("30"));
            if (antwort.isEmpty())
                return;
            const QDateTime stichtag(heute.addDays(-qint64(plat::CLng(plat::Val(antwort)))), QTime(0, 0));
            const long long reservierungen =
                db.execute(QStringLiteral("UPDATE tblBelegung SET Abgerechnet = 1 WHERE Bis < ?"), {stichtag});
            const long long posten = db.execute(
                QStringLiteral("UPDATE tbRePosten SET AbgerechnetPo = 'Ja' "
                               "WHERE IDBelegung IN (SELECT ID FROM tblBelegung WHERE Von < ?)"),
                {stichtag});
            plat::msgBox(AbrechnungsKorrekturMeldung(reservierungen, posten), plat::vbInformation);
        },
        [](const Fehler &f) { plat::msgBox(f.beschreibung + QStringLiteral(", ") + QString::number(f.nummer)); });
}

} // namespace feltrix
