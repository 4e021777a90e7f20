// The guest panel of the reservation dialog.
#include "main/guests/gastpanel.h"
#include "common/textzeichen.h"

#include "common/clsuser.h"
#include "common/eintragnachtext.h"
#include "common/landingebrauch.h"
#include "data/katalog.h"
#include "main/guests/adressdatei.h"
#include "main/guests/clsadresse.h"
#include "main/guests/gastadresse.h"
#include "main/startup/adressbenutzung.h"
#include "main/startup/dokumentoptionen.h"
#include "main/startup/einstellungswerte.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/nachschlagen.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/heute.h"
#include "platform/core/programidentity.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/controlstate.h"
#include "platform/gui/datacombo.h"
#include "platform/gui/formbuilder.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>

namespace stavenor {

namespace {

using plat::statecolor::Green;
using plat::statecolor::LightYellow;
using plat::statecolor::White;

// The guest box's place in the tab order of the design, after room and
// period; the opening may put it first, and entering it puts it back.
constexpr int kGastTabIndex = 4;

const QString kGesperrtHilfe =
    QStringLiteral("Zum Ändern der Adresse klicken Sie zuerst auf die Schaltfläche 'Adresse ändern'.");
const QString kPLZHilfe =
    QStringLiteral("Beim Verlassen des Feldes wird das Feld Ort mit allen Orten gefüllt, die für die eingegebene "
                   "Postleitzahl gefunden wurden. ") +
    QStringLiteral("Wenn die Postleitzahl nicht vollständig war, wird sie durch die Auswahl eines Ortes ergänzt. Für "
                   "eine neue Suche löschen Sie den Inhalt des Feldes Ort oder Postleitzahl.");

QString textVon(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}

// The address text fields and the two plain combos, in the order the lock
// procedures switch them; the country combo and the remark follow.
const char *const kAdressfelder[] = {"txtAnrede", "txtVorname", "fldFirma", "fldStraße", "fldPLZ",
                                     "fldStadt",  "fldTelefon", "fldFax",   "fldEmail",  "txtBemerkAdr"};

bool istKombi(const QWidget *w)
{
    return qobject_cast<const QComboBox *>(w) != nullptr;
}

void auswahlLänge(QWidget *w, int länge)
{
    if (auto *zeile = qobject_cast<QLineEdit *>(w)) {
        zeile->setSelection(0, länge);
    } else if (auto *kombi = qobject_cast<QComboBox *>(w)) {
        if (kombi->lineEdit()) {
            if (länge == 0)
                kombi->lineEdit()->deselect();
            else
                kombi->lineEdit()->setSelection(0, länge);
        }
    } else if (auto *fläche = qobject_cast<QPlainTextEdit *>(w)) {
        if (länge == 0) {
            QTextCursor cursor = fläche->textCursor();
            cursor.clearSelection();
            fläche->setTextCursor(cursor);
        } else {
            fläche->selectAll();
        }
    }
}

} // namespace

Gastpanel::Gastpanel(Anbindung anbindung) : a_(std::move(anbindung))
{
    entwurfszustand();
    verbinden();
}

Gastpanel::~Gastpanel() = default;

clsADresse &Gastpanel::adressen()
{
    if (!adressen_)
        adressen_ = std::make_unique<clsADresse>();
    return *adressen_;
}

QWidget *Gastpanel::c(const char *name) const
{
    QWidget *w = a_.form->control(QString::fromUtf8(name));
    if (!w)
        throw plat::VbError(730, QStringLiteral("Steuerelement nicht gefunden: %1").arg(QString::fromUtf8(name)));
    return w;
}

plat::DataCombo *Gastpanel::gast() const
{
    return qobject_cast<plat::DataCombo *>(c("cboGastNeu"));
}

QString Gastpanel::text(const char *name) const
{
    return plat::text(c(name));
}

void Gastpanel::setzeText(const char *name, const QString &wert)
{
    plat::setText(c(name), wert);
}

QString Gastpanel::gebundeneId() const
{
    const QVariant id = gast()->boundText();
    return id.isNull() ? QStringLiteral("0") : id.toString();
}

void Gastpanel::idÜbernehmen()
{
    if (!bearbeiten())
        setzeText("txtIDadresse", gebundeneId());
}

// --- Opening state and wiring --------------------------------------------------

void Gastpanel::entwurfszustand()
{
    // The design shows a locked address: light yellow, the text boxes read
    // only but still tab stops; the two plain combos accept typing until
    // the first lock.
    for (const char *name : kAdressfelder) {
        QWidget *w = c(name);
        plat::setBackColor(w, LightYellow);
        if (!istKombi(w))
            plat::setLocked(w, true);
    }
    plat::setBackColor(c("cboLand"), LightYellow);
    // The boxes the save writes take no more characters than their fields.
    for (const auto &[box, feld] :
         {std::pair{"cboGastNeu", "LastName"}, std::pair{"txtVorname", "FirstName"}, std::pair{"fldFirma", "CompanyName"},
          std::pair{"fldStraße", "Address"}, std::pair{"fldPLZ", "PostalCode"}, std::pair{"fldStadt", "City"},
          std::pair{"fldTelefon", "Phone"}, std::pair{"fldFax", "Tele-Fax"}, std::pair{"fldEmail", "EMAIL"},
          std::pair{"txtBemerkAdr", "BemerkAdr"}, std::pair{"txtAnrede", "Anrede"}, std::pair{"cboLand", "Country"}})
        plat::setMaxChars(c(box), data::Textlänge(QStringLiteral("Address"), QString::fromUtf8(feld)));
}

void Gastpanel::verbinden()
{
    gastVerbinden();
    for (const char *name : kAdressfelder)
        feldVerbinden(name);
    plzVerbinden();
    rechnungsadresseVerbinden();
    landVerbinden();
    kennzeichenVerbinden();

    QWidget *hilfe = c("sspHilfe");
    plat::onClick(c("cmdAuswahl"), [this] { cmdAuswahl_Click(); });
    plat::onClick(c("cmdEditAdress"), [this] { cmdEditAdress_Click(); });
    plat::onClick(c("cmdNeuAdress"), [this] { cmdNeuAdress_Click(); });
    plat::setHelpLine(c("cmdAuswahl"), hilfe,
                      QStringLiteral("Klicken Sie hier, wenn Sie eine vorhandene Adresse auswählen möchten."));
    plat::setHelpLine(c("cmdEditAdress"), hilfe,
                      QStringLiteral("Bietet die Möglichkeit, die gewählte Adresse zu ändern."));
    plat::setHelpLine(c("cmdNeuAdress"), hilfe, QStringLiteral("Bietet die Möglichkeit, eine neue Adresse anzulegen."));
    if (a_.ähnlich)
        QObject::connect(a_.ähnlich, &QAction::triggered, a_.ähnlich, [this] { mnuÄhnlich_Click(); });
}

// --- The guest combo -----------------------------------------------------------

void Gastpanel::gastVerbinden()
{
    plat::DataCombo *kombi = gast();
    plat::onChange(kombi, [this] { gastGeändert(); });
    plat::onClick(kombi, [this] {
        if (wahlZurücknehmen_)
            return;
        // A row was chosen; emptying the choice is none.
        if (gast()->boundText().isNull())
            return;
        // A row chosen after the completion is the user's choice.
        gefundeneId_ = 0;
        try {
            if (!AndereAdresseStattBearbeiteter())
                return;
        } catch (const plat::VbError &e) {
            FehlerMelden(e);
            return;
        }
        GastauswahlÜbernehmen();
        try {
            setzeText("Änderung", QStringLiteral("Ja"));
        } catch (const plat::VbError &e) {
            FehlerMelden(e);
        }
    });
    plat::onKeyPress(kombi, [this](int &k) {
        try {
            gastTaste(k);
        } catch (const plat::VbError &e) {
            SucheLäuft = false;
            FehlerMelden(e);
        }
    });
    plat::onKeyUp(kombi, [this](int &code, int) {
        try {
            idÜbernehmen();
            if (code == 113) {
                qint32 id = plat::CLng(plat::Val(gebundeneId()));
                if (id != 0)
                    AdresseLöschen(id);
            }
        } catch (const plat::VbError &e) {
            FehlerMelden(e);
        }
    });
    plat::onGotFocus(kombi, [this] {
        try {
            adressänderungenSpeichernFragen();
            if (bearbeiten())
                setzeText("AdressÄnderung", QStringLiteral("Nein"));
            plat::setTabIndex(gast(), kGastTabIndex);
        } catch (const plat::VbError &e) {
            FehlerMelden(e);
        }
    });
    plat::onDblClick(kombi, [this] {
        try {
            adressänderungenSpeichernFragen();
            if (a_.EreignisseAbarbeiten)
                a_.EreignisseAbarbeiten();
            const QString id = gebundeneId();
            AdressverwaltungStarten(plat::Val(id) >= 1 ? id : QStringLiteral("0"));
        } catch (const plat::VbError &e) {
            FehlerMelden(e);
        }
    });
    plat::onLostFocus(kombi, [this] { gastVerlassen(); });
    plat::onValidate(kombi, [this](bool &) {
        try {
            if (dopp_.DoppZeichen(gast()->text()))
                gast()->setText(gast()->text() + QLatin1Char('"'));
            GefundeneAdresseWählen();
        } catch (const plat::VbError &e) {
            FehlerMelden(e);
        }
    });
    plat::setHelpLine(kombi, c("sspHilfe"),
                      QStringLiteral("Adresse löschen mit 'F2'") + QChar(13) +
                          QStringLiteral("Zum Aktualisieren der Adresseinträge in dieses Feld klicken.") + QChar(13) +
                          QStringLiteral("Weitersuchen  mit den 'Pfeil nach oben (unten)' - Tasten."));
}

void Gastpanel::adressänderungenSpeichernFragen()
{
    // Only an address being edited can hold unsaved changes.
    if (!bearbeiten() || text("AdressÄnderung") != QLatin1String("Ja"))
        return;
    if (plat::msgBox(QStringLiteral("Änderungen der Adresse speichern?"), plat::vbYesNo, FensterTitel) == plat::vbYes)
        plat::press(qobject_cast<QAbstractButton *>(c("cmdAdresseSpeichern")));
}

bool Gastpanel::AndereAdresseStattBearbeiteter()
{
    // The save's own choice of the saved address is none of the user's.
    if (!bearbeiten() || listenWerdenAktualisiert_)
        return true;
    const qint32 bearbeitet = plat::CLng(plat::Val(text("txtIDadresse")));
    const qint32 gewählt = plat::CLng(plat::Val(gebundeneId()));
    if (gewählt == 0 || gewählt == bearbeitet)
        return true;
    // The edited address as the panel holds it, with the name the box
    // showed before the other row was chosen.
    const QString name = gast()->textBeforeChoice();
    Spaltenstand bearbeitung = adressSpalten();
    for (Spaltenwert &w : bearbeitung)
        if (w.spalten.first() == QLatin1String("LastName"))
            w.werte = {name};
    const bool geändert =
        !GeänderteSpalten(standId_ == bearbeitet ? gezeigt_ : Spaltenstand(), bearbeitung).isEmpty();
    if (geändert &&
        plat::msgBox(QStringLiteral("Änderungen der Adresse speichern?"), plat::vbYesNo, FensterTitel) == plat::vbYes) {
        // The box goes back to the edited address for its save; a save that
        // does not happen keeps the edit.
        {
            wahlZurücknehmen_ = true;
            const auto ende = qScopeGuard([this] { wahlZurücknehmen_ = false; });
            gast()->setBoundText(bearbeitet);
            gast()->setText(name);
        }
        if (!AdressSpeichern())
            return false;
        // Saved: the chosen row is chosen again, now in the shown mode.
        gast()->setBoundText(gewählt);
        return false;
    }
    // The edit ends unsaved; the chosen address is loaded with its own ID.
    *a_.AdresseBearbeiten = false;
    *a_.NeueAdresse = false;
    AdressfelderSperren();
    return true;
}

void Gastpanel::gastGeändert()
{
    if (SucheLäuft || wahlZurücknehmen_)
        return;
    try {
        idÜbernehmen();
        if (neu())
            return;
        if (!bearbeiten()) {
            qint32 id = 0;
            AdresseLaden(id);
        } else {
            setzeText("AdressÄnderung", QStringLiteral("Ja"));
        }
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void Gastpanel::gastVerlassen()
{
    try {
        GefundeneAdresseWählen();
        idÜbernehmen();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
    // The proposal goes on after its own errors; what it leaves is dropped.
    if (a_.KürzelVorschlagen) {
        try {
            a_.KürzelVorschlagen();
        } catch (const plat::VbError &) {
        }
    }
}

void Gastpanel::GefundeneAdresseWählen()
{
    // The completion only writes a found name into the box. Leaving the box
    // with that name shown chooses that address, as choosing its row would,
    // so that box, ID and panel name one address.
    if (neu() || bearbeiten() || gefundeneId_ == 0)
        return;
    plat::DataCombo *kombi = gast();
    if (kombi->text() != GefundenerNachname) {
        gefundeneId_ = 0;
        return;
    }
    const int zeile = kombi->currentIndex();
    const qint32 id = gefundeneId_;
    gefundeneId_ = 0;
    if (zeile >= 0 && kombi->rowKey(zeile).toString() == QString::number(id) && kombi->rowText(zeile) == kombi->text())
        return;
    kombi->setBoundText(id);
}

void Gastpanel::gastTaste(int &keyAscii)
{
    // 1 - 4
    if (TextzeichenVerweigert(keyAscii)) {
        keyAscii = 0;
        return;
    }
    plat::DataCombo *kombi = gast();
    const QString text = kombi->text();
    if (text.size() < 2)
        return;
    if (keyAscii == 13) {
        keyAscii = 0;
        return;
    }
    if (neu() || bearbeiten())
        return;
    // 5, 6
    const int getippt = keyAscii;
    const QString suchtext = SuchtextBilden(text, kombi->selStart(), keyAscii);
    const int n = suchtext == QString(QChar(8)) ? 0 : int(suchtext.size());
    if (SucheLäuft)
        return;
    // 7: a search that fails is shown, and the key is left to the box.
    QString nachname;
    qint32 id = 0;
    try {
        id = NachnameSuchen(suchtext, nachname);
    } catch (const plat::VbError &e) {
        keyAscii = getippt;
        FehlerMelden(e);
        return;
    }
    if (id != 0) {
        // 8
        SucheLäuft = true;
        GefundenerNachname = nachname;
        gefundeneId_ = id;
        keyAscii = 0;
        kombi->setText(nachname);
        kombi->setSelStart(n);
        kombi->setSelLength(int(nachname.size()));
        SucheLäuft = false;
        return;
    }
    // 9: the panel is prepared for a new address.
    gefundeneId_ = 0;
    fürNeueAdresseLeeren(false);
    kombi->setText(suchtext);
    kombi->setSelLength(int(suchtext.size()));
    stammkundeVorgeben();
    SucheLäuft = false;
    setzeText("txtIDadresse", QStringLiteral("0"));
    // 10
    if (n != 0) {
        plat::beep();
        if (plat::msgBox(QStringLiteral("Neue Adresse anlegen?"), plat::vbOKCancel, FensterTitel) == plat::vbOK) {
            plat::press(qobject_cast<QAbstractButton *>(c("cmdNeuAdress")));
            kombi->setText(suchtext);
            kombi->setSelStart(int(suchtext.size()));
            if (suchtext.size() == 1)
                keyAscii = 0;
        } else {
            kombi->setSelStart(int(suchtext.size()) - 1);
            kombi->setSelLength(1);
        }
    }
    SucheLäuft = false;
}

void Gastpanel::fürNeueAdresseLeeren(bool auchGast)
{
    // The fields of a new address; the smoker box, the invoice address and
    // txtIDadresse keep their values.
    setzeText("txtVorname", QString());
    gast()->setBoundText(QVariant());
    if (auchGast)
        gast()->setText(QString());
    setzeText("fldPLZ", QString());
    ortslisteLeeren();
    setzeText("txtAnrede", QString());
    setzeText("fldFirma", QString());
    setzeText("fldEmail", QString());
    setzeText("cboLand", QStringLiteral("Deutschland"));
    setzeText("txtBemerkAdr", QString());
    setzeText("fldStraße", QString());
    setzeText("fldTelefon", QString());
    setzeText("fldFax", QString());
}

void Gastpanel::stammkundeVorgeben()
{
    plat::setCheckValue(c("chStammkunde"), StammkundeAusEinstellungen() ? 1 : 0);
}

void Gastpanel::AdresseLaden(qint32 &ID)
{
    if (ID == 0)
        ID = plat::CLng(plat::Val(gebundeneId()));
    const std::optional<GastAdresse> a = GastAdresseLesen(ID);
    if (!a)
        return;
    plat::setCheckValue(c("chStammkunde"), a->Stammkunde() ? 1 : 0);
    setzeText("txtVorname", textVon(a->FirstName));
    setzeText("fldStraße", textVon(a->Straße));
    setzeText("fldPLZ", textVon(a->PostalCode));
    setzeText("txtAnrede", a->Anrede());
    setzeText("fldFirma", textVon(a->CompanyName));
    setzeText("cboLand", a->Land());
    setzeText("txtBemerkAdr", textVon(a->BemerkAdr));
    setzeText("fldEmail", textVon(a->EMAIL));
    setzeText("fldStadt", textVon(a->City));
    setzeText("fldTelefon", textVon(a->Phone));
    setzeText("fldFax", textVon(a->TeleFax));
    plat::setCheckValue(c("chRaucher"), plat::CInt(a->Raucher) != 0 ? 1 : 0);
    standMerken(ID);
    // The salutation and the country as the row holds them, so that a key
    // the row lacks is written with its text at the next save.
    for (Spaltenwert &w : stand_) {
        if (w.spalten.first() == QLatin1String("IDAnrede"))
            w.werte = {a->IDAnrede, a->AnredeText};
        else if (w.spalten.first() == QLatin1String("IDLand"))
            w.werte = {a->IDLand, a->Country};
    }
}

void Gastpanel::GastauswahlÜbernehmen()
{
    try {
        const QString vorher = text("txtIDadresse");
        idÜbernehmen();
        if (plat::Val(gebundeneId()) == 0)
            return;
        if (a_.EreignisseAbarbeiten)
            a_.EreignisseAbarbeiten();
        if (gast()->text() == QLatin1String(",")) {
            gast()->setText(QString());
            return;
        }
        if (!neu()) {
            qint32 id = 0;
            AdresseLaden(id);
        }
        if (text("txtIDadresse") != vorher) {
            setzeText("Änderung", QStringLiteral("Ja"));
            return;
        }
        if (AdressverwaltungGestartet) {
            if (a_.EreignisseAbarbeiten)
                a_.EreignisseAbarbeiten();
            AdresslistenAktualisieren(text("txtIDadresse"),
                                      qobject_cast<plat::DataCombo *>(c("cboAdrRechnung"))->boundText());
            if (a_.EreignisseAbarbeiten)
                a_.EreignisseAbarbeiten();
            setzeText("AdressÄnderung", QStringLiteral("Nein"));
            AdressverwaltungGestartet = false;
        }
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void Gastpanel::AdresslistenAktualisieren(const QString &gastId, const QVariant &rechnungsadresseId)
{
    listenWerdenAktualisiert_ = true;
    const auto ende = qScopeGuard([this] { listenWerdenAktualisiert_ = false; });
    const QString änderung = text("Änderung");
    AdressverwaltungGestartet = false;
    auto *rechnung = qobject_cast<plat::DataCombo *>(c("cboAdrRechnung"));
    gast()->refresh();
    rechnung->refresh();
    if (a_.EreignisseAbarbeiten)
        a_.EreignisseAbarbeiten();
    gast()->setBoundText(gastId);
    rechnung->setBoundText(rechnungsadresseId);
    setzeText("Änderung", änderung);
}

void Gastpanel::AdresseLöschen(qint32 &ID)
{
    try {
        AdressenOhneBelegung();
        if (plat::msgBox(QStringLiteral("Soll die ausgewählte Adresse gelöscht werden?"), plat::vbOKCancel,
                         FensterTitel) != plat::vbOK)
            return;
        // The test and the deletion run in one write transaction; a failure
        // of either counts as "still used", so nothing is deleted then.
        if (!AdresseFrei(ID) || !stavenor::AdresseLöschen(ID)) {
            plat::msgBox(QStringLiteral("Die ausgewählte Adresse wird noch  benutzt und kann deswegen nicht gelöscht "
                                        "werden."),
                         plat::vbOKOnly, FensterTitel);
            return;
        }
        auto *rechnung = qobject_cast<plat::DataCombo *>(c("cboAdrRechnung"));
        gast()->refresh();
        rechnung->refresh();
        *a_.AdresseBearbeiten = false;
        gast()->setBoundText(QVariant());
        rechnung->setBoundText(QVariant());
        gefundeneId_ = 0;
        fürNeueAdresseLeeren(false);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void Gastpanel::AdressverwaltungStarten(const QString &id)
{
    adressverwaltungAufrufe_ << id;
    if (a_.AdressverwaltungStarten)
        a_.AdressverwaltungStarten(id);
}

// --- The address fields ------------------------------------------------------

void Gastpanel::feldVerbinden(const char *name)
{
    QWidget *feld = c(name);
    const bool plz = QByteArray(name) == "fldPLZ";
    const bool bemerkung = QByteArray(name) == "txtBemerkAdr";
    if (!plz)
        plat::onChange(feld, [this] {
            try {
                setzeText("AdressÄnderung", QStringLiteral("Ja"));
            } catch (const plat::VbError &e) {
                FehlerMelden(e);
            }
        });
    plat::onGotFocus(feld, [feld] { auswahlLänge(feld, int(plat::text(feld).size())); });
    if (bemerkung)
        plat::onKeyPress(feld, [feld](int &k) { k = AdressbemerkungstasteFiltern(k, plat::text(feld).size()); });
    else
        plat::onKeyPress(feld, [](int &k) { k = AdresstasteFiltern(k); });
    if (!istKombi(feld)) {
        QWidget *hilfe = c("sspHilfe");
        plat::onMouseMove(feld, [feld, hilfe, plz](int, int, double, double) {
            if (plat::backColor(feld) != White)
                plat::setText(hilfe, kGesperrtHilfe);
            else
                plat::setText(hilfe, plz ? kPLZHilfe : QString());
        });
    }
    plat::onValidate(feld, [this, feld, plz](bool &) {
        try {
            if (dopp_.DoppZeichen(plat::text(feld)))
                plat::setText(feld, plat::text(feld) + QLatin1Char('"'));
        } catch (const plat::VbError &e) {
            FehlerMelden(e);
            return;
        }
        if (plz)
            ortslisteFüllen();
    });
}

// --- Postcode and town -------------------------------------------------------

void Gastpanel::plzVerbinden()
{
    plat::onChange(c("fldPLZ"), [this] {
        if (PLZWirdErgänzt)
            return;
        try {
            setzeText("AdressÄnderung", QStringLiteral("Ja"));
            if (text("fldPLZ").isEmpty())
                ortslisteLeeren();
            if (text("fldStadt").size() != 5)
                ortslisteLeeren();
        } catch (const plat::VbError &e) {
            FehlerMelden(e);
        }
    });
    plat::onClick(c("fldStadt"), [this] {
        try {
            ortGewählt();
        } catch (const plat::VbError &e) {
            FehlerMelden(e);
        }
    });
}

void Gastpanel::ortslisteLeeren()
{
    auto *ort = qobject_cast<QComboBox *>(c("fldStadt"));
    {
        // The town choice must not write a postcode while the list goes.
        const bool vorher = OrtslisteWirdGefüllt;
        OrtslisteWirdGefüllt = true;
        ort->clear();
        OrtslisteWirdGefüllt = vorher;
    }
    plat::setText(ort, QString());
}

void Gastpanel::ortslisteFüllen()
{
    try {
        if (text("fldPLZ").isEmpty() || !text("fldStadt").isEmpty())
            return;
        try {
            PLZListe = PLZSuchen(plat::programFolder(), text("fldPLZ"));
        } catch (const plat::VbError &e) {
            PLZListe.clear();
            ortslisteLeeren();
            FehlerMelden(e);
            return;
        }
        ortslisteLeeren();
        if (PLZListe.isEmpty() || PLZListe.first().Ort.isEmpty())
            return;
        auto *ort = qobject_cast<QComboBox *>(c("fldStadt"));
        // Adding the first entry selects it in Qt; the choice is suspended
        // for the whole fill, not only for the selection.
        OrtslisteWirdGefüllt = true;
        for (int i = 0; i < PLZListe.size(); ++i)
            ort->addItem(PLZListe[i].Ort, i);
        plat::setListIndex(ort, -1);
        plat::setListIndex(ort, 0);
        auswahlLänge(ort, 0);
        OrtslisteWirdGefüllt = false;
    } catch (const plat::VbError &e) {
        OrtslisteWirdGefüllt = false;
        FehlerMelden(e);
    }
}

void Gastpanel::ortGewählt()
{
    auto *ort = qobject_cast<QComboBox *>(c("fldStadt"));
    if (OrtslisteWirdGefüllt || ort->currentIndex() < 0)
        return;
    const int index = ort->currentData().toInt();
    if (index < 0 || index >= PLZListe.size())
        return;
    PLZWirdErgänzt = true;
    try {
        setzeText("fldPLZ", PLZListe[index].PLZ);
    } catch (...) {
        PLZWirdErgänzt = false;
        throw;
    }
    PLZWirdErgänzt = false;
}

// --- Lock and unlock ---------------------------------------------------------

void Gastpanel::sperrzustand(bool gesperrt)
{
    const qint32 farbe = gesperrt ? LightYellow : White;
    for (const char *name : kAdressfelder) {
        if (QByteArray(name) == "txtBemerkAdr") {
            QWidget *land = c("cboLand");
            plat::setBackColor(land, farbe);
            plat::setLocked(land, gesperrt);
            plat::setTabStop(land, !gesperrt);
        }
        QWidget *w = c(name);
        plat::setBackColor(w, farbe);
        plat::setLocked(w, gesperrt);
        plat::setTabStop(w, !gesperrt);
    }
    if (!gesperrt)
        gast()->setEnabled(true);
    else if (plat::backColor(c("cmdAbgerechnet")) == Green)
        gast()->setEnabled(false);
    for (const char *name : {"chRaucher", "chStammkunde"}) {
        c(name)->setEnabled(!gesperrt);
        plat::setTabStop(c(name), !gesperrt);
    }
    auswahlLänge(c("fldStadt"), 0);
    auswahlLänge(c("txtAnrede"), 0);
}

void Gastpanel::AdressfelderSperren()
{
    sperrzustand(true);
}

void Gastpanel::AdressfelderFreigeben()
{
    sperrzustand(false);
}

// --- Buttons and menu ----------------------------------------------------------

void Gastpanel::cmdAuswahl_Click()
{
    try {
        *a_.NeueAdresse = false;
        *a_.AdresseBearbeiten = false;
        AdressfelderSperren();
        gast()->setFocus();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void Gastpanel::cmdEditAdress_Click()
{
    try {
        if (AdressverwaltungGestartet) {
            qint32 id = 0;
            AdresseLaden(id);
            AdressverwaltungGestartet = false;
            setzeText("AdressÄnderung", QStringLiteral("Nein"));
        }
        AdressfelderFreigeben();
        const QString id = gebundeneId();
        if (plat::Val(id) != 0) {
            setzeText("txtIDadresse", id);
            *a_.AdresseBearbeiten = true;
        } else {
            plat::msgBox(QStringLiteral("Es ist keine Adresse zum Ändern ausgewählt."), plat::vbOKOnly);
        }
        *a_.NeueAdresse = false;
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void Gastpanel::cmdNeuAdress_Click()
{
    try {
        gefundeneId_ = 0;
        fürNeueAdresseLeeren(true);
        *a_.NeueAdresse = true;
        *a_.AdresseBearbeiten = false;
        AdressfelderFreigeben();
        stammkundeVorgeben();
        gast()->setFocus();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void Gastpanel::mnuÄhnlich_Click()
{
    try {
        const QString name = gast()->text();
        *a_.NeueAdresse = true;
        *a_.AdresseBearbeiten = false;
        AdressfelderFreigeben();
        gefundeneId_ = 0;
        gast()->setBoundText(QVariant());
        gast()->setText(name);
        gast()->setUnlistedKey(QStringLiteral("-1"));
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

// --- Invoice address ---------------------------------------------------------------

namespace {

const QString kAusDerListe = QStringLiteral("Bitte wählen Sie einen Eintrag aus der Liste.");

void listeUmschalten(QComboBox *kombi)
{
    // The arrow keys toggle the list, as F4 does.
    if (kombi->view() && kombi->view()->isVisible())
        kombi->hidePopup();
    else
        kombi->showPopup();
}

} // namespace

void Gastpanel::rechnungsadresseVerbinden()
{
    auto *rechnung = qobject_cast<plat::DataCombo *>(c("cboAdrRechnung"));
    plat::onClick(rechnung, [this] {
        try {
            setzeText("Änderung", QStringLiteral("Ja"));
        } catch (const plat::VbError &e) {
            FehlerMelden(e);
        }
    });
    plat::onKeyDown(rechnung, [rechnung](int &code, int) {
        if (code == 37 || code == 39)
            listeUmschalten(rechnung);
    });
    // The open list has the keys: there the arrow keys close it.
    plat::onKeyDown(rechnung->view(), [rechnung](int &code, int) {
        if (code == 37 || code == 39) {
            rechnung->hidePopup();
            code = 0;
        }
    });
    plat::onValidate(rechnung, [this](bool &cancel) { rechnungsadressePrüfen(cancel); });
    plat::onDblClick(rechnung, [this, rechnung] {
        try {
            bool verworfen = false;
            rechnungsadressePrüfen(verworfen);
            const QVariant id = rechnung->boundText();
            AdressverwaltungStarten(!id.isNull() && plat::Val(id.toString()) >= 1 ? id.toString() : QStringLiteral("0"));
        } catch (const plat::VbError &e) {
            FehlerMelden(e);
        }
    });
    plat::setHelpLine(rechnung, c("sspHilfe"),
                      QStringLiteral("Wenn die Rechnungsadresse leer bleibt, wird die Reservierungsadresse auch als "
                                     "Rechnungsadresse benutzt. Öffnen und Schließen des Feldes mit den 'Pfeil nach "
                                     "rechts' und") +
                          QStringLiteral(" 'Pfeil nach links' Tasten. Übernehmen der Adresse auch als "
                                         "Reservierungsadresse mit der rechten Maustaste."));
}

void Gastpanel::rechnungsadressePrüfen(bool &cancel)
{
    try {
        auto *rechnung = qobject_cast<plat::DataCombo *>(c("cboAdrRechnung"));
        const QString eingabe = rechnung->text();
        if (eingabe.isEmpty())
            return;
        const QVariant gebunden = rechnung->boundText();
        if (!gebunden.isNull() && plat::isNumericText(gebunden.toString()) &&
            adressen().AdrSuchenID(plat::CLng(plat::Val(gebunden.toString()))))
            return;
        // A text shaped like a list entry is looked up by its last name.
        const qint32 id = adressen().AdrSuchen(eingabe.section(QLatin1Char(','), 0, 0));
        if (id != 0) {
            rechnung->setBoundText(id);
            return;
        }
        cancel = true;
        plat::msgBox(kAusDerListe, plat::vbOKOnly, FensterTitel);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

bool Gastpanel::RechnungsadresseGültig()
{
    bool abgelehnt = false;
    rechnungsadressePrüfen(abgelehnt);
    if (abgelehnt)
        c("cboAdrRechnung")->setFocus();
    return !abgelehnt;
}

// --- Country -------------------------------------------------------------------------

void Gastpanel::landVerbinden()
{
    auto *land = qobject_cast<plat::DataCombo *>(c("cboLand"));
    plat::onGotFocus(land, [land] { auswahlLänge(land, int(land->text().size())); });
    plat::onKeyPress(land, [](int &k) { k = AdresstasteFiltern(k); });
    plat::onClick(land, [this] {
        try {
            setzeText("AdressÄnderung", QStringLiteral("Ja"));
        } catch (const plat::VbError &e) {
            FehlerMelden(e);
        }
    });
    plat::onValidate(land, [this, land](bool &cancel) {
        try {
            if (!land->text().isEmpty() && !LandSuchen()) {
                cancel = true;
                plat::msgBox(kAusDerListe, plat::vbOKOnly);
            }
        } catch (const plat::VbError &e) {
            FehlerMelden(e);
        }
    });
    plat::onLostFocus(land, [this, land] {
        if (!land->text().trimmed().isEmpty())
            landTaste(13);
    });
    plat::onKeyDown(land, [this](int &code, int) {
        // The key is the box's: its edit field passes F2 and Enter on.
        if (code == 13 || code == 113) {
            landTaste(code);
            code = 0;
        }
    });
}

bool Gastpanel::LandSuchen()
{
    auto *land = qobject_cast<plat::DataCombo *>(c("cboLand"));
    if (land->text().isEmpty()) {
        if (!land->boundText().isNull())
            land->setBoundText(QVariant());
        return false;
    }
    const QVariant gebunden = land->boundText();
    const QString id = FeldNachschlagen(QStringLiteral("tbLänder"), QStringLiteral("Länder"), QStringLiteral("ID"),
                                        land->text(), gebunden.isNull() ? QVariant(QString()) : gebunden, false);
    if (plat::Val(id) == 0)
        return false;
    // The row is chosen, so that the text is the list's; choosing the row
    // it already shows would mark the address changed.
    const int zeile = land->currentIndex();
    if (gebunden.isNull() || gebunden.toString() != id || zeile < 0 || land->rowText(zeile) != land->text())
        land->setBoundText(id);
    return true;
}

void Gastpanel::landTaste(int keyCode)
{
    try {
        auto *land = qobject_cast<plat::DataCombo *>(c("cboLand"));
        if (keyCode == 113) {
            if (land->text().isEmpty() || !LandSuchen())
                return;
            if (plat::msgBox(QStringLiteral("Soll dieser Eintrag aus der Liste entfernt werden?"),
                             plat::vbYesNo + plat::vbQuestion, QStringLiteral("Listeneinträge löschen")) != plat::vbYes)
                return;
            const QVariant id = land->boundText();
            // A failing use test removes nothing: its error is shown.
            if (LandInGebrauch(Hauptdatenbank, id, land->text())) {
                plat::msgBox(QStringLiteral("Der Eintrag wird noch benutzt, und kann deshalb nicht entfernt werden."),
                             plat::vbOKOnly + plat::vbExclamation, QStringLiteral("Ländereinträge löschen"));
                return;
            }
            Hauptdatenbank.execute(QStringLiteral("DELETE FROM tbLänder WHERE tbLänder.ID = ?"), {id.toLongLong()});
            land->refresh();
        } else if (keyCode == 13) {
            if (LandSuchen())
                return;
            // A country is added only to an empty list.
            plat::db::Recordset rs =
                Hauptdatenbank.openRecordset(QStringLiteral("SELECT tbLänder.ID, tbLänder.Länder FROM tbLänder"));
            if (!rs.eof())
                return;
            rs.addNew();
            rs.setValue(QStringLiteral("Länder"), land->text());
            rs.update();
            rs.moveToLastModified();
            const QVariant id = rs.value(QStringLiteral("ID"));
            rs.close();
            land->refresh();
            land->setBoundText(id);
        }
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

// --- Regular customer and smoker -------------------------------------------------------

void Gastpanel::kennzeichenVerbinden()
{
    for (const char *name : {"chRaucher", "chStammkunde"})
        plat::onClick(c(name), [this] {
            try {
                setzeText("AdressÄnderung", QStringLiteral("Ja"));
            } catch (const plat::VbError &e) {
                FehlerMelden(e);
            }
        });
    QWidget *stammkunde = c("chStammkunde");
    plat::setHelpLine(stammkunde, c("sspHilfe"),
                      QStringLiteral("Sie können mit der Taste 'F2' den Vorgabewert für das Kästchen 'Stammkunde' "
                                     "einstellen. Mit Hilfe der Einstellung können in der Übersicht Daten gefiltert "
                                     "werden."));
    plat::onKeyDown(stammkunde, [this](int &code, int) { stammkundeTaste(code); });
    plat::onMouseUp(stammkunde, [this](int button, int, double, double) {
        if (button == plat::vbRightButton)
            stammkundeTaste(113);
    });

    plat::onClick(c("cmdAdresseSpeichern"), [this] {
        try {
            // The button and its access key check the field holding the
            // focus first, as the reservation's save does.
            if (plat::checkFocusedControl(c("cmdAdresseSpeichern")))
                AdressSpeichern();
        } catch (const plat::VbError &e) {
            FehlerMelden(e);
        }
    });
    plat::setHelpLine(c("cmdAdresseSpeichern"), c("sspHilfe"),
                      QStringLiteral("Speichert nur die Änderungen der Adresse und exportiert die Daten in die Datei ") +
                          QDir(plat::programFolder()).filePath(kAdressdateiName) + QLatin1Char('.'));
}

void Gastpanel::stammkundeTaste(int keyCode)
{
    if (keyCode != 113)
        return;
    try {
        const int antwort = plat::msgBox(
            QStringLiteral("Mit diesem Dialog können Sie einstellen, ob das Reservierungsformular beim Anlegen neuer "
                           "Kunden ") +
                QStringLiteral(" als Standardwert den Kunden als Stammkunden markiert oder nicht. Wählen Sie 'Ja', "
                               "damit bei der Anlage ") +
                QStringLiteral(" neuer Adressen das Kästchen für Stammkunden aktiviert ist. Wählen Sie 'Nein', wenn "
                               "das Kästchen nicht ") +
                QStringLiteral("aktiviert sein soll."),
            plat::vbYesNoCancel + plat::vbQuestion, QStringLiteral("Vorgabe beim Öffnen"));
        if (antwort == plat::vbCancel)
            return;
        const bool ja = antwort == plat::vbYes;
        ParameterJaNeinSpeichern(QStringLiteral("Stammkunden"), ja ? 1 : 0);
        StammkundeVorgabe = ja;
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

// --- Saving the address ------------------------------------------------------------

Spaltenstand Gastpanel::adressSpalten() const
{
    const auto spalte = [](const char *name, const QVariant &wert) {
        return Spaltenwert{{QString::fromUtf8(name)}, {wert}};
    };
    const auto feld = [this](const char *name) { return QVariant(text(name)); };
    const QVariant landId = qobject_cast<plat::DataCombo *>(c("cboLand"))->boundText();
    const qint32 anrede = text("txtAnrede").isEmpty()
                              ? 0
                              : IDNachText(Hauptdatenbank, QStringLiteral("tbAnreden"), QStringLiteral("Anrede"),
                                           QStringLiteral("IDAnrede"), text("txtAnrede"));
    const QVariant anredeId = anrede == 0 ? QVariant() : QVariant(anrede);
    return {spalte("OwnerID", plat::checkValue(c("chStammkunde")) == 1 ? 0 : 1),
            spalte("LastName", gast()->text()),
            spalte("FirstName", feld("txtVorname")),
            spalte("Phone", feld("fldTelefon")),
            spalte("Tele-Fax", feld("fldFax")),
            spalte("Address", feld("fldStraße")),
            spalte("PostalCode", feld("fldPLZ")),
            spalte("City", feld("fldStadt")),
            // A country outside the list has no key: none is stored. The key
            // and its text are written together.
            Spaltenwert{{QStringLiteral("IDLand"), QStringLiteral("Country")},
                        {landId.isNull() ? QVariant() : QVariant(landId.toLongLong()), feld("cboLand")}},
            spalte("BemerkAdr", feld("txtBemerkAdr")),
            spalte("EMAIL", feld("fldEmail")),
            // The salutation's entry with its text; a text outside the list has none.
            Spaltenwert{{QStringLiteral("IDAnrede"), QStringLiteral("Anrede")}, {anredeId, feld("txtAnrede")}},
            spalte("CompanyName", feld("fldFirma")),
            spalte("Raucher", plat::checkValue(c("chRaucher")) == 1 ? 1 : 0)};
}

void Gastpanel::standMerken(qint32 id)
{
    standId_ = id;
    stand_ = gezeigt_ = adressSpalten();
}

bool Gastpanel::AdressSpeichern()
{
    // A name the completion left in the box is that address.
    GefundeneAdresseWählen();
    QString änderung = text("Änderung");
    if (gast()->text().trimmed().size() < 3) {
        plat::msgBox(QStringLiteral("Bitte den Namen des Gastes eingeben. Der Name muss mindestens drei Zeichen lang "
                                    "sein."),
                     plat::vbOKOnly, QStringLiteral("Adresse speichern"));
        return false;
    }
    if (text("cboLand").trimmed().isEmpty()) {
        plat::msgBox(QStringLiteral("Bitte das Herkunftsland  des Gastes eingeben"), plat::vbOKOnly,
                     QStringLiteral("Adresse speichern"));
        return false;
    }
    qint32 id = plat::CLng(plat::Val(text("txtIDadresse")));
    bool einfügen = false;
    if (neu()) {
        einfügen = true;
    } else if (bearbeiten()) {
        einfügen = id <= 0;
    } else if (id <= 0) {
        if (plat::msgBox(QStringLiteral("Möchten Sie eine neue Adresse mit diesen Daten anlegen?"),
                         plat::vbOKCancel + plat::vbQuestion, FensterTitel) != plat::vbOK)
            return false;
        einfügen = true;
    }
    if (einfügen)
        änderung = QStringLiteral("Ja");

    const auto werOderBenutzer = [this](const char *name) {
        const QString wer = text(name);
        return wer.isEmpty() ? clsUser().NameDesUsers() : wer;
    };
    const QDateTime heute(plat::Heute(), QTime(0, 0));
    const Spaltenstand jetzt = adressSpalten();
    const Spaltenstand stempel{{{QStringLiteral("WerGeändert")}, {werOderBenutzer("txtWG")}},
                               {{QStringLiteral("WannGeändert")}, {heute}}};
    if (einfügen) {
        plat::db::Recordset rs = Hauptdatenbank.openRecordset(QStringLiteral("SELECT * FROM Address WHERE 0 = 1"));
        rs.addNew();
        rs.setValue(QStringLiteral("WerErstellt"), werOderBenutzer("txtWE"));
        rs.setValue(QStringLiteral("WannErstellt"), heute);
        for (const Spaltenstand &teil : {jetzt, stempel})
            for (const Spaltenwert &w : teil)
                for (qsizetype i = 0; i < w.spalten.size(); ++i)
                    rs.setValue(w.spalten.at(i), w.werte.at(i));
        rs.update();
        rs.moveToLastModified();
        id = plat::CLng(rs.value(QStringLiteral("ID")));
        rs.close();
    } else {
        // Only what the panel changed is written, so that what another
        // workstation stored meanwhile in the other columns stays.
        Spaltenstand anders = GeänderteSpalten(standId_ == id ? stand_ : Spaltenstand(), jetzt);
        if (!anders.isEmpty())
            anders << stempel;
        SpaltenSchreiben(Hauptdatenbank, QStringLiteral("Address"), QStringLiteral("ID"), id, anders);
    }

    auto *rechnung = qobject_cast<plat::DataCombo *>(c("cboAdrRechnung"));
    const QVariant rechnungsId = rechnung->boundText();
    const qint32 rechnungsNummer =
        !rechnungsId.isNull() && plat::isNumericText(rechnungsId.toString()) ? plat::CLng(plat::Val(rechnungsId.toString())) : 0;
    AdresslistenAktualisieren(QString::number(id), rechnungsNummer == 0 ? QVariant() : QVariant(rechnungsNummer));

    // The row is stored: the save ends as a successful one, whatever the
    // address file does.
    std::optional<plat::VbError> dateifehler;
    try {
        if (const std::optional<QStringList> werte = AdressdateiWerte(id))
            AdressdateiSchreiben(QDir(plat::programFolder()).filePath(kAdressdateiName), *werte,
                                 Adressdateiform::Einzeilig);
    } catch (const plat::VbError &e) {
        dateifehler = e;
    }
    *a_.NeueAdresse = false;
    *a_.AdresseBearbeiten = false;
    AdressfelderSperren();
    setzeText("AdressÄnderung", QStringLiteral("Nein"));
    setzeText("Änderung", änderung);
    standMerken(id);
    if (dateifehler)
        FehlerMelden(*dateifehler);
    return true;
}

} // namespace stavenor
