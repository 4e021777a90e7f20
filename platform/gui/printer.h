// The printer object of the programs, in place of VB's Printer: text at
// positions in twips, fonts, lines and boxes, pictures and window images,
// orientation, pages and the print job, over Qt PrintSupport. The job starts
// with the first output and goes to the printer with endDoc(). When a PDF
// file is named (setPdfFile, or the environment variable VELMORA_DRUCK_PDF)
// the job is written to that file instead, replacing it; tests use that.
#pragma once

#include <QFont>
#include <QString>

#include <memory>

class QImage;
class QPainter;
class QPrinter;
class QWidget;

namespace plat {

class Printer {
public:
    Printer();
    ~Printer(); // a job still open is ended (sent), as at the end of a VB program
    Printer(const Printer &) = delete;
    Printer &operator=(const Printer &) = delete;

    // The PDF file jobs are written to; empty: the PDF file the user named in
    // the printer dialog ("In PDF-Datei drucken"), else the one
    // VELMORA_DRUCK_PDF names when it is set (looked up at each job), else
    // the printer. Takes effect with the next job.
    void setPdfFile(const QString &path);
    QString pdfFile() const;

    // Shows the provider's printer dialog over the current choice (printer,
    // orientation, copies, PDF file) and takes the user's choice for the next
    // job.
    // Returns false on Cancel (the callers that asked for an error on Cancel
    // throw VbError 32755).
    bool showPrinterDialog();
    QString printerName() const { return printerName_; }
    void setPrinterName(const QString &name) { printerName_ = name; }
    int copies() const { return copies_; }

    // VB's Orientation: landscape or portrait; a change within a job applies
    // from the next page on.
    void setLandscape(bool landscape);
    bool landscape() const { return landscape_; }

    // The print position in twips from the top left corner of the printable
    // area (VB's CurrentX, CurrentY).
    double currentX() const { return x_; }
    double currentY() const { return y_; }
    void setCurrentX(double twips) { x_ = twips; }
    void setCurrentY(double twips) { y_ = twips; }

    // The font of the following text (VB's FontName, FontSize in points,
    // FontBold, FontItalic).
    void setFontName(const QString &name) { font_.setFamily(name); }
    void setFontSize(double points) { font_.setPointSizeF(points); }
    void setFontBold(bool bold) { font_.setBold(bold); }
    void setFontItalic(bool italic) { font_.setItalic(italic); }
    const QFont &font() const { return font_; }

    // The printable area of the page in twips (VB's ScaleWidth, ScaleHeight),
    // in the current orientation.
    double scaleWidth();
    double scaleHeight();
    // Width and height of a text in the current font, in twips (a text with
    // line breaks: its widest line, all its lines), as print() places it.
    double textWidth(const QString &text);
    double textHeight(const QString &text);

    // VB's Print: prints the text at the print position, its lines (CR LF, CR
    // or LF) one below the other, each starting at currentX; a line that would
    // pass the bottom of the page starts a new page. Afterwards currentX is 0
    // and currentY below the last line, as VB leaves them.
    // Throws VbError 482 when the printer cannot be opened.
    void print(const QString &text);

    // VB's Line (x1, y1)-(x2, y2), in twips, and with the B option a box
    // (filled with the F option). Throw VbError 482 like print().
    void line(double x1, double y1, double x2, double y2);
    void box(double x1, double y1, double x2, double y2, bool filled = false);

    // VB's PaintPicture: the picture with its top left corner at (x, y) twips,
    // at the given size in twips, or with width/height below 0 at its own
    // size (its pixels at the screen's logical resolution).
    void paintPicture(const QImage &picture, double x, double y, double width = -1, double height = -1);
    // The image of a window or control as the screen shows it (grabbed), at
    // its own size with its top left corner at (x, y) twips.
    void printWidget(QWidget *widget, double x = 0, double y = 0);

    // Ends the page and starts the next one; the print position goes to 0, 0.
    void newPage();
    // VB's EndDoc: ends the job and sends it (writes the PDF file); nothing
    // happens when no job is open.
    void endDoc();
    // VB's KillDoc: discards the open job (a PDF file being written is removed).
    void killDoc();
    // Whether a job is open, and the number of its current page (1 for the first).
    bool jobOpen() const { return painter_ != nullptr; }
    int page() const { return page_; }

private:
    QPrinter &device();  // the configured printer; the open job's when there is one
    QPainter &painter(); // opens the job when needed
    double toDevice(double twips) const;
    double fromDevice(double pixels) const;
    void closeJob();

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    QString pdfFile_;
    QString chosenPdf_; // the PDF file of the printer dialog's choice
    QString jobFile_; // the PDF file of the open job
    QString printerName_;
    bool landscape_ = false;
    int copies_ = 1;
    double x_ = 0;
    double y_ = 0;
    int page_ = 1;
    QFont font_;
};

// The program's printer (VB's Printer), created on first use; it is ended
// and destroyed with the application object.
Printer &printer();

} // namespace plat
