// A document as a real word processor prints it: LibreOffice converts the
// .docx to PDF, pdftotext gives its text. The tests skip where either is not
// installed.
#pragma once

#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace druckbild {

class Drucker {
public:
    QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    QTemporaryDir arbeit; // its own LibreOffice profile, so parallel runs do not collide

    bool vorhanden() const { return !soffice.isEmpty() && !pdftotext.isEmpty() && arbeit.isValid(); }

    // The PDF of the document in the work folder; its path.
    QString pdf(const QString &docx)
    {
        QByteArray log;
        EXPECT_TRUE(testsupport::runProgram(soffice,
                                            {QStringLiteral("-env:UserInstallation=") +
                                                 QUrl::fromLocalFile(arbeit.filePath(QStringLiteral("profil"))).toString(),
                                             QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                                             QStringLiteral("pdf"), QStringLiteral("--outdir"), arbeit.path(), docx},
                                            &log))
            << log.constData();
        return arbeit.filePath(QFileInfo(docx).completeBaseName() + QStringLiteral(".pdf"));
    }

    // The text of the document as LibreOffice prints it, in its layout.
    QString text(const QString &docx)
    {
        const QString datei = pdf(docx);
        QByteArray ausgabe;
        EXPECT_TRUE(testsupport::runProgram(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                                        QStringLiteral("-layout"), datei, QStringLiteral("-")},
                                            &ausgabe));
        QFile::remove(datei);
        return QString::fromUtf8(ausgabe);
    }
};

} // namespace druckbild
