// The settings dialog's page 3, "Bezeichnungen": one room at a time by its
// position, with its designation, remark, default guests and price, smoker
// flag, its entries in the plan's two extra columns and its block-booking
// category; the position selector and the moves between the rooms, the
// season prices of the room, and the list of block-booking categories.
#include "main/settings/frmparameter.h"

#include "main/masterdata/frmsaisonpreise.h"
#include "main/settings/blockkategorien.h"
#include "main/settings/feldregeln.h"
#include "main/settings/textfeldregeln.h"
#include "main/settings/zimmersaetze.h"
#include "main/settings/zimmerzeilen.h"
#include "main/settings/zusatzeintraege.h"
#include "main/startup/dateiexistiert.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/installation.h"
#include "main/startup/programmwerte.h"
#include "main/startup/zimmerliste.h"
#include "common/textzeichen.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/vbformat.h"
#include "platform/core/vbnumber.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/controlstate.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

namespace stavenor {

namespace {

using plat::ControlKind;

constexpr int kRücktaste = 8;
constexpr int kReturn = 13;
constexpr int kF2 = 113;
constexpr qint32 kWeiß = 0xFFFFFF;
// Typed designations are at most this long.
constexpr int kBezeichnungTippen = 10;

const QString kNichtLeer = QStringLiteral("Das Feld 'Neue Bezeichnung' darf zum speichern nicht leer sein");
const QString kEintragWählen = QStringLiteral("Bitte wählen Sie einen Eintrag aus der Liste.");
const QString &kDoppelt = kZimmernummerDoppelt;
const QString kEingabePrüfen = QStringLiteral("Bitte überprüfen Sie die Eingabe");
const QString kPositionZuGroß = QStringLiteral("Diese Position ist größer als die Anzahl der Zimmer. Bitte wählen "
                                               "Sie einen Eintrag aus der Liste.");
const QString kÄnderungenSpeichern = QStringLiteral("Änderungen speichern?");
const QString kF2Löschen = QStringLiteral("Einträge ohne Spaltenbezeichnung löschen mit F2");

// The controls of page 3, relative to the page or to their frame.
QList<plat::ControlSpec> zimmerSteuerelemente()
{
    const QString position = QStringLiteral("Frame6");
    const QString block = QStringLiteral("Frame7");
    const QString links = QStringLiteral("Frame8");
    const QString rechts = QStringLiteral("Frame9");
    const QString raucher = QStringLiteral("fraRaucher");
    return {
        {position, ControlKind::Frame, QString(), {120, 90, 4440, 600}},
        {QStringLiteral("lbPosition"), ControlKind::Label, QStringLiteral("Position"), {120, 255, 1500, 255}, -1, {}, position},
        {QStringLiteral("cboPosition"), ControlKind::ListCombo, QString(), {1800, 210, 1000, 315}, 0, {}, position},

        {QStringLiteral("lbAlteZimmernummer"), ControlKind::Label, QStringLiteral("Bezeichnung"), {240, 885, 1640, 255}},
        {QStringLiteral("txtAlteZimmernummer"), ControlKind::TextBox, QString(), {1920, 840, 2640, 315}},
        {QStringLiteral("lbNeueZimmer"), ControlKind::Label, QStringLiteral("neue Bezeichnung"), {240, 1275, 1640, 255}},
        {QStringLiteral("txtNeueZimmer"), ControlKind::TextBox, QString(), {1920, 1230, 2640, 315}, 1},
        {QStringLiteral("lbAnzahlG"), ControlKind::Label, QStringLiteral("Gästezahl"), {240, 1665, 1640, 255}},
        {QStringLiteral("txtAnzahlG"), ControlKind::TextBox, QString(), {1920, 1620, 800, 315}, 2},
        {QStringLiteral("lbPreis"), ControlKind::Label, QStringLiteral("Preis"), {240, 2055, 1640, 255}},
        {QStringLiteral("txtPreis"), ControlKind::TextBox, QString(), {1920, 2010, 1200, 315}, 3},
        {QStringLiteral("lbBemerkungen"), ControlKind::Label, QStringLiteral("Bemerkungen"), {240, 2445, 1640, 255}},
        {QStringLiteral("txtBemerkungen"), ControlKind::MultiLineBox, QString(), {1920, 2400, 2640, 900}, 4},

        {raucher, ControlKind::Frame, QString(), {120, 3390, 4440, 480}},
        {QStringLiteral("opRaucher"), ControlKind::OptionButton, QStringLiteral("Raucher"), {120, 150, 1900, 300}, 5, {}, raucher, 1},
        {QStringLiteral("opRaucher"), ControlKind::OptionButton, QStringLiteral("Nichtraucher"), {2100, 150, 2100, 300}, 6, {}, raucher, 2},

        {QStringLiteral("cmdErsterBEZ"), ControlKind::PictureButton, QString(), {120, 3960, 450, 375}, 7},
        {QStringLiteral("cmdVorigerBEZ"), ControlKind::PictureButton, QString(), {600, 3960, 450, 375}, 8},
        {QStringLiteral("cmdNächsterDSBez"), ControlKind::PictureButton, QString(), {1080, 3960, 450, 375}, 9},
        {QStringLiteral("cmdLetzterBez"), ControlKind::PictureButton, QString(), {1560, 3960, 450, 375}, 10},
        {QStringLiteral("cmdNächster"), ControlKind::CommandButton, QStringLiteral("Speichern und &Nächster"), {2160, 3960, 2400, 375}, 11},

        {block, ControlKind::Frame, QString(), {4740, 90, 4160, 1020}},
        {QStringLiteral("lbBlockbuchung"), ControlKind::Label, QStringLiteral("Zusammenfassung für Blockbuchungen"), {120, 240, 3900, 255}, -1, {}, block},
        {QStringLiteral("txtBlockKat"), ControlKind::ComboBox, QString(), {120, 555, 3900, 315}, 12, {}, block},

        {links, ControlKind::Frame, QString(), {4740, 1200, 4160, 720}},
        {QStringLiteral("lblSpalte1"), ControlKind::Label, QStringLiteral("Spalte links"), {120, 315, 1300, 255}, -1, {}, links},
        {QStringLiteral("cboSpalte1"), ControlKind::ComboBox, QString(), {1440, 270, 1200, 315}, 13, {}, links},
        {QStringLiteral("txtFarbe1TEST"), ControlKind::TextBox, QString(), {2760, 270, 1260, 315}, -1, {}, links},
        {QStringLiteral("cboSpalte1ID"), ControlKind::ComboBox, QString(), {2760, 270, 1260, 315}, -1, {}, links, -1, false},

        {rechts, ControlKind::Frame, QString(), {4740, 2010, 4160, 720}},
        {QStringLiteral("lblSpalte2"), ControlKind::Label, QStringLiteral("Spalte rechts"), {120, 315, 1300, 255}, -1, {}, rechts},
        {QStringLiteral("cboSpalte2"), ControlKind::ComboBox, QString(), {1440, 270, 1200, 315}, 14, {}, rechts},
        {QStringLiteral("txtFarbe2TEST"), ControlKind::TextBox, QString(), {2760, 270, 1260, 315}, -1, {}, rechts},
        {QStringLiteral("CboSpalte2ID"), ControlKind::ComboBox, QString(), {2760, 270, 1260, 315}, -1, {}, rechts, -1, false},

        {QStringLiteral("cmdSaisonpreise"), ControlKind::CommandButton, QStringLiteral("Sais&onpreise"), {4740, 3960, 2000, 375}, 15},
        {QStringLiteral("cmdVerschieben"), ControlKind::CommandButton, QStringLiteral("&Zimmer verschieben"), {6900, 3960, 2000, 375}, 16},
    };
}

const char *spaltenName(int spalte)
{
    return spalte == 1 ? "cboSpalte1" : "cboSpalte2";
}
const char *schlüsselName(int spalte)
{
    return spalte == 1 ? "cboSpalte1ID" : "CboSpalte2ID";
}
const char *vorschauName(int spalte)
{
    return spalte == 1 ? "txtFarbe1TEST" : "txtFarbe2TEST";
}
const char *beschriftungName(int spalte)
{
    return spalte == 1 ? "lblSpalte1" : "lblSpalte2";
}

// A key of an extra-column entry in a key text; 0 for none.
qint32 schlüsselWert(const QString &text)
{
    const double v = plat::Val(text);
    return v >= 1 && v <= 2147483647.0 ? qint32(v) : 0;
}

// Limits a text box, the text of a combo box or a text area to the size of
// the field it is saved in, so that no text it holds fails the save.
void feldgrößeSetzen(QWidget *feld, int größe)
{
    if (auto *zeile = qobject_cast<QLineEdit *>(feld)) {
        zeile->setMaxLength(größe);
    } else if (auto *box = qobject_cast<QComboBox *>(feld)) {
        if (box->lineEdit())
            box->lineEdit()->setMaxLength(größe);
    } else if (auto *bereich = qobject_cast<QPlainTextEdit *>(feld)) {
        QObject::connect(bereich, &QPlainTextEdit::textChanged, bereich, [bereich, größe] {
            const QString text = bereich->toPlainText();
            if (text.size() > größe) {
                bereich->setPlainText(text.left(größe));
                bereich->moveCursor(QTextCursor::End);
            }
        });
    }
}

} // namespace

// --- Controls ----------------------------------------------------------------------

void frmParameter::zimmerseiteAnlegen(QWidget *seite)
{
    seiteAufbauen(seite, zimmerSteuerelemente());

    auto *alt = form_.control(QStringLiteral("txtAlteZimmernummer"));
    plat::setLocked(alt, true);
    plat::setTabStop(alt, false);
    plat::setBackColor(alt, plat::statecolor::LightYellow);
    for (int spalte = 1; spalte <= 2; ++spalte) {
        QWidget *vorschau = form_.control(QString::fromUtf8(vorschauName(spalte)));
        plat::setLocked(vorschau, true);
        plat::setBackColor(vorschau, kWeiß);
        vorschau->setToolTip(kF2Löschen);
        form_.control(QString::fromUtf8(spaltenName(spalte)))->setToolTip(kF2Löschen);
    }
    for (const char *name : {"cboSpalte1", "cboSpalte2", "cboSpalte1ID", "CboSpalte2ID", "txtBlockKat"})
        form_.get<QComboBox>(QString::fromUtf8(name))->setInsertPolicy(QComboBox::NoInsert);
    form_.control(QStringLiteral("txtBlockKat"))
        ->setToolTip(QStringLiteral("Hinzufügen von Listeneinträgen mit der Returntaste, Löschen mit 'F2'"));
    plat::setCheckValue(form_.control(QStringLiteral("opRaucher"), 2), 1);

    // Every text takes at most its field's size.
    feldgrößeSetzen(form_.control(QStringLiteral("txtNeueZimmer")), 50);
    feldgrößeSetzen(form_.control(QStringLiteral("txtBemerkungen")), 255);
    feldgrößeSetzen(form_.control(QStringLiteral("txtBlockKat")), 50);
    feldgrößeSetzen(form_.control(QStringLiteral("cboSpalte1")), 50);
    feldgrößeSetzen(form_.control(QStringLiteral("cboSpalte2")), 50);

    blätterknöpfeBebildern({"cmdErsterBEZ", "cmdVorigerBEZ", "cmdNächsterDSBez", "cmdLetzterBez"});
    form_.get<QPushButton>(QStringLiteral("cmdNächster"))->setAutoDefault(false);
    form_.get<QPushButton>(QStringLiteral("cmdSaisonpreise"))->setAutoDefault(false);
    form_.get<QPushButton>(QStringLiteral("cmdVerschieben"))->setAutoDefault(false);
}

void frmParameter::zimmerHandlerVerbinden()
{
    auto c = [this](const char *name, int index = -1) { return form_.control(QString::fromUtf8(name), index); };
    auto hilfe = [this](QWidget *w, const QString &text) { plat::setHelpLine(w, lbHilfe_, text); };
    const plat::Handler geändert = [this] { übernehmenAktivieren(); };

    // The current designation: read-only, its text selected on entry.
    TextAuswählenBeimEintritt(c("txtAlteZimmernummer"));
    plat::onChange(c("txtAlteZimmernummer"), geändert);

    // The new designation takes the apostrophe, and at most ten typed
    // characters even while its text is selected.
    QWidget *neu = c("txtNeueZimmer");
    TextfeldEinrichten(neu, doppAnf_, geändert);
    plat::onKeyPress(neu, [neu](int &keyAscii) {
        if (keyAscii == ';' || keyAscii == '~')
            keyAscii = 0;
        else if (keyAscii != kRücktaste && plat::text(neu).size() >= kBezeichnungTippen)
            keyAscii = 0;
    });

    ZiffernfeldEinrichten(c("txtAnzahlG"), geändert);

    // The price takes digits, commas and Backspace; the check on leaving
    // reads it.
    QWidget *preis = c("txtPreis");
    TextAuswählenBeimEintritt(preis);
    plat::onChange(preis, geändert);
    plat::onKeyPress(preis, [](int &keyAscii) {
        if (!(keyAscii >= '0' && keyAscii <= '9') && keyAscii != ',' && keyAscii != kRücktaste)
            keyAscii = 0;
    });
    plat::onValidate(preis, [this](bool &cancel) { cancel = !preisPrüfen(); });

    TextfeldEinrichten(c("txtBemerkungen"), doppAnf_, geändert);
    plat::onClick(c("opRaucher", 1), geändert);
    plat::onClick(c("opRaucher", 2), geändert);

    // The position selector is only picked from; code sets it through
    // positionSetzen.
    auto *position = form_.get<QComboBox>(QStringLiteral("cboPosition"));
    plat::onKeyPress(position, [](int &keyAscii) { keyAscii = 0; });
    connect(position, &QComboBox::activated, this, [this] { positionGewählt(); });
    plat::onValidate(position, [this](bool &cancel) { cancel = !positionPrüfen(); });

    for (int spalte = 1; spalte <= 2; ++spalte) {
        QWidget *liste = c(spaltenName(spalte));
        TextfeldRegelnAnwenden(liste, doppAnf_);
        plat::onChange(liste, [this, spalte] { zusatzspalteGeändert(spalte); });
        // A pick, also of the entry already chosen (its text is written
        // first, which runs the change).
        connect(qobject_cast<QComboBox *>(liste), &QComboBox::activated, this,
                [this, spalte] { zusatzspalteGewählt(spalte); });
        plat::onKeyDown(c(vorschauName(spalte)), [this, spalte](int &keyCode, int) {
            if (keyCode == kF2)
                zusatzspalteLeeren(spalte);
        });
    }

    QWidget *kategorie = c("txtBlockKat");
    TextfeldEinrichten(kategorie, doppAnf_, geändert);
    plat::onKeyDown(kategorie, [this](int &keyCode, int) {
        if (keyCode == kReturn) {
            keyCode = 0;
            blockKategorieHinzufügen();
        } else if (keyCode == kF2) {
            blockKategorieEntfernen();
        }
    });

    plat::onClick(c("cmdErsterBEZ"), [this] { zimmerBewegen(Schritt::Erster); });
    plat::onClick(c("cmdVorigerBEZ"), [this] { zimmerBewegen(Schritt::Voriger); });
    plat::onClick(c("cmdNächsterDSBez"), [this] { zimmerBewegen(Schritt::Nächster); });
    plat::onClick(c("cmdLetzterBez"), [this] { zimmerBewegen(Schritt::Letzter); });
    plat::onClick(c("cmdNächster"), [this] { speichernUndNächsterRaum(); });
    plat::onClick(c("cmdSaisonpreise"), [this] { saisonpreiseÖffnen(); });
    plat::onClick(c("cmdVerschieben"), [this] {
        subZimmerVerschieben();
        cmdÜbernehmen_->setEnabled(false);
    });

    hilfe(c("Frame6"), QStringLiteral("Legt fest, für welches Zimmer in der Übersicht die Daten gelten sollen. 1 = "
                                      "oberstes Zimmer."));
    hilfe(c("Frame7"), QStringLiteral("Zimmer, die hier dieselbe Bezeichnug tragen, können in der "
                                      "Reservierungsbestätigung der Blockbuchung zusammengefasst werden (z.B. 3 "
                                      "Einzelzimmer mit Bad)"));
    for (const char *name : {"Frame8", "Frame9"})
        hilfe(c(name), QStringLiteral("Legt fest in welcher Spalte Zusatzinformationen (z.B. Preisgruppen) des "
                                      "Zimmers in der Übersicht dargestellt werden sollen."));
    hilfe(c("cmdErsterBEZ"), QStringLiteral("Springt zum ersten Datensatz"));
    hilfe(c("cmdVorigerBEZ"), QStringLiteral("Springt zum vorherigen Datensatz"));
    hilfe(c("cmdNächsterDSBez"), QStringLiteral("Springt zum nächsten Datensatz"));
    hilfe(c("cmdLetzterBez"), QStringLiteral("Springt zum letzten Datensatz"));
    hilfe(c("cmdNächster"), QStringLiteral("Speichert die Änderungen und springt einen Datensatz weiter"));
    hilfe(c("cmdVerschieben"), QStringLiteral("Ändert die Position eines Zimmers. Die Zielposition wird per Dialog "
                                              "abgefragt Die letzte Position kann nicht geändert werden."));
    hilfe(c("cmdSaisonpreise"), QStringLiteral("Hier können Sie weitere Preise festlegen, die zu bestimmten Saisons "
                                               "gelten sollen."));
    hilfe(c("txtAlteZimmernummer"), QStringLiteral("Zeigt die derzeit gültige Bezeichnung des Zimmers an. Zum Ändern "
                                                   "füllen Sie das Feld 'Neue Bezeichnung'."));
    hilfe(c("txtNeueZimmer"), QStringLiteral("Trageb Sie hier die gewänschte Bezeichung des Zimmers ein."));
    hilfe(c("txtAnzahlG"), QStringLiteral("Bei neuen Reservierungen wird die Anzahl der Gäste entsprechen den hier "
                                          "gemachten Angaben vorausgefüllt."));
    hilfe(c("txtPreis"), QStringLiteral("Bei neuen Reservierungen wird der hier angegebene Preis vorausgefüllt, wenn "
                                        "keine anderen Saisonpreise gelten."));
    hilfe(c("txtBemerkungen"), QStringLiteral("Die Bemerkung wird in der Übersicht im Hilfefenster angezeigt. Außerdem "
                                              "kann sie auf den Rechnungen als Bezeichnung der Zimmer benutzt werden."));
    for (const char *name : {"txtFarbe1TEST", "txtFarbe2TEST"})
        hilfe(c(name), QStringLiteral("Kontrollfeld für die Auswahl der Zuatzspalten"));
}

// --- Showing a room ------------------------------------------------------------------

void frmParameter::positionSetzen(int position)
{
    auto *box = form_.get<QComboBox>(QStringLiteral("cboPosition"));
    box->setCurrentIndex(box->findText(QString::number(position)));
}

void frmParameter::zimmerSteuerungSichtbar(int position)
{
    const bool wartezeile = position == AnzahlZimmer + 1;
    form_.control(QStringLiteral("txtBlockKat"))->setVisible(!wartezeile);
    form_.control(QStringLiteral("lbBlockbuchung"))->setVisible(!wartezeile);
    for (int spalte = 1; spalte <= 2; ++spalte)
        zusatzspalteSichtbar(spalte, !wartezeile);
}

void frmParameter::zusatzspalteSichtbar(int spalte, bool sichtbar)
{
    sichtbar = sichtbar && form_.get<QComboBox>(QString::fromUtf8(spaltenName(spalte)))->count() > 0;
    for (const char *name : {spaltenName(spalte), vorschauName(spalte), beschriftungName(spalte)})
        form_.control(QString::fromUtf8(name))->setVisible(sichtbar);
}

void frmParameter::subZimmerAnzeigen()
{
    auto c = [this](const char *name, int index = -1) { return form_.control(QString::fromUtf8(name), index); };
    try {
        const QString text = plat::text(c("cboPosition"));
        if (text.isEmpty())
            return;
        const int p = plat::CInt(plat::Val(text));
        zimmerSteuerungSichtbar(p);
        if (const std::optional<ZimmerSatz> satz = ZimmerSatzLesen(Hauptdatenbank, p)) {
            plat::setText(c("txtAlteZimmernummer"), satz->NeueNummer);
            plat::setText(c("txtAnzahlG"), satz->AnzahlGästeDefault ? QString::number(*satz->AnzahlGästeDefault)
                                                                      : QStringLiteral("1"));
            plat::setCheckValue(c("opRaucher", satz->Raucher == 1 ? 1 : 2), 1);
            plat::setText(c("txtPreis"), satz->PreisDefault ? plat::Format(*satz->PreisDefault, QStringLiteral("##,##0.00"))
                                                            : plat::Format(0.0, QStringLiteral("0.00")));
            plat::setText(c("txtBemerkungen"), satz->Bemerkungen);
            plat::setText(c("txtBlockKat"), satz->KatBlockbuchung);
            const std::optional<qint32> zusätze[] = {satz->Zusatz1, satz->Zusatz2};
            for (int spalte = 1; spalte <= 2; ++spalte) {
                const std::optional<qint32> &wert = zusätze[spalte - 1];
                // The caption's change looks its key up in the list; the
                // key stored is shown all the same.
                plat::setText(c(spaltenName(spalte)), wert ? ZusatzBeschriftung(*wert) : QString());
                plat::setText(c(schlüsselName(spalte)), wert ? QString::number(*wert) : QString());
                plat::setBackColor(c(vorschauName(spalte)), wert ? ZusatzFarbe(*wert) : kWeiß);
            }
        }
        plat::setText(c("txtNeueZimmer"), QString());
        gezeigtePosition_ = p;
    } catch (const plat::VbError &e) {
        fehlerZeigen(e.description());
    }
}

void frmParameter::subPositionenFüllen()
{
    try {
        auto *box = form_.get<QComboBox>(QStringLiteral("cboPosition"));
        box->clear();
        gezeigtePosition_ = 0;
        const QList<int> positionen = ZimmerPositionen(Hauptdatenbank);
        for (int i = 1; i <= positionen.size(); ++i)
            box->addItem(QString::number(i));
        if (!positionen.isEmpty()) {
            positionSetzen(1);
            subZimmerAnzeigen();
        }
    } catch (const plat::VbError &e) {
        fehlerZeigen(e.description());
    }
}

// --- Saving a room -------------------------------------------------------------------

bool frmParameter::subZimmerSpeichern()
{
    auto c = [this](const char *name, int index = -1) { return form_.control(QString::fromUtf8(name), index); };
    QWidget *neu = c("txtNeueZimmer");
    try {
        if (plat::text(neu).isEmpty())
            plat::setText(neu, plat::text(c("txtAlteZimmernummer")));
        if (plat::text(neu).trimmed().isEmpty()) {
            plat::msgBox(kNichtLeer, plat::vbExclamation);
            neu->setFocus(Qt::OtherFocusReason);
            return false;
        }
        QWidget *preis = c("txtPreis");
        if (!plat::text(preis).isEmpty() && !plat::isNumericText(plat::text(preis))) {
            plat::msgBox(kEingabePrüfen, plat::vbExclamation);
            preis->setFocus(Qt::OtherFocusReason);
            return false;
        }
        bool weiter = true;
        if (gezeigtePosition_ == 0) {
            plat::msgBox(kEintragWählen, plat::vbExclamation);
        } else {
            QWidget *gäste = c("txtAnzahlG");
            if (plat::Val(plat::text(gäste)) == 0)
                plat::setText(gäste, QStringLiteral("1"));
            if (plat::text(preis).isEmpty() || plat::parseGermanNumber(plat::text(preis)) == 0)
                plat::setText(preis, QStringLiteral("0"));
            ZimmerSpeicherung w;
            w.NeueNummer = plat::text(neu);
            w.AnzahlGästeDefault = short(plat::CInt(plat::Val(plat::text(gäste))));
            w.Raucher = plat::checkValue(c("opRaucher", 2)) ? 2 : 1;
            w.PreisDefault = plat::parseGermanNumber(plat::text(preis));
            w.Bemerkungen = plat::text(c("txtBemerkungen"));
            w.KatBlockbuchung = plat::text(c("txtBlockKat"));
            std::optional<qint32> *zusätze[] = {&w.Zusatz1, &w.Zusatz2};
            for (int spalte = 1; spalte <= 2; ++spalte) {
                // A column keeps its entry when the entry shows (its caption
                // in the visible list, or its colour) and the key is one; a
                // caption matching no entry stores Null, as no entry does.
                QWidget *liste = c(spaltenName(spalte));
                const bool zeigt = (!plat::text(liste).isEmpty() && !liste->isHidden()) ||
                                   plat::backColor(c(vorschauName(spalte))) != kWeiß;
                const qint32 schlüssel = schlüsselWert(plat::text(c(schlüsselName(spalte))));
                if (zeigt && schlüssel != 0)
                    *zusätze[spalte - 1] = schlüssel;
            }
            try {
                switch (ZimmerSatzSchreiben(Hauptdatenbank, gezeigtePosition_,
                                            plat::text(c("txtAlteZimmernummer")), w)) {
                case ZimmerGeschrieben::Ja:
                    break;
                case ZimmerGeschrieben::KeinSatz:
                    plat::msgBox(kEintragWählen, plat::vbExclamation);
                    break;
                case ZimmerGeschrieben::Geändert:
                    plat::msgBox(kZimmerAnderswoGeändert, plat::vbExclamation);
                    return false;
                }
            } catch (const plat::VbError &e) {
                if (!IstDoppelterWert(e))
                    throw;
                plat::msgBox(kDoppelt, plat::vbExclamation);
                weiter = false;
            }
        }
        if (!weiter)
            return false;
        subPositionenPrüfen();
        subZimmerAnzeigen();
        return true;
    } catch (const plat::VbError &e) {
        fehlerZeigen(e.description());
        return false;
    }
}

void frmParameter::subPositionenPrüfen()
{
    try {
        PositionenNeuOrdnen(Hauptdatenbank, AnzahlZimmer);
    } catch (const plat::VbError &e) {
        fehlerZeigen(e.description());
    }
}

// --- Moving between the rooms ------------------------------------------------------------

void frmParameter::positionGewählt()
{
    try {
        if (cmdÜbernehmen_->isEnabled() &&
            plat::msgBox(kÄnderungenSpeichern, plat::vbOKCancel + plat::vbQuestion) == plat::vbOK) {
            const int gewählt = plat::CInt(plat::Val(plat::text(form_.control(QStringLiteral("cboPosition")))));
            if (!EinstellungenÜbernehmen(false)) {
                // The refused room stays with its typed values.
                positionSetzen(gezeigtePosition_);
                return;
            }
            positionSetzen(gewählt);
        }
        subZimmerAnzeigen();
        cmdÜbernehmen_->setEnabled(false);
    } catch (const plat::VbError &e) {
        fehlerZeigen(e.description());
    }
}

bool frmParameter::positionPrüfen()
{
    try {
        const QString text = plat::text(form_.control(QStringLiteral("cboPosition")));
        if (!text.isEmpty() && plat::Val(text) > AnzahlZimmer + 1) {
            plat::msgBox(kPositionZuGroß, plat::vbExclamation);
            return false;
        }
    } catch (const plat::VbError &e) {
        fehlerZeigen(e.description());
    }
    return true;
}

void frmParameter::zimmerBewegen(Schritt schritt)
{
    try {
        if (cmdÜbernehmen_->isEnabled() &&
            plat::msgBox(kÄnderungenSpeichern, plat::vbOKCancel + plat::vbQuestion) == plat::vbOK &&
            !EinstellungenÜbernehmen(false))
            return; // the refused room stays with its typed values
        const QList<int> positionen = ZimmerPositionen(Hauptdatenbank);
        if (!positionen.isEmpty()) {
            qsizetype ziel = 0;
            if (schritt == Schritt::Letzter) {
                ziel = positionen.size() - 1;
            } else if (schritt != Schritt::Erster) {
                const qsizetype hier =
                    positionen.indexOf(plat::CInt(plat::Val(plat::text(form_.control(QStringLiteral("cboPosition"))))));
                if (hier < 0)
                    throw plat::VbError(plat::err::NoCurrentRecord);
                ziel = hier + (schritt == Schritt::Nächster ? 1 : -1);
                if (ziel < 0 || ziel >= positionen.size())
                    return;
            }
            positionSetzen(positionen[ziel]);
            subZimmerAnzeigen();
        }
        plat::setText(form_.control(QStringLiteral("txtNeueZimmer")), QString());
        zimmerSteuerungSichtbar(plat::CInt(plat::Val(plat::text(form_.control(QStringLiteral("cboPosition"))))));
        cmdÜbernehmen_->setEnabled(false);
    } catch (const plat::VbError &e) {
        fehlerZeigen(e.description());
    }
}

void frmParameter::speichernUndNächsterRaum()
{
    try {
        if (!EinstellungenÜbernehmen(false))
            return;
        const QList<int> positionen = ZimmerPositionen(Hauptdatenbank);
        const qsizetype hier =
            positionen.indexOf(plat::CInt(plat::Val(plat::text(form_.control(QStringLiteral("cboPosition"))))));
        if (!positionen.isEmpty()) {
            positionSetzen(hier < 0 || hier == positionen.size() - 1 ? 1 : positionen[hier + 1]);
            subZimmerAnzeigen();
        }
        form_.control(QStringLiteral("txtNeueZimmer"))->setFocus(Qt::OtherFocusReason);
        cmdÜbernehmen_->setEnabled(false);
    } catch (const plat::VbError &e) {
        fehlerZeigen(e.description());
    }
}

// --- Field checks and the extra-column pickers ---------------------------------------------

bool frmParameter::preisPrüfen()
{
    auto *preis = form_.get<QLineEdit>(QStringLiteral("txtPreis"));
    try {
        if (preis->text().isEmpty() || plat::isNumericText(preis->text()))
            return true;
        plat::msgBox(kEingabePrüfen, plat::vbExclamation);
    } catch (const plat::VbError &e) {
        fehlerZeigen(e.description());
    }
    preis->selectAll();
    return false;
}

void frmParameter::subZusatzspaltenFüllen()
{
    try {
        for (int spalte = 1; spalte <= 2; ++spalte) {
            form_.get<QComboBox>(QString::fromUtf8(spaltenName(spalte)))->clear();
            form_.get<QComboBox>(QString::fromUtf8(schlüsselName(spalte)))->clear();
        }
        for (const ZusatzEintrag &e : ZusätzeLesen(Hauptdatenbank, true)) {
            const int spalte = e.Links ? 1 : 2;
            form_.get<QComboBox>(QString::fromUtf8(spaltenName(spalte)))->addItem(e.Beschriftung);
            form_.get<QComboBox>(QString::fromUtf8(schlüsselName(spalte)))->addItem(QString::number(e.ZusatzFeld));
        }
        for (int spalte = 1; spalte <= 2; ++spalte)
            zusatzspalteSichtbar(spalte, true);
    } catch (const plat::VbError &e) {
        fehlerZeigen(e.description());
    }
}

void frmParameter::zusatzspalteGeändert(int spalte)
{
    try {
        auto *liste = form_.get<QComboBox>(QString::fromUtf8(spaltenName(spalte)));
        auto *schlüssel = form_.get<QComboBox>(QString::fromUtf8(schlüsselName(spalte)));
        const int index = liste->findText(liste->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
        schlüssel->setCurrentIndex(index);
        if (index < 0 || plat::text(schlüssel).isEmpty())
            plat::setText(schlüssel, QStringLiteral("0"));
        plat::setBackColor(form_.control(QString::fromUtf8(vorschauName(spalte))),
                           ZusatzFarbe(schlüsselWert(plat::text(schlüssel))));
        übernehmenAktivieren();
    } catch (const plat::VbError &e) {
        fehlerZeigen(e.description());
    }
}

void frmParameter::zusatzspalteGewählt(int spalte)
{
    try {
        auto *liste = form_.get<QComboBox>(QString::fromUtf8(spaltenName(spalte)));
        auto *schlüssel = form_.get<QComboBox>(QString::fromUtf8(schlüsselName(spalte)));
        if (liste->currentIndex() < 0)
            return;
        schlüssel->setCurrentIndex(liste->currentIndex());
        if (const qint32 wert = schlüsselWert(plat::text(schlüssel)); wert != 0) {
            plat::setBackColor(form_.control(QString::fromUtf8(vorschauName(spalte))), ZusatzFarbe(wert));
            übernehmenAktivieren();
        }
    } catch (const plat::VbError &e) {
        fehlerZeigen(e.description());
    }
}

void frmParameter::zusatzspalteLeeren(int spalte)
{
    try {
        plat::setText(form_.control(QString::fromUtf8(spaltenName(spalte))), QString());
        plat::setText(form_.control(QString::fromUtf8(schlüsselName(spalte))), QStringLiteral("0"));
        plat::setBackColor(form_.control(QString::fromUtf8(vorschauName(spalte))), kWeiß);
        übernehmenAktivieren();
    } catch (const plat::VbError &e) {
        fehlerZeigen(e.description());
    }
}

void frmParameter::saisonpreiseÖffnen()
{
    try {
        const QString position = plat::text(form_.control(QStringLiteral("cboPosition"))).trimmed();
        if (position.isEmpty())
            return;
        SaisonpreiseZeigen(plat::CLng(plat::Val(position)), plat::text(form_.control(QStringLiteral("txtAlteZimmernummer"))));
    } catch (const plat::VbError &e) {
        fehlerZeigen(e.description());
    }
}

// --- Block-booking categories --------------------------------------------------------------

void frmParameter::subBlockKategorienFüllen()
{
    try {
        // The list grows under the room's category as it stands.
        auto *box = form_.get<QComboBox>(QStringLiteral("txtBlockKat"));
        const QString text = box->currentText();
        const QSignalBlocker still(box);
        box->addItems(BlockKategorienLesen(Hauptdatenbank));
        box->setEditText(text);
    } catch (const plat::VbError &e) {
        fehlerZeigen(e.description());
    }
}

void frmParameter::BlockbuchungPrüfen()
{
    if (DateiExistiert(ImProgrammordner(DateiBlockbuchung)))
        return;
    QWidget *box = form_.control(QStringLiteral("txtBlockKat"));
    box->setEnabled(false);
    plat::setBackColor(box, plat::statecolor::ButtonFace);
    form_.control(QStringLiteral("lbBlockbuchung"))->setEnabled(false);
}

void frmParameter::blockKategorieHinzufügen()
{
    auto *box = form_.get<QComboBox>(QStringLiteral("txtBlockKat"));
    try {
        const QString text = box->currentText();
        if (box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
            return;
        const QString name = text.trimmed();
        // An empty name is no category.
        if (name.isEmpty() || !BlockKategorieAnlegen(Hauptdatenbank, name))
            return;
        plat::setText(box, name);
        box->addItem(name);
    } catch (const plat::VbError &e) {
        fehlerZeigen(e.description());
    }
}

void frmParameter::blockKategorieEntfernen()
{
    auto *box = form_.get<QComboBox>(QStringLiteral("txtBlockKat"));
    try {
        const QString name = box->currentText().trimmed();
        if (name.isEmpty())
            return;
        int eintrag = -1;
        for (int i = 0; i < box->count() && eintrag < 0; ++i)
            if (box->itemText(i).trimmed() == name)
                eintrag = i;
        if (eintrag < 0)
            return;
        if (plat::msgBox(QStringLiteral("Soll dieser Eintrag aus der Liste entfernt werden?"),
                         plat::vbYesNo + plat::vbQuestion, QStringLiteral("Listeneinträge löschen")) != plat::vbYes)
            return;
        if (!BlockKategorieLöschen(Hauptdatenbank, name))
            return;
        // Removing the entry leaves the typed text as it is.
        const QString text = box->currentText();
        const QSignalBlocker still(box);
        box->removeItem(eintrag);
        box->setEditText(text);
    } catch (const plat::VbError &e) {
        fehlerZeigen(e.description());
    }
}

// --- Moving a room -----------------------------------------------------------------

void frmParameter::subZimmerVerschieben()
{
    QWidget *auswahl = form_.control(QStringLiteral("cboPosition"));
    const QString gewählt = plat::text(auswahl);
    if (gewählt.isEmpty()) {
        plat::msgBox(QStringLiteral("Bitte wählen Sie ein Zimmer aus."), plat::vbExclamation);
        auswahl->setFocus(Qt::OtherFocusReason);
        return;
    }
    const int n = AnzahlZimmer;
    const int p = plat::CInt(plat::Val(gewählt));
    if (p == n + 1) {
        plat::msgBox(QStringLiteral("Die letzte Position kann nicht verschoben werden."), plat::vbOKOnly);
        return;
    }
    // The answer rounded as a whole number must name a room's row.
    int q = 0;
    for (;;) {
        const QString antwort = plat::inputBox(QStringLiteral("Bitte geben Sie die neue Position des gewählten Zimmers an."),
                                               QStringLiteral("Zimmer verschieben"), QStringLiteral("1"));
        if (antwort.isEmpty())
            return;
        if (plat::isNumericText(antwort)) {
            const double zahl = plat::CDbl(antwort);
            if (zahl > 0 && zahl < n + 1) {
                q = plat::CInt(zahl);
                if (q >= 1 && q <= n)
                    break;
            }
        }
        if (plat::msgBox(QStringLiteral("Geben Sie eine Zahl zwischen 1 und ") + QString::number(n) +
                             QStringLiteral(" an. Möchten Sie die Eingabe wiederholen?"),
                         plat::vbYesNo) != plat::vbYes)
            return;
    }
    if (q == p)
        return;
    const int sicherung = plat::msgBox(QStringLiteral("Dieser Vorgang ändert Reservierungsdaten.") + QChar(13) +
                                           QStringLiteral("Soll eine Datensicherung durchgeführt werden?"),
                                       plat::vbYesNoCancel + plat::vbQuestion);
    if (sicherung == plat::vbCancel)
        return;
    try {
        if (sicherung == plat::vbYes &&
            !DatenbankSichern(QStringLiteral("Die Datensicherung konnte nicht durchgeführt werden. Soll der Vorgang "
                                             "trotzdem durchgeführt werden?"),
                              true)) {
            zeigerNormal();
            return;
        }
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        // The designation the page shows of the room chosen.
        const Zimmerstand stand =
            ZimmerVerschieben(Hauptdatenbank, n, p, q, plat::text(form_.control(QStringLiteral("txtAlteZimmernummer"))));
        zeigerNormal();
        if (stand != Zimmerstand::Unverändert) {
            plat::msgBox(stand == Zimmerstand::Parkplatz ? kParkpositionBelegt : kZimmerAnderswoGeändert,
                         plat::vbExclamation);
            plat::msgBox(kKeineDatenGeändert, plat::vbOKOnly);
            return;
        }
    } catch (const plat::VbError &e) {
        // The transaction is rolled back before anything is shown, so that
        // no message keeps the files locked.
        zeigerNormal();
        if (IstDoppelterWert(e))
            plat::msgBox(kDoppelt, plat::vbExclamation);
        else
            fehlerZeigen(e.description());
        plat::msgBox(kKeineDatenGeändert, plat::vbOKOnly);
        return;
    }
    subZimmerAnzeigen();
    plat::msgBox(QStringLiteral("Vorgang beendet"), plat::vbOKOnly);
    zeigerNormal();
}

} // namespace stavenor
