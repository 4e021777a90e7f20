// The reservation dialog's loading: the opening with its lists, an existing
// reservation or a waiting list read and shown, a new reservation filled
// with its defaults, the last steps of the opening, the moving through a
// waiting list, and the hourglass of the loading.
#include "main/reservation/reservierungsfenster.h"

#include "common/datumstext.h"
#include "main/reservation/frmreservierung.h"
#include "main/reservation/reservierungsformular.h"
#include "main/reservation/reservierungsrahmen.h"
#include "main/startup/artikelliste.h"
#include "main/startup/einstellungswerte.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/hauptfenster.h"
#include "main/startup/nachschlagen.h"
#include "main/startup/programmwerte.h"
#include "main/startup/zimmerliste.h"
#include "main/startup/zimmervorgaben.h"
#include "platform/core/error.h"
#include "platform/core/twips.h"
#include "platform/core/vbdate.h"
#include "platform/core/vbformat.h"
#include "platform/core/vbnumber.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/datacombo.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QSignalBlocker>

namespace stavenor {

namespace {

using plat::statecolor::ButtonFace;
using plat::statecolor::Green;
using plat::statecolor::Salmon;

void sanduhr()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void normalerZeiger()
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

QString textVon(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}

bool wahr(const QVariant &v)
{
    return !v.isNull() && v.toBool();
}

} // namespace

// --- Opening --------------------------------------------------------------------

bool ReservierungsFenster::Form_Load()
{
    NeueReservierung = stavenor::NeueReservierung;
    if (!NeueReservierung)
        LadenAktiv = true;
    subInitialisieren();
    LadenAktiv = false;
    VonÄnderungGesperrt = false;
    geladen_ = true;
    return !leer_;
}

void ReservierungsFenster::ereignisseAbarbeiten()
{
    // Pending events run; a tick of the dialog's own timers waits behind the
    // gate until the load or save has ended.
    QApplication::processEvents();
}

void ReservierungsFenster::subInitialisieren()
{
    const plat::EventGate::Hold halten(tor_);
    try {
        // B
        sanduhr();
        if (&formular_ == &frmReservierung::Instanz() || !ReservierungOffen) {
            ReservierungOffen = true;
            offenGemeldet_ = true;
        }
        setzeText("frPreise", text("frPreise") + WährungText);
        DokumentMenüAktualisieren();

        auto *art = qobject_cast<QComboBox *>(c("cboArt"));
        art->clear();
        for (int i = 0; i < kBelegungsarten; ++i) {
            const BelegungsartEintrag &e = BelegungsartenListe[size_t(i)];
            if (!e.BelegungsArt.trimmed().isEmpty())
                art->addItem(e.BelegungsArt, e.BelegungsID);
        }
        plat::setListIndex(art, -1);

        // Jet's "&" treated Null as empty text; so does COALESCE, so that an
        // address without first name or town still gives an entry.
        const QString adressen = QStringLiteral(
            "SELECT Address.ID, Address.LastName, (COALESCE(Address.LastName, '') || ', ' || "
            "COALESCE(Address.FirstName, '') || ', ' || COALESCE(Address.PostalCode, '') || ' ' || "
            "COALESCE(Address.City, '')) AS sName FROM Address ORDER BY Address.LastName");
        for (const char *name : {"cboGastNeu", "cboAdrRechnung"}) {
            kombi(name)->setRowSource(Hauptdatenbank, adressen);
            kombi(name)->setBoundColumn(QStringLiteral("ID"));
        }
        // The guest box is the last name; the invoice address shows the whole entry.
        kombi("cboGastNeu")->setListField(QStringLiteral("LastName"));
        kombi("cboAdrRechnung")->setListField(QStringLiteral("sName"));
        kombi("cboLand")->setRowSource(
            Hauptdatenbank, QStringLiteral("SELECT tbLänder.Länder, tbLänder.ID FROM tbLänder ORDER BY tbLänder.Länder"));
        kombi("cboLand")->setListField(QStringLiteral("Länder"));
        kombi("cboLand")->setBoundColumn(QStringLiteral("ID"));

        auto *tarif = qobject_cast<QComboBox *>(c("cboTarif"));
        {
            // The list is filled without choosing an entry: the tariff's
            // text stays as it was.
            const QSignalBlocker stumm(tarif);
            const QString bisher = tarif->currentText();
            for (const QString &t : TarifListe)
                tarif->addItem(t);
            tarif->setCurrentIndex(-1);
            tarif->setEditText(bisher);
        }

        auto *zimmer = qobject_cast<QComboBox *>(c("fldZimmer"));
        {
            // Filling the list chooses no room.
            const QSignalBlocker stumm(zimmer);
            zimmer->clear();
            for (int i = 1; i <= 200; ++i) {
                const ZimmerEintrag &z = ZimmerListe[i];
                if (z.Neuenummer.isEmpty())
                    break;
                zimmer->addItem(z.Raucher.isEmpty() ? z.Neuenummer
                                                    : z.Neuenummer + QStringLiteral(" (") + z.Raucher + QLatin1Char(')'),
                                z.Zimmernummer);
            }
            zimmer->setCurrentIndex(-1);
            zimmer->setEditText(QString());
        }

        {
            plat::db::Recordset anreden = Hauptdatenbank.openRecordset(
                QStringLiteral("SELECT tbAnreden.Anrede FROM tbAnreden ORDER BY tbAnreden.Anrede"));
            if (!anreden.eof()) {
                auto *anrede = qobject_cast<QComboBox *>(c("txtAnrede"));
                anrede->clear();
                for (; !anreden.eof(); anreden.moveNext())
                    anrede->addItem(textVon(anreden.value(0)));
            }
        }
        bool gross = ResGroesse == QLatin1String("gross");
        FormularGroesseSetzen(gross);
        plat::setCheckValue(c("chStammkunde"), StammkundeVorgabe ? 1 : 0);

        if (!NeueReservierung) {
            if (!vorhandeneLaden())
                return;
        } else {
            neueReservierungVorbelegen();
        }
        initialisierungAbschliessen();
    } catch (const plat::VbError &e) {
        // The loading stops at the failing step. The fields after it keep
        // their design values, so this reservation must not be written.
        unvollständig_ = true;
        FehlerMelden(e);
        normalerZeiger();
    }
}

bool ReservierungsFenster::vorhandeneLaden()
{
    // C1, C2: the IDs of a waiting list are read as whole numbers and bound.
    QString bedingung;
    QVariantList ids;
    if (!formular_.sUeberhang.isEmpty()) {
        QStringList platzhalter;
        for (const QString &teil : formular_.sUeberhang.split(QLatin1Char(','))) {
            bool ok = false;
            const qint64 id = teil.trimmed().toLongLong(&ok);
            if (!ok)
                throw plat::VbError(plat::err::TypeMismatch);
            ids << id;
            platzhalter << QStringLiteral("?");
        }
        bedingung = QStringLiteral(" IN (") + platzhalter.join(QLatin1Char(',')) + QLatin1Char(')');
    } else {
        bedingung = QStringLiteral(" = ?");
        ids << formular_.lnIdBelegung;
    }
    rsBelegungen = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT ID, Zahlart, Anz_Kinder, AnzahlGäste, WerErstellt, WerGeändert, Fix, Wäsche1, "
                       "Wäsche2, Frühstück, Zimmernummer, Von, Bis, GastID, Belegungsart, Info, Kürzel, Preis, "
                       "PreisProNacht, AnzahlÜbernachtungen, Gelöscht, Checked, WannErstellt, WannGeändert, "
                       "Abgerechnet, Mittag, Abendessen, Alter_Kinder, Belegnummer, Belegnummer_eigen, "
                       "IDAdressRechnung, VerpflegungAusweisen FROM tblBelegung WHERE tblBelegung.ID") +
            bedingung,
        ids);
    if (rsBelegungen.eof()) {
        leer_ = true;
        normalerZeiger();
        return false;
    }
    FelderFüllen();
    if (!formular_.sUeberhang.isEmpty()) {
        setWindowTitle(QStringLiteral("Warteposition für den ") + plat::Format(VorgabeBis, QStringLiteral("dd.mm.yyyy")) +
                       QStringLiteral(" (") + QString::number(rsBelegungen.recordCount()) +
                       QStringLiteral(" vorläufige Reservierungen)"));
        plat::press(knopf("cmdGroesser", 0));
        for (const char *name : {"cmdErster", "cmdLetzter", "cmdNächster", "cmdVoriger"})
            c(name)->setVisible(true);
    }
    if (text("cboArt") == QLatin1String("Angebot") || text("fldZimmer").isEmpty()) {
        setzeText("cmdBestVorschau", QStringLiteral("Angebot (ein&f.)"));
        setzeText("cmdRechnung", QStringLiteral("&Angebot"));
    }
    if (plat::Val(text("fldID")) != 0)
        blockStatusAnzeigen();
    AbgerechnetAnzeigen();
    BezahltAnzeigen();
    return true;
}

void ReservierungsFenster::blockStatusAnzeigen()
{
    plat::db::Recordset block = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT tbBlockbuchung.IDBelegung FROM tbBlockbuchung WHERE tbBlockbuchung.IDBelegung = ?"),
        {plat::CLng(plat::Val(text("fldID")))});
    if (block.eof()) {
        Menüeintrag(QStringLiteral("mnuVorhDatei"))->setVisible(false);
        // A move from a block member shows the reservation outside a block.
        plat::setBackColor(c("cmdBlockbuchung"), ButtonFace);
        c("cmdBemBlock")->setEnabled(false);
    } else {
        plat::setBackColor(c("cmdBlockbuchung"), Green);
        c("cmdBemBlock")->setEnabled(true);
        ereignisseAbarbeiten();
        ereignisseAbarbeiten();
        c("cmdWarten")->setEnabled(false);
    }
}

void ReservierungsFenster::FelderFüllen(bool blättern)
{
    const auto feld = [this](const char *name) { return rsBelegungen.value(QString::fromUtf8(name)); };
    setzeText("fldID", QString::number(plat::CLng(feld("ID"))));
    // Both parts of the room text are computed first: a stored position
    // outside the list stops the loading.
    const int position = plat::CInt(feld("Zimmernummer"));
    const QString zimmertext =
        blättern ? ZimmerListe[position].Neuenummer : ZimmerListe[position].Neuenummer + RaucherText(position);
    setzeText("fldZimmer", wahr(feld("Gelöscht")) ? QString() : zimmertext);
    setzeText("fldVon", plat::Format(feld("Von").toDateTime(), QStringLiteral("dd.mm.yyyy")));
    if (!blättern)
        setzeText("fldCheckDatum", text("fldVon"));
    setzeText("fldBis", plat::Format(feld("Bis").toDateTime(), QStringLiteral("dd.mm.yyyy")));
    if (AlleFreienVorgabe && !blättern)
        plat::setCheckValue(c("OptZiAuswahl1", 1), 1);
    plat::setListIndex(qobject_cast<QComboBox *>(c("cboArt")), plat::CInt(feld("Belegungsart")) - 1);
    // Choosing the guest loads the guest panel.
    kombi("cboGastNeu")->setBoundText(feld("GastID"));
    if (feld("IDAdressRechnung").isNull())
        kombi("cboAdrRechnung")->setBoundText(QVariant());
    else
        kombi("cboAdrRechnung")->setBoundText(feld("IDAdressRechnung"));
    setzeText("cboTarif", feld("PreisProNacht").isNull()
                              ? QStringLiteral("0,00")
                              : plat::Format(plat::CDbl(feld("PreisProNacht")), QStringLiteral("###,##0.00")));
    plat::setCheckValue(c("chNichtAnlegen"), wahr(feld("VerpflegungAusweisen")) ? 1 : 0);
    if (!blättern && !feld("AnzahlÜbernachtungen").isNull())
        setzeText("fldResTage", feld("AnzahlÜbernachtungen").toString());
    setzeText("fldPreis", feld("Preis").isNull() ? QStringLiteral("0,00")
                                                  : plat::Format(plat::CDbl(feld("Preis")), QStringLiteral("###,##0.00")));
    setzeText("txtWE", textVon(feld("WerErstellt")));
    setzeText("txtWG", textVon(feld("WerGeändert")));
    setzeText("fldInfo", textVon(feld("Info")));
    // A Null interval is an error, as it was: the loading stops here.
    setzeText("fldWäsche1", QString::number(plat::CInt(feld("Wäsche1"))));
    setzeText("fldWäsche2", QString::number(plat::CInt(feld("Wäsche2"))));
    plat::setCheckValue(c("chFrühstück"), wahr(feld("Frühstück")) ? 1 : 0);
    plat::setCheckValue(c("chMittag"), wahr(feld("Mittag")) ? 1 : 0);
    plat::setCheckValue(c("chAbend"), wahr(feld("Abendessen")) ? 1 : 0);
    verpflegung_->Voreinstellen();
    setzeText("txtAlter", textVon(feld("Alter_Kinder")));
    setzeText("txtBeNummer", textVon(feld("Belegnummer")));
    setzeText("txtBeNummer_eigen", textVon(feld("Belegnummer_eigen")));
    setzeText("fldAnzahlGäste", !feld("AnzahlGäste").isNull() ? feld("AnzahlGäste").toString()
                                : blättern                    ? QString()
                                                              : QStringLiteral("1"));
    setzeText("txtResDatum", feld("WannErstellt").isNull()
                                 ? QString()
                                 : Datumsfeldtext(feld("WannErstellt").toDateTime().date()));
    setzeText("txtAnz_Kinder", feld("Anz_Kinder").isNull() ? QStringLiteral("0") : feld("Anz_Kinder").toString());
    plat::setCheckValue(c("chFix"), wahr(feld("Fix")) ? 1 : 0);
    if (feld("Kürzel").isNull())
        throw plat::VbError(plat::err::InvalidUseOfNull);
    setzeText("fldKürzel", feld("Kürzel").toString());
    if (!blättern)
        plat::setBackColor(c("fldKürzel"), Green);
    if (wahr(feld("Checked"))) {
        setzeText("lbChecked", QStringLiteral("&Checked in"));
        plat::setBackColor(c("lbChecked"), Green);
        plat::setBackColor(c("cmdHeute"), Green);
        if (!blättern)
            setzeText("fldCheckDatum", text("fldBis"));
    } else {
        setzeText("lbChecked", QStringLiteral("&Checked out"));
        plat::setBackColor(c("lbChecked"), Salmon);
        plat::setBackColor(c("cmdHeute"), Salmon);
        if (!blättern)
            setzeText("fldCheckDatum", text("fldVon"));
    }
}

// --- Moving through a waiting list ------------------------------------------------

void ReservierungsFenster::blättern(const std::function<bool()> &positionieren)
{
    try {
        // At either end there is nothing to show: the click does nothing.
        if (!positionieren())
            return;
        blätternFehler_ = true;
        FelderFüllen(true);
        // The closing steps.
        plat::setBackColor(c("fldKürzel"), Green);
        // The state the opening shows for an existing reservation.
        if (!rsBelegungen.value(QStringLiteral("AnzahlÜbernachtungen")).isNull())
            setzeText("fldResTage", rsBelegungen.value(QStringLiteral("AnzahlÜbernachtungen")).toString());
        else
            preise_->NächteSetzen();
        setzeText("fldCheckDatum", text(wahr(rsBelegungen.value(QStringLiteral("Checked"))) ? "fldBis" : "fldVon"));
        blockStatusAnzeigen();
        AbgerechnetAnzeigen();
        BezahltAnzeigen();
        // Also for a total of 0: the colour of the reservation shown before
        // must not stay.
        preise_->SaisonfarbeSetzen();
        blätternFehler_ = false;
        setzeText("Änderung", QStringLiteral("Nein"));
        setzeText("AdressÄnderung", QStringLiteral("Nein"));
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void ReservierungsFenster::cmdErster_Click()
{
    blättern([this] {
        rsBelegungen.moveFirst();
        return true;
    });
}

void ReservierungsFenster::cmdLetzter_Click()
{
    blättern([this] {
        rsBelegungen.moveLast();
        return true;
    });
}

void ReservierungsFenster::cmdNächster_Click()
{
    blättern([this] {
        if (rsBelegungen.eof())
            return false;
        rsBelegungen.moveNext();
        if (rsBelegungen.eof()) {
            rsBelegungen.movePrevious();
            return false;
        }
        return true;
    });
}

void ReservierungsFenster::cmdVoriger_Click()
{
    blättern([this] {
        if (rsBelegungen.bof())
            return false;
        rsBelegungen.movePrevious();
        if (rsBelegungen.bof()) {
            rsBelegungen.moveNext();
            return false;
        }
        return true;
    });
}

void ReservierungsFenster::neueReservierungVorbelegen()
{
    // D
    if (formular_.lnIDzimmer != 0)
        setzeText("fldZimmer", ZimmerListe[formular_.lnIDzimmer].Neuenummer + RaucherText(formular_.lnIDzimmer));
    else
        setzeText("fldZimmer", QString());
    VonÄnderungGesperrt = true;
    const QDateTime ohne = plat::CDate(QStringLiteral("01.01.1900"));
    if (VorgabeVon != ohne) {
        setzeText("fldVon", plat::Format(VorgabeVon, QStringLiteral("dd.mm.yyyy")));
        setzeText("fldCheckDatum", text("fldVon"));
    } else {
        setzeText("fldVon", QString());
    }
    if (VorgabeBis == VorgabeVon)
        VorgabeBis = plat::DateAdd(QStringLiteral("d"), 1, VorgabeVon);
    setzeText("fldBis", VorgabeBis != ohne ? plat::Format(VorgabeBis, QStringLiteral("dd.mm.yyyy")) : QString());
    if (AlleFreienVorgabe)
        plat::setCheckValue(c("OptZiAuswahl1", 1), 1);
    if (formular_.IDAdresseVorgabe != 0)
        kombi("cboGastNeu")->setBoundText(formular_.IDAdresseVorgabe);
    c("cmdLöschen")->setEnabled(false);
    plat::setBackColor(c("fldKürzel"), Salmon);
    plat::setCheckValue(c("chFrühstück"), FrühstückVorgabe);
    plat::setCheckValue(c("chMittag"), MittagVorgabe);
    plat::setCheckValue(c("chAbend"), AbendVorgabe);
    // D10, D11: the meal-article preset.
    const bool f = plat::checkValue(c("chFrühstück")) != 0;
    const bool m = plat::checkValue(c("chMittag")) != 0;
    const bool a = plat::checkValue(c("chAbend")) != 0;
    if (!f && !m && !a)
        ArtikelListe = {clsArtikel{}};
    verpflegung_->Voreinstellen();
    setzeText("fldWäsche1", QString::number(WäscheIntervall1));
    setzeText("fldWäsche2", QString::number(WäscheIntervall2));
    if (!text("fldZimmer").isEmpty()) {
        const qint32 position = ZimmerTextZuNummer(text("fldZimmer"));
        if (position != 0) {
            setzeText("fldAnzahlGäste", QString::number(ZimmerVorgaben[position].AnzahlGästeDefault));
            setzeText("cboTarif", plat::Format(ZimmerVorgaben[position].PreisDefault, QStringLiteral("##,##0.00")));
            preise_->subSetPreis();
        }
    }
    plat::setListIndex(qobject_cast<QComboBox *>(c("cboArt")), MarkierBelegungsart - 1);
    if (text("cboArt") == QLatin1String("Angebot")) {
        setzeText("cmdBestVorschau", QStringLiteral("Angebot (ein&f.)"));
        setzeText("cmdRechnung", QStringLiteral("&Angebot"));
    }
    setzeText("txtResDatum", Datumsfeldtext(QDate::currentDate()));
}

void ReservierungsFenster::initialisierungAbschliessen()
{
    // F
    const plat::TwipsRect r = plat::twipsRect(this);
    plat::setTwipsRect(this, plat::TwipsRect{0, 0, r.Width, kReservierungHöhe - kReservierungRahmen});
    if (Hauptfenster *plan = GeladenesHauptfenster()) {
        setzeText("Label4", plan->ZimmerÜberschriftText());
        setzeText("lbArt", plan->BelegungsartRahmenText());
    }
    setzeText("lbWäsche1", WäscheText1);
    setzeText("lbWäsche2", WäscheText2);
    if (!BlockbuchungVorhanden)
        c("cmdBlockbuchung")->setEnabled(false);
    ereignisseAbarbeiten();
    if (Hauptfenster *plan = GeladenesHauptfenster(); plan && plan->BeispieldatenAngehakt())
        c("cmdBlockbuchung")->setEnabled(false);
    if (text("fldID").isEmpty())
        setzeText("fldID", QStringLiteral("0"));
    // F8
    if (plat::Val(text("fldPreis")) != 0)
        preise_->SaisonfarbeSetzen();
    setzeText("fldAnzahlGäste", QString::number(plat::CInt(plat::Val(text("fldAnzahlGäste")))));
    if (plat::backColor(c("cmdBlockbuchung")) != ButtonFace)
        Menüeintrag(QStringLiteral("mnuVorhDatei"))->setVisible(false);
    if (!text("fldZimmer").isEmpty() && !text("fldVon").isEmpty() && !text("fldBis").isEmpty())
    {
        // First in the tab order, so it takes the focus when shown.
        plat::setTabIndex(c("cboGastNeu"), 0);
        c("cboGastNeu")->setFocus();
    }
    normalerZeiger();
    setzeText("Änderung", QStringLiteral("Nein"));
    setzeText("AdressÄnderung", QStringLiteral("Nein"));
}

// --- The hourglass ---------------------------------------------------------------

void ReservierungsFenster::Sanduhr(bool an)
{
    if (an)
        sanduhr();
    else
        normalerZeiger();
}

} // namespace stavenor
