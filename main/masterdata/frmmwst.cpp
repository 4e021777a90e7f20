#include "main/masterdata/frmmwst.h"

#include "common/transaktion.h"
#include "main/masterdata/mwstlistenfeld.h"
#include "main/masterdata/stammdatenwerte.h"
#include "main/startup/datumpruefen.h"
#include "main/startup/objmwst.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/twips.h"
#include "platform/core/vbdate.h"
#include "platform/core/vbformat.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/application.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <limits>

namespace stavenor {

namespace {

const StammdatenWerte kWerte{
    QStringLiteral("frmMwSt"),
    QStringLiteral("Mehrwertsteuersätze"),
    QStringLiteral("Mehrwertsteuersätze"),
    QStringLiteral("tbSteuerschluessel"),
    QStringLiteral("IDSteuerschluessel"),
    QStringLiteral("ctrflexMwSt"),
    &MwStID,
    QStringLiteral("1"),
    false,
    QStringLiteral("&Neuer MwSt-Satz"),
    QStringLiteral("&Neu"),
    QStringLiteral("Schli&eßen"),
    QStringLiteral("Soll dieser Datensatz endgültig gelöscht werden??"),
    QStringLiteral("Hilfe erhalten Sie, wenn Sie die Maus über die Anzeige- bzw. Eingabefelder bewegen."),
    true,
};

// The lock colours of this window: light yellow locked, the system's window
// background editable.
constexpr qint32 kGesperrt = 0xC0FFFF;

const QString kDatumFalsch = QStringLiteral("Btte überprüfen Sie das Datum.");

QString datumOderLeer(const QVariant &v)
{
    return v.isNull() ? QString() : plat::Format(v.toDateTime(), QStringLiteral("dd.mm.yyyy"));
}

// A date field's text: Null when empty, else its date (VbError 13 for a text
// that is no date).
QVariant datumOderNull(const QString &text)
{
    return text.isEmpty() ? QVariant() : QVariant(plat::CDate(text));
}

} // namespace

std::function<void(frmMwSt &)> &frmMwSt::WährendOffen()
{
    static std::function<void(frmMwSt &)> f;
    return f;
}

frmMwSt::frmMwSt(QWidget *parent) : StammdatenFenster(kWerte, parent)
{
    DatenbereichHöhe(1575);
    txtName_ = Eingabefeld(QStringLiteral("txtName"), QStringLiteral("Label2"), QStringLiteral("MwSt-Satz"), 120, 240,
                           1200);
    chStandard_ = new QCheckBox(QStringLiteral("Standard MwSt-Satz"), frDaten());
    chStandard_->setObjectName(QStringLiteral("chStandard"));
    platzieren(chStandard_, 1560, 510, 2200, 285);
    // The standard flag's last day stands on the check box's line, its label
    // just before it, so that it reads apart from the rate's own last day.
    txtStandardGueltigBis_ = Eingabefeld(QStringLiteral("txtStandardGueltigBis"), QStringLiteral("Label3"),
                                         QStringLiteral("Gültig bis"), 4620, 240, 1200);
    platzieren(frDaten()->findChild<QLabel *>(QStringLiteral("Label3")), 3780, 540, 820, 240);
    txtGueltigBis_ = Eingabefeld(QStringLiteral("txtGueltigBis"), QStringLiteral("Label3_1"), QStringLiteral("Gültig bis"),
                                 120, 900, 1200);
    auto *lbStandort = new QLabel(QStringLiteral("Nachfolgender MwSt-Satz"), frDaten());
    lbStandort->setObjectName(QStringLiteral("lbStandort"));
    platzieren(lbStandort, 1560, 900, 2600, 240);
    cboMwStNachfolger_ = new MwStListenfeld(
        QStringLiteral("SELECT IDSteuerschluessel, format(Steuersatz, '') AS Steuersatz   From tbSteuerschluessel"
                       " ORDER BY tbSteuerschluessel.Steuersatz DESC"),
        frDaten());
    cboMwStNachfolger_->setObjectName(QStringLiteral("cboMwStNachfolger"));
    platzieren(cboMwStNachfolger_, 1560, 1155, 1200, 315);
    lbStandort->setBuddy(cboMwStNachfolger_);
    auto *lbID = new QLabel(QStringLiteral("ID"), frDaten());
    lbID->setObjectName(QStringLiteral("Label1"));
    platzieren(lbID, 6200, 1260, 400, 240);

    Hilfe(txtName_, QStringLiteral("Dieses Feld darf zum Speichern nicht leer sein. Geben Sie den Prozentsatz ohne "
                                   "Prozentzeichen ein."));
    Hilfe(txtGueltigBis_, QStringLiteral("Geben Sie hier den letzten gültigen Tag des alten MwSt-Satzes ein. (z.B. "
                                         "31.12.2005)"));
    Hilfe(chStandard_,
          QStringLiteral("Wenn hier ein Häkchen gesetzt wird, wird dieser MwSt-Satz für die Übernachtungen benutzt."));
    Hilfe(cboMwStNachfolger_, QStringLiteral("Legen Sie hier fest, welche MwSt-Satz nach dem oben festgelegten Datum "
                                             "gelten wird. Der neue MwSt-Satz muss vorher festgelegt werden."));

    for (QLineEdit *f : {txtName_, txtGueltigBis_})
        plat::onKeyPress(f, [](int &taste) {
            if (taste != 8 && !QStringLiteral("1234567890,.").contains(QChar(taste)))
                taste = 0;
        });
    // A changed standard mark asks before it is dropped, as every field does.
    connect(chStandard_, &QCheckBox::toggled, this, [this] { setSchliessenMeldung(QStringLiteral("1")); });
    cboMwStNachfolger_->beiÄnderung = [this] { setSchliessenMeldung(QStringLiteral("1")); };

    plat::onValidate(txtGueltigBis_, [this](bool &cancel) {
        Falle([&] {
            QString t = txtGueltigBis_->text();
            if (t.isEmpty())
                return;
            if (DatumPrüfen(t)) {
                sperren(cboMwStNachfolger_, false);
            } else {
                plat::msgBox(kDatumFalsch, plat::vbOKOnly);
                cancel = true;
            }
        });
    });
    plat::onLostFocus(txtGueltigBis_, [this] {
        Falle([&] {
            QString t = txtGueltigBis_->text();
            if (!t.isEmpty() && DatumPrüfen(t))
                plat::setText(txtGueltigBis_, plat::Format(plat::CDate(t), QStringLiteral("dd.mm.yyyy")));
        });
    });
    plat::onValidate(txtStandardGueltigBis_, [this](bool &cancel) {
        Falle([&] {
            QString t = txtStandardGueltigBis_->text();
            if (!t.isEmpty() && !DatumPrüfen(t)) {
                plat::msgBox(kDatumFalsch, plat::vbOKOnly);
                cancel = true;
            }
        });
    });

    sperren(txtName_, false);
    sperren(cboMwStNachfolger_, true);
    Falle([this] { cboMwStNachfolger_->Einrichten(); });
    if (MwStID == 0)
        SchlüsselReparieren(std::numeric_limits<qint32>::max());
    Form_Load();
}

frmMwSt::~frmMwSt() = default;

void frmMwSt::sperren(QWidget *feld, bool gesperrt)
{
    if (auto *box = qobject_cast<MwStListenfeld *>(feld))
        box->setGesperrt(gesperrt);
    else if (auto *text = qobject_cast<QLineEdit *>(feld))
        text->setReadOnly(gesperrt);
    plat::setBackColor(feld, gesperrt ? kGesperrt : plat::vbcolor::WindowBackground);
}

// --- the frame's hooks -----------------------------------------------------

QString frmMwSt::ListenAbfrage() const
{
    return QStringLiteral(
        " SELECT tbSteuerschluessel.IDSteuerschluessel, "
        " tbSteuerschluessel.Steuersatz, tbSteuerschluessel.GUeltigBis AS [Gültig bis],"
        " CASE WHEN tbSteuerschluessel.Standard <> 0 THEN 'Ja' ELSE 'Nein' END AS Standardsteuersatz, "
        " tbSteuerschluessel_1.Steuersatz AS [Steuersatz nach Ablauf]"
        " FROM tbSteuerschluessel LEFT JOIN tbSteuerschluessel AS tbSteuerschluessel_1 "
        " ON tbSteuerschluessel.IDNachfolger = tbSteuerschluessel_1.IDSteuerschluessel");
}

QString frmMwSt::Sortierung(int spalte) const
{
    switch (spalte) {
    case 2: return QStringLiteral(" ORDER BY  tbSteuerschluessel.GUeltigBis");
    case 3: return QStringLiteral(" ORDER BY tbSteuerschluessel.Standard ");
    case 4: return QStringLiteral(" ORDER BY tbSteuerschluessel_1.Steuersatz");
    default: return QStringLiteral(" ORDER BY tbSteuerschluessel.Steuersatz");
    }
}

void frmMwSt::SpaltenEinrichten()
{
    plat::FlexGrid &g = *gitter();
    const int breiten[] = {0, 1000, 1000, 1600, 1800};
    for (int c = 0; c < 5 && c < g.Cols(); ++c)
        g.setColWidth(c, breiten[c]);
    g.setColAlignment(2, plat::FlexGrid::flexAlignRightCenter);
    g.setColAlignment(3, plat::FlexGrid::flexAlignRightCenter);
}

bool frmMwSt::ZeileInFelder(qint32 i)
{
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral(" SELECT IDSteuerschluessel, Steuersatz, GUeltigBis, IDNachfolger, Standard, StandardGueltigBis"
                       " From tbSteuerschluessel WHERE IDSteuerschluessel= ?"),
        {i});
    const bool gefunden = !rs.eof();
    if (gefunden) {
        setTxtID(rs.value(0).toString());
        const QVariant satz = rs.value(1);
        plat::setText(txtName_, satz.isNull() ? QString() : plat::CStr(satz.toDouble()));
        plat::setText(txtStandardGueltigBis_, datumOderLeer(rs.value(5)));
        plat::setText(txtGueltigBis_, datumOderLeer(rs.value(2)));
        const QVariant nachfolger = rs.value(3);
        cboMwStNachfolger_->SchlüsselLaden(nachfolger);
        sperren(cboMwStNachfolger_, nachfolger.isNull());
        const QVariant standard = rs.value(4);
        chStandard_->setChecked(!standard.isNull() && standard.toBool());
        setSchliessenMeldung(QStringLiteral("0"));
    }
    // The percentage of a stored rate is changed with F3 in the box only.
    sperren(txtName_, true);
    return gefunden;
}

bool frmMwSt::Speichern() { return MwStSpeichern(); }

bool frmMwSt::SchliessfrageNötig() const
{
    for (const QString &t : {txtName_->text(), txtGueltigBis_->text(), cboMwStNachfolger_->text()})
        if (!t.trimmed().isEmpty())
            return true;
    return false;
}

void frmMwSt::VorDerSchliessfrage()
{
    // At every attempt to close, also a cancelled one: only a successor keeps
    // its start date.
    Hauptdatenbank.execute(QStringLiteral(
        "UPDATE tbSteuerschluessel SET GUeltigseit = Null "
        " WHERE IDSteuerschluessel Not In (SELECT IDNachfolger From tbSteuerschluessel WHERE IDNachfolger Is Not Null)"));
}

void frmMwSt::GitterKlick() { GeklickteZeileAnzeigenGeschützt(); }

void frmMwSt::GitterFokusZeile() { GeklickteZeileAnzeigenGeschützt(); }

void frmMwSt::EingabefelderLeeren()
{
    StammdatenFenster::EingabefelderLeeren();
    cboMwStNachfolger_->Leeren();
    chStandard_->setChecked(false);
    sperren(txtName_, false);
    sperren(cboMwStNachfolger_, true);
}

// --- saving and deleting --------------------------------------------------------------

bool frmMwSt::MwStSpeichern()
{
    bool gespeichert = false;
    Falle([&] {
        if (txtName_->text().isEmpty()) {
            plat::msgBox(QStringLiteral("Das Feld 'Bezeichnung' darf zum Speichern nicht leer sein"), plat::vbOKOnly,
                         FensterTitel);
            txtName_->setFocus();
            return;
        }
        // The percentage by the rule its look-ups use ("7.5" is 7,5).
        const std::optional<double> satz = SteuersatzLesen(txtName_->text());
        if (!satz) {
            plat::msgBox(kSteuersatzUngültig, plat::vbOKOnly, FensterTitel);
            txtName_->setFocus();
            return;
        }
        if (!txtGueltigBis_->text().isEmpty() && cboMwStNachfolger_->text().isEmpty()) {
            plat::msgBox(QStringLiteral("Wenn dieser Mehrwertsteuersatz an einem bestimmten Datum ungültig wird, "
                                        "müssen Sie einen Nachfolgesteuersatz festlegen. Legen Sie dafür zunächst den "
                                        "neuen Steuersatz an."),
                         plat::vbOKOnly);
            setSchliessenMeldung(QStringLiteral("0"));
            NeueDatenVorbereiten();
            return;
        }
        // A successor box naming no rate is refused whichever road led here,
        // and so is a successor that no longer exists when the rate is
        // written: a rate must not end without a rate that follows it.
        if (cboMwStNachfolger_->MwStSatzBinden()) {
            cboMwStNachfolger_->KeinEintragMelden();
            return;
        }
        const QString nachfolger = cboMwStNachfolger_->GebundenerSchlüssel();
        // The rate and the two hand-overs to its successor are stored whole or
        // not at all.
        const std::optional<qint32> schluessel = InEinerTransaktion(Hauptdatenbank, [&]() -> std::optional<qint32> {
            if (!nachfolger.isEmpty() && !SteuersatzVorhanden(nachfolger.toInt()))
                return std::nullopt;
            plat::db::Recordset rs;
            if (!txtID().isEmpty()) {
                rs = Hauptdatenbank.openRecordset(
                    QStringLiteral(" SELECT IDSteuerschluessel, Steuersatz, GUeltigBis, IDNachfolger, Standard,"
                                   "StandardGueltigBis  From tbSteuerschluessel WHERE IDSteuerschluessel= ?"),
                    {plat::numberToLong(txtID())});
                rs.edit();
            } else {
                rs = Hauptdatenbank.openRecordset(
                    QStringLiteral(" SELECT IDSteuerschluessel, Steuersatz, GUeltigBis, IDNachfolger, Standard, "
                                   "StandardGueltigBis From tbSteuerschluessel WHERE 0 = 1"));
                plat::db::Recordset höchster =
                    Hauptdatenbank.openRecordset(QStringLiteral("SELECT Max(IDSteuerschluessel) FROM tbSteuerschluessel"));
                const QVariant max = höchster.eof() ? QVariant() : höchster.value(0);
                rs.addNew();
                rs.setValue(QStringLiteral("IDSteuerschluessel"), max.isNull() ? 0 : plat::CLng(max) + 1);
            }
            rs.setValue(QStringLiteral("Steuersatz"), *satz);
            rs.setValue(QStringLiteral("GUeltigBis"), datumOderNull(txtGueltigBis_->text()));
            rs.setValue(QStringLiteral("StandardGueltigBis"), datumOderNull(txtStandardGueltigBis_->text()));
            const bool standard = chStandard_->isChecked();
            rs.setValue(QStringLiteral("Standard"), standard);
            rs.setValue(QStringLiteral("IDNachfolger"), nachfolger.isEmpty() ? QVariant() : QVariant(nachfolger.toInt()));
            rs.update();
            rs.moveToLastModified();
            const qint32 id = plat::CLng(rs.value(QStringLiteral("IDSteuerschluessel")));
            rs.close();
            if (!nachfolger.isEmpty()) {
                Hauptdatenbank.execute(
                    QStringLiteral("Update tbSteuerschluessel set Standard = ? Where IDSteuerschluessel = ?"),
                    {standard, nachfolger.toInt()});
                const QDate tagDanach = plat::CDate(txtGueltigBis_->text()).date().addDays(1);
                Hauptdatenbank.execute(
                    QStringLiteral("Update tbSteuerschluessel set GUeltigseit = ? Where IDSteuerschluessel = ?"),
                    {tagDanach.startOfDay(), nachfolger.toInt()});
            }
            return id;
        });
        if (!schluessel) {
            cboMwStNachfolger_->refresh();
            cboMwStNachfolger_->KeinEintragMelden();
            return;
        }
        setSchliessenMeldung(QStringLiteral("0"));
        Data1().Refresh();
        cboMwStNachfolger_->refresh();
        gespeichert = true;
        sperren(txtName_, true);
        ZeileMarkieren(*schluessel);
    });
    return gespeichert;
}

void frmMwSt::DatensatzLöschen()
{
    Falle([&] {
        if (gitter()->Rows() <= 1)
            return;
        const qint32 id = qint32(plat::Val(gitter()->TextMatrix(gitter()->Row(), 0)));
        if (objMwSt().MWSTInGebrauch(id)) {
            plat::msgBox(QStringLiteral("Der MwSt-Satz ist in Gebrauch und kann deshalb nicht gelöscht werden"),
                         plat::vbOKOnly);
            return;
        }
        StammdatenFenster::DatensatzLöschen();
    });
    objMwStFreigeben();
}

bool frmMwSt::MwStdatenErgaenzen() { return FehlendeSchlüsselVergeben(std::numeric_limits<qint32>::max()); }

// --- showing ------------------------------------------------------------------------

void frmMwStZeigen()
{
    frmMwSt fenster(plat::ownerWindow());
    ModalZeigen(fenster, frmMwSt::WährendOffen());
}

} // namespace stavenor
