// The lists of a day as the front desk prints them: the reservation list
// window from the plan's search entry, the list data file the last list
// wrote, and the printed documents as LibreOffice renders them.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

namespace druckbild {
class Drucker;
}
namespace stavenor {
class SuchenFenster;
}

namespace frontdesk {

// A stay of the day as stored: its dates, its room's designation, its guest.
struct Aufenthalt {
    qint32 id = 0;
    QDate von;
    QDate bis;
    QString zimmer;
    QString nachname;
};

// The stay `id` as stored in the data file `dateiname`; id 0 when none.
Aufenthalt aufenthalt(const QString &dateiname, qint32 id);

// The list data file as the last list wrote it: the field names of line 1,
// the caption record and the reservation lines, each field found by its name.
struct Listendatei {
    QStringList namen;
    QStringList kopf;
    QList<QStringList> zeilen;

    static Listendatei lesen();
    QString feld(const QStringList &zeile, const char *name) const
    {
        return zeile.value(namen.indexOf(QString::fromUtf8(name)));
    }
    QList<qint32> ids() const
    {
        QList<qint32> l;
        for (const QStringList &z : zeilen)
            l << feld(z, "ID").toInt();
        return l;
    }
    // The line of reservation `id`; empty when the list does not hold it.
    QStringList zeile(qint32 id) const
    {
        for (const QStringList &z : zeilen)
            if (feld(z, "ID").toInt() == id)
                return z;
        return {};
    }
};

// The texts of the documents as LibreOffice prints them, converted in one run.
QStringList druckbilder(druckbild::Drucker &drucker, const QStringList &dokumente);

// The reservation list as the plan's search entry opens it, with `schritte`
// run while it is shown; closed afterwards.
void reservierungsliste(const std::function<void(stavenor::SuchenFenster &)> &schritte);

// Runs the entry `eintrag` of the reservation list's menus.
void wählen(stavenor::SuchenFenster &f, const char *eintrag);

} // namespace frontdesk
