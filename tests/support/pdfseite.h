// The first page of a PDF file as an image, rendered by pdftoppm at 60 dpi
// into `bild` + ".png", for tests that look at what was printed. Empty
// (no value) when pdftoppm is not installed; a null image when it failed.
#pragma once

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include <optional>

namespace testsupport {

inline std::optional<QImage> pdfSeite(const QString &pdf, const QString &bild)
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        return std::nullopt;
    if (QProcess::execute(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                     QStringLiteral("-singlefile"), pdf, bild}) != 0)
        return QImage();
    return QImage(bild + QStringLiteral(".png"));
}

} // namespace testsupport
