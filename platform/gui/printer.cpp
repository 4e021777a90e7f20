// The printer object over QPrinter. Positions are kept in twips, as the
// callers give them, and turned into device pixels only when drawing, so that
// fonts keep their point sizes on any printer resolution.
#include "platform/gui/printer.h"

#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/twips.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QRegularExpression>
#include <QWidget>

namespace plat {

namespace {

QStringList linesOf(const QString &text)
{
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    return text.split(breaks);
}

} // namespace

Printer::Printer() : font_(QStringLiteral("Arial"), 10) {}

Printer::~Printer()
{
    endDoc();
}

void Printer::setPdfFile(const QString &path)
{
    pdfFile_ = path;
}

QString Printer::pdfFile() const
{
    // Looked up at every job: a test environment may change it while the
    // program's printer lives on.
    if (!pdfFile_.isEmpty())
        return pdfFile_;
    return !chosenPdf_.isEmpty() ? chosenPdf_ : qEnvironmentVariable("VELMORA_DRUCK_PDF");
}

bool Printer::showPrinterDialog()
{
    PrinterSetup setup{printerName_, landscape_, copies_, chosenPdf_};
    if (!printerDialog(setup))
        return false;
    printerName_ = setup.printerName;
    chosenPdf_ = setup.pdfFile;
    copies_ = setup.copies;
    setLandscape(setup.landscape);
    return true;
}

void Printer::setLandscape(bool landscape)
{
    landscape_ = landscape;
    if (printer_)
        printer_->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

QPrinter &Printer::device()
{
    // A printer whose last job failed or was aborted takes no new settings:
    // each job after such a one gets a printer of its own.
    if (!printer_ || (!painter_ && printer_->printerState() != QPrinter::Idle))
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!painter_) {
        // Between jobs the printer takes the current choice.
        const QString pdf = pdfFile();
        if (!pdf.isEmpty()) {
            printer_->setOutputFormat(QPrinter::PdfFormat);
            printer_->setOutputFileName(pdf);
        } else {
            printer_->setOutputFormat(QPrinter::NativeFormat);
            printer_->setOutputFileName(QString());
            if (!printerName_.isEmpty())
                printer_->setPrinterName(printerName_);
        }
        printer_->setCopyCount(copies_);
        printer_->setPageOrientation(landscape_ ? QPageLayout::Landscape : QPageLayout::Portrait);
    }
    return *printer_;
}

QPainter &Printer::painter()
{
    if (painter_)
        return *painter_;
    QPrinter &dev = device();
    auto p = std::make_unique<QPainter>();
    if (!p->begin(&dev)) {
        const QString ziel = dev.outputFormat() == QPrinter::PdfFormat
                                 ? QStringLiteral("Die PDF-Datei \"%1\" konnte nicht geschrieben werden.")
                                       .arg(dev.outputFileName())
                                 : dev.printerName().isEmpty()
                                       ? QStringLiteral("Es ist kein Drucker eingerichtet.")
                                       : QStringLiteral("Der Drucker \"%1\" ist nicht bereit.").arg(dev.printerName());
        printer_.reset();
        throw VbError(err::PrinterError, QStringLiteral("Druckerfehler: ") + ziel);
    }
    painter_ = std::move(p);
    jobFile_ = dev.outputFileName();
    page_ = 1;
    return *painter_;
}

double Printer::toDevice(double twips) const
{
    return twips * printer_->resolution() / 1440.0;
}

double Printer::fromDevice(double pixels) const
{
    return pixels * 1440.0 / printer_->resolution();
}

double Printer::scaleWidth()
{
    return fromDevice(device().pageRect(QPrinter::DevicePixel).width());
}

double Printer::scaleHeight()
{
    return fromDevice(device().pageRect(QPrinter::DevicePixel).height());
}

double Printer::textWidth(const QString &text)
{
    const QFontMetricsF fm(font_, &device());
    double widest = 0;
    for (const QString &l : linesOf(text))
        widest = qMax(widest, fm.horizontalAdvance(l));
    return fromDevice(widest);
}

double Printer::textHeight(const QString &text)
{
    const QFontMetricsF fm(font_, &device());
    return fromDevice(fm.lineSpacing() * linesOf(text).size());
}

void Printer::print(const QString &text)
{
    QPainter &p = painter();
    p.setFont(font_);
    const QFontMetricsF fm(font_, printer_.get());
    const double lineHeight = fromDevice(fm.lineSpacing());
    const double left = x_;
    for (const QString &l : linesOf(text)) {
        if (y_ > 0 && y_ + lineHeight > scaleHeight())
            newPage();
        p.drawText(QPointF(toDevice(left), toDevice(y_) + fm.ascent()), l);
        y_ += lineHeight;
    }
    x_ = 0;
}

void Printer::line(double x1, double y1, double x2, double y2)
{
    QPainter &p = painter();
    p.drawLine(QPointF(toDevice(x1), toDevice(y1)), QPointF(toDevice(x2), toDevice(y2)));
    x_ = x2;
    y_ = y2;
}

void Printer::box(double x1, double y1, double x2, double y2, bool filled)
{
    QPainter &p = painter();
    const QRectF r(QPointF(toDevice(x1), toDevice(y1)), QPointF(toDevice(x2), toDevice(y2)));
    if (filled)
        p.fillRect(r.normalized(), p.pen().color());
    else
        p.drawRect(r.normalized());
    x_ = x2;
    y_ = y2;
}

void Printer::paintPicture(const QImage &picture, double x, double y, double width, double height)
{
    QPainter &p = painter();
    const double dpr = picture.devicePixelRatio() > 0 ? picture.devicePixelRatio() : 1.0;
    if (width < 0)
        width = pixelsToTwips(picture.width() / dpr, logicalDpi());
    if (height < 0)
        height = pixelsToTwips(picture.height() / dpr, logicalDpi());
    p.drawImage(QRectF(toDevice(x), toDevice(y), toDevice(width), toDevice(height)), picture);
}

void Printer::printWidget(QWidget *widget, double x, double y)
{
    if (!widget)
        return;
    paintPicture(widget->grab().toImage(), x, y);
}

void Printer::newPage()
{
    painter();
    printer_->newPage();
    ++page_;
    x_ = 0;
    y_ = 0;
}

void Printer::closeJob()
{
    painter_.reset();
    jobFile_.clear();
    page_ = 1;
    x_ = 0;
    y_ = 0;
}

void Printer::endDoc()
{
    if (!painter_)
        return;
    painter_->end();
    closeJob();
}

void Printer::killDoc()
{
    if (!painter_)
        return;
    printer_->abort();
    painter_->end();
    if (!jobFile_.isEmpty())
        QFile::remove(jobFile_);
    closeJob();
}

namespace {
Printer *&instance()
{
    static Printer *p = nullptr;
    return p;
}
// The printer goes with the application object: a QPrinter must not outlive it.
void destroyPrinter()
{
    delete instance();
    instance() = nullptr;
}
} // namespace

Printer &printer()
{
    if (!instance()) {
        instance() = new Printer;
        qAddPostRoutine(destroyPrinter);
    }
    return *instance();
}

} // namespace plat
