// What stands in for the occupancy plan until the plan's grid exists: a
// widget filled with the plan's background colour that draws the plan's
// lines, the first day box and the separator lines where the layout puts
// them, and procedures that move the templates and set the program-wide
// values the load and the layout rely on. No room row, day column or cell is
// built.
#include "main/plan/planbereich.h"

#include "main/plan/planwerte.h"
#include "main/startup/einstellungswerte.h"
#include "main/startup/programmwerte.h"
#include "platform/core/twips.h"

#include <QPainter>
#include <QWidget>

namespace stavenor {

namespace {

class PlanPlatzhalter : public QWidget, public Planbereich {
public:
    explicit PlanPlatzhalter(QWidget *eltern) : QWidget(eltern)
    {
        setObjectName(QStringLiteral("Plan"));
    }

    QWidget *Widget() override { return this; }

    qint32 SUBSetLabels(int anzahlZimmer, HauptfensterGeometrie &g) override
    {
        AnzahlZimmer = anzahlZimmer;
        return ZimmerzeilenPlatzieren(g, anzahlZimmer, ZimmerSichtbar, KästchenHöhe);
    }

    qint32 subGenTage(int anzahlZimmer, int anzahlTage, qint32 linienlänge, HauptfensterGeometrie &g) override
    {
        return TagesspaltenPlatzieren(g, anzahlZimmer, ZimmerSichtbar, anzahlTage, linienlänge);
    }

    void subZeigeDatum(const QDateTime &start, int anzahlTage) override
    {
        Q_UNUSED(anzahlTage);
        AnzeigeStart = start;
    }

    QString FeiertagsName(const QDate &datum) override
    {
        Q_UNUSED(datum);
        return QString();
    }

    void AdressListeLaden() override {}

    void GeometrieÜbernehmen(const HauptfensterGeometrie &g) override
    {
        g_ = g;
        ursprung_ = Planrechteck(g);
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QColor hintergrund = plat::colorFromVb(BelegungsartFarben[0]);
        p.fillRect(rect(), hintergrund.isValid() ? hintergrund : QColor(Qt::white));
        p.setPen(QPen(Qt::black, 1));
        for (const Linie &l : {g_.Line1, g_.Line2, g_.Line3, g_.linTag})
            p.drawLine(punkt(l.X1, l.Y1), punkt(l.X2, l.Y2));
        p.setPen(QPen(plat::colorFromVb(0x404040), 1));
        for (const Linie &l : g_.Teilungslinien)
            p.drawLine(punkt(l.X1, l.Y1), punkt(l.X2, l.Y2));
        p.setPen(QPen(Qt::gray, 1));
        p.drawRect(QRect(punkt(g_.Tag1.Left, g_.Tag1.Top),
                         QSize(plat::twipsToPixels(g_.Tag1.Width), plat::twipsToPixels(g_.Tag1.Height))));
    }

private:
    // A point of the window's client area in the widget's pixels.
    QPoint punkt(qint32 x, qint32 y) const
    {
        return QPoint(plat::twipsToPixels(x - ursprung_.Left), plat::twipsToPixels(y - ursprung_.Top));
    }

    HauptfensterGeometrie g_;
    Rechteck ursprung_;
};

} // namespace

std::unique_ptr<Planbereich> PlanStandinErzeugen(QWidget *eltern)
{
    return std::make_unique<PlanPlatzhalter>(eltern);
}

} // namespace stavenor
