// German descriptions of the run-time errors the programs raise and test.
#include "platform/core/error.h"

#include <QHash>

namespace plat {

VbError::VbError(int number, const QString &description)
    : number_(number),
      description_(description.isEmpty() ? standardDescription(number) : description),
      what_(QStringLiteral("%1: %2").arg(number).arg(description_).toStdString())
{
}

QString VbError::numberText() const
{
    return QStringLiteral("Laufzeitfehler '%1':\r\n\r\n%2").arg(number_).arg(description_);
}

QString VbError::standardDescription(int number)
{
    static const QHash<int, QString> texts = {
        {5, QStringLiteral("Ungültiger Prozeduraufruf oder ungültiges Argument")},
        {6, QStringLiteral("Überlauf")},
        {9, QStringLiteral("Index außerhalb des gültigen Bereichs")},
        {11, QStringLiteral("Division durch Null")},
        {13, QStringLiteral("Typen unverträglich")},
        {52, QStringLiteral("Dateiname oder -nummer falsch")},
        {53, QStringLiteral("Datei nicht gefunden")},
        {55, QStringLiteral("Datei bereits geöffnet")},
        {58, QStringLiteral("Datei existiert bereits")},
        {61, QStringLiteral("Datenträger voll")},
        {62, QStringLiteral("Einlesen hinter Dateiende")},
        {70, QStringLiteral("Zugriff verweigert")},
        {75, QStringLiteral("Fehler beim Zugriff auf Pfad/Datei")},
        {76, QStringLiteral("Pfad nicht gefunden")},
        {91, QStringLiteral("Objektvariable oder With-Blockvariable nicht festgelegt")},
        {94, QStringLiteral("Unzulässige Verwendung von Null")},
        {364, QStringLiteral("Objekt wurde entladen")},
        {387, QStringLiteral("Eigenschaft kann nicht festgelegt werden")},
        {32755, QStringLiteral("Abbrechen gewählt")},
        {3000, QStringLiteral("Reservierter Fehler; es gibt keine Meldung für diesen Fehler.")},
        {3011, QStringLiteral("Das Datenbankmodul konnte das Objekt nicht finden.")},
        {3012, QStringLiteral("Objekt existiert bereits.")},
        {3020, QStringLiteral("Update oder CancelUpdate ohne AddNew oder Edit.")},
        {3021, QStringLiteral("Kein aktueller Datensatz.")},
        {3022, QStringLiteral("Die von Ihnen vorgenommenen Änderungen an der Tabelle konnten nicht vorgenommen werden, da der Index, Primärschlüssel oder die Beziehung mehrfach vorkommende Werte enthalten würde.")},
        {3024, QStringLiteral("Datei konnte nicht gefunden werden.")},
        {3026, QStringLiteral("Nicht genügend Speicherplatz auf dem Datenträger.")},
        {3027, QStringLiteral("Aktualisieren nicht möglich. Datenbank oder Objekt ist schreibgeschützt.")},
        {3031, QStringLiteral("Kein gültiges Kennwort.")},
        {3034, QStringLiteral("Sie haben versucht, eine Transaktion zu übernehmen oder rückgängig zu machen, ohne sie vorher mit BeginTrans zu beginnen.")},
        {3044, QStringLiteral("Ungültiger Pfad.")},
        {3049, QStringLiteral("Datenbank kann nicht geöffnet werden. Sie ist möglicherweise keine Datenbank, die Ihre Anwendung erkennt, oder die Datei ist beschädigt.")},
        {3058, QStringLiteral("Index oder Primärschlüssel kann keinen Nullwert enthalten.")},
        {3061, QStringLiteral("Zu wenig Parameter.")},
        {3075, QStringLiteral("Syntaxfehler in Abfrageausdruck.")},
        {3078, QStringLiteral("Das Datenbankmodul kann die Eingabetabelle oder Abfrage nicht finden.")},
        {3079, QStringLiteral("Das angegebene Feld kann sich auf mehr als eine Tabelle beziehen, die im FROM-Abschnitt Ihrer SQL-Anweisung aufgeführt ist.")},
        {3167, QStringLiteral("Datensatz ist gelöscht.")},
        {3204, QStringLiteral("Datenbank existiert bereits.")},
        {3218, QStringLiteral("Aktualisieren nicht möglich; gesperrt.")},
        {3219, QStringLiteral("Unzulässige Operation.")},
        {3142, QStringLiteral("Zeichen nach dem Ende der SQL-Anweisung gefunden.")},
        {3163, QStringLiteral("Das Feld ist zu klein für die Datenmenge, die Sie hinzufügen wollten.")},
        {3265, QStringLiteral("Element in dieser Auflistung nicht gefunden.")},
        {3283, QStringLiteral("Primärschlüssel ist bereits vorhanden.")},
        {3284, QStringLiteral("Index ist bereits vorhanden.")},
        {3315, QStringLiteral("Feld darf keine Zeichenfolge der Länge Null sein.")},
        {3343, QStringLiteral("Nicht erkennbares Datenbankformat.")},
        {3356, QStringLiteral("Die Datenbank wurde von einem anderen Benutzer exklusiv geöffnet.")},
        {3420, QStringLiteral("Objekt ungültig oder nicht mehr festgelegt.")},
        {3421, QStringLiteral("Datentypkonvertierungsfehler.")},
        {-2147024882, QStringLiteral("Nicht genügend Arbeitsspeicher.")},
    };
    auto it = texts.constFind(number);
    return it != texts.constEnd() ? *it : QStringLiteral("Anwendungs- oder objektdefinierter Fehler");
}

} // namespace plat
