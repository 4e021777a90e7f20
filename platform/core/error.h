// The run-time error of the system: a VB/Jet error number with its German
// description, thrown by the platform layer and caught by the programs' error
// traps, which show the description and test the number.
#pragma once

#include <QString>
#include <exception>
#include <string>

namespace plat {

class VbError : public std::exception {
public:
    // An error with the given number; an empty description takes the standard
    // German text of that number (see standardDescription).
    explicit VbError(int number, const QString &description = QString());

    int number() const noexcept { return number_; }
    const QString &description() const noexcept { return description_; }
    const char *what() const noexcept override { return what_.c_str(); }

    // The German description of a VB or Jet error number, or a generic text
    // "Anwendungs- oder objektdefinierter Fehler" for numbers without one.
    static QString standardDescription(int number);

    // The error as a box shows it by its number: "Laufzeitfehler '<n>':",
    // a blank line and the description.
    QString numberText() const;

private:
    int number_;
    QString description_;
    std::string what_;
};

// Error numbers the programs test.
namespace err {
constexpr int InvalidProcedureCall = 5;
constexpr int Overflow = 6;
constexpr int SubscriptOutOfRange = 9;
constexpr int TypeMismatch = 13;
constexpr int ObjectVariableNotSet = 91;
constexpr int BadFileNameOrNumber = 52;
constexpr int FileNotFound = 53;
constexpr int FileAlreadyExists = 58;
constexpr int DiskFullFile = 61;
constexpr int InputPastEndOfFile = 62;
constexpr int PermissionDenied = 70;
constexpr int PathFileAccess = 75;
constexpr int PathNotFound = 76;
constexpr int InvalidUseOfNull = 94;
constexpr int ObjectUnloaded = 364;
constexpr int PrinterError = 482;
constexpr int PropertyNotFound = 387;
constexpr int CancelPressed = 32755;
// Jet / DAO
constexpr int NoCurrentRecord = 3021;
constexpr int DuplicateKey = 3022;
constexpr int DbFileNotFound = 3024;
constexpr int InvalidPassword = 3031;
constexpr int CannotOpen = 3049;
constexpr int NullInKey = 3058;
constexpr int ObjectExists = 3012;
constexpr int FieldTooSmall = 3163;
constexpr int ItemNotFound = 3265;
constexpr int PrimaryKeyExists = 3283;
constexpr int IndexExists = 3284;
constexpr int ZeroLengthNotAllowed = 3315;
constexpr int ExclusiveByOtherUser = 3356;
constexpr int TypeConversion = 3421;
constexpr int SqlSyntax = 3075;
constexpr int TableNotFound = 3078;
constexpr int LinkTargetMissing = 3011;
constexpr int DatabaseDamaged = 3343;
constexpr int UpdateWithoutEdit = 3020;
constexpr int NotUpdatable = 3027;
constexpr int NoTransaction = 3034;
constexpr int InvalidPath = 3044;
constexpr int RecordDeleted = 3167;
constexpr int DatabaseExists = 3204;
constexpr int RecordLocked = 3218;
constexpr int ReservedError = 3000;
constexpr int DiskFull = 3026;
constexpr int TooFewParameters = 3061;
constexpr int AmbiguousField = 3079;
constexpr int InvalidOperation = 3219;
constexpr int ObjectInvalid = 3420;
constexpr int TextAfterStatement = 3142;
// The engine ran out of memory (E_OUTOFMEMORY as a signed 32-bit number).
constexpr int OutOfMemory = -2147024882;
} // namespace err

} // namespace plat
