// The settle dialog "Abrechnen": for one document, whether it has been paid
// in full now (one payment of the amount still open), in part (hand-over to
// the payment window) or not at all. The opener sets idRechnung, IDBelegung
// and dblSummeVergl (the document's gross total, or 0 to have the dialog
// read it) and shows it modally; nothing is handed back but the payment it
// books.
#pragma once

#include "main/invoicing/clsrechnungabrechnen.h"

#include "platform/gui/formbuilder.h"

#include <QDialog>
#include <QtGlobal>

#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace stavenor {

class frmAbrechnen : public QDialog {
public:
    explicit frmAbrechnen(QWidget *parent = nullptr);
    ~frmAbrechnen() override;

    // The document to settle, the reservation a payment is booked for, and
    // the gross total (0: read from the document); loading turns it into the
    // amount still open.
    qint32 idRechnung = 0;
    qint32 IDBelegung = 0;
    double dblSummeVergl = 0;

    // Loads the dialog: the payment types, the document's payment type, the
    // amount still open, today's date, and the invoice window's VAT rates.
    void Laden();
    // Loads the dialog and shows it modally; returns when it has closed.
    void ZeigenModal();
    // Unloads the dialog: closes it and drops its settlement service.
    void Entladen();

    const plat::Form &form() const { return form_; }
    QLineEdit *txtBetrag() const;
    QLineEdit *txtDatumRechnung() const;
    QComboBox *cboZahlart() const;
    QPushButton *cmdOK() const;
    QPushButton *cmdZahlDetail() const;
    QPushButton *cmdAbrrechen() const;

private:
    void cmdOK_Click();
    void cmdZahlDetail_Click();
    void ZahlartHinzufügen();
    void ZahlartLöschen();
    void ZahlartEinfügen(const QString &zahlart);

    plat::Form form_;
    std::unique_ptr<clsRechnungAbrechnen> abrechnen_;
};

} // namespace stavenor
