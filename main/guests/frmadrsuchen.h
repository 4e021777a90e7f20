// The window "Adressen suchen" (the quick address search): finds addresses
// by the first letters of the ticked fields while the user types, from the
// second character on, and leads from the highlighted address to its
// reservation near today, a new reservation, its account overview or the
// address program. Its opener hands the first character over in
// strSuchwort, which the window empties when it unloads; the reservation
// dialog, which lies above this library, is shown through the opener's
// function.
#pragma once

#include "platform/gui/flexgriddata.h"
#include "platform/gui/formbuilder.h"

#include <QDateTime>
#include <QDialog>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

namespace plat {
class FlexGrid;
}

namespace stavenor {

// What the search hands to the reservation dialog: the program-wide presets
// (written only for a new reservation) and the dialog's public values.
struct ReservierungsVorgabe {
    bool NeueReservierung = false;
    QDateTime VorgabeVon;
    QDateTime VorgabeBis;
    int VorgabeZimmernummer = 0;
    qint32 IDAdresseVorgabe = 0;
    qint32 lnIdBelegung = 0;
};

class AdrSuchenFenster : public QDialog {
public:
    // Shows the reservation dialog modally with these values.
    using ReservierungZeigen = std::function<void(const ReservierungsVorgabe &)>;

    // Loads the window: the field boxes from the program-wide flags (last
    // name ticked and stored as the default when none is), the grid's
    // columns, and strSuchwort as the search text, which runs the search.
    AdrSuchenFenster(QString &strSuchwort, ReservierungZeigen reservierung, QWidget *parent = nullptr);
    ~AdrSuchenFenster() override;

    // Shows the window modally; returns once it has unloaded.
    void ZeigenModal();
    // Test seam: when set, ZeigenModal runs it in place of the modal loop
    // and then unloads the window unless it has unloaded already.
    static std::function<void(AdrSuchenFenster &)> &BeimZeigen();

    QWidget *Steuerelement(const QString &name) const;
    plat::FlexGrid &ctrFlexAdresse() const { return *gitter_; }
    // The window has unloaded (widths stored, strSuchwort emptied).
    bool Entladen() const { return entladen_; }

    // The commands.
    void cmdResOeffnen_Click();
    void cmdNeueRes_Click();
    void cmdUebersicht_Click();
    void cmdVErwaltung_Click();
    void cmdVorgabe_Click();
    void Command1_Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void aufbauen();
    void AdressenSuchen();
    void ErsteZeileMarkieren();
    void auswahlGefolgt();
    void ReservierungÖffnen(qint32 id);
    void AdressübersichtÖffnen(qint32 belegung);
    void entladen();
    qint32 adresse() const;
    QString text(const char *name) const;

    QString &strSuchwort_;
    ReservierungZeigen reservierung_;
    plat::Form form_;
    plat::FlexGrid *gitter_ = nullptr;
    std::unique_ptr<plat::FlexGridData> daten_;
    bool entladen_ = false;
};

} // namespace stavenor
