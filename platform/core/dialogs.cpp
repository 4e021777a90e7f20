// The dialog provider in use, VB's dialog calls over it, and the scripted
// answerers of the tests. An answerer must never wait: a dialog it has no
// answer for is answered at once with its cancelling button and reported as
// a failure, so that a test fails instead of hanging on a modal box.
#include "platform/core/dialogs.h"

#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>

namespace plat {

namespace {

DialogProvider *&current()
{
    static DialogProvider *provider = nullptr;
    return provider;
}

ScriptedAnswerer::FailureHandler &defaultHandler()
{
    static ScriptedAnswerer::FailureHandler handler;
    return handler;
}

QString &explicitTitle()
{
    static QString title;
    return title;
}

const char *const buttonNames[] = {"OK", "OKCancel", "AbortRetryIgnore", "YesNoCancel", "YesNo", "RetryCancel"};
const char *const iconNames[] = {"none", "critical", "question", "exclamation", "information"};
const char *const kindNames[] = {"message", "input", "file", "color", "printer", "window"};

template <typename E, std::size_t N>
E fromName(const char *const (&names)[N], const QString &name, E fallback)
{
    for (std::size_t i = 0; i < N; ++i)
        if (name == QLatin1String(names[i]))
            return E(i);
    return fallback;
}

// A colour number in decimal or as VB hex ("&HFF").
std::optional<qint32> parseColor(const QString &text)
{
    bool ok = false;
    qint64 v = 0;
    const QString t = text.trimmed();
    if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive))
        v = t.mid(2).toLongLong(&ok, 16);
    else
        v = t.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return qint32(quint32(v));
}

} // namespace

QList<int> buttonAnswers(Buttons buttons)
{
    switch (buttons) {
    case Buttons::OK:
        return {vbOK};
    case Buttons::OKCancel:
        return {vbOK, vbCancel};
    case Buttons::AbortRetryIgnore:
        return {vbAbort, vbRetry, vbIgnore};
    case Buttons::YesNoCancel:
        return {vbYes, vbNo, vbCancel};
    case Buttons::YesNo:
        return {vbYes, vbNo};
    case Buttons::RetryCancel:
        return {vbRetry, vbCancel};
    }
    return {vbOK};
}

int cancellingAnswer(Buttons buttons)
{
    const QList<int> answers = buttonAnswers(buttons);
    for (int a : {int(vbCancel), int(vbNo)})
        if (answers.contains(a))
            return a;
    return answers.first();
}

QString buttonText(int answer)
{
    switch (answer) {
    case vbOK:
        return QStringLiteral("OK");
    case vbCancel:
        return QStringLiteral("Abbrechen");
    case vbAbort:
        return QStringLiteral("Beenden");
    case vbRetry:
        return QStringLiteral("Wiederholen");
    case vbIgnore:
        return QStringLiteral("Ignorieren");
    case vbYes:
        return QStringLiteral("Ja");
    case vbNo:
        return QStringLiteral("Nein");
    }
    return QString();
}

int answerFromText(const QString &text)
{
    const QString t = text.trimmed();
    bool ok = false;
    const int n = t.toInt(&ok);
    if (ok)
        return n >= vbOK && n <= vbNo ? n : 0;
    for (int a = vbOK; a <= vbNo; ++a)
        if (QString::compare(t, buttonText(a), Qt::CaseInsensitive) == 0)
            return a;
    return 0;
}

MessageRequest MessageRequest::fromStyle(const QString &prompt, int style, const QString &title)
{
    MessageRequest r;
    r.text = prompt;
    r.title = title;
    const int b = style & 7;
    r.buttons = b <= vbRetryCancel ? Buttons(b) : Buttons::OK;
    switch (style & 0x70) {
    case vbCritical:
        r.icon = Icon::Critical;
        break;
    case vbQuestion:
        r.icon = Icon::Question;
        break;
    case vbExclamation:
        r.icon = Icon::Exclamation;
        break;
    case vbInformation:
        r.icon = Icon::Information;
        break;
    default:
        r.icon = Icon::None;
    }
    r.defaultButton = ((style >> 8) & 3) + 1;
    if (r.defaultButton > buttonAnswers(r.buttons).size())
        r.defaultButton = 1;
    return r;
}

int MessageRequest::defaultAnswer() const
{
    const QList<int> answers = buttonAnswers(buttons);
    return answers.value(defaultButton - 1, answers.first());
}

// --- records -------------------------------------------------------------

QByteArray DialogRecord::toJson() const
{
    QJsonObject o;
    o[QLatin1String("kind")] = QLatin1String(kindNames[int(kind)]);
    o[QLatin1String("title")] = title;
    switch (kind) {
    case Kind::Message:
        o[QLatin1String("text")] = text;
        o[QLatin1String("buttons")] = QLatin1String(buttonNames[int(buttons)]);
        o[QLatin1String("icon")] = QLatin1String(iconNames[int(icon)]);
        o[QLatin1String("default")] = defaultButton;
        o[QLatin1String("answer")] = answer;
        break;
    case Kind::Input:
        o[QLatin1String("text")] = text;
        o[QLatin1String("proposed")] = proposed;
        break;
    case Kind::File:
        o[QLatin1String("save")] = save;
        o[QLatin1String("filter")] = filter;
        o[QLatin1String("folder")] = folder;
        o[QLatin1String("proposed")] = proposed;
        break;
    case Kind::Color:
        o[QLatin1String("color")] = color;
        o[QLatin1String("answerColor")] = answerColor;
        break;
    case Kind::Printer:
        break;
    case Kind::Window:
        o[QLatin1String("object")] = objectName;
        break;
    }
    if (kind == Kind::Input || kind == Kind::File || kind == Kind::Printer)
        o[QLatin1String("answerText")] = answerText;
    if (kind != Kind::Window && kind != Kind::Message)
        o[QLatin1String("cancelled")] = cancelled;
    if (unexpected)
        o[QLatin1String("unexpected")] = true;
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

DialogRecord DialogRecord::fromJson(const QByteArray &line)
{
    DialogRecord r;
    const QJsonObject o = QJsonDocument::fromJson(line).object();
    r.kind = fromName(kindNames, o.value(QLatin1String("kind")).toString(), Kind::Message);
    r.text = o.value(QLatin1String("text")).toString();
    r.title = o.value(QLatin1String("title")).toString();
    r.buttons = fromName(buttonNames, o.value(QLatin1String("buttons")).toString(), Buttons::OK);
    r.icon = fromName(iconNames, o.value(QLatin1String("icon")).toString(), Icon::None);
    r.defaultButton = o.value(QLatin1String("default")).toInt(1);
    r.proposed = o.value(QLatin1String("proposed")).toString();
    r.filter = o.value(QLatin1String("filter")).toString();
    r.folder = o.value(QLatin1String("folder")).toString();
    r.save = o.value(QLatin1String("save")).toBool();
    r.color = qint32(o.value(QLatin1String("color")).toInteger());
    r.objectName = o.value(QLatin1String("object")).toString();
    r.answer = o.value(QLatin1String("answer")).toInt();
    r.cancelled = o.value(QLatin1String("cancelled")).toBool();
    r.answerText = o.value(QLatin1String("answerText")).toString();
    r.answerColor = qint32(o.value(QLatin1String("answerColor")).toInteger());
    r.unexpected = o.value(QLatin1String("unexpected")).toBool();
    return r;
}

QString DialogRecord::describe() const
{
    switch (kind) {
    case Kind::Message:
        return QStringLiteral("message box \"%1\" (title \"%2\", %3, icon %4, default button %5)")
            .arg(text, title, QLatin1String(buttonNames[int(buttons)]), QLatin1String(iconNames[int(icon)]))
            .arg(defaultButton);
    case Kind::Input:
        return QStringLiteral("input box \"%1\" (title \"%2\", proposed \"%3\")").arg(text, title, proposed);
    case Kind::File:
        return QStringLiteral("file %1 dialog (title \"%2\", filter \"%3\", name \"%4\")")
            .arg(save ? QStringLiteral("save") : QStringLiteral("open"), title, filter, proposed);
    case Kind::Color:
        return QStringLiteral("colour dialog (colour %1)").arg(color);
    case Kind::Printer:
        return QStringLiteral("printer dialog");
    case Kind::Window:
        return QStringLiteral("window \"%1\" (%2)").arg(title, objectName);
    }
    return QString();
}

QList<DialogRecord> readRecordFile(const QString &path)
{
    QList<DialogRecord> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    const QByteArray data = f.readAll();
    qsizetype start = 0;
    for (qsizetype end = data.indexOf('\n'); end >= 0; start = end + 1, end = data.indexOf('\n', start)) {
        const QByteArray line = data.mid(start, end - start).trimmed();
        if (QJsonDocument::fromJson(line).isObject())
            out << DialogRecord::fromJson(line);
    }
    return out;
}

// --- provider and VB calls ------------------------------------------------

DialogProvider &dialogs()
{
    static ScriptedAnswerer none;
    return current() ? *current() : none;
}

DialogProvider *setDialogs(DialogProvider *provider)
{
    DialogProvider *previous = current();
    current() = provider;
    return previous;
}

QString applicationTitle()
{
    if (!explicitTitle().isEmpty())
        return explicitTitle();
    return QGuiApplication::applicationDisplayName();
}

void setApplicationTitle(const QString &title)
{
    explicitTitle() = title;
}

int msgBox(const QString &prompt, int style, const QString &title)
{
    return dialogs().message(MessageRequest::fromStyle(prompt, style, title.isEmpty() ? applicationTitle() : title));
}

QString inputBox(const QString &prompt, const QString &title, const QString &proposed,
                 std::optional<QPoint> positionTwips)
{
    InputRequest r{prompt, title.isEmpty() ? applicationTitle() : title, proposed, positionTwips};
    return dialogs().input(r).value_or(QString());
}

int msgBox(const QString &prompt, int style, EmptyTitle)
{
    return dialogs().message(MessageRequest::fromStyle(prompt, style, QString()));
}

QString inputBox(const QString &prompt, EmptyTitle, const QString &proposed, std::optional<QPoint> positionTwips)
{
    InputRequest r{prompt, QString(), proposed, positionTwips};
    return dialogs().input(r).value_or(QString());
}

std::optional<QString> fileDialog(const FileRequest &request)
{
    return dialogs().file(request);
}

std::optional<qint32> colorDialog(qint32 initial)
{
    return dialogs().color(initial);
}

bool printerDialog(PrinterSetup &setup)
{
    return dialogs().printer(setup);
}

// --- scripted answers -------------------------------------------------------

QString ScriptedAnswer::toLine() const
{
    const auto valueOrCancel = [this](const char *kindName, const QString &value) {
        return cancel ? QLatin1String(kindName) + QLatin1String(" abgebrochen")
                      : QLatin1String(kindName) + QLatin1String(": ") + value;
    };
    switch (kind) {
    case Kind::Message:
        return QLatin1String("Meldung: ") + buttonText(button);
    case Kind::Input:
        return valueOrCancel("Eingabe", text);
    case Kind::File:
        return valueOrCancel("Datei", text);
    case Kind::Color:
        return valueOrCancel("Farbe", QString::number(color));
    case Kind::Printer:
        return valueOrCancel("Drucker", text.isEmpty() ? QStringLiteral("OK") : text);
    case Kind::Close:
        return QStringLiteral("Schließen");
    }
    return QString();
}

std::optional<ScriptedAnswer> ScriptedAnswer::fromLine(const QString &rawLine)
{
    QString line = rawLine;
    while (line.endsWith(QLatin1Char('\r')) || line.endsWith(QLatin1Char('\n')))
        line.chop(1);
    ScriptedAnswer a;
    const QString trimmed = line.trimmed();
    if (trimmed == QStringLiteral("Schließen") || trimmed == QLatin1String("Schliessen")) {
        a.kind = Kind::Close;
        return a;
    }
    if (const int button = answerFromText(trimmed)) {
        a.kind = Kind::Message;
        a.button = button;
        return a;
    }
    static const struct {
        const char *name;
        Kind kind;
    } kinds[] = {{"Meldung", Kind::Message}, {"Eingabe", Kind::Input}, {"Datei", Kind::File},
                 {"Farbe", Kind::Color},     {"Drucker", Kind::Printer}};
    for (const auto &k : kinds) {
        const QLatin1String name(k.name);
        if (!line.startsWith(name))
            continue;
        a.kind = k.kind;
        const QString rest = line.mid(name.size());
        if (rest.trimmed() == QLatin1String("abgebrochen")) {
            a.cancel = true;
            return a;
        }
        if (!rest.startsWith(QLatin1Char(':')))
            return std::nullopt;
        // One blank after the colon belongs to the format, the rest to the value.
        const QString value = rest.mid(rest.startsWith(QLatin1String(": ")) ? 2 : 1);
        switch (k.kind) {
        case Kind::Message:
            a.button = answerFromText(value);
            if (!a.button)
                return std::nullopt;
            break;
        case Kind::Color: {
            const auto c = parseColor(value);
            if (!c)
                return std::nullopt;
            a.color = *c;
            break;
        }
        case Kind::Printer:
            // OK, or the PDF file the job is printed into.
            if (value.trimmed().endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
                a.text = value.trimmed();
            else if (value.trimmed().compare(QLatin1String("OK"), Qt::CaseInsensitive) != 0)
                return std::nullopt;
            break;
        default:
            a.text = value;
        }
        return a;
    }
    return std::nullopt;
}

ScriptedAnswerer::ScriptedAnswerer() = default;

ScriptedAnswerer::~ScriptedAnswerer()
{
    if (!queue_.empty()) {
        QStringList left;
        for (const ScriptedAnswer &a : queue_)
            left << a.toLine();
        fail(QStringLiteral("%1 scripted answer(s) not used: %2").arg(queue_.size()).arg(left.join(QLatin1String(" | "))));
    }
}

ScriptedAnswerer &ScriptedAnswerer::add(const ScriptedAnswer &answer)
{
    queue_.push_back(answer);
    return *this;
}

ScriptedAnswerer &ScriptedAnswerer::answer(int vbAnswer)
{
    ScriptedAnswer a;
    a.kind = ScriptedAnswer::Kind::Message;
    a.button = vbAnswer;
    return add(a);
}

ScriptedAnswerer &ScriptedAnswerer::answerInput(const QString &text)
{
    ScriptedAnswer a;
    a.kind = ScriptedAnswer::Kind::Input;
    a.text = text;
    return add(a);
}

ScriptedAnswerer &ScriptedAnswerer::cancelInput()
{
    ScriptedAnswer a;
    a.kind = ScriptedAnswer::Kind::Input;
    a.cancel = true;
    return add(a);
}

ScriptedAnswerer &ScriptedAnswerer::answerFile(const QString &path)
{
    ScriptedAnswer a;
    a.kind = ScriptedAnswer::Kind::File;
    a.text = path;
    return add(a);
}

ScriptedAnswerer &ScriptedAnswerer::cancelFile()
{
    ScriptedAnswer a;
    a.kind = ScriptedAnswer::Kind::File;
    a.cancel = true;
    return add(a);
}

ScriptedAnswerer &ScriptedAnswerer::answerColor(qint32 vbColor)
{
    ScriptedAnswer a;
    a.kind = ScriptedAnswer::Kind::Color;
    a.color = vbColor;
    return add(a);
}

ScriptedAnswerer &ScriptedAnswerer::cancelColor()
{
    ScriptedAnswer a;
    a.kind = ScriptedAnswer::Kind::Color;
    a.cancel = true;
    return add(a);
}

ScriptedAnswerer &ScriptedAnswerer::answerPrinter(bool ok)
{
    ScriptedAnswer a;
    a.kind = ScriptedAnswer::Kind::Printer;
    a.cancel = !ok;
    return add(a);
}

ScriptedAnswerer &ScriptedAnswerer::answerPrinterPdf(const QString &path)
{
    ScriptedAnswer a;
    a.kind = ScriptedAnswer::Kind::Printer;
    a.text = path;
    return add(a);
}

QList<DialogRecord> ScriptedAnswerer::messages() const
{
    QList<DialogRecord> out;
    for (const DialogRecord &r : records_)
        if (r.kind == DialogRecord::Kind::Message)
            out << r;
    return out;
}

QStringList ScriptedAnswerer::messageTexts() const
{
    QStringList out;
    for (const DialogRecord &r : messages())
        out << r.text;
    return out;
}

void ScriptedAnswerer::clear()
{
    queue_.clear();
    records_.clear();
    failures_.clear();
}

void ScriptedAnswerer::setDefaultFailureHandler(FailureHandler handler)
{
    defaultHandler() = std::move(handler);
}

void ScriptedAnswerer::fail(const QString &message)
{
    failures_ << message;
    if (handler_)
        handler_(message);
    else if (defaultHandler())
        defaultHandler()(message);
    else
        qWarning("%s", qPrintable(message));
}

std::optional<ScriptedAnswer> ScriptedAnswerer::nextAnswer()
{
    if (queue_.empty())
        return std::nullopt;
    ScriptedAnswer a = queue_.front();
    queue_.pop_front();
    return a;
}

void ScriptedAnswerer::recorded(const DialogRecord &) {}

std::optional<ScriptedAnswer> ScriptedAnswerer::take(ScriptedAnswer::Kind kind, DialogRecord &record)
{
    const std::optional<ScriptedAnswer> a = nextAnswer();
    if (!a) {
        record.unexpected = true;
        fail(QStringLiteral("unexpected %1: no scripted answer left").arg(record.describe()));
        return std::nullopt;
    }
    if (a->kind != kind) {
        record.unexpected = true;
        fail(QStringLiteral("unexpected %1: the next scripted answer is \"%2\"").arg(record.describe(), a->toLine()));
        return std::nullopt;
    }
    return a;
}

void ScriptedAnswerer::finish(DialogRecord &record)
{
    records_ << record;
    recorded(record);
}

int ScriptedAnswerer::message(const MessageRequest &request)
{
    DialogRecord r;
    r.kind = DialogRecord::Kind::Message;
    r.text = request.text;
    r.title = request.title;
    r.buttons = request.buttons;
    r.icon = request.icon;
    r.defaultButton = request.defaultButton;
    std::optional<ScriptedAnswer> a = take(ScriptedAnswer::Kind::Message, r);
    if (a && !buttonAnswers(request.buttons).contains(a->button)) {
        r.unexpected = true;
        fail(QStringLiteral("%1 has no button \"%2\"").arg(r.describe(), buttonText(a->button)));
        a.reset();
    }
    r.answer = a ? a->button : cancellingAnswer(request.buttons);
    finish(r);
    return r.answer;
}

std::optional<QString> ScriptedAnswerer::input(const InputRequest &request)
{
    DialogRecord r;
    r.kind = DialogRecord::Kind::Input;
    r.text = request.prompt;
    r.title = request.title;
    r.proposed = request.proposed;
    const std::optional<ScriptedAnswer> a = take(ScriptedAnswer::Kind::Input, r);
    r.cancelled = !a || a->cancel;
    if (!r.cancelled)
        r.answerText = a->text;
    finish(r);
    return r.cancelled ? std::nullopt : std::optional<QString>(r.answerText);
}

std::optional<QString> ScriptedAnswerer::file(const FileRequest &request)
{
    DialogRecord r;
    r.kind = DialogRecord::Kind::File;
    r.title = request.title;
    r.save = request.save;
    r.filter = request.filter;
    r.folder = request.initialFolder;
    r.proposed = request.fileName;
    const std::optional<ScriptedAnswer> a = take(ScriptedAnswer::Kind::File, r);
    r.cancelled = !a || a->cancel;
    if (!r.cancelled)
        r.answerText = a->text;
    finish(r);
    return r.cancelled ? std::nullopt : std::optional<QString>(r.answerText);
}

std::optional<qint32> ScriptedAnswerer::color(qint32 initial)
{
    DialogRecord r;
    r.kind = DialogRecord::Kind::Color;
    r.color = initial;
    const std::optional<ScriptedAnswer> a = take(ScriptedAnswer::Kind::Color, r);
    r.cancelled = !a || a->cancel;
    if (!r.cancelled)
        r.answerColor = a->color;
    finish(r);
    return r.cancelled ? std::nullopt : std::optional<qint32>(r.answerColor);
}

bool ScriptedAnswerer::printer(PrinterSetup &setup)
{
    DialogRecord r;
    r.kind = DialogRecord::Kind::Printer;
    const std::optional<ScriptedAnswer> a = take(ScriptedAnswer::Kind::Printer, r);
    r.cancelled = !a || a->cancel;
    // The answer is the whole choice: a PDF file, or the printer.
    if (!r.cancelled)
        setup.pdfFile = a->text;
    r.answerText = setup.pdfFile.isEmpty() ? setup.printerName : setup.pdfFile;
    finish(r);
    return !r.cancelled;
}

// --- answers from a file ----------------------------------------------------

FileAnswerer::FileAnswerer(const QString &answerFile, const QString &recordFile)
    : answerFile_(answerFile), recordFile_(recordFile)
{
}

void FileAnswerer::write(const DialogRecord &record)
{
    if (recordFile_.isEmpty())
        return;
    QFile f(recordFile_);
    if (f.open(QIODevice::WriteOnly | QIODevice::Append))
        f.write(record.toJson() + '\n'); // one write per line, so a reader never sees half a record
}

std::optional<QString> FileAnswerer::nextLine(bool consume)
{
    if (answerFile_.isEmpty())
        return std::nullopt;
    QFile f(answerFile_);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(offset_))
        return std::nullopt;
    const QByteArray data = f.readAll();
    qsizetype start = 0;
    while (start < data.size()) {
        qsizetype end = data.indexOf('\n', start);
        const qsizetype next = end < 0 ? data.size() : end + 1;
        const QString line = QString::fromUtf8(data.mid(start, (end < 0 ? data.size() : end) - start));
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) {
            offset_ += next - start; // blank lines and comments are passed over for good
            start = next;
            continue;
        }
        if (consume)
            offset_ += next - start;
        return line;
    }
    return std::nullopt;
}

std::optional<ScriptedAnswer> FileAnswerer::nextAnswer()
{
    const std::optional<QString> line = nextLine(true);
    if (!line)
        return std::nullopt;
    std::optional<ScriptedAnswer> a = ScriptedAnswer::fromLine(*line);
    if (!a)
        fail(QStringLiteral("answer file line not understood: \"%1\"").arg(*line));
    return a;
}

bool FileAnswerer::takeCloseCommand()
{
    const std::optional<QString> line = nextLine(false);
    if (!line)
        return false;
    const std::optional<ScriptedAnswer> a = ScriptedAnswer::fromLine(*line);
    if (!a || a->kind != ScriptedAnswer::Kind::Close)
        return false;
    nextLine(true);
    return true;
}

void FileAnswerer::recorded(const DialogRecord &record)
{
    write(record);
    if (afterDialog_)
        afterDialog_();
}

} // namespace plat
