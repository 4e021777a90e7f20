// The settings dialog's page 2, "Texte": the house's own data that the
// documents print (sender lines, postcode and town, telephone, fax, e-mail,
// web address, bank line, tax number, the text below an invoice, the print
// count) and, for this workstation, printing with or without the sender.
// Two keys on the print-count field write at once: F2 switches the
// re-binding of the Word documents, F3 links a table of the front end.
#include "main/settings/frmparameter.h"

#include "common/textzeichen.h"
#include "main/documents/absender.h"
#include "main/documents/wordprogrammaktiv.h"
#include "main/settings/feldregeln.h"
#include "main/settings/textbausteine.h"
#include "main/settings/textfeldregeln.h"
#include "main/startup/clspfade.h"
#include "main/startup/einstellungswerte.h"
#include "main/startup/programmwerte.h"
#include "main/startup/verknuepfungen.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/gui/controlevents.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace stavenor {

namespace {

using plat::ControlKind;

constexpr int kTasteF2 = 113;
constexpr int kTasteF3 = 114;
// The size of tblTexte.Inhalt.
constexpr int kTextLänge = 255;

// The page's fields by the names of their rows, with their help lines.
struct Textfeld {
    const char *feld;
    const char *hilfe;
};
const std::array<Textfeld, 13> &textfelder()
{
    static const std::array<Textfeld, 13> f{{
        {"fldAbsender1", "Erste Zeile der eignen Anschrift"},
        {"fldAbsender2", "Zweite Zeile der eignen Anschrift"},
        {"fldAbsender3", "Straße der eignen Anschrift"},
        {"fldPLZ", "Postleitzahl der eignen Anschrift"},
        {"fldAbsender5", "Ort der eignen Anschrift"},
        {"fldTelefon", "Eigene Telefonnummer"},
        {"fldFax", "Eigene Faxnummer"},
        {"fldEmail", "Eigene eMail Adresse"},
        {"fldInternet", "Eigene Internetadresse"},
        {"fldAbsender4", "Eigene Bankverbindung. Die Bankverbindung erscheint im Fuß der Ausdrucke."},
        {"txtSteuernummer", "Eigene Steuernummer. Die Steuernummer erscheint im Fuß der Ausdrucke."},
        {"fldBrieftext", "Text, der unterhalb der Rechnung stehen kann."},
        {"fldDruckAnzahl", "Bei Angeboten, Reservierungsbestätigungen oder Rechnungen kann hier die Anzahl der "
                           "Ausdrucke festgelegt werden."},
    }};
    return f;
}

QList<plat::ControlSpec> texteSteuerelemente()
{
    const QString ausdruck = QStringLiteral("fraAusdruck");
    auto feld = [](const char *name, plat::TwipsRect r, int tab) {
        return plat::ControlSpec{QString::fromUtf8(name), ControlKind::TextBox, QString(), r, tab};
    };
    auto label = [](const char *name, const char *text, plat::TwipsRect r) {
        return plat::ControlSpec{QString::fromUtf8(name), ControlKind::Label, QString::fromUtf8(text), r};
    };
    return {
        label("lbTexteÜberschrift", "Texte für die Ausdrucke", {240, 120, 6000, 315}),
        label("lbAbsender", "Absender", {240, 585, 1500, 255}),
        feld("fldAbsender1", {1800, 540, 3200, 315}, 0),
        feld("fldAbsender2", {1800, 900, 3200, 315}, 1),
        feld("fldAbsender3", {1800, 1260, 3200, 315}, 2),
        feld("fldPLZ", {1800, 1620, 800, 315}, 3),
        feld("fldAbsender5", {2700, 1620, 2300, 315}, 4),
        label("lbTelefon", "Telefon", {240, 2025, 1500, 255}),
        feld("fldTelefon", {1800, 1980, 3200, 315}, 5),
        label("lbFax", "Fax", {240, 2385, 1500, 255}),
        feld("fldFax", {1800, 2340, 3200, 315}, 6),
        label("lbEmail", "E-Mail", {240, 2745, 1500, 255}),
        feld("fldEmail", {1800, 2700, 3200, 315}, 7),
        label("lbInternet", "Internet", {240, 3105, 1500, 255}),
        feld("fldInternet", {1800, 3060, 3200, 315}, 8),
        label("lbBank", "Bankverbindung", {240, 3465, 1500, 255}),
        feld("fldAbsender4", {1800, 3420, 6900, 315}, 9),
        label("lbSteuernummer", "Steuernummer", {240, 3825, 1500, 255}),
        feld("txtSteuernummer", {1800, 3780, 3200, 315}, 10),
        label("lbBrieftext", "Rechnungstext unterhalb der Rechnung", {240, 4185, 5000, 255}),
        feld("fldBrieftext", {240, 4440, 8460, 315}, 11),
        {ausdruck, ControlKind::Frame, QStringLiteral("Ausdruck"), {5100, 480, 3600, 1020}},
        {QStringLiteral("optAbsender"), ControlKind::OptionButton, QStringLiteral("ohne Absender"), {120, 270, 3300, 300}, 12, {}, ausdruck, 0},
        {QStringLiteral("optAbsender"), ControlKind::OptionButton, QStringLiteral("mit Absender"), {120, 630, 3300, 300}, 13, {}, ausdruck, 1},
        label("lbDruckAnzahl", "Anz. Ausdrucke", {5100, 1785, 1700, 255}),
        feld("fldDruckAnzahl", {6900, 1740, 600, 315}, 14),
    };
}

} // namespace

// --- Controls ----------------------------------------------------------------------

void frmParameter::texteseiteAnlegen(QWidget *seite)
{
    seiteAufbauen(seite, texteSteuerelemente());
    überschriftFett(QStringLiteral("lbTexteÜberschrift"));
    for (const Textfeld &t : textfelder())
        form_.get<QLineEdit>(QString::fromUtf8(t.feld))->setMaxLength(kTextLänge);
}

void frmParameter::texteHandlerVerbinden()
{
    const plat::Handler geändert = [this] { übernehmenAktivieren(); };
    for (const Textfeld &t : textfelder()) {
        const QString name = QString::fromUtf8(t.feld);
        QWidget *feld = form_.control(name);
        plat::setHelpLine(feld, lbHilfe_, QString::fromUtf8(t.hilfe));
        if (name == QLatin1String("fldBrieftext")) {
            TextAuswählenBeimEintritt(feld);
            plat::onKeyPress(feld, [](int &keyAscii) {
                if (TextzeichenVerweigert(keyAscii) || keyAscii == '"')
                    keyAscii = 0;
            });
            plat::onChange(feld, geändert);
        } else if (name == QLatin1String("fldDruckAnzahl")) {
            ZiffernfeldEinrichten(feld, geändert);
            plat::onLostFocus(feld, [feld] {
                if (plat::text(feld).isEmpty())
                    plat::setText(feld, QStringLiteral("2"));
            });
            plat::onKeyDown(feld, [this](int &keyCode, int) {
                if (keyCode == kTasteF2)
                    wordProgrammUmschalten();
                else if (keyCode == kTasteF3)
                    tabelleNeuVerknüpfen();
            });
        } else {
            TextfeldEinrichten(feld, doppAnf_, geändert);
        }
    }
    const QString hilfe = QStringLiteral("Stellt ein, ob Rechnungen etc. mit oder ohne Absenderanschrift gedruckt "
                                         "werden. Wenn Sie eigenes Briefpapier benutzen möchten, stellen Sie hier "
                                         "'ohne Adresse' ein.");
    for (int i = 0; i < 2; ++i) {
        QWidget *option = form_.control(QStringLiteral("optAbsender"), i);
        plat::onClick(option, geändert);
        plat::onMouseUp(option, [this, hilfe](int, int, double, double) { plat::setText(lbHilfe_, hilfe); });
    }
}

// --- Load and save ----------------------------------------------------------------------

void frmParameter::subTexte()
{
    try {
        const QHash<QString, QString> texte = TextbausteineLesen(Hauptdatenbank);
        for (size_t i = 0; i < textfelder().size(); ++i) {
            const QString &name = SeitenTextbausteine().at(qsizetype(i));
            if (texte.contains(name))
                plat::setText(form_.control(QString::fromUtf8(textfelder()[i].feld)), texte.value(name));
        }
        // The documents' own reading of the switch, which also opens the
        // workstation's file for them anew.
        const bool mit = AbsenderDruckenLesen();
        plat::setCheckValue(form_.control(QStringLiteral("optAbsender"), mit ? 1 : 0), 1);
    } catch (const plat::VbError &e) {
        fehlerZeigen(e.description());
    }
}

void frmParameter::texteSpeichern()
{
    QWidget *anzahlFeld = form_.control(QStringLiteral("fldDruckAnzahl"));
    QString anzahlText = plat::text(anzahlFeld);
    const int anzahl = DruckAnzahlUmwandeln(anzahlText);
    if (anzahlText != plat::text(anzahlFeld))
        plat::setText(anzahlFeld, anzahlText);
    QHash<QString, QString> texte;
    for (size_t i = 0; i < textfelder().size(); ++i)
        texte.insert(SeitenTextbausteine().at(qsizetype(i)),
                     plat::text(form_.control(QString::fromUtf8(textfelder()[i].feld))));
    TextbausteineSchreiben(Hauptdatenbank, texte);
    DruckAnzahlVorgabe = anzahl;
    MitAdresseSchreiben(plat::checkValue(form_.control(QStringLiteral("optAbsender"), 1)) != 0);
}

// --- The two hidden keys -------------------------------------------------------------------

void frmParameter::WordSetzen(bool &Wie)
{
    try {
        WordProgrammSetzen(Hauptdatenbank, Wie);
    } catch (const plat::VbError &e) {
        fehlerZeigen(e.description());
    }
}

void frmParameter::wordProgrammUmschalten()
{
    bool neu = !WordProgrammAktiv();
    const QString frage =
        neu ? QStringLiteral("Wollen Sie die Programmierung des Worddokumentes aktivieren. Die Programmierung "
                             "verbindet das Worddokument mit der Datenquelle.")
            : QStringLiteral("Wollen Sie die Programmierung des Worddokumentes deaktivieren. Die Verbindung zur "
                             "Datenquelle wird dann nicht mehr bei jedem Aufruf durchgeführt.");
    if (plat::msgBox(frage, plat::vbOKCancel + plat::vbCritical) == plat::vbOK)
        WordSetzen(neu);
}

void frmParameter::tabelleNeuVerknüpfen()
{
    const QString tabelle = plat::inputBox(QStringLiteral("Tabellenname:"), FensterTitel);
    if (tabelle.isEmpty())
        return;
    const QString wert =
        plat::inputBox(QStringLiteral("Pfad:"), SchlüsselPfad + QStringLiteral(" oder ") + SchlüsselZentral, SchlüsselPfad);
    if (wert.isEmpty())
        return;
    objPfade.WelcherPfad = wert;
    const bool neu = plat::msgBox(QStringLiteral("Neu?"), plat::vbYesNo) == plat::vbYes;
    TabelleVerknüpfen(tabelle, neu, objPfade.DBPfad());
}

} // namespace stavenor
