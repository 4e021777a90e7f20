// Per-user application settings in place of the registry's program settings
// (VB's GetSetting, SaveSetting and DeleteSetting). Each application keeps one
// INI file under the user's configuration folder ($XDG_CONFIG_HOME, else
// ~/.config): <config>/Velmora/<application>.ini. Sections and value names are
// matched without regard to case, as the registry matches them; a name keeps
// the spelling it was first written with. Values are texts.
#pragma once

#include <QString>

namespace plat {

// The INI file that holds the settings of an application.
QString settingsFile(const QString &application);

// The value of `key` in `section` of `application`; `defaultValue` (by
// default "") when the value or the section does not exist.
QString getSetting(const QString &application, const QString &section, const QString &key,
                   const QString &defaultValue = QString());

// Writes the value, creating the section when needed; an existing value whose
// name differs only in case is replaced and keeps its spelling. Throws
// VbError 75 when the settings file cannot be written.
void saveSetting(const QString &application, const QString &section, const QString &key,
                 const QString &value);

// Deletes one value, or with an empty `key` the whole section with all its
// values. Deleting what does not exist does nothing. Throws VbError 75 when
// the settings file cannot be written.
void deleteSetting(const QString &application, const QString &section, const QString &key = QString());

} // namespace plat
