// The invoice window's article presets and item amounts: the article box
// with its presets, taking a preset into the entry, deleting a preset with
// F2, storing the entry as a preset, opening the article management, the key
// filters and formats of quantity, price and guests, and the total.
#include "main/invoicewindow/frmrechnungpo.h"

#include "main/invoicewindow/eintragsfelder.h"
#include "main/invoicewindow/fensterfalle.h"
#include "main/invoicewindow/rechnungsdialog.h"
#include "main/invoicewindow/postenschreiben.h"

#include "main/masterdata/frmartikel.h"
#include "main/masterdata/stammdatenwerte.h"
#include "main/startup/artikelliste.h"
#include "main/startup/programmwerte.h"

#include "common/clsdoppanf.h"

#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/vbformat.h"
#include "platform/core/vbnumber.h"
#include "platform/gui/controlevents.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace stavenor {

namespace {

constexpr int kEingabe = 13;
constexpr int kF2 = 113;

const QString kMarke = QStringLiteral("txtSchliessenMeldung");

// The entry whose text equals the text exactly; -1 when none does.
int genauerEintrag(const QComboBox *box, const QString &text)
{
    for (int i = 0; i < box->count(); ++i)
        if (box->itemText(i) == text)
            return i;
    return -1;
}

// A number key filter: digits, backspace and one comma (and "-" when `minus`).
void zahlTaste(const QString &text, int &taste, bool minus)
{
    if ((taste >= '0' && taste <= '9') || taste == 8 || (minus && taste == '-'))
        return;
    if (taste == ',' && !text.contains(QLatin1Char(',')))
        return;
    taste = 0;
}

clsArtikel &element(int index)
{
    while (ArtikelListe.size() <= index)
        ArtikelListe.append(clsArtikel{});
    return ArtikelListe[index];
}

} // namespace

void Rechnungsfenster::ArtKategorie()
{
    if (!dialog_)
        return;
    auto *box = form_.get<QComboBox>(QStringLiteral("cboArtikel"));
    try {
        const auto leer = [] { return ArtikelListe.size() == 1 && ArtikelListe[0].Art_Bez.isEmpty(); };
        // An empty list is read again once: an empty table leaves the box empty.
        if (ArtikelListe.isEmpty() || leer())
            ArtikelListeEinlesen();
        const QSignalBlocker sperre(box);
        box->clear();
        for (int i = 0; i < ArtikelListe.size(); ++i)
            if (!ArtikelListe[i].Art_Bez.isEmpty())
                box->addItem(ArtikelListe[i].Art_Bez, i);
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    } catch (const plat::VbError &e) {
        plat::msgBox(e.description() + QStringLiteral(" Die Artikel konnten nicht ermittelt werden."), plat::vbOKOnly,
                     FensterTitel);
    }
}

void Rechnungsfenster::ArtikelAuswahl(bool behalten)
{
    auto *box = form_.get<QComboBox>(QStringLiteral("cboArtikel"));
    const QString text = box->currentText();
    if (!LadenAktiv && !text.trimmed().isEmpty()) {
        const int i = genauerEintrag(box, text);
        if (i >= 0) {
            const int index = box->itemData(i).toInt();
            ArtikelID = element(index).idArtikel;
            VorgabeUebernehmen(index, behalten);
        } else {
            TextSetzen(QStringLiteral("txtIDArtikel"), QString());
            QWidget *verpflegung = Steuerelement(QStringLiteral("chVerpflegung"));
            plat::setCheckValue(verpflegung, 0);
            verpflegung->setEnabled(false);
            if (!behalten) {
                TextSetzen(QStringLiteral("txtPreis"), QStringLiteral("0,00"));
                EintragWählen(form_.get<QComboBox>(QStringLiteral("cboMwSt")), MwStIndexFinden(0));
                TextSetzen(QStringLiteral("txtBemerkung"), QString());
            }
        }
    }
    TextSetzen(kMarke, QStringLiteral("1"));
}

void Rechnungsfenster::VorgabeUebernehmen(int index, bool behalten)
{
    const clsArtikel a = element(index);
    if (behalten) {
        TextSetzen(QStringLiteral("txtIDArtikel"), QString::number(a.idArtikel));
        return;
    }
    TextSetzen(QStringLiteral("txtPreis"), plat::Format(a.dblPreis, QStringLiteral("0.00")));
    EintragWählen(form_.get<QComboBox>(QStringLiteral("cboMwSt")), MwStIndexFinden(a.MWST_SL));
    TextSetzen(QStringLiteral("txtBemerkung"), a.Art_Bem);
    plat::setCheckValue(Steuerelement(QStringLiteral("chKeinDatum")), a.Kein_Datum ? 1 : 0);
    QLineEdit *datBis = feld(QStringLiteral("txtDatBis"));
    QLineEdit *gäste = feld(QStringLiteral("txtGäste"));
    if (a.IstVerpflegung) {
        QWidget *verpflegung = Steuerelement(QStringLiteral("chVerpflegung"));
        verpflegung->setEnabled(true);
        plat::setCheckValue(verpflegung, 1);
        TextSetzen(QStringLiteral("txtDatum"), sVon);
        BereichsfeldSetzen(datBis, true);
        BereichsfeldSetzen(gäste, true);
        TextSetzen(QStringLiteral("txtDatBis"), sBis);
        TextSetzen(QStringLiteral("txtIDArtikel"), QString::number(a.idArtikel));
        TextSetzen(QStringLiteral("txtGäste"), QString::number(AnzGaeste));
    } else {
        TextSetzen(QStringLiteral("txtDatBis"), QString());
        TextSetzen(QStringLiteral("txtIDArtikel"), QString());
        TextSetzen(QStringLiteral("txtGäste"), QString());
        BereichsfeldSetzen(datBis, false);
        BereichsfeldSetzen(gäste, false);
    }
    TextSetzen(QStringLiteral("txtMenge"), QStringLiteral("1"));
}

// The total shows quantity times the unit price as typed; "0,00" while
// either is empty or no number.
void Rechnungsfenster::GesamtpreisBerechnen()
{
    TextSetzen(kMarke, QStringLiteral("1"));
    const QString menge = Text(QStringLiteral("txtMenge"));
    const QString preis = Text(QStringLiteral("txtPreis"));
    double gesamt = 0;
    if (plat::isNumericText(menge) && plat::isNumericText(preis))
        gesamt = plat::parseGermanNumber(menge) * plat::parseGermanNumber(preis);
    TextSetzen(QStringLiteral("txtPreisGesamt"), plat::Format(gesamt, QStringLiteral("#,##0.00")));
}

void Rechnungsfenster::Betrag_Validate(const QString &name, bool &abbrechen)
{
    const QString text = Text(name);
    if (text.isEmpty())
        return;
    try {
        const double wert = plat::CDbl(QVariant(text));
        if (name == QStringLiteral("txtPreis"))
            TextSetzen(name, plat::Format(wert, QStringLiteral("#,##0.00")));
    } catch (const plat::VbError &e) {
        if (e.number() == 13)
            plat::msgBox(QStringLiteral("Bitte überprüfen Sie die Eingabe"), plat::vbExclamation, FensterTitel);
        else
            plat::msgBox(e.description(), plat::vbInformation, FensterTitel);
        abbrechen = true;
    }
}

void Rechnungsfenster::ArtikelLöschen()
{
    auto *box = form_.get<QComboBox>(QStringLiteral("cboArtikel"));
    const QString text = box->currentText();
    const int i = text.isEmpty() ? -1 : genauerEintrag(box, text);
    if (i < 0)
        return;
    if (plat::msgBox(QStringLiteral("Soll dieser Eintrag aus der Liste entfernt werden?"), plat::vbYesNo | plat::vbQuestion,
                     QStringLiteral("Listeneinträge löschen")) != plat::vbYes)
        return;
    ArtikelvorgabeLöschen(text);
    // The element stays in its place, so that the other entries keep theirs.
    clsArtikel &a = element(box->itemData(i).toInt());
    a.Art_Bem.clear();
    a.Art_Bez.clear();
    a.dblPreis = 0;
    a.MWST_SL = 0;
    {
        const QSignalBlocker sperre(box);
        box->removeItem(i);
    }
    LeerenPosten();
}

void Rechnungsfenster::ArtikelVorgabeSpeichern()
{
    auto *box = form_.get<QComboBox>(QStringLiteral("cboArtikel"));
    const QString text = box->currentText();
    if (text.trimmed().isEmpty()) {
        plat::msgBox(QStringLiteral("Bitte geben Sei eine Bezeichnung für den Artikel ein."));
        box->setFocus();
        return;
    }
    const int i = genauerEintrag(box, text);
    const QString preisText = Text(QStringLiteral("txtPreis"));
    const double preis = preisText.isEmpty() ? 0.0 : plat::CDbl(QVariant(preisText));
    auto *mwst = form_.get<QComboBox>(QStringLiteral("cboMwSt"));
    const int satz = EintragsIndex(mwst);
    if (satz < 0)
        throw plat::VbError(381);
    const QVariant schlüssel = mwst->itemData(satz);
    const QString bemerkung = Text(QStringLiteral("txtBemerkung"));
    ArtikelvorgabeSchreiben(text, preis, schlüssel, bemerkung);
    QCoreApplication::processEvents();

    int index = 0;
    if (i >= 0) {
        index = box->itemData(i).toInt();
    } else {
        index = int(ArtikelListe.size());
        ArtikelListe.append(clsArtikel{});
        const QSignalBlocker sperre(box);
        box->addItem(text, index);
        box->setCurrentIndex(-1);
        box->setEditText(text);
    }
    clsArtikel &a = element(index);
    a.Art_Bem = bemerkung;
    a.Art_Bez = text;
    a.dblPreis = preis;
    a.MWST_SL = short(schlüssel.toInt());
}

void Rechnungsfenster::ArtikelverwaltungOeffnen()
{
    const QString mwst = Text(QStringLiteral("cboMwSt"));
    const QString artikel = Text(QStringLiteral("cboArtikel"));
    ArtikelID = 0;
    frmArtikelZeigen();
    ArtikelListeEinlesen();
    ArtKategorie();
    MWSTFüllen();
    auto *box = form_.get<QComboBox>(QStringLiteral("cboMwSt"));
    const int i = genauerEintrag(box, mwst);
    if (i >= 0)
        EintragWählen(box, i);
    else
        EintragstextSetzen(box, mwst);
    EintragstextSetzen(form_.get<QComboBox>(QStringLiteral("cboArtikel")), artikel);
}

// --- Events ---------------------------------------------------------------------------------

void Rechnungsfenster::artikelvorgabenVerbinden()
{
    auto *artikel = form_.get<QComboBox>(QStringLiteral("cboArtikel"));
    plat::onChange(artikel, [this] { TextSetzen(kMarke, QStringLiteral("1")); });
    plat::onClick(artikel, [this, artikel] {
        if (!dialog_ || artikel->currentIndex() < 0)
            return;
        mitFalle([this] { ArtikelAuswahl(false); });
        AuswahlLösen(artikel);
    });
    plat::onDblClick(artikel, [this] { mitFalle([this] { ArtikelverwaltungOeffnen(); }); });
    plat::onGotFocus(artikel, [artikel] { TextMarkieren(artikel); });
    plat::onKeyDown(artikel, [this](int &taste, int) {
        if (taste == kF2)
            mitFalle([this] { ArtikelLöschen(); });
    });
    plat::onKeyPress(artikel, [](int &taste) {
        if (taste == '\'' || taste == '~' || taste == ';' || taste == kEingabe)
            taste = 0;
    });
    plat::onKeyUp(artikel, [this, artikel](int &, int) {
        if (artikel->currentText().trimmed().isEmpty())
            LeerenPosten();
    });
    plat::onValidate(artikel, [this, artikel](bool &) {
        mitFalle([this, artikel] {
            const QString text = artikel->currentText();
            if (clsDoppAnf().DoppZeichen(text))
                EintragstextSetzen(artikel, text + QLatin1Char('"'));
            if (!Text(QStringLiteral("txtIDArtikel")).isEmpty())
                ArtikelAuswahl(true);
        });
    });

    for (const char *name : {"txtMenge", "txtPreis"}) {
        const QString n = QString::fromUtf8(name);
        QWidget *w = form_.control(n);
        plat::onChange(w, [this] { mitFalle([this] { GesamtpreisBerechnen(); }); });
        plat::onGotFocus(w, [w] { TextMarkieren(w); });
        plat::onValidate(w, [this, n](bool &abbrechen) { Betrag_Validate(n, abbrechen); });
    }
    plat::onKeyPress(form_.control(QStringLiteral("txtMenge")),
                     [this](int &taste) { zahlTaste(Text(QStringLiteral("txtMenge")), taste, false); });
    plat::onKeyPress(form_.control(QStringLiteral("txtPreis")), [this](int &taste) {
        if (taste == kEingabe) {
            taste = 0;
            try {
                plat::press(knopf(QStringLiteral("cmdSpeichern")));
                Steuerelement(QStringLiteral("cboArtikel"))->setFocus();
            } catch (const plat::VbError &) {
            }
            return;
        }
        zahlTaste(Text(QStringLiteral("txtPreis")), taste, true);
    });
    QWidget *gesamt = form_.control(QStringLiteral("txtPreisGesamt"));
    plat::onGotFocus(gesamt, [gesamt] { TextMarkieren(gesamt); });
    QWidget *gäste = form_.control(QStringLiteral("txtGäste"));
    plat::onChange(gäste, [this] { TextSetzen(kMarke, QStringLiteral("1")); });
    plat::onGotFocus(gäste, [gäste] { TextMarkieren(gäste); });
    plat::onKeyPress(gäste, [](int &taste) {
        if (!((taste >= '0' && taste <= '9') || taste == 8))
            taste = 0;
    });
    plat::onValidate(gäste, [this](bool &) {
        if (Text(QStringLiteral("txtGäste")).isEmpty())
            TextSetzen(QStringLiteral("txtGäste"), QStringLiteral("1"));
    });
    plat::onClick(form_.control(QStringLiteral("cmdArtikelSpeichern")),
                  [this] { mitFalle([this] { ArtikelVorgabeSpeichern(); }); });
    plat::onClick(form_.control(QStringLiteral("cmdArtikel")),
                  [this] { mitFalle([this] { ArtikelverwaltungOeffnen(); }); });
}

} // namespace stavenor
