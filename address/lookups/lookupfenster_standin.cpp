// The maintenance windows' stand-ins.
#include "address/lookups/lookupfenster_standin.h"

#include "address/records/frmadressdetail.h"
#include "address/records/programmwerte.h"
#include "platform/core/vbnumber.h"

#include <QDialog>
#include <QHash>
#include <QLabel>
#include <QVBoxLayout>

namespace vovizu {

namespace {

struct Fenster {
    QString titel;
    QString daten; // the data control of the detail window it refreshes; "" for the categories
};

const QHash<QString, Fenster> &Fenster_()
{
    static const QHash<QString, Fenster> fenster = {
        {QStringLiteral("frmAnrede"), {QStringLiteral("Anreden verwalten"), QStringLiteral("dtaAnrede")}},
        {QStringLiteral("frmLand"), {QStringLiteral("Länder verwalten"), QStringLiteral("dtaLand")}},
        {QStringLiteral("frmKlasse"), {QStringLiteral("Klassifizierungen verwalten"), QStringLiteral("dtaKlasse")}},
        {QStringLiteral("frmBewertung"), {QStringLiteral("Bewertungen verwalten"), QStringLiteral("dtaBewertung")}},
        {QStringLiteral("frmStatus"), {QStringLiteral("Status verwalten"), QStringLiteral("dtaStatus")}},
        {QStringLiteral("frmKreditkarte"),
         {QStringLiteral("Kreditkarten verwalten"), QStringLiteral("dtaKreditkarte")}},
        {QStringLiteral("frmKategorie"), {QStringLiteral("Kategorien verwalten"), QString()}},
    };
    return fenster;
}

} // namespace

QString LookupFensterTitel(const QString &name) { return Fenster_().value(name).titel; }

std::function<void(const QString &)> &LookupFensterWährendOffen()
{
    static std::function<void(const QString &)> waehrend;
    return waehrend;
}

void LookupFensterZeigen(const QString &name, QWidget *parent)
{
    const Fenster f = Fenster_().value(name);
    {
        QDialog dialog(parent);
        dialog.setObjectName(name);
        dialog.setWindowTitle(f.titel);
        auto *layout = new QVBoxLayout(&dialog);
        layout->addWidget(new QLabel(f.titel, &dialog));
        dialog.resize(420, 300);
        if (LookupFensterWährendOffen()) {
            dialog.setWindowModality(Qt::ApplicationModal);
            dialog.show();
            LookupFensterWährendOffen()(name);
            dialog.close();
        } else {
            dialog.exec();
        }
    }
    frmAdressDetail *detail = frmAdressDetail::Instanz();
    if (!DetailfensterGeladen || !detail)
        return;
    if (f.daten.isEmpty()) {
        detail->ListFeldFüllen(QStringLiteral("Alle"),
                               plat::CLng(plat::Val(detail->Text(QStringLiteral("txtIDAdresse")))));
        detail->LstMarkieren();
    } else {
        detail->ListeNeuAuflösen(f.daten);
    }
}

} // namespace vovizu
