// Reorganisation of old reservations and clean-up of orphaned rows.
#include "main/plan/reorganisation.h"

#include "main/reservation/belegungschreiben.h"

#include "main/startup/adressbenutzung.h"
#include "main/startup/datensicherung.h"
#include "main/startup/hauptfenster.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/twips.h"
#include "platform/db/recordset.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <optional>

namespace stavenor {

namespace {

const QChar kCR = QLatin1Char('\r');

struct Sanduhr {
    Sanduhr() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~Sanduhr() { QGuiApplication::restoreOverrideCursor(); }
};

QVariant zahl(const plat::db::Value &v)
{
    return v.isNull() ? QVariant() : v;
}

} // namespace

ReorganisationDienste ProgrammReorganisationDienste()
{
    ReorganisationDienste d;
    d.sichern = [] {
        const QString ordner = DatenSichern(QStringLiteral("Datenbank"), false);
        HauptdatenbankOeffnen(true);
        return ordner;
    };
    d.aktualisieren = [] {
        if (Hauptfenster *f = GeladenesHauptfenster())
            f->Aktualisieren();
    };
    d.adressenOhneBelegung = [] { AdressenOhneBelegung(); };
    d.jetzt = [] { return QDateTime::currentDateTime(); };
    return d;
}

int ReorganisationMonate(const QString &antwort)
{
    // VB's Val: leading digits with an optional decimal point; then CInt.
    QString s = antwort.trimmed();
    int i = 0;
    QString zahlText;
    bool punkt = false;
    for (; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c.isDigit())
            zahlText += c;
        else if (c == QLatin1Char('.') && !punkt) {
            punkt = true;
            zahlText += c;
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n'))
            continue; // Val passes over blanks, tabs and line feeds
        else
            break;
    }
    if (zahlText.isEmpty() || zahlText == QLatin1String("."))
        return 0;
    const double wert = zahlText.toDouble();
    if (wert > 32767.0)
        return 32767;
    return static_cast<int>(std::nearbyint(wert)); // half to even by the default rounding mode
}

QList<qint32> AlteReservierungen(plat::db::Database &db, int monate, const QDateTime &jetzt)
{
    // The month difference as year * 12 + month, computed on the row's
    // departure against the bound current month.
    const int jetztMonat = jetzt.date().year() * 12 + jetzt.date().month();
    plat::db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT ID, Bis FROM tblBelegung WHERE Bis IS NOT NULL ORDER BY ID"));
    QList<qint32> ids;
    for (; !rs.eof(); rs.moveNext()) {
        const plat::db::Value bis = rs.value(1);
        if (bis.isNull())
            continue;
        const QDate d = bis.toDateTime().date();
        if (!d.isValid())
            continue;
        if (jetztMonat - (d.year() * 12 + d.month()) >= monate)
            ids << rs.value(0).toInt();
    }
    return ids;
}

void VerwaisteDatenEntfernen(plat::db::Database &db)
{
    // What a stored document needs: its lines, the items they name and the
    // payments made on it.
    const QString belegt = QStringLiteral("NOT EXISTS (SELECT 1 FROM tblBelegung b WHERE b.ID = %1)");

    db.execute(QStringLiteral("DELETE FROM tbBlockbuchung WHERE IDBelegung IS NOT NULL AND ") +
               belegt.arg(QStringLiteral("tbBlockbuchung.IDBelegung")));
    db.execute(QStringLiteral("DELETE FROM tbRechnungen_zu_Posten WHERE IDBelegung IS NOT NULL AND IDBelegung <> 0 AND ") +
               belegt.arg(QStringLiteral("tbRechnungen_zu_Posten.IDBelegung")) + QStringLiteral(" AND NOT ") +
               GespeichertesDokument(QStringLiteral("tbRechnungen_zu_Posten.IDRechnung")));
    // Payments and items without a reservation (key 0) are not orphans.
    db.execute(QStringLiteral("DELETE FROM tbZahlung WHERE IdBelegung IS NOT NULL AND IdBelegung <> 0 AND ") +
               belegt.arg(QStringLiteral("tbZahlung.IdBelegung")) + QStringLiteral(" AND NOT ") +
               GespeichertesDokument(QStringLiteral("tbZahlung.IdRechnung")));
    db.execute(QStringLiteral("DELETE FROM WeitereGäste WHERE ID_Belegung IS NOT NULL AND ") +
               belegt.arg(QStringLiteral("WeitereGäste.ID_Belegung")));
    db.execute(QStringLiteral("DELETE FROM tbRePosten WHERE IDBelegung IS NOT NULL AND IDBelegung <> 0 AND ") +
               belegt.arg(QStringLiteral("tbRePosten.IDBelegung")) +
               QStringLiteral(" AND NOT ") + PostenEinesGespeichertenDokuments(QStringLiteral("tbRePosten.IDRePosten")));

    // Exact duplicates of one assignment.
    {
        plat::db::Recordset rs = db.openRecordset(
            QStringLiteral("SELECT rowid, IDBlockbuchung, IDBelegung FROM tbBlockbuchung ORDER BY IDBlockbuchung, IDBelegung"));
        QVariant letzterBlock = 0, letzteBelegung = 0;
        QVariantList weg;
        for (; !rs.eof(); rs.moveNext()) {
            const QVariant block = zahl(rs.value(1));
            const QVariant beleg = zahl(rs.value(2));
            if (!block.isNull() && !beleg.isNull() && block.toLongLong() == letzterBlock.toLongLong() &&
                beleg.toLongLong() == letzteBelegung.toLongLong()) {
                weg << rs.value(0);
                continue;
            }
            if (!block.isNull())
                letzterBlock = block;
            if (!beleg.isNull())
                letzteBelegung = beleg;
        }
        rs.close();
        for (const QVariant &r : weg)
            db.execute(QStringLiteral("DELETE FROM tbBlockbuchung WHERE rowid = ?"), {r});
    }

    // Every reservation in at most one block booking: its oldest rows go
    // (also one without a block) until one block is left. Rows without a
    // reservation cannot be told apart by it and are left alone.
    for (;;) {
        plat::db::Recordset gruppen = db.openRecordset(QStringLiteral(
            "SELECT IDBelegung, COUNT(IDBlockbuchung) AS n FROM tbBlockbuchung WHERE IDBelegung IS NOT NULL "
            "GROUP BY IDBelegung HAVING COUNT(IDBlockbuchung) > 1 ORDER BY IDBelegung, COUNT(IDBlockbuchung)"));
        if (gruppen.eof())
            break;
        const QVariant id = gruppen.value(0);
        gruppen.close();
        plat::db::Recordset zeilen = db.openRecordset(
            QStringLiteral("SELECT rowid FROM tbBlockbuchung WHERE IDBelegung = ? "
                           "ORDER BY WannAngelegt IS NOT NULL, WannAngelegt, rowid"),
            {id});
        const QVariant älteste = zeilen.value(0);
        zeilen.close();
        db.execute(QStringLiteral("DELETE FROM tbBlockbuchung WHERE rowid = ?"), {älteste});
    }
}

namespace {

// In one short transaction: deletes the reservations that match now when
// their number is still the one shown (`ids`); otherwise rolls back, deletes
// nothing and returns false, with `ids` then holding the new list.
bool LöschenWennUnverändert(plat::db::Database &db, QList<qint32> &ids, int monate, const QDateTime &jetzt)
{
    db.beginTrans();
    try {
        const QList<qint32> jetztPassend = AlteReservierungen(db, monate, jetzt);
        if (jetztPassend.size() != ids.size()) {
            db.rollback();
            ids = jetztPassend;
            return false;
        }
        for (qint32 id : jetztPassend)
            db.execute(QStringLiteral("DELETE FROM tblBelegung WHERE ID = ?"), {id});
        db.commitTrans();
        ids = jetztPassend;
        return true;
    } catch (...) {
        if (db.inTransaction())
            db.rollback();
        throw;
    }
}

} // namespace

void Reorganisation(const ReorganisationDienste &dienste)
{
    try {
        QPoint lage;
        if (QScreen *s = QGuiApplication::primaryScreen()) {
            // A quarter of the screen from the left and from the top, in twips.
            const QSize g = s->size();
            lage = QPoint(plat::pixelsToTwips(g.width()) / 4, plat::pixelsToTwips(g.height()) / 4);
        }
        const QString antwort = plat::inputBox(
            QStringLiteral("Welche Reservierungen sollen gelöscht werden?") + kCR + QStringLiteral("(Älter als x Monate):"),
            QStringLiteral("Löschen von alten Reservierungen"), QStringLiteral("6"), lage);
        const int monate = ReorganisationMonate(antwort);

        if (monate > 0) {
            // Once the backup starts, the hourglass stays until the plan's refresh.
            std::optional<Sanduhr> sanduhr;
            bool weiter = false;
            const int sichern = plat::msgBox(QStringLiteral("Dieser Vorgang ändert Reservierungsdaten.") + kCR +
                                                 QStringLiteral("Soll eine Datensicherung durchgeführt werden?"),
                                             plat::vbYesNoCancel + plat::vbQuestion);
            if (sichern == plat::vbNo) {
                weiter = true;
            } else if (sichern == plat::vbYes) {
                sanduhr.emplace();
                const QString ordner = dienste.sichern ? dienste.sichern() : QString();
                if (!ordner.isEmpty() && ordner != QLatin1String("Zugriff")) {
                    plat::msgBox(QStringLiteral("Die Daten wurden in folgendes Verzeichnis gesichert: ") + ordner);
                    weiter = true;
                } else {
                    weiter = plat::msgBox(QStringLiteral("Die Datensicherung konnte nicht durchgeführt werden. "
                                                         "Möchten Sie den Vorgang trotzdem fortsetzen?"),
                                          plat::vbYesNo + plat::vbQuestion, QStringLiteral("Datenpflege")) == plat::vbYes;
                }
            }

            if (weiter &&
                plat::msgBox(QStringLiteral("Es werden nun alle Reservierungen und dazugehörige Daten gelöscht, die älter als ") +
                                 QString::number(monate) + QStringLiteral(" Monate sind. Fortfahren?"),
                             plat::vbYesNo + plat::vbQuestion + plat::vbDefaultButton2, FensterTitel) == plat::vbYes) {
                const QDateTime jetzt = dienste.jetzt ? dienste.jetzt() : QDateTime::currentDateTime();
                QList<qint32> ids = AlteReservierungen(Hauptdatenbank, monate, jetzt);
                for (;;) {
                    const int ok = plat::msgBox(QStringLiteral("Es werden ") + QString::number(ids.size()) +
                                                    QStringLiteral(" Datensätze gelöscht. Vorgang fortsetzen?"),
                                                plat::vbOKCancel + plat::vbQuestion + plat::vbDefaultButton2,
                                                QStringLiteral("Datenpflege"));
                    if (ok != plat::vbOK)
                        break;
                    if (LöschenWennUnverändert(Hauptdatenbank, ids, monate, jetzt)) {
                        if (dienste.adressenOhneBelegung)
                            dienste.adressenOhneBelegung();
                        plat::msgBox(QStringLiteral("Vorgang abgeschlossen"), plat::vbInformation, FensterTitel);
                        break;
                    }
                }
            }
            if (dienste.aktualisieren)
                dienste.aktualisieren();
            sanduhr.reset();
        }
        VerwaisteDatenEntfernen(Hauptdatenbank);
    } catch (const plat::VbError &e) {
        if (Hauptdatenbank.isOpen() && Hauptdatenbank.inTransaction())
            Hauptdatenbank.rollback();
        plat::msgBox(e.description(), plat::vbOKOnly, FensterTitel);
    } catch (const std::exception &e) {
        if (Hauptdatenbank.isOpen() && Hauptdatenbank.inTransaction())
            Hauptdatenbank.rollback();
        plat::msgBox(QString::fromUtf8(e.what()), plat::vbOKOnly, FensterTitel);
    }
}

} // namespace stavenor
