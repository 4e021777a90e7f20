// The block-booking program's main window.
#include "blockbooking/talverinfenster.h"

#include "common/installationsvariable.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/vbformat.h"
#include "platform/core/vbnumber.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace talverin {

namespace {

const QString kTitel = QStringLiteral("Blockbuchungen");

QString betrag(const QVariant &v)
{
    return v.isNull() ? QStringLiteral("0,00") : plat::Format(plat::CDbl(v), QStringLiteral("###,##0.00"));
}

QString datum(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QString zustand(bool checked)
{
    return checked ? QStringLiteral("eingecheckt") : QStringLiteral("nicht eingecheckt");
}

} // namespace

TalverinFenster::TalverinFenster(plat::db::Database db, qint32 basisId) : block_(std::move(db), basisId)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Blockbuchungen Version 4.05"));
    auto *fläche = new QWidget(this);
    auto *raster = new QGridLayout(fläche);
    const auto benannt = [](auto *w, const char *name) {
        w->setObjectName(QString::fromUtf8(name));
        return w;
    };
    mwst_ = benannt(new QLabel(fläche), "lbMwSt");
    basis_ = benannt(new QLabel(fläche), "lbBasis");
    basis_->setWordWrap(true);
    blockNummer_ = benannt(new QLabel(fläche), "lbBlock");
    mitglieder_ = benannt(new QTableWidget(0, 8, fläche), "grdMitglieder");
    mitglieder_->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("Kurzinfo"), QStringLiteral("Zimmer"),
                                            QStringLiteral("Von"), QStringLiteral("Bis"), QStringLiteral("Preis/Nacht"),
                                            QStringLiteral("Gesamt"), QStringLiteral("Check-in")});
    mitglieder_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mitglieder_->setSelectionBehavior(QAbstractItemView::SelectRows);
    mitglieder_->setSelectionMode(QAbstractItemView::SingleSelection);
    mitglieder_->verticalHeader()->setVisible(false);
    preis_ = benannt(new QLineEdit(fläche), "txtPreis");
    anlegen_ = benannt(new QPushButton(QStringLiteral("Block &anlegen"), fläche), "cmdAnlegen");
    preisKnopf_ = benannt(new QPushButton(QStringLiteral("&Preis für alle"), fläche), "cmdPreis");
    checked_ = benannt(new QPushButton(QStringLiteral("&Ein-/Auschecken"), fläche), "cmdChecked");
    löschen_ = benannt(new QPushButton(QStringLiteral("Basisreservierung &löschen"), fläche), "cmdLöschen");
    raster->addWidget(basis_, 0, 0, 1, 4);
    raster->addWidget(mwst_, 1, 0, 1, 2);
    raster->addWidget(blockNummer_, 1, 2, 1, 2);
    raster->addWidget(mitglieder_, 2, 0, 1, 4);
    raster->addWidget(new QLabel(QStringLiteral("Preis pro Nacht:"), fläche), 3, 0);
    raster->addWidget(preis_, 3, 1);
    raster->addWidget(preisKnopf_, 3, 2);
    raster->addWidget(anlegen_, 4, 0);
    raster->addWidget(checked_, 4, 1);
    raster->addWidget(löschen_, 4, 2);
    setCentralWidget(fläche);
    resize(720, 480);
    connect(anlegen_, &QPushButton::clicked, this, [this] { BlockAnlegen(); });
    connect(preisKnopf_, &QPushButton::clicked, this, [this] { PreisFürAlle(); });
    connect(checked_, &QPushButton::clicked, this, [this] { CheckedUmschalten(); });
    connect(löschen_, &QPushButton::clicked, this, [this] { BasisLöschen(); });
}

void TalverinFenster::trap(const std::function<void()> &f)
{
    try {
        f();
    } catch (const plat::VbError &e) {
        plat::msgBox(e.description(), plat::vbOKOnly + plat::vbInformation, kTitel);
    }
    Anzeigen();
}

void TalverinFenster::Anzeigen()
{
    const Reservierung &b = block_.Basis;
    mwst_->setText(block_.MwSt.isNull() ? QStringLiteral("MwSt: keine")
                                        : QStringLiteral("MwSt: ") + plat::CStr(block_.MwSt.toDouble()) +
                                              QStringLiteral(" %"));
    basis_->setText(QStringLiteral("Basisreservierung %1: %2, Zimmer %3, %4 bis %5, Preis pro Nacht %6, Gesamt %7%8, %9")
                        .arg(b.ID)
                        .arg(b.Kürzel, b.Zimmer, datum(b.Von), datum(b.Bis), betrag(b.PreisProNacht), betrag(b.Preis),
                             b.Fix ? QStringLiteral(" (fixiert)") : QString(), zustand(b.Checked)));
    blockNummer_->setText(block_.IDBlockbuchung == 0 ? QStringLiteral("Noch keine Blockbuchung")
                                                     : QStringLiteral("Blockbuchung %1").arg(block_.IDBlockbuchung));
    mitglieder_->setRowCount(int(block_.Mitglieder.size()));
    for (int i = 0; i < block_.Mitglieder.size(); ++i) {
        const Reservierung &m = block_.Mitglieder.at(i);
        const QStringList zellen{QString::number(m.ID), m.Kürzel, m.Zimmer, datum(m.Von), datum(m.Bis),
                                 betrag(m.PreisProNacht), betrag(m.Preis), zustand(m.Checked)};
        for (int k = 0; k < zellen.size(); ++k)
            mitglieder_->setItem(i, k, new QTableWidgetItem(zellen.at(k)));
    }
    anlegen_->setEnabled(block_.IDBlockbuchung == 0);
    preisKnopf_->setEnabled(!block_.Mitglieder.isEmpty());
    checked_->setEnabled(!block_.Mitglieder.isEmpty());
}

void TalverinFenster::BlockAnlegen()
{
    trap([this] { block_.BlockAnlegen(); });
}

void TalverinFenster::PreisFürAlle()
{
    trap([this] {
        const QString text = preis_->text().trimmed();
        if (!plat::isNumericText(text) || plat::parseGermanNumber(text) < 0) {
            plat::msgBox(QStringLiteral("Bitte geben Sie einen gültigen Preis pro Nacht ein."),
                         plat::vbOKOnly + plat::vbExclamation, kTitel);
            return;
        }
        block_.GemeinsamerPreis(plat::parseGermanNumber(text));
    });
}

void TalverinFenster::CheckedUmschalten()
{
    trap([this] { block_.CheckedSetzen(!block_.AlleEingecheckt()); });
}

void TalverinFenster::BasisLöschen()
{
    bool gelöscht = false;
    trap([this, &gelöscht] {
        const auto abgelehnt = [] {
            plat::msgBox(QStringLiteral("Auf die Basisreservierung sind Zahlungen gebucht. Löschen Sie zuerst die "
                                        "Zahlungen oder buchen Sie sie auf eine andere Reservierung um; erst dann kann "
                                        "die Basisreservierung gelöscht werden."),
                         plat::vbOKOnly + plat::vbExclamation, kTitel);
        };
        if (block_.BasisHatZahlungen())
            return abgelehnt();
        if (plat::msgBox(QStringLiteral("Soll die Basisreservierung wirklich gelöscht werden?"),
                         plat::vbYesNo + plat::vbQuestion, kTitel) != plat::vbYes)
            return;
        gelöscht = block_.BasisLöschen();
        if (!gelöscht)
            abgelehnt();
    });
    if (gelöscht)
        close();
}

std::unique_ptr<TalverinFenster> ProgrammStarten(const QString &argument)
{
    const qint32 id = BasisAusBefehlszeile(argument);
    if (id == 0)
        return nullptr;
    try {
        plat::db::Database db = plat::db::Database::open(DatendateiAusUmgebung(), plat::db::passwordConnect());
        auto fenster = std::make_unique<TalverinFenster>(db, id);
        if (!fenster->Daten().Laden())
            return nullptr;
        fenster->Anzeigen();
        fenster->show();
        return fenster;
    } catch (const plat::VbError &e) {
        plat::msgBox(e.description(), plat::vbOKOnly + plat::vbInformation, kTitel);
        return nullptr;
    }
}

} // namespace talverin
