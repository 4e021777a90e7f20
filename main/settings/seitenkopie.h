// The copy of a settings page's values, taken when the page is entered and
// written back when the user declines to save its changes: one typed member
// per control. Each member starts as 0, an empty text or false and keeps its
// value until the next copy of its page; a text that does not convert to its
// member's number type leaves the member unchanged.
#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

namespace stavenor {

struct Seitenkopie {
    struct Anzeige {
        qint16 fldAnzZimmer = 0;
        qint16 txtDarstellen = 0;
        qint16 cboHöhe = 0;
        QString cboWochentag;
        // Also set by the currency's load and save.
        QString txtWährung;
        double txtMWST = 0;
        qint16 cboTage = 0;
        qint16 txtWäsche1 = 0;
        qint16 txtWäsche2 = 0;
        QString txtWaesche1_Bez;
        QString txtWaesche2_Bez;
        bool chFrühstück = false;
        bool chVerpflegung = false;
        QString chMittag; // the check value as text
        QString chAbend;
        bool opMausNull = false; // option 0 selected
        bool opZahlungNull = false;
        qint16 txtErsterTag = 0;
    } anzeige;

    struct Farben {
        std::array<qint32, 11> farbe{};
        std::array<bool, 11> feldGezeigt{};
        std::array<QString, 9> beschriftung;
        std::array<bool, 9> optionGezeigt{};
    } farben;

    struct Texte {
        // fldAbsender1 ... fldAbsender5, txtSteuernummer, fldPLZ, fldTelefon,
        // fldFax, fldEmail, fldInternet, fldBrieftext.
        std::array<QString, 12> text;
        qint16 fldDruckAnzahl = 0;
        bool optAbsenderNull = false;
    } texte;

    struct Bezeichnungen {
        qint16 cboPosition = 0;
        QString txtAlteZimmernummer;
        QString txtNeueZimmer;
        QString txtBemerkungen;
        double txtPreis = 0;
        qint16 txtAnzahlG = 0;
        int opRaucher = 0; // 2 when "Nichtraucher" is selected, else 1
        QString txtBlockKat;
        QString cboSpalte1;
        QString cboSpalte2;
        qint32 cboSpalte1ID = 0;
        qint32 CboSpalte2ID = 0;
        qint32 txtFarbe1TEST = 0;
        qint32 txtFarbe2TEST = 0;
    } bezeichnungen;

    struct Zusatzspalten {
        qint32 fldColorZusatz = 0;
        QString txtBeschriftung;
        QString cboSpalten;
        QString txtBedeutung;
        qint32 txtID = 0;
    } zusatzspalten;
};

} // namespace stavenor
