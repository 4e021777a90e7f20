// The invoice window's header entry: the document date with its "+" and "-",
// the payment method, the discount kind, text and amount, the three lists
// that grow with Enter and lose entries with F2, the deposit box and the
// payment-term options with their opening defaults.
#include "main/invoicewindow/frmrechnungpo.h"

#include "main/invoicewindow/fensterfalle.h"
#include "main/invoicewindow/postenstatus.h"

#include "main/startup/datumpruefen.h"
#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsobjekt.h"

#include "common/clsdoppanf.h"

#include "platform/core/dialogs.h"
#include "platform/core/vbdate.h"
#include "platform/core/vbformat.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"

#include <QComboBox>
#include <QLineEdit>

namespace stavenor {

namespace {

constexpr int kEingabe = 13;
constexpr int kF2 = 113;

QString betrag(double wert)
{
    return plat::Format(wert, QStringLiteral("0.00"));
}

// The entry of the box whose text equals `text`; -1 when there is none.
int eintrag(const QComboBox *box, const QString &text, bool getrimmt)
{
    for (int i = 0; i < box->count(); ++i)
        if ((getrimmt ? box->itemText(i).trimmed() : box->itemText(i)) == text)
            return i;
    return -1;
}

void allesMarkieren(QWidget *w)
{
    if (auto *feld = qobject_cast<QLineEdit *>(w))
        feld->selectAll();
    else if (auto *box = qobject_cast<QComboBox *>(w); box && box->lineEdit())
        box->lineEdit()->selectAll();
}

} // namespace

// --- The three lists ---------------------------------------------------------------------------

Rechnungsfenster::Liste Rechnungsfenster::liste(ListenArt art) const
{
    switch (art) {
    case ListenArt::Zahlart:
        return {form_.get<QComboBox>(QStringLiteral("cboZahlart")), QStringLiteral("tbZahlart"),
                QStringLiteral("Zahlarten")};
    case ListenArt::RabattText:
        return {form_.get<QComboBox>(QStringLiteral("cboRabattText")), QStringLiteral("tbRabatt_text"),
                QStringLiteral("Rabatt_Text")};
    case ListenArt::RabattBetrag:
        break;
    }
    return {form_.get<QComboBox>(QStringLiteral("cboRabatt_betrag")), QStringLiteral("tbRabatt_Betrag"),
            QStringLiteral("Rabatt_Betrag")};
}

void Rechnungsfenster::RabattListenFüllen()
{
    RabattTexteFüllen();
    RabattBeträgeFüllen();
}

void Rechnungsfenster::RabattTexteFüllen()
{
    auto *box = form_.get<QComboBox>(QStringLiteral("cboRabattText"));
    box->clear();
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT tbRabatt_text.Rabatt_Text FROM tbRabatt_text ORDER BY tbRabatt_text.Rabatt_Text"));
    for (; !rs.eof(); rs.moveNext())
        box->addItem(rs.value(0).toString());
}

void Rechnungsfenster::RabattBeträgeFüllen()
{
    auto *box = form_.get<QComboBox>(QStringLiteral("cboRabatt_betrag"));
    box->clear();
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT tbRabatt_Betrag.Rabatt_Betrag FROM tbRabatt_Betrag ORDER BY tbRabatt_Betrag.Rabatt_Betrag"));
    for (; !rs.eof(); rs.moveNext())
        box->addItem(betrag(plat::CDbl(rs.value(0))));
    // The list's first amount is no discount: the box stays empty, as after
    // the clearing, so that a document without discount of its own does not
    // take it over (clsRechnung::RechnungsdatumZahlartFinden).
    plat::setText(box, QString());
}

// The value a list's table stores for the typed text: payment methods
// without the blanks around them, amounts as numbers (the decimal comma of
// the user interface), discount texts as typed.
QVariant Rechnungsfenster::Listenwert(ListenArt art, const QString &text)
{
    if (art == ListenArt::Zahlart)
        return text.trimmed();
    if (art == ListenArt::RabattBetrag)
        return plat::CDbl(QVariant(text));
    return text;
}

void Rechnungsfenster::ListeErweitern(ListenArt art)
{
    const Liste l = liste(art);
    const QString text = plat::text(l.box);
    if (eintrag(l.box, text, false) >= 0)
        return;
    // An empty box adds nothing.
    if (text.trimmed().isEmpty())
        return;
    const QVariant wert = Listenwert(art, text);
    // The stored values are compared as values: a "*" or "?" is a letter of
    // the value, an apostrophe too.
    if (!Hauptdatenbank
             .openRecordset(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1").arg(l.tabelle, l.feld), {wert})
             .eof())
        return;
    Hauptdatenbank.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(l.tabelle, l.feld), {wert});
    QString neu = wert.toString();
    if (art == ListenArt::Zahlart)
        plat::setText(l.box, neu);
    else if (art == ListenArt::RabattBetrag)
        neu = betrag(wert.toDouble());
    const QString stehen = plat::text(l.box);
    l.box->addItem(neu);
    if (plat::text(l.box) != stehen)
        plat::setText(l.box, stehen);
}

void Rechnungsfenster::ListeVerkleinern(ListenArt art)
{
    const Liste l = liste(art);
    const bool getrimmt = art == ListenArt::Zahlart;
    const QString text = getrimmt ? plat::text(l.box).trimmed() : plat::text(l.box);
    if (text.isEmpty())
        return;
    const int i = eintrag(l.box, text, getrimmt);
    if (i < 0)
        return;
    if (plat::msgBox(QStringLiteral("Soll dieser Eintrag aus der Liste entfernt werden?"), plat::vbYesNo | plat::vbQuestion,
                     QStringLiteral("Listeneinträge löschen"))
        != plat::vbYes)
        return;
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT rowid FROM %1 WHERE %2 = ? LIMIT 1").arg(l.tabelle, l.feld), {Listenwert(art, text)});
    if (rs.eof())
        return;
    const QVariant zeile = rs.value(0);
    rs.close();
    Hauptdatenbank.execute(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(l.tabelle), {zeile});
    const QString stehen = plat::text(l.box);
    l.box->removeItem(i);
    if (plat::text(l.box) != stehen)
        plat::setText(l.box, stehen);
}

// --- Date, payment method, discount amount ------------------------------------------------------

void Rechnungsfenster::txtDatumRechnung_KeyPress(int &taste)
{
    DatumTaste(QStringLiteral("txtDatumRechnung"), taste);
}

void Rechnungsfenster::txtDatumRechnung_Validate(bool &abbrechen)
{
    mitFalle([&] {
        QString text = Text(QStringLiteral("txtDatumRechnung"));
        if (!text.trimmed().isEmpty() && !DatumPrüfen(text)) {
            plat::msgBox(QStringLiteral("Bitte überprüfen Sie das Datum."), plat::vbOKOnly, FensterTitel);
            abbrechen = true;
            return;
        }
        MWSTFüllen();
    });
}

void Rechnungsfenster::cboZahlart_Validate()
{
    QString text = Text(QStringLiteral("cboZahlart"));
    if (clsDoppAnf().DoppZeichen(text))
        text += QLatin1Char('"');
    if (text.trimmed().isEmpty())
        text = QStringLiteral("Ohne");
    TextSetzen(QStringLiteral("cboZahlart"), text);
}

void Rechnungsfenster::cboRabatt_betrag_KeyPress(int &taste)
{
    if (taste >= '0' && taste <= '9')
        return;
    if (taste == 8)
        return;
    if (taste == ',' && !Text(QStringLiteral("cboRabatt_betrag")).contains(QLatin1Char(',')))
        return;
    taste = 0;
}

// --- Deposit box and payment-term options --------------------------------------------------------

void Rechnungsfenster::chAnzahlung_Click()
{
    const bool an = chAnzahlung();
    if (an)
        Steuerelement(QStringLiteral("frAnzahlung"))->setEnabled(true);
    for (int i = 0; i < 3; ++i)
        Steuerelement(QStringLiteral("opBerechnung"), i)->setEnabled(an);
}

void Rechnungsfenster::AnzahlungVorgabe()
{
    mitFalle([] {
        const int antwort = plat::msgBox(
            QStringLiteral("Mit diesem Dialog können Sie einstellen, ob das Rechnungsformular beim Öffnen an dieser "
                           "Stelle ein Häkchen hat oder nicht. ") +
                QStringLiteral("Wählen Sie 'Ja' für ein Öffnen mit Häkchen oder 'Nein' für ein Öffnen ohne Häkchen."),
            plat::vbYesNoCancel | plat::vbQuestion, QStringLiteral("Vorgabe beim Öffnen"));
        if (antwort != plat::vbYes && antwort != plat::vbNo)
            return;
        const QString wort = antwort == plat::vbYes ? QStringLiteral("Ja") : QStringLiteral("Nein");
        RechnungsParameterSetzen(QStringLiteral("RechnungAnzahlung"), wort);
        strRechnungAnzahlung = wort;
    });
}

void Rechnungsfenster::opBerechnung_Click(int index)
{
    objRechnung().BezugZahlungsziel = opBerechnung() == 0 ? QStringLiteral("Rechnungsdatum")
                                      : index == 1        ? QStringLiteral("Reiseantritt")
                                                          : QStringLiteral("Geteilt");
}

void Rechnungsfenster::BerechnungVorgabe()
{
    mitFalle([this] {
        if (plat::msgBox(QStringLiteral("Mit diesem Dialog können Sie einstellen, ob das Rechnungsformular beim Öffnen "
                                        "wie jetzt eingestellt geöffnet werden soll. Wählen Sie 'OK', wenn das "
                                        "Formular immer mit der jetzt gewählten Einstellung geöffnet werden soll."),
                         plat::vbOKCancel | plat::vbQuestion, QStringLiteral("Vorgabe beim Öffnen"))
            != plat::vbOK)
            return;
        const int wahl = opBerechnung();
        RechnungsParameterSetzen(QStringLiteral("RechnungAnzBerechnung"), QString::number(wahl));
    });
}

// --- Events ---------------------------------------------------------------------------------------

void Rechnungsfenster::kopfeingabeVerbinden()
{
    for (const char *name : {"txtDatumRechnung", "cboZahlart", "cboRabatt", "cboRabattText"}) {
        QWidget *w = form_.control(QString::fromUtf8(name));
        plat::onGotFocus(w, [w] { allesMarkieren(w); });
    }
    QWidget *datum = form_.control(QStringLiteral("txtDatumRechnung"));
    plat::onKeyPress(datum, [this](int &taste) { txtDatumRechnung_KeyPress(taste); });
    plat::onValidate(datum, [this](bool &abbrechen) { txtDatumRechnung_Validate(abbrechen); });
    plat::onValidate(form_.control(QStringLiteral("cboZahlart")), [this](bool &) { cboZahlart_Validate(); });
    plat::onKeyPress(form_.control(QStringLiteral("cboRabatt_betrag")),
                     [this](int &taste) { cboRabatt_betrag_KeyPress(taste); });
    for (ListenArt art : {ListenArt::Zahlart, ListenArt::RabattText, ListenArt::RabattBetrag}) {
        plat::onKeyDown(liste(art).box, [this, art](int &taste, int) {
            if (taste == kEingabe) {
                taste = 0;
                mitFalle([this, art] { ListeErweitern(art); });
            } else if (taste == kF2) {
                taste = 0;
                mitFalle([this, art] { ListeVerkleinern(art); });
            }
        });
    }

    QWidget *anzahlung = form_.control(QStringLiteral("chAnzahlung"));
    plat::onClick(anzahlung, [this] { chAnzahlung_Click(); });
    plat::onKeyDown(anzahlung, [this](int &taste, int) {
        if (taste == kF2)
            AnzahlungVorgabe();
    });
    plat::onMouseUp(anzahlung, [this](int knopf, int, double, double) {
        if (knopf == plat::vbRightButton)
            AnzahlungVorgabe();
    });
    for (int i = 0; i < 3; ++i) {
        QWidget *o = form_.control(QStringLiteral("opBerechnung"), i);
        plat::onClick(o, [this, i] { opBerechnung_Click(i); });
        plat::onKeyDown(o, [this](int &taste, int) {
            if (taste == kF2)
                BerechnungVorgabe();
        });
        plat::onMouseUp(o, [this](int knopf, int, double, double) {
            if (knopf == plat::vbRightButton)
                BerechnungVorgabe();
        });
    }
}

} // namespace stavenor
