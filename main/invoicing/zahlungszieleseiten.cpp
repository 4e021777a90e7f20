// The payment-term tab, the deposit box and the night-word tab of the
// settings window of documents.
#include "main/invoicing/zahlungszieleseiten.h"

#include "main/invoicing/frmrenummer.h"

#include "main/startup/dokumentoptionen.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsobjekt.h"

#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/formbuilder.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>

#include <functional>

namespace stavenor {

namespace {

using K = plat::ControlKind;

// One number box: its control, its field of the row "Zahlungsziele" and its
// value of objRechnung (days or a percentage).
struct Zahlfeld {
    const char *Box;
    const char *Feld;
    int clsRechnung::*Tage;
    double clsRechnung::*Prozent;
    const char *Hilfe; // nullptr: none; "": the help line is emptied
};

// In the order of the save.
const Zahlfeld kZahlfelder[] = {
    {"txtZahlungszielAllgvR", "F2", &clsRechnung::ZahlungszielvR, nullptr, ""},
    {"txtZahlungszielAllgnR", "F6", &clsRechnung::ZahlungsZielnR, nullptr, nullptr},
    {"txtAnzahlungvR", "F4", &clsRechnung::AnzahlungvR, nullptr,
     "Wenn die Darstellung der Anzahlung in der Rechnung gewählt wird, wird die Fälligkeit berechnet (Angabe in Tagen "
     "nach der Buchung)."},
    {"txtAnzahlungnR", "F7", &clsRechnung::AnzahlungnR, nullptr, nullptr},
    {"txtAnzProzentvR", "F5", nullptr, &clsRechnung::AnzProzentvR,
     "Wenn die Darstellung der Anzahlung in der Rechnung gewählt wird, wird der Betrag ausgerechnet (Angabe in "
     "Prozent des Endpreises)."},
    {"txtAnzProzentnR", "F8", nullptr, &clsRechnung::AnzProzentnR, nullptr},
    {"txtZahlungszielSkonto", "F3", &clsRechnung::ZahlungszielSkonto, nullptr,
     "Wenn Skonto gewährt wird, wird erscheint das Zahlungsziel in der Rechnung (Eintrag in Tagen)."},
};

// One night word: its box, its settings row (as the save looks it up and as
// it creates it), its value and the standard word.
struct Wortfeld {
    const char *Box;
    const char *Suche;
    const char *Satz;
    QString *Wert;
    const char *Standard;
    const char *Hilfe;
};

const Wortfeld kWortfelder[] = {
    {"txtTextFürÜbernachtung", "TextÜbernachtung", "TextÜbernachtung", &strTextÜbernachtung, "Übernachtung",
     "Dieser Text erscheint auf der Rechnung anstelle des Wortes 'Übernachtung'. (z.B. Seminaraufenthalt o.ä.)"},
    {"txtTextFürÜbernachtungMZ", "TextÜbernachtungmz", "TextÜbernachtungMZ", &strTextÜbernachtungMZ,
     "Übernachtungen",
     "Dieser Text erscheint auf der Rechnung anstelle des Wortes 'Übernachtungen', wenn es sich um mehrere Nächte "
     "handelt (z.B. Seminaraufenthalt o.ä.)"},
};

constexpr int kZahlungstab = 1;
constexpr int kTextetab = 2;
constexpr int kRechnungstab = 5;

void Falle(const std::function<void()> &f)
{
    try {
        f();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

QLineEdit *box(const frmRenummer &fenster, const char *name)
{
    return fenster.findChild<QLineEdit *>(QString::fromUtf8(name));
}

// What the user puts into a number box keeps its digits only, so that a
// pasted text loses every other character; texts written by the program
// (the loaded percentages) are not filtered.
class NurZiffern : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &text, int &pos) const override
    {
        QString ziffern;
        int neuePos = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9')) {
                ziffern += text[i];
                if (i < pos)
                    ++neuePos;
            }
        }
        if (ziffern != text) {
            text = ziffern;
            pos = neuePos;
        }
        return Acceptable;
    }
};

// The settings row `suche`, added as `satz` when there is none, ready to be
// written.
plat::db::Recordset Zeile(const QString &felder, const QString &suche, const QString &satz)
{
    plat::db::Recordset rs =
        Hauptdatenbank.openRecordset(QStringLiteral("SELECT %1 FROM tblParameter WHERE Satz = ?").arg(felder), {suche});
    if (rs.eof()) {
        rs.addNew();
        rs.setValue(QStringLiteral("Satz"), satz);
    } else {
        rs.edit();
    }
    return rs;
}

void ZahlungszieleSpeichern(frmRenummer &fenster)
{
    // A box still being edited (the button pressed by its access key) is
    // checked as on leaving it.
    for (const Zahlfeld &f : kZahlfelder) {
        QLineEdit *b = box(fenster, f.Box);
        if (b->hasFocus() && !plat::validateControl(b))
            return;
    }
    Falle([&] {
        plat::db::Recordset rs = Zeile(QStringLiteral("Satz, F1, F2, F3, F4, F5, F6, F7, F8"),
                                       QStringLiteral("Zahlungsziele"), QStringLiteral("Zahlungsziele"));
        clsRechnung &r = objRechnung();
        for (const Zahlfeld &f : kZahlfelder) {
            const QString text = plat::text(box(fenster, f.Box));
            const QString wert = text.trimmed().isEmpty() ? QStringLiteral("0") : text;
            rs.setValue(QString::fromUtf8(f.Feld), wert);
            if (f.Tage)
                r.*f.Tage = plat::CInt(QVariant(wert));
            else
                r.*f.Prozent = plat::CDbl(QVariant(wert));
        }
        rs.update();
        rs.close();
        fenster.ZahlungszieleGeändert = false;
    });
}

void TexteSpeichern(frmRenummer &fenster)
{
    Falle([&] {
        for (const Wortfeld &w : kWortfelder) {
            const QString text = plat::text(box(fenster, w.Box));
            if (text.trimmed().isEmpty())
                continue;
            plat::db::Recordset rs =
                Zeile(QStringLiteral("Satz, F1"), QString::fromUtf8(w.Suche), QString::fromUtf8(w.Satz));
            rs.setValue(QStringLiteral("F1"), text);
            rs.update();
            rs.close();
            *w.Wert = text;
        }
        fenster.TexteGeändert = false;
    });
}

} // namespace

void ZahlungszieleSeitenAufbauen(frmRenummer &fenster)
{
    // The grid of the payment terms: the days and percentages before the
    // arrival on the left, after the invoice date on the right, the cash
    // discount across both.
    QWidget *zahlung = fenster.Seite(kZahlungstab);
    const qint32 links = 3960, rechts = 6000, breite = 1800, zeile = 420;
    plat::buildForm(
        zahlung,
        {
            {QStringLiteral("lbVor"), K::Label, QStringLiteral("vor Reiseantritt"), {links, 240, breite, 255}},
            {QStringLiteral("lbNach"), K::Label, QStringLiteral("nach Rechnungsdatum"), {rechts, 240, 2400, 255}},
            {QStringLiteral("lbProzent"), K::Label, QStringLiteral("Anzahlung in Prozent"), {240, 600, 3600, 255}},
            {QStringLiteral("txtAnzProzentvR"), K::TextBox, QString(), {links, 570, breite, 315}, 0},
            {QStringLiteral("txtAnzProzentnR"), K::TextBox, QString(), {rechts, 570, breite, 315}, 1},
            {QStringLiteral("lbAnzahlung"), K::Label, QStringLiteral("Anzahlung fällig (in Tagen)"),
             {240, 600 + zeile, 3600, 255}},
            {QStringLiteral("txtAnzahlungvR"), K::TextBox, QString(), {links, 570 + zeile, breite, 315}, 2},
            {QStringLiteral("txtAnzahlungnR"), K::TextBox, QString(), {rechts, 570 + zeile, breite, 315}, 3},
            {QStringLiteral("lbRest"), K::Label, QStringLiteral("Restzahlung fällig (in Tagen)"),
             {240, 600 + 2 * zeile, 3600, 255}},
            {QStringLiteral("txtZahlungszielAllgvR"), K::TextBox, QString(), {links, 570 + 2 * zeile, breite, 315}, 4},
            {QStringLiteral("txtZahlungszielAllgnR"), K::TextBox, QString(), {rechts, 570 + 2 * zeile, breite, 315}, 5},
            {QStringLiteral("lbSkonto"), K::Label, QStringLiteral("Zahlungsziel für Skonto (in Tagen)"),
             {240, 600 + 3 * zeile, 3600, 255}},
            {QStringLiteral("txtZahlungszielSkonto"), K::TextBox, QString(),
             {links, 570 + 3 * zeile, rechts + breite - links, 315}, 6},
            {QStringLiteral("Label1"), K::Label,
             QStringLiteral("Hinweis:  Die Eingaben bei Anzahlung und Restzahlung werden nur auf den "
                            "Rechnungsausdrucken berücksichtigt, wenn im Rechnungsformular das Häkchen für 'An- und "
                            "Restzahlung ausweisen' aktiviert ist."),
             {240, 2460, 9480, 720}},
            {QStringLiteral("cmdZahlspeichern"), K::CommandButton, QStringLiteral("&Speichern"),
             {240, 3360, 1455, 375}, 7},
        });
    zahlung->findChild<QLabel *>(QStringLiteral("Label1"))->setWordWrap(true);
    plat::setHelpLine(zahlung, fenster.lbHilfe(), QString());
    for (const Zahlfeld &f : kZahlfelder) {
        QLineEdit *b = box(fenster, f.Box);
        if (f.Hilfe)
            plat::setHelpLine(b, fenster.lbHilfe(), QString::fromUtf8(f.Hilfe));
        b->setValidator(new NurZiffern(b));
        plat::onChange(b, [&fenster] { fenster.ZahlungszieleGeändert = true; });
        plat::onGotFocus(b, [b] { b->selectAll(); });
        plat::onKeyPress(b, [](int &taste) {
            if ((taste < '0' || taste > '9') && taste != 8)
                taste = 0;
        });
        if (f.Tage) {
            plat::onValidate(b, [b](bool &abbrechen) {
                const QString text = b->text();
                if (text.isEmpty() || text.toDouble() <= 32767)
                    return;
                plat::msgBox(QStringLiteral("Bitte überprüfen Sie die Eingabe."), plat::vbOKOnly + plat::vbExclamation,
                             FensterTitel);
                abbrechen = true;
            });
        }
        plat::onLostFocus(b, [b] {
            if (b->text().isEmpty())
                plat::setText(b, QStringLiteral("0"));
        });
    }
    fenster.cmdZahlspeichern = [&fenster] { ZahlungszieleSpeichern(fenster); };
    plat::onClick(zahlung->findChild<QWidget *>(QStringLiteral("cmdZahlspeichern")),
                  [&fenster] { ZahlungszieleSpeichern(fenster); });

    // The night words.
    QWidget *texte = fenster.Seite(kTextetab);
    plat::buildForm(texte, {
                               {QStringLiteral("lbÜbernachtung"), K::Label,
                                QStringLiteral("Bezeichnung für Übernachtung"), {240, 360, 4200, 255}},
                               {QStringLiteral("txtTextFürÜbernachtung"), K::TextBox, QString(), {4560, 330, 3600, 315}, 0},
                               {QStringLiteral("lbÜbernachtungMZ"), K::Label,
                                QStringLiteral("Bezeichnung für Übernachtungen (Mehrzahl)"), {240, 780, 4200, 255}},
                               {QStringLiteral("txtTextFürÜbernachtungMZ"), K::TextBox, QString(),
                                {4560, 750, 3600, 315}, 1},
                               {QStringLiteral("Command3"), K::CommandButton, QStringLiteral("&Speichern"),
                                {240, 1320, 1455, 375}, 2},
                           });
    plat::setHelpLine(texte, fenster.lbHilfe(), QString());
    for (const Wortfeld &w : kWortfelder) {
        QLineEdit *b = box(fenster, w.Box);
        plat::setHelpLine(b, fenster.lbHilfe(), QString::fromUtf8(w.Hilfe));
        plat::onChange(b, [&fenster] { fenster.TexteGeändert = true; });
        plat::onGotFocus(b, [b] {
            b->setCursorPosition(0);
            b->selectAll();
        });
        plat::onKeyPress(b, [](int &taste) {
            if (taste == '"' || taste == '\'' || taste == ';' || taste == '~')
                taste = 0;
        });
        const QString standard = QString::fromUtf8(w.Standard);
        plat::onLostFocus(b, [b, standard] {
            if (b->text().trimmed().isEmpty())
                plat::setText(b, standard);
        });
    }
    fenster.Command3 = [&fenster] { TexteSpeichern(fenster); };
    plat::onClick(texte->findChild<QWidget *>(QStringLiteral("Command3")), [&fenster] { TexteSpeichern(fenster); });

    // The deposit box below the right column of the invoice tab; it writes
    // at once and has no change flag.
    QWidget *rechnung = fenster.Seite(kRechnungstab);
    plat::buildForm(rechnung, {
                                  {QStringLiteral("Frame4"), K::Frame, QStringLiteral("Zahlungsziele"),
                                   {5040, 3360, 4800, 660}},
                                  {QStringLiteral("chZahlungsziele"), K::CheckBox,
                                   QStringLiteral("An- und Restzahlungen berechnen"), {120, 300, 4560, 255}, 20,
                                   QString(), QStringLiteral("Frame4")},
                              });
    QCheckBox *anzahlung = rechnung->findChild<QCheckBox *>(QStringLiteral("chZahlungsziele"));
    plat::onClick(anzahlung, [anzahlung] {
        Falle([&] {
            const bool an = plat::checkValue(anzahlung) == 1;
            ParameterJaNeinSpeichern(QStringLiteral("RechnungAnzahlung"), an ? 1 : 0);
            strRechnungAnzahlung = an ? QStringLiteral("Ja") : QStringLiteral("Nein");
        });
    });
}

void ZahlungszieleSeitenLaden(frmRenummer &fenster)
{
    const clsRechnung &r = objRechnung();
    for (const Zahlfeld &f : kZahlfelder) {
        // A stored percentage may hold a decimal comma: it is shown as it is.
        QLineEdit *b = box(fenster, f.Box);
        const QValidator *filter = b->validator();
        b->setValidator(nullptr);
        plat::setText(b, f.Tage ? QString::number(r.*f.Tage) : plat::CStr(r.*f.Prozent));
        b->setValidator(filter);
    }
    for (const Wortfeld &w : kWortfelder)
        plat::setText(box(fenster, w.Box), *w.Wert);
}

void AnzahlungskästchenLaden(frmRenummer &fenster)
{
    plat::setCheckValue(fenster.findChild<QCheckBox *>(QStringLiteral("chZahlungsziele")),
                        strRechnungAnzahlung == QLatin1String("Ja") ? 1 : 0);
}

} // namespace stavenor
