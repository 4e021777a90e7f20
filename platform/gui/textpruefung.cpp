// What a control shows of its text, measured the way the control draws it:
// a label in its contents rectangle (one line shrinks down to two thirds on a
// built form, a label of several lines wraps), a command button in its
// contents rectangle (a built form's button breaks its caption at spaces and
// shrinks), a check box or option button beside its indicator, a grid's
// heading row in its column, its rows in view and the program's own texts
// in its data cells, a text box (also an editable combo's) in its contents
// rectangle.
#include "platform/gui/textpruefung.h"

#include "platform/core/twips.h"
#include "platform/gui/flexgrid.h"
#include "platform/gui/formbuilder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QFontDatabase>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QSet>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTabWidget>

namespace plat {

namespace {

constexpr const char *kProgrammtexte = "plat_program_texts";

QString name(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The pixels of `w` that no other control covers (of a grid, its viewport:
// the grid's own region leaves out what its viewport covers): the controls
// stacked above `w` among its siblings cover it, whether the window is on
// the screen or is looked at as it hides.
qint64 sichtbareFläche(const QWidget *w)
{
    if (const auto *bereich = qobject_cast<const QAbstractScrollArea *>(w))
        return sichtbareFläche(bereich->viewport()) * w->width() * w->height() /
               std::max(1, bereich->viewport()->width() * bereich->viewport()->height());
    QRegion frei(w->geometry());
    const QObjectList &geschwister = w->parentWidget()->children();
    for (qsizetype i = geschwister.indexOf(const_cast<QWidget *>(w)) + 1; i < geschwister.size(); ++i) {
        const auto *darüber = qobject_cast<const QWidget *>(geschwister.at(i));
        if (darüber && !darüber->isWindow() && !darüber->isHidden())
            frei -= darüber->geometry();
    }
    qint64 fläche = 0;
    for (const QRect &r : frei)
        fläche += qint64(r.width()) * r.height();
    return fläche;
}

// Shown, or on a page of a tab or stacked widget, up to the window. A page
// not shown is laid out only when it shows, so there only the controls
// placed in twips count. A control of no size, or one that other controls
// cover nearly wholly (the access keys some forms keep under their tab
// strip or under a picture button), shows nothing.
bool gezeigt(const QWidget *w, const QWidget *fenster)
{
    if (w->width() < 4 || w->height() < 4 || sichtbareFläche(w) * 4 < qint64(w->width()) * w->height())
        return false;
    for (const QWidget *x = w; x && x != fenster; x = x->parentWidget()) {
        if (!x->isHidden())
            continue;
        const QWidget *eltern = x->parentWidget();
        if (!qobject_cast<const QStackedWidget *>(eltern) || !placedInTwips(w))
            return false;
    }
    return true;
}

// The pixels `text` needs in `area` drawn with `flags`, shrunk as a built
// form shrinks it when `schrumpft`; {needed width, needed height}.
QSize braucht(const QFont &font, const QRect &area, int flags, const QString &text, bool schrumpft)
{
    const QFont f = schrumpft ? fittedFont(font, area, flags, text) : font;
    return QFontMetrics(f).boundingRect(area, flags, text).size();
}

// The rows of a grid in view, the fixed ones first: the first row that
// shows a text and is lower than the line of the grid's font (its text
// loses its lower or upper part); and each text of the program's own in a
// cell below the heading row too narrow for it, once per column and text.
void gitterzellen(const FlexGrid *g, const QString &fenster, QList<CutText> &aus)
{
    const auto ersterText = [g](int r) {
        for (int c = 0; c < g->Cols(); ++c)
            if (g->ColWidth(c) != 0 && !g->TextMatrix(r, c).isEmpty())
                return g->TextMatrix(r, c);
        return QString();
    };
    QFont fett = g->font();
    fett.setBold(true);
    const int zeile = std::max(QFontMetrics(g->font()).height(), QFontMetrics(fett).height());
    const int unten = g->viewport()->height();
    int oben = 0;
    const auto zuNiedrig = [&](int r) {
        const int höhe = twipsToPixels(g->RowHeight(r));
        oben += höhe;
        if (höhe <= 0 || höhe >= zeile)
            return false;
        const QString text = ersterText(r);
        if (text.isEmpty())
            return false;
        aus << CutText{fenster, QStringLiteral("%1[Zeile %2] (Höhe)").arg(name(g)).arg(r), text, zeile, höhe};
        return true;
    };
    bool gemeldet = false;
    for (int r = 0; r < g->FixedRows() && oben < unten && !gemeldet; ++r)
        gemeldet = zuNiedrig(r);
    for (int r = std::max(g->TopRow(), g->FixedRows()); r < g->Rows() && oben < unten && !gemeldet; ++r)
        gemeldet = zuNiedrig(r);

    const QStringList eigene = g->property(kProgrammtexte).toStringList();
    if (eigene.isEmpty())
        return;
    QSet<QString> gesehen;
    // The heading row is measured whole already.
    for (int r = g->FixedRows() > 0 ? 1 : 0; r < g->Rows(); ++r) {
        for (int c = 0; c < g->Cols(); ++c) {
            const QString text = g->TextMatrix(r, c);
            if (text.isEmpty() || !eigene.contains(text) || g->cellTextFits(r, c))
                continue;
            const QString schlüssel = QString::number(c) + QLatin1Char('\t') + text;
            if (gesehen.contains(schlüssel))
                continue;
            gesehen.insert(schlüssel);
            QFont f = g->font();
            f.setBold(g->cellFontBoldAt(r, c));
            aus << CutText{fenster, QStringLiteral("%1[%2,%3]").arg(name(g)).arg(r).arg(c), text,
                           QFontMetrics(f).horizontalAdvance(text), g->cellTextRoom(c)};
        }
    }
}

// A text box without the focus whose text is wider than the box and whose
// start is scrolled away: the box keeps its cursor in view, so the start
// is out of view when what lies before the cursor is wider than the box.
// An editable combo box is named by its own name.
void textfeld(const QLineEdit *e, const QString &fenster, QList<CutText> &aus)
{
    const QWidget *steuer = qobject_cast<const QComboBox *>(e->parentWidget()) ? e->parentWidget() : e;
    if (e->hasFocus() || steuer->hasFocus())
        return;
    // A box of a layout that has not run since its widget took its size (a
    // page made current just before the window hides) has no width yet.
    if (const QWidget *eltern = steuer->parentWidget(); !placedInTwips(steuer) && eltern && eltern->layout() &&
                                                        eltern->layout()->geometry() != eltern->rect())
        return;
    const QString text = e->displayText();
    if (text.isEmpty())
        return;
    QStyleOptionFrame option;
    option.initFrom(e);
    option.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, e) : 0;
    const QMargins ränder = e->textMargins();
    // The box draws its text 2 pixels inside its contents on either side.
    const int breite = e->style()->subElementRect(QStyle::SE_LineEditContents, &option, e).width() - ränder.left() -
                       ränder.right() - 4;
    const QFontMetrics m(e->font());
    if (m.horizontalAdvance(text.left(e->cursorPosition())) > breite)
        aus << CutText{fenster, name(steuer) + QStringLiteral(" (vom Ende)"), text, m.horizontalAdvance(text), breite};
}

void prüfen(const QWidget *w, const QString &fenster, QList<CutText> &aus)
{
    const auto melden = [&](const QString &steuer, const QString &text, QSize nötig, QSize da) {
        if (nötig.width() > da.width())
            aus << CutText{fenster, steuer, text, nötig.width(), da.width()};
        else if (nötig.height() > da.height())
            aus << CutText{fenster, steuer + QStringLiteral(" (Höhe)"), text, nötig.height(), da.height()};
    };
    const bool schrumpft = w->property(kShrinkingCaption).toBool();
    if (const auto *l = qobject_cast<const QLabel *>(w)) {
        if (!l->pixmap().isNull() || l->text().isEmpty() || l->textFormat() == Qt::RichText ||
            (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
            return;
        const QString gezeigterText = l->buddy() ? shownCaption(l->text()) : l->text();
        const QRect area = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        const QFontMetrics m(l->font());
        const bool mehrzeilig = l->wordWrap() || area.height() >= 2 * m.lineSpacing();
        int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
        if (!mehrzeilig)
            flags |= Qt::TextSingleLine;
        const QSize nötig = braucht(l->font(), area, flags, gezeigterText, schrumpft && !mehrzeilig);
        // A label whose text runs on past its bottom is cut only where a line
        // of it stays unseen.
        melden(name(l), gezeigterText, nötig, QSize(area.width(), std::max(area.height(), m.height())));
        return;
    }
    if (const auto *b = qobject_cast<const QAbstractButton *>(w)) {
        const QString text = shownCaption(b->text());
        if (text.isEmpty() || !b->icon().isNull())
            return;
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        QStyle::SubElement teil = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QCheckBox *>(b))
            teil = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<const QRadioButton *>(b))
            teil = QStyle::SE_RadioButtonContents;
        else if (!qobject_cast<const QPushButton *>(b))
            return;
        const QRect area = b->style()->subElementRect(teil, &option, b);
        const int flags = (teil == QStyle::SE_PushButtonContents ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter) |
                          (schrumpft ? Qt::TextWordWrap : Qt::TextSingleLine);
        melden(name(b), text, braucht(b->font(), area, flags, text, schrumpft), area.size());
        return;
    }
    if (const auto *e = qobject_cast<const QLineEdit *>(w)) {
        textfeld(e, fenster, aus);
        return;
    }
    if (const auto *g = dynamic_cast<const FlexGrid *>(w)) {
        gitterzellen(g, fenster, aus);
        if (g->FixedRows() < 1)
            return;
        for (int c = 0; c < g->Cols(); ++c) {
            if (g->cellTextFits(0, c))
                continue;
            const QString text = g->TextMatrix(0, c);
            QFont f = g->font();
            f.setBold(g->cellFontBoldAt(0, c));
            aus << CutText{fenster, QStringLiteral("%1[%2]").arg(name(g)).arg(c), text,
                           QFontMetrics(f).horizontalAdvance(text), g->cellTextRoom(c)};
        }
    }
}

} // namespace

QList<CutText> cutTexts(const QWidget *window)
{
    QList<CutText> aus;
    if (!window)
        return aus;
    const QString fenster = window->objectName().isEmpty() ? window->windowTitle() : window->objectName();
    prüfen(window, fenster, aus);
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (w->isWindow() || !gezeigt(w, window))
            continue;
        prüfen(w, fenster, aus);
    }
    return aus;
}

int captionRoom(const QString &caption)
{
    QFont schrift = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    schrift.setBold(true);
    return QFontMetrics(schrift).horizontalAdvance(caption) + 4 * QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
}

std::optional<CutText> cutCaption(const QWidget *window)
{
    const QString titel = window->windowTitle().trimmed();
    const int nötig = captionRoom(titel);
    if (titel.isEmpty() || nötig <= window->width())
        return std::nullopt;
    return CutText{window->objectName().isEmpty() ? titel : window->objectName(), QStringLiteral("Titel"), titel,
                   nötig, window->width()};
}

void markProgramTexts(QWidget *grid, const QStringList &texts)
{
    grid->setProperty(kProgrammtexte, texts);
}

QString describe(const CutText &cut)
{
    return QStringLiteral("%1 / %2: \"%3\" (%4 > %5 px)")
        .arg(cut.window, cut.control, cut.text)
        .arg(cut.needed)
        .arg(cut.available);
}

} // namespace plat
