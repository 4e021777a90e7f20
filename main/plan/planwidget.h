// The occupancy plan's widget: one custom-painted area of the main window
// that draws the plan model (planzellen.h) in pixels, and the plan's side of
// the window's controls: the room scroll bar and its two jump buttons, the
// two captions the user renames with the right mouse button, and the help
// area that a mouse movement over a room label or the booking-type frame
// fills. Only shown day boxes and shown room labels take the mouse.
#pragma once

#include "main/plan/planbereich.h"
#include "main/plan/plankontextmenue.h"
#include "main/plan/planmaus.h"
#include "main/plan/planzellen.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QStaticText>
#include <QWidget>

#include <memory>

class QAbstractButton;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPlainTextEdit;
class QScrollBar;

namespace stavenor {

class PlanWidget : public QWidget, public Planbereich {
    Q_OBJECT
public:
    explicit PlanWidget(QWidget *eltern = nullptr);
    ~PlanWidget() override;

    // --- The plan area as the window's load calls it -------------------------
    QWidget *Widget() override { return this; }
    qint32 SUBSetLabels(int anzahlZimmer, HauptfensterGeometrie &g) override;
    qint32 subGenTage(int anzahlZimmer, int anzahlTage, qint32 linienlänge, HauptfensterGeometrie &g) override;
    // Shows the period with the hourglass pointer, then the normal one.
    void subZeigeDatum(const QDateTime &start, int anzahlTage) override;
    QString FeiertagsName(const QDate &datum) override;
    // The address name list belongs to the hover details; nothing here.
    void AdressListeLaden() override;
    // Takes the window's final layout: the widget's origin, the scroll bar's
    // place and the divider lines; finds the window's controls the plan
    // works with (by their object names) on the first call.
    void GeometrieÜbernehmen(const HauptfensterGeometrie &g) override;

    // The plan model the widget draws.
    PlanAnsicht &Ansicht() { return a_; }
    const PlanAnsicht &Ansicht() const { return a_; }

    // The room scroll bar's new value (its handling, then a repaint). Errors
    // are shown with the information icon and FensterTitel.
    void Scrollen(int wert);

    // The widget pixel of a point of the window's client area in twips, and
    // back.
    QPoint Pixel(qint32 x, qint32 y) const;
    QPoint Twips(const QPoint &pixel) const;
    // The room row whose shown label lies at the widget pixel, 0 when none.
    int ZimmerzeileBei(const QPoint &pixel) const;
    // The shown day box at the widget pixel, -1 when none.
    int ZelleBeiPixel(const QPoint &pixel) const;

    // The fields the mouse over the day boxes filled last.
    const PlanMausFelder &Mausfelder() const { return maus_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *objekt, QEvent *event) override;

private:
    void anbinden();
    void hilfeSetzen(const QString &text);
    void letztesZimmerZurückgeben();
    // The day-box mouse: its services, and its fields put on the window's
    // controls.
    PlanMausDienste mausdienste();
    void mausfelderZeigen();
    // Hides the short-info label of the stay last under the pointer.
    void kürzelWeg();
    // The twips from the left edge of box `zelle` to the widget pixel.
    qint32 inZelle(int zelle, const QPoint &pixel) const;
    QRect pixelRechteck(const Rechteck &r) const;
    int px(qint32 twips, qint32 ursprung) const;
    // The colour of a colour number, kept once made.
    const QColor &farbe(qint32 vb);
    // The laid-out text, kept once made.
    const QStaticText &statischerText(const QString &text, const QFont &schrift);
    // Paints the shown day boxes.
    void kästenMalen(QPainter &p, bool ganzePixel);
    // A box of a checked-in stay of that size, filled and with its dotted
    // border, kept once made.
    const QImage &gepunkteterKasten(const QSize &grösse, qint32 füllung, qint32 rand);

    PlanAnsicht a_;
    Rechteck ursprung_;
    bool angebunden_ = false;
    int gedrückteZeile_ = 0;
    int gedrückteZelle_ = -1;
    PlanMausFelder maus_;
    PlanKontext kontext_;
    QFont tagesschrift_;
    QFont markenschrift_;
    QFont zimmerschrift_;
    double dpi_ = 96.0;
    QHash<qint32, QColor> farben_;
    QHash<QString, QStaticText> texte_[3];
    struct Kastenbild {
        int Breite;
        int Höhe;
        qint32 Füllung;
        qint32 Rand;
        bool operator==(const Kastenbild &) const = default;
    };
    friend size_t qHash(const Kastenbild &k, size_t seed = 0)
    {
        return qHashMulti(seed, k.Breite, k.Höhe, k.Füllung, k.Rand);
    }
    QHash<Kastenbild, QImage> kästen_;
    QPointer<QScrollBar> scroll_;
    QPointer<QAbstractButton> erster_;
    QPointer<QAbstractButton> letzter_;
    QPointer<QPlainTextEdit> hilfe_;
    QPointer<QGroupBox> rahmen_;
    QPointer<QLabel> überschrift_;
    QPointer<QLineEdit> letztesZimmer_;
    QPointer<QLineEdit> datum_;
    QPointer<QLineEdit> wochentag_;
    QPointer<QLineEdit> feiertag_;
    QPointer<QLineEdit> zimmerKontrolle_;
    QPointer<QLabel> bezahlt_;
    QPointer<QLabel> kürzel_;
};

// The pixels that the one-pixel pen sets for a level or upright line from
// `a` to `b`, both end points included; empty for a slanting line.
QRect GeradeLinienpixel(const QPoint &a, const QPoint &b);

// The program's plan area as a child of `eltern`.
std::unique_ptr<Planbereich> PlanWidgetErzeugen(QWidget *eltern);

} // namespace stavenor
