// The settings store over QSettings' INI format. QSettings matches names
// exactly on Unix, so every look-up walks the section's names and compares
// them without regard to case, as the registry does. A "/" or "\" in a name
// would make QSettings nest groups; names are escaped so that they stay one
// level.
#include "platform/core/settingsstore.h"

#include "platform/core/error.h"

#include <QSettings>
#include <QStandardPaths>

namespace plat {

namespace {

QString escapeName(const QString &name)
{
    QString out;
    out.reserve(name.size());
    for (QChar c : name) {
        if (c == QLatin1Char('%'))
            out += QLatin1String("%25");
        else if (c == QLatin1Char('/'))
            out += QLatin1String("%2F");
        else if (c == QLatin1Char('\\'))
            out += QLatin1String("%5C");
        else
            out += c;
    }
    return out;
}

QString unescapeName(const QString &name)
{
    QString out = name;
    out.replace(QLatin1String("%2F"), QLatin1String("/"));
    out.replace(QLatin1String("%5C"), QLatin1String("\\"));
    out.replace(QLatin1String("%25"), QLatin1String("%"));
    return out;
}

// The stored (escaped) name among `names` that equals `wanted` without regard
// to case, or "" when there is none.
QString findName(const QStringList &names, const QString &wanted)
{
    for (const QString &n : names)
        if (QString::compare(unescapeName(n), wanted, Qt::CaseInsensitive) == 0)
            return n;
    return QString();
}

void checkWritten(QSettings &s)
{
    s.sync();
    if (s.status() != QSettings::NoError)
        throw VbError(err::PathFileAccess);
}

} // namespace

QString settingsFile(const QString &application)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QLatin1String("/Velmora/") + escapeName(application) + QLatin1String(".ini");
}

QString getSetting(const QString &application, const QString &section, const QString &key,
                   const QString &defaultValue)
{
    QSettings s(settingsFile(application), QSettings::IniFormat);
    const QString group = findName(s.childGroups(), section);
    if (group.isEmpty())
        return defaultValue;
    s.beginGroup(group);
    const QString name = findName(s.childKeys(), key);
    if (name.isEmpty())
        return defaultValue;
    return s.value(name).toString();
}

void saveSetting(const QString &application, const QString &section, const QString &key,
                 const QString &value)
{
    QSettings s(settingsFile(application), QSettings::IniFormat);
    QString group = findName(s.childGroups(), section);
    if (group.isEmpty())
        group = escapeName(section);
    s.beginGroup(group);
    QString name = findName(s.childKeys(), key);
    if (name.isEmpty())
        name = escapeName(key);
    s.setValue(name, value);
    s.endGroup();
    checkWritten(s);
}

void deleteSetting(const QString &application, const QString &section, const QString &key)
{
    QSettings s(settingsFile(application), QSettings::IniFormat);
    const QString group = findName(s.childGroups(), section);
    if (group.isEmpty())
        return;
    if (key.isEmpty()) {
        s.remove(group);
    } else {
        s.beginGroup(group);
        const QString name = findName(s.childKeys(), key);
        if (name.isEmpty())
            return;
        s.remove(name);
        s.endGroup();
    }
    checkWritten(s);
}

} // namespace plat
