// The plan widget: drawing the model and the plan's mouse and control
// handling.
#include "main/plan/planwidget.h"
#include "main/startup/fehlerfalle.h"

#include "main/plan/planbeschriftung.h"
#include "main/plan/plandarstellung.h"
#include "main/plan/planscrollen.h"
#include "main/plan/planwerte.h"
#include "main/startup/programmwerte.h"
#include "main/startup/zimmerliste.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/twips.h"
#include "platform/core/vbnumber.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QShortcut>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace stavenor {

namespace {

const QString kScrollTooltip = QStringLiteral("Die Bildlaufleiste erhält mit 'Alt'  S den Fokus.");

qint32 textbreite(const QFont &schrift, const QString &text)
{
    return plat::pixelsToTwips(QFontMetrics(schrift).horizontalAdvance(text) + 2);
}

// The hourglass while a period is drawn, the normal pointer afterwards.
class Sanduhr {
public:
    Sanduhr() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sanduhr()
    {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }
};

} // namespace

QRect GeradeLinienpixel(const QPoint &a, const QPoint &b)
{
    if (a.x() != b.x() && a.y() != b.y())
        return QRect();
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

PlanWidget::PlanWidget(QWidget *eltern) : QWidget(eltern)
{
    setObjectName(QStringLiteral("Plan"));
    setMouseTracking(true);
    tagesschrift_ = font();
    tagesschrift_.setPointSizeF(6);
    markenschrift_ = font();
    markenschrift_.setPointSizeF(7);
    zimmerschrift_ = font();
    zimmerschrift_.setPointSizeF(8);
    a_.Monatsnamenbreite = [this](const QString &text) { return textbreite(markenschrift_, text); };
    a_.Markenbreite = [this](const QString &text) { return textbreite(markenschrift_, text); };
}

PlanWidget::~PlanWidget() = default;

qint32 PlanWidget::SUBSetLabels(int anzahlZimmer, HauptfensterGeometrie &g)
{
    short spalten = 0;
    try {
        spalten = ZusatzspaltenBelegt();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
    const qint32 länge = stavenor::SUBSetLabels(a_, anzahlZimmer, spalten, g);
    update();
    return länge;
}

qint32 PlanWidget::subGenTage(int anzahlZimmer, int anzahlTage, qint32 linienlänge, HauptfensterGeometrie &g)
{
    const qint32 rechts = stavenor::subGenTage(a_, anzahlZimmer, anzahlTage, linienlänge, g);
    update();
    return rechts;
}

void PlanWidget::subZeigeDatum(const QDateTime &start, int anzahlTage)
{
    // The boxes are drawn anew: no label of the stay under the pointer
    // stays over them.
    kürzelWeg();
    {
        Sanduhr sanduhr;
        stavenor::subZeigeDatum(a_, start, anzahlTage);
    }
    update();
}

QString PlanWidget::FeiertagsName(const QDate &datum)
{
    return FeiertagAmTag(a_, datum);
}

void PlanWidget::AdressListeLaden() {}

void PlanWidget::GeometrieÜbernehmen(const HauptfensterGeometrie &g)
{
    dpi_ = plat::logicalDpi();
    ursprung_ = Planrechteck(g);
    PlanGeometrieÜbernehmen(a_, g);
    anbinden();
    if (letztesZimmer_ && a_.Felder.txtZählerScrollBar == QStringLiteral("0"))
        a_.Felder.txtLetztesZimmer = letztesZimmer_->text();
    update();
}

void PlanWidget::anbinden()
{
    if (angebunden_)
        return;
    QWidget *fenster = parentWidget();
    if (!fenster)
        return;
    angebunden_ = true;
    scroll_ = fenster->findChild<QScrollBar *>(QStringLiteral("VScroll1"));
    erster_ = fenster->findChild<QAbstractButton *>(QStringLiteral("cmdErster"));
    letzter_ = fenster->findChild<QAbstractButton *>(QStringLiteral("cmdLetzter"));
    hilfe_ = fenster->findChild<QPlainTextEdit *>(QStringLiteral("lblHilfe"));
    rahmen_ = fenster->findChild<QGroupBox *>(QStringLiteral("fraBelegungsart"));
    überschrift_ = fenster->findChild<QLabel *>(QStringLiteral("lbZimmerÜberschrift"));
    letztesZimmer_ = fenster->findChild<QLineEdit *>(QStringLiteral("txtLetztesZimmer"));
    datum_ = fenster->findChild<QLineEdit *>(QStringLiteral("fldDatum"));
    wochentag_ = fenster->findChild<QLineEdit *>(QStringLiteral("fldWochentag"));
    feiertag_ = fenster->findChild<QLineEdit *>(QStringLiteral("txtFeiertag"));
    zimmerKontrolle_ = fenster->findChild<QLineEdit *>(QStringLiteral("txtZimmerKontrolle"));
    bezahlt_ = fenster->findChild<QLabel *>(QStringLiteral("cmdBezahlt"));

    if (scroll_) {
        // Dragging the thumb acts when it is released.
        scroll_->setTracking(false);
        connect(scroll_, &QScrollBar::valueChanged, this, &PlanWidget::Scrollen);
        auto *taste = new QShortcut(QKeySequence(QStringLiteral("Alt+S")), fenster);
        taste->setObjectName(QStringLiteral("cmdScrollBar"));
        connect(taste, &QShortcut::activated, this, [this] {
            if (scroll_)
                scroll_->setFocus();
        });
    }
    if (erster_) {
        erster_->setToolTip(kScrollTooltip);
        connect(erster_, &QAbstractButton::clicked, this, [this] {
            if (scroll_)
                scroll_->setValue(0);
        });
    }
    if (letzter_) {
        letzter_->setToolTip(kScrollTooltip);
        connect(letzter_, &QAbstractButton::clicked, this, [this] {
            if (scroll_)
                scroll_->setValue(ScrollMaximum);
        });
    }
    for (QWidget *w : {static_cast<QWidget *>(rahmen_.data()), static_cast<QWidget *>(überschrift_.data())}) {
        if (!w)
            continue;
        w->setToolTip(kBeschriftungTooltip);
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
}

void PlanWidget::Scrollen(int wert)
{
    try {
        Sanduhr sanduhr;
        if (VScrollÄndern(a_, wert))
            letztesZimmerZurückgeben();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
    update();
}

void PlanWidget::letztesZimmerZurückgeben()
{
    if (letztesZimmer_)
        letztesZimmer_->setText(a_.Felder.txtLetztesZimmer);
}

void PlanWidget::hilfeSetzen(const QString &text)
{
    if (hilfe_) {
        QString zeilen = text;
        zeilen.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (hilfe_->toPlainText() != zeilen)
            hilfe_->setPlainText(zeilen);
    }
}

// --- Coordinates ------------------------------------------------------------------

int PlanWidget::px(qint32 twips, qint32 ursprung) const
{
    return int(std::lround(plat::twipsToPixels(double(twips) - ursprung, dpi_)));
}

QPoint PlanWidget::Pixel(qint32 x, qint32 y) const
{
    return QPoint(px(x, ursprung_.Left), px(y, ursprung_.Top));
}

QPoint PlanWidget::Twips(const QPoint &pixel) const
{
    return QPoint(int(std::lround(plat::pixelsToTwips(pixel.x(), dpi_))) + ursprung_.Left,
                  int(std::lround(plat::pixelsToTwips(pixel.y(), dpi_))) + ursprung_.Top);
}

const QColor &PlanWidget::farbe(qint32 vb)
{
    auto it = farben_.constFind(vb);
    if (it == farben_.constEnd()) {
        const QColor c = plat::colorFromVb(vb);
        it = farben_.insert(vb, c.isValid() ? c : QColor(Qt::lightGray));
    }
    return *it;
}

const QStaticText &PlanWidget::statischerText(const QString &text, const QFont &schrift)
{
    QHash<QString, QStaticText> &texte =
        texte_[&schrift == &tagesschrift_ ? 0 : &schrift == &markenschrift_ ? 1 : 2];
    auto it = texte.constFind(text);
    if (it == texte.constEnd()) {
        QStaticText st(text);
        st.setTextFormat(Qt::PlainText);
        st.prepare(QTransform(), schrift);
        it = texte.insert(text, st);
    }
    return *it;
}

const QImage &PlanWidget::gepunkteterKasten(const QSize &grösse, qint32 füllung, qint32 rand)
{
    const Kastenbild schlüssel{grösse.width(), grösse.height(), füllung, rand};
    auto it = kästen_.constFind(schlüssel);
    if (it == kästen_.constEnd()) {
        // Opaque, so that it is copied rather than blended.
        QImage bild(grösse, QImage::Format_RGB32);
        QPainter p(&bild);
        const QRect r(QPoint(0, 0), grösse);
        p.fillRect(r, farbe(füllung));
        p.setPen(QPen(farbe(rand), 1, Qt::DotLine));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.end();
        it = kästen_.insert(schlüssel, bild);
    }
    return *it;
}

QRect PlanWidget::pixelRechteck(const Rechteck &r) const
{
    const QPoint lo = Pixel(r.Left, r.Top);
    const QPoint ru = Pixel(r.Rechts(), r.Unten());
    return QRect(lo, QSize(std::max(0, ru.x() - lo.x()), std::max(0, ru.y() - lo.y())));
}

int PlanWidget::ZimmerzeileBei(const QPoint &pixel) const
{
    for (size_t i = 1; i < a_.lblZimmerNr.size(); ++i) {
        const PlanBeschriftung &l = a_.lblZimmerNr[i];
        if (l.Sichtbar && pixelRechteck(l.Lage).contains(pixel))
            return int(i);
    }
    return 0;
}

int PlanWidget::ZelleBeiPixel(const QPoint &pixel) const
{
    for (int k = int(a_.Zellen.size()) - 1; k >= 0; --k) {
        const PlanZellbild &b = a_.Zellen[size_t(k)];
        if (b.Sichtbar && pixelRechteck(b.Lage).contains(pixel))
            return k;
    }
    return -1;
}

// --- Drawing ----------------------------------------------------------------------

void PlanWidget::paintEvent(QPaintEvent *)
{
    dpi_ = plat::logicalDpi();
    QPainter p(this);
    // On a device of whole pixels (no scaling) a level or upright line is
    // the rectangle of its pixels, end points included, as the one-pixel pen
    // draws it, and a checked-in box with its dotted border is the same
    // picture wherever it lies: filled or copied, they take a fraction of the
    // time the pen takes pixel by pixel.
    const QTransform &gerät = p.deviceTransform();
    const bool ganzePixel = gerät.type() <= QTransform::TxTranslate && gerät.dx() == std::round(gerät.dx()) &&
                            gerät.dy() == std::round(gerät.dy());
    qint32 stift = -1;
    auto linie = [&](const Linie &l, qint32 f) {
        const QPoint a = Pixel(l.X1, l.Y1);
        const QPoint b = Pixel(l.X2, l.Y2);
        if (ganzePixel) {
            if (const QRect r = GeradeLinienpixel(a, b); !r.isEmpty()) {
                p.fillRect(r, farbe(f));
                return;
            }
        }
        if (f != stift) {
            p.setPen(QPen(farbe(f), 1));
            stift = f;
        }
        p.drawLine(a, b);
    };
    auto text = [&](const PlanBeschriftung &b, const QFont &schrift, bool mittig) {
        if (!b.Sichtbar || b.Text.isEmpty())
            return;
        const QStaticText &st = statischerText(b.Text, schrift);
        const QRect r = pixelRechteck(b.Lage);
        const int y = mittig ? r.top() + (r.height() - int(st.size().height())) / 2 : r.top();
        p.drawStaticText(r.left(), y, st);
    };

    for (const PlanBand &b : a_.shMonate)
        if (b.Sichtbar)
            p.fillRect(pixelRechteck(b.Lage), farbe(b.Farbe));
    for (const PlanLinie &l : a_.linTag)
        if (l.Sichtbar)
            linie(l.Lage, l.Farbe);
    if (!a_.Zellen.empty()) {
        linie(a_.Vorlagen.Line1, kLinieNormal);
        linie(a_.Vorlagen.Line2, kLinieNormal);
        linie(a_.Vorlagen.Line3, kLinieNormal);
    }
    for (size_t w = 1; w < a_.linMonday.size(); ++w)
        if (a_.linMonday[w].Sichtbar)
            linie(a_.linMonday[w].Lage, kLinieNormal);

    p.setPen(Qt::black);
    stift = -1;
    p.setFont(tagesschrift_);
    for (const PlanBeschriftung &b : a_.lblTagOben)
        text(b, tagesschrift_, false);
    for (const PlanBeschriftung &b : a_.lblTagUnten)
        text(b, tagesschrift_, false);
    p.setFont(markenschrift_);
    // A month name is a label in front of its band: its box hides the day
    // marks of the band and a week marker's line behind it, so that the
    // name is not drawn over them.
    const QColor grund = palette().color(backgroundRole());
    for (const PlanBeschriftung &b : a_.lbMonat) {
        if (b.Sichtbar && !b.Text.isEmpty())
            p.fillRect(pixelRechteck(b.Lage), grund);
        text(b, markenschrift_, false);
    }
    for (size_t w = 1; w < a_.lblMonday.size(); ++w)
        text(a_.lblMonday[w], markenschrift_, false);

    kästenMalen(p, ganzePixel);

    p.setPen(Qt::black);
    p.setFont(zimmerschrift_);
    for (size_t i = 1; i < a_.lblZimmerNr.size(); ++i)
        text(a_.lblZimmerNr[i], zimmerschrift_, true);
    const QColor rand = palette().color(QPalette::Mid);
    for (const std::vector<PlanKasten> *spalte : {&a_.txtSpalte1, &a_.txtSpalte2}) {
        for (const PlanKasten &k : *spalte) {
            if (!k.Sichtbar)
                continue;
            const QRect r = pixelRechteck(k.Lage);
            p.fillRect(r, rand);
            p.fillRect(r.adjusted(1, 1, -1, -1), farbe(k.Farbe));
            if (!k.Text.isEmpty()) {
                const QStaticText &st = statischerText(k.Text, zimmerschrift_);
                p.drawStaticText(r.left() + 3, r.top() + (r.height() - int(st.size().height())) / 2, st);
            }
        }
    }
    stift = -1;
    for (size_t j = 1; j < a_.linTeilung.size(); ++j)
        if (a_.linTeilung[j].Sichtbar)
            linie(a_.linTeilung[j].Lage, a_.linTeilung[j].Farbe);
}

// Day boxes, in the order of their index (a later box lies over the 6 twips
// it shares with the one before): the border in the background colour
// around the fill, dotted for a checked-in stay.
//
// Where the shown boxes lie in rows that touch no other row, each row is
// first filled in the border colour and then only the inside of each box:
// the same picture with half the fills. The one place where a box's border
// covers its left neighbour (the shared pixel column of a checked-in box, or
// an inside reaching into it) is filled once more in that order.
void PlanWidget::kästenMalen(QPainter &p, bool ganzePixel)
{
    const std::vector<PlanZellbild> &zellen = a_.Zellen;
    std::vector<QRect> lagen(zellen.size());
    struct Reihe {
        size_t von = 0;
        size_t bis = 0; // the boxes von ... bis - 1
        QRect fläche;
    };
    std::vector<Reihe> reihen;
    for (size_t k = 0; k < zellen.size(); ++k) {
        const PlanZellbild &b = zellen[k];
        if (!b.Sichtbar)
            continue;
        const QRect r = pixelRechteck(b.Lage);
        lagen[k] = r;
        if (!reihen.empty() && reihen.back().bis == k) {
            const QRect &links = lagen[k - 1];
            const bool anschluss = r.top() == links.top() && r.height() == links.height() &&
                                   r.left() > links.left() && r.left() <= links.right() + 1 &&
                                   r.right() >= links.right() &&
                                   b.Randfarbe == zellen[k - 1].Randfarbe &&
                                   (k - 1 == reihen.back().von || !lagen[k - 2].intersects(r));
            if (anschluss) {
                reihen.back().bis = k + 1;
                reihen.back().fläche.setRight(r.right());
                continue;
            }
        }
        reihen.push_back(Reihe{k, k + 1, r});
    }
    // Whether no two rows of boxes overlap: by their tops, each row is
    // compared only with the rows that begin before it ends.
    bool zeilenweise = ganzePixel;
    if (zeilenweise) {
        std::vector<const QRect *> vonOben;
        vonOben.reserve(reihen.size());
        for (const Reihe &reihe : reihen)
            vonOben.push_back(&reihe.fläche);
        std::sort(vonOben.begin(), vonOben.end(), [](const QRect *a, const QRect *b) { return a->top() < b->top(); });
        for (size_t i = 0; zeilenweise && i < vonOben.size(); ++i)
            for (size_t j = i + 1; zeilenweise && j < vonOben.size() && vonOben[j]->top() <= vonOben[i]->bottom(); ++j)
                zeilenweise = !vonOben[i]->intersects(*vonOben[j]);
    }

    auto gepunktet = [&](const PlanZellbild &b, const QRect &r) {
        if (ganzePixel && !r.isEmpty()) {
            p.drawImage(r.topLeft(), gepunkteterKasten(r.size(), b.Füllfarbe, b.Randfarbe));
        } else {
            p.fillRect(r, farbe(b.Füllfarbe));
            p.setPen(QPen(farbe(b.Randfarbe), 1, Qt::DotLine));
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
    };
    p.setBrush(Qt::NoBrush);
    if (!zeilenweise) {
        for (size_t k = 0; k < zellen.size(); ++k) {
            const PlanZellbild &b = zellen[k];
            if (!b.Sichtbar)
                continue;
            if (b.Gepunktet) {
                gepunktet(b, lagen[k]);
            } else {
                p.fillRect(lagen[k], farbe(b.Randfarbe));
                p.fillRect(lagen[k].adjusted(1, 1, -1, -1), farbe(b.Füllfarbe));
            }
        }
        return;
    }
    for (const Reihe &reihe : reihen) {
        p.fillRect(reihe.fläche, farbe(zellen[reihe.von].Randfarbe));
        for (size_t k = reihe.von; k < reihe.bis; ++k) {
            const PlanZellbild &b = zellen[k];
            const QRect &r = lagen[k];
            if (b.Gepunktet) {
                gepunktet(b, r);
                continue;
            }
            if (k > reihe.von) {
                const QRect &links = lagen[k - 1];
                if (zellen[k - 1].Gepunktet || links.adjusted(1, 1, -1, -1).intersects(r))
                    p.fillRect(links & r, farbe(b.Randfarbe));
            }
            p.fillRect(r.adjusted(1, 1, -1, -1), farbe(b.Füllfarbe));
        }
    }
}

// --- Mouse ------------------------------------------------------------------------

PlanMausDienste PlanWidget::mausdienste()
{
    PlanMausDienste d;
    d.neuZeichnen = [this] { subZeigeDatum(AnzeigeStart, AnzahlTage); };
    d.kontextAktion = [this](int index) {
        kontext_.ansicht = &a_;
        kontext_.neuZeichnen = [this] { subZeigeDatum(AnzeigeStart, AnzahlTage); };
        kontext_.fenster = window();
        KontextReservierungZeigen(kontext_, index);
    };
    d.scrollSichtbar = [this] { return scroll_ && !scroll_->isHidden(); };
    return d;
}

void PlanWidget::mausfelderZeigen()
{
    if (datum_)
        datum_->setText(maus_.fldDatum);
    if (wochentag_)
        wochentag_->setText(maus_.fldWochentag);
    if (feiertag_)
        feiertag_->setText(maus_.txtFeiertag);
    if (zimmerKontrolle_)
        zimmerKontrolle_->setText(maus_.txtZimmerKontrolle);
    if (bezahlt_ && !maus_.cmdBezahlt.isEmpty()) {
        bezahlt_->setText(maus_.cmdBezahlt);
        bezahlt_->setStyleSheet(QStringLiteral("QLabel { background-color: %1; }").arg(farbe(maus_.cmdBezahltFarbe).name()));
    }
    if (maus_.HilfeÄndern)
        hilfeSetzen(maus_.Hilfe);
    if (!kürzel_) {
        kürzel_ = new QLabel(this);
        kürzel_->setObjectName(QStringLiteral("lblKürzel"));
        kürzel_->setFont(tagesschrift_);
        // Opaque, so that it reads over the row beneath.
        kürzel_->setStyleSheet(QStringLiteral("QLabel { background-color: #FFFFE1; border: 1px solid #808080; }"));
        // The pointer over the label still reaches the boxes beneath.
        kürzel_->setAttribute(Qt::WA_TransparentForMouseEvents);
        kürzel_->hide();
    }
    if (maus_.KürzelSichtbar) {
        kürzel_->setText(maus_.lblKürzel);
        const QPoint oben = Pixel(maus_.KürzelLage.Left, maus_.KürzelLage.Top);
        kürzel_->adjustSize();
        // On its box, but moved left where it would run past the plan's
        // right edge and be cut off.
        const int links = std::max(0, std::min(oben.x(), width() - kürzel_->width()));
        kürzel_->setGeometry(links, oben.y(), kürzel_->width(),
                             std::max(1, plat::twipsToPixels(maus_.KürzelLage.Height)));
        kürzel_->raise();
        kürzel_->show();
        kontext_.kürzelLage = kürzel_->mapTo(window(), QPoint(0, 0));
    } else {
        kürzel_->hide();
    }
}

void PlanWidget::kürzelWeg()
{
    maus_.KürzelSichtbar = false;
    if (kürzel_)
        kürzel_->hide();
}

void PlanWidget::leaveEvent(QEvent *event)
{
    kürzelWeg();
    QWidget::leaveEvent(event);
}

qint32 PlanWidget::inZelle(int zelle, const QPoint &pixel) const
{
    return Twips(pixel).x() - a_.Zellen[size_t(zelle)].Lage.Left;
}

void PlanWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint punkt = event->position().toPoint();
    const Qt::MouseButtons knöpfe = event->buttons();
    // The pressed box keeps the moves while a button is held. Only a move
    // without a button shows a box's details: with a button held since a
    // press beside the boxes, a box the pointer passes counts as background.
    const bool gehalten = knöpfe != Qt::NoButton;
    const int zelle = gehalten ? gedrückteZelle_ : ZelleBeiPixel(punkt);
    // Off the boxes the label of the stay left behind goes.
    if (zelle < 0 && !gehalten)
        kürzelWeg();
    if (zelle >= 0) {
        const MausTaste taste = !gehalten                    ? MausTaste::Keine
                                : knöpfe == Qt::LeftButton ? MausTaste::Links
                                                           : MausTaste::Andere;
        maus_.HilfeÄndern = false;
        PlanMausBewegen(a_, maus_, mausdienste(), zelle, inZelle(zelle, punkt), taste);
        mausfelderZeigen();
        if (taste == MausTaste::Links)
            update();
    } else if (gehalten && ZelleBeiPixel(punkt) >= 0) {
        PlanHintergrundBewegen(a_, maus_, Twips(punkt).x());
        maus_.HilfeÄndern = false;
        mausfelderZeigen();
    } else if (const int zeile = ZimmerzeileBei(punkt)) {
        hilfeSetzen(ZimmerHilfetext(zeile));
    } else {
        const QPoint t = Twips(punkt);
        int spalte = 0;
        if (const int kasten = ZusatzspalteBei(a_, t.x(), t.y(), spalte)) {
            hilfeSetzen(ZusatzspalteHilfetext(spalte, kasten));
        } else {
            PlanHintergrundBewegen(a_, maus_, t.x());
            maus_.HilfeÄndern = false;
            mausfelderZeigen();
        }
    }
    QWidget::mouseMoveEvent(event);
}

void PlanWidget::mousePressEvent(QMouseEvent *event)
{
    const QPoint punkt = event->position().toPoint();
    gedrückteZelle_ = -1;
    gedrückteZeile_ = 0;
    // The short-info label lets the other buttons through to the box beneath;
    // its right button opens the menu of the box the pointer rested on.
    if (event->button() == Qt::RightButton && kürzel_ && kürzel_->isVisible() &&
        kürzel_->geometry().contains(punkt)) {
        const int index = int(plat::Val(a_.Felder.txtAktIndex));
        if (index >= 0 && size_t(index) < a_.PlanZellen.size() && a_.PlanZellen[size_t(index)].ResID != 0) {
            try {
                mausdienste().kontextAktion(index);
            } catch (const plat::VbError &e) {
                FehlerMelden(e);
            }
        }
        QWidget::mousePressEvent(event);
        return;
    }
    gedrückteZeile_ = event->button() == Qt::LeftButton ? ZimmerzeileBei(punkt) : 0;
    gedrückteZelle_ = ZelleBeiPixel(punkt);
    if (gedrückteZelle_ >= 0) {
        // The press date is that of the move that came before the press.
        maus_.HilfeÄndern = false;
        PlanMausBewegen(a_, maus_, mausdienste(), gedrückteZelle_, inZelle(gedrückteZelle_, punkt),
                        MausTaste::Keine);
        mausfelderZeigen();
        PlanMausDrücken(maus_);
    } else if (gedrückteZeile_ == 0) {
        const QPoint t = Twips(punkt);
        int spalte = 0;
        if (ZusatzspalteBei(a_, t.x(), t.y(), spalte) == 0) {
            PlanHintergrundBewegen(a_, maus_, t.x());
            maus_.HilfeÄndern = false;
            mausfelderZeigen();
            if (PlanHintergrundDrücken(a_, maus_, t.x(), t.y(), event->button() == Qt::LeftButton))
                update();
        }
    }
    QWidget::mousePressEvent(event);
}

void PlanWidget::mouseReleaseEvent(QMouseEvent *event)
{
    const int zelle = gedrückteZelle_;
    gedrückteZelle_ = -1;
    if (zelle >= 0)
        PlanMausLoslassen(a_, mausdienste(), zelle, event->button() == Qt::LeftButton);
    const int zeile = gedrückteZeile_;
    gedrückteZeile_ = 0;
    if (event->button() == Qt::LeftButton && zeile != 0 && zeile == ZimmerzeileBei(event->position().toPoint())) {
        try {
            ZimmerKlick(a_, zeile);
        } catch (const plat::VbError &e) {
            FehlerMelden(e);
        }
    }
    QWidget::mouseReleaseEvent(event);
}

bool PlanWidget::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *hilfe = static_cast<QHelpEvent *>(event);
        const QPoint punkt = hilfe->pos();
        QString tip;
        if (const int zeile = ZimmerzeileBei(punkt))
            tip = a_.lblZimmerNr[size_t(zeile)].Tooltip;
        for (const std::vector<PlanKasten> *spalte : {&a_.txtSpalte1, &a_.txtSpalte2})
            for (const PlanKasten &k : *spalte)
                if (k.Sichtbar && pixelRechteck(k.Lage).contains(punkt))
                    tip = k.Tooltip;
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(hilfe->globalPos(), tip, this);
        return true;
    }
    return QWidget::event(event);
}

bool PlanWidget::eventFilter(QObject *objekt, QEvent *event)
{
    const bool rahmen = rahmen_ && objekt == rahmen_.data();
    const bool überschrift = überschrift_ && objekt == überschrift_.data();
    if (rahmen || überschrift) {
        if (event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
            if (const std::optional<QString> neu = BeschriftungÄndern(rahmen ? QStringLiteral("F1")
                                                                                 : QStringLiteral("F2"))) {
                if (rahmen)
                    rahmen_->setTitle(*neu);
                else
                    überschrift_->setText(*neu);
            }
            return true;
        }
        if (event->type() == QEvent::MouseMove && rahmen)
            hilfeSetzen(BelegungsartHilfetext(rahmen_->title()));
    }
    return QWidget::eventFilter(objekt, event);
}

std::unique_ptr<Planbereich> PlanWidgetErzeugen(QWidget *eltern)
{
    return std::make_unique<PlanWidget>(eltern);
}

} // namespace stavenor
