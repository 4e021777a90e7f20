// The reservation dialog's period and room: the two date fields, the room
// combo with its two lists, the room-list option with its stored default and
// the small window frmZimmerauswahl.
#include "main/reservation/frmzimmerauswahl.h"
#include "main/reservation/preisregeln.h"
#include "main/reservation/reservierungsfenster.h"
#include "main/reservation/reservierungspeichern.h"
#include "main/reservation/reservierungsrahmen.h"
#include "main/startup/datumpruefen.h"
#include "main/startup/dokumentoptionen.h"
#include "main/startup/einstellungswerte.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/nachschlagen.h"
#include "main/startup/programmwerte.h"
#include "main/startup/zimmerliste.h"
#include "main/startup/zimmervorgaben.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/vbdate.h"
#include "platform/core/vbformat.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSignalBlocker>

namespace stavenor {

namespace {

using plat::statecolor::ButtonFace;
using plat::statecolor::Green;
using plat::statecolor::Salmon;

constexpr int kTastePlus = 43;
constexpr int kTasteMinus = 45;
constexpr int kTastePunkt = 46;
constexpr int kTasteRücktaste = 8;
constexpr int kTasteF2 = 113;

const QString kHilfeDatum = QStringLiteral("Das Datum kann mit Hilfe der Tasten '+' und '-' verändert werden.");

void sanduhr()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void normalerZeiger()
{
    QGuiApplication::restoreOverrideCursor();
}

// The room text without a trailing smoker suffix.
QString ohneSuffix(const QString &text)
{
    for (const QString &suffix : {QStringLiteral(" (Raucher)"), QStringLiteral(" (Nichtraucher)")})
        if (text.endsWith(suffix))
            return text.left(text.size() - suffix.size());
    return text;
}

} // namespace

Zeitraumrahmen::Zeitraumrahmen(ReservierungsFenster &fenster) : f_(fenster)
{
    QWidget *hilfe = c("sspHilfe");
    for (const bool von : {true, false}) {
        const char *name = von ? "fldVon" : "fldBis";
        QWidget *feld = c(name);
        plat::onChange(feld, [this, von] { datumGeändert(von); });
        plat::onKeyPress(feld, [this, name](int &k) { datumTaste(name, k); });
        plat::onGotFocus(feld, [this, von, feld] {
            if (auto *zeile = qobject_cast<QLineEdit *>(feld)) {
                const int anfang = zeile->cursorPosition();
                zeile->setSelection(anfang, int(zeile->text().size()) - anfang);
            }
            (von ? vonBeimFokus_ : bisBeimFokus_) = plat::text(feld);
        });
        plat::onValidate(feld, [this, name](bool &cancel) { datumPrüfen(name, cancel); });
        plat::onLostFocus(feld, [this, von] { datumVerlassen(von); });
        plat::setHelpLine(feld, hilfe, kHilfeDatum);
    }

    QComboBox *kombi = zimmer();
    plat::onClick(kombi, [this] { ZimmerKlick(); });
    plat::onChange(kombi, [this] { ZimmerKlick(); });
    plat::onKeyUp(kombi, [this](int &, int) { DokumentKnöpfeBeschriften(); });
    plat::onValidate(kombi, [this](bool &cancel) { zimmerPrüfen(cancel); });

    for (int i : {0, 1}) {
        QWidget *option = c("OptZiAuswahl1", i);
        plat::onClick(option, [this] { OptionKlick(); });
        plat::onKeyDown(option, [this](int &code, int) {
            if (code == kTasteF2)
                VorgabeFragen();
        });
        plat::onMouseUp(option, [this](int button, int, double, double) {
            if (button == plat::vbRightButton)
                VorgabeFragen();
        });
        plat::setHelpLine(option, hilfe,
                          QStringLiteral("Klicken Sie hier und drücken danach die Taste 'F2', um einzustellen, ob das "
                                         "Reservierungsformular beim Öffnen alle Zimmer oder nur alle freien Zimmer "
                                         "anzeigen soll."));
    }
    plat::setHelpLine(c("Frame3"), hilfe,
                      QStringLiteral("Drücken Sie die Taste 'F2', um einzustellen, ob das Reservierungsformular beim "
                                     "Öffnen alle Zimmer oder nur alle freien Zimmer anzeigen soll."));
    QObject::connect(f_.Menüeintrag(QStringLiteral("mnuEinstellungenZimmer")), &QAction::triggered, &f_,
                     [this] { ZimmerauswahlÖffnen(); });
}

QWidget *Zeitraumrahmen::c(const char *name, int index) const
{
    if (index < 0)
        return RahmenSteuerelement(f_, name);
    QWidget *w = f_.Steuerelement(QString::fromUtf8(name), index);
    if (!w)
        throw plat::VbError(730, QStringLiteral("Steuerelement nicht gefunden: %1").arg(QString::fromUtf8(name)));
    return w;
}

QComboBox *Zeitraumrahmen::zimmer() const
{
    return qobject_cast<QComboBox *>(c("fldZimmer"));
}

QString Zeitraumrahmen::text(const char *name) const
{
    return plat::text(c(name));
}

void Zeitraumrahmen::setzeText(const char *name, const QString &wert)
{
    plat::setText(c(name), wert);
}

qint32 Zeitraumrahmen::id() const
{
    return plat::CLng(plat::Val(text("fldID")));
}

bool Zeitraumrahmen::ausFreien() const
{
    return plat::checkValue(c("OptZiAuswahl1", 1)) != 0;
}

// --- The date fields -------------------------------------------------------------

void Zeitraumrahmen::wartepositionFreigeben(bool abgerechnetAktiv)
{
    // Enables the button when the reservation's state allows it; never
    // disables it.
    if (plat::backColor(c("cmdBlockbuchung")) == Green)
        return;
    const bool offen = abgerechnetAktiv ? c("cmdAbgerechnet")->isEnabled()
                                        : plat::backColor(c("cmdAbgerechnet")) == Salmon;
    if (offen)
        c("cmdWarten")->setEnabled(true);
}

void Zeitraumrahmen::datumGeändert(bool von)
{
    if (von && f_.VonÄnderungGesperrt)
        return;
    try {
        wartepositionFreigeben(von);
        if (text("fldVon").size() >= 6 && text("fldBis").size() >= 6) {
            if (id() != 0 && ausFreien() && !f_.Speicher().ZeitraumUnverändert())
                FreieZimmerEinlesen();
            if (von || !text("fldZimmer").isEmpty())
                f_.warnungAktualisieren();
        }
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
    f_.ÄnderungSetzen(QStringLiteral("Ja"));
}

void Zeitraumrahmen::datumTaste(const char *name, int &taste)
{
    if (taste == kTastePlus || taste == kTasteMinus) {
        const int schritt = taste == kTastePlus ? 1 : -1;
        taste = 0;
        try {
            QString datum = text(name);
            const bool gültig = DatumPrüfen(datum);
            if (datum != text(name))
                setzeText(name, datum);
            if (!gültig)
                return;
            setzeText(name, plat::Format(plat::DateAdd(QStringLiteral("d"), schritt, plat::CDate(datum)),
                                         QStringLiteral("dd.mm.yyyy")));
            if (FührendeZahl(text("cboTarif")) != 0)
                f_.Preise().subSetPreis();
        } catch (const plat::VbError &e) {
            FehlerMelden(e);
        }
        return;
    }
    if (taste == kTastePunkt || taste == kTasteRücktaste)
        return;
    if (!(taste >= '0' && taste <= '9'))
        taste = 0;
}

void Zeitraumrahmen::datumPrüfen(const char *name, bool &cancel)
{
    try {
        QString datum = text(name);
        const bool gültig = DatumPrüfen(datum);
        if (datum != text(name))
            setzeText(name, datum);
        if (!gültig) {
            plat::msgBox(QStringLiteral("Bitte überprüfen Sie das Datum"), plat::vbOKOnly + plat::vbExclamation,
                         FensterTitel);
            cancel = true;
            return;
        }
        const QString &beimFokus = QByteArray(name) == "fldVon" ? vonBeimFokus_ : bisBeimFokus_;
        QWidget *saison = c("cmdSaisonpreis");
        if (plat::backColor(saison) == Green && datum != beimFokus) {
            // The button computes the season price of the new period.
            plat::setBackColor(saison, ButtonFace);
            plat::press(qobject_cast<QAbstractButton *>(saison));
        }
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void Zeitraumrahmen::datumVerlassen(bool von)
{
    if (!von)
        sanduhr();
    try {
        wartepositionFreigeben(false);
        QString andere = text(von ? "fldBis" : "fldVon");
        if (DatumPrüfen(andere)) {
            f_.Preise().NächteSetzen();
            if (FührendeZahl(text("cboTarif")) != 0)
                f_.Preise().subSetPreis();
        }
        if (ausFreien())
            FreieZimmerEinlesen();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
    if (!von)
        normalerZeiger();
}

// --- The two lists -----------------------------------------------------------------

void Zeitraumrahmen::listeFüllen(const QStringList &einträge, const QString &wert)
{
    // The list is rebuilt quietly; the box's own handling runs only when its
    // text ends up other than it was.
    QComboBox *kombi = zimmer();
    const QString vorher = kombi->currentText();
    {
        const QSignalBlocker stumm(kombi);
        kombi->clear();
        kombi->addItems(einträge);
        kombi->setCurrentIndex(-1);
        kombi->setEditText(vorher);
    }
    if (wert != vorher)
        plat::setText(kombi, wert);
}

void Zeitraumrahmen::FreieZimmerEinlesen()
{
    try {
        QString von = text("fldVon");
        QString bis = text("fldBis");
        if (!DatumPrüfen(von) || !DatumPrüfen(bis))
            return;
        const QString gemerkt = text("fldZimmer");
        QStringList frei = FreieZimmerBezeichnungen(plat::CDate(von).date(), plat::CDate(bis).date());
        bool gefunden = frei.contains(gemerkt);
        const qint32 belegung = id();
        bool zeitraumGleich = false;
        if (belegung != 0) {
            plat::db::Recordset rs = Hauptdatenbank.openRecordset(
                QStringLiteral("SELECT ID, Von, Bis, Zimmernummer FROM tblBelegung WHERE ID = ?"), {belegung});
            if (!rs.eof() && plat::CDate(von) == rs.value(1).toDateTime() && plat::CDate(bis) == rs.value(2).toDateTime()) {
                zeitraumGleich = true;
                const qint32 raum = rs.value(3).isNull() ? 0 : plat::CLng(rs.value(3));
                bool belegt = true;
                if (raum >= 1 && raum <= AnzahlZimmer) {
                    // The stored room, not the shown text, is tested.
                    const QSignalBlocker stumm(zimmer());
                    zimmer()->setEditText(QString());
                    f_.Speicher().ÜberschneidungVorhanden(belegung, raum, belegt);
                    zimmer()->setEditText(gemerkt);
                }
                if (!belegt) {
                    const QString eigener = ZimmerListe[raum].Neuenummer;
                    if (!frei.contains(eigener))
                        frei << eigener;
                    gefunden = true;
                }
            }
        }
        const bool zurück = belegung == 0 || !zeitraumGleich || gefunden;
        listeFüllen(frei, zurück ? gemerkt : QString());
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void Zeitraumrahmen::AlleZimmerEinlesen()
{
    try {
        const QString gemerkt = text("fldZimmer");
        plat::db::Recordset rs = Hauptdatenbank.openRecordset(QStringLiteral(
            "SELECT NeueNummer, Raucher FROM tbZimmernummern ORDER BY Zimmernummer"));
        QStringList alle;
        for (; !rs.eof(); rs.moveNext())
            alle << (rs.value(0).isNull() ? QString() : rs.value(0).toString());
        // The last row is the waiting row.
        if (!alle.isEmpty())
            alle.removeLast();
        listeFüllen(alle, gemerkt);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

// --- The room combo -------------------------------------------------------------------

void Zeitraumrahmen::ZimmerKlick()
{
    try {
        if (plat::backColor(c("cmdBlockbuchung")) != Green && plat::backColor(c("cmdAbgerechnet")) == Salmon)
            c("cmdWarten")->setEnabled(true);
        const QString raum = text("fldZimmer");
        if (id() == 0)
            setzeText("fldAnzahlGäste", raum.isEmpty() ? QStringLiteral("1") : QString::number(AnzahlGästeVorgabe(raum)));
        f_.warnungAktualisieren();
        if (!raum.isEmpty() && plat::checkValue(c("chFix")) == 0 && !f_.LadenAktiv) {
            const qint32 position = ZimmerTextZuNummer(raum);
            if (position != 0) {
                setzeText("fldAnzahlGäste", QString::number(ZimmerVorgaben[position].AnzahlGästeDefault));
                setzeText("cboTarif", plat::Format(ZimmerVorgaben[position].PreisDefault, QStringLiteral("##,##0.00")));
                f_.Preise().subSetPreis();
            }
        }
        DokumentKnöpfeBeschriften();
        f_.ÄnderungSetzen(QStringLiteral("Ja"));
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void Zeitraumrahmen::DokumentKnöpfeBeschriften()
{
    try {
        const bool angebot = text("cboArt") == QLatin1String("Angebot") || text("fldZimmer").isEmpty();
        setzeText("cmdBestVorschau", angebot ? QStringLiteral("Angebot (ein&f.)") : QStringLiteral("Bestätigung (ein&f.)"));
        setzeText("cmdRechnung", angebot ? QStringLiteral("&Angebot") : QStringLiteral("Bestätigung/ &Rechnung"));
        c("cmdAnmeldung")->setEnabled(!angebot);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void Zeitraumrahmen::zimmerPrüfen(bool &cancel)
{
    try {
        const QString raum = text("fldZimmer");
        if (!raum.isEmpty() && ZimmerTextZuNummer(ohneSuffix(raum)) == 0) {
            plat::msgBox(QStringLiteral("Bitte wählen Sie einen Eintrag aus der Liste."),
                         plat::vbOKOnly + plat::vbExclamation, QStringLiteral("Reservierung"));
            cancel = true;
        }
        if (FührendeZahl(text("cboTarif")) != 0 && FührendeZahl(text("fldPreis")) > 0)
            f_.Preise().subSetPreis();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

// --- The option pair and its default ---------------------------------------------------

void Zeitraumrahmen::OptionKlick()
{
    sanduhr();
    try {
        if (ausFreien())
            FreieZimmerEinlesen();
        else
            AlleZimmerEinlesen();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
    normalerZeiger();
}

void Zeitraumrahmen::VorgabeFragen()
{
    try {
        const int antwort = plat::msgBox(
            QStringLiteral("Mit diesem Dialog können Sie einstellen, ob das Reservierungsformular beim Öffnen alle "
                           "Zimmer anzeigt oder ") +
                QStringLiteral(" ob alle freien Zimmer angezeigt werden sollen. Wählen Sie 'Nein' für alle Zimmer "
                               "oder 'Ja' für alle freien Zimmer."),
            plat::vbYesNoCancel + plat::vbQuestion, QStringLiteral("Vorgabe beim Öffnen"));
        if (antwort == plat::vbCancel)
            return;
        const bool freie = antwort == plat::vbYes;
        ParameterJaNeinSpeichern(QStringLiteral("AlleFreien"), freie ? 1 : 0);
        AlleFreienVorgabe = freie;
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void Zeitraumrahmen::ZimmerauswahlÖffnen()
{
    try {
        frmZimmerauswahl fenster(f_);
        fenster.ZeigenModal();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

} // namespace stavenor
