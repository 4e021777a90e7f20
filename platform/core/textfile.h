// Sequential text files in the format the stored files keep: 8-bit
// Windows-1252 text with CR LF line ends (merge data, export files, detail
// files). A character Windows-1252 cannot hold is written as "?".
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace plat {

// Text to Windows-1252 bytes; every character (code point) outside the code
// page becomes one "?".
QByteArray toWindows1252(const QString &text);

// Windows-1252 bytes to text. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control characters of the same
// number, so that they survive a round trip.
QString fromWindows1252(const QByteArray &bytes);

// The largest text file the programs read (far beyond any data or export
// file they write); a larger one counts as unreadable.
inline constexpr qint64 maxTextFileSize = 64 * 1024 * 1024;

// The whole content of a Windows-1252 text file, line ends as they stand.
// Throws VbError 53 when the file does not exist, 76 when its folder does not
// exist, 75 when it cannot be read or is larger than maxTextFileSize.
QString readTextFile(const QString &path);

// Replaces the file by `text` (Windows-1252, line ends as they stand):
// written whole under a temporary name of its own beside the file and
// renamed over it (files::replaceFile), so that a failure leaves the previous
// file, two writers never share a temporary file and a symbolic link at the
// name is replaced, never followed. Throws VbError 76 when the folder does
// not exist, 75 when the temporary file cannot be written or the file not
// replaced, 70 when the replacing is refused; the temporary file is removed
// then.
void replaceTextFile(const QString &path, const QString &text);

// One open sequential file, like VB's Open ... For Output / Append / Input.
// The file is closed by close() or, without error report, by the destructor.
class TextFile {
public:
    enum class Mode {
        Output, // created or emptied
        Append, // created when missing, written at its end
        Input,  // read from its start
    };

    // Opens the file.
    // Throws VbError 53 when a file opened for Input does not exist, 76 when
    // the folder of the path does not exist, 75 when the path is empty, names
    // a folder, the file cannot be opened in that mode, or a file opened for
    // Input is larger than maxTextFileSize.
    TextFile(const QString &path, Mode mode);
    ~TextFile();
    TextFile(const TextFile &) = delete;
    TextFile &operator=(const TextFile &) = delete;

    // VB's Print #: writes the text and CR LF.
    // Throws VbError 52 when the file is not open for writing, 75 on a write failure.
    void printLine(const QString &text);

    // VB's Print # with a closing ";": writes the text without a line end.
    // Throws as printLine.
    void print(const QString &text);

    // VB's Line Input #: the next line without its end; a line ends at CR LF,
    // at a lone CR or at a lone LF.
    // Throws VbError 62 when the file is at its end, 52 when it is not open
    // for Input.
    QString lineInput();

    // VB's EOF: whether an Input file has nothing more to read. True for a
    // file not open for Input.
    bool atEnd() const;

    // Writes what is pending and closes the file; further calls do nothing.
    // Throws VbError 75 when the pending text cannot be written.
    void close();

private:
    void write(const QByteArray &bytes);

    Mode mode_;
    QFile file_;
    QByteArray content_; // an Input file's bytes
    qsizetype pos_ = 0;
    bool open_ = false;
};

} // namespace plat
