// The hand-over to the block-booking program and the watch while it runs.
#include "main/reservation/blockuebergabe.h"

#include "main/reservation/belegungschreiben.h"
#include "main/reservation/frmreservierung.h"
#include "main/reservation/reservierungsfenster.h"
#include "main/startup/einstellungswerte.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/fenstersuchen.h"
#include "main/startup/installation.h"
#include "main/startup/objmwst.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/programidentity.h"
#include "platform/core/twips.h"
#include "platform/core/vbdate.h"
#include "platform/core/vbformat.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"
#include "platform/ipc/programstarter.h"

#include <QDate>

namespace stavenor {

namespace {

using plat::statecolor::ButtonFace;
using plat::statecolor::Green;
using plat::statecolor::Salmon;

QString betrag(const QVariant &v)
{
    return v.isNull() ? QStringLiteral("0,00") : plat::Format(plat::CDbl(v), QStringLiteral("###,##0.00"));
}

} // namespace

Blockuebergabe::Blockuebergabe(ReservierungsFenster &fenster) : f_(fenster)
{
    timeBlock.setInterval(300);
    timerKontrolle.setInterval(1000);
    f_.Tor().connectTimer(&timeBlock, [this] { timeBlock_Timer(); });
    f_.Tor().connectTimer(&timerKontrolle, [this] { timerKontrolle_Timer(); });
    plat::onClick(c("cmdBlockbuchung"), [this] { cmdBlockbuchung_Click(); });
    plat::onClick(c("cmdBemBlock"), [this] { cmdBemBlock_Click(); });
}

QWidget *Blockuebergabe::c(const char *name) const
{
    QWidget *w = f_.Steuerelement(QString::fromUtf8(name));
    if (!w)
        throw plat::VbError(730, QStringLiteral("Steuerelement nicht gefunden: %1").arg(QString::fromUtf8(name)));
    return w;
}

QString Blockuebergabe::text(const char *name) const { return plat::text(c(name)); }

void Blockuebergabe::setzeText(const char *name, const QString &wert) { plat::setText(c(name), wert); }

void Blockuebergabe::cmdBlockbuchung_Click()
{
    try {
        c("cmdBlockbuchung")->setEnabled(false);
        InWarteposition = false;
        f_.KürzelVorschlagen();
        const bool gespeichert = c("cmdReservieren")->isEnabled() ? f_.Reserv() : true;
        if (!gespeichert && text("cmdAbgerechnet") != QLatin1String("Abgerechnet")) {
            plat::msgBox(QStringLiteral("Die Reservierung konnte nicht gespeichert werden"), plat::vbOKOnly,
                         QStringLiteral("Speicherkontrolle"));
            c("cmdBlockbuchung")->setEnabled(true);
            return;
        }
        f_.NeueReservierung = false;
        BlockbuchungMerken();
        FensterSuchen(false, QStringLiteral("Blockbuchung"));
        f_.EreignisseAbarbeiten();
        timeBlock.start();
        f_.EreignisseAbarbeiten();

        const QString datum = text("fldBis").isEmpty() ? plat::Format(QDate::currentDate(), QStringLiteral("dd.mm.yyyy"))
                                                       : text("fldBis");
        const double satz = objMwSt().MwSTSSatztandardVonDatum(datum);
        if (satz != 0)
            Hauptdatenbank.execute(QStringLiteral("UPDATE tblParameter SET F1 = ? WHERE Satz = 'MWST'"),
                                   {plat::CStr(satz)});

        BeispieldateiWeitergeben();
        qint64 prozess = 0;
        plat::ipc::startProgramFile(plat::programFolder() + QStringLiteral("\\") + DateiBlockbuchung, text("fldID"),
                                    &prozess);
        wache_.gestartet(prozess);
        AktualisierenAngefordert = 1;
        BlockbuchungKontrolle(true);
        c("cmdBlockbuchung")->setEnabled(true);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void Blockuebergabe::BlockbuchungMerken()
{
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT Satz, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10 FROM tblParameter WHERE Satz = 'BlockBuchung'"));
    if (rs.eof()) {
        rs.addNew();
        rs.setValue(QStringLiteral("Satz"), QStringLiteral("BlockBuchung"));
    } else {
        rs.edit();
    }
    rs.setValue(QStringLiteral("F1"), text("fldID"));
    rs.update();
}

void Blockuebergabe::BlockbuchungKontrolle(bool Endgültig)
{
    try {
        f_.EreignisseAbarbeiten();
        if (plat::Val(text("fldID")) != 0) {
            const qint32 id = plat::CLng(plat::Val(text("fldID")));
            plat::db::Recordset block = Hauptdatenbank.openRecordset(
                QStringLiteral("SELECT IDBelegung FROM tbBlockbuchung WHERE IDBelegung = ?"), {id});
            plat::setBackColor(c("cmdBlockbuchung"), block.eof() ? ButtonFace : Green);
            c("cmdBemBlock")->setEnabled(!block.eof());
            plat::db::Recordset rs =
                Hauptdatenbank.openRecordset(QStringLiteral("SELECT * FROM tblBelegung WHERE ID = ?"), {id});
            if (rs.eof()) {
                // The block-booking program deleted the reservation.
                timeBlock.stop();
                timerKontrolle.stop();
                f_.OhneFragenSchließen();
                return;
            }
            const bool checked = !rs.value(QStringLiteral("Checked")).isNull() && rs.value(QStringLiteral("Checked")).toBool();
            setzeText("lbChecked", checked ? QStringLiteral("&Checked in") : QStringLiteral("&Checked out"));
            plat::setBackColor(c("lbChecked"), checked ? Green : Salmon);
            plat::setBackColor(c("cmdHeute"), checked ? Green : Salmon);
            // The stored values are shown; an edit of another field keeps
            // its mark.
            const QString änderung = text("Änderung");
            setzeText("cboTarif", betrag(rs.value(QStringLiteral("PreisProNacht"))));
            setzeText("fldPreis", betrag(rs.value(QStringLiteral("Preis"))));
            const QVariant fix = rs.value(QStringLiteral("Fix"));
            plat::setCheckValue(c("chFix"), !fix.isNull() && fix.toBool() ? 1 : 0);
            setzeText("Änderung", änderung);
        }
        if (!Endgültig && !wache_.vorhanden()) {
            timeBlock.stop();
            timerKontrolle.start();
        }
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void Blockuebergabe::timeBlock_Timer() { BlockbuchungKontrolle(false); }

void Blockuebergabe::timerKontrolle_Timer()
{
    BlockbuchungKontrolle(true);
    timerKontrolle.stop();
}

void Blockuebergabe::cmdBemBlock_Click()
{
    try {
        const QString bemerkung = text("fldInfo");
        if (text("fldID").isEmpty())
            return;
        // One statement over both data files: every reservation of the
        // shown one's block.
        Hauptdatenbank.execute(QStringLiteral("UPDATE tblBelegung SET Info = ? WHERE ") + BlockmitgliederBedingung(),
                               {bemerkung.isEmpty() ? QVariant() : QVariant(bemerkung),
                                plat::CLng(plat::Val(text("fldID")))});
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

} // namespace stavenor
