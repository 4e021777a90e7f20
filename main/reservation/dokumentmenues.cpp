// The reservation dialog's document menus.
#include "main/reservation/dokumentmenues.h"

#include "main/guests/clsadresse.h"
#include "main/guests/weiteredokumente.h"
#include "main/reservation/reservierungsfenster.h"
#include "main/reservation/reservierungsrahmen.h"
#include "main/startup/clspfade.h"
#include "main/startup/dateiexistiert.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/kontofenster.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/programidentity.h"
#include "platform/core/vbnumber.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/datacombo.h"
#include "platform/gui/printer.h"
#include "platform/ipc/programstarter.h"
#include "platform/word/names.h"

#include <QAction>
#include <QApplication>

namespace stavenor {

namespace {

constexpr qint32 kWeiß = 0xFFFFFF;

} // namespace

Dokumentmenues::Dokumentmenues(ReservierungsFenster &fenster) : f_(fenster)
{
    const auto verbinden = [this](const char *name, std::function<void()> handler, int index = -1) {
        QObject::connect(f_.Menüeintrag(QString::fromUtf8(name), index), &QAction::triggered, &f_, handler);
    };
    for (int k = 6; k <= 10; ++k)
        verbinden("mnuDok", [this, k] { mnuDok_Click(k); }, k);
    verbinden("mnuPfade", [this] { mnuPfade_Click(); });
    verbinden("mnuVorhRechnung", [this] { mnuVorhRechnung_Click(); });
    verbinden("mnuVorhBest", [this] { mnuVorhBest_Click(); });
    verbinden("mnuvorhAngebot", [this] { mnuvorhAngebot_Click(); });
    verbinden("mnuRechnungAdr", [this] { mnuRechnungAdr_Click(); });
    verbinden("mnuRechnungsadresse", [this] { mnuRechnungsadresse_Click(); });
    verbinden("mnuResDrucken", [this] { mnuResDrucken_Click(); });
    verbinden("mnuStatus", [this] { mnuStatus_Click(); });
}

std::function<void()> &Dokumentmenues::VorDemDrucken()
{
    static std::function<void()> f;
    return f;
}

QWidget *Dokumentmenues::c(const char *name) const
{
    return RahmenSteuerelement(f_, name);
}

QString Dokumentmenues::text(const char *name) const
{
    return plat::text(c(name));
}

// --- Further documents ----------------------------------------------------------

void Dokumentmenues::mnuDok_Click(int Index)
{
    try {
        WeiteresDokumentÖffnen(objPfade.strPfad(Index), objPfade.bExport(Index) == QLatin1String("Ja"),
                               [this] { return plat::CLng(QVariant(text("txtIDadresse"))); });
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void Dokumentmenues::mnuPfade_Click()
{
    try {
        const QString antwort = plat::inputBox(
            QStringLiteral("Für welchen Eintrag möchten Sie den Pfad festlegen. Wählen Sie 1 für den ersten Eintrag, 2 "
                           "für ") +
                QStringLiteral(" den zweiten Eintrag usw."),
            QStringLiteral("Weitere Dokumente öffnen"), QStringLiteral("1"));
        const double wert = plat::Val(antwort);
        if (!(wert > 0 && wert < 6))
            return;
        // The answer itself plus 5: a text with more than the number is a
        // conversion error.
        const int k = plat::CInt(plat::CDbl(QVariant(antwort)) + 5);
        if (WeiteresDokumentFestlegen(objPfade, k))
            f_.DokumentMenüAktualisieren();
    } catch (const plat::VbError &e) {
        if (e.number() != plat::err::CancelPressed)
            FehlerMelden(e);
    }
}

// --- Stored documents -----------------------------------------------------------------

void Dokumentmenues::gespeichertesDokument(const QString &ordner, const QString &fehlt)
{
    const QString kürzel = text("fldKürzel");
    if (kürzel.isEmpty())
        return;
    const QString pfad = plat::word::storedDocumentPath(plat::programFolder() + QLatin1Char('/') + ordner, kürzel);
    if (DateiExistiert(pfad))
        plat::ipc::openDocumentOrTell(pfad);
    else
        plat::msgBox(fehlt, plat::vbOKOnly, FensterTitel);
}

void Dokumentmenues::mnuVorhRechnung_Click()
{
    gespeichertesDokument(QStringLiteral("Rechnungen"),
                          QStringLiteral("Auf diesem Computer ist keine Rechnung mit dieser Kurzinfo gespeichert."));
}

void Dokumentmenues::mnuVorhBest_Click()
{
    gespeichertesDokument(QStringLiteral("Bestätigungen"),
                          QStringLiteral("Auf diesem Computer ist keine Reservierung mit dieser Kurzinfo gspeichert."));
}

void Dokumentmenues::mnuvorhAngebot_Click()
{
    gespeichertesDokument(QStringLiteral("Angebote"),
                          QStringLiteral("Auf diesem Computer ist kein Angebot mit dieser Kurzinfo gespeichert."));
}

// --- Account overviews -----------------------------------------------------------------

void Dokumentmenues::kontoÖffnen(const char *adressfeld, const QString &fehlt)
{
    try {
        frmZahlungAdr &konto = frmZahlungAdr::Instanz();
        konto.IDBelegung = plat::Val(text("fldID")) != 0 ? plat::CLng(QVariant(text("fldID"))) : 0;
        const QVariant gebunden = qobject_cast<plat::DataCombo *>(c(adressfeld))->boundText();
        const double adresse = plat::Val(gebunden.isNull() ? QString() : gebunden.toString());
        if (adresse != 0) {
            konto.IDAdresse = plat::CLng(adresse);
            QApplication::processEvents();
            konto.ZeigenModal();
        } else {
            plat::msgBox(fehlt, plat::vbOKOnly + plat::vbInformation, FensterTitel);
        }
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void Dokumentmenues::mnuRechnungAdr_Click()
{
    kontoÖffnen("cboGastNeu", QStringLiteral("Wählen Sie einen Eintrag im Feld 'Nachname'."));
}

void Dokumentmenues::mnuRechnungsadresse_Click()
{
    kontoÖffnen("cboAdrRechnung", QStringLiteral("Wählen Sie einen Eintrag im Feld 'Rechnungsadresse'."));
}

// --- Print and correction ---------------------------------------------------------------

void Dokumentmenues::mnuResDrucken_Click()
{
    try {
        plat::setBackColor(&f_, kWeiß);
        if (VorDemDrucken())
            VorDemDrucken()();
        plat::Printer &drucker = plat::printer();
        drucker.printWidget(&f_);
        drucker.endDoc();
    } catch (const plat::VbError &e) {
        plat::printer().killDoc();
        FehlerMelden(e);
    }
    plat::setBackColor(&f_, plat::statecolor::ButtonFace);
}

void Dokumentmenues::mnuStatus_Click()
{
    try {
        const QVariant gebunden = qobject_cast<plat::DataCombo *>(c("cboGastNeu"))->boundText();
        const double gast = plat::Val(gebunden.isNull() ? QString() : gebunden.toString());
        clsADresse adressen;
        if (gast != 0) {
            adressen.AlteReservierungenAendern(plat::CLng(gast));
            f_.BezahltAnzeigen();
        } else {
            adressen.AlteReservierungenAendern(0);
        }
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

} // namespace stavenor
