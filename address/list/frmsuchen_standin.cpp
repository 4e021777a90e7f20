// The address list's stand-in.
#include "address/list/frmsuchen_standin.h"

#include "address/records/fehlerfalle.h"
#include "address/records/frmadressdetail.h"
#include "address/records/programmstart.h"
#include "address/records/programmwerte.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"
#include "platform/gui/flexgrid.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace vovizu {

QPointer<frmSuchen> frmSuchen::instanz_;

namespace {
constexpr int kSpalteID = 26;
}

frmSuchen *frmSuchen::Instanz() { return ÜbersichtGeladen ? instanz_.data() : nullptr; }

frmSuchen::frmSuchen() : grid_(new plat::FlexGrid(this))
{
    setObjectName(QStringLiteral("frmSuchen"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Adressverwaltung Version 4.01"));
    grid_->setObjectName(QStringLiteral("MSFlexSuchen"));
    grid_->setCols(kSpalteID + 1);
    grid_->setFixedRows(2);
    grid_->setFixedCols(0);
    grid_->setTextMatrix(0, 0, QStringLiteral("Nachname"));
    grid_->setTextMatrix(0, 1, QStringLiteral("Vorname"));
    grid_->setTextMatrix(0, 2, QStringLiteral("Ort"));
    grid_->setColWidth(0, 2400);
    grid_->setColWidth(1, 2000);
    grid_->setColWidth(2, 2000);
    for (int c = 3; c <= kSpalteID; ++c)
        grid_->setColWidth(c, 0);
    auto *oeffnen = new QPushButton(QStringLiteral("&Öffnen"), this);
    oeffnen->setObjectName(QStringLiteral("cmdÖffnen"));
    auto *neu = new QPushButton(QStringLiteral("&Neu"), this);
    neu->setObjectName(QStringLiteral("cmdNeu"));
    connect(oeffnen, &QPushButton::clicked, this, [this] { AdresseÖffnen(false); });
    connect(neu, &QPushButton::clicked, this, [this] { AdresseÖffnen(true); });
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(oeffnen);
    knoepfe->addWidget(neu);
    knoepfe->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    layout->addLayout(knoepfe);
    resize(640, 480);
    instanz_ = this;
}

frmSuchen::~frmSuchen() = default;

bool frmSuchen::Füllen()
{
    plat::db::Recordset rs = DBLokal().openRecordset(
        QStringLiteral("SELECT LastName, FirstName, City, ID FROM Address ORDER BY LastName, FirstName, ID"));
    QList<QStringList> zeilen;
    for (; !rs.eof(); rs.moveNext())
        zeilen << QStringList{rs.value(0).toString(), rs.value(1).toString(), rs.value(2).toString(),
                              rs.value(3).toString()};
    const int alteZeile = grid_->Row();
    grid_->setRows(2 + int(zeilen.size()));
    for (int r = 0; r < zeilen.size(); ++r) {
        for (int c = 0; c < kSpalteID; ++c)
            grid_->setTextMatrix(r + 2, c, c < 3 ? zeilen[r][c] : QString());
        grid_->setTextMatrix(r + 2, kSpalteID, zeilen[r][3]);
    }
    if (!zeilen.isEmpty())
        grid_->setRow(qBound(2, alteZeile, grid_->Rows() - 1));
    return !zeilen.isEmpty();
}

void frmSuchen::Abfragen()
{
    try {
        Füllen();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

bool frmSuchen::Öffnen()
{
    if (Instanz()) {
        Instanz()->show();
        return true;
    }
    auto *fenster = new frmSuchen;
    bool adressen = false;
    try {
        adressen = fenster->Füllen();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
        adressen = true;
    }
    if (!adressen) {
        // No address to show: a new one in the detail window instead.
        ÜbersichtGeladen = false;
        AktuelleAdressID = 0;
        delete fenster;
        frmAdressDetail::ZeigenNichtModal();
        return false;
    }
    fenster->grid_->setRow(2);
    ÜbersichtGeladen = true;
    fenster->show();
    return true;
}

void frmSuchen::AdresseÖffnen(bool neu)
{
    const int zeile = grid_->Row();
    AktuelleAdressID = neu || zeile < 2 ? 0 : plat::CLng(plat::Val(grid_->TextMatrix(zeile, kSpalteID)));
    ÜbersichtAktualisieren = false;
    frmAdressDetail::ZeigenModal(this);
    if (ÜbersichtAktualisieren)
        Abfragen();
}

void frmSuchen::closeEvent(QCloseEvent *event)
{
    const int zeile = grid_->Row();
    AktuelleAdressID = zeile < 2 ? 0 : plat::CLng(plat::Val(grid_->TextMatrix(zeile, kSpalteID)));
    ÜbersichtGeladen = false;
    event->accept();
    ProgrammEnde();
}

} // namespace vovizu
