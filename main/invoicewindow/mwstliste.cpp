// The invoice window's VAT-rate box: the rates valid on the invoice date,
// finding a stored key in it, typed rates, and "Brutto", which takes the
// standard VAT out of a gross discount amount.
#include "main/invoicewindow/frmrechnungpo.h"

#include "main/invoicewindow/eintragsfelder.h"
#include "main/invoicewindow/fensterfalle.h"
#include "main/invoicewindow/rechnungsdialog.h"

#include "main/startup/objmwst.h"
#include "main/startup/programmwerte.h"

#include "platform/core/dialogs.h"
#include "platform/core/heute.h"
#include "platform/core/vbdate.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QStringList>

namespace stavenor {

namespace {

// The invoice date's text, today's when the field is empty.
QString rechnungsdatum(const QString &text)
{
    return text.isEmpty() ? plat::CStr(plat::Heute()) : text;
}

} // namespace

void Rechnungsfenster::MWSTFüllen()
{
    if (!dialog_)
        return;
    auto *box = form_.get<QComboBox>(QStringLiteral("cboMwSt"));
    const QString schlüssel =
        objMwSt().AktuelleMwStErmitteln(false, rechnungsdatum(Text(QStringLiteral("txtDatumRechnung"))));
    QVariantList werte;
    QStringList platz;
    for (const QString &teil : schlüssel.split(MwStTrenner, Qt::SkipEmptyParts)) {
        werte << plat::CLng(QVariant(teil.trimmed()));
        platz << QStringLiteral("?");
    }
    const QString vorher = box->currentText();
    const QSignalBlocker sperre(box);
    box->clear();
    // No valid rate: the VAT object has told the user; the box stays empty.
    if (!werte.isEmpty()) {
        plat::db::Recordset rs = Hauptdatenbank.openRecordset(
            QStringLiteral("SELECT IDSteuerschluessel, Steuersatz FROM tbSteuerschluessel WHERE IDSteuerschluessel "
                           "IN (") +
                platz.join(QLatin1Char(',')) + QStringLiteral(") ORDER BY Steuersatz DESC"),
            werte);
        for (; !rs.eof(); rs.moveNext())
            box->addItem(plat::CStr(plat::CDbl(rs.value(1))), plat::CLng(rs.value(0)));
    }
    // The rate shown stays shown while it is valid on the new date.
    box->setCurrentIndex(vorher.isEmpty() ? -1 : box->findText(vorher, Qt::MatchExactly));
    if (box->currentIndex() < 0)
        box->setEditText(QString());
}

int Rechnungsfenster::MwStIndexFinden(qint32 schluessel) const
{
    auto *box = form_.get<QComboBox>(QStringLiteral("cboMwSt"));
    for (int i = 0; i < box->count(); ++i)
        if (box->itemData(i).toInt() == schluessel)
            return i;
    return 0;
}

void Rechnungsfenster::cboMwSt_Validate(bool &abbrechen)
{
    mitFalle([&] {
        auto *box = form_.get<QComboBox>(QStringLiteral("cboMwSt"));
        if (box->currentText().isEmpty())
            ErstenEintragWählen(box);
        const int i = SatzEintrag(box, box->currentText());
        if (i >= 0)
            EintragWählen(box, i);
        if (EintragsIndex(box) < 0) {
            plat::msgBox(QStringLiteral("Bitte wählen Sie einen Eintrag aus der Liste."), plat::vbOKOnly, FensterTitel);
            abbrechen = true;
        }
    });
}

void Rechnungsfenster::cmdMWstWeg_Click()
{
    mitFalle([this] {
        const QString betrag = Text(QStringLiteral("cboRabatt_betrag"));
        if (betrag.isEmpty()) {
            plat::msgBox(QStringLiteral("Füllen Sie zunächst das Feld Betrag."));
            return;
        }
        if (!plat::isNumericText(betrag)) {
            plat::msgBox(QStringLiteral("Bitte überprüfen Sie die Eingabe"), plat::vbExclamation, FensterTitel);
            return;
        }
        TextSetzen(QStringLiteral("cboRabatt_betrag"), RabattNetto(betrag));
    });
}

QString Rechnungsfenster::RabattNetto(const QString &betrag)
{
    const double satz = objMwSt().MwSTSSatztandardVonDatum(rechnungsdatum(Text(QStringLiteral("txtDatumRechnung"))));
    return plat::CStr(plat::parseGermanNumber(betrag) / (satz + 100) * 100);
}

void Rechnungsfenster::mwstVerbinden()
{
    QWidget *box = form_.control(QStringLiteral("cboMwSt"));
    plat::onChange(box, [this] { TextSetzen(QStringLiteral("txtSchliessenMeldung"), QStringLiteral("1")); });
    plat::onKeyPress(box, [this](int &taste) {
        if ((taste >= '0' && taste <= '9') || taste == 8)
            return;
        if (taste == ',' && !Text(QStringLiteral("cboMwSt")).contains(QLatin1Char(',')))
            return;
        taste = 0;
    });
    plat::onValidate(box, [this](bool &abbrechen) { cboMwSt_Validate(abbrechen); });
    plat::onClick(form_.control(QStringLiteral("cmdMWstWeg")), [this] { cmdMWstWeg_Click(); });
}

} // namespace stavenor
