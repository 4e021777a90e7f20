// The categories window's stand-in.
#include "address/lookups/lookupfenster_standin.h"

#include "address/records/frmadressdetail.h"
#include "address/records/programmwerte.h"
#include "platform/core/vbnumber.h"

#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

namespace vovizu {

void KategorienfensterZeigen(QWidget *parent)
{
    const QString name = QStringLiteral("frmKategorie");
    {
        QDialog dialog(parent);
        dialog.setObjectName(name);
        dialog.setWindowTitle(KategorienfensterTitel);
        auto *layout = new QVBoxLayout(&dialog);
        layout->addWidget(new QLabel(KategorienfensterTitel, &dialog));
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
    detail->ListFeldFüllen(QStringLiteral("Alle"), plat::CLng(plat::Val(detail->Text(QStringLiteral("txtIDAdresse")))));
    detail->LstMarkieren();
}

} // namespace vovizu
