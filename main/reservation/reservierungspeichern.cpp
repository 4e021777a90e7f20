// The save of the reservation dialog.
#include "main/reservation/reservierungspeichern.h"

#include "data/katalog.h"
#include "main/guests/gastpanel.h"
#include "main/invoicing/verpflegunganlegen.h"
#include "main/reservation/belegungschreiben.h"
#include "main/reservation/frmcollision.h"
#include "main/reservation/frmreservierung.h"
#include "main/reservation/preisregeln.h"
#include "main/reservation/reservierungsfenster.h"
#include "main/reservation/reservierungsrahmen.h"
#include "main/reservation/ueberschneidung.h"
#include "main/startup/adressbenutzung.h"
#include "main/startup/datumpruefen.h"
#include "main/startup/einstellungswerte.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/hauptfenster.h"
#include "main/startup/nachschlagen.h"
#include "main/startup/programmwerte.h"
#include "main/startup/zimmerliste.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/heute.h"
#include "platform/core/vbdate.h"
#include "platform/core/vbformat.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/controlstate.h"
#include "platform/gui/datacombo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QWidget>

namespace stavenor {

namespace {

using plat::statecolor::ButtonFace;
using plat::statecolor::Green;
using plat::statecolor::Red;
using plat::statecolor::Salmon;
using plat::statecolor::White;

const QString kTitel = QStringLiteral("Reservierung");
const QString kSpeicherkontrolle = QStringLiteral("Speicherkontrolle");
const QString kÜberschneidung = QStringLiteral(
    "Es liegt eine Überschneidung mit anderer Reservierung vor. Bitte korrigieren Sie Zimmernummer oder Zeiten.");
const QString kAbgerechnet =
    QStringLiteral("Diese Reservierung wurde bereits abgerechnet. Wenn Sie trotzdem noch etwas ändern möchten, "
                   "stornieren Sie zunächst die Rechnung.");
const QString kKurzinfoVorhanden = QStringLiteral("Die Kurzinfo existiert bereits! Bitte ändern Sie sie.");
constexpr int kKonvertierungsfehler = 3421;
constexpr int kObjektEntladen = 364;

// The date a text names when the date check accepts it, else the zero date.
QDateTime datumOderNull(QString text)
{
    if (DatumPrüfen(text))
        return plat::CDate(text);
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

bool istDatum(QString text)
{
    return DatumPrüfen(text);
}

QDate tagVon(const QString &text)
{
    return plat::CDate(text).date();
}

bool leer(const QVariant &wert)
{
    return wert.isNull() || !wert.isValid() || wert.toString().isEmpty();
}

// A check box's value: checked and grey count as set.
bool gesetzt(const QWidget *box)
{
    return plat::checkValue(box) != 0;
}

// A number text formatted as the save stores it, as its value.
double betrag(const QString &text, const QString &format)
{
    return plat::parseGermanNumber(plat::Format(plat::parseGermanNumber(text), format));
}

} // namespace

Reservierungsspeicher::Reservierungsspeicher(ReservierungsFenster &fenster) : f_(fenster)
{
    // The boxes the save writes take no more characters than their fields.
    for (const auto &[box, feld] : {std::pair{"fldKürzel", "Kürzel"}, std::pair{"fldInfo", "Info"},
                                    std::pair{"txtWE", "WerErstellt"}, std::pair{"txtWG", "WerGeändert"},
                                    std::pair{"txtAlter", "Alter_Kinder"},
                                    std::pair{"txtBeNummer_eigen", "BelegNummer_eigen"}})
        plat::setMaxChars(c(box), data::Textlänge(QStringLiteral("tblBelegung"), QString::fromUtf8(feld)));
}

QWidget *Reservierungsspeicher::c(const char *name, int index) const
{
    QWidget *w = f_.Steuerelement(QString::fromUtf8(name), index);
    if (!w)
        throw plat::VbError(730);
    return w;
}

QString Reservierungsspeicher::text(const char *name) const
{
    return plat::text(c(name));
}

void Reservierungsspeicher::setzeText(const char *name, const QString &wert)
{
    plat::setText(c(name), wert);
}

qint32 Reservierungsspeicher::id() const
{
    return plat::CLng(plat::Val(text("fldID")));
}

void Reservierungsspeicher::meldung(const QString &text, const char *fokus)
{
    plat::msgBox(text, plat::vbOKOnly + plat::vbExclamation, kTitel);
    if (fokus)
        c(fokus)->setFocus();
}

bool Reservierungsspeicher::gehörtZuBlock() const
{
    return plat::backColor(c("cmdBlockbuchung")) == Green;
}

bool Reservierungsspeicher::abgerechnet() const
{
    return plat::backColor(c("cmdAbgerechnet")) == Green;
}

void Reservierungsspeicher::überschneidungMelden()
{
    plat::msgBox(kÜberschneidung, plat::vbOKOnly + plat::vbExclamation, kTitel);
    if (!gehörtZuBlock())
        c("cmdWarten")->setEnabled(plat::backColor(c("cmdAbgerechnet")) == Salmon);
    c("cmdLöschen")->setEnabled(false);
    c("fldZimmer")->setFocus();
}

// --- The save ----------------------------------------------------------------------

bool Reservierungsspeicher::Reserv()
{
    bool ergebnis = false;
    frmReservierung &formular = f_.Formular();
    struct Läuft {
        bool &flagge;
        explicit Läuft(bool &f) : flagge(f) { flagge = true; }
        ~Läuft() { flagge = false; }
    } läuft(speichert_);
    // Every road but the checks of the fields ends with the address panel's
    // new-address flag lowered.
    const auto ende = [&] {
        f_.NeueAdresse = false;
        return ergebnis;
    };
    try {
        // Every road into the save (the buttons, their access keys, the
        // closing questions) first checks the field holding the focus as
        // leaving it would.
        if (!plat::checkFocusedControl(&f_))
            return false;
        // The dates in their order.
        const QDateTime bis = datumOderNull(text("fldBis"));
        const QDateTime von = datumOderNull(text("fldVon"));
        if (von > bis) {
            setzeText("fldBis", plat::Format(von, QStringLiteral("dd.mm.yyyy")));
            setzeText("fldVon", plat::Format(bis, QStringLiteral("dd.mm.yyyy")));
            // Nights and total from the dates in their order; a fixed price
            // stays as typed.
            if (plat::checkValue(c("chFix")) != 1)
                f_.Preise().subSetPreis();
        }
        f_.Preise().NächteSetzen();

        if (text("cboGastNeu").trimmed().size() < 3) {
            meldung(QStringLiteral("Bitte den Namen des Gastes eingeben oder aus der Liste auswählen. Der Name muss "
                                   "mindestens drei Zeichen lang sein."));
            return false;
        }
        f_.KürzelVorschlagen();
        if (text("txtBeNummer_eigen").trimmed().isEmpty())
            f_.Belegnummer().BelegNummerVergeben();
        if (plat::backColor(c("fldKürzel")) == Salmon) {
            meldung(QStringLiteral("Bitte geben Sie eine eindeutige Kurzinfo ein."), "fldKürzel");
            return false;
        }
        KollisionAbgebrochen = false;
        if (!InWarteposition && ZimmerTextZuNummer(text("fldZimmer")) == 0) {
            meldung(QStringLiteral("Bitte Zimmernummer eingeben."), "fldZimmer");
            return false;
        }
        if (!istDatum(text("fldVon")) || !istDatum(text("fldBis"))) {
            meldung(QStringLiteral("Bitte Anfang und Ende der Zimmerbelegung angeben."));
            return false;
        }
        // A stay has one night at least.
        if (tagVon(text("fldVon")) >= tagVon(text("fldBis"))) {
            meldung(QStringLiteral("Das Anfangs- und Enddatum sind gleich. Bitte korrigiren Sie die Eingaben."), "fldBis");
            return false;
        }
        if (text("cboLand").trimmed().isEmpty()) {
            meldung(QStringLiteral("Bitte wählen Sie ein Land aus."), "cboLand");
            return false;
        }
        if (text("fldKürzel").isEmpty()) {
            meldung(QStringLiteral("Bitte eindeutige Kunrzinfo eingeben."), "fldKürzel");
            return false;
        }
        if (text("cboArt") == QLatin1String("Angebot") && tagVon(text("fldVon")) < plat::Heute()) {
            plat::msgBox(QStringLiteral("Ein Angebot kann nicht mit einem Anfangsdatum gespeichert werden, das in der "
                                        "Vergangenheit liegt."),
                         plat::vbOKOnly, QStringLiteral("Angebote speichern"));
            c("fldVon")->setFocus();
            return false;
        }
        if (!f_.Gäste().RechnungsadresseGültig() || !f_.Gäste().AdressSpeichern())
            return false;
        // While the reservation list is open, a shown reservation that has a
        // row is always updated; a new one is still inserted.
        const Hauptfenster *plan = GeladenesHauptfenster();
        if (plan && plan->SuchenIstOffen() == QLatin1String("1") && id() != 0)
            f_.NeueReservierung = false;

        const bool neu = f_.NeueReservierung;
        if (neu)
            f_.EreignisseAbarbeiten();
        if (!InWarteposition) {
            if (!fktTesteÜberschneidungen()) {
                if (neu && formular.ResVerwerfen)
                    return ende();
                überschneidungMelden();
                if (!neu)
                    return false;
                ÜberschneidungGemeldet = true;
                if (InWarteposition)
                    setzeText("fldZimmer", QString());
                return ende();
            }
            f_.Preise().NächteSetzen();
        }

        if (neu && text("fldKürzel") == QLatin1String("Text1"))
            return ende();
        const auto kurzinfoVorhanden = [&] {
            if (!KürzelPrüfungAus)
                plat::msgBox(kKurzinfoVorhanden, plat::vbOKOnly + plat::vbExclamation,
                             QStringLiteral("Neue Reservierung"));
            KürzelPrüfungAus = false;
        };
        if (neu) {
            plat::db::Recordset gleich = Hauptdatenbank.openRecordset(
                QStringLiteral("SELECT ID FROM tblBelegung WHERE Kürzel = ?"), {text("fldKürzel")});
            if (!gleich.eof()) {
                kurzinfoVorhanden();
                return ende();
            }
        }

        // The row as the dialog shows it.
        Belegungszeile z;
        z.neu = neu;
        z.ID = neu ? 0 : id();
        if (!text("fldZimmer").isEmpty()) {
            z.Zimmernummer = ZimmerTextZuNummer(text("fldZimmer"));
            z.Zimmertext = text("fldZimmer");
        }
        z.Von = plat::CDate(text("fldVon"));
        z.Bis = plat::CDate(text("fldBis"));
        z.GastID = f_.GastID();
        const QVariant rechnung = f_.RechnungsadresseID();
        if (!leer(rechnung)) {
            z.IDAdressRechnung = rechnung;
        } else if (neu) {
            const qint32 letzte = LetzteRechnungsadresse(plat::CLng(plat::Val(z.GastID.toString())));
            if (letzte != 0 &&
                plat::msgBox(QStringLiteral("Möchten Sie die Rechnungsadresse der letzten Reservierung benutzen?"),
                             plat::vbYesNo) == plat::vbYes) {
                z.IDAdressRechnung = letzte;
                if (auto *kombi = qobject_cast<plat::DataCombo *>(c("cboAdrRechnung")))
                    kombi->setBoundText(letzte);
            }
        }
        auto *art = qobject_cast<QComboBox *>(c("cboArt"));
        z.Belegungsart = art ? art->currentIndex() + 1 : 0;
        z.VerpflegungAusweisen = plat::checkValue(c("chNichtAnlegen"));
        z.Wäsche1 = text("fldWäsche1");
        z.Wäsche2 = text("fldWäsche2");
        z.Frühstück = gesetzt(c("chFrühstück"));
        z.Mittag = gesetzt(c("chMittag"));
        z.Abendessen = gesetzt(c("chAbend"));
        z.Alter_Kinder = text("txtAlter");
        z.Belegnummer = text("txtBeNummer").isEmpty() ? QVariant() : QVariant(text("txtBeNummer"));
        z.BelegNummer_eigen = text("txtBeNummer_eigen");
        z.AnzahlGäste = plat::Val(text("fldAnzahlGäste")) == 0 ? QVariant(1) : QVariant(text("fldAnzahlGäste"));
        if (!text("txtResDatum").isEmpty())
            z.WannErstellt = plat::CDate(text("txtResDatum"));
        else if (neu)
            z.WannErstellt = QDateTime(plat::Heute(), QTime(0, 0));
        z.Anz_Kinder = plat::CLng(plat::Val(text("txtAnz_Kinder")));
        z.Fix = plat::checkValue(c("chFix")) == 1;
        z.WerErstellt = text("txtWE");
        z.WerGeändert = text("txtWG");
        z.Info = neu ? text("fldInfo") : text("fldInfo").trimmed();
        z.Kürzel = neu ? text("fldKürzel") : text("fldKürzel").trimmed();
        if (!neu && text("cboTarif").isEmpty())
            setzeText("cboTarif", QStringLiteral("0,00"));
        z.PreisProNacht = text("cboTarif").isEmpty() ? 0.0 : betrag(text("cboTarif"), QStringLiteral("###,##0.00"));
        if (!neu && text("fldPreis").isEmpty())
            setzeText("fldPreis", QStringLiteral("0"));
        z.Preis = text("fldPreis").isEmpty()
                      ? 0.0
                      : betrag(text("fldPreis"), neu ? QStringLiteral("###,##0.00") : QStringLiteral("#,##0.00"));
        if (text("fldResTage").isEmpty())
            setzeText("fldResTage", QStringLiteral("0"));
        z.AnzahlÜbernachtungen = text("fldResTage");
        z.Checked = !InWarteposition && text("lbChecked") != QLatin1String("&Checked out");
        z.Gelöscht = InWarteposition;

        const Nummernmuster muster{BeNummerModus, BeNummerPräfix, BeNummerDatumsformat};
        const qint32 prüfZimmer = ZimmerTextZuNummer(text("fldZimmer"));
        const QVariant nummerVorher = z.Belegnummer;
        if (ZwischenTestUndSchreiben())
            ZwischenTestUndSchreiben()();
        std::optional<plat::VbError> fixFehler;
        const Schreibergebnis geschrieben = BelegungSchreiben(z, prüfZimmer, muster, fixFehler);
        switch (geschrieben) {
        case Schreibergebnis::Überschneidung:
            // Another workstation wrote an overlapping reservation meanwhile.
            if (neu)
                plat::msgBox(QStringLiteral("Es sind Konflikte im Netzwerkbetrieb aufgetreten: Folgende Reservierung "
                                            "konnte nicht angelegt werden.") +
                                 QStringLiteral("\r\n") + QStringLiteral("Reservierung vom ") + text("fldVon") +
                                 QStringLiteral("bis ") + text("fldBis") + QStringLiteral(",Zimmer Nr.:") +
                                 text("fldZimmer"),
                             plat::vbOKOnly + plat::vbCritical, FensterTitel);
            else
                überschneidungMelden();
            return ende();
        case Schreibergebnis::ZimmerGeändert:
            plat::msgBox(kZimmerGeändertNichtGespeichert, plat::vbExclamation);
            return ende();
        case Schreibergebnis::KürzelVorhanden:
            kurzinfoVorhanden();
            return ende();
        case Schreibergebnis::NichtGefunden:
            break;
        case Schreibergebnis::Geschrieben:
            ergebnis = true;
            if (z.Belegnummer != nummerVorher) {
                setzeText("txtBeNummer", z.Belegnummer.toString());
                setzeText("txtBeNummer_eigen", z.BelegNummer_eigen);
            }
            if (fixFehler)
                FehlerMelden(*fixFehler);
            if (neu) {
                setzeText("Änderung", QStringLiteral("Nein"));
                setzeText("fldID", QString::number(z.ID));
            } else {
                f_.EreignisseAbarbeiten();
                setzeText("Änderung", QStringLiteral("Nein"));
            }
            if (!gehörtZuBlock())
                c("cmdLöschen")->setEnabled(true);
            break;
        }

        if (InWarteposition)
            setzeText("fldZimmer", QString());
        if (ergebnis) {
            if (!NetzwerkkonfliktTesten(text("fldVon"), text("fldBis"), text("fldZimmer"), id())) {
                if (neu) {
                    BelegungEntfernen(id());
                    plat::msgBox(QStringLiteral("Es sind Konflikte im Netzwerkbetrieb aufgetreten: Folgende "
                                                "Reservierung konnte nicht angelegt werden.") +
                                     QStringLiteral("\r\nReservierung vom ") + text("fldVon") + QStringLiteral("bis ") +
                                     text("fldBis") + QStringLiteral(",Zimmer Nr.:") + text("fldZimmer"),
                                 plat::vbOKOnly + plat::vbCritical, FensterTitel);
                } else {
                    // The updated row stays; the user is told and corrects it.
                    überschneidungMelden();
                }
                ergebnis = false;
            }
            f_.NeueReservierung = false;
            const qint32 gast = plat::CLng(plat::Val(f_.GastID().toString()));
            if (gast != 0)
                AdresseBenutztVon(gast, true);
            verpflegungBuchen(id());
        }
        return ende();
    } catch (const plat::VbError &e) {
        if (e.number() != kKonvertierungsfehler)
            FehlerMelden(e);
        return ende();
    }
}

void Reservierungsspeicher::verpflegungBuchen(qint32 belegung)
{
    if (!VerpflegungAutomatisch || tagVon(text("fldBis")) <= QDate(2009, 12, 31))
        return;
    const bool ohneVerpflegung = plat::checkValue(c("chNichtAnlegen")) != 0;
    if (!text("cboArtikel").isEmpty()) {
        if (!ohneVerpflegung) {
            auto *artikel = qobject_cast<QComboBox *>(c("cboArtikel"));
            const QList<qint32> &ids = f_.Verpflegung().VerpflegungArtikelIDs();
            const int platz = artikel ? artikel->currentIndex() : -1;
            VerpflegungAnlegen(belegung, platz >= 0 && platz < ids.size() ? ids[platz] : 0, false);
        } else {
            VerpflegungAnlegen(belegung, 0, true);
        }
    } else if (gesetzt(c("chFrühstück")) || gesetzt(c("chMittag")) || gesetzt(c("chAbend"))) {
        if (!ohneVerpflegung)
            plat::msgBox(QStringLiteral("Es konnten keine Verpflegungsdaten angelegt werden. Wählen Sie eine "
                                        "Verpflegungsart aus."),
                         plat::vbOKOnly);
    } else {
        VerpflegungAnlegen(belegung, 0, true);
    }
}

bool Reservierungsspeicher::ReservierungSpeichern()
{
    InWarteposition = false;
    QWidget *knopf = c("cmdReservieren");
    knopf->setEnabled(false);
    f_.KürzelVorschlagen();
    if (f_.Reserv()) {
        f_.NeueReservierung = false;
        knopf->setEnabled(true);
        return true;
    }
    if (f_.Formular().ResVerwerfen) {
        setzeText("Änderung", QStringLiteral("Nein"));
        knopf->setEnabled(true);
        f_.OhneFragenSchließen();
        return false;
    }
    if (abgerechnet()) {
        plat::msgBox(kAbgerechnet, plat::vbOKOnly, FensterTitel);
        setzeText("Änderung", QStringLiteral("Nein"));
    } else if (!f_.UnvollständigGeladen()) {
        // (A half-loaded reservation's refusal has been shown by Reserv.)
        plat::msgBox(QStringLiteral("Die Reservierung konnte nicht gespeichert werden"), plat::vbOKOnly,
                     kSpeicherkontrolle);
    }
    knopf->setEnabled(true);
    return false;
}

void Reservierungsspeicher::cmdReservieren_Click()
{
    ReservierungSpeichern();
}

void Reservierungsspeicher::cmdZu_Click()
{
    const auto wiederherstellen = [this](bool flaggen) {
        if (flaggen) {
            KollisionÄndern = false;
            ÜberschneidungGemeldet = false;
        }
        QApplication::restoreOverrideCursor();
        if (!gehörtZuBlock()) {
            const bool offen = plat::backColor(c("cmdAbgerechnet")) == Salmon;
            c("cmdLöschen")->setEnabled(offen);
            c("cmdWarten")->setEnabled(offen);
        }
        c("cmdZu")->setEnabled(true);
        c("cmdAbbrechen", 0)->setEnabled(true);
        c("cmdAbbrechen", 1)->setEnabled(true);
    };
    try {
        c("cmdZu")->setEnabled(false);
        if (abgerechnet())
            plat::msgBox(kAbgerechnet, plat::vbOKOnly, FensterTitel);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        c("cmdLöschen")->setEnabled(false);
        c("cmdAbbrechen", 0)->setEnabled(false);
        c("cmdAbbrechen", 1)->setEnabled(false);
        c("cmdWarten")->setEnabled(false);
        InWarteposition = false;
        f_.KürzelVorschlagen();
        if (!f_.Reserv()) {
            if (!f_.UnvollständigGeladen())
                plat::msgBox(QStringLiteral("Die Reservierung konnte nicht gespeichert werden."), plat::vbOKOnly,
                             kSpeicherkontrolle);
            wiederherstellen(true);
            return;
        }
        f_.EreignisseAbarbeiten();
        if (KollisionÄndern || ÜberschneidungGemeldet) {
            wiederherstellen(true);
            return;
        }
        QApplication::restoreOverrideCursor();
        auto *schliessen = qobject_cast<QAbstractButton *>(c("cmdAbbrechen", 0));
        schliessen->setEnabled(true);
        plat::press(schliessen);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
        wiederherstellen(false);
    }
}

void Reservierungsspeicher::Form_QueryUnload(bool &cancel)
{
    try {
        if (f_.Formular().ResVerwerfen)
            return;
        if (text("Änderung") == QLatin1String("Ja")) {
            const int antwort = plat::msgBox(QStringLiteral("Änderungen der Reservierung speichern?"),
                                             plat::vbYesNoCancel, FensterTitel);
            if (antwort == plat::vbCancel) {
                cancel = true;
                return;
            }
            if (antwort == plat::vbYes && !ReservierungSpeichern()) {
                cancel = true;
                return;
            }
        }
        if (text("AdressÄnderung") == QLatin1String("Ja") && plat::backColor(c("txtVorname")) == White) {
            const int antwort =
                plat::msgBox(QStringLiteral("Änderungen der Adresse speichern?"), plat::vbYesNoCancel, FensterTitel);
            if (antwort == plat::vbCancel)
                cancel = true;
            else if (antwort == plat::vbYes && !ReservierungSpeichern())
                cancel = true;
        }
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

// --- Overlaps ------------------------------------------------------------------------

bool Reservierungsspeicher::fktTesteÜberschneidungen()
{
    bool ergebnis = false;
    try {
        const qint32 zimmer = ZimmerTextZuNummer(text("fldZimmer"));
        const QList<qint32> ids = ÜberschneidendeBelegungen(Hauptdatenbank, zimmer, tagVon(text("fldVon")),
                                                            tagVon(text("fldBis")), f_.NeueReservierung ? 0 : id());
        if (ids.isEmpty())
            return true;
        KollisionenFüllen(Hauptdatenbank, ids);
        {
            frmCollision dialog(f_);
            dialog.ZeigenModal();
        }
        if (f_.Formular().ResVerwerfen)
            return false;
        WarnungAktualisieren(id());
        ergebnis = KollisionGelöst;
    } catch (const plat::VbError &e) {
        if (e.number() != kObjektEntladen)
            FehlerMelden(e);
    }
    return ergebnis;
}

bool Reservierungsspeicher::NetzwerkkonfliktTesten(const QString &von, const QString &bis, const QString &zimmer,
                                                    qint32 belegung)
{
    try {
        return ÜberschneidendeBelegungen(Hauptdatenbank, qint16(ZimmerTextZuNummer(zimmer)), tagVon(von), tagVon(bis),
                                         belegung)
            .isEmpty();
    } catch (const plat::VbError &e) {
        // The write transaction has guarded the row: a failed re-check is
        // no conflict.
        FehlerMelden(e);
        return true;
    }
}

void Reservierungsspeicher::ÜberschneidungVorhanden(qint32 belegung, qint32 zimmer, bool &ergebnis)
{
    ergebnis = false;
    try {
        if (!istDatum(text("fldVon")) || !istDatum(text("fldBis")))
            return;
        if (text("fldVon") == text("fldBis")) {
            plat::msgBox(QStringLiteral("Das Anfangs- und Enddatum sind gleich. Bitte korrigiren Sie die Eingaben."),
                         plat::vbOKOnly, FensterTitel);
            return;
        }
        const qint32 raum = text("fldZimmer").isEmpty() ? zimmer : ZimmerTextZuNummer(text("fldZimmer"));
        if (raum == 0)
            return;
        const QList<qint32> ids =
            ÜberschneidendeBelegungen(Hauptdatenbank, raum, tagVon(text("fldVon")), tagVon(text("fldBis")));
        if (ids.isEmpty())
            return;
        ergebnis = !(belegung >= 1 && ids.size() == 1 && ids.first() == belegung);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
        ergebnis = false;
    }
}

void Reservierungsspeicher::WarnungAktualisieren(qint32 belegung)
{
    if (text("fldVon").size() < 6 || text("fldBis").size() < 6)
        return;
    bool überschneidung = false;
    ÜberschneidungVorhanden(belegung, 0, überschneidung);
    QWidget *strip = c("lbWarnung");
    strip->setEnabled(überschneidung);
    plat::setBackColor(strip, überschneidung ? Red : ButtonFace);
    c("lbWarnungSchrift")->setEnabled(überschneidung);
}

bool Reservierungsspeicher::ZeitraumUnverändert()
{
    try {
        const qint32 belegung = id();
        if (belegung == 0)
            return false;
        plat::db::Recordset rs = Hauptdatenbank.openRecordset(
            QStringLiteral("SELECT ID, Von, Bis, Zimmernummer FROM tblBelegung WHERE ID = ?"), {belegung});
        if (rs.eof())
            return false;
        return plat::CDate(text("fldVon")) == rs.value(1).toDateTime() &&
               plat::CDate(text("fldBis")) == rs.value(2).toDateTime();
    } catch (const plat::VbError &) {
        return false;
    }
}

} // namespace stavenor
