// The info window.
#include "platform/gui/infofenster.h"

#include "platform/core/programidentity.h"
#include "platform/ipc/programstarter.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace plat {

const QString InfoFenster::Internetadresse = QStringLiteral("www.velmora.example");

InfoFenster::InfoFenster(const QString &titel, const QString &programmzeile, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAdresse"));
    setWindowTitle(QStringLiteral("'") + titel + QStringLiteral("' Info"));

    auto *layout = new QVBoxLayout(this);
    auto *label1 = new QLabel(programmzeile, this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setVisible(!programmzeile.isEmpty());
    layout->addWidget(label1);
    auto *lbPfad = new QLabel(programFolder(), this);
    lbPfad->setObjectName(QStringLiteral("lbPfad"));
    lbPfad->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(lbPfad);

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
    auto *lbRegNummer = new QLabel(this);
    lbRegNummer->setObjectName(QStringLiteral("lbRegNummer"));
    layout->addWidget(lbRegNummer);

    auto *cmdSchliessen = new QPushButton(QStringLiteral("&Schließen"), this);
    cmdSchliessen->setObjectName(QStringLiteral("cmdSchliessen"));
    connect(cmdSchliessen, &QPushButton::clicked, this, &InfoFenster::cmdSchliessen_Click);
    layout->addWidget(cmdSchliessen);
}

void InfoFenster::lbInternet_Click()
{
    ipc::openDocument(Internetadresse);
}

void InfoFenster::cmdSchliessen_Click()
{
    close();
}

bool InfoFenster::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lbInternet_ && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        lbInternet_Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace plat
