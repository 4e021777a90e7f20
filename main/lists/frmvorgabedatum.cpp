// The default day of the meal lists.
#include "main/lists/frmvorgabedatum.h"

#include "main/startup/einstellungswerte.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/programmwerte.h"
#include "platform/core/error.h"
#include "platform/core/vbrt.h"
#include "platform/db/recordset.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace stavenor {

namespace {

const QString kSatz = QStringLiteral("VorgabeDatum");

// Error 340: the stored value names no option of the window.
constexpr int kKeinElement = 340;

plat::db::Recordset zeileLesen()
{
    return Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT tblParameter.Satz, tblParameter.F1 FROM tblParameter WHERE tblParameter.Satz = ?"),
        {kSatz});
}

void neueZeile(plat::db::Recordset &rs, int index)
{
    rs.addNew();
    rs.setValue(QStringLiteral("Satz"), kSatz);
    rs.setValue(QStringLiteral("F1"), QString::number(index));
    rs.update();
}

} // namespace

std::optional<int> VorgabedatumLesen()
{
    try {
        plat::db::Recordset rs = zeileLesen();
        if (rs.eof()) {
            neueZeile(rs, 0);
            VorgabeDatumListen = 0;
            return 0;
        }
        const QVariant f1 = rs.value(QStringLiteral("F1"));
        const int index = plat::CInt(f1);
        if (index != 0 && index != 1)
            throw plat::VbError(kKeinElement,
                                QStringLiteral("Steuerelementfeld-Element '%1' existiert nicht.").arg(index));
        VorgabeDatumListen = index;
        return index;
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
        return std::nullopt;
    }
}

void VorgabedatumSpeichern(int index)
{
    try {
        plat::db::Recordset rs = zeileLesen();
        if (rs.eof()) {
            neueZeile(rs, index);
        } else {
            rs.edit();
            rs.setValue(QStringLiteral("F1"), QString::number(index));
            rs.update();
        }
        VorgabeDatumListen = index;
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

frmVorgabedatum::frmVorgabedatum(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmVorgabedatum"));
    setWindowTitle(QString());
    auto *layout = new QGridLayout(this);
    auto *label = new QLabel(QStringLiteral("Vorgabedatum für Essenslisten"), this);
    label->setObjectName(QStringLiteral("Label4"));
    layout->addWidget(label, 0, 0, 1, 3);
    auto *gruppe = new QButtonGroup(this);
    const std::array<QString, 2> texte{QStringLiteral("Heute"), QStringLiteral("Morgen")};
    for (int i = 0; i < 2; ++i) {
        auto *option = new QRadioButton(texte[size_t(i)], this);
        option->setObjectName(QStringLiteral("opDatum_%1").arg(i));
        gruppe->addButton(option, i);
        layout->addWidget(option, 1, i);
        connect(option, &QRadioButton::clicked, this, [this, i] { opDatum_Click(i); });
        opDatum_[size_t(i)] = option;
    }
    cmdAbbrechen_ = new QPushButton(this);
    cmdAbbrechen_->setObjectName(QStringLiteral("cmdAbbrechen"));
    cmdAbbrechen_->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    cmdAbbrechen_->setToolTip(QStringLiteral("Schließen"));
    connect(cmdAbbrechen_, &QPushButton::clicked, this, &frmVorgabedatum::cmdAbbrechen_Click);
    layout->addWidget(cmdAbbrechen_, 2, 2, Qt::AlignRight);
}

void frmVorgabedatum::Form_Load()
{
    const std::optional<int> index = VorgabedatumLesen();
    if (!index)
        return;
    opDatum_[size_t(*index)]->setChecked(true);
    opDatum_Click(*index);
}

void frmVorgabedatum::opDatum_Click(int index)
{
    VorgabedatumSpeichern(index);
}

void frmVorgabedatum::cmdAbbrechen_Click()
{
    close();
}

void VorgabedatumZeigen(QWidget *parent)
{
    frmVorgabedatum fenster(parent);
    fenster.Form_Load();
    fenster.exec();
}

} // namespace stavenor
