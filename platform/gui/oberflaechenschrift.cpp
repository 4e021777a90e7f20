// The interface font: the replicas are loaded once into the application's
// font database; the first face of the list that the database knows wins.
#include "platform/gui/oberflaechenschrift.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>

namespace plat {

namespace {

// Where fonts-wine puts its faces (not searched by fontconfig).
const char *const kReplikaOrdner = "/usr/share/wine/fonts";
// The design's faces: the forms' face, the plan's small day numbers, and the
// design face's successor as the first fallback.
const char *const kReplikate[] = {"ms_sans_serif.ttf", "small_fonts.ttf", "tahoma.ttf", "tahomabd.ttf"};

void replikateLaden()
{
    static bool geladen = false;
    if (geladen)
        return;
    geladen = true;
    for (const char *name : kReplikate) {
        const QString pfad = QDir(QString::fromLatin1(kReplikaOrdner)).filePath(QString::fromLatin1(name));
        if (QFileInfo::exists(pfad))
            QFontDatabase::addApplicationFont(pfad);
    }
}

} // namespace

QFont interfaceFont()
{
    replikateLaden();
    const QStringList bekannt = QFontDatabase::families();
    QFont f = QApplication::font();
    for (const char *familie : {"MS Sans Serif", "Tahoma", "Liberation Sans"}) {
        if (bekannt.contains(QString::fromLatin1(familie), Qt::CaseInsensitive)) {
            f = QFont(QString::fromLatin1(familie));
            break;
        }
    }
    f.setPointSize(8);
    // Letter by letter: the replica's ligatures join "TM" into a trade mark
    // sign ("HTML" read "H™L").
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

void useInterfaceFont()
{
    QApplication::setFont(interfaceFont());
}

} // namespace plat
