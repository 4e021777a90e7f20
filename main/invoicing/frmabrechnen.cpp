// The settle dialog.
#include "main/invoicing/frmabrechnen.h"

#include "main/startup/fehlerfalle.h"
#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsfenster.h"
#include "main/startup/rechnungsobjekt.h"

#include "main/startup/zahlungsfenster.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/heute.h"
#include "platform/core/vbdate.h"
#include "platform/core/vbformat.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace stavenor {

namespace {

constexpr int kEingabetaste = 13;
constexpr int kF2 = 113;

// Runs a handler with the dialog's error trap: the error's description is
// shown (information icon, FensterTitel) and the handler is left.
void mitFalle(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

QList<plat::ControlSpec> steuerelemente()
{
    using K = plat::ControlKind;
    return {
        {QStringLiteral("Label2"), K::Label, QStringLiteral("Rechnung bezahlt?"), {120, 120, 4560, 285}, -1, {}, {}, 0},
        {QStringLiteral("Label2"), K::Label, QStringLiteral("noch zu zahlen"), {120, 600, 1800, 255}, -1, {}, {}, 1},
        {QStringLiteral("txtBetrag"), K::TextBox, QString(), {2040, 570, 2640, 315}, 0},
        {QStringLiteral("Label2"), K::Label, QStringLiteral("Zahlungsdatum"), {120, 1020, 1800, 255}, -1, {}, {}, 2},
        {QStringLiteral("txtDatumRechnung"), K::TextBox, QString(), {2040, 990, 2640, 315}, 1},
        {QStringLiteral("Label2"), K::Label, QStringLiteral("Zahlart"), {120, 1440, 1800, 255}, -1, {}, {}, 3},
        {QStringLiteral("cboZahlart"), K::ComboBox, QString(), {2040, 1410, 2640, 315}, 2},
        {QStringLiteral("cmdOK"), K::CommandButton, QStringLiteral("&Vollständig bezahlt"), {120, 1980, 1800, 375}, 3},
        {QStringLiteral("cmdZahlDetail"), K::CommandButton, QStringLiteral("&Teilzahlung"), {2010, 1980, 1260, 375}, 4},
        {QStringLiteral("cmdAbrrechen"), K::CommandButton, QStringLiteral("&Keine Zahlung"), {3360, 1980, 1320, 375}, 5},
    };
}

} // namespace

frmAbrechnen::frmAbrechnen(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbrechnen"));
    setWindowTitle(QStringLiteral("Abrechnen"));
    setModal(true);
    form_ = plat::buildForm(this, steuerelemente());
    plat::setTwipsRect(this, plat::TwipsRect{0, 0, 4800, 2520});

    cboZahlart()->setToolTip(QStringLiteral("Hinzufügen von Listeneinträgen mit der Eingabetaste, Löschen mit F2."));
    // Enter in the payment-type box adds a type; no button is pressed by it.
    for (QPushButton *knopf : {cmdOK(), cmdZahlDetail(), cmdAbrrechen()}) {
        knopf->setAutoDefault(false);
        knopf->setDefault(false);
    }

    plat::onClick(cmdOK(), [this] { cmdOK_Click(); });
    plat::onClick(cmdZahlDetail(), [this] { cmdZahlDetail_Click(); });
    plat::onClick(cmdAbrrechen(), [this] { Entladen(); });
    plat::onKeyDown(cboZahlart(), [this](int &taste, int) {
        if (taste == kEingabetaste) {
            taste = 0;
            mitFalle([this] { ZahlartHinzufügen(); });
        } else if (taste == kF2) {
            taste = 0;
            mitFalle([this] { ZahlartLöschen(); });
        }
    });
    plat::onLostFocus(cboZahlart(), [this] {
        if (plat::text(cboZahlart()).trimmed().isEmpty())
            plat::setText(cboZahlart(), QStringLiteral("Ohne"));
    });
    plat::onValidate(txtDatumRechnung(), [this](bool &cancel) {
        mitFalle([&] {
            if (!plat::IsDate(plat::text(txtDatumRechnung()))) {
                plat::msgBox(QStringLiteral("Bitte überprüfen Sie das Datum."), plat::vbOKOnly, FensterTitel);
                cancel = true;
            }
        });
    });
}

frmAbrechnen::~frmAbrechnen() = default;

QLineEdit *frmAbrechnen::txtBetrag() const
{
    return form_.get<QLineEdit>(QStringLiteral("txtBetrag"));
}

QLineEdit *frmAbrechnen::txtDatumRechnung() const
{
    return form_.get<QLineEdit>(QStringLiteral("txtDatumRechnung"));
}

QComboBox *frmAbrechnen::cboZahlart() const
{
    return form_.get<QComboBox>(QStringLiteral("cboZahlart"));
}

QPushButton *frmAbrechnen::cmdOK() const
{
    return form_.get<QPushButton>(QStringLiteral("cmdOK"));
}

QPushButton *frmAbrechnen::cmdZahlDetail() const
{
    return form_.get<QPushButton>(QStringLiteral("cmdZahlDetail"));
}

QPushButton *frmAbrechnen::cmdAbrrechen() const
{
    return form_.get<QPushButton>(QStringLiteral("cmdAbrrechen"));
}

void frmAbrechnen::Laden()
{
    if (!abrechnen_)
        abrechnen_ = std::make_unique<clsRechnungAbrechnen>();
    mitFalle([this] {
        QComboBox *zahlart = cboZahlart();
        zahlart->clear();
        plat::db::Recordset arten = Hauptdatenbank.openRecordset(
            QStringLiteral("SELECT DISTINCT Zahlarten FROM tbZahlart WHERE Zahlarten IS NOT NULL ORDER BY Zahlarten"));
        for (; !arten.eof(); arten.moveNext())
            zahlart->addItem(arten.value(0).toString());
        arten.close();
        plat::setText(zahlart, abrechnen_->RechnungZahlart(idRechnung));

        clsRechnungAbrechnen bisher;
        bisher.BisHerigeZahlungenProRechnung(idRechnung);
        if (dblSummeVergl == 0) {
            plat::db::Recordset rs = Hauptdatenbank.openRecordset(
                QStringLiteral("SELECT ReNummer, BetragBrutto FROM tbRechnungen WHERE ReNummer = ?"), {idRechnung});
            dblSummeVergl = rs.eof() ? 0.0 : rs.value(1).toDouble();
        }
        if (bisher.dblSumme != 0)
            dblSummeVergl -= bisher.dblSumme;
        plat::setText(txtBetrag(), plat::Format(dblSummeVergl, QStringLiteral("#,##0.00")));
        plat::setText(txtDatumRechnung(), plat::Format(plat::Heute(), QStringLiteral("dd.mm.yyyy")));
        frmRechnungPo::Instanz().MWSTFüllen();
    });
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

void frmAbrechnen::ZeigenModal()
{
    Laden();
    exec();
}

void frmAbrechnen::Entladen()
{
    hide();
    done(QDialog::Rejected);
    abrechnen_.reset();
}

void frmAbrechnen::cmdOK_Click()
{
    bool gebucht = false;
    mitFalle([&] {
        if (!abrechnen_)
            abrechnen_ = std::make_unique<clsRechnungAbrechnen>();
        double summe = plat::CDbl(QVariant(plat::text(txtBetrag())));
        abrechnen_->Bezahlen(false, plat::CDate(plat::text(txtDatumRechnung())), plat::text(cboZahlart()), idRechnung,
                             IDBelegung, summe);
        gebucht = true;
    });
    if (!gebucht)
        return;
    QCoreApplication::processEvents();
    Entladen();
}

void frmAbrechnen::cmdZahlDetail_Click()
{
    bool übergeben = false;
    mitFalle([&] {
        ZahlungModus = QStringLiteral("IDBelegung");
        qint32 belegung = IDBelegung;
        ZahlungIDListe = objRechnung().AlleBelegungenAufListen(belegung, 0);
        ZahlungMerker2 = true;
        frmZahlung::Instanz().IDBelegungbeiTeilzahlung = IDBelegung;
        frmZahlung::Instanz().Zahlart = plat::text(cboZahlart());
        ZahlungMerker1 = 0;
        übergeben = true;
        hide();
        frmZahlung::Instanz().ZeigenModal();
    });
    if (übergeben)
        Entladen();
}

void frmAbrechnen::ZahlartHinzufügen()
{
    QComboBox *box = cboZahlart();
    const QString text = plat::text(box);
    // An entry spelt exactly so is there already.
    for (int i = 0; i < box->count(); ++i)
        if (box->itemText(i) == text)
            return;
    const QString zahlart = text.trimmed();
    if (zahlart.isEmpty())
        return;
    // Compared as a value, without regard to case: "B*" is a type of its own.
    if (!Hauptdatenbank
             .openRecordset(QStringLiteral("SELECT Zahlarten FROM tbZahlart WHERE Zahlarten = ?"), {zahlart})
             .eof())
        return;
    Hauptdatenbank.execute(QStringLiteral("INSERT INTO tbZahlart (Zahlarten) VALUES (?)"), {zahlart});
    plat::setText(box, zahlart);
    ZahlartEinfügen(zahlart);
}

void frmAbrechnen::ZahlartEinfügen(const QString &zahlart)
{
    // The new type takes its sorted place, as the list is read.
    QComboBox *box = cboZahlart();
    int stelle = 0;
    while (stelle < box->count() && QString::localeAwareCompare(box->itemText(stelle), zahlart) < 0)
        ++stelle;
    const QString text = plat::text(box);
    box->insertItem(stelle, zahlart);
    if (plat::text(box) != text)
        plat::setText(box, text);
}

void frmAbrechnen::ZahlartLöschen()
{
    QComboBox *box = cboZahlart();
    const QString text = plat::text(box);
    const QString getrimmt = text.trimmed();
    if (getrimmt.isEmpty())
        return;
    int eintrag = -1;
    for (int i = 0; i < box->count() && eintrag < 0; ++i)
        if (box->itemText(i).trimmed() == getrimmt)
            eintrag = i;
    if (eintrag < 0)
        return;
    if (plat::msgBox(QStringLiteral("Soll dieser Eintrag aus der Liste entfernt werden?"), plat::vbYesNo + plat::vbQuestion,
                     QStringLiteral("Listeneinträge löschen"))
        != plat::vbYes)
        return;
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT rowid FROM tbZahlart WHERE Zahlarten = ? LIMIT 1"), {text});
    if (rs.eof())
        return;
    const QVariant zeile = rs.value(0);
    rs.close();
    Hauptdatenbank.execute(QStringLiteral("DELETE FROM tbZahlart WHERE rowid = ?"), {zeile});
    box->removeItem(eintrag);
}

} // namespace stavenor
