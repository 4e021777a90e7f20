// Info window.
#include "main/startup/frmadresse.h"

#include "platform/core/programidentity.h"
#include "platform/ipc/programstarter.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace stavenor {

const QString frmAdresse::Internetadresse = QStringLiteral("www.velmora.example");

frmAdresse::frmAdresse(const QString &fensterTitel, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAdresse"));
    setWindowTitle(QStringLiteral("'") + fensterTitel + QStringLiteral("' Info"));

    auto *layout = new QVBoxLayout(this);
    lbPfad_ = new QLabel(plat::programFolder(), this);
    lbPfad_->setObjectName(QStringLiteral("lbPfad"));
    lbPfad_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(lbPfad_);

    auto *rahmen = new QFrame(this);
    rahmen->setFrameShape(QFrame::StyledPanel);
    auto *rahmenLayout = new QVBoxLayout(rahmen);
    const QStringList zeilen{
        QStringLiteral("Velmora Software"),
        QStringLiteral("Software für Hotels, Pensionen und Ferienwohnungen"),
        QStringLiteral("Beratung, Schulung und Betreuung"),
        QStringLiteral("Musterstraße 1"),
        QStringLiteral("12345 Musterstadt"),
        QStringLiteral("Telefon: 01234 / 56789"),
        QStringLiteral("Fax: 01234 / 56780"),
        QStringLiteral("E-Mail: info@velmora.example"),
    };
    for (const QString &zeile : zeilen) {
        auto *label = new QLabel(zeile, rahmen);
        label->setObjectName(QStringLiteral("Label2"));
        rahmenLayout->addWidget(label);
    }
    auto *lbUnd = new QLabel(QStringLiteral("und im Internet unter"), rahmen);
    lbUnd->setObjectName(QStringLiteral("lbUnd"));
    rahmenLayout->addWidget(lbUnd);
    lbInternet_ = new QLabel(Internetadresse, rahmen);
    lbInternet_->setObjectName(QStringLiteral("lbInternet"));
    lbInternet_->setCursor(Qt::PointingHandCursor);
    lbInternet_->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    lbInternet_->installEventFilter(this);
    rahmenLayout->addWidget(lbInternet_);
    layout->addWidget(rahmen);

    auto *rechte = new QLabel(QStringLiteral("© Velmora Software. Alle Rechte vorbehalten."), this);
    layout->addWidget(rechte);

    cmdSchliessen_ = new QPushButton(QStringLiteral("&Schließen"), this);
    cmdSchliessen_->setObjectName(QStringLiteral("cmdSchliessen"));
    connect(cmdSchliessen_, &QPushButton::clicked, this, &frmAdresse::cmdSchliessen_Click);
    layout->addWidget(cmdSchliessen_);
}

void frmAdresse::lbInternet_Click()
{
    plat::ipc::openDocument(Internetadresse);
}

void frmAdresse::cmdSchliessen_Click()
{
    close();
}

bool frmAdresse::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lbInternet_ && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        lbInternet_Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace stavenor
