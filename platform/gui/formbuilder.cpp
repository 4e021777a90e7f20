// Turns a form's table of controls into widgets, and keeps each widget's
// twips rectangle exact.
#include "platform/gui/formbuilder.h"

#include "platform/core/twips.h"
#include "platform/gui/datacombo.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QRegularExpression>
#include <QStylePainter>
#include <QVariant>

#include <algorithm>
#include <stdexcept>

namespace plat {

QString shownCaption(const QString &caption)
{
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        out += caption[i];
    }
    return out;
}

QFont fittedFont(const QFont &font, const QRect &area, int flags, const QString &text)
{
    QFont smaller = font;
    const qreal smallest = font.pointSizeF() * 2 / 3;
    for (qreal size = font.pointSizeF() - 0.25; size >= smallest; size -= 0.25) {
        smaller.setPointSizeF(size);
        const QRect needed = QFontMetrics(smaller).boundingRect(area, flags, text);
        if (needed.width() <= area.width() && needed.height() <= area.height())
            break;
    }
    return smaller;
}

namespace {

const char *const kTwips = "plat_twips";
const char *const kTwipsPixels = "plat_twips_pixels";
// A control's place in the tab order and the form whose order it is.
const char *const kTabIndex = "plat_tabindex";
const char *const kTabForm = "plat_tabform";

// The design sizes were made for a narrower font than this system's, and a
// cut caption ("Reserviert vo") misreads. A label of one line whose caption
// is wider than the label draws it in a smaller size, so that it shows
// whole; every other label draws as a plain QLabel.
class FittingLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        const QString shown = shownCaption(text());
        const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
        const QFontMetricsF metrics(font());
        if (shown.isEmpty() || wordWrap() || !pixmap().isNull() || shown.contains(QLatin1Char('\n')) ||
            textFormat() == Qt::RichText || (textFormat() == Qt::AutoText && Qt::mightBeRichText(text())) ||
            area.height() >= 2 * metrics.lineSpacing() || metrics.horizontalAdvance(shown) <= area.width() ||
            font().pointSizeF() <= 0) {
            QLabel::paintEvent(event);
            return;
        }
        int flags = int(QStyle::visualAlignment(layoutDirection(), alignment()));
        if (buddy())
            flags |= style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this) ? Qt::TextShowMnemonic
                                                                                     : Qt::TextHideMnemonic;
        QPainter painter(this);
        drawFrame(&painter);
        painter.setFont(fittedFont(font(), area, flags, text()));
        style()->drawItemText(&painter, area, flags, palette(), isEnabled(), text(), foregroundRole());
    }
};

// A caption's word divided for a line break ("Aktua- lisieren") whole again;
// a hyphen that stands for a left-out word part ("Ein- und Auschecken")
// stays.
QString joinedDividedWords(const QString &caption)
{
    static const QRegularExpression geteilt(QStringLiteral("(\\p{Ll})- (?!(?:und|oder|bzw|bis|sowie)\\b)(\\p{Ll})"));
    return QString(caption).replace(geteilt, QStringLiteral("\\1\\2"));
}

// A command button breaks a caption wider than itself into lines at its
// spaces, as the design expects ("für alle Block- buchungen" on two lines),
// smaller where it still does not fit; a caption that fits on one line
// draws as a plain QPushButton, a word divided for the break whole on it
// ("Aktualisieren").
class WrappingButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        const QString einzeilig = joinedDividedWords(text());
        const QString shown = shownCaption(einzeilig);
        if (shown.isEmpty() || !icon().isNull() || font().pointSizeF() <= 0 ||
            QFontMetricsF(font()).horizontalAdvance(shown) <= area.width()) {
            if (einzeilig == text()) {
                QPushButton::paintEvent(event);
                return;
            }
            option.text = einzeilig;
            QStylePainter(this).drawControl(QStyle::CE_PushButton, option);
            return;
        }
        option.text.clear();
        QPainter painter(this);
        style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
        const int flags = Qt::AlignCenter | Qt::TextWordWrap |
                          (style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this) ? Qt::TextShowMnemonic
                                                                                           : Qt::TextHideMnemonic);
        painter.setFont(fittedFont(font(), area, flags, text()));
        style()->drawItemText(&painter, area, flags, palette(), isEnabled(), text(), QPalette::ButtonText);
    }
};

// A check box or option button whose caption is wider than the room beside
// its indicator breaks it into lines at its spaces where its height allows,
// smaller where it still does not fit, as the command buttons do; one that
// fits draws as the plain Qt control.
template <class Base, QStyle::SubElement Contents, QStyle::ControlElement Element>
class FittingIndicatorButton : public Base {
public:
    using Base::Base;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QStyleOptionButton option;
        this->initStyleOption(&option);
        const QRect area = this->style()->subElementRect(Contents, &option, this);
        const QString shown = shownCaption(this->text());
        if (shown.isEmpty() || this->font().pointSizeF() <= 0 ||
            QFontMetricsF(this->font()).horizontalAdvance(shown) <= area.width()) {
            Base::paintEvent(event);
            return;
        }
        option.text.clear();
        QPainter painter(this);
        this->style()->drawControl(Element, &option, &painter, this);
        const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap |
                          (this->style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this)
                               ? Qt::TextShowMnemonic
                               : Qt::TextHideMnemonic);
        painter.setFont(fittedFont(this->font(), area, flags, this->text()));
        this->style()->drawItemText(&painter, area, flags, this->palette(), this->isEnabled(), this->text(),
                                    QPalette::WindowText);
    }
};
using FittingCheckBox = FittingIndicatorButton<QCheckBox, QStyle::SE_CheckBoxContents, QStyle::CE_CheckBox>;
using FittingRadioButton =
    FittingIndicatorButton<QRadioButton, QStyle::SE_RadioButtonContents, QStyle::CE_RadioButton>;

// A text written into a text box or an editable combo box while it lacks
// the focus shows from its start, as a desktop box shows it, whether the
// program writes it or the user chooses it from the combo's list; typing
// (which marks the box modified) and the box with the focus keep their
// cursor.
void zeigtVomAnfang(QLineEdit *feld, const QWidget *steuer)
{
    QObject::connect(feld, &QLineEdit::textChanged, feld, [feld, steuer] {
        if (!feld->isModified() && !feld->hasFocus() && !steuer->hasFocus())
            feld->setCursorPosition(0);
    });
}

QWidget *createWidget(ControlKind kind, const QString &caption, QWidget *parent)
{
    switch (kind) {
    case ControlKind::Label: {
        auto *w = new FittingLabel(caption, parent);
        w->setProperty(kShrinkingCaption, true);
        w->setMouseTracking(true);
        // An access key ("&Checked out") shows underlined, not as "&".
        w->setBuddy(w);
        return w;
    }
    case ControlKind::TextBox: {
        auto *w = new QLineEdit(caption, parent);
        w->setMouseTracking(true);
        zeigtVomAnfang(w, w);
        w->setCursorPosition(0);
        return w;
    }
    case ControlKind::MultiLineBox:
    case ControlKind::MultiLineVScroll: {
        auto *w = new QPlainTextEdit(caption, parent);
        if (kind == ControlKind::MultiLineVScroll)
            w->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        w->setTabChangesFocus(true);
        w->viewport()->setMouseTracking(true);
        return w;
    }
    case ControlKind::CommandButton: {
        auto *w = new WrappingButton(caption, parent);
        w->setProperty(kShrinkingCaption, true);
        return w;
    }
    case ControlKind::PictureButton: {
        auto *w = new QToolButton(parent);
        w->setToolTip(caption);
        w->setText(caption);
        w->setToolButtonStyle(Qt::ToolButtonIconOnly);
        return w;
    }
    case ControlKind::CheckBox: {
        auto *w = new FittingCheckBox(caption, parent);
        w->setProperty(kShrinkingCaption, true);
        return w;
    }
    case ControlKind::OptionButton: {
        auto *w = new FittingRadioButton(caption, parent);
        w->setProperty(kShrinkingCaption, true);
        return w;
    }
    case ControlKind::ComboBox:
    case ControlKind::ListCombo: {
        auto *w = new QComboBox(parent);
        w->setEditable(kind == ControlKind::ComboBox);
        if (w->isEditable()) {
            w->setCompleter(nullptr);
            w->setInsertPolicy(QComboBox::NoInsert);
            zeigtVomAnfang(w->lineEdit(), w);
            // The user's choice from the list shows from its start too,
            // marked whole, so that typing replaces it.
            QObject::connect(w, &QComboBox::activated, w, [w] {
                QLineEdit *feld = w->lineEdit();
                feld->setSelection(int(feld->text().size()), -int(feld->text().size()));
            });
            w->setEditText(caption);
        }
        return w;
    }
    case ControlKind::DataCombo: {
        auto *w = new DataCombo(parent);
        w->setText(caption);
        return w;
    }
    case ControlKind::ListBox:
        return new QListWidget(parent);
    case ControlKind::Frame: {
        auto *w = new QGroupBox(caption, parent);
        w->setMouseTracking(true);
        return w;
    }
    case ControlKind::Line: {
        auto *w = new QFrame(parent);
        w->setFrameShape(QFrame::HLine);
        w->setFrameShadow(QFrame::Sunken);
        return w;
    }
    }
    return nullptr;
}

TwipsRect pixelRectInTwips(const QWidget *w)
{
    const QPoint pos = w->isWindow() ? w->pos() : w->geometry().topLeft();
    return TwipsRect{pixelsToTwips(pos.x()), pixelsToTwips(pos.y()), pixelsToTwips(w->width()),
                     pixelsToTwips(w->height())};
}

QRect pixelRect(const QWidget *w)
{
    return QRect(w->isWindow() ? w->pos() : w->geometry().topLeft(), w->size());
}

} // namespace

size_t qHash(const ControlKey &key, size_t seed)
{
    return ::qHash(key.Name, seed) ^ ::qHash(key.Index, seed);
}

QWidget *Form::control(const QString &name, int index) const
{
    return byKey_.value(ControlKey{name, index}, nullptr);
}

QList<QWidget *> Form::withTag(const QString &t) const
{
    QList<QWidget *> result;
    for (QWidget *w : order_)
        if (tag(w) == t)
            result << w;
    return result;
}

void Form::add(const ControlKey &key, QWidget *widget)
{
    byKey_.insert(key, widget);
    order_ << widget;
}

Form buildForm(QWidget *form, const QList<ControlSpec> &specs)
{
    Form result;
    QList<std::pair<int, QWidget *>> tabOrder;
    for (const ControlSpec &spec : specs) {
        QWidget *parent = form;
        if (!spec.Parent.isEmpty()) {
            parent = result.control(spec.Parent);
            if (!parent)
                throw std::invalid_argument("formbuilder: unknown frame " + spec.Parent.toStdString());
        }
        QWidget *w = createWidget(spec.Kind, spec.Caption, parent);
        w->setObjectName(spec.Name);
        if (spec.Index >= 0)
            w->setProperty("Index", spec.Index);
        setTag(w, spec.Tag);
        setTwipsRect(w, spec.Rect);
        w->setEnabled(spec.Enabled);
        // Hidden at build; visible controls show with their window.
        w->setVisible(spec.Visible);
        if (!spec.Visible)
            w->setAttribute(Qt::WA_WState_ExplicitShowHide, true);
        if (spec.TabIndex >= 0)
            tabOrder.append({spec.TabIndex, w});
        else if (w->focusPolicy() & Qt::TabFocus)
            w->setFocusPolicy(Qt::ClickFocus);
        result.add(ControlKey{spec.Name, spec.Index}, w);
    }
    std::stable_sort(tabOrder.begin(), tabOrder.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (qsizetype i = 0; i < tabOrder.size(); ++i) {
        tabOrder[i].second->setProperty(kTabIndex, int(i));
        tabOrder[i].second->setProperty(kTabForm, QVariant::fromValue<QObject *>(form));
        if (i > 0)
            QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
    }
    return result;
}

int tabIndex(const QWidget *control)
{
    const QVariant v = control->property(kTabIndex);
    return v.isValid() ? v.toInt() : -1;
}

void setTabIndex(QWidget *control, int index)
{
    auto *form = control->property(kTabForm).value<QObject *>();
    if (!form)
        return;
    QList<QWidget *> order;
    for (QWidget *w : form->findChildren<QWidget *>())
        if (w != control && w->property(kTabForm).value<QObject *>() == form)
            order.append(w);
    std::stable_sort(order.begin(), order.end(),
                     [](const QWidget *a, const QWidget *b) { return tabIndex(a) < tabIndex(b); });
    order.insert(std::clamp<qsizetype>(index, 0, order.size()), control);
    for (qsizetype i = 0; i < order.size(); ++i) {
        order[i]->setProperty(kTabIndex, int(i));
        if (i > 0)
            QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

void setTwipsRect(QWidget *widget, const TwipsRect &rect)
{
    const QRect pixels(twipsToPixels(rect.Left), twipsToPixels(rect.Top), std::max(0, twipsToPixels(rect.Width)),
                       std::max(0, twipsToPixels(rect.Height)));
    if (widget->isWindow()) {
        widget->move(pixels.topLeft());
        widget->resize(pixels.size());
    } else {
        widget->setGeometry(pixels);
    }
    widget->setProperty(kTwips, QVariant::fromValue(QList<int>{rect.Left, rect.Top, rect.Width, rect.Height}));
    widget->setProperty(kTwipsPixels, pixelRect(widget));
}

bool placedInTwips(const QWidget *widget)
{
    return widget->property(kTwips).value<QList<int>>().size() == 4;
}

TwipsRect twipsRect(const QWidget *widget)
{
    const QList<int> stored = widget->property(kTwips).value<QList<int>>();
    const TwipsRect fromPixels = pixelRectInTwips(widget);
    if (stored.size() != 4)
        return fromPixels;
    // A side keeps its twips while the widget's pixels on that side are
    // those the twips gave; a side changed by other means is read anew.
    const QRect was = widget->property(kTwipsPixels).toRect();
    const QRect now = pixelRect(widget);
    return TwipsRect{was.x() == now.x() ? stored[0] : fromPixels.Left, was.y() == now.y() ? stored[1] : fromPixels.Top,
                     was.width() == now.width() ? stored[2] : fromPixels.Width,
                     was.height() == now.height() ? stored[3] : fromPixels.Height};
}

void setTwipsLeft(QWidget *widget, qint32 left)
{
    TwipsRect r = twipsRect(widget);
    r.Left = left;
    setTwipsRect(widget, r);
}

void setTwipsTop(QWidget *widget, qint32 top)
{
    TwipsRect r = twipsRect(widget);
    r.Top = top;
    setTwipsRect(widget, r);
}

void setTwipsWidth(QWidget *widget, qint32 width)
{
    TwipsRect r = twipsRect(widget);
    r.Width = width;
    setTwipsRect(widget, r);
}

void setTwipsHeight(QWidget *widget, qint32 height)
{
    TwipsRect r = twipsRect(widget);
    r.Height = height;
    setTwipsRect(widget, r);
}

QString tag(const QWidget *widget)
{
    return widget->property("Tag").toString();
}

void setTag(QWidget *widget, const QString &t)
{
    widget->setProperty("Tag", t);
}

QMenu *addMenu(QMenuBar *bar, const QString &name, const QString &caption)
{
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

QAction *addMenuEntry(QMenu *menu, const QString &name, const QString &caption, int index)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    if (index >= 0)
        action->setProperty("Index", index);
    return action;
}

QAction *findMenuEntry(const QWidget *root, const QString &name, int index)
{
    for (QAction *a : root->findChildren<QAction *>()) {
        if (a->objectName() != name)
            continue;
        const QVariant i = a->property("Index");
        if ((index < 0 && !i.isValid()) || (i.isValid() && i.toInt() == index))
            return a;
    }
    return nullptr;
}

} // namespace plat
