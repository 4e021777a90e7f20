// The window registry. Each process keeps one entry file "<pid>.json" in the
// registry folder with its process stamp, its socket and its windows; the file
// is replaced atomically (write to a temporary file, then rename), so a reader
// never sees half an entry. A reader decides from the stamp whether the
// process is still the one that wrote the file: the id must name a live,
// non-zombie process with the same start time since the same boot, so that a
// process id reused after a crash does not revive a dead program's windows.
#include "platform/ipc/windowregistry.h"

#include "platform/ipc/runtimefolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <map>
#include <optional>
#include <sys/types.h>
#include <unistd.h>

namespace plat::ipc {

namespace {

const QByteArray closeCommand = QByteArrayLiteral("close ");

// A close request is one short line; a connection that sends a longer line,
// or more than the read buffer without a line break, is dropped.
constexpr qint64 kMaxRequestLine = 64;
constexpr qint64 kReadBuffer = 4096;

// "" when the runtime folder is refused: then nothing is announced or found.
QString registryFolder()
{
    const QString runtime = runtimeFolder();
    return runtime.isEmpty() ? QString() : runtime + QStringLiteral("/windows");
}

QString entryFile(const QString &folder, qint64 pid)
{
    return folder + QLatin1Char('/') + QString::number(pid) + QStringLiteral(".json");
}

QString socketFile(const QString &folder, qint64 pid)
{
    return folder + QLatin1Char('/') + QString::number(pid) + QStringLiteral(".sock");
}

// --- process stamps --------------------------------------------------------

struct ProcStat {
    bool readable = false;
    char state = '?';
    QString startTime; // clock ticks after boot
};

ProcStat procStat(qint64 pid)
{
    ProcStat result;
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return result;
    const QByteArray line = file.readAll();
    // The command name in parentheses may itself hold blanks and parentheses;
    // the fields that follow start after the last ')'.
    const int close = line.lastIndexOf(')');
    if (close < 0)
        return result;
    const QList<QByteArray> fields = line.mid(close + 1).simplified().split(' ');
    // fields[0] is the state (field 3 of the file), fields[19] the start time (field 22).
    if (fields.size() < 20)
        return result;
    result.readable = true;
    result.state = fields[0].isEmpty() ? '?' : fields[0].at(0);
    result.startTime = QString::fromLatin1(fields[19]);
    return result;
}

QString bootId()
{
    static const QString id = [] {
        QFile file(QStringLiteral("/proc/sys/kernel/random/boot_id"));
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll().trimmed()) : QString();
    }();
    return id;
}

bool procAvailable()
{
    static const bool available = QFileInfo::exists(QStringLiteral("/proc/self/stat"));
    return available;
}

// Whether the process that wrote an entry with this stamp still runs.
bool stillRunning(qint64 pid, const QString &startTime, const QString &boot)
{
    if (pid <= 0)
        return false;
    if (::kill(pid_t(pid), 0) != 0 && errno != EPERM)
        return false;
    if (!procAvailable())
        return true;
    const ProcStat stat = procStat(pid);
    if (!stat.readable)
        return false;
    if (stat.state == 'Z' || stat.state == 'X')
        return false;
    if (!startTime.isEmpty() && startTime != stat.startTime)
        return false;
    if (!boot.isEmpty() && !bootId().isEmpty() && boot != bootId())
        return false;
    return true;
}

// --- this process's side ------------------------------------------------------

class LocalRegistry : public QObject {
public:
    static LocalRegistry &instance()
    {
        static QPointer<LocalRegistry> registry;
        if (!registry)
            registry = new LocalRegistry(QCoreApplication::instance());
        return *registry;
    }

    explicit LocalRegistry(QObject *parent) : QObject(parent)
    {
        if (auto *app = QCoreApplication::instance())
            connect(app, &QCoreApplication::aboutToQuit, this, [this] { clearAll(); });
    }

    ~LocalRegistry() override
    {
        if (!folder_.isEmpty())
            QFile::remove(entryFile(folder_, QCoreApplication::applicationPid()));
        delete server_;
        delete socketFolder_;
    }

    void announce(quint64 id, const QString &title)
    {
        auto it = std::find_if(windows_.begin(), windows_.end(), [id](const auto &w) { return w.first == id; });
        if (it == windows_.end())
            windows_.push_back({id, title});
        else if (it->second == title && folder_ == registryFolder())
            return;
        else
            it->second = title;
        publish();
    }

    void withdraw(quint64 id)
    {
        const auto before = windows_.size();
        windows_.erase(std::remove_if(windows_.begin(), windows_.end(), [id](const auto &w) { return w.first == id; }),
                       windows_.end());
        if (windows_.size() != before)
            publish();
    }

    void clearAll()
    {
        if (windows_.empty())
            return;
        windows_.clear();
        publish();
    }

    void setHandler(std::function<void(quint64)> handler) { handler_ = std::move(handler); }

    void deliver(quint64 id)
    {
        if (handler_)
            handler_(id);
    }

    bool hasHandler() const { return bool(handler_); }

private:
    // Writes the entry file into the current registry folder; when the folder
    // has moved (a test changed XDG_RUNTIME_DIR) the old entry goes and the
    // socket listens anew in the new folder.
    void publish()
    {
        const qint64 pid = QCoreApplication::applicationPid();
        const QString folder = registryFolder();
        if (folder != folder_) {
            if (!folder_.isEmpty())
                QFile::remove(entryFile(folder_, pid));
            folder_ = folder;
            if (folder_.isEmpty()) {
                delete server_;
                server_ = nullptr;
                return;
            }
            QDir().mkdir(folder_);
            QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            listen();
        }
        if (folder_.isEmpty())
            return;
        const QString file = entryFile(folder_, pid);
        if (windows_.empty()) {
            QFile::remove(file);
            return;
        }
        QJsonArray windows;
        for (const auto &[id, title] : windows_)
            windows.append(QJsonObject{{QStringLiteral("id"), qint64(id)}, {QStringLiteral("title"), title}});
        const QJsonObject entry{
            {QStringLiteral("pid"), pid},
            {QStringLiteral("start"), procStat(pid).startTime},
            {QStringLiteral("boot"), bootId()},
            {QStringLiteral("program"), QCoreApplication::applicationFilePath()},
            {QStringLiteral("socket"), server_ && server_->isListening() ? server_->fullServerName() : QString()},
            {QStringLiteral("windows"), windows},
        };
        QSaveFile out(file);
        if (out.open(QIODevice::WriteOnly)) {
            out.write(QJsonDocument(entry).toJson(QJsonDocument::Compact));
            out.commit();
        }
    }

    void listen()
    {
        delete server_;
        server_ = nullptr;
        if (!QCoreApplication::instance())
            return; // no event loop that could answer
        server_ = new QLocalServer(this);
        server_->setSocketOptions(QLocalServer::UserAccessOption);
        const qint64 pid = QCoreApplication::applicationPid();
        QString name = socketFile(folder_, pid);
        QLocalServer::removeServer(name);
        if (!server_->listen(name)) {
            // A runtime folder too deep for a socket path: a folder of this
            // process's own with a name no one can guess, owner-only.
            if (!socketFolder_) {
                socketFolder_ = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/velmora-XXXXXX"));
                if (!socketFolder_->isValid()) {
                    delete socketFolder_;
                    socketFolder_ = nullptr;
                }
            }
            if (socketFolder_)
                server_->listen(socketFolder_->filePath(QString::number(pid) + QStringLiteral(".sock")));
        }
        connect(server_, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket *socket = server_->nextPendingConnection()) {
                socket->setReadBufferSize(kReadBuffer);
                connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequests(socket); });
                connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
                    readRequests(socket);
                    socket->deleteLater();
                });
                readRequests(socket);
            }
        });
    }

    void readRequests(QLocalSocket *socket)
    {
        while (socket->canReadLine()) {
            const QByteArray raw = socket->readLine(kMaxRequestLine + 1);
            if (!raw.endsWith('\n')) {
                socket->abort();
                return;
            }
            const QByteArray line = raw.trimmed();
            if (!line.startsWith(closeCommand))
                continue;
            bool ok = false;
            const quint64 id = line.mid(closeCommand.size()).toULongLong(&ok);
            if (ok)
                deliver(id);
        }
        if (socket->bytesAvailable() > kMaxRequestLine)
            socket->abort();
    }

    std::vector<std::pair<quint64, QString>> windows_;
    QString folder_;
    QLocalServer *server_ = nullptr;
    QTemporaryDir *socketFolder_ = nullptr;
    std::function<void(quint64)> handler_;
};

struct Entry {
    qint64 pid = 0;
    QString socket;
    QList<AnnouncedWindow> windows;
};

// Reads one entry file; nothing when it cannot be read or parsed. A file of a
// process that no longer runs is deleted, with its socket.
std::optional<Entry> readEntry(const QString &folder, const QString &fileName)
{
    QFile file(folder + QLatin1Char('/') + fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    const qint64 pid = json.value(QStringLiteral("pid")).toInteger();
    if (pid <= 0 || fileName != QString::number(pid) + QStringLiteral(".json"))
        return std::nullopt;
    if (!stillRunning(pid, json.value(QStringLiteral("start")).toString(), json.value(QStringLiteral("boot")).toString())) {
        QFile::remove(file.fileName());
        QFile::remove(socketFile(folder, pid));
        return std::nullopt;
    }
    Entry entry;
    entry.pid = pid;
    entry.socket = json.value(QStringLiteral("socket")).toString();
    for (const QJsonValue &value : json.value(QStringLiteral("windows")).toArray()) {
        const QJsonObject w = value.toObject();
        entry.windows.append({pid, quint64(w.value(QStringLiteral("id")).toInteger()),
                              w.value(QStringLiteral("title")).toString()});
    }
    return entry;
}

} // namespace

void announceWindow(quint64 windowId, const QString &title) { LocalRegistry::instance().announce(windowId, title); }

void withdrawWindow(quint64 windowId) { LocalRegistry::instance().withdraw(windowId); }

void withdrawAllWindows() { LocalRegistry::instance().clearAll(); }

void setCloseRequestHandler(std::function<void(quint64)> handler)
{
    LocalRegistry::instance().setHandler(std::move(handler));
}

bool processRunning(qint64 pid)
{
    return stillRunning(pid, QString(), QString());
}

QList<AnnouncedWindow> announcedWindows()
{
    const QString folder = registryFolder();
    if (folder.isEmpty())
        return {};
    std::map<qint64, QList<AnnouncedWindow>> byProcess;
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.json")}, QDir::Files);
    for (const QString &name : files) {
        if (auto entry = readEntry(folder, name))
            byProcess[entry->pid] = entry->windows;
    }
    QList<AnnouncedWindow> result;
    for (const auto &[pid, windows] : byProcess)
        result += windows;
    return result;
}

bool requestClose(const AnnouncedWindow &window)
{
    if (window.pid == QCoreApplication::applicationPid()) {
        auto &registry = LocalRegistry::instance();
        if (!registry.hasHandler())
            return false;
        const quint64 id = window.windowId;
        QMetaObject::invokeMethod(&registry, [id] { LocalRegistry::instance().deliver(id); }, Qt::QueuedConnection);
        return true;
    }
    const QString folder = registryFolder();
    if (folder.isEmpty())
        return false;
    const auto entry = readEntry(folder, QString::number(window.pid) + QStringLiteral(".json"));
    if (!entry || entry->socket.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(entry->socket);
    if (!socket.waitForConnected(5000))
        return false;
    socket.write(closeCommand + QByteArray::number(window.windowId) + '\n');
    const bool written = socket.waitForBytesWritten(5000) || socket.bytesToWrite() == 0;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(1000);
    return written;
}

} // namespace plat::ipc
