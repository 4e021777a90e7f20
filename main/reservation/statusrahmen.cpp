// The reservation dialog's booking type, check-in state, waiting position
// and deletion.
#include "main/reservation/belegungschreiben.h"
#include "main/reservation/frmreservierung.h"
#include "main/reservation/preisregeln.h"
#include "main/reservation/reservierungsfenster.h"
#include "main/reservation/reservierungsrahmen.h"
#include "main/startup/adressbenutzung.h"
#include "main/startup/datumpruefen.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/programmwerte.h"
#include "common/gebuchtezahlungen.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/heute.h"
#include "platform/core/vbdate.h"
#include "platform/core/vbformat.h"
#include "platform/core/vbnumber.h"
#include "platform/gui/controlevents.h"

#include <QAbstractButton>
#include <QWidget>

namespace stavenor {

namespace {

using plat::statecolor::ButtonFace;
using plat::statecolor::Green;
using plat::statecolor::Salmon;

const QString kAbgerechnet = QStringLiteral("Diese Reservierung wurde bereits abgerechnet.");
const QString kZahlungenGebucht = QStringLiteral(
    "Auf diese Reservierung sind Zahlungen gebucht. Löschen Sie zuerst die Zahlungen oder buchen Sie sie auf eine "
    "andere Reservierung um; erst dann kann die Reservierung gelöscht werden.");
const QString kGleichgesetzt = QStringLiteral(
    "Das Anfangs- und Enddatum würde durch diesen Vorgang gleichgesetzt. Bitte korrigieren Sie den Eintrag.");

// A date text as "dd.mm.yy" for the comparisons of the check-in; a text
// that is no date stays as it is.
QString kurz(QString text)
{
    if (!DatumPrüfen(text))
        return text;
    return plat::Format(plat::CDate(text), QStringLiteral("dd.mm.yy"));
}

} // namespace

int GastzahlAusName(const QString &name)
{
    static const struct {
        const char *wort;
        int gäste;
    } wörter[] = {{"eins", 1},  {"eine", 1},   {"zwei", 2},  {"drei", 3},  {"vier", 4}, {"fünf", 5},
                  {"sechs", 6}, {"sieben", 7}, {"acht", 8},  {"neun", 9},  {"zehn", 10}, {"elf", 11},
                  {"zwölf", 12}, {"13", 13},   {"14", 14},   {"15", 15},   {"16", 16},  {"17", 17},
                  {"18", 18},   {"19", 19},    {"20", 20}};
    const QString klein = name.toLower();
    for (const auto &w : wörter)
        if (klein == QString::fromUtf8(w.wort))
            return w.gäste;
    return 0;
}

Statusrahmen::Statusrahmen(ReservierungsFenster &fenster) : f_(fenster)
{
    QWidget *art = c("cboArt");
    plat::onClick(art, [this] { artKlick(true); });
    plat::onKeyUp(art, [this](int &, int) { artKlick(false); });
    plat::onLostFocus(art, [this] { GastzahlAusBelegungsart(); });

    plat::onClick(c("lbChecked"), [this] { CheckedKlick(); });
    plat::onClick(c("cmdHeute"), [this] { HeuteKlick(); });
    plat::onClick(c("cmdWarten"), [this] { WartenKlick(); });
    plat::onClick(c("cmdLöschen"), [this] { LöschenKlick(); });
    c("fldCheckDatum")->setToolTip(QStringLiteral("Ändert das Reservierungsdatum beim Aus- bzw. Einchecken."));

    QWidget *hilfe = c("sspHilfe");
    plat::setHelpLine(c("lbChecked"), hilfe,
                      QStringLiteral("Verändert den Status, ohne das Anfangsdatum oder Enddatum zu ändern."));
    plat::setHelpLine(c("fldCheckDatum"), hilfe,
                      QStringLiteral("Bei Änderung des Feldes und anschließender Statusänderung wird das Anfangs- bzw. "
                                     "Enddatum der Reservierung entsprechend geändert."));
    plat::setHelpLine(c("cmdHeute"), hilfe,
                      QStringLiteral("Verändert den Status und ändert das Anfangs- bzw. Enddatum der Reservierung auf "
                                     "heute."));
    plat::setHelpLine(c("cmdWarten"), hilfe, QStringLiteral("Verschiebt die Reservierung in eine Warteposition."));
    plat::onMouseDown(c("cmdWarten"), [this](int, int, double, double) {
        setzeText("sspHilfe", QStringLiteral("Verschiebt die aktuelle Reservierung in die Warteposition."));
    });
    plat::setHelpLine(c("cmdLöschen"), hilfe, QStringLiteral("Löscht die Reservierung endgültig."));
}

QWidget *Statusrahmen::c(const char *name) const
{
    return RahmenSteuerelement(f_, name);
}

QString Statusrahmen::text(const char *name) const
{
    return plat::text(c(name));
}

void Statusrahmen::setzeText(const char *name, const QString &wert)
{
    plat::setText(c(name), wert);
}

qint32 Statusrahmen::id() const
{
    return plat::CLng(plat::Val(text("fldID")));
}

// --- The booking type ----------------------------------------------------------------

void Statusrahmen::artKlick(bool mitGastzahl)
{
    try {
        const bool angebot = text("cboArt") == QLatin1String("Angebot");
        if (angebot) {
            setzeText("cmdBestVorschau", QStringLiteral("Angebot (ein&f.)"));
            setzeText("cmdRechnung", QStringLiteral("&Angebot"));
        } else if (!text("fldZimmer").isEmpty()) {
            setzeText("cmdBestVorschau", QStringLiteral("Bestätigung (ein&f.)"));
            setzeText("cmdRechnung", QStringLiteral("Bestätigung/ &Rechnung"));
            c("cmdAnmeldung")->setEnabled(true);
        } else {
            setzeText("cmdBestVorschau", QStringLiteral("Angebot (ein&f.)"));
            setzeText("cmdRechnung", QStringLiteral("&Angebot"));
            c("cmdAnmeldung")->setEnabled(false);
        }
        if (!mitGastzahl)
            return;
        if (plat::checkValue(c("chFix")) == 0)
            GastzahlAusBelegungsart();
        f_.ÄnderungSetzen(QStringLiteral("Ja"));
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void Statusrahmen::GastzahlAusBelegungsart()
{
    try {
        const int gäste = GastzahlAusName(text("cboArt"));
        if (gäste != 0)
            setzeText("fldAnzahlGäste", QString::number(gäste));
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

// --- Check-in and check-out ----------------------------------------------------------

void Statusrahmen::CheckedSpeichern(const QString &wert)
{
    const qint32 belegung = id();
    if (belegung == 0)
        return;
    Hauptdatenbank.execute(QStringLiteral("UPDATE tblBelegung SET Checked = ? WHERE ID = ?"),
                           {wert == QLatin1String("true"), belegung});
}

void Statusrahmen::CheckedKlick()
{
    try {
        QString von = text("fldVon");
        QString bis = text("fldBis");
        QString kurzVon;
        QString kurzBis;
        if (DatumPrüfen(von) && DatumPrüfen(bis)) {
            kurzVon = kurz(von);
            kurzBis = kurz(bis);
        }
        if (text("cboArt") == QLatin1String("Angebot")) {
            plat::msgBox(QStringLiteral("Bitte ändern Sie zunächst das Feld ") + text("lbArt") + QLatin1Char('.'),
                         plat::vbOKOnly, QStringLiteral("Angebot/Status"));
            c("cboArt")->setFocus();
            return;
        }
        QWidget *knopf = c("lbChecked");
        if (plat::backColor(knopf) != Green) {
            if (kurz(text("fldCheckDatum")) == kurzBis) {
                plat::msgBox(kGleichgesetzt, plat::vbOKOnly, FensterTitel);
                setzeText("fldCheckDatum", text("fldVon"));
                return;
            }
            CheckedSpeichern(QStringLiteral("true"));
            setzeText("lbChecked", QStringLiteral("&Checked in"));
            plat::setBackColor(knopf, Green);
            setzeText("fldVon", text("fldCheckDatum"));
            setzeText("fldCheckDatum", text("fldBis"));
            plat::setBackColor(c("cmdHeute"), Green);
        } else {
            if (kurz(text("fldCheckDatum")) == kurzVon) {
                plat::msgBox(kGleichgesetzt, plat::vbOKOnly, FensterTitel);
                setzeText("fldCheckDatum", text("fldBis"));
                return;
            }
            setzeText("lbChecked", QStringLiteral("&Checked out"));
            plat::setBackColor(knopf, Salmon);
            setzeText("fldBis", text("fldCheckDatum"));
            setzeText("fldCheckDatum", text("fldVon"));
            plat::setBackColor(c("cmdHeute"), Salmon);
            CheckedSpeichern(QStringLiteral("false"));
            if (plat::backColor(c("cmdBezahlt")) != Green &&
                plat::msgBox(QStringLiteral("Rechnung jetzt drucken?"), plat::vbYesNo, QStringLiteral("check out")) ==
                    plat::vbYes)
                plat::press(qobject_cast<QAbstractButton *>(c("cmdRechnung")));
        }
        if (FührendeZahl(text("cboTarif")) != 0)
            f_.Preise().subSetPreis();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void Statusrahmen::HeuteKlick()
{
    try {
        if (plat::backColor(c("cmdAbgerechnet")) == Green) {
            plat::msgBox(QStringLiteral("Diese Reservierung wurde bereits abgerechnet. Sie können das Datum nicht mehr "
                                        "ändern, ohne die Rechnung zu stornieren."),
                         plat::vbOKOnly, FensterTitel);
            return;
        }
        setzeText("fldCheckDatum", plat::Format(plat::Heute(), QStringLiteral("dd.mm.yyyy")));
        CheckedKlick();
        if (FührendeZahl(text("cboTarif")) != 0)
            f_.Preise().subSetPreis();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

// --- Waiting position and deletion -----------------------------------------------------

void Statusrahmen::WartenKlick()
{
    QWidget *knopf = c("cmdWarten");
    knopf->setEnabled(false);
    try {
        if (plat::backColor(c("cmdAbgerechnet")) == Green) {
            plat::msgBox(kAbgerechnet, plat::vbOKOnly, FensterTitel);
        } else if (plat::backColor(c("lbChecked")) == Green) {
            plat::msgBox(QStringLiteral("Der Gast ist bereits eingecheckt. Die Reservierung kann dewegen nicht in die "
                                        "Warteposition verschoben werden."),
                         plat::vbOKOnly, FensterTitel);
        } else {
            InWarteposition = true;
            const bool gespeichert = f_.Reserv();
            if (gespeichert) {
                f_.EreignisseAbarbeiten();
                f_.ÄnderungSetzen(QStringLiteral("Nein"));
                f_.AdressÄnderungSetzen(QStringLiteral("Nein"));
            }
            InWarteposition = false;
        }
    } catch (const plat::VbError &e) {
        InWarteposition = false;
        FehlerMelden(e);
        return;
    }
    knopf->setEnabled(true);
}

void Statusrahmen::LöschenKlick()
{
    QWidget *knopf = c("cmdLöschen");
    knopf->setEnabled(false);
    try {
        if (plat::backColor(c("cmdAbgerechnet")) == Green) {
            plat::msgBox(kAbgerechnet, plat::vbOKOnly, FensterTitel);
            f_.ÄnderungSetzen(QStringLiteral("Nein"));
            knopf->setEnabled(true);
            return;
        }
        const qint32 belegung = id();
        if (belegung == 0) {
            knopf->setEnabled(true);
            return;
        }
        if (ZahlungenGebucht(Hauptdatenbank, belegung)) {
            plat::msgBox(kZahlungenGebucht, plat::vbOKOnly + plat::vbExclamation, FensterTitel);
            knopf->setEnabled(true);
            return;
        }
        if (plat::backColor(c("cmdBlockbuchung")) == Green) {
            if (plat::msgBox(QStringLiteral("Diese Reservierung gehört zu einer Blockbuchung. Soll sie aus der "
                                            "Blockbuchung herausgenommen werden?"),
                             plat::vbOKCancel, FensterTitel) != plat::vbOK) {
                f_.ÄnderungSetzen(QStringLiteral("Nein"));
                knopf->setEnabled(true);
                return;
            }
            Hauptdatenbank.execute(QStringLiteral("DELETE FROM tbBlockbuchung WHERE IDBelegung = ?"), {belegung});
            plat::setBackColor(c("cmdBlockbuchung"), ButtonFace);
            c("cmdBemBlock")->setEnabled(false);
        }
        if (plat::msgBox(QStringLiteral("Soll die aktuelle Reservierung gelöscht werden?"),
                         plat::vbYesNo + plat::vbQuestion, QStringLiteral("Reservierung")) != plat::vbYes) {
            knopf->setEnabled(true);
            return;
        }
        // The row, its items and its document lines go in one transaction;
        // the usage mark is released after it, outside the write lock.
        if (!BelegungLöschen(belegung)) {
            plat::msgBox(kZahlungenGebucht, plat::vbOKOnly + plat::vbExclamation, FensterTitel);
            knopf->setEnabled(true);
            return;
        }
        f_.EreignisseAbarbeiten();
        const qint32 gast = plat::CLng(plat::Val(f_.GastID().toString()));
        if (gast != 0)
            AdresseBenutztVon(gast, false);
        f_.ÄnderungSetzen(QStringLiteral("Nein"));
        f_.OhneFragenSchließen();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
        knopf->setEnabled(true);
    }
}

} // namespace stavenor
