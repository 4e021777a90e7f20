// Printing the plan: the labels of the print and the screen-copy job.
#include "main/plan/plandruck.h"

#include "main/startup/einstellungswerte.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"
#include "platform/gui/printer.h"

#include <QWidget>

#include <algorithm>

namespace stavenor {

std::vector<DruckReservierung> DruckReservierungenLesen(plat::db::Database &db, const QDate &start, int tage)
{
    const QDateTime von(start, QTime(0, 0));
    const QDateTime bis(start.addDays(tage), QTime(0, 0));
    plat::db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT Kürzel, Zimmernummer, Von, Gelöscht FROM tblBelegung WHERE (Von BETWEEN ? AND ?) OR (Bis BETWEEN ? AND ?)"),
        {von, bis, von, bis});
    std::vector<DruckReservierung> liste;
    for (; !rs.eof(); rs.moveNext()) {
        DruckReservierung r;
        r.Kürzel = rs.value(0).toString();
        r.Zimmernummer = rs.value(1).isNull() ? 0 : rs.value(1).toInt();
        r.Von = rs.value(2).toDateTime().date();
        r.Geparkt = rs.value(3).toBool();
        liste.push_back(r);
    }
    return liste;
}

std::vector<Druckbeschriftung> DruckbeschriftungenLegen(const PlanAnsicht &a, const std::vector<DruckReservierung> &liste,
                                                        const QDate &start)
{
    std::vector<Druckbeschriftung> ergebnis;
    if (a.Tage <= 0)
        return ergebnis;
    const int ersteZeile = std::max(1, int(plat::Val(a.Felder.txtZimmer1)));
    for (const DruckReservierung &r : liste) {
        if (int(ergebnis.size()) >= kDruckbeschriftungen)
            break;
        const int zeile = (r.Geparkt ? a.Zimmer + 1 : r.Zimmernummer) - ersteZeile + 1;
        if ((!r.Geparkt && r.Zimmernummer < 1) || zeile < 1 || !r.Von.isValid())
            continue;
        // The box of the first night (a stay fills the boxes dated from the
        // day after its arrival), kept within the shown days.
        const int tag = int(std::clamp<qint64>(start.daysTo(r.Von) + 1, 0, a.Tage - 1));
        const qint64 index = qint64(zeile - 1) * a.Tage + tag;
        if (index >= qint64(a.Zellen.size()) || !a.Zellen[size_t(index)].Sichtbar)
            continue;
        const Rechteck &box = a.Zellen[size_t(index)].Lage;
        ergebnis.push_back({r.Kürzel, box.Left, box.Top + (KästchenHöhe - kDruckbeschriftungHöhe) / 2});
    }
    return ergebnis;
}

bool PlanHardcopyDrucken(QWidget &fenster, const std::function<void()> &zeigen, const std::function<void()> &verbergen)
{
    bool gedruckt = false;
    if (zeigen)
        zeigen();
    try {
        plat::Printer &p = plat::printer();
        if (p.showPrinterDialog()) {
            p.printWidget(&fenster);
            p.endDoc();
            gedruckt = true;
        }
    } catch (const plat::VbError &e) {
        // The labels go all the same; the user learns why nothing came out.
        plat::printer().killDoc();
        plat::msgBox(QStringLiteral("Der Plan konnte nicht gedruckt werden.\n") + e.description(),
                     plat::vbOKOnly + plat::vbExclamation, FensterTitel);
    }
    if (verbergen)
        verbergen();
    return gedruckt;
}

} // namespace stavenor
