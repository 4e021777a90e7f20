// The reservation context menu of the plan.
#include "main/plan/plankontextmenue.h"

#include "main/reservation/frmreservierung.h"
#include "main/plan/rechnungsobjekt.h"
#include "main/startup/einstellungswerte.h"
#include "main/startup/kontofenster.h"
#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsfenster.h"
#include "main/startup/zahlungsfenster.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/twips.h"
#include "platform/core/vbdate.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"

#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QWidget>

#include <memory>

namespace stavenor {

namespace {

qint32 zahl(const QString &text)
{
    return static_cast<qint32>(plat::Val(text));
}

void sanduhr()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void normalerZeiger()
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

// Whether an entry's trap also sets the normal pointer.
enum class Zeiger { Lassen, Normal };

// The entries' trap: the description with the information icon. The entries
// run inside the pop-up's own event loop, which no error may leave.
void mitFalle(const std::function<void()> &f, Zeiger zeiger = Zeiger::Lassen)
{
    try {
        f();
        return;
    } catch (const plat::VbError &e) {
        if (zeiger == Zeiger::Normal)
            normalerZeiger();
        plat::msgBox(e.description(), plat::vbInformation, FensterTitel);
    } catch (const std::exception &e) {
        if (zeiger == Zeiger::Normal)
            normalerZeiger();
        plat::msgBox(QString::fromUtf8(e.what()), plat::vbInformation, FensterTitel);
    }
}

void neuZeichnen(PlanKontext &k)
{
    if (k.neuZeichnen)
        k.neuZeichnen();
}

const PlanZelle *zelle(const PlanKontext &k, int index)
{
    if (!k.ansicht || index < 0 || index >= static_cast<int>(k.ansicht->PlanZellen.size()))
        return nullptr;
    return &k.ansicht->PlanZellen[static_cast<size_t>(index)];
}

} // namespace

bool AngebotOderWarteposition(qint32 id)
{
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT tblBelegung.ID FROM tblBelegung INNER JOIN tbBelegArten ON tblBelegung.Belegungsart = "
                       "tbBelegArten.BelegungsID WHERE (tblBelegung.ID = ? AND tblBelegung.Gelöscht <> 0) OR "
                       "(tblBelegung.ID = ? AND lower(tbBelegArten.BelegungsArt) = 'angebot')"),
        {id, id});
    return !rs.eof();
}

void CheckedSetzen(bool flag, qint32 id)
{
    Hauptdatenbank.execute(QStringLiteral("UPDATE tblBelegung SET Checked = ? WHERE ID = ?"), {flag, id});
}

void ReservierungÖffnen(PlanKontext &k, int index)
{
    NeueReservierung = false;
    frmReservierung &dialog = frmReservierung::Instanz();
    const PlanFelder &f = k.ansicht->Felder;
    if (f.txtIDZimmer == f.txtLetztesZimmer) {
        const PlanZelle *z = zelle(k, index);
        dialog.sUeberhang = z ? z->ResIDListe : QString();
        if (z && plat::IsDate(z->TagText))
            VorgabeVon = VorgabeBis = plat::CDate(z->TagText);
    } else {
        dialog.sUeberhang.clear();
    }
    dialog.IDAdresseVorgabe = 0;
    dialog.lnIdBelegung = zahl(f.txtIDBelegung);
    // A marking of a reservation being made ends with the dialog's opening.
    MarkierungAktiv = false;
    dialog.ZeigenModal();
    neuZeichnen(k);
    normalerZeiger();
}

void RechnungenÖffnen(qint32 id)
{
    if (id == 0)
        return;
    frmRechnungPo &fenster = frmRechnungPo::Instanz();
    fenster.IDBelegung = id;
    fenster.Ist_Angebot = AngebotOderWarteposition(id);
    fenster.Laden();
    QGuiApplication::processEvents();
    fenster.txtIDBelegungSetzen(QString::number(id));
    fenster.ZeigenModal();
}

KontextmenüAnzeige &KontextmenüAnzeigen()
{
    static KontextmenüAnzeige anzeige;
    return anzeige;
}

QMenu *KontextmenüErzeugen(PlanKontext &k, QWidget *eltern)
{
    auto *menü = new QMenu(QStringLiteral("KontReservierung"), eltern);
    menü->setObjectName(QStringLiteral("mnuKontRes"));
    auto eintrag = [&](const char *name, const char *text, std::function<void()> tun) {
        QAction *a = menü->addAction(QString::fromUtf8(text));
        a->setObjectName(QString::fromUtf8(name));
        if (tun)
            QObject::connect(a, &QAction::triggered, menü, std::move(tun));
        return a;
    };
    auto trenner = [&](const char *name) { menü->addSeparator()->setObjectName(QString::fromUtf8(name)); };
    PlanKontext *kp = &k;
    auto id = [kp] { return zahl(kp->ansicht->Felder.txtIDBelegung); };

    eintrag("mnKontuRes_Oeffnen", "&Reservierung öffnen",
            [kp] { mitFalle([&] { ReservierungÖffnen(*kp, zahl(kp->ansicht->Felder.txtAktIndex)); }); });
    trenner("mnuTeilung36");
    eintrag("mnuKontCheckIn", "Check &in", [kp, id] {
        mitFalle([&] {
            const qint32 i = id();
            if (AngebotOderWarteposition(i)) {
                plat::msgBox(QStringLiteral("Die Reservierung ist als Angebot gekennzeichnet, deshalb ist ein 'Check in' nicht möglich."),
                             plat::vbInformation, FensterTitel);
                return;
            }
            CheckedSetzen(true, i);
            neuZeichnen(*kp);
        }, Zeiger::Normal);
    });
    eintrag("mnuKontCheck_aus", "Check &out", [kp, id] {
        mitFalle([&] {
            const qint32 i = id();
            if (AngebotOderWarteposition(i)) {
                plat::msgBox(QStringLiteral("Die Reservierung ist als Angebot gekennzeichnet, deshalb ist ein 'Check out' nicht möglich."),
                             plat::vbInformation, FensterTitel);
                return;
            }
            CheckedSetzen(false, i);
            if (plat::msgBox(QStringLiteral("Rechnung schreiben?"), plat::vbYesNo, FensterTitel) == plat::vbYes)
                RechnungenÖffnen(i);
            neuZeichnen(*kp);
        }, Zeiger::Normal);
    });
    trenner("mnuTeilung35");
    eintrag("mnuKontRechnung", "R&echnungen", [id] { mitFalle([&] { RechnungenÖffnen(id()); }); });
    eintrag("mnuKontZahlungen", "&Zahlungen", [id] {
        mitFalle([&] {
            sanduhr();
            qint32 i = id();
            if (i != 0) {
                ZahlungIDListe = objRechnung().AlleBelegungenAufListen(i, 0);
                ZahlungMerker2 = true;
                ZahlungModus = QStringLiteral("IDBelegung");
                // The payment window is worked in with the normal pointer.
                normalerZeiger();
                ZahlungMerker1 = 0;
                frmZahlung::Instanz().IDBelegungbeiTeilzahlung = i;
                frmZahlung::Instanz().ZeigenModal();
            }
            normalerZeiger();
        }, Zeiger::Normal);
    });
    trenner("mnuTeilung34");
    auto konto = [kp, id](bool rechnung) {
        mitFalle([&] {
            const qint32 i = id();
            if (i == 0)
                return;
            frmZahlungAdr &f = frmZahlungAdr::Instanz();
            f.IDBelegung = i;
            f.IDAdresse = zahl(rechnung ? kp->ansicht->Felder.txtIdAdrRechnung : kp->ansicht->Felder.txtIDAdrReservierung);
            f.ZeigenModal();
        });
    };
    eintrag("mnuKontResAdresse", "&Übersicht für Reservierungsadresse", [konto] { konto(false); });
    eintrag("mnuKontAdrRechnung", "Übersicht für Rechnungs&adresse", [konto] { konto(true); });
    trenner("mnuTeilung33");
    eintrag("mnuKontStatus", "&Status anzeigen", [id] {
        mitFalle([&] {
            sanduhr();
            const bool offen = objRechnung().NochNichtBezahlt(id());
            plat::msgBox(offen ? QStringLiteral("Status: Offen") : QStringLiteral("Status: Bezahlt"));
            normalerZeiger();
        }, Zeiger::Normal);
    });
    eintrag("mnuAbbrechenKont", "A&bbrechen", nullptr);
    return menü;
}

void KontextReservierungZeigen(PlanKontext &k, int index)
{
    if (ReservierungOffen)
        return;
    const QString rechts = RechteMaustaste.toLower();
    if (rechts == QLatin1String("true") || rechts == QLatin1String("wahr")) {
        ReservierungÖffnen(k, index);
        ReservierungOffen = false;
        return;
    }
    const std::unique_ptr<QMenu> menü(KontextmenüErzeugen(k, k.fenster));
    auto aktion = [&menü](const char *name) { return menü->findChild<QAction *>(QString::fromUtf8(name)); };
    aktion("mnuKontAdrRechnung")->setEnabled(zahl(k.ansicht->Felder.txtIdAdrRechnung) != 0);
    aktion("mnuKontStatus")->setVisible(!ZahlstatusAnzeigen);
    const PlanZelle *z = zelle(k, zahl(k.ansicht->Felder.txtAktIndex));
    const bool angebot = z && z->IstAngebot;
    for (const char *n : {"mnuKontZahlungen", "mnuKontCheck_aus", "mnuKontCheckIn"})
        aktion(n)->setEnabled(!angebot);
    aktion("mnuKontRechnung")->setText(angebot ? QStringLiteral("A&ngebot") : QStringLiteral("R&echnungen"));

    const QPoint lage = k.kürzelLage + QPoint(plat::twipsToPixels(300), 0);
    if (KontextmenüAnzeigen()) {
        if (QAction *gewählt = KontextmenüAnzeigen()(*menü, lage); gewählt && gewählt->isEnabled())
            gewählt->trigger();
    } else {
        const QPoint global = k.fenster ? k.fenster->mapToGlobal(lage) : lage;
        menü->exec(global);
    }
    ReservierungOffen = false;
}

} // namespace stavenor
