// Stavenor's path object: a path the program keeps in the per-user settings,
// read by the name of its value, and the ten entries of the further-documents
// menus (menu name, document file, export flag). Names and export flags are
// settings rows of Hauptdatenbank ("Menünamen", "Menü_Export", field Fk for
// entry k) and so the same on every workstation; the file paths are per-user
// settings values, per installation ("<n>strpfad<k>" in section "Startup" of
// "Velmora").
#pragma once

#include <QString>

#include <array>

namespace stavenor {

class clsPfade {
public:
    // The name of the settings value that DBPfad reads.
    QString WelcherPfad;

    // Entry k (1 to 10) as the last Pfadfinden of this object read it: file
    // path, menu name, export flag ("Ja" or "Nein"). Throw VbError 9 for k
    // outside 1..10.
    QString &strPfad(int k);
    QString &strMenüName(int k);
    QString &bExport(int k);
    const QString &strPfad(int k) const;
    const QString &strMenüName(int k) const;
    const QString &bExport(int k) const;

    // The settings value named WelcherPfad in section "Startup" of "Velmora";
    // "" when it does not exist.
    QString DBPfad() const;

    // Stores entry intWelcher: the menu name into field F<intWelcher> of the
    // row "Menünamen", the path into the settings value
    // <Installationsnummer>strpfad<intWelcher>, the export flag into field
    // F<intWelcher> of "Menü_Export" (each row created when missing); then
    // runs Pfadfinden. A failure (intWelcher outside 1..20) is shown with the
    // standard error message and ends the procedure; what was stored before
    // stays.
    void Pfadsetzen(int intWelcher, const QString &strName, const QString &pfad, const QString &strExport);

    // Reads all ten entries afresh: menu names ("Dokument 1" ... "Dokument 5",
    // and again for entries 6 to 10, when the row or the field is missing),
    // export flags ("Nein" when missing) and paths of this installation (""
    // when missing). A failure is shown with the standard error message and
    // ends the procedure; what was read before stays.
    void Pfadfinden();

private:
    std::array<QString, 10> pfade_;
    std::array<QString, 10> namen_;
    std::array<QString, 10> export_;
};

// The program's path object, used by the settings loader, the schema
// additions and the reservation dialog; the reservation list keeps its own.
inline clsPfade objPfade;

} // namespace stavenor
