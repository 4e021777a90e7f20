// Message boxes, input boxes and the common dialogs (file, colour, printer)
// behind one provider, so that the programs show Qt dialogs and tests answer
// them from a script. The calls take VB's arguments and give VB's answers;
// the provider sees a request whose title is already resolved (a box without
// a title of its own carries the application title).
//
// The provider in use is a process-wide setting: programStart() installs the
// Qt dialogs (or the file-driven answerer a test asked for); a test installs
// a ScriptedAnswerer with ScopedDialogs. Without any installed provider every
// dialog counts as unexpected (see ScriptedAnswerer) and none is shown.
#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

namespace plat {

// VB's message box styles (added together) and answers.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};
enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

enum class Buttons { OK, OKCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class Icon { None, Critical, Question, Exclamation, Information };

// The answers of the buttons of a set, in the order they are shown.
QList<int> buttonAnswers(Buttons buttons);

// The answer that stops what a box asks about: Cancel when the set has it,
// else No, else its first button (OK, Abort).
int cancellingAnswer(Buttons buttons);

// The German text of a button by its answer ("OK", "Abbrechen", "Beenden",
// "Wiederholen", "Ignorieren", "Ja", "Nein"); "" for other numbers.
QString buttonText(int answer);

// The answer of a button by its German text or its number ("6"), compared
// without regard to case; 0 when the text names no button.
int answerFromText(const QString &text);

struct MessageRequest {
    QString text;
    QString title;
    Buttons buttons = Buttons::OK;
    Icon icon = Icon::None;
    int defaultButton = 1; // 1-based position among the buttons

    // The request for VB's MsgBox(prompt, style, title): buttons, icon and
    // default button from the style bits (a default button beyond the set's
    // buttons is the first one); the title is taken as given.
    static MessageRequest fromStyle(const QString &prompt, int style, const QString &title);
    // The answer of the default button.
    int defaultAnswer() const;
};

struct InputRequest {
    QString prompt;
    QString title;
    QString proposed;
    std::optional<QPoint> positionTwips; // top left corner on the screen
};

struct FileRequest {
    bool save = false;  // a save dialog, else an open dialog
    QString title;      // empty: the dialog's own title
    QString filter;     // VB's form: "Text|Pattern|Text|Pattern…"; patterns separated by ";"
    int filterIndex = 1;
    QString initialFolder;
    QString fileName;   // proposed name (may be a full path)
};

// What the printer dialog shows and the user changes.
struct PrinterSetup {
    QString printerName; // empty: the default printer
    bool landscape = false;
    int copies = 1;
    QString pdfFile;     // printing into this PDF file; empty: the printer
};

// One dialog or window that was shown, with what it showed and the answer.
struct DialogRecord {
    enum class Kind { Message, Input, File, Color, Printer, Window };
    Kind kind = Kind::Message;
    QString text;   // message text, input prompt
    QString title;  // resolved title; a window's caption
    Buttons buttons = Buttons::OK;
    Icon icon = Icon::None;
    int defaultButton = 1;
    QString proposed;      // input: proposed answer; file: proposed name
    QString filter;        // file dialog
    QString folder;        // file dialog: initial folder
    bool save = false;     // file dialog
    qint32 color = 0;      // colour dialog: initial colour
    QString objectName;    // window
    // The answer given.
    int answer = 0;        // message box: VB answer code
    bool cancelled = false;
    QString answerText;    // input text, file name, printer name
    qint32 answerColor = 0;
    bool unexpected = false; // no fitting scripted answer: a fallback was given

    // One line of JSON (no line break inside) and back; fromJson gives a
    // record of kind Message with empty fields for a line that is no record.
    QByteArray toJson() const;
    static DialogRecord fromJson(const QByteArray &line);
    // A short human description, for failure messages.
    QString describe() const;
};

// What a dialog provider does. Implementations: the Qt dialogs
// (platform/gui/qtdialogs.h) and ScriptedAnswerer.
class DialogProvider {
public:
    virtual ~DialogProvider() = default;
    // Shows a message box; returns the VB answer of the chosen button.
    virtual int message(const MessageRequest &request) = 0;
    // Shows an input box; returns the text, or nothing on Cancel.
    virtual std::optional<QString> input(const InputRequest &request) = 0;
    // Shows a file dialog; returns the chosen path, or nothing on Cancel.
    virtual std::optional<QString> file(const FileRequest &request) = 0;
    // Shows the colour dialog starting from a VB colour number; returns the
    // chosen colour number, or nothing on Cancel.
    virtual std::optional<qint32> color(qint32 initial) = 0;
    // Shows the printer dialog over `setup`, which it updates on OK; returns
    // false on Cancel (setup unchanged).
    virtual bool printer(PrinterSetup &setup) = 0;
};

// The provider in use.
DialogProvider &dialogs();

// Installs `provider` (not owned; nullptr: back to none) and returns the
// previous one (nullptr when there was none).
DialogProvider *setDialogs(DialogProvider *provider);

// Installs a provider for its lifetime and restores the previous one.
class ScopedDialogs {
public:
    explicit ScopedDialogs(DialogProvider &provider) : previous_(setDialogs(&provider)) {}
    ~ScopedDialogs() { setDialogs(previous_); }
    ScopedDialogs(const ScopedDialogs &) = delete;
    ScopedDialogs &operator=(const ScopedDialogs &) = delete;

private:
    DialogProvider *previous_;
};

// The title of boxes that have none of their own: the value set here, else
// the application's display name, else its name.
QString applicationTitle();
void setApplicationTitle(const QString &title);

// VB's MsgBox: shows the box and returns the VB answer (vbOK … vbNo). An
// empty title gives the application title, as a missing one does.
int msgBox(const QString &prompt, int style = vbOKOnly, const QString &title = QString());

// VB's InputBox: the answer, or "" on Cancel. An empty title gives the
// application title, as a missing one does.
QString inputBox(const QString &prompt, const QString &title = QString(), const QString &proposed = QString(),
                 std::optional<QPoint> positionTwips = std::nullopt);

// The title argument of a box that shows no title text (VB's title ""), as
// against a box without title argument, which shows the application title:
// msgBox(text, style, emptyTitle). The request carries the title "".
struct EmptyTitle {};
inline constexpr EmptyTitle emptyTitle{};
int msgBox(const QString &prompt, int style, EmptyTitle);
QString inputBox(const QString &prompt, EmptyTitle, const QString &proposed = QString(),
                 std::optional<QPoint> positionTwips = std::nullopt);

// The common dialog's file choice: the chosen path, or nothing on Cancel (the
// callers whose dialog raises an error on Cancel throw VbError 32755).
std::optional<QString> fileDialog(const FileRequest &request);

// The common dialog's colour choice (VB colour numbers); nothing on Cancel.
std::optional<qint32> colorDialog(qint32 initial);

// The common dialog's printer choice; false on Cancel.
bool printerDialog(PrinterSetup &setup);

// One scripted answer: to a message box (a button), an input box, a file,
// colour or printer dialog (a value or Cancel), or the command to close the
// program's windows (for a real program driven by an answer file).
struct ScriptedAnswer {
    enum class Kind { Message, Input, File, Color, Printer, Close };
    Kind kind = Kind::Message;
    int button = 0;
    bool cancel = false;
    QString text;
    qint32 color = 0;

    // One line of an answer file and back:
    //   "Meldung: Ja" (a button by German text or number), "Eingabe: 30",
    //   "Datei: /pfad/x.mdb", "Farbe: 255", "Drucker: OK" (or "Drucker:
    //   /pfad/x.pdf", printing into that PDF file), "Eingabe abgebrochen"
    //   (likewise "Datei …", "Farbe …", "Drucker abgebrochen"), "Schließen".
    // A bare button text ("Ja") is a message answer. fromLine gives nothing
    // for a line that is none of these.
    QString toLine() const;
    static std::optional<ScriptedAnswer> fromLine(const QString &line);
};

// A provider that answers from a queue and records every dialog it is asked
// to show. A dialog without a fitting answer (queue empty, an answer of
// another kind, a button the box does not have) never blocks: it is recorded
// as unexpected, answered with the box's Cancel (else No, else its first
// button) or Cancel of the dialog, and reported to the failure handler.
// Answers left over when the answerer is destroyed are reported as well.
class ScriptedAnswerer : public DialogProvider {
public:
    using FailureHandler = std::function<void(const QString &message)>;

    ScriptedAnswerer();
    ~ScriptedAnswerer() override;

    // Queues answers, in the order the dialogs will come.
    ScriptedAnswerer &answer(int vbAnswer);
    ScriptedAnswerer &answerInput(const QString &text);
    ScriptedAnswerer &cancelInput();
    ScriptedAnswerer &answerFile(const QString &path);
    ScriptedAnswerer &cancelFile();
    ScriptedAnswerer &answerColor(qint32 vbColor);
    ScriptedAnswerer &cancelColor();
    ScriptedAnswerer &answerPrinter(bool ok = true);
    // OK in the printer dialog with printing into the PDF file `path`.
    ScriptedAnswerer &answerPrinterPdf(const QString &path);
    ScriptedAnswerer &add(const ScriptedAnswer &answer);

    // Every dialog shown so far, in order.
    const QList<DialogRecord> &records() const { return records_; }
    // The message boxes among them.
    QList<DialogRecord> messages() const;
    // The texts of the message boxes, in order.
    QStringList messageTexts() const;
    // The failure messages so far (unexpected dialogs, unused answers).
    const QStringList &failures() const { return failures_; }
    bool unexpected() const { return !failures_.isEmpty(); }
    // Answers not yet used.
    int remaining() const { return int(queue_.size()); }
    // Forgets records, failures and the remaining answers.
    void clear();

    // Where failures go: this answerer's handler, else the default handler
    // (tests set it to report a test failure), else a warning on stderr.
    void setFailureHandler(FailureHandler handler) { handler_ = std::move(handler); }
    static void setDefaultFailureHandler(FailureHandler handler);

    int message(const MessageRequest &request) override;
    std::optional<QString> input(const InputRequest &request) override;
    std::optional<QString> file(const FileRequest &request) override;
    std::optional<qint32> color(qint32 initial) override;
    bool printer(PrinterSetup &setup) override;

protected:
    // The next answer, or nothing when there is none; the queue by default.
    virtual std::optional<ScriptedAnswer> nextAnswer();
    // Called with every record once the answer is known.
    virtual void recorded(const DialogRecord &record);
    void fail(const QString &message);

private:
    // Takes the next answer if it is of `kind`; records a failure otherwise.
    std::optional<ScriptedAnswer> take(ScriptedAnswer::Kind kind, DialogRecord &record);
    void finish(DialogRecord &record);

    std::deque<ScriptedAnswer> queue_;
    QList<DialogRecord> records_;
    QStringList failures_;
    FailureHandler handler_;
};

// The answerer of a real program started by a test: takes its answers line by
// line from an answer file (read as far as needed at each dialog, so a test
// may append answers while the program runs) and appends every record as one
// JSON line to a record file. Either file name may be empty (no answers: every
// dialog is unexpected; no record file: nothing written).
class FileAnswerer : public ScriptedAnswerer {
public:
    FileAnswerer(const QString &answerFile, const QString &recordFile);

    // Appends one record to the record file (also used for window captions).
    void write(const DialogRecord &record);
    // True, and consumed, when the next unread line of the answer file is
    // "Schließen".
    bool takeCloseCommand();
    // Called after each dialog was answered (the program then looks for a
    // close command that was waiting behind the answer).
    void setAfterDialog(std::function<void()> hook) { afterDialog_ = std::move(hook); }

    const QString &answerFile() const { return answerFile_; }
    const QString &recordFile() const { return recordFile_; }

protected:
    std::optional<ScriptedAnswer> nextAnswer() override;
    void recorded(const DialogRecord &record) override;

private:
    // The next unread non-empty line; consumed only when `consume`.
    std::optional<QString> nextLine(bool consume);

    QString answerFile_;
    QString recordFile_;
    qint64 offset_ = 0;
    std::function<void()> afterDialog_;
};

// Reads a record file: every complete line that is a record.
QList<DialogRecord> readRecordFile(const QString &path);

} // namespace plat
