// A typed text as the pattern of a prefix search with LIKE ... ESCAPE '\':
// every character of the text stands for itself (the pattern characters
// "*", "%", "?", "_", "#", "[", "]", "!" and the escape character are
// escaped), followed by "*" for any rest. The pattern is bound, never part
// of the statement's text.
#pragma once

#include <QString>

inline QString LikePräfix(const QString &eingabe)
{
    static const QString besondere = QStringLiteral("*%?_#[]!\\");
    QString muster;
    muster.reserve(eingabe.size() * 2 + 1);
    for (const QChar c : eingabe) {
        if (besondere.contains(c))
            muster += QLatin1Char('\\');
        muster += c;
    }
    muster += QLatin1Char('*');
    return muster;
}
