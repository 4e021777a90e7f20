// The start window.
#include "main/startup/frmmaskeaufbauen.h"

#include "main/startup/hauptfenster.h"
#include "main/startup/installation.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace stavenor {

namespace {
frmMaskeAufbauen *instanz = nullptr;
} // namespace

frmMaskeAufbauen::frmMaskeAufbauen()
{
    setObjectName(QStringLiteral("frmMaskeAufbauen"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(QStringLiteral("Daten laden"));
    auto *layout = new QVBoxLayout(this);
    Label1_ = new QLabel(QStringLiteral("Bitte haben Sie etwas Geduld. Die Daten werden gelesen."), this);
    Label1_->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(Label1_);
    setFixedSize(sizeHint().expandedTo(QSize(360, 90)));
}

frmMaskeAufbauen *frmMaskeAufbauen::Instanz()
{
    return instanz;
}

void frmMaskeAufbauen::Laden()
{
    if (instanz) {
        instanz->show();
        return;
    }
    instanz = new frmMaskeAufbauen();
    instanz->Form_Load();
}

void frmMaskeAufbauen::Form_Load()
{
    try {
        MaskeGeladen = true;
        setWindowTitle(QStringLiteral("Initialisierung"));
        show();
        QApplication::processEvents();
        if (HauptfensterGeladen) {
            HauptfensterNeuLaden = true;
            HauptfensterEntladen();
        }
        HauptfensterLaden();
    } catch (const plat::VbError &e) {
        if (e.number() != plat::err::ObjectUnloaded)
            plat::msgBox(e.description(), plat::vbInformation, FensterTitel);
    }
}

void frmMaskeAufbauen::Entladen()
{
    frmMaskeAufbauen *fenster = instanz;
    if (!fenster)
        return;
    instanz = nullptr;
    MaskeGeladen = false;
    fenster->hide();
    fenster->deleteLater();
}

void frmMaskeAufbauen::closeEvent(QCloseEvent *event)
{
    event->accept();
    Entladen();
}

} // namespace stavenor
