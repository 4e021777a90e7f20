// Where windows open: wholly on the screen, and where the user last left a
// window of the same name during the run.
#include "platform/gui/fensterlage.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QRect frei()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

void zeigen(QDialog &d)
{
    d.show();
    QCoreApplication::processEvents();
}

} // namespace

TEST(Fensterlage, OeffnetGanzAufDemBildschirm)
{
    plat::keepWindowPlaces();
    for (const QPoint ort : {QPoint(-200, -40), QPoint(frei().right() - 50, frei().bottom() - 20)}) {
        QDialog d;
        d.setObjectName(QStringLiteral("frmDraussen"));
        d.resize(300, 200);
        d.move(ort);
        zeigen(d);
        EXPECT_TRUE(frei().contains(d.frameGeometry())) << ort.x() << "," << ort.y();
    }
    // Larger than the screen: as large as the screen.
    QDialog gross;
    gross.setObjectName(QStringLiteral("frmGross"));
    gross.resize(frei().width() + 300, frei().height() + 300);
    zeigen(gross);
    EXPECT_TRUE(frei().contains(gross.frameGeometry()));
}

TEST(Fensterlage, VerschobenUndVergroessertBleibtEsFuerDenLauf)
{
    plat::keepWindowPlaces();
    const QRect geladen(40, 40, 300, 200);
    const auto öffnen = [&](QDialog &d) {
        d.setObjectName(QStringLiteral("frmVerschoben"));
        // The load places it where the design says.
        d.setGeometry(geladen);
        zeigen(d);
    };
    QRect gelassen;
    {
        QDialog erstes;
        öffnen(erstes);
        // The user moves and enlarges it.
        erstes.setGeometry(120, 90, 360, 240);
        QCoreApplication::processEvents();
        gelassen = QRect(erstes.frameGeometry().topLeft(), erstes.size());
        erstes.hide();
    }
    QDialog zweites;
    öffnen(zweites);
    EXPECT_EQ(QRect(zweites.frameGeometry().topLeft(), zweites.size()), gelassen);

    // A window nobody moved opens where its load puts it.
    QDialog anderes;
    anderes.setObjectName(QStringLiteral("frmUnbewegt"));
    anderes.setGeometry(geladen);
    zeigen(anderes);
    anderes.hide();
    QDialog wieder;
    wieder.setObjectName(QStringLiteral("frmUnbewegt"));
    wieder.setGeometry(QRect(60, 50, 300, 200));
    zeigen(wieder);
    EXPECT_EQ(wieder.geometry(), QRect(60, 50, 300, 200));
}
