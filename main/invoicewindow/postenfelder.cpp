// The invoice window's item entry: clearing it, loading an item into it, the
// change mark, the date, remark and billed-state fields, saving with its
// checks and the billing-address question, the save question other actions
// ask first, "Neuer Eintrag" and deleting an item.
#include "main/invoicewindow/frmrechnungpo.h"
#include "data/katalog.h"
#include "platform/gui/controlstate.h"

#include "main/invoicewindow/eintragsfelder.h"
#include "main/invoicewindow/fensterfalle.h"
#include "main/invoicewindow/rechnungsdialog.h"
#include "main/invoicewindow/postenschreiben.h"

#include "main/invoicing/clsrechnungabrechnen.h"
#include "main/startup/datumpruefen.h"
#include "main/startup/programmwerte.h"

#include "common/clsdoppanf.h"
#include "common/datumstext.h"

#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/heute.h"
#include "platform/core/vbdate.h"
#include "platform/core/vbformat.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/flexgrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace stavenor {

namespace {

const QString kMarke = QStringLiteral("txtSchliessenMeldung");
const QString kAbgerechnetMeldung =
    QStringLiteral("Dieser Posten wurde bereist abgerechnet. Stornieren SIe zunächst die Rechnung.");

QString heute()
{
    return Datumsfeldtext(plat::Heute());
}

const QString kKeinEintrag = QStringLiteral("Bitte wählen Sie einen Eintrag aus der Liste.");
const QString kDatumPrüfen = QStringLiteral("Bitte überprüfen Sie das Datum.");

// Whether a billed state is one the item can hold: exactly "Ja", "Nein" or
// "Warten" (case counts: the invoice run compares exactly).
bool AbrechnungsstandGültig(const QString &text)
{
    return text == QStringLiteral("Ja") || text == QStringLiteral("Nein") || text == QStringLiteral("Warten");
}

// A date text that DatumPrüfen accepts, as a date; an invalid date otherwise.
QDate datumVon(QString text)
{
    return DatumPrüfen(text) ? plat::CDate(text).date() : QDate();
}

} // namespace

// --- Field states ---------------------------------------------------------------------------

void Rechnungsfenster::LeerenPosten()
{
    if (!dialog_)
        return;
    const std::function<void()> schritte[] = {
        [this] { TextSetzen(QStringLiteral("txtID"), QStringLiteral("0")); },
        [this] { TextSetzen(QStringLiteral("txtBemerkung"), QString()); },
        [this] { EintragstextSetzen(form_.get<QComboBox>(QStringLiteral("cboArtikel")), QString()); },
        [this] { TextSetzen(QStringLiteral("txtMenge"), QStringLiteral("1")); },
        [this] { ErstenEintragWählen(form_.get<QComboBox>(QStringLiteral("cboMwSt"))); },
        [this] { TextSetzen(QStringLiteral("txtPreis"), QStringLiteral("0,00")); },
        [this] { TextSetzen(QStringLiteral("txtDatum"), heute()); },
        [this] {
            TextSetzen(QStringLiteral("txtGäste"), QString());
            BereichsfeldSetzen(feld(QStringLiteral("txtGäste")), false);
        },
        [this] { Steuerelement(QStringLiteral("txtDatum"))->setEnabled(true); },
        [this] {
            Steuerelement(QStringLiteral("chKeinDatum"))->setEnabled(true);
            plat::setCheckValue(Steuerelement(QStringLiteral("chKeinDatum")), 0);
        },
        [this] {
            TextSetzen(QStringLiteral("txtDatBis"), QString());
            BereichsfeldSetzen(feld(QStringLiteral("txtDatBis")), false);
        },
        [this] {
            plat::setCheckValue(Steuerelement(QStringLiteral("chVerpflegung")), 0);
            Steuerelement(QStringLiteral("chVerpflegung"))->setEnabled(false);
        },
        [this] {
            auto *box = form_.get<QComboBox>(QStringLiteral("cboAbgerechnet"));
            EintragstextSetzen(box, QStringLiteral("Nein"));
            SperreSetzen(box, false);
        },
        [this] { TextSetzen(QStringLiteral("txtIDArtikel"), QString()); },
        [this] { TextSetzen(kMarke, QStringLiteral("0")); },
    };
    // Each step is tried, also after one failed.
    for (const auto &schritt : schritte) {
        try {
            schritt();
        } catch (const plat::VbError &) {
        }
    }
}

void Rechnungsfenster::DatenübergabeArtikel(const QVariant &i)
{
    if (!dialog_)
        return;
    LadenAktiv = StatusFrageAus = true;
    try {
        plat::db::Recordset rs = Hauptdatenbank.openRecordset(
            QStringLiteral("SELECT IDRePosten, DatumPo, AbgerechnetPo, AnzGästePo, IDBelegung, DatumPoBis, ArtikelPo, "
                           "MengePo, PreisPo, IDSteuerschlüssel, BemerkungPo, IST_Belegung, KeinDatum, "
                           "IstVerpflegung, IDArtikel FROM tbRePosten WHERE IDRePosten = ?"),
            {plat::CLng(i)});
        if (!rs.eof()) {
            const auto wert = [&rs](const char *name) { return rs.value(QString::fromUtf8(name)); };
            const auto pflicht = [&](const char *name) {
                const QVariant v = wert(name);
                if (v.isNull())
                    throw plat::VbError(94);
                return v;
            };
            TextSetzen(QStringLiteral("txtDatum"), plat::CStr(pflicht("DatumPo").toDateTime().date()));
            TextSetzen(QStringLiteral("txtID"), QString::number(plat::CLng(wert("IDRePosten"))));
            EintragstextSetzen(form_.get<QComboBox>(QStringLiteral("cboArtikel")), pflicht("ArtikelPo").toString());
            auto *mwst = form_.get<QComboBox>(QStringLiteral("cboMwSt"));
            const int index = MwStIndexFinden(plat::CLng(pflicht("IDSteuerschlüssel")));
            if (mwst->count() > 0)
                EintragWählen(mwst, index);
            TextSetzen(QStringLiteral("txtBemerkung"), wert("BemerkungPo").toString());
            TextSetzen(QStringLiteral("txtPreis"), plat::Format(plat::CDbl(pflicht("PreisPo")), QStringLiteral("#,##0.00")));
            TextSetzen(QStringLiteral("txtMenge"), plat::CStr(plat::CDbl(pflicht("MengePo"))));
            TextSetzen(QStringLiteral("txtIDBelegung"), QString::number(plat::CLng(pflicht("IDBelegung"))));
            const QString abgerechnet = pflicht("AbgerechnetPo").toString();
            auto *status = form_.get<QComboBox>(QStringLiteral("cboAbgerechnet"));
            EintragstextSetzen(status, abgerechnet);
            SperreSetzen(status, abgerechnet == QStringLiteral("Ja"));

            const QVariant bis = wert("DatumPoBis");
            QLineEdit *datBis = feld(QStringLiteral("txtDatBis"));
            QLineEdit *gäste = feld(QStringLiteral("txtGäste"));
            TextSetzen(QStringLiteral("txtDatBis"),
                       bis.isNull() ? QString() : Datumsfeldtext(bis.toDateTime().date()));
            BereichsfeldSetzen(datBis, !bis.isNull());
            plat::setCheckValue(Steuerelement(QStringLiteral("chKeinDatum")),
                                !wert("KeinDatum").isNull() && plat::CDbl(wert("KeinDatum")) != 0 ? 1 : 0);
            const QVariant anzahl = wert("AnzGästePo");
            TextSetzen(QStringLiteral("txtGäste"),
                       bis.isNull() || anzahl.isNull() ? QString() : QString::number(plat::CLng(anzahl)));
            BereichsfeldSetzen(gäste, !bis.isNull());
            const bool teil = wert("IST_Belegung").toString() == QStringLiteral("Y");
            Steuerelement(QStringLiteral("txtDatum"))->setEnabled(true);
            if (teil || wert("IST_Belegung").toString().isEmpty()) {
                BereichsfeldSetzen(datBis, teil);
                Steuerelement(QStringLiteral("chKeinDatum"))->setEnabled(!teil);
            }
            const QVariant artikel = wert("IDArtikel");
            QWidget *verpflegung = Steuerelement(QStringLiteral("chVerpflegung"));
            if (artikel.isNull()) {
                plat::setCheckValue(verpflegung, 0);
                verpflegung->setEnabled(false);
                TextSetzen(QStringLiteral("txtIDArtikel"), QString());
            } else {
                BereichsfeldSetzen(datBis, true);
                verpflegung->setEnabled(true);
                const QVariant art = wert("IstVerpflegung");
                plat::setCheckValue(verpflegung, !art.isNull() && plat::CDbl(art) > 0 ? 1 : 0);
                TextSetzen(QStringLiteral("txtIDArtikel"), QString::number(plat::CLng(artikel)));
            }
            TextSetzen(kMarke, QStringLiteral("0"));
        }
    } catch (const plat::VbError &) {
        // A row that cannot be shown leaves the fields filled so far.
    }
    LadenAktiv = StatusFrageAus = false;
}

// --- Field rules ----------------------------------------------------------------------------

void Rechnungsfenster::DatumTaste(const QString &name, int &taste)
{
    if (taste == '+' || taste == '-') {
        const int tage = taste == '+' ? 1 : -1;
        taste = 0;
        QString text = Text(name);
        if (DatumPrüfen(text))
            TextSetzen(name, plat::CStr(plat::DateAdd(QStringLiteral("d"), tage, plat::CDate(text).date())));
        return;
    }
    if (!((taste >= '0' && taste <= '9') || taste == '.' || taste == 8))
        taste = 0;
}

void Rechnungsfenster::Datum_Validate(const QString &name, bool &abbrechen)
{
    mitFalle([&] {
        QString text = Text(name);
        if (text.trimmed().isEmpty()) {
            TextSetzen(name, QString());
        } else if (!DatumPrüfen(text)) {
            plat::msgBox(kDatumPrüfen, plat::vbOKOnly, FensterTitel);
            abbrechen = true;
            return;
        }
        const QDate von = datumVon(Text(QStringLiteral("txtDatum")));
        const QDate bis = datumVon(Text(QStringLiteral("txtDatBis")));
        if (von.isValid() && bis.isValid())
            TextSetzen(QStringLiteral("txtMenge"), QString::number(plat::DateDiff(QStringLiteral("d"), von, bis)));
    });
}

void Rechnungsfenster::txtBemerkung_Validate()
{
    const QString text = Text(QStringLiteral("txtBemerkung"));
    if (clsDoppAnf().DoppZeichen(text))
        TextSetzen(QStringLiteral("txtBemerkung"), text + QLatin1Char('"'));
}

void Rechnungsfenster::cboAbgerechnet_Click()
{
    auto *box = form_.get<QComboBox>(QStringLiteral("cboAbgerechnet"));
    const QString neu = box->currentIndex() >= 0 ? box->itemText(box->currentIndex()) : box->currentText();
    AuswahlLösen(box);
    if (neu.toLower() == zelle(grid_->Row(), 5).toLower())
        return;
    if (StatusFrageAus || neu.toLower() != QStringLiteral("nein")) {
        TextSetzen(kMarke, QStringLiteral("1"));
        return;
    }
    if (plat::msgBox(QStringLiteral("Für diesen Artikel wurde bereits eine Rechnung erstellt.") +
                         QStringLiteral(" Möchten Sie den Status trotzdem ändern?"),
                     plat::vbOKCancel | plat::vbExclamation, QStringLiteral("Rechnungen verwalten")) == plat::vbOK) {
        TextSetzen(kMarke, QStringLiteral("1"));
    } else {
        StatusFrageAus = true;
        EintragstextSetzen(box, QStringLiteral("Ja"));
        StatusFrageAus = false;
    }
}

// --- Saving ---------------------------------------------------------------------------------

void Rechnungsfenster::cmdSpeichern_Click()
{
    PostenSpeichern(false, false, false);
}

bool Rechnungsfenster::PostenSpeichern(bool OhneAuswahl, bool OhneLeeren, bool AuswahlPosten)
{
    const plat::EventGate::Hold halten(tor_);
    bool geschrieben = false;
    mitFalle([&] {
        // Every road into the save (the button, Alt+S, Enter in the price, the
        // questions) first checks the field holding the focus as leaving it would.
        if (!plat::checkFocusedControl(dialog_))
            return;
        const auto melden = [this](const QString &text, const char *fokus = nullptr) {
            plat::msgBox(text, plat::vbOKOnly, FensterTitel);
            if (fokus)
                Steuerelement(QString::fromUtf8(fokus))->setFocus();
        };
        const QString von = Text(QStringLiteral("txtDatum"));
        const QString bis = Text(QStringLiteral("txtDatBis"));
        const bool bisAktiv = Steuerelement(QStringLiteral("txtDatBis"))->isEnabled();
        if (von.isEmpty())
            return melden(QStringLiteral("Das Feld 'Datum' darf zum Speichern nicht leer sein"), "txtDatum");
        if (bisAktiv && bis.isEmpty())
            return melden(QStringLiteral("Das Feld 'Datum (Bis)' darf zum Speichern nicht leer sein."));
        const QDate vonDatum = datumVon(von);
        const QDate bisDatum = datumVon(bis);
        const bool gleich = vonDatum.isValid() && bisDatum.isValid() ? vonDatum == bisDatum : von == bis;
        if (gleich)
            return melden(
                QStringLiteral("Das Anfangs- und das Enddatum sind gleich. Bitte korrigieren Sie die Einträge."));
        if (bisAktiv && plat::CDate(von) > plat::CDate(bis))
            return melden(
                QStringLiteral("Das Enddatum liegt vor dem Anfangsdatum. Bitte korrigieren Sie die Einträge."));
        if (Text(QStringLiteral("cboMwSt")).isEmpty())
            return melden(QStringLiteral("Das Feld 'MwSt' darf zum Speichern nicht leer sein."));
        if (Text(QStringLiteral("cboArtikel")).isEmpty())
            return melden(QStringLiteral("Das Feld 'Artikel' darf zum Speichern nicht leer sein"), "cboArtikel");
        const QString menge = Text(QStringLiteral("txtMenge"));
        if (menge.isEmpty() || plat::Val(menge) == 0)
            TextSetzen(QStringLiteral("txtMenge"), QStringLiteral("1"));
        if (Text(QStringLiteral("txtPreis")).isEmpty())
            return melden(QStringLiteral("Das Feld 'Preis' darf zum Speichern nicht leer sein"), "txtPreis");
        if (EintragsIndex(form_.get<QComboBox>(QStringLiteral("cboMwSt"))) < 0)
            MwStSatzSuchen();
        StatusFrageAus = true;
        geschrieben = PostenSchreiben(plat::Val(Text(QStringLiteral("txtID"))) == 0);
        if (!geschrieben)
            return;
        TextSetzen(kMarke, QStringLiteral("0"));
        if (!OhneLeeren)
            plat::press(knopf(QStringLiteral("CmdNeueDaten")));
        if (!OhneAuswahl) {
            FlexgridAuswählenPosten(plat::CLng(QVariant(
                Text(AuswahlPosten ? QStringLiteral("txtID") : QStringLiteral("txtIDBelegung")))));
            SteuerelementeAktualisieren();
        }
        TextSetzen(kMarke, QStringLiteral("0"));
    });
    // A save that wrote nothing keeps the entry as the user left it.
    if (!geschrieben && dialog_ && !Text(QStringLiteral("cboArtikel")).isEmpty())
        TextSetzen(kMarke, QStringLiteral("1"));
    StatusFrageAus = false;
    SpeichernOffen = false;
    return geschrieben;
}

void Rechnungsfenster::MwStSatzSuchen()
{
    auto *box = form_.get<QComboBox>(QStringLiteral("cboMwSt"));
    const int i = SatzEintrag(box, box->currentText());
    if (i >= 0)
        EintragWählen(box, i);
}

// What the write checks on every road, whatever the fields' own checks let
// through: both dates are dates the date check accepts, the billed state is
// one of the three states and the VAT box has bound a rate of its list. The
// first refusal shows the field's own message and puts the focus there.
bool Rechnungsfenster::PostenfelderGültig()
{
    const auto abgelehnt = [this](const QString &meldung, const QString &feldname) {
        plat::msgBox(meldung, plat::vbOKOnly, FensterTitel);
        Steuerelement(feldname)->setFocus();
        return false;
    };
    for (const QString &name : {QStringLiteral("txtDatum"), QStringLiteral("txtDatBis")}) {
        QString datum = Text(name);
        if (!datum.trimmed().isEmpty() && !DatumPrüfen(datum))
            return abgelehnt(kDatumPrüfen, name);
    }
    if (!AbrechnungsstandGültig(Text(QStringLiteral("cboAbgerechnet"))))
        return abgelehnt(kKeinEintrag, QStringLiteral("cboAbgerechnet"));
    if (EintragsIndex(form_.get<QComboBox>(QStringLiteral("cboMwSt"))) < 0)
        return abgelehnt(kKeinEintrag, QStringLiteral("cboMwSt"));
    return true;
}

bool Rechnungsfenster::PostenSchreiben(bool neu)
{
    if (!dialog_ || !knopf(QStringLiteral("cmdSpeichern"))->isEnabled())
        return false;
    bool geschrieben = false;
    mitFalle([&] {
        if (!PostenfelderGültig())
            return;
        const qint32 belegung = plat::CLng(QVariant(Text(QStringLiteral("txtIDBelegung"))));
        const qint32 rechnungsadresse = RechnungsadresseBelegung(belegung);
        qint32 adresse = plat::CLng(QVariant(cboGastNeu()));
        if (adresse != rechnungsadresse &&
            plat::msgBox(QStringLiteral("Die Rechnungsadresse dieses Zusatzpostens entspricht nicht der "
                                        "Rechnungsadresse der dazugehörenden Reservierung.") +
                             QStringLiteral(" Wählen Sie 'Ja', wenn die Daten so gespeichert werden sollen. Wählen "
                                            "Sie 'Nein', wenn die Rechnungsadresse der Grundbuchung ") +
                             QStringLiteral("gespeichert werden soll."),
                         plat::vbYesNoCancel, FensterTitel) != plat::vbYes)
            adresse = rechnungsadresse;

        QVariantMap f;
        f.insert(QStringLiteral("IDAdressePo"), adresse);
        f.insert(QStringLiteral("DatumPo"), plat::CDate(Text(QStringLiteral("txtDatum"))));
        f.insert(QStringLiteral("IDBelegung"), belegung);
        f.insert(QStringLiteral("ArtikelPo"), Text(QStringLiteral("cboArtikel")));
        f.insert(QStringLiteral("MengePo"), plat::CDbl(QVariant(Text(QStringLiteral("txtMenge")))));
        f.insert(QStringLiteral("PreisPo"), plat::CDbl(QVariant(Text(QStringLiteral("txtPreis")))));
        f.insert(QStringLiteral("KeinDatum"), plat::checkValue(Steuerelement(QStringLiteral("chKeinDatum"))) == 1);
        const QString status = Text(QStringLiteral("cboAbgerechnet"));
        if (status != QStringLiteral("Ja"))
            f.insert(QStringLiteral("AbgerechnetPo"), status);
        auto *mwst = form_.get<QComboBox>(QStringLiteral("cboMwSt"));
        const int eintrag = EintragsIndex(mwst);
        f.insert(QStringLiteral("IDSteuerschlüssel"), mwst->itemData(eintrag));
        f.insert(QStringLiteral("BemerkungPo"), Text(QStringLiteral("txtBemerkung")));
        const QString bis = Text(QStringLiteral("txtDatBis"));
        f.insert(QStringLiteral("DatumPoBis"), bis.trimmed().isEmpty() ? QVariant() : QVariant(plat::CDate(bis)));
        QVariant gäste;
        if (Steuerelement(QStringLiteral("txtGäste"))->isEnabled()) {
            if (Text(QStringLiteral("txtGäste")).isEmpty())
                TextSetzen(QStringLiteral("txtGäste"), QStringLiteral("1"));
            gäste = plat::CInt(QVariant(Text(QStringLiteral("txtGäste"))));
        }
        f.insert(QStringLiteral("AnzGästePo"), gäste);
        const QString artikel = Text(QStringLiteral("txtIDArtikel"));
        f.insert(QStringLiteral("IDArtikel"), artikel.isEmpty() ? QVariant() : QVariant(plat::CLng(QVariant(artikel))));
        QVariant verpflegung = artikel.isEmpty() ? QVariant() : QVariant(1);
        if (QWidget *box = Steuerelement(QStringLiteral("chVerpflegung")); box->isEnabled())
            verpflegung = plat::checkValue(box) == 1 ? 1 : 0;
        f.insert(QStringLiteral("IstVerpflegung"), verpflegung);

        const qint32 id = neu ? 0 : plat::CLng(QVariant(Text(QStringLiteral("txtID"))));
        const qint32 schlüssel = PostenSatzSchreiben(id, f, status != QStringLiteral("Ja"));
        if (schlüssel == 0) {
            bereitsAbgerechnet();
            return;
        }
        geschrieben = true;
        TextSetzen(QStringLiteral("txtID"), QString::number(schlüssel));

        TextSetzen(QStringLiteral("txtBemerkung"), QString());
        EintragstextSetzen(form_.get<QComboBox>(QStringLiteral("cboArtikel")), QString());
        ErstenEintragWählen(mwst);
        TextSetzen(QStringLiteral("txtMenge"), QStringLiteral("1"));
        TextSetzen(QStringLiteral("txtPreis"), QStringLiteral("0,00"));
        plat::setCheckValue(Steuerelement(QStringLiteral("chKeinDatum")), 0);
        EintragstextSetzen(form_.get<QComboBox>(QStringLiteral("cboAbgerechnet")), QStringLiteral("Nein"));
        TextSetzen(QStringLiteral("txtIDArtikel"), QString());
        RasterNeuFüllen();
    });
    return geschrieben;
}

// The refusal for an item that is invoiced in the database: the entry is
// dropped, since the item can no longer change, and the grid shows the
// stored state again.
void Rechnungsfenster::bereitsAbgerechnet()
{
    plat::msgBox(kAbgerechnetMeldung, plat::vbOKOnly, FensterTitel);
    LeerenPosten();
    RasterNeuFüllen();
    FlexgridAuswählenPosten(plat::CLng(QVariant(Text(QStringLiteral("txtIDBelegung")))));
    SteuerelementeAktualisieren();
}

void Rechnungsfenster::RasterNeuFüllen()
{
    const qint32 adresse =
        option(QStringLiteral("opRePosten"), 1)->isChecked() ? plat::CLng(QVariant(cboGastNeu())) : 0;
    FlexgridFüllenPosten(plat::CLng(QVariant(Text(QStringLiteral("txtIDBelegung")))), adresse,
                         option(QStringLiteral("opAnzeige"), 1)->isChecked());
}

bool Rechnungsfenster::PostenSpeichernFragen()
{
    if (!dialog_ || Text(QStringLiteral("cboArtikel")).isEmpty())
        return true;
    if (!knopf(QStringLiteral("cmdSpeichern"))->isEnabled() && Text(kMarke) == QStringLiteral("1"))
        TextSetzen(kMarke, QStringLiteral("0"));
    if (Text(kMarke) != QStringLiteral("1"))
        return true;
    switch (plat::msgBox(QStringLiteral("Änderungen oder neue Daten speichern?"), plat::vbYesNoCancel,
                         QStringLiteral("Änderungen speichern"))) {
    case plat::vbYes:
        SpeichernOffen = true;
        if (PostenSpeichern(false, true, true)) {
            TextSetzen(kMarke, QStringLiteral("0"));
            return true;
        }
        return false;
    case plat::vbNo:
        TextSetzen(kMarke, QStringLiteral("0"));
        plat::press(knopf(QStringLiteral("CmdNeueDaten")));
        return true;
    default:
        return false;
    }
}

void Rechnungsfenster::CmdNeueDaten_Click()
{
    mitFalle([this] {
        if (!Text(QStringLiteral("cboArtikel")).isEmpty()) {
            if (!knopf(QStringLiteral("cmdSpeichern"))->isEnabled() && Text(kMarke) == QStringLiteral("1"))
                TextSetzen(kMarke, QStringLiteral("0"));
            if (Text(kMarke) == QStringLiteral("1") &&
                plat::msgBox(QStringLiteral("Änderungen oder neue Daten speichern?"), plat::vbYesNo,
                             QStringLiteral("Änderungen speichern")) == plat::vbYes) {
                plat::press(knopf(QStringLiteral("cmdSpeichern")));
                // A save that stored nothing keeps the entry (its mark stays "1").
                if (dialog_ && Text(kMarke) == QStringLiteral("1"))
                    return;
            }
        }
        LeerenPosten();
        knopf(QStringLiteral("cmdSpeichern"))->setEnabled(true);
        TextSetzen(kMarke, QStringLiteral("0"));
        knopf(QStringLiteral("cmdLöschen"))->setEnabled(true);
    });
}

// --- Deleting -------------------------------------------------------------------------------

void Rechnungsfenster::cmdLöschen_Click()
{
    mitFalle([this] {
        TextSetzen(kMarke, QStringLiteral("1"));
        const int r = grid_->Row();
        if (zelle(r, 1) == QStringLiteral("B")) {
            plat::msgBox(QStringLiteral("Eine Übernachtung kann an dieser Stelle nicht gelöscht werden."),
                         plat::vbOKOnly, FensterTitel);
            return;
        }
        const QString zelle0 = zelle(r, 0);
        const qint32 id = plat::isNumericText(zelle0) ? plat::CLng(QVariant(zelle0)) : 0;
        if (id != 0) {
            if (PostenAbgerechnet(Hauptdatenbank, id)) {
                plat::msgBox(kAbgerechnetMeldung, plat::vbOKOnly, FensterTitel);
            } else if (plat::msgBox(QStringLiteral("Soll dieser Datensatz endgültig gelöscht werden"),
                                    plat::vbYesNo | plat::vbQuestion, FensterTitel) == plat::vbYes) {
                if (!PostenSatzLöschen(id)) {
                    bereitsAbgerechnet();
                } else {
                    clsDatenpflege().ResteLöschen();
                    TextSetzen(QStringLiteral("txtID"), QStringLiteral("0"));
                    TextSetzen(QStringLiteral("txtBemerkung"), QString());
                    EintragstextSetzen(form_.get<QComboBox>(QStringLiteral("cboArtikel")), QString());
                    ErstenEintragWählen(form_.get<QComboBox>(QStringLiteral("cboMwSt")));
                    TextSetzen(QStringLiteral("txtMenge"), QStringLiteral("1"));
                    TextSetzen(QStringLiteral("txtPreis"), QStringLiteral("0,00"));
                    EintragstextSetzen(form_.get<QComboBox>(QStringLiteral("cboAbgerechnet")), QStringLiteral("Nein"));
                    RasterNeuFüllen();
                    FlexgridAuswählenPosten(0);
                }
            }
        }
        TextSetzen(kMarke, QStringLiteral("0"));
        plat::press(knopf(QStringLiteral("CmdNeueDaten")));
    });
}

// --- Events ---------------------------------------------------------------------------------

void Rechnungsfenster::postenfelderVerbinden()
{
    const auto marke = [this] { TextSetzen(kMarke, QStringLiteral("1")); };
    for (const char *name : {"txtDatum", "txtDatBis"}) {
        const QString n = QString::fromUtf8(name);
        QWidget *w = form_.control(n);
        plat::onGotFocus(w, [w] { TextMarkieren(w); });
        plat::onKeyPress(w, [this, n](int &taste) { DatumTaste(n, taste); });
        plat::onValidate(w, [this, n](bool &abbrechen) { Datum_Validate(n, abbrechen); });
        plat::onChange(w, marke);
    }
    QWidget *bemerkung = form_.control(QStringLiteral("txtBemerkung"));
    plat::onGotFocus(bemerkung, [bemerkung] { TextMarkieren(bemerkung); });
    plat::onKeyPress(bemerkung, [](int &taste) {
        if (taste == '"' || taste == '~' || taste == ';' || taste == '\'')
            taste = 0;
    });
    plat::onValidate(bemerkung, [this](bool &) { mitFalle([this] { txtBemerkung_Validate(); }); });
    plat::onChange(bemerkung, marke);
    // The item's text takes no more characters than its field.
    plat::setMaxChars(form_.control(QStringLiteral("cboArtikel")),
                      data::Textlänge(QStringLiteral("tbRePosten"), QStringLiteral("ArtikelPo")));
    plat::onClick(form_.control(QStringLiteral("chKeinDatum")), marke);
    plat::onClick(form_.control(QStringLiteral("chVerpflegung")), marke);

    // The boxes take a typed text as it is: only a pick chooses an entry.
    for (const char *name : {"cboArtikel", "cboMwSt", "cboAbgerechnet"}) {
        auto *box = form_.get<QComboBox>(QString::fromUtf8(name));
        box->setCompleter(nullptr);
        QObject::disconnect(box->lineEdit(), &QLineEdit::editingFinished, box, nullptr);
    }
    auto *status = form_.get<QComboBox>(QStringLiteral("cboAbgerechnet"));
    status->addItems({QStringLiteral("Nein"), QStringLiteral("Warten")});
    AuswahlLösen(status);
    plat::onClick(status, [this, status] {
        if (dialog_ && status->currentIndex() >= 0)
            mitFalle([this] { cboAbgerechnet_Click(); });
    });
    plat::onValidate(status, [this, status](bool &abbrechen) {
        if (!AbrechnungsstandGültig(status->currentText())) {
            plat::msgBox(kKeinEintrag, plat::vbOKOnly, FensterTitel);
            abbrechen = true;
        }
    });
    plat::onClick(form_.control(QStringLiteral("cmdLöschen")), [this] { cmdLöschen_Click(); });
}

} // namespace stavenor
